// Everything the settings file "pentaro.ini" keeps between runs.
#pragma once

#include <QString>

#include "settings/animation_options.h"
#include "settings/colour_scheme.h"

enum class WindowShow { Normal = 0, Minimised = 1, Maximised = 2 };

struct Settings {
  QString PlayerName;              // empty: the next start asks for a name
  int CurrentVariant = 0;          // GameVariant, 0..3
  bool AnimationOn = true;
  int HueChoice = DefaultHueChoice;      // 0..9, the checked hues entry
  int SpeedChoice = DefaultSpeedChoice;  // 0..9, the checked speed entry
  int DiceStyle = 1;               // carried through the file, read by nothing else
  bool SoundOn = true;
  bool PromptBarShown = true;
  int CurrentScheme = 0;           // 0..9
  // Where the game window opens, in twips, as the file last said; loading the
  // defaults leaves these three alone.
  int SavedTop = 0;
  int SavedLeft = 0;
  bool StartMaximised = false;
  WindowShow WindowState = WindowShow::Normal;
  bool ShowTipsAtStartup = true;
  bool RandomTips = false;
  ColourScheme Colours = DefaultColourScheme();

  bool operator==(const Settings&) const = default;
};

// The defaults, keeping the window place and StartMaximised of `current`.
Settings DefaultSettings(const Settings& current);
