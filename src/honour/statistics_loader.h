// Finds and loads the statistics module (statistics_module.h) on the first
// call; later calls with the same folders answer from the first.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "shared/module_fingerprint.h"
#include "honour/statistics_module.h"

struct StatisticsModule {
  StatisticsWindowFactory Create = nullptr;
  QString Problem;  // why there is no factory
};

// Looks in the program's folder, then in the library folder the module is
// installed to; `folders`, when given, are the only places looked in.
// `alongside`, when given, runs on this thread while the module's file is
// checked on another (see OpenStatisticsModule), before it is loaded.
const StatisticsModule& LoadStatisticsModule(const QStringList& folders = {},
                                             const std::function<void()>& alongside = {});

// Opens the module at `path` and finds its factory; empty when it did, else
// why not. The one place the file is opened: only a file of the size and
// SHA-256 of `expected` is handed to the loader, so a module cut short or of
// another build gives a reason, never a crash.
QString OpenStatisticsModule(const QString& path, const ModuleFingerprint& expected,
                             StatisticsWindowFactory& create);

// The check alone, safe on any thread: empty when the file may be loaded.
QString CheckStatisticsModule(const QString& path, const ModuleFingerprint& expected);

// The statistics module this build made, recorded when it was linked.
ModuleFingerprint BuiltStatisticsModuleFingerprint();

// The message of the menu item when there is no module.
QString StatisticsModuleMissingMessage(const QString& problem);
