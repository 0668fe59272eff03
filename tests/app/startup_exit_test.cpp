// Start-up with the welcome window, Change Player, New Game and the ways out.
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include "widgets/twips.h"
#include "started_window.h"

namespace {

using StartupTest = StartedWindowTest;

// The game window stays hidden behind the welcome window until "To the Game".
TEST_F(StartupTest, WelcomeWindowFirstGameWindowAfter) {
  Start();
  EXPECT_EQ(startupSounds.value(0), QStringLiteral("Introduction"));
  ASSERT_NE(Welcome(), nullptr);
  EXPECT_FALSE(window.isVisible());
  ClearRecords();
  ClickToTheGame();
  EXPECT_EQ(feedback.soundNames(), QStringList{"To Game"});
  EXPECT_EQ(Welcome(), nullptr);
  EXPECT_TRUE(window.isVisible());
}

struct PlaceCase {
  const char* name;
  int top, left;  // twips
  bool maximised;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class StartupPlace : public StartedWindowTest, public ::testing::WithParamInterface<PlaceCase> {};

// "To the Game" opens the window at the saved place, or maximised.
TEST_P(StartupPlace, ShowsTheWindowWhereItWasLeft) {
  const PlaceCase& c = GetParam();
  window.SetSavedPlace(c.top, c.left, c.maximised);
  Start();
  ClickToTheGame();
  EXPECT_EQ(window.isMaximized(), c.maximised);
  if (!c.maximised) {
    EXPECT_EQ(window.pos(), QPoint(Twips(c.left), Twips(c.top)));
  }
}

INSTANTIATE_TEST_SUITE_P(Places, StartupPlace,
                         ::testing::Values(PlaceCase{"TopLeftCorner", 0, 0, false},
                                           PlaceCase{"Saved", 1500, 3000, false},
                                           PlaceCase{"Maximised", 1500, 3000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class PlayingTest : public StartedWindowTest {
protected:
  PlayingTest() {
    Start();
    ClickToTheGame();
    if (window.game().state().AnimationOn) Action("mnuOnOff")->trigger();
    ClearRecords();
  }
  void ScoreABox(int box) {
    QTest::mouseClick(Child<QPushButton>("CmdRollEm"), Qt::LeftButton);
    QTest::mouseClick(Child(QStringLiteral("lblStoredResult(%1)").arg(box).toLatin1()), Qt::LeftButton);
  }
  QString Box(int box) { return Child<QLabel>(QStringLiteral("lblStoredResult(%1)").arg(box).toLatin1())->text(); }
};

// Change Player keeps the game; the name in force when it ends is the one ranked.
TEST_F(PlayingTest, ChangePlayerKeepsTheGameAndRanksTheNewName) {
  window.move(40, 30);
  random.fallbackFace = 6;
  ScoreABox(5);
  const QString scored = Box(5);
  ClearRecords();
  Action("mnuChngPlayer")->trigger();
  ASSERT_NE(Welcome(), nullptr);
  EXPECT_EQ(feedback.soundNames(), (QStringList{"Introduction", "Click on Menu"}));
  EXPECT_EQ(NameBox()->text(), QStringLiteral("Stranger"));
  NameBox()->setText(QStringLiteral("Mia"));
  ClickToTheGame();
  EXPECT_EQ(window.pos(), QPoint(40, 30)) << "the window is left where it is";
  EXPECT_EQ(Box(5), scored);
  for (int box = 0; box < 13; ++box)
    if (box != 5) ScoreABox(box);
  QFile file(dir.filePath("pentaroscores.dat"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().startsWith("00Mia~"));
}

// A new game while the welcome window is open ends the change of player:
// "To the Game" then puts the window back at its saved place.
TEST_F(PlayingTest, NewGameDuringChangePlayerRestoresThePlace) {
  window.move(200, 100);
  Action("mnuChngPlayer")->trigger();
  Action("mnuNewGame")->trigger();
  ClickToTheGame();
  EXPECT_EQ(window.pos(), QPoint(0, 0));
}

// Change Player while the welcome window is open only brings it to the front.
TEST_F(PlayingTest, ChangePlayerTwiceKeepsOneWelcomeWindow) {
  Action("mnuChngPlayer")->trigger();
  NameBox()->setText(QStringLiteral("Ola"));
  Action("mnuChngPlayer")->trigger();
  int open = 0;
  for (auto* welcome : window.findChildren<WelcomeWindow*>()) open += welcome->isVisible();
  EXPECT_EQ(open, 1);
  EXPECT_EQ(NameBox()->text(), QStringLiteral("Ola"));
}

// The New Game button sounds first and gives the Roll button the focus; the menu sounds after.
TEST_F(PlayingTest, NewGameByButtonAndByMenu) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ScoreABox(12);
  ClearRecords();
  QTest::mouseClick(Child<QPushButton>("cmdNewGame"), Qt::LeftButton);
  EXPECT_EQ(Box(12), QString());
  EXPECT_EQ(feedback.soundNames(), QStringList{"To Game"});
  EXPECT_EQ(window.focusWidget(), Child("CmdRollEm"));
  ScoreABox(12);
  ClearRecords();
  QTest::keyClick(window.focusWidget(), Qt::Key_F2);
  EXPECT_EQ(Box(12), QString());
  EXPECT_EQ(feedback.soundNames(), QStringList{"Click on Menu"});
}

enum class ExitWay { Button, Menu, CloseBox };

struct ExitCase {
  const char* name;
  ExitWay way;
  bool soundOn;
  bool waits;  // for the farewell sound, two seconds
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class ExitPaths : public PlayingTest, public ::testing::WithParamInterface<ExitCase> {
protected:
  void Leave(ExitWay way) {
    switch (way) {
      case ExitWay::Button: QTest::mouseClick(Child<QPushButton>("cmdExit"), Qt::LeftButton); break;
      case ExitWay::Menu: Action("mnuExit")->trigger(); break;
      case ExitWay::CloseBox: window.close(); break;
    }
  }
};

// Every way out sounds "Exit Game"; only the button and the close box with
// sound off end at once, the rest let the sound play for two seconds.
TEST_P(ExitPaths, EndsAtOnceOrAfterTheFarewell) {
  const ExitCase& c = GetParam();
  if (!c.soundOn) Action("mnuSoundSwitch")->trigger();
  ClearRecords();
  QSignalSpy ended(&window, &GameWindow::ProgramEnding);
  const QString ini = dir.filePath(QStringLiteral("pentaro.ini"));
  ASSERT_TRUE(QFile::remove(ini));
  // What the exit must write: the variant, the switches and the place of now.
  Action("mnuVariant(2)")->trigger();
  window.move(40, 30);
  ClearRecords();
  Leave(c.way);
  QFile written(ini);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "every way out writes the settings";
  const QList<QByteArray> lines = written.readAll().split('\n');
  ASSERT_EQ(lines.size(), 41) << "forty lines, each ended by CR LF";
  EXPECT_EQ(lines[0], "NAME=\r") << "the Stranger of an empty welcome";
  EXPECT_EQ(lines[1], "VARIANT=2\r");
  EXPECT_EQ(lines[2], "ANIMATION=0\r");
  EXPECT_EQ(lines[6], c.soundOn ? "SOUNDON=1\r" : "SOUNDON=0\r");
  EXPECT_EQ(lines[9], "SCREENTOP=450\r");
  EXPECT_EQ(lines[10], "SCREENLEFT=600\r");
  EXPECT_EQ(lines[11], "WINDOWSTATE=0\r");
  EXPECT_EQ(feedback.soundNames(), QStringList{"Exit Game"});
  EXPECT_EQ(HeardNames(), c.soundOn ? QStringList{"Exit Game"} : QStringList{});
  auto* timer1 = window.findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_NE(timer1, nullptr);
  EXPECT_EQ(timer1->isActive(), c.waits);
  EXPECT_EQ(ended.size(), c.waits ? 0 : 1);
  if (c.waits) {
    EXPECT_EQ(timer1->interval(), 2000);
  }
  EXPECT_EQ(window.isVisible(), c.way != ExitWay::CloseBox) << "the close box takes the window at once";
  Leave(c.way);
  EXPECT_EQ(feedback.soundNames(), QStringList{"Exit Game"}) << "a second exit changes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ExitPaths,
    ::testing::Values(ExitCase{"ButtonSoundOn", ExitWay::Button, true, true},
                      ExitCase{"ButtonSoundOff", ExitWay::Button, false, false},
                      ExitCase{"MenuSoundOn", ExitWay::Menu, true, true},
                      ExitCase{"MenuSoundOff", ExitWay::Menu, false, true},
                      ExitCase{"CloseBoxSoundOn", ExitWay::CloseBox, true, true},
                      ExitCase{"CloseBoxSoundOff", ExitWay::CloseBox, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The delay ends the program two seconds after the exit, and not before.
TEST_F(PlayingTest, FarewellDelayEndsTheProgram) {
  QSignalSpy ended(&window, &GameWindow::ProgramEnding);
  QElapsedTimer clock;
  clock.start();
  Action("mnuExit")->trigger();
  ASSERT_TRUE(ended.wait(4000));
  EXPECT_GE(clock.elapsed(), 1900);
  EXPECT_EQ(ended.size(), 1);
}

}  // namespace
