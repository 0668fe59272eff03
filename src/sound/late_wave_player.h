// Stands in for the real audio output until LoadAudioModule() has loaded it
// from the audio module (see audio_module.h). Until then, and for good when
// the module is missing or broken, every sound is silence and the game plays
// on; a sound asked for before the module is loaded is not kept.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "sound/module_fingerprint.h"
#include "sound/wave_player.h"

class LateWavePlayer : public WavePlayer {
public:
  // The module is looked for in the program's own folder (where it is built),
  // then in the library folder it is installed to beside the program;
  // `moduleFolder`, when given, is the only place looked in. Only a file
  // that matches `expected` is loaded: by default the module this build made.
  explicit LateWavePlayer(QString moduleFolder = QString(),
                          ModuleFingerprint expected = BuiltAudioModuleFingerprint());
  ~LateWavePlayer() override;

  void PlayWaveFile(const QString& path) override;

  // Loads the module on the first call and makes the real player; true when
  // there is one. When there is none, the reason is printed as a warning and
  // kept in Problem(). Later calls only answer.
  bool LoadAudioModule();
  bool HasAudioOutput() const { return m_player != nullptr; }
  const QString& Problem() const { return m_problem; }

private:
  QStringList ModuleFolders() const;
  QString TryFolder(const QString& folder);

  QString m_moduleFolder;
  ModuleFingerprint m_expected;
  bool m_tried = false;
  QString m_problem;
  std::unique_ptr<WavePlayer> m_player;
};
