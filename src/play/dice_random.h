// The source of die values, injectable so tests can fix the dice.
#pragma once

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
  void Reseed() override;
  double Next() override;

private:
  std::mt19937_64 m_engine{std::random_device{}()};
  std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
};

// One die value 1..6, each equally likely.
int GetARandomNumber(DiceRandom& random);
