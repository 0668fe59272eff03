/*
 * Finds the boxes that the keyboard can move to on the score sheet. StepToOpenBox sends vertical
 * steps to a walk along the column and sideways steps to a search of the columns in that
 * direction, and both accept a box only if IsOpenBox does. A step that finds nothing returns the
 * box it was given.
 */
#include "scoring/box_navigation.h"

#include <cstdlib>

bool IsVariantBox(const RuleSet& rules, int box) {
  if (box < 0 || box > LastBox) return false;
  return BoxRow(box) <= rules.LastRow && BoxColumn(box) <= rules.LastColumn;
}

bool IsOpenBox(const ScoreSheet& sheet, const RuleSet& rules, int box) {
  // The range check comes first, so StoredResult is not indexed with a box off the sheet.
  return IsVariantBox(rules, box) && !sheet.StoredResult[box];
}

int FirstOpenBox(const ScoreSheet& sheet, const RuleSet& rules) {
  for (int col = 0; col <= rules.LastColumn; ++col)
    for (int row = 0; row <= rules.LastRow; ++row)
      if (IsOpenBox(sheet, rules, BoxIndex(row, col))) return BoxIndex(row, col);
  return -1;
}

namespace {
int StepInColumn(const ScoreSheet& sheet, const RuleSet& rules, int box, int dir) {
  const int col = BoxColumn(box);
  for (int row = BoxRow(box) + dir; row >= 0 && row <= rules.LastRow; row += dir)
    if (IsOpenBox(sheet, rules, BoxIndex(row, col))) return BoxIndex(row, col);
  return box;
}

// The open box of `col` nearest to `row`, or -1.
int NearestInColumn(const ScoreSheet& sheet, const RuleSet& rules, int col, int row) {
  int best = -1;
  for (int r = 0; r <= rules.LastRow; ++r) {
    if (!IsOpenBox(sheet, rules, BoxIndex(r, col))) continue;
    // The strict comparison keeps the upper box on a tie: from row 4, open rows 2 and 6 are both 2
    // away and row 2 wins.
    if (best < 0 || std::abs(r - row) < std::abs(BoxRow(best) - row)) best = BoxIndex(r, col);
  }
  return best;
}

int StepAcross(const ScoreSheet& sheet, const RuleSet& rules, int box, int dir) {
  for (int col = BoxColumn(box) + dir; col >= 0 && col <= rules.LastColumn; col += dir) {
    const int found = NearestInColumn(sheet, rules, col, BoxRow(box));
    if (found >= 0) return found;
  }
  return box;
}
}  // namespace

int StepToOpenBox(const ScoreSheet& sheet, const RuleSet& rules, int box, BoxStep step) {
  if (!IsVariantBox(rules, box)) return box;
  switch (step) {
    case BoxStep::Up: return StepInColumn(sheet, rules, box, -1);
    case BoxStep::Down: return StepInColumn(sheet, rules, box, +1);
    case BoxStep::Left: return StepAcross(sheet, rules, box, -1);
    case BoxStep::Right: return StepAcross(sheet, rules, box, +1);
  }
  return box;
}
