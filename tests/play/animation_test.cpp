// The roll animation: released dice sweep through shades of green, held dice stay.
#include <gtest/gtest.h>

#include <ostream>

#include "app/window_captions.h"
#include "game_fixture.h"
#include "settings/animation_options.h"

namespace {

struct HueCase {
  int entry;
  int ticks;
};

// Test names stay the same from build to build.
void PrintTo(const HueCase& c, std::ostream* os) { *os << "hue entry " << c.entry; }

class AnimationTicks : public GameFixture, public ::testing::WithParamInterface<HueCase> {};

// Each hue choice gives its number of ticks per roll, ending at level 250 or more.
TEST_P(AnimationTicks, MatchTheHueTable) {
  Start(GameVariant::ClassicSingle, true);
  game.mutableState().AnimStep = HueStep(GetParam().entry);
  Roll({});
  EXPECT_TRUE(hooks.timerRunning);
  EXPECT_EQ(FinishAnimation(), GetParam().ticks);
  EXPECT_EQ(game.state().AnimLevel, 240);
  EXPECT_FALSE(game.state().AnimRising);
  EXPECT_FALSE(game.state().RollInProgress);
}

INSTANTIATE_TEST_SUITE_P(HueEntries, AnimationTicks,
                         ::testing::Values(HueCase{0, 58}, HueCase{1, 39}, HueCase{2, 27},
                                           HueCase{3, 21}, HueCase{4, 17}, HueCase{5, 15},
                                           HueCase{6, 13}, HueCase{7, 11}, HueCase{8, 9},
                                           HueCase{9, 7}),
                         [](const auto& info) { return HueCaption(info.param.entry).toStdString(); });

using Animation = GameFixture;

// With the default step the released dice show 215, 190, ... 40, 65, ... 240 and then the roll.
TEST_F(Animation, SweepsDownAndBackUp) {
  Start(GameVariant::ClassicSingle, true);
  Roll({1, 2, 3, 4, 5});
  EXPECT_EQ(hooks.timerInterval, 35);
  std::vector<int> shades;
  for (int tick = 0; tick < 16; ++tick) {
    game.AnimationTick();
    shades.push_back(static_cast<int>(game.dice().Background[0] >> 8));
  }
  EXPECT_EQ(shades, (std::vector<int>{215, 190, 165, 140, 115, 90, 65, 40, 65, 90, 115, 140,
                                      165, 190, 215, 240}));
  EXPECT_TRUE(game.state().RollInProgress);
  game.AnimationTick();
  EXPECT_FALSE(hooks.timerRunning);
  EXPECT_EQ(game.dice().ShownFace, (std::array<int, 6>{1, 2, 3, 4, 5, 0}));
  EXPECT_EQ(game.dice().Background[0], ReleasedBlack);
  EXPECT_EQ(PromptCaption(game.window(), 12), QStringLiteral("15"));
}

// Held dice keep their faces and green backgrounds throughout; only released dice animate.
TEST_F(Animation, HeldDiceStayStill) {
  Start(GameVariant::SixDiceSingle, true);
  Roll({1, 2, 3, 4, 5, 6});
  FinishAnimation();
  for (int die = 0; die < 5; ++die) game.ToggleHold(die);
  random.fallbackFace = 3;
  Roll({6});
  for (int tick = 0; tick < 5; ++tick) {
    game.AnimationTick();
    for (int die = 0; die < 5; ++die) {
      EXPECT_EQ(game.dice().Background[die], HeldGreen);
      EXPECT_EQ(game.dice().ShownFace[die], die + 1);
    }
    EXPECT_NE(game.dice().Background[5], HeldGreen);
    EXPECT_EQ(game.dice().ShownFace[5], 3) << "a random face, not the rolled value";
  }
  FinishAnimation();
  EXPECT_EQ(game.dice().ShownFace[5], 6);
  EXPECT_EQ(game.dice().DiceValues[5], 6);
}

// In the classic variants die 5 is neither drawn nor animated.
TEST_F(Animation, ClassicLeavesTheSixthDieAlone) {
  Start(GameVariant::ClassicTriple, true);
  Roll({});
  game.AnimationTick();
  EXPECT_EQ(game.dice().Background[5], ReleasedBlack);
  EXPECT_EQ(game.dice().ShownFace[5], 0);
  EXPECT_NE(game.dice().Background[4], ReleasedBlack);
}

// A new hue count takes effect at the next tick; a new speed at the next roll.
TEST_F(Animation, StepIsReadEveryTickIntervalEveryRoll) {
  Start(GameVariant::ClassicSingle, true);
  Roll({});
  game.AnimationTick();  // 215
  game.mutableState().AnimStep = HueStep(9);
  game.mutableState().AnimInterval = SpeedInterval(9);
  game.AnimationTick();  // 135
  EXPECT_EQ(game.dice().Background[0] >> 8, 135u);
  EXPECT_EQ(hooks.timerInterval, 35);
  FinishAnimation();
  Roll({});
  EXPECT_EQ(hooks.timerInterval, 60);
}

// With the animation off a roll completes inside the click and no timer runs.
TEST_F(Animation, OffCompletesAtOnce) {
  Start(GameVariant::ClassicSingle, false);
  Roll({6, 5, 4, 3, 2});
  EXPECT_EQ(hooks.timerStarts, 0);
  EXPECT_EQ(game.dice().ShownFace, (std::array<int, 6>{6, 5, 4, 3, 2, 0}));
  EXPECT_TRUE(game.window().RollEnabled);
}

// The animation's switch is read when a roll starts: turning it off mid-roll lets it finish.
TEST_F(Animation, SwitchingOffMidRollLetsItFinish) {
  Start(GameVariant::ClassicSingle, true);
  Roll({});
  game.mutableState().AnimationOn = false;
  EXPECT_EQ(FinishAnimation(), 17);
  Roll({});
  EXPECT_EQ(hooks.timerStarts, 1);
}

}  // namespace
