#include "app/click_label.h"

#include <QMouseEvent>
#include <QToolTip>

bool ClickLabel::event(QEvent* event) {
  // Qt passes an unanswered tooltip request on to the parent, which would
  // show the frame's tooltip over a label that has none.
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    QToolTip::hideText();
    return true;
  }
  return QLabel::event(event);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) Q_EMIT rightPressed();
  Q_EMIT pressedWith(event->button());
  QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint())) {
    if (event->button() == Qt::LeftButton) Q_EMIT clicked();
    Q_EMIT clickedWith(event->button());
  }
  QLabel::mouseReleaseEvent(event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Q_EMIT doubleClicked();
  QLabel::mouseDoubleClickEvent(event);
}
