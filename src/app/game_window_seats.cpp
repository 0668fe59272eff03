// The game window's seats: File > Players..., Options > Computer Speed, the
// standings strip, the greeting of whose turn it is, and the computer's turn
// played on screen a step at a time.
#include <QAction>
#include <QDockWidget>
#include <QMenu>

#include "app/advice_display.h"
#include "app/click_label.h"
#include "app/game_window.h"
#include "app/players_dialog.h"
#include "app/standings_strip.h"
#include "honour/ranking.h"
#include "play/seats_file.h"

namespace {
const std::array<const char*, ComputerSpeedCount> SpeedCaptions{"&Slow", "&Normal", "&Fast", "&Instant"};

QString TurnGreeting(const QString& name) { return name + QStringLiteral("'s turn"); }

// "Keeps 5 5 5, expects 251.4", or the box it scores.
QString ComputerAdviceLine(const GameAdvice& advice) {
  if (!advice.Rolled) return QStringLiteral("Expects %1").arg(advice.ExpectedFinal, 0, 'f', 1);
  if (advice.ScoreNow) return QStringLiteral("Scores now, expects %1").arg(advice.ExpectedFinal, 0, 'f', 1);
  QStringList faces;
  for (int face : advice.KeepFaces) faces << QString::number(face);
  return QStringLiteral("Keeps %1, expects %2")
      .arg(faces.isEmpty() ? QStringLiteral("nothing") : faces.join(QLatin1Char(' ')))
      .arg(advice.ExpectedFinal, 0, 'f', 1);
}

QString RankingText(const std::vector<SeatResult>& ranked) {
  QStringList lines;
  for (const SeatResult& r : ranked)
    lines << QStringLiteral("%1. %2  %3").arg(r.Place).arg(r.Name).arg(r.Total);
  return QStringLiteral("End of game\r\n\r\n") + lines.join(QStringLiteral("\r\n"));
}
}  // namespace

void GameWindow::StartSeats() {
  m_computerTimer.setObjectName(QStringLiteral("ComputerTimer"));
  m_computerTimer.setSingleShot(true);
  connect(&m_computerTimer, &QTimer::timeout, this, &GameWindow::OnComputerStep);
  connect(&m_seated.computer().PerfectAdvisor(), &GameAdvisor::ExactTableWorkedOut, this,
          &GameWindow::Render);

  m_standings = new StandingsStrip(this);
  m_standingsDock = new QDockWidget(QStringLiteral("Standings"), this);
  m_standingsDock->setObjectName(QStringLiteral("dckStandings"));
  m_standingsDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
  m_standingsDock->setWidget(m_standings);
  addDockWidget(Qt::BottomDockWidgetArea, m_standingsDock);
  m_standingsDock->hide();

  const SeatsRead read = LoadSeatsFile(m_workDir);
  if (read.Damaged) m_feedback.ShowMessage(DamagedSeatsMessage());
  m_computerSpeed = read.Setup.Speed;
  m_seated.SetSeats(read.Setup.Seats);
}

void GameWindow::AddPlayersCommand(QMenu* file) {
  QAction* players = file->addAction(QStringLiteral("&Players..."));
  players->setObjectName(QStringLiteral("mnuPlayers"));
  connect(players, &QAction::triggered, this, &GameWindow::OnPlayers);
}

void GameWindow::BuildComputerSpeedMenu(QMenu* options) {
  QMenu* speeds = AddMenu(options, QStringLiteral("mnuComputerSpeed"), QStringLiteral("Computer &Speed"));
  for (int entry = 0; entry < ComputerSpeedCount; ++entry) {
    QAction* item = speeds->addAction(QLatin1String(SpeedCaptions[entry]));
    item->setObjectName(QStringLiteral("mnuComputerSpeed%1").arg(entry));
    item->setCheckable(true);
    item->setChecked(entry == static_cast<int>(m_computerSpeed));
    connect(item, &QAction::triggered, this, [this, entry] {
      m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
      OnComputerSpeedChosen(entry);
    });
    m_mnuComputerSpeed[entry] = item;
  }
}

void GameWindow::OnComputerSpeedChosen(int entry) {
  m_computerSpeed = static_cast<ComputerSpeed>(entry);
  for (int i = 0; i < ComputerSpeedCount; ++i) m_mnuComputerSpeed[i]->setChecked(i == entry);
  SaveSeats();
}

void GameWindow::SaveSeats() {
  QString error;
  if (!SaveSeatsFile(m_workDir, SeatsSetup{m_seated.Seats(), m_computerSpeed}, &error))
    m_feedback.ShowMessage(QStringLiteral("The players could not be saved: ") + error);
}

void GameWindow::OnPlayers() {
  m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
  PlayersDialog dialog(m_seated.Seats(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  m_seated.SetSeats(dialog.Seats());
  SaveSeats();
  // New seats, new game.
  m_game.InitialiseRoutine();
  Render();
}

void GameWindow::RenderSeats() {
  const bool seated = m_seated.Seated();
  if (m_standingsDock->isVisible() != seated && isVisible()) {
    m_standingsDock->setVisible(seated);
    adjustSize();
  } else {
    m_standingsDock->setVisible(seated);
  }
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
  if (!m_seated.computer().CanDecide(kind, m_game)) {
    m_seated.computer().StartWorkingOut();
    m_lblGreeting->setText(TurnGreeting(name) + QStringLiteral(" - Thinking\u2026"));
    return;  // the table's arrival renders again
  }
  m_lblGreeting->setText(TurnGreeting(name));
  if (const std::optional<GameAdvice> advice = m_seated.ComputerAdvice())
    m_lblAdvice->setText(ComputerAdviceLine(*advice));
  if (!m_computerTimer.isActive()) m_computerTimer.start(ComputerStepMs(m_computerSpeed));
}

void GameWindow::OnComputerStep() {
  const bool instant = m_computerSpeed == ComputerSpeed::Instant;
  ComputerMove move = m_seated.PlayComputerStep(!instant);
  // At once: the whole turn in one go, shown when it is done.
  while (instant && (move == ComputerMove::Rolled || move == ComputerMove::Held))
    move = m_seated.PlayComputerStep(false);
  Render();
}

void GameWindow::SeatsFinished(const std::vector<SeatResult>& ranked) {
  m_computerTimer.stop();
  Render();
  const auto variant = static_cast<GameVariant>(m_game.CurrentVariant());
  std::optional<QString> personMessage;
  for (const SeatResult& r : ranked) {
    if (IsComputer(r.Kind)) continue;
    const std::optional<QString> message =
        ::RecordFinishedGame(m_honourRolls, variant, r.FudgeUsed, r.Name, static_cast<qint16>(r.Total),
                             TodayText(), m_workDir, m_feedback, r.AdviceShown);
    if (message && !personMessage) personMessage = message;
  }
  RecordSeatsStatistics(ranked);
  m_feedback.ShowMessage(RankingText(ranked));
  const SeatResult& winner = ranked.front();
  m_game.ShowRankingMessage(QStringLiteral("%1 wins with %2").arg(winner.Name).arg(winner.Total));
}
