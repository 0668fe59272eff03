// How long a roll animation really lasts in the window, against ticks x interval.
// Prints the median of several rolls for a few hue and speed choices.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/game_window.h"
#include "sound/sound_system.h"
#include "sound/wave_player.h"
#include "silent_feedback.h"

namespace {
// Times seven rolls from the click until RollInProgress clears, and returns the fourth of the
// sorted times, index 7 / 2 = 3.
double MedianRollMs(GameWindow& window, QPushButton* roll) {
  std::vector<double> times;
  for (int i = 0; i < 7; ++i) {
    // A disabled button ignores click(): no roll would start, and the wait below would end at once
    // with a time near zero.
    if (!roll->isEnabled()) window.findChild<QAction*>("mnuNewGame")->trigger();
    QElapsedTimer clock;
    clock.start();
    roll->click();
    // qWaitFor keeps the event loop running, which timers need in order to fire. It tests the
    // condition first, so RollInProgress must already be set when click() returns.
    if (!QTest::qWaitFor([&] { return !window.game().state().RollInProgress; }, 10000))
      std::printf("a roll did not finish within 10 s\n");
    times.push_back(clock.nsecsElapsed() / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication, which picks its platform plugin when constructed; a value
  // already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  SilentFeedback feedback;
  struct : WavePlayer {
    void PlayWaveFile(const QString&) override {}
  } player;
  SoundSystem sounds(player, feedback, dir.path());
  ClockRandom random;
  GameWindow window(feedback, random, sounds, dir.path());
  window.show();
  auto* roll = window.findChild<QPushButton*>("CmdRollEm");
  // Hue and speed pick the menu entries; ticks and interval only feed the expected figure, such as
  // 17 x 35 = 595 ms.
  struct Choice { int hue, speed, ticks, interval; };
  for (Choice c : {Choice{4, 4, 17, 35}, Choice{9, 0, 7, 15}, Choice{0, 9, 58, 60}}) {
    window.findChild<QAction*>(QStringLiteral("mnuClrs(%1)").arg(c.hue))->trigger();
    window.findChild<QAction*>(QStringLiteral("mnuSpeed(%1)").arg(c.speed))->trigger();
    const double ms = MedianRollMs(window, roll);
    std::printf("%2d ticks x %2d ms = %5d ms expected, %7.1f ms measured (median of 7)\n", c.ticks,
                c.interval, c.ticks * c.interval, ms);
  }
  return 0;
}
