// "pentaro.ini" on disk at start-up and at exit: a file of another form than
// the game writes, or one that cannot be read, gives the defaults with a
// message and is kept whole beside the new file. This binary runs as an
// unprivileged user even when started as root, so that a file can be
// unreadable.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "data_files.h"

#include <functional>
#include <ostream>

#include "recording_feedback.h"
#include "settings/settings_store.h"

namespace {

const QString kUnreadable = QStringLiteral("Pentaro.ini could not be read - defaults being loaded");

QByteArray Utf16(const QByteArray& text) {
  const QString decoded = QString::fromLatin1(text);
  return QByteArray("\xFF\xFE") +
         QByteArray(reinterpret_cast<const char*>(decoded.utf16()), decoded.size() * 2);
}

QByteArray WithLine(int n, const QByteArray& line) {
  QList<QByteArray> lines = kDefaultSettingsFile.split('\n');
  lines[n - 1] = line + '\r';
  return lines.join('\n');
}

struct StoredFile {
  const char* name;
  QByteArray bytes;
  bool damaged;
};

void PrintTo(const StoredFile& c, std::ostream* os) { *os << c.name; }

class SettingsAtStart : public ::testing::TestWithParam<StoredFile> {
protected:
  QString Path() const { return m_dir.filePath(QStringLiteral("pentaro.ini")); }
  QString Kept(const QString& suffix = QString()) const { return Path() + QStringLiteral(".damaged") + suffix; }

  QTemporaryDir m_dir;
  RecordingFeedback m_feedback;
};

}  // namespace

// A damaged file is told, gives the defaults, is written over at once with
// them, and survives byte for byte as "pentaro.ini.damaged"; a file of the
// game's form, hand-edited values and all, is read without a word.
TEST_P(SettingsAtStart, DamagedFileIsKeptBesideTheDefaults) {
  WriteAll(Path(), GetParam().bytes);
  SettingsStore store(m_dir.path(), m_feedback);
  Settings current;
  current.PlayerName = QStringLiteral("Before");
  const SettingsStore::StartUpResult result = store.StartUp(current);
  EXPECT_EQ(result.loadedDefaults, GetParam().damaged);
  EXPECT_EQ(result.writeNow, GetParam().damaged);
  EXPECT_EQ(m_feedback.messages, GetParam().damaged ? QStringList{kUnreadable} : QStringList{});
  EXPECT_EQ(store.ReadQuietly(current).has_value(), !GetParam().damaged);
  if (!GetParam().damaged) {
    EXPECT_FALSE(QFileInfo::exists(Kept()));
    return;
  }
  Settings defaults = result.settings;
  defaults.PlayerName.clear();  // as the window loads them
  ASSERT_TRUE(store.Write(defaults));
  EXPECT_EQ(ReadAll(Path()), kDefaultSettingsFile);
  EXPECT_EQ(ReadAll(Kept()), GetParam().bytes);
  EXPECT_EQ(store.KeptDamagedFile(), Kept());
  // Later saves replace the new file and leave the kept one alone.
  ASSERT_TRUE(store.Write(defaults));
  EXPECT_EQ(ReadAll(Kept()), GetParam().bytes);
  EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsAtStart,
    ::testing::Values(
        StoredFile{"TheGamesOwnFile", kDefaultSettingsFile, false},
        StoredFile{"HandEditedValues", WithLine(2, "VARIANT=9").replace("16384\r\n16384", "-5\r\n99 red"), false},
        StoredFile{"LineFeedsOnly", QByteArray(kDefaultSettingsFile).replace("\r\n", "\n"), false},
        StoredFile{"ExtraLinesAfterTheFortieth", kDefaultSettingsFile + "more\r\nand more\r\n", false},
        StoredFile{"Empty", QByteArray(), true},
        StoredFile{"Utf16", Utf16(kDefaultSettingsFile), true},
        StoredFile{"AllOnOneLine", QByteArray(kDefaultSettingsFile).replace("\r\n", " "), true},
        StoredFile{"BlankFirstLine", "\r\n" + kDefaultSettingsFile, true},
        StoredFile{"FirstLineOver64KiB", WithLine(1, "NAME=" + QByteArray(70 * 1024, 'x')), true},
        StoredFile{"FourteenLines", kDefaultSettingsFile.left(kDefaultSettingsFile.indexOf("VACANT")), true},
        StoredFile{"KeyTextChanged", WithLine(7, "SOUND=1"), true},
        StoredFile{"VacantLineChanged", WithLine(16, "0"), true},
        StoredFile{"ColourWord", WithLine(24, "yellow"), true},
        StoredFile{"ColourLineEmpty", WithLine(40, ""), true}),
    [](const auto& info) { return std::string(info.param.name); });

// An earlier kept copy is never written over: the next goes beside it.
TEST(SettingsDamagedCopy, TakesTheFirstFreeName) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("pentaro.ini"));
  WriteAll(path + QStringLiteral(".damaged"), "first");
  WriteAll(path + QStringLiteral(".damaged-2"), "second");
  WriteAll(path, "third");
  RecordingFeedback feedback;
  SettingsStore store(dir.path(), feedback);
  ASSERT_TRUE(store.Write(store.StartUp(Settings{}).settings));
  EXPECT_EQ(ReadAll(path + QStringLiteral(".damaged")), "first");
  EXPECT_EQ(ReadAll(path + QStringLiteral(".damaged-2")), "second");
  EXPECT_EQ(ReadAll(path + QStringLiteral(".damaged-3")), "third");
  EXPECT_EQ(store.KeptDamagedFile(), path + QStringLiteral(".damaged-3"));
}

// A file that cannot be read is told at start and left alone until exit;
// the exit's save keeps it, whole, before it writes the new file.
TEST(SettingsDamagedCopy, UnreadableFileIsKeptAtExit) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("pentaro.ini"));
  const QByteArray secret = WithLine(1, "NAME=Ann");
  WriteAll(path, secret);
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
  if (QFile probe(path); probe.open(QIODevice::ReadOnly)) GTEST_SKIP() << "this user reads any file";
  RecordingFeedback feedback;
  SettingsStore store(dir.path(), feedback);
  const SettingsStore::StartUpResult result = store.StartUp(Settings{});
  EXPECT_EQ(feedback.messages, QStringList{kUnreadable});
  EXPECT_TRUE(result.loadedDefaults);
  EXPECT_FALSE(result.writeNow);
  EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".damaged")));

  Settings atExit = result.settings;
  atExit.CurrentVariant = 2;
  ASSERT_TRUE(store.Write(atExit));
  EXPECT_EQ(ReadAll(path), QByteArray(kDefaultSettingsFile).replace("VARIANT=0", "VARIANT=2"));
  ASSERT_TRUE(QFile::setPermissions(path + QStringLiteral(".damaged"), QFileDevice::ReadOwner));
  EXPECT_EQ(ReadAll(path + QStringLiteral(".damaged")), secret);
}

// A folder or FIFO in the file's place is never moved or replaced: the save
// fails and says so.
TEST(SettingsDamagedCopy, FolderInThePlaceIsLeftAlone) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("pentaro.ini"));
  ASSERT_TRUE(QDir().mkdir(path));
  RecordingFeedback feedback;
  SettingsStore store(dir.path(), feedback);
  EXPECT_FALSE(store.Write(store.StartUp(Settings{}).settings));
  EXPECT_TRUE(QFileInfo(path).isDir());
  EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".damaged")));
  EXPECT_EQ(feedback.messages.size(), 2);
}
