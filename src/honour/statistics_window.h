// frmStatistics: how a player's games went, a tab per variant. Above the
// figures the player picks whose games (every player or one name on record)
// and which kind of play; the figures, a histogram of final scores and the
// last 50 scores with their running mean come from statistics_figures.h.
// Built into the statistics module only (statistics_module.h).
#pragma once

#include <QDialog>

#include <vector>

#include "honour/game_record.h"
#include "honour/statistics_figures.h"

class QChartView;
class QComboBox;
class QLabel;
class QTabBar;
class QTableWidget;

class StatisticsWindow : public QDialog {
  Q_OBJECT
public:
  StatisticsWindow(const std::vector<GameRecord>& games, GameVariant variant, QWidget* parent = nullptr);

  GameVariant Variant() const;
  // The figures shown now.
  const StatisticsFigures& Figures() const { return m_figures; }
  // Writes every recorded game to `path` as CSV; false, with the reason in
  // `error`, when the file could not be written.
  bool ExportTo(const QString& path, QString* error = nullptr) const;

private:
  void BuildControls();
  void OnVariantChosen();
  void Refresh();
  void ShowFigures();
  void ShowBoxMeans();
  void DrawHistogram();
  void DrawRecent();
  void OnExport();

  const std::vector<GameRecord>& m_games;
  StatisticsFigures m_figures;
  QTabBar* m_tabs = nullptr;
  QComboBox* m_player = nullptr;
  QComboBox* m_kind = nullptr;
  QLabel* m_summary = nullptr;
  QTableWidget* m_boxMeans = nullptr;
  QChartView* m_histogram = nullptr;
  QChartView* m_recent = nullptr;
};
