/*
 * Each menu choice is an index from 0 to 9 that selects a hue step, a tick interval and their
 * captions. The tables are parallel, so entry n of the steps must stay in line with caption n.
 */
#include "settings/animation_options.h"

#include <QCoreApplication>

#include <array>

namespace {
// Fewer hues mean a larger step, so the sweep stays about as long: 30 hues of 7 make 210 and 3
// hues of 80 make 240.
constexpr std::array<int, AnimationChoiceCount> kHueSteps{7, 10, 15, 20, 25, 30, 35, 40, 50, 80};
// The captions of the Animation menu's choices, in menu order.
constexpr std::array<const char*, AnimationChoiceCount> kHueCaptions{
    QT_TRANSLATE_NOOP("AnimationMenu", "Thirty"), QT_TRANSLATE_NOOP("AnimationMenu", "Twenty"),
    QT_TRANSLATE_NOOP("AnimationMenu", "Fifteen"), QT_TRANSLATE_NOOP("AnimationMenu", "Ten"),
    QT_TRANSLATE_NOOP("AnimationMenu", "Eight"), QT_TRANSLATE_NOOP("AnimationMenu", "Seven"),
    QT_TRANSLATE_NOOP("AnimationMenu", "Six"), QT_TRANSLATE_NOOP("AnimationMenu", "Five"),
    QT_TRANSLATE_NOOP("AnimationMenu", "Four"), QT_TRANSLATE_NOOP("AnimationMenu", "Three")};
constexpr std::array<const char*, AnimationChoiceCount> kSpeedCaptions{
    QT_TRANSLATE_NOOP("AnimationMenu", "First (Fastest)"), QT_TRANSLATE_NOOP("AnimationMenu", "Second"),
    QT_TRANSLATE_NOOP("AnimationMenu", "Third"), QT_TRANSLATE_NOOP("AnimationMenu", "Fourth"),
    QT_TRANSLATE_NOOP("AnimationMenu", "Fifth"), QT_TRANSLATE_NOOP("AnimationMenu", "Sixth"),
    QT_TRANSLATE_NOOP("AnimationMenu", "Seventh"), QT_TRANSLATE_NOOP("AnimationMenu", "Eighth"),
    QT_TRANSLATE_NOOP("AnimationMenu", "Ninth"), QT_TRANSLATE_NOOP("AnimationMenu", "Tenth (Slowest)")};
}  // namespace

int HueStep(int hueChoice) { return kHueSteps.at(hueChoice); }
// Choice 4 gives 15 + 5 * 4 = 35 ms. Unlike the table lookups, this accepts an index out of range.
int SpeedInterval(int speedChoice) { return 15 + 5 * speedChoice; }
QString HueCaption(int hueChoice) {
  // The table only marks the words for translation; looking them up on each call follows the
  // translator installed at that time.
  return QCoreApplication::translate("AnimationMenu", kHueCaptions.at(hueChoice));
}
QString SpeedCaption(int speedChoice) {
  return QCoreApplication::translate("AnimationMenu", kSpeedCaptions.at(speedChoice));
}
