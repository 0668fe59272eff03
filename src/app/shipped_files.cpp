#include "app/shipped_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList ShippedFileFolders() {
  if (!QCoreApplication::instance()) return {};
  const QString appDir = QCoreApplication::applicationDirPath();
  return {appDir, QDir::cleanPath(appDir + QStringLiteral("/../share/tarvo-pentaro"))};
}

QString ShippedFilePath(const QString& name) {
  const QStringList folders = ShippedFileFolders();
  for (const QString& folder : folders) {
    const QString path = folder + QLatin1Char('/') + name;
    if (QFileInfo(path).isFile()) return path;
  }
  return folders.isEmpty() ? QString() : folders.first() + QLatin1Char('/') + name;
}
