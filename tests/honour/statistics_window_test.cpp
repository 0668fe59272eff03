// The statistics window: a tab per variant with its figures and charts, the
// player and kind choices, and the export.
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>

#include <gtest/gtest.h>

#include "honour/statistics_csv.h"
#include "honour/statistics_window.h"

namespace {

// Puts hand-made game records into a StatisticsWindow and checks what comes out: the label text,
// the chart series, the box table, the computed Figures() and the exported CSV. Game builds a
// record, the window is constructed over a list of them, and a test then drives the tab bar or
// combo boxes and reads the result back. Widgets are reached by object name through findChild, so
// those names are part of what the window must keep. A record's total is given by the test and is
// not the sum of its boxes.
GameRecord Game(GameVariant variant, const QString& name, int total, bool advised = false) {
  GameRecord g;
  g.Date = QDate(2026, 12, 21);
  g.Name = name;
  g.Variant = variant;
  g.Total = static_cast<qint16>(total);
  g.Advised = advised;
  for (int k = 0; k < g.BoxCount(); ++k) g.Boxes[k] = static_cast<qint16>(k % 5);
  return g;
}

QString FiguresText(StatisticsWindow& window) {
  return window.findChild<QLabel*>(QStringLiteral("lblFigures"))->text();
}

// The chart name must match the view's object name, since findChild returns null for an unknown
// one. The cast keeps the comparison with plain int counts free of mixed types.
int SeriesCount(StatisticsWindow& window, const char* chart) {
  return static_cast<int>(window.findChild<QChartView*>(QLatin1String(chart))->chart()->series().size());
}

}  // namespace

// Every variant's tab opens over an empty record with both charts drawn and
// the best play's mean beside them.
TEST(StatisticsWindowTest, OpensForEveryVariantOverAnEmptyRecord) {
  const std::vector<GameRecord> none;
  for (int v = 0; v < VariantCount; ++v) {
    const auto variant = static_cast<GameVariant>(v);
    StatisticsWindow window(none, variant);
    EXPECT_EQ(window.objectName(), QStringLiteral("frmStatistics"));
    EXPECT_EQ(window.Variant(), variant);
    // grab() renders the window without showing it, so layout and painting run here too, over no
    // games at all.
    EXPECT_FALSE(window.grab().isNull());
    EXPECT_TRUE(FiguresText(window).startsWith(QStringLiteral("No games on record.")));
    // The mean is searched for with exactly two decimals, so the label must format it the same
    // way.
    EXPECT_TRUE(FiguresText(window).contains(QString::number(AdvicePlayMean(variant), 'f', 2)));
    EXPECT_EQ(SeriesCount(window, "chtHistogram"), 1);
    // The recent chart keeps its three series even with no games to plot.
    EXPECT_EQ(SeriesCount(window, "chtRecent"), 3);
    EXPECT_EQ(window.findChild<QTableWidget*>(QStringLiteral("tblBoxMeans"))->rowCount(), RecordedRows(variant));
    EXPECT_EQ(window.findChild<QTableWidget*>(QStringLiteral("tblBoxMeans"))->columnCount(),
              RecordedColumns(variant));
  }
}

// A chart's counts and scores are whole numbers: over an empty record, one
// game or a few, no two ticks of an axis carry the same label.
TEST(StatisticsWindowTest, WholeNumberAxesNeverRepeatALabel) {
  // The three scores span only 200 to 203. Five evenly spaced ticks over that range would stand
  // 0.75 apart, and whole-number labels would then repeat.
  for (const std::vector<GameRecord>& games :
       {std::vector<GameRecord>{}, std::vector<GameRecord>{Game(GameVariant::ClassicSingle, "Ann", 200)},
        std::vector<GameRecord>{Game(GameVariant::ClassicSingle, "Ann", 200),
                                Game(GameVariant::ClassicSingle, "Ann", 203),
                                Game(GameVariant::ClassicSingle, "Ann", 201)}}) {
    StatisticsWindow window(games, GameVariant::ClassicSingle);
    std::vector<QValueAxis*> axes;
    for (const char* chart : {"chtHistogram", "chtRecent"})
      for (QAbstractAxis* axis : window.findChild<QChartView*>(QLatin1String(chart))->chart()->axes())
        if (auto* values = qobject_cast<QValueAxis*>(axis)) axes.push_back(values);
    // The cast above drops axes of other kinds. Without this count, a chart that lost its value
    // axes would let the loop below pass with nothing checked.
    ASSERT_EQ(axes.size(), 3u);
    for (QValueAxis* axis : axes) {
      // Dynamic ticks state their spacing directly. Fixed ticks include both ends, so there is one
      // gap fewer than ticks: 0 to 4 with 5 ticks gives a step of 1.
      const double step = axis->tickType() == QValueAxis::TicksDynamic
                              ? axis->tickInterval()
                              : (axis->max() - axis->min()) / (axis->tickCount() - 1);
      EXPECT_GE(step, 1.0) << games.size() << " games, from " << axis->min() << " to " << axis->max();
    }
  }
}

// Each tab shows its own variant's games, drawn in both charts.
TEST(StatisticsWindowTest, EachTabShowsItsVariantsGames) {
  std::vector<GameRecord> games;
  // Variant v gets v + 1 games, so a tab showing another variant's games gives a wrong count. For
  // v = 2 the totals are 300, 301 and 302.
  for (int v = 0; v < VariantCount; ++v)
    for (int i = 0; i <= v; ++i) games.push_back(Game(static_cast<GameVariant>(v), QStringLiteral("Ann"), 100 * (v + 1) + i));
  StatisticsWindow window(games, GameVariant::ClassicSingle);
  auto* tabs = window.findChild<QTabBar*>(QStringLiteral("tabVariant"));
  ASSERT_EQ(tabs->count(), VariantCount);
  for (int v = 0; v < VariantCount; ++v) {
    // Tab positions must follow the enum's values, because v serves as both.
    tabs->setCurrentIndex(v);
    EXPECT_FALSE(window.grab().isNull());
    EXPECT_EQ(window.Figures().Games, v + 1);
    EXPECT_TRUE(FiguresText(window).contains(QStringLiteral("Games played: %1").arg(v + 1)));
    // The games' own line must stay the first of the recent chart's series. The cast gives null
    // for another series type, hence the check before use.
    auto* line = qobject_cast<QLineSeries*>(
        window.findChild<QChartView*>(QStringLiteral("chtRecent"))->chart()->series().at(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->count(), v + 1);
    auto* bars = qobject_cast<QBarSeries*>(
        window.findChild<QChartView*>(QStringLiteral("chtHistogram"))->chart()->series().at(0));
    ASSERT_NE(bars, nullptr);
    // The bar heights must add up to the number of games, so none is dropped or counted in two
    // bars. The counts are small whole numbers, which a double holds exactly.
    double counted = 0;
    for (int k = 0; k < bars->barSets().at(0)->count(); ++k) counted += bars->barSets().at(0)->at(k);
    EXPECT_EQ(counted, v + 1);
  }
}

// The player and the kind chosen narrow the figures; advised games stay out
// of the unaided ones.
TEST(StatisticsWindowTest, PlayerAndKindNarrowTheFigures) {
  const std::vector<GameRecord> games{Game(GameVariant::ClassicSingle, QStringLiteral("Bob"), 100),
                                      Game(GameVariant::ClassicSingle, QStringLiteral("Ann"), 200),
                                      Game(GameVariant::ClassicSingle, QStringLiteral("Ann"), 300, true)};
  StatisticsWindow window(games, GameVariant::ClassicSingle);
  auto* player = window.findChild<QComboBox*>(QStringLiteral("cboPlayer"));
  auto* kind = window.findChild<QComboBox*>(QStringLiteral("cboKind"));
  // Three entries for two players: Ann is listed once despite her two games. She stands at
  // position 1 although Bob was recorded first, and position 0 covers both players.
  ASSERT_EQ(player->count(), 3);
  EXPECT_EQ(player->itemText(1), QStringLiteral("Ann"));
  // The advised 300 is left out at the start: (100 + 200) / 2 = 150, where counting it would give
  // three games and a mean of 200.
  EXPECT_EQ(window.Figures().Games, 2);
  EXPECT_DOUBLE_EQ(window.Figures().MeanTotal, 150.0);
  player->setCurrentIndex(1);
  EXPECT_EQ(window.Figures().Games, 1);
  EXPECT_EQ(window.Figures().BestTotal, 200);
  // Ann stays chosen while the kind changes, so only her advised 300 is left.
  kind->setCurrentIndex(kind->findText(QStringLiteral("Advised")));
  EXPECT_EQ(window.Figures().Games, 1);
  EXPECT_EQ(window.Figures().BestTotal, 300);
}

// Export as CSV writes every recorded game, which reads back as recorded.
TEST(StatisticsWindowTest, ExportWritesEveryGame) {
  // The second game differs from the open tab in variant and is advised, so it reaches the file
  // only if the export ignores what the window currently shows.
  const std::vector<GameRecord> games{Game(GameVariant::ClassicSingle, QStringLiteral("Ann"), 100),
                                      Game(GameVariant::SixDiceTriple, QStringLiteral("Bob"), 2000, true)};
  StatisticsWindow window(games, GameVariant::ClassicSingle);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("out.csv"));
  ASSERT_TRUE(window.ExportTo(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::optional<std::vector<GameRecord>> read = ReadStatisticsCsv(file.readAll());
  // An empty optional must not be dereferenced, so a failed read ends the test here.
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, games);
  QString error;
  // The folder does not exist in the fresh temporary directory, so the export must fail and
  // explain why. The error argument is optional, as the first call shows.
  EXPECT_FALSE(window.ExportTo(dir.filePath(QStringLiteral("no folder/out.csv")), &error));
  EXPECT_FALSE(error.isEmpty());
}
