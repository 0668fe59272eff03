// The menu tree, the sounds of opening and choosing, and the option commands.
#include <QActionGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include "app/option_captions.h"
#include "started_window.h"

namespace {

// Fixture for the tests that need the started window. Every test begins in the game with empty
// records, so a list of sounds compared as a whole holds only what that test caused.
class MenuTest : public StartedWindowTest {
protected:
  // ClearRecords() has to come last: anything recorded while starting and clicking through to the
  // game would otherwise stand at the front of the exact sound lists the tests compare.
  MenuTest() {
    Start();
    ClickToTheGame();
    ClearRecords();
  }
  QMenu* Menu(const char* name) { return Child<QMenu>(name); }
  // Captions of a menu's entries in order, submenus by their titles.
  QStringList Captions(const char* menu) {
    // A submenu appears among its parent's actions as one entry bearing its title, so "&Set to
    // Defaults" is listed under mnuFile, while its two commands need a call of their own with
    // mnuSetDefaults.
    QStringList captions;
    for (QAction* a : Menu(menu)->actions())
      if (!a->isSeparator()) captions << a->text();
    return captions;
  }
  // Matches whole names only. For tests that care how often one sound came and not what else was
  // recorded with it.
  int Count(const QStringList& names, const char* sound) { return static_cast<int>(names.count(QLatin1String(sound))); }
};

// The whole tree in order, with its access keys and the one shortcut.
TEST_F(MenuTest, TreeInOrderWithAccessKeys) {
  QStringList bar;
  for (QAction* a : window.menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, (QStringList{"&File", "&Options", "&Sound Schemes", "&Animation", "&Help"}));
  EXPECT_EQ(Captions("mnuFile"),
            (QStringList{"&New Game", "&Change Player", "&Players...", "&High Scores", "S&tatistics", "&Set to Defaults", "&Exit"}));
  EXPECT_EQ(Captions("mnuSetDefaults"), (QStringList{"Set Default &ini", "Set Default &Sounds"}));
  // Only the first six entries are pinned. mid() returns fewer when the list is shorter, so a
  // missing entry still fails. The wording is that of CaptionSource::Defaults in the table at the
  // end: after a click of its own the tips entry would read "Turn &Tips Off", not "Turn Tips
  // &Off".
  const QStringList options = Captions("mnuOptions");
  EXPECT_EQ(options.mid(0, 6), (QStringList{"Turn Sound &Off", "&Change Sound Schemes", "Turn Tips &Off",
                                            "Make Tips &Random", "Hide &Prompt Bar", "Change &Variant"}));
  EXPECT_EQ(Captions("mnuchangevariant"), (QStringList{"&Classic Pentaro", "Classic &Triple Pentaro",
                                                       "&Six Dice Pentaro", "Six Dice Triple &Pentaro"}));
  // Only the number of schemes is fixed here, not their names. It has to agree with the count of
  // 10 in the SoundSchemes case of SelectionGroup.
  EXPECT_EQ(Captions("mnuSounds").size(), 10);
  EXPECT_EQ(Captions("mnuAnimation"), (QStringList{"Turn &Off", "# Of &Hues in Roll", "&Speed"}));
  EXPECT_EQ(Captions("mnuClrsToChange"), (QStringList{"Thirty", "Twenty", "Fifteen", "Ten", "Eight",
                                                      "Seven", "Six", "Five", "Four", "Three"}));
  EXPECT_EQ(Captions("mnuSpeeds"),
            (QStringList{"First (Fastest)", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh",
                         "Eighth", "Ninth", "Tenth (Slowest)"}));
  // The first and last entries are fixed and "&Help" must be somewhere in the menu; other entries
  // may come or go without failing this test.
  const QStringList help = Captions("mnuHelp");
  EXPECT_EQ(help.first(), QStringLiteral("&Show Tips Screen Now"));
  EXPECT_TRUE(help.contains("&Help"));
  EXPECT_EQ(help.last(), QStringLiteral("&About Tarvo Pentaro"));
  EXPECT_EQ(Action("mnuNewGame")->shortcut(), QKeySequence(Qt::Key_F2));
  // findChildren() searches the whole object tree, so entries inside submenus are covered too. The
  // "mnu" prefix leaves out actions that are not the game's own commands.
  for (QAction* a : window.findChildren<QAction*>())
    if (a->objectName().startsWith("mnu")) {
      EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
      if (a->objectName() != "mnuNewGame") {
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
      }
    }
}

// One way into the menus: a letter pressed with Alt, then perhaps a second letter inside the menu
// that opened. The letters must follow the & marks in the captions, as V does for "Change
// &Variant".
struct DropCase {
  const char* name;
  Qt::Key menuKey;
  Qt::Key submenuKey;  // 0: the menu alone
  // Object name of the submenu, not its title. It is read only when submenuKey is set, so the
  // cases of one level leave it empty.
  const char* submenu;
};

// GoogleTest finds this overload by the parameter's type and prints the case name in a failure,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

// MenuTest is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class MenuDrop : public MenuTest, public ::testing::WithParamInterface<DropCase> {};

// Alt and the access key opens each menu with one "Menu Drop", each submenu with one more.
TEST_P(MenuDrop, SoundsOncePerLevel) {
  const DropCase& c = GetParam();
  // Access keys of the menu bar work as window shortcuts, which Qt matches only in the active
  // window. Without the wait the key could arrive too early and open nothing.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(window.focusWidget(), c.menuKey, Qt::AltModifier);
  // The cast gives null both when no popup is open and when the popup is not a menu; either way
  // the test stops before sending it a key.
  QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr) << "a menu opened";
  int levels = 1;
  if (c.submenuKey) {
    // Inside an open menu the bare letter chooses the entry, so no Alt here. The same letter can
    // mean different things by level: Alt+S opens Sound Schemes, while S within File opens Set to
    // Defaults.
    QTest::keyClick(popup, c.submenuKey);
    // The submenu is polled for up to a second and not assumed to be open as soon as the key click
    // returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Menu(c.submenu)->isVisible(); }, 1000));
    levels = 2;
  }
  // The list constructor repeats the name once per level, so FileSetToDefaults expects exactly two
  // "Menu Drop" entries. Comparing whole lists also catches a sound too many or a different one.
  EXPECT_EQ(feedback.soundNames(), QStringList(levels, QStringLiteral("Menu Drop")));
  EXPECT_EQ(HeardNames(), QStringList(levels, QStringLiteral("Menu Drop")));
  while (QWidget* open = QApplication::activePopupWidget()) open->close();
}

// Each name becomes part of a test's name, so it must be unique within the list and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Menus, MenuDrop,
    ::testing::Values(DropCase{"File", Qt::Key_F, Qt::Key(0), ""},
                      DropCase{"FileSetToDefaults", Qt::Key_F, Qt::Key_S, "mnuSetDefaults"},
                      DropCase{"Options", Qt::Key_O, Qt::Key(0), ""},
                      DropCase{"OptionsChangeVariant", Qt::Key_O, Qt::Key_V, "mnuchangevariant"},
                      DropCase{"SoundSchemes", Qt::Key_S, Qt::Key(0), ""},
                      DropCase{"Animation", Qt::Key_A, Qt::Key(0), ""},
                      DropCase{"AnimationHues", Qt::Key_A, Qt::Key_H, "mnuClrsToChange"},
                      DropCase{"AnimationSpeed", Qt::Key_A, Qt::Key_S, "mnuSpeeds"},
                      DropCase{"Help", Qt::Key_H, Qt::Key(0), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// With sound off no menu makes a sound; switching it on is silent, and the next menu is heard.
TEST_F(MenuTest, SoundSwitchIsHeardGoingOffOnly) {
  // The click is expected among the heard sounds even though sound is already off when trigger()
  // returns.
  Action("mnuSoundSwitch")->trigger();
  EXPECT_FALSE(sounds.SoundOn());
  EXPECT_EQ(HeardNames(), QStringList{"Click on Menu"}) << "switching off is heard";
  EXPECT_EQ(Action("mnuSoundSwitch")->text(), QStringLiteral("Turn Sound &On"));
  ClearRecords();
  // popup() returns at once, unlike exec(), so the test can go on and close the menu itself.
  // Opening a menu and choosing a hue cover both kinds of menu sound.
  Menu("mnuFile")->popup(QPoint());
  Menu("mnuFile")->close();
  Action("mnuClrs(2)")->trigger();
  EXPECT_EQ(HeardNames(), QStringList());
  Action("mnuSoundSwitch")->trigger();
  EXPECT_TRUE(sounds.SoundOn());
  EXPECT_EQ(HeardNames(), QStringList()) << "switching on is silent";
  EXPECT_EQ(Action("mnuSoundSwitch")->text(), QStringLiteral("Turn Sound &Off"));
  // Nothing was heard since the records were cleared, so the single "Menu Drop" must come from
  // this opening; closing the menu adds none.
  Menu("mnuOptions")->popup(QPoint());
  Menu("mnuOptions")->close();
  EXPECT_EQ(HeardNames(), QStringList{"Menu Drop"});
}

// The test picks the caption by the value a click leaves behind: offCaption goes with false,
// onCaption with true. An option that starts false, as random tips do, therefore shows its
// onCaption after the first click.
struct ToggleCase {
  const char* name;
  const char* action;
  OptionCommand command;
  const char* offCaption;  // after the first click from the defaults
  const char* onCaption;   // after the second
};

void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class OptionToggle : public MenuTest, public ::testing::WithParamInterface<ToggleCase> {
protected:
  // Reads the value where it is kept, which differs by option: the game's state, the sound system
  // or the window. The test thus checks the real setting and not just the caption.
  bool State(OptionCommand command) {
    switch (command) {
      case OptionCommand::Animation: return window.game().state().AnimationOn;
      case OptionCommand::Sound: return sounds.SoundOn();
      case OptionCommand::Tips: return window.ShowTipsAtStartup();
      case OptionCommand::TipOrder: return window.RandomTips();
      case OptionCommand::PromptBar: return window.game().state().PromptBarShown;
    }
    // Reached only for a value outside the enumerators above. With no default label, a compiler
    // can warn when a new command is not handled.
    return false;
  }
};

// Each option command sounds "Click on Menu", flips its value and offers the opposite.
TEST_P(OptionToggle, FlipsAndOffersTheOpposite) {
  const ToggleCase& c = GetParam();
  // The starting value is read, not assumed, so the same steps serve options that start on and
  // those that start off. Two clicks must bring back both value and matching caption.
  const bool before = State(c.command);
  Action(c.action)->trigger();
  EXPECT_EQ(State(c.command), !before);
  EXPECT_EQ(Action(c.action)->text(), QLatin1String(before ? c.offCaption : c.onCaption));
  Action(c.action)->trigger();
  EXPECT_EQ(State(c.command), before);
  EXPECT_EQ(Action(c.action)->text(), QLatin1String(before ? c.onCaption : c.offCaption));
  // This holds for the Sound case too, although switching sound on adds nothing to HeardNames() in
  // SoundSwitchIsHeardGoingOffOnly. The feedback record and the heard sounds are thus different
  // things.
  EXPECT_EQ(feedback.soundNames(), (QStringList{"Click on Menu", "Click on Menu"}));
  // These commands show their state by wording alone, never by a check mark.
  EXPECT_FALSE(Action(c.action)->isChecked());
}

// The captions are those of CaptionSource::OwnClick, so a change of wording there must be made
// here and in the table at the end.
INSTANTIATE_TEST_SUITE_P(
    Commands, OptionToggle,
    ::testing::Values(
        ToggleCase{"Animation", "mnuOnOff", OptionCommand::Animation, "Turn &On", "Turn &Off"},
        ToggleCase{"Sound", "mnuSoundSwitch", OptionCommand::Sound, "Turn Sound &On", "Turn Sound &Off"},
        ToggleCase{"Tips", "mnuTipS", OptionCommand::Tips, "Turn &Tips On", "Turn &Tips Off"},
        ToggleCase{"TipOrder", "mnuTipSequence", OptionCommand::TipOrder, "Make Tips &Random",
                   "Make Tips &Sequential"},
        ToggleCase{"PromptBar", "mnushowprompt", OptionCommand::PromptBar, "Show Prompt Bar",
                   "Hide Prompt Bar"}),
    [](const auto& info) { return std::string(info.param.name); });

// The prompt-bar command hides a shown prompt column at once, and shows it again.
TEST_F(MenuTest, PromptBarHidesTheColumnAtOnce) {
  auto prompt = [&] { return Child<QLabel>("lblPrompt(0)"); };
  // isVisibleTo() asks whether the label would show if the window did, so the result does not
  // depend on the window being on screen.
  EXPECT_TRUE(prompt()->isVisibleTo(&window));
  Action("mnushowprompt")->trigger();
  EXPECT_FALSE(prompt()->isVisibleTo(&window));
  QTest::mouseClick(Child<QPushButton>("CmdRollEm"), Qt::LeftButton);
  EXPECT_FALSE(prompt()->isVisibleTo(&window)) << "a roll keeps it hidden";
  Action("mnushowprompt")->trigger();
  EXPECT_TRUE(prompt()->isVisibleTo(&window));
}

// A prompt bar hidden and shown again shows every row of whatever variant
// comes next: the six-dice rows below the classic sheet show their values.
TEST_F(MenuTest, ShownPromptBarShowsTheRowsOfALaterVariant) {
  // Two clicks leave the setting as it was, but take the prompt labels through hiding and showing
  // before the variant changes.
  Action("mnushowprompt")->trigger();
  Action("mnushowprompt")->trigger();
  for (const char* variant : {"mnuVariant(2)", "mnuVariant(1)", "mnuVariant(3)"}) {
    Action(variant)->trigger();
    QTest::mouseClick(Child<QPushButton>("CmdRollEm"), Qt::LeftButton);
    // Waiting for the Roll button to be enabled again keeps the picture from being taken in the
    // middle of a roll.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Child<QPushButton>("CmdRollEm")->isEnabled(); }));
    const QImage shot = window.grab().toImage();
    // LastRow is inclusive and is read after the variant was chosen, so each variant is checked
    // over its own rows.
    for (int row = 0; row <= window.game().rules().LastRow; ++row) {
      // Kept in a variable because constData() points into it and is used again in the messages
      // below.
      const QByteArray name = QStringLiteral("lblPrompt(%1)").arg(row).toLatin1();
      QLabel* prompt = Child<QLabel>(name.constData());
      EXPECT_TRUE(prompt->isVisibleTo(&window)) << variant << " " << name.constData();
      EXPECT_FALSE(prompt->text().isEmpty()) << variant << " " << name.constData();
      // A label can count as visible and still be covered by another widget. One pixel just inside
      // its corner must therefore have the label's own background colour in the picture of the
      // window.
      EXPECT_EQ(shot.pixelColor(prompt->mapTo(&window, QPoint(1, 1))), prompt->palette().color(QPalette::Window))
          << variant << " " << name.constData();
    }
  }
}

// The tip window's check box words the tips caption its own way.
TEST_F(MenuTest, TipCheckBoxSetsItsOwnCaption) {
  window.ShowTipOfTheDay();
  auto* tip = window.findChild<QDialog*>(QStringLiteral("frmTip"));
  ASSERT_NE(tip, nullptr);
  auto* box = tip->findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"));
  // The null check comes first, so a missing box fails here and is not dereferenced. The box must
  // start checked for the first click to turn the tips off.
  ASSERT_TRUE(box && box->isChecked());
  box->click();
  EXPECT_FALSE(window.ShowTipsAtStartup());
  // The access key is on "On" here, whereas the menu command's own click gives "Turn &Tips On" for
  // the same state.
  EXPECT_EQ(Action("mnuTipS")->text(), QStringLiteral("Turn Tips &On"));
  box->click();
  EXPECT_TRUE(window.ShowTipsAtStartup());
  EXPECT_EQ(Action("mnuTipS")->text(), QStringLiteral("Turn Tips &Off"));
}

// A menu whose entries exclude one another, named by index from zero: mnuClrs with a count of 10
// covers mnuClrs(0) to mnuClrs(9).
struct GroupCase {
  const char* name;
  const char* prefix;  // entries prefix(0..count-1)
  int count;
  int choice;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class SelectionGroup : public MenuTest, public ::testing::WithParamInterface<GroupCase> {
protected:
  // Returns every checked index, so that no mark at all or a second one left behind shows up in
  // the comparison with the single expected index.
  QList<int> Checked(const GroupCase& c) {
    QList<int> checked;
    for (int i = 0; i < c.count; ++i)
      if (Action(QStringLiteral("%1(%2)").arg(QLatin1String(c.prefix)).arg(i).toLatin1())->isChecked())
        checked << i;
    return checked;
  }
  QAction* Entry(const GroupCase& c, int i) {
    return Action(QStringLiteral("%1(%2)").arg(QLatin1String(c.prefix)).arg(i).toLatin1());
  }
};

// One check mark, drawn as a check and not a radio dot; choosing the checked entry keeps it alone.
TEST_P(SelectionGroup, OneCheckMark) {
  const GroupCase& c = GetParam();
  Entry(c, c.choice)->trigger();
  EXPECT_EQ(Checked(c), QList<int>{c.choice});
  // Triggering a checkable action outside an exclusive group toggles it, so a second choice would
  // by itself remove the mark. The window has to set it again.
  Entry(c, c.choice)->trigger();
  EXPECT_EQ(Checked(c), QList<int>{c.choice}) << "choosing it again keeps it";
  // Counted and not compared as a whole list, so other sounds may be recorded between the two
  // clicks.
  EXPECT_EQ(Count(HeardNames(), "Click on Menu"), 2);
  // Since Qt's exclusive groups are ruled out, clearing the mark of the previous entry is left to
  // the game's own code.
  for (int i = 0; i < c.count; ++i) {
    QActionGroup* group = Entry(c, i)->actionGroup();
    EXPECT_TRUE(!group || !group->isExclusive()) << "an exclusive group is drawn with radio dots";
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, SelectionGroup,
                         ::testing::Values(GroupCase{"Hues", "mnuClrs", 10, 9},
                                           GroupCase{"Speed", "mnuSpeed", 10, 0},
                                           GroupCase{"Variant", "mnuVariant", 4, 2},
                                           GroupCase{"SoundSchemes", "mnuSnds", 10, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// "Three" and "Thirty" set the colour step alone; the speeds set the interval alone.
TEST_F(MenuTest, HuesAndSpeedsSetTheirValueAlone) {
  // Taken before any choice, to show that choosing hues leaves the interval as it was.
  const int interval = window.game().state().AnimInterval;
  // Indexes follow the menu order, so 9 is "Three" and 0 is "Thirty": the fewer the hues, the
  // larger the step, 80 against 7.
  Action("mnuClrs(9)")->trigger();
  EXPECT_EQ(window.game().state().AnimStep, 80);
  Action("mnuClrs(0)")->trigger();
  EXPECT_EQ(window.game().state().AnimStep, 7);
  EXPECT_EQ(window.game().state().AnimInterval, interval);
  // Index 9 is "Tenth (Slowest)". The step must still be the 7 set by the hue choice just before.
  Action("mnuSpeed(9)")->trigger();
  EXPECT_EQ(window.game().state().AnimInterval, 60);
  EXPECT_EQ(window.game().state().AnimStep, 7);
}

// The field on is the state the option has now, and the caption offers the way out of it: with
// random tips on, the entry reads "Make Tips &Sequential".
struct CaptionCase {
  const char* name;
  OptionCommand command;
  CaptionSource source;
  bool on;
  const char* caption;
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

// Needs no window, since OptionCaption() is called directly with its three arguments.
class CaptionsTable : public ::testing::TestWithParam<CaptionCase> {};

// Each option's caption by what set it last, for each state.
TEST_P(CaptionsTable, WordsTheOppositeOfTheState) {
  const CaptionCase& c = GetParam();
  EXPECT_EQ(OptionCaption(c.command, c.source, c.on), QLatin1String(c.caption));
}

using OC = OptionCommand;
using CS = CaptionSource;
// Each option has six rows: both states for ApplySettings and OwnClick, one state each for Initial
// and Defaults. Moved access keys are deliberate expectations: sound off reads "Turn &Sound On"
// initially, but "Turn Sound &On" once applied or clicked.
INSTANTIATE_TEST_SUITE_P(
    Situations, CaptionsTable,
    ::testing::Values(
        CaptionCase{"AnimationInitially", OC::Animation, CS::Initial, true, "&On/Off"},
        CaptionCase{"AnimationAppliedOn", OC::Animation, CS::ApplySettings, true, "Turn &Off"},
        CaptionCase{"AnimationAppliedOff", OC::Animation, CS::ApplySettings, false, "Turn &On"},
        CaptionCase{"AnimationDefaults", OC::Animation, CS::Defaults, true, "Turn &Off"},
        CaptionCase{"AnimationClickedOn", OC::Animation, CS::OwnClick, true, "Turn &Off"},
        CaptionCase{"AnimationClickedOff", OC::Animation, CS::OwnClick, false, "Turn &On"},
        CaptionCase{"SoundInitially", OC::Sound, CS::Initial, false, "Turn &Sound On"},
        CaptionCase{"SoundAppliedOn", OC::Sound, CS::ApplySettings, true, "Turn Sound &Off"},
        CaptionCase{"SoundAppliedOff", OC::Sound, CS::ApplySettings, false, "Turn Sound &On"},
        CaptionCase{"SoundDefaults", OC::Sound, CS::Defaults, true, "Turn Sound &Off"},
        CaptionCase{"SoundClickedOn", OC::Sound, CS::OwnClick, true, "Turn Sound &Off"},
        CaptionCase{"SoundClickedOff", OC::Sound, CS::OwnClick, false, "Turn Sound &On"},
        CaptionCase{"TipsInitially", OC::Tips, CS::Initial, false, "Turn &Tips On"},
        CaptionCase{"TipsAppliedOn", OC::Tips, CS::ApplySettings, true, "Turn &Tips Off"},
        CaptionCase{"TipsAppliedOff", OC::Tips, CS::ApplySettings, false, "Turn &Tips On"},
        CaptionCase{"TipsDefaults", OC::Tips, CS::Defaults, true, "Turn Tips &Off"},
        CaptionCase{"TipsClickedOn", OC::Tips, CS::OwnClick, true, "Turn &Tips Off"},
        CaptionCase{"TipsClickedOff", OC::Tips, CS::OwnClick, false, "Turn &Tips On"},
        CaptionCase{"TipOrderInitially", OC::TipOrder, CS::Initial, false, "Make Tips &Random"},
        CaptionCase{"TipOrderAppliedOn", OC::TipOrder, CS::ApplySettings, true, "Make Tips &Sequential"},
        CaptionCase{"TipOrderAppliedOff", OC::TipOrder, CS::ApplySettings, false, "Make Tips &Random"},
        CaptionCase{"TipOrderDefaults", OC::TipOrder, CS::Defaults, false, "Make Tips &Random"},
        CaptionCase{"TipOrderClickedOn", OC::TipOrder, CS::OwnClick, true, "Make Tips &Sequential"},
        CaptionCase{"TipOrderClickedOff", OC::TipOrder, CS::OwnClick, false, "Make Tips &Random"},
        CaptionCase{"PromptInitially", OC::PromptBar, CS::Initial, true, "Hide &Prompt Bar"},
        CaptionCase{"PromptAppliedOn", OC::PromptBar, CS::ApplySettings, true, "Turn &Prompt Bar Off"},
        CaptionCase{"PromptAppliedOff", OC::PromptBar, CS::ApplySettings, false, "Turn &Prompt Bar On"},
        CaptionCase{"PromptDefaults", OC::PromptBar, CS::Defaults, true, "Hide &Prompt Bar"},
        CaptionCase{"PromptClickedOn", OC::PromptBar, CS::OwnClick, true, "Hide Prompt Bar"},
        CaptionCase{"PromptClickedOff", OC::PromptBar, CS::OwnClick, false, "Show Prompt Bar"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
