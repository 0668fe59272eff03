// The statistics window lives in a module of its own,
// "tarvo-pentaro-statistics.so", loaded when the player first opens it: Qt
// Charts and the libraries it brings would otherwise be loaded at every start.
// The module exports one function that makes the window; the game keeps the
// games and the window only shows them.
#pragma once

#include <vector>

#include "honour/game_record.h"

class QDialog;
class QWidget;

inline constexpr char kStatisticsModuleFileName[] = "tarvo-pentaro-statistics.so";
inline constexpr char kStatisticsModuleFactory[] = "pentaro_create_statistics_window";

// Makes the window frmStatistics over `games`, which must outlive it and not
// change while it is open, showing `variant` first. Owned by `parent`.
using StatisticsWindowFactory = QDialog* (*)(const std::vector<GameRecord>* games, int variant,
                                            QWidget* parent);
