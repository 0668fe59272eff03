#include "settings/window_place.h"

#include <algorithm>

namespace {
// Enough of the title bar to take hold of with the mouse.
constexpr int GripWidth = 100;
constexpr int GripHeight = 20;
}  // namespace

QPoint PlaceOnScreen(const QRect& frame, const QList<QRect>& screens) {
  if (screens.isEmpty()) return frame.topLeft();
  const QRect topStrip(frame.left(), frame.top(), frame.width(), std::min(GripHeight, frame.height()));
  for (const QRect& screen : screens) {
    const QRect shown = topStrip.intersected(screen);
    if (shown.width() >= std::min(GripWidth, frame.width()) && shown.height() >= topStrip.height())
      return frame.topLeft();
  }
  return screens.front().topLeft();
}
