#include "scoring/score_sheet.h"

#include <array>

namespace {
constexpr std::array<const char*, 13> kClassicCaptions{
    "One's", "Two's", "Three's", "Four's", "Five's", "Six's", "3 Of A Kind",
    "4 Of A Kind", "Full House", "Small Straight", "Straight", "Pentaro", "Chance"};

constexpr std::array<const char*, 20> kSixDiceCaptions{
    "One's",        "Two's",        "Three's",     "Four's",        "Five's",
    "Six's",        "1 Pair",       "2 Pair",      "3 Pair",        "3 Of A Kind",
    "4 Of A Kind",  "5 Of A Kind",  "Low Straight", "High Straight", "Full Straight",
    "Hut (2 + 3)",  "House (3 + 3)", "Tower (4 + 2)", "Pentaro",     "Chance"};
}  // namespace

QString ClassicRowCaption(int row) { return QString::fromLatin1(kClassicCaptions.at(row)); }
QString SixDiceRowCaption(int row) { return QString::fromLatin1(kSixDiceCaptions.at(row)); }
