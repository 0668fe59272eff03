#include "app/app_paths.h"

#include <QDir>
#include <QStandardPaths>

QString GameDataDirectory() {
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
  const QString dir = base + QStringLiteral("/tarvo-pentaro");
  QDir().mkpath(dir);
  return dir;
}
