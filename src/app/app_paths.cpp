#include "app/app_paths.h"

#include <QDir>
#include <QFileInfo>

#include "app/advice_display.h"
#include "honour/honour_store.h"
#include "shared/file_store.h"
#include "sound/sound_scheme_store.h"

QString GameDataDirectory() {
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  if (QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.local/share");
  // Every path of the run is built from this one folder; after the game moves
  // into it, a relative one would point somewhere else.
  const QString dir = QDir::cleanPath(QFileInfo(base + QStringLiteral("/tarvo-pentaro")).absoluteFilePath());
  QDir().mkpath(dir);
  return dir;
}

void RemoveInterruptedSaves(const QString& workDir) {
  RemoveLeftoverSaveCopies(workDir, {QStringLiteral("pentaro.ini"), HonourFileName(), SchemeFileName(),
                                     AdviceSettingsFileName()});
}
