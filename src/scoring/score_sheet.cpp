/*
 * Turns a row number into its translated caption, from one list for the classic sheet and one for
 * the six-dice sheet. The lists hold the source texts and the functions translate on each call, so
 * a caption follows the translator installed at that moment. A text's position is the row number
 * set in the RuleSet, so reordering a list means renumbering the rules as well.
 */
#include "scoring/score_sheet.h"

#include <QCoreApplication>

#include <array>

namespace {
// The captions of the sheet's rows, top to bottom.
constexpr std::array<const char*, 13> kClassicCaptions{
    QT_TRANSLATE_NOOP("ScoreSheet", "One's"),       QT_TRANSLATE_NOOP("ScoreSheet", "Two's"),
    QT_TRANSLATE_NOOP("ScoreSheet", "Three's"),     QT_TRANSLATE_NOOP("ScoreSheet", "Four's"),
    QT_TRANSLATE_NOOP("ScoreSheet", "Five's"),      QT_TRANSLATE_NOOP("ScoreSheet", "Six's"),
    QT_TRANSLATE_NOOP("ScoreSheet", "3 Of A Kind"), QT_TRANSLATE_NOOP("ScoreSheet", "4 Of A Kind"),
    QT_TRANSLATE_NOOP("ScoreSheet", "Full House"),  QT_TRANSLATE_NOOP("ScoreSheet", "Small Straight"),
    QT_TRANSLATE_NOOP("ScoreSheet", "Straight"),    QT_TRANSLATE_NOOP("ScoreSheet", "Pentaro"),
    QT_TRANSLATE_NOOP("ScoreSheet", "Chance")};

// Rows 0 to 5 match the classic list, but from 6 on a number can mean another row: 8 is "3 Pair"
// here and "Full House" there.
constexpr std::array<const char*, 20> kSixDiceCaptions{
    QT_TRANSLATE_NOOP("ScoreSheet", "One's"),         QT_TRANSLATE_NOOP("ScoreSheet", "Two's"),
    QT_TRANSLATE_NOOP("ScoreSheet", "Three's"),       QT_TRANSLATE_NOOP("ScoreSheet", "Four's"),
    QT_TRANSLATE_NOOP("ScoreSheet", "Five's"),        QT_TRANSLATE_NOOP("ScoreSheet", "Six's"),
    QT_TRANSLATE_NOOP("ScoreSheet", "1 Pair"),        QT_TRANSLATE_NOOP("ScoreSheet", "2 Pair"),
    QT_TRANSLATE_NOOP("ScoreSheet", "3 Pair"),        QT_TRANSLATE_NOOP("ScoreSheet", "3 Of A Kind"),
    QT_TRANSLATE_NOOP("ScoreSheet", "4 Of A Kind"),   QT_TRANSLATE_NOOP("ScoreSheet", "5 Of A Kind"),
    QT_TRANSLATE_NOOP("ScoreSheet", "Low Straight"),  QT_TRANSLATE_NOOP("ScoreSheet", "High Straight"),
    QT_TRANSLATE_NOOP("ScoreSheet", "Full Straight"), QT_TRANSLATE_NOOP("ScoreSheet", "Hut (2 + 3)"),
    QT_TRANSLATE_NOOP("ScoreSheet", "House (3 + 3)"), QT_TRANSLATE_NOOP("ScoreSheet", "Tower (4 + 2)"),
    QT_TRANSLATE_NOOP("ScoreSheet", "Pentaro"),       QT_TRANSLATE_NOOP("ScoreSheet", "Chance")};
}  // namespace

// at() throws std::out_of_range past row 12, so the caller must choose the function by the sheet
// in force.
QString ClassicRowCaption(int row) {
  return QCoreApplication::translate("ScoreSheet", kClassicCaptions.at(row));
}
QString SixDiceRowCaption(int row) {
  return QCoreApplication::translate("ScoreSheet", kSixDiceCaptions.at(row));
}
