// The colour model: the default set, the linked parts, and what each right
// press recolours through a chooser the test answers.
#include <gtest/gtest.h>

#include <vector>

#include "settings/colour_picking.h"
#include "settings/colour_scheme.h"
#include "recording_feedback.h"
#include "scripted_chooser.h"

namespace {

using P = ColourPart;

std::vector<ColourPart> AllParts() {
  std::vector<ColourPart> parts;
  for (int i = 0; i < ColourPartCount; ++i) parts.push_back(static_cast<ColourPart>(i));
  return parts;
}

// The parts whose colour differs between two models.
std::vector<ColourPart> Changed(const ColourModel& before, const ColourModel& after) {
  std::vector<ColourPart> changed;
  for (ColourPart part : AllParts())
    if (before.Colour(part) != after.Colour(part)) changed.push_back(part);
  return changed;
}

// The default set, as the player sees it by colour name.
TEST(ColourScheme, DefaultSetPaintsTheTable) {
  const ColourModel model;
  const struct {
    ColourPart part;
    quint32 colour;
  } expected[] = {
      {P::WindowBack, 0x004000},    {P::FrmForDice, 0x004000},     {P::CmdRollEm, 0x80FF80},
      {P::LblTotalScore, 0x80FF80}, {P::LblProgScore, 0x80FF80},   {P::LblRoll, 0x80FF80},
      {P::LblRollNumber, 0x80FF80}, {P::GreetingBack, 0x004000},   {P::GreetingText, 0x00FFFF},
      {P::ScoreValues, 0x497E9E},   {P::StoredResults, 0x80FF80},  {P::Prompts, 0xC0FFC0},
      {P::TotalUpperBack, 0x004000}, {P::TotalUpperText, 0x00FFFF}, {P::UpperBonusBack, 0x004000},
      {P::UpperBonusText, 0x00FFFF}, {P::TtlUpperScores, 0x00FFFF}, {P::TtlUpperBonuses, 0x00FFFF},
      {P::TtlLowerScores, 0x00FFFF}, {P::PntrBonuses, 0x00FFFF},   {P::TtlColumnScores, 0x00FFFF},
      {P::TtlAdjustedScores, 0x00FFFF}, {P::FrmPrompt, 0x004000},  {P::SheetFrames, 0x004000},
      {P::FrmLowerTotals, 0x004000}, {P::LowerCaptions, 0x004000},
  };
  ASSERT_EQ(std::size(expected), static_cast<size_t>(ColourPartCount)) << "every part checked";
  for (const auto& e : expected) EXPECT_EQ(model.Colour(e.part), e.colour) << static_cast<int>(e.part);
  EXPECT_EQ(model.ReadBackScheme(), DefaultColourScheme());
}

// Each slot paints its own part, and is read back from it.
TEST(ColourScheme, EverySlotPaintsAndReadsBackItsPart) {
  ColourScheme scheme{};
  for (int slot = 0; slot < ColourSlotCount; ++slot) scheme[slot] = IsUnusedSlot(slot) ? 0 : 0x100 + slot;
  ColourModel model;
  model.ApplyColourScheme(scheme);
  EXPECT_EQ(model.ReadBackScheme(), scheme);
  for (int slot = 0; slot < ColourSlotCount; ++slot)
    if (const auto part = SlotPart(slot)) {
      EXPECT_EQ(model.Colour(*part), scheme[slot]) << slot;
    }
  EXPECT_FALSE(SlotPart(3) || SlotPart(4) || SlotPart(5));
  // The linked parts follow their leaders.
  EXPECT_EQ(model.Colour(P::LblProgScore), scheme[6]);
  EXPECT_EQ(model.Colour(P::LblRollNumber), scheme[8]);
  for (ColourPart p : {P::SheetFrames, P::FrmLowerTotals, P::LowerCaptions})
    EXPECT_EQ(model.Colour(p), scheme[0]);
}

struct PressCase {
  const char* name;
  ColourPart pressed;
  std::vector<ColourPart> recoloured;  // in the order of the parts, not of painting
  int savedSlot;                       // -1: kept by no slot
};
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class RightPress : public ::testing::TestWithParam<PressCase> {};

constexpr quint32 Chosen = 0x123456;

// A press opens the chooser titled "Select a  Color" from the part's colour,
// and OK recolours exactly the parts of its row; the slot of the row saves it.
TEST_P(RightPress, RecoloursItsRow) {
  const PressCase& c = GetParam();
  ColourModel model;
  model.SetColour(c.pressed, 0x0A0B0C);  // a colour of its own to start the chooser from
  const ColourModel before = model;
  ScriptedChooser chooser;
  chooser.answers.push_back(Chosen);
  PickPartColour(model, c.pressed, chooser);
  ASSERT_EQ(chooser.shownColours, std::vector<quint32>{0x0A0B0C});
  EXPECT_EQ(chooser.titles, QStringList{QStringLiteral("\"Select a  Color\"")});
  EXPECT_EQ(chooser.titles.front().size(), 17);
  EXPECT_EQ(Changed(before, model), c.recoloured);
  for (ColourPart part : c.recoloured) EXPECT_EQ(model.Colour(part), Chosen);
  const ColourScheme saved = model.ReadBackScheme();
  for (int slot = 0; slot < ColourSlotCount; ++slot)
    EXPECT_EQ(saved[slot] == Chosen, slot == c.savedSlot) << "slot " << slot;
}

const PressCase kPressCases[] = {
    {"WindowBackground", P::WindowBack,
     {P::WindowBack, P::SheetFrames, P::FrmLowerTotals, P::LowerCaptions}, 0},
    {"DiceFrame", P::FrmForDice, {P::FrmForDice}, 1},
    {"RollButton", P::CmdRollEm, {P::CmdRollEm}, 2},
    {"TotalLabelAlone", P::LblTotalScore, {P::LblTotalScore}, 6},
    {"ProgressiveScoreAlone", P::LblProgScore, {P::LblProgScore}, -1},
    {"RollCaptionAndNumber", P::LblRoll, {P::LblRoll, P::LblRollNumber}, 8},
    {"RollNumberAndCaption", P::LblRollNumber, {P::LblRoll, P::LblRollNumber}, 8},
    {"GreetingBack", P::GreetingBack, {P::GreetingBack}, 10},
    {"RowCaptions", P::ScoreValues, {P::ScoreValues}, 12},
    {"ScoreBoxes", P::StoredResults, {P::StoredResults}, 13},
    {"Prompts", P::Prompts, {P::Prompts}, 14},
    {"TotalUpper", P::TotalUpperBack, {P::TotalUpperBack}, 15},
    {"UpperBonus", P::UpperBonusBack, {P::UpperBonusBack}, 17},
    {"UpperTotals", P::TtlUpperScores, {P::TtlUpperScores}, 19},
    {"UpperBonuses", P::TtlUpperBonuses, {P::TtlUpperBonuses}, 20},
    {"LowerTotals", P::TtlLowerScores, {P::TtlLowerScores}, 7},
    {"PentaroBonuses", P::PntrBonuses, {P::PntrBonuses}, 9},
    {"ColumnTotals", P::TtlColumnScores, {P::TtlColumnScores}, 22},
    {"AdjustedTotals", P::TtlAdjustedScores, {P::TtlAdjustedScores}, 23},
    {"PromptFrame", P::FrmPrompt, {P::FrmPrompt}, 21},
    {"LowerTotalsFrameAlone", P::FrmLowerTotals, {P::FrmLowerTotals}, -1},
};
INSTANTIATE_TEST_SUITE_P(Table, RightPress, ::testing::ValuesIn(kPressCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Cancel leaves every colour as it was.
TEST(ColourPicking, CancelChangesNothing) {
  ColourModel model;
  model.SetColour(P::LblProgScore, 0x111111);
  const ColourModel before = model;
  ScriptedChooser chooser;
  for (ColourPart part : AllParts())
    if (AnswersRightClick(part)) {
      EXPECT_EQ(PickPartColour(model, part, chooser), PickOutcome::Cancelled);
    }
  EXPECT_TRUE(Changed(before, model).empty());
}

// The text colours, the sheet frames and the captions that follow the window
// never open the chooser.
TEST(ColourPicking, PartsOutsideTheTableDoNotAnswer) {
  for (ColourPart part : {P::GreetingText, P::TotalUpperText, P::UpperBonusText, P::SheetFrames,
                          P::LowerCaptions}) {
    ColourModel model;
    ScriptedChooser chooser;
    chooser.answers.push_back(Chosen);
    EXPECT_EQ(PickPartColour(model, part, chooser), PickOutcome::Ignored);
    EXPECT_TRUE(chooser.titles.isEmpty());
    EXPECT_TRUE(Changed(ColourModel{}, model).empty());
  }
}

// A colour given to the running score or the lower-totals frame lasts only
// until the window background is recoloured, and is never saved.
TEST(ColourPicking, LinkedPartsFollowAgainAfterTheBackground) {
  ColourModel model;
  ScriptedChooser chooser;
  chooser.answers = {0x0000FF, 0x00FF00, 0x00FF00, 0xFF0000};
  PickPartColour(model, P::LblProgScore, chooser);
  PickPartColour(model, P::FrmLowerTotals, chooser);
  PickPartColour(model, P::LblTotalScore, chooser);
  EXPECT_EQ(model.Colour(P::LblProgScore), 0x0000FFu) << "a right press on Total leaves it";
  EXPECT_EQ(model.ReadBackScheme(), [] {
    ColourScheme s = DefaultColourScheme();
    s[6] = 0x00FF00;
    return s;
  }());
  EXPECT_EQ(PickPartColour(model, P::WindowBack, chooser), PickOutcome::LinkedMatched);
  EXPECT_EQ(model.Colour(P::LblProgScore), 0x00FF00u);
  EXPECT_EQ(model.Colour(P::FrmLowerTotals), 0xFF0000u);
  EXPECT_EQ(model.Colour(P::LblRollNumber), model.Colour(P::LblRoll));
}

// A scheme read from a file paints the linked parts as it paints the others:
// a restart shows a chosen Total colour on the running score too.
TEST(ColourScheme, ApplyingASchemeMatchesTheLinkedParts) {
  ColourModel model;
  ScriptedChooser chooser;
  chooser.answers = {0x0000FF};
  PickPartColour(model, P::LblTotalScore, chooser);
  ColourModel restarted;
  restarted.ApplyColourScheme(model.ReadBackScheme());
  EXPECT_EQ(restarted.Colour(P::LblProgScore), 0x0000FFu);
}

}  // namespace
