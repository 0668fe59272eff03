// The faces the game asks for resolve to proportional faces of their kind on
// a machine with only the packages the set-up installs.
#include <QFontInfo>

#include <gtest/gtest.h>

#include "widgets/fonts.h"

namespace {

std::string Family(const QFont& font) { return QFontInfo(font).family().toStdString(); }

// The window's sans and serif faces are proportional.
TEST(GameFonts, SansAndSerifAreProportional) {
  for (Face face : {Face::Sans, Face::Serif, Face::BookSerif}) {
    const QFont font = GameFont(face, 8.25);
    EXPECT_FALSE(QFontInfo(font).fixedPitch()) << Family(font);
  }
}

// The score boxes' book face is a Palatino-like face, not the serif of the totals.
TEST(GameFonts, BookFaceIsItsOwn) {
  const QFont book = GameFont(Face::BookSerif, 7.5, true);
  const QFont serif = GameFont(Face::Serif, 8.25, true);
  EXPECT_NE(Family(book), Family(serif));
  // A family two foundries install comes back named with its foundry, "P052 [urw]".
  const QString family = QFontInfo(book).family().section(QStringLiteral(" ["), 0, 0);
  EXPECT_TRUE(book.families().contains(family)) << Family(book);
}

// A desktop font that comes out fixed-pitch gives way to the game's sans
// face at the same size; any other desktop font is kept.
TEST(InterfaceFontChoice, ReplacesOnlyAFixedPitchDesktopFont) {
  QFont mono(QStringLiteral("DejaVu Sans Mono"), 11);
  mono.setStyleHint(QFont::Monospace);
  ASSERT_TRUE(QFontInfo(mono).fixedPitch()) << "no mono face to stand for a bare machine's default";
  const QFont replaced = InterfaceFont(mono);
  EXPECT_FALSE(QFontInfo(replaced).fixedPitch()) << Family(replaced);
  EXPECT_EQ(replaced.pointSizeF(), 11.0);

  QFont desktop(QStringLiteral("DejaVu Sans"), 10);
  ASSERT_FALSE(QFontInfo(desktop).fixedPitch());
  EXPECT_EQ(InterfaceFont(desktop), desktop);
}

}  // namespace
