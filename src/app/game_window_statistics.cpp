// The game window's part in the statistics: recording each finished game and
// File > Statistics, whose window comes from the statistics module.
#include <QDate>
#include <QDialog>

#include "app/game_window.h"
#include "honour/game_record.h"
#include "honour/statistics_loader.h"

void GameWindow::RecordGameStatistics(const ScoreSheet& sheet, const QString& playerName, int gameTotal,
                                      bool advised, bool fudged, bool againstOpponents) {
  m_statistics.Record(RecordOfSheet(sheet, static_cast<GameVariant>(m_game.CurrentVariant()), gameTotal,
                                    playerName, QDate::currentDate(), advised, fudged, againstOpponents),
                      m_feedback);
}

void GameWindow::RecordSeatsStatistics(const std::vector<SeatResult>& ranked) {
  // Every person's game, under the person's name; the computer's games are
  // its own play, not a player's, and stay out of the figures.
  for (const SeatResult& r : ranked)
    if (!IsComputer(r.Kind)) RecordGameStatistics(r.Sheet, r.Name, r.Total, r.AdviceShown, r.FudgeUsed, true);
}

void GameWindow::AfterFirstFrame() { m_statistics.OpenNewestFile(m_feedback); }

void GameWindow::FlushSaves() {
  if (!m_statistics.Flush())
    qWarning("The statistics of the last games could not be saved before the end.");
}

void GameWindow::OnStatisticsMenu() {
  m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
  // The record is read while the module's file is checked.
  const StatisticsModule& module =
      LoadStatisticsModule(m_statisticsModuleFolders, [this] { m_statistics.LoadAll(m_feedback); });
  if (!module.Create) {
    m_feedback.ShowMessage(StatisticsModuleMissingMessage(module.Problem));
    return;
  }
  QDialog* window = module.Create(&m_statistics.Games(), m_game.CurrentVariant(), this);
  if (!window) return;
  // The window reads the games in place: no game may end while it is open.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
}
