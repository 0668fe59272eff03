// Writing a roll into a box: the column totals, the upper bonus, the Pentaro
// bonus, the adjusted totals and the game total.
#pragma once

#include <array>

#include "shared/feedback.h"
#include "scoring/evaluation.h"
#include "scoring/rules.h"
#include "scoring/score_sheet.h"

inline constexpr int PentaroBonusStep = 100;

struct ScoringState {
  ScoreSheet Sheet;
  int GameTotal = 0;
  int LowerBoxesFilled = 0;
  bool UpperBoxScored = false;
  bool LowerSectionFull = false;
  bool PentaroBonusDue = false;
  // What the tooltips of lblTtlUpperBonus(0..2) tell: the bonus is scored, or
  // how many upper points it still needs.
  std::array<bool, SheetColumns> UpperBonusScored{};
  std::array<int, SheetColumns> UpperBonusNeeded{};

  // A new game: every box and total empty.
  void Clear() { *this = ScoringState{}; }
};

// Scores the prompt of the box's row into the empty box and updates every
// total, sounding "Pentaro Bonus Scored", "Scored a Zero" and "Upper Bonus
// Scored" as they happen. The caller has checked that the box may score.
void ScoreBox(ScoringState& state, const RuleSet& rules, const PromptValues& prompts,
              const PentaroFacts& facts, int box, Feedback& feedback);

// Whether scoring the prompts into the empty box would earn the Pentaro
// bonus, as ScoreBox decides it; changes nothing.
bool EarnsPentaroBonus(const ScoringState& state, const RuleSet& rules, const PromptValues& prompts,
                       const PentaroFacts& facts, int box);

void UpdateBonusTooltips(ScoringState& state, const RuleSet& rules);
