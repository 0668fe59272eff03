// Starting the game over damaged data files: entries that are not files, and
// a data folder named the wrong way.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/app_paths.h"
#include "app/game_window.h"
#include "recording_feedback.h"
#include "recording_wave_player.h"
#include "scripted_random.h"
#include "sound/sound_system.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
  ScopedEnvironment(const char* name, const QByteArray& value)
      : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedEnvironment() {
    if (m_had)
      qputenv(m_name, m_old);
    else
      qunsetenv(m_name);
  }

private:
  const char* m_name;
  bool m_had;
  QByteArray m_old;
};

}  // namespace

// A FIFO never sends an end: opened, it would hold the start before the
// window ever shows. Here it is reported like any unreadable file, once.
TEST(StartWithDamagedFiles, FifosInPlaceOfTheDataFilesDoNotHoldTheStart) {
  QTemporaryDir dir;
  for (const char* name : {"pentaroscores.dat", "sndschemes.txt", "pentaro.ini"})
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(QLatin1String(name))).constData(), 0600), 0) << name;
  RecordingFeedback feedback;
  ScriptedRandom random;
  RecordingWavePlayer player;
  SoundSystem sounds(player, feedback, dir.path());
  // Should a reader open a FIFO after all, the test dies here instead of hanging.
  alarm(60);
  {
    GameWindow window(feedback, random, sounds, dir.path());
    window.grab();
  }
  alarm(0);
  EXPECT_EQ(feedback.messages.filter(QStringLiteral("Pentaroscores.dat could not be read")).size(), 1)
      << feedback.messages.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(feedback.messages.filter(QStringLiteral("Sound scheme file (sndschemes.txt) could not be read")).size(), 1)
      << feedback.messages.join(QLatin1Char('|')).toStdString();
  // The FIFOs are still there, untouched.
  struct stat info;
  ASSERT_EQ(stat(QFile::encodeName(dir.filePath(QStringLiteral("pentaroscores.dat"))).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

struct DataHomeCase {
  const char* name;
  QByteArray xdgDataHome;  // relative to the test's folder when it does not start with "/"
  const char* expected;    // below the test's folder: "home" is HOME
};

void PrintTo(const DataHomeCase& c, std::ostream* os) { *os << c.name; }

class DataFolder : public ::testing::TestWithParam<DataHomeCase> {};

// A relative XDG_DATA_HOME is no valid base folder and is ignored; the data
// folder is always absolute, whatever the working folder is afterwards.
TEST_P(DataFolder, IsAbsoluteAndIgnoresARelativeXdgDataHome) {
  QTemporaryDir dir;
  const QString home = dir.filePath(QStringLiteral("home"));
  ASSERT_TRUE(QDir().mkpath(home));
  const QString startFolder = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  ScopedEnvironment homeVariable("HOME", QFile::encodeName(home));
  const QByteArray xdg = GetParam().xdgDataHome.startsWith("/")
                             ? QFile::encodeName(dir.path()) + GetParam().xdgDataHome
                             : GetParam().xdgDataHome;
  ScopedEnvironment dataHome("XDG_DATA_HOME", xdg);
  const QString folder = GameDataDirectory();
  QDir::setCurrent(startFolder);
  EXPECT_EQ(folder, dir.filePath(QLatin1String(GetParam().expected)));
  EXPECT_TRUE(QDir(folder).exists());
  EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("data"))).exists());
}

INSTANTIATE_TEST_SUITE_P(
    Variables, DataFolder,
    ::testing::Values(DataHomeCase{"Absolute", "/xdg", "xdg/tarvo-pentaro"},
                      DataHomeCase{"AbsoluteWithDots", "/xdg/../xdg2/", "xdg2/tarvo-pentaro"},
                      DataHomeCase{"Relative", "data", "home/.local/share/tarvo-pentaro"},
                      DataHomeCase{"DotRelative", "./data", "home/.local/share/tarvo-pentaro"},
                      DataHomeCase{"Empty", "", "home/.local/share/tarvo-pentaro"}),
    [](const auto& info) { return std::string(info.param.name); });

// At start the copies a killed save left go, and nothing else does.
TEST(DataFolder, InterruptedSavesAreRemovedAtStart) {
  QTemporaryDir dir;
  const QStringList kept{"pentaroscores.dat", "sndschemes.txt", "pentaro.ini", "pentaroscores.dat.bak",
                         "notes.txt.aBcDeF"};
  const QStringList gone{"pentaroscores.dat.aBcDeF", "sndschemes.txt.XyZwVu", "pentaro.ini.QqRrSs"};
  for (const QString& name : kept + gone) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
  }
  RemoveInterruptedSaves(dir.path());
  QStringList left = QDir(dir.path()).entryList(QDir::Files);
  QStringList expected = kept;
  left.sort();
  expected.sort();
  EXPECT_EQ(left, expected);
}
