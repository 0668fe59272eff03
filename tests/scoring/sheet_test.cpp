// The variants: their rules, the box numbering and what the sheet lays out.
#include <gtest/gtest.h>

#include <ostream>

#include "app/window_captions.h"
#include "game_fixture.h"
#include "scoring/rules.h"
#include "scoring/sheet_layout.h"

namespace {

struct RulesCase {
  GameVariant variant;
  int diceCount, lastDie, lastRow, lastColumn, lastTurn, threshold, upperBonus, pentaro;
  int rowThreeOfAKind, rowPentaro, rowChance;
};

// Test names stay the same from build to build.
void PrintTo(const RulesCase& c, std::ostream* os) { *os << VariantCaption(c.variant).toStdString(); }

class VariantRules : public GameFixture, public ::testing::WithParamInterface<RulesCase> {};

// Setting up the sheet and then the rules gives each variant its constants.
TEST_P(VariantRules, SetUpSheetThenSetRules) {
  const RulesCase& c = GetParam();
  Start(c.variant);
  const RuleSet& r = game.rules();
  EXPECT_EQ(r.DiceCount, c.diceCount);
  EXPECT_EQ(r.LastDie, c.lastDie);
  EXPECT_EQ(r.LastRow, c.lastRow);
  EXPECT_EQ(r.LastColumn, c.lastColumn);
  EXPECT_EQ(r.LastTurn, c.lastTurn);
  EXPECT_EQ(r.LastTurn + 1, BoxesToFill(c.variant));
  EXPECT_EQ(r.UpperBonusThreshold, c.threshold);
  EXPECT_EQ(r.UpperBonusScore, c.upperBonus);
  EXPECT_EQ(r.PentaroScore, c.pentaro);
  EXPECT_EQ(r.RowThreeOfAKind, c.rowThreeOfAKind);
  EXPECT_EQ(r.RowPentaro, c.rowPentaro);
  EXPECT_EQ(r.RowChance, c.rowChance);
}

INSTANTIATE_TEST_SUITE_P(
    AllVariants, VariantRules,
    ::testing::Values(RulesCase{GameVariant::ClassicSingle, 5, 4, 12, 0, 12, 63, 35, 50, 6, 11, 12},
                      RulesCase{GameVariant::ClassicTriple, 5, 4, 12, 2, 38, 63, 35, 50, 6, 11, 12},
                      RulesCase{GameVariant::SixDiceSingle, 6, 5, 19, 0, 19, 84, 50, 100, 9, 18, 19},
                      RulesCase{GameVariant::SixDiceTriple, 6, 5, 19, 2, 59, 84, 50, 100, 9, 18, 19}),
    [](const auto& info) { return VariantCaption(info.param.variant).remove(' ').toStdString(); });

// The fixed scores and rows of each sheet's own categories.
TEST(Rules, EachSheetHasItsOwnCategories) {
  RuleSet r;
  r.LastColumn = 0;
  SetRules(r, 0);
  EXPECT_EQ((std::array<int, 6>{r.RowFourOfAKind, r.RowFullHouse, r.RowSmallStraight, r.RowStraight,
                                r.FullHouseScore, r.SmallStraightScore}),
            (std::array<int, 6>{7, 8, 9, 10, 25, 30}));
  EXPECT_EQ(r.StraightScore, 40);
  SetRules(r, 2);
  EXPECT_EQ((std::array<int, 11>{r.RowOnePair, r.RowTwoPair, r.RowThreePair, r.RowFourOfAKind,
                                 r.RowFiveOfAKind, r.RowLowStraight, r.RowHighStraight,
                                 r.RowFullStraight, r.RowHut, r.RowHouse, r.RowTower}),
            (std::array<int, 11>{6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17}));
  EXPECT_EQ((std::array<int, 3>{r.LowStraightScore, r.HighStraightScore, r.FullStraightScore}),
            (std::array<int, 3>{20, 21, 30}));
  EXPECT_EQ(r.FullHouseScore, 25) << "fields of the other sheet keep their values";
}

// A variant number outside 0..3 leaves the rules alone; the sheet only starts a new game.
TEST_F(GameFixture, UnknownVariantOnlyStartsANewGame) {
  Start(GameVariant::SixDiceTriple);
  Roll({});
  game.ClickBox(0);
  const RuleSet before = game.rules();
  game.SetCurrentVariant(7);
  game.SetUpSheet();
  game.SetRules();
  EXPECT_EQ(game.rules().LastTurn, before.LastTurn);
  EXPECT_EQ(game.rules().LastRow, before.LastRow);
  EXPECT_FALSE(Scored(0));
  EXPECT_EQ(game.state().RollsLeft, 3);
}

struct BoxCase {
  int box, row, column;
};

// Test names stay the same from build to build.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << "box " << c.box; }

class BoxNumbering : public ::testing::TestWithParam<BoxCase> {};

// BoxIndex = row + 20 x column, and back.
TEST_P(BoxNumbering, MapsBothWays) {
  const BoxCase& c = GetParam();
  EXPECT_EQ(BoxIndex(c.row, c.column), c.box);
  EXPECT_EQ(BoxRow(c.box), c.row);
  EXPECT_EQ(BoxColumn(c.box), c.column);
}

INSTANTIATE_TEST_SUITE_P(Corners, BoxNumbering,
                         ::testing::Values(BoxCase{0, 0, 0}, BoxCase{19, 19, 0}, BoxCase{20, 0, 1},
                                           BoxCase{31, 11, 1}, BoxCase{39, 19, 1},
                                           BoxCase{40, 0, 2}, BoxCase{52, 12, 2},
                                           BoxCase{59, 19, 2}),
                         [](const auto& info) { return "Box" + std::to_string(info.param.box); });

// The lower row captions follow the sheet; the upper ones are rewritten at every new game.
TEST_F(GameFixture, RowCaptionsFollowTheSheet) {
  Start(GameVariant::SixDiceSingle);
  EXPECT_EQ(ScoreValueCaption(game.window(), 6), QStringLiteral("1 Pair"));
  EXPECT_EQ(ScoreValueCaption(game.window(), 15), QStringLiteral("Hut (2 + 3)"));
  EXPECT_EQ(ScoreValueCaption(game.window(), 19), QStringLiteral("Chance"));
  game.SelectVariant(1);
  EXPECT_EQ(feedback.soundNames(), QStringList{"Click on Menu"});
  EXPECT_EQ(ScoreValueCaption(game.window(), 0), QStringLiteral("One's"));
  EXPECT_EQ(ScoreValueCaption(game.window(), 8), QStringLiteral("Full House"));
  EXPECT_EQ(ScoreValueCaption(game.window(), 12), QStringLiteral("Chance"));
  EXPECT_EQ(game.rules().LastRow, 12);
  EXPECT_EQ(game.rules().LastTurn, 38);
}

// Choosing the variant already in force still starts a new game.
TEST_F(GameFixture, SameVariantStartsANewGame) {
  Start(GameVariant::ClassicSingle);
  Roll({});
  game.ClickBox(5);
  game.SelectVariant(0);
  EXPECT_FALSE(Scored(5));
  EXPECT_EQ(game.state().BoxesFilled, 0);
}

// A change of variant ends by giving every box and prompt the colours of box 0
// and prompt 0, after the last new game it starts.
TEST_F(GameFixture, SelectVariantResetsTheBoxColoursLast) {
  Start(GameVariant::ClassicSingle);
  game.SelectVariant(3);
  EXPECT_EQ(hooks.boxColourResets, 1);
  EXPECT_EQ(hooks.honourLoadsAtReset, hooks.honourLoads);
}

// The dice stand as a die's five pips or in two columns of three; the totals close up.
TEST(SheetLayout, MovesWhatTheVariantChanges) {
  const SheetLayout classic = LayOutSheet(GameVariant::ClassicSingle);
  EXPECT_EQ(classic.dice[2].left, 700);
  EXPECT_EQ(classic.dice[3].top, 2200);
  EXPECT_TRUE(IsOutOfSight(classic.dice[5].left));
  EXPECT_EQ(classic.tallFrameHeight, 4092);
  EXPECT_EQ(classic.lowerTotalsTop, 4200);
  EXPECT_EQ(classic.promptLeft, 5640);
  EXPECT_EQ(classic.buttonsLeft, 6480);
  EXPECT_TRUE(IsOutOfSight(classic.scoreCol2Left));
  EXPECT_TRUE(IsOutOfSight(classic.adjustedLeft[0]));
  EXPECT_EQ(classic.totalColumnTop, 840);

  const SheetLayout six = LayOutSheet(GameVariant::SixDiceTriple);
  EXPECT_EQ(six.dice[5].left, 1200);
  EXPECT_EQ(six.dice[2].left, 200);
  EXPECT_EQ(six.dice[3].top, 1200);
  EXPECT_EQ(six.tallFrameHeight, 6132);
  EXPECT_EQ(six.lowerTotalsTop, 6120);
  EXPECT_TRUE(IsOutOfSight(six.pentaroBonusLabelLeft));
  EXPECT_TRUE(IsOutOfSight(six.pntrBonusLeft[1]));
  EXPECT_EQ(six.totalColumnTop, 480);
  EXPECT_EQ(six.adjustedTop, 840);
  EXPECT_EQ(six.scoreCol3Left, 6120);
  EXPECT_EQ(six.promptLeft, 6600);
  EXPECT_EQ(six.buttonsLeft, 7440);
  EXPECT_EQ(six.lowerTotalsWidth, 2772);
  EXPECT_EQ(six.adjustedLeft[2], 2400);
}

}  // namespace
