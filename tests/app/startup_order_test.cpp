// The start-up from the files the data folder holds: every message and sound
// in its order, the welcome window, the tip window, the greeting, and the
// window shown where it was left once the player goes to the game.
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

#include "app/game_window.h"
#include "widgets/twips.h"
#include "app/welcome_window.h"
#include "recording_wave_player.h"
#include "scripted_random.h"
#include "sound/sound_system.h"
#include "started_window.h"

namespace {

const QString kIniMissing = QStringLiteral("message: Pentaro.ini file not found - defaults being loaded");
const QString kScoresMissing =
    QStringLiteral("message: Pentaroscores.dat file not found - all high scores from previous sessions lost.");
const QString kSchemesMissing =
    QStringLiteral("message: Sound scheme file (sndschemes.txt) not found - loading default sounds");

class StartupOrder : public ::testing::Test {
protected:
  // The program's start: the window made (settings, scores, schemes), then the rest.
  void StartProgram() {
    sounds.emplace(player, feedback, dir.path());
    feedback.system = &*sounds;
    window.emplace(feedback, random, *sounds, dir.path());
    window->Start();
  }
  // A first run leaves every file behind it; the next start finds them all.
  void RunOnceAndExit(const QString& name) {
    StartProgram();
    Welcome()->NameBox()->setText(name);
    QTest::mouseClick(Welcome()->findChild<QPushButton*>("CmdLetsPlay(0)"), Qt::LeftButton);
    window->findChild<QAction*>("mnuExit")->trigger();
    window.reset();
    sounds.reset();
    feedback.log.clear();
    feedback.clear();
  }
  WelcomeWindow* Welcome() {
    for (auto* w : window->findChildren<WelcomeWindow*>())
      if (w->isVisible()) return w;
    return nullptr;
  }
  bool TipWindowOpen() {
    auto* tip = window->findChild<QDialog*>(QStringLiteral("frmTip"));
    return tip && tip->isVisible();
  }
  QString Greeting() { return window->findChild<QLabel*>("LblGreeting")->text(); }
  void WriteFile(const char* name, const QByteArray& bytes) {
    QFile file(dir.filePath(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir dir;
  OrderedFeedback feedback;
  ScriptedRandom random;
  RecordingWavePlayer player;
  std::optional<SoundSystem> sounds;
  std::optional<GameWindow> window;
};

// An empty folder: the three missing-file messages in order, then the
// welcome window's introduction; the defaults open the tip window.
TEST_F(StartupOrder, FirstStartWithNoFiles) {
  StartProgram();
  EXPECT_EQ(feedback.log, (QStringList{kIniMissing, kScoresMissing, kSchemesMissing, "sound: Introduction"}));
  EXPECT_EQ(feedback.messageTitles, QStringList(3, QStringLiteral("Tarvo Pentaro")));
  EXPECT_EQ(HeardNamesOf(player), QStringList{"Introduction"}) << "nothing sounds before the schemes";
  ASSERT_NE(Welcome(), nullptr);
  EXPECT_EQ(Welcome()->NameBox()->text(), QStringLiteral("Enter Your Name"));
  EXPECT_TRUE(TipWindowOpen());
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(Greeting(), QStringLiteral("Good luck, Stranger !"));
  EXPECT_TRUE(QFile::exists(dir.filePath("pentaro.ini"))) << "the defaults are written at once";
  QTest::mouseClick(Welcome()->findChild<QPushButton*>("CmdLetsPlay(0)"), Qt::LeftButton);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->pos(), QPoint(0, 0));
}

// Every file in place: no message at all, and the stored name in the box and the greeting.
TEST_F(StartupOrder, StartWithAllFilesAndAStoredName) {
  RunOnceAndExit(QStringLiteral("Zoë"));
  StartProgram();
  EXPECT_EQ(feedback.log, QStringList{"sound: Introduction"});
  ASSERT_NE(Welcome(), nullptr);
  EXPECT_EQ(Welcome()->NameBox()->text(), QStringLiteral("Zoë"));
  EXPECT_EQ(Greeting(), QStringLiteral("Good luck, Zoë !"));
  EXPECT_EQ(window->findChild<QLabel*>("LblGreeting")->font().pointSizeF(), 16.0);
}

// Start-up tips switched off: no tip window.
TEST_F(StartupOrder, TipsOffOpenNoTipWindow) {
  StartProgram();
  window->findChild<QAction*>("mnuTipS")->trigger();
  QTest::mouseClick(Welcome()->findChild<QPushButton*>("CmdLetsPlay(0)"), Qt::LeftButton);
  window->findChild<QAction*>("mnuExit")->trigger();
  window.reset();
  StartProgram();
  EXPECT_FALSE(TipWindowOpen());
  EXPECT_EQ(window->findChild<QAction*>("mnuTipS")->text(), QStringLiteral("Turn &Tips On"));
}

struct OptionCaptions {
  const char* onOff;
  const char* sound;
  const char* tips;
  const char* tipOrder;
  const char* prompt;
};

// The captions of the five option commands, as a start words them.
void ExpectCaptions(GameWindow& window, const OptionCaptions& c) {
  auto text = [&](const char* name) { return window.findChild<QAction*>(QLatin1String(name))->text(); };
  EXPECT_EQ(text("mnuOnOff"), QLatin1String(c.onOff));
  EXPECT_EQ(text("mnuSoundSwitch"), QLatin1String(c.sound));
  EXPECT_EQ(text("mnuTipS"), QLatin1String(c.tips));
  EXPECT_EQ(text("mnuTipSequence"), QLatin1String(c.tipOrder));
  EXPECT_EQ(text("mnushowprompt"), QLatin1String(c.prompt));
}

// The defaults word the captions their way; options switched and saved come
// back worded as the settings file's.
TEST_F(StartupOrder, OptionCaptionsAfterDefaultsAndAfterTheFile) {
  StartProgram();
  ExpectCaptions(*window, {"Turn &Off", "Turn Sound &Off", "Turn Tips &Off", "Make Tips &Random",
                           "Hide &Prompt Bar"});
  window.reset();
  StartProgram();
  ExpectCaptions(*window, {"Turn &Off", "Turn Sound &Off", "Turn &Tips Off", "Make Tips &Random",
                           "Turn &Prompt Bar Off"});
  for (const char* option : {"mnuOnOff", "mnuSoundSwitch", "mnuTipS", "mnuTipSequence", "mnushowprompt"})
    window->findChild<QAction*>(QLatin1String(option))->trigger();
  window->findChild<QAction*>("mnuExit")->trigger();
  window.reset();
  StartProgram();
  ExpectCaptions(*window, {"Turn &On", "Turn Sound &On", "Turn &Tips On", "Make Tips &Sequential",
                           "Turn &Prompt Bar On"});
  EXPECT_FALSE(window->findChild<QWidget*>("lblPrompt(0)")->isVisibleTo(&*window)) << "the prompt column starts hidden";
}

// A window left maximised opens maximised after "To the Game".
TEST_F(StartupOrder, MaximisedWindowOpensMaximised) {
  RunOnceAndExit(QStringLiteral("Max"));
  QFile file(dir.filePath("pentaro.ini"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray text = file.readAll();
  file.close();
  text.replace("WINDOWSTATE=0", "WINDOWSTATE=2");
  WriteFile("pentaro.ini", text);
  StartProgram();
  EXPECT_FALSE(window->isVisible());
  QTest::mouseClick(Welcome()->findChild<QPushButton*>("CmdLetsPlay(0)"), Qt::LeftButton);
  EXPECT_TRUE(window->isMaximized());
}

}  // namespace
