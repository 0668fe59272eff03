// The program's start-up, in the order the player meets it.
//
// When every data file reads cleanly there is nothing to tell the player
// before the welcome window, so it opens at once, with the stored name, and
// the game window (hidden until the player leaves the welcome window) is
// built once that first frame is on the screen. Otherwise the game window is
// built first, as its messages about the files must come before the welcome.
#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class DiceRandom;
class Feedback;
class GameWindow;
class SoundSystem;
class WelcomeWindow;

class GameStart {
public:
  GameStart(Feedback& feedback, DiceRandom& random, SoundSystem& sounds, const QString& workDir);
  ~GameStart();

  // Opens the welcome window alone when the files allow, else builds and starts the game window.
  void Begin();
  // Builds and starts the game window when Begin() left it for later; else
  // nothing (the first frame may well be a message the window is showing
  // while it is being built).
  void FirstFrameShown();

  GameWindow* Window() const { return m_window.get(); }
  // The welcome window Begin() opened on its own, until the game window takes it over.
  WelcomeWindow* EarlyWelcome() const;

private:
  void BuildWindow();

  Feedback& m_feedback;
  DiceRandom& m_random;
  SoundSystem& m_sounds;
  QString m_workDir;
  QPointer<WelcomeWindow> m_earlyWelcome;
  bool m_windowPutOff = false;
  std::unique_ptr<GameWindow> m_window;
};
