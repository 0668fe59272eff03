// Where the parts of the game window that move with the variant stand, in
// twips. Everything else keeps its design place.
#pragma once

#include <array>

#include "scoring/rules.h"
#include "scoring/score_sheet.h"

// A left edge this far out means "moved out of sight".
inline constexpr int OutOfSight = 20000;
inline bool IsOutOfSight(int left) { return left <= -OutOfSight || left >= OutOfSight; }

struct TwipPoint {
  int left = 0;
  int top = 0;
};

struct SheetLayout {
  std::array<TwipPoint, 6> dice{};   // picLiveDice(0..5) inside FrmForDice
  int tallFrameHeight = 0;           // frmScoreDescription, frmScoreCol1..3, frmPrompt
  int scoreCol2Left = 0;
  int scoreCol3Left = 0;
  int promptLeft = 0;
  int buttonsLeft = 0;               // cmdExit, cmdScores, cmdOops, cmdNewGame
  int lowerTotalsTop = 0;
  int lowerTotalsWidth = 0;
  int pentaroBonusLabelLeft = 0;     // lblPentaroBonus
  std::array<int, 3> pntrBonusLeft{};
  int totalColumnTop = 0;            // lblTotalColumn and lblTtlColumnScore(0..2)
  int adjustedTop = 0;               // lblAdjustedTotal and lblTtlAdjustedScore(0..2)
  int adjustedLabelLeft = 0;
  std::array<int, 3> adjustedLeft{};
};

SheetLayout LayOutSheet(GameVariant variant);

// The top of row 0..19 inside the tall frames; rows are grouped with wider gaps.
int RowTop(int row);
inline constexpr int TotalUpperTop = 1440;
inline constexpr int UpperBonusTop = 1800;
