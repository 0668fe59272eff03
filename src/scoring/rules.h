// The four variants and the constants of the one in force.
#pragma once

#include <QString>
#include <QtGlobal>

enum class GameVariant : qint16 {
  ClassicSingle = 0,
  ClassicTriple = 1,
  SixDiceSingle = 2,
  SixDiceTriple = 3,
};

inline constexpr int VariantCount = 4;

bool IsSixDice(GameVariant variant);
bool IsTriple(GameVariant variant);
// "Classic Single" .. "Six Dice Triple", as the Hall of Fame shows them.
QString VariantCaption(GameVariant variant);
// "&Classic Pentaro" .. "Six Dice Triple &Pentaro", the variant menu's items.
QString VariantMenuCaption(GameVariant variant);
// Boxes to fill in a game: 13, 39, 20 or 60.
int BoxesToFill(GameVariant variant);

// Every field starts at 0; a field the sheet in force does not use keeps the
// value it last had and nothing reads it.
struct RuleSet {
  qint16 DiceCount = 0;
  qint16 LastDie = 0;
  qint16 LastRow = 0;
  qint16 LastColumn = 0;
  qint16 LastTurn = 0;
  qint16 UpperBonusThreshold = 0;
  qint16 UpperBonusScore = 0;
  qint16 PentaroScore = 0;
  qint16 FullHouseScore = 0;
  qint16 SmallStraightScore = 0;
  qint16 StraightScore = 0;
  qint16 LowStraightScore = 0;
  qint16 HighStraightScore = 0;
  qint16 FullStraightScore = 0;
  qint16 RowOnePair = 0;
  qint16 RowTwoPair = 0;
  qint16 RowThreePair = 0;
  qint16 RowThreeOfAKind = 0;
  qint16 RowFourOfAKind = 0;
  qint16 RowFullHouse = 0;
  qint16 RowSmallStraight = 0;
  qint16 RowStraight = 0;
  qint16 RowFiveOfAKind = 0;
  qint16 RowLowStraight = 0;
  qint16 RowHighStraight = 0;
  qint16 RowFullStraight = 0;
  qint16 RowHut = 0;
  qint16 RowHouse = 0;
  qint16 RowTower = 0;
  qint16 RowPentaro = 0;
  qint16 RowChance = 0;

  bool IsClassic() const { return LastDie == 4; }
};

// Fills the rules for currentVariant; reads LastColumn, so the sheet must be
// set up first. A variant outside 0..3 leaves the rules as they are.
void SetRules(RuleSet& rules, int currentVariant);
