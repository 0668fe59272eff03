/*
 * Runs one piece of work from the event loop after the first widget paint, or after 1000 ms if
 * that comes sooner. Both timers lead to Run, where m_ran makes the later one do nothing.
 */
#include "app/after_first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {
constexpr int kLatestStartMs = 1000;
}  // namespace

AfterFirstFrame::AfterFirstFrame(std::function<void()> work, QObject* parent)
    : QObject(parent), m_work(std::move(work)) {
  QCoreApplication::instance()->installEventFilter(this);
  QTimer::singleShot(kLatestStartMs, this, &AfterFirstFrame::Run);
}

bool AfterFirstFrame::eventFilter(QObject* watched, QEvent* event) {
  if (!m_scheduled && event->type() == QEvent::Paint && watched->isWidgetType()) {
    m_scheduled = true;
    // Queued: runs once the paint under way has reached the screen.
    QTimer::singleShot(0, this, &AfterFirstFrame::Run);
  }
  // False lets the watched event go on to its receiver.
  return false;
}

void AfterFirstFrame::Run() {
  if (m_ran) return;
  m_ran = true;
  QCoreApplication::instance()->removeEventFilter(this);
  if (m_work) m_work();
}
