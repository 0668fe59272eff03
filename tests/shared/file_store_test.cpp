// The one writer and the one reader of every data file: whole replacement
// that reports a full disk, reading that never blocks or reads too much, and
// the clean-up of copies an interrupted save left behind.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "data_files.h"
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>

#include "full_disk.h"
#include "shared/file_store.h"

namespace {

// What the folder holds besides the file and the filler, for readable failures.
QStringList Strays(const QString& folder, const QString& keep) {
  QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  names.removeAll(keep);
  names.removeAll(QStringLiteral("filler"));
  return names;
}

struct FullDiskSave {
  const char* name;
  FullDiskKind kind;
  qsizetype newSize;  // under and over QSaveFile's 16 KB buffer
  const char* reason;  // the system's words for what stopped the save
};

void PrintTo(const FullDiskSave& c, std::ostream* os) { *os << c.name; }

class ReplaceOnFullDisk : public ::testing::TestWithParam<FullDiskSave> {};

}  // namespace

// The old file survives byte for byte, the failure is reported, and no
// temporary copy stays behind; once there is room again the save succeeds.
TEST_P(ReplaceOnFullDisk, FailsHonestlyAndKeepsTheOldFile) {
  QTemporaryDir dir;
  FullDisk disk(GetParam().kind, dir.path());
  if (!disk.Available()) GTEST_SKIP() << "no tmpfs mount here; the file-size limit covers this";
  const QString path = dir.filePath(QStringLiteral("pentaroscores.dat"));
  const QByteArray old = "00Ann~300~21/12/2026\r\n";
  WriteAll(path, old);
  const QByteArray replacement(GetParam().newSize, 'n');

  disk.Fill();
  QString error;
  const bool saved = ReplaceFileWhole(path, replacement, &error);
  disk.Release();

  EXPECT_FALSE(saved);
  EXPECT_EQ(error, QLatin1String(GetParam().reason));
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(Strays(dir.path(), QStringLiteral("pentaroscores.dat")), QStringList());
  EXPECT_TRUE(ReplaceFileWhole(path, replacement));
  EXPECT_EQ(ReadAll(path), replacement);
}

INSTANTIATE_TEST_SUITE_P(
    Disks, ReplaceOnFullDisk,
    ::testing::Values(FullDiskSave{"TmpfsSmallFile", FullDiskKind::Tmpfs, 300, "No space left on device"},
                      FullDiskSave{"TmpfsLargeFile", FullDiskKind::Tmpfs, 64 * 1024, "No space left on device"},
                      FullDiskSave{"FileSizeLimitSmallFile", FullDiskKind::FileSizeLimit, 300, "File too large"},
                      FullDiskSave{"FileSizeLimitLargeFile", FullDiskKind::FileSizeLimit, 64 * 1024,
                                   "File too large"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaceFileWhole, CreatesAndReplacesAndFailsWhereNoFileCanBe) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sndschemes.txt"));
  ASSERT_TRUE(ReplaceFileWhole(path, "first"));
  ASSERT_TRUE(ReplaceFileWhole(path, "second, longer"));
  EXPECT_EQ(ReadAll(path), "second, longer");
  ASSERT_TRUE(ReplaceFileWhole(path, QByteArray()));
  EXPECT_EQ(QFileInfo(path).size(), 0);

  // A folder in the file's place, and a path through a missing folder.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken")));
  QString error;
  EXPECT_FALSE(ReplaceFileWhole(dir.filePath(QStringLiteral("taken")), "x", &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("taken"))).isDir());
  EXPECT_FALSE(ReplaceFileWhole(dir.filePath(QStringLiteral("missing/file.txt")), "x"));
}

namespace {

// What an entry is, without following a link: a save that must not happen
// leaves every entry as it was.
enum class Kind { Nothing, File, Link, Folder, Fifo, Device };

Kind KindOf(const QString& path) {
  struct stat st {};
  if (lstat(QFile::encodeName(path).constData(), &st) != 0) return Kind::Nothing;
  if (S_ISLNK(st.st_mode)) return Kind::Link;
  if (S_ISREG(st.st_mode)) return Kind::File;
  if (S_ISDIR(st.st_mode)) return Kind::Folder;
  if (S_ISFIFO(st.st_mode)) return Kind::Fifo;
  return Kind::Device;
}

struct LinkCase {
  const char* name;
  // Makes the entry at `path`, and what lies at its far end, at `far`.
  std::function<void(const QString& path, const QString& far)> make;
  bool saved;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class ReplaceThroughLink : public ::testing::TestWithParam<LinkCase> {};

void Link(const QString& target, const QString& link) { ASSERT_TRUE(QFile::link(target, link)); }

}  // namespace

// A save follows a link only to an existing regular file, and replaces that
// file; anything else fails, says why, and leaves every entry as it was: no
// dangling link's target is made, no folder, FIFO or device is replaced.
TEST_P(ReplaceThroughLink, ReplacesOnlyARegularFileAtTheEnd) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("pentaro.ini"));
  const QString far = dir.filePath(QStringLiteral("elsewhere"));
  GetParam().make(path, far);
  if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
  const Kind pathBefore = KindOf(path);
  const Kind farBefore = KindOf(far);
  const QStringList entriesBefore = Strays(dir.path(), QString());

  QString error;
  const bool saved = ReplaceFileWhole(path, "new", &error);

  EXPECT_EQ(saved, GetParam().saved) << error.toStdString();
  EXPECT_EQ(KindOf(path), pathBefore) << "the entry itself stays what it was";
  if (saved) {
    EXPECT_EQ(ReadAll(far), "new");
  } else {
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(KindOf(far), farBefore);
  }
  EXPECT_EQ(Strays(dir.path(), QString()), entriesBefore) << "nothing made, no temporary copy left";
}

INSTANTIATE_TEST_SUITE_P(
    Links, ReplaceThroughLink,
    ::testing::Values(
        LinkCase{"ToARegularFile",
                 [](const QString& p, const QString& far) {
                   WriteAll(far, "old");
                   Link(far, p);
                 },
                 true},
        LinkCase{"ThroughASecondLink",
                 [](const QString& p, const QString& far) {
                   WriteAll(far, "old");
                   Link(far, far + QStringLiteral(".step"));
                   Link(far + QStringLiteral(".step"), p);
                 },
                 true},
        LinkCase{"ToNothing", [](const QString& p, const QString& far) { Link(far, p); }, false},
        LinkCase{"ToItself", [](const QString& p, const QString&) { Link(p, p); }, false},
        LinkCase{"ToAFolder",
                 [](const QString& p, const QString& far) {
                   ASSERT_TRUE(QDir().mkdir(far));
                   Link(far, p);
                 },
                 false},
        LinkCase{"ToAFifo",
                 [](const QString& p, const QString& far) {
                   ASSERT_EQ(mkfifo(QFile::encodeName(far).constData(), 0600), 0);
                   Link(far, p);
                 },
                 false},
        // A node of our own, so that no fault can touch the system's devices.
        LinkCase{"ToADevice",
                 [](const QString& p, const QString& far) {
                   if (mknod(QFile::encodeName(far).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                     GTEST_SKIP() << "this user cannot make a device node";
                   Link(far, p);
                 },
                 false},
        LinkCase{"FifoInThePlace",
                 [](const QString& p, const QString&) {
                   ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0);
                 },
                 false},
        LinkCase{"DeviceInThePlace",
                 [](const QString& p, const QString&) {
                   if (mknod(QFile::encodeName(p).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                     GTEST_SKIP() << "this user cannot make a device node";
                 },
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct ReadCase {
  const char* name;
  // Makes the entry at `path`; may skip the test where this user cannot.
  std::function<void(const QString& path)> make;
  ReadStatus status;
  QByteArray bytes;
  bool truncated;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadDataFileCase : public ::testing::TestWithParam<ReadCase> {};

constexpr qint64 Limit = 8;

}  // namespace

TEST_P(ReadDataFileCase, ReadsOnlyRegularFilesAndAtMostTheLimit) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("data.txt"));
  GetParam().make(path);
  if (::testing::Test::IsSkipped()) return;
  const DataFileRead read = ReadDataFile(path, Limit);
  EXPECT_EQ(read.status, GetParam().status);
  EXPECT_EQ(read.bytes, GetParam().bytes);
  EXPECT_EQ(read.truncated, GetParam().truncated);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ReadDataFileCase,
    ::testing::Values(
        ReadCase{"Missing", [](const QString&) {}, ReadStatus::Missing, {}, false},
        ReadCase{"LinkToNothing",
                 [](const QString& p) { ASSERT_TRUE(QFile::link(p + QStringLiteral(".gone"), p)); },
                 ReadStatus::Missing, {}, false},
        ReadCase{"Empty", [](const QString& p) { WriteAll(p, {}); }, ReadStatus::Ok, {}, false},
        ReadCase{"ExactlyTheLimit", [](const QString& p) { WriteAll(p, "12345678"); }, ReadStatus::Ok,
                 "12345678", false},
        ReadCase{"OverTheLimit", [](const QString& p) { WriteAll(p, "123456789"); }, ReadStatus::Ok,
                 "12345678", true},
        ReadCase{"AnyBytes", [](const QString& p) { WriteAll(p, QByteArray("\0\xff\r", 3)); },
                 ReadStatus::Ok, QByteArray("\0\xff\r", 3), false},
        ReadCase{"LinkToAFile",
                 [](const QString& p) {
                   WriteAll(p + QStringLiteral(".real"), "abc");
                   ASSERT_TRUE(QFile::link(p + QStringLiteral(".real"), p));
                 },
                 ReadStatus::Ok, "abc", false},
        ReadCase{"Folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); },
                 ReadStatus::NotRegularFile, {}, false},
        // Opening a FIFO would wait for a writer forever.
        ReadCase{"Fifo", [](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
                 ReadStatus::NotRegularFile, {}, false},
        // A device never ends.
        ReadCase{"LinkToADevice", [](const QString& p) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p)); },
                 ReadStatus::NotRegularFile, {}, false},
        ReadCase{"NoReadPermission",
                 [](const QString& p) {
                   WriteAll(p, "secret");
                   QFile::setPermissions(p, QFileDevice::WriteOwner);
                   if (QFile file(p); file.open(QIODevice::ReadOnly)) GTEST_SKIP() << "this user reads any file";
                 },
                 ReadStatus::Unreadable, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct LeftoverCase {
  const char* name;
  QString entry;
  bool folder;  // made as a folder instead of a file
  bool removed;
};

void PrintTo(const LeftoverCase& c, std::ostream* os) { *os << c.name; }

class LeftoverCopies : public ::testing::TestWithParam<LeftoverCase> {};

}  // namespace

// Only whole copies of our own files in QSaveFile's naming go.
TEST_P(LeftoverCopies, RemovesOnlyCopiesOfOurFiles) {
  QTemporaryDir dir;
  const QString path = dir.filePath(GetParam().entry);
  if (GetParam().folder)
    ASSERT_TRUE(QDir().mkdir(path));
  else
    WriteAll(path, "copy");
  const int removed =
      RemoveLeftoverSaveCopies(dir.path(), {QStringLiteral("pentaroscores.dat"), QStringLiteral("sndschemes.txt")});
  EXPECT_EQ(removed, GetParam().removed ? 1 : 0);
  EXPECT_EQ(QFileInfo::exists(path), !GetParam().removed);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LeftoverCopies,
    ::testing::Values(LeftoverCase{"ScoresCopy", "pentaroscores.dat.aBcDeF", false, true},
                      LeftoverCase{"SchemesCopy", "sndschemes.txt.Qw3rTy", false, true},
                      LeftoverCase{"TheFileItself", "pentaroscores.dat", false, false},
                      LeftoverCase{"PlayersBackup", "pentaroscores.dat.backup", false, false},
                      LeftoverCase{"PlayersCapitalisedBackup", "pentaroscores.dat.Before", false, false},
                      LeftoverCase{"PlayersDatedCopy", "sndschemes.txt.202612", false, false},
                      LeftoverCase{"RandomLowerCaseAndDigits", "pentaroscores.dat.x7k2qz", false, true},
                      LeftoverCase{"FiveLetters", "pentaroscores.dat.aBcDe", false, false},
                      LeftoverCase{"SevenLetters", "pentaroscores.dat.aBcDeFg", false, false},
                      LeftoverCase{"NotALetter", "pentaroscores.dat.aB-DeF", false, false},
                      LeftoverCase{"OtherFilesCopy", "notes.txt.aBcDeF", false, false},
                      LeftoverCase{"OtherLetterCase", "PentaroScores.dat.aBcDeF", false, false},
                      LeftoverCase{"Folder", "pentaroscores.dat.aBcDeF", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A save in progress shows the temporary name the clean-up looks for; the
// clean-up at start sees it as a leftover, as it would be after a crash.
TEST(LeftoverCopies, KnowsTheNameAnUnfinishedSaveLeaves) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sndschemes.txt"));
  WriteAll(path, "old");
  QSaveFile unfinished(path);
  ASSERT_TRUE(unfinished.open(QIODevice::WriteOnly));
  unfinished.write("new");
  ASSERT_TRUE(unfinished.flush());
  const QStringList temporary = Strays(dir.path(), QStringLiteral("sndschemes.txt"));
  // Where the system offers nameless temporary files nothing is left to clean.
  ASSERT_LE(temporary.size(), 1);
  EXPECT_EQ(RemoveLeftoverSaveCopies(dir.path(), {QStringLiteral("sndschemes.txt")}), temporary.size());
  unfinished.cancelWriting();
  EXPECT_EQ(ReadAll(path), "old");
}
