#include "scoring/heuristic_advice.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double Never = -1e300;
constexpr int RollsPerTurn = 3;
// A Pentaro box waits many turns for its roll, so it is worth far more than
// one turn spent chasing it.
constexpr double PentaroRowPatience = 4.0;
// A roll carried over in the six-dice variants, in points.
constexpr double CarriedRollWorth = 1.5;
// The estimate of an empty sheet against the mean final score of games
// played by this advice (bench_advice prints both): a whole game of choices
// makes each box worth more than one turn spent on it. The shown figures
// are scaled by it, fully at the start and not at all for the last box.
double GameScaleOf(const RuleSet& rules) {
  if (rules.IsClassic()) return rules.LastColumn == 0 ? 1.85 : 1.88;
  return rules.LastColumn == 0 ? 1.70 : 1.95;
}

// values[hand] for every hand kept before a roll with rolls more to come
// after it, given what stopping with each whole roll is worth.
void KeepValues(const DiceMultisets& hands, const std::vector<double>& stop, double perRoll, int rolls,
                std::vector<double>& values) {
  const int first = hands.FirstRoll();
  std::vector<double> best(values.size());
  std::copy(stop.begin(), stop.end(), values.begin() + first);
  hands.AverageOverNextDie(values);
  for (int level = 1; level <= rolls; ++level) {
    for (std::size_t i = 0; i < stop.size(); ++i) values[first + i] = stop[i] + perRoll * level;
    hands.BestKept(values, best);
    std::copy(best.begin() + first, best.end(), values.begin() + first);
    hands.AverageOverNextDie(values);
  }
}

double NormalBelow(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

unsigned OpenUpperRows(const ScoreSheet& sheet, int column) {
  unsigned open = 0;
  for (int row = 0; row < UpperRows; ++row)
    if (!sheet.Box(row, column)) open |= 1u << row;
  return open;
}

// Every face that shows five alike on the classic sheet or six alike on the other.
bool IsPentaro(const FaceCounts& counts, int diceCount) {
  return std::any_of(counts.begin(), counts.end(), [&](int n) { return n == diceCount; });
}

// Only the open bonus outlasts a roll: the rest tells of the dice last
// evaluated, which may be the roll just scored, not one of this turn.
PentaroFacts FactsOfTheGame(const PentaroFacts& facts) {
  PentaroFacts game;
  game.PentaroBonusOpen = facts.PentaroBonusOpen;
  return game;
}
}  // namespace

HeuristicAdvisor::HeuristicAdvisor(const RuleSet& rules, AdviceStyle style)
    : m_rules(rules), m_style(style), m_hands(rules.DiceCount == 6 ? 6 : 5) {
  const ScoreSheet empty;
  for (int roll = m_hands.FirstRoll(); roll < m_hands.Count(); ++roll) {
    PromptValues prompts{};
    PentaroFacts facts;
    EvaluateRoll(m_rules, m_hands.Faces(roll), empty, prompts, facts);
    m_prompts.push_back(prompts);
  }
  const double hit = 1.0 - std::pow(5.0 / 6.0, RollsPerTurn);
  m_countMean = m_hands.DiceCount() * hit;
  m_countVariance = m_hands.DiceCount() * hit * (1.0 - hit);
  if (m_style == AdviceStyle::Estimate) {
    WorkOutRowWorths();
    if (!m_rules.IsClassic()) m_rollWorth = CarriedRollWorth;
  }
}

// Before the first roll of a turn: the mean over first rolls of the best
// play with rolls more to come, given what stopping is worth.
double TurnStart(const DiceMultisets& hands, const std::vector<double>& stop, double perRoll,
                 int rolls, std::vector<double>& values) {
  const int first = hands.FirstRoll();
  if (rolls > 0) KeepValues(hands, stop, perRoll, rolls - 1, values);
  for (std::size_t i = 0; i < stop.size(); ++i) values[first + i] = stop[i] + perRoll * rolls;
  std::vector<double> best(values.size());
  if (rolls > 0)
    hands.BestKept(values, best);
  else
    best = values;
  double mean = 0;
  for (int roll = first; roll < hands.Count(); ++roll) mean += hands.RollChance(roll) * best[roll];
  return mean;
}

// A row is worth what a whole turn spent on it would score.
void HeuristicAdvisor::WorkOutRowWorths() {
  std::vector<double> stop(m_hands.RollCount());
  std::vector<double> values(m_hands.Count());
  for (int row = 0; row <= m_rules.LastRow; ++row) {
    for (int i = 0; i < m_hands.RollCount(); ++i) stop[i] = m_prompts[i][row];
    const double turn = TurnStart(m_hands, stop, 0.0, RollsPerTurn - 1, values);
    m_rowWorth[row] = turn * (row == m_rules.RowPentaro ? PentaroRowPatience : 1.0);
  }
}

double HeuristicAdvisor::UpperBonusProspect(int upperTotal, unsigned openUpperRows) const {
  if (m_style == AdviceStyle::Greedy || upperTotal >= m_rules.UpperBonusThreshold) return 0;
  if (openUpperRows == 0) return 0;
  double mean = 0, variance = 0;
  for (int row = 0; row < UpperRows; ++row) {
    if (!((openUpperRows >> row) & 1u)) continue;
    mean += (row + 1) * m_countMean;
    variance += (row + 1) * (row + 1) * m_countVariance;
  }
  const double short_ = m_rules.UpperBonusThreshold - upperTotal - mean;
  return m_rules.UpperBonusScore * NormalBelow(-short_ / std::sqrt(variance));
}

double HeuristicAdvisor::ShownScale(const ScoringState& scoring) const {
  if (m_style == AdviceStyle::Greedy) return 1.0;
  int open = 0, all = 0;
  for (int column = 0; column <= m_rules.LastColumn; ++column)
    for (int row = 0; row <= m_rules.LastRow; ++row, ++all)
      if (!scoring.Sheet.Box(row, column)) ++open;
  if (all <= 1 || open <= 1) return 1.0;
  return 1.0 + (GameScaleOf(m_rules) - 1.0) * (open - 1) / (all - 1);
}

double HeuristicAdvisor::Estimate(const ScoringState& scoring) const {
  if (m_style == AdviceStyle::Greedy) return 0;
  double sum = 0;
  for (int column = 0; column <= m_rules.LastColumn; ++column) {
    for (int row = 0; row <= m_rules.LastRow; ++row)
      if (!scoring.Sheet.Box(row, column)) sum += (column + 1) * m_rowWorth[row];
    sum += UpperBonusProspect(CellValue(scoring.Sheet.TtlUpperScore[column]),
                              OpenUpperRows(scoring.Sheet, column));
  }
  return sum;
}

HeuristicTurnPlan::HeuristicTurnPlan(const HeuristicAdvisor& advisor, const ScoringState& scoring,
                                     const PentaroFacts& facts, bool lastTurn)
    : m_advisor(advisor), m_hands(advisor.Hands()), m_scoring(scoring), m_facts(FactsOfTheGame(facts)) {
  m_estimate = advisor.Estimate(scoring);
  m_shownScale = advisor.ShownScale(scoring);
  m_rollWorth = lastTurn ? 0.0 : advisor.RollWorth();
  WorkOutScoreNow();
  for (int rolls = 0; rolls < Depth - 1; ++rolls) {
    m_keep[rolls].resize(m_hands.Count());
    KeepValues(m_hands, m_scoreNow, m_rollWorth, rolls, m_keep[rolls]);
  }
}

// The prompts of a roll on this sheet: only a Pentaro reads the sheet.
PromptValues HeuristicTurnPlan::PromptsFor(int roll, PentaroFacts& facts) const {
  facts = m_facts;
  if (!IsPentaro(m_hands.Counts(roll), m_hands.DiceCount()) || !m_advisor.Rules().IsClassic())
    return m_advisor.PromptsOf(roll);
  PromptValues prompts{};
  EvaluateRoll(m_advisor.Rules(), m_hands.Faces(roll), m_scoring.Sheet, prompts, facts);
  return prompts;
}

// Points now, bonuses included, plus what the sheet is reckoned worth
// afterwards, less what it is reckoned worth now.
double HeuristicTurnPlan::BoxValue(const PromptValues& prompts, const PentaroFacts& facts,
                                   int box) const {
  const RuleSet& rules = m_advisor.Rules();
  const int row = BoxRow(box), column = BoxColumn(box), weight = column + 1;
  const int points = prompts[row];
  double value = points * weight - weight * m_advisor.RowWorth(row);
  if (facts.PentaroInRoll && EarnsPentaroBonus(m_scoring, rules, prompts, facts, box))
    value += PentaroBonusStep;
  if (row < UpperRows) {
    const int upper = CellValue(m_scoring.Sheet.TtlUpperScore[column]);
    const unsigned open = OpenUpperRows(m_scoring.Sheet, column);
    if (upper < rules.UpperBonusThreshold && upper + points >= rules.UpperBonusThreshold)
      value += rules.UpperBonusScore;
    value += m_advisor.UpperBonusProspect(upper + points, open & ~(1u << row)) -
             m_advisor.UpperBonusProspect(upper, open);
  }
  return value;
}

void HeuristicTurnPlan::WorkOutScoreNow() {
  const RuleSet& rules = m_advisor.Rules();
  const int rolls = m_hands.RollCount(), first = m_hands.FirstRoll();
  m_scoreNow.assign(rolls, Never);
  for (int column = 0; column <= rules.LastColumn; ++column) {
    for (int row = 0; row <= rules.LastRow; ++row) {
      const int box = BoxIndex(row, column);
      if (m_scoring.Sheet.StoredResult[box]) continue;
      if (row < UpperRows) {
        // An upper box's points depend only on how many dice show its face.
        std::array<double, 7> byCount{};
        for (int n = 0; n <= m_hands.DiceCount(); ++n) {
          PromptValues prompts{};
          prompts[row] = n * (row + 1);
          byCount[n] = BoxValue(prompts, PentaroFacts{}, box);
        }
        for (int i = 0; i < rolls; ++i)
          m_scoreNow[i] = std::max(m_scoreNow[i], byCount[m_hands.Counts(first + i)[row]]);
      } else {
        const double weight = column + 1;
        const double base = -weight * m_advisor.RowWorth(row);
        for (int i = 0; i < rolls; ++i)
          m_scoreNow[i] = std::max(m_scoreNow[i], m_advisor.Prompt(first + i, row) * weight + base);
      }
    }
  }
  // A Pentaro may bring the joker or the bonus: worked out box by box.
  for (int i = 0; i < rolls; ++i) {
    if (!IsPentaro(m_hands.Counts(first + i), m_hands.DiceCount())) continue;
    PentaroFacts facts;
    const PromptValues prompts = PromptsFor(first + i, facts);
    double best = Never;
    for (int box = 0; box <= LastBox; ++box)
      if (IsOpen(box)) best = std::max(best, BoxValue(prompts, facts, box));
    m_scoreNow[i] = best;
  }
}

bool HeuristicTurnPlan::IsOpen(int box) const {
  const RuleSet& rules = m_advisor.Rules();
  return BoxColumn(box) <= rules.LastColumn && BoxRow(box) <= rules.LastRow &&
         !m_scoring.Sheet.StoredResult[box];
}

double HeuristicTurnPlan::TurnStartValue(int rollsLeft) const {
  std::vector<double> values(m_hands.Count());
  const int ahead = std::clamp(rollsLeft - 1, 0, Depth - 1);
  const double beyond = m_rollWorth * std::max(0, rollsLeft - 1 - ahead);
  return m_shownScale * (m_estimate + beyond + TurnStart(m_hands, m_scoreNow, m_rollWorth, ahead, values));
}

TurnAdvice HeuristicTurnPlan::Advise(std::span<const int> dice, int rollsLeft) const {
  TurnAdvice advice;
  const int roll = m_hands.IndexOfDice(dice.first(std::min<std::size_t>(dice.size(), m_hands.DiceCount())));
  if (roll < m_hands.FirstRoll()) return advice;
  PentaroFacts facts;
  const PromptValues prompts = PromptsFor(roll, facts);
  const double saved = m_rollWorth * std::max(0, rollsLeft);
  double bestBox = Never;
  for (int box = 0; box <= LastBox; ++box) {
    if (!IsOpen(box)) continue;
    const double value = m_estimate + saved + BoxValue(prompts, facts, box);
    advice.BoxExpected[box] = value;
    if (value > bestBox) {
      bestBox = value;
      advice.BestBox = box;
    }
  }
  advice.Keep = m_hands.Counts(roll);
  advice.Expected = advice.BestBox >= 0 ? bestBox : 0.0;
  const int ahead = std::min(rollsLeft, Depth - 1);
  if (ahead <= 0 || advice.BestBox < 0) return Shown(advice);
  const double beyond = m_estimate + m_rollWorth * (rollsLeft - ahead);
  const std::vector<double>& keep = m_keep[ahead - 1];
  ForEachKeptHand(m_hands, roll, [&](int hand, const FaceCounts& kept) {
    if (hand == roll) return;
    if (keep[hand] + beyond > advice.Expected) {
      advice.Expected = keep[hand] + beyond;
      advice.Keep = kept;
      advice.ScoreNow = false;
    }
  });
  return Shown(advice);
}

// One scale for every figure of a turn, so the best of them stays the best.
TurnAdvice HeuristicTurnPlan::Shown(TurnAdvice advice) const {
  advice.Expected *= m_shownScale;
  for (double& value : advice.BoxExpected) value *= m_shownScale;
  return advice;
}
