// Good play for the variants the exact table does not cover (three columns,
// six dice, rolls carried over): the exact advice's look-ahead over one
// turn, with the rest of the game valued by an estimate of what each empty
// box and each column's upper bonus is still worth.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "scoring/dice_multisets.h"
#include "scoring/evaluation.h"
#include "scoring/rules.h"
#include "scoring/scoring.h"
#include "scoring/turn_advice.h"

enum class AdviceStyle {
  Estimate,  // the points now and what the sheet is still worth
  Greedy,    // the most points now, and nothing for the boxes it uses up
};

class HeuristicAdvisor {
public:
  explicit HeuristicAdvisor(const RuleSet& rules, AdviceStyle style = AdviceStyle::Estimate);

  const RuleSet& Rules() const { return m_rules; }
  AdviceStyle Style() const { return m_style; }
  const DiceMultisets& Hands() const { return m_hands; }
  // What an empty box of the row is reckoned to be worth, before its column's multiplier.
  double RowWorth(int row) const { return m_rowWorth[row]; }
  // Points reckoned still to come from the empty boxes and the open upper bonuses.
  double Estimate(const ScoringState& scoring) const;
  // What the column's upper bonus is still worth, given its total and empty upper boxes.
  double UpperBonusProspect(int upperTotal, unsigned openUpperRows) const;
  // The figures shown are the estimate times this, which falls from the
  // game's own scale at an empty sheet to 1 at the last box.
  double ShownScale(const ScoringState& scoring) const;
  // A roll carried over to a later turn, reckoned in points.
  double RollWorth() const { return m_rollWorth; }
  // What a whole roll offers in every row of an empty sheet.
  const PromptValues& PromptsOf(int roll) const { return m_prompts[roll - m_hands.FirstRoll()]; }
  int Prompt(int roll, int row) const { return PromptsOf(roll)[row]; }

private:
  void WorkOutRowWorths();

  RuleSet m_rules;
  AdviceStyle m_style;
  DiceMultisets m_hands;
  std::vector<PromptValues> m_prompts;  // of every whole roll on an empty sheet
  std::array<double, SheetRows> m_rowWorth{};
  double m_countMean = 0;      // dice showing a face when a turn goes for it
  double m_countVariance = 0;
  double m_rollWorth = 0;
};

// One turn at one sheet, worked out once for every roll and every hand kept.
// The advisor must outlive the plan.
class HeuristicTurnPlan {
public:
  // lastTurn: no roll saved now can be used later.
  HeuristicTurnPlan(const HeuristicAdvisor& advisor, const ScoringState& scoring,
                    const PentaroFacts& facts, bool lastTurn);

  // Points reckoned still to come before the first roll of the turn, with
  // rollsLeft rolls in hand.
  double TurnStartValue(int rollsLeft) const;
  // The play for the dice on the table with rollsLeft rolls still in hand.
  TurnAdvice Advise(std::span<const int> dice, int rollsLeft) const;

private:
  static constexpr int Depth = 3;  // rolls looked ahead from any point of a turn
  void WorkOutScoreNow();
  PromptValues PromptsFor(int roll, PentaroFacts& facts) const;
  double BoxValue(const PromptValues& prompts, const PentaroFacts& facts, int box) const;
  bool IsOpen(int box) const;
  TurnAdvice Shown(TurnAdvice advice) const;

  const HeuristicAdvisor& m_advisor;
  const DiceMultisets& m_hands;
  ScoringState m_scoring;
  PentaroFacts m_facts;
  double m_estimate = 0;
  double m_shownScale = 1;
  double m_rollWorth = 0;
  std::vector<double> m_scoreNow;                // [roll - FirstRoll()]
  // [rolls looked ahead after the next one][hand kept]
  std::array<std::vector<double>, Depth - 1> m_keep;
};
