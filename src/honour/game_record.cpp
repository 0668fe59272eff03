/*
 * Turns a finished score sheet into a flat record that can be compared and stored, and names the
 * kinds of game. RecordOfSheet takes the sheet's shape from helpers that depend on the variant
 * alone, then walks the boxes once, noting bonuses and a Pentaro on the way.
 */
#include "honour/game_record.h"

#include <QCoreApplication>

namespace {
// QT_TRANSLATE_NOOP marks a word for the translators but returns it unchanged, so one literal
// serves both the exported and the translated caption.
const char* KindWord(GameKind kind) {
  switch (kind) {
    case GameKind::Unaided: return QT_TRANSLATE_NOOP("GameKinds", "Unaided");
    case GameKind::Advised: return QT_TRANSLATE_NOOP("GameKinds", "Advised");
    case GameKind::Fudged: return QT_TRANSLATE_NOOP("GameKinds", "Fudged");
    case GameKind::AgainstOpponents: return QT_TRANSLATE_NOOP("GameKinds", "Against opponents");
  }
  return "";
}
}  // namespace

QString GameKindCaption(GameKind kind) { return QLatin1String(KindWord(kind)); }

QString GameKindShownCaption(GameKind kind) { return QCoreApplication::translate("GameKinds", KindWord(kind)); }

bool GameRecord::IsKind(GameKind kind) const {
  switch (kind) {
    case GameKind::Unaided: return !Advised && !Fudged && !AgainstOpponents;
    case GameKind::Advised: return Advised;
    case GameKind::Fudged: return Fudged;
    case GameKind::AgainstOpponents: return AgainstOpponents;
  }
  return false;
}

int RecordedRows(GameVariant variant) { return IsSixDice(variant) ? 20 : 13; }
int RecordedColumns(GameVariant variant) { return IsTriple(variant) ? 3 : 1; }

int PentaroRow(GameVariant variant) {
  // The row is read from a scratch rule set instead of being repeated here. LastColumn counts from
  // 0, so a triple sheet gives 2.
  RuleSet rules;
  rules.LastColumn = static_cast<qint16>(RecordedColumns(variant) - 1);
  SetRules(rules, static_cast<int>(variant));
  return rules.RowPentaro;
}

GameRecord RecordOfSheet(const ScoreSheet& sheet, GameVariant variant, int total, const QString& name,
                         const QDate& date, bool advised, bool fudged, bool againstOpponents) {
  GameRecord r;
  r.Date = date;
  r.Name = name;
  r.Variant = variant;
  r.Advised = advised;
  r.Fudged = fudged;
  r.AgainstOpponents = againstOpponents;
  // Clamped before the cast, which would otherwise wrap: 40000 is kept as 32767.
  r.Total = static_cast<qint16>(qBound(0, total, 32767));
  const int rows = RecordedRows(variant);
  const int pentaroRow = PentaroRow(variant);
  // k runs on across the columns without gaps, so a box lands at col * rows + row: row 3 of column
  // 2 on a twenty-row sheet goes to 43.
  int k = 0;
  for (int col = 0; col < RecordedColumns(variant); ++col) {
    if (CellValue(sheet.TtlUpperBonus[col]) > 0) ++r.UpperBonuses;
    for (int row = 0; row < rows; ++row) {
      const int value = CellValue(sheet.Box(row, col));
      r.Boxes[k++] = static_cast<qint16>(qBound(0, value, 9999));
      if (row == pentaroRow && value > 0) r.PentaroScored = true;
    }
  }
  return r;
}
