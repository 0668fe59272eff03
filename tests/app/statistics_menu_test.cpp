// The game window's part in the statistics: every finished game is recorded
// with how it was played, and File > Statistics opens the window from its
// module, or says why it cannot.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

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
  QDialog* StatisticsWindow() { return window.findChild<QDialog*>(QStringLiteral("frmStatistics")); }
};

// A finished game reaches the statistics file, ranked or not: a fudged game
// too, marked so, with its sheet's boxes and total.
TEST_F(StatisticsMenuTest, EveryFinishedGameIsRecorded) {
  PlayClassicGame();
  Action("mnuNewGame")->trigger();
  window.game().mutableState().FudgeUsed = true;
  PlayClassicGame();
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
