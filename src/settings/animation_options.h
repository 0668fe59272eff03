// The two ten-entry choices of the Animation menu: how many hues a roll sweeps
// through (the level step of each tick) and how fast the ticks come.
#pragma once

#include <QString>

inline constexpr int AnimationChoiceCount = 10;
inline constexpr int DefaultHueChoice = 4;    // "Eight"
inline constexpr int DefaultSpeedChoice = 4;  // "Fifth"

int HueStep(int hueChoice);           // AnimStep: 7, 10, 15, ... 80
int SpeedInterval(int speedChoice);   // AnimInterval in ms: 15, 20, ... 60
QString HueCaption(int hueChoice);    // "Thirty" .. "Three"
QString SpeedCaption(int speedChoice);  // "First (Fastest)" .. "Tenth (Slowest)"
