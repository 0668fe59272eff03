// Whole games played headless with random holds and random boxes, per variant.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "play/game.h"
#include "silent_feedback.h"

namespace {

class NoTimer : public GameHooks {
public:
  void StartAnimationTimer(int) override {}
  void StopAnimationTimer() override {}
};

class SeededRandom : public DiceRandom {
public:
  void Reseed() override {}
  double Next() override { return m_uniform(m_engine); }

private:
  std::mt19937 m_engine{12345};
  std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
};

void PlayOneGame(Game& game, std::mt19937& choices) {
  const int boxes = game.rules().LastTurn + 1;
  const int rows = game.rules().LastRow + 1;
  const int columns = game.rules().LastColumn + 1;
  std::vector<int> empty;
  for (int turn = 0; turn < boxes; ++turn) {
    const int rolls = 1 + static_cast<int>(choices() % 3);
    for (int r = 0; r < rolls && game.window().RollEnabled; ++r) {
      game.RollDice();
      for (int die = 0; die <= game.LastDie(); ++die)
        if (choices() % 3 == 0) game.ToggleHold(die);
    }
    empty.clear();
    for (int col = 0; col < columns; ++col)
      for (int row = 0; row < rows; ++row)
        if (!game.sheet().Box(row, col)) empty.push_back(BoxIndex(row, col));
    game.ClickBox(empty[choices() % empty.size()]);
  }
}

void BM_WholeGame(benchmark::State& state) {
  SilentFeedback feedback;
  NoTimer hooks;
  SeededRandom random;
  Game game(feedback, hooks, random);
  game.mutableState().AnimationOn = false;
  game.SetCurrentVariant(static_cast<int>(state.range(0)));
  game.SetUpSheet();
  game.SetRules();
  std::mt19937 choices(99);
  long long totals = 0;
  for (auto _ : state) {
    game.InitialiseRoutine();
    PlayOneGame(game, choices);
    totals += game.scoring().GameTotal;
    benchmark::DoNotOptimize(totals);
  }
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}

BENCHMARK(BM_WholeGame)->ArgName("variant")->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
