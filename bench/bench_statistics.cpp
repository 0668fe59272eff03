// The statistics with 100,000 games on record:
//   - opening the window (the module loaded, every file read, the figures
//     worked out, the first tab drawn), in a fresh process each round, beside
//     the game's own warm start (exec to first painted frame) in the same run;
//   - recording one game at the end of a game, beside the 1 ms it may cost.
// Prints the medians and both ratios.
//
// Run: build/bin/bench_statistics [rounds]   (default 9 rounds; offscreen)
// To profile: bench_statistics --fill <folder>, then bench_statistics --open <folder>.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "median.h"
#include "silent_feedback.h"
#include "shared/file_store.h"
#include "honour/statistics_file.h"
#include "honour/statistics_loader.h"
#include "honour/statistics_store.h"

namespace {

constexpr int kGamesOnRecord = 100000;
constexpr char kProbe[] = "TARVO_PENTARO_EXIT_AFTER_FIRST_FRAME";

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A game as played: the four variants in turn, three players, scores that vary.
GameRecord MadeUpGame(int i) {
  GameRecord g;
  g.Date = QDate(2020, 1, 1).addDays(i / 50);
  g.Variant = static_cast<GameVariant>(i % VariantCount);
  static const QString names[] = {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Stranger")};
  g.Name = names[(i / 7) % 3];
  g.Advised = i % 11 == 0;
  int total = 0;
  for (int k = 0; k < g.BoxCount(); ++k) {
    g.Boxes[k] = static_cast<qint16>((i * 31 + k * 17) % 30);
    total += g.Boxes[k];
  }
  g.Total = static_cast<qint16>(total);
  g.UpperBonuses = static_cast<qint8>(i % 3 == 0);
  g.PentaroScored = i % 4 == 0;
  return g;
}

void FillRecord(const QString& folder) {
  std::vector<GameRecord> file;
  for (int i = 0, number = 1; i < kGamesOnRecord; ++i) {
    file.push_back(MadeUpGame(i));
    if (static_cast<int>(file.size()) == GamesPerStatisticsFile || i + 1 == kGamesOnRecord) {
      ReplaceFileWhole(folder + QLatin1Char('/') + StatisticsFileName(number++), WriteStatisticsFile(file));
      file.clear();
    }
  }
}

// Sees the window's first paint: its first frame is then on the screen.
struct FirstPaint : QObject {
  bool seen = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) seen = true;
    return false;
  }
};

// In the child: from the menu's click to the first tab on the screen, with
// the time of each part: the module (Qt Charts with it), the files, the window.
int OpenOnce(const QString& folder) {
  SilentFeedback feedback;
  // The game's window is on the screen when its menu is clicked: the fonts
  // and the style are up already.
  QWidget parent;
  QLabel text(QStringLiteral("Tarvo Pentaro: Roll 'em, Scores, New Game"), &parent);
  parent.resize(400, 300);
  parent.show();
  parent.grab();
  QApplication::processEvents();
  const long long start = NowNs();
  // As the game does it: the files are read while the module's file is checked.
  StatisticsStore store(folder);
  long long read = 0;
  const StatisticsModule& module = LoadStatisticsModule({}, [&] {
    store.LoadAll(feedback);
    read = NowNs();
  });
  if (!module.Create) {
    std::fprintf(stderr, "no module: %s\n", qPrintable(module.Problem));
    return 1;
  }
  const long long loaded = NowNs();
  QDialog* window = module.Create(&store.Games(), 0, &parent);
  const long long made = NowNs();
  FirstPaint painted;
  window->installEventFilter(&painted);
  window->show();
  while (!painted.seen) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const long long end = NowNs();
  std::printf("open-ms %.3f files-ms %.3f module-ms %.3f build-ms %.3f paint-ms %.3f games %zu\n",
              (end - start) / 1e6, (read - start) / 1e6, (loaded - read) / 1e6, (made - loaded) / 1e6,
              (end - made) / 1e6, store.Games().size());
  return 0;
}

// The figure after `tag` in the child's output; `parts`, when given, gets
// the four figures of the opening's parts from the same line.
std::optional<double> ChildFigure(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                                  const QByteArray& tag, bool fromStderr, long long* started = nullptr,
                                  std::vector<double>* parts = nullptr) {
  QProcess process;
  process.setProcessEnvironment(env);
  const long long t0 = NowNs();
  if (started) *started = t0;
  process.start(program, args);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return std::nullopt;
  const QByteArray out = fromStderr ? process.readAllStandardError() : process.readAllStandardOutput();
  for (const QByteArray& line : out.split('\n'))
    if (line.startsWith(tag)) {
      const QList<QByteArray> words = line.mid(tag.size()).split(' ');
      const QByteArray value = words.first();
      for (int k = 0; parts && k < 4 && 2 + 2 * k < words.size(); ++k) parts[k].push_back(words[2 + 2 * k].toDouble());
      if (fromStderr) return (value.toLongLong() - t0) / 1e6;  // a moment on the shared clock
      return value.toDouble();
    }
  return std::nullopt;
}

// The end of a game's part: the game joins memory and its file goes to the
// worker. `flushMs` is how long the last of those saves still took after the
// last game, which the program's end waits for.
double RecordingMs(const QString& folder, double* firstMs, double* flushMs) {
  SilentFeedback feedback;
  StatisticsStore store(folder);
  // As the game does once its first frame is shown.
  store.OpenNewestFile(feedback);
  std::vector<double> ms;
  for (int i = 0; i < 201; ++i) {
    const GameRecord game = MadeUpGame(kGamesOnRecord + i);
    QElapsedTimer timer;
    timer.start();
    store.Record(game, feedback);
    const double taken = timer.nsecsElapsed() / 1e6;
    if (i == 0) *firstMs = taken;
    else ms.push_back(taken);
  }
  QElapsedTimer timer;
  timer.start();
  store.Flush();
  *flushMs = timer.nsecsElapsed() / 1e6;
  return Median(ms);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && QByteArray(argv[1]) == "--open") {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return OpenOnce(QString::fromLocal8Bit(argv[2]));
  }
  QCoreApplication app(argc, argv);
  if (argc == 3 && QByteArray(argv[1]) == "--fill") {  // a record to profile the opening on
    FillRecord(QString::fromLocal8Bit(argv[2]));
    return 0;
  }
  const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 9;
  const QString self = QCoreApplication::applicationFilePath();
  const QString game = QCoreApplication::applicationDirPath() + QStringLiteral("/tarvo-pentaro");

  QTemporaryDir data;
  const QString folder = data.path() + QStringLiteral("/tarvo-pentaro");
  QDir().mkpath(folder);
  FillRecord(folder);

  QTemporaryDir runtime;
  QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
  // The game's first start in that folder makes its other files (untimed).
  {
    QProcessEnvironment settle = env;
    settle.insert(QLatin1String(kProbe), QStringLiteral("settle"));
    QProcess first;
    first.setProcessEnvironment(settle);
    first.start(game, {});
    first.waitForFinished(10000);
  }
  QProcessEnvironment probe = env;
  probe.insert(QLatin1String(kProbe), QStringLiteral("1"));

  std::vector<double> starts, opens;
  std::vector<double> parts[4];  // files, module, window built, first paint
  ChildFigure(game, {}, probe, "first-frame ", true);  // caches warmed
  ChildFigure(self, {QStringLiteral("--open"), folder}, env, "open-ms ", false);
  for (int round = 0; round < rounds; ++round) {
    if (auto s = ChildFigure(game, {}, probe, "first-frame ", true)) starts.push_back(*s);
    if (auto o = ChildFigure(self, {QStringLiteral("--open"), folder}, env, "open-ms ", false, nullptr, parts))
      opens.push_back(*o);
  }
  double firstRecord = 0, flush = 0;
  const double record = RecordingMs(folder, &firstRecord, &flush);

  std::printf("%d games on record (the four variants in turn), offscreen, %d rounds taking turns\n",
              kGamesOnRecord, rounds);
  std::printf("  game, warm start (exec -> first frame), median   %8.2f ms\n", Median(starts));
  std::printf("  opening the statistics window, median            %8.2f ms  (module, files, figures, first tab)\n",
              Median(opens));
  std::printf("    its parts: files %.2f, then the module (Qt Charts) %.2f, window built %.2f, first paint %.2f ms\n",
              Median(parts[0]), Median(parts[1]), Median(parts[2]), Median(parts[3]));
  std::printf("  ratio: window opening / warm start               %8.2f x   (target <= 1)\n",
              Median(opens) / Median(starts));
  std::printf("  recording one game, median of 200                %8.3f ms  (the run's first: %.3f ms; the newest file read after the start's first frame, as in the game)\n", record,
              firstRecord);
  std::printf("  ratio: recording / 1 ms                          %8.2f x   (target <= 1; first %.2f x)\n", record,
              firstRecord);
  std::printf("  the worker's last save, waited for at the end    %8.3f ms  (not at the end of a game)\n", flush);
  return 0;
}
