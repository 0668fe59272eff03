// The exact advice of Classic Pentaro: the published optimum, positions worked
// out by hand, the best move against every other move, and scoring exactly as
// the game scores.
#include "scoring/classic_advice_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "recording_feedback.h"
#include "scoring/evaluation.h"
#include "scoring/scoring.h"

namespace {

constexpr int Ones = 0, Twos = 1, Threes = 2, Fours = 3, Sixes = 5;
constexpr int ThreeKind = 6, FullHouse = 8, Pentaro = 11, Chance = 12;

RuleSet ClassicRules() {
  RuleSet rules;
  SetRules(rules, static_cast<int>(GameVariant::ClassicSingle));
  return rules;
}

// Every box filled except the given rows.
std::uint16_t AllBut(std::initializer_list<int> open) {
  std::uint16_t filled = ClassicAllFilled;
  for (int row : open) filled &= static_cast<std::uint16_t>(~(1u << row));
  return filled;
}

std::vector<int> KeptFaces(const TurnAdvice& advice) {
  std::vector<int> faces;
  for (int face = 0; face < DieFaces; ++face) faces.insert(faces.end(), advice.Keep[face], face + 1);
  return faces;
}

// The optimum under the family's standard rules is published (254.5896);
// this game's own joker and Pentaro bonus give a figure of their own.
TEST(ClassicAdvice, OptimumFromAnEmptySheet) {
  const RuleSet rules = ClassicRules();
  const ClassicAdviceTable standard(ClassicScoringModel(rules, PentaroRules::StandardFreeJoker));
  EXPECT_NEAR(standard.Expected({}), 254.5896, 0.00005);
  const ClassicAdviceTable ours(ClassicScoringModel(rules, PentaroRules::ThisGame));
  EXPECT_NEAR(ours.Expected({}), 254.5881, 0.00005);
  EXPECT_LE(ours.MemoryBytes(), 16u << 20);
}

struct HandWorked {
  std::string name;
  ClassicPosition at;
  std::vector<int> dice;
  int rollsLeft;
  std::vector<int> keep;  // empty: score now
  int box;                // the best box for the roll as it stands
  double expected;
};

// Small positions whose best play is worked out by hand.
TEST(ClassicAdvice, PositionsWorkedOutByHand) {
  const ClassicAdviceTable table(ClassicScoringModel(ClassicRules(), PentaroRules::ThisGame));
  const std::vector<HandWorked> cases = {
      // Two sixes kept, three dice rolled: 6 x (2 + 3/6), and with the Pentaro
      // box at 50 a bonus of 100 when all three come up sixes.
      {"LastBoxSixesOneRollLeft", {AllBut({Sixes}), 63, false}, {6, 6, 1, 2, 3}, 1, {6, 6}, Sixes, 15.0},
      {"LastBoxSixesBonusOpen", {AllBut({Sixes}), 63, true}, {6, 6, 1, 2, 3}, 1, {6, 6}, Sixes, 15.0 + 100.0 / 216},
      // Dice above the mean of a die (3.5) are kept: 4 + 5 + 3 x 3.5.
      {"LastBoxChanceOneRollLeft", {AllBut({Chance}), 63, false}, {1, 2, 3, 4, 5}, 1, {4, 5}, Chance, 19.5},
      // The 2 already makes the bonus (2 + 35); four more dice add 2 x 4/6.
      {"UpperBonusTwoPointsAway", {AllBut({Twos}), 61, false}, {2, 3, 4, 5, 6}, 1, {2}, Twos, 37.0 + 8.0 / 6},
      // No roll left: the bonus is worth scoring a single one rather than a poor Chance.
      {"UpperBonusOnePointAwayNoRoll", {AllBut({Ones, Chance}), 62, false}, {1, 2, 2, 3, 3}, 0, {}, Ones, -1},
      // The joker: five fours with "Four's" filled make a full house.
      {"JokerFullHouseBonusClosed", {AllBut({FullHouse}), 40, false}, {4, 4, 4, 4, 4}, 0, {}, FullHouse, 25.0},
      {"JokerFullHouseBonusOpen", {AllBut({FullHouse}), 40, true}, {4, 4, 4, 4, 4}, 0, {}, FullHouse, 125.0},
      // A Pentaro in its own upper box earns the bonus only while the Pentaro box holds 50.
      {"PentaroInItsUpperBoxBonusOpen", {AllBut({Threes}), 30, true}, {3, 3, 3, 3, 3}, 2, {}, Threes, 115.0},
      {"PentaroInItsUpperBoxBonusClosed", {AllBut({Threes}), 30, false}, {3, 3, 3, 3, 3}, 2, {}, Threes, 15.0},
      // The last lower box takes the bonus even with the face's upper box empty.
      {"PentaroInTheLastLowerBox", {AllBut({Ones, ThreeKind}), 40, true}, {6, 6, 6, 6, 6}, 0, {}, ThreeKind, -1},
  };
  const DiceMultisets& hands = table.Model().Hands();
  for (const HandWorked& c : cases) {
    SCOPED_TRACE(c.name);
    const TurnAdvice advice = table.Advise(c.at, hands.IndexOfDice(c.dice), c.rollsLeft);
    EXPECT_EQ(advice.ScoreNow, c.keep.empty());
    if (!c.keep.empty()) {
      EXPECT_EQ(KeptFaces(advice), c.keep);
    }
    EXPECT_EQ(advice.BestBox, c.box);
    if (c.expected >= 0) {
      EXPECT_NEAR(advice.Expected, c.expected, 1e-9);
    }
  }

  // One 1 short of the bonus: 1 + 35 and then Chance, or 11 and then a last try at the bonus.
  const ClassicPosition nearBonus{AllBut({Ones, Chance}), 62, false};
  const TurnAdvice one = table.Advise(nearBonus, hands.IndexOfDice(std::vector{1, 2, 2, 3, 3}), 0);
  EXPECT_NEAR(one.BoxExpected[Ones], 36.0 + table.Expected({AllBut({Chance}), 63, false}), 1e-9);
  EXPECT_NEAR(one.BoxExpected[Chance], 11.0 + table.Expected({AllBut({Ones}), 62, false}), 1e-9);
  // Chance alone averages 5 x 3.5 at least; the last try at the bonus succeeds
  // unless fifteen dice in a row miss the 1.
  EXPECT_GT(table.Expected({AllBut({Chance}), 63, false}), 17.5);
  const double noOne = std::pow(5.0 / 6.0, 15);
  EXPECT_GT(table.Expected({AllBut({Ones}), 62, false}), 35.0 * (1 - noOne));
  // Five sixes in 3 Of A Kind, the last lower box: 30 + 100, then "One's" to come.
  const TurnAdvice last = table.Advise({AllBut({Ones, ThreeKind}), 40, true},
                                       hands.IndexOfDice(std::vector{6, 6, 6, 6, 6}), 0);
  EXPECT_NEAR(last.BoxExpected[ThreeKind], 130.0 + table.Expected({AllBut({Ones}), 40, true}), 1e-9);
}

// A reachable position drawn at random: each box filled with a chance of its own.
ClassicPosition RandomPosition(std::mt19937& random) {
  ClassicPosition at;
  const double fill = std::uniform_real_distribution<double>(0.0, 1.0)(random);
  std::bernoulli_distribution filled(fill);
  int upper = 0;
  for (int row = 0; row < ClassicRows; ++row) {
    if (!filled(random)) continue;
    at.Filled |= static_cast<std::uint16_t>(1u << row);
    if (row < 6) upper += (row + 1) * static_cast<int>(random() % 6);
  }
  if (at.Filled == ClassicAllFilled) at.Filled &= static_cast<std::uint16_t>(~(1u << Chance));
  at.UpperTotal = std::min(upper, 63);
  at.PentaroFull = (at.Filled >> Pentaro) & 1u && random() % 2;
  return at;
}

// The move shown is worth the best of all moves: every box, every hand kept
// (its value worked out here by rolling out every way the rest can fall), and
// a turn's value is the mean of its first rolls.
TEST(ClassicAdvice, AdviceIsTheBestOfAllMoves) {
  const ClassicAdviceTable table(ClassicScoringModel(ClassicRules(), PentaroRules::ThisGame));
  const ClassicScoringModel& model = table.Model();
  const DiceMultisets& hands = model.Hands();
  std::mt19937 random(2024);
  for (int trial = 0; trial < 25; ++trial) {
    const ClassicPosition at = RandomPosition(random);
    const ClassicTurnPlan plan(table, at);
    auto bestBoxValue = [&](int roll) {
      double best = -1e300;
      for (int row = 0; row < ClassicRows; ++row) {
        if (!model.MayScore(at, roll, row)) continue;
        const ClassicOutcome out = model.Score(at, roll, row);
        best = std::max(best, out.Points + table.Expected(out.Next));
      }
      return best;
    };
    // With one roll to come, keep every subset of the dice in turn.
    const int roll = hands.FirstRoll() + static_cast<int>(random() % hands.RollCount());
    const std::vector<int> dice = hands.Faces(roll);
    const TurnAdvice advice = plan.Advise(roll, 1);
    double best = bestBoxValue(roll);
    EXPECT_NEAR(advice.BoxExpected[advice.BestBox], best, 1e-9);
    for (int subset = 0; subset < (1 << 5) - 1; ++subset) {
      std::vector<int> kept;
      for (int die = 0; die < 5; ++die)
        if ((subset >> die) & 1) kept.push_back(dice[die]);
      const int rolled = 5 - static_cast<int>(kept.size());
      int ways = 1;
      for (int die = 0; die < rolled; ++die) ways *= 6;
      double sum = 0;
      for (int way = 0; way < ways; ++way) {
        std::vector<int> next = kept;
        for (int die = 0, w = way; die < rolled; ++die, w /= 6) next.push_back(w % 6 + 1);
        sum += bestBoxValue(hands.IndexOfDice(next));
      }
      best = std::max(best, sum / ways);
    }
    EXPECT_NEAR(advice.Expected, best, 1e-9) << "trial " << trial;

    // Before the first roll: the table's value is the mean over first rolls
    // of the best play with two rolls to come.
    double mean = 0;
    for (int r = hands.FirstRoll(); r < hands.Count(); ++r)
      mean += hands.RollChance(r) * plan.Advise(r, 2).Expected;
    EXPECT_NEAR(table.Expected(at), mean, 1e-9) << "trial " << trial;
  }
}

// A sheet standing at the position: upper boxes that add up to its total.
std::optional<ScoreSheet> SheetAt(const ClassicPosition& at) {
  ScoreSheet sheet;
  std::vector<int> upperRows;
  for (int row = 0; row < ClassicRows; ++row) {
    if (!((at.Filled >> row) & 1u)) continue;
    if (row < 6)
      upperRows.push_back(row);
    else
      sheet.Box(row, 0) = row == Pentaro ? (at.PentaroFull ? 50 : 0) : 7;
  }
  // Spread the total over the upper boxes, largest faces first.
  int left = at.UpperTotal;
  for (auto it = upperRows.rbegin(); it != upperRows.rend(); ++it) {
    const int face = *it + 1;
    const int n = std::min(5, left / face);
    sheet.Box(*it, 0) = n * face;
    left -= n * face;
  }
  if (left != 0) return std::nullopt;
  int upper = 0, lower = 0;
  for (int row = 0; row < ClassicRows; ++row)
    (row < 6 ? upper : lower) += CellValue(sheet.Box(row, 0));
  sheet.TtlUpperScore[0] = upper;
  if (upper >= 63) sheet.TtlUpperBonus[0] = 35;
  sheet.TtlLowerScore[0] = lower;
  return sheet;
}

// For every roll and every box of many positions, the points the advice
// counts on and the position it moves to are what the game's own evaluation
// and scoring make of them.
TEST(ClassicAdvice, ScoresAsTheGameScores) {
  const RuleSet rules = ClassicRules();
  const ClassicScoringModel model(rules, PentaroRules::ThisGame);
  const DiceMultisets& hands = model.Hands();
  RecordingFeedback feedback;
  std::mt19937 random(7);
  int checked = 0, pentaroBonuses = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const ClassicPosition at = RandomPosition(random);
    const std::optional<ScoreSheet> sheet = SheetAt(at);
    if (!sheet) continue;
    ASSERT_EQ(model.PositionOf(*sheet), at);
    for (int roll = hands.FirstRoll(); roll < hands.Count(); ++roll) {
      for (int row = 0; row < ClassicRows; ++row) {
        if (!model.MayScore(at, roll, row)) continue;
        ScoringState state;
        state.Sheet = *sheet;
        for (int r = 6; r < ClassicRows; ++r) state.LowerBoxesFilled += sheet->Box(r, 0) ? 1 : 0;
        const int before = CellValue(sheet->TtlUpperScore[0]) + CellValue(sheet->TtlUpperBonus[0]) +
                           CellValue(sheet->TtlLowerScore[0]);
        PromptValues prompts{};
        PentaroFacts facts;
        EvaluateRoll(rules, hands.Faces(roll), state.Sheet, prompts, facts);
        ScoreBox(state, rules, prompts, facts, row, feedback);
        const ClassicOutcome out = model.Score(at, roll, row);
        ASSERT_EQ(out.Points, state.GameTotal - before) << "trial " << trial << " row " << row;
        ASSERT_EQ(out.Next, model.PositionOf(state.Sheet)) << "trial " << trial << " row " << row;
        pentaroBonuses += CellValue(state.Sheet.PntrBonus[0]) > 0 ? 1 : 0;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 100000);
  EXPECT_GT(pentaroBonuses, 100);
}

}  // namespace
