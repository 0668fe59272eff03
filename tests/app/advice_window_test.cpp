// The advice in the window: the Options entry and its own remembered switch,
// the gold markers and the line after a roll only while it is on, the line
// while the exact table is worked out, and advised games kept off the
// honour rolls.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

#include "app/advice_display.h"
#include "app/game_window.h"
#include "honour/ranking.h"
#include "recording_feedback.h"
#include "recording_wave_player.h"
#include "scripted_random.h"
#include "sound/sound_system.h"

namespace {

constexpr QRgb Gold = 0xD4A017;

class AdviceWindow : public ::testing::Test {
protected:
  AdviceWindow() : sounds(player, feedback, dir.path()) { Open(); }

  void Open() {
    window.reset();
    window = std::make_unique<GameWindow>(feedback, random, sounds, dir.path());
    window->Start();
    window->grab();
    feedback.clear();
  }
  template <typename T = QWidget>
  T* Child(const QString& name) {
    T* child = window->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }
  QAction* Action(const QString& name) { return window->findChild<QAction*>(name); }
  void Setup(GameVariant variant) {
    Action(QStringLiteral("mnuVariant(%1)").arg(static_cast<int>(variant)))->trigger();
    if (window->game().state().AnimationOn) Action("mnuOnOff")->trigger();
    window->grab();
  }
  void Roll(std::initializer_list<int> faces) {
    random.Deal(faces);
    QTest::mouseClick(Child<QPushButton>("CmdRollEm"), Qt::LeftButton);
    window->grab();
  }
  QString Line() { return Child<QLabel>("lblAdvice")->text(); }
  // A gold outline shows at the widget's edge, and only while advice is shown.
  bool Marked(const QString& name) {
    QWidget* widget = Child(name);
    const QImage image = widget->grab().toImage();
    return (image.pixel(1, 1) & 0xFFFFFF) == Gold && (image.pixel(image.width() - 2, 1) & 0xFFFFFF) == Gold;
  }
  bool AnyMarkerShown() {
    for (QWidget* marker : window->findChildren<QWidget*>(QStringLiteral("adviceMarker")))
      if (marker->isVisibleTo(window.get())) return true;
    return false;
  }
  void WaitForTheTable() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return Line() != WorkingOutLine(); }, 60000));
  }

  QTemporaryDir dir;
  RecordingFeedback feedback;
  ScriptedRandom random;
  RecordingWavePlayer player;
  SoundSystem sounds;
  std::unique_ptr<GameWindow> window;
};

// The last entry of the Options menu, after a separator, off at first, and
// remembered in a file of its own, not in the game's settings file.
TEST_F(AdviceWindow, MenuEntryIsRememberedInItsOwnFile) {
  QAction* entry = Action("mnuShowAdvice");
  ASSERT_NE(entry, nullptr);
  const QList<QAction*> options = Child<QMenu>("mnuOptions")->actions();
  ASSERT_GE(options.size(), 2);
  EXPECT_EQ(options.last(), entry);
  EXPECT_TRUE(options[options.size() - 2]->isSeparator());
  EXPECT_EQ(entry->text(), QStringLiteral("Show &Advice"));
  EXPECT_TRUE(entry->isCheckable());
  EXPECT_FALSE(entry->isChecked());

  entry->trigger();
  EXPECT_TRUE(entry->isChecked());
  EXPECT_EQ(feedback.soundNames(), QStringList{"Click on Menu"});
  EXPECT_TRUE(QFile::exists(dir.filePath(AdviceSettingsFileName())));
  Open();
  EXPECT_TRUE(Action("mnuShowAdvice")->isChecked());
  QFile ini(dir.filePath(QStringLiteral("pentaro.ini")));
  if (ini.open(QIODevice::ReadOnly)) {
    EXPECT_FALSE(ini.readAll().contains("dvice"));
  }

  // A damaged file, or a pipe in its place, reads as advice off.
  Action("mnuShowAdvice")->trigger();
  window.reset();
  const QString path = dir.filePath(AdviceSettingsFileName());
  QFile damaged(path);
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("\x01\x02[Advice\nShown=\xff\xfe\n");
  damaged.close();
  Open();
  EXPECT_FALSE(Action("mnuShowAdvice")->isChecked());
  window.reset();
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  Open();
  EXPECT_FALSE(Action("mnuShowAdvice")->isChecked());
}

// A switch that cannot be saved is still switched, and the player is told.
TEST_F(AdviceWindow, UnsavableSwitchIsReported) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(AdviceSettingsFileName()));  // a folder where the file goes
  Action("mnuShowAdvice")->trigger();
  EXPECT_TRUE(Action("mnuShowAdvice")->isChecked());
  ASSERT_EQ(feedback.messages.size(), 1);
  EXPECT_TRUE(feedback.messages[0].startsWith(
      QStringLiteral("The advice switch could not be saved in pentaro-advice.ini")));
}

// Classic Pentaro: nothing after a roll with the advice off; switched on,
// the line says the table is being worked out while the window goes on
// turning its events, then the best keep is outlined on the dice, the best
// box on the sheet, and every prompt tells its expected final score.
TEST_F(AdviceWindow, MarkersAndLineOnlyWhileAdviceIsOn) {
  Setup(GameVariant::ClassicSingle);
  Roll({3, 5, 3, 1, 3});
  EXPECT_FALSE(AnyMarkerShown());
  EXPECT_TRUE(Line().isEmpty());
  EXPECT_TRUE(Child("lblPrompt(2)")->toolTip().isEmpty());
  EXPECT_FALSE(Marked("picLiveDice(0)"));

  Action("mnuShowAdvice")->trigger();
  EXPECT_EQ(Line(), WorkingOutLine());
  EXPECT_FALSE(AnyMarkerShown());
  WaitForTheTable();
  window->grab();
  EXPECT_TRUE(Line().startsWith(QStringLiteral("Best: keep 3 3 3 and roll - expect "))) << Line().toStdString();
  const bool kept[] = {true, false, true, false, true};
  for (int die = 0; die < 5; ++die)
    EXPECT_EQ(Marked(QStringLiteral("picLiveDice(%1)").arg(die)), kept[die]) << die;
  EXPECT_TRUE(Marked("lblStoredResult(2)"));  // Three's, the best box for the roll as it stands
  EXPECT_FALSE(Marked("lblStoredResult(12)"));
  EXPECT_TRUE(Child("lblPrompt(12)")->toolTip().startsWith(
      QStringLiteral("Scored here now, expect a final score of ")));
  EXPECT_TRUE(window->game().state().AdviceShown);

  Action("mnuShowAdvice")->trigger();
  EXPECT_FALSE(AnyMarkerShown());
  EXPECT_TRUE(Line().isEmpty());
  EXPECT_TRUE(Child("lblPrompt(2)")->toolTip().isEmpty());
}

// Before the first roll the line tells the game's expected final score; the
// other variants are estimated, and say so.
TEST_F(AdviceWindow, LineBeforeTheFirstRollAndForEstimates) {
  Setup(GameVariant::SixDiceTriple);
  Action("mnuShowAdvice")->trigger();
  EXPECT_TRUE(Line().startsWith(QStringLiteral("Expected final score: about "))) << Line().toStdString();
  Roll({4, 4, 4, 4, 4, 4});
  EXPECT_EQ(Line().left(43), QStringLiteral("Best: score it in Pentaro, third column - e"));
  EXPECT_TRUE(Marked("lblStoredResult(58)"));
  EXPECT_EQ(Child("lblPrompt(18)")->toolTip().count(QLatin1Char('/')), 2);
}

// A game in which the advice was shown says so at its end and is refused by
// the honour rolls, as a fudged game is; the same game unadvised is ranked.
TEST_F(AdviceWindow, AdvisedGameIsRefusedByTheHonourRolls) {
  for (const bool advised : {true, false}) {
    SCOPED_TRACE(advised ? "advised" : "unadvised");
    Setup(GameVariant::SixDiceSingle);
    if (Action("mnuShowAdvice")->isChecked() != advised) Action("mnuShowAdvice")->trigger();
    const QString scores = dir.filePath(QStringLiteral("pentaroscores.dat"));
    QFile::remove(scores);
    random.fallbackFace = 5;
    for (int row = 0; row < 20; ++row) {
      QTest::mouseClick(Child<QPushButton>("CmdRollEm"), Qt::LeftButton);
      QTest::mouseClick(Child(QStringLiteral("lblStoredResult(%1)").arg(row)), Qt::LeftButton);
    }
    window->grab();
    const QString greeting = Child<QLabel>("LblGreeting")->text();
    if (advised) {
      EXPECT_EQ(greeting, AdvisedGameMessage());
      EXPECT_FALSE(QFile::exists(scores));
      EXPECT_FALSE(AnyMarkerShown());
      EXPECT_TRUE(feedback.messages.isEmpty());
    } else {
      EXPECT_TRUE(greeting.startsWith(QStringLiteral("Congratulations"))) << greeting.toStdString();
      EXPECT_TRUE(QFile::exists(scores));
    }
  }
}

// The ranking refuses an advised game without a sound or a message box.
TEST(AdvisedRanking, RefusedWithTheGreetingOnly) {
  QTemporaryDir dir;
  RecordingFeedback feedback;
  HonourRollStore store;
  const std::optional<QString> message =
      RecordFinishedGame(store, GameVariant::ClassicSingle, false, QStringLiteral("Ann"), 300,
                         QStringLiteral("21/12/2026"), dir.path(), feedback, true);
  EXPECT_EQ(message, AdvisedGameMessage());
  EXPECT_EQ(store.Roll(GameVariant::ClassicSingle, HonourPeriod::Session).FilledCount(), 0);
  EXPECT_TRUE(feedback.sounds.empty());
  EXPECT_TRUE(feedback.messages.isEmpty());
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

}  // namespace
