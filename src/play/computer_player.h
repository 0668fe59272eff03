// The computer's choices at its three strengths, asked of the advice the
// player can see: Easy takes the most points now, Good looks one turn ahead
// with the rest of the sheet estimated, Perfect plays the advice table
// (exact in Classic Pentaro, the estimate elsewhere).
#pragma once

#include <memory>
#include <optional>

#include "play/game_advisor.h"
#include "play/seats.h"

class ComputerPlayer {
public:
  ComputerPlayer();

  // Perfect's table: built in a worker thread on first need, or shared.
  void StartWorkingOut() { m_perfect.StartWorkingOut(); }
  void UseExactTable(std::shared_ptr<const ClassicAdviceTable> table);
  // Perfect plays from the table of the advice the player can see: one build.
  void ShareTableOf(GameAdvisor& source) { m_perfect.ShareTableOf(source); }
  GameAdvisor& PerfectAdvisor() { return m_perfect; }

  // False only while Perfect waits for its table in Classic Pentaro.
  bool CanDecide(SeatKind kind, const Game& game) const;
  // The advice the computer follows, or nothing while it cannot decide.
  std::optional<GameAdvice> Decide(SeatKind kind, const Game& game);

private:
  GameAdvisor& AdvisorOf(SeatKind kind);
  const GameAdvisor& AdvisorOf(SeatKind kind) const;

  GameAdvisor m_easy{AdviceStyle::Greedy};
  GameAdvisor m_good{AdviceStyle::Estimate};
  GameAdvisor m_perfect{AdviceStyle::Estimate};
};
