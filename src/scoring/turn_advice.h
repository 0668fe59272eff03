// What the best play does with the roll on the table.
#pragma once

#include <array>
#include <limits>

#include "scoring/dice_multisets.h"
#include "scoring/score_sheet.h"

inline constexpr double NoAdvice = std::numeric_limits<double>::quiet_NaN();

struct TurnAdvice {
  // Roll again keeping Keep, or score the roll in BestBox now.
  bool ScoreNow = true;
  FaceCounts Keep{};
  // The best box for the roll as it stands, a BoxIndex; -1 when none is empty.
  int BestBox = -1;
  // Points still to come with the best play, this roll's box included.
  double Expected = 0;
  // Points still to come if the roll is scored in each box now; NaN where it cannot be.
  std::array<double, SheetRows * SheetColumns> BoxExpected;

  TurnAdvice() { BoxExpected.fill(NoAdvice); }
};
