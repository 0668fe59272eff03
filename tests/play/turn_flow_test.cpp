// The turn: rolls, holds, the end of a turn, the hand-over to the next turn.
#include <gtest/gtest.h>

#include <ostream>

#include "app/window_captions.h"
#include "game_fixture.h"

namespace {

using TurnFlow = GameFixture;

enum class TurnPhase { TurnStart, BetweenRolls, OutOfRolls, Rolling, GameOver };

struct PhaseCase {
  const char* name;
  TurnPhase phase;
  bool rollEnabled;
  bool diceClickable;
  bool boxAccepted;
};

// Test names stay the same from build to build.
void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

class TurnPhases : public GameFixture, public ::testing::WithParamInterface<PhaseCase> {
protected:
  void Enter(TurnPhase phase) {
    Start(GameVariant::ClassicSingle, phase == TurnPhase::Rolling);
    switch (phase) {
      case TurnPhase::TurnStart: break;
      case TurnPhase::BetweenRolls: Roll({1, 2, 3, 4, 6}); break;
      case TurnPhase::OutOfRolls:
        for (int i = 0; i < 3; ++i) Roll({1, 2, 3, 4, 6});
        break;
      case TurnPhase::Rolling: Roll({1, 2, 3, 4, 6}); break;
      case TurnPhase::GameOver:
        for (int box = 0; box < 13; ++box) {
          Roll({1, 2, 3, 4, 6});
          game.ClickBox(box);
        }
        break;
    }
    feedback.clear();
  }
};

// What the Roll button, the dice and a box click may do in each state of a turn.
TEST_P(TurnPhases, AllowsOnlyWhatTheStateAllows) {
  const PhaseCase& c = GetParam();
  Enter(c.phase);
  EXPECT_EQ(game.window().RollEnabled, c.rollEnabled);
  EXPECT_EQ(game.dice().DiceEnabled, c.diceClickable);

  const quint32 before = game.dice().Background[0];
  game.ToggleHold(0);
  EXPECT_EQ(game.dice().Background[0] != before, c.diceClickable);
  game.ToggleHold(0);

  const int box = 12;
  const Cell boxBefore = game.sheet().StoredResult[box];
  feedback.clear();
  game.ClickBox(box);
  if (c.boxAccepted) {
    EXPECT_EQ(feedback.soundNames().value(0), QStringLiteral("Score The Roll"));
    EXPECT_TRUE(Scored(box));
  } else {
    EXPECT_EQ(feedback.soundNames(), QStringList{"Mistake"});
    EXPECT_EQ(game.sheet().StoredResult[box], boxBefore);
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, TurnPhases,
    ::testing::Values(PhaseCase{"TurnStart", TurnPhase::TurnStart, true, false, false},
                      PhaseCase{"BetweenRolls", TurnPhase::BetweenRolls, true, true, true},
                      PhaseCase{"OutOfRolls", TurnPhase::OutOfRolls, false, true, true},
                      PhaseCase{"Rolling", TurnPhase::Rolling, false, false, false},
                      PhaseCase{"GameOver", TurnPhase::GameOver, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct CarryOverCase {
  const char* name;
  GameVariant variant;
  int rollsUsed;
  int rollsNextTurn;
};

// Test names stay the same from build to build.
void PrintTo(const CarryOverCase& c, std::ostream* os) { *os << c.name; }

class RollsAcrossTurns : public GameFixture,
                         public ::testing::WithParamInterface<CarryOverCase> {};

// Classic turns always start with three rolls; six-dice turns carry unused rolls over.
TEST_P(RollsAcrossTurns, NextTurnHasTheRightRolls) {
  const CarryOverCase& c = GetParam();
  Start(c.variant);
  for (int i = 0; i < c.rollsUsed; ++i) Roll({});
  game.ClickBox(0);
  EXPECT_EQ(game.state().RollsLeft, c.rollsNextTurn);
  EXPECT_EQ(RollNumberCaption(game.window()), QString::number(c.rollsNextTurn));
}

INSTANTIATE_TEST_SUITE_P(
    Variants, RollsAcrossTurns,
    ::testing::Values(CarryOverCase{"ClassicTwoLeft", GameVariant::ClassicSingle, 1, 3},
                      CarryOverCase{"ClassicNoneLeft", GameVariant::ClassicTriple, 3, 3},
                      CarryOverCase{"SixDiceTwoLeft", GameVariant::SixDiceSingle, 1, 5},
                      CarryOverCase{"SixDiceOneLeft", GameVariant::SixDiceTriple, 2, 4},
                      CarryOverCase{"SixDiceNoneLeft", GameVariant::SixDiceSingle, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Carried rolls keep adding up over several six-dice turns.
TEST_F(TurnFlow, SixDiceRollsAccumulateOverTurns) {
  Start(GameVariant::SixDiceTriple);
  for (int turn = 0; turn < 4; ++turn) {
    Roll({});
    game.ClickBox(turn);
  }
  EXPECT_EQ(game.state().RollsLeft, 3 + 4 * 2);
  for (int i = 0; i < 11; ++i) Roll({});
  EXPECT_EQ(game.state().RollsLeft, 0);
  EXPECT_FALSE(game.window().RollEnabled);
}

// Holding every die refuses the roll: sound and greeting done, nothing else changes.
TEST_F(TurnFlow, AllDiceHeldRefusesTheRoll) {
  Start(GameVariant::ClassicSingle);
  Roll({2, 3, 4, 5, 6});
  for (int die = 0; die < 5; ++die) game.ToggleHold(die);
  game.ShowRankingMessage(QStringLiteral("an old message"));
  const auto valuesBefore = game.dice().DiceValues;
  feedback.clear();

  game.RollDice();

  EXPECT_EQ(feedback.messages, QStringList{"All dice selected to hold - no dice to roll"});
  EXPECT_EQ(feedback.soundNames(), QStringList{"Roll The Dice"});
  EXPECT_EQ(game.state().RollsLeft, 2);
  EXPECT_EQ(game.dice().DiceValues, valuesBefore);
  EXPECT_EQ(GreetingCaption(game.window()), QStringLiteral("Good luck, Tester !"));
  EXPECT_EQ(game.window().GreetingPointSize, 16);
  EXPECT_TRUE(game.window().RollEnabled);
}

// Die 5 is no die of the classic variants: four held dice plus it do not count as all held.
TEST_F(TurnFlow, ClassicCountsOnlyItsFiveDiceAsHeld) {
  Start(GameVariant::ClassicSingle);
  Roll({2, 3, 4, 5, 6});
  for (int die = 0; die < 4; ++die) game.ToggleHold(die);
  game.ToggleHold(5);  // not a die of this variant: ignored
  Roll({1});
  EXPECT_TRUE(feedback.messages.isEmpty());
  EXPECT_EQ(game.dice().DiceValues[4], 1);
}

// The first roll of a game and of every later turn rolls every die, whatever was held.
TEST_F(TurnFlow, FirstRollOfATurnRollsEveryDie) {
  Start(GameVariant::SixDiceSingle);
  Roll({1, 1, 1, 1, 1, 1});
  for (int die = 0; die < 3; ++die) game.ToggleHold(die);
  Roll({2, 2, 2});
  EXPECT_EQ(game.dice().DiceValues, (std::array<int, 6>{1, 1, 1, 2, 2, 2}));

  game.ClickBox(0);
  Roll({6, 5, 4, 3, 2, 1});
  EXPECT_EQ(game.dice().DiceValues, (std::array<int, 6>{6, 5, 4, 3, 2, 1}));
  for (int die = 0; die < 6; ++die) EXPECT_FALSE(game.dice().IsHeld(die));
}

// Held dice keep their values; released dice get new ones, drawn in index order.
TEST_F(TurnFlow, HeldDiceKeepTheirValues) {
  Start(GameVariant::ClassicSingle);
  Roll({1, 2, 3, 4, 5});
  game.ToggleHold(1);
  game.ToggleHold(3);
  Roll({6, 6, 6});
  EXPECT_EQ(game.dice().DiceValues, (std::array<int, 6>{6, 2, 6, 4, 6, 0}));
  EXPECT_EQ(game.state().SavedHolds, (std::array<int, 6>{0, 240, 0, 240, 0, 0}));
}

// The turn's last roll sounds "End of Turn", disables Roll and locks the dice green but clickable.
TEST_F(TurnFlow, LastRollEndsTheTurn) {
  Start(GameVariant::ClassicSingle);
  Roll({});
  Roll({});
  feedback.clear();
  Roll({1, 2, 3, 4, 6});
  EXPECT_EQ(feedback.soundNames(), (QStringList{"Roll The Dice", "End of Turn"}));
  EXPECT_FALSE(game.window().RollEnabled);
  EXPECT_EQ(RollNumberCaption(game.window()), QStringLiteral("0"));
  EXPECT_TRUE(game.dice().DiceEnabled);
  for (int die = 0; die < 5; ++die) EXPECT_TRUE(game.dice().IsHeld(die));
  EXPECT_EQ(game.state().SavedHolds, (std::array<int, 6>{}));
}

// A Pentaro on the turn's last roll is announced after the end of the turn.
TEST_F(TurnFlow, PentaroOnTheLastRollSoundsAfterTheEndOfTurn) {
  Start(GameVariant::ClassicSingle);
  Roll({1, 2, 3, 4, 6});
  Roll({1, 2, 3, 4, 6});
  feedback.clear();
  Roll({5, 5, 5, 5, 5});
  EXPECT_EQ(feedback.soundNames(), (QStringList{"Roll The Dice", "End of Turn", "Pentaro Rolled"}));
}

// A die click sounds "Hold a Dice" and flips the die between held and released.
TEST_F(TurnFlow, DieClickTogglesHold) {
  Start(GameVariant::ClassicSingle);
  Roll({3, 3, 3, 3, 3});
  feedback.clear();
  game.ToggleHold(2);
  EXPECT_TRUE(game.dice().IsHeld(2));
  game.ToggleHold(2);
  EXPECT_FALSE(game.dice().IsHeld(2));
  EXPECT_EQ(feedback.soundNames(), (QStringList{"Hold a Dice", "Hold a Dice"}));
}

// Right after the program starts the dice are green squares without pips.
TEST_F(TurnFlow, DiceAreBlankBeforeTheFirstRoll) {
  Start(GameVariant::ClassicSingle);
  for (int die = 0; die < 6; ++die) {
    EXPECT_EQ(game.dice().ShownFace[die], 0);
    EXPECT_EQ(game.dice().Background[die], HeldGreen);
  }
  EXPECT_FALSE(game.dice().DiceEnabled);
}

// A new game keeps showing the last game's dice, locked; it reads the honour rolls.
TEST_F(TurnFlow, NewGameShowsLastDiceLocked) {
  Start(GameVariant::ClassicSingle);
  Roll({4, 5, 6, 1, 2});
  game.ClickBox(3);
  const int loadsBefore = hooks.honourLoads;
  game.InitialiseRoutine();
  EXPECT_EQ(hooks.honourLoads, loadsBefore + 1);
  EXPECT_EQ(game.dice().ShownFace, (std::array<int, 6>{4, 5, 6, 1, 2, 0}));
  for (int die = 0; die < 6; ++die) EXPECT_TRUE(game.dice().IsHeld(die));
  EXPECT_FALSE(game.dice().DiceEnabled);
  EXPECT_FALSE(Scored(3));
  EXPECT_EQ(game.state().RollsLeft, 3);
  EXPECT_EQ(game.state().BoxesFilled, 0);
  EXPECT_FALSE(game.sheet().ProgScore.has_value());
  EXPECT_TRUE(game.window().RollEnabled);
}

// With the fudge on, every released die takes the fudge value and the game is marked.
TEST_F(TurnFlow, FudgeFixesReleasedDice) {
  Start(GameVariant::ClassicSingle);
  Roll({1, 2, 3, 4, 5});
  game.ToggleHold(0);
  game.mutableState().FudgeOn = true;
  game.mutableState().FudgeValue = 6;
  Roll({1, 1, 1, 1});
  EXPECT_EQ(game.dice().DiceValues, (std::array<int, 6>{1, 6, 6, 6, 6, 0}));
  EXPECT_TRUE(game.state().FudgeUsed);
  EXPECT_TRUE(random.faces.empty()) << "a number is drawn for every released die";
}

// Pressing Roll with the fudge on marks the game even when the roll is refused.
TEST_F(TurnFlow, FudgeMarksTheGameEvenWhenRefused) {
  Start(GameVariant::ClassicSingle);
  Roll({});
  for (int die = 0; die < 5; ++die) game.ToggleHold(die);
  game.mutableState().FudgeOn = true;
  game.RollDice();
  EXPECT_TRUE(game.state().FudgeUsed);
  EXPECT_EQ(feedback.messages.size(), 1);
}

// The generator is re-seeded from the clock before every roll.
TEST_F(TurnFlow, ReseedsBeforeEachRoll) {
  Start(GameVariant::ClassicSingle);
  Roll({});
  Roll({});
  EXPECT_EQ(random.reseeds, 2);
}

// A box click during the roll animation is refused; the roll then completes and scores.
TEST_F(TurnFlow, BoxClickWhileAnimatingIsRefused) {
  Start(GameVariant::ClassicSingle, true);
  Roll({5, 5, 5, 2, 2});
  game.ClickBox(4);
  EXPECT_FALSE(Scored(4));
  EXPECT_EQ(feedback.soundNames().last(), QStringLiteral("Mistake"));
  FinishAnimation();
  EXPECT_EQ(game.dice().DiceValues, (std::array<int, 6>{5, 5, 5, 2, 2, 0}));
  game.ClickBox(4);
  EXPECT_EQ(game.sheet().StoredResult[4], 15);
}

// A new game started mid-animation has three rolls and nothing to score.
TEST_F(TurnFlow, NewGameDuringAnimationStartsClean) {
  Start(GameVariant::ClassicSingle, true);
  Roll({});
  game.AnimationTick();
  game.InitialiseRoutine();
  EXPECT_FALSE(hooks.timerRunning);
  EXPECT_FALSE(game.state().RollInProgress);
  EXPECT_EQ(game.state().RollsLeft, 3);
  EXPECT_EQ(game.state().AnimLevel, 240);
  game.AnimationTick();  // a tick already queued does nothing
  game.ClickBox(0);
  EXPECT_FALSE(Scored(0));
  Roll({});
  FinishAnimation();
  for (int die = 0; die < 5; ++die) EXPECT_FALSE(game.dice().IsHeld(die));
}

// The Roll button asks for the focus while rolls remain; scoring moves it to Oops.
TEST_F(TurnFlow, FocusFollowsTheTurn) {
  Start(GameVariant::ClassicSingle);
  Roll({});
  EXPECT_EQ(game.TakeFocusRequest(), FocusRequest::RollButton);
  game.ClickBox(0);
  EXPECT_EQ(game.TakeFocusRequest(), FocusRequest::OopsButton);
  EXPECT_EQ(game.TakeFocusRequest(), FocusRequest::None);
}

}  // namespace
