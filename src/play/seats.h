// The seats of a game: who plays, in turn order, and how fast the computer's
// turns are shown. One seat, a person, is the solitaire game.
#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

enum class SeatKind : quint8 {
  Person,
  Easy,     // the best box for the dice on the table
  Good,     // looks one turn ahead, the rest of the sheet estimated
  Perfect,  // the advice table: exact in Classic Pentaro
};

inline bool IsComputer(SeatKind kind) { return kind != SeatKind::Person; }

inline constexpr int MaxSeats = 6;
inline constexpr int MaxSeatNameLength = 12;

struct Seat {
  SeatKind Kind = SeatKind::Person;
  // Empty for a person: the current player, whatever name they go by now.
  QString Name;

  bool operator==(const Seat&) const = default;
};

using SeatList = std::vector<Seat>;

// The solitaire game: the current player alone.
inline SeatList SoloSeats() { return {Seat{}}; }

// A name a seat may carry: at most 12 characters and no "~", which the
// seats file keeps as its separator. Empty stands for the current player,
// which only a person may be.
bool IsValidSeatName(const QString& name, SeatKind kind);
// One to six seats, every name valid, the current player at most once; a
// single seat is the current player.
bool IsValidSeatList(const SeatList& seats);

// How long each step of the computer's turn stays on screen.
enum class ComputerSpeed : quint8 { Slow, Normal, Fast, Instant };
inline constexpr int ComputerSpeedCount = 4;
int ComputerStepMs(ComputerSpeed speed);
