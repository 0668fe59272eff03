#include "app/option_captions.h"

#include <array>

namespace {
struct Captions {
  const char* initial;
  const char* applyOn;
  const char* applyOff;
  const char* defaults;  // the defaults leave every option in one state only
  const char* clickOn;
  const char* clickOff;
};

// Indexed by OptionCommand.
constexpr std::array<Captions, 5> kCaptions{{
    {"&On/Off", "Turn &Off", "Turn &On", "Turn &Off", "Turn &Off", "Turn &On"},
    {"Turn &Sound On", "Turn Sound &Off", "Turn Sound &On", "Turn Sound &Off", "Turn Sound &Off",
     "Turn Sound &On"},
    {"Turn &Tips On", "Turn &Tips Off", "Turn &Tips On", "Turn Tips &Off", "Turn &Tips Off",
     "Turn &Tips On"},
    {"Make Tips &Random", "Make Tips &Sequential", "Make Tips &Random", "Make Tips &Random",
     "Make Tips &Sequential", "Make Tips &Random"},
    {"Hide &Prompt Bar", "Turn &Prompt Bar Off", "Turn &Prompt Bar On", "Hide &Prompt Bar",
     "Hide Prompt Bar", "Show Prompt Bar"},
}};

// The state the defaults leave each option in.
constexpr std::array<bool, 5> kDefaultOn{true, true, true, false, true};
}  // namespace

QString OptionCaption(OptionCommand command, CaptionSource source, bool on) {
  const auto index = static_cast<size_t>(command);
  const Captions& c = kCaptions.at(index);
  const char* text = nullptr;
  switch (source) {
    case CaptionSource::Initial: text = c.initial; break;
    case CaptionSource::ApplySettings: text = on ? c.applyOn : c.applyOff; break;
    case CaptionSource::Defaults:
      // Only the default state has a wording of its own.
      text = on == kDefaultOn.at(index) ? c.defaults : (on ? c.applyOn : c.applyOff);
      break;
    case CaptionSource::OwnClick: text = on ? c.clickOn : c.clickOff; break;
  }
  return QString::fromLatin1(text);
}
