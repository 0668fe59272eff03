// The score sheet: 3 columns x 20 rows of boxes and the totals of each column.
// A cell is empty or holds one whole number; an empty cell reads as 0.
#pragma once

#include <QString>

#include <array>
#include <optional>

using Cell = std::optional<int>;

inline int CellValue(const Cell& cell) { return cell.value_or(0); }
// The caption a label shows for the cell: empty, or the decimal digits.
inline QString CellText(const Cell& cell) {
  return cell ? QString::number(*cell) : QString();
}

inline constexpr int SheetRows = 20;
inline constexpr int SheetColumns = 3;
inline constexpr int LastBox = 59;
inline constexpr int UpperRows = 6;

// BoxIndex = row + 20 x column.
constexpr int BoxIndex(int row, int column) { return row + SheetRows * column; }
constexpr int BoxColumn(int box) { return box >= 40 ? 2 : box >= 20 ? 1 : 0; }
constexpr int BoxRow(int box) { return box - SheetRows * BoxColumn(box); }

struct ScoreSheet {
  std::array<Cell, SheetRows * SheetColumns> StoredResult{};
  std::array<Cell, SheetColumns> TtlUpperScore{};
  std::array<Cell, SheetColumns> TtlUpperBonus{};
  std::array<Cell, SheetColumns> TtlLowerScore{};
  std::array<Cell, SheetColumns> PntrBonus{};
  std::array<Cell, SheetColumns> TtlColumnScore{};
  std::array<Cell, SheetColumns> TtlAdjustedScore{};
  Cell ProgScore;  // the running game total beside "Total"

  Cell& Box(int row, int column) { return StoredResult.at(BoxIndex(row, column)); }
  const Cell& Box(int row, int column) const { return StoredResult.at(BoxIndex(row, column)); }
  // Empties every box and every total.
  void Clear() { *this = ScoreSheet{}; }
  bool operator==(const ScoreSheet&) const = default;
};

// Row captions of each sheet, rows 0..12 classic and 0..19 six dice.
QString ClassicRowCaption(int row);
QString SixDiceRowCaption(int row);
