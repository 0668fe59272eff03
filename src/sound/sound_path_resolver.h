// Finds the file a stored sound path means when letter case differs: older
// scheme files name the sound folder "sound files", and file names were
// always compared without regard to case, while this file system tells
// "Sound Files" from "sound files". Paths written the DOS way
// ("C:\Games\Tarvo\Sound Files\TPIntro.wav") are mapped to our sound folder.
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

  // A path with backslashes or a drive letter in our own terms: "/" between
  // parts, no drive, and everything from its "sound files" folder on (any
  // letter case) inside baseDir's "Sound Files". Other paths stay as they are.
  QString MapDosPath(const QString& path) const;

private:
  QString FindIgnoringCase(const QString& absolute) const;

  QString m_baseDir;
  QHash<QString, QString> m_found;
};
