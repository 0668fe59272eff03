#include "settings/window_place.h"

#include <algorithm>

namespace {
// The strip along the frame's top where a title bar sits, and how much of it
// the mouse needs to take hold of the window.
constexpr int TopStripHeight = 20;
constexpr int GripWidth = 100;
constexpr int GripHeight = 8;
}  // namespace

QPoint PlaceOnScreen(const QRect& frame, const QList<QRect>& screens) {
  if (screens.isEmpty()) return frame.topLeft();
  const QRect topStrip(frame.left(), frame.top(), frame.width(), std::min(TopStripHeight, frame.height()));
  const int needWidth = std::min(GripWidth, topStrip.width());
  const int needHeight = std::min(GripHeight, topStrip.height());
  for (const QRect& screen : screens) {
    const QRect shown = topStrip.intersected(screen);
    if (shown.width() >= needWidth && shown.height() >= needHeight) return frame.topLeft();
  }
  return screens.front().topLeft();
}
