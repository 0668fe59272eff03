/*
 * Lets several seats share one Game by swapping each seat's sheet, counters and undo record in and
 * out of it. ScoreAndPass sends a click to the Game and, if a box was filled, PassTurn saves the
 * seat, finds the next one whose sheet has room and loads it, or finishes and hands the ranking to
 * the seat hooks. The Game holds the live values of the seat at m_current, while its entry in
 * m_play is stale until SaveSeat runs. With one seat, rolls, box clicks and undo go straight to
 * the Game.
 */
#include "play/seated_game.h"

#include <algorithm>

std::vector<SeatResult> RankSeats(std::vector<SeatResult> results) {
  std::stable_sort(results.begin(), results.end(),
                   [](const SeatResult& a, const SeatResult& b) { return a.Total > b.Total; });
  // Places skip after a tie: totals 300, 250, 250 and 200 get places 1, 2, 2 and 4.
  for (std::size_t i = 0; i < results.size(); ++i)
    results[i].Place = i > 0 && results[i].Total == results[i - 1].Total
                           ? results[i - 1].Place
                           : static_cast<int>(i) + 1;
  return results;
}

SeatedGame::SeatedGame(Game& game, GameHooks& inner, SeatHooks& seatHooks, Feedback& feedback)
    : m_game(game), m_inner(inner), m_seatHooks(seatHooks), m_feedback(feedback) {}

void SeatedGame::SetSeats(const SeatList& seats) {
  // An invalid list falls back to the solitaire seat, so m_seats is not empty and m_current 0 is a
  // valid index.
  m_seats = IsValidSeatList(seats) ? seats : SoloSeats();
  ResetSeats();
}

void SeatedGame::ResetSeats() {
  m_play.assign(m_seats.size(), SeatPlay{});
  m_current = 0;
  m_undoSeat = -1;
  m_finished = false;
}

// --- Standings ---------------------------------------------------------------

QString SeatedGame::SeatName(int seat) const {
  const QString& name = m_seats.at(seat).Name;
  return name.isEmpty() ? m_game.PlayerName : name;
}

int SeatedGame::SeatTotal(int seat) const {
  return seat == m_current ? m_game.scoring().GameTotal : m_play.at(seat).Scoring.GameTotal;
}

int SeatedGame::SeatBoxesFilled(int seat) const {
  return seat == m_current ? m_game.state().BoxesFilled : m_play.at(seat).BoxesFilled;
}

bool SeatedGame::ComputerToPlay() const {
  return Seated() && !m_finished && IsComputer(m_seats[m_current].Kind);
}

bool SeatedGame::GameOver() const {
  if (Seated()) return m_finished;
  return m_game.state().BoxesFilled > m_game.rules().LastTurn;
}

// --- The person's actions -------------------------------------------------------

void SeatedGame::Refuse() { m_feedback.PlaySoundEvent(SoundEvent::SndMistake); }

void SeatedGame::RollDice() {
  if (!Seated()) return m_game.RollDice();
  if (ComputerToPlay()) return Refuse();
  m_game.RollDice();
  // Once the dice have been rolled the previous person's scoring stands; a roll the Game turned
  // down leaves the undo open.
  if (m_game.state().RolledThisTurn) m_undoSeat = -1;
}

void SeatedGame::ToggleHold(int die) {
  if (ComputerToPlay()) return Refuse();
  m_game.ToggleHold(die);
}

void SeatedGame::ClickBox(int box) {
  if (!Seated()) return m_game.ClickBox(box);
  if (ComputerToPlay()) return Refuse();
  ScoreAndPass(box);
}

void SeatedGame::OopsClick() {
  if (!Seated()) return m_game.OopsClick();
  if (m_undoSeat < 0) return Refuse();
  const int seat = m_undoSeat;
  m_undoSeat = -1;
  // The seat now at the table is saved first, since LoadSeat overwrites the Game's values.
  SaveSeat(m_current);
  LoadSeat(seat);
  // LoadSeat switches undo off, so the saved flag has to be put back before the Game's own
  // OopsClick runs.
  m_game.m_state.UndoAvailable = m_play[seat].UndoAvailable;
  m_game.OopsClick();
}

// --- The computer's turn ---------------------------------------------------------

std::optional<GameAdvice> SeatedGame::ComputerAdvice() {
  if (!ComputerToPlay() || m_game.state().RollInProgress) return std::nullopt;
  return m_computer.Decide(m_seats[m_current].Kind, m_game);
}

namespace {
int FirstEmptyBox(const Game& game) {
  for (int col = 0; col <= game.rules().LastColumn; ++col)
    for (int row = 0; row <= game.rules().LastRow; ++row)
      if (!game.sheet().Box(row, col)) return BoxIndex(row, col);
  return -1;
}
}  // namespace

// Makes at most one move per call; the next call works out from the Game's state what comes next,
// so no progress is kept here between calls.
ComputerMove SeatedGame::PlayComputerStep(bool animate) {
  if (!ComputerToPlay()) return ComputerMove::None;
  const GameState& state = m_game.state();
  if (state.RollInProgress) return ComputerMove::Waiting;
  const SeatKind kind = m_seats[m_current].Kind;
  if (!m_computer.CanDecide(kind, m_game)) return ComputerMove::Thinking;
  const auto roll = [&] {
    m_undoSeat = -1;
    const bool animationOn = state.AnimationOn;
    // The player's animation setting is overridden for this one roll and put back at once, so a
    // step without animation leaves it unchanged.
    m_game.m_state.AnimationOn = animationOn && animate;
    m_game.RollDice();
    m_game.m_state.AnimationOn = animationOn;
    return ComputerMove::Rolled;
  };
  if (!state.RolledThisTurn) return roll();
  const std::optional<GameAdvice> advice = m_computer.Decide(kind, m_game);
  // Keeping every die leaves nothing to roll, so it counts as scoring now.
  const bool keepsAll = advice && std::all_of(advice->KeepDice.begin(),
                                              advice->KeepDice.begin() + m_game.LastDie() + 1,
                                              [](bool keep) { return keep; });
  if (!advice || advice->ScoreNow || keepsAll || state.RollsLeft == 0 ||
      !m_game.window().RollEnabled) {
    // Without a box from the advice the first empty one is scored, so the computer's turn still
    // ends.
    ScoreAndPass(advice && advice->BestBox >= 0 ? advice->BestBox : FirstEmptyBox(m_game));
    return ComputerMove::Scored;
  }
  // Changed holds are a step of their own: this call returns Held, and the next finds them
  // matching the advice and rolls.
  bool changed = false;
  for (int die = 0; die <= m_game.LastDie(); ++die) {
    if (m_game.dice().IsHeld(die) == advice->KeepDice[die]) continue;
    m_game.ToggleHold(die);
    changed = true;
  }
  return changed ? ComputerMove::Held : roll();
}

// --- Passing the turn -----------------------------------------------------------

void SeatedGame::ScoreAndPass(int box) {
  // The Game may turn the click down; a changed count of filled boxes is the sign that it scored.
  const int before = m_game.state().BoxesFilled;
  m_game.ClickBox(box);
  if (m_game.state().BoxesFilled != before) PassTurn();
}

bool SeatedGame::SheetFull(const SeatPlay& play) const {
  // The count passes LastTurn only when the last box is in: with LastTurn 12, 13 filled boxes make
  // a full sheet.
  return play.BoxesFilled > m_game.rules().LastTurn;
}

void SeatedGame::PassTurn() {
  SaveSeat(m_current);
  const SeatPlay& scored = m_play[m_current];
  m_undoSeat = !IsComputer(m_seats[m_current].Kind) && scored.UndoAvailable ? m_current : -1;
  const int seats = static_cast<int>(m_seats.size());
  // The loop ends on the scoring seat itself: with 3 seats and seat 2 at the table it tries 0, 1,
  // then 2. Full sheets are skipped.
  for (int step = 1; step <= seats; ++step) {
    const int next = (m_current + step) % seats;
    if (SheetFull(m_play[next])) continue;
    LoadSeat(next);
    return;
  }
  Finish();
}

void SeatedGame::SaveSeat(int seat) {
  SeatPlay& play = m_play[seat];
  const GameState& state = m_game.m_state;
  play.Scoring = m_game.m_scoring;
  play.Facts = m_game.m_facts;
  play.RollsLeft = state.RollsLeft;
  play.BoxesFilled = state.BoxesFilled;
  play.Undo = state.Undo;
  play.UndoAvailable = state.UndoAvailable;
  play.FudgeUsed = state.FudgeUsed;
  play.AdviceShown = state.AdviceShown;
}

// The seat takes the table for a new turn of its own.
void SeatedGame::LoadSeat(int seat) {
  const SeatPlay& play = m_play[seat];
  GameState& state = m_game.m_state;
  m_game.m_scoring = play.Scoring;
  m_game.m_facts = play.Facts;
  state.RollsLeft = play.RollsLeft;
  state.BoxesFilled = play.BoxesFilled;
  state.Undo = play.Undo;
  // Its own last scoring was before the other seats rolled: it stands.
  state.UndoAvailable = false;
  state.FudgeUsed = play.FudgeUsed;
  state.AdviceShown = play.AdviceShown;
  state.RolledThisTurn = false;
  const bool full = SheetFull(play);
  m_game.m_window.RollEnabled = !full;
  m_game.m_window.RollNumber = full ? 0 : play.RollsLeft;
  UpdateBonusTooltips(m_game.m_scoring, m_game.m_rules);
  m_current = seat;
}

void SeatedGame::Finish() {
  m_finished = true;
  m_undoSeat = -1;
  // Once, when the last sheet is full: a seat's full sheet before was no end.
  m_feedback.PlaySoundEvent(SoundEvent::SndEndOfGame);
  std::vector<SeatResult> results;
  for (int seat = 0; seat < static_cast<int>(m_seats.size()); ++seat) {
    // Totals are read from m_play, so the last seat must have been saved first, as PassTurn does.
    const SeatPlay& play = m_play[seat];
    results.push_back({seat, SeatName(seat), m_seats[seat].Kind, play.Scoring.GameTotal, 1,
                       play.FudgeUsed, play.AdviceShown, play.Scoring.Sheet});
  }
  m_seatHooks.SeatsFinished(RankSeats(std::move(results)));
}

// --- Hooks -------------------------------------------------------------------------

void SeatedGame::LoadHonourRolls() {
  m_inner.LoadHonourRolls();
  // A new game: every seat starts afresh, the first to play.
  ResetSeats();
}

void SeatedGame::RecordFinishedGame(const QString& playerName, int gameTotal) {
  // With several seats one full sheet is not the end: the ranking waits for all.
  if (!Seated()) m_inner.RecordFinishedGame(playerName, gameTotal);
}
