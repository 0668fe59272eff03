// Scoring a box: the totals, both bonuses, the multipliers, the sounds and the end of the game.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "app/window_captions.h"
#include "game_fixture.h"

namespace {

using Dice = std::vector<int>;

class Scoring : public GameFixture {
protected:
  // One turn: roll the given dice and score them into box.
  void Turn(const Dice& dice, int box) {
    for (int face : dice) random.faces.push_back(face);
    game.RollDice();
    game.ClickBox(box);
  }
  int Total() const { return game.scoring().GameTotal; }
  const ScoreSheet& sheet() const { return game.sheet(); }
};

// Reaching exactly 63 in the upper section earns 35, and every later upper box sounds again.
TEST_F(Scoring, UpperBonusAtExactlyTheThreshold) {
  Start(GameVariant::ClassicSingle);
  Turn({6, 6, 6, 1, 2}, 5);  // 18
  Turn({5, 5, 5, 1, 2}, 4);  // 15
  Turn({4, 4, 4, 1, 2}, 3);  // 12
  Turn({3, 3, 3, 1, 2}, 2);  // 9
  EXPECT_EQ(UpperBonusTooltip(game.scoring(), 0), QStringLiteral("9 more needed to score bonus!"));
  Turn({2, 2, 2, 1, 3}, 1);  // 6
  feedback.clear();
  Turn({1, 1, 1, 2, 3}, 0);  // 3 -> 63
  EXPECT_EQ(sheet().TtlUpperScore[0], 63);
  EXPECT_EQ(sheet().TtlUpperBonus[0], 35);
  EXPECT_EQ(UpperBonusTooltip(game.scoring(), 0), QStringLiteral("Bonus Scored"));
  EXPECT_EQ(feedback.soundNames(), (QStringList{"Roll The Dice", "Score The Roll", "Upper Bonus Scored"}));
  EXPECT_EQ(sheet().TtlColumnScore[0], 98);
  EXPECT_EQ(Total(), 98);
  EXPECT_EQ(sheet().ProgScore, 98);
}

// A column at 50 says 13 more are needed; an unused column says 63.
TEST_F(Scoring, TooltipCountsWhatIsMissing) {
  Start(GameVariant::ClassicTriple);
  Turn({6, 6, 6, 6, 6}, 5);  // 30
  Turn({5, 5, 5, 5, 1}, 4);  // 20 -> 50
  EXPECT_EQ(UpperBonusTooltip(game.scoring(), 0), QStringLiteral("13 more needed to score bonus!"));
  EXPECT_EQ(UpperBonusTooltip(game.scoring(), 1), QStringLiteral("63 more needed to score bonus!"));
}

// The six-dice sheet needs 84 for a bonus of 50.
TEST_F(Scoring, SixDiceUpperBonus) {
  Start(GameVariant::SixDiceSingle);
  Turn({6, 6, 6, 6, 6, 1}, 5);  // 30
  Turn({5, 5, 5, 5, 5, 1}, 4);  // 25
  Turn({4, 4, 4, 4, 4, 1}, 3);  // 20 -> 75
  EXPECT_FALSE(sheet().TtlUpperBonus[0].has_value());
  Turn({3, 3, 3, 1, 1, 2}, 2);  // 9 -> 84
  EXPECT_EQ(sheet().TtlUpperBonus[0], 50);
  EXPECT_EQ(Total(), 84 + 50);
}

// In Classic Triple the third column's points count three times in its adjusted total.
TEST_F(Scoring, TripleColumnMultipliesItsPoints) {
  Start(GameVariant::ClassicTriple);
  Turn({4, 4, 4, 4, 4}, 40 + 12);  // "Chance" of column 2
  EXPECT_EQ(sheet().TtlLowerScore[2], 20);
  EXPECT_EQ(sheet().TtlColumnScore[2], 20);
  EXPECT_EQ(sheet().TtlAdjustedScore[2], 60);
  EXPECT_EQ(sheet().TtlAdjustedScore[0], 0) << "unused columns show 0 after the first scoring";
  EXPECT_EQ(Total(), 60);
}

// A zero writes "0", sounds "Scored a Zero" and starts the column's totals at "0".
TEST_F(Scoring, ScoringAZero) {
  Start(GameVariant::ClassicSingle);
  feedback.clear();
  Turn({1, 1, 2, 3, 4}, 5);
  EXPECT_EQ(CellText(sheet().StoredResult[5]), QStringLiteral("0"));
  EXPECT_EQ(CellText(sheet().TtlUpperScore[0]), QStringLiteral("0"));
  EXPECT_EQ(CellText(sheet().TtlColumnScore[0]), QStringLiteral("0"));
  EXPECT_FALSE(sheet().TtlLowerScore[0].has_value());
  EXPECT_EQ(feedback.soundNames(), (QStringList{"Roll The Dice", "Score The Roll", "Scored a Zero"}));
}

// A second Pentaro of fours in "Four's" earns 100 on top of its 20.
TEST_F(Scoring, ClassicSinglePentaroBonusInItsFaceBox) {
  Start(GameVariant::ClassicSingle);
  Turn({2, 2, 2, 2, 2}, 11);
  EXPECT_EQ(Total(), 50);
  feedback.clear();
  Turn({4, 4, 4, 4, 4}, 3);
  EXPECT_EQ(sheet().PntrBonus[0], 100);
  EXPECT_EQ(Total(), 50 + 120);
  EXPECT_EQ(feedback.soundNames(),
            (QStringList{"Roll The Dice", "Pentaro Rolled", "Score The Roll", "Pentaro Bonus Scored"}));
}

// The same Pentaro in "Chance" while "Four's" is still empty earns no bonus.
TEST_F(Scoring, ClassicSinglePentaroInChanceEarnsNothing) {
  Start(GameVariant::ClassicSingle);
  Turn({2, 2, 2, 2, 2}, 11);
  Turn({4, 4, 4, 4, 4}, 12);
  EXPECT_FALSE(sheet().PntrBonus[0].has_value());
  EXPECT_EQ(Total(), 70);
}

// Under the joker a later Pentaro scored in a lower box earns the bonus and the fixed score.
TEST_F(Scoring, ClassicSingleJokerWithBonus) {
  Start(GameVariant::ClassicSingle);
  Turn({3, 3, 3, 3, 3}, 11);
  Turn({3, 3, 3, 3, 3}, 2);  // Three's: bonus
  Turn({3, 3, 3, 3, 3}, 10);  // Straight under the joker: 40 + bonus
  EXPECT_EQ(sheet().StoredResult[10], 40);
  EXPECT_EQ(sheet().PntrBonus[0], 200);
  EXPECT_EQ(Total(), 50 + 15 + 40 + 200);
}

// A Pentaro box holding 0 keeps the bonus closed for the rest of the game.
TEST_F(Scoring, ZeroInThePentaroBoxKeepsTheBonusClosed) {
  Start(GameVariant::ClassicSingle);
  Turn({1, 2, 3, 4, 6}, 11);
  Turn({4, 4, 4, 4, 4}, 3);
  EXPECT_FALSE(sheet().PntrBonus[0].has_value());
  EXPECT_FALSE(game.pentaroFacts().PentaroBonusOpen);
}

// In Classic Triple a second Pentaro earns 100 in another column's Pentaro box.
TEST_F(Scoring, ClassicTriplePentaroBonusInAnotherPentaroBox) {
  Start(GameVariant::ClassicTriple);
  Turn({6, 6, 6, 6, 6}, 11);
  Turn({6, 6, 6, 6, 6}, 31);
  EXPECT_EQ(sheet().PntrBonus[1], 100);
  EXPECT_EQ(sheet().TtlAdjustedScore[1], 50 * 2 + 100);
  Turn({6, 6, 6, 6, 6}, 5);  // Six's: not all three Pentaro boxes hold 50 yet
  EXPECT_FALSE(sheet().PntrBonus[0].has_value());
}

// Once the column's bonus is in, every later upper box sounds it again and keeps
// the same 35; a lower box does not.
TEST_F(Scoring, EveryLaterUpperBoxSoundsTheUpperBonusAgain) {
  Start(GameVariant::ClassicSingle);
  Turn({6, 6, 6, 6, 1}, 5);  // 24
  Turn({5, 5, 5, 5, 1}, 4);  // 20
  Turn({4, 4, 4, 4, 1}, 3);  // 16 -> 60
  Turn({3, 3, 1, 2, 4}, 2);  // 6 -> 66: the bonus
  feedback.clear();
  Turn({2, 2, 1, 3, 4}, 1);  // 4 -> 70
  EXPECT_EQ(feedback.soundNames(), (QStringList{"Roll The Dice", "Score The Roll", "Upper Bonus Scored"}));
  EXPECT_EQ(sheet().TtlUpperBonus[0], 35);
  EXPECT_EQ(Total(), 70 + 35);
  feedback.clear();
  Turn({1, 2, 3, 4, 6}, 12);  // Chance
  EXPECT_EQ(feedback.soundNames(), (QStringList{"Roll The Dice", "Score The Roll"}));
  EXPECT_EQ(Total(), 70 + 35 + 16);
}

struct OtherFaceCase {
  const char* name;
  bool ownFaceFilled;
};

void PrintTo(const OtherFaceCase& c, std::ostream* os) { *os << c.name; }

class PentaroInAnotherFace : public Scoring, public ::testing::WithParamInterface<OtherFaceCase> {};

// A second Pentaro of fours scored as 0 in "One's" earns no bonus: the joker's
// bonus is for lower boxes, and an upper box earns it only with points.
TEST_P(PentaroInAnotherFace, EarnsNoBonus) {
  Start(GameVariant::ClassicSingle);
  Turn({2, 2, 2, 2, 2}, 11);
  if (GetParam().ownFaceFilled) Turn({4, 4, 1, 2, 3}, 3);
  const int before = Total();
  feedback.clear();
  Turn({4, 4, 4, 4, 4}, 0);
  EXPECT_EQ(sheet().StoredResult[0], 0);
  EXPECT_FALSE(sheet().PntrBonus[0].has_value());
  EXPECT_EQ(Total(), before);
  EXPECT_FALSE(feedback.soundNames().contains(QStringLiteral("Pentaro Bonus Scored")));
}

INSTANTIATE_TEST_SUITE_P(ClassicSingle, PentaroInAnotherFace,
                         ::testing::Values(OtherFaceCase{"FoursEmpty", false},
                                           OtherFaceCase{"FoursFilled", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Classic Single: the bonus for a full lower section comes with the box that
// fills it, not one box earlier.
TEST_F(Scoring, ClassicSingleBonusForTheBoxThatFillsTheLowerSection) {
  Start(GameVariant::ClassicSingle);
  Turn({2, 2, 2, 2, 2}, 11);  // lower box 1
  Turn({1, 2, 3, 4, 6}, 6);
  Turn({1, 2, 3, 4, 6}, 7);
  Turn({1, 2, 3, 4, 6}, 8);
  Turn({1, 2, 3, 4, 6}, 9);   // lower box 5
  Turn({4, 4, 4, 4, 4}, 10);  // lower box 6; Four's still empty
  EXPECT_FALSE(sheet().PntrBonus[0].has_value());
  Turn({4, 4, 4, 4, 4}, 12);  // lower box 7 fills the section
  EXPECT_EQ(sheet().PntrBonus[0], 100);
}

// Classic Triple: the same at the 20th and the 21st of the 21 lower boxes.
TEST_F(Scoring, ClassicTripleBonusForTheBoxThatFillsTheLowerSection) {
  Start(GameVariant::ClassicTriple);
  Turn({2, 2, 2, 2, 2}, 11);  // opens the bonus
  Turn({2, 2, 2, 2, 2}, 31);  // another column's Pentaro box: 100
  Turn({2, 2, 2, 2, 2}, 51);  // 100
  ASSERT_EQ(sheet().PntrBonus[1], 100);
  ASSERT_EQ(sheet().PntrBonus[2], 100);
  for (int col = 0; col < 3; ++col)
    for (int row = 6; row <= 10; ++row) Turn({1, 2, 3, 4, 6}, BoxIndex(row, col));
  Turn({1, 2, 3, 4, 6}, BoxIndex(12, 1));  // 19 lower boxes
  Turn({4, 4, 4, 4, 4}, BoxIndex(12, 2));  // the 20th
  EXPECT_EQ(sheet().PntrBonus[2], 100) << "no bonus before the section is full";
  Turn({4, 4, 4, 4, 4}, BoxIndex(12, 0));  // the 21st
  EXPECT_EQ(sheet().PntrBonus[0], 100);
}

// Classic Single: seven boxes filled of which only four are lower is no full lower section.
TEST_F(Scoring, SevenBoxesWithFourLowerAreNoFullLowerSection) {
  Start(GameVariant::ClassicSingle);
  Turn({2, 2, 2, 2, 2}, 11);
  Turn({1, 2, 3, 4, 6}, 6);
  Turn({1, 2, 3, 4, 6}, 7);
  Turn({1, 2, 3, 4, 6}, 0);
  Turn({1, 2, 3, 4, 6}, 1);
  Turn({1, 2, 3, 4, 6}, 2);
  Turn({4, 4, 4, 4, 4}, 8);  // the 7th box, the 4th lower
  EXPECT_EQ(game.state().BoxesFilled, 7);
  EXPECT_FALSE(sheet().PntrBonus[0].has_value());
}

// An open bonus ends with its game: the next game's first Pentaro is worth 50 alone.
TEST_F(Scoring, NewGameClosesThePentaroBonus) {
  Start(GameVariant::ClassicSingle);
  Turn({3, 3, 3, 3, 3}, 11);
  Roll({3, 3, 3, 3, 3});
  ASSERT_TRUE(game.pentaroFacts().PentaroBonusOpen);
  game.InitialiseRoutine();
  Turn({3, 3, 3, 3, 3}, 11);
  EXPECT_EQ(sheet().StoredResult[11], 50);
  EXPECT_FALSE(sheet().PntrBonus[0].has_value());
  EXPECT_EQ(Total(), 50);
}

// Classic Triple: once all three Pentaro boxes hold 50, a Pentaro earns 100 in
// the upper box of its face.
TEST_F(Scoring, ClassicTripleBonusInItsFaceBoxOnceEveryPentaroBoxHoldsFifty) {
  Start(GameVariant::ClassicTriple);
  Turn({6, 6, 6, 6, 6}, 11);
  Turn({6, 6, 6, 6, 6}, 31);
  Turn({6, 6, 6, 6, 6}, 51);
  ASSERT_FALSE(sheet().PntrBonus[0].has_value());
  Turn({6, 6, 6, 6, 6}, 5);
  EXPECT_EQ(sheet().StoredResult[5], 30);
  EXPECT_EQ(sheet().PntrBonus[0], 100);
}

// Classic Triple: once its face is filled in all three columns, a Pentaro earns
// 100 in any lower box.
TEST_F(Scoring, ClassicTripleBonusInALowerBoxOnceItsFaceIsFilledEverywhere) {
  Start(GameVariant::ClassicTriple);
  Turn({6, 6, 6, 6, 6}, 11);
  Turn({6, 6, 6, 1, 2}, 5);
  Turn({6, 6, 6, 1, 2}, 25);
  Turn({6, 6, 6, 1, 2}, 45);
  feedback.clear();
  Turn({6, 6, 6, 6, 6}, 8);  // Full House of column 0
  EXPECT_EQ(sheet().PntrBonus[0], 100);
  EXPECT_TRUE(feedback.soundNames().contains(QStringLiteral("Pentaro Bonus Scored")));
}

// A click on a filled box after a roll is refused and leaves the record of the
// last scoring for undo as it was.
TEST_F(Scoring, FilledBoxIsRefused) {
  Start(GameVariant::ClassicSingle);
  Turn({1, 1, 1, 1, 2}, 0);
  Roll({2, 2, 2, 2, 2});
  game.TakeFocusRequest();
  feedback.clear();
  game.ClickBox(0);
  EXPECT_EQ(sheet().StoredResult[0], 4);
  EXPECT_EQ(feedback.soundNames(), QStringList{"Mistake"});
  EXPECT_EQ(game.TakeFocusRequest(), FocusRequest::OopsButton);
  EXPECT_EQ(game.state().Undo.Box, 0);
  EXPECT_FALSE(game.state().Undo.BoxText.has_value()) << "still the scoring of box 0";
  EXPECT_EQ(game.state().Undo.RollsLeft, 2);
  EXPECT_EQ(game.state().Undo.BoxesFilled, 0);
}

// A scoring records its undo snapshot before writing, and makes undo available.
TEST_F(Scoring, SnapshotIsTakenBeforeTheScore) {
  Start(GameVariant::ClassicTriple);
  Turn({5, 5, 5, 2, 2}, 20 + 8);
  const UndoSnapshot& u = game.state().Undo;
  EXPECT_EQ(u.Column, 1);
  EXPECT_EQ(u.Box, 28);
  EXPECT_FALSE(u.BoxText.has_value());
  EXPECT_EQ(u.GameTotal, 0);
  EXPECT_EQ(u.BoxesFilled, 0);
  EXPECT_EQ(u.RollsLeft, 2);
  EXPECT_TRUE(game.state().UndoAvailable);
}

// Hiding the prompts changes only their visibility; the values keep coming.
TEST_F(Scoring, HiddenPromptsStillFollowTheDice) {
  Start(GameVariant::SixDiceSingle);
  game.HidePrompts();
  Roll({1, 2, 3, 4, 5, 6});
  EXPECT_FALSE(game.window().PromptVisible[0]);
  EXPECT_EQ(PromptCaption(game.window(), 14), QStringLiteral("30"));
  game.ShowPrompts();
  for (int row = 0; row < 20; ++row) EXPECT_TRUE(game.window().PromptVisible[row]);
}

// --- Whole games ---------------------------------------------------------------------

struct PlannedTurn {
  Dice dice;
  int row;
};

// A classic column worth 291 box points with its upper bonus.
const std::vector<PlannedTurn> kClassicColumn{
    {{1, 1, 1, 2, 3}, 0},  {{2, 2, 2, 1, 3}, 1},  {{3, 3, 3, 1, 2}, 2},  {{4, 4, 4, 1, 2}, 3},
    {{5, 5, 5, 1, 2}, 4},  {{6, 6, 6, 1, 2}, 5},  {{6, 6, 6, 5, 5}, 6},  {{6, 6, 6, 6, 5}, 7},
    {{2, 2, 3, 3, 3}, 8},  {{1, 2, 3, 4, 6}, 9},  {{2, 3, 4, 5, 6}, 10}, {{5, 5, 5, 5, 5}, 11},
    {{6, 6, 5, 5, 4}, 12}};

// A six-dice column worth 518 box points with its upper bonus.
const std::vector<PlannedTurn> kSixDiceColumn{
    {{1, 1, 1, 1, 2, 3}, 0},  {{2, 2, 2, 2, 1, 3}, 1},  {{3, 3, 3, 3, 1, 2}, 2},
    {{4, 4, 4, 4, 1, 2}, 3},  {{5, 5, 5, 5, 1, 2}, 4},  {{6, 6, 6, 6, 1, 2}, 5},
    {{6, 6, 1, 2, 3, 4}, 6},  {{6, 6, 5, 5, 1, 2}, 7},  {{6, 6, 5, 5, 4, 4}, 8},
    {{6, 6, 6, 1, 2, 3}, 9},  {{6, 6, 6, 6, 1, 2}, 10}, {{6, 6, 6, 6, 6, 1}, 11},
    {{1, 2, 3, 4, 5, 5}, 12}, {{2, 3, 4, 5, 6, 6}, 13}, {{1, 2, 3, 4, 5, 6}, 14},
    {{6, 6, 6, 5, 5, 1}, 15}, {{6, 6, 6, 5, 5, 5}, 16}, {{6, 6, 6, 6, 5, 5}, 17},
    {{4, 4, 4, 4, 4, 4}, 18}, {{6, 6, 6, 5, 5, 4}, 19}};

struct WholeGameCase {
  const char* name;
  GameVariant variant;
  const std::vector<PlannedTurn>* column;
  int columns;
  int boxes;
  int total;
};

// Test names stay the same from build to build.
void PrintTo(const WholeGameCase& c, std::ostream* os) { *os << c.name; }

class WholeGame : public Scoring, public ::testing::WithParamInterface<WholeGameCase> {};

// Filling every box column by column ends the game after the last box with the right total.
TEST_P(WholeGame, EndsAfterTheLastBoxWithTheRightTotal) {
  const WholeGameCase& c = GetParam();
  Start(c.variant);
  int turns = 0;
  for (int col = 0; col < c.columns; ++col) {
    for (const PlannedTurn& turn : *c.column) {
      ASSERT_EQ(hooks.finishedGames, 0) << "ended early after " << turns << " boxes";
      Turn(turn.dice, BoxIndex(turn.row, col));
      ++turns;
    }
  }
  EXPECT_EQ(turns, c.boxes);
  EXPECT_EQ(game.state().BoxesFilled, c.boxes);
  EXPECT_EQ(hooks.finishedGames, 1);
  EXPECT_EQ(hooks.finishedName, QStringLiteral("Tester"));
  EXPECT_EQ(hooks.finishedTotal, c.total);
  EXPECT_EQ(Total(), c.total);
  EXPECT_EQ(RollNumberCaption(game.window()), QStringLiteral("0"));
  EXPECT_FALSE(game.window().RollEnabled);
  EXPECT_FALSE(game.state().UndoAvailable);
  const QStringList sounds = feedback.soundNames();
  const qsizetype lastScoring = sounds.lastIndexOf(QStringLiteral("Score The Roll"));
  ASSERT_GE(lastScoring, 0);
  EXPECT_EQ(sounds.count(QStringLiteral("End of Game")), 1);
  EXPECT_GT(sounds.indexOf(QStringLiteral("End of Game")), lastScoring);
  EXPECT_EQ(sounds.last(), QStringLiteral("End of Game"));

  feedback.clear();
  game.RollDice();
  game.ClickBox(0);
  EXPECT_EQ(feedback.soundNames().last(), QStringLiteral("Mistake"));
  EXPECT_EQ(hooks.finishedGames, 1);
}

INSTANTIATE_TEST_SUITE_P(
    AllVariants, WholeGame,
    ::testing::Values(
        // 291 + 35
        WholeGameCase{"ClassicSingle", GameVariant::ClassicSingle, &kClassicColumn, 1, 13, 326},
        // (291 + 35) + (582 + 35 + 100) + (873 + 35 + 100): later Pentaros earn the bonus
        WholeGameCase{"ClassicTriple", GameVariant::ClassicTriple, &kClassicColumn, 3, 39, 2051},
        // 518 + 50
        WholeGameCase{"SixDiceSingle", GameVariant::SixDiceSingle, &kSixDiceColumn, 1, 20, 568},
        // 518 x 6 + 3 x 50: no Pentaro bonus on the six-dice sheet
        WholeGameCase{"SixDiceTriple", GameVariant::SixDiceTriple, &kSixDiceColumn, 3, 60, 3258}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
