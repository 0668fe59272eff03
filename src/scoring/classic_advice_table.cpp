/*
 * Works out the expected further score from the start of a turn for positions of a Classic game,
 * and uses it to advise on boxes and dice to keep. Build fills m_values from nearly full sheets
 * back to the empty one; for each position ScoreNowLanes values the rolls as scored at once, and
 * TurnStartValues works back through the turn's rolls to one mean. ClassicTurnPlan repeats that
 * backward pass for a single position, keeping the value of each kept hand, and Advise compares
 * those with the best box.
 */
#include "scoring/classic_advice_table.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr int RollsPerTurn = 3;
constexpr int UpperSums = 64;
// Lower than real scores reach, so the first box that may be scored replaces it in a maximum.
constexpr double Never = -1e300;

// Bit u of reachable[m]: the upper boxes of mask m can add up to u (a sum past
// the threshold counts as the threshold).
std::array<std::uint64_t, 1 << UpperRows> ReachableUpperTotals(int threshold) {
  std::array<std::uint64_t, 1 << UpperRows> reachable{};
  reachable[0] = 1;
  // Ascending order works because mask & (mask - 1) drops the lowest set bit and so names a
  // smaller mask, already done. With threshold 63, mask 1 (the ones box) reaches totals 0 to 5.
  for (int mask = 1; mask < (1 << UpperRows); ++mask) {
    const int face = std::countr_zero(static_cast<unsigned>(mask));
    const std::uint64_t before = reachable[mask & (mask - 1)];
    std::uint64_t sums = 0;
    for (int u = 0; u <= threshold; ++u) {
      if (!((before >> u) & 1u)) continue;
      for (int n = 0; n <= 5; ++n) sums |= std::uint64_t{1} << std::min(threshold, u + n * (face + 1));
    }
    reachable[mask] = sums;
  }
  return reachable;
}

}  // namespace

ClassicAdviceTable::ClassicAdviceTable(const ClassicScoringModel& model,
                                       const std::atomic<bool>* cancel)
    : m_model(model), m_hands(m_model.Hands()) {
  const int rolls = m_hands.RollCount();
  m_promptByRow.assign(ClassicRows, std::vector<double>(rolls));
  m_countByFace.assign(DieFaces, std::vector<std::uint8_t>(rolls));
  // These tables are indexed by roll - FirstRoll(), the same offset as the ScoreNow vectors, so
  // the scoring loops can walk them side by side.
  for (int i = 0; i < rolls; ++i) {
    const int roll = m_hands.FirstRoll() + i;
    for (int row = 0; row < ClassicRows; ++row) m_promptByRow[row][i] = m_model.Prompt(roll, row);
    for (int face = 0; face < DieFaces; ++face) m_countByFace[face][i] = m_hands.Counts(roll)[face];
    if (m_model.PentaroFaceOf(roll) >= 0) m_pentaroRolls.push_back(roll);
  }
  Build(cancel);
}

std::size_t ClassicAdviceTable::MemoryBytes() const {
  std::size_t bytes = m_values.capacity() * sizeof(double);
  for (const auto& row : m_promptByRow) bytes += row.capacity() * sizeof(double);
  for (const auto& face : m_countByFace) bytes += face.capacity();
  return bytes;
}

// A position's value needs only positions with one more box filled, and a
// filled box only ever sets a bit: larger masks first. Positions that differ
// only in their upper total are worked out four at a time, one in each lane.
void ClassicAdviceTable::Build(const std::atomic<bool>* cancel) {
  m_values.assign(std::size_t{1} << (ClassicRows + 7), 0.0);
  const int threshold = m_model.Threshold();
  const auto reachable = ReachableUpperTotals(threshold);
  const int pentaroRow = m_model.Rules().RowPentaro;
  LaneWork work{std::vector<Lanes>(m_hands.RollCount()), std::vector<Lanes>(m_hands.Count()),
                std::vector<Lanes>(m_hands.Count())};
  std::vector<int> uppers;
  // The full sheet is left out: it keeps the 0.0 from the assign, since no more points can come.
  for (int mask = ClassicAllFilled - 1; mask >= 0; --mask) {
    // A cancelled build returns before m_complete is set, with the smaller masks still at 0.0.
    if (cancel && cancel->load(std::memory_order_relaxed)) return;
    const std::uint64_t sums = reachable[mask & ((1 << UpperRows) - 1)];
    uppers.clear();
    for (int upper = 0; upper <= threshold; ++upper)
      if ((sums >> upper) & 1u) uppers.push_back(upper);
    const bool pentaroFilled = (mask >> pentaroRow) & 1;
    // A Pentaro box still open cannot have been filled with a Pentaro, so PentaroFull is tried
    // only once the box is filled.
    for (int full = 0; full <= (pentaroFilled ? 1 : 0); ++full) {
      for (std::size_t first = 0; first < uppers.size(); first += LaneCount) {
        std::array<ClassicPosition, LaneCount> at;
        for (int lane = 0; lane < LaneCount; ++lane) {
          // A short last group repeats its last total to fill the lanes: 5 totals leave index 4 in
          // all four lanes of the second group. The copies write the same value to the same slot.
          const std::size_t i = std::min(first + lane, uppers.size() - 1);
          at[lane] = ClassicPosition{static_cast<std::uint16_t>(mask), uppers[i], full == 1};
        }
        const Lanes value = TurnStartValues(at, work);
        for (int lane = 0; lane < LaneCount; ++lane) m_values[IndexOf(at[lane])] = value[lane];
      }
    }
  }
  m_complete = true;
}

void ClassicAdviceTable::ScoreNowLanes(const std::array<ClassicPosition, LaneCount>& at,
                                       std::vector<Lanes>& scoreNow) const {
  const int rolls = m_hands.RollCount();
  Lanes never; for (int lane = 0; lane < LaneCount; ++lane) never[lane] = Never;
  std::fill(scoreNow.begin(), scoreNow.end(), never);
  const int threshold = m_model.Threshold();
  const int pentaroRow = m_model.Rules().RowPentaro;
  const std::uint16_t filled = at[0].Filled;
  for (int row = 0; row < ClassicRows; ++row) {
    if ((filled >> row) & 1u) continue;
    if (row < UpperRows) {
      std::array<Lanes, 6> byCount{};
      for (int n = 0; n <= 5; ++n) {
        const int points = n * (row + 1);
        for (int lane = 0; lane < LaneCount; ++lane) {
          ClassicPosition next = at[lane];
          next.Filled |= static_cast<std::uint16_t>(1u << row);
          next.UpperTotal = std::min(threshold, at[lane].UpperTotal + points);
          // With threshold 63, a total of 55 and three fours, 12 points take it to 67: the bonus
          // is due and the stored total is capped at 63. From a total already at 63 the bonus is
          // not paid again.
          const bool bonus = at[lane].UpperTotal < threshold && at[lane].UpperTotal + points >= threshold;
          byCount[n][lane] =
              points + (bonus ? m_model.Rules().UpperBonusScore : 0) + m_values[IndexOf(next)];
        }
      }
      const std::uint8_t* counts = m_countByFace[row].data();
      for (int i = 0; i < rolls; ++i) scoreNow[i] = MaxLanes(scoreNow[i], byCount[counts[i]]);
    } else {
      // For these boxes the position that follows is the same for the rolls handled here, so it is
      // looked up once and only the prompt points vary.
      Lanes after{};
      for (int lane = 0; lane < LaneCount; ++lane) {
        ClassicPosition next = at[lane];
        next.Filled |= static_cast<std::uint16_t>(1u << row);
        if (row == pentaroRow) next.PentaroFull = false;
        after[lane] = m_values[IndexOf(next)];
      }
      const double* prompts = m_promptByRow[row].data();
      for (int i = 0; i < rolls; ++i) scoreNow[i] = MaxLanes(scoreNow[i], prompts[i] + after);
    }
  }
  // The lanes share the filled boxes, so a Pentaro's box points are the same in all.
  for (int roll : m_pentaroRolls) {
    Lanes best = never;
    for (int row = 0; row < ClassicRows; ++row) {
      if (!m_model.MayScore(at[0], roll, row)) continue;
      const BoxPoints points = m_model.PointsInBox(at[0], roll, row);
      Lanes value;
      for (int lane = 0; lane < LaneCount; ++lane) {
        ClassicPosition next = at[lane];
        next.Filled |= static_cast<std::uint16_t>(1u << row);
        double earned = points.Box + points.PentaroBonus;
        if (row < UpperRows) {
          // UpperBonusFor needs the total from before this box, so it is called before the next
          // line adds the points.
          earned += m_model.UpperBonusFor(next.UpperTotal, points.Box);
          next.UpperTotal = std::min(threshold, next.UpperTotal + points.Box);
        }
        if (row == pentaroRow) next.PentaroFull = points.Box > 0;
        value[lane] = earned + m_values[IndexOf(next)];
      }
      best = MaxLanes(best, value);
    }
    // This replaces the value from the loops above rather than taking the larger, because those
    // ignore the rules of MayScore and PointsInBox for a Pentaro.
    scoreNow[roll - m_hands.FirstRoll()] = best;
  }
}

Lanes ClassicAdviceTable::TurnStartValues(const std::array<ClassicPosition, LaneCount>& at,
                                          LaneWork& work) const {
  const int first = m_hands.FirstRoll();
  ScoreNowLanes(at, work.ScoreNow);
  std::copy(work.ScoreNow.begin(), work.ScoreNow.end(), work.Values.begin() + first);
  m_hands.AverageOverNextDie(work.Values);
  // Works backwards through the turn. Values holds the worth of keeping a hand and rolling the
  // rest; putting ScoreNow back at the full hands lets BestKept weigh stopping against rolling on.
  // Level 1 gives the best with one roll left, level 2 with two, which is the state after the
  // first roll.
  for (int level = 1; level < RollsPerTurn; ++level) {
    std::copy(work.ScoreNow.begin(), work.ScoreNow.end(), work.Values.begin() + first);
    m_hands.BestKept(work.Values, work.Best);
    if (level + 1 < RollsPerTurn) {
      std::copy(work.Best.begin() + first, work.Best.end(), work.Values.begin() + first);
      m_hands.AverageOverNextDie(work.Values);
    }
  }
  // Before the first roll only the empty hand is kept: a plain mean over the rolls.
  const std::span<const double> chances = m_hands.RollChances();
  Lanes sum{};
  for (std::size_t i = 0; i < chances.size(); ++i) sum += chances[i] * work.Best[first + i];
  return sum;
}

double ClassicAdviceTable::PentaroScoreNow(const ClassicPosition& at, int roll) const {
  double best = Never;
  for (int row = 0; row < ClassicRows; ++row) {
    if (!m_model.MayScore(at, roll, row)) continue;
    const ClassicOutcome out = m_model.Score(at, roll, row);
    best = std::max(best, out.Points + m_values[IndexOf(out.Next)]);
  }
  return best;
}

void ClassicAdviceTable::ScoreNowValues(const ClassicPosition& at,
                                        std::vector<double>& scoreNow) const {
  const int rolls = m_hands.RollCount();
  std::fill(scoreNow.begin(), scoreNow.end(), Never);
  const int threshold = m_model.Threshold();
  const int pentaroRow = m_model.Rules().RowPentaro;
  for (int row = 0; row < ClassicRows; ++row) {
    if ((at.Filled >> row) & 1u) continue;
    ClassicPosition next = at;
    next.Filled |= static_cast<std::uint16_t>(1u << row);
    if (row < UpperRows) {
      // The points of an upper box depend only on how many dice show its face.
      std::array<double, 6> byCount{};
      for (int n = 0; n <= 5; ++n) {
        const int points = n * (row + 1);
        // Taken from at and not from next, which is reused for each count, so the points do not
        // pile up.
        next.UpperTotal = std::min(threshold, at.UpperTotal + points);
        const bool bonus = at.UpperTotal < threshold && at.UpperTotal + points >= threshold;
        byCount[n] = points + (bonus ? m_model.Rules().UpperBonusScore : 0) + m_values[IndexOf(next)];
      }
      const std::uint8_t* counts = m_countByFace[row].data();
      for (int i = 0; i < rolls; ++i) scoreNow[i] = std::max(scoreNow[i], byCount[counts[i]]);
    } else {
      // A Pentaro is worked out below; every other roll scores 0 in the Pentaro box.
      if (row == pentaroRow) next.PentaroFull = false;
      const double after = m_values[IndexOf(next)];
      const double* prompts = m_promptByRow[row].data();
      for (int i = 0; i < rolls; ++i) scoreNow[i] = std::max(scoreNow[i], prompts[i] + after);
    }
  }
  for (int roll : m_pentaroRolls)
    scoreNow[roll - m_hands.FirstRoll()] = PentaroScoreNow(at, roll);
}

void ClassicAdviceTable::KeepValues(const std::vector<double>& scoreNow, int rollsLeft,
                                    std::vector<double>& values, std::vector<double>& best) const {
  const int first = m_hands.FirstRoll();
  std::copy(scoreNow.begin(), scoreNow.end(), values.begin() + first);
  m_hands.AverageOverNextDie(values);
  // rollsLeft here counts the rolls after the one about to be taken: with 0 the loop does not run,
  // and a kept hand is worth the mean of scoring at once.
  for (int level = 1; level <= rollsLeft; ++level) {
    std::copy(scoreNow.begin(), scoreNow.end(), values.begin() + first);
    m_hands.BestKept(values, best);
    std::copy(best.begin() + first, best.end(), values.begin() + first);
    m_hands.AverageOverNextDie(values);
  }
}

TurnAdvice ClassicAdviceTable::Advise(const ClassicPosition& at, int roll, int rollsLeft) const {
  return ClassicTurnPlan(*this, at).Advise(roll, rollsLeft);
}

ClassicTurnPlan::ClassicTurnPlan(const ClassicAdviceTable& table, const ClassicPosition& at)
    : m_table(table), m_at(at) {
  const DiceMultisets& hands = table.m_hands;
  m_scoreNow.resize(hands.RollCount());
  std::vector<double> best(hands.Count());
  table.ScoreNowValues(at, m_scoreNow);
  // Level 0 holds keep values for the last roll of the turn and level 1 those with one more to
  // follow.
  for (int level = 0; level < RollsPerTurn - 1; ++level) {
    m_keep[level].resize(hands.Count());
    table.KeepValues(m_scoreNow, level, m_keep[level], best);
  }
}

double ClassicTurnPlan::ScoreNowValue(int roll) const {
  return m_scoreNow[roll - m_table.m_hands.FirstRoll()];
}

double ClassicTurnPlan::KeepValue(int hand, int rollsLeft) const {
  // One roll left reads level 0 and two read level 1; 0 is treated as 1 and 3 as 2, which keeps
  // the index in range.
  return m_keep[std::clamp(rollsLeft, 1, RollsPerTurn - 1) - 1][hand];
}

TurnAdvice ClassicTurnPlan::Advise(int roll, int rollsLeft) const {
  const ClassicScoringModel& model = m_table.m_model;
  TurnAdvice advice;
  double bestBox = Never;
  for (int row = 0; row < ClassicRows; ++row) {
    if (!model.MayScore(m_at, roll, row)) continue;
    const ClassicOutcome out = model.Score(m_at, roll, row);
    const double value = out.Points + m_table.Expected(out.Next);
    advice.BoxExpected[row] = value;
    if (value > bestBox) {
      bestBox = value;
      advice.BestBox = row;
    }
  }
  advice.ScoreNow = true;
  advice.Keep = m_table.m_hands.Counts(roll);
  advice.Expected = advice.BestBox >= 0 ? bestBox : 0.0;
  // With no rolls left or no box to score, the answer stays at scoring now; BestBox below 0 then
  // tells the caller there is no box.
  if (rollsLeft <= 0 || advice.BestBox < 0) return advice;
  ForEachKeptHand(m_table.m_hands, roll, [&](int hand, const FaceCounts& kept) {
    // Keeping all the dice is scoring now, already counted in advice.Expected.
    if (hand == roll) return;
    const double value = KeepValue(hand, rollsLeft);
    // Rolling has to beat scoring: if both are worth 210.0 the advice remains to score now.
    if (value > advice.Expected) {
      advice.Expected = value;
      advice.Keep = kept;
      advice.ScoreNow = false;
    }
  });
  return advice;
}
