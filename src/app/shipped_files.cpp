/*
 * Finds a file that comes with the game by trying its name in one folder after another. The two
 * shipped-path functions hand the folder list to LocalisedFilePath(), which tries the language's
 * own file in every folder before it tries the plain name in any. Nothing is cached, so each call
 * looks at the disk again.
 */
#include "app/shipped_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/game_language.h"

QStringList ShippedFileFolders() {
  // Without the application object there is no program folder to ask for; the empty list then
  // makes the lookups return an empty path.
  if (!QCoreApplication::instance()) return {};
  const QString appDir = QCoreApplication::applicationDirPath();
  return {appDir, QDir::cleanPath(appDir + QStringLiteral("/../share/tarvo-pentaro"))};
}

namespace {
QString FirstFileIn(const QStringList& folders, const QString& name) {
  for (const QString& folder : folders) {
    const QString path = folder + QLatin1Char('/') + name;
    if (QFileInfo(path).isFile()) return path;
  }
  return QString();
}
}  // namespace

QString ShippedFilePath(const QString& name) { return LocalisedFilePath(ShippedFileFolders(), name, QString()); }

QString LocalisedFileName(const QString& name, const QString& language) {
  // Only the last dot counts: "a.b.TXT" with "de" becomes "a.b_de.TXT"; a name without a dot gets
  // the suffix at its end.
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const qsizetype cut = dot < 0 ? name.size() : dot;
  return name.left(cut) + QLatin1Char('_') + language + name.mid(cut);
}

QString LocalisedFilePath(const QStringList& folders, const QString& name, const QString& language) {
  if (!language.isEmpty())
    if (const QString path = FirstFileIn(folders, LocalisedFileName(name, language)); !path.isEmpty())
      return path;
  if (const QString path = FirstFileIn(folders, name); !path.isEmpty()) return path;
  return folders.isEmpty() ? QString() : folders.first() + QLatin1Char('/') + name;
}

QString ShippedFilePathInGameLanguage(const QString& name) {
  return LocalisedFilePath(ShippedFileFolders(), name, GameLanguage());
}
