#include "play/dice_random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {
std::uint64_t SystemClock() {
  return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

ClockRandom::ClockRandom() : ClockRandom(std::random_device{}(), SystemClock) {}

ClockRandom::ClockRandom(std::uint64_t startSeed, Clock clock) : m_clock(clock), m_engine(startSeed) {}

void ClockRandom::Reseed() {
  // Mix the clock into the running state rather than replacing it, so two
  // reseeds within one clock tick still give fresh numbers.
  const std::uint64_t now = m_clock();
  std::seed_seq seq{static_cast<unsigned>(now), static_cast<unsigned>(now >> 32),
                    static_cast<unsigned>(m_engine())};
  m_engine.seed(seq);
}

double ClockRandom::Next() { return m_uniform(m_engine); }

int GetARandomNumber(DiceRandom& random) {
  const int value = static_cast<int>(std::floor(random.Next() * 6.0)) + 1;
  return std::clamp(value, 1, 6);
}
