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

QString OpenStatisticsModule(const QString& path, const ModuleFingerprint& expected,
                             StatisticsWindowFactory& create) {
  const QFileInfo info(path);
  if (!info.exists()) return path + QStringLiteral(" is missing");
  // Regular files only: loading a pipe would hang the game.
  if (!info.isFile()) return path + QStringLiteral(" is not a file");
  // Loading a damaged or foreign library can end the game inside the loader.
  if (const QString wrong = CheckModuleFile(path, expected); !wrong.isEmpty()) return wrong;
  QLibrary module(path);
  create = reinterpret_cast<StatisticsWindowFactory>(module.resolve(kStatisticsModuleFactory));
  if (create) return QString();
  if (!module.isLoaded()) return module.errorString();
  module.unload();  // nothing of it is in use
  return path + QStringLiteral(" holds no statistics window");
}

const StatisticsModule& LoadStatisticsModule(const QStringList& folders) {
  // A module, once loaded, stays for the run; so does the answer.
  static std::map<QString, StatisticsModule> answers;
  const QString key = folders.join(QLatin1Char('\n'));
  if (const auto known = answers.find(key); known != answers.end()) return known->second;
  StatisticsModule& loaded = answers[key];
  QStringList problems;
  for (const QString& folder : folders.isEmpty() ? DefaultFolders() : folders) {
    const QString problem = OpenStatisticsModule(folder + QLatin1Char('/') + QLatin1String(kStatisticsModuleFileName),
                                                 BuiltStatisticsModuleFingerprint(), loaded.Create);
    if (problem.isEmpty()) return loaded;
    problems << problem;
  }
  loaded.Problem = problems.join(QStringLiteral("; "));
  return loaded;
}

QString StatisticsModuleMissingMessage(const QString& problem) {
  return QStringLiteral(
             "The statistics window cannot be opened: its module could not be loaded (%1). "
             "The games are still recorded.")
      .arg(problem);
}
