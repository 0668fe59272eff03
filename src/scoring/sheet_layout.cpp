/*
 * A layout is put together from two independent choices: the dice count sets the dice places and
 * the vertical measures, and the column count sets the horizontal ones. The two groups of fields
 * do not overlap and together fill the whole struct, so a new field needs a value in both helpers
 * of its group.
 */
#include "scoring/sheet_layout.h"

namespace {
// Rows in a group are 240 apart. Row 6 starts 960 below row 5, and the later groups start 360
// below the row before them, as from 2640 to 3000.
constexpr std::array<int, SheetRows> kRowTops{0,    240,  480,  720,  960,  1200, 2160,
                                              2400, 2640, 3000, 3240, 3480, 3840, 4080,
                                              4320, 4680, 4920, 5160, 5400, 5760};
constexpr std::array<int, 3> kTotalsLefts{1440, 1920, 2400};

void LayOutClassicSheet(SheetLayout& l) {
  // Five dice are in view; the sixth still has a place, but out of sight.
  l.dice = {{{200, 200}, {1200, 200}, {700, 1200}, {1200, 2200}, {200, 2200}, {-OutOfSight, 2200}}};
  l.lowerTotalsTop = 4200;
  l.tallFrameHeight = 4092;
  l.pentaroBonusLabelLeft = 0;
  l.pntrBonusLeft = kTotalsLefts;
  l.totalColumnTop = 840;
  l.adjustedTop = 1200;
}

void LayOutSixDiceSheet(SheetLayout& l) {
  l.dice = {{{200, 200}, {1200, 200}, {200, 1200}, {1200, 1200}, {200, 2200}, {1200, 2200}}};
  l.tallFrameHeight = 6132;
  l.lowerTotalsTop = 6120;
  l.pentaroBonusLabelLeft = OutOfSight;
  l.pntrBonusLeft = {OutOfSight, OutOfSight, OutOfSight};
  l.totalColumnTop = 480;
  l.adjustedTop = 840;
}

void LayOutSingleColumn(SheetLayout& l) {
  l.scoreCol2Left = -OutOfSight;
  l.scoreCol3Left = -OutOfSight;
  l.promptLeft = 5640;
  l.buttonsLeft = 6480;
  l.lowerTotalsWidth = 1815;
  l.adjustedLabelLeft = -OutOfSight;
  l.adjustedLeft = {-OutOfSight, -OutOfSight, -OutOfSight};
}

void LayOutTripleColumns(SheetLayout& l) {
  l.scoreCol2Left = 5640;
  l.scoreCol3Left = 6120;
  l.promptLeft = 6600;
  l.buttonsLeft = 7440;
  l.lowerTotalsWidth = 2772;
  l.adjustedLeft = kTotalsLefts;
  l.adjustedLabelLeft = 120;
}
}  // namespace

SheetLayout LayOutSheet(GameVariant variant) {
  SheetLayout layout;
  if (IsSixDice(variant))
    LayOutSixDiceSheet(layout);
  else
    LayOutClassicSheet(layout);
  if (IsTriple(variant))
    LayOutTripleColumns(layout);
  else
    LayOutSingleColumn(layout);
  return layout;
}

// A row outside 0..19 throws std::out_of_range.
int RowTop(int row) { return kRowTops.at(row); }
