// How fast the game starts, beside a bare Qt Widgets window of our own (a menu
// bar and 100 labels, bench_bare_window). Each program is started with
// TARVO_PENTARO_EXIT_AFTER_FIRST_FRAME set, so it reports the moment its
// first window was painted and ends there.
//
// Per platform (offscreen always; X through a private Xvfb when one is
// installed) it takes turns, round after round, between:
//   - the bare window;
//   - the game, warm: its data folder already made by an earlier start;
//   - the game's first start: an empty data folder, made anew each time.
// and prints min / median / max of "exec -> first painted frame" and of
// "exec -> exit", then the ratios of the medians.
//
// Run: build/bin/bench_start_time [rounds]   (default 15 rounds)
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "median.h"

namespace {

constexpr char kProbe[] = "TARVO_PENTARO_EXIT_AFTER_FIRST_FRAME";

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

struct Figures {
  std::vector<double> frameMs;
  std::vector<double> exitMs;
  int failed = 0;
};

QString Spread(std::vector<double> v) {
  if (v.empty()) return QStringLiteral("        (no run)        ");
  std::sort(v.begin(), v.end());
  return QString::asprintf("%6.1f %6.1f %6.1f", v.front(), Median(v), v.back());
}

// One start of `program`: from just before the exec to its exit.
void StartOnce(const QString& program, const QProcessEnvironment& env, Figures& into) {
  QProcess process;
  process.setProcessEnvironment(env);
  process.setStandardOutputFile(QProcess::nullDevice());
  const long long started = NowNs();
  process.start(program, {});
  const bool finished = process.waitForFinished(30000);
  const long long ended = NowNs();
  std::optional<long long> frame;
  for (const QByteArray& line : process.readAllStandardError().split('\n'))
    if (line.startsWith("first-frame ")) frame = line.mid(12).toLongLong();
  if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !frame) {
    if (!finished) process.kill(), process.waitForFinished();
    ++into.failed;
    return;
  }
  into.frameMs.push_back((*frame - started) / 1e6);
  into.exitMs.push_back((ended - started) / 1e6);
}

struct Contender {
  const char* name;
  QString program;
  bool freshDataFolder;
  Figures figures;
};

void Measure(const char* platform, QProcessEnvironment env, const QString& game,
             const QString& bare, int rounds) {
  QTemporaryDir runtime;
  QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  env.insert(QLatin1String(kProbe), QStringLiteral("1"));
  QTemporaryDir warmData;
  QProcessEnvironment warm = env;
  warm.insert(QStringLiteral("XDG_DATA_HOME"), warmData.path());

  std::vector<Contender> contenders{{"bare window", bare, false, {}},
                                    {"game, warm start", game, false, {}},
                                    {"game, first start", game, true, {}}};
  // Untimed: a whole first start, its messages answered, makes the warm data
  // folder; then one start of each loads the caches every start shares.
  QProcessEnvironment settle = warm;
  settle.insert(QLatin1String(kProbe), QStringLiteral("settle"));
  {
    QProcess first;
    first.setProcessEnvironment(settle);
    first.setStandardOutputFile(QProcess::nullDevice());
    first.setStandardErrorFile(QProcess::nullDevice());
    first.start(game, {});
    first.waitForFinished(10000);
  }
  for (Contender& c : contenders) {
    Figures ignored;
    StartOnce(c.program, warm, ignored);
  }
  for (int round = 0; round < rounds; ++round) {
    for (int k = 0; k < 3; ++k) {
      Contender& c = contenders[(round + k) % 3];
      if (c.freshDataFolder) {
        QTemporaryDir fresh;
        QProcessEnvironment first = env;
        first.insert(QStringLiteral("XDG_DATA_HOME"), fresh.path());
        StartOnce(c.program, first, c.figures);
      } else {
        StartOnce(c.program, warm, c.figures);
      }
    }
  }

  std::printf("\n%s, %d rounds, the three taking turns\n", platform, rounds);
  std::printf("%-48s %-24s %-24s\n", "", "exec -> first frame, ms", "exec -> exit, ms");
  std::printf("%-48s %-24s %-24s\n", "", "   min median    max", "   min median    max");
  for (const Contender& c : contenders) {
    std::printf("%-48s %-24s %-24s", c.name, qPrintable(Spread(c.figures.frameMs)),
                qPrintable(Spread(c.figures.exitMs)));
    if (c.figures.failed) std::printf("  (%d starts failed)", c.figures.failed);
    std::printf("\n");
  }
  const Figures& b = contenders[0].figures;
  const Figures& w = contenders[1].figures;
  const Figures& f = contenders[2].figures;
  std::printf("%-48s %6.2f x                 %6.2f x\n", "ratio: game warm / bare window",
              Median(w.frameMs) / Median(b.frameMs), Median(w.exitMs) / Median(b.exitMs));
  std::printf("%-48s %6.2f x                 %6.2f x\n", "ratio: game first start / game warm",
              Median(f.frameMs) / Median(w.frameMs), Median(f.exitMs) / Median(w.exitMs));
}

// A private X server on a display of its own; empty when Xvfb is missing.
class PrivateX {
public:
  ~PrivateX() {
    if (m_server.state() == QProcess::NotRunning) return;
    m_server.terminate();
    if (!m_server.waitForFinished(3000)) m_server.kill(), m_server.waitForFinished();
  }

  QString Start() {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) return {};
    // -displayfd 1: the server picks a free display and writes its number to stdout.
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                            QStringLiteral("-screen"), QStringLiteral("0"),
                                            QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp")});
    if (!m_server.waitForStarted()) return {};
    QByteArray number;
    while (!number.contains('\n') && m_server.waitForReadyRead(5000)) number += m_server.readAllStandardOutput();
    number = number.trimmed();
    return number.isEmpty() ? QString() : QStringLiteral(":") + QString::fromLatin1(number);
  }

private:
  QProcess m_server;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
  const QString dir = QCoreApplication::applicationDirPath();
  const QString game = dir + QStringLiteral("/tarvo-pentaro");
  const QString bare = dir + QStringLiteral("/bench_bare_window");
  if (!QFile::exists(game) || !QFile::exists(bare)) {
    std::printf("skipped: %s or %s is not built\n", qPrintable(game), qPrintable(bare));
    return 77;
  }

  QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
  base.remove(QStringLiteral("DISPLAY"));
  base.remove(QStringLiteral("WAYLAND_DISPLAY"));
  base.remove(QLatin1String(kProbe));

  QProcessEnvironment offscreen = base;
  offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  Measure("offscreen", offscreen, game, bare, rounds);

  PrivateX x;
  const QString display = x.Start();
  if (display.isEmpty()) {
    std::printf("\nX: skipped, Xvfb is not installed or did not start\n");
    return 0;
  }
  QProcessEnvironment onX = base;
  onX.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  onX.insert(QStringLiteral("DISPLAY"), display);
  Measure(qPrintable(QStringLiteral("X (Xvfb %1)").arg(display)), onX, game, bare, rounds);
  return 0;
}
