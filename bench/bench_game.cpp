// Whole games played headless with random holds and random boxes, per variant.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "play/game.h"
#include "silent_feedback.h"

namespace {

class NoTimer : public GameHooks {
public:
  void StartAnimationTimer(int) override {}
  void StopAnimationTimer() override {}
};

// SplitMix64: a fixed, cheap sequence, so the figure is the game's and not the
// generator's (a Mersenne Twister took a third of the run).
class FastSequence {
public:
  explicit FastSequence(std::uint64_t seed) : m_state(seed) {}
  std::uint64_t operator()() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

private:
  std::uint64_t m_state;
};

class FastSeededRandom : public DiceRandom {
public:
  void Reseed() override {}
  double Next() override { return static_cast<double>(m_sequence() >> 11) * 0x1.0p-53; }

private:
  FastSequence m_sequence{12345};
};

// Plays every turn of one game: one to three rolls with random holds, then a
// random empty box. The empty boxes are kept in a list rather than searched
// for, so the driver costs little beside the game.
void PlayOneGame(Game& game, FastSequence& choices, std::vector<int>& empty) {
  empty.clear();
  for (int col = 0; col <= game.rules().LastColumn; ++col)
    for (int row = 0; row <= game.rules().LastRow; ++row) empty.push_back(BoxIndex(row, col));
  while (!empty.empty()) {
    const int rolls = 1 + static_cast<int>(choices() % 3);
    for (int r = 0; r < rolls && game.window().RollEnabled; ++r) {
      game.RollDice();
      for (int die = 0; die <= game.LastDie(); ++die)
        if (choices() % 3 == 0) game.ToggleHold(die);
    }
    const std::size_t pick = choices() % empty.size();
    const int box = empty[pick];
    empty[pick] = empty.back();
    empty.pop_back();
    game.ClickBox(box);
  }
}

void BM_WholeGame(benchmark::State& state) {
  SilentFeedback feedback;
  NoTimer hooks;
  FastSeededRandom random;
  Game game(feedback, hooks, random);
  game.mutableState().AnimationOn = false;
  const auto variant = static_cast<GameVariant>(state.range(0));
  state.SetLabel(VariantCaption(variant).toStdString());
  game.SetCurrentVariant(static_cast<int>(variant));
  game.SetUpSheet();
  game.SetRules();
  FastSequence choices(99);
  std::vector<int> empty;
  long long totals = 0;
  for (auto _ : state) {
    game.InitialiseRoutine();
    PlayOneGame(game, choices, empty);
    if (game.state().BoxesFilled != BoxesToFill(variant)) {
      state.SkipWithError("a game stopped before its sheet was full");
      break;
    }
    totals += game.scoring().GameTotal;
    benchmark::DoNotOptimize(totals);
  }
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}

BENCHMARK(BM_WholeGame)->ArgName("variant")->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
