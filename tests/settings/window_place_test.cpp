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

// Without any screen known the place stays as saved.
TEST(WindowPlaceNoScreen, KeepsThePlace) {
  EXPECT_EQ(PlaceOnScreen(QRect(5000, 5000, 10, 10), {}), QPoint(5000, 5000));
}

}  // namespace
