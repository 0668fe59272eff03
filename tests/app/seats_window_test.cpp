// The game window with several seats: the standings strip and the greeting
// follow the turns, the computer plays its turn on screen by itself, and the
// player's clicks during it are refused.
#include <QAccessible>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QFile>
#include <QScreen>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

#include "app/advice_display.h"
#include "play/seats_file.h"
#include "window_fixture.h"

namespace {

class SeatsWindow : public WindowFixture {
protected:
  void Seat2(ComputerSpeed speed) { SeatAll(speed, {Seat{}, Seat{SeatKind::Easy, QStringLiteral("Easy")}}); }
  void SeatAll(ComputerSpeed speed, const SeatList& seats) {
    Action(QStringLiteral("mnuComputerSpeed%1").arg(static_cast<int>(speed)))->trigger();
    window.game().PlayerName = QStringLiteral("Tester");
    window.game().mutableState().AnimationOn = false;
    window.seats().SetSeats(seats);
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

// Perfect's first turn waits for the advice table with "Thinking…", rolling
// nothing; the table it gets is the one Show Advice uses, built once.
TEST_F(SeatsWindow, PerfectThinksUntilTheSharedTableIsBuilt) {
  SeatAll(ComputerSpeed::Instant, {Seat{SeatKind::Perfect, QStringLiteral("Perfect")}, Seat{}});
  EXPECT_EQ(Greeting(), QStringLiteral("Perfect's turn"));
  EXPECT_EQ(Child<QLabel>("lblAdvice")->text(), ThinkingLine());
  EXPECT_FALSE(window.game().state().RolledThisTurn);

  GameAdvisor& perfect = window.seats().computer().PerfectAdvisor();
  ASSERT_TRUE(QTest::qWaitFor([&] { return perfect.ExactTableReady(); }, 60000));
  EXPECT_EQ(perfect.ExactTable(), window.advice().advisor().ExactTable())
      << "the computer and the advice share one table";
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.seats().SeatToPlay() == 1; }, 5000));
  EXPECT_EQ(window.seats().SeatBoxesFilled(0), 1);
  EXPECT_EQ(Greeting(), QStringLiteral("Tester's turn"));
  EXPECT_NE(Child<QLabel>("lblAdvice")->text(), ThinkingLine());
}

// The end of a game of several people: the end sounds once, the honour rolls
// sound once for the best place won, and one message ranks the seats with each
// person's place on the rolls (or the fudge's refusal), the winner already on
// the greeting line behind it.
TEST_F(SeatsWindow, TheEndIsOneMessageAndOneHonourSound) {
  SeatAll(ComputerSpeed::Instant, {Seat{}, Seat{SeatKind::Person, QStringLiteral("Ann")},
                                   Seat{SeatKind::Person, QStringLiteral("Fudger")}});
  QStringList greetingsBehind;
  feedback.onMessage = [&](const QString&) { greetingsBehind << Greeting(); };
  SeatedGame& seats = window.seats();
  for (int turn = 0; !seats.GameOver() && turn < 3 * 13; ++turn) {
    if (seats.SeatToPlay() == 2) window.game().mutableState().FudgeUsed = true;
    seats.RollDice();
    for (int box = 0; box <= LastBox; ++box)
      if (!window.game().sheet().StoredResult[box] && BoxRow(box) <= window.game().rules().LastRow &&
          BoxColumn(box) <= window.game().rules().LastColumn) {
        seats.ClickBox(box);
        break;
      }
  }
  ASSERT_TRUE(seats.GameOver());
  const auto count = [&](SoundEvent event) {
    return std::count(feedback.sounds.begin(), feedback.sounds.end(), event);
  };
  EXPECT_EQ(count(SoundEvent::SndEndOfGame), 1);
  EXPECT_EQ(count(SoundEvent::SndBestAllTimeHigh) + count(SoundEvent::SndMadeAllTimeHighRoll) +
                count(SoundEvent::SndBestScoreOfTheDay),
            1)
      << feedback.soundNames().join(QLatin1Char(' ')).toStdString();
  ASSERT_EQ(feedback.messages.size(), 1) << feedback.messages.join(QStringLiteral(" | ")).toStdString();
  const QString ranking = feedback.messages.front();
  EXPECT_TRUE(ranking.startsWith(QStringLiteral("End of game")));
  EXPECT_EQ(ranking.count(QStringLiteral("All Time Honour Roll")), 2) << ranking.toStdString();
  EXPECT_TRUE(ranking.contains(QStringLiteral("No score recorded as Fudge was used")));
  ASSERT_EQ(greetingsBehind.size(), 1);
  EXPECT_TRUE(greetingsBehind.front().contains(QStringLiteral(" wins with ")) ||
              greetingsBehind.front().contains(QStringLiteral(" share first place with ")))
      << greetingsBehind.front().toStdString();
}

// The strip the window grows by keeps the window on the screen, and the
// window shrinks back when the game is solitaire again.
TEST_F(SeatsWindow, TheStripKeepsTheWindowOnScreen) {
  window.show();
  const QRect screen = window.screen()->availableGeometry();
  const int soloHeight = window.frameGeometry().height();
  window.move(window.x(), screen.bottom() - soloHeight + 1);
  SeatAll(ComputerSpeed::Slow, {Seat{}, Seat{SeatKind::Person, QStringLiteral("Ann")}});
  EXPECT_GT(window.frameGeometry().height(), soloHeight);
  EXPECT_LE(window.frameGeometry().bottom(), screen.bottom());
  SeatAll(ComputerSpeed::Slow, SoloSeats());
  EXPECT_EQ(window.frameGeometry().height(), soloHeight);
}

// A damaged seats file at start-up seats the player alone and says so.
TEST(SeatsAtStartUp, ADamagedFileGivesOneSeatAndAMessage) {
  const QByteArray damaged[] = {
      QByteArray("\x00\xff\xfe garbage\r\n", 14),
      "speed~normal\r\nperson~\r\nperson~\r\n",
      "speed~normal\r\nperson~\r\ngood~A name far too long\r\n",
  };
  for (const QByteArray& contents : damaged) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QString::fromLatin1(SeatsFileName)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    RecordingFeedback feedback;
    ScriptedRandom random;
    RecordingWavePlayer player;
    SoundSystem sounds(player, feedback, dir.path());
    GameWindow window(feedback, random, sounds, dir.path());
    window.grab();
    EXPECT_EQ(window.seats().Seats(), SoloSeats()) << contents.toStdString();
    EXPECT_TRUE(feedback.messages.contains(DamagedSeatsMessage())) << contents.toStdString();
    EXPECT_FALSE(window.findChild<QDockWidget*>(QStringLiteral("dckStandings"))->isVisible());
  }
}

}  // namespace
