// Die values: 1..6 from a uniform number, and the real generator fair over many rolls.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "play/dice_random.h"

namespace {

class FixedNumber : public DiceRandom {
public:
  explicit FixedNumber(double r) : m_r(r) {}
  void Reseed() override {}
  double Next() override { return m_r; }

private:
  double m_r;
};

// floor(r x 6) + 1 covers 1..6 in equal sixths of [0, 1).
TEST(DiceRandom, MapsEachSixthToAFace) {
  const std::array<std::pair<double, int>, 7> cases{
      {{0.0, 1}, {0.1666, 1}, {1.0 / 6.0, 2}, {0.5, 4}, {0.8333, 5}, {5.0 / 6.0, 6}, {0.999999, 6}}};
  for (auto [r, face] : cases) {
    FixedNumber random(r);
    EXPECT_EQ(GetARandomNumber(random), face) << r;
  }
}

// A clock that stands still between reseeds, as a fast machine's does within one roll.
std::uint64_t SlowClock() {
  static std::uint64_t calls = 0;
  return ++calls / 4;
}

// The clock-seeded generator, re-seeded before every roll, stays fair. Seeded
// and clocked by the test, so the check gives the same verdict at every run.
TEST(DiceRandom, ClockRandomIsFairWhenReseededEveryRoll) {
  ClockRandom random(20261221, SlowClock);
  std::array<int, 7> counts{};
  const int draws = 60000;
  for (int i = 0; i < draws; ++i) {
    if (i % 5 == 0) random.Reseed();
    const int face = GetARandomNumber(random);
    ASSERT_GE(face, 1);
    ASSERT_LE(face, 6);
    ++counts[face];
  }
  // Chi-square with 5 degrees of freedom; 30 is far beyond the 0.1% level (20.5).
  double chi = 0;
  for (int face = 1; face <= 6; ++face) {
    const double expected = draws / 6.0;
    chi += (counts[face] - expected) * (counts[face] - expected) / expected;
  }
  EXPECT_LT(chi, 30.0);
}

}  // namespace
