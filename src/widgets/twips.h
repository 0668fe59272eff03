// Design places and sizes are in twips: 15 to a pixel at 96 dpi, scaled with
// the screen's logical dpi.
#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <cmath>

inline double PixelsPerTwip() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
  return dpi / 96.0 / 15.0;
}

inline int Twips(int twips) { return static_cast<int>(std::lround(twips * PixelsPerTwip())); }

inline QRect TwipRect(int left, int top, int width, int height) {
  return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}
