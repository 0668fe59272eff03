#include "settings/animation_options.h"

#include <array>

namespace {
constexpr std::array<int, AnimationChoiceCount> kHueSteps{7, 10, 15, 20, 25, 30, 35, 40, 50, 80};
constexpr std::array<const char*, AnimationChoiceCount> kHueCaptions{
    "Thirty", "Twenty", "Fifteen", "Ten", "Eight", "Seven", "Six", "Five", "Four", "Three"};
constexpr std::array<const char*, AnimationChoiceCount> kSpeedCaptions{
    "First (Fastest)", "Second", "Third", "Fourth", "Fifth",
    "Sixth", "Seventh", "Eighth", "Ninth", "Tenth (Slowest)"};
}  // namespace

int HueStep(int hueChoice) { return kHueSteps.at(hueChoice); }
int SpeedInterval(int speedChoice) { return 15 + 5 * speedChoice; }
QString HueCaption(int hueChoice) { return QString::fromLatin1(kHueCaptions.at(hueChoice)); }
QString SpeedCaption(int speedChoice) {
  return QString::fromLatin1(kSpeedCaptions.at(speedChoice));
}
