// The game window played by keyboard alone, and what Enter does in every
// state of a turn.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/game_window.h"
#include "scoring/rules.h"
#include "window_fixture.h"

namespace {

class KeyboardWindow : public WindowFixture {
protected:
  void SetUp() override {
    window.Start();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    feedback.clear();
  }
  void ChooseVariant(int v) { Action(QStringLiteral("mnuVariant(%1)").arg(v))->trigger(); }
  void AnimationOff() {
    if (window.game().state().AnimationOn) Action("mnuOnOff")->trigger();
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
  }
  int Filled() {
    int filled = 0;
    for (const Cell& cell : window.game().sheet().StoredResult) filled += cell.has_value();
    return filled;
  }
  QString FocusName() {
    return window.focusWidget() ? window.focusWidget()->objectName() : QString();
  }
  // The sounds of the buttons Enter must never press.
  QStringList ButtonSounds() {
    QStringList pressed;
    for (const QString& name : feedback.soundNames())
      if (name == "Exit Game" || name == "Show Scores" || name == "To Game" || name == "Oops (Undo)")
        pressed << name;
    return pressed;
  }
};

// --- A whole game by keyboard ---------------------------------------------------

class KeyboardGame : public KeyboardWindow, public ::testing::WithParamInterface<int> {};

// Every turn: Enter rolls, 1 and 3 hold, Enter rolls again, Tab reaches the
// first open box and the arrows walk the sheet, Enter scores. One scoring is
// taken back by Ctrl+Z and scored again; F2 then starts a fresh game.
TEST_P(KeyboardGame, WholeGameByKeyboardAlone) {
  const int variant = GetParam();
  ChooseVariant(variant);
  AnimationOff();
  const int boxes = BoxesToFill(static_cast<GameVariant>(variant));
  const bool triple = IsTriple(static_cast<GameVariant>(variant));
  Press(Qt::Key_F2);
  ASSERT_EQ(Filled(), 0);
  for (int turn = 0; turn < boxes; ++turn) {
    Press(Qt::Key_Return);
    ASSERT_EQ(window.game().state().RollsLeft, variant >= 2 ? 2 + turn : 2) << "turn " << turn;
    const auto values = window.game().dice().DiceValues;
    Press(Qt::Key_1);
    Press(Qt::Key_3);
    ASSERT_TRUE(window.game().dice().IsHeld(0) && window.game().dice().IsHeld(2));
    ASSERT_FALSE(window.game().dice().IsHeld(1));
    Press(Qt::Key_Return);
    EXPECT_EQ(window.game().dice().DiceValues[0], values[0]) << "a held die keeps its face";
    Press(Qt::Key_Tab);
    ASSERT_TRUE(FocusName().startsWith("lblStoredResult")) << "turn " << turn << ": " << FocusName().toStdString();
    if (turn % 3 == 1) {
      Press(Qt::Key_Down);
      Press(Qt::Key_Up);
    }
    if (triple && turn % 4 == 2) {
      Press(Qt::Key_Right);
      Press(Qt::Key_Left);
    }
    const QString target = FocusName();
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(Filled(), turn + 1) << "turn " << turn << " scored " << target.toStdString();
    if (turn == 4) {
      Press(Qt::Key_Z, Qt::ControlModifier);
      ASSERT_EQ(Filled(), turn) << "Ctrl+Z took the scoring back";
      Press(Qt::Key_Tab);
      EXPECT_EQ(FocusName(), target) << "the box taken back is the first open one again";
      Press(Qt::Key_Return);
      ASSERT_EQ(Filled(), turn + 1);
    }
  }
  EXPECT_FALSE(window.game().window().RollEnabled) << "the game is over";
  EXPECT_EQ(window.game().state().BoxesFilled, boxes);
  EXPECT_TRUE(window.isVisible());
  Press(Qt::Key_F2);
  EXPECT_EQ(Filled(), 0);
  EXPECT_EQ(window.game().state().RollsLeft, 3);
  EXPECT_EQ(FocusName(), QStringLiteral("CmdRollEm"));
}

INSTANTIATE_TEST_SUITE_P(Variants, KeyboardGame, ::testing::Range(0, VariantCount),
                         [](const auto& info) {
                           return VariantCaption(static_cast<GameVariant>(info.param))
                               .remove(QLatin1Char(' '))
                               .toStdString();
                         });

// --- Enter in every state of a turn -----------------------------------------------

enum class TurnState { Fresh, AfterScoring, BetweenRolls, OutOfRolls, GameOver };

struct EnterCase {
  const char* name;
  TurnState state;
  const char* focus;  // the button given the focus before Enter; "" for none
};

class EnterKey : public KeyboardWindow, public ::testing::WithParamInterface<EnterCase> {
protected:
  void Reach(TurnState state) {
    AnimationOff();
    auto* roll = Child<QPushButton>("CmdRollEm");
    switch (state) {
      case TurnState::Fresh: break;
      case TurnState::AfterScoring:
        QTest::mouseClick(roll, Qt::LeftButton);
        QTest::mouseClick(Child("lblStoredResult(12)"), Qt::LeftButton);
        break;
      case TurnState::BetweenRolls: QTest::mouseClick(roll, Qt::LeftButton); break;
      case TurnState::OutOfRolls:
        for (int i = 0; i < 3; ++i) QTest::mouseClick(roll, Qt::LeftButton);
        break;
      case TurnState::GameOver:
        for (int row = 0; row <= 12; ++row) {
          QTest::mouseClick(roll, Qt::LeftButton);
          QTest::mouseClick(Child(QStringLiteral("lblStoredResult(%1)").arg(row)), Qt::LeftButton);
        }
        break;
    }
  }
};

// Enter and keypad Enter roll when Roll is enabled and else do nothing: never
// Exit, Oops, New Game or Scores, whichever of them has the focus.
TEST_P(EnterKey, NeverQuitsUndoesOrStartsAGame) {
  const EnterCase& c = GetParam();
  Reach(c.state);
  if (*c.focus) Child(QLatin1String(c.focus))->setFocus();
  const bool rollEnabled = window.game().window().RollEnabled;
  const int rollsLeft = window.game().state().RollsLeft;
  const int filled = Filled();
  feedback.clear();
  Press(Qt::Key_Return);
  Press(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(ButtonSounds(), QStringList());
  EXPECT_EQ(Filled(), filled) << "nothing undone, nothing scored";
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no Hall of Fame";
  if (rollEnabled)
    EXPECT_LT(window.game().state().RollsLeft, rollsLeft) << "Enter rolled";
  else
    EXPECT_EQ(window.game().state().RollsLeft, rollsLeft);
}

INSTANTIATE_TEST_SUITE_P(
    States, EnterKey,
    ::testing::Values(EnterCase{"Fresh", TurnState::Fresh, ""},
                      EnterCase{"FreshOnExit", TurnState::Fresh, "cmdExit"},
                      EnterCase{"AfterScoring", TurnState::AfterScoring, ""},
                      EnterCase{"AfterScoringOnNewGame", TurnState::AfterScoring, "cmdNewGame"},
                      EnterCase{"BetweenRollsOnOops", TurnState::BetweenRolls, "cmdOops"},
                      EnterCase{"BetweenRollsOnScores", TurnState::BetweenRolls, "cmdScores"},
                      EnterCase{"OutOfRolls", TurnState::OutOfRolls, ""},
                      EnterCase{"OutOfRollsOnExit", TurnState::OutOfRolls, "cmdExit"},
                      EnterCase{"GameOver", TurnState::GameOver, ""},
                      EnterCase{"GameOverOnOops", TurnState::GameOver, "cmdOops"}),
    [](const auto& info) { return std::string(info.param.name); });

// Right after a scoring the focus is on Oops: Space there is the one-key undo,
// and the release of Space presses nothing more.
TEST_F(KeyboardWindow, SpaceRightAfterScoringTakesItBack) {
  AnimationOff();
  Press(Qt::Key_Return);
  QTest::mouseClick(Child("lblStoredResult(3)"), Qt::LeftButton);
  ASSERT_EQ(FocusName(), QStringLiteral("cmdOops"));
  Press(Qt::Key_Space);
  EXPECT_EQ(Filled(), 0);
  EXPECT_EQ(window.game().state().RollsLeft, 2) << "Space pressed nothing after the undo";
}

// Out of rolls, Tab goes to the sheet, never to Exit: the tab order runs
// Roll, the open boxes, Oops, New Game, Scores and Exit last.
TEST_F(KeyboardWindow, TabOrderEndsWithExit) {
  AnimationOff();
  Press(Qt::Key_Return);
  QStringList order;
  for (int i = 0; i < 17; ++i) {
    order << FocusName();
    Press(Qt::Key_Tab);
  }
  QStringList expected{"CmdRollEm"};
  for (int box = 0; box <= 12; ++box) expected << QStringLiteral("lblStoredResult(%1)").arg(box);
  expected << "cmdOops" << "cmdNewGame" << "cmdScores";
  EXPECT_EQ(order, expected);
  EXPECT_EQ(FocusName(), QStringLiteral("cmdExit"));

  for (int i = 0; i < 2; ++i) QTest::mouseClick(Child("CmdRollEm"), Qt::LeftButton);
  ASSERT_FALSE(window.game().window().RollEnabled);
  window.centralWidget()->setFocus();
  Press(Qt::Key_Tab);
  EXPECT_EQ(FocusName(), QStringLiteral("lblStoredResult(0)"));
}

// A die the variant does not use has no key, and a die that takes no click
// (between turns) takes no key either, as silent as the click.
TEST_F(KeyboardWindow, DiceKeysAnswerAsClicks) {
  AnimationOff();
  feedback.clear();
  Press(Qt::Key_1);
  EXPECT_EQ(feedback.soundNames(), QStringList()) << "locked dice before the first roll";
  Press(Qt::Key_Return);
  feedback.clear();
  Press(Qt::Key_6);
  EXPECT_EQ(feedback.soundNames(), QStringList()) << "no sixth die in Classic";
  Press(Qt::Key_5);
  EXPECT_EQ(feedback.soundNames(), QStringList{"Hold a Dice"});
  EXPECT_TRUE(window.game().dice().IsHeld(4));
}

}  // namespace
