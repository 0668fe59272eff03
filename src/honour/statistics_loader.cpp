#include "honour/statistics_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <map>

namespace {
QStringList DefaultFolders() {
  const QString appDir = QCoreApplication::applicationDirPath();
  return {appDir, QDir::cleanPath(appDir + QStringLiteral("/" PENTARO_AUDIO_MODULE_INSTALLED_DIR))};
}
}  // namespace

QString OpenStatisticsModule(const QString& path, StatisticsWindowFactory& create) {
  const QFileInfo info(path);
  if (!info.exists()) return QCoreApplication::translate("StatisticsModule", "%1 is missing").arg(path);
  // Regular files only: loading a pipe would hang the game.
  if (!info.isFile()) return QCoreApplication::translate("StatisticsModule", "%1 is not a file").arg(path);
  QLibrary module(path);
  create = reinterpret_cast<StatisticsWindowFactory>(module.resolve(kStatisticsModuleFactory));
  if (create) return QString();
  if (!module.isLoaded()) return module.errorString();
  module.unload();  // nothing of it is in use
  return QCoreApplication::translate("StatisticsModule", "%1 holds no statistics window").arg(path);
}

const StatisticsModule& LoadStatisticsModule(const QStringList& folders) {
  // A module, once loaded, stays for the run; so does the answer.
  static std::map<QString, StatisticsModule> answers;
  const QString key = folders.join(QLatin1Char('\n'));
  if (const auto known = answers.find(key); known != answers.end()) return known->second;
  StatisticsModule& loaded = answers[key];
  QStringList problems;
  for (const QString& folder : folders.isEmpty() ? DefaultFolders() : folders) {
    const QString problem =
        OpenStatisticsModule(folder + QLatin1Char('/') + QLatin1String(kStatisticsModuleFileName), loaded.Create);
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
