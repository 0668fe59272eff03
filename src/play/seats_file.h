// The seats file, "pentaroplayers.txt" in the data folder: the computer's
// speed, then one seat a line in turn order.
//
//   speed~normal
//   person~
//   perfect~Perfect
//   person~Ann
//
// A seat line is its kind ("person", "easy", "good" or "perfect"), a "~" and
// its name; a person with no name is the current player. The file is UTF-8;
// lines end in CR LF or LF.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include "play/seats.h"

inline constexpr char SeatsFileName[] = "pentaroplayers.txt";
// Far more than six seats can need; a longer file is damaged.
inline constexpr qint64 SeatsFileMaxBytes = 4096;

struct SeatsSetup {
  SeatList Seats = SoloSeats();
  ComputerSpeed Speed = ComputerSpeed::Normal;

  bool operator==(const SeatsSetup&) const = default;
};

struct SeatsRead {
  SeatsSetup Setup;
  // Set when the file was there but could not be used: the game then seats
  // the current player alone and says so.
  bool Damaged = false;
};

QByteArray WriteSeatsText(const SeatsSetup& setup);
// Anything but a whole, valid file gives the solitaire seats, Damaged set.
SeatsRead ReadSeatsText(const QByteArray& bytes);

// The file in the folder; a missing file is the solitaire game, not damage.
SeatsRead LoadSeatsFile(const QString& folder);
bool SaveSeatsFile(const QString& folder, const SeatsSetup& setup, QString* error = nullptr);

inline QString DamagedSeatsMessage() {
  return QCoreApplication::translate("Seats", "The players file could not be read - you play alone");
}
