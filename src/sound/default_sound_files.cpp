#include "sound/default_sound_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "sound/sound_event.h"
#include "sound/sound_scheme_store.h"
#include "sound/wave_file.h"

namespace {

QStringList DefaultFileNames() {
  QStringList names;
  for (int e = 0; e < SoundEventCount; ++e) {
    const QString name = DefaultSoundFile(static_cast<SoundEvent>(e));
    if (!names.contains(name)) names << name;
  }
  return names;
}

// Through QSaveFile, so an interrupted copy never leaves a half file that
// would count as present from then on.
bool CopyWhole(const QString& from, const QString& to) {
  QFile source(from);
  if (!source.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = source.read(MaxWaveFileBytes);
  QSaveFile target(to);
  return target.open(QIODevice::WriteOnly) && target.write(bytes) == bytes.size() && target.commit();
}

}  // namespace

QStringList DefaultSoundSourceFolders() {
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
  bool complete = true;
  for (const QString& name : DefaultFileNames()) {
    const QString target = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(target)) continue;
    bool copied = false;
    for (const QString& source : sourceFolders) {
      const QString from = source + QLatin1Char('/') + name;
      if (QFileInfo(from).isFile() && CopyWhole(from, target)) {
        copied = true;
        break;
      }
    }
    complete = complete && copied;
  }
  return complete;
}
