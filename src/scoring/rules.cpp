/*
 * Keeps the fixed numbers of the four variants and writes them into a RuleSet. SetRules picks one
 * of two fillers, which single and triple play share, and the filler derives the last turn from
 * the LastColumn already in the rules. The caption and box-count functions index one table by the
 * enum's value instead.
 */
#include "scoring/rules.h"

#include <QCoreApplication>

#include <array>

namespace {
struct VariantText {
  const char* caption;
  const char* menuCaption;
  int boxes;
};

// Entries stand in the order of the GameVariant values. QT_TRANSLATE_NOOP only marks a text for
// extraction, so the lookups must translate under the same "Variants" context.
constexpr std::array<VariantText, VariantCount> kVariants{{
    {QT_TRANSLATE_NOOP("Variants", "Classic Single"), QT_TRANSLATE_NOOP("Variants", "&Classic Pentaro"), 13},
    {QT_TRANSLATE_NOOP("Variants", "Classic Triple"), QT_TRANSLATE_NOOP("Variants", "Classic &Triple Pentaro"), 39},
    {QT_TRANSLATE_NOOP("Variants", "Six Dice Single"), QT_TRANSLATE_NOOP("Variants", "&Six Dice Pentaro"), 20},
    {QT_TRANSLATE_NOOP("Variants", "Six Dice Triple"), QT_TRANSLATE_NOOP("Variants", "Six Dice Triple &Pentaro"), 60},
}};

// LastTurn counts from 0: 13 rows in 3 columns make 39 boxes, hence 38. The threshold 63 is three
// dice of each face, 3 x 21.
void SetClassicRules(RuleSet& r) {
  r.RowThreeOfAKind = 6;
  r.RowFourOfAKind = 7;
  r.RowFullHouse = 8;
  r.RowSmallStraight = 9;
  r.RowStraight = 10;
  r.RowPentaro = 11;
  r.RowChance = 12;
  r.SmallStraightScore = 30;
  r.StraightScore = 40;
  r.FullHouseScore = 25;
  r.PentaroScore = 50;
  r.UpperBonusScore = 35;
  r.LastRow = 12;
  r.LastDie = 4;
  r.DiceCount = 5;
  r.UpperBonusThreshold = 63;
  r.LastTurn = r.LastColumn == 2 ? 38 : 12;
}

// Classic-only fields are not reset: after a switch RowFullHouse is still 8, the number
// RowThreePair takes here.
void SetSixDiceRules(RuleSet& r) {
  r.RowOnePair = 6;
  r.RowTwoPair = 7;
  r.RowThreePair = 8;
  r.RowThreeOfAKind = 9;
  r.RowFourOfAKind = 10;
  r.RowFiveOfAKind = 11;
  r.RowLowStraight = 12;
  r.RowHighStraight = 13;
  r.RowFullStraight = 14;
  r.RowHut = 15;
  r.RowHouse = 16;
  r.RowTower = 17;
  r.RowPentaro = 18;
  r.RowChance = 19;
  r.LowStraightScore = 20;
  r.HighStraightScore = 21;
  r.FullStraightScore = 30;
  r.PentaroScore = 100;
  r.UpperBonusScore = 50;
  r.LastRow = 19;
  r.LastDie = 5;
  r.DiceCount = 6;
  r.UpperBonusThreshold = 84;
  r.LastTurn = r.LastColumn != 0 ? 59 : 19;
}
}  // namespace

bool IsSixDice(GameVariant variant) {
  return variant == GameVariant::SixDiceSingle || variant == GameVariant::SixDiceTriple;
}

bool IsTriple(GameVariant variant) {
  return variant == GameVariant::ClassicTriple || variant == GameVariant::SixDiceTriple;
}

// Throws std::out_of_range for a value outside the table, whereas SetRules ignores one.
QString VariantCaption(GameVariant variant) {
  return QCoreApplication::translate("Variants", kVariants.at(static_cast<int>(variant)).caption);
}

QString VariantMenuCaption(GameVariant variant) {
  return QCoreApplication::translate("Variants", kVariants.at(static_cast<int>(variant)).menuCaption);
}

int BoxesToFill(GameVariant variant) { return kVariants.at(static_cast<int>(variant)).boxes; }

// With LastColumn still 0, variant 1 would get LastTurn 12 instead of 38.
void SetRules(RuleSet& rules, int currentVariant) {
  if (currentVariant == 0 || currentVariant == 1)
    SetClassicRules(rules);
  else if (currentVariant == 2 || currentVariant == 3)
    SetSixDiceRules(rules);
}
