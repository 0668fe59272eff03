// The reference for the start-time benchmark: a bare Qt Widgets window of our
// own, with a menu bar and 100 labels, quitting after its first paint through
// the same probe as the game.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "app/first_frame_exit.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ExitAfterFirstFrameIfAsked();
  QMainWindow window;
  for (const char* title : {"&Game", "&Options", "&Help"}) {
    QMenu* menu = window.menuBar()->addMenu(QLatin1String(title));
    for (int item = 0; item < 5; ++item) menu->addAction(QStringLiteral("Item %1").arg(item));
  }
  auto* central = new QWidget(&window);
  auto* grid = new QGridLayout(central);
  for (int i = 0; i < 100; ++i) grid->addWidget(new QLabel(QString::number(i), central), i / 10, i % 10);
  window.setCentralWidget(central);
  window.show();
  return app.exec();
}
