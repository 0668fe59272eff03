// A game window built in a temporary data folder, whose sounds are both
// recorded as asked for and passed to the real sound system, so a test can
// tell what was asked from what was heard (the sound switch, the scheme).
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "app/game_window.h"
#include "app/welcome_window.h"
#include "recording_feedback.h"
#include "recording_wave_player.h"
#include "scripted_random.h"
#include "sound/sound_system.h"

class HeardFeedback : public RecordingFeedback {
public:
  void PlaySoundEvent(SoundEvent event) override {
    RecordingFeedback::PlaySoundEvent(event);
    if (system) system->PlaySoundEvent(event);
  }
  SoundSystem* system = nullptr;
};

// Messages and sounds in one list, in the order they came.
class OrderedFeedback : public HeardFeedback {
public:
  void PlaySoundEvent(SoundEvent event) override {
    HeardFeedback::PlaySoundEvent(event);
    log << QStringLiteral("sound: ") + SoundEventName(event);
  }
  void ShowMessage(const QString& text, const QString& title) override {
    HeardFeedback::ShowMessage(text, title);
    log << QStringLiteral("message: ") + text;
  }
  QStringList log;
};

// Names of the sounds that reached the player, by their default files.
inline QStringList HeardNamesOf(const RecordingWavePlayer& player) {
  QStringList names;
  for (const QString& path : player.played)
    for (int e = 0; e < SoundEventCount; ++e)
      if (path.endsWith(QLatin1Char('/') + DefaultSoundFile(static_cast<SoundEvent>(e))))
        names << SoundEventName(static_cast<SoundEvent>(e));
  return names;
}

class StartedWindowTest : public ::testing::Test {
protected:
  StartedWindowTest() : sounds(player, feedback, dir.path()), window(feedback, random, sounds, dir.path()) {
    feedback.system = &sounds;
  }

  // The start-up with whatever files the folder holds now.
  void Start() {
    window.Start();
    startupMessages = feedback.messages;
    startupSounds = feedback.soundNames();
  }

  WelcomeWindow* Welcome() {
    // One that was left may linger, hidden, until it is deleted.
    for (auto* welcome : window.findChildren<WelcomeWindow*>(QStringLiteral("frmSplash")))
      if (welcome->isVisible()) return welcome;
    return nullptr;
  }
  QLineEdit* NameBox() { return Welcome() ? Welcome()->NameBox() : nullptr; }
  void ClickToTheGame() {
    ASSERT_NE(Welcome(), nullptr) << "the welcome window is open";
    QTest::mouseClick(Welcome()->findChild<QPushButton*>(QStringLiteral("CmdLetsPlay(0)")), Qt::LeftButton);
  }
  QAction* Action(const char* name) {
    QAction* action = window.findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
  }
  template <typename T = QWidget>
  T* Child(const char* name) {
    T* child = window.findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QStringList HeardNames() const { return HeardNamesOf(player); }
  void ClearRecords() {
    feedback.clear();
    player.played.clear();
  }

  QTemporaryDir dir;
  HeardFeedback feedback;
  ScriptedRandom random;
  RecordingWavePlayer player;
  SoundSystem sounds;
  GameWindow window;
  QStringList startupMessages;
  QStringList startupSounds;
};
