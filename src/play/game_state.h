// The game in progress: the dice and the turn's counters and flags.
#pragma once

#include <QString>

#include <array>

#include "scoring/evaluation.h"
#include "scoring/score_sheet.h"

inline constexpr int DiceSlots = 6;
// Die backgrounds as 0xRRGGBB. A die is held exactly when its background is
// pure green: the look is the hold, so the two can never disagree.
inline constexpr quint32 HeldGreen = 0x00FF00;
inline constexpr quint32 ReleasedBlack = 0x000000;
inline constexpr quint32 AnimationShade(int level) {
  return static_cast<quint32>(level < 0 ? 0 : level > 255 ? 255 : level) << 8;
}

struct DiceSet {
  std::array<int, DiceSlots> DiceValues{};   // 1..6; 0 before the first roll of the run
  std::array<quint32, DiceSlots> Background{HeldGreen, HeldGreen, HeldGreen,
                                            HeldGreen, HeldGreen, HeldGreen};
  std::array<int, DiceSlots> ShownFace{};    // the face drawn now: 0 blank, else 1..6
  bool DiceEnabled = false;

  bool IsHeld(int die) const { return Background.at(die) == HeldGreen; }
};

// The state recorded at a score-box click, for one level of undo. Besides the
// box and its column it keeps the roll being scored: its faces and what the
// game knew of Pentaros then, so an undo puts that roll back on the table and
// takes back any roll made since.
struct UndoSnapshot {
  bool Recorded = false;
  int Column = 0;
  bool PentaroBonusDue = false;
  Cell PntrBonus, TtlUpperScore, TtlUpperBonus, TtlLowerScore, TtlColumnScore;
  int GameTotal = 0;
  Cell TtlAdjustedScore, ProgScore;
  int Box = 0;
  Cell BoxText;
  int RollsLeft = 0;
  int BoxesFilled = 0;
  bool RollEnabled = false;
  int LowerBoxesFilled = 0;
  int ScoredPentaroBoxes = 0;
  std::array<int, DiceSlots> DiceValues{};
  PentaroFacts Facts;
};

struct GameState {
  int RollsLeft = 3;
  int BoxesFilled = 0;
  bool AnimRising = false;
  int AnimLevel = 240;
  std::array<int, DiceSlots> SavedHolds{};   // 240 held, 0 not held, recorded at a roll
  bool JustScored = false;
  bool FirstRollPending = true;
  bool AnimationOn = true;
  int AnimInterval = 35;
  int AnimStep = 25;
  int DiceStyle = 1;
  bool PromptBarShown = true;
  bool FudgeOn = false;
  bool RolledThisTurn = false;
  bool RollInProgress = false;
  UndoSnapshot Undo;
  bool UndoAvailable = false;
  int FudgeValue = 0;  // 1..6 once the player has entered one; kept across games
  bool FudgeEntryAccepted = false;
  bool FudgeLeftPress = false;
  bool FudgeUsed = false;
  bool AdviceShown = false;  // the game is advised: the honour rolls refuse it
  bool ChangingPlayer = false;
};

// Which control should take the keyboard focus after the last call.
enum class FocusRequest { None, RollButton, OopsButton, FudgeEntry };
