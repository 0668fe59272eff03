// The computer's three strengths, each playing whole games of every variant
// through the game itself: the mean final total of each with its standard
// error, and the time one step of the computer's turn takes (roll, holds or
// box chosen) once the advice table is built. Each level plays two seats of
// its own against the same dice stream as the others, so where Good and
// Perfect play alike (every variant but Classic Pentaro) they score alike.
//
// bench_opponents [--games N]: 10000 games per variant unless given.
#include <QString>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "play/seated_game.h"
#include "scoring/classic_advice_table.h"
#include "silent_feedback.h"

namespace {
using Clock = std::chrono::steady_clock;

// Both hooks do nothing, which works here because PlayLevel turns animation off and calls each
// computer step itself.
class NoTimer : public GameHooks {
public:
  void StartAnimationTimer(int) override {}
  void StopAnimationTimer() override {}
};

// The end-of-game results are dropped; PlayLevel reads the totals through SeatTotal instead.
class NoRanking : public SeatHooks {
public:
  void SeatsFinished(const std::vector<SeatResult>&) override {}
};

// The order matters: main indexes its names and its easy, good, perfect check by position in this
// array.
constexpr std::array<SeatKind, 3> Levels{SeatKind::Easy, SeatKind::Good, SeatKind::Perfect};

// Running sums are enough for the mean and its error, so no single total has to be kept.
struct LevelFigures {
  double sum = 0, squares = 0;
  int games = 0;
  double stepSeconds = 0, worstStep = 0;
  long steps = 0;

  double Mean() const { return sum / games; }
  double StandardError() const {
    const double mean = Mean();
    // The sample variance divided by the number of games, with one factor of games cancelled.
    // Totals 200 and 220 give 44200 - 44100 = 100, over 1, so an error of 10. It needs at least
    // two games.
    return std::sqrt((squares / games - mean * mean) / (games - 1));
  }
};

// Members are built in the order declared, so the helpers stand before the two that take them.
// seated and game refer to each other: seated is handed game before game is constructed, so its
// constructor may keep the reference but must not use the object.
struct Table {
  SilentFeedback feedback;
  NoTimer hooks;
  NoRanking ranking;
  SeededRandom random;
  SeatedGame seated{game, hooks, ranking, feedback};
  Game game{feedback, seated, random};
  explicit Table(unsigned seed) : random(seed) {}
};

LevelFigures PlayLevel(GameVariant variant, SeatKind level, int games,
                       const std::shared_ptr<const ClassicAdviceTable>& exact) {
  // The seed depends on the variant and not on the level, which gives all three levels the same
  // dice stream.
  Table table(1000 + static_cast<unsigned>(variant));
  table.seated.computer().UseExactTable(exact);
  table.seated.SetSeats({Seat{level, QStringLiteral("A")}, Seat{level, QStringLiteral("B")}});
  Game& game = table.game;
  game.mutableState().AnimationOn = false;
  game.SetCurrentVariant(static_cast<int>(variant));
  game.SetUpSheet();
  game.SetRules();
  LevelFigures f;
  // Each seat's total counts as one game, so a round adds two. With games = 5, three rounds are
  // played and the sixth total is left out.
  while (f.games < games) {
    game.InitialiseRoutine();
    while (!table.seated.GameOver()) {
      const auto start = Clock::now();
      table.seated.PlayComputerStep(false);
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      f.stepSeconds += seconds;
      // The slowest single step is only printed; the target is tested against the mean.
      f.worstStep = std::max(f.worstStep, seconds);
      ++f.steps;
    }
    for (int seat = 0; seat < 2 && f.games < games; ++seat) {
      const double total = table.seated.SeatTotal(seat);
      f.sum += total;
      f.squares += total * total;
      ++f.games;
    }
  }
  return f;
}

std::array<LevelFigures, 3> PlayVariant(GameVariant variant, int games,
                                        const std::shared_ptr<const ClassicAdviceTable>& exact) {
  std::array<LevelFigures, 3> figures;
  for (int level = 0; level < 3; ++level)
    figures[level] = PlayLevel(variant, Levels[level], games, exact);
  return figures;
}

int GamesFromArguments(int argc, char** argv) {
  // A --games with no value after it is ignored. Text that is not a number reads as 0 and is
  // raised to 2, the least StandardError can divide by.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--games") == 0) return std::max(2, std::atoi(argv[i + 1]));
  return 10000;
}
}  // namespace

int main(int argc, char** argv) {
  const int games = GamesFromArguments(argc, argv);
  RuleSet rules;
  SetRules(rules, static_cast<int>(GameVariant::ClassicSingle));
  const auto buildStart = Clock::now();
  const auto exact =
      std::make_shared<const ClassicAdviceTable>(ClassicScoringModel(rules, PentaroRules::ThisGame));
  std::printf("Advice table built in %.2f s; its optimum %.3f\n",
              std::chrono::duration<double>(Clock::now() - buildStart).count(), exact->Expected({}));
  std::printf("%d games per variant and level; mean (standard error); us per computer step, "
              "mean / worst (target <= 50 us mean)\n",
              games);
  bool allHeld = true;
  for (int v = 0; v < VariantCount; ++v) {
    const auto variant = static_cast<GameVariant>(v);
    const auto start = Clock::now();
    const std::array<LevelFigures, 3> f = PlayVariant(variant, games, exact);
    std::printf("%s:", VariantCaption(variant).toUtf8().constData());
    const char* names[] = {"easy", "good", "perfect"};
    for (int level = 0; level < 3; ++level)
      std::printf(" %s %.3f (%.3f)", names[level], f[level].Mean(), f[level].StandardError());
    std::printf("   us/step");
    for (int level = 0; level < 3; ++level)
      std::printf(" %.1f/%.0f", 1e6 * f[level].stepSeconds / f[level].steps, 1e6 * f[level].worstStep);
    std::printf("   %.1f s\n", std::chrono::duration<double>(Clock::now() - start).count());
    const bool ordered = f[0].Mean() < f[1].Mean() && f[1].Mean() <= f[2].Mean();
    // Pooled over all steps, so a level that takes more steps weighs more: 100, 100 and 200 steps
    // at 10, 20 and 50 us give 32.5 us, not 26.7.
    const double stepMicros =
        1e6 * (f[0].stepSeconds + f[1].stepSeconds + f[2].stepSeconds) / (f[0].steps + f[1].steps + f[2].steps);
    std::printf("  easy < good <= perfect: %s; mean step %.1f us: %s", ordered ? "yes" : "NO",
                stepMicros, stepMicros <= 50 ? "within 50 us" : "OVER 50 us");
    allHeld = allHeld && ordered && stepMicros <= 50;
    if (variant == GameVariant::ClassicSingle) {
      // The reference is a literal, not read from the table, so a rule change that moves the
      // optimum means editing it here too. A mean of 254.988 with error 0.2 is +2.00 and passes.
      const double off = (f[2].Mean() - 254.588) / f[2].StandardError();
      std::printf("; perfect vs 254.588: %+.2f standard errors (%s)", off,
                  std::fabs(off) <= 3 ? "within 3" : "OUTSIDE 3");
      allHeld = allHeld && std::fabs(off) <= 3;
    }
    std::printf("\n");
  }
  std::printf("All targets %s\n", allHeld ? "held" : "NOT held");
  // The exit status is 0 even when a target is missed; only the printed text tells.
  return 0;
}
