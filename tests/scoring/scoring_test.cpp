// Scoring a box: the totals, both bonuses, the multipliers, the sounds and the end of the game.
#include <gtest/gtest.h>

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

// A click on a filled box after a roll is refused but records the unchanged state for undo.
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
  EXPECT_EQ(game.state().Undo.BoxText, 4);
  EXPECT_EQ(game.state().Undo.RollsLeft, 2);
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
  EXPECT_EQ(sounds.mid(sounds.indexOf("Score The Roll", -1)).last(), QStringLiteral("End of Game"));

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
