// The game window offscreen: its controls, the sheet of each variant, a roll by clicking.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "app/game_window.h"
#include "widgets/twips.h"
#include "play/dice_widget.h"
#include "sound/sound_system.h"
#include "recording_feedback.h"
#include "recording_wave_player.h"
#include "scripted_random.h"
#include "window_fixture.h"

namespace {

// The shown top-level window of that name, if any.
QWidget* OpenWindow(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == QLatin1String(name)) return w;
  return nullptr;
}

class GameWindowTest : public WindowFixture {
protected:
  GameWindowTest() {
    window.Start();
    startupMessages = feedback.messages;
    feedback.clear();
    window.grab();
  }

  QLabel* Label(const QString& name) { return Child<QLabel>(name); }
  // Shown on screen: visible and not cut off by its frame.
  bool Showing(const QString& name) {
    QWidget* w = Child(name);
    if (!w->isVisibleTo(&window)) return false;
    const QWidget* frame = w->parentWidget();
    return frame->rect().contains(w->geometry());
  }
  void ChooseVariant(int v) {
    Action(QStringLiteral("mnuVariant(%1)").arg(v))->trigger();
    window.grab();
  }
  void AnimationOff() {
    if (window.game().state().AnimationOn) Action("mnuOnOff")->trigger();
  }

  // Plays every box of the variant in force by clicking, one roll a turn.
  void PlayWholeGameByClicking(int boxes, int columns, int rows) {
    AnimationOff();
    auto* roll = Child<QPushButton>("CmdRollEm");
    for (int col = 0, played = 0; col < columns; ++col)
      for (int row = 0; row < rows && played < boxes; ++row, ++played) {
        QTest::mouseClick(roll, Qt::LeftButton);
        QTest::mouseClick(Label(QStringLiteral("lblStoredResult(%1)").arg(row + 20 * col)), Qt::LeftButton);
      }
  }

  QStringList startupMessages;
};

struct ControlCase {
  const char* name;
  const char* caption;
  const char* tooltip;
};

// Controls carry their names, captions and tooltips exactly.
TEST_F(GameWindowTest, ControlsHaveTheirCaptionsAndTooltips) {
  const ControlCase cases[] = {
      {"LblTotalScore", "Total", "Progressive score for this game"},
      {"lblProgScore", "", "Progressive score for this game"},
      {"lblRoll", "Rolls left", "Number of rolls left this turn"},
      {"lblRollNumber", "3", "Number of rolls left this turn"},
      {"LblGreeting", "Good luck, Stranger !", ""},
      {"lblTotalUpper", "Total Upper", ""},
      {"lblUpperBonus", "Upper Bonus", ""},
      {"lblTotalLower", "Total Lower", ""},
      {"lblPentaroBonus", "Pentaro Bonus", ""},
      {"lblTotalColumn", "Total Column", ""},
      {"lblAdjustedTotal", "Adjusted Total", ""},
      {"lblStoredResult(0)", "", "Click here to score your roll"},
      {"lblStoredResult(20)", "", ""},
      {"lblTtlUpperScore(1)", "", "Progressive total for this column Upper Area"},
      {"lblTtlLowerScore(2)", "", "Progressive total for this column Lower Area"},
      {"lblPntrBonus(0)", "", "Total Pentaro Bonus for this column"},
      {"lblTtlColumnScore(0)", "", "Total for this column"},
      {"lblTtlAdjustedScore(2)", "", "Total points after adjustment"},
      {"lblScoreValue(0)", "One's", ""},
      {"lblScoreValue(11)", "Pentaro", ""},
  };
  for (const ControlCase& c : cases) {
    QLabel* label = Label(c.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QLatin1String(c.caption)) << c.name;
    EXPECT_EQ(label->toolTip(), QLatin1String(c.tooltip)) << c.name;
  }
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Pentaro"));
  EXPECT_EQ(window.objectName(), QStringLiteral("frmGameScrn"));
  EXPECT_EQ(Child<QPushButton>("CmdRollEm")->text(), QStringLiteral("Roll 'Em !"));
  EXPECT_EQ(Child<QPushButton>("CmdRollEm")->toolTip(), QStringLiteral("Click here to roll the dice"));
  EXPECT_EQ(Child("frmScoreCol2")->toolTip(), QStringLiteral("Click her to score your roll"));
  EXPECT_EQ(Child("frmPrompt")->toolTip(),
            QStringLiteral("How many you would get if you clicked on adjacent Score Box"));
  EXPECT_EQ(Child("picLiveDice(3)")->toolTip(), QStringLiteral("Click to select or deselect"));
  const char* buttons[][2] = {{"cmdExit", "Exit the game"}, {"cmdScores", "Show High Scores"},
                              {"cmdOops", "Oops - Undo that"}, {"cmdNewGame", "Start a new game"}};
  for (auto& b : buttons) EXPECT_EQ(Child(b[0])->toolTip(), QLatin1String(b[1]));
  EXPECT_FALSE(Child("lblFudge")->isVisibleTo(&window));
  EXPECT_FALSE(Child("txtFudge")->isVisibleTo(&window));
}

// The menu bar starts File, Options, Sound Schemes, Animation.
TEST_F(GameWindowTest, MenusInTheirOrder) {
  QStringList titles;
  for (QAction* a : window.menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles.mid(0, 4), (QStringList{"&File", "&Options", "&Sound Schemes", "&Animation"}));
  EXPECT_EQ(Action("mnuNewGame")->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_TRUE(Action("mnuVariant(0)")->isChecked());
  EXPECT_EQ(Action("mnuVariant(3)")->text(), QStringLiteral("Six Dice Triple &Pentaro"));
}

struct SheetCase {
  int variant;
  int rows;
  int columns;
  bool sixthDie;
  bool pentaroBonusRow;
};

// Test names stay the same from build to build.
void PrintTo(const SheetCase& c, std::ostream* os) { *os << "variant " << c.variant; }

class WindowSheet : public GameWindowTest, public ::testing::WithParamInterface<SheetCase> {};

// Each variant shows exactly its rows, columns, dice and totals.
TEST_P(WindowSheet, ShowsTheRowsAndColumnsInUse) {
  const SheetCase& c = GetParam();
  ChooseVariant(c.variant == 0 ? 3 : 0);  // come from a different sheet
  ChooseVariant(c.variant);
  EXPECT_TRUE(Action(QStringLiteral("mnuVariant(%1)").arg(c.variant))->isChecked());
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 20; ++row) {
      const bool inUse = row < c.rows && col < c.columns;
      EXPECT_EQ(Showing(QStringLiteral("lblStoredResult(%1)").arg(row + 20 * col)), inUse)
          << "row " << row << " column " << col;
    }
    // A single column's totals frame is cut to its first column.
    EXPECT_EQ(Showing(QStringLiteral("lblTtlColumnScore(%1)").arg(col)), col < c.columns);
    EXPECT_EQ(Showing(QStringLiteral("lblTtlAdjustedScore(%1)").arg(col)), c.columns == 3);
    EXPECT_EQ(Showing(QStringLiteral("lblPntrBonus(%1)").arg(col)),
              c.pentaroBonusRow && col < c.columns);
  }
  for (int row = 0; row < 20; ++row)
    EXPECT_EQ(Showing(QStringLiteral("lblScoreValue(%1)").arg(row)), row < c.rows) << row;
  EXPECT_EQ(Showing("picLiveDice(5)"), c.sixthDie);
  EXPECT_EQ(Showing("lblAdjustedTotal"), c.columns == 3);
  EXPECT_EQ(Showing("lblPentaroBonus"), c.pentaroBonusRow);
  // The totals close up over a missing bonus row.
  const int columnTotalTop = Child("lblTtlColumnScore(0)")->y();
  EXPECT_EQ(columnTotalTop, Twips(c.pentaroBonusRow ? 840 : 480));
  EXPECT_EQ(window.size(), window.sizeHint().expandedTo(window.size()));
}

INSTANTIATE_TEST_SUITE_P(AllVariants, WindowSheet,
                         ::testing::Values(SheetCase{0, 13, 1, false, true},
                                           SheetCase{1, 13, 3, false, true},
                                           SheetCase{2, 20, 1, true, false},
                                           SheetCase{3, 20, 3, true, false}),
                         [](const auto& info) { return "Variant" + std::to_string(info.param.variant); });

// The window keeps its size whatever the variant.
TEST_F(GameWindowTest, SizeDoesNotChangeWithTheVariant) {
  const QSize before = window.centralWidget()->size();
  for (int v : {3, 1, 2, 0}) {
    ChooseVariant(v);
    EXPECT_EQ(window.centralWidget()->size(), before);
  }
}

// Clicking Roll rolls the dice, shows the prompts and counts down; the animation runs on a timer.
TEST_F(GameWindowTest, ClickingRollPlaysATurn) {
  random.Deal({2, 2, 5, 5, 5});
  auto* roll = Child<QPushButton>("CmdRollEm");
  QTest::mouseClick(roll, Qt::LeftButton);
  EXPECT_FALSE(roll->isEnabled()) << "disabled while the dice animate";
  ASSERT_TRUE(QTest::qWaitFor([&] { return roll->isEnabled(); }, 3000));
  EXPECT_EQ(Label("lblRollNumber")->text(), QStringLiteral("2"));
  EXPECT_EQ(Label("lblPrompt(8)")->text(), QStringLiteral("25"));
  EXPECT_EQ(Label("lblPrompt(12)")->text(), QStringLiteral("19"));
  EXPECT_EQ(feedback.soundNames().value(0), QStringLiteral("Roll The Dice"));

  QTest::mouseClick(Child("picLiveDice(0)"), Qt::LeftButton);
  EXPECT_TRUE(window.game().dice().IsHeld(0));
  QTest::mouseClick(Label("lblStoredResult(8)"), Qt::LeftButton);
  EXPECT_EQ(Label("lblStoredResult(8)")->text(), QStringLiteral("25"));
  EXPECT_EQ(Label("lblProgScore")->text(), QStringLiteral("25"));
  EXPECT_EQ(Label("lblTtlLowerScore(0)")->text(), QStringLiteral("25"));
  EXPECT_EQ(Label("lblTtlUpperBonus(0)")->toolTip(),
            QStringLiteral("63 more needed to score bonus!"));
  EXPECT_EQ(Label("lblRollNumber")->text(), QStringLiteral("3"));
}

struct TripleTooltipCase {
  const char* name;
  int variant;
  int alike;  // dice of the row's face in each upper turn of the middle column
  std::vector<int> rightColumnSixes;  // the one roll scored in the right column's Six's
  const char* tooltips[3];
};

void PrintTo(const TripleTooltipCase& c, std::ostream* os) { *os << c.name; }

class TripleBonusTooltips : public GameWindowTest, public ::testing::WithParamInterface<TripleTooltipCase> {};

// With the middle column's bonus earned, the right one part way and the left
// one untouched, each column's bonus tooltip tells of that column alone.
TEST_P(TripleBonusTooltips, EachColumnSpeaksOfItsOwnBonus) {
  const TripleTooltipCase& c = GetParam();
  ChooseVariant(c.variant);
  AnimationOff();
  const int dice = window.game().LastDie() + 1;
  auto turn = [&](const std::vector<int>& faces, int box) {
    for (int face : faces) random.faces.push_back(face);
    QTest::mouseClick(Child<QPushButton>("CmdRollEm"), Qt::LeftButton);
    QTest::mouseClick(Label(QStringLiteral("lblStoredResult(%1)").arg(box)), Qt::LeftButton);
  };
  for (int face = 1; face <= 6; ++face) {
    std::vector<int> faces(c.alike, face);
    faces.resize(dice, face % 6 + 1);
    turn(faces, 20 + face - 1);
  }
  turn(c.rightColumnSixes, 40 + 5);
  ASSERT_FALSE(Label("lblTtlUpperBonus(1)")->text().isEmpty()) << "the middle column earned its bonus";
  for (int col = 0; col < 3; ++col)
    EXPECT_EQ(Label(QStringLiteral("lblTtlUpperBonus(%1)").arg(col))->toolTip(), QLatin1String(c.tooltips[col]))
        << "column " << col;
}

INSTANTIATE_TEST_SUITE_P(
    Variants, TripleBonusTooltips,
    ::testing::Values(TripleTooltipCase{"ClassicTriple", 1, 3, {6, 6, 6, 6, 1},
                                        {"63 more needed to score bonus!", "Bonus Scored",
                                         "39 more needed to score bonus!"}},
                      TripleTooltipCase{"SixDiceTriple", 3, 4, {6, 6, 6, 6, 6, 1},
                                        {"84 more needed to score bonus!", "Bonus Scored",
                                         "54 more needed to score bonus!"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Holding every die and rolling is refused with a message.
TEST_F(GameWindowTest, AllHeldRollIsRefused) {
  AnimationOff();
  auto* roll = Child<QPushButton>("CmdRollEm");
  QTest::mouseClick(roll, Qt::LeftButton);
  for (int die = 0; die < 5; ++die)
    QTest::mouseClick(Child(QStringLiteral("picLiveDice(%1)").arg(die)), Qt::LeftButton);
  QTest::mouseClick(roll, Qt::LeftButton);
  EXPECT_EQ(feedback.messages, QStringList{"All dice selected to hold - no dice to roll"});
  EXPECT_EQ(Label("lblRollNumber")->text(), QStringLiteral("2"));
}

// A held die is drawn black on green, a released one green on black.
TEST_F(GameWindowTest, DiceShowTheirHolds) {
  AnimationOff();
  random.Deal({1, 1, 1, 1, 1});
  QTest::mouseClick(Child<QPushButton>("CmdRollEm"), Qt::LeftButton);
  QWidget* die = Child("picLiveDice(0)");
  QTest::mouseClick(Child("picLiveDice(1)"), Qt::LeftButton);
  const QImage released = die->grab().toImage();
  const QImage held = Child("picLiveDice(1)")->grab().toImage();
  const QPoint corner(2, 2), centre(released.width() * 366 / 800, released.height() * 350 / 800);
  EXPECT_EQ(QColor(released.pixel(corner)), QColor(0, 0, 0));
  EXPECT_EQ(QColor(released.pixel(centre)), QColor(0, 255, 0));
  EXPECT_EQ(QColor(held.pixel(corner)), QColor(0, 255, 0));
  EXPECT_EQ(QColor(held.pixel(centre)), QColor(0, 0, 0));
}

// F2 and the New Game button start a new game at once.
TEST_F(GameWindowTest, NewGameFromButtonAndMenu) {
  AnimationOff();
  QTest::mouseClick(Child<QPushButton>("CmdRollEm"), Qt::LeftButton);
  QTest::mouseClick(Label("lblStoredResult(12)"), Qt::LeftButton);
  feedback.clear();
  QTest::mouseClick(Child<QPushButton>("cmdNewGame"), Qt::LeftButton);
  EXPECT_EQ(Label("lblStoredResult(12)")->text(), QString());
  EXPECT_EQ(feedback.soundNames(), QStringList{"To Game"});
  feedback.clear();
  Action("mnuNewGame")->trigger();
  EXPECT_EQ(feedback.soundNames(), QStringList{"Click on Menu"});
}

// The hue and speed menus set the animation's step and interval, one check mark each.
TEST_F(GameWindowTest, AnimationMenuSetsStepAndSpeed) {
  EXPECT_TRUE(Action("mnuClrs(4)")->isChecked());
  EXPECT_TRUE(Action("mnuSpeed(4)")->isChecked());
  Action("mnuClrs(9)")->trigger();
  Action("mnuSpeed(0)")->trigger();
  EXPECT_EQ(window.game().state().AnimStep, 80);
  EXPECT_EQ(window.game().state().AnimInterval, 15);
  EXPECT_FALSE(Action("mnuClrs(4)")->isChecked());
  EXPECT_TRUE(Action("mnuClrs(9)")->isChecked());
  Action("mnuOnOff")->trigger();
  EXPECT_FALSE(window.game().state().AnimationOn);
  EXPECT_EQ(Action("mnuOnOff")->text(), QStringLiteral("Turn &On"));
}

}  // namespace

namespace {

// Enter rolls the dice, whichever picture button has the keyboard focus: it
// never starts a new game from under the player.
TEST_F(GameWindowTest, EnterPressesTheRollButton) {
  AnimationOff();
  window.show();
  QTest::keyClick(&window, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.game().state().RollsLeft == 2; }, 1000));
  Child("cmdNewGame")->setFocus();
  QTest::keyClick(Child("cmdNewGame"), Qt::Key_Return);
  EXPECT_EQ(window.game().state().RollsLeft, 1);
  EXPECT_FALSE(feedback.soundNames().contains(QStringLiteral("To Game")));
}

}  // namespace

namespace {

// A first start tells the player the settings and score files are missing,
// once each, and creates them.
TEST_F(GameWindowTest, FirstStartCreatesTheScoreFile) {
  EXPECT_EQ(startupMessages,
            (QStringList{"Pentaro.ini file not found - defaults being loaded",
                         "Pentaroscores.dat file not found - all high scores from previous sessions lost.",
                         "Sound scheme file (sndschemes.txt) not found - loading default sounds"}));
  EXPECT_TRUE(QFile::exists(dir.filePath("pentaroscores.dat")));
  EXPECT_TRUE(QFile::exists(dir.filePath("pentaro.ini")));
  Action("mnuNewGame")->trigger();
  EXPECT_TRUE(feedback.messages.isEmpty());
}

// A finished game takes first place: the sound, the message in size 12, the file.
TEST_F(GameWindowTest, FinishedGameEntersTheHonourRolls) {
  random.fallbackFace = 6;
  PlayWholeGameByClicking(13, 1, 13);
  QLabel* greeting = Label("LblGreeting");
  EXPECT_EQ(greeting->text(),
            QStringLiteral("Congratulations, a new high score - you made # 1 on the All Time Honour Roll!!!"));
  EXPECT_EQ(greeting->font().pointSizeF(), 12.0);
  EXPECT_EQ(feedback.soundNames().mid(feedback.soundNames().size() - 2),
            (QStringList{"End of Game", "Best All Time High"}));
  QFile file(dir.filePath("pentaroscores.dat"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.startsWith("00Stranger~" + Label("lblProgScore")->text().toLatin1() + "~")) << text.constData();
  EXPECT_TRUE(text.contains("\r\n01Stranger~")) << "the daily roll follows";
  // The next roll puts the greeting back.
  Action("mnuNewGame")->trigger();
  QTest::mouseClick(Child<QPushButton>("CmdRollEm"), Qt::LeftButton);
  EXPECT_EQ(greeting->text(), QStringLiteral("Good luck, Stranger !"));
  EXPECT_EQ(greeting->font().pointSizeF(), 16.0);
}

// The Scores button sounds "Show Scores" and opens the Hall of Fame on the variant in play.
TEST_F(GameWindowTest, ScoresButtonOpensTheHallOfFame) {
  ChooseVariant(3);
  feedback.clear();
  QString pressed;
  bool windowDisabled = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("HiScoreFrm"));
    windowDisabled = !window.isEnabled();
    auto* option = dialog->findChild<QPushButton*>("optVariant(3)");
    if (option && option->isChecked()) pressed = option->text();
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  });
  QTest::mouseClick(Child<QPushButton>("cmdScores"), Qt::LeftButton);
  EXPECT_EQ(feedback.soundNames(), QStringList{"Show Scores"});
  EXPECT_EQ(pressed, QStringLiteral("Six Dice Triple"));
  EXPECT_TRUE(windowDisabled);
  EXPECT_TRUE(window.isEnabled());
}

// File > High Scores opens the Hall of Fame and then sounds "Click on Menu".
TEST_F(GameWindowTest, HighScoresMenuOpensTheHallOfFame) {
  bool opened = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    opened = true;
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  });
  Action("mnuHighScores")->trigger();
  EXPECT_TRUE(opened);
  EXPECT_EQ(feedback.soundNames(), QStringList{"Click on Menu"});
}

}  // namespace

namespace {

// The Sound Schemes menu shows the default scheme, checked, and nine unused slots.
TEST_F(GameWindowTest, SoundSchemesMenuShowsTheSchemes) {
  EXPECT_EQ(Action("mnuSnds(0)")->text(), QStringLiteral("Tarvo's Sounds"));
  EXPECT_TRUE(Action("mnuSnds(0)")->isChecked());
  EXPECT_EQ(Action("mnuSnds(9)")->text(), QStringLiteral("Unused"));
  EXPECT_EQ(Action("mnuDefSnds")->text(), QStringLiteral("Set Default &Sounds"));
  EXPECT_TRUE(window.findChild<QMenu*>("mnuSetDefaults")->actions().contains(Action("mnuDefSnds")));
  EXPECT_TRUE(QFile::exists(dir.filePath("sndschemes.txt")));
  Action("mnuSnds(3)")->trigger();
  EXPECT_EQ(sounds.CurrentScheme(), 3);
  ASSERT_FALSE(player.played.isEmpty());
  EXPECT_TRUE(player.played.last().endsWith("/Sound Files/TPMnuClk.wav")) << "the click of the scheme before the choice";
}

}  // namespace

namespace {

// Options > Change Sound Schemes sounds "Menu Drop" and opens the editor over
// a disabled game window; leaving the editor enables the window again.
TEST_F(GameWindowTest, ChangeSoundSchemesOpensTheEditorOverADisabledWindow) {
  QAction* entry = Action("mnuChangeSounds");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), QStringLiteral("&Change Sound Schemes"));
  EXPECT_TRUE(window.findChild<QMenu*>("mnuOptions")->actions().contains(entry));
  QString opened;
  bool windowDisabled = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = OpenWindow("frmChooseSounds");
    ASSERT_NE(dialog, nullptr);
    opened = dialog->objectName();
    windowDisabled = !window.isEnabled();
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdCancelChanges"), Qt::LeftButton);
  });
  entry->trigger();
  EXPECT_EQ(opened, QStringLiteral("frmChooseSounds"));
  EXPECT_TRUE(windowDisabled);
  EXPECT_TRUE(window.isEnabled());
  EXPECT_EQ(feedback.soundNames(), QStringList{"Menu Drop"});
}

}  // namespace

namespace {

struct OtherWindowCase {
  const char* name;
  const char* command;
  const char* window;
};
void PrintTo(const OtherWindowCase& c, std::ostream* os) { *os << c.name; }
class EditorBesideOtherWindows : public GameWindowTest, public ::testing::WithParamInterface<OtherWindowCase> {};

// The scheme editor shuts off the game window alone: a tip, help or about
// window already open stays enabled, and no window of the application is
// blocked by it.
TEST_P(EditorBesideOtherWindows, LeavesThemUsable) {
  Action(GetParam().command)->trigger();
  QWidget* other = OpenWindow(GetParam().window);
  ASSERT_NE(other, nullptr);
  bool checked = false;
  QTimer::singleShot(0, [&] {
    QWidget* editor = OpenWindow("frmChooseSounds");
    ASSERT_NE(editor, nullptr);
    checked = true;
    EXPECT_FALSE(window.isEnabled());
    EXPECT_TRUE(editor->isEnabled());
    EXPECT_TRUE(other->isEnabled());
    EXPECT_NE(editor->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing blocks the other windows";
    QTest::mouseClick(editor->findChild<QPushButton*>("cmdCancelChanges"), Qt::LeftButton);
  });
  Action("mnuChangeSounds")->trigger();
  EXPECT_TRUE(checked);
  EXPECT_TRUE(window.isEnabled());
  EXPECT_TRUE(other->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Windows, EditorBesideOtherWindows,
                         ::testing::Values(OtherWindowCase{"Tip", "mnuShowTipsNow", "frmTip"},
                                           OtherWindowCase{"Help", "mnuTPHelp", "frmHelp"},
                                           OtherWindowCase{"About", "mnuAbout", "frmAbout"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
