// The game window over a temporary data folder, recorded feedback, a silent
// player and dice dealt by the test.
#pragma once

#include <QAction>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/game_window.h"
#include "recording_feedback.h"
#include "recording_wave_player.h"
#include "scripted_random.h"
#include "sound/sound_system.h"

class WindowFixture : public ::testing::Test {
protected:
  WindowFixture() : sounds(player, feedback, dir.path()), window(feedback, random, sounds, dir.path()) {}

  template <typename T = QWidget>
  T* Child(const QString& name) {
    T* child = window.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }
  QAction* Action(const QString& name) { return window.findChild<QAction*>(name); }

  QTemporaryDir dir;
  RecordingFeedback feedback;
  ScriptedRandom random;
  RecordingWavePlayer player;
  SoundSystem sounds;
  GameWindow window;
};
