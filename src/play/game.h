// The game in progress: new game, the roll and its animation, holding dice,
// scoring a box and the hand-over to the next turn.
//
// Protocol of a turn, as the window drives it:
//  1. InitialiseRoutine(): new game; dice locked (held look, no clicks).
//  2. RollDice() on the Roll button. The first roll of a turn releases every
//     die; held dice keep their values; RollsLeft counts down.
//     With animation on, hooks.StartAnimationTimer(AnimInterval) is called and
//     the window calls AnimationTick() at every tick until the game calls
//     hooks.StopAnimationTimer(); the last tick completes the roll. Without
//     animation the roll completes inside RollDice().
//  3. ToggleHold(i) on a die click, between rolls.
//  4. ClickBox(b) on a score box: scores the roll and starts the next turn,
//     or ends the game when the sheet is full (hooks.RecordFinishedGame).
//  5. OopsClick() on the Oops button: takes back the last scoring, one level
//     deep, at any moment until the next scoring or the end of the game. The
//     game returns to the moment of that scoring: its roll on the table with
//     every die released, its rolls left, its prompts worked out again on
//     the restored sheet. Rolls made since, one still animating too, are
//     taken back with it.
// The hidden fudge: RevealFudge() on a double-click of the game total,
// FudgeLabelPressed(left) then FudgeLabelClicked() on its label,
// FudgeEntryChanged(text) at every change of its entry box and
// FudgeEntryLostFocus() when the box loses the focus.
// After every call the window renders dice(), sheet(), window() and
// takes the focus request.
#pragma once

#include <QString>

#include <array>

#include "shared/feedback.h"
#include "play/dice_random.h"
#include "play/game_state.h"
#include "scoring/evaluation.h"
#include "scoring/rules.h"
#include "scoring/scoring.h"
#include "scoring/sheet_layout.h"

class GameHooks {
public:
  virtual ~GameHooks() = default;
  virtual void StartAnimationTimer(int intervalMs) = 0;
  virtual void StopAnimationTimer() = 0;
  // Read the honour rolls again; called at every new game.
  virtual void LoadHonourRolls() {}
  // Offer a finished game to the honour rolls.
  virtual void RecordFinishedGame(const QString& playerName, int gameTotal) {
    Q_UNUSED(playerName);
    Q_UNUSED(gameTotal);
  }
  // Give every score box and prompt the colour of box 0 and prompt 0.
  virtual void ResetBoxColours() {}
  // A full sheet ends the game, with its sound; false where other sheets
  // still play on and the game's end comes later.
  virtual bool FullSheetEndsGame() const { return true; }
};

// Which sheet's caption a row of lblScoreValue shows; a row keeps the caption
// it was last given, so rows below the sheet in force keep an old one.
enum class CaptionSheet : quint8 { None, Classic, SixDice };

// What heads the greeting label: nothing yet, good luck to the player, or the
// honour rolls' word on the game just finished.
// GoodLuck after a roll and at start-up; NameTyped while the player edits the
// name (the same wish without its comma).
enum class GreetingLine : quint8 { None, GoodLuck, NameTyped, Ranking };

// The caption of lblFudge: none, as revealed, or as last switched by a click.
enum class FudgeCaption : quint8 { Empty, Revealed, Switched };

// What the window shows beside the dice and the sheet, as numbers and flags;
// the window makes the captions from them when it renders.
struct WindowState {
  bool RollEnabled = true;
  int RollNumber = 0;                                // lblRollNumber
  GreetingLine Greeting = GreetingLine::None;        // LblGreeting
  QString GreetingName;                              // the player wished good luck
  QString RankingMessage;                            // shown while Greeting is Ranking
  int GreetingPointSize = 16;
  std::array<CaptionSheet, SheetRows> ScoreValueSheet{};  // lblScoreValue(0..19)
  std::array<Cell, SheetRows> PromptShown{};         // lblPrompt(0..19); empty is blank
  std::array<bool, SheetRows> PromptVisible{};
  bool FudgeLabelVisible = false;
  FudgeCaption FudgeLabelCaption = FudgeCaption::Revealed;  // read with GameState::FudgeOn
  bool FudgeEntryVisible = false;                           // txtFudge
  QString FudgeEntryText;                                   // what txtFudge holds
};

class Game {
  // Several seats share the one game, each bringing its own sheet in turn.
  friend class SeatedGame;

public:
  Game(Feedback& feedback, GameHooks& hooks, DiceRandom& random);

  // Variant and sheet.
  int CurrentVariant() const { return m_currentVariant; }
  void SetCurrentVariant(int variant) { m_currentVariant = variant; }
  void SetUpSheet();
  void SetRules();
  void SelectVariant(int index);

  // Turn flow.
  void InitialiseRoutine();
  void RollDice();
  void ToggleHold(int die);
  void AnimationTick();
  void ClickBox(int box);
  void StartNextTurn();

  // Undo.
  void OopsClick();

  // The fudge.
  void RevealFudge();
  void FudgeLabelPressed(bool leftButton);
  void FudgeLabelClicked();
  void FudgeEntryChanged(const QString& text);
  void FudgeEntryLostFocus();
  // The colour scheme was applied, which blanks the fudge label's caption.
  void ClearFudgeCaption();

  // Greeting line.
  void ShowGreeting();
  // The greeting while the player types a name: no comma, size kept.
  void ShowNameGreeting();
  void ShowRankingMessage(const QString& message);  // font size 12
  QString PlayerName;

  void HidePrompts();
  void ShowPrompts();

  const DiceSet& dice() const { return m_dice; }
  const GameState& state() const { return m_state; }
  GameState& mutableState() { return m_state; }
  const RuleSet& rules() const { return m_rules; }
  const ScoreSheet& sheet() const { return m_scoring.Sheet; }
  const ScoringState& scoring() const { return m_scoring; }
  const SheetLayout& layout() const { return m_layout; }
  const WindowState& window() const { return m_window; }
  const PromptValues& promptValues() const { return m_prompts; }
  const PentaroFacts& pentaroFacts() const { return m_facts; }
  // The focus the last call asked for; asking clears it.
  FocusRequest TakeFocusRequest();

  // The variant's dice are 0..LastDie.
  int LastDie() const { return m_rules.LastDie; }

private:
  void CompleteRoll();
  void ReadyNextRoll();
  void EndOfTurn();
  void EndGame();
  void RollUnheldDice();
  void SaveHolds();
  void RestoreHolds();
  void ClearSavedHolds();
  void HoldAllDice();
  void ReleaseAllDice();
  void EnableDice();
  void DisableDice();
  void LockDice();
  void DisplayDice();
  void DrawDieFace(int die, int face);
  void AnimateDiceStep();
  void StopAnimation();
  void ClearPromptValues();
  void DisplayPromptValues();
  void SetUpperCaptions();
  void SaveUndoSnapshot(int box);
  void UndoLastScore();
  void RestoreUndoSnapshot();
  void ReevaluateRestoredRoll();
  void FreeDice();
  void SetRollEnabled(bool enabled);
  int HeldDiceCount() const;

  Feedback& m_feedback;
  GameHooks& m_hooks;
  DiceRandom& m_random;
  int m_currentVariant = 0;
  RuleSet m_rules;
  SheetLayout m_layout;
  DiceSet m_dice;
  GameState m_state;
  ScoringState m_scoring;
  PromptValues m_prompts{};
  PentaroFacts m_facts;
  WindowState m_window;
  FocusRequest m_focus = FocusRequest::None;
};
