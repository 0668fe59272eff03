// The game window's part in the statistics: recording each finished game and
// File > Statistics, whose window comes from the statistics module.
#include <QDate>
#include <QDialog>

#include "app/game_window.h"
#include "honour/game_record.h"
#include "honour/statistics_loader.h"

void GameWindow::RecordGameStatistics(const QString& playerName, int gameTotal, bool againstOpponents) {
  const GameState& state = m_game.state();
  m_statistics.Record(RecordOfSheet(m_game.sheet(), static_cast<GameVariant>(m_game.CurrentVariant()),
                                    gameTotal, playerName, QDate::currentDate(), state.AdviceShown,
                                    state.FudgeUsed, againstOpponents),
                      m_feedback);
}

void GameWindow::OnStatisticsMenu() {
  m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
  const StatisticsModule& module = LoadStatisticsModule(m_statisticsModuleFolders);
  if (!module.Create) {
    m_feedback.ShowMessage(StatisticsModuleMissingMessage(module.Problem));
    return;
  }
  m_statistics.LoadAll(m_feedback);
  QDialog* window = module.Create(&m_statistics.Games(), m_game.CurrentVariant(), this);
  if (!window) return;
  // The window reads the games in place: no game may end while it is open.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
}
