/*
 * Fills gaps in the sound folder: the folder is created and swept first, then each absent default
 * file is read into memory from the source folders in turn and written in one replacement. A file
 * that no source can supply makes the result false but does not stop the rest from being copied.
 */
#include "sound/default_sound_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "shared/sound_event.h"
#include "sound/sound_scheme_store.h"
#include "shared/file_store.h"
#include "sound/wave_file.h"

namespace {

// Several events may share one default file; each name is listed once, in event order, so no file
// is handled twice.
QStringList DefaultFileNames() {
  QStringList names;
  for (int e = 0; e < SoundEventCount; ++e) {
    const QString name = DefaultSoundFile(static_cast<SoundEvent>(e));
    if (!names.contains(name)) names << name;
  }
  return names;
}

// Replaced whole, so an interrupted copy or a full disk never leaves a half
// file that would count as present from then on.
bool CopyWhole(const QString& from, const QString& to) {
  const DataFileRead source = ReadDataFile(from, MaxWaveFileBytes);
  return source.status == ReadStatus::Ok && !source.truncated && ReplaceFileWhole(to, source.bytes);
}

}  // namespace

QStringList DefaultSoundSourceFolders() {
  // applicationDirPath() needs a live application object; without one there are no sources, so a
  // missing file stays missing.
  if (!QCoreApplication::instance()) return {};
  const QString appDir = QCoreApplication::applicationDirPath();
  return {appDir + QLatin1Char('/') + SoundFolderName(),
          QDir::cleanPath(appDir + QStringLiteral("/../share/tarvo-pentaro/")) + QLatin1Char('/') +
              SoundFolderName()};
}

bool EnsureDefaultSoundFiles(const QString& workDir) {
  return EnsureDefaultSoundFiles(workDir, DefaultSoundSourceFolders());
}

bool EnsureDefaultSoundFiles(const QString& workDir, const QStringList& sourceFolders) {
  const QString folder = workDir + QLatin1Char('/') + SoundFolderName();
  if (!QDir().mkpath(folder)) return false;
  const QStringList names = DefaultFileNames();
  // What a copy cut short by the end of the game left behind.
  RemoveLeftoverSaveCopies(folder, names);
  bool complete = true;
  for (const QString& name : names) {
    const QString target = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(target)) continue;
    bool copied = false;
    for (const QString& source : sourceFolders) {
      const QString from = source + QLatin1Char('/') + name;
      // An unreadable, oversized or unwritable copy fails here too, and the next source folder is
      // tried.
      if (CopyWhole(from, target)) {
        copied = true;
        break;
      }
    }
    complete = complete && copied;
  }
  return complete;
}
