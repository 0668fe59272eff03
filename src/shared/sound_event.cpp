/*
 * Gives each sound event its displayed name and its default sound file from one table indexed by
 * the enum's value. Names are stored untranslated and translated at each call; file names are
 * returned as they stand.
 */
#include "shared/sound_event.h"

#include <QCoreApplication>

#include <array>

namespace {
struct EventText {
  const char* name;
  const char* file;
};

// Rows must keep the order of SoundEvent: SndRollTheDice is 2 and so takes the third row, "Roll
// The Dice" with TPRollDice.wav. A row too few still compiles and leaves null pointers at the end.
// File names are not unique: two events share TPHighScore.wav.
constexpr std::array<EventText, SoundEventCount> kEvents{{
    {QT_TRANSLATE_NOOP("SoundEvents", "Introduction"), "TPIntro.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "To Game"), "TPNewGame.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "Roll The Dice"), "TPRollDice.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "Score The Roll"), "TPScoreRoll.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "End of Turn"), "TPEOT.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "End of Game"), "TPEOG.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "Exit Game"), "TPExit.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "Pentaro Rolled"), "TPPntr.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "Pentaro Bonus Scored"), "TPPntrBonus.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "Made All Time High Roll"), "TPHighScore.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "Best All Time High"), "TPBestATH.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "Best Score of The Day"), "TPHighScore.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "Mistake"), "TPMistake.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "Scored a Zero"), "TPScore0.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "Oops (Undo)"), "TPOops.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "Click on Menu"), "TPMnuClk.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "Hold a Dice"), "TPHoldDice.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "Upper Bonus Scored"), "TPUpBonus.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "Menu Drop"), "TPMnuDrop.wav"},
    {QT_TRANSLATE_NOOP("SoundEvents", "Show Scores"), "TPShowSB.wav"},
}};
}  // namespace

// The context must match the table's "SoundEvents", or the translation is not found and the
// English text comes back. at() throws for a value outside the table.
QString SoundEventName(SoundEvent event) {
  return QCoreApplication::translate("SoundEvents", kEvents.at(static_cast<int>(event)).name);
}

QString DefaultSoundFile(SoundEvent event) {
  return QString::fromLatin1(kEvents.at(static_cast<int>(event)).file);
}
