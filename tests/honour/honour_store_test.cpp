// The honour roll store, its reader and writer, and the file they keep.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>

#include "full_disk.h"
#include "honour/honour_store.h"
#include "scoring/rules.h"
#include "recording_feedback.h"

namespace {
const QString Today = QStringLiteral("21/12/2026");
const QString Yesterday = QStringLiteral("20/12/2026");
const QString MissingMessage =
    QStringLiteral("Pentaroscores.dat file not found - all high scores from previous sessions lost.");

GameVariant V(int v) { return static_cast<GameVariant>(v); }

// n entries of falling scores, names "<prefix>0".."<prefix>n-1".
void Fill(HonourRollStore& store, int variant, HonourPeriod period, int n, int best,
          const QString& prefix, const QString& date = Today) {
  HonourRoll& roll = store.Roll(V(variant), period);
  for (int i = 0; i < n; ++i)
    roll.Append(HonourEntry::Made(prefix + QString::number(i), static_cast<qint16>(best - 10 * i), date));
}

// Every filled roll as "vp Name:score:date ...", one roll a line, for readable failures.
QString Describe(const HonourRollStore& store) {
  QStringList rolls;
  for (int p = 0; p < HonourPeriodCount; ++p)
    for (int v = 0; v < VariantCount; ++v) {
      const HonourRoll& roll = store.Roll(V(v), static_cast<HonourPeriod>(p));
      if (roll.IsEmpty()) continue;
      QString text = QStringLiteral("%1%2").arg(v).arg(p);
      for (int r = 0; r < roll.FilledCount(); ++r)
        text += QStringLiteral(" %1:%2:%3").arg(roll.At(r).Name).arg(roll.At(r).Score).arg(roll.At(r).Date);
      rolls << text;
    }
  return rolls.join(QLatin1Char('\n'));
}

// The rolls the file can hold: the session rolls dropped.
HonourRollStore FileRolls(HonourRollStore store) {
  for (int v = 0; v < VariantCount; ++v) store.Roll(V(v), HonourPeriod::Session).Clear();
  return store;
}

HonourRollStore ReadBack(const HonourRollStore& store) {
  HonourRollStore read;
  ReadHonourRolls(WriteHonourRolls(store), read);
  return read;
}

class HonourFileTest : public ::testing::Test {
protected:
  QString FilePath() const { return m_dir.path() + QStringLiteral("/pentaroscores.dat"); }
  void WriteFile(const QByteArray& bytes) {
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray FileBytes() const {
    QFile file(FilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
  }

  QTemporaryDir m_dir;
  RecordingFeedback m_feedback;
};
}  // namespace

// The slot layout the rolls are addressed by: variant + 4 x period + 12 x rank.
TEST(HonourStore, SlotsFollowHonourIndex) {
  EXPECT_EQ(HonourIndex(GameVariant::ClassicSingle, HonourPeriod::AllTime, 0), 0);
  EXPECT_EQ(HonourIndex(GameVariant::SixDiceTriple, HonourPeriod::Session, 9), 119);
  HonourRollStore store;
  Fill(store, 2, HonourPeriod::Daily, 4, 100, QStringLiteral("d"));
  EXPECT_EQ(store.Slot(HonourIndex(V(2), HonourPeriod::Daily, 3)).Name, QStringLiteral("d3"));
  EXPECT_FALSE(store.Slot(HonourIndex(V(2), HonourPeriod::AllTime, 3)).Filled);
}

// A roll stays best first with its filled places first: ties go to the newer
// entry, the tenth drops off, a score below every place is refused.
TEST(HonourRoll, InsertKeepsOrderAndTiesGoToTheNewer) {
  HonourRoll roll;
  for (int s : {50, 40, 40, 30}) roll.Insert(HonourEntry::Made(QStringLiteral("old%1").arg(s), s, Today));
  EXPECT_EQ(roll.Insert(HonourEntry::Made(QStringLiteral("new"), 40, Today)), 1);
  EXPECT_EQ(roll.At(2).Name, QStringLiteral("old40"));
  EXPECT_EQ(roll.FilledCount(), 5);

  HonourRoll full;
  for (int i = 0; i < HonourRanks; ++i) full.Append(HonourEntry::Made(QString::number(i), 100 - i, Today));
  EXPECT_EQ(full.Insert(HonourEntry::Made(QStringLiteral("tenth"), 91, Today)), 9);
  EXPECT_EQ(full.At(9).Name, QStringLiteral("tenth"));
  EXPECT_FALSE(full.Insert(HonourEntry::Made(QStringLiteral("low"), 90, Today)).has_value());
  EXPECT_EQ(full.At(9).Name, QStringLiteral("tenth"));
}

struct RoundTripCase {
  const char* label;
  std::function<void(HonourRollStore&)> fill;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.label; }

class HonourRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Whatever the writer writes, the reader reads back to the same rolls.
TEST_P(HonourRoundTrip, ReaderReadsBackWhatTheWriterWrote) {
  HonourRollStore store;
  GetParam().fill(store);
  const HonourRollStore expected = FileRolls(store);
  const HonourRollStore read = ReadBack(store);
  EXPECT_TRUE(read.SameRolls(expected)) << "wrote:\n"
                                        << Describe(expected).toStdString() << "\nread:\n"
                                        << Describe(read).toStdString();
  EXPECT_LE(WriteHonourRolls(store).count("\r\n"), MaxHonourFileLines);
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, HonourRoundTrip,
    ::testing::Values(
        RoundTripCase{"Empty", [](HonourRollStore&) {}},
        RoundTripCase{"FullRollsOfAllVariants",
                      [](HonourRollStore& s) {
                        for (int v = 0; v < VariantCount; ++v)
                          for (HonourPeriod p : {HonourPeriod::AllTime, HonourPeriod::Daily, HonourPeriod::Session})
                            Fill(s, v, p, HonourRanks, 900 - 100 * v, QStringLiteral("P%1v%2_").arg(int(p)).arg(v));
                      }},
        // U+FEFF is a letter of the name there, not a byte-order mark.
        RoundTripCase{"NamesBeginningWithAByteOrderMark",
                      [](HonourRollStore& s) {
                        s.Roll(V(0), HonourPeriod::AllTime)
                            .Append(HonourEntry::Made(QString(QChar(0xFEFF)) + QStringLiteral("Ann"), 300, Today));
                        s.Roll(V(0), HonourPeriod::Daily)
                            .Append(HonourEntry::Made(QString(QChar(0xFEFF)), 300, QString(QChar(0xFEFF))));
                      }},
        RoundTripCase{"PartialRolls",
                      [](HonourRollStore& s) {
                        Fill(s, 0, HonourPeriod::AllTime, 3, 300, QStringLiteral("a"));
                        Fill(s, 1, HonourPeriod::AllTime, 1, 50, QStringLiteral("b"));
                        Fill(s, 1, HonourPeriod::Daily, 7, 80, QStringLiteral("c"));
                        Fill(s, 3, HonourPeriod::AllTime, 9, 990, QStringLiteral("d"));
                      }},
        RoundTripCase{"EqualScoresKeepTheirOrder",
                      [](HonourRollStore& s) {
                        for (const char* name : {"first", "second", "third"})
                          s.Roll(V(2), HonourPeriod::AllTime).Append(HonourEntry::Made(QLatin1String(name), 150, Today));
                        for (const char* name : {"x", "y"})
                          s.Roll(V(2), HonourPeriod::Daily).Append(HonourEntry::Made(QLatin1String(name), 150, Today));
                      }},
        RoundTripCase{"NamelessDatelessAndExtremeEntries",
                      [](HonourRollStore& s) {
                        HonourRoll& roll = s.Roll(V(0), HonourPeriod::AllTime);
                        roll.Append(HonourEntry::Made(QString(), 32767, Today));
                        roll.Append(HonourEntry::Made(QStringLiteral("Zoë Łukasz"), 0, QString()));
                        roll.Append(HonourEntry::Made(QStringLiteral("minus"), -5, QStringLiteral("1~2")));
                      }}),
    [](const auto& info) { return std::string(info.param.label); });

// Good files keep the documented bytes: CR LF lines, variants in order, all-time
// before daily, and a variant with an empty all-time roll left out, daily and all.
TEST(HonourWriter, WritesTheFileFormatAndSkipsVariantsWithoutAllTimeEntries) {
  HonourRollStore store;
  store.Roll(V(0), HonourPeriod::AllTime).Append(HonourEntry::Made(QStringLiteral("Ann"), 120, QStringLiteral("1/2/25")));
  store.Roll(V(0), HonourPeriod::AllTime).Append(HonourEntry::Made(QStringLiteral("Bob"), 90, QString()));
  store.Roll(V(0), HonourPeriod::Daily).Append(HonourEntry::Made(QStringLiteral("Ann"), 120, QStringLiteral("1/2/25")));
  store.Roll(V(1), HonourPeriod::Daily).Append(HonourEntry::Made(QStringLiteral("Lost"), 70, QStringLiteral("1/2/25")));
  store.Roll(V(3), HonourPeriod::AllTime).Append(HonourEntry::Made(QStringLiteral("Cy"), 5, QStringLiteral("1/2/25")));
  store.Roll(V(3), HonourPeriod::Session).Append(HonourEntry::Made(QStringLiteral("Sid"), 9, QStringLiteral("1/2/25")));
  EXPECT_EQ(WriteHonourRolls(store),
            QByteArray("00Ann~120~1/2/25\r\n00Bob~90~\r\n01Ann~120~1/2/25\r\n30Cy~5~1/2/25\r\n"));
}

// A name can never break the format: "~", CR and LF are made safe and the
// lines around it survive.
TEST(HonourWriter, NamesWithSeparatorsOrLineBreaksCannotBreakTheFile) {
  HonourRollStore store;
  HonourRoll& roll = store.Roll(V(0), HonourPeriod::AllTime);
  roll.Append(HonourEntry::Made(QStringLiteral("A~B~"), 300, Today));
  roll.Append(HonourEntry::Made(QStringLiteral("two\r\nlines"), 200, Today));
  roll.Append(HonourEntry::Made(QStringLiteral("~"), 100, Today));
  Fill(store, 1, HonourPeriod::AllTime, 2, 50, QStringLiteral("next"));
  EXPECT_EQ(Describe(ReadBack(store)).toStdString(),
            "00 A-B-:300:21/12/2026 two  lines:200:21/12/2026 -:100:21/12/2026\n"
            "10 next0:50:21/12/2026 next1:40:21/12/2026");
}

struct DamagedCase {
  const char* label;
  QByteArray text;
  const char* expected;        // Describe() of the store after loading
  QByteArray (*build)() = {};  // builds a large file only when its case runs
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.label; }

class HonourDamagedFile : public HonourFileTest, public ::testing::WithParamInterface<DamagedCase> {};

QByteArray MillionLines(const QByteArray& line) {
  QByteArray text;
  text.reserve(line.size() * 1000000);
  for (int i = 0; i < 1000000; ++i) text += line;
  return text;
}

// High bytes, NULs and control bytes only: nothing in it can look like a line.
QByteArray BinaryJunk() {
  std::mt19937 random(7);
  QByteArray text;
  for (int i = 0; i < 20000; ++i) {
    const int b = static_cast<int>(random() % 160);
    text += static_cast<char>(b < 128 ? 0x80 + b : (b - 128));  // 0x80..0xFF or 0x00..0x1F
  }
  return text;
}

// A damaged file loads what is good in it and never stops the game.
TEST_P(HonourDamagedFile, LoadsWhatIsGood) {
  WriteFile(GetParam().build ? GetParam().build() : GetParam().text);
  HonourRollStore store;
  LoadHonourRolls(store, m_dir.path(), Today, m_feedback);
  EXPECT_EQ(Describe(store).toStdString(), GetParam().expected);
  EXPECT_TRUE(m_feedback.messages.isEmpty()) << m_feedback.messages.join("|").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, HonourDamagedFile,
    ::testing::Values(
        DamagedCase{"TruncatedLastLine", "00Ann~120~d\r\n00Bob~9", "00 Ann:120:d"},
        DamagedCase{"TruncatedInTheScore", "00Ann~120~d\r\n00Bob~\r\n00Cy~50~d\r\n",
                    "00 Ann:120:d Cy:50:d"},
        DamagedCase{"MissingSeparators", "00Ann120d\r\n00Bob~90d\r\n00Cy~80~d\r\n", "00 Cy:80:d"},
        DamagedCase{"VariantSeven", "70X~500~d\r\n00Ann~120~d\r\n", "00 Ann:120:d"},
        DamagedCase{"PeriodFiveAndSessionPeriod", "05X~500~d\r\n02Y~400~d\r\n00Ann~120~d\r\n",
                    "00 Ann:120:d"},
        DamagedCase{"ScoreBeyondSixteenBits", "00Big~99999~d\r\n00Low~-99999~d\r\n",
                    "00 Big:32767:d Low:-32768:d"},
        DamagedCase{"ScoreNotANumber", "00A~12abc~d\r\n00B~~d\r\n00C~ 7 ~d\r\n00D~x~d\r\n",
                    "00 C:7:d"},
        DamagedCase{"EmptyLines", "\r\n00Ann~120~d\r\n\r\n\n\r\n00Bob~90~d\r\n\r\n", "00 Ann:120:d Bob:90:d"},
        DamagedCase{"LfOnlyEnds", "00Ann~120~d\n00Bob~90~d\n01Ann~120~21/12/2026\n",
                    "00 Ann:120:d Bob:90:d\n01 Ann:120:21/12/2026"},
        DamagedCase{"CrOnlyEnds", "00Ann~120~d\r00Bob~90~d\r", "00 Ann:120:d Bob:90:d"},
        // Editors put a byte-order mark first; it must not cost the best score.
        DamagedCase{"ByteOrderMark", "\xEF\xBB\xBF" "00Ann~120~d\r\n00Bob~90~d\r\n", "00 Ann:120:d Bob:90:d"},
        DamagedCase{"ByteOrderMarkOnItsOwnLine", "\xEF\xBB\xBF\r\n00Ann~120~d\r\n", "00 Ann:120:d"},
        DamagedCase{"ElevenLinesOfOneRoll",
                    "00a~11~\r\n00b~10~\r\n00c~9~\r\n00d~8~\r\n00e~7~\r\n00f~6~\r\n00g~5~\r\n"
                    "00h~4~\r\n00i~3~\r\n00j~2~\r\n00k~1~\r\n",
                    "00 a:11: b:10: c:9: d:8: e:7: f:6: g:5: h:4: i:3: j:2:"},
        DamagedCase{"GoodLineAsTheEightieth", QByteArray("junk\r\n").repeated(79) + "00Late~5~d\r\n",
                    "00 Late:5:d"},
        DamagedCase{"GoodLineAfterEightyBadOnes", QByteArray("junk\r\n").repeated(80) + "00Late~5~d\r\n", ""},
        DamagedCase{"RollNamedTwiceApart", "00A~3~d\r\n10B~2~d\r\n00C~1~d\r\n", "00 A:3:d C:1:d\n10 B:2:d"},
        DamagedCase{"CrCrLfEnds", "00Ann~120~d\r\r\n00Bob~90~d\r\r\n\r\r\n00Cy~80~d\r\r\n",
                    "00 Ann:120:d Bob:90:d Cy:80:d"},
        DamagedCase{"BinaryFile", "", "", [] { return BinaryJunk(); }},
        DamagedCase{"BinaryAfterGoodLines", "", "20 Ann:120:d",
                    [] { return QByteArray("20Ann~120~d\r\n") + BinaryJunk(); }},
        DamagedCase{"MillionGoodLines", "",
                    "00 Ann:1:d Ann:1:d Ann:1:d Ann:1:d Ann:1:d Ann:1:d Ann:1:d Ann:1:d Ann:1:d Ann:1:d",
                    [] { return MillionLines("00Ann~1~d\r\n"); }},
        DamagedCase{"GoodLineAfterAMillionBadOnes", "", "",
                    [] { return MillionLines("junk\r\n") + "00Late~5~d\r\n"; }},
        DamagedCase{"OneHugeLine", "", "", [] { return QByteArray(5000000, 'x') + "\r\n00Ann~1~d\r\n"; }}),
    [](const auto& info) { return std::string(info.param.label); });

// A daily entry of an earlier day is gone from "Today" after the next load,
// whether it came from the file or was held since yesterday; a roll that mixed
// days closes up with today's entries first and in order.
TEST_F(HonourFileTest, DailyEntriesOfEarlierDaysDropOutAndTheRollClosesUp) {
  WriteFile("00Ann~300~" + Yesterday.toUtf8() + "\r\n"
            "01A~300~" + Today.toUtf8() + "\r\n01B~250~" + Yesterday.toUtf8() + "\r\n"
            "01C~200~" + Today.toUtf8() + "\r\n01D~150~" + Yesterday.toUtf8() + "\r\n"
            "01E~100~" + Today.toUtf8() + "\r\n");
  HonourRollStore store;
  // Held in memory only: its all-time roll was reset, so the file lacks it.
  Fill(store, 2, HonourPeriod::Daily, 2, 90, QStringLiteral("old"), Yesterday);
  store.Roll(V(2), HonourPeriod::Daily).Insert(HonourEntry::Made(QStringLiteral("new"), 85, Today));
  LoadHonourRolls(store, m_dir.path(), Today, m_feedback);
  EXPECT_EQ(Describe(store).toStdString(),
            "00 Ann:300:20/12/2026\n"
            "01 A:300:21/12/2026 C:200:21/12/2026 E:100:21/12/2026\n"
            "21 new:85:21/12/2026");
}

// Blank lines between entries, as CR CR LF line ends make them, lose no entry
// of a full file.
TEST(HonourReader, BlankLinesLoseNoEntryOfAFullFile) {
  HonourRollStore full;
  for (int v = 0; v < VariantCount; ++v)
    for (HonourPeriod p : {HonourPeriod::AllTime, HonourPeriod::Daily})
      Fill(full, v, p, HonourRanks, 500, QStringLiteral("v%1p%2-").arg(v).arg(static_cast<int>(p)));
  QByteArray text = WriteHonourRolls(full);
  text.replace("\r\n", "\r\r\n");
  HonourRollStore read;
  ReadHonourRolls(text, read);
  EXPECT_EQ(Describe(read).toStdString(), Describe(FileRolls(full)).toStdString());
}

class HonourDailyFilter : public HonourFileTest, public ::testing::WithParamInterface<int> {};

// Yesterday's entries leave "Today" at the first load of the day in every variant.
TEST_P(HonourDailyFilter, DropsEarlierDaysInEveryVariant) {
  const QByteArray v = QByteArray::number(GetParam());
  WriteFile(v + "0Ann~300~" + Yesterday.toUtf8() + "\r\n" + v + "1Old~300~" + Yesterday.toUtf8() + "\r\n" +
            v + "1New~200~" + Today.toUtf8() + "\r\n");
  HonourRollStore store;
  // Held in memory only, as after its all-time roll was reset.
  Fill(store, (GetParam() + 1) % VariantCount, HonourPeriod::Daily, 1, 90, QStringLiteral("held"), Yesterday);
  LoadHonourRolls(store, m_dir.path(), Today, m_feedback);
  EXPECT_EQ(Describe(store).toStdString(),
            (v + "0 Ann:300:20/12/2026\n" + v + "1 New:200:21/12/2026").toStdString());
}

INSTANTIATE_TEST_SUITE_P(AllVariants, HonourDailyFilter, ::testing::Range(0, VariantCount),
                         [](const auto& info) {
                           return VariantCaption(static_cast<GameVariant>(info.param)).remove(' ').toStdString();
                         });

// Loading refreshes the written rolls only: session rolls and the daily roll of
// a variant whose all-time roll was emptied stay as they were.
TEST_F(HonourFileTest, LoadKeepsWhatTheFileDoesNotName) {
  WriteFile("00Ann~120~d\r\n");
  HonourRollStore store;
  Fill(store, 0, HonourPeriod::Session, 3, 100, QStringLiteral("s"));
  Fill(store, 1, HonourPeriod::Daily, 2, 70, QStringLiteral("t"));
  Fill(store, 0, HonourPeriod::AllTime, 5, 500, QStringLiteral("stale"));
  LoadHonourRolls(store, m_dir.path(), Today, m_feedback);
  EXPECT_EQ(Describe(store).toStdString(),
            "00 Ann:120:d\n"
            "11 t0:70:21/12/2026 t1:60:21/12/2026\n"
            "02 s0:100:21/12/2026 s1:90:21/12/2026 s2:80:21/12/2026");
}

// A new installation is told once that the file is missing; the file is then
// created empty and the rolls in memory are kept.
TEST_F(HonourFileTest, MissingFileIsReportedOnceAndCreatedEmpty) {
  HonourRollStore store;
  Fill(store, 0, HonourPeriod::Session, 1, 100, QStringLiteral("s"));
  LoadHonourRolls(store, m_dir.path(), Today, m_feedback);
  EXPECT_EQ(m_feedback.messages, QStringList{MissingMessage});
  EXPECT_EQ(m_feedback.messageTitles, QStringList{QStringLiteral("Tarvo Pentaro")});
  EXPECT_TRUE(QFileInfo::exists(FilePath()));
  EXPECT_EQ(FileBytes(), QByteArray());
  EXPECT_EQ(Describe(store).toStdString(), "02 s0:100:21/12/2026");

  LoadHonourRolls(store, m_dir.path(), Today, m_feedback);
  EXPECT_EQ(m_feedback.messages.size(), 1);
}

// A missing file that cannot be created is reported once per run, not at every new game.
TEST_F(HonourFileTest, MissingFileInAnUnwritableFolderIsReportedOnce) {
  QFile plain(m_dir.filePath(QStringLiteral("plain")));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  const QString folder = m_dir.filePath(QStringLiteral("plain/folder"));
  HonourRollStore store;
  for (int game = 0; game < 3; ++game) LoadHonourRolls(store, folder, Today, m_feedback);
  EXPECT_EQ(m_feedback.messages, QStringList{MissingMessage});
}

struct NotAFileCase {
  const char* label;
  std::function<void(const QString& path)> make;
};

void PrintTo(const NotAFileCase& c, std::ostream* os) { *os << c.label; }

class HonourNotAFile : public HonourFileTest, public ::testing::WithParamInterface<NotAFileCase> {};

// Something that is there but is no file to read (opening a FIFO would wait
// for ever) is said so once per run, not at every new game, and is not
// replaced by an empty file.
TEST_P(HonourNotAFile, IsReportedOnceAndLeftAlone) {
  GetParam().make(FilePath());
  HonourRollStore store;
  Fill(store, 0, HonourPeriod::AllTime, 1, 100, QStringLiteral("a"));
  for (int game = 0; game < 3; ++game) LoadHonourRolls(store, m_dir.path(), Today, m_feedback);
  ASSERT_EQ(m_feedback.messages.size(), 1);
  EXPECT_TRUE(m_feedback.messages[0].startsWith(QStringLiteral("Pentaroscores.dat could not be read")));
  EXPECT_FALSE(QFileInfo(FilePath()).isFile());
  EXPECT_EQ(Describe(store).toStdString(), "00 a0:100:21/12/2026");
}

INSTANTIATE_TEST_SUITE_P(
    Entries, HonourNotAFile,
    ::testing::Values(NotAFileCase{"Folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }},
                      NotAFileCase{"Fifo",
                                   [](const QString& p) {
                                     ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0);
                                   }},
                      NotAFileCase{"LinkToADevice",
                                   [](const QString& p) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p)); }}),
    [](const auto& info) { return std::string(info.param.label); });

// Saving replaces the file with exactly the writer's text.
TEST_F(HonourFileTest, SaveReplacesTheFileWithTheRolls) {
  WriteFile("00Old~999~d\r\n00Older~998~d\r\n");
  HonourRollStore store;
  Fill(store, 1, HonourPeriod::AllTime, 2, 60, QStringLiteral("n"));
  EXPECT_TRUE(SaveHonourRolls(store, m_dir.path(), m_feedback));
  EXPECT_EQ(FileBytes(), WriteHonourRolls(store));
  EXPECT_TRUE(m_feedback.messages.isEmpty());
  EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"pentaroscores.dat"});
}

// Once the folder can be written again, the kept rolls reach the file at the
// next new game without a word to the player.
TEST_F(HonourFileTest, UnsavedRollsAreWrittenSilentlyAtTheNextLoad) {
  WriteFile("00Stale~5~d\r\n");
  HonourRollStore store;
  Fill(store, 0, HonourPeriod::AllTime, 2, 300, QStringLiteral("new"));
  store.SetUnsavedChanges(true);
  LoadHonourRolls(store, m_dir.path(), Today, m_feedback);
  EXPECT_TRUE(m_feedback.messages.isEmpty());
  EXPECT_FALSE(store.HasUnsavedChanges());
  EXPECT_EQ(FileBytes(), WriteHonourRolls(store));
}

class HonourFullDisk : public ::testing::TestWithParam<FullDiskKind> {};

// A full disk: the save says it failed, the player is told, the old scores
// stay in the file byte for byte, and the new ones reach it once there is room.
TEST_P(HonourFullDisk, SaveFailsAndTheOldFileStaysWhole) {
  QTemporaryDir dir;
  FullDisk disk(GetParam(), dir.path());
  if (!disk.Available()) GTEST_SKIP() << "no tmpfs mount here; the file-size limit covers this";
  const QByteArray old = "00Ann~300~d\r\n00Bob~250~d\r\n";
  {
    QFile file(dir.filePath(QStringLiteral("pentaroscores.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
  }
  RecordingFeedback feedback;
  HonourRollStore store;
  LoadHonourRolls(store, dir.path(), Today, feedback);
  store.Roll(V(0), HonourPeriod::AllTime).Insert(HonourEntry::Made(QStringLiteral("New"), 400, Today));
  const HonourRollStore played = store;

  disk.Fill();
  const bool saved = SaveHonourRolls(store, dir.path(), feedback);
  disk.Release();

  EXPECT_FALSE(saved);
  ASSERT_EQ(feedback.messages.size(), 1);
  EXPECT_TRUE(feedback.messages[0].startsWith(
      QStringLiteral("The high scores could not be saved in pentaroscores.dat")));
  QFile file(dir.filePath(QStringLiteral("pentaroscores.dat")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), old);
  file.close();
  EXPECT_TRUE(store.HasUnsavedChanges());

  LoadHonourRolls(store, dir.path(), Today, feedback);
  EXPECT_TRUE(store.SameRolls(played));
  EXPECT_FALSE(store.HasUnsavedChanges());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), WriteHonourRolls(played));
}

INSTANTIATE_TEST_SUITE_P(Disks, HonourFullDisk,
                         ::testing::Values(FullDiskKind::Tmpfs, FullDiskKind::FileSizeLimit),
                         [](const auto& info) { return FullDiskKindName(info.param); });

// Names typed with any letters survive; a file written in an 8-bit code page still reads.
TEST_F(HonourFileTest, NamesKeepTheirLettersAndOldCodePagesRead) {
  WriteFile("00Jos\xe9~120~d\r\n00Zo\xc3\xab~100~d\r\n");
  HonourRollStore store;
  LoadHonourRolls(store, m_dir.path(), Today, m_feedback);
  EXPECT_EQ(store.Roll(V(0), HonourPeriod::AllTime).At(0).Name, QStringLiteral("José"));
  EXPECT_EQ(store.Roll(V(0), HonourPeriod::AllTime).At(1).Name, QStringLiteral("Zoë"));
}
