// The game window's part in the statistics: every finished game is recorded
// with how it was played, and File > Statistics opens the window from its
// module, or says why it cannot.
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "honour/statistics_module.h"
#include "honour/statistics_store.h"
#include "window_fixture.h"

namespace {

class StatisticsMenuTest : public WindowFixture {
protected:
  StatisticsMenuTest() {
    window.Start();
    feedback.clear();
    if (window.game().state().AnimationOn) Action("mnuOnOff")->trigger();
    random.fallbackFace = 6;
  }
  void PlayClassicGame() {
    auto* roll = Child<QPushButton>("CmdRollEm");
    for (int row = 0; row < 13; ++row) {
      QTest::mouseClick(roll, Qt::LeftButton);
      QTest::mouseClick(Child<QLabel>(QStringLiteral("lblStoredResult(%1)").arg(row)), Qt::LeftButton);
    }
  }
  std::vector<GameRecord> OnDisk() {
    StatisticsStore reader(dir.path());
    reader.LoadAll(feedback);
    return reader.Games();
  }
  QDialog* StatisticsWindow() { return window.findChild<QDialog*>(QStringLiteral("frmStatistics")); }
};

// A finished game reaches the statistics file, ranked or not: a fudged game
// too, marked so, with its sheet's boxes and total.
TEST_F(StatisticsMenuTest, EveryFinishedGameIsRecorded) {
  PlayClassicGame();
  Action("mnuNewGame")->trigger();
  window.game().mutableState().FudgeUsed = true;
  PlayClassicGame();
  window.FlushSaves();
  StatisticsStore reader(dir.path());
  reader.LoadAll(feedback);
  ASSERT_EQ(reader.Games().size(), 2u);
  const GameRecord& first = reader.Games()[0];
  EXPECT_EQ(first.Name, QStringLiteral("Stranger"));
  EXPECT_EQ(first.Variant, GameVariant::ClassicSingle);
  EXPECT_EQ(first.Total, Child<QLabel>("lblProgScore")->text().toInt());
  EXPECT_EQ(first.Boxes[5], Child<QLabel>("lblStoredResult(5)")->text().toInt());
  EXPECT_TRUE(first.IsKind(GameKind::Unaided));
  EXPECT_EQ(first.Date, QDate::currentDate());
  EXPECT_TRUE(reader.Games()[1].Fudged);
  EXPECT_FALSE(reader.Games()[1].IsKind(GameKind::Unaided));
}

// The program ends straight after its event loop: the way out waits for the
// last game's save, which the end of the game left to the worker.
TEST_F(StatisticsMenuTest, TheLastGameIsOnTheDiskWhenTheProgramEnds) {
  Action("mnuSoundSwitch")->trigger();  // sound off: the Exit button ends at once
  PlayClassicGame();
  QTest::mouseClick(Child<QPushButton>("cmdExit"), Qt::LeftButton);
  const std::vector<GameRecord> games = OnDisk();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].Total, Child<QLabel>("lblProgScore")->text().toInt());
}

// A game of several seats: every person's game is recorded under the
// person's name and with the person's own way of playing, as played against
// opponents; the computer's game is not a player's and stays out.
TEST_F(StatisticsMenuTest, EveryPersonOfASeatedGameIsRecordedAgainstOpponents) {
  Action("mnuComputerSpeed3")->trigger();  // at once
  window.game().PlayerName = QStringLiteral("Tester");
  window.seats().SetSeats({Seat{}, Seat{SeatKind::Person, QStringLiteral("Ann")}, Seat{SeatKind::Easy, QStringLiteral("Easy")}});
  window.game().InitialiseRoutine();
  window.Render();
  auto* roll = Child<QPushButton>("CmdRollEm");
  for (int row = 0; row < 13; ++row)
    for (int person = 0; person < 2; ++person) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return window.seats().SeatToPlay() == person; }, 5000)) << row;
      if (person == 1) window.game().mutableState().FudgeUsed = true;
      QTest::mouseClick(roll, Qt::LeftButton);
      QTest::mouseClick(Child<QLabel>(QStringLiteral("lblStoredResult(%1)").arg(row)), Qt::LeftButton);
    }
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.seats().GameOver(); }, 5000));
  window.FlushSaves();
  const std::vector<GameRecord> games = OnDisk();
  ASSERT_EQ(games.size(), 2u);
  const struct { const char* name; int seat; bool fudged; } expected[] = {{"Tester", 0, false}, {"Ann", 1, true}};
  for (const auto& e : expected) {
    const auto game = std::find_if(games.begin(), games.end(), [&](const GameRecord& g) { return g.Name == QLatin1String(e.name); });
    ASSERT_NE(game, games.end()) << e.name;
    EXPECT_TRUE(game->AgainstOpponents) << e.name;
    EXPECT_EQ(game->Fudged, e.fudged) << e.name;
    EXPECT_FALSE(game->IsKind(GameKind::Unaided)) << e.name;
    EXPECT_EQ(game->Total, window.seats().SeatTotal(e.seat)) << e.name;
    EXPECT_EQ(game->Boxes[5], 30) << e.name << ": the sixes of five sixes";
  }
}

// A damaged statistics module is never handed to the loader: the menu says
// why, and the game goes on.
TEST_F(StatisticsMenuTest, ADamagedModuleGivesAMessageNotACrash) {
  const QString built = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kStatisticsModuleFileName);
  QFile original(built);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray bytes = original.readAll();
  QByteArray flipped = bytes;
  flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x5a);
  const struct { const char* name; QByteArray contents; const char* reason; } cases[] = {
      {"cut short", bytes.left(bytes.size() / 3), "bytes, not the"},
      {"one byte changed", flipped, "SHA-256 differs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    QFile damaged(folder.filePath(QLatin1String(kStatisticsModuleFileName)));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    ASSERT_EQ(damaged.write(c.contents), c.contents.size());
    damaged.close();
    window.SetStatisticsModuleFolders({folder.path()});
    feedback.clear();
    Action("mnuStatistics")->trigger();
    EXPECT_EQ(StatisticsWindow(), nullptr);
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_TRUE(feedback.messages[0].startsWith(QStringLiteral("The statistics window cannot be opened")));
    EXPECT_TRUE(feedback.messages[0].contains(QLatin1String(c.reason))) << feedback.messages[0].toStdString();
  }
}

// File > Statistics opens frmStatistics over the games recorded, with its sound.
TEST_F(StatisticsMenuTest, MenuOpensTheWindowFromItsModule) {
  PlayClassicGame();
  feedback.clear();
  Action("mnuStatistics")->trigger();
  QDialog* statistics = StatisticsWindow();
  ASSERT_NE(statistics, nullptr) << feedback.messages.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(statistics->isVisible());
  EXPECT_FALSE(statistics->grab().isNull());
  EXPECT_TRUE(statistics->findChild<QLabel*>(QStringLiteral("lblFigures"))->text().contains(QStringLiteral("Games played: 1")));
  EXPECT_EQ(feedback.soundNames(), QStringList{"Click on Menu"});
  statistics->close();
}

// Without its module the menu item says why, and nothing opens.
TEST_F(StatisticsMenuTest, WithoutTheModuleTheMenuSaysWhy) {
  QTemporaryDir empty;
  window.SetStatisticsModuleFolders({empty.path()});
  Action("mnuStatistics")->trigger();
  EXPECT_EQ(StatisticsWindow(), nullptr);
  ASSERT_EQ(feedback.messages.size(), 1);
  EXPECT_TRUE(feedback.messages[0].startsWith(QStringLiteral("The statistics window cannot be opened")));
  EXPECT_TRUE(feedback.messages[0].contains(QStringLiteral("tarvo-pentaro-statistics.so is missing")));
}

}  // namespace
