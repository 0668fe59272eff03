// The advice for the game in progress: it follows the exact table in Classic
// Pentaro, estimates the other variants, keeps the dice the player holds
// where it can, and never changes the game.
#include "play/game_advisor.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "game_fixture.h"

namespace {

std::shared_ptr<const ClassicAdviceTable> ClassicTable() {
  RuleSet rules;
  SetRules(rules, static_cast<int>(GameVariant::ClassicSingle));
  return std::make_shared<const ClassicAdviceTable>(
      ClassicScoringModel(rules, PentaroRules::ThisGame));
}

class Advising : public GameFixture {
protected:
  // Rolls the dice given and scores them in the box, turn after turn.
  void ScoreTurns(const std::vector<std::pair<std::vector<int>, int>>& turns) {
    for (const auto& [dice, box] : turns) {
      random.faces.assign(dice.begin(), dice.end());
      game.RollDice();
      game.ClickBox(box);
    }
  }

  GameAdvisor advisor;
};

// Classic Pentaro follows the table: the game's value before a roll, a
// Pentaro scored in its box, and the value of what is left afterwards.
TEST_F(Advising, ClassicPentaroFollowsTheExactTable) {
  Start(GameVariant::ClassicSingle);
  EXPECT_FALSE(advisor.CanAdvise(game));
  EXPECT_FALSE(advisor.Advise(game).has_value());
  const auto table = ClassicTable();
  advisor.UseExactTable(table);
  ASSERT_TRUE(advisor.CanAdvise(game));

  std::optional<GameAdvice> before = advisor.Advise(game);
  ASSERT_TRUE(before);
  EXPECT_TRUE(before->Exact);
  EXPECT_FALSE(before->Rolled);
  EXPECT_NEAR(before->ExpectedFinal, 254.588080, 1e-6);

  Roll({6, 6, 6, 6, 6});
  std::optional<GameAdvice> five = advisor.Advise(game);
  ASSERT_TRUE(five);
  EXPECT_TRUE(five->Rolled);
  EXPECT_TRUE(five->ScoreNow);
  EXPECT_EQ(five->BestBox, 11);  // Pentaro
  EXPECT_DOUBLE_EQ(five->ExpectedFinal, five->BoxExpectedFinal[11]);
  EXPECT_TRUE(std::isnan(five->BoxExpectedFinal[20])) << "a hidden column takes nothing";

  game.ClickBox(11);
  std::optional<GameAdvice> next = advisor.Advise(game);
  ASSERT_TRUE(next);
  const ClassicPosition at = table->Model().PositionOf(game.sheet());
  EXPECT_TRUE(at.PentaroFull);
  EXPECT_DOUBLE_EQ(next->ExpectedFinal, 50 + table->Expected(at));
  EXPECT_DOUBLE_EQ(next->ExpectedFinal, five->BoxExpectedFinal[11]);
}

// The dice to keep are the ones the player already holds where the faces
// allow, and asking for advice changes nothing of the game.
TEST_F(Advising, KeepsHeldDiceAndChangesNothing) {
  Start(GameVariant::SixDiceSingle);
  Roll({2, 5, 5, 1, 5, 3});
  game.ToggleHold(4);  // a held 5
  const DiceSet dice = game.dice();
  const ScoreSheet sheet = game.sheet();
  const int rollsLeft = game.state().RollsLeft;
  feedback.clear();
  const std::optional<GameAdvice> advice = advisor.Advise(game);
  ASSERT_TRUE(advice);
  EXPECT_FALSE(advice->Exact);
  ASSERT_FALSE(advice->ScoreNow);
  EXPECT_EQ(advice->KeepFaces, (std::vector<int>{5, 5, 5}));
  EXPECT_EQ(advice->KeepDice, (std::array<bool, DiceSlots>{false, true, true, false, true, false}));

  EXPECT_EQ(game.dice().DiceValues, dice.DiceValues);
  EXPECT_EQ(game.dice().Background, dice.Background);
  EXPECT_EQ(game.sheet().StoredResult, sheet.StoredResult);
  EXPECT_EQ(game.state().RollsLeft, rollsLeft);
  EXPECT_TRUE(feedback.sounds.empty());
}

struct Obvious {
  const char* name;
  GameVariant variant;
  std::vector<int> dice;
  int box;
};

// Rolls whose best box nobody would dispute.
TEST_F(Advising, ObviousBoxes) {
  const std::vector<Obvious> cases = {
      {"SixAlikeInThePentaroBox", GameVariant::SixDiceSingle, {4, 4, 4, 4, 4, 4}, 18},
      {"FullStraightInTheThirdColumn", GameVariant::SixDiceTriple, {1, 2, 3, 4, 5, 6}, 14 + 40},
      {"FiveAlikeInTheThirdPentaroBox", GameVariant::ClassicTriple, {6, 6, 6, 6, 6}, 11 + 40},
      {"StraightInTheThirdColumn", GameVariant::ClassicTriple, {2, 3, 4, 5, 6}, 10 + 40},
  };
  for (const Obvious& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.variant);
    random.faces.assign(c.dice.begin(), c.dice.end());
    game.RollDice();
    const std::optional<GameAdvice> advice = advisor.Advise(game);
    ASSERT_TRUE(advice);
    EXPECT_TRUE(advice->ScoreNow);
    EXPECT_EQ(advice->BestBox, c.box);
  }
}

// With one roll to come, the estimate's keep is the best of every keep, each
// worked out here by rolling out every way the other dice can fall.
TEST_F(Advising, EstimateKeepsTheBestOfAllHands) {
  Start(GameVariant::ClassicTriple);
  std::mt19937 dice(11);
  // A few boxes already filled, so the sheet is not a fresh one.
  for (int turn = 0; turn < 6; ++turn) {
    for (int die = 0; die < 5; ++die) random.faces.push_back(1 + static_cast<int>(dice() % 6));
    game.RollDice();
    game.ClickBox(advisor.Advise(game)->BestBox);
  }
  for (int trial = 0; trial < 4; ++trial) {
    SCOPED_TRACE(trial);
    for (int die = 0; die < 5; ++die) random.faces.push_back(1 + static_cast<int>(dice() % 6));
    game.RollDice();
    game.RollDice();  // one roll left
    ASSERT_EQ(game.state().RollsLeft, 1);
    const std::optional<GameAdvice> advice = advisor.Advise(game);
    ASSERT_TRUE(advice);
    const HeuristicAdvisor estimator(game.rules());
    const HeuristicTurnPlan plan(estimator, game.scoring(), game.pentaroFacts(), false);
    const std::vector<int> values(game.dice().DiceValues.begin(), game.dice().DiceValues.begin() + 5);
    double best = -1e300;
    for (double v : advice->BoxExpectedFinal)
      if (!std::isnan(v)) best = std::max(best, v);
    for (int subset = 0; subset < 31; ++subset) {
      std::vector<int> kept;
      for (int die = 0; die < 5; ++die)
        if ((subset >> die) & 1) kept.push_back(values[die]);
      const int rolled = 5 - static_cast<int>(kept.size());
      const int ways = static_cast<int>(std::pow(6, rolled));
      double sum = 0;
      for (int way = 0; way < ways; ++way) {
        std::vector<int> next = kept;
        for (int die = 0, w = way; die < rolled; ++die, w /= 6) next.push_back(w % 6 + 1);
        sum += plan.Advise(next, 0).Expected;
      }
      best = std::max(best, game.scoring().GameTotal + sum / ways);
    }
    EXPECT_NEAR(advice->ExpectedFinal, best, 1e-9);
    game.ClickBox(advice->BestBox);
  }
}

// The window asks for advice right after each scoring and again after the
// roll; the plan made at the scoring must not carry the Pentaro just scored
// into the next roll. Either way the roll is valued alike, and a Pentaro
// rolled next still earns its bonus in the last Pentaro box.
TEST_F(Advising, AdviceAskedBeforeTheRollAgreesWithAdviceAskedAfter) {
  struct Case {
    const char* name;
    std::vector<int> next;
    bool pentaroBoxEarnsTheBonus;
  };
  const int thirdPentaroBox = BoxIndex(11, 2);
  for (const Case& c : std::vector<Case>{{"AnOrdinaryRoll", {1, 2, 2, 4, 6}, false},
                                         {"APentaro", {5, 5, 5, 5, 5}, true}}) {
    SCOPED_TRACE(c.name);
    GameAdvisor askedTwice, onlyAfterRolls;
    Start(GameVariant::ClassicTriple);
    ScoreTurns({{{6, 6, 6, 6, 6}, BoxIndex(11, 0)}, {{3, 3, 3, 3, 3}, BoxIndex(11, 1)}});
    ASSERT_EQ(*game.sheet().Box(11, 1), 50);
    ASSERT_TRUE(game.pentaroFacts().PentaroBonusOpen);
    const std::optional<GameAdvice> beforeRoll = askedTwice.Advise(game);
    ASSERT_TRUE(beforeRoll);
    EXPECT_FALSE(beforeRoll->Rolled);

    random.faces.assign(c.next.begin(), c.next.end());
    game.RollDice();
    const std::optional<GameAdvice> asked = askedTwice.Advise(game);
    const std::optional<GameAdvice> fresh = onlyAfterRolls.Advise(game);
    ASSERT_TRUE(asked && fresh);
    EXPECT_EQ(asked->BestBox, fresh->BestBox);
    EXPECT_EQ(asked->ScoreNow, fresh->ScoreNow);
    EXPECT_DOUBLE_EQ(asked->ExpectedFinal, fresh->ExpectedFinal);
    for (int box = 0; box <= LastBox; ++box) {
      SCOPED_TRACE(box);
      if (std::isnan(fresh->BoxExpectedFinal[box])) {
        EXPECT_TRUE(std::isnan(asked->BoxExpectedFinal[box]));
      } else {
        EXPECT_DOUBLE_EQ(asked->BoxExpectedFinal[box], fresh->BoxExpectedFinal[box]);
      }
    }
    // The bonus is 100 points: where it is earned the Pentaro box beats the
    // best ordinary box of the roll by far more than any estimate could.
    EXPECT_EQ(asked->BestBox == thirdPentaroBox, c.pentaroBoxEarnsTheBonus);
    game.ClickBox(thirdPentaroBox);
    EXPECT_EQ(CellValue(game.sheet().PntrBonus[2]) > 0, c.pentaroBoxEarnsTheBonus);
  }
}

// A face the roll shows more often than the advice keeps: the marks go on
// the dice the player already holds, so following them moves no die twice.
TEST_F(Advising, MarksTheHeldDieOfAFaceShownMoreOftenThanKept) {
  Start(GameVariant::ClassicTriple);
  Roll({2, 2, 3, 4, 5});
  game.ToggleHold(1);  // the second 2
  const std::optional<GameAdvice> advice = advisor.Advise(game);
  ASSERT_TRUE(advice);
  ASSERT_FALSE(advice->ScoreNow);
  ASSERT_EQ(advice->KeepFaces, (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(advice->KeepDice, (std::array<bool, DiceSlots>{false, true, true, true, true, false}));
}

// In the estimated variants a Six's box that brings its column's upper
// total to exactly the bonus threshold counts the bonus as one that passes
// it: the two figures differ only by the points the sheets differ by.
TEST_F(Advising, ReachingTheUpperBonusExactlyCountsAsPassingIt) {
  struct Case {
    const char* name;
    GameVariant variant;
    std::vector<int> noTwo, oneTwo, threes, fours, fives, sixes;
  };
  const std::vector<Case> cases = {
      {"ClassicTriple", GameVariant::ClassicTriple, {1, 3, 4, 6, 6}, {2, 1, 3, 4, 6},
       {3, 3, 3, 1, 2}, {4, 4, 4, 4, 1}, {5, 5, 5, 5, 1}, {6, 6, 6, 1, 2}},
      {"SixDiceSingle", GameVariant::SixDiceSingle, {1, 3, 4, 6, 6, 1}, {2, 1, 3, 4, 6, 6},
       {3, 3, 3, 3, 3, 1}, {4, 4, 4, 4, 4, 1}, {5, 5, 5, 5, 5, 1}, {6, 6, 6, 6, 1, 2}},
  };
  const int sixes = BoxIndex(5, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Less the game total so far: what the figure reckons still to come.
    std::array<double, 2> toCome{};
    for (int twos : {0, 1}) {
      Start(c.variant);
      ScoreTurns({{twos ? c.oneTwo : c.noTwo, BoxIndex(1, 0)},
                         {c.threes, BoxIndex(2, 0)},
                         {c.fours, BoxIndex(3, 0)},
                         {c.fives, BoxIndex(4, 0)}});
      random.faces.assign(c.sixes.begin(), c.sixes.end());
      game.RollDice();
      const int reached = CellValue(game.sheet().TtlUpperScore[0]) + game.promptValues()[5];
      EXPECT_EQ(reached, game.rules().UpperBonusThreshold + 2 * twos);
      const std::optional<GameAdvice> advice = GameAdvisor().Advise(game);
      ASSERT_TRUE(advice);
      toCome[twos] = advice->BoxExpectedFinal[sixes] - game.scoring().GameTotal;
    }
    EXPECT_NEAR(toCome[0], toCome[1], 1e-9);
  }
}

// No advice while the dice are still rolling or once the sheet is full.
TEST_F(Advising, NothingWhileRollingOrAfterTheEnd) {
  Start(GameVariant::SixDiceSingle, true);
  game.RollDice();
  ASSERT_TRUE(game.state().RollInProgress);
  EXPECT_FALSE(advisor.Advise(game).has_value());
  FinishAnimation();
  EXPECT_TRUE(advisor.Advise(game).has_value());

  game.mutableState().AnimationOn = false;
  random.fallbackFace = 3;
  while (game.state().BoxesFilled <= game.rules().LastTurn) {
    if (!game.state().RolledThisTurn) game.RollDice();
    game.ClickBox(advisor.Advise(game)->BestBox);
  }
  EXPECT_EQ(hooks.finishedGames, 1);
  EXPECT_FALSE(advisor.Advise(game).has_value());
}

// The table is worked out away from the caller's thread and announced once.
TEST_F(Advising, TableWorkedOutInTheBackground) {
  Start(GameVariant::ClassicSingle);
  int announced = 0;
  QObject::connect(&advisor, &GameAdvisor::ExactTableWorkedOut, [&] { ++announced; });
  advisor.StartWorkingOut();
  EXPECT_FALSE(advisor.CanAdvise(game)) << "the call returns before the table is done";
  ASSERT_TRUE(QTest::qWaitFor([&] { return announced > 0; }, 30000));
  EXPECT_TRUE(advisor.CanAdvise(game));
  advisor.StartWorkingOut();
  QTest::qWait(50);
  EXPECT_EQ(announced, 1);
}

}  // namespace
