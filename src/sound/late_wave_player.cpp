#include "sound/late_wave_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include "sound/audio_module.h"

LateWavePlayer::LateWavePlayer(QString moduleFolder, ModuleFingerprint expected)
    : m_moduleFolder(std::move(moduleFolder)), m_expected(std::move(expected)) {}

// The player was made by the module's code, which stays loaded for the rest
// of the run (a QLibrary going out of scope never unloads it), so deleting it
// here is safe.
LateWavePlayer::~LateWavePlayer() = default;

void LateWavePlayer::PlayWaveFile(const QString& path) {
  if (m_player) m_player->PlayWaveFile(path);
}

QStringList LateWavePlayer::ModuleFolders() const {
  if (!m_moduleFolder.isEmpty()) return {m_moduleFolder};
  const QString appDir = QCoreApplication::applicationDirPath();
  return {appDir, QDir::cleanPath(appDir + QStringLiteral("/" PENTARO_AUDIO_MODULE_INSTALLED_DIR))};
}

bool LateWavePlayer::LoadAudioModule() {
  if (m_tried) return HasAudioOutput();
  m_tried = true;
  QStringList problems;
  for (const QString& folder : ModuleFolders()) {
    const QString problem = TryFolder(folder);
    if (problem.isEmpty()) return true;
    problems << problem;
  }
  m_problem = problems.join(QStringLiteral("; "));
  qWarning("No sound: the audio output could not be loaded (%s)", qPrintable(m_problem));
  return false;
}

// Empty when the player was made; otherwise what went wrong.
QString LateWavePlayer::TryFolder(const QString& folder) {
  const QString path = folder + QLatin1Char('/') + QLatin1String(kAudioModuleFileName);
  const QFileInfo info(path);
  if (!info.exists()) return path + QStringLiteral(" is missing");
  // Regular files only: loading a pipe would hang the game.
  if (!info.isFile()) return path + QStringLiteral(" is not a file");
  // Loading a damaged or foreign library can end the game inside the loader.
  if (const QString wrong = CheckModuleFile(path, m_expected); !wrong.isEmpty()) return wrong;
  QLibrary module(path);
  const auto create = reinterpret_cast<AudioModuleFactory>(module.resolve(kAudioModuleFactory));
  if (!create && !module.isLoaded()) return module.errorString();
  if (!create) {
    module.unload();  // nothing of it is in use
    return path + QStringLiteral(" holds no audio output");
  }
  m_player.reset(create());
  if (!m_player) return path + QStringLiteral(" made no player");
  return QString();
}
