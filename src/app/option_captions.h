// The captions of the five option commands of the menus. A caption always
// offers the opposite of the state in force, but its wording (and access key)
// depends on what set it last. (The tip window's check box words the tips
// command its own way; the help menu sets that caption itself.)
#pragma once

#include <QString>

enum class OptionCommand { Animation, Sound, Tips, TipOrder, PromptBar };

enum class CaptionSource {
  Initial,        // the menus as built, before any setting is applied
  ApplySettings,  // the settings file was applied
  Defaults,       // the default settings were loaded
  OwnClick,       // the command itself was chosen
};

// `on` is the state in force after the change; ignored for Initial.
QString OptionCaption(OptionCommand command, CaptionSource source, bool on);
