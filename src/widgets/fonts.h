// The window's three faces, with fallbacks for desktops that lack them.
#pragma once

#include <QFont>
#include <QFontInfo>
#include <QStringList>

enum class Face { Sans, Serif, BookSerif };

inline QFont GameFont(Face face, double points, bool bold = false, bool italic = false) {
  QFont font;
  switch (face) {
    case Face::Sans:
      font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial",
                        "DejaVu Sans Condensed", "DejaVu Sans"});
      font.setStyleHint(QFont::SansSerif);
      break;
    case Face::Serif:
      font.setFamilies({"Times New Roman", "Liberation Serif", "DejaVu Serif"});
      font.setStyleHint(QFont::Serif);
      break;
    case Face::BookSerif:
      font.setFamilies({"Book Antiqua", "Palatino Linotype", "URW Palladio L", "P052",
                        "TeX Gyre Pagella", "Liberation Serif", "DejaVu Serif"});
      font.setStyleHint(QFont::Serif);
      break;
  }
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// Menus and message boxes keep the desktop's font, unless it comes out
// fixed-pitch (a bare machine's fontconfig may map sans-serif to a mono
// face): then they take the game's sans face at the desktop's size.
inline QFont InterfaceFont(const QFont& desktop) {
  if (!QFontInfo(desktop).fixedPitch()) return desktop;
  return GameFont(Face::Sans, desktop.pointSizeF() > 0 ? desktop.pointSizeF() : 9.0);
}
