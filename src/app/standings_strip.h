// The standings of a game of several seats: each seat's name, game total and
// boxes filled, the seat to play marked. A strip docked below the sheet.
#pragma once

#include <QFrame>
#include <QString>

#include <vector>

class QLabel;

struct SeatStanding {
  QString Name;
  bool Computer = false;
  int Total = 0;
  int BoxesFilled = 0;
  int Boxes = 0;
  bool ToPlay = false;
};

class StandingsStrip : public QFrame {
  Q_OBJECT
public:
  explicit StandingsStrip(QWidget* parent = nullptr);
  void Show(const std::vector<SeatStanding>& seats);
  // What a screen reader reads for one seat.
  static QString SpokenStanding(const SeatStanding& seat);

private:
  std::vector<QLabel*> m_labels;
};
