// The game window's seats: File > Players..., Options > Computer Speed, the
// standings strip, the greeting of whose turn it is, and the computer's turn
// played on screen a step at a time.
#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QScreen>

#include <algorithm>
#include <map>

#include "app/advice_display.h"
#include "app/click_label.h"
#include "app/game_window.h"
#include "app/players_dialog.h"
#include "app/standings_strip.h"
#include "honour/ranking.h"
#include "play/seats_file.h"

namespace {
// The captions are only marked for translation here, and tr() translates them when the menu is
// built. The position in the array is cast to ComputerSpeed, so the order must follow that enum.
const std::array<const char*, ComputerSpeedCount> SpeedCaptions{QT_TRANSLATE_NOOP("GameWindow", "&Slow"),
                                                                 QT_TRANSLATE_NOOP("GameWindow", "&Normal"),
                                                                 QT_TRANSLATE_NOOP("GameWindow", "&Fast"),
                                                                 QT_TRANSLATE_NOOP("GameWindow", "&Instant")};

QString TurnGreeting(const QString& name) { return GameWindow::tr("%1's turn").arg(name); }

// "Keeps 5 5 5, expects 251.4", or the box it scores.
QString ComputerAdviceLine(const GameAdvice& advice) {
  // Before the first roll there are no dice to keep, so only the expected final score is shown.
  if (!advice.Rolled) return GameWindow::tr("Expects %1").arg(advice.ExpectedFinal, 0, 'f', 1);
  if (advice.ScoreNow) return GameWindow::tr("Scores now, expects %1").arg(advice.ExpectedFinal, 0, 'f', 1);
  QStringList faces;
  for (int face : advice.KeepFaces) faces << QString::number(face);
  if (faces.isEmpty()) return GameWindow::tr("Keeps nothing, expects %1").arg(advice.ExpectedFinal, 0, 'f', 1);
  // The faces fill %1 and the score fills %2 with one decimal: faces 5, 5, 5 and 251.36 give
  // "Keeps 5 5 5, expects 251.4".
  return GameWindow::tr("Keeps %1, expects %2").arg(faces.join(QLatin1Char(' '))).arg(advice.ExpectedFinal, 0, 'f', 1);
}

// "End of game", then a line a seat, best first, each person's place on the
// honour rolls (or why there is none) below their line.
QString RankingText(const std::vector<SeatResult>& ranked, const std::map<int, QString>& notes) {
  QStringList lines;
  for (const SeatResult& r : ranked) {
    lines << QStringLiteral("%1. %2  %3").arg(r.Place).arg(r.Name).arg(r.Total);
    // Notes are looked up by seat and not by place, because seats that tie share a place. A seat
    // without a note gets its result line alone.
    if (const auto note = notes.find(r.Seat); note != notes.end())
      lines << QStringLiteral("     ") + note->second;
  }
  return GameWindow::tr("End of game\r\n\r\n%1").arg(lines.join(QStringLiteral("\r\n")));
}

// Expects at least one result, with the best first, since the total is read from the front. Seats
// that tie all have place 1: Ann and Bob at 250 give "Ann and Bob share first place with 250".
QString WinnerLine(const std::vector<SeatResult>& ranked) {
  QStringList first;
  for (const SeatResult& r : ranked)
    if (r.Place == 1) first << r.Name;
  const QString total = QString::number(ranked.front().Total);
  // Both values go in with a single arg() call, so a name that itself contains "%2" is left as
  // typed.
  if (first.size() == 1) return GameWindow::tr("%1 wins with %2").arg(first.front(), total);
  //: %1 names the players who tie, joined by the word for "and".
  return GameWindow::tr("%1 share first place with %2").arg(first.join(GameWindow::tr(" and ")), total);
}

}  // namespace

void GameWindow::StartSeats() {
  m_computerTimer.setObjectName(QStringLiteral("ComputerTimer"));
  // One timeout plays one step; the next step needs RenderSeats() to start the timer again.
  m_computerTimer.setSingleShot(true);
  connect(&m_computerTimer, &QTimer::timeout, this, &GameWindow::OnComputerStep);
  // Ends the wait begun in RenderSeats(): when the table is ready, the window renders again and
  // the computer's turn can go on.
  connect(&m_seated.computer().PerfectAdvisor(), &GameAdvisor::ExactTableWorkedOut, this,
          &GameWindow::Render);

  m_standings = new StandingsStrip(this);
  m_standingsDock = new QDockWidget(tr("Standings"), this);
  m_standingsDock->setObjectName(QStringLiteral("dckStandings"));
  // Without these features the player cannot close, move or float the strip, so its visibility is
  // decided by the code alone.
  m_standingsDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
  m_standingsDock->setWidget(m_standings);
  // A panel of the window, not a tool window: no title bar of its own.
  m_standingsDock->setTitleBarWidget(new QWidget(m_standingsDock));
  addDockWidget(Qt::BottomDockWidgetArea, m_standingsDock);
  m_standingsDock->hide();

  // The setup that was read is used even when the file is reported damaged; the message only tells
  // the player.
  const SeatsRead read = LoadSeatsFile(m_workDir);
  if (read.Damaged) m_feedback.ShowMessage(DamagedSeatsMessage());
  m_computerSpeed = read.Setup.Speed;
  m_seated.SetSeats(read.Setup.Seats);
}

void GameWindow::AddPlayersCommand(QMenu* file) {
  QAction* players = file->addAction(tr("&Players..."));
  players->setObjectName(QStringLiteral("mnuPlayers"));
  connect(players, &QAction::triggered, this, &GameWindow::OnPlayers);
}

void GameWindow::BuildComputerSpeedMenu(QMenu* options) {
  QMenu* speeds = AddMenu(options, QStringLiteral("mnuComputerSpeed"), tr("Computer &Speed"));
  for (int entry = 0; entry < ComputerSpeedCount; ++entry) {
    QAction* item = speeds->addAction(tr(SpeedCaptions[entry]));
    item->setObjectName(QStringLiteral("mnuComputerSpeed%1").arg(entry));
    item->setCheckable(true);
    // Taken from m_computerSpeed as it stands while the menu is built, so a speed read from the
    // seats file shows here only if StartSeats() ran earlier.
    item->setChecked(entry == static_cast<int>(m_computerSpeed));
    connect(item, &QAction::triggered, this, [this, entry] {
      m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
      OnComputerSpeedChosen(entry);
    });
    m_mnuComputerSpeed[entry] = item;
  }
}

// The mark is set again on every entry, because Qt has already toggled the clicked one. A step
// that is already waiting keeps its old delay; the new speed counts from the next start of the
// timer.
void GameWindow::OnComputerSpeedChosen(int entry) {
  m_computerSpeed = static_cast<ComputerSpeed>(entry);
  for (int i = 0; i < ComputerSpeedCount; ++i) m_mnuComputerSpeed[i]->setChecked(i == entry);
  SaveSeats();
}

// Seats and speed share one file, so a change to either writes both. A failed save is reported,
// but the choice stays in force for this session.
void GameWindow::SaveSeats() {
  QString error;
  if (!SaveSeatsFile(m_workDir, SeatsSetup{m_seated.Seats(), m_computerSpeed}, &error))
    m_feedback.ShowMessage(tr("The players could not be saved: %1").arg(error));
}

void GameWindow::OnPlayers() {
  m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
  PlayersDialog dialog(m_seated.Seats(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The seats must be in m_seated before SaveSeats(), which reads them from there. Cancelling the
  // dialog leaves before this point, so the running game goes on untouched.
  m_seated.SetSeats(dialog.Seats());
  SaveSeats();
  // New seats, new game.
  m_game.InitialiseRoutine();
  Render();
}

// Fills the strip and the greeting, and drives the computer's turn by starting the timer when a
// computer seat can move. With nobody seated it only hides the strip, and once the game is over it
// stops after the standings.
void GameWindow::RenderSeats() {
  const bool seated = m_seated.Seated();
  // A dock counts as not visible while its window is hidden, so seated renders before the window
  // appears come through here each time; ShowStandings() then leaves the window's size alone.
  if (m_standingsDock->isVisible() != seated) ShowStandings(seated);
  if (!seated) return;
  const int boxes = BoxesToFill(static_cast<GameVariant>(m_game.CurrentVariant()));
  std::vector<SeatStanding> standings;
  const bool over = m_seated.GameOver();
  for (int seat = 0; seat < static_cast<int>(m_seated.Seats().size()); ++seat)
    standings.push_back({m_seated.SeatName(seat), IsComputer(m_seated.SeatKindOf(seat)),
                         m_seated.SeatTotal(seat), m_seated.SeatBoxesFilled(seat), boxes,
                         !over && seat == m_seated.SeatToPlay()});
  m_standings->Show(standings);
  if (over) return;

  const QString name = m_seated.SeatName(m_seated.SeatToPlay());
  if (!m_seated.ComputerToPlay()) {
    m_lblGreeting->setText(TurnGreeting(name));
    return;
  }
  const SeatKind kind = m_seated.SeatKindOf(m_seated.SeatToPlay());
  // A seat that cannot decide yet starts the calculation and leaves the timer alone, so no step is
  // played until the advisor's signal renders the window again.
  if (!m_seated.computer().CanDecide(kind, m_game)) {
    m_seated.computer().StartWorkingOut();
    m_lblGreeting->setText(TurnGreeting(name));
    m_lblAdvice->setText(ThinkingLine());
    return;  // the table's arrival renders again
  }
  m_lblGreeting->setText(TurnGreeting(name));
  if (const std::optional<GameAdvice> advice = m_seated.ComputerAdvice())
    m_lblAdvice->setText(ComputerAdviceLine(*advice));
  // Renders can come while a step is waiting. Restarting the timer on each of them would push the
  // computer's move back every time.
  if (!m_computerTimer.isActive()) m_computerTimer.start(ComputerStepMs(m_computerSpeed));
}

// The window grows by the strip and shrinks back without it, and stays on
// its screen: a window near the bottom moves up rather than hang off it.
void GameWindow::ShowStandings(bool shown) {
  // The strip changes first, so that adjustSize() works out the size with or without it. A hidden,
  // minimised, maximised or full-screen window stops at the next check and keeps its size.
  m_standingsDock->setVisible(shown);
  if (!isVisible() || windowState() != Qt::WindowNoState) return;
  adjustSize();
  QScreen* where = screen();
  if (!where) return;
  const QRect area = where->availableGeometry();
  const QRect frame = frameGeometry();
  const int overhang = frame.bottom() - area.bottom();
  // With the screen area ending at 1039 and the frame at 1079, the overhang is 40 and the window
  // moves up by 40. From y = 30 that would be -10, so the top of the area is the limit and the
  // title bar stays in reach.
  if (overhang > 0) move(pos().x(), std::max(area.top(), pos().y() - overhang));
}

// Plays one step at the paced speeds. At Instant it repeats while the computer rolls or holds, and
// any other result ends the loop, so the window is rendered once for the whole turn.
void GameWindow::OnComputerStep() {
  const bool instant = m_computerSpeed == ComputerSpeed::Instant;
  ComputerMove move = m_seated.PlayComputerStep(!instant);
  // At once: the whole turn in one go, shown when it is done.
  while (instant && (move == ComputerMove::Rolled || move == ComputerMove::Held))
    move = m_seated.PlayComputerStep(false);
  Render();
}

void GameWindow::SeatsFinished(const std::vector<SeatResult>& ranked) {
  // Stops a step that is still waiting, so that none is played into the finished game.
  m_computerTimer.stop();
  const auto variant = static_cast<GameVariant>(m_game.CurrentVariant());
  // Given to every RecordFinishedGame() call in place of m_feedback; PlayBest() then runs once,
  // after all the seats have been recorded.
  BestHonourSoundOnly honourFeedback(m_feedback);
  std::map<int, QString> notes;
  for (const SeatResult& r : ranked) {
    // Computer seats get no honour roll entry and no note, but they keep their line in the
    // ranking.
    if (IsComputer(r.Kind)) continue;
    // One message ends the game: the fudge's refusal is a note in it.
    if (r.FudgeUsed) {
      notes[r.Seat] = tr("No score recorded as Fudge was used");
      continue;
    }
    // The leading :: picks the free function rather than a member of the window. A missing or
    // empty answer adds no note for the seat.
    const std::optional<QString> message =
        ::RecordFinishedGame(m_honourRolls, variant, false, r.Name, static_cast<qint16>(r.Total),
                             TodayText(), m_workDir, honourFeedback, r.AdviceShown);
    if (message && !message->isEmpty()) notes[r.Seat] = *message;
  }
  // Receives the whole ranking, including the computers and the fudge users that the loop above
  // passed over.
  RecordSeatsStatistics(ranked);
  m_game.ShowRankingMessage(WinnerLine(ranked));
  Render();
  honourFeedback.PlayBest();
  m_feedback.ShowMessage(RankingText(ranked, notes));
}
