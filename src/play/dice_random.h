// The source of die values, injectable so tests can fix the dice.
#pragma once

#include <cstdint>
#include <random>

class DiceRandom {
public:
  virtual ~DiceRandom() = default;
  // Called before every roll and every animation frame.
  virtual void Reseed() = 0;
  // A uniform number r with 0 <= r < 1.
  virtual double Next() = 0;
};

// The real generator, re-seeded from the clock whenever asked.
class ClockRandom : public DiceRandom {
public:
  using Clock = std::uint64_t (*)();
  ClockRandom();
  // A fixed start and clock, so a check of the generator can be repeated exactly.
  ClockRandom(std::uint64_t startSeed, Clock clock);

  void Reseed() override;
  double Next() override;

private:
  Clock m_clock;
  std::mt19937_64 m_engine;
  std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
};

// A generator that runs from one fixed seed and ignores Reseed(), so a run of
// games (a benchmark, a test of whole games) is the same every time.
class SeededRandom : public DiceRandom {
public:
  explicit SeededRandom(unsigned seed) : m_engine(seed) {}
  void Reseed() override {}
  double Next() override { return m_uniform(m_engine); }

private:
  std::mt19937 m_engine;
  std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
};

// One die value 1..6, each equally likely.
int GetARandomNumber(DiceRandom& random);
