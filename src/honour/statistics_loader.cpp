#include "honour/statistics_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <map>
#include <thread>

namespace {
QStringList DefaultFolders() {
  const QString appDir = QCoreApplication::applicationDirPath();
  return {appDir, QDir::cleanPath(appDir + QStringLiteral("/" PENTARO_AUDIO_MODULE_INSTALLED_DIR))};
}
}  // namespace

QString CheckStatisticsModule(const QString& path, const ModuleFingerprint& expected) {
  const QFileInfo info(path);
  if (!info.exists()) return QCoreApplication::translate("StatisticsModule", "%1 is missing").arg(path);
  // Regular files only: loading a pipe would hang the game.
  if (!info.isFile()) return QCoreApplication::translate("StatisticsModule", "%1 is not a file").arg(path);
  // Loading a damaged or foreign library can end the game inside the loader.
  return CheckModuleFile(path, expected);
}

namespace {
// Loads a module that passed its check and finds its factory.
QString LoadCheckedModule(const QString& path, StatisticsWindowFactory& create) {
  QLibrary module(path);
  create = reinterpret_cast<StatisticsWindowFactory>(module.resolve(kStatisticsModuleFactory));
  if (create) return QString();
  if (!module.isLoaded()) return module.errorString();
  module.unload();  // nothing of it is in use
  return QCoreApplication::translate("StatisticsModule", "%1 holds no statistics window").arg(path);
}
}  // namespace

QString OpenStatisticsModule(const QString& path, const ModuleFingerprint& expected,
                             StatisticsWindowFactory& create) {
  const QString wrong = CheckStatisticsModule(path, expected);
  return wrong.isEmpty() ? LoadCheckedModule(path, create) : wrong;
}

const StatisticsModule& LoadStatisticsModule(const QStringList& folders, const std::function<void()>& alongside) {
  // A module, once loaded, stays for the run; so does the answer.
  static std::map<QString, StatisticsModule> answers;
  const QString key = folders.join(QLatin1Char('\n'));
  if (const auto known = answers.find(key); known != answers.end()) {
    if (alongside) alongside();
    return known->second;
  }
  StatisticsModule& loaded = answers[key];
  QStringList paths;
  for (const QString& folder : folders.isEmpty() ? DefaultFolders() : folders)
    paths << folder + QLatin1Char('/') + QLatin1String(kStatisticsModuleFileName);
  // The check reads and hashes the whole file, the slow part: it runs on a
  // thread of its own while the caller's work runs here. Only the loading
  // itself stays on this thread, where the window's code will run.
  QStringList checks;
  std::thread checker([&] {
    for (const QString& path : paths) checks << CheckStatisticsModule(path, BuiltStatisticsModuleFingerprint());
  });
  if (alongside) alongside();
  checker.join();
  QStringList problems;
  for (qsizetype i = 0; i < paths.size(); ++i) {
    const QString problem = checks[i].isEmpty() ? LoadCheckedModule(paths[i], loaded.Create) : checks[i];
    if (problem.isEmpty()) return loaded;
    problems << problem;
  }
  loaded.Problem = problems.join(QStringLiteral("; "));
  return loaded;
}

QString StatisticsModuleMissingMessage(const QString& problem) {
  return QCoreApplication::translate("StatisticsModule",
                                     "The statistics window cannot be opened: its module could not be loaded (%1). "
                                     "The games are still recorded.")
      .arg(problem);
}
