// For the start-time benchmark only. With TARVO_PENTARO_EXIT_AFTER_FIRST_FRAME
// set, the program writes "first-frame <ns>" (steady clock, the same clock in
// every process of the machine) to stderr once its first window has been
// painted, and ends there and then: no teardown, so the figure is the start.
// With the value "settle" it instead answers every modal dialog with OK and
// quits after two seconds, which leaves a data folder as a first start does
// once the player has read its messages (the benchmark's warm folder).
// Header-only, so the benchmark's bare reference window uses the very same
// probe without linking anything of the game.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <unistd.h>

inline constexpr char kExitAfterFirstFrameVariable[] = "TARVO_PENTARO_EXIT_AFTER_FIRST_FRAME";

class FirstFrameExit : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
      m_seen = true;
      // Runs once the paint that is under way has been flushed to the screen.
      QTimer::singleShot(0, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(stderr, "first-frame %lld\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stderr);
        ::_exit(0);
      });
    }
    return false;
  }

private:
  bool m_seen = false;
};

inline void SettleAndQuit(QApplication* app) {
  auto* answer = new QTimer(app);
  QObject::connect(answer, &QTimer::timeout, app, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
  });
  answer->start(50);
  QTimer::singleShot(2000, app, [] {
    QApplication::quit();
    // Should a modal loop keep running, end anyway.
    QTimer::singleShot(1000, [] { ::_exit(0); });
  });
}

// Call once the application object exists.
inline void ExitAfterFirstFrameIfAsked() {
  const QByteArray mode = qgetenv(kExitAfterFirstFrameVariable);
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (mode.isEmpty() || !app) return;
  if (mode == "settle")
    SettleAndQuit(app);
  else
    app->installEventFilter(new FirstFrameExit(app));
}
