/*
 * One table ties the slots of a scheme to the parts they paint, and both applying a scheme and
 * reading it back walk that table. Parts without a slot take their colour from a leader through a
 * second table, after the slots are painted.
 */
#include "settings/colour_scheme.h"

namespace {
constexpr quint32 DarkGreen = 0x00004000;
constexpr quint32 LightGreen = 0x0080FF80;
constexpr quint32 Yellow = 0x0000FFFF;
// Red is in the low byte, so this is red 9E, green 7E, blue 49.
constexpr quint32 Tan = 0x00497E9E;
constexpr quint32 PaleGreen = 0x00C0FFC0;

using P = ColourPart;
// The part of every slot; slots 3..5 (nullopt) paint nothing.
const std::array<std::optional<ColourPart>, ColourSlotCount> kSlotParts{
    P::WindowBack,     P::FrmForDice,      P::CmdRollEm,      std::nullopt,
    std::nullopt,      std::nullopt,       P::LblTotalScore,  P::TtlLowerScores,
    P::LblRoll,        P::PntrBonuses,     P::GreetingBack,   P::GreetingText,
    P::ScoreValues,    P::StoredResults,   P::Prompts,        P::TotalUpperBack,
    P::TotalUpperText, P::UpperBonusBack,  P::UpperBonusText, P::TtlUpperScores,
    P::TtlUpperBonuses, P::FrmPrompt,      P::TtlColumnScores, P::TtlAdjustedScores,
};

struct Link {
  ColourPart part;
  ColourPart leader;
};
// No leader here follows another part, so a single pass in any order is enough. A chain of links
// would make the order matter.
constexpr std::array<Link, 5> kLinks{{
    {P::LblProgScore, P::LblTotalScore},
    {P::LblRollNumber, P::LblRoll},
    {P::SheetFrames, P::WindowBack},
    {P::FrmLowerTotals, P::WindowBack},
    {P::LowerCaptions, P::WindowBack},
}};
}  // namespace

ColourScheme DefaultColourScheme() {
  // The order is that of kSlotParts; the three zeros are slots 3 to 5.
  return {DarkGreen, DarkGreen, LightGreen, 0,         0,          0,
          LightGreen, Yellow,   LightGreen, Yellow,    DarkGreen,  Yellow,
          Tan,        LightGreen, PaleGreen, DarkGreen, Yellow,    DarkGreen,
          Yellow,     Yellow,   Yellow,     DarkGreen, Yellow,     Yellow};
}

std::optional<ColourPart> SlotPart(int slot) {
  // The range is checked first because operator[] on the array does not check it.
  if (slot < 0 || slot >= ColourSlotCount) return std::nullopt;
  return kSlotParts[slot];
}

ColourModel::ColourModel() { ApplyColourScheme(DefaultColourScheme()); }

void ColourModel::ApplyColourScheme(const ColourScheme& scheme) {
  for (int slot = 0; slot < ColourSlotCount; ++slot)
    if (const auto part = kSlotParts[slot]) SetColour(*part, scheme[slot]);
  // Must come after the loop, or the followers would copy the colours of the previous scheme.
  MatchLinkedColours();
}

void ColourModel::MatchLinkedColours() {
  for (const Link& link : kLinks) SetColour(link.part, Colour(link.leader));
}

// Linked parts have no slot, so a colour differing from their leader's is not in the result.
ColourScheme ColourModel::ReadBackScheme() const {
  ColourScheme scheme{};
  for (int slot = 0; slot < ColourSlotCount; ++slot)
    if (const auto part = kSlotParts[slot]) scheme[slot] = Colour(*part);
  return scheme;
}
