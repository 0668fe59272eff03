/*
 * Turns a list of recorded games into the numbers a statistics view needs. FiguresOf filters the
 * games in one pass, gathering sums and the list of totals, then derives the means from them and
 * hands the totals to HistogramOf for binning. NamesOnRecord scans the same kind of list for the
 * distinct players of a variant. Nothing is kept between calls, and the order of the games
 * matters, because the recent figures come from the end of the list.
 */
#include "honour/statistics_figures.h"

#include <QCollator>
#include <QSet>

#include <algorithm>

double AdvicePlayMean(GameVariant variant) {
  switch (variant) {
    case GameVariant::ClassicSingle: return 254.59;
    case GameVariant::ClassicTriple: return 1615.02;
    case GameVariant::SixDiceSingle: return 393.58;
    case GameVariant::SixDiceTriple: return 2630.83;
  }
  return 0;
}

bool AdvicePlayMeanIsExact(GameVariant variant) { return variant == GameVariant::ClassicSingle; }

Histogram HistogramOf(const std::vector<int>& scores, int maxBins) {
  Histogram h;
  if (scores.empty()) return h;
  const auto [low, high] = std::minmax_element(scores.begin(), scores.end());
  // Counts the bins touched when edges lie on multiples of the width. It is at least 1, so maxBins
  // must be too or the search below would not end.
  auto binsAt = [&](int width) { return *high / width - *low / width + 1; };
  // Widths 1, 2, 5, 10, 20, 50, 100...
  static constexpr int steps[] = {1, 2, 5};
  h.Width = 1;
  // Scores from 183 to 412 need 24 bins at width 10 but 12 at width 20, so 20 is taken, with First
  // at 180.
  for (int k = 0, power = 1; binsAt(h.Width) > maxBins; ++k) {
    if (k == 3) k = 0, power *= 10;
    h.Width = steps[k] * power;
  }
  h.First = *low / h.Width * h.Width;
  h.Counts.assign(static_cast<std::size_t>((*high - h.First) / h.Width + 1), 0);
  for (int score : scores) ++h.Counts[static_cast<std::size_t>((score - h.First) / h.Width)];
  return h;
}

StatisticsFigures FiguresOf(const std::vector<GameRecord>& games, GameVariant variant, GameKind kind,
                            const std::optional<QString>& name) {
  StatisticsFigures f;
  const int boxes = BoxesToFill(variant);
  std::vector<double> boxSums(static_cast<std::size_t>(boxes), 0.0);
  std::vector<int> totals;
  totals.reserve(games.size() / VariantCount + 1);
  double sum = 0;
  for (const GameRecord& game : games) {
    // Without a name every player's games count; an empty name that is given still filters.
    if (game.Variant != variant || !game.IsKind(kind) || (name && game.Name != *name)) continue;
    ++f.Games;
    sum += game.Total;
    f.BestTotal = std::max<int>(f.BestTotal, game.Total);
    f.UpperBonuses += game.UpperBonuses;
    f.PentaroGames += game.PentaroScored ? 1 : 0;
    for (int k = 0; k < boxes; ++k) boxSums[static_cast<std::size_t>(k)] += game.Boxes[k];
    totals.push_back(game.Total);
  }
  // Leaves before the divisions by the number of games; BoxMeans and the histogram stay empty.
  if (f.Games == 0) return f;
  f.ColumnsPlayed = f.Games * RecordedColumns(variant);
  f.MeanTotal = sum / f.Games;
  for (double s : boxSums) f.BoxMeans.push_back(s / f.Games);
  const std::size_t recent = std::min<std::size_t>(totals.size(), RecentGamesForMean);
  double recentSum = 0;
  for (std::size_t i = totals.size() - recent; i < totals.size(); ++i) recentSum += totals[i];
  f.MeanOfRecent = recentSum / static_cast<double>(recent);
  // The running means of the charted games, worked back from the whole sum.
  const std::size_t charted = std::min<std::size_t>(totals.size(), RecentGamesCharted);
  const std::size_t first = totals.size() - charted;
  f.RecentTotals.assign(totals.begin() + static_cast<std::ptrdiff_t>(first), totals.end());
  // With 60 games and 50 charted, this falls to the sum of the first 10, so the first running mean
  // divides by 11.
  double before = sum;
  for (std::size_t i = first; i < totals.size(); ++i) before -= totals[i];
  for (std::size_t i = first; i < totals.size(); ++i) {
    before += totals[i];
    f.RunningMeans.push_back(before / static_cast<double>(i + 1));
  }
  f.Scores = HistogramOf(totals);
  return f;
}

QStringList NamesOnRecord(const std::vector<GameRecord>& games, GameVariant variant) {
  QSet<QString> seen;
  QStringList names;
  // A player's games come in runs: a name like the one before is seen already.
  const QString* last = nullptr;
  for (const GameRecord& game : games) {
    if (game.Variant != variant || (last && game.Name == *last)) continue;
    // Points into games, which stays unchanged here, so no name is copied.
    last = &game.Name;
    if (!seen.contains(game.Name)) {
      seen.insert(game.Name);
      names << game.Name;
    }
  }
  QCollator collator;
  std::sort(names.begin(), names.end(), collator);
  return names;
}
