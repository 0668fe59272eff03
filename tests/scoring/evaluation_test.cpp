// What a roll offers in every row, the classic joker and the Pentaro facts
// kept between rolls.
#include "scoring/evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Rows of the classic sheet, as its captions stand.
namespace classic {
// Upper rows count from 0, so the box for a face value is row value - 1: sixes score in row 5. The
// oracles further down rely on this when they write rows[face - 1].
constexpr int Ones = 0, Twos = 1, Threes = 2, Fours = 3, Fives = 4, Sixes = 5;
constexpr int ThreeKind = 6, FourKind = 7, FullHouse = 8, SmallStraight = 9, Straight = 10;
constexpr int Pentaro = 11, Chance = 12;
constexpr int Rows = 13;
}  // namespace classic

// Rows of the six-dice sheet.
namespace six {
// The same names stand for other rows here than on the classic sheet: Pentaro is row 18 rather
// than 11, and Chance 19 rather than 12. The two namespaces keep them apart, so a case table must
// open the one that matches its variant.
constexpr int Ones = 0, Twos = 1, Threes = 2, Fours = 3, Fives = 4, Sixes = 5;
constexpr int OnePair = 6, TwoPair = 7, ThreePair = 8, ThreeKind = 9, FourKind = 10;
constexpr int FiveKind = 11, LowStraight = 12, HighStraight = 13, FullStraight = 14;
constexpr int Hut = 15, House = 16, Tower = 17, Pentaro = 18, Chance = 19;
constexpr int Rows = 20;
}  // namespace six

// LastColumn is the index of the last column, not a count: 2 gives a triple sheet columns 0, 1 and
// 2, and 0 gives a single sheet just the first.
RuleSet RulesFor(GameVariant variant) {
  RuleSet rules;
  rules.LastColumn = IsTriple(variant) ? 2 : 0;
  SetRules(rules, static_cast<int>(variant));
  return rules;
}

int RowsOf(GameVariant variant) { return IsSixDice(variant) ? six::Rows : classic::Rows; }

// A value of 0 is still a filled box. A box that is to stay empty is left out of the list
// altogether, and the joker cases depend on that difference.
struct Filled {
  int row;
  int column;
  int value;
};

// Sets boxes alone and leaves the sheet's totals and bonuses as they were constructed. If a box is
// listed twice, the later value wins.
ScoreSheet SheetWith(const std::vector<Filled>& boxes) {
  ScoreSheet sheet;
  for (const Filled& box : boxes) sheet.Box(box.row, box.column) = box.value;
  return sheet;
}

// Holds both answers about a Pentaro, the return value in pentaro and the flag in
// facts.PentaroInRoll, so that a test can check each on its own.
struct Outcome {
  std::vector<int> prompts;  // rows 0..LastRow
  PentaroFacts facts;
  bool pentaro = false;
};

// Takes facts by value and hands the updated copy back in the outcome. A test that plays several
// rolls must pass out.facts into the next call, otherwise each roll starts from blank facts.
Outcome Evaluate(GameVariant variant, const std::vector<int>& dice, const ScoreSheet& sheet = {},
                 PentaroFacts facts = {}) {
  // The prompts start at 0, so a row that EvaluateRoll left unwritten would look the same here as
  // a row scored 0. The bounds tests call EvaluateRoll directly on prefilled prompts to tell the
  // two apart.
  PromptValues prompts{};
  Outcome out;
  out.pentaro = EvaluateRoll(RulesFor(variant), dice, sheet, prompts, facts);
  // Cut to the 13 or 20 rows of the variant, so that whole vectors can be compared with RowsWith,
  // which builds one of the same length.
  out.prompts.assign(prompts.begin(), prompts.begin() + RowsOf(variant));
  out.facts = facts;
  return out;
}

// Every row not named holds 0.
std::vector<int> RowsWith(int rows, const std::map<int, int>& values) {
  std::vector<int> expected(rows, 0);
  // at() throws for a row beyond the sheet, so a six-dice row named in a classic case fails the
  // test instead of writing past the vector.
  for (const auto& [row, value] : values) expected.at(row) = value;
  return expected;
}

std::string DiceText(const std::vector<int>& dice) {
  std::string text;
  for (int die : dice) text += std::to_string(die);
  return text;
}

struct RowCase {
  const char* name;
  GameVariant variant;
  std::vector<int> dice;
  std::vector<Filled> sheet;
  // Rows left out are expected to be 0, so each case makes a claim about the whole sheet: an
  // unexpected score in an unnamed row fails it too.
  std::map<int, int> nonZeroRows;
  bool pentaro;
};

// GoogleTest finds this overload through the parameter's namespace and uses it to print the case
// in failure messages, in place of a dump of the object's bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name << " " << DiceText(c.dice); }

class RowValues : public ::testing::TestWithParam<RowCase> {};

// The prompt of every row is the score that row takes for these dice, and a
// Pentaro is reported so its sound can play.
TEST_P(RowValues, EveryRowOffersItsScore) {
  const RowCase& c = GetParam();
  const Outcome out = Evaluate(c.variant, c.dice, SheetWith(c.sheet));
  EXPECT_EQ(out.prompts, RowsWith(RowsOf(c.variant), c.nonZeroRows));
  EXPECT_EQ(out.pentaro, c.pentaro);
  EXPECT_EQ(out.facts.PentaroInRoll, c.pentaro);
}

// The returned text becomes part of the test's name, so case names must be unique within their
// table and made of letters and digits without spaces.
std::string CaseName(const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; }

constexpr auto CS = GameVariant::ClassicSingle;
constexpr auto CT = GameVariant::ClassicTriple;
constexpr auto SS = GameVariant::SixDiceSingle;
constexpr auto ST = GameVariant::SixDiceTriple;

// Three and four of a kind take the sum of all five dice: 3 3 3 5 5 gives 19, not 9. The two cases
// of five sixes with and without the joker differ just in a filled Sixes box, which adds the 25,
// 30 and 40. The triple case of ones has a 0 among its filled boxes in both rows.
std::vector<RowCase> ClassicCases() {
  using namespace classic;
  // clang-format off
  return {
    {"SmallStraightBesideAPair", CS, {2, 3, 4, 5, 5}, {},
     {{Twos, 2}, {Threes, 3}, {Fours, 4}, {Fives, 10}, {SmallStraight, 30}, {Chance, 19}}, false},
    {"LowRunIsBothStraights", CS, {1, 2, 3, 4, 5}, {},
     {{Ones, 1}, {Twos, 2}, {Threes, 3}, {Fours, 4}, {Fives, 5}, {SmallStraight, 30},
      {Straight, 40}, {Chance, 15}}, false},
    {"HighRunInAnyOrderIsBothStraights", CT, {6, 4, 2, 5, 3}, {},
     {{Twos, 2}, {Threes, 3}, {Fours, 4}, {Fives, 5}, {Sixes, 6}, {SmallStraight, 30},
      {Straight, 40}, {Chance, 20}}, false},
    {"TopSmallStraight", CS, {6, 3, 5, 4, 6}, {},
     {{Threes, 3}, {Fours, 4}, {Fives, 5}, {Sixes, 12}, {SmallStraight, 30}, {Chance, 24}}, false},
    {"SmallStraightBesideAGap", CS, {1, 3, 4, 5, 6}, {},
     {{Ones, 1}, {Threes, 3}, {Fours, 4}, {Fives, 5}, {Sixes, 6}, {SmallStraight, 30},
      {Chance, 19}}, false},
    {"GapBreaksTheRun", CS, {1, 2, 3, 5, 6}, {},
     {{Ones, 1}, {Twos, 2}, {Threes, 3}, {Fives, 5}, {Sixes, 6}, {Chance, 17}}, false},
    {"FullHouse", CS, {3, 3, 3, 5, 5}, {},
     {{Threes, 9}, {Fives, 10}, {ThreeKind, 19}, {FullHouse, 25}, {Chance, 19}}, false},
    {"FullHouseLowOverHigh", CT, {6, 1, 6, 1, 1}, {},
     {{Ones, 3}, {Sixes, 12}, {ThreeKind, 15}, {FullHouse, 25}, {Chance, 15}}, false},
    {"ThreeOfAKindIsNoFullHouse", CS, {4, 1, 4, 2, 4}, {},
     {{Ones, 1}, {Twos, 2}, {Fours, 12}, {ThreeKind, 15}, {Chance, 15}}, false},
    {"FourOfAKindTakesTheSum", CS, {2, 2, 5, 2, 2}, {},
     {{Twos, 8}, {Fives, 5}, {ThreeKind, 13}, {FourKind, 13}, {Chance, 13}}, false},
    {"TwoPairsScoreOnlyFacesAndChance", CS, {1, 6, 3, 6, 1}, {},
     {{Ones, 2}, {Threes, 3}, {Sixes, 12}, {Chance, 17}}, false},
    {"PentaroWithoutJoker", CS, {6, 6, 6, 6, 6}, {},
     {{Sixes, 30}, {ThreeKind, 30}, {FourKind, 30}, {Pentaro, 50}, {Chance, 30}}, true},
    {"PentaroUnderJoker", CS, {6, 6, 6, 6, 6}, {{Sixes, 0, 18}},
     {{Sixes, 30}, {ThreeKind, 30}, {FourKind, 30}, {FullHouse, 25}, {SmallStraight, 30},
      {Straight, 40}, {Pentaro, 50}, {Chance, 30}}, true},
    {"PentaroOfOnesUnderJokerInTriple", CT, {1, 1, 1, 1, 1},
     {{Ones, 0, 3}, {Ones, 1, 4}, {Ones, 2, 0}, {Pentaro, 0, 50}, {Pentaro, 1, 0}, {Pentaro, 2, 50}},
     {{Ones, 5}, {ThreeKind, 5}, {FourKind, 5}, {FullHouse, 25}, {SmallStraight, 30},
      {Straight, 40}, {Pentaro, 50}, {Chance, 5}}, true},
  };
  // clang-format on
}
INSTANTIATE_TEST_SUITE_P(Classic, RowValues, ::testing::ValuesIn(ClassicCases()), CaseName);

// Matched rows take the points of the matching faces, not of the whole roll. For 2 6 6 2 3 6,
// OnePair is 4 + 18 = 22, ThreeKind is 18 and Chance is 25. Larger groups also fill smaller rows:
// four alike count as two pairs, and five alike as a Hut. The last case fills Ones and Pentaro
// boxes, yet the straights stay at 0, so no joker applies with six dice.
std::vector<RowCase> SixDiceCases() {
  using namespace six;
  // clang-format off
  return {
    {"AllDifferentIsEveryStraight", SS, {1, 2, 3, 4, 5, 6}, {},
     {{Ones, 1}, {Twos, 2}, {Threes, 3}, {Fours, 4}, {Fives, 5}, {Sixes, 6}, {LowStraight, 30},
      {HighStraight, 30}, {FullStraight, 30}, {Chance, 21}}, false},
    {"LowStraightWithAPair", SS, {1, 2, 3, 4, 5, 5}, {},
     {{Ones, 1}, {Twos, 2}, {Threes, 3}, {Fours, 4}, {Fives, 10}, {OnePair, 10},
      {LowStraight, 20}, {Chance, 20}}, false},
    {"HighStraightWithAPair", ST, {6, 2, 3, 6, 4, 5}, {},
     {{Twos, 2}, {Threes, 3}, {Fours, 4}, {Fives, 5}, {Sixes, 12}, {OnePair, 12},
      {HighStraight, 21}, {Chance, 26}}, false},
    {"LonePair", SS, {1, 3, 4, 6, 3, 2}, {},
     {{Ones, 1}, {Twos, 2}, {Threes, 6}, {Fours, 4}, {Sixes, 6}, {OnePair, 6}, {Chance, 19}},
     false},
    {"TwoPairsBothCount", SS, {1, 1, 2, 2, 3, 4}, {},
     {{Ones, 2}, {Twos, 4}, {Threes, 3}, {Fours, 4}, {OnePair, 6}, {TwoPair, 6}, {Chance, 13}},
     false},
    {"ThreePairs", SS, {5, 1, 3, 1, 5, 3}, {},
     {{Ones, 2}, {Threes, 6}, {Fives, 10}, {OnePair, 18}, {TwoPair, 18}, {ThreePair, 18},
      {Chance, 18}}, false},
    {"LoneTriple", SS, {4, 4, 1, 4, 2, 6}, {},
     {{Ones, 1}, {Twos, 2}, {Fours, 12}, {Sixes, 6}, {OnePair, 12}, {ThreeKind, 12}, {Chance, 21}},
     false},
    {"TripleAndPair", SS, {2, 6, 6, 2, 3, 6}, {},
     {{Twos, 4}, {Threes, 3}, {Sixes, 18}, {OnePair, 22}, {TwoPair, 22}, {ThreeKind, 18},
      {Hut, 22}, {Chance, 25}}, false},
    {"TwoTriples", SS, {2, 2, 2, 5, 5, 5}, {},
     {{Twos, 6}, {Fives, 15}, {OnePair, 21}, {TwoPair, 21}, {ThreeKind, 21}, {Hut, 21},
      {House, 21}, {Chance, 21}}, false},
    {"FourAlike", SS, {1, 5, 1, 1, 6, 1}, {},
     {{Ones, 4}, {Fives, 5}, {Sixes, 6}, {OnePair, 4}, {TwoPair, 4}, {ThreeKind, 4},
      {FourKind, 4}, {Chance, 15}}, false},
    {"FourAndTwo", SS, {3, 3, 3, 3, 5, 5}, {},
     {{Threes, 12}, {Fives, 10}, {OnePair, 22}, {TwoPair, 22}, {ThreePair, 22}, {ThreeKind, 12},
      {FourKind, 12}, {Hut, 22}, {Tower, 22}, {Chance, 22}}, false},
    {"FiveAlikeIsNoPentaro", SS, {6, 6, 6, 6, 6, 1}, {},
     {{Ones, 1}, {Sixes, 30}, {OnePair, 30}, {TwoPair, 30}, {ThreeKind, 30}, {FourKind, 30},
      {FiveKind, 30}, {Hut, 30}, {Chance, 31}}, false},
    {"SixAlikeIsAPentaro", ST, {4, 4, 4, 4, 4, 4}, {},
     {{Fours, 24}, {OnePair, 24}, {TwoPair, 24}, {ThreePair, 24}, {ThreeKind, 24}, {FourKind, 24},
      {FiveKind, 24}, {Hut, 24}, {House, 24}, {Tower, 24}, {Pentaro, 100}, {Chance, 24}}, true},
    {"SheetIsNotConsulted", SS, {1, 1, 1, 1, 1, 1},
     {{Ones, 0, 6}, {Pentaro, 0, 100}, {Pentaro, 1, 0}},
     {{Ones, 6}, {OnePair, 6}, {TwoPair, 6}, {ThreePair, 6}, {ThreeKind, 6}, {FourKind, 6},
      {FiveKind, 6}, {Hut, 6}, {House, 6}, {Tower, 6}, {Pentaro, 100}, {Chance, 6}}, true},
  };
  // clang-format on
}
// The prefix sets these tests apart from the classic ones that run the same RowValues body, giving
// names such as SixDice/RowValues.EveryRowOffersItsScore/ThreePairs.
INSTANTIATE_TEST_SUITE_P(SixDice, RowValues, ::testing::ValuesIn(SixDiceCases()), CaseName);

// The classic joker.

struct JokerCase {
  const char* name;
  GameVariant variant;
  std::vector<Filled> sheet;
  // Kept apart from joker because the two can differ: in a triple sheet with all three Sixes boxes
  // filled and one Pentaro box empty, this is true while the joker is not in force.
  bool faceBoxesFilled;
  bool joker;
};

void PrintTo(const JokerCase& c, std::ostream* os) { *os << c.name; }

class ClassicJoker : public ::testing::TestWithParam<JokerCase> {};

// Five sixes take the joker's 25, 30 and 40 only once the Sixes box is filled
// (every column's in a triple sheet) and, in a triple sheet, every Pentaro box;
// the Pentaro row offers 50 either way.
TEST_P(ClassicJoker, AppliesOnlyWhenItsBoxesAreFilled) {
  const JokerCase& c = GetParam();
  const Outcome out = Evaluate(c.variant, {6, 6, 6, 6, 6}, SheetWith(c.sheet));
  EXPECT_TRUE(out.pentaro);
  // The face is counted from 0 like the upper rows, so sixes are face 5.
  EXPECT_EQ(out.facts.PentaroFace, 5);
  EXPECT_EQ(out.facts.PentaroFaceBoxesFilled, c.faceBoxesFilled);
  EXPECT_EQ(out.prompts[classic::FullHouse], c.joker ? 25 : 0);
  EXPECT_EQ(out.prompts[classic::SmallStraight], c.joker ? 30 : 0);
  EXPECT_EQ(out.prompts[classic::Straight], c.joker ? 40 : 0);
  EXPECT_EQ(out.prompts[classic::Pentaro], 50);
  EXPECT_EQ(out.prompts[classic::ThreeKind], 30);
  EXPECT_EQ(out.prompts[classic::FourKind], 30);
}

// In a single sheet the Pentaro box has no say: the joker holds with it empty or filled, as long
// as Sixes is filled. The triple cases leave Sixes empty in different columns, so a check that
// looked at one column, or at the first two, would fail at least one of them.
std::vector<JokerCase> JokerCases() {
  using classic::Fives, classic::Pentaro, classic::Sixes;
  // clang-format off
  return {
    {"SingleFaceFilledPentaroEmpty", CS, {{Sixes, 0, 24}}, true, true},
    {"SingleFaceHoldsZero", CS, {{Sixes, 0, 0}}, true, true},
    {"SingleFaceAndPentaroFilled", CS, {{Sixes, 0, 12}, {Pentaro, 0, 50}}, true, true},
    {"SinglePentaroFilledFaceEmpty", CS, {{Pentaro, 0, 50}}, false, false},
    {"SingleOtherFaceFilled", CS, {{Fives, 0, 15}}, false, false},
    {"TripleAllFilled", CT,
     {{Sixes, 0, 18}, {Sixes, 1, 24}, {Sixes, 2, 6}, {Pentaro, 0, 50}, {Pentaro, 1, 50},
      {Pentaro, 2, 50}}, true, true},
    {"TripleZeroPentaroBoxCountsAsFilled", CT,
     {{Sixes, 0, 18}, {Sixes, 1, 0}, {Sixes, 2, 6}, {Pentaro, 0, 0}, {Pentaro, 1, 50},
      {Pentaro, 2, 0}}, true, true},
    {"TripleOnePentaroBoxEmpty", CT,
     {{Sixes, 0, 18}, {Sixes, 1, 24}, {Sixes, 2, 6}, {Pentaro, 0, 50}, {Pentaro, 2, 50}}, true,
     false},
    {"TripleFaceFilledInColumnZeroOnly", CT,
     {{Sixes, 0, 18}, {Pentaro, 0, 50}, {Pentaro, 1, 50}, {Pentaro, 2, 50}}, false, false},
    {"TripleFaceEmptyInColumnZero", CT,
     {{Sixes, 1, 18}, {Sixes, 2, 18}, {Pentaro, 0, 50}, {Pentaro, 1, 50}, {Pentaro, 2, 50}},
     false, false},
    {"TripleFaceFilledInTheFirstTwoColumnsOnly", CT,
     {{Sixes, 0, 18}, {Sixes, 1, 24}, {Pentaro, 0, 50}, {Pentaro, 1, 50}, {Pentaro, 2, 50}},
     false, false},
    {"TriplePentaroRowFullFaceEmpty", CT,
     {{Pentaro, 0, 50}, {Pentaro, 1, 0}, {Pentaro, 2, 50}}, false, false},
  };
  // clang-format on
}
INSTANTIATE_TEST_SUITE_P(Classic, ClassicJoker, ::testing::ValuesIn(JokerCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Facts kept between evaluations.

struct BonusCase {
  const char* name;
  GameVariant variant;
  // One entry per column. Empty means not yet played and 0 means given up, and the two lead to
  // different results.
  std::array<Cell, 3> pentaroBoxes;
  std::vector<int> dice;
  // Counts boxes with a score above 0: 50, 0, 50 counts 2. The classic count is taken whether or
  // not the roll is a Pentaro; with six dice it stays 0 even over a box holding 100.
  int scoredPentaroBoxes;
  bool bonusOpen;
};

void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.name; }

class PentaroBonusOpening : public ::testing::TestWithParam<BonusCase> {};

// The bonus opens on a Pentaro rolled while some Pentaro box holds a score and
// none holds 0; a 0 counts as filled for the joker but never as a score.
TEST_P(PentaroBonusOpening, OpensOnlyOverAScoredAndUnzeroedRow) {
  const BonusCase& c = GetParam();
  ScoreSheet sheet;
  // The Pentaro row differs between the classic and six-dice sheets, so it comes from the rules in
  // force; a fixed classic row would put the six-dice case's 100 in the wrong box.
  const int pentaroRow = RulesFor(c.variant).RowPentaro;
  for (int column = 0; column < SheetColumns; ++column)
    sheet.Box(pentaroRow, column) = c.pentaroBoxes[column];
  const Outcome out = Evaluate(c.variant, c.dice, sheet);
  EXPECT_EQ(out.facts.ScoredPentaroBoxes, c.scoredPentaroBoxes);
  EXPECT_EQ(out.facts.PentaroBonusOpen, c.bonusOpen);
}

constexpr std::nullopt_t Empty = std::nullopt;

// clang-format off
const BonusCase kBonusCases[] = {
    {"SingleScoredPentaro", CS, {50, Empty, Empty}, {2, 2, 2, 2, 2}, 1, true},
    {"SingleZeroedPentaro", CS, {0, Empty, Empty}, {2, 2, 2, 2, 2}, 0, false},
    {"SingleEmptyRow", CS, {Empty, Empty, Empty}, {2, 2, 2, 2, 2}, 0, false},
    {"SingleScoredButNoPentaroRolled", CS, {50, Empty, Empty}, {2, 2, 2, 2, 3}, 1, false},
    {"TripleOneScored", CT, {Empty, 50, Empty}, {5, 5, 5, 5, 5}, 1, true},
    {"TripleAllScored", CT, {50, 50, 50}, {5, 5, 5, 5, 5}, 3, true},
    {"TripleOneZeroAmongScores", CT, {50, 0, 50}, {5, 5, 5, 5, 5}, 2, false},
    {"TripleOnlyZero", CT, {Empty, Empty, 0}, {5, 5, 5, 5, 5}, 0, false},
    {"SixDiceNeverOpens", SS, {100, Empty, Empty}, {3, 3, 3, 3, 3, 3}, 0, false},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Facts, PentaroBonusOpening, ::testing::ValuesIn(kBonusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Once open, the bonus stays open whatever later rolls and boxes show; only a
// new game closes it.
TEST(PentaroFacts, BonusStaysOpenForTheGame) {
  // The third Pentaro box stays empty at first. The bonus can open over the two scores, and the
  // box is free to take a 0 later in the test.
  ScoreSheet sheet = SheetWith({{classic::Pentaro, 0, 50}, {classic::Pentaro, 1, 50}});
  PentaroFacts facts = Evaluate(CT, {4, 4, 4, 4, 4}, sheet).facts;
  // Stops the test here if the bonus did not open, since the later checks are about it staying
  // open.
  ASSERT_TRUE(facts.PentaroBonusOpen);

  facts = Evaluate(CT, {1, 2, 3, 4, 6}, sheet, facts).facts;
  EXPECT_TRUE(facts.PentaroBonusOpen);
  // With blank facts a 0 in this row would keep the bonus shut, as the case
  // TripleOneZeroAmongScores shows. The flag can therefore be true below just because it was
  // carried over in facts, while the count of scored boxes is taken anew and stays at 2.
  sheet.Box(classic::Pentaro, 2) = 0;
  facts = Evaluate(CT, {4, 4, 4, 4, 4}, sheet, facts).facts;
  EXPECT_TRUE(facts.PentaroBonusOpen);
  EXPECT_EQ(facts.ScoredPentaroBoxes, 2);
}

// The face of the last Pentaro outlives rolls without one, and the face boxes
// are judged afresh for it at every classic roll.
TEST(PentaroFacts, FaceIsKeptUntilTheNextPentaro) {
  ScoreSheet sheet;
  Outcome out = Evaluate(CS, {4, 4, 4, 4, 4}, sheet);
  ASSERT_TRUE(out.pentaro);
  EXPECT_EQ(out.facts.PentaroFace, 3);
  EXPECT_FALSE(out.facts.PentaroFaceBoxesFilled);

  // Fills the box of the remembered face between two rolls. The next roll is no Pentaro, yet
  // PentaroFaceBoxesFilled must turn true, which shows that it is worked out from the current
  // sheet and the kept face.
  sheet.Box(classic::Fours, 0) = 20;
  out = Evaluate(CS, {1, 2, 3, 5, 6}, sheet, out.facts);
  EXPECT_FALSE(out.pentaro);
  EXPECT_FALSE(out.facts.PentaroInRoll);
  EXPECT_EQ(out.facts.PentaroFace, 3);
  EXPECT_TRUE(out.facts.PentaroFaceBoxesFilled);

  // A Pentaro of twos replaces the remembered fours. The Twos box is empty, so the filled Fours
  // box must not lend its joker and Full House offers 0.
  out = Evaluate(CS, {2, 2, 2, 2, 2}, sheet, out.facts);
  EXPECT_EQ(out.facts.PentaroFace, 1);
  EXPECT_FALSE(out.facts.PentaroFaceBoxesFilled);
  EXPECT_EQ(out.prompts[classic::FullHouse], 0);
}

// Stale facts from the roll before never leak into this one.
TEST(PentaroFacts, RollFactsStartAfreshEachEvaluation) {
  PentaroFacts stale;
  stale.PentaroInRoll = true;
  stale.ScoredPentaroBoxes = 3;
  for (GameVariant variant : {CS, CT, SS, ST}) {
    SCOPED_TRACE(static_cast<int>(variant));
    // One roll serves all four variants: the classic ones read 1 2 2 3 5 and the six-dice ones all
    // six values, and neither is a Pentaro. The sheet is empty, so the stale count of 3 has to
    // drop to 0.
    const std::vector<int> dice = {1, 2, 2, 3, 5, 6};
    const Outcome out = Evaluate(variant, dice, {}, stale);
    EXPECT_FALSE(out.pentaro);
    EXPECT_FALSE(out.facts.PentaroInRoll);
    EXPECT_EQ(out.facts.ScoredPentaroBoxes, 0);
  }
}

// Rows and dice outside the sheet in force.

// A classic roll after a six-dice game writes rows 0..12 only, although the
// six-dice rows are still in the rule set.
TEST(SheetBounds, ClassicEvaluationWritesOnlyClassicRows) {
  RuleSet rules;
  // Both calls work on the same rule set, as when the player changes variant between games; a
  // fresh RuleSet would not bring the six-dice rows along.
  SetRules(rules, static_cast<int>(GameVariant::SixDiceSingle));
  SetRules(rules, static_cast<int>(GameVariant::ClassicSingle));
  PromptValues prompts;
  // 0 is a real prompt, so -1 marks the rows that were not written. Rows 0..12 must lose it, even
  // where they offer nothing, and the rows from 13 on must keep it.
  prompts.fill(-1);
  PentaroFacts facts;
  const std::vector<int> dice = {5, 5, 5, 5, 5};
  ASSERT_TRUE(EvaluateRoll(rules, dice, ScoreSheet{}, prompts, facts));
  const std::vector<int> classicRows(prompts.begin(), prompts.begin() + classic::Rows);
  EXPECT_EQ(classicRows, RowsWith(classic::Rows, {{classic::Fives, 25},
                                                  {classic::ThreeKind, 25},
                                                  {classic::FourKind, 25},
                                                  {classic::Pentaro, 50},
                                                  {classic::Chance, 25}}));
  for (int row = classic::Rows; row < SheetRows; ++row) EXPECT_EQ(prompts[row], -1) << row;
}

// The game keeps six dice values; a classic roll reads the first five only.
TEST(SheetBounds, ClassicRollIgnoresTheSixthDie) {
  // The sixth value is 0, which would spoil the roll if it were read. Chance is 5 x 3 = 15 from
  // the first five dice.
  const Outcome out = Evaluate(CS, {3, 3, 3, 3, 3, 0});
  EXPECT_TRUE(out.pentaro);
  EXPECT_EQ(out.prompts[classic::Chance], 15);
}

struct BadRoll {
  const char* name;
  GameVariant variant;
  // May be too short for the variant or hold values outside 1..6. Four twos in a classic game must
  // offer nothing at all, not even the points of the Twos row.
  std::vector<int> dice;
};

void PrintTo(const BadRoll& c, std::ostream* os) { *os << c.name; }

class UnrolledDice : public ::testing::TestWithParam<BadRoll> {};

// Dice that never rolled or lie outside 1..6 offer nothing and are no Pentaro.
TEST_P(UnrolledDice, OfferNothing) {
  const BadRoll& c = GetParam();
  PentaroFacts facts;
  // A remembered face from an earlier Pentaro, different from the default-looking 0, shows that a
  // bad roll leaves it alone.
  facts.PentaroFace = 2;
  const Outcome out = Evaluate(c.variant, c.dice, {}, facts);
  EXPECT_FALSE(out.pentaro);
  EXPECT_FALSE(out.facts.PentaroInRoll);
  EXPECT_EQ(out.facts.PentaroFace, 2);
  EXPECT_EQ(out.prompts, std::vector<int>(RowsOf(c.variant), 0));
}

// clang-format off
const BadRoll kBadRolls[] = {
    {"BeforeTheFirstRoll", CS, {0, 0, 0, 0, 0, 0}},
    {"FaceSeven", CT, {1, 2, 3, 4, 7}},
    {"NegativeFace", SS, {6, 6, 6, 6, 6, -6}},
    {"HugeFace", ST, {1, 2, 3, 4, 5, 1 << 30}},
    {"TooFewClassicDice", CS, {2, 2, 2, 2}},
    {"TooFewSixDice", SS, {2, 2, 2, 2, 2}},
    {"NoDice", ST, {}},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(BadInput, UnrolledDice, ::testing::ValuesIn(kBadRolls),
                         [](const auto& info) { return std::string(info.param.name); });

// Before any variant is in force the rule set is all zero; a roll then offers nothing.
TEST(SheetBounds, RulesNotYetInForceOfferNothing) {
  PromptValues prompts;
  // Prefilled with 7 so that clearing shows. Without a variant in force the whole array must come
  // back as 0, unlike a classic roll, which leaves the rows past its sheet untouched.
  prompts.fill(7);
  PentaroFacts facts;
  const std::vector<int> dice = {6, 6, 6, 6, 6, 6};
  EXPECT_FALSE(EvaluateRoll(RuleSet{}, dice, ScoreSheet{}, prompts, facts));
  EXPECT_EQ(prompts, PromptValues{});
}

// Every roll against an oracle built from the count pattern.

struct Tally {
  // Seven entries let a die value index directly; entry 0 stays unused. For 2 6 6 2 3 6 the
  // pattern is 3, 2, 1 and the sum 25.
  std::array<int, 7> ofFace{};  // index = face value
  std::vector<int> pattern;     // non-zero counts, largest first
  int sum = 0;
};

// Indexes by die value without a check, so it takes dice of 1..6 alone. An empty roll would give
// an empty pattern, and callers that read pattern[0] need at least one die.
Tally TallyOf(const std::vector<int>& dice) {
  Tally t;
  for (int die : dice) {
    ++t.ofFace[die];
    t.sum += die;
  }
  for (int face = 1; face <= 6; ++face)
    if (t.ofFace[face] > 0) t.pattern.push_back(t.ofFace[face]);
  // Largest first makes pattern[0] the size of the biggest group and lets a pattern be compared
  // with a fixed list, whichever faces made it.
  std::sort(t.pattern.begin(), t.pattern.end(), std::greater<>());
  return t;
}

bool AllPresent(const Tally& t, int first, int last) {
  for (int face = first; face <= last; ++face)
    if (t.ofFace[face] == 0) return false;
  return true;
}

// Points of the dice whose face shows at least minCount times.
int PointsOfFacesShown(const Tally& t, int minCount) {
  // A face that qualifies counts with all its dice, not just minCount of them: four fives with
  // minCount 2 give 20, not 10.
  int points = 0;
  for (int face = 1; face <= 6; ++face)
    if (t.ofFace[face] >= minCount) points += face * t.ofFace[face];
  return points;
}

// Does not see a sheet. The caller says whether the joker's boxes are filled, and the flag matters
// just for five alike, so it can be passed as true for every roll.
std::vector<int> ClassicOracle(const std::vector<int>& dice, bool jokerInForce) {
  const Tally t = TallyOf(dice);
  std::vector<int> rows(classic::Rows, 0);
  for (int face = 1; face <= 6; ++face) rows[face - 1] = face * t.ofFace[face];
  const bool fiveAlike = t.pattern == std::vector<int>{5};
  const bool joker = fiveAlike && jokerInForce;
  if (t.pattern[0] >= 3) rows[classic::ThreeKind] = t.sum;
  if (t.pattern[0] >= 4) rows[classic::FourKind] = t.sum;
  // The pattern must be exactly 3 and 2, so five alike is no Full House by itself and needs the
  // joker for the 25.
  if (t.pattern == std::vector<int>{3, 2} || joker) rows[classic::FullHouse] = 25;
  if (AllPresent(t, 1, 4) || AllPresent(t, 2, 5) || AllPresent(t, 3, 6) || joker)
    rows[classic::SmallStraight] = 30;
  if (AllPresent(t, 1, 5) || AllPresent(t, 2, 6) || joker) rows[classic::Straight] = 40;
  if (fiveAlike) rows[classic::Pentaro] = 50;
  rows[classic::Chance] = t.sum;
  return rows;
}

// Which matched rows each way six dice can fall fills with the matched sum.
struct SixDicePattern {
  // Written in the order TallyOf sorts, largest count first; a row in any other order would match
  // no roll.
  std::vector<int> counts;
  // Flags cover the rows that depend on how groups combine. Three, four and five of a kind have
  // none, because a minimum count per face settles them.
  bool twoPair, threePair, hut, house, tower;
};

// clang-format off
const SixDicePattern kSixDicePatterns[] = {
    {{1, 1, 1, 1, 1, 1}, false, false, false, false, false},
    {{2, 1, 1, 1, 1}, false, false, false, false, false},
    {{2, 2, 1, 1}, true, false, false, false, false},
    {{2, 2, 2}, true, true, false, false, false},
    {{3, 1, 1, 1}, false, false, false, false, false},
    {{3, 2, 1}, true, false, true, false, false},
    {{3, 3}, true, false, true, true, false},
    {{4, 1, 1}, true, false, false, false, false},
    {{4, 2}, true, true, true, false, true},
    {{5, 1}, true, false, true, false, false},
    {{6}, true, true, true, true, true},
};
// clang-format on

std::optional<std::vector<int>> SixDiceOracle(const std::vector<int>& dice) {
  const Tally t = TallyOf(dice);
  const SixDicePattern* pattern = nullptr;
  for (const SixDicePattern& p : kSixDicePatterns)
    if (p.counts == t.pattern) pattern = &p;
  // An unlisted pattern is returned as no answer, so CheckEveryRoll reports the gap in the table
  // instead of comparing against made-up rows.
  if (!pattern) return std::nullopt;

  std::vector<int> rows(six::Rows, 0);
  for (int face = 1; face <= 6; ++face) rows[face - 1] = face * t.ofFace[face];
  // The points of every face shown at least twice, shared by all the pair and house rows. For 3 3
  // 3 3 5 5 it is 12 + 10 = 22, while ThreeKind below takes just the 12.
  const int matched = PointsOfFacesShown(t, 2);
  rows[six::OnePair] = matched;
  rows[six::TwoPair] = pattern->twoPair ? matched : 0;
  rows[six::ThreePair] = pattern->threePair ? matched : 0;
  rows[six::ThreeKind] = PointsOfFacesShown(t, 3);
  rows[six::FourKind] = PointsOfFacesShown(t, 4);
  rows[six::FiveKind] = PointsOfFacesShown(t, 5);
  // Six different faces contain both shorter runs, but these then pay 30 rather than 20 and 21, so
  // this case has to be decided first.
  if (AllPresent(t, 1, 6)) {
    rows[six::LowStraight] = rows[six::HighStraight] = rows[six::FullStraight] = 30;
  } else {
    if (AllPresent(t, 1, 5)) rows[six::LowStraight] = 20;
    if (AllPresent(t, 2, 6)) rows[six::HighStraight] = 21;
  }
  rows[six::Hut] = pattern->hut ? matched : 0;
  rows[six::House] = pattern->house ? matched : 0;
  rows[six::Tower] = pattern->tower ? matched : 0;
  if (t.pattern[0] == 6) rows[six::Pentaro] = 100;
  rows[six::Chance] = t.sum;
  return rows;
}

// Counts like an odometer with the first die turning fastest: 1 1 up to 6 1, then 1 2. That gives
// 6 to the power of diceCount calls, 7776 for five dice and 46656 for six. The visitor sees the
// one working vector, which changes after each call, so it must copy a roll it wants to keep.
template <typename Visit>
void ForEveryRoll(int diceCount, Visit visit) {
  std::vector<int> dice(diceCount, 1);
  while (true) {
    visit(dice);
    int die = 0;
    while (die < diceCount && dice[die] == 6) dice[die++] = 1;
    // Every die has wrapped from 6 back to 1, so the last roll is done. Leaving here also keeps
    // the increment below from touching a die past the end.
    if (die == diceCount) return;
    ++dice[die];
  }
}

// Walks every roll of a sheet, comparing prompts and Pentaro facts with the
// oracle; reports at most a handful of mismatches.
template <typename Oracle>
void CheckEveryRoll(GameVariant variant, const ScoreSheet& sheet, Oracle oracle,
                    int expectedRolls) {
  const RuleSet rules = RulesFor(variant);
  const int diceCount = IsSixDice(variant) ? 6 : 5;
  int rolls = 0;
  int failures = 0;
  ForEveryRoll(diceCount, [&](const std::vector<int>& dice) {
    // Counted before the early return, so the total at the end still checks the walk itself after
    // the failure limit has been reached.
    ++rolls;
    if (failures >= 5) return;
    const std::optional<std::vector<int>> expected = oracle(dice);
    if (!expected) {
      ++failures;
      ADD_FAILURE() << "no oracle pattern for " << DiceText(dice);
      return;
    }
    PromptValues prompts{};
    // Fresh for each roll, so no face or bonus carries over and each roll is judged by the sheet
    // alone.
    PentaroFacts facts;
    const bool pentaro = EvaluateRoll(rules, dice, sheet, prompts, facts);
    const std::vector<int> actual(prompts.begin(), prompts.begin() + RowsOf(variant));
    const Tally t = TallyOf(dice);
    const bool allAlike = t.pattern[0] == diceCount;
    // The face is compared just when all dice are alike, because otherwise the facts need not name
    // one from this roll. dice[0] - 1 turns the value into the face counted from 0.
    const bool ok = actual == *expected && pentaro == allAlike && facts.PentaroInRoll == allAlike &&
                    (!allAlike || facts.PentaroFace == dice[0] - 1);
    if (!ok) {
      ++failures;
      ADD_FAILURE() << "dice " << DiceText(dice) << "\n  got      "
                    << ::testing::PrintToString(actual) << "\n  expected "
                    << ::testing::PrintToString(*expected) << "\n  pentaro " << pentaro;
    }
  });
  EXPECT_EQ(rolls, expectedRolls);
}

ScoreSheet EmptySheet() { return {}; }

// Every box of the upper section filled, so every five-alike is a joker; the
// triple sheet fills its Pentaro row as well.
ScoreSheet JokerSheet(bool triple) {
  ScoreSheet sheet;
  const int columns = triple ? SheetColumns : 1;
  for (int column = 0; column < columns; ++column) {
    // Storing the row number puts a 0 in the Ones box, so a Pentaro of ones also checks that a
    // zero counts as filled. The 0 in the middle Pentaro box below does the same for that row.
    for (int row = 0; row < UpperRows; ++row) sheet.Box(row, column) = row;
    if (triple) sheet.Box(classic::Pentaro, column) = column == 1 ? 0 : 50;
  }
  return sheet;
}

// No way five dice can fall is scored in any row otherwise than by the rules.
TEST(EveryRoll, ClassicMatchesTheOracle) {
  // The oracle's plain vector is wrapped in an optional to fit CheckEveryRoll, which expects the
  // same kind of answer as SixDiceOracle gives.
  auto plain = [](const std::vector<int>& d) { return std::optional(ClassicOracle(d, false)); };
  auto joker = [](const std::vector<int>& d) { return std::optional(ClassicOracle(d, true)); };
  CheckEveryRoll(CS, EmptySheet(), plain, 7776);
  CheckEveryRoll(CT, EmptySheet(), plain, 7776);
  CheckEveryRoll(CS, JokerSheet(false), joker, 7776);
  CheckEveryRoll(CT, JokerSheet(true), joker, 7776);
}

// No way six dice can fall is scored in any row otherwise than by the rules,
// and every one of the eleven count patterns occurs.
TEST(EveryRoll, SixDiceMatchesTheOracle) {
  std::map<std::vector<int>, int> seen;
  ForEveryRoll(6, [&](const std::vector<int>& dice) { ++seen[TallyOf(dice).pattern]; });
  // The size is checked before the lookups below, since operator[] adds a missing pattern to the
  // map and would hide that it did not occur.
  EXPECT_EQ(seen.size(), std::size(kSixDicePatterns));
  EXPECT_EQ((seen[{6}]), 6);
  // Six different faces can fall in 6! = 720 orders. The extra parentheses keep the macro from
  // splitting its argument at the commas inside the braces.
  EXPECT_EQ((seen[{1, 1, 1, 1, 1, 1}]), 720);

  CheckEveryRoll(SS, EmptySheet(), SixDiceOracle, 46656);
  // The same oracle must hold over a sheet with filled boxes, which shows that six-dice prompts do
  // not depend on what has been scored.
  CheckEveryRoll(ST, JokerSheet(true), SixDiceOracle, 46656);
}

}  // namespace
