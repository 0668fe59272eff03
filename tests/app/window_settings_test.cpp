// The game window and "pentaro.ini": start-up from the file or the defaults,
// the choices that survive a restart, "Set Default &ini", damaged files and a
// saved place off every screen.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "data_files.h"
#include <sys/stat.h>

#include <memory>

#include "app/game_window.h"
#include "widgets/twips.h"
#include "settings/settings_file.h"
#include "sound/sound_system.h"
#include "full_disk.h"
#include "recording_feedback.h"
#include "recording_wave_player.h"
#include "scripted_chooser.h"
#include "scripted_random.h"

namespace {

QColor Rgb(quint32 bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
constexpr quint32 Chosen = 0x00336699;
const QColor Yellow(255, 255, 0);

class WindowSettingsTest : public ::testing::Test {
protected:
  QString IniPath() const { return dir.filePath("pentaro.ini"); }
  void WriteIni(const QByteArray& bytes) {
    QFile file(IniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray IniText() const {
    QFile file(IniPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The default file with some lines (1-based) replaced.
  static QByteArray IniWith(std::initializer_list<std::pair<int, QByteArray>> lines) {
    QList<QByteArray> text = SettingsFileText(Settings{}).split('\n');
    for (const auto& [n, line] : lines) text[n - 1] = line + '\r';
    return text.join('\n');
  }

  GameWindow& Open() {
    window.reset();
    sounds = std::make_unique<SoundSystem>(player, feedback, dir.path());
    window = std::make_unique<GameWindow>(feedback, random, *sounds, dir.path());
    window->SetColourChooser(&chooser);
    window->grab();
    return *window;
  }
  // Closing the window is the player's way out: it writes the file.
  void CloseAndReopen() {
    window->close();
    feedback.clear();
    Open();
  }

  QAction* Action(const QString& name) { return window->findChild<QAction*>(name); }
  QWidget* Child(const QString& name) { return window->findChild<QWidget*>(name); }
  QColor Painted(const QString& name) { return Child(name)->palette().color(QPalette::Window); }
  void RightPress(const QString& name, quint32 colour) {
    chooser.answers.push_back(colour);
    QWidget* w = Child(name);
    QTest::mousePress(w, Qt::RightButton, {}, QPoint(w->width() - 3, 3));
  }

  QTemporaryDir dir;
  RecordingFeedback feedback;
  ScriptedRandom random;
  RecordingWavePlayer player;
  ScriptedChooser chooser;
  std::unique_ptr<SoundSystem> sounds;
  std::unique_ptr<GameWindow> window;
};

// A file's settings reach the game, the menus, the sound switch, the prompt
// column and the colours, without a message.
TEST_F(WindowSettingsTest, StartUpAppliesTheFile) {
  WriteIni(IniWith({{1, "NAME=Ann"}, {2, "VARIANT=3"}, {3, "ANIMATION=0"}, {4, "ANIMCOLINC=9"},
                    {5, "ANIMSPEED=0"}, {7, "SOUNDON=0"}, {8, "SHOWSTATICPROMPT=0"}, {13, "SHOWTIPS=0"},
                    {14, "TIPSEQUENCE=1"}, {30, QByteArray::number(Chosen)}}));
  Open();
  EXPECT_FALSE(feedback.messages.contains("Pentaro.ini file not found - defaults being loaded"));
  EXPECT_EQ(window->game().PlayerName, QStringLiteral("Ann"));
  EXPECT_EQ(window->game().CurrentVariant(), 3);
  EXPECT_TRUE(Action("mnuVariant(3)")->isChecked());
  EXPECT_TRUE(Child("lblStoredResult(59)")->isVisibleTo(window.get())) << "the Six Dice Triple sheet";
  EXPECT_FALSE(window->game().state().AnimationOn);
  EXPECT_EQ(Action("mnuOnOff")->text(), QStringLiteral("Turn &On"));
  EXPECT_TRUE(Action("mnuClrs(9)")->isChecked());
  EXPECT_EQ(window->game().state().AnimStep, 80);
  EXPECT_TRUE(Action("mnuSpeed(0)")->isChecked());
  EXPECT_EQ(window->game().state().AnimInterval, 15);
  EXPECT_FALSE(sounds->SoundOn());
  EXPECT_FALSE(Child("lblPrompt(0)")->isVisibleTo(window.get()));
  EXPECT_FALSE(window->tipSwitches().ShowTipsAtStartup());
  EXPECT_TRUE(window->tipSwitches().RandomTips());
  EXPECT_EQ(Painted("lblStoredResult(0)"), Rgb(Chosen));
  EXPECT_EQ(Painted("lblStoredResult(59)"), Rgb(Chosen));
  EXPECT_EQ(Painted("lblPrompt(0)"), QColor(192, 255, 192));
}

// The variant, the animation choices and the colours chosen by right clicks,
// in a triple variant, come back after a restart; so does the Total colour on
// the running score, which a right click on Total alone leaves as it was.
TEST_F(WindowSettingsTest, RestartKeepsWhatThePlayerChanged) {
  Open();
  Action("mnuVariant(1)")->trigger();
  Action("mnuClrs(2)")->trigger();
  Action("mnuSpeed(7)")->trigger();
  Action("mnuOnOff")->trigger();
  Action("mnuSnds(3)")->trigger();
  window->tipSwitches().SetShowTipsAtStartup(false);  // the tip window's check box
  RightPress("lblTtlUpperScore(2)", Chosen);
  RightPress("LblTotalScore", 0x0000FF);
  EXPECT_NE(Painted("lblProgScore"), QColor(255, 0, 0));
  CloseAndReopen();
  EXPECT_FALSE(feedback.messages.contains("Pentaro.ini file not found - defaults being loaded"));
  EXPECT_EQ(window->game().CurrentVariant(), 1);
  EXPECT_TRUE(Action("mnuVariant(1)")->isChecked());
  EXPECT_TRUE(Action("mnuClrs(2)")->isChecked());
  EXPECT_TRUE(Action("mnuSpeed(7)")->isChecked());
  EXPECT_FALSE(window->game().state().AnimationOn);
  EXPECT_EQ(sounds->CurrentScheme(), 3);
  EXPECT_TRUE(Action("mnuSnds(3)")->isChecked());
  EXPECT_FALSE(window->tipSwitches().ShowTipsAtStartup());
  for (int col = 0; col < 3; ++col) {
    const QString name = QStringLiteral("lblTtlUpperScore(%1)").arg(col);
    EXPECT_EQ(window->grab().toImage().pixelColor(Child(name)->mapTo(window.get(), QPoint(3, 3))), Rgb(Chosen))
        << name.toStdString();
  }
  EXPECT_EQ(Painted("LblTotalScore"), QColor(255, 0, 0));
  EXPECT_EQ(Painted("lblProgScore"), QColor(255, 0, 0));
}

// "Set Default &ini": No changes and writes nothing; Yes ends the game
// unrecorded and starts Classic Single in the default colours, and writes
// the default file at once.
TEST_F(WindowSettingsTest, SetDefaultIniAsksFirst) {
  WriteIni(IniWith({{1, "NAME=Ann"}, {2, "VARIANT=2"}, {29, QByteArray::number(Chosen)}}));
  Open();
  Action("mnuOnOff")->trigger();
  QTest::mouseClick(window->findChild<QPushButton*>("CmdRollEm"), Qt::LeftButton);
  QTest::mouseClick(Child("lblStoredResult(4)"), Qt::LeftButton);
  const QByteArray before = IniText();
  QStringList entries;
  for (QAction* a : window->findChild<QMenu*>("mnuSetDefaults")->actions()) entries << a->objectName();
  EXPECT_EQ(entries, (QStringList{"mnuDefIni", "mnuDefSnds"}));
  EXPECT_EQ(Action("mnuDefIni")->text(), QStringLiteral("Set Default &ini"));
  feedback.clear();
  feedback.answers = {Answer::No};
  Action("mnuDefIni")->trigger();
  EXPECT_EQ(feedback.questionTitles, QStringList{"Load default ini file"});
  EXPECT_EQ(feedback.questions,
            QStringList{"If you load the default ini's you will lose your settings - are you sure?"});
  EXPECT_EQ(IniText(), before);
  EXPECT_EQ(window->game().CurrentVariant(), 2);
  EXPECT_EQ(window->game().state().BoxesFilled, 1);

  feedback.answers = {Answer::Yes};
  Action("mnuDefIni")->trigger();
  EXPECT_TRUE(feedback.sounds.empty()) << "no sound of its own";
  EXPECT_EQ(window->game().CurrentVariant(), 0);
  EXPECT_TRUE(Action("mnuVariant(0)")->isChecked());
  EXPECT_EQ(window->game().state().BoxesFilled, 0);
  EXPECT_EQ(window->game().rules().LastRow, 12);
  EXPECT_TRUE(window->game().state().AnimationOn);
  EXPECT_EQ(Painted("lblScoreValue(0)"), QColor(158, 126, 73));
  EXPECT_EQ(IniText(), SettingsFileText(Settings{})) << "no name: the next start asks for one";
  EXPECT_TRUE(feedback.messages.isEmpty());
}

// After "Set Default &ini" from a six-dice game the next roll is scored by
// Classic Single's rules, and the player left without a name is greeted and
// ranked as "Stranger".
TEST_F(WindowSettingsTest, SetDefaultIniPlaysClassicSingleAsAStranger) {
  WriteIni(IniWith({{1, "NAME=Ann"}, {2, "VARIANT=2"}}));
  Open();
  feedback.answers = {Answer::Yes};
  Action("mnuDefIni")->trigger();
  Action("mnuOnOff")->trigger();
  auto* roll = window->findChild<QPushButton*>("CmdRollEm");
  random.Deal({4, 1, 2, 2, 6});
  QTest::mouseClick(roll, Qt::LeftButton);
  auto prompt = [&](int row) {
    return window->findChild<QLabel*>(QStringLiteral("lblPrompt(%1)").arg(row))->text();
  };
  EXPECT_EQ(prompt(12), QStringLiteral("15")) << "Chance";
  EXPECT_EQ(prompt(9), QStringLiteral("0")) << "no Small Straight in 1 2 4 6";
  EXPECT_EQ(window->findChild<QLabel*>("LblGreeting")->text(), QStringLiteral("Good luck, Stranger !"));
  for (int row = 12; row >= 0; --row) {
    if (row < 12) QTest::mouseClick(roll, Qt::LeftButton);
    QTest::mouseClick(Child(QStringLiteral("lblStoredResult(%1)").arg(row)), Qt::LeftButton);
  }
  QFile scores(dir.filePath(QStringLiteral("pentaroscores.dat")));
  ASSERT_TRUE(scores.open(QIODevice::ReadOnly)) << "the game was ranked";
  const QByteArray ranked = scores.readAll();
  EXPECT_TRUE(ranked.contains("Stranger")) << ranked.toStdString();
}

enum class Outcome {
  ReadAsItIs,     // no word; the file's values, put in range
  KeptAsDamaged,  // told; the file kept whole as "pentaro.ini.damaged", the defaults written
  LeftAlone,      // told; not a file, never moved or replaced, so no save
};

struct DamagedCase {
  const char* name;
  std::function<QByteArray(const QString& path)> make;  // the bytes a damaged copy must keep
  Outcome outcome;
};
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }
class DamagedIni : public WindowSettingsTest, public ::testing::WithParamInterface<DamagedCase> {};

QByteArray WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return bytes;
}

// Whatever lies at "pentaro.ini", the game starts in a sound state with its
// settings in range; a damaged file is never lost, and what is saved is the
// whole file of the settings in force: here, the defaults.
TEST_P(DamagedIni, GameStartsAnyway) {
  const QByteArray original = GetParam().make(IniPath());
  const Outcome outcome = GetParam().outcome;
  Open();
  EXPECT_EQ(feedback.messages.contains("Pentaro.ini could not be read - defaults being loaded"),
            outcome != Outcome::ReadAsItIs);
  const Settings s = window->CurrentSettings();
  EXPECT_GE(s.CurrentVariant, 0);
  EXPECT_LE(s.CurrentVariant, 3);
  EXPECT_TRUE(Action(QStringLiteral("mnuVariant(%1)").arg(s.CurrentVariant))->isChecked());
  EXPECT_LE(s.PlayerName.size(), 2 * MaxReadNameLength);
  EXPECT_EQ(Painted("lblStoredResult(0)"), Rgb(8454016)) << "the boxes keep their colour, never black";
  QTest::mouseClick(window->findChild<QPushButton*>("CmdRollEm"), Qt::LeftButton);
  EXPECT_EQ(window->game().state().RollsLeft, 2);
  const QString kept = IniPath() + QStringLiteral(".damaged");
  if (outcome == Outcome::KeptAsDamaged) {
    EXPECT_EQ(IniText(), kDefaultSettingsFile) << "the defaults are written at once";
    QFile copy(kept);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original);
  } else {
    EXPECT_FALSE(QFileInfo::exists(kept));
  }
  // Exit replaces the file with a whole one, or says it could not.
  const bool saved = window->WriteSettingsFile();
  EXPECT_EQ(saved, outcome != Outcome::LeftAlone);
  if (saved) {
    EXPECT_EQ(IniText(), kDefaultSettingsFile);
  } else {
    EXPECT_FALSE(QFileInfo(IniPath()).isFile());
  }
}

QByteArray DefaultFileWithLine(int n, const QByteArray& line) {
  QList<QByteArray> lines = kDefaultSettingsFile.split('\n');
  lines[n - 1] = line + '\r';
  return lines.join('\n');
}

const DamagedCase kDamagedCases[] = {
    {"EmptyFile", [](const QString& p) { return WriteBytes(p, {}); }, Outcome::KeptAsDamaged},
    {"BinaryData",
     [](const QString& p) {
       QByteArray bytes;
       for (int i = 0; i < 5000; ++i) bytes += char((i * 131 + 7) & 0xFF);
       return WriteBytes(p, bytes);
     },
     Outcome::KeptAsDamaged},
    {"HugeFile", [](const QString& p) { return WriteBytes(p, QByteArray(3 << 20, '9')); }, Outcome::KeptAsDamaged},
    {"ShortFileOfWildValues",
     [](const QString& p) {
       return WriteBytes(p, "NAME=\r\nVARIANT=9\r\nANIMATION=7\r\nANIMCOLINC=-\r\nANIMSPEED=99\r\nDICESTYLE=\r\n"
                            "SOUNDON=5\r\nSHOWSTATICPROMPT=2\r\nSOUNDSCHEME=9\r\nSCREENTOP=-99999999999\r\n"
                            "SCREENLEFT=1e9\r\nWINDOWSTATE=8\r\n" + QByteArray(5000, '4') + "\r\n");
     },
     Outcome::KeptAsDamaged},
    {"Utf16",
     [](const QString& p) {
       const QString text = QString::fromLatin1(kDefaultSettingsFile);
       return WriteBytes(p, QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()),
                                                                  text.size() * 2));
     },
     Outcome::KeptAsDamaged},
    {"AllOnOneLine", [](const QString& p) { return WriteBytes(p, QByteArray(kDefaultSettingsFile).replace("\r\n", " ")); },
     Outcome::KeptAsDamaged},
    {"BlankFirstLine", [](const QString& p) { return WriteBytes(p, "\r\n" + kDefaultSettingsFile); }, Outcome::KeptAsDamaged},
    {"FirstLineOver64KiB",
     [](const QString& p) { return WriteBytes(p, DefaultFileWithLine(1, "NAME=" + QByteArray(70 * 1024, 'A'))); },
     Outcome::KeptAsDamaged},
    // Out-of-range values in the game's own form are read, and put in range.
    {"OutOfRangeValues",
     [](const QString& p) {
       QByteArray text = DefaultFileWithLine(2, "VARIANT=9");
       text = text.replace("WINDOWSTATE=0", "WINDOWSTATE=8").replace("\r\n16384\r\n", "\r\n-1\r\n");
       return WriteBytes(p, text);
     },
     Outcome::ReadAsItIs},
    {"Folder", [](const QString& p) { QDir().mkpath(p); return QByteArray(); }, Outcome::LeftAlone},
    {"Fifo",
     [](const QString& p) {
       ::mkfifo(QFile::encodeName(p).constData(), 0600);
       return QByteArray();
     },
     Outcome::LeftAlone},
};
INSTANTIATE_TEST_SUITE_P(Files, DamagedIni, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& info) { return std::string(info.param.name); });

class VariantDigit : public WindowSettingsTest, public ::testing::WithParamInterface<char> {};

// A variant line ending in any digit above 3 starts Classic Single, with
// "&Classic Pentaro" the only checked variant.
TEST_P(VariantDigit, AboveThreeStartsClassicSingle) {
  WriteIni(DefaultFileWithLine(2, QByteArray("VARIANT=") + GetParam()));
  Open();
  EXPECT_FALSE(feedback.messages.contains("Pentaro.ini could not be read - defaults being loaded"));
  EXPECT_EQ(window->game().CurrentVariant(), 0);
  QStringList checked;
  for (int v = 0; v < 4; ++v)
    if (QAction* entry = Action(QStringLiteral("mnuVariant(%1)").arg(v)); entry && entry->isChecked())
      checked << entry->text();
  EXPECT_EQ(checked, QStringList{QStringLiteral("&Classic Pentaro")});
}

INSTANTIATE_TEST_SUITE_P(Digits, VariantDigit, ::testing::Values('4', '5', '6', '7', '8', '9'),
                         [](const auto& info) { return std::string("Digit") + info.param; });

// A save that cannot be made keeps the old file and is told once per run.
TEST_F(WindowSettingsTest, FailedSaveIsToldOnce) {
  QDir().mkpath(IniPath());
  Open();
  feedback.clear();
  EXPECT_FALSE(window->WriteSettingsFile());
  EXPECT_FALSE(window->WriteSettingsFile());
  ASSERT_EQ(feedback.messages.size(), 1);
  EXPECT_TRUE(feedback.messages.front().startsWith("Pentaro.ini could not be saved")) << feedback.messages.front().toStdString();
  EXPECT_TRUE(QFileInfo(IniPath()).isDir());
}

class SettingsFullDisk : public WindowSettingsTest, public ::testing::WithParamInterface<FullDiskKind> {};

// On a full disk the exit's save fails, says so once, and the file of the last
// run stays whole for the next start.
TEST_P(SettingsFullDisk, ExitKeepsTheOldFileWhole) {
  FullDisk disk(GetParam(), dir.path());
  if (!disk.Available()) GTEST_SKIP() << "no tmpfs mount here; the file-size limit covers this";
  WriteIni(IniWith({{2, "VARIANT=3"}}));
  const QByteArray before = IniText();
  Open();
  Action("mnuVariant(1)")->trigger();
  feedback.clear();
  disk.Fill();
  window->close();
  disk.Release();
  ASSERT_EQ(feedback.messages.size(), 1);
  EXPECT_TRUE(feedback.messages.front().startsWith("Pentaro.ini could not be saved"));
  EXPECT_EQ(IniText(), before);
}

INSTANTIATE_TEST_SUITE_P(Disks, SettingsFullDisk, ::testing::Values(FullDiskKind::Tmpfs, FullDiskKind::FileSizeLimit),
                         [](const auto& info) { return FullDiskKindName(info.param); });

QRect PrimaryArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The window opens at its saved place while the player can reach it, and
// comes back to the screen's corner from a place off every screen.
TEST_F(WindowSettingsTest, WindowOpensWhereThePlayerCanReachIt) {
  WriteIni(IniWith({{10, "SCREENTOP=600"}, {11, "SCREENLEFT=900"}}));
  Open().ShowAtSavedPlace();
  EXPECT_EQ(window->pos(), QPoint(Twips(900), Twips(600)));
  window->move(Twips(1500), Twips(750));
  CloseAndReopen();
  EXPECT_EQ(window->settings().SavedLeft, 1500) << "the place at exit is saved";
  EXPECT_EQ(window->settings().SavedTop, 750);

  WriteIni(IniWith({{10, "SCREENTOP=90000"}, {11, "SCREENLEFT=300000"}}));
  Open().ShowAtSavedPlace();
  EXPECT_EQ(window->pos(), PrimaryArea().topLeft());
}

// A window saved maximised opens maximised; one saved minimised opens normal.
TEST_F(WindowSettingsTest, SavedStateOpensTheWindow) {
  WriteIni(IniWith({{12, "WINDOWSTATE=2"}}));
  Open().ShowAtSavedPlace();
  EXPECT_TRUE(window->settings().StartMaximised);
  EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
  WriteIni(IniWith({{12, "WINDOWSTATE=1"}, {10, "SCREENTOP=300"}}));
  Open().ShowAtSavedPlace();
  EXPECT_FALSE(window->settings().StartMaximised);
  EXPECT_EQ(window->windowState(), Qt::WindowNoState);
  EXPECT_EQ(window->pos().y(), Twips(300));
}

// A place a screen still shows enough of to grab, a few pixels above the
// top, is where the window opens and what the next exit writes again.
TEST_F(WindowSettingsTest, GrabbablePlaceAboveTheTopIsKept) {
  WriteIni(IniWith({{10, "SCREENTOP=-60"}, {11, "SCREENLEFT=6000"}}));
  Open().ShowAtSavedPlace();
  EXPECT_EQ(window->pos(), QPoint(Twips(6000), Twips(-60)));
  CloseAndReopen();
  EXPECT_EQ(window->settings().SavedTop, -60);
  EXPECT_EQ(window->settings().SavedLeft, 6000);
}

struct MaximisedCase {
  const char* name;
  QByteArray savedState;
  bool maximisedByThePlayer;
};
void PrintTo(const MaximisedCase& c, std::ostream* os) { *os << c.name; }
class MaximisedExit : public WindowSettingsTest, public ::testing::WithParamInterface<MaximisedCase> {};

// A window maximised at exit is written as window state 2 with the normal
// place the player had, comes back maximised, and restores to that place.
TEST_P(MaximisedExit, ComesBackMaximisedOverItsNormalPlace) {
  WriteIni(IniWith({{10, "SCREENTOP=600"}, {11, "SCREENLEFT=900"}, {12, GetParam().savedState}}));
  Open().ShowAtSavedPlace();
  if (GetParam().maximisedByThePlayer) window->showMaximized();
  ASSERT_TRUE(window->windowState() & Qt::WindowMaximized);
  CloseAndReopen();
  const QList<QByteArray> lines = IniText().split('\n');
  ASSERT_GE(lines.size(), 12);
  EXPECT_EQ(lines[9], "SCREENTOP=600\r");
  EXPECT_EQ(lines[10], "SCREENLEFT=900\r");
  EXPECT_EQ(lines[11], "WINDOWSTATE=2\r");
  window->ShowAtSavedPlace();
  EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
  window->showNormal();
  EXPECT_EQ(window->pos(), QPoint(Twips(900), Twips(600)));
}

INSTANTIATE_TEST_SUITE_P(Ways, MaximisedExit,
                         ::testing::Values(MaximisedCase{"SavedMaximised", "WINDOWSTATE=2", false},
                                           MaximisedCase{"MaximisedByThePlayer", "WINDOWSTATE=0", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
