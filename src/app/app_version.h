// The game's name and version as the about box shows them.
#pragma once

#include <QString>

#include <QCoreApplication>

struct AppVersion {
  int Major;
  int Minor;
  int Revision;
};

inline constexpr AppVersion GameVersion{1, 0, 22};

// "Version 1.0.22".
inline QString VersionText(AppVersion v) {
  return QCoreApplication::translate("AboutDialog", "Version %1.%2.%3").arg(v.Major).arg(v.Minor).arg(v.Revision);
}
