// A Game driven headless: recorded feedback, fixed dice, a timer ticked by hand.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "play/game.h"
#include "recording_feedback.h"
#include "scripted_random.h"

class RecordingHooks : public GameHooks {
public:
  void StartAnimationTimer(int intervalMs) override {
    timerRunning = true;
    timerInterval = intervalMs;
    ++timerStarts;
  }
  void StopAnimationTimer() override { timerRunning = false; }
  void LoadHonourRolls() override { ++honourLoads; }
  void ResetBoxColours() override {
    ++boxColourResets;
    honourLoadsAtReset = honourLoads;
  }
  void RecordFinishedGame(const QString& name, int total) override {
    ++finishedGames;
    finishedName = name;
    finishedTotal = total;
  }

  bool timerRunning = false;
  int timerInterval = 0;
  int timerStarts = 0;
  int honourLoads = 0;
  int boxColourResets = 0;
  int honourLoadsAtReset = 0;
  int finishedGames = 0;
  QString finishedName;
  int finishedTotal = 0;
};

class GameFixture : public ::testing::Test {
protected:
  GameFixture() : game(feedback, hooks, random) {}

  // Sets up the window's start for a variant, animation off unless asked.
  void Start(GameVariant variant, bool animation = false) {
    game.SetCurrentVariant(static_cast<int>(variant));
    game.mutableState().AnimationOn = animation;
    game.PlayerName = QStringLiteral("Tester");
    game.SetUpSheet();
    game.SetRules();
    feedback.clear();
  }
  // Rolls, dealing faces to the released dice in index order.
  void Roll(std::initializer_list<int> faces) {
    random.Deal(faces);
    game.RollDice();
  }
  // Runs a started animation to its end; returns the number of ticks.
  int FinishAnimation() {
    int ticks = 0;
    while (hooks.timerRunning && ticks < 1000) {
      game.AnimationTick();
      ++ticks;
    }
    return ticks;
  }
  bool Scored(int box) const { return game.sheet().StoredResult[box].has_value(); }

  RecordingFeedback feedback;
  RecordingHooks hooks;
  ScriptedRandom random;
  Game game;
};
