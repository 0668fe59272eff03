// The hidden fudge: revealing it, entering its value, switching it, and the
// mark it leaves on the game.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "app/window_captions.h"
#include "game_fixture.h"

namespace {

// Plays short scripts of user actions against the game and compares the fudge's final state and
// messages. A script is a list of Step values, which FudgeSteps::Do turns one by one into calls on
// the game. One suite follows whole paths through the controls, a second types another value after
// a first was accepted, and a last test checks which dice take the value. Order within a script
// matters: the label is revealed, a right click opens the entry box, a value is typed, and only
// then does a left click switch the fudge on. The messages are compared word for word.
const QString NeedValue = QStringLiteral("You must enter a number between 1 & 6 to use the Fudge");
const QString BadEntry = QStringLiteral("Must be a number greater than zero and less than 7");
const QString AllHeld = QStringLiteral("All dice selected to hold - no dice to roll");

enum class Act { Reveal, RightClick, LeftClick, Type, LoseFocus, Roll, HoldAll, NewGame, ApplyColours };

// Only Act::Type reads the text. It is the whole content of the box after the change, so an empty
// string stands for deleting what was there.
struct Step {
  Act act;
  const char* text = "";
};

// Cases fill this by position, and the three bools side by side would swap without a compile
// error. The switch and the mark are separate: on is the state at the end, while used stays set
// after the fudge is switched off again.
struct FudgeCase {
  const char* name;
  std::vector<Step> steps;
  bool on, used, labelShown;
  const char* caption;
  bool entryShown;
  const char* entryText;
  QStringList messages;
};

// Without this, GoogleTest prints the raw bytes of the struct, pointers included, and these can
// change from one build to the next.
void PrintTo(const FudgeCase& c, std::ostream* os) { *os << c.name; }

// Holds the script player apart from any parameter type, so that both parameterised fixtures below
// can share it.
class FudgeSteps : public GameFixture {
protected:
  void Do(const Step& step) {
    switch (step.act) {
      case Act::Reveal: game.RevealFudge(); break;
      case Act::RightClick:
        // The press carries the button, true for left, and the click that follows carries none, so
        // the press has to come first.
        game.FudgeLabelPressed(false);
        game.FudgeLabelClicked();
        break;
      case Act::LeftClick:
        game.FudgeLabelPressed(true);
        game.FudgeLabelClicked();
        break;
      case Act::Type: game.FudgeEntryChanged(QString::fromUtf8(step.text)); break;
      case Act::LoseFocus: game.FudgeEntryLostFocus(); break;
      case Act::Roll: game.RollDice(); break;
      case Act::HoldAll:
        // ToggleHold would release a die that is already held, so only the released ones are
        // toggled. LastDie() is an index, hence the inclusive bound.
        for (int die = 0; die <= game.LastDie(); ++die)
          if (!game.dice().IsHeld(die)) game.ToggleHold(die);
        break;
      case Act::NewGame: game.InitialiseRoutine(); break;
      case Act::ApplyColours: game.ClearFudgeCaption(); break;
    }
  }
};

// The plain TEST_F at the end uses this fixture as well. It has no parameter there, so GetParam()
// must stay out of the fixture's shared code.
class Fudge : public FudgeSteps, public ::testing::WithParamInterface<FudgeCase> {};

// Each way through the fudge's controls ends with the switch, the mark on the
// game, the label and the entry box as shown, and the messages said on the way.
TEST_P(Fudge, FollowsItsControls) {
  const FudgeCase& c = GetParam();
  Start(GameVariant::ClassicSingle);
  for (const Step& step : c.steps) Do(step);
  EXPECT_EQ(game.state().FudgeOn, c.on);
  EXPECT_EQ(game.state().FudgeUsed, c.used);
  EXPECT_EQ(game.window().FudgeLabelVisible, c.labelShown);
  // The number of blanks counts: revealing the label writes five before On or Off, and a left
  // click that flips the switch writes four.
  EXPECT_EQ(FudgeLabelCaption(game.window(), game.state().FudgeOn), QString::fromUtf8(c.caption));
  EXPECT_EQ(game.window().FudgeEntryVisible, c.entryShown);
  EXPECT_EQ(game.window().FudgeEntryText, QString::fromUtf8(c.entryText));
  // The whole list is compared, so an extra, repeated or misplaced message fails the case too.
  EXPECT_EQ(feedback.messages, c.messages);
}

using A = Act;
// Accepting the 4 closes and empties the entry box without a message, and the left click then
// finds a value to use.
const std::vector<Step> kSwitchOnWithFour{{A::Reveal}, {A::RightClick}, {A::Type, "4"}, {A::LeftClick}};

// The first list is taken by value, so the additions go into a copy and the shared script stays as
// it is.
std::vector<Step> Then(std::vector<Step> steps, const std::vector<Step>& more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

// A roll with the fudge on hides the label and sets the mark, even when the roll is refused
// because all dice are held. Switching on and off without a roll sets none. A new game clears the
// switch and the mark but not the value: in NewGameSwitchesOffButKeepsTheValue a left click alone
// turns the fudge on again. The case names become test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, Fudge,
    ::testing::Values(
        FudgeCase{"RevealedShowsFiveBlanks", {{A::Reveal}}, false, false, true, "Fudge     Off", false, "", {}},
        FudgeCase{"TypeFourAndSwitchOn", kSwitchOnWithFour, true, false, true, "Fudge    On", false, "", {}},
        FudgeCase{"RollHidesTheLabelAndMarksTheGame", Then(kSwitchOnWithFour, {{A::Roll}}), true, true, false,
                  "Fudge    On", false, "", {}},
        FudgeCase{"RevealedAgainWhileOn", Then(kSwitchOnWithFour, {{A::Roll}, {A::Reveal}}), true, true, true,
                  "Fudge     On", false, "", {}},
        FudgeCase{"SwitchWithoutAValue", {{A::Reveal}, {A::LeftClick}}, false, false, true, "Fudge     Off", false,
                  "", {NeedValue}},
        FudgeCase{"NineStaysInTheBoxAndDeletingItComplains",
                  {{A::Reveal}, {A::RightClick}, {A::Type, "9"}}, false, false, true, "Fudge     Off", true, "9",
                  {BadEntry}},
        FudgeCase{"DeletingTheNineComplainsAgain",
                  {{A::Reveal}, {A::RightClick}, {A::Type, "9"}, {A::Type, ""}}, false, false, true, "Fudge     Off",
                  true, "", {BadEntry, BadEntry}},
        FudgeCase{"LosingTheFocusKeepsTheText",
                  {{A::Reveal}, {A::RightClick}, {A::Type, "x"}, {A::LoseFocus}, {A::RightClick}}, false, false, true,
                  "Fudge     Off", true, "x", {BadEntry}},
        FudgeCase{"OnAndOffWithoutRollingLeavesNoMark", Then(kSwitchOnWithFour, {{A::LeftClick}}), false, false, true,
                  "Fudge    Off", false, "", {}},
        FudgeCase{"OnRollOffStaysMarked", Then(kSwitchOnWithFour, {{A::Roll}, {A::Reveal}, {A::LeftClick}}), false,
                  true, true, "Fudge    Off", false, "", {}},
        FudgeCase{"LaterRollsWithTheFudgeOffKeepTheMark",
                  Then(kSwitchOnWithFour, {{A::Roll}, {A::Reveal}, {A::LeftClick}, {A::Roll}, {A::Roll}}), false, true,
                  false, "Fudge    Off", false, "", {}},
        FudgeCase{"ZeroIsRefusedAndLeavesNothingToSwitch",
                  {{A::Reveal}, {A::RightClick}, {A::Type, "0"}, {A::LeftClick}}, false, false, true, "Fudge     Off",
                  true, "0", {BadEntry, NeedValue}},
        FudgeCase{"NewGameHidesARevealedLabel", {{A::Reveal}, {A::NewGame}}, false, false, false, "Fudge     Off",
                  false, "", {}},
        FudgeCase{"RefusedAllHeldRollStillMarks",
                  Then({{A::Roll}, {A::HoldAll}}, Then(kSwitchOnWithFour, {{A::Roll}})), true, true, false,
                  "Fudge    On", false, "", {AllHeld}},
        FudgeCase{"NewGameSwitchesOffButKeepsTheValue",
                  Then(kSwitchOnWithFour, {{A::Roll}, {A::NewGame}, {A::Reveal}, {A::LeftClick}}), true, false, true,
                  "Fudge    On", false, "", {}},
        FudgeCase{"ColoursAppliedBlankTheCaption", {{A::Reveal}, {A::ApplyColours}}, false, false, true, "", false,
                  "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// For a refused entry rolledFace is 3, the value accepted before it; for an accepted one it is the
// new value.
struct EntryCase {
  const char* name;
  const char* typed;
  int rolledFace;  // what every die shows at the next fudged roll
  bool refused;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

// Derives from FudgeSteps and not from Fudge, since a second parameter interface would make
// GetParam() ambiguous.
class SecondFudgeEntry : public FudgeSteps, public ::testing::WithParamInterface<EntryCase> {};

// With 3 accepted, the box opened again takes 1 to 6 and refuses anything
// else with its message, keeping the 3: the first acceptance never silences a
// later wrong entry.
TEST_P(SecondFudgeEntry, TakesOnlyOneToSix) {
  const EntryCase& c = GetParam();
  Start(GameVariant::ClassicSingle);
  for (const Step& step : {Step{A::Reveal}, Step{A::RightClick}, Step{A::Type, "3"}, Step{A::RightClick},
                           Step{A::Type, c.typed}})
    Do(step);
  EXPECT_EQ(feedback.messages, c.refused ? QStringList{BadEntry} : QStringList{});
  EXPECT_EQ(game.window().FudgeEntryVisible, c.refused);
  // A refused text stays in the open box, while an accepted one closes and clears it.
  EXPECT_EQ(game.window().FudgeEntryText, QString::fromUtf8(c.refused ? c.typed : ""));
  // This works after a refusal too: with "7" typed, the earlier 3 still stands, so the switch goes
  // on.
  Do({A::LeftClick});
  ASSERT_TRUE(game.state().FudgeOn);
  // No case expects a 2, so a die that kept its drawn number would be noticed.
  Roll({2, 2, 2, 2, 2});
  for (int die = 0; die <= game.LastDie(); ++die) EXPECT_EQ(game.dice().DiceValues[die], c.rolledFace) << die;
}

// 0 and 7 lie just outside the range, 1 and 6 are its ends, and x is no number at all.
INSTANTIATE_TEST_SUITE_P(Entries, SecondFudgeEntry,
                         ::testing::Values(EntryCase{"Zero", "0", 3, true}, EntryCase{"Seven", "7", 3, true},
                                           EntryCase{"Letter", "x", 3, true}, EntryCase{"One", "1", 1, false},
                                           EntryCase{"Six", "6", 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only released dice take the fudge's value; a number is still drawn for each.
TEST_F(Fudge, ReleasedDiceTakeTheValueAndHeldDiceKeepTheirs) {
  Start(GameVariant::SixDiceSingle);
  Roll({1, 2, 3, 4, 5, 6});
  game.ToggleHold(0);
  game.ToggleHold(5);
  for (const Step& step : kSwitchOnWithFour) Do(step);
  // Leftover faces are dropped first, so the check for an empty list below speaks for this roll
  // alone.
  random.faces.clear();
  const int reseeds = random.reseeds;
  Roll({2, 2, 2, 2});
  // The held dice keep their 1 and 6, and the four released ones show 4 in place of the 2s
  // supplied.
  EXPECT_EQ(game.dice().DiceValues, (std::array<int, 6>{1, 4, 4, 4, 4, 6}));
  EXPECT_TRUE(random.faces.empty()) << "a number was drawn for every released die";
  EXPECT_GT(random.reseeds, reseeds);
}

}  // namespace
