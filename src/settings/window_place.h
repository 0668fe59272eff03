// Where the game window opens: the saved place, unless no screen would show
// enough of it to be grabbed (a monitor since removed, a hand-edited file).
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// The top-left corner for a window frame `frame` among the screens'
// available areas, the primary screen first. The saved place is kept while
// one screen shows a piece of the frame's top strip big enough to grab (about
// 100 x 8 pixels), however much of the rest hangs off the screens; otherwise
// the window goes to the top-left corner of the primary screen.
QPoint PlaceOnScreen(const QRect& frame, const QList<QRect>& screens);
