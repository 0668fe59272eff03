// Main of the desktop-language tests: the desktop's language is set before
// Qt starts, as a desktop session sets it before it starts the game.
#include <QByteArray>
#include <QtGlobal>

#include "test_run.h"

int main(int argc, char** argv) {
  qputenv("LANGUAGE", QByteArray(PENTARO_DESKTOP_LANGUAGE));
  qunsetenv("LC_ALL");
  qunsetenv("LC_MESSAGES");
  qputenv("LANG", QByteArray("C.UTF-8"));
  return RunPentaroTests(argc, argv);
}
