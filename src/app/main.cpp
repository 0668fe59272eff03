#include <QApplication>
#include <QDir>

#include "app/app_paths.h"
#include "app/game_window.h"
#include "app/qt_feedback.h"
#include "play/dice_random.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarvo Pentaro"));
  QApplication::setDesktopFileName(QStringLiteral("tarvo-pentaro"));

  // Settings, scores and sounds live in the player's own data folder.
  const QString workDir = GameDataDirectory();
  QDir::setCurrent(workDir);

  QtFeedback feedback;
  ClockRandom random;
  GameWindow window(feedback, random, workDir);
  window.show();
  return app.exec();
}
