// The colours of the game window: the 24 slots the settings file keeps, the
// parts of the window they paint, and the parts that follow other parts.
//
// A colour is 0x00BBGGRR (red in the low byte). The model holds one colour per
// part or family (a family, such as the 60 score boxes, always shares one
// colour, shown or hidden); the window paints exactly what the model holds and
// keeps no colour of its own. A slot's value is read back from its part, so a
// right-click change is saved with no other record.
#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

inline constexpr int ColourSlotCount = 24;
using ColourScheme = std::array<quint32, ColourSlotCount>;

// The largest colour a slot can hold: white.
inline constexpr quint32 MaxColour = 0x00FFFFFF;

// Slots 3, 4 and 5 paint nothing and are kept as "not used".
inline constexpr bool IsUnusedSlot(int slot) { return slot >= 3 && slot <= 5; }

// The default set: dark green window, light green button and boxes, tan row
// captions, pale green prompts, yellow totals.
ColourScheme DefaultColourScheme();

// Every part of the window that carries a colour of this model. "Back" is the
// background; the three texts are foreground colours.
enum class ColourPart {
  WindowBack,         // the client area
  FrmForDice,
  CmdRollEm,
  LblTotalScore,
  LblProgScore,       // follows LblTotalScore
  LblRoll,
  LblRollNumber,      // follows LblRoll
  GreetingBack,
  GreetingText,
  ScoreValues,        // lblScoreValue(0..19)
  StoredResults,      // lblStoredResult(0..59)
  Prompts,            // lblPrompt(0..19)
  TotalUpperBack,
  TotalUpperText,
  UpperBonusBack,
  UpperBonusText,
  TtlUpperScores,     // each of the six per-column total arrays, 3 members
  TtlUpperBonuses,
  TtlLowerScores,
  PntrBonuses,
  TtlColumnScores,
  TtlAdjustedScores,
  FrmPrompt,
  SheetFrames,        // frmScoreDescription, frmScoreCol1..3: follow the window
  FrmLowerTotals,     // follows the window
  LowerCaptions,      // "Total Lower", "Pentaro Bonus", ... : follow the window
};
inline constexpr int ColourPartCount = static_cast<int>(ColourPart::LowerCaptions) + 1;

// The part a slot paints and is read back from; none for slots 3..5.
std::optional<ColourPart> SlotPart(int slot);

class ColourModel {
public:
  // Starts with the default set applied.
  ColourModel();

  quint32 Colour(ColourPart part) const { return m_colours[Index(part)]; }
  void SetColour(ColourPart part, quint32 colour) { m_colours[Index(part)] = colour & MaxColour; }

  // Paints every part of the slot table with its slot's colour, then
  // MatchLinkedColours().
  void ApplyColourScheme(const ColourScheme& scheme);
  // Every linked part takes the colour of the part it follows.
  void MatchLinkedColours();
  // The scheme as the parts carry it now; 0 in the unused slots.
  ColourScheme ReadBackScheme() const;

private:
  static int Index(ColourPart part) { return static_cast<int>(part); }
  std::array<quint32, ColourPartCount> m_colours{};
};
