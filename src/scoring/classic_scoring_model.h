// How a roll scores on the one-column classic sheet, reduced to what the
// best play depends on: which boxes are filled, the upper total up to the
// bonus threshold, and whether the Pentaro box holds its full score.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "scoring/dice_multisets.h"
#include "scoring/rules.h"
#include "scoring/score_sheet.h"

inline constexpr int ClassicRows = 13;
inline constexpr std::uint16_t ClassicAllFilled = (1u << ClassicRows) - 1;

// Which rules a Pentaro rolled again follows.
enum class PentaroRules {
  // This game's: the joker needs only the face's upper box filled; the
  // bonus is earned in that upper box, under the joker, or in the last
  // lower box (see ScoreBox).
  ThisGame,
  // The family's usual rules: once the Pentaro box is filled the roll must
  // go to its face's upper box while that is empty, else to a lower box with
  // the joker, else to any upper box; 100 more whenever the Pentaro box
  // holds its full score.
  StandardForcedJoker,
  // As the usual rules, but the roll may go to any empty box, and Full
  // House and the straights count only when the face's upper box is filled.
  StandardFreeJoker,
};

struct ClassicPosition {
  std::uint16_t Filled = 0;  // bit r: the box of row r is scored
  int UpperTotal = 0;        // of the upper boxes, held at most at the bonus threshold
  bool PentaroFull = false;  // the Pentaro box holds the Pentaro score

  bool operator==(const ClassicPosition&) const = default;
};

// What the box itself takes and the Pentaro bonus beside it; neither
// depends on the upper total.
struct BoxPoints {
  int Box = 0;
  int PentaroBonus = 0;
};

struct ClassicOutcome {
  int Points = 0;  // what the game total grows by, bonuses included
  ClassicPosition Next;
};

class ClassicScoringModel {
public:
  // rules: the classic rules in force (one column).
  ClassicScoringModel(const RuleSet& rules, PentaroRules pentaro);

  const RuleSet& Rules() const { return m_rules; }
  PentaroRules Pentaro() const { return m_pentaro; }
  const DiceMultisets& Hands() const { return m_hands; }
  int Threshold() const { return m_rules.UpperBonusThreshold; }

  // The position the sheet's column 0 stands at.
  ClassicPosition PositionOf(const ScoreSheet& sheet) const;
  // False when the box is filled or the rules send this roll elsewhere.
  bool MayScore(const ClassicPosition& at, int roll, int row) const;
  // Scoring roll (a whole-roll hand of Hands()) into the empty box of row.
  ClassicOutcome Score(const ClassicPosition& at, int roll, int row) const;
  BoxPoints PointsInBox(const ClassicPosition& at, int roll, int row) const;
  // The upper bonus earned when an upper box adds points to the total before.
  int UpperBonusFor(int before, int points) const;
  // What the prompt column shows for the roll when no Pentaro is involved.
  int Prompt(int roll, int row) const { return m_prompts[roll - m_hands.FirstRoll()][row]; }
  // Face index 0..5 of a Pentaro roll, or -1.
  int PentaroFaceOf(int roll) const { return m_pentaroFace[roll - m_hands.FirstRoll()]; }

private:
  enum PentaroBox { BoxEmpty, BoxZero, BoxFull, PentaroBoxStates };
  struct PentaroCase {
    std::array<int, ClassicRows> Prompts{};
    // [row][lower section full once this box is scored]
    std::array<std::array<int, 2>, ClassicRows> Bonus{};
  };
  void LearnFromTheGame();
  int StandardPentaroPoints(const ClassicPosition& at, int face, int row) const;

  RuleSet m_rules;
  PentaroRules m_pentaro;
  DiceMultisets m_hands{5};
  std::vector<std::array<int, ClassicRows>> m_prompts;
  std::vector<int> m_pentaroFace;
  // [face][upper box of the face filled][Pentaro box]
  std::array<std::array<std::array<PentaroCase, PentaroBoxStates>, 2>, DieFaces> m_cases{};
};
