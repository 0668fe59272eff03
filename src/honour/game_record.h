// One finished game as the statistics keep it: when, who, which variant, how
// it was played, every box and the total.
#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <array>

#include "scoring/rules.h"
#include "scoring/score_sheet.h"

// How a game was played. Only a game with none of these counts as unaided;
// a game can be more than one kind (advised and fudged).
enum class GameKind : quint8 {
  Unaided = 0,
  Advised = 1,
  Fudged = 2,
  AgainstOpponents = 4,
};
inline constexpr int GameKindCount = 4;  // the kinds a player can pick to see
inline constexpr std::array<GameKind, GameKindCount> AllGameKinds{
    GameKind::Unaided, GameKind::Advised, GameKind::Fudged, GameKind::AgainstOpponents};
// "Unaided", "Advised", "Fudged", "Against opponents": the English words of
// the exported file, whatever the game's language.
QString GameKindCaption(GameKind kind);
// The same in the game's language, for the statistics window.
QString GameKindShownCaption(GameKind kind);

// The most boxes a sheet has: three columns of twenty.
inline constexpr int MaxRecordedBoxes = SheetRows * SheetColumns;

struct GameRecord {
  QDate Date;
  QString Name;
  GameVariant Variant = GameVariant::ClassicSingle;
  bool Advised = false;
  bool Fudged = false;
  bool AgainstOpponents = false;
  qint16 Total = 0;
  qint8 UpperBonuses = 0;  // columns whose upper section earned the bonus
  bool PentaroScored = false;  // a Pentaro box holds a score above 0
  // The variant's boxes, row by row down the first column, then the next
  // column: BoxesToFill(Variant) of them; the rest are 0.
  std::array<qint16, MaxRecordedBoxes> Boxes{};

  int BoxCount() const { return BoxesToFill(Variant); }
  // True when the game belongs to the kind: Unaided only without any flag.
  bool IsKind(GameKind kind) const;
  bool operator==(const GameRecord&) const = default;
};

// The rows and columns a variant's sheet uses.
int RecordedRows(GameVariant variant);     // 13 or 20
int RecordedColumns(GameVariant variant);  // 1 or 3
// The sheet's row of the Pentaro box in a variant.
int PentaroRow(GameVariant variant);

// The record of a finished sheet.
GameRecord RecordOfSheet(const ScoreSheet& sheet, GameVariant variant, int total, const QString& name,
                         const QDate& date, bool advised, bool fudged, bool againstOpponents);
