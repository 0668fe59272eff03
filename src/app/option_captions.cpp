/*
 * Picks the wording of an option command from a table of source texts and translates it on return.
 * The command chooses the row, and what set the option, together with its state, chooses the
 * column. Each lookup translates afresh, so the table itself holds only the untranslated keys.
 */
#include "app/option_captions.h"

#include <QCoreApplication>

#include <array>

namespace {
// One row of wordings. On and Off in the field names mean the state in force, so the text offers
// the other one: applyOn for the sound is "Turn Sound &Off".
struct Captions {
  const char* initial;
  const char* applyOn;
  const char* applyOff;
  // Used only while the option matches its entry in kDefaultOn.
  const char* defaults;  // the defaults leave every option in one state only
  const char* clickOn;
  const char* clickOff;
};

// Indexed by OptionCommand. The captions share the Options and Animation
// menus with the others there: a translation gives each an access key none of
// its neighbours has.
constexpr std::array<Captions, 5> kCaptions{{
    {QT_TRANSLATE_NOOP("OptionCaptions", "&On/Off"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Turn &Off"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Turn &On"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Turn &Off"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Turn &Off"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Turn &On")},
    {QT_TRANSLATE_NOOP("OptionCaptions", "Turn &Sound On"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Turn Sound &Off"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Turn Sound &On"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Turn Sound &Off"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Turn Sound &Off"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Turn Sound &On")},
    {QT_TRANSLATE_NOOP("OptionCaptions", "Turn &Tips On"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Turn &Tips Off"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Turn &Tips On"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Turn Tips &Off"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Turn &Tips Off"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Turn &Tips On")},
    {QT_TRANSLATE_NOOP("OptionCaptions", "Make Tips &Random"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Make Tips &Sequential"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Make Tips &Random"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Make Tips &Random"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Make Tips &Sequential"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Make Tips &Random")},
    {QT_TRANSLATE_NOOP("OptionCaptions", "Hide &Prompt Bar"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Turn &Prompt Bar Off"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Turn &Prompt Bar On"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Hide &Prompt Bar"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Hide Prompt Bar"),
     QT_TRANSLATE_NOOP("OptionCaptions", "Show Prompt Bar")},
}};

// The state the defaults leave each option in.
constexpr std::array<bool, 5> kDefaultOn{true, true, true, false, true};
}  // namespace

// The rows of kCaptions and the entries of kDefaultOn must keep the order of OptionCommand,
// because its value is the index into both. A command beyond the tables makes at() throw.
QString OptionCaption(OptionCommand command, CaptionSource source, bool on) {
  const auto index = static_cast<size_t>(command);
  const Captions& c = kCaptions.at(index);
  // Stays null unless a case sets it, so a new CaptionSource needs its own case below.
  const char* text = nullptr;
  switch (source) {
    case CaptionSource::Initial: text = c.initial; break;
    case CaptionSource::ApplySettings: text = on ? c.applyOn : c.applyOff; break;
    // Tip order is off by default: off gives the defaults wording "Make Tips &Random", while on
    // falls back to applyOn, "Make Tips &Sequential".
    case CaptionSource::Defaults:
      // Only the default state has a wording of its own.
      text = on == kDefaultOn.at(index) ? c.defaults : (on ? c.applyOn : c.applyOff);
      break;
    case CaptionSource::OwnClick: text = on ? c.clickOn : c.clickOff; break;
  }
  // The context must match the one in the QT_TRANSLATE_NOOP marks above, or the translation is not
  // found and the English text is returned.
  return QCoreApplication::translate("OptionCaptions", text);
}
