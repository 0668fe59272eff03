// The figures the statistics window shows, worked out from the recorded
// games of one variant, one kind of play and one player (or every player).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "honour/game_record.h"

inline constexpr int RecentGamesForMean = 20;
inline constexpr int RecentGamesCharted = 50;

// The mean final score of the best play the advice knows: in Classic Pentaro
// the exact optimum from an empty sheet (254.59, bench_advice's "exact
// optimum"); in the other variants the mean the advice's own play scored over
// 10,000 games (bench_advice, "Mean final score over 10000 games", advice).
double AdvicePlayMean(GameVariant variant);
// True where that mean is the exact optimum, not the advice's own games.
bool AdvicePlayMeanIsExact(GameVariant variant);

struct Histogram {
  int First = 0;   // lower edge of the first bin
  int Width = 10;  // every bin holds First + k*Width .. First + (k+1)*Width - 1
  std::vector<int> Counts;
};
// Bins of a round width (1, 2 or 5 times a power of ten) giving at most
// `maxBins` bins from the lowest score to the highest; no bins for no scores.
Histogram HistogramOf(const std::vector<int>& scores, int maxBins = 20);

struct StatisticsFigures {
  int Games = 0;
  double MeanTotal = 0;
  int BestTotal = 0;
  double MeanOfRecent = 0;  // of the last RecentGamesForMean games (all when fewer)
  int UpperBonuses = 0;     // columns that earned the upper bonus
  int ColumnsPlayed = 0;    // games x columns of the variant
  int PentaroGames = 0;     // games in which a Pentaro was scored
  std::vector<double> BoxMeans;  // one per box of the variant, in record order
  Histogram Scores;
  // The last RecentGamesCharted final scores, oldest first, and beside each
  // the mean of every game of the selection up to and including it.
  std::vector<int> RecentTotals;
  std::vector<double> RunningMeans;
};

// The figures of the games of `variant` and `kind`, of `name` when given,
// taken in the order they were played.
StatisticsFigures FiguresOf(const std::vector<GameRecord>& games, GameVariant variant, GameKind kind,
                            const std::optional<QString>& name = std::nullopt);

// The names that played the variant, in the order of the locale, each once.
QStringList NamesOnRecord(const std::vector<GameRecord>& games, GameVariant variant);
