#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/after_first_frame.h"
#include "app/app_paths.h"
#include "app/first_frame_exit.h"
#include "app/game_language.h"
#include "widgets/fonts.h"
#include "app/game_start.h"
#include "app/qt_feedback.h"
#include "play/dice_random.h"
#include "sound/default_sound_files.h"
#include "sound/late_wave_player.h"
#include "sound/sound_system.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setFont(InterfaceFont(QApplication::font()));
  QApplication::setApplicationName(QStringLiteral("Tarvo Pentaro"));
  QApplication::setDesktopFileName(QStringLiteral("io.github.tarvopentaro.TarvoPentaro"));

  // Before the first window is built, so every caption is made in the
  // desktop's language; an English desktop reads no file.
  const GameTranslation translation;

  // Settings, scores and sounds live in the player's own data folder.
  const QString workDir = GameDataDirectory();
  QDir::setCurrent(workDir);
  RemoveInterruptedSaves(workDir);

  QtFeedback feedback;
  LateWavePlayer wavePlayer;
  SoundSystem sounds(wavePlayer, feedback, workDir);
  ClockRandom random;
  GameStart start(feedback, random, sounds, workDir);
  // The default sounds are copied, the game window is built when the welcome
  // window came first, and the audio output comes up, once the first frame is
  // on the screen. A sound asked for before then (the welcome) plays then,
  // once the window has put the settings' sound choices in force.
  std::optional<SoundEvent> heldSound;
  AfterFirstFrame afterFirstFrame([&] {
    EnsureDefaultSoundFiles(workDir);
    wavePlayer.LoadAudioModule();
    start.FirstFrameShown();
    if (heldSound) sounds.PlaySoundEvent(*heldSound);
  }, &app);
  // After the watcher above: the start-time probe, when asked for, then sees
  // the first paint first and ends the program as soon as that frame is on
  // the screen, not after the work queued to follow it.
  ExitAfterFirstFrameIfAsked();
  feedback.SetSoundSink([&](SoundEvent event) {
    if (afterFirstFrame.HasRun())
      sounds.PlaySoundEvent(event);
    else
      heldSound = event;
  });
  start.Begin();
  const int status = app.exec();
  // The end was decided and every file is written whole: nothing else may
  // run now. Tearing down the audio output, the sound server's threads and a
  // worker still working out the advice would only keep the ended game alive.
  std::fflush(nullptr);
  std::_Exit(status);
}
