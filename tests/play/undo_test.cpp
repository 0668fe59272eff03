// Undo: the Oops button takes back the last scoring, one level deep.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <vector>

#include "game_fixture.h"
#include "play/game_advisor.h"

namespace {

using Dice = std::vector<int>;

struct PlannedTurn {
  Dice dice;
  int box;
};

const std::vector<PlannedTurn> kUpperBonusMinusOne{
    {{6, 6, 6, 6, 1}, 5}, {{5, 5, 5, 5, 1}, 4}, {{4, 4, 4, 4, 1}, 3}};  // 60

// What a scoring leaves behind that an undo must give back exactly.
struct Recorded {
  ScoreSheet sheet;
  int gameTotal, rollsLeft, boxesFilled, lowerBoxesFilled, scoredPentaroBoxes;
  bool rollEnabled;
};

class Undo : public GameFixture {
protected:
  void Turn(const Dice& dice, int box) {
    for (int face : dice) random.faces.push_back(face);
    game.RollDice();
    game.ClickBox(box);
  }
  void RollDice(const Dice& dice) {
    for (int face : dice) random.faces.push_back(face);
    game.RollDice();
  }
  Recorded Record() const {
    return {game.sheet(),          game.scoring().GameTotal,         game.state().RollsLeft,
            game.state().BoxesFilled, game.scoring().LowerBoxesFilled, game.pentaroFacts().ScoredPentaroBoxes,
            game.window().RollEnabled};
  }
  // The sheet as it stood before the undone scoring in undoneColumn. The first
  // scoring of a game starts every column's adjusted total at 0 and an undo
  // gives back only its own column, so the other columns read 0 where they
  // were empty; the undone column reads exactly as before.
  static ScoreSheet SheetAfterUndo(ScoreSheet before, int undoneColumn) {
    for (int col = 0; col < SheetColumns; ++col)
      if (col != undoneColumn && !before.TtlAdjustedScore[col]) before.TtlAdjustedScore[col] = 0;
    return before;
  }
  void ExpectSheet(const ScoreSheet& expected) {
    EXPECT_EQ(game.sheet().StoredResult, expected.StoredResult);
    for (int col = 0; col < SheetColumns; ++col) {
      EXPECT_EQ(game.sheet().TtlUpperScore[col], expected.TtlUpperScore[col]) << "column " << col;
      EXPECT_EQ(game.sheet().TtlUpperBonus[col], expected.TtlUpperBonus[col]) << "column " << col;
      EXPECT_EQ(game.sheet().TtlLowerScore[col], expected.TtlLowerScore[col]) << "column " << col;
      EXPECT_EQ(game.sheet().PntrBonus[col], expected.PntrBonus[col]) << "column " << col;
      EXPECT_EQ(game.sheet().TtlColumnScore[col], expected.TtlColumnScore[col]) << "column " << col;
      EXPECT_EQ(game.sheet().TtlAdjustedScore[col], expected.TtlAdjustedScore[col]) << "column " << col;
    }
    EXPECT_EQ(game.sheet().ProgScore, expected.ProgScore);
  }
  void ExpectSheetOf(const Game& other, int undoneColumn) {
    ExpectSheet(SheetAfterUndo(other.sheet(), undoneColumn));
    EXPECT_EQ(game.scoring().GameTotal, other.scoring().GameTotal);
  }
  void ExpectRestored(const Recorded& r, int undoneColumn) {
    ExpectSheet(SheetAfterUndo(r.sheet, undoneColumn));
    EXPECT_EQ(game.scoring().GameTotal, r.gameTotal);
    EXPECT_EQ(game.state().RollsLeft, r.rollsLeft);
    EXPECT_EQ(game.window().RollNumber, r.rollsLeft);
    EXPECT_EQ(game.state().BoxesFilled, r.boxesFilled);
    EXPECT_EQ(game.scoring().LowerBoxesFilled, r.lowerBoxesFilled);
    EXPECT_EQ(game.pentaroFacts().ScoredPentaroBoxes, r.scoredPentaroBoxes);
    EXPECT_EQ(game.window().RollEnabled, r.rollEnabled);
  }
  void ExpectDiceFree() {
    EXPECT_TRUE(game.dice().DiceEnabled);
    for (int die = 0; die <= game.LastDie(); ++die) EXPECT_FALSE(game.dice().IsHeld(die)) << die;
  }
};

// A game played headless beside the one under test, to say where an undo
// should land: the same turns, without the scoring that is undone.
struct ReferenceGame {
  ReferenceGame() : game(feedback, hooks, random) {}
  RecordingFeedback feedback;
  RecordingHooks hooks;
  ScriptedRandom random;
  Game game;
};

// One step of play: a roll (faces dealt to the released dice, after holding
// the dice listed), or a click on a box.
struct Step {
  Dice faces;
  std::vector<int> hold{};
  int clickBox = -1;
};

void Play(Game& game, ScriptedRandom& random, const Step& step) {
  if (step.clickBox >= 0) {
    game.ClickBox(step.clickBox);
    return;
  }
  for (int die : step.hold) game.ToggleHold(die);
  for (int face : step.faces) random.faces.push_back(face);
  game.RollDice();
}

Step Score(int box) { return Step{{}, {}, box}; }

struct TurnStateCase {
  const char* name;
  GameVariant variant;
  std::vector<Step> before;  // played by both games
  int undoneBox;             // scored, then taken back
  std::vector<Step> after;   // played between the scoring and the undo
  int nextBox;               // scored by both games afterwards
};

void PrintTo(const TurnStateCase& c, std::ostream* os) { *os << c.name; }

class UndoTurnStates : public Undo, public ::testing::WithParamInterface<TurnStateCase> {
protected:
  void SetUp() override {
    const TurnStateCase& c = GetParam();
    Start(c.variant);
    reference.game.SetCurrentVariant(static_cast<int>(c.variant));
    reference.game.mutableState().AnimationOn = false;
    reference.game.PlayerName = game.PlayerName;
    reference.game.SetUpSheet();
    reference.game.SetRules();
    for (const Step& step : c.before) {
      Play(game, random, step);
      Play(reference.game, reference.random, step);
    }
    ASSERT_TRUE(game.state().RolledThisTurn);
    game.ClickBox(c.undoneBox);
    ASSERT_TRUE(Scored(c.undoneBox));
    for (const Step& step : c.after) Play(game, random, step);
    feedback.clear();
    game.OopsClick();
  }
  ReferenceGame reference;
};

// After an undo the game stands where the scoring found it: the same dice,
// rolls, prompts, sheet and totals as a game that never scored that box,
// whatever was rolled or clicked in between; only the dice are all released.
TEST_P(UndoTurnStates, LandsWhereAGameThatNeverScoredStands) {
  const TurnStateCase& c = GetParam();
  const Game& ref = reference.game;
  EXPECT_EQ(feedback.soundNames(), QStringList{"Oops (Undo)"}) << "no roll, no Pentaro Rolled";
  for (int die = 0; die <= game.LastDie(); ++die) {
    EXPECT_EQ(game.dice().DiceValues[die], ref.dice().DiceValues[die]) << "die " << die;
    EXPECT_EQ(game.dice().ShownFace[die], ref.dice().DiceValues[die]) << "die " << die;
  }
  ExpectDiceFree();
  EXPECT_EQ(game.state().RollsLeft, ref.state().RollsLeft);
  EXPECT_EQ(game.window().RollNumber, ref.state().RollsLeft);
  EXPECT_EQ(game.window().RollEnabled, ref.window().RollEnabled);
  EXPECT_TRUE(game.state().RolledThisTurn);
  for (int row = 0; row <= game.rules().LastRow; ++row) {
    EXPECT_EQ(game.promptValues()[row], ref.promptValues()[row]) << "row " << row;
    EXPECT_EQ(game.window().PromptShown[row], ref.window().PromptShown[row]) << "row " << row;
  }
  EXPECT_EQ(game.pentaroFacts().PentaroBonusOpen, ref.pentaroFacts().PentaroBonusOpen);
  EXPECT_EQ(game.pentaroFacts().PentaroInRoll, ref.pentaroFacts().PentaroInRoll);
  EXPECT_EQ(game.pentaroFacts().PentaroFaceBoxesFilled, ref.pentaroFacts().PentaroFaceBoxesFilled);
  EXPECT_EQ(game.pentaroFacts().ScoredPentaroBoxes, ref.pentaroFacts().ScoredPentaroBoxes);
  ExpectSheetOf(ref, BoxColumn(c.undoneBox));
  EXPECT_EQ(game.state().BoxesFilled, ref.state().BoxesFilled);
  EXPECT_EQ(game.scoring().LowerBoxesFilled, ref.scoring().LowerBoxesFilled);
}

// The advice reads the restored game as it reads the game that never scored.
TEST_P(UndoTurnStates, AdviceAgreesWithAGameThatNeverScored) {
  GameAdvisor advisor(AdviceStyle::Greedy), referenceAdvisor(AdviceStyle::Greedy);
  const std::optional<GameAdvice> advice = advisor.Advise(game);
  const std::optional<GameAdvice> expected = referenceAdvisor.Advise(reference.game);
  ASSERT_TRUE(advice && expected);
  EXPECT_EQ(advice->BestBox, expected->BestBox);
  EXPECT_EQ(advice->ScoreNow, expected->ScoreNow);
  EXPECT_EQ(advice->KeepFaces, expected->KeepFaces);
  for (int box = 0; box <= LastBox; ++box) {
    const double got = advice->BoxExpectedFinal[box], want = expected->BoxExpectedFinal[box];
    if (std::isnan(want))
      EXPECT_TRUE(std::isnan(got)) << "box " << box;
    else
      EXPECT_DOUBLE_EQ(got, want) << "box " << box;
  }
}

// The next scoring gives the box, its bonuses and the total that the game
// that never scored gives them, with the same sounds.
TEST_P(UndoTurnStates, NextScoringMatchesAGameThatNeverScored) {
  const TurnStateCase& c = GetParam();
  const int prompt = game.promptValues()[BoxRow(c.nextBox)];
  feedback.clear();
  game.ClickBox(c.nextBox);
  reference.feedback.clear();
  reference.game.ClickBox(c.nextBox);
  EXPECT_EQ(game.sheet().StoredResult[c.nextBox], prompt) << "the box takes what its prompt showed";
  EXPECT_EQ(game.sheet().StoredResult[c.nextBox], reference.game.sheet().StoredResult[c.nextBox]);
  EXPECT_EQ(feedback.soundNames(), reference.feedback.soundNames());
  ExpectSheetOf(reference.game, BoxColumn(c.undoneBox));
  EXPECT_EQ(game.state().RollsLeft, reference.game.state().RollsLeft);
  EXPECT_EQ(game.state().BoxesFilled, reference.game.state().BoxesFilled);
}

const std::vector<Step> kRollsThree{{{1, 2, 3, 4, 6}}, {{1, 2, 3, 4, 6}}, {{1, 2, 3, 4, 6}}};
// The upper section at 60, then a roll of threes to reach the bonus with.
const std::vector<Step> kUpperBonusReached{{{6, 6, 6, 6, 1}}, Score(5), {{5, 5, 5, 5, 1}}, Score(4),
                                           {{4, 4, 4, 4, 1}}, Score(3), {{3, 3, 1, 2, 4}}};

INSTANTIATE_TEST_SUITE_P(
    States, UndoTurnStates,
    ::testing::Values(
        TurnStateCase{"AfterOneRoll", GameVariant::ClassicSingle, {{{1, 1, 1, 2, 3}}}, 0, {}, 6},
        TurnStateCase{"AfterTwoRollsWithHolds",
                      GameVariant::ClassicSingle,
                      {{{1, 2, 3, 4, 6}}, {{3, 3, 2}, {0, 1}}},
                      8,
                      {},
                      6},
        TurnStateCase{"AfterThreeRolls", GameVariant::ClassicSingle, kRollsThree, 12, {}, 10},
        TurnStateCase{"ScoredThenRolledOnce", GameVariant::ClassicSingle, {{{2, 2, 2, 5, 5}}}, 1,
                      {{{6, 6, 6, 6, 6}}}, 11},
        // After the third roll: the undo must not hand out a fourth.
        TurnStateCase{"ThirdRollScoredThenRolledTwice", GameVariant::ClassicSingle, kRollsThree, 12,
                      {{{6, 6, 6, 6, 6}}, {{}, {0, 1, 2, 3, 4}}, {{5, 5, 5, 5, 5}}}, 11},
        TurnStateCase{"RefusedClickBetweenRolls", GameVariant::ClassicSingle, {{{1, 1, 1, 2, 3}}}, 0,
                      {{{4, 4, 4, 4, 2}}, Score(0), {{4}, {0, 1, 2, 3}}}, 7},
        TurnStateCase{"UpperBonusEarned", GameVariant::ClassicSingle, kUpperBonusReached, 2,
                      {{{3, 3, 3, 3, 3}}}, 2},
        TurnStateCase{"PentaroBonusEarned",
                      GameVariant::ClassicSingle,
                      {{{2, 2, 2, 2, 2}}, Score(11), {{4, 4, 4, 4, 4}}},
                      3,
                      {{{4, 4, 4, 4, 4}}},
                      3},
        // Four's filled by the undone scoring lets the next Pentaro of fours in
        // as a joker; once it is taken back, Full House scores nothing.
        TurnStateCase{"JokerOfTheUndoneBox",
                      GameVariant::ClassicSingle,
                      {{{6, 6, 6, 6, 6}}, Score(11), {{4, 4, 4, 4, 4}}},
                      3,
                      {{{4, 4, 4, 4, 4}}},
                      8},
        TurnStateCase{"BonusOpenedAfterTheScoring",
                      GameVariant::ClassicTriple,
                      {{{3, 3, 3, 3, 3}}},
                      11,
                      {{{5, 5, 5, 5, 5}}},
                      4},
        TurnStateCase{"ThirdColumnOfATriple",
                      GameVariant::ClassicTriple,
                      {{{2, 2, 2, 2, 2}}, Score(51), {{5, 5, 5, 5, 5}}},
                      31,
                      {{{5, 5, 5, 5, 5}}},
                      4},
        TurnStateCase{"SixDiceCarriedRolls", GameVariant::SixDiceSingle, {{{1, 1, 1, 2, 3, 4}}}, 0,
                      {{{6, 6, 6, 6, 6, 6}}, {{5, 5}, {0, 1, 2, 3}}}, 14}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing to undo at the start of a game, after an undo, or after the last box.
TEST_F(Undo, NothingToUndoSoundsMistake) {
  Start(GameVariant::ClassicSingle);
  game.OopsClick();
  EXPECT_EQ(feedback.soundNames(), QStringList{"Mistake"});

  Turn({1, 2, 3, 4, 6}, 12);
  game.OopsClick();
  feedback.clear();
  game.OopsClick();
  EXPECT_EQ(feedback.soundNames(), QStringList{"Mistake"});
  EXPECT_FALSE(game.sheet().StoredResult[12].has_value());
}

TEST_F(Undo, TheScoringThatFillsTheSheetCannotBeTakenBack) {
  Start(GameVariant::ClassicSingle);
  for (int box = 0; box < 13; ++box) Turn({1, 2, 3, 4, 6}, box);
  ASSERT_EQ(hooks.finishedGames, 1);
  const ScoreSheet ended = game.sheet();
  feedback.clear();
  game.OopsClick();
  EXPECT_EQ(feedback.soundNames(), QStringList{"Mistake"});
  EXPECT_TRUE(game.sheet() == ended);
  EXPECT_EQ(game.window().RollNumber, 0);
  EXPECT_FALSE(game.window().RollEnabled);
}

// A refused click on a filled box leaves the last scoring open to undo, and the
// undo gives back no roll that was used after it.
TEST_F(Undo, RefusedClickOnAFilledBoxKeepsTheScoringToUndo) {
  Start(GameVariant::ClassicSingle);
  RollDice({1, 1, 1, 2, 3});
  const Recorded before = Record();
  game.ClickBox(0);
  RollDice({4, 4, 1, 2, 3});
  game.ClickBox(0);  // filled: "Mistake"
  RollDice({4, 4, 4, 2, 3});
  ASSERT_EQ(game.state().RollsLeft, 1);
  feedback.clear();
  game.OopsClick();
  EXPECT_EQ(feedback.soundNames(), QStringList{"Oops (Undo)"});
  EXPECT_FALSE(game.sheet().StoredResult[0].has_value()) << "the scoring is taken back";
  ExpectRestored(before, 0);
}

struct AnimatedUndoCase {
  const char* name;
  GameVariant variant;
  int rollsBeforeScoring;
  Dice faces;        // dealt at every roll before the scoring
  int box;
  int rollsLeft;     // after the undo
};

void PrintTo(const AnimatedUndoCase& c, std::ostream* os) { *os << c.name; }

class UndoWhileRolling : public Undo, public ::testing::WithParamInterface<AnimatedUndoCase> {};

// An Oops while a roll of the next turn animates takes that roll back with
// the scoring: the animation stops, the scored dice come back, and Roll is
// enabled exactly when rolls are left, then and after every later roll.
TEST_P(UndoWhileRolling, TakesTheAnimatingRollBack) {
  const AnimatedUndoCase& c = GetParam();
  Start(c.variant, true);
  for (int roll = 0; roll < c.rollsBeforeScoring; ++roll) {
    RollDice(c.faces);
    FinishAnimation();
  }
  const PromptValues prompts = game.promptValues();
  game.ClickBox(c.box);
  RollDice(Dice(6, 5));
  ASSERT_TRUE(game.state().RollInProgress);
  feedback.clear();

  game.OopsClick();

  EXPECT_FALSE(game.state().RollInProgress);
  EXPECT_FALSE(hooks.timerRunning) << "the animation is over with the roll";
  EXPECT_FALSE(Scored(c.box));
  EXPECT_EQ(game.state().RollsLeft, c.rollsLeft);
  EXPECT_EQ(game.window().RollEnabled, c.rollsLeft > 0);
  for (int die = 0; die <= game.LastDie(); ++die) {
    EXPECT_EQ(game.dice().DiceValues[die], c.faces[die]) << "die " << die;
    EXPECT_EQ(game.dice().Background[die], ReleasedBlack) << "no animation shade left on die " << die;
  }
  ExpectDiceFree();
  EXPECT_EQ(game.promptValues(), prompts);
  game.AnimationTick();  // a tick already queued
  EXPECT_EQ(feedback.soundNames(), QStringList{"Oops (Undo)"}) << "no End of Turn from the taken-back roll";
  EXPECT_EQ(game.state().RollsLeft, c.rollsLeft);

  // The rolls left are rolled one by one, Roll enabled exactly while some are left.
  while (game.window().RollEnabled) {
    RollDice(Dice(6, 2));
    EXPECT_FALSE(game.window().RollEnabled) << "no roll on top of an animating one";
    FinishAnimation();
    EXPECT_EQ(game.window().RollEnabled, game.state().RollsLeft > 0);
  }
  EXPECT_EQ(game.state().RollsLeft, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Animating, UndoWhileRolling,
    ::testing::Values(AnimatedUndoCase{"RollsLeft", GameVariant::ClassicSingle, 1, {1, 1, 1, 2, 3}, 0, 2},
                      AnimatedUndoCase{"AfterTheLastRoll", GameVariant::ClassicSingle, 3, {1, 2, 3, 4, 6}, 12, 0},
                      AnimatedUndoCase{"SixDiceCarriedRolls", GameVariant::SixDiceSingle, 2,
                                       {1, 1, 1, 2, 3, 4}, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// After an undo, dice held before the next roll keep the faces the undo gave
// back; the others roll.
TEST_F(Undo, HeldDiceKeepTheRestoredFacesThroughTheNextRoll) {
  Start(GameVariant::ClassicSingle);
  RollDice({3, 3, 3, 1, 2});
  game.ClickBox(6);
  RollDice({6, 6, 6, 6, 6});
  game.OopsClick();
  game.ToggleHold(0);
  game.ToggleHold(2);
  RollDice({5, 4, 6});
  EXPECT_EQ(game.dice().DiceValues, (std::array<int, 6>{3, 5, 3, 4, 6, 0}));
  EXPECT_EQ(game.state().RollsLeft, 1);
  EXPECT_TRUE(game.dice().IsHeld(0) && game.dice().IsHeld(2)) << "the holds stay for the roll after";
}

// A new game leaves nothing to undo: Oops sounds "Mistake" and the fresh
// game stays as it is.
TEST_F(Undo, NewGameLeavesNothingToUndo) {
  Start(GameVariant::ClassicSingle);
  RollDice({3, 3, 3, 1, 2});
  game.ClickBox(6);
  RollDice({6, 6, 6, 6, 6});
  game.InitialiseRoutine();
  const ScoreSheet fresh = game.sheet();
  const DiceSet dice = game.dice();
  feedback.clear();
  game.OopsClick();
  EXPECT_EQ(feedback.soundNames(), QStringList{"Mistake"});
  EXPECT_TRUE(game.sheet() == fresh);
  EXPECT_EQ(game.scoring().GameTotal, 0);
  EXPECT_EQ(game.state().RollsLeft, 3);
  EXPECT_EQ(game.state().BoxesFilled, 0);
  EXPECT_FALSE(game.state().RolledThisTurn) << "nothing may be scored before a roll";
  EXPECT_TRUE(game.window().RollEnabled);
  EXPECT_FALSE(game.dice().DiceEnabled) << "the dice stay locked";
  EXPECT_EQ(game.dice().DiceValues, dice.DiceValues);
  EXPECT_EQ(game.dice().Background, dice.Background);
}

// Taking back the only 50 in a Pentaro box closes the bonus it opened: the next
// Pentaro in that box scores 50 alone.
TEST_F(Undo, TakingBackTheFiftyClosesThePentaroBonus) {
  Start(GameVariant::ClassicSingle);
  Turn({3, 3, 3, 3, 3}, 11);
  RollDice({3, 3, 3, 3, 3});
  ASSERT_TRUE(game.pentaroFacts().PentaroBonusOpen);
  game.OopsClick();
  EXPECT_FALSE(game.sheet().StoredResult[11].has_value());
  EXPECT_FALSE(game.pentaroFacts().PentaroBonusOpen);
  game.ClickBox(11);
  EXPECT_EQ(game.sheet().StoredResult[11], 50);
  EXPECT_FALSE(game.sheet().PntrBonus[0].has_value());
  EXPECT_EQ(game.scoring().GameTotal, 50);
}

// An open bonus still standing on another 50 stays open after the undo.
TEST_F(Undo, BonusOverAnotherFiftyStaysOpen) {
  Start(GameVariant::ClassicTriple);
  Turn({3, 3, 3, 3, 3}, 11);
  Turn({3, 3, 3, 3, 3}, 31);  // opens the bonus and earns it
  game.OopsClick();
  EXPECT_TRUE(game.pentaroFacts().PentaroBonusOpen);
}

// The bonus tooltip follows the undo instead of keeping what the undone scoring earned.
TEST_F(Undo, BonusTooltipFollowsTheUndo) {
  Start(GameVariant::ClassicSingle);
  for (const PlannedTurn& turn : kUpperBonusMinusOne) Turn(turn.dice, turn.box);
  Turn({3, 3, 1, 2, 4}, 2);
  ASSERT_TRUE(game.scoring().UpperBonusScored[0]);
  game.OopsClick();
  EXPECT_FALSE(game.scoring().UpperBonusScored[0]);
  EXPECT_EQ(game.scoring().UpperBonusNeeded[0], 3);
}

}  // namespace
