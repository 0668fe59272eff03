// What the current dice would score in every row of the sheet in force.
#pragma once

#include <array>
#include <span>

#include "scoring/rules.h"
#include "scoring/score_sheet.h"

using PromptValues = std::array<int, SheetRows>;

// Facts about the Pentaro row that outlive one evaluation; the Pentaro bonus
// of the scoring reads them.
struct PentaroFacts {
  bool PentaroInRoll = false;          // the last evaluated dice form a Pentaro
  int PentaroFace = 0;                 // face index 0..5 of the last Pentaro
  int ScoredPentaroBoxes = 0;          // classic: Pentaro boxes holding a score above 0
  bool PentaroFaceBoxesFilled = false; // classic: upper box(es) of PentaroFace filled
  bool PentaroBonusOpen = false;       // classic: later Pentaros earn the bonus; for the game
};

// Fills prompts[0..LastRow] for dice 0..LastDie (values 1..6) and updates facts.
// Reads the Pentaro and face boxes of the sheet in the classic variants.
// Returns true when the dice show a Pentaro, so the caller sounds "Pentaro Rolled".
bool EvaluateRoll(const RuleSet& rules, std::span<const int> dice, const ScoreSheet& sheet,
                  PromptValues& prompts, PentaroFacts& facts);
