/*
 * Shows the standings as a row of labels, one per seat, each with a short text for the eye and a
 * full sentence for a screen reader. The constructor makes all MaxSeats labels hidden, and Show()
 * then only fills, shows or hides them, so none is created or deleted during play. The position in
 * the vector given to Show() decides the label; entries past MaxSeats have none and are not shown.
 */
#include "app/standings_strip.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>

#include "play/seats.h"

StandingsStrip::StandingsStrip(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("frmStandings"));
  setAccessibleName(tr("Standings"));
  setFrameShape(QFrame::StyledPanel);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(6, 3, 6, 3);
  for (int seat = 0; seat < MaxSeats; ++seat) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("lblStanding%1").arg(seat));
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::TabFocus);  // a screen reader's user can reach each seat
    label->hide();
    row->addWidget(label);
    m_labels.push_back(label);
  }
  row->addStretch();
}

QString StandingsStrip::SpokenStanding(const SeatStanding& seat) {
  // Four whole sentences instead of joined pieces, so that a translation can order its words
  // freely. A computer seat to play might read "Ann (computer), 120 points, 5 of 13 boxes, to
  // play".
  const QString text = seat.Computer ? seat.ToPlay ? tr("%1 (computer), %2 points, %3 of %4 boxes, to play")
                                                   : tr("%1 (computer), %2 points, %3 of %4 boxes")
                       : seat.ToPlay ? tr("%1, %2 points, %3 of %4 boxes, to play")
                                     : tr("%1, %2 points, %3 of %4 boxes");
  // One pass: a name holding "%2" stays as it is.
  return text.arg(seat.Name, QString::number(seat.Total), QString::number(seat.BoxesFilled),
                  QString::number(seat.Boxes));
}

void StandingsStrip::Show(const std::vector<SeatStanding>& seats) {
  for (std::size_t i = 0; i < m_labels.size(); ++i) {
    QLabel* label = m_labels[i];
    label->setVisible(i < seats.size());
    // The label of an unused seat is hidden above and keeps its old text.
    if (i >= seats.size()) continue;
    const SeatStanding& seat = seats[i];
    const QString text = QStringLiteral("%1%2  %3  (%4/%5)")
                             .arg(seat.ToPlay ? QStringLiteral("\u25B6 ") : QString(), seat.Name)
                             .arg(seat.Total)
                             .arg(seat.BoxesFilled)
                             .arg(seat.Boxes);
    QFont font = label->font();
    font.setBold(seat.ToPlay);
    label->setFont(font);
    const QString spoken = SpokenStanding(seat);
    // Both strings are compared because Computer appears only in the spoken one. An unchanged seat
    // is skipped, so a screen reader is not told of a change that did not happen.
    if (label->text() == text && label->accessibleName() == spoken) continue;
    label->setText(text);
    label->setAccessibleName(spoken);
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
}
