// A label that reports left clicks, double clicks and right presses: score
// boxes score on a click, and parts of the window recolour on a right press.
// A label without a tooltip shows none, never the tooltip of its frame.
#pragma once

#include <QLabel>

class ClickLabel : public QLabel {
  Q_OBJECT
public:
  using QLabel::QLabel;

Q_SIGNALS:
  void clicked();
  void doubleClicked();
  void rightPressed();
  // Any button, for a label that tells its buttons apart.
  void pressedWith(Qt::MouseButton button);
  void clickedWith(Qt::MouseButton button);

protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};
