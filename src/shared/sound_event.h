// The twenty game events that can sound; the value is the event's line within a
// scheme of the scheme file and its row in the scheme editor.
#pragma once

#include <QString>

enum class SoundEvent {
  SndIntroduction = 0,
  SndToGame,
  SndRollTheDice,
  SndScoreTheRoll,
  SndEndOfTurn,
  SndEndOfGame,
  SndExitGame,
  SndPentaroRolled,
  SndPentaroBonusScored,
  SndMadeAllTimeHighRoll,
  SndBestAllTimeHigh,
  SndBestScoreOfTheDay,
  SndMistake,
  SndScoredAZero,
  SndOopsUndo,
  SndClickOnMenu,
  SndHoldADice,
  SndUpperBonusScored,
  SndMenuDrop,
  SndShowScores,
};

inline constexpr int SoundEventCount = 20;

// The name the player sees, such as "Roll The Dice".
QString SoundEventName(SoundEvent event);
// The file the default scheme binds, such as "TPRollDice.wav".
QString DefaultSoundFile(SoundEvent event);
