// Several seats at one game: people passing the mouse, and the computer.
//
// Every seat has its own sheet of the variant in force; the one Game holds
// the sheet of the seat to play, and the others wait here until their turn.
// With one seat everything goes straight to the Game, unchanged.
//
// Protocol, as the window drives it (beside the Game's own):
//  1. SetSeats(seats), then Game::InitialiseRoutine(): a new game, seat 0 to
//     play. Every new game of the Game starts every seat afresh.
//  2. A person's RollDice(), ToggleHold(i), ClickBox(b) and OopsClick() go
//     through here: refused with "Mistake" while the computer plays.
//     A scoring passes the turn to the next seat.
//  3. While ComputerToPlay(), the window calls PlayComputerStep() once a
//     step: it rolls, shows its holds, rolls again and scores, one at a time.
//  4. Undo takes back the last scoring of a person only, and only until the
//     next seat rolls; a computer's scoring stands.
//  5. When every sheet is full, SeatHooks::SeatsFinished() gets the seats
//     ranked.
// Construct it before the Game it serves and give the Game this as its
// hooks: it passes every hook on, and takes the end of a seat's sheet for
// itself when several seats play.
#pragma once

#include <QString>

#include <vector>

#include "play/computer_player.h"
#include "play/game.h"
#include "play/seats.h"

struct SeatResult {
  int Seat = 0;
  QString Name;
  SeatKind Kind = SeatKind::Person;
  int Total = 0;
  int Place = 1;  // 1 is first; equal totals share a place
  bool FudgeUsed = false;
  bool AdviceShown = false;
  ScoreSheet Sheet{};  // the seat's full sheet, for the statistics
};

// A person's own unaided total goes to the honour rolls; the computer's never.
inline bool GoesToHonourRolls(const SeatResult& result) {
  return !IsComputer(result.Kind) && !result.FudgeUsed && !result.AdviceShown;
}

// The seats ranked by total, best first; equal totals share a place and keep seat order.
std::vector<SeatResult> RankSeats(std::vector<SeatResult> results);

class SeatHooks {
public:
  virtual ~SeatHooks() = default;
  virtual void SeatsFinished(const std::vector<SeatResult>& ranked) = 0;
};

// What one step of the computer's turn did.
enum class ComputerMove : quint8 {
  None,      // not the computer's turn
  Thinking,  // Perfect waits for its table
  Waiting,   // a roll is still animating
  Rolled,
  Held,      // the dice it keeps are marked
  Scored,
};

class SeatedGame : public GameHooks {
public:
  SeatedGame(Game& game, GameHooks& inner, SeatHooks& seatHooks, Feedback& feedback);

  void SetSeats(const SeatList& seats);
  const SeatList& Seats() const { return m_seats; }
  // Two seats or more; one seat is the solitaire game.
  bool Seated() const { return m_seats.size() > 1; }

  int SeatToPlay() const { return m_current; }
  // The seat's name as shown; the current player's for the nameless person.
  QString SeatName(int seat) const;
  SeatKind SeatKindOf(int seat) const { return m_seats.at(seat).Kind; }
  int SeatTotal(int seat) const;
  int SeatBoxesFilled(int seat) const;
  bool ComputerToPlay() const;
  bool GameOver() const;

  // The person's actions.
  void RollDice();
  void ToggleHold(int die);
  void ClickBox(int box);
  void OopsClick();

  // One step of the computer's turn; rolls animate only when animate is set
  // and the game's animation is on.
  ComputerMove PlayComputerStep(bool animate = true);
  // The advice the computer follows at this step, for the window to show.
  std::optional<GameAdvice> ComputerAdvice();
  ComputerPlayer& computer() { return m_computer; }

  // GameHooks, passed on to the window's.
  void StartAnimationTimer(int intervalMs) override { m_inner.StartAnimationTimer(intervalMs); }
  void StopAnimationTimer() override { m_inner.StopAnimationTimer(); }
  void LoadHonourRolls() override;
  void RecordFinishedGame(const QString& playerName, int gameTotal) override;
  void ResetBoxColours() override { m_inner.ResetBoxColours(); }
  bool FullSheetEndsGame() const override { return !Seated(); }

private:
  // A seat's sheet and turn counters while another seat plays.
  struct SeatPlay {
    ScoringState Scoring;
    PentaroFacts Facts;
    int RollsLeft = 3;
    int BoxesFilled = 0;
    UndoSnapshot Undo;
    bool UndoAvailable = false;
    bool FudgeUsed = false;
    bool AdviceShown = false;
  };

  void ResetSeats();
  void SaveSeat(int seat);
  void LoadSeat(int seat);
  void ScoreAndPass(int box);
  void PassTurn();
  void Finish();
  bool SheetFull(const SeatPlay& play) const;
  void Refuse();

  Game& m_game;
  GameHooks& m_inner;
  SeatHooks& m_seatHooks;
  Feedback& m_feedback;
  SeatList m_seats = SoloSeats();
  std::vector<SeatPlay> m_play{1};
  int m_current = 0;
  // The person whose last scoring may still be taken back, or -1.
  int m_undoSeat = -1;
  bool m_finished = false;
  ComputerPlayer m_computer;
};
