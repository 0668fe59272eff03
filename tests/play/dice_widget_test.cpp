#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <algorithm>
#include <cmath>
#include <vector>

#include "play/dice_widget.h"

namespace {

constexpr quint32 Green = 0x00FF00;
constexpr quint32 Black = 0x000000;
constexpr quint32 Shade = 0x007800;

// 800 twips at 15 twips to the pixel, and a die big enough to see edges clearly.
constexpr int SmallPx = 53;
constexpr int LargePx = 400;

struct TwipPoint {
  double x;
  double y;
};

// Where the pips of each face sit, in twips; written out here independently of
// the widget so a slip in its table shows up.
const std::vector<TwipPoint>& PipsOf(int face) {
  static const std::vector<TwipPoint> faces[7] = {
      {},
      {{366, 350}},
      {{140, 140}, {600, 600}},
      {{140, 140}, {366, 350}, {600, 600}},
      {{100, 150}, {632, 150}, {100, 600}, {632, 600}},
      {{100, 150}, {632, 150}, {366, 350}, {100, 600}, {632, 600}},
      {{100, 150}, {366, 150}, {632, 150}, {100, 600}, {366, 600}, {632, 600}},
  };
  return faces[face];
}

QImage Render(quint32 background, int face, int diceCount, int px) {
  DiceWidget die;
  die.resize(px, px);
  die.setLook(background, face, diceCount);
  return die.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour of the pixel that holds a point given in twips.
QRgb At(const QImage& image, TwipPoint p) {
  const double scale = image.width() / 800.0;
  return image.pixel(int(p.x * scale), int(p.y * scale)) & 0xFFFFFF;
}

double DistanceToNearestPip(int face, TwipPoint p) {
  double best = 1e9;
  for (const TwipPoint& pip : PipsOf(face))
    best = std::min(best, std::hypot(p.x - pip.x, p.y - pip.y));
  return best;
}

}  // namespace

// Held, released and animating dice each show the colours the player reads
// the hold from: black on green, green on black, green on a green shade.
struct ColourCase {
  const char* name;
  quint32 background;
  quint32 pip;
};

// Test names stay the same from build to build.
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class DiceColours : public ::testing::TestWithParam<std::tuple<ColourCase, int>> {};

TEST_P(DiceColours, PipAndBackgroundColoursFollowTheHold) {
  const auto& [look, px] = GetParam();
  const QImage image = Render(look.background, 1, 5, px);
  EXPECT_EQ(At(image, {366, 350}), look.pip) << look.name;
  EXPECT_EQ(At(image, {20, 780}), look.background) << look.name;
  EXPECT_EQ(At(image, {780, 20}), look.background) << look.name;
}

INSTANTIATE_TEST_SUITE_P(
    Looks, DiceColours,
    ::testing::Combine(::testing::Values(ColourCase{"held", Green, Black},
                                         ColourCase{"released", Black, Green},
                                         ColourCase{"animating", Shade, Green},
                                         // Only exactly pure green means held.
                                         ColourCase{"yellow", 0xFFFF00, Green},
                                         // One step short of pure green is still a shade.
                                         ColourCase{"nearly held", 0x00FE00, Green}),
                       ::testing::Values(SmallPx, LargePx)));

// Each face shows pips exactly where its table puts them and nowhere else:
// every pixel well inside a pip has the pip colour, every pixel well clear of
// all pips has the background.
class DiceFaces : public ::testing::TestWithParam<std::tuple<int, int, int>> {};

TEST_P(DiceFaces, PipsOnlyWhereTheFacePutsThem) {
  const auto [face, diceCount, px] = GetParam();
  const QImage image = Render(Black, face, diceCount, px);
  const double radius = diceCount == 6 ? 60 : 50;
  // A pixel is up to 0.71 px from its centre; stay a pixel and a half clear of the edge.
  const double margin = 1.5 * 800.0 / px;
  int checkedInside = 0;
  for (int y = 0; y < px; ++y) {
    for (int x = 0; x < px; ++x) {
      const TwipPoint p{(x + 0.5) * 800.0 / px, (y + 0.5) * 800.0 / px};
      const double d = DistanceToNearestPip(face, p);
      const QRgb colour = image.pixel(x, y) & 0xFFFFFF;
      if (d < radius - margin) {
        ASSERT_EQ(colour, Green) << "face " << face << " pixel " << x << "," << y;
        ++checkedInside;
      } else if (d > radius + margin) {
        ASSERT_EQ(colour, Black) << "face " << face << " pixel " << x << "," << y;
      }
    }
  }
  EXPECT_GE(checkedInside, face) << "every pip must cover at least one pixel";
}

INSTANTIATE_TEST_SUITE_P(AllFaces, DiceFaces,
                         ::testing::Combine(::testing::Range(1, 7), ::testing::Values(5, 6),
                                            ::testing::Values(SmallPx, LargePx)));

// A blank die (no value yet, or any value outside 1..6) is its background only.
TEST(DiceWidget, BlankOrOutOfRangeFaceShowsOnlyTheBackground) {
  for (int face : {0, 7, -1, 1000}) {
    const QImage image = Render(Green, face, 6, SmallPx);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, Green) << "face " << face;
  }
}

// Six-dice pips are 60 twips in radius, five-dice pips 50: a point 56 twips
// from a pip centre lies inside the one and outside the other.
TEST(DiceWidget, SixDicePipsAreLargerThanFiveDicePips) {
  const TwipPoint between{366 + 56, 350};
  EXPECT_EQ(At(Render(Black, 1, 5, LargePx), between), Black);
  EXPECT_EQ(At(Render(Black, 1, 6, LargePx), between), Green);

  // At the real size the edges blur, but the six-dice pips still cover more.
  auto greenInk = [](const QImage& image) {
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) sum += qGreen(image.pixel(x, y));
    return sum;
  };
  EXPECT_GT(greenInk(Render(Black, 6, 6, SmallPx)), greenInk(Render(Black, 6, 5, SmallPx)));
}

// A die that is not square still draws round pips where the face puts them.
TEST(DiceWidget, StretchedDieKeepsPipsInPlace) {
  DiceWidget die;
  die.resize(2 * SmallPx, SmallPx);
  die.setLook(Green, 1, 5);
  const QImage image = die.grab().toImage();
  const double sx = image.width() / 800.0, sy = image.height() / 800.0;
  EXPECT_EQ(image.pixel(int(366 * sx), int(350 * sy)) & 0xFFFFFF, Black);
  // 50 twips to the right is beyond a round pip's edge but inside a stretched one.
  EXPECT_EQ(image.pixel(int(366 * sx + 50 * sy + 2), int(350 * sy)) & 0xFFFFFF, Green);
}

// A new look is painted at once; an unchanged one keeps the last picture.
TEST(DiceWidget, NewLookReplacesThePicture) {
  DiceWidget die;
  die.resize(SmallPx, SmallPx);
  die.setLook(Black, 1, 5);
  die.grab();
  die.setLook(Shade, 0, 5);
  EXPECT_EQ(die.grab().toImage().pixel(24, 23) & 0xFFFFFF, Shade);
  EXPECT_EQ(die.background(), Shade);
  EXPECT_EQ(die.face(), 0);
}

// A left click holds or releases: clicked() once per click, never for the
// right button, which asks for recolouring instead.
TEST(DiceWidget, ClicksReportTheirButton) {
  DiceWidget die;
  die.resize(SmallPx, SmallPx);
  QSignalSpy clicked(&die, &DiceWidget::clicked);
  QSignalSpy rightClicked(&die, &DiceWidget::rightClicked);

  QTest::mouseClick(&die, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_EQ(rightClicked.count(), 0);

  QTest::mouseClick(&die, Qt::RightButton);
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_EQ(rightClicked.count(), 1);

}

// Two quick clicks are two holds or releases, not one lost to a double click.
TEST(DiceWidget, DoubleClickCountsAsTwoClicks) {
  DiceWidget die;
  die.resize(SmallPx, SmallPx);
  QSignalSpy clicked(&die, &DiceWidget::clicked);
  // What a window system delivers for a double click on a widget.
  const QPointF at(10, 10);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons down =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, at, die.mapToGlobal(at), Qt::LeftButton, down, Qt::NoModifier);
    QCoreApplication::sendEvent(&die, &event);
  }
  EXPECT_EQ(clicked.count(), 2);
}

// A press dragged off the die and released elsewhere is no click.
TEST(DiceWidget, ReleaseOutsideTheDieIsNoClick) {
  DiceWidget die;
  die.resize(SmallPx, SmallPx);
  QSignalSpy clicked(&die, &DiceWidget::clicked);
  QTest::mousePress(&die, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(&die, Qt::LeftButton, {}, QPoint(SmallPx + 20, 10));
  EXPECT_EQ(clicked.count(), 0);
}

// The window's pictures are built in under their fixed names, and each one
// draws something at button size rather than an empty or broken picture.
TEST(GamePictures, EveryPictureIsBuiltInAndDraws) {
  // The pictures live in a static library, whose resources register only when asked.
  Q_INIT_RESOURCE(resources);
  for (const char* name : {":/exit.svg", ":/scores.svg", ":/undo.svg", ":/new_game.svg",
                           ":/icon.svg"}) {
    QSvgRenderer renderer{QString::fromLatin1(name)};
    ASSERT_TRUE(renderer.isValid()) << name;
    QImage image(57, 57, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0;
    EXPECT_GT(inked, 57 * 57 / 5) << name << " draws almost nothing";
  }
}
