/*
 * Checks the seats of a game against the table's limits and gives the pause for each computer
 * speed. The seat list check calls the name check for lists of two or more seats.
 */
#include "play/seats.h"

bool IsValidSeatName(const QString& name, SeatKind kind) {
  if (name.isEmpty()) return kind == SeatKind::Person;
  return name.size() <= MaxSeatNameLength && !name.contains(QLatin1Char('~')) &&
         name.trimmed() == name;
}

bool IsValidSeatList(const SeatList& seats) {
  if (seats.empty() || seats.size() > static_cast<std::size_t>(MaxSeats)) return false;
  // Alone at the table is the solitaire game, played by the current player.
  if (seats.size() == 1) return seats.front() == Seat{};
  int currentPlayer = 0;
  for (const Seat& seat : seats) {
    if (!IsValidSeatName(seat.Name, seat.Kind)) return false;
    // An empty name means the current player, so these are counted and two of them fail the list.
    currentPlayer += seat.Name.isEmpty() ? 1 : 0;
  }
  return currentPlayer <= 1;
}

int ComputerStepMs(ComputerSpeed speed) {
  switch (speed) {
    case ComputerSpeed::Slow: return 1400;
    case ComputerSpeed::Normal: return 700;
    case ComputerSpeed::Fast: return 250;
    case ComputerSpeed::Instant: return 0;
  }
  return 700;
}
