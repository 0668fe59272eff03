// The game window opens where the player can reach it.
#include <gtest/gtest.h>

#include "settings/window_place.h"

namespace {

struct PlaceCase {
  const char* name;
  QRect frame;
  QPoint expected;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
class WindowPlace : public ::testing::TestWithParam<PlaceCase> {};

// Two screens side by side, the primary on the left with a panel on top.
const QList<QRect> kScreens{QRect(0, 30, 1280, 994), QRect(1280, 0, 1920, 1080)};

// A saved place is kept while a screen shows enough of the title strip to
// drag; otherwise the window comes back to the primary screen's corner.
TEST_P(WindowPlace, KeepsAReachablePlaceOnly) {
  EXPECT_EQ(PlaceOnScreen(GetParam().frame, kScreens), GetParam().expected);
}

const PlaceCase kPlaceCases[] = {
    {"OnThePrimaryScreen", QRect(100, 100, 631, 537), QPoint(100, 100)},
    {"OnTheSecondScreen", QRect(2000, 200, 631, 537), QPoint(2000, 200)},
    {"AcrossBothScreens", QRect(1000, 200, 631, 537), QPoint(1000, 200)},
    {"SlightlyAboveTheTop", QRect(0, -4, 631, 537), QPoint(0, 30)},
    {"PartlyOffTheLeftEdge", QRect(-500, 100, 631, 537), QPoint(-500, 100)},
    {"OnlyASliverLeft", QRect(-600, 100, 631, 537), QPoint(0, 30)},
    {"OnAMonitorSinceRemoved", QRect(5000, 100, 631, 537), QPoint(0, 30)},
    {"FarBelowEveryScreen", QRect(100, 20000, 631, 537), QPoint(0, 30)},
    {"UnderThePanel", QRect(100, 10, 631, 537), QPoint(0, 30)},
};
INSTANTIATE_TEST_SUITE_P(Places, WindowPlace, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One screen without a panel, where the title strip meets the edges.
const QList<QRect> kOneScreen{QRect(0, 0, 1280, 1024)};
class WindowPlaceAtTheEdges : public ::testing::TestWithParam<PlaceCase> {};

// A window is moved only when no screen shows about 100 x 8 pixels of its top
// strip; a place the player can still grab is kept as it was saved.
TEST_P(WindowPlaceAtTheEdges, MovesOnlyAWindowNoOneCanGrab) {
  EXPECT_EQ(PlaceOnScreen(GetParam().frame, kOneScreen), GetParam().expected);
}

const PlaceCase kEdgeCases[] = {
    // Top -60 and left 10500 twips, as a settings file may hold them.
    {"FourPixelsAboveTheTop", QRect(700, -4, 631, 537), QPoint(700, -4)},
    {"EightRowsOfTheStripShown", QRect(100, -12, 631, 537), QPoint(100, -12)},
    {"SevenRowsOfTheStripShown", QRect(100, -13, 631, 537), QPoint(0, 0)},
    {"LowerPartHangsBelowTheBottom", QRect(100, 900, 631, 537), QPoint(100, 900)},
    {"EightRowsAboveTheBottom", QRect(100, 1016, 631, 537), QPoint(100, 1016)},
    {"SevenRowsAboveTheBottom", QRect(100, 1017, 631, 537), QPoint(0, 0)},
    {"AHundredPixelsShownAtTheRight", QRect(1180, 100, 631, 537), QPoint(1180, 100)},
    {"NinetyNinePixelsShownAtTheRight", QRect(1181, 100, 631, 537), QPoint(0, 0)},
    {"OnlyTheBodyShownBelowTheTop", QRect(100, -300, 631, 537), QPoint(0, 0)},
};
INSTANTIATE_TEST_SUITE_P(Edges, WindowPlaceAtTheEdges, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without any screen known the place stays as saved.
TEST(WindowPlaceNoScreen, KeepsThePlace) {
  EXPECT_EQ(PlaceOnScreen(QRect(5000, 5000, 10, 10), {}), QPoint(5000, 5000));
}

}  // namespace
