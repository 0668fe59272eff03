// The program's start-up: with every data file readable the welcome window
// opens alone and the game window follows the first frame; whatever the
// files, the player meets the same messages, sounds, name and windows in the
// same order as when the game window is built first.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "app/game_start.h"
#include "app/game_window.h"
#include "app/welcome_window.h"
#include "recording_wave_player.h"
#include "scripted_random.h"
#include "shared/file_store.h"
#include "settings/settings_store.h"
#include "sound/sound_system.h"
#include "started_window.h"

namespace {

// What a start left in front of the player.
struct StartSeen {
  QStringList log;
  QString nameBox;
  QString greeting;
  bool tipWindowOpen = false;
  bool gameWindowVisible = false;
  QByteArray settingsFile;
};

void PrintTo(const StartSeen& seen, std::ostream* os) {
  *os << "log " << seen.log.join(QStringLiteral(" | ")).toStdString() << ", name box \""
      << seen.nameBox.toStdString() << "\", greeting \"" << seen.greeting.toStdString() << "\", tips "
      << seen.tipWindowOpen;
}

bool operator==(const StartSeen& a, const StartSeen& b) {
  return a.log == b.log && a.nameBox == b.nameBox && a.greeting == b.greeting &&
         a.tipWindowOpen == b.tipWindowOpen && a.gameWindowVisible == b.gameWindowVisible &&
         a.settingsFile == b.settingsFile;
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// A data folder as a game leaves it: settings with the name, an empty honour
// file and the default sound schemes.
void WriteEveryFile(const QString& folder, const QString& name) {
  Settings settings = DefaultSettings(Settings{});
  settings.PlayerName = name;
  ASSERT_TRUE(WriteSettingsFile(folder + "/pentaro.ini", settings));
  ASSERT_TRUE(ReplaceFileWhole(folder + "/pentaroscores.dat", QByteArray()));
  RecordingFeedback unheard;
  RecordingWavePlayer silent;
  SoundSystem(silent, unheard, folder).LoadSoundSchemes(false);
  ASSERT_TRUE(QFile::exists(folder + "/sndschemes.txt"));
}

// Each start in its own folder, with its own sound system and window.
class OneStart {
public:
  OneStart() : sounds(player, feedback, dir.path()) { feedback.system = &sounds; }

  StartSeen Seen(GameWindow& window, WelcomeWindow* welcome) {
    StartSeen seen;
    seen.log = feedback.log;
    seen.nameBox = welcome ? welcome->NameBox()->text() : QStringLiteral("(no welcome window)");
    seen.greeting = window.findChild<QLabel*>(QStringLiteral("LblGreeting"))->text();
    auto* tip = window.findChild<QDialog*>(QStringLiteral("frmTip"));
    seen.tipWindowOpen = tip && tip->isVisible();
    seen.gameWindowVisible = window.isVisible();
    seen.settingsFile = FileBytes(dir.filePath("pentaro.ini"));
    return seen;
  }

  QTemporaryDir dir;
  OrderedFeedback feedback;
  ScriptedRandom random;
  RecordingWavePlayer player;
  SoundSystem sounds;
};

WelcomeWindow* VisibleWelcome() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* welcome = qobject_cast<WelcomeWindow*>(w); welcome && welcome->isVisible()) return welcome;
  return nullptr;
}

struct FolderCase {
  const char* name;
  std::function<void(const QString& folder)> prepare;
  bool welcomeFirst;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

// Every file written, then one of them taken away or made a folder.
std::function<void(const QString&)> EveryFileBut(const char* file, bool folderInstead) {
  return [file, folderInstead](const QString& folder) {
    WriteEveryFile(folder, QStringLiteral("Ann"));
    const QString path = folder + QLatin1Char('/') + QLatin1String(file);
    QFile::remove(path);
    if (folderInstead) QDir().mkdir(path);
  };
}

const FolderCase kFolders[] = {
    {"EveryFileAndAName", [](const QString& f) { WriteEveryFile(f, QStringLiteral("Zoë")); }, true},
    {"EveryFileNoName", [](const QString& f) { WriteEveryFile(f, QString()); }, true},
    {"EveryFileLongName",
     [](const QString& f) { WriteEveryFile(f, QStringLiteral("A name far longer than twenty-two")); }, true},
    {"EmptyFolder", [](const QString&) {}, false},
    {"NoSettingsFile", EveryFileBut("pentaro.ini", false), false},
    {"SettingsFileIsAFolder", EveryFileBut("pentaro.ini", true), false},
    {"NoScoresFile", EveryFileBut("pentaroscores.dat", false), false},
    {"ScoresFileIsAFolder", EveryFileBut("pentaroscores.dat", true), false},
    {"NoSchemeFile", EveryFileBut("sndschemes.txt", false), false},
    {"SchemeFileIsAFolder", EveryFileBut("sndschemes.txt", true), false},
};

class GameStartOrder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(GameStartOrder, MeetsThePlayerAsTheWindowBuiltFirstWould) {
  OneStart direct;
  GetParam().prepare(direct.dir.path());
  GameWindow window(direct.feedback, direct.random, direct.sounds, direct.dir.path());
  window.Start();
  WelcomeWindow* directWelcome = VisibleWelcome();
  ASSERT_NE(directWelcome, nullptr);
  const StartSeen expected = direct.Seen(window, directWelcome);
  directWelcome->hide();

  OneStart staged;
  GetParam().prepare(staged.dir.path());
  GameStart start(staged.feedback, staged.random, staged.sounds, staged.dir.path());
  start.Begin();
  ASSERT_EQ(start.Window() == nullptr, GetParam().welcomeFirst);
  if (GetParam().welcomeFirst) {
    ASSERT_NE(start.EarlyWelcome(), nullptr);
    EXPECT_TRUE(start.EarlyWelcome()->isVisible()) << "the welcome window is the first frame";
    EXPECT_EQ(staged.feedback.log, QStringList{"sound: Introduction"});
  }
  start.FirstFrameShown();
  ASSERT_NE(start.Window(), nullptr);
  EXPECT_EQ(start.EarlyWelcome(), nullptr) << "the game window has taken it over";
  EXPECT_EQ(staged.Seen(*start.Window(), VisibleWelcome()), expected);
}

INSTANTIATE_TEST_SUITE_P(Folders, GameStartOrder, ::testing::ValuesIn(kFolders),
                         [](const auto& info) { return std::string(info.param.name); });

// On a first start the first frame is the game window's own message, shown
// while that window is being built: it must not build another.
TEST(GameStart, AFirstFrameDuringTheWindowsMessagesBuildsNoSecondWindow) {
  OneStart run;
  GameStart start(run.feedback, run.random, run.sounds, run.dir.path());
  bool painted = false;
  run.feedback.onMessage = [&](const QString&) {
    if (!std::exchange(painted, true)) start.FirstFrameShown();
  };
  start.Begin();
  start.FirstFrameShown();
  EXPECT_EQ(run.feedback.messages.size(), 3);
  EXPECT_FALSE(QApplication::windowIcon().isNull()) << "the messages show the game's icon";
  int windows = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) windows += qobject_cast<GameWindow*>(w) != nullptr;
  EXPECT_EQ(windows, 1);
}

class EarlyWelcome : public ::testing::Test {
protected:
  EarlyWelcome() { WriteEveryFile(run.dir.path(), QStringLiteral("Zoë")); }

  WelcomeWindow* Begin() {
    start.Begin();
    EXPECT_NE(start.EarlyWelcome(), nullptr);
    return start.EarlyWelcome();
  }
  QString Greeting() { return start.Window()->findChild<QLabel*>(QStringLiteral("LblGreeting"))->text(); }

  OneStart run;
  GameStart start{run.feedback, run.random, run.sounds, run.dir.path()};
};

// A name typed before the game window was built is the one it greets, and
// the taken-over window works as the game's own.
TEST_F(EarlyWelcome, TheGameWindowTakesOverWhatWasTyped) {
  WelcomeWindow* welcome = Begin();
  ASSERT_NE(welcome, nullptr);
  welcome->NameBox()->selectAll();
  QTest::keyClicks(welcome->NameBox(), QStringLiteral("Ida"));
  start.FirstFrameShown();
  EXPECT_EQ(Greeting(), QStringLiteral("Good luck, Ida !"));
  QTest::keyClicks(welcome->NameBox(), QStringLiteral("n"));
  EXPECT_EQ(Greeting(), QStringLiteral("Good luck Idan !")) << "as typed";
  EXPECT_FALSE(welcome->windowIcon().isNull()) << "it shows the game's icon";
  QTest::mouseClick(welcome->findChild<QPushButton*>(QStringLiteral("CmdLetsPlay(0)")), Qt::LeftButton);
  EXPECT_TRUE(start.Window()->isVisible());
  EXPECT_EQ(VisibleWelcome(), nullptr);
  EXPECT_EQ(run.feedback.log.last(), QStringLiteral("sound: To Game"));
}

// Quitting before the first frame leaves no window behind.
TEST_F(EarlyWelcome, EndsCleanlyBeforeTheGameWindowIsBuilt) {
  std::optional<GameStart> early;
  early.emplace(run.feedback, run.random, run.sounds, run.dir.path());
  early->Begin();
  QPointer<WelcomeWindow> welcome = early->EarlyWelcome();
  ASSERT_FALSE(welcome.isNull());
  early.reset();
  EXPECT_TRUE(welcome.isNull());
}

}  // namespace
