// The game window around the rules: where the keyboard focus rests, how the
// sheet's frames stack, the client area at any size, and which tooltips show.
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include "app/game_window.h"
#include "widgets/twips.h"
#include "sound/sound_system.h"
#include "recording_feedback.h"
#include "recording_wave_player.h"
#include "scripted_random.h"
#include "window_fixture.h"

namespace {

class WindowBehaviour : public WindowFixture {
protected:
  WindowBehaviour() {
    feedback.clear();
  }

  void ChooseVariant(int v) { Action(QStringLiteral("mnuVariant(%1)").arg(v))->trigger(); }
};

// --- Keyboard -------------------------------------------------------------------

class WindowKeys : public WindowBehaviour {
protected:
  void SetUp() override {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // As the keyboard does: to the focused widget, through the shortcuts.
  void Press(Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }
  bool Rolling() { return window.game().state().RollInProgress; }
  void WaitForRollEnd() { ASSERT_TRUE(QTest::qWaitFor([&] { return !Rolling(); }, 5000)); }
  QStringList ButtonSounds() const {
    QStringList pressed;
    for (const QString& name : feedback.soundNames())
      if (name == "Exit Game" || name == "Show Scores" || name == "To Game" || name == "Mistake")
        pressed << name;
    return pressed;
  }
};

// With the roll animated, Enter and Space during a roll and after the last
// roll press no hidden button; F2 then Enter starts over and rolls.
TEST_F(WindowKeys, EnterAndSpaceNeverPressAHiddenButton) {
  ASSERT_TRUE(window.game().state().AnimationOn);
  auto* roll = Child<QPushButton>("CmdRollEm");
  for (int rollsLeft : {2, 1, 0}) {
    Press(Qt::Key_Return);
    ASSERT_TRUE(Rolling()) << "rolls left " << rollsLeft;
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(window.focusWidget())) << "focus on a button during the roll";
    Press(Qt::Key_Return);
    Press(Qt::Key_Space);
    WaitForRollEnd();
    EXPECT_EQ(window.game().state().RollsLeft, rollsLeft);
    if (rollsLeft > 0) {
      EXPECT_EQ(window.focusWidget(), roll) << "rolls left " << rollsLeft;
    }
  }
  EXPECT_FALSE(roll->isEnabled());
  EXPECT_FALSE(qobject_cast<QAbstractButton*>(window.focusWidget())) << "focus on a button out of rolls";
  Press(Qt::Key_Return);
  Press(Qt::Key_Space);
  EXPECT_EQ(ButtonSounds(), QStringList());

  Press(Qt::Key_F2);
  ASSERT_EQ(window.game().state().RollsLeft, 3) << "F2 started a new game";
  EXPECT_EQ(window.focusWidget(), roll);
  feedback.clear();
  Press(Qt::Key_Return);
  EXPECT_TRUE(Rolling());
  WaitForRollEnd();
  EXPECT_EQ(window.game().state().RollsLeft, 2);
  EXPECT_EQ(ButtonSounds(), QStringList());
  EXPECT_TRUE(window.isVisible());
}

// Enter starts the roll within the key press, as a mouse click does.
TEST_F(WindowKeys, EnterRollsAtOnce) {
  Press(Qt::Key_Return);
  EXPECT_EQ(feedback.soundNames().value(0), QStringLiteral("Roll The Dice"));
  EXPECT_EQ(window.game().state().RollsLeft, 2);
}

// After a scoring the undo button has the focus: the first roll of the next
// turn takes it away, so Enter during that roll undoes nothing.
TEST_F(WindowKeys, FirstRollAfterScoringLeavesNoButtonFocused) {
  Press(Qt::Key_Return);
  WaitForRollEnd();
  QTest::mouseClick(Child("lblStoredResult(12)"), Qt::LeftButton);
  EXPECT_EQ(window.focusWidget(), Child("cmdOops"));
  QTest::mouseClick(Child("CmdRollEm"), Qt::LeftButton);
  ASSERT_TRUE(Rolling());
  EXPECT_FALSE(qobject_cast<QAbstractButton*>(window.focusWidget()));
  WaitForRollEnd();
  EXPECT_EQ(window.focusWidget(), Child("CmdRollEm"));
}

// --- Frames ---------------------------------------------------------------------

// The variants chosen in turn from Options > Change Variant, starting from
// the Classic sheet the window opens with.
struct BorderCase {
  std::vector<int> variants;
};

std::string CaseName(const BorderCase& c) {
  QStringList names;
  for (int v : c.variants) names << VariantCaption(static_cast<GameVariant>(v)).remove(QLatin1Char(' '));
  return names.join(QStringLiteral("To")).toStdString();
}

void PrintTo(const BorderCase& c, std::ostream* os) { *os << CaseName(c); }

// Each variant as the first one chosen, every change between two variants,
// and the way back to a sheet drawn before, whose rows keep their texts.
std::vector<BorderCase> VariantChanges() {
  std::vector<BorderCase> cases;
  for (int v = 0; v < VariantCount; ++v) cases.push_back({{v}});
  for (int from = 1; from < VariantCount; ++from)
    for (int to = 0; to < VariantCount; ++to)
      if (to != from) cases.push_back({{from, to}});
  cases.push_back({{2, 0, 2}});
  cases.push_back({{3, 1, 3}});
  return cases;
}

class SheetBorders : public WindowBehaviour, public ::testing::WithParamInterface<BorderCase> {
protected:
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  // The window as it was last painted on screen; window.grab() would paint
  // it afresh and hide a part that a change of variant left undrawn.
  QImage OnScreen() {
    QApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
  }
  // Every pixel of a label, as drawn in the whole window and as the label
  // alone draws it; where another label lies over it (the row above "Total
  // Upper"), that one draws. A frame over it counts as hiding it.
  void ExpectDrawnWhole(const QImage& shot, const QString& name) {
    QWidget* label = Child(name);
    const QImage alone = label->grab().toImage();
    int differing = 0;
    QStringList lines;
    for (int y = 0; y < label->height(); ++y) {
      int inLine = 0;
      for (int x = 0; x < label->width(); ++x) {
        const QPoint at = label->mapTo(&window, QPoint(x, y));
        QWidget* top = window.childAt(at);
        if (top != label && qobject_cast<QLabel*>(top)) continue;
        if (shot.pixelColor(at) != alone.pixelColor(x, y)) ++inLine;
      }
      if (inLine > 0) lines << QString::number(y);
      differing += inLine;
    }
    EXPECT_EQ(differing, 0) << name.toStdString() << " not drawn in its lines " << lines.join(",").toStdString()
                            << " of 0.." << label->height() - 1;
  }
};

// Every row in play is drawn whole (its caption, its boxes and its prompt
// cell), the last row with its bottom border, and the lower totals with
// their top one.
TEST_P(SheetBorders, EveryBoxBorderShows) {
  QImage shot;
  for (int v : GetParam().variants) {
    ChooseVariant(v);
    shot = OnScreen();  // each sheet on screen before the next choice
  }
  const auto variant = static_cast<GameVariant>(GetParam().variants.back());
  const int lastRow = IsSixDice(variant) ? 19 : 12;
  const int columns = IsTriple(variant) ? 3 : 1;
  ASSERT_EQ(shot.devicePixelRatio(), 1.0);
  for (int row = 0; row <= lastRow; ++row) {
    ExpectDrawnWhole(shot, QStringLiteral("lblScoreValue(%1)").arg(row));
    ExpectDrawnWhole(shot, QStringLiteral("lblPrompt(%1)").arg(row));
    for (int col = 0; col < columns; ++col)
      ExpectDrawnWhole(shot, QStringLiteral("lblStoredResult(%1)").arg(row + 20 * col));
  }
  for (int col = 0; col < columns; ++col) ExpectDrawnWhole(shot, QStringLiteral("lblTtlLowerScore(%1)").arg(col));
}

INSTANTIATE_TEST_SUITE_P(VariantChanges, SheetBorders, ::testing::ValuesIn(VariantChanges()),
                         [](const auto& info) { return CaseName(info.param); });

// --- Client area ----------------------------------------------------------------

// A larger window is the window colour to its far corner; the controls stay put.
TEST_F(WindowBehaviour, WholeClientAreaTakesTheWindowColour) {
  window.grab();
  const QColor windowColour = window.centralWidget()->palette().color(QPalette::Window);
  const QRect rollPlace = Child("CmdRollEm")->geometry();
  const QRect boxPlace = Child("lblStoredResult(0)")->geometry();
  window.resize(window.width() + 300, window.height() + 200);
  const QImage shot = window.grab().toImage();
  for (const QPoint corner : {QPoint(shot.width() - 2, shot.height() - 2), QPoint(shot.width() - 2, shot.height() / 2),
                              QPoint(shot.width() / 2, shot.height() - 2)})
    EXPECT_EQ(shot.pixelColor(corner).name(), windowColour.name()) << corner.x() << "," << corner.y();
  EXPECT_EQ(Child("CmdRollEm")->geometry(), rollPlace);
  EXPECT_EQ(Child("lblStoredResult(0)")->geometry(), boxPlace);
}

// --- Tooltips -------------------------------------------------------------------

struct TooltipCase {
  const char* name;
  const char* control;
  int variant;
  const char* shown;
};

void PrintTo(const TooltipCase& c, std::ostream* os) { *os << c.name; }

class Tooltips : public WindowBehaviour, public ::testing::WithParamInterface<TooltipCase> {};

// A control shows its own tooltip, or none: never the tooltip of its frame.
TEST_P(Tooltips, ShowOnlyTheirOwn) {
  const TooltipCase& c = GetParam();
  ChooseVariant(c.variant);
  window.show();
  QToolTip::hideText();
  ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
  QWidget* control = Child(c.control);
  const QPoint inside(control->width() / 2, control->height() / 2);
  QHelpEvent request(QEvent::ToolTip, inside, control->mapToGlobal(inside));
  QApplication::sendEvent(control, &request);
  EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), QLatin1String(c.shown));
  QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(
    Controls, Tooltips,
    ::testing::Values(TooltipCase{"FirstColumnBox", "lblStoredResult(3)", 1, "Click here to score your roll"},
                      TooltipCase{"SecondColumnBox", "lblStoredResult(23)", 1, ""},
                      TooltipCase{"ThirdColumnBox", "lblStoredResult(59)", 3, ""},
                      TooltipCase{"Prompt", "lblPrompt(4)", 0, ""},
                      TooltipCase{"RowCaption", "lblScoreValue(2)", 0, ""},
                      TooltipCase{"LowerTotal", "lblTtlLowerScore(0)", 0, "Progressive total for this column Lower Area"},
                      TooltipCase{"TotalsCaption", "lblTotalLower", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Closing the Hall of Fame hands the focus back to no hidden button: out of
// rolls Enter does nothing, and with rolls left it rolls.
TEST_F(WindowKeys, EnterAfterTheHallOfFameClosesPressesNoHiddenButton) {
  Action("mnuOnOff")->trigger();  // animation off
  for (int rollsLeft : {0, 2}) {
    Action("mnuNewGame")->trigger();
    for (int roll = 3; roll > rollsLeft; --roll) Press(Qt::Key_Return);
    ASSERT_EQ(window.game().state().RollsLeft, rollsLeft);
    QTimer::singleShot(0, [] {
      if (QWidget* dialog = QApplication::activeModalWidget())
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    QTest::mouseClick(Child("cmdScores"), Qt::LeftButton);
    window.activateWindow();  // as the desktop does when the dialog closes
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    feedback.clear();
    Press(Qt::Key_Return);
    if (rollsLeft == 0) Press(Qt::Key_Space);
    EXPECT_EQ(ButtonSounds(), QStringList()) << "rolls left " << rollsLeft;
    EXPECT_EQ(window.game().state().RollsLeft, std::max(rollsLeft - 1, 0)) << "rolls left " << rollsLeft;
  }
}

}  // namespace
