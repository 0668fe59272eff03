/*
 * Runs a dice game turn by turn: rolling, holding, scoring, undoing and starting again, with what
 * the window draws kept in m_window. RollDice draws the new values, and CompleteRoll, called at
 * once or from the last AnimationTick, works out the prompts that ClickBox later scores. ClickBox
 * records the state, scores the box and goes on to StartNextTurn, which may end the game;
 * OopsClick puts the recorded state back. Holds live in the dice's background colours, so the
 * order of painting, saving and counting matters. Loops take their bounds from m_rules, which must
 * fit the variant before a game starts.
 */
#include "play/game.h"

#include <QCoreApplication>

#include <span>

#include "play/player_name.h"

namespace {
// The level falls from rest to the turn level, then climbs to the end level, which completes the
// roll. With an AnimStep of 10 it takes 19 ticks from 240 to 50 and 20 more to 250, so 39 ticks in
// all.
constexpr int AnimRestLevel = 240;
constexpr int AnimTurnLevel = 50;
constexpr int AnimEndLevel = 250;
// A marker that SaveHolds writes and RestoreHolds compares for equality. It equals AnimRestLevel
// but has nothing to do with the animation.
constexpr int SavedHeld = 240;
}  // namespace

Game::Game(Feedback& feedback, GameHooks& hooks, DiceRandom& random)
    : m_feedback(feedback), m_hooks(hooks), m_random(random) {
  m_window.PromptVisible.fill(true);
}

// --- Variant and sheet -----------------------------------------------------

void Game::SetUpSheet() {
  // An index outside the variants leaves layout and limits as they were, yet a new game still
  // starts below.
  if (m_currentVariant >= 0 && m_currentVariant < VariantCount) {
    const auto variant = static_cast<GameVariant>(m_currentVariant);
    const bool sixDice = IsSixDice(variant);
    m_layout = LayOutSheet(variant);
    // These limits are highest indexes, not counts: a triple sheet has columns 0 to 2, six dice
    // are 0 to 5, and a last row of 19 means twenty rows.
    m_rules.LastColumn = IsTriple(variant) ? 2 : 0;
    m_rules.LastDie = sixDice ? 5 : 4;
    m_rules.LastRow = sixDice ? 19 : 12;
    for (int row = UpperRows; row <= m_rules.LastRow; ++row)
      m_window.ScoreValueSheet[row] = sixDice ? CaptionSheet::SixDice : CaptionSheet::Classic;
  }
  // Comes after the new limits, because the reset draws dice and blanks prompts up to them.
  InitialiseRoutine();
}

// The leading colons reach the free function; without them the name would find this member. The
// tooltips are worked out from the rules, so they are refreshed after them.
void Game::SetRules() {
  ::SetRules(m_rules, m_currentVariant);
  UpdateBonusTooltips(m_scoring, m_rules);
}

void Game::SelectVariant(int index) {
  m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
  m_currentVariant = index;
  SetUpSheet();
  SetRules();
  // SetUpSheet has already reset the game once, but before SetRules had filled in the rules; this
  // reset runs with the complete set.
  InitialiseRoutine();
  m_hooks.ResetBoxColours();
}

// --- New game ----------------------------------------------------------------

void Game::InitialiseRoutine() {
  // A roll still animating belongs to the game being dropped.
  StopAnimation();
  SetUpperCaptions();
  LockDice();
  m_scoring.Clear();
  ClearSavedHolds();
  HoldAllDice();
  m_state.Undo = UndoSnapshot{};
  m_state.UndoAvailable = false;
  m_state.FudgeUsed = false;
  m_state.AdviceShown = false;
  m_state.ChangingPlayer = false;
  m_state.AnimLevel = AnimRestLevel;
  m_state.RollsLeft = 3;
  m_state.BoxesFilled = 0;
  m_state.JustScored = false;
  m_state.FirstRollPending = true;
  m_hooks.LoadHonourRolls();
  SetRollEnabled(true);
  m_window.RollNumber = m_state.RollsLeft;
  // Blanks what is shown, while m_prompts keeps its old numbers until RollDice clears them.
  // ClickBox cannot score those, as RolledThisTurn is false until then.
  for (int row = 0; row <= m_rules.LastRow; ++row) m_window.PromptShown[row].reset();
  // Switches the fudge off but leaves FudgeValue alone, so a number entered earlier can be
  // switched on again in the new game.
  m_state.FudgeOn = false;
  m_window.FudgeLabelVisible = false;
  m_facts.PentaroBonusOpen = false;
  m_state.RolledThisTurn = false;
  m_state.FudgeLeftPress = false;
  UpdateBonusTooltips(m_scoring, m_rules);
}

void Game::SetUpperCaptions() {
  for (int row = 0; row < UpperRows; ++row) m_window.ScoreValueSheet[row] = CaptionSheet::Classic;
}

// --- The roll ----------------------------------------------------------------

void Game::RollDice() {
  m_feedback.PlaySoundEvent(SoundEvent::SndRollTheDice);
  m_window.FudgeLabelVisible = false;
  if (m_state.FudgeOn) m_state.FudgeUsed = true;
  ShowGreeting();
  // LockDice left every die held at the new game or after the last scoring. Without this release
  // the count below would find them all held and refuse the roll.
  if (m_state.FirstRollPending || m_state.JustScored) {
    ReleaseAllDice();
    m_state.FirstRollPending = false;
    if (m_state.JustScored) m_focus = FocusRequest::OopsButton;
  }
  // Returns before RollsLeft is reduced, so a refused roll costs nothing and the prompts stay as
  // they are.
  if (HeldDiceCount() == m_rules.LastDie + 1) {
    m_feedback.ShowMessage(QCoreApplication::translate("Game", "All dice selected to hold - no dice to roll"));
    return;
  }
  ClearPromptValues();
  RollUnheldDice();
  // The animation paints over the backgrounds of released dice, so the holds are copied before it
  // starts and AnimationTick puts them back.
  SaveHolds();
  m_state.RollsLeft -= 1;
  m_window.RollNumber = m_state.RollsLeft;
  // Must come before CompleteRoll, which enables the button again while rolls remain; the other
  // way round it would stay disabled.
  SetRollEnabled(false);
  // The result is already in DiceValues at this point. Animation only puts off showing and
  // evaluating it.
  if (m_state.AnimationOn) {
    m_state.RollInProgress = true;
    m_hooks.StartAnimationTimer(m_state.AnimInterval);
  } else {
    CompleteRoll();
    EnableDice();
  }
  m_state.JustScored = false;
  m_state.RolledThisTurn = true;
}

void Game::RollUnheldDice() {
  m_random.Reseed();
  for (int die = 0; die <= m_rules.LastDie; ++die) {
    if (m_dice.IsHeld(die)) continue;
    // A number is drawn for every released die, fudged or not.
    const int drawn = GetARandomNumber(m_random);
    m_dice.DiceValues[die] = m_state.FudgeOn ? m_state.FudgeValue : drawn;
  }
}

void Game::CompleteRoll() {
  DisplayDice();
  // RollDice has already taken this roll off, so the last of three arrives here with 0 and ends
  // the rolling, leaving the player to score.
  if (m_state.RollsLeft != 0) {
    ReadyNextRoll();
  } else {
    EndOfTurn();
    LockDice();
    EnableDice();
  }
  // Limits the evaluation to the dice in play: with LastDie at 4 the span holds five values, and
  // whatever a sixth slot contains is not counted.
  const std::span<const int> dice(m_dice.DiceValues.data(), m_rules.LastDie + 1);
  if (EvaluateRoll(m_rules, dice, m_scoring.Sheet, m_prompts, m_facts))
    m_feedback.PlaySoundEvent(SoundEvent::SndPentaroRolled);
  DisplayPromptValues();
  if (m_window.RollEnabled) m_focus = FocusRequest::RollButton;
}

void Game::ReadyNextRoll() {
  EnableDice();
  SetRollEnabled(true);
  m_focus = FocusRequest::RollButton;
}

void Game::EndOfTurn() {
  m_feedback.PlaySoundEvent(SoundEvent::SndEndOfTurn);
  SetRollEnabled(false);
  m_state.JustScored = false;
  ClearSavedHolds();
}

int Game::HeldDiceCount() const {
  int held = 0;
  for (int die = 0; die <= m_rules.LastDie; ++die) held += m_dice.IsHeld(die) ? 1 : 0;
  return held;
}

// --- Holding -----------------------------------------------------------------

void Game::ToggleHold(int die) {
  // Animating dice are the roll's, not the player's, until it completes.
  if (!m_dice.DiceEnabled || m_state.RollInProgress || die < 0 || die > m_rules.LastDie) return;
  m_feedback.PlaySoundEvent(SoundEvent::SndHoldADice);
  // The colour is the hold itself, as RollUnheldDice and HeldDiceCount ask IsHeld, so no separate
  // flag needs to be kept in step.
  m_dice.Background[die] = m_dice.IsHeld(die) ? ReleasedBlack : HeldGreen;
  DisplayDice();
}

void Game::SaveHolds() {
  for (int die = 0; die < DiceSlots; ++die)
    m_state.SavedHolds[die] = m_dice.IsHeld(die) ? SavedHeld : 0;
}

void Game::RestoreHolds() {
  for (int die = 0; die < DiceSlots; ++die)
    m_dice.Background[die] = m_state.SavedHolds[die] == SavedHeld ? HeldGreen : ReleasedBlack;
}

void Game::ClearSavedHolds() { m_state.SavedHolds.fill(0); }
void Game::HoldAllDice() { m_dice.Background.fill(HeldGreen); }
void Game::ReleaseAllDice() { m_dice.Background.fill(ReleasedBlack); }
void Game::EnableDice() { m_dice.DiceEnabled = true; }
void Game::DisableDice() { m_dice.DiceEnabled = false; }

void Game::LockDice() {
  HoldAllDice();
  DisplayDice();
  DisableDice();
}

// --- Drawing and animation ---------------------------------------------------

void Game::DisplayDice() {
  for (int die = 0; die <= m_rules.LastDie; ++die) {
    const int value = m_dice.DiceValues[die];
    // Face 0 stands for no face drawn, and it remains when the value is outside 1 to 6.
    m_dice.ShownFace[die] = 0;
    if (value >= 1 && value <= 6) DrawDieFace(die, value);
  }
}

void Game::DrawDieFace(int die, int face) { m_dice.ShownFace[die] = face; }

void Game::AnimationTick() {
  if (!m_state.RollInProgress) return;
  // Tested before the step, so the tick that finds the level at or below 50 is the first to climb.
  if (m_state.AnimLevel <= AnimTurnLevel) m_state.AnimRising = true;
  AnimateDiceStep();
  if (m_state.AnimLevel < AnimEndLevel) return;
  StopAnimation();
  // Has to precede CompleteRoll, which on the last roll clears the saved holds. Until this runs,
  // the released dice still wear an animation shade.
  RestoreHolds();
  CompleteRoll();
  EnableDice();
}

// Changes the shown faces and not DiceValues, so the passing numbers never count; DisplayDice
// shows the real roll once the animation ends.
void Game::AnimateDiceStep() {
  m_random.Reseed();
  m_state.AnimLevel += m_state.AnimRising ? m_state.AnimStep : -m_state.AnimStep;
  for (int die = 0; die <= m_rules.LastDie; ++die) {
    if (m_dice.IsHeld(die)) continue;
    m_dice.Background[die] = AnimationShade(m_state.AnimLevel);
    DrawDieFace(die, GetARandomNumber(m_random));
  }
}

// Can be called at any time, as the timer is stopped only if a roll was running. Level and
// direction are reset so that the next animation starts by falling again.
void Game::StopAnimation() {
  if (m_state.RollInProgress) m_hooks.StopAnimationTimer();
  m_state.RollInProgress = false;
  m_state.AnimLevel = AnimRestLevel;
  m_state.AnimRising = false;
}

// --- Scoring -------------------------------------------------------------------

void Game::ClickBox(int box) {
  // A box number off the sheet is ignored silently, whereas a click on a filled box, before a roll
  // or during the animation ends at the mistake sound.
  if (box < 0 || box > LastBox) return;
  if (m_state.RolledThisTurn && !m_state.RollInProgress) {
    m_focus = FocusRequest::OopsButton;
    if (!m_scoring.Sheet.StoredResult[box]) {
      // Only a scoring replaces the record: a refused click on a filled box
      // must leave the last scoring open to undo.
      SaveUndoSnapshot(box);
      m_feedback.PlaySoundEvent(SoundEvent::SndScoreTheRoll);
      m_state.JustScored = true;
      ScoreBox(m_scoring, m_rules, m_prompts, m_facts, box, m_feedback);
      SetRollEnabled(true);
      // Set before StartNextTurn, because EndGame withdraws the undo again when this box was the
      // last one.
      m_state.UndoAvailable = true;
      StartNextTurn();
      return;
    }
  }
  m_feedback.PlaySoundEvent(SoundEvent::SndMistake);
}

void Game::StartNextTurn() {
  LockDice();
  // With six dice unused rolls carry over: scoring with 1 left gives 4 for the next turn.
  // Otherwise they are lost and the count returns to 3.
  if (m_rules.DiceCount == 6)
    m_state.RollsLeft += 3;
  else
    m_state.RollsLeft = 3;
  m_window.RollNumber = m_state.RollsLeft;
  m_state.BoxesFilled += 1;
  ClearSavedHolds();
  // LastTurn counts from zero: if it is 12, the thirteenth filled box makes 13 and ends the game.
  if (m_state.BoxesFilled > m_rules.LastTurn) EndGame();
  m_state.RolledThisTurn = false;
}

void Game::EndGame() {
  // ClickBox has just enabled the button for a next turn, which a full sheet does not have.
  SetRollEnabled(false);
  if (m_hooks.FullSheetEndsGame()) m_feedback.PlaySoundEvent(SoundEvent::SndEndOfGame);
  m_state.UndoAvailable = false;
  m_window.RollNumber = 0;
  m_hooks.RecordFinishedGame(NameInPlay(PlayerName), m_scoring.GameTotal);
}

void Game::SaveUndoSnapshot(int box) {
  // Runs before ScoreBox, so these are the values from before the scoring. Column totals are kept
  // for the clicked box's column alone. A new value that scoring changes must be added both here
  // and in RestoreUndoSnapshot.
  const int col = BoxColumn(box);
  const ScoreSheet& sheet = m_scoring.Sheet;
  UndoSnapshot& u = m_state.Undo;
  u.Recorded = true;
  u.Column = col;
  u.PentaroBonusDue = m_scoring.PentaroBonusDue;
  u.PntrBonus = sheet.PntrBonus[col];
  u.TtlUpperScore = sheet.TtlUpperScore[col];
  u.TtlUpperBonus = sheet.TtlUpperBonus[col];
  u.TtlLowerScore = sheet.TtlLowerScore[col];
  u.TtlColumnScore = sheet.TtlColumnScore[col];
  u.GameTotal = m_scoring.GameTotal;
  u.TtlAdjustedScore = sheet.TtlAdjustedScore[col];
  u.ProgScore = sheet.ProgScore;
  u.Box = box;
  u.BoxText = sheet.StoredResult[box];
  u.RollsLeft = m_state.RollsLeft;
  u.BoxesFilled = m_state.BoxesFilled;
  u.RollEnabled = m_window.RollEnabled;
  u.LowerBoxesFilled = m_scoring.LowerBoxesFilled;
  u.ScoredPentaroBoxes = m_facts.ScoredPentaroBoxes;
  u.DiceValues = m_dice.DiceValues;
  u.Facts = m_facts;
}

// --- Undo --------------------------------------------------------------------------

void Game::OopsClick() {
  if (!m_state.UndoAvailable) {
    m_feedback.PlaySoundEvent(SoundEvent::SndMistake);
    return;
  }
  m_feedback.PlaySoundEvent(SoundEvent::SndOopsUndo);
  UndoLastScore();
}

// The game goes back to the moment just before the box was clicked: the roll
// scored is on the table again, and any roll made since is taken back with
// the scoring, so an undo never hands out a fresh hand to keep.
void Game::UndoLastScore() {
  // A roll still animating came after the scoring, so it goes too.
  StopAnimation();
  m_state.UndoAvailable = false;
  // Left true, it would make the next RollDice release every die and lose the holds chosen after
  // the undo.
  m_state.JustScored = false;
  RestoreUndoSnapshot();
  m_window.RollNumber = m_state.RollsLeft;
  // The scored roll is back on the table, so ClickBox must accept a box without a new roll.
  m_state.RolledThisTurn = true;
  ClearSavedHolds();
  FreeDice();
  ReevaluateRestoredRoll();
  if (m_window.RollEnabled) m_focus = FocusRequest::RollButton;
}

// The prompts are worked out again for the restored dice on the restored
// sheet, so the prompt column, the advice and the score a box gets agree with
// a game that never scored the undone box. No sound: nothing was rolled.
void Game::ReevaluateRestoredRoll() {
  const std::span<const int> dice(m_dice.DiceValues.data(), m_rules.LastDie + 1);
  EvaluateRoll(m_rules, dice, m_scoring.Sheet, m_prompts, m_facts);
  DisplayPromptValues();
}

void Game::RestoreUndoSnapshot() {
  const UndoSnapshot& u = m_state.Undo;
  const int col = u.Column;
  ScoreSheet& sheet = m_scoring.Sheet;
  m_scoring.PentaroBonusDue = u.PentaroBonusDue;
  sheet.PntrBonus[col] = u.PntrBonus;
  sheet.TtlUpperScore[col] = u.TtlUpperScore;
  sheet.TtlUpperBonus[col] = u.TtlUpperBonus;
  sheet.TtlLowerScore[col] = u.TtlLowerScore;
  sheet.TtlColumnScore[col] = u.TtlColumnScore;
  m_scoring.GameTotal = u.GameTotal;
  sheet.TtlAdjustedScore[col] = u.TtlAdjustedScore;
  sheet.ProgScore = u.ProgScore;
  sheet.StoredResult[u.Box] = u.BoxText;
  // With six dice this also takes back the added rolls: 1 left at the click became 4, and returns
  // to 1.
  m_state.RollsLeft = u.RollsLeft;
  m_state.BoxesFilled = u.BoxesFilled;
  SetRollEnabled(u.RollEnabled);
  m_scoring.LowerBoxesFilled = u.LowerBoxesFilled;
  // What the game knew of Pentaros at the click: a bonus opened by a roll
  // made after it closes again with that roll.
  m_facts = u.Facts;
  m_facts.ScoredPentaroBoxes = u.ScoredPentaroBoxes;
  m_dice.DiceValues = u.DiceValues;
  // The bonus tooltips would otherwise still say what the undone scoring earned.
  UpdateBonusTooltips(m_scoring, m_rules);
}

void Game::FreeDice() {
  ReleaseAllDice();
  DisplayDice();
  EnableDice();
}

// --- Fudge -------------------------------------------------------------------------

void Game::RevealFudge() {
  m_window.FudgeLabelVisible = true;
  m_window.FudgeLabelCaption = FudgeCaption::Revealed;
}

void Game::FudgeLabelPressed(bool leftButton) {
  m_state.FudgeLeftPress = leftButton;
  if (leftButton) return;
  m_window.FudgeEntryVisible = true;
  m_focus = FocusRequest::FudgeEntry;
}

void Game::FudgeLabelClicked() {
  // Cleared on a click of either button, so FudgeEntryChanged complains about bad input again.
  m_state.FudgeEntryAccepted = false;
  if (!m_state.FudgeLeftPress) return;
  // Also guards switching off, and RollUnheldDice relies on it, as it copies FudgeValue into the
  // dice unchecked.
  if (m_state.FudgeValue < 1 || m_state.FudgeValue > 6) {
    m_feedback.ShowMessage(QCoreApplication::translate("Game", "You must enter a number between 1 & 6 to use the Fudge"));
    return;
  }
  m_state.FudgeOn = !m_state.FudgeOn;
  m_window.FudgeLabelCaption = FudgeCaption::Switched;
}

namespace {
// The number a text starts with, as the entry box reads it; anything else is 0.
int LeadingNumber(const QString& text) {
  int value = 0;
  for (const QChar c : text) {
    // The limit stops long input from overflowing: "12345678" ends as 1234. "3x" gives 3, and "-2"
    // gives 0 because it does not start with a digit.
    if (c < QLatin1Char('0') || c > QLatin1Char('9') || value > 1000) break;
    value = value * 10 + (c.unicode() - '0');
  }
  return value;
}
}  // namespace

void Game::FudgeEntryChanged(const QString& text) {
  m_window.FudgeEntryText = text;
  const int value = LeadingNumber(text.trimmed());
  if (value > 0 && value < 7) {
    m_window.FudgeEntryVisible = false;
    m_state.FudgeValue = value;
    m_state.FudgeEntryAccepted = true;
    m_window.FudgeEntryText.clear();
    return;
  }
  // After an accepted number the entry is emptied, and that empty text would read as 0. The flag
  // keeps such a change from bringing up the message.
  if (!m_state.FudgeEntryAccepted)
    m_feedback.ShowMessage(QCoreApplication::translate("Game", "Must be a number greater than zero and less than 7"));
}

void Game::FudgeEntryLostFocus() { m_window.FudgeEntryVisible = false; }

void Game::ClearFudgeCaption() { m_window.FudgeLabelCaption = FudgeCaption::Empty; }

// --- Prompts and greeting -------------------------------------------------------

void Game::ClearPromptValues() {
  for (int row = 0; row <= m_rules.LastRow; ++row) m_prompts[row] = 0;
}

void Game::DisplayPromptValues() {
  for (int row = 0; row <= m_rules.LastRow; ++row)
    m_window.PromptShown[row] = m_prompts[row];
}

void Game::HidePrompts() { m_window.PromptVisible.fill(false); }

// Every row, not only the variant's: a later change of variant shows its
// rows without the bar being toggled again; the frame's height hides the rest.
void Game::ShowPrompts() { m_window.PromptVisible.fill(true); }

void Game::ShowGreeting() {
  m_window.Greeting = GreetingLine::GoodLuck;
  m_window.GreetingName = NameInPlay(PlayerName);
  m_window.GreetingPointSize = 16;
}

void Game::ShowNameGreeting() {
  m_window.Greeting = GreetingLine::NameTyped;
  m_window.GreetingName = NameInPlay(PlayerName);
}

void Game::ShowRankingMessage(const QString& message) {
  m_window.Greeting = GreetingLine::Ranking;
  m_window.RankingMessage = message;
  m_window.GreetingPointSize = 12;
}

void Game::SetRollEnabled(bool enabled) { m_window.RollEnabled = enabled; }

FocusRequest Game::TakeFocusRequest() {
  // Reading clears the request, so one request moves the focus once and not at every later render.
  const FocusRequest focus = m_focus;
  m_focus = FocusRequest::None;
  return focus;
}
