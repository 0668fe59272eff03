// The best play of Classic Pentaro, worked out exactly by backward induction:
// the points still to come from the start of every turn of every reachable
// position, and inside a turn the best dice to keep and the best box.
//
// Building the table takes about a second, so build it away from the window's
// thread; once built it is only read and may be shared between threads.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <vector>

#include "scoring/classic_scoring_model.h"
#include "scoring/turn_advice.h"

class ClassicAdviceTable {
  friend class ClassicTurnPlan;

public:
  // Setting *cancel from another thread stops the build early; the table is
  // then incomplete and must not be used.
  explicit ClassicAdviceTable(const ClassicScoringModel& model,
                              const std::atomic<bool>* cancel = nullptr);
  ClassicAdviceTable(const ClassicAdviceTable&) = delete;
  ClassicAdviceTable& operator=(const ClassicAdviceTable&) = delete;
  bool Complete() const { return m_complete; }

  const ClassicScoringModel& Model() const { return m_model; }
  // Points still to come, before the first roll of a turn at this position.
  double Expected(const ClassicPosition& at) const { return m_values[IndexOf(at)]; }
  // The best play for roll (a whole roll of Model().Hands()) with rollsLeft
  // rolls left in the turn (0..2). Several questions about one turn are
  // cheaper through a ClassicTurnPlan.
  TurnAdvice Advise(const ClassicPosition& at, int roll, int rollsLeft) const;
  std::size_t MemoryBytes() const;

private:
  static std::size_t IndexOf(const ClassicPosition& at) {
    return (static_cast<std::size_t>(at.Filled) << 7) | (static_cast<std::size_t>(at.UpperTotal) << 1) |
           (at.PentaroFull ? 1u : 0u);
  }
  void Build(const std::atomic<bool>* cancel);
  // scoreNow[roll - FirstRoll()]: the best the roll scores now plus what follows.
  void ScoreNowValues(const ClassicPosition& at, std::vector<double>& scoreNow) const;
  // values[hand] for every hand kept before a roll, with rollsLeft rolls
  // left after that roll; values[0] is the turn's value before its first roll.
  void KeepValues(const std::vector<double>& scoreNow, int rollsLeft, std::vector<double>& values,
                  std::vector<double>& best) const;
  struct LaneWork {
    std::vector<Lanes> ScoreNow, Values, Best;
  };
  void ScoreNowLanes(const std::array<ClassicPosition, LaneCount>& at,
                     std::vector<Lanes>& scoreNow) const;
  Lanes TurnStartValues(const std::array<ClassicPosition, LaneCount>& at, LaneWork& work) const;
  double PentaroScoreNow(const ClassicPosition& at, int roll) const;

  ClassicScoringModel m_model;
  const DiceMultisets& m_hands;
  std::vector<double> m_values;
  std::vector<std::vector<double>> m_promptByRow;         // [row][roll - FirstRoll()]
  std::vector<std::vector<std::uint8_t>> m_countByFace;  // [face][roll - FirstRoll()]
  std::vector<int> m_pentaroRolls;
  bool m_complete = false;
};

// The look-ahead of one turn at one position, worked out once for every roll
// and every hand kept; the table must outlive the plan.
class ClassicTurnPlan {
public:
  ClassicTurnPlan(const ClassicAdviceTable& table, const ClassicPosition& at);

  TurnAdvice Advise(int roll, int rollsLeft) const;
  // Points still to come when roll is scored in its best box now.
  double ScoreNowValue(int roll) const;
  // Points still to come when hand is kept and the rest rolled, with
  // rollsLeft (1 or 2) rolls still to come in the turn, as the game counts them.
  double KeepValue(int hand, int rollsLeft) const;

private:
  const ClassicAdviceTable& m_table;
  ClassicPosition m_at;
  std::vector<double> m_scoreNow;
  std::array<std::vector<double>, 2> m_keep;
};
