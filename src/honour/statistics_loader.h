// Finds and loads the statistics module (statistics_module.h) on the first
// call; later calls with the same folders answer from the first.
#pragma once

#include <QString>
#include <QStringList>

#include "honour/statistics_module.h"

struct StatisticsModule {
  StatisticsWindowFactory Create = nullptr;
  QString Problem;  // why there is no factory
};

// Looks in the program's folder, then in the library folder the module is
// installed to; `folders`, when given, are the only places looked in.
const StatisticsModule& LoadStatisticsModule(const QStringList& folders = {});

// Opens the module at `path` and finds its factory; empty when it did, else
// why not. The one place the file is opened: a check of the file before it
// is loaded belongs here.
QString OpenStatisticsModule(const QString& path, StatisticsWindowFactory& create);

// The message of the menu item when there is no module.
QString StatisticsModuleMissingMessage(const QString& problem);
