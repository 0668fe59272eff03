/*
 * Turns a set of dice into the points each row would give, for either the classic five-dice sheet
 * or the six-dice sheet. EvaluateRoll checks the sheet and the dice, counts the faces and lets
 * EvaluateFaces fill the rows that depend on single faces. A straight finder and a finishing step
 * for that sheet then add the combinations. The steps share one Working and must run in this
 * order, since each reads what earlier ones left there or in the prompts. The classic path also
 * reads the score sheet, to decide on the joker and the Pentaro bonus.
 */
#include "scoring/evaluation.h"

namespace {
constexpr int FaceKinds = 6;

// What one evaluation learns about the dice on its way to the prompts. It
// lives on the stack of EvaluateRoll, so an evaluation costs no allocation.
struct Working {
  std::array<int, FaceKinds> FaceCounts{};
  // Points of all faces shown at least twice: 3 3 5 5 5 1 gives 6 + 15 = 21.
  int MatchedSum = 0;
  // Faces shown exactly twice, though the classic joker adds one.
  int PairCount = 0;
  // Faces shown three times or more, so four alike count here too.
  int TripleCount = 0;
  bool HasFourOfAKind = false;
  bool HasFiveOfAKind = false;
  bool HasSmallStraight = false;
  bool HasStraight = false;
  bool HasLowStraight = false;
  bool HasHighStraight = false;
  bool HasFullStraight = false;
  int RunLength = 0;
  int EmptyPentaroBoxes = 0;
  int ZeroPentaroBoxes = 0;
};

bool IsSixDiceSheet(const RuleSet& rules) { return rules.LastDie == 5 && rules.LastRow == 19; }
bool IsClassicSheet(const RuleSet& rules) { return rules.LastDie == 4 && rules.LastRow == 12; }

// A die that never rolled reads 0; counting it would index outside the faces.
bool DiceAreRolled(const RuleSet& rules, std::span<const int> dice) {
  // Dice beyond LastDie are allowed and ignored; too few count as not rolled.
  if (dice.size() <= static_cast<std::size_t>(rules.LastDie)) return false;
  for (int die = 0; die <= rules.LastDie; ++die)
    if (dice[die] < 1 || dice[die] > FaceKinds) return false;
  return true;
}

void ClearPrompts(int lastRow, PromptValues& prompts) {
  for (int row = 0; row <= lastRow; ++row) prompts[row] = 0;
}

void CountFaces(const RuleSet& rules, std::span<const int> dice, PromptValues& prompts,
                Working& w) {
  // The old prompts must go first, because EvaluateFaces adds to the Three of a Kind and Chance
  // rows.
  ClearPrompts(rules.LastRow, prompts);
  for (int die = 0; die <= rules.LastDie; ++die) ++w.FaceCounts[dice[die] - 1];
}

void EvaluateFaces(const RuleSet& rules, PromptValues& prompts, PentaroFacts& facts, Working& w) {
  const bool classic = rules.IsClassic();
  for (int face = 0; face < FaceKinds; ++face) {
    const int n = w.FaceCounts[face];
    const int points = (face + 1) * n;
    prompts[face] = points;
    if (n >= 2) {
      w.MatchedSum += points;
      if (n == 2) ++w.PairCount;
    }
    if (n >= 3) {
      // Six dice can hold two triples, so this adds up: 2 2 2 5 5 5 gives 6 + 15 = 21. On the
      // classic sheet the finishing step replaces it with the sum of all dice.
      prompts[rules.RowThreeOfAKind] += points;
      ++w.TripleCount;
    }
    if (n >= 4) {
      w.HasFourOfAKind = true;
      prompts[rules.RowFourOfAKind] = points;
    }
    if (n >= 5) {
      // Five alike are a Pentaro on the classic sheet. On the six-dice sheet they have a row of
      // their own and a Pentaro takes all six.
      if (classic) {
        facts.PentaroInRoll = true;
        facts.PentaroFace = face;
      } else {
        prompts[rules.RowFiveOfAKind] = points;
        w.HasFiveOfAKind = true;
        if (n == 6) {
          facts.PentaroInRoll = true;
          facts.PentaroFace = face;
        }
      }
    }
    prompts[rules.RowChance] += points;
  }
}

// The working values start from zero at every evaluation, never from the last one.
void ClearEvaluation(Working& w) { w = Working{}; }

void FindClassicStraights(Working& w) {
  w.RunLength = 0;
  for (int face = 0; face < FaceKinds; ++face) {
    if (w.FaceCounts[face] == 0) {
      w.RunLength = 0;
      continue;
    }
    ++w.RunLength;
    // A flag stays set when the run breaks later: 1 2 3 4 6 reaches 4 at the four, then starts
    // again at the six. A run of 5 has passed 4, so it sets both flags.
    if (w.RunLength == 4) w.HasSmallStraight = true;
    if (w.RunLength == 5) w.HasStraight = true;
  }
}

// Every column counts, the hidden ones of a single sheet too: they stay empty.
void ScanPentaroRow(const RuleSet& rules, const ScoreSheet& sheet, PentaroFacts& facts,
                    Working& w) {
  // Adds to facts.ScoredPentaroBoxes, which EvaluateRoll has set to zero for this roll.
  for (int column = 0; column < SheetColumns; ++column) {
    const Cell& box = sheet.StoredResult[BoxIndex(rules.RowPentaro, column)];
    if (!box)
      ++w.EmptyPentaroBoxes;
    else if (*box == 0)
      ++w.ZeroPentaroBoxes;
    else
      ++facts.ScoredPentaroBoxes;
  }
}

// Judges the face of the last Pentaro, which may be an earlier roll's; only a
// roll that shows a Pentaro acts on the answer.
void CheckPentaroFaceBoxes(const RuleSet& rules, const ScoreSheet& sheet, PentaroFacts& facts) {
  const int face = facts.PentaroFace;
  // Before any Pentaro has been seen there may be no valid face, and it must not reach BoxIndex.
  if (face < 0 || face >= FaceKinds) {
    facts.PentaroFaceBoxesFilled = false;
    return;
  }
  const int lastColumn = rules.LastColumn == 0 ? 0 : SheetColumns - 1;
  bool filled = true;
  for (int column = 0; column <= lastColumn; ++column)
    if (!sheet.StoredResult[BoxIndex(face, column)]) filled = false;
  facts.PentaroFaceBoxesFilled = filled;
}

void FinishClassicEvaluation(const RuleSet& rules, PromptValues& prompts, PentaroFacts& facts,
                             Working& w) {
  if (facts.PentaroInRoll) {
    prompts[rules.RowPentaro] = rules.PentaroScore;
    // A single sheet lets the joker in before its Pentaro box is filled.
    const bool pentaroRowDone = w.EmptyPentaroBoxes == 0 || rules.LastColumn == 0;
    if (pentaroRowDone && facts.PentaroFaceBoxesFilled) {
      w.HasFourOfAKind = true;
      w.HasSmallStraight = true;
      w.HasStraight = true;
      // Five alike count as a triple but not as a pair, so without this the joker could not score
      // Full House.
      ++w.PairCount;
      ++w.TripleCount;
    }
    // A zeroed Pentaro box closes the bonus; once open it stays open all game.
    if (facts.ScoredPentaroBoxes > 0 && w.ZeroPentaroBoxes == 0) facts.PentaroBonusOpen = true;
  }
  // Classic Three and Four of a Kind take the sum of all dice: 4 4 4 2 1 had 12 from its fours and
  // now gives 15.
  const int sum = prompts[rules.RowChance];
  if (w.TripleCount > 0) prompts[rules.RowThreeOfAKind] = sum;
  if (w.HasFourOfAKind) prompts[rules.RowFourOfAKind] = sum;
  if (w.PairCount > 0 && w.TripleCount > 0) prompts[rules.RowFullHouse] = rules.FullHouseScore;
  if (w.HasSmallStraight) prompts[rules.RowSmallStraight] = rules.SmallStraightScore;
  if (w.HasStraight) prompts[rules.RowStraight] = rules.StraightScore;
  ClearEvaluation(w);
}

void FindSixDiceStraights(Working& w) {
  int lowFaces = 0;
  for (int face = 0; face < 5; ++face)
    if (w.FaceCounts[face] > 0) ++lowFaces;
  w.HasLowStraight = lowFaces == 5;
  w.HasFullStraight = w.HasLowStraight && w.FaceCounts[5] > 0;
  int highFaces = 0;
  for (int face = 1; face < FaceKinds; ++face)
    if (w.FaceCounts[face] > 0) ++highFaces;
  // All six faces also hold the five high ones, so the full straight is ruled out here; 2 3 4 5 6
  // 6 is a high straight.
  w.HasHighStraight = highFaces == 5 && !w.HasFullStraight;
}

void FinishSixDiceEvaluation(const RuleSet& rules, PromptValues& prompts, const PentaroFacts& facts,
                             Working& w) {
  const int m = w.MatchedSum;
  const bool sixAlike = facts.PentaroInRoll;
  // Four alike make two pairs by themselves, as do two triples or a triple beside a pair.
  const bool twoPair = w.PairCount >= 2 || (w.PairCount >= 1 && w.TripleCount >= 1) ||
                       w.TripleCount == 2 || w.HasFourOfAKind;
  // Three different pairs, four alike with a pair, or six alike split into pairs.
  const bool threePair = w.PairCount == 3 || (w.HasFourOfAKind && w.PairCount == 1) || sixAlike;
  // TripleCount includes four alike, so 4 4 4 4 2 2 passes the first test as well; five or six
  // alike pass through HasFiveOfAKind.
  const bool hut =
      (w.PairCount == 1 && w.TripleCount == 1) || w.TripleCount == 2 || w.HasFiveOfAKind;
  const bool house = w.TripleCount == 2 || sixAlike;
  const bool tower = (w.HasFourOfAKind && w.PairCount == 1) || sixAlike;

  // Takes every matched die, not just the best pair: 3 3 5 5 1 2 gives 16. With no face shown
  // twice it is 0.
  prompts[rules.RowOnePair] = m;
  prompts[rules.RowTwoPair] = twoPair ? m : 0;
  prompts[rules.RowThreePair] = threePair ? m : 0;
  prompts[rules.RowHut] = hut ? m : 0;
  prompts[rules.RowHouse] = house ? m : 0;
  prompts[rules.RowTower] = tower ? m : 0;

  prompts[rules.RowLowStraight] = w.HasLowStraight ? rules.LowStraightScore : 0;
  prompts[rules.RowHighStraight] = w.HasHighStraight ? rules.HighStraightScore : 0;
  prompts[rules.RowFullStraight] = 0;
  // All six faces fill every straight row at the full straight's score.
  if (w.HasFullStraight) {
    prompts[rules.RowLowStraight] = rules.FullStraightScore;
    prompts[rules.RowHighStraight] = rules.FullStraightScore;
    prompts[rules.RowFullStraight] = rules.FullStraightScore;
  }

  if (sixAlike) prompts[rules.RowPentaro] = rules.PentaroScore;
  ClearEvaluation(w);
}
}  // namespace

// Returns whether the roll shows a Pentaro, so false does not mean that nothing scores. The sheet
// is only read. facts belongs to the caller and carries PentaroFace and PentaroBonusOpen from one
// roll to the next; only the two fields set first are renewed each time.
bool EvaluateRoll(const RuleSet& rules, std::span<const int> dice, const ScoreSheet& sheet,
                  PromptValues& prompts, PentaroFacts& facts) {
  facts.PentaroInRoll = false;
  facts.ScoredPentaroBoxes = 0;
  const bool classic = IsClassicSheet(rules);
  if (!classic && !IsSixDiceSheet(rules)) {
    // No sheet in force yet: nothing can be scored.
    prompts.fill(0);
    return false;
  }
  if (!DiceAreRolled(rules, dice)) {
    // Clears just the rows of the sheet in force, while the branch above has no valid LastRow to
    // go by and clears them all.
    ClearPrompts(rules.LastRow, prompts);
    return false;
  }

  Working w;
  CountFaces(rules, dice, prompts, w);
  EvaluateFaces(rules, prompts, facts, w);
  if (classic) {
    FindClassicStraights(w);
    ScanPentaroRow(rules, sheet, facts, w);
    CheckPentaroFaceBoxes(rules, sheet, facts);
    FinishClassicEvaluation(rules, prompts, facts, w);
  } else {
    FindSixDiceStraights(w);
    FinishSixDiceEvaluation(rules, prompts, facts, w);
  }
  return facts.PentaroInRoll;
}
