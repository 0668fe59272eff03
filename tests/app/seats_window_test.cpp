// The game window with several seats: the standings strip and the greeting
// follow the turns, the computer plays its turn on screen by itself, and the
// player's clicks during it are refused.
#include <QAccessible>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "window_fixture.h"

namespace {

class SeatsWindow : public WindowFixture {
protected:
  void Seat2(ComputerSpeed speed) {
    Action(QStringLiteral("mnuComputerSpeed%1").arg(static_cast<int>(speed)))->trigger();
    window.game().PlayerName = QStringLiteral("Tester");
    window.game().mutableState().AnimationOn = false;
    window.seats().SetSeats({Seat{}, Seat{SeatKind::Easy, QStringLiteral("Easy")}});
    window.game().InitialiseRoutine();
    window.Render();
    feedback.clear();
  }
  QString Greeting() { return Child<QLabel>("LblGreeting")->text(); }
  QString Standing(int seat) {
    return Child<QLabel>(QStringLiteral("lblStanding%1").arg(seat))->accessibleName();
  }
  void PersonPlaysOneTurn() {
    QTest::mouseClick(Child<QPushButton>("CmdRollEm"), Qt::LeftButton);
    QTest::mouseClick(Child<QWidget>("lblStoredResult(0)"), Qt::LeftButton);
  }
};

// One seat is the solitaire window: no strip, the usual greeting.
TEST_F(SeatsWindow, OneSeatShowsNoStandings) {
  window.grab();
  EXPECT_FALSE(Child<QDockWidget>("dckStandings")->isVisible());
  const QList<QAction*> file = Child<QMenu>("mnuFile")->actions();
  const qsizetype change = file.indexOf(Action("mnuChngPlayer"));
  ASSERT_GE(change, 0);
  EXPECT_EQ(file.value(change + 1), Action("mnuPlayers"));
  EXPECT_EQ(Action("mnuPlayers")->text(), QStringLiteral("&Players..."));
}

// A computer turn at "instant" completes without a click, and the strip and
// the greeting follow the turn to the computer and back.
TEST_F(SeatsWindow, ComputerTurnAtInstantCompletesByItself) {
  Seat2(ComputerSpeed::Instant);
  window.show();
  EXPECT_TRUE(Child<QDockWidget>("dckStandings")->isVisible());
  EXPECT_EQ(Greeting(), QStringLiteral("Tester's turn"));
  EXPECT_EQ(Standing(0), QStringLiteral("Tester, 0 points, 0 of 13 boxes, to play"));
  EXPECT_EQ(Standing(1), QStringLiteral("Easy (computer), 0 points, 0 of 13 boxes"));

  random.Deal({6, 6, 6, 2, 3});
  PersonPlaysOneTurn();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.seats().SeatToPlay() == 0; }, 3000));
  EXPECT_EQ(window.seats().SeatBoxesFilled(1), 1);
  EXPECT_EQ(Greeting(), QStringLiteral("Tester's turn"));
  EXPECT_EQ(Standing(0), QStringLiteral("Tester, 0 points, 1 of 13 boxes, to play"));
  EXPECT_TRUE(Standing(1).endsWith(QStringLiteral("1 of 13 boxes"))) << Standing(1).toStdString();
  EXPECT_FALSE(feedback.soundNames().contains(QStringLiteral("Mistake")));
}

// During the computer's turn the greeting names it, the strip marks it, and
// the player's Roll and box clicks sound "Mistake" and change nothing.
TEST_F(SeatsWindow, ClicksDuringTheComputersTurnAreRefused) {
  Seat2(ComputerSpeed::Slow);
  PersonPlaysOneTurn();
  ASSERT_EQ(window.seats().SeatToPlay(), 1);
  EXPECT_EQ(Greeting(), QStringLiteral("Easy's turn"));
  EXPECT_TRUE(Standing(1).endsWith(QStringLiteral(", to play")));
  feedback.clear();
  QTest::mouseClick(Child<QWidget>("lblStoredResult(1)"), Qt::LeftButton);
  if (Child<QPushButton>("CmdRollEm")->isEnabled())
    QTest::mouseClick(Child<QPushButton>("CmdRollEm"), Qt::LeftButton);
  EXPECT_TRUE(feedback.soundNames().contains(QStringLiteral("Mistake")));
  EXPECT_EQ(window.seats().SeatBoxesFilled(1), 0);
  EXPECT_FALSE(window.game().state().RolledThisTurn);
}

}  // namespace
