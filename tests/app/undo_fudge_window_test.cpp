// The Oops button and the hidden fudge in the real window, by mouse and keyboard.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "window_fixture.h"

namespace {

class UndoAndFudgeWindow : public WindowFixture {
protected:
  void SetUp() override {
    if (window.game().state().AnimationOn) window.findChild<QAction*>("mnuOnOff")->trigger();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    feedback.clear();
  }
  template <typename T = QLabel>
  T* Child(const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  void Roll() { QTest::mouseClick(Child<QPushButton>("CmdRollEm"), Qt::LeftButton); }
};

// A clicked score is taken back by the Oops button: the box and the total are
// empty again and the same box can be scored again.
TEST_F(UndoAndFudgeWindow, OopsButtonTakesBackTheScore) {
  random.Deal({6, 6, 6, 5, 5});
  Roll();
  QTest::mouseClick(Child("lblStoredResult(8)"), Qt::LeftButton);
  ASSERT_EQ(Child("lblStoredResult(8)")->text(), QStringLiteral("25"));
  EXPECT_TRUE(Child<QPushButton>("cmdOops")->hasFocus());
  feedback.clear();
  QTest::mouseClick(Child<QPushButton>("cmdOops"), Qt::LeftButton);
  EXPECT_EQ(feedback.soundNames(), QStringList{"Oops (Undo)"});
  EXPECT_EQ(Child("lblStoredResult(8)")->text(), QString());
  EXPECT_EQ(Child("lblProgScore")->text(), QString());
  EXPECT_EQ(Child("lblRollNumber")->text(), QStringLiteral("2"));
  EXPECT_TRUE(Child<QPushButton>("CmdRollEm")->hasFocus()) << "Enter rolls on";
  QTest::mouseClick(Child("lblStoredResult(8)"), Qt::LeftButton);
  EXPECT_EQ(Child("lblStoredResult(8)")->text(), QStringLiteral("25"));
}

struct AnimatedOopsCase {
  const char* name;
  int rollsBeforeScoring;
  const char* rollsLeft;  // shown after the Oops
};

void PrintTo(const AnimatedOopsCase& c, std::ostream* os) { *os << c.name; }

class OopsWhileRolling : public UndoAndFudgeWindow, public ::testing::WithParamInterface<AnimatedOopsCase> {};

// Oops while the next turn's roll animates: the roll is taken back with the
// scoring, the dice scored come back, and Roll is enabled exactly when rolls
// are left, with nothing more happening when the animation would have ended.
TEST_P(OopsWhileRolling, RollIsEnabledExactlyWhenRollsAreLeft) {
  const AnimatedOopsCase& c = GetParam();
  for (int roll = 0; roll < c.rollsBeforeScoring; ++roll) {
    random.Deal({6, 6, 6, 5, 5});
    Roll();
  }
  QTest::mouseClick(Child("lblStoredResult(8)"), Qt::LeftButton);
  ASSERT_EQ(Child("lblStoredResult(8)")->text(), QStringLiteral("25"));
  window.findChild<QAction*>("mnuOnOff")->trigger();
  random.Deal({1, 2, 3, 4, 6});
  Roll();
  ASSERT_TRUE(window.game().state().RollInProgress);
  feedback.clear();
  QTest::mouseClick(Child<QPushButton>("cmdOops"), Qt::LeftButton);

  auto* roll = Child<QPushButton>("CmdRollEm");
  const auto expectRestored = [&] {
    EXPECT_EQ(Child("lblRollNumber")->text(), QString::fromLatin1(c.rollsLeft));
    EXPECT_EQ(roll->isEnabled(), Child("lblRollNumber")->text() != QStringLiteral("0"));
    EXPECT_EQ(Child("lblStoredResult(8)")->text(), QString());
    EXPECT_EQ(Child("lblPrompt(8)")->text(), QStringLiteral("25")) << "the prompts of the dice scored";
    EXPECT_EQ(window.game().dice().ShownFace, (std::array<int, 6>{6, 6, 6, 5, 5, 0}));
  };
  expectRestored();
  EXPECT_EQ(roll->hasFocus(), roll->isEnabled()) << "Enter rolls on when it can";
  QTest::qWait(20 * window.game().state().AnimInterval);
  expectRestored();
  EXPECT_EQ(feedback.soundNames(), QStringList{"Oops (Undo)"}) << "the taken-back roll never ends a turn";
  QTest::mouseClick(Child("lblStoredResult(8)"), Qt::LeftButton);
  EXPECT_EQ(Child("lblStoredResult(8)")->text(), QStringLiteral("25"));
}

INSTANTIATE_TEST_SUITE_P(Animating, OopsWhileRolling,
                         ::testing::Values(AnimatedOopsCase{"RollsLeft", 1, "2"},
                                           AnimatedOopsCase{"AfterTheLastRoll", 3, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Double-click the total, right-click the label, type 4, left-click the label:
// the fudge is on and the next roll shows fours where the dice were released.
TEST_F(UndoAndFudgeWindow, FudgeByMouseAndKeyboard) {
  QLabel* label = Child("lblFudge");
  auto* entry = Child<QLineEdit>("txtFudge");
  ASSERT_FALSE(label->isVisible());
  QTest::mouseDClick(Child("lblProgScore"), Qt::LeftButton);
  ASSERT_TRUE(label->isVisible());
  EXPECT_EQ(label->text(), QStringLiteral("Fudge     Off"));

  QTest::mouseClick(label, Qt::RightButton);
  ASSERT_TRUE(entry->isVisible());
  EXPECT_TRUE(entry->hasFocus());
  QTest::keyClick(entry, Qt::Key_4);
  EXPECT_FALSE(entry->isVisible());
  EXPECT_EQ(entry->text(), QString());
  EXPECT_TRUE(feedback.messages.isEmpty());
  EXPECT_TRUE(Child<QPushButton>("CmdRollEm")->hasFocus()) << "the next Enter rolls, never exits";

  QTest::mouseClick(label, Qt::LeftButton);
  EXPECT_EQ(label->text(), QStringLiteral("Fudge    On"));
  Roll();
  EXPECT_FALSE(label->isVisible());
  for (int die = 0; die < 5; ++die) EXPECT_EQ(window.game().dice().DiceValues[die], 4) << die;
  EXPECT_TRUE(window.game().state().FudgeUsed);
}

// F2 after a scoring gives Roll the keyboard, so Enter rolls the new game.
TEST_F(UndoAndFudgeWindow, NewGameByF2LeavesEnterOnRoll) {
  Roll();
  QTest::mouseClick(Child("lblStoredResult(12)"), Qt::LeftButton);
  ASSERT_TRUE(Child<QPushButton>("cmdOops")->hasFocus());
  window.findChild<QAction*>("mnuNewGame")->trigger();
  EXPECT_TRUE(Child<QPushButton>("CmdRollEm")->hasFocus());
  QTest::keyClick(window.windowHandle(), Qt::Key_Return);
  EXPECT_EQ(Child("lblRollNumber")->text(), QStringLiteral("2"));
}

// The message at the end of a fudged game stands over the finished sheet.
TEST_F(UndoAndFudgeWindow, EndOfGameMessageStandsOverTheFinishedSheet) {
  QTest::mouseDClick(Child("lblProgScore"), Qt::LeftButton);
  QTest::mouseClick(Child("lblFudge"), Qt::RightButton);
  QTest::keyClick(Child<QLineEdit>("txtFudge"), Qt::Key_4);
  QTest::mouseClick(Child("lblFudge"), Qt::LeftButton);
  QString lastBox, rollsLeft, total;
  bool rollEnabled = true;
  feedback.onMessage = [&](const QString&) {
    lastBox = Child("lblStoredResult(12)")->text();
    rollsLeft = Child("lblRollNumber")->text();
    total = Child("lblProgScore")->text();
    rollEnabled = Child<QPushButton>("CmdRollEm")->isEnabled();
  };
  for (int row = 0; row < 13; ++row) {
    Roll();
    QTest::mouseClick(Child(QStringLiteral("lblStoredResult(%1)").arg(row).toLatin1().constData()), Qt::LeftButton);
  }
  ASSERT_EQ(feedback.messages.size(), 1);
  EXPECT_TRUE(feedback.messages[0].contains(QStringLiteral("No score recorded as Fudge was used")));
  EXPECT_EQ(lastBox, QStringLiteral("20")) << "Chance already scored behind the message";
  EXPECT_EQ(rollsLeft, QStringLiteral("0"));
  // 20 in Four's, then the joker's 20, 20, 25, 30 and 40, the Pentaro's 50,
  // and Chance's 20 with the Pentaro bonus of 100 for the full lower section.
  EXPECT_EQ(total, QStringLiteral("325"));
  EXPECT_FALSE(rollEnabled);
}

struct RankingCase {
  const char* name;
  bool fudgeFirstRoll;  // on for the first roll, off again for every later one
  bool ranked;
};

void PrintTo(const RankingCase& c, std::ostream* os) { *os << c.name; }

class FudgeAndRanking : public UndoAndFudgeWindow, public ::testing::WithParamInterface<RankingCase> {};

// One roll made with the fudge on keeps the whole game off the honour rolls,
// however many rolls follow with it off; the same game unfudged takes first place.
TEST_P(FudgeAndRanking, OneFudgedRollIsEnough) {
  const RankingCase& c = GetParam();
  QLabel* label = Child("lblFudge");
  if (c.fudgeFirstRoll) {
    QTest::mouseDClick(Child("lblProgScore"), Qt::LeftButton);
    QTest::mouseClick(label, Qt::RightButton);
    QTest::keyClick(Child<QLineEdit>("txtFudge"), Qt::Key_4);
    QTest::mouseClick(label, Qt::LeftButton);
  }
  Roll();
  if (c.fudgeFirstRoll) {
    QTest::mouseDClick(Child("lblProgScore"), Qt::LeftButton);
    QTest::mouseClick(label, Qt::LeftButton);
    ASSERT_EQ(label->text(), QStringLiteral("Fudge    Off"));
  }
  random.fallbackFace = 6;
  auto scoreFile = [&] {
    QFile file(dir.filePath(QStringLiteral("pentaroscores.dat")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  QByteArray before;
  for (int row = 0; row < 13; ++row) {
    if (row > 0) Roll();
    if (row == 12) before = scoreFile();
    QTest::mouseClick(Child(QStringLiteral("lblStoredResult(%1)").arg(row).toLatin1().constData()), Qt::LeftButton);
  }
  ASSERT_FALSE(Child<QPushButton>("CmdRollEm")->isEnabled()) << "the game is over";
  const QString refusal = QStringLiteral("End of game\r\n\r\nNo score recorded as Fudge was used");
  EXPECT_EQ(feedback.messages, c.ranked ? QStringList{} : QStringList{refusal});
  EXPECT_EQ(scoreFile() != before, c.ranked) << "the honour rolls are saved only for a ranked game";
  EXPECT_EQ(Child("LblGreeting")->text().contains(QStringLiteral("All Time Honour Roll")), c.ranked);
}

INSTANTIATE_TEST_SUITE_P(Games, FudgeAndRanking,
                         ::testing::Values(RankingCase{"NeverFudged", false, true},
                                           RankingCase{"FudgedFirstRollOnly", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A wrong character is refused with a message and stays in the box; moving on
// hides the box with its text.
TEST_F(UndoAndFudgeWindow, WrongEntryIsRefusedAndKept) {
  QTest::mouseDClick(Child("lblProgScore"), Qt::LeftButton);
  auto* entry = Child<QLineEdit>("txtFudge");
  QTest::mouseClick(Child("lblFudge"), Qt::RightButton);
  QTest::keyClick(entry, Qt::Key_9);
  EXPECT_EQ(feedback.messages, QStringList{"Must be a number greater than zero and less than 7"});
  EXPECT_TRUE(entry->isVisible());
  EXPECT_EQ(entry->text(), QStringLiteral("9"));
  Child<QPushButton>("CmdRollEm")->setFocus();
  EXPECT_FALSE(entry->isVisible());
  EXPECT_EQ(entry->text(), QStringLiteral("9"));
}

}  // namespace
