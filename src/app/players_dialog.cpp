/*
 * Lets the player edit the seats as rows of a choice and a name, and turns the rows back into a
 * seat list. The constructor converts each given seat to a choice, UpdateRow keeps the name box in
 * step with that choice, and Seats reads the rows again. OK goes through accept, which closes the
 * dialog only when the list passes the check. The Choice values double as list positions, so the
 * two must stay in the same order.
 */
#include "app/players_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>


namespace {
// The choices of each row, in the order of the list.
enum Choice { Empty, CurrentPlayer, OtherPerson, ComputerEasy, ComputerGood, ComputerPerfect };

// The order must match Choice: a position in this list is used directly as a Choice value.
QStringList ChoiceCaptions() {
  return {PlayersDialog::tr("(empty)"),         PlayersDialog::tr("You"),
          PlayersDialog::tr("Person"),          PlayersDialog::tr("Computer - Easy"),
          PlayersDialog::tr("Computer - Good"), PlayersDialog::tr("Computer - Perfect")};
}

int ChoiceOf(const Seat& seat) {
  switch (seat.Kind) {
    // A person without a name stands for the current player; Seats writes that choice back the
    // same way.
    case SeatKind::Person: return seat.Name.isEmpty() ? CurrentPlayer : OtherPerson;
    case SeatKind::Easy: return ComputerEasy;
    case SeatKind::Good: return ComputerGood;
    case SeatKind::Perfect: return ComputerPerfect;
  }
  return Empty;
}

// Both "You" and "Person" give a Person seat, and the name tells them apart. Empty rows are
// skipped before this is called.
SeatKind KindOf(int choice) {
  return choice == ComputerEasy   ? SeatKind::Easy
         : choice == ComputerGood ? SeatKind::Good
         : choice == ComputerPerfect ? SeatKind::Perfect
                                     : SeatKind::Person;
}

// Called for computer choices only, so whatever is neither Easy nor Good is Perfect.
QString DefaultName(int choice) {
  return choice == ComputerEasy   ? PlayersDialog::tr("Easy")
         : choice == ComputerGood ? PlayersDialog::tr("Good")
                                  : PlayersDialog::tr("Perfect");
}
}  // namespace

PlayersDialog::PlayersDialog(const SeatList& seats, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPlayers"));
  setWindowTitle(tr("Players"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Up to six seats, in the order they play:"), this));
  auto* form = new QFormLayout;
  layout->addLayout(form);
  for (int row = 0; row < MaxSeats; ++row) {
    auto* kind = new QComboBox(this);
    kind->setObjectName(QStringLiteral("cboSeat%1").arg(row));
    kind->addItems(ChoiceCaptions());
    kind->setAccessibleName(tr("Seat %1").arg(row + 1));
    auto* name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("txtSeatName%1").arg(row));
    name->setMaxLength(MaxSeatNameLength);
    // Lets any character through but the tilde.
    name->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^~]*")), name));
    name->setAccessibleName(tr("Name of seat %1").arg(row + 1));
    const bool shown = row < static_cast<int>(seats.size());
    // Set before the signal is connected, so the row is brought into step by the direct UpdateRow
    // call below. Rows past the given seats start empty.
    kind->setCurrentIndex(shown ? ChoiceOf(seats[row]) : Empty);
    if (shown) name->setText(seats[row].Name);
    auto* pair = new QHBoxLayout;
    pair->addWidget(kind);
    pair->addWidget(name);
    // The access key goes to the seat's choice: a form row of a layout gets no buddy of its own.
    auto* caption = new QLabel(tr("Seat &%1").arg(row + 1), this);
    caption->setBuddy(kind);
    form->addRow(caption, pair);
    // Stored before that call, because UpdateRow reaches both widgets through these arrays.
    m_kinds[row] = kind;
    m_names[row] = name;
    connect(kind, &QComboBox::currentIndexChanged, this, [this, row] { UpdateRow(row); });
    UpdateRow(row);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &PlayersDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PlayersDialog::reject);
  layout->addWidget(buttons);
}

void PlayersDialog::UpdateRow(int row) {
  const int choice = m_kinds[row]->currentIndex();
  m_names[row]->setEnabled(choice != Empty && choice != CurrentPlayer);
  // An empty seat and the current player carry no name, so text left from an earlier choice is
  // dropped.
  if (choice == Empty || choice == CurrentPlayer) m_names[row]->clear();
  // The test relies on the computer choices coming last in Choice. Only an empty box gets the
  // default, so a name already there is kept.
  if (choice >= ComputerEasy && m_names[row]->text().isEmpty()) m_names[row]->setText(DefaultName(choice));
}

SeatList PlayersDialog::Seats() const {
  SeatList seats;
  for (int row = 0; row < MaxSeats; ++row) {
    const int choice = m_kinds[row]->currentIndex();
    // Rows left empty close up: "You", "(empty)" and "Computer - Good" give two seats, with the
    // computer second.
    if (choice == Empty) continue;
    seats.push_back(Seat{KindOf(choice), choice == CurrentPlayer ? QString() : m_names[row]->text().trimmed()});
  }
  return seats;
}

void PlayersDialog::accept() {
  // The base accept closes the dialog. A refused list leaves it open with the rows as they were,
  // to be corrected after the warning.
  if (IsValidSeatList(Seats())) return QDialog::accept();
  QMessageBox::warning(this, windowTitle(),
                       tr("Every seat but yours needs a name of up to 12 characters; "
                          "you may sit once, and alone only as yourself."));
}
