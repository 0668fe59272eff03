// Undo: the Oops button takes back the last scoring, one level deep.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "game_fixture.h"

namespace {

using Dice = std::vector<int>;

struct PlannedTurn {
  Dice dice;
  int box;
};

// What a scoring leaves behind that an undo must give back exactly.
struct Recorded {
  ScoreSheet sheet;
  int gameTotal, rollsLeft, boxesFilled, lowerBoxesFilled, scoredPentaroBoxes;
  bool rollEnabled;
};

class Undo : public GameFixture {
protected:
  void Turn(const Dice& dice, int box) {
    for (int face : dice) random.faces.push_back(face);
    game.RollDice();
    game.ClickBox(box);
  }
  void RollDice(const Dice& dice) {
    for (int face : dice) random.faces.push_back(face);
    game.RollDice();
  }
  Recorded Record() const {
    return {game.sheet(),          game.scoring().GameTotal,         game.state().RollsLeft,
            game.state().BoxesFilled, game.scoring().LowerBoxesFilled, game.pentaroFacts().ScoredPentaroBoxes,
            game.window().RollEnabled};
  }
  void ExpectRestored(const Recorded& r) {
    // The first scoring of a game starts every column's adjusted total at 0;
    // an undo gives back only the column it scored in, so those may stay at 0.
    ScoreSheet expected = r.sheet;
    for (int col = 0; col < SheetColumns; ++col)
      if (!expected.TtlAdjustedScore[col] && game.sheet().TtlAdjustedScore[col] == 0)
        expected.TtlAdjustedScore[col] = 0;
    EXPECT_TRUE(game.sheet() == expected) << "every box and total of the sheet as before the scoring";
    EXPECT_EQ(game.scoring().GameTotal, r.gameTotal);
    EXPECT_EQ(game.state().RollsLeft, r.rollsLeft);
    EXPECT_EQ(game.window().RollNumber, r.rollsLeft);
    EXPECT_EQ(game.state().BoxesFilled, r.boxesFilled);
    EXPECT_EQ(game.scoring().LowerBoxesFilled, r.lowerBoxesFilled);
    EXPECT_EQ(game.pentaroFacts().ScoredPentaroBoxes, r.scoredPentaroBoxes);
    EXPECT_EQ(game.window().RollEnabled, r.rollEnabled);
  }
  void ExpectDiceFree() {
    EXPECT_TRUE(game.dice().DiceEnabled);
    for (int die = 0; die <= game.LastDie(); ++die) EXPECT_FALSE(game.dice().IsHeld(die)) << die;
  }
};

struct UndoCase {
  const char* name;
  GameVariant variant;
  std::vector<PlannedTurn> before;  // turns played first
  std::vector<Dice> rolls;          // the rolls of the turn that scores
  int box;
  bool rollNextTurn;                // a roll of the next turn before the undo
  int rollsLeft;                    // after the undo
  bool rollEnabled;
};

void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }

class UndoSituations : public Undo, public ::testing::WithParamInterface<UndoCase> {};

// The undo gives back the sheet, the totals and the turn's counters as they
// were at the scoring; the dice stay as they show, all released; the player
// may score again at once.
TEST_P(UndoSituations, RestoresTheStateOfTheScoring) {
  const UndoCase& c = GetParam();
  Start(c.variant);
  for (const PlannedTurn& turn : c.before) Turn(turn.dice, turn.box);
  for (const Dice& roll : c.rolls) RollDice(roll);
  const Recorded before = Record();
  game.ClickBox(c.box);
  ASSERT_TRUE(game.sheet().StoredResult[c.box].has_value());
  if (c.rollNextTurn) RollDice(Dice(6, 2));
  const std::array<int, 6> diceShowing = game.dice().DiceValues;
  feedback.clear();

  game.OopsClick();

  EXPECT_EQ(feedback.soundNames(), QStringList{"Oops (Undo)"});
  ExpectRestored(before);
  EXPECT_EQ(game.state().RollsLeft, c.rollsLeft);
  EXPECT_EQ(game.window().RollEnabled, c.rollEnabled);
  EXPECT_FALSE(game.state().UndoAvailable);
  EXPECT_EQ(game.dice().DiceValues, diceShowing);
  ExpectDiceFree();

  // Any empty box takes the dice now showing.
  feedback.clear();
  const int prompt = game.promptValues()[BoxRow(c.box)];
  game.ClickBox(c.box);
  EXPECT_EQ(game.sheet().StoredResult[c.box], prompt);
  EXPECT_EQ(feedback.soundNames().first(), QStringLiteral("Score The Roll"));
}

const std::vector<PlannedTurn> kUpperBonusMinusOne{
    {{6, 6, 6, 6, 1}, 5}, {{5, 5, 5, 5, 1}, 4}, {{4, 4, 4, 4, 1}, 3}};  // 60

INSTANTIATE_TEST_SUITE_P(
    Situations, UndoSituations,
    ::testing::Values(
        UndoCase{"RollsLeft", GameVariant::ClassicSingle, {}, {{1, 1, 1, 2, 3}}, 0, false, 2, true},
        UndoCase{"AfterTheLastRoll", GameVariant::ClassicSingle, {}, {{1, 2, 3, 4, 6}, {1, 2, 3, 4, 6}, {3, 3, 3, 2, 2}},
                 8, false, 0, false},
        UndoCase{"AfterARollOfTheNextTurn", GameVariant::ClassicSingle, {}, {{1, 1, 1, 2, 3}}, 0, true, 2, true},
        UndoCase{"UpperBonusEarned", GameVariant::ClassicSingle, kUpperBonusMinusOne, {{3, 3, 1, 2, 4}}, 2, false, 2,
                 true},
        UndoCase{"PentaroBonusEarned", GameVariant::ClassicSingle, {{{2, 2, 2, 2, 2}, 11}}, {{4, 4, 4, 4, 4}}, 3,
                 false, 2, true},
        UndoCase{"ThirdColumnOfATriple", GameVariant::ClassicTriple, {{{2, 2, 2, 2, 2}, 51}}, {{5, 5, 5, 5, 5}}, 31,
                 true, 2, true},
        UndoCase{"SixDiceCarriedRolls", GameVariant::SixDiceSingle, {}, {{1, 1, 1, 2, 3, 4}}, 0, true, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing to undo at the start of a game, after an undo, or after the last box.
TEST_F(Undo, NothingToUndoSoundsMistake) {
  Start(GameVariant::ClassicSingle);
  game.OopsClick();
  EXPECT_EQ(feedback.soundNames(), QStringList{"Mistake"});

  Turn({1, 2, 3, 4, 6}, 12);
  game.OopsClick();
  feedback.clear();
  game.OopsClick();
  EXPECT_EQ(feedback.soundNames(), QStringList{"Mistake"});
  EXPECT_FALSE(game.sheet().StoredResult[12].has_value());
}

TEST_F(Undo, TheScoringThatFillsTheSheetCannotBeTakenBack) {
  Start(GameVariant::ClassicSingle);
  for (int box = 0; box < 13; ++box) Turn({1, 2, 3, 4, 6}, box);
  ASSERT_EQ(hooks.finishedGames, 1);
  const ScoreSheet ended = game.sheet();
  feedback.clear();
  game.OopsClick();
  EXPECT_EQ(feedback.soundNames(), QStringList{"Mistake"});
  EXPECT_TRUE(game.sheet() == ended);
  EXPECT_EQ(game.window().RollNumber, 0);
  EXPECT_FALSE(game.window().RollEnabled);
}

// A refused click on a filled box leaves the last scoring open to undo, and the
// undo gives back no roll that was used after it.
TEST_F(Undo, RefusedClickOnAFilledBoxKeepsTheScoringToUndo) {
  Start(GameVariant::ClassicSingle);
  RollDice({1, 1, 1, 2, 3});
  const Recorded before = Record();
  game.ClickBox(0);
  RollDice({4, 4, 1, 2, 3});
  game.ClickBox(0);  // filled: "Mistake"
  RollDice({4, 4, 4, 2, 3});
  ASSERT_EQ(game.state().RollsLeft, 1);
  feedback.clear();
  game.OopsClick();
  EXPECT_EQ(feedback.soundNames(), QStringList{"Oops (Undo)"});
  EXPECT_FALSE(game.sheet().StoredResult[0].has_value()) << "the scoring is taken back";
  ExpectRestored(before);
}

// An undo during a roll's animation takes effect at once; the roll then
// completes against the restored rolls, here none, so the turn ends.
TEST_F(Undo, DuringTheAnimationTheRollCompletesAgainstTheRestoredRolls) {
  Start(GameVariant::ClassicSingle, true);
  for (int roll = 0; roll < 3; ++roll) {
    RollDice({1, 2, 3, 4, 6});
    FinishAnimation();
  }
  game.ClickBox(12);
  RollDice({5, 5, 2, 2, 2});
  ASSERT_TRUE(game.state().RollInProgress);
  game.OopsClick();
  EXPECT_FALSE(game.sheet().StoredResult[12].has_value());
  EXPECT_EQ(game.state().RollsLeft, 0);
  EXPECT_FALSE(game.window().RollEnabled) << "no second roll while one is animating";
  feedback.clear();
  FinishAnimation();
  EXPECT_EQ(feedback.soundNames(), QStringList{"End of Turn"});
  EXPECT_FALSE(game.window().RollEnabled);
  game.ClickBox(8);
  EXPECT_EQ(game.sheet().StoredResult[8], 25);
}

// Taking back the only 50 in a Pentaro box closes the bonus it opened: the next
// Pentaro in that box scores 50 alone.
TEST_F(Undo, TakingBackTheFiftyClosesThePentaroBonus) {
  Start(GameVariant::ClassicSingle);
  Turn({3, 3, 3, 3, 3}, 11);
  RollDice({3, 3, 3, 3, 3});
  ASSERT_TRUE(game.pentaroFacts().PentaroBonusOpen);
  game.OopsClick();
  EXPECT_FALSE(game.sheet().StoredResult[11].has_value());
  EXPECT_FALSE(game.pentaroFacts().PentaroBonusOpen);
  game.ClickBox(11);
  EXPECT_EQ(game.sheet().StoredResult[11], 50);
  EXPECT_FALSE(game.sheet().PntrBonus[0].has_value());
  EXPECT_EQ(game.scoring().GameTotal, 50);
}

// An open bonus still standing on another 50 stays open after the undo.
TEST_F(Undo, BonusOverAnotherFiftyStaysOpen) {
  Start(GameVariant::ClassicTriple);
  Turn({3, 3, 3, 3, 3}, 11);
  Turn({3, 3, 3, 3, 3}, 31);  // opens the bonus and earns it
  game.OopsClick();
  EXPECT_TRUE(game.pentaroFacts().PentaroBonusOpen);
}

// The bonus tooltip follows the undo instead of keeping what the undone scoring earned.
TEST_F(Undo, BonusTooltipFollowsTheUndo) {
  Start(GameVariant::ClassicSingle);
  for (const PlannedTurn& turn : kUpperBonusMinusOne) Turn(turn.dice, turn.box);
  Turn({3, 3, 1, 2, 4}, 2);
  ASSERT_TRUE(game.scoring().UpperBonusScored[0]);
  game.OopsClick();
  EXPECT_FALSE(game.scoring().UpperBonusScored[0]);
  EXPECT_EQ(game.scoring().UpperBonusNeeded[0], 3);
}

}  // namespace
