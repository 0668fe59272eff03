// Every hand of up to five or six dice as counts of each face, with the two
// sweeps a turn's look-ahead is made of: the mean over the next die rolled,
// and the best hand that can be kept out of a roll.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr int DieFaces = 6;
using FaceCounts = std::array<std::uint8_t, DieFaces>;
// Two positions worked out side by side, one in each lane of a vector.
inline constexpr int LaneCount = 2;
typedef double Lanes __attribute__((vector_size(LaneCount * sizeof(double))));
inline Lanes MaxLanes(Lanes a, Lanes b) { return a > b ? a : b; }

class DiceMultisets {
public:
  // diceCount is 5 or 6.
  explicit DiceMultisets(int diceCount);

  int DiceCount() const { return m_diceCount; }
  // Hands are numbered by size: the empty hand is 0, whole rolls come last.
  int Count() const { return static_cast<int>(m_counts.size()); }
  int FirstRoll() const { return m_firstOfSize[m_diceCount]; }
  int FirstOfSize(int size) const { return m_firstOfSize[size]; }
  int RollCount() const { return Count() - FirstRoll(); }

  const FaceCounts& Counts(int hand) const { return m_counts[hand]; }
  int Size(int hand) const { return m_sizes[hand]; }
  // The hand with one more die showing face (0..5), or -1 for a whole roll.
  int WithFace(int hand, int face) const { return m_withFace[hand][face]; }
  // The hands one die smaller, one for each face the hand shows.
  std::span<const int> OneLess(int hand) const;
  // The chance of every whole roll, in hand order from FirstRoll().
  std::span<const double> RollChances() const { return m_rollChance; }
  // -1 when counts holds more dice than a roll.
  int IndexOf(const FaceCounts& counts) const;
  int IndexOfDice(std::span<const int> values) const;
  // Probability that rolling every die gives this whole roll.
  double RollChance(int roll) const { return m_rollChance[roll - FirstRoll()]; }
  // The dice values of a hand, in rising order.
  std::vector<int> Faces(int hand) const;

  // values[hand] for every hand smaller than a roll becomes the mean of
  // values[hand + face] over the six faces: the expectation of rolling the
  // rest when keeping that hand. Whole rolls are read, never written.
  void AverageOverNextDie(std::span<double> values) const;
  // best[hand] = the largest values[sub] over every hand sub kept out of hand.
  void BestKept(std::span<const double> values, std::span<double> best) const;
  // The same sweeps for four positions at once.
  void AverageOverNextDie(std::span<Lanes> values) const;
  void BestKept(std::span<const Lanes> values, std::span<Lanes> best) const;

private:
  template <typename Value>
  void AverageSweep(std::span<Value> values) const;
  template <typename Value>
  void BestSweep(std::span<const Value> values, std::span<Value> best) const;

  int m_diceCount;
  std::vector<FaceCounts> m_counts;
  std::vector<std::uint8_t> m_sizes;
  std::array<int, 8> m_firstOfSize{};
  std::vector<std::array<int, DieFaces>> m_withFace;
  std::vector<int> m_oneLessStart;  // m_oneLess[m_oneLessStart[h] .. m_oneLessStart[h + 1])
  std::vector<int> m_oneLess;
  // Six hands one die smaller per hand, padded with the empty hand, which is
  // kept out of every hand anyway: the best-kept sweep needs no branch.
  std::vector<std::array<std::int16_t, DieFaces>> m_oneLessPadded;
  std::vector<int> m_indexByKey;
  std::vector<double> m_rollChance;
};

// Calls visit(hand, counts) for every hand that can be kept out of roll, the
// empty hand and the whole roll included.
template <typename Visit>
void ForEachKeptHand(const DiceMultisets& hands, int roll, Visit visit) {
  const FaceCounts& all = hands.Counts(roll);
  FaceCounts kept{};
  while (true) {
    visit(hands.IndexOf(kept), kept);
    int face = 0;
    while (face < DieFaces && kept[face] == all[face]) kept[face++] = 0;
    if (face == DieFaces) return;
    ++kept[face];
  }
}
