// The about box's system-information button, and the registry look-up it
// tries first. This platform keeps no registry, so GetKeyValue finds nothing
// and the button falls back to a system-information program on the PATH.
#pragma once

#include <QString>
#include <QCoreApplication>
#include <QStringList>

class Feedback;

enum class RegistryRoot { LocalMachine, CurrentUser };

struct RegistryValue {
  bool Found = false;
  QString Text;
};

// Reads one text value of the registry. Finds nothing on this platform.
RegistryValue GetKeyValue(RegistryRoot root, const QString& keyPath, const QString& valueName);

inline QString SystemInfoUnavailableMessage() {
  return QCoreApplication::translate("SystemInfo", "System Information Is Unavailable At This Time");
}

// The absolute folders of the PATH; empty and relative entries are left out,
// so the game's working folder never decides which program starts.
QStringList ProgramSearchFolders();

// The first system-information program found in folders, as an absolute
// path; empty when there is none.
QString FindSystemInfoProgram(const QStringList& folders);

// Starts the system-information tool without waiting for it, or shows the
// message that it is unavailable. True when a program was started.
bool StartSysInfo(Feedback& feedback);
bool StartSysInfo(Feedback& feedback, const QStringList& folders);
