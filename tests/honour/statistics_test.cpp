// The statistics: the record of a game, its file, the store of every file,
// the figures and the CSV export.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include "full_disk.h"
#include "honour/game_record.h"
#include "honour/statistics_csv.h"
#include "honour/statistics_figures.h"
#include "honour/statistics_file.h"
#include "honour/statistics_store.h"
#include "recording_feedback.h"

namespace {

const QDate Day(2026, 12, 21);

// A Classic Single game whose boxes are `boxes` (13 values).
GameRecord Classic(const QString& name, int total, std::initializer_list<int> boxes, int bonuses = 0,
                   bool pentaro = false) {
  GameRecord g;
  g.Date = Day;
  g.Name = name;
  g.Total = static_cast<qint16>(total);
  g.UpperBonuses = static_cast<qint8>(bonuses);
  g.PentaroScored = pentaro;
  int k = 0;
  for (int b : boxes) g.Boxes[k++] = static_cast<qint16>(b);
  return g;
}

// A game of any variant with every box `value`.
GameRecord Filled(GameVariant variant, const QString& name, int total, int value = 3) {
  GameRecord g;
  g.Date = Day;
  g.Name = name;
  g.Variant = variant;
  g.Total = static_cast<qint16>(total);
  for (int k = 0; k < g.BoxCount(); ++k) g.Boxes[k] = static_cast<qint16>(value + k % 7);
  return g;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteRaw(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

// The record of a finished sheet takes each box of the variant in order, the
// columns with the bonus and whether a Pentaro box scored.
TEST(GameRecordTest, TakesTheSheetsBoxesBonusesAndPentaro) {
  ScoreSheet sheet;
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 13; ++row) sheet.Box(row, col) = 10 * col + row;
  sheet.Box(11, 0) = 0;   // no Pentaro in the first column
  sheet.Box(11, 2) = 150;  // one in the third
  sheet.TtlUpperBonus[1] = 35;
  sheet.TtlUpperBonus[2] = 0;
  const GameRecord r = RecordOfSheet(sheet, GameVariant::ClassicTriple, 1234, QStringLiteral("Ann"), Day,
                                     true, false, true);
  EXPECT_EQ(r.BoxCount(), 39);
  EXPECT_EQ(r.Boxes[0], 0);
  EXPECT_EQ(r.Boxes[13 + 4], 14);  // column 2, row 4
  EXPECT_EQ(r.Boxes[26 + 11], 150);
  EXPECT_EQ(r.UpperBonuses, 1);
  EXPECT_TRUE(r.PentaroScored);
  EXPECT_EQ(r.Total, 1234);
  EXPECT_TRUE(r.IsKind(GameKind::Advised));
  EXPECT_TRUE(r.IsKind(GameKind::AgainstOpponents));
  EXPECT_FALSE(r.IsKind(GameKind::Unaided));
  EXPECT_FALSE(r.IsKind(GameKind::Fudged));
  // The six-dice Pentaro box is row 18.
  ScoreSheet six;
  six.Box(18, 0) = 100;
  EXPECT_TRUE(RecordOfSheet(six, GameVariant::SixDiceSingle, 100, {}, Day, false, false, false).PentaroScored);
}

class StatisticsRoundTrip : public ::testing::TestWithParam<int> {};

// Every variant, every kind, any name: the reader gives back what the writer wrote.
TEST_P(StatisticsRoundTrip, ReaderReadsBackWhatTheWriterWrote) {
  const auto variant = static_cast<GameVariant>(GetParam());
  std::vector<GameRecord> games;
  const QString names[] = {QStringLiteral("Ann"), QStringLiteral("Zoë ~\ttab"), QString(),
                           QStringLiteral("Ann")};
  for (int i = 0; i < 4; ++i) {
    GameRecord g = Filled(variant, names[i], 100 * i + 7, i);
    g.Date = Day.addDays(-i);
    g.Advised = i == 1 || i == 3;
    g.Fudged = i == 2 || i == 3;
    g.AgainstOpponents = i == 3;
    g.UpperBonuses = static_cast<qint8>(i % 2);
    g.PentaroScored = i == 1;
    g.Boxes[g.BoxCount() - 1] = 9999;
    games.push_back(g);
  }
  std::vector<GameRecord> read;
  const StatisticsFileRead result = ReadStatisticsFile(WriteStatisticsFile(games), read);
  EXPECT_FALSE(result.Damaged);
  EXPECT_EQ(result.Games, 4);
  EXPECT_EQ(read, games);
  // A name's line end cannot end its game's line.
  GameRecord broken = games[0];
  broken.Name = QStringLiteral("two\r\nlines");
  read.clear();
  ReadStatisticsFile(WriteStatisticsFile({broken}), read);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].Name, QStringLiteral("two  lines"));
}

INSTANTIATE_TEST_SUITE_P(AllVariants, StatisticsRoundTrip, ::testing::Range(0, VariantCount));

struct DamagedCase {
  const char* what;
  QByteArray text;
  int line;
};

class StatisticsDamagedText : public ::testing::TestWithParam<DamagedCase> {};

// A line that misfits in any field damages the whole file, and nothing of it is read.
TEST_P(StatisticsDamagedText, IsDamagedAtItsLineAndReadsNothing) {
  std::vector<GameRecord> into{Classic(QStringLiteral("Kept"), 1, {})};
  const StatisticsFileRead read = ReadStatisticsFile(GetParam().text, into);
  EXPECT_TRUE(read.Damaged);
  EXPECT_EQ(read.DamagedLine, GetParam().line);
  EXPECT_EQ(into.size(), 1u);
}

namespace {
const QByteArray Good = "2026-12-21\t0\t-\t50\t0\t0\t1,2,3,4,5,6,7,8,9,10,11,12,13\tAnn\n";
QByteArray File(const QByteArray& line) { return StatisticsFileStart() + Good + line; }
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Lines, StatisticsDamagedText,
    ::testing::Values(
        DamagedCase{"no header", Good, 1},
        DamagedCase{"another header", "Tarvo Pentaro statistics 2\n" + Good, 1},
        DamagedCase{"bad date", File("2026-02-30\t0\t-\t50\t0\t0\t1,2,3,4,5,6,7,8,9,10,11,12,13\tB\n"), 3},
        DamagedCase{"variant 4", File("2026-12-21\t4\t-\t50\t0\t0\t1,2,3,4,5,6,7,8,9,10,11,12,13\tB\n"), 3},
        DamagedCase{"unknown kind", File("2026-12-21\t0\tX\t50\t0\t0\t1,2,3,4,5,6,7,8,9,10,11,12,13\tB\n"), 3},
        DamagedCase{"kind twice", File("2026-12-21\t0\tAA\t50\t0\t0\t1,2,3,4,5,6,7,8,9,10,11,12,13\tB\n"), 3},
        DamagedCase{"total too big", File("2026-12-21\t0\t-\t40000\t0\t0\t1,2,3,4,5,6,7,8,9,10,11,12,13\tB\n"), 3},
        DamagedCase{"two bonuses in one column", File("2026-12-21\t0\t-\t50\t2\t0\t1,2,3,4,5,6,7,8,9,10,11,12,13\tB\n"), 3},
        DamagedCase{"a box too few", File("2026-12-21\t0\t-\t50\t0\t0\t1,2,3,4,5,6,7,8,9,10,11,12\tB\n"), 3},
        DamagedCase{"a box too many", File("2026-12-21\t0\t-\t50\t0\t0\t1,2,3,4,5,6,7,8,9,10,11,12,13,14\tB\n"), 3},
        DamagedCase{"negative box", File("2026-12-21\t0\t-\t50\t0\t0\t-1,2,3,4,5,6,7,8,9,10,11,12,13\tB\n"), 3},
        DamagedCase{"cut short", File("2026-12-21\t0\t-\t5"), 3},
        DamagedCase{"binary", File(QByteArray("\x00\xff\x01\n", 4)), 3}),
    [](const auto& info) {
      QString name = QString::fromLatin1(info.param.what);
      name.replace(QLatin1Char(' '), QLatin1Char('_'));
      return name.toStdString();
    });

// CR LF ends, a byte-order mark, blank lines and an 8-bit name read as well.
TEST(StatisticsFileTest, ReadsWindowsEndsMarksBlankLinesAndLatin1Names) {
  std::vector<GameRecord> into;
  const QByteArray text = "\xEF\xBB\xBF" + QByteArray(kStatisticsHeader) + "\r\n\r\n" +
                          "2026-12-21\t0\tF\t50\t1\t1\t1,2,3,4,5,6,7,8,9,10,11,12,13\tJos\xE9\r\n";
  const StatisticsFileRead read = ReadStatisticsFile(text, into);
  ASSERT_FALSE(read.Damaged);
  ASSERT_EQ(into.size(), 1u);
  EXPECT_EQ(into[0].Name, QStringLiteral("José"));
  EXPECT_TRUE(into[0].Fudged);
  EXPECT_EQ(into[0].Boxes[12], 13);
}

class StatisticsStoreTest : public ::testing::Test {
protected:
  QString Path(int number) const { return m_dir.filePath(StatisticsFileName(number)); }
  QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name); }

  QTemporaryDir m_dir;
  RecordingFeedback m_feedback;
};

// Games recorded in one run are read back in the next, in the order played,
// also when the first were recorded before the rest were loaded.
TEST_F(StatisticsStoreTest, RecordedGamesComeBackInOrder) {
  {
    StatisticsStore store(m_dir.path());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(store.Record(Filled(GameVariant::ClassicSingle, QStringLiteral("A"), i), m_feedback));
  }
  StatisticsStore store(m_dir.path());
  store.Record(Filled(GameVariant::SixDiceTriple, QStringLiteral("B"), 3), m_feedback);
  store.LoadAll(m_feedback);
  store.Record(Filled(GameVariant::ClassicTriple, QStringLiteral("C"), 4), m_feedback);
  EXPECT_TRUE(store.Flush());
  ASSERT_EQ(store.Games().size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(store.Games()[static_cast<std::size_t>(i)].Total, i);
  EXPECT_TRUE(m_feedback.messages.isEmpty()) << m_feedback.messages.join(QLatin1Char('|')).toStdString();
  StatisticsStore again(m_dir.path());
  again.LoadAll(m_feedback);
  EXPECT_EQ(again.Games(), store.Games());
}

// The end of a game leaves the save to the worker: the game reaches the file
// with no one waiting for it, and games recorded in a quick row land whole
// and in the order played, never an older text over a newer one.
TEST_F(StatisticsStoreTest, RecordedGamesReachTheFileByThemselvesInOrder) {
  StatisticsStore store(m_dir.path());
  std::vector<GameRecord> played;
  for (int i = 0; i < 30; ++i) {
    played.push_back(Filled(static_cast<GameVariant>(i % VariantCount), QStringLiteral("P%1").arg(i % 3), i));
    store.Record(played.back(), m_feedback);
  }
  const QByteArray expected = WriteStatisticsFile(played);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ReadAll(Path(1)) == expected; }, 5000))
      << ReadAll(Path(1)).right(200).toStdString();
  EXPECT_FALSE(store.HasUnsavedGames());
  EXPECT_TRUE(m_feedback.messages.isEmpty());
}

// A save that fails on the worker is told on the game's own thread, through
// its event loop, once however many games fail.
TEST_F(StatisticsStoreTest, AFailedSaveIsToldOnceByTheEventLoop) {
  StatisticsStore store(m_dir.path());
  ASSERT_TRUE(store.Record(Filled(GameVariant::ClassicSingle, QStringLiteral("A"), 1), m_feedback));
  ASSERT_TRUE(store.Flush());
  const QThread* gameThread = QThread::currentThread();
  std::vector<const QThread*> toldOn;
  m_feedback.onMessage = [&](const QString&) { toldOn.push_back(QThread::currentThread()); };
  {
    FullDisk disk(FullDiskKind::FileSizeLimit, m_dir.path());
    disk.Fill();
    for (int i = 2; i < 5; ++i) {
      store.Record(Filled(GameVariant::ClassicSingle, QStringLiteral("B"), i), m_feedback);
      QTest::qWait(20);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_feedback.messages.isEmpty() && store.HasUnsavedGames(); }, 5000));
    QTest::qWait(50);
  }
  ASSERT_EQ(m_feedback.messages.size(), 1);
  EXPECT_TRUE(m_feedback.messages[0].startsWith(QStringLiteral("The statistics could not be saved")));
  EXPECT_EQ(toldOn, std::vector<const QThread*>{gameThread});
}

// A full file is never rewritten again: the next game starts the next file,
// and every file reads back.
TEST_F(StatisticsStoreTest, AFullFileHandsOverToTheNext) {
  {
    std::vector<GameRecord> full;
    for (int i = 0; i < GamesPerStatisticsFile; ++i) full.push_back(Filled(GameVariant::ClassicSingle, {}, i % 300));
    WriteRaw(Path(1), WriteStatisticsFile(full));
  }
  const QByteArray first = ReadAll(Path(1));
  StatisticsStore store(m_dir.path());
  store.Record(Filled(GameVariant::ClassicSingle, QStringLiteral("Next"), 301), m_feedback);
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(ReadAll(Path(1)), first);
  EXPECT_EQ(ReadAll(Path(2)), WriteStatisticsFile({Filled(GameVariant::ClassicSingle, QStringLiteral("Next"), 301)}));
  StatisticsStore reader(m_dir.path());
  reader.LoadAll(m_feedback);
  ASSERT_EQ(reader.Games().size(), static_cast<std::size_t>(GamesPerStatisticsFile + 1));
  EXPECT_EQ(reader.Games().back().Name, QStringLiteral("Next"));
}

// A file that holds more games than the game ever puts in one (joined by
// hand, say) still reads back whole, in order, with the files after it.
TEST_F(StatisticsStoreTest, AnOverfullFileReadsBackWholeAndInOrder) {
  std::vector<GameRecord> overfull, newest;
  for (int i = 0; i < GamesPerStatisticsFile * 3 / 2; ++i)
    overfull.push_back(Filled(GameVariant::ClassicSingle, QStringLiteral("Old"), i % 300));
  for (int i = 0; i < 3; ++i) newest.push_back(Filled(GameVariant::SixDiceTriple, QStringLiteral("New"), 10 + i));
  WriteRaw(Path(1), WriteStatisticsFile(overfull));
  WriteRaw(Path(2), WriteStatisticsFile(newest));
  StatisticsStore store(m_dir.path());
  store.LoadAll(m_feedback);
  std::vector<GameRecord> expected = overfull;
  expected.insert(expected.end(), newest.begin(), newest.end());
  EXPECT_EQ(store.Games(), expected);
  EXPECT_TRUE(m_feedback.messages.isEmpty());
}

// A damaged file: one message, the file kept under a name that says so with
// every byte, and the statistics start afresh in a new file.
TEST_F(StatisticsStoreTest, ADamagedFileIsKeptAsideAndStatisticsStartAfresh) {
  const QByteArray damaged = StatisticsFileStart() + Good + "rubbish\n";
  for (bool recordFirst : {false, true}) {
    SCOPED_TRACE(recordFirst ? "recording first" : "loading first");
    QTemporaryDir dir;
    WriteRaw(dir.filePath(StatisticsFileName(1)), damaged);
    RecordingFeedback feedback;
    StatisticsStore store(dir.path());
    const GameRecord game = Filled(GameVariant::ClassicSingle, QStringLiteral("New"), 77);
    if (recordFirst) store.Record(game, feedback);
    store.LoadAll(feedback);
    if (!recordFirst) store.Record(game, feedback);
    store.Flush();
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_TRUE(feedback.messages[0].startsWith(QStringLiteral("pentarostats.txt is damaged (line 3)")))
        << feedback.messages[0].toStdString();
    const QStringList kept = QDir(dir.path()).entryList({QStringLiteral("pentarostats (damaged *).txt")});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(feedback.messages[0].contains(kept[0]));
    EXPECT_EQ(ReadAll(dir.filePath(kept[0])), damaged);
    EXPECT_EQ(store.Games(), std::vector<GameRecord>{game});
    EXPECT_EQ(ReadAll(dir.filePath(StatisticsFileName(1))), WriteStatisticsFile({game}));
  }
}

// A damaged file between good ones: only its games leave, the others' come
// back whole and in order, blank lines and files of no games among them.
TEST_F(StatisticsStoreTest, ADamagedFileAmongOthersTakesOnlyItsOwnGames) {
  std::vector<GameRecord> expected;
  auto file = [&](int number, int first, int games, const QByteArray& extra) {
    std::vector<GameRecord> these;
    for (int i = 0; i < games; ++i)
      these.push_back(Filled(static_cast<GameVariant>((first + i) % VariantCount), QStringLiteral("F%1").arg(number), first + i));
    WriteRaw(Path(number), WriteStatisticsFile(these) + extra);
    return these;
  };
  for (const GameRecord& g : file(1, 0, 3, "\n\r\n")) expected.push_back(g);
  file(2, 10, 4, "rubbish\n");
  file(3, 20, 0, "");
  for (const GameRecord& g : file(4, 30, 2, "")) expected.push_back(g);
  file(5, 40, 5, "");
  WriteRaw(Path(5), ReadAll(Path(5)).replace("Tarvo", "Other"));  // its header is wrong
  for (const GameRecord& g : file(6, 50, 3, "\n")) expected.push_back(g);
  // Enough files to be read on several threads.
  for (int number = 7; number <= 24; ++number)
    for (const GameRecord& g : file(number, 10 * number, number % 3, "")) expected.push_back(g);
  StatisticsStore store(m_dir.path());
  store.LoadAll(m_feedback);
  EXPECT_EQ(store.Games(), expected);
  ASSERT_EQ(m_feedback.messages.size(), 2);
  EXPECT_TRUE(m_feedback.messages[0].startsWith(QStringLiteral("pentarostats.2.txt is damaged (line 6)")));
  EXPECT_TRUE(m_feedback.messages[1].startsWith(QStringLiteral("pentarostats.5.txt is damaged (line 1)")));
}

// A file far larger than the game ever writes is damaged too, and kept whole.
TEST_F(StatisticsStoreTest, AnOverLargeFileIsKeptAside) {
  QByteArray huge = StatisticsFileStart();
  while (huge.size() <= MaxStatisticsFileBytes) huge += Good;
  WriteRaw(Path(1), huge);
  StatisticsStore store(m_dir.path());
  store.LoadAll(m_feedback);
  EXPECT_EQ(m_feedback.messages.size(), 1);
  EXPECT_TRUE(store.Games().empty());
  const QStringList kept = QDir(m_dir.path()).entryList({QStringLiteral("pentarostats (damaged *).txt")});
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(ReadAll(m_dir.filePath(kept[0])).size(), huge.size());
}

// Only the game's own file names are statistics files.
TEST(StatisticsFileNames, NumbersOnlyTheGamesOwnNames) {
  const struct { const char* name; int number; } cases[] = {
      {"pentarostats.txt", 1},         {"pentarostats.2.txt", 2},   {"pentarostats.120.txt", 120},
      {"pentarostats.1.txt", 0},       {"pentarostats.02.txt", 0},  {"pentarostats (damaged x).txt", 0},
      {"pentarostats.txt.abcdef", 0},  {"Pentarostats.txt", 0},     {"pentarostats.x.txt", 0}};
  for (const auto& c : cases) EXPECT_EQ(StatisticsFileNumber(QString::fromLatin1(c.name)), c.number) << c.name;
  for (int n : {1, 2, 57}) EXPECT_EQ(StatisticsFileNumber(StatisticsFileName(n)), n);
}

class StatisticsFullDisk : public ::testing::TestWithParam<FullDiskKind> {};

// A full disk: the old file stays whole, the player is told once however many
// games fail, and every game reaches the file once there is room.
TEST_P(StatisticsFullDisk, OldFileStaysWholeAndThePlayerIsToldOnce) {
  QTemporaryDir dir;
  FullDisk disk(GetParam(), dir.path());
  if (!disk.Available()) GTEST_SKIP() << "no tmpfs mount here; the file-size limit covers this";
  RecordingFeedback feedback;
  StatisticsStore store(dir.path());
  const GameRecord first = Filled(GameVariant::ClassicSingle, QStringLiteral("A"), 1);
  ASSERT_TRUE(store.Record(first, feedback));
  ASSERT_TRUE(store.Flush());
  const QByteArray old = ReadAll(dir.filePath(StatisticsFileName(1)));

  disk.Fill();
  store.Record(Filled(GameVariant::ClassicSingle, QStringLiteral("B"), 2), feedback);
  const bool second = store.Flush();
  const bool third = store.Record(Filled(GameVariant::ClassicSingle, QStringLiteral("C"), 3), feedback) && store.Flush();
  disk.Release();

  EXPECT_FALSE(second);
  EXPECT_FALSE(third);
  EXPECT_TRUE(store.HasUnsavedGames());
  ASSERT_EQ(feedback.messages.size(), 1);
  EXPECT_TRUE(feedback.messages[0].startsWith(QStringLiteral("The statistics could not be saved")));
  EXPECT_EQ(ReadAll(dir.filePath(StatisticsFileName(1))), old);

  store.Record(Filled(GameVariant::ClassicSingle, QStringLiteral("D"), 4), feedback);
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(store.HasUnsavedGames());
  StatisticsStore reader(dir.path());
  reader.LoadAll(feedback);
  ASSERT_EQ(reader.Games().size(), 4u);
  EXPECT_EQ(reader.Games()[2].Name, QStringLiteral("C"));
}

INSTANTIATE_TEST_SUITE_P(Disks, StatisticsFullDisk,
                         ::testing::Values(FullDiskKind::Tmpfs, FullDiskKind::FileSizeLimit),
                         [](const auto& info) { return FullDiskKindName(info.param); });

// The figures of a small record, worked out by hand:
//   Ann, Classic Single, unaided: totals 100, 200, 240 (bonus in the 2nd and
//   3rd, a Pentaro in the 3rd); boxes One's 1, 2, 3 and Chance 10, 20, 30.
//   Bob, Classic Single, unaided: 180, no bonus, no Pentaro, One's 4, Chance 0.
//   Ann, Classic Single, advised: 300. Ann, Six Dice Single: 400.
// Unaided Classic Single, every player: 4 games, mean (100+200+240+180)/4 =
// 180, best 240, bonus 2 of 4, Pentaro 1 of 4, One's mean 10/4 = 2.5, Chance
// 60/4 = 15; the running means 100, 150, 180, 180.
class StatisticsFiguresTest : public ::testing::Test {
protected:
  StatisticsFiguresTest() {
    GameRecord ann1 = Classic(QStringLiteral("Ann"), 100, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10});
    GameRecord ann2 = Classic(QStringLiteral("Ann"), 200, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20}, 1);
    GameRecord bob = Classic(QStringLiteral("Bob"), 180, {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    GameRecord ann3 = Classic(QStringLiteral("Ann"), 240, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 30}, 1, true);
    GameRecord advised = Classic(QStringLiteral("Ann"), 300, {});
    advised.Advised = true;
    GameRecord six = Filled(GameVariant::SixDiceSingle, QStringLiteral("Ann"), 400);
    m_games = {ann1, ann2, bob, ann3, advised, six};
  }
  std::vector<GameRecord> m_games;
};

TEST_F(StatisticsFiguresTest, EveryPlayersUnaidedGames) {
  const StatisticsFigures f = FiguresOf(m_games, GameVariant::ClassicSingle, GameKind::Unaided);
  EXPECT_EQ(f.Games, 4);
  EXPECT_DOUBLE_EQ(f.MeanTotal, 180.0);
  EXPECT_EQ(f.BestTotal, 240);
  EXPECT_DOUBLE_EQ(f.MeanOfRecent, 180.0);
  EXPECT_EQ(f.UpperBonuses, 2);
  EXPECT_EQ(f.ColumnsPlayed, 4);
  EXPECT_EQ(f.PentaroGames, 1);
  ASSERT_EQ(f.BoxMeans.size(), 13u);
  EXPECT_DOUBLE_EQ(f.BoxMeans[0], 2.5);
  EXPECT_DOUBLE_EQ(f.BoxMeans[11], 12.5);
  EXPECT_DOUBLE_EQ(f.BoxMeans[12], 15.0);
  EXPECT_EQ(f.RecentTotals, (std::vector<int>{100, 200, 180, 240}));
  EXPECT_EQ(f.RunningMeans, (std::vector<double>{100, 150, 160, 180}));
}

// One player's figures leave the other players out; Ann: 100, 200, 240.
TEST_F(StatisticsFiguresTest, OnePlayersGames) {
  const StatisticsFigures f = FiguresOf(m_games, GameVariant::ClassicSingle, GameKind::Unaided, QStringLiteral("Ann"));
  EXPECT_EQ(f.Games, 3);
  EXPECT_DOUBLE_EQ(f.MeanTotal, 180.0);
  EXPECT_DOUBLE_EQ(f.BoxMeans[0], 2.0);
  EXPECT_EQ(f.UpperBonuses, 2);
  EXPECT_EQ(NamesOnRecord(m_games, GameVariant::ClassicSingle), (QStringList{"Ann", "Bob"}));
  EXPECT_EQ(NamesOnRecord(m_games, GameVariant::SixDiceSingle), QStringList{"Ann"});
}

// Each kind of game is counted apart: an advised, fudged or opponents' game
// never enters the unaided figures, and a game of two kinds counts in both.
TEST(StatisticsKindsTest, EachKindIsCountedApart) {
  std::vector<GameRecord> games;
  const struct { bool advised, fudged, opponents; int total; } played[] = {
      {false, false, false, 100}, {true, false, false, 200}, {false, true, false, 300},
      {false, false, true, 400},  {true, true, false, 500}};
  for (const auto& p : played) {
    GameRecord g = Classic(QStringLiteral("Ann"), p.total, {});
    g.Advised = p.advised, g.Fudged = p.fudged, g.AgainstOpponents = p.opponents;
    games.push_back(g);
  }
  const struct { GameKind kind; int games; double mean; } expected[] = {
      {GameKind::Unaided, 1, 100}, {GameKind::Advised, 2, 350}, {GameKind::Fudged, 2, 400},
      {GameKind::AgainstOpponents, 1, 400}};
  for (const auto& e : expected) {
    const StatisticsFigures f = FiguresOf(games, GameVariant::ClassicSingle, e.kind);
    EXPECT_EQ(f.Games, e.games) << GameKindCaption(e.kind).toStdString();
    EXPECT_DOUBLE_EQ(f.MeanTotal, e.mean) << GameKindCaption(e.kind).toStdString();
  }
}

// The mean of the last 20 and the chart of the last 50 take only the newest games.
TEST(StatisticsRecentTest, RecentFiguresTakeTheNewestGames) {
  std::vector<GameRecord> games;
  for (int i = 1; i <= 60; ++i) games.push_back(Classic({}, i, {}));
  const StatisticsFigures f = FiguresOf(games, GameVariant::ClassicSingle, GameKind::Unaided);
  EXPECT_DOUBLE_EQ(f.MeanOfRecent, (41 + 60) / 2.0);
  ASSERT_EQ(f.RecentTotals.size(), 50u);
  EXPECT_EQ(f.RecentTotals.front(), 11);
  EXPECT_EQ(f.RecentTotals.back(), 60);
  // Beside game 11 stands the mean of games 1..11, not of the shown ones.
  EXPECT_DOUBLE_EQ(f.RunningMeans.front(), 6.0);
  EXPECT_DOUBLE_EQ(f.RunningMeans.back(), 30.5);
}

// Round bin widths; every score in exactly one bin, the lowest in the first.
TEST(StatisticsHistogramTest, BinsOfRoundWidthHoldEveryScore) {
  const struct { std::vector<int> scores; int first, width; std::vector<int> counts; } cases[] = {
      {{}, 0, 10, {}},
      {{5, 5, 7}, 5, 1, {2, 0, 1}},
      {{100, 119, 120, 299}, 100, 10, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {{0, 1575}, 0, 100, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {{1400, 1650, 1660}, 1400, 20, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}}};
  for (const auto& c : cases) {
    const Histogram h = HistogramOf(c.scores);
    EXPECT_EQ(h.First, c.first);
    EXPECT_EQ(h.Width, c.width);
    EXPECT_EQ(h.Counts, c.counts);
  }
}

// The export reads back as the games recorded, a name with commas and quotes included.
TEST(StatisticsCsvTest, ExportReadsBack) {
  std::vector<GameRecord> games;
  for (int v = 0; v < VariantCount; ++v) {
    GameRecord g = Filled(static_cast<GameVariant>(v), v == 1 ? QStringLiteral("O'Neil, \"Jo\"") : QStringLiteral("Ann"), 100 + v);
    g.Advised = v == 2;
    g.Fudged = v == 3;
    g.AgainstOpponents = v == 3;
    games.push_back(g);
  }
  const QByteArray csv = WriteStatisticsCsv(games);
  EXPECT_TRUE(csv.startsWith("date,name,variant,kinds,total,box 1,"));
  EXPECT_TRUE(csv.contains("2026-12-21,Ann,Classic Single,Unaided,100,3,4,5,6,7,8,9,3,4,5,6,7,8\r\n"));
  EXPECT_TRUE(csv.contains(",Fudged+Against opponents,"));
  const std::optional<std::vector<GameRecord>> read = ReadStatisticsCsv(csv);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, games);
  EXPECT_FALSE(ReadStatisticsCsv(csv + "2026-12-21,Ann,Classic Single,Unaided,100,1\r\n"));
  EXPECT_FALSE(ReadStatisticsCsv(csv + "2026-12-21,\"Ann,Classic"));
}
