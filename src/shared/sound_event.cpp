#include "shared/sound_event.h"

#include <array>

namespace {
struct EventText {
  const char* name;
  const char* file;
};

constexpr std::array<EventText, SoundEventCount> kEvents{{
    {"Introduction", "TPIntro.wav"},
    {"To Game", "TPNewGame.wav"},
    {"Roll The Dice", "TPRollDice.wav"},
    {"Score The Roll", "TPScoreRoll.wav"},
    {"End of Turn", "TPEOT.wav"},
    {"End of Game", "TPEOG.wav"},
    {"Exit Game", "TPExit.wav"},
    {"Pentaro Rolled", "TPPntr.wav"},
    {"Pentaro Bonus Scored", "TPPntrBonus.wav"},
    {"Made All Time High Roll", "TPHighScore.wav"},
    {"Best All Time High", "TPBestATH.wav"},
    {"Best Score of The Day", "TPHighScore.wav"},
    {"Mistake", "TPMistake.wav"},
    {"Scored a Zero", "TPScore0.wav"},
    {"Oops (Undo)", "TPOops.wav"},
    {"Click on Menu", "TPMnuClk.wav"},
    {"Hold a Dice", "TPHoldDice.wav"},
    {"Upper Bonus Scored", "TPUpBonus.wav"},
    {"Menu Drop", "TPMnuDrop.wav"},
    {"Show Scores", "TPShowSB.wav"},
}};
}  // namespace

QString SoundEventName(SoundEvent event) {
  return QString::fromLatin1(kEvents.at(static_cast<int>(event)).name);
}

QString DefaultSoundFile(SoundEvent event) {
  return QString::fromLatin1(kEvents.at(static_cast<int>(event)).file);
}
