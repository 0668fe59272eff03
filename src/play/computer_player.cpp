/*
 * Passes each question to the advisor kept for the seat's kind, so the computer plays by that
 * advisor's answer. Any kind other than Easy and Good is answered by Perfect's.
 */
#include "play/computer_player.h"

// Good must stay with the estimate, or it could play as Perfect does.
ComputerPlayer::ComputerPlayer() { m_good.SetExactTableUsed(false); }

void ComputerPlayer::UseExactTable(std::shared_ptr<const ClassicAdviceTable> table) {
  m_perfect.UseExactTable(std::move(table));
}

GameAdvisor& ComputerPlayer::AdvisorOf(SeatKind kind) {
  return kind == SeatKind::Easy ? m_easy : kind == SeatKind::Good ? m_good : m_perfect;
}

const GameAdvisor& ComputerPlayer::AdvisorOf(SeatKind kind) const {
  return kind == SeatKind::Easy ? m_easy : kind == SeatKind::Good ? m_good : m_perfect;
}

bool ComputerPlayer::CanDecide(SeatKind kind, const Game& game) const {
  return AdvisorOf(kind).CanAdvise(game);
}

std::optional<GameAdvice> ComputerPlayer::Decide(SeatKind kind, const Game& game) {
  return AdvisorOf(kind).Advise(game);
}
