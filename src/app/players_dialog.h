// File > Players...: up to six seats in turn order, each empty, the current
// player, another person by name, or the computer at one of its strengths.
#pragma once

#include <QDialog>

#include <array>

#include "play/seats.h"

class QComboBox;
class QLineEdit;

class PlayersDialog : public QDialog {
  Q_OBJECT
public:
  explicit PlayersDialog(const SeatList& seats, QWidget* parent = nullptr);
  // The seats as the dialog shows them; empty rows left out.
  SeatList Seats() const;
  void accept() override;

private:
  void UpdateRow(int row);

  std::array<QComboBox*, MaxSeats> m_kinds{};
  std::array<QLineEdit*, MaxSeats> m_names{};
};
