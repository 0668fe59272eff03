/*
 * Scoring writes the prompt of a row into its box, adds it to the upper or lower total of that
 * column, and then rebuilds the column, adjusted and game totals from those sums. The Pentaro
 * decision is one helper used both by the real scoring and by the question asked beforehand. The
 * two agree because each counts the box in hand as already filled. The tooltips come last, since
 * they read the upper totals and bonuses just written.
 */
#include "scoring/scoring.h"

namespace {
bool DecidePentaroBonus(bool upperBoxScored, bool lowerSectionFull, const RuleSet& rules,
                        const PromptValues& prompts, const PentaroFacts& facts, int row) {
  if (!facts.PentaroBonusOpen || !facts.PentaroInRoll) return false;
  const bool lowerBox = row >= UpperRows;
  // The Pentaro row earns the bonus whatever its prompt. An upper box needs a prompt above 0 and,
  // unless LastColumn is 0, exactly 3 scored Pentaro boxes. A full lower section opens every row,
  // while filled face boxes open the lower rows only.
  return row == rules.RowPentaro ||
         (upperBoxScored && prompts[row] > 0 &&
          (rules.LastColumn == 0 || facts.ScoredPentaroBoxes == 3)) ||
         lowerSectionFull || (facts.PentaroFaceBoxesFilled && lowerBox);
}

bool LowerSectionFullAt(const RuleSet& rules, int lowerBoxesFilled) {
  // LowerBoxesFilled is one count for the whole sheet, so with LastColumn 2 it runs over the
  // columns together up to 21.
  return rules.LastColumn == 2 ? lowerBoxesFilled >= 21 : lowerBoxesFilled >= 7;
}

void AddTo(Cell& cell, int amount) { cell = CellValue(cell) + amount; }

void RecomputeTotals(ScoringState& s, int col) {
  ScoreSheet& sheet = s.Sheet;
  sheet.TtlColumnScore[col] = CellValue(sheet.TtlUpperScore[col]) +
                              CellValue(sheet.TtlUpperBonus[col]) +
                              CellValue(sheet.TtlLowerScore[col]) + CellValue(sheet.PntrBonus[col]);
  s.GameTotal = 0;
  for (int k = 0; k < SheetColumns; ++k) {
    // The multiplier weighs the box points; both bonuses are added as earned.
    const int points = CellValue(sheet.TtlLowerScore[k]) + CellValue(sheet.TtlUpperScore[k]);
    // Column index 2 with 100 lower and 70 upper points and a Pentaro bonus of 100 gives 170 * 3 +
    // 100 = 610.
    const int adjusted = points * (k + 1) + CellValue(sheet.PntrBonus[k]) +
                         CellValue(sheet.TtlUpperBonus[k]);
    sheet.TtlAdjustedScore[k] = adjusted;
    s.GameTotal += adjusted;
  }
  sheet.ProgScore = s.GameTotal;
}
}  // namespace

void ScoreBox(ScoringState& s, const RuleSet& rules, const PromptValues& prompts,
              const PentaroFacts& facts, int box, Feedback& feedback) {
  const int col = BoxColumn(box);
  const int row = BoxRow(box);
  s.UpperBoxScored = row < UpperRows;
  s.PentaroBonusDue = false;
  s.LowerSectionFull = false;
  if (!s.UpperBoxScored) s.LowerBoxesFilled += 1;
  // The count already includes this box, so the box that completes the section can itself earn the
  // bonus.
  s.LowerSectionFull = LowerSectionFullAt(rules, s.LowerBoxesFilled);

  s.PentaroBonusDue =
      DecidePentaroBonus(s.UpperBoxScored, s.LowerSectionFull, rules, prompts, facts, row);
  ScoreSheet& sheet = s.Sheet;
  if (s.PentaroBonusDue) {
    feedback.PlaySoundEvent(SoundEvent::SndPentaroBonusScored);
    AddTo(sheet.PntrBonus[col], PentaroBonusStep);
  }

  const int value = prompts[row];
  sheet.StoredResult[box] = value;
  if (value == 0) feedback.PlaySoundEvent(SoundEvent::SndScoredAZero);

  if (s.UpperBoxScored) {
    AddTo(sheet.TtlUpperScore[col], value);
    if (CellValue(sheet.TtlUpperScore[col]) >= rules.UpperBonusThreshold) {
      feedback.PlaySoundEvent(SoundEvent::SndUpperBonusScored);
      // Assigned, not added: a later upper box in the same column leaves the bonus counted once.
      sheet.TtlUpperBonus[col] = rules.UpperBonusScore;
    }
  } else {
    AddTo(sheet.TtlLowerScore[col], value);
  }
  RecomputeTotals(s, col);
  UpdateBonusTooltips(s, rules);
}

bool EarnsPentaroBonus(const ScoringState& s, const RuleSet& rules, const PromptValues& prompts,
                       const PentaroFacts& facts, int box) {
  const int row = BoxRow(box);
  const bool upper = row < UpperRows;
  // A lower box is counted in advance, because the state here is the one before ScoreBox
  // increments it.
  const bool lowerFull = LowerSectionFullAt(rules, s.LowerBoxesFilled + (upper ? 0 : 1));
  return DecidePentaroBonus(upper, lowerFull, rules, prompts, facts, row);
}

void UpdateBonusTooltips(ScoringState& s, const RuleSet& rules) {
  for (int k = 0; k < SheetColumns; ++k) {
    s.UpperBonusScored[k] = s.Sheet.TtlUpperBonus[k].has_value();
    // Zero or less once the upper total has reached the threshold.
    s.UpperBonusNeeded[k] = rules.UpperBonusThreshold - CellValue(s.Sheet.TtlUpperScore[k]);
  }
}
