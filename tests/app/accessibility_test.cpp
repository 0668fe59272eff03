// The game window as a screen reader reads it through QAccessible: the dice,
// the boxes, the buttons, and the events sent when a reading changes.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/help_window.h"
#include "window_fixture.h"

namespace {

QString NameOf(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  return iface ? iface->text(QAccessible::Name) : QString();
}

class Accessibility : public WindowFixture {
protected:
  Accessibility() {
    window.Start();
    if (window.game().state().AnimationOn) Action("mnuOnOff")->trigger();
    window.grab();
  }
  void Roll() { QTest::mouseClick(Child("CmdRollEm"), Qt::LeftButton); }
};

// A die is a toggle button that says its number, its face and its hold.
TEST_F(Accessibility, DiceAreToggleButtonsNamedByFaceAndHold) {
  QAccessibleInterface* die = QAccessible::queryAccessibleInterface(Child("picLiveDice(2)"));
  ASSERT_NE(die, nullptr);
  EXPECT_EQ(die->role(), QAccessible::Button);
  EXPECT_TRUE(die->state().checkable);
  EXPECT_EQ(die->text(QAccessible::Name), QStringLiteral("Die 3: not rolled, held"));
  EXPECT_TRUE(die->state().disabled) << "locked before the first roll";
  random.Deal({1, 2, 5, 4, 6});
  Roll();
  EXPECT_EQ(die->text(QAccessible::Name), QStringLiteral("Die 3: five"));
  EXPECT_FALSE(die->state().checked);
  EXPECT_FALSE(die->state().disabled);
  die->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(die->text(QAccessible::Name), QStringLiteral("Die 3: five, held"));
  EXPECT_TRUE(die->state().checked);
  EXPECT_TRUE(window.game().dice().IsHeld(2));
}

struct NameCase {
  const char* widget;
  const char* name;
};

// After a roll of 6 6 6 5 5 on the classic sheet, and one box scored.
TEST_F(Accessibility, BoxesPromptsTotalsAndButtonsNameThemselves) {
  random.Deal({6, 6, 6, 5, 5});
  Roll();
  QTest::mouseClick(Child("lblStoredResult(5)"), Qt::LeftButton);
  random.Deal({6, 6, 6, 5, 5});
  Roll();
  const NameCase cases[] = {
      {"lblStoredResult(8)", "Full House: empty, would score 25"},
      {"lblStoredResult(5)", "Six's: 18"},
      {"lblPrompt(8)", "Prompt for Full House: 25"},
      {"lblTtlUpperScore(0)", "Total Upper: 18"},
      {"lblTtlLowerScore(0)", "Total Lower: empty"},
      {"cmdExit", "Exit the game"},
      {"cmdScores", "Show High Scores"},
      {"cmdOops", "Oops - Undo that"},
      {"cmdNewGame", "Start a new game"},
      {"lblRollNumber", "2"},
      {"lblProgScore", "18"},
  };
  for (const NameCase& c : cases) EXPECT_EQ(NameOf(Child(QLatin1String(c.widget))), QLatin1String(c.name)) << c.widget;
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Child("lblStoredResult(8)"))->role(), QAccessible::Button);
  EXPECT_NE(QAccessible::queryAccessibleInterface(Child("lblStoredResult(5)"))->role(), QAccessible::Button)
      << "a scored box is pressed no more";
}

// On a triple sheet a box says its column as well.
TEST_F(Accessibility, TripleSheetBoxesSayTheirColumn) {
  Action("mnuVariant(1)")->trigger();
  random.Deal({3, 3, 3, 1, 2});
  Roll();
  EXPECT_EQ(NameOf(Child("lblStoredResult(22)")), QStringLiteral("Three's, column 2: empty, would score 9"));
  EXPECT_EQ(NameOf(Child("lblTtlColumnScore(2)")), QStringLiteral("Total Column, column 3: empty"));
}

// The welcome window's name box is named by the question beside it, and the
// help window is a window.
TEST_F(Accessibility, NameBoxIsLabelledAndHelpIsAWindow) {
  QLineEdit* nameBox = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (!nameBox) nameBox = top->findChild<QLineEdit*>(QStringLiteral("TxtPlayerName"));
  ASSERT_NE(nameBox, nullptr);
  EXPECT_EQ(NameOf(nameBox), QStringLiteral("Hi there, what's your name?..."));
  HelpWindow help(QStringLiteral("/nonexistent/help.html"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&help)->role(), QAccessible::Window);
}

}  // namespace
