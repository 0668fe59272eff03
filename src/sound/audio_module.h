// The real audio output lives in a module of its own, "tarvo-pentaro-audio.so",
// loaded once the first frame is on the screen: Qt Multimedia and the sound
// server's libraries it brings (two dozen of them) would otherwise be loaded
// and relocated before the game can show anything. The module holds a
// QtWavePlayer and exports one function that makes it; LateWavePlayer loads it.
#pragma once

#include "sound/wave_player.h"

inline constexpr char kAudioModuleFileName[] = "tarvo-pentaro-audio.so";
inline constexpr char kAudioModuleFactory[] = "pentaro_create_wave_player";

// Makes a new player, owned by the caller; null when it cannot.
using AudioModuleFactory = WavePlayer* (*)();
