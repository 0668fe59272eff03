/*
 * Answers what a roll earns in a box, and which position follows, from tables filled once in the
 * constructor. Filling them plays each whole roll, and each Pentaro situation, through
 * EvaluateRoll and ScoreBox on throwaway sheets. Score then takes the box points and Pentaro bonus
 * from PointsInBox, adds the upper bonus and moves the position on. Score does not ask MayScore,
 * so a caller must check that first.
 */
#include "scoring/classic_scoring_model.h"

#include <algorithm>

#include "scoring/evaluation.h"
#include "scoring/scoring.h"

namespace {
// Lets ScoreBox run hundreds of trial scorings in LearnFromTheGame without sounds or messages, and
// answers No to whatever it asks.
class NoFeedback : public Feedback {
public:
  void PlaySoundEvent(SoundEvent) override {}
  void ShowMessage(const QString&, const QString&) override {}
  Answer Ask(const QString&, const QString&, QuestionButtons) override { return Answer::No; }
};

constexpr std::uint16_t LowerRowsMask = ClassicAllFilled & ~((1u << UpperRows) - 1);

bool IsFilled(const ClassicPosition& at, int row) { return (at.Filled >> row) & 1u; }
}  // namespace

ClassicScoringModel::ClassicScoringModel(const RuleSet& rules, PentaroRules pentaro)
    : m_rules(rules), m_pentaro(pentaro) {
  // m_rules is a copy, so the caller's rules keep their columns. This must precede
  // LearnFromTheGame: with LastColumn at 0 the evaluation looks at one column of the face's boxes
  // and lets the joker in without a full Pentaro row.
  m_rules.LastColumn = 0;
  LearnFromTheGame();
}

// Every prompt and every Pentaro bonus comes from the game's own evaluation
// and scoring, so the advice can never disagree with what the sheet will say.
void ClassicScoringModel::LearnFromTheGame() {
  NoFeedback silent;
  const ScoreSheet empty;
  for (int roll = m_hands.FirstRoll(); roll < m_hands.Count(); ++roll) {
    const std::vector<int> dice = m_hands.Faces(roll);
    PromptValues prompts{};
    // Fresh facts for each roll, because EvaluateRoll leaves PentaroFace as it was when the roll
    // shows no Pentaro.
    PentaroFacts facts;
    EvaluateRoll(m_rules, dice, empty, prompts, facts);
    std::array<int, ClassicRows> row{};
    std::copy_n(prompts.begin(), ClassicRows, row.begin());
    m_prompts.push_back(row);
    m_pentaroFace.push_back(facts.PentaroInRoll ? facts.PentaroFace : -1);
  }

  for (int face = 0; face < DieFaces; ++face) {
    const std::vector<int> dice(5, face + 1);
    for (int faceFilled = 0; faceFilled < 2; ++faceFilled) {
      for (int box = 0; box < PentaroBoxStates; ++box) {
        ScoreSheet sheet;
        // A zero counts as filled, and the face index is also the row of its upper box.
        if (faceFilled) sheet.Box(face, 0) = 0;
        if (box == BoxZero) sheet.Box(m_rules.RowPentaro, 0) = 0;
        if (box == BoxFull) sheet.Box(m_rules.RowPentaro, 0) = int(m_rules.PentaroScore);
        PentaroCase& c = m_cases[face][faceFilled][box];
        PromptValues prompts{};
        PentaroFacts facts;
        EvaluateRoll(m_rules, dice, sheet, prompts, facts);
        std::copy_n(prompts.begin(), ClassicRows, c.Prompts.begin());
        for (int row = 0; row < ClassicRows; ++row) {
          for (int lowerFull = 0; lowerFull < 2; ++lowerFull) {
            ScoringState state;
            state.Sheet = sheet;
            const int lowerRows = ClassicRows - UpperRows;
            // Counts the boxes before the trial. A lower row is itself the last one open, hence
            // one less: with six upper rows, 7 for an upper row and 6 for a lower one.
            state.LowerBoxesFilled = lowerFull ? (row < UpperRows ? lowerRows : lowerRows - 1) : 0;
            ScoreBox(state, m_rules, prompts, facts, row, silent);
            c.Bonus[row][lowerFull] = CellValue(state.Sheet.PntrBonus[0]);
          }
        }
      }
    }
  }
}

ClassicPosition ClassicScoringModel::PositionOf(const ScoreSheet& sheet) const {
  ClassicPosition at;
  int upper = 0;
  for (int row = 0; row < ClassicRows; ++row) {
    const Cell& box = sheet.Box(row, 0);
    if (!box) continue;
    at.Filled |= static_cast<std::uint16_t>(1u << row);
    if (row < UpperRows) upper += *box;
  }
  // Points past the threshold change nothing, so they share one position.
  // ClassicAdviceTable::IndexOf gives the total six bits, so it must stay within 63.
  at.UpperTotal = std::clamp(upper, 0, Threshold());
  const Cell& pentaro = sheet.Box(m_rules.RowPentaro, 0);
  at.PentaroFull = pentaro && *pentaro > 0;
  return at;
}

bool ClassicScoringModel::MayScore(const ClassicPosition& at, int roll, int row) const {
  if (row < 0 || row >= ClassicRows || IsFilled(at, row)) return false;
  const int face = PentaroFaceOf(roll);
  if (m_pentaro != PentaroRules::StandardForcedJoker || face < 0 ||
      !IsFilled(at, m_rules.RowPentaro))
    return true;
  // A second Pentaro of fours (face 3) must go to row 3 while that is open, then to an open lower
  // box, and to an open upper box once the lower section is full.
  if (!IsFilled(at, face)) return row == face;
  const bool lowerOpen = (at.Filled & LowerRowsMask) != LowerRowsMask;
  return lowerOpen ? row >= UpperRows : true;
}

int ClassicScoringModel::UpperBonusFor(int before, int points) const {
  // Pays only on the crossing: with a threshold of 63, 60 plus 4 earns the bonus and 63 plus 4
  // does not.
  return before < Threshold() && before + points >= Threshold() ? int(m_rules.UpperBonusScore) : 0;
}

// Box points and bonus of a Pentaro under the family's usual rules.
int ClassicScoringModel::StandardPentaroPoints(const ClassicPosition& at, int face,
                                               int row) const {
  // These prompts were learned with the face's upper box open, so they hold no joker scores; the
  // joker is added below.
  const std::array<int, ClassicRows>& base = m_cases[face][0][BoxEmpty].Prompts;
  if (!IsFilled(at, m_rules.RowPentaro)) return base[row];
  const bool joker = m_pentaro == PentaroRules::StandardForcedJoker || IsFilled(at, face);
  int points = base[row];
  if (joker && row == m_rules.RowFullHouse) points = m_rules.FullHouseScore;
  if (joker && row == m_rules.RowSmallStraight) points = m_rules.SmallStraightScore;
  if (joker && row == m_rules.RowStraight) points = m_rules.StraightScore;
  return points;
}

BoxPoints ClassicScoringModel::PointsInBox(const ClassicPosition& at, int roll, int row) const {
  const int face = PentaroFaceOf(roll);
  if (face < 0) return {Prompt(roll, row), 0};
  if (m_pentaro != PentaroRules::ThisGame) {
    const bool bonus = IsFilled(at, m_rules.RowPentaro) && at.PentaroFull;
    return {StandardPentaroPoints(at, face, row), bonus ? PentaroBonusStep : 0};
  }
  const PentaroBox box = !IsFilled(at, m_rules.RowPentaro) ? BoxEmpty
                         : at.PentaroFull                  ? BoxFull
                                                           : BoxZero;
  const PentaroCase& c = m_cases[face][IsFilled(at, face) ? 1 : 0][box];
  // Bonus is indexed by the lower section as it stands after scoring, so row's own bit is
  // included.
  const std::uint16_t after = at.Filled | static_cast<std::uint16_t>(1u << row);
  const bool lowerFull = (after & LowerRowsMask) == LowerRowsMask;
  return {c.Prompts[row], c.Bonus[row][lowerFull ? 1 : 0]};
}

ClassicOutcome ClassicScoringModel::Score(const ClassicPosition& at, int roll, int row) const {
  const BoxPoints points = PointsInBox(at, roll, row);
  ClassicOutcome out;
  out.Next = at;
  out.Next.Filled |= static_cast<std::uint16_t>(1u << row);
  out.Points = points.Box + points.PentaroBonus;
  if (row < UpperRows) {
    out.Points += UpperBonusFor(at.UpperTotal, points.Box);
    // The bonus line above needs the total before this box. The Pentaro bonus stays out of the
    // upper total.
    out.Next.UpperTotal = std::min(Threshold(), at.UpperTotal + points.Box);
  }
  if (row == m_rules.RowPentaro) out.Next.PentaroFull = points.Box > 0;
  return out;
}
