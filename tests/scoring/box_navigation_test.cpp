// The keyboard's way round the score sheet: only open boxes of the variant.
#include <gtest/gtest.h>

#include "scoring/box_navigation.h"

namespace {

RuleSet Rules(int variant) {
  RuleSet r;
  r.LastColumn = (variant == 1 || variant == 3) ? 2 : 0;
  SetRules(r, variant);
  return r;
}

struct StepCase {
  const char* name;
  int variant;
  std::vector<int> filled;
  int from;
  BoxStep step;
  int to;
};

class BoxSteps : public ::testing::TestWithParam<StepCase> {};

// Each step lands on the nearest open box that way, skips scored boxes and
// boxes outside the variant, and stays put at an edge.
TEST_P(BoxSteps, LandOnTheNearestOpenBox) {
  const StepCase& c = GetParam();
  ScoreSheet sheet;
  for (int box : c.filled) sheet.StoredResult[box] = 5;
  EXPECT_EQ(StepToOpenBox(sheet, Rules(c.variant), c.from, c.step), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Sheet, BoxSteps,
    ::testing::Values(
        StepCase{"DownSkipsScored", 0, {1, 2}, 0, BoxStep::Down, 3},
        StepCase{"UpSkipsScored", 0, {3}, 4, BoxStep::Up, 2},
        StepCase{"DownStopsAtClassicChance", 0, {}, 12, BoxStep::Down, 12},
        StepCase{"DownPastLastOpenStays", 0, {11, 12}, 10, BoxStep::Down, 10},
        StepCase{"UpAtTopStays", 2, {}, 0, BoxStep::Up, 0},
        StepCase{"SixDiceReachesRow19", 2, {}, 18, BoxStep::Down, 19},
        StepCase{"RightInSingleStays", 0, {}, 5, BoxStep::Right, 5},
        StepCase{"RightInTripleSameRow", 1, {}, 5, BoxStep::Right, 25},
        StepCase{"RightToNearestOpenRow", 1, {25, 26}, 5, BoxStep::Right, 24},
        StepCase{"TieGoesUp", 1, {25}, 5, BoxStep::Right, 24},
        StepCase{"RightSkipsFullColumn", 3,
                 {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39},
                 7, BoxStep::Right, 47},
        StepCase{"LeftFromThirdColumn", 3, {}, 59, BoxStep::Left, 39},
        StepCase{"LeftAtFirstColumnStays", 1, {}, 3, BoxStep::Left, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The first open box reads the sheet column by column, and a full sheet has none.
TEST(OpenBoxes, FirstOpenBoxAndFullSheet) {
  const RuleSet triple = Rules(1);
  ScoreSheet sheet;
  EXPECT_EQ(FirstOpenBox(sheet, triple), 0);
  for (int row = 0; row <= 12; ++row) sheet.StoredResult[BoxIndex(row, 0)] = 1;
  EXPECT_EQ(FirstOpenBox(sheet, triple), 20);
  for (int box = 0; box <= LastBox; ++box) sheet.StoredResult[box] = 1;
  EXPECT_EQ(FirstOpenBox(sheet, triple), -1);
  EXPECT_FALSE(IsOpenBox(ScoreSheet{}, Rules(0), 13)) << "row 13 is not on the classic sheet";
  EXPECT_FALSE(IsOpenBox(ScoreSheet{}, Rules(2), 20)) << "no second column in a single variant";
}

}  // namespace
