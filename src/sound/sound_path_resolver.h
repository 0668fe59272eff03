// Finds the file a stored sound path means when letter case differs: older
// scheme files name the sound folder "sound files", and file names were
// always compared without regard to case, while this file system tells
// "Sound Files" from "sound files".
#pragma once

#include <QHash>
#include <QString>

class SoundPathResolver {
public:
  // Relative paths are taken from baseDir.
  explicit SoundPathResolver(QString baseDir) : m_baseDir(std::move(baseDir)) {}

  // The path itself when it exists (the usual case: one file-system check),
  // else the existing path equal to it but for letter case, else the path
  // made absolute. A path found once is remembered while it still exists.
  QString Resolve(const QString& path);

private:
  QString FindIgnoringCase(const QString& absolute) const;

  QString m_baseDir;
  QHash<QString, QString> m_found;
};
