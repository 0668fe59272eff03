// The seats file: what is written reads back the same, and a damaged file
// seats the current player alone, marked damaged so the game can say so.
#include "play/seats_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const Seat Me{};
const Seat Ann{SeatKind::Person, QStringLiteral("Ann")};
const Seat Easy{SeatKind::Easy, QStringLiteral("Easy")};
const Seat Good{SeatKind::Good, QStringLiteral("Good one")};
const Seat Perfect{SeatKind::Perfect, QStringLiteral("Perfect")};

class SeatsRoundTrip : public ::testing::TestWithParam<SeatsSetup> {};

// Every setup the dialog can make comes back from the file unchanged.
TEST_P(SeatsRoundTrip, ReadsBackWhatWasWritten) {
  QTemporaryDir dir;
  ASSERT_TRUE(SaveSeatsFile(dir.path(), GetParam()));
  const SeatsRead read = LoadSeatsFile(dir.path());
  EXPECT_FALSE(read.Damaged);
  EXPECT_EQ(read.Setup, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Setups, SeatsRoundTrip,
    ::testing::Values(SeatsSetup{}, SeatsSetup{{Me, Perfect}, ComputerSpeed::Instant},
                      SeatsSetup{{Easy, Me, Ann}, ComputerSpeed::Slow},
                      SeatsSetup{{Ann, Me, Easy, Good, Perfect,
                                  Seat{SeatKind::Person, QString::fromUtf8("Jürgen Ødegå")}},
                                 ComputerSpeed::Fast}));

struct DamagedCase {
  const char* name;
  QByteArray bytes;
};

class DamagedSeatsFile : public ::testing::TestWithParam<DamagedCase> {};

// A damaged file never seats anyone it half read.
TEST_P(DamagedSeatsFile, SeatsTheCurrentPlayerAlone) {
  const SeatsRead read = ReadSeatsText(GetParam().bytes);
  EXPECT_TRUE(read.Damaged);
  EXPECT_EQ(read.Setup, SeatsSetup{});
}

const QByteArray Good2 = "speed~fast\r\nperson~\r\neasy~Easy\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSeatsFile,
    ::testing::Values(
        DamagedCase{"Empty", ""}, DamagedCase{"OnlySpeed", "speed~fast\r\n"},
        DamagedCase{"CutMidLine", Good2.left(Good2.size() - 4)},
        DamagedCase{"NoSpeedLine", "person~\r\neasy~Easy\r\n"},
        DamagedCase{"UnknownSpeed", "speed~warp\r\nperson~\r\neasy~Easy\r\n"},
        DamagedCase{"UnknownKind", "speed~fast\r\nperson~\r\nexpert~X\r\n"},
        DamagedCase{"NoSeparator", "speed~fast\r\nperson~\r\neasy\r\n"},
        DamagedCase{"NameTooLong", "speed~fast\r\nperson~\r\nperson~Thirteen char\r\n"},
        DamagedCase{"NameWithTilde", "speed~fast\r\nperson~\r\nperson~A~B\r\n"},
        DamagedCase{"NamelessComputer", "speed~fast\r\nperson~\r\ngood~\r\n"},
        DamagedCase{"CurrentPlayerTwice", "speed~fast\r\nperson~\r\nperson~\r\n"},
        DamagedCase{"SevenSeats",
                    "speed~fast\r\nperson~\r\neasy~1\r\neasy~2\r\neasy~3\r\neasy~4\r\neasy~5\r\n"
                    "easy~6\r\n"},
        DamagedCase{"ComputerAlone", "speed~fast\r\nperfect~P\r\n"},
        DamagedCase{"BlankLine", "speed~fast\r\nperson~\r\n\r\neasy~Easy\r\n"},
        DamagedCase{"BinaryNoise", QByteArray("\x00\xff\x13speed~\x00", 9)}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file is the solitaire game, not damage; a file the game cannot
// read as a file is damage.
TEST(SeatsFileOnDisk, MissingIsSoloAndOddFilesAreDamaged) {
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QLatin1String(SeatsFileName));
  SeatsRead read = LoadSeatsFile(dir.path());
  EXPECT_FALSE(read.Damaged);
  EXPECT_EQ(read.Setup, SeatsSetup{});

  ASSERT_TRUE(QDir(dir.path()).mkdir(QLatin1String(SeatsFileName)));
  EXPECT_TRUE(LoadSeatsFile(dir.path()).Damaged) << "a folder";
  ASSERT_TRUE(QDir(dir.path()).rmdir(QLatin1String(SeatsFileName)));

  ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
  EXPECT_TRUE(LoadSeatsFile(dir.path()).Damaged) << "a FIFO, read without blocking";
  ASSERT_TRUE(QFile::remove(path));

  QFile huge(path);
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  huge.write(WriteSeatsText(SeatsSetup{{Me, Easy}, ComputerSpeed::Fast}));
  huge.write(QByteArray(SeatsFileMaxBytes, 'x'));
  huge.close();
  EXPECT_TRUE(LoadSeatsFile(dir.path()).Damaged) << "longer than any seats can need";
}

// Lines ending in LF alone, as an editor may leave them, read the same.
TEST(SeatsFileText, ReadsLinesEndedByLineFeedAlone) {
  const SeatsRead read = ReadSeatsText("speed~slow\nperson~\nperfect~Perfect\n");
  EXPECT_FALSE(read.Damaged);
  EXPECT_EQ(read.Setup, (SeatsSetup{{Me, Perfect}, ComputerSpeed::Slow}));
}

}  // namespace
