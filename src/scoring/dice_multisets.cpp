/*
 * Numbers every hand from empty to a whole roll, and precomputes the links between hands that
 * differ by one die. The constructor lists the hands by size, then the key lookup, then the links,
 * which need that lookup, and last the roll chances. Both sweeps rest on the numbering by size:
 * averaging walks down from the largest hands and best-kept walks up from the empty one. One
 * template serves single values and lanes alike.
 */
#include "scoring/dice_multisets.h"

#include <algorithm>

namespace {
// Three bits per face hold a count of 0..7.
int KeyOf(const FaceCounts& counts) {
  // Going from the last face down leaves face 0 in the lowest bits: two ones and a two give 2 + 1
  // * 8 = 10.
  int key = 0;
  for (int face = DieFaces - 1; face >= 0; --face) key = key * 8 + counts[face];
  return key;
}

// Deals size dice among face and the faces after it. The last face takes whatever is left, so each
// path adds exactly one hand; counts is back to zero from face on when the call returns.
void AddHandsOfSize(int size, int face, FaceCounts& counts, std::vector<FaceCounts>& out) {
  if (face == DieFaces - 1) {
    counts[face] = static_cast<std::uint8_t>(size);
    out.push_back(counts);
    counts[face] = 0;
    return;
  }
  for (int n = size; n >= 0; --n) {
    counts[face] = static_cast<std::uint8_t>(n);
    AddHandsOfSize(size - n, face + 1, counts, out);
  }
  counts[face] = 0;
}

double Factorial(int n) { return n <= 1 ? 1.0 : n * Factorial(n - 1); }
}  // namespace

DiceMultisets::DiceMultisets(int diceCount) : m_diceCount(diceCount) {
  for (int size = 0; size <= diceCount; ++size) {
    m_firstOfSize[size] = static_cast<int>(m_counts.size());
    FaceCounts counts{};
    AddHandsOfSize(size, 0, counts, m_counts);
  }
  // An end mark, so that the hands of each size run up to the start of the next.
  m_firstOfSize[diceCount + 1] = static_cast<int>(m_counts.size());

  // Keys that match no hand stay at -1.
  m_indexByKey.assign(1 << (3 * DieFaces), -1);
  for (int hand = 0; hand < Count(); ++hand) {
    m_indexByKey[KeyOf(m_counts[hand])] = hand;
    int size = 0;
    for (int n : m_counts[hand]) size += n;
    m_sizes.push_back(static_cast<std::uint8_t>(size));
  }

  m_withFace.resize(m_counts.size());
  m_oneLessStart.push_back(0);
  for (int hand = 0; hand < Count(); ++hand) {
    for (int face = 0; face < DieFaces; ++face) {
      FaceCounts counts = m_counts[hand];
      ++counts[face];
      m_withFace[hand][face] = m_sizes[hand] < diceCount ? IndexOf(counts) : -1;
      if (m_counts[hand][face] > 0) {
        // The face was raised by one above, so taking two leaves one die fewer than the hand: 3
        // becomes 4, then 2.
        counts[face] -= 2;
        m_oneLess.push_back(IndexOf(counts));
      }
    }
    // Must come before OneLess(hand), which reads the start of the next hand as its end.
    m_oneLessStart.push_back(static_cast<int>(m_oneLess.size()));
    std::array<std::int16_t, DieFaces> padded{};
    std::span<const int> smaller = OneLess(hand);
    std::copy(smaller.begin(), smaller.end(), padded.begin());
    m_oneLessPadded.push_back(padded);
  }

  const double orderings = Factorial(diceCount);
  double all = 1.0;
  for (int die = 0; die < diceCount; ++die) all *= DieFaces;
  for (int roll = FirstRoll(); roll < Count(); ++roll) {
    // The orderings that give the same roll: 1 1 2 3 4 has 120 / 2 = 60 of the 7776 throws of five
    // dice.
    double ways = orderings;
    for (int n : m_counts[roll]) ways /= Factorial(n);
    m_rollChance.push_back(ways / all);
  }
}

std::span<const int> DiceMultisets::OneLess(int hand) const {
  return std::span<const int>(m_oneLess).subspan(
      m_oneLessStart[hand], m_oneLessStart[hand + 1] - m_oneLessStart[hand]);
}

int DiceMultisets::IndexOf(const FaceCounts& counts) const {
  int size = 0;
  for (int n : counts) size += n;
  // Also keeps each count within the three bits KeyOf gives it.
  if (size > m_diceCount) return -1;
  return m_indexByKey[KeyOf(counts)];
}

int DiceMultisets::IndexOfDice(std::span<const int> values) const {
  FaceCounts counts{};
  for (int value : values) {
    if (value < 1 || value > DieFaces) return -1;
    ++counts[value - 1];
  }
  return IndexOf(counts);
}

std::vector<int> DiceMultisets::Faces(int hand) const {
  std::vector<int> faces;
  for (int face = 0; face < DieFaces; ++face)
    faces.insert(faces.end(), m_counts[hand][face], face + 1);
  return faces;
}

// Largest hands first: each mean reads hands one die larger, already done.
template <typename Value>
void DiceMultisets::AverageSweep(std::span<Value> values) const {
  for (int hand = FirstRoll() - 1; hand >= 0; --hand) {
    const std::array<int, DieFaces>& next = m_withFace[hand];
    values[hand] = (values[next[0]] + values[next[1]] + values[next[2]] + values[next[3]] +
                    values[next[4]] + values[next[5]]) *
                   (1.0 / DieFaces);
  }
}

// Smallest hands first: each best reads hands one die smaller, already done.
template <typename Value>
void DiceMultisets::BestSweep(std::span<const Value> values, std::span<Value> best) const {
  const auto larger = [](Value a, Value b) { return a > b ? a : b; };
  // Hand 1 and the padding of later hands read this entry, so it is set before the loop.
  best[0] = values[0];
  for (int hand = 1; hand < Count(); ++hand) {
    const std::array<std::int16_t, DieFaces>& smaller = m_oneLessPadded[hand];
    const Value a = larger(best[smaller[0]], best[smaller[1]]);
    const Value b = larger(best[smaller[2]], best[smaller[3]]);
    const Value c = larger(best[smaller[4]], best[smaller[5]]);
    // The smaller hands' bests already cover everything that can be kept out of them, so one step
    // down is enough.
    best[hand] = larger(larger(values[hand], a), larger(b, c));
  }
}

void DiceMultisets::AverageOverNextDie(std::span<double> values) const { AverageSweep(values); }
void DiceMultisets::AverageOverNextDie(std::span<Lanes> values) const { AverageSweep(values); }
void DiceMultisets::BestKept(std::span<const double> values, std::span<double> best) const {
  BestSweep(values, best);
}
void DiceMultisets::BestKept(std::span<const Lanes> values, std::span<Lanes> best) const {
  BestSweep(values, best);
}
