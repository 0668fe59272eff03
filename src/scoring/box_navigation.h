// Moving from box to box of the score sheet by keyboard: only the empty boxes
// of the variant in force can be reached, since only they can be scored.
#pragma once

#include "scoring/rules.h"
#include "scoring/score_sheet.h"

enum class BoxStep { Up, Down, Left, Right };

// The box is on the sheet of the variant in force (its row and its column).
bool IsVariantBox(const RuleSet& rules, int box);
// On the sheet and not yet scored.
bool IsOpenBox(const ScoreSheet& sheet, const RuleSet& rules, int box);
// The first open box, column by column, top to bottom; -1 on a full sheet.
int FirstOpenBox(const ScoreSheet& sheet, const RuleSet& rules);
// The open box one step away from `box`: up and down within its column, left
// and right to the nearest open box of the next column that has one (the row
// nearest to the box's own, the upper one on a tie). `box` itself when no
// open box lies that way, so a step off the edge stays put.
int StepToOpenBox(const ScoreSheet& sheet, const RuleSet& rules, int box, BoxStep step);
