// Speed of the honour roll file: a full file, and the damaged or huge files a
// new game must still get past quickly.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "honour/honour_store.h"

namespace {
// One fixed date stamps the entries of FullStore and is handed to LoadHonourRolls as the current
// day, so the two agree on whatever day the benchmark runs.
const QString Today = QStringLiteral("21/12/2026");

class SilentFeedback : public Feedback {
public:
  void PlaySoundEvent(SoundEvent) override {}
  void ShowMessage(const QString&, const QString&) override {}
  Answer Ask(const QString&, const QString&, QuestionButtons) override { return Answer::Yes; }
};

// Scores fall by one per rank, 900 then 899 then 898, so each roll is filled best first.
HonourRollStore FullStore() {
  HonourRollStore store;
  for (int v = 0; v < VariantCount; ++v)
    for (HonourPeriod p : {HonourPeriod::AllTime, HonourPeriod::Daily, HonourPeriod::Session})
      for (int r = 0; r < HonourRanks; ++r)
        store.Roll(static_cast<GameVariant>(v), p)
            .Append(HonourEntry::Made(QStringLiteral("Player %1").arg(r), static_cast<qint16>(900 - r), Today));
  return store;
}

// The bytes are written once, before timing starts. The load is given only the directory, so the
// file must carry the name used here.
void LoadFile(benchmark::State& state, const QByteArray& bytes) {
  QTemporaryDir dir;
  QFile file(dir.path() + QStringLiteral("/pentaroscores.dat"));
  if (!file.open(QIODevice::WriteOnly)) state.SkipWithError("cannot write the file");
  file.write(bytes);
  // Closing flushes QFile's buffer; without it the first loads could find a file cut short.
  file.close();
  SilentFeedback feedback;
  for (auto _ : state) {
    // A new store each pass keeps entries of earlier passes from piling up; its construction is
    // part of the measured time.
    HonourRollStore store;
    LoadHonourRolls(store, dir.path(), Today, feedback);
    benchmark::DoNotOptimize(store);
  }
}

QByteArray Repeated(const QByteArray& line, int times) {
  QByteArray text;
  // Reserving the full size avoids repeated regrowth: the 20-byte line taken 1000000 times needs
  // 20000000 bytes.
  text.reserve(line.size() * times);
  for (int i = 0; i < times; ++i) text += line;
  return text;
}
}  // namespace

static void BM_WriteFullStore(benchmark::State& state) {
  const HonourRollStore store = FullStore();
  for (auto _ : state) benchmark::DoNotOptimize(WriteHonourRolls(store));
}
BENCHMARK(BM_WriteFullStore);

static void BM_ReadFullFile(benchmark::State& state) {
  // Made outside the loop, so the time covers reading alone.
  const QByteArray text = WriteHonourRolls(FullStore());
  for (auto _ : state) {
    HonourRollStore store;
    ReadHonourRolls(text, store);
    benchmark::DoNotOptimize(store);
  }
}
BENCHMARK(BM_ReadFullFile);

static void BM_SaveFullStore(benchmark::State& state) {
  QTemporaryDir dir;
  HonourRollStore store = FullStore();
  SilentFeedback feedback;
  for (auto _ : state) SaveHonourRolls(store, dir.path(), feedback);
}
BENCHMARK(BM_SaveFullStore)->Unit(benchmark::kMicrosecond);

static void BM_LoadFullFile(benchmark::State& state) { LoadFile(state, WriteHonourRolls(FullStore())); }
BENCHMARK(BM_LoadFullFile)->Unit(benchmark::kMicrosecond);

static void BM_LoadMillionLineFile(benchmark::State& state) {
  LoadFile(state, Repeated("00Ann~1~21/12/2026\r\n", 1000000));
}
BENCHMARK(BM_LoadMillionLineFile)->Unit(benchmark::kMicrosecond);

static void BM_LoadFiftyMegabyteLine(benchmark::State& state) {
  // 50 * 1024 * 1024 is 52428800 bytes with no line break among them, so the whole file is a
  // single line.
  LoadFile(state, QByteArray(50 * 1024 * 1024, 'x'));
}
BENCHMARK(BM_LoadFiftyMegabyteLine)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
