// How long from asking for a sound to its first sample at the sink.
//
// A private PulseAudio with a null sink plays what QtWavePlayer sends, and
// its monitor is recorded raw through a pipe. Every chunk of the recording is
// stamped when it arrives, and a play counts as heard when the chunk holding
// its first loud frame arrives (see Report). Each path is timed as
// the median of several plays, the paths taking turns with paplay playing
// the same file, and each is printed with its ratio to paplay's figure:
//   - paplay, the reference: a process that connects and writes the file;
//   - PlayWaveFile with the file already decoded;
//   - PlayWaveFile on a new player, so the file is read and decoded first;
//   - the sound of a Roll click: Feedback::PlaySoundEvent("Roll The Dice")
//     through the SoundSystem to the player the game has, from its audio module;
//   - a real click on the game window's Roll button (a new window each time,
//     so every click rolls), all the way to the sound.
//
// Run: build/bin/bench_sound_latency   (about 75 s; exits 77 without a server)
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/game_window.h"
#include "play/dice_random.h"
#include "private_pulse.h"
#include "sound/late_wave_player.h"
#include "sound/qt_wave_player.h"
#include "sound/sound_system.h"
#include "sound/wave_file.h"
#include "median.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate = 44100;
constexpr int kLoud = 328;  // -40 dBFS
constexpr int kPlays = 11;

double Seconds(Clock::time_point t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); }

// The monitor's frames as they arrive, and when each frame passed the sink.
class Monitor {
public:
  explicit Monitor(QProcess& recorder) : m_recorder(recorder) {
    QObject::connect(&recorder, &QProcess::readyReadStandardOutput, [this] { Read(); });
  }

  // When the chunk holding the first loud frame after `since` reached us, if any.
  std::optional<double> FirstLoudAfter(double since) {
    Read();
    const double offset = OffsetNear(since);
    const qint64 frames = static_cast<qint64>(m_left.size());
    const qint64 from = std::max<qint64>(0, static_cast<qint64>((since - offset) * kRate));
    for (qint64 f = from; f < frames; ++f)
      if (std::abs(m_left[f]) > kLoud) return ArrivalOf(f);
    return std::nullopt;
  }

private:
  struct Arrival {
    double at;      // when the chunk arrived
    qint64 frames;  // frames received up to and including it
  };

  void Read() {
    m_pending += m_recorder.readAllStandardOutput();
    const double now = Seconds(Clock::now());
    const qsizetype whole = m_pending.size() / 4 * 4;
    for (qsizetype i = 0; i < whole; i += 4)
      m_left.push_back(static_cast<qint16>(static_cast<quint8>(m_pending[i]) | m_pending[i + 1] << 8));
    m_pending.remove(0, whole);
    if (whole > 0) m_arrivals.push_back({now, static_cast<qint64>(m_left.size())});
  }

  double ArrivalOf(qint64 frame) const {
    const auto chunk = std::upper_bound(m_arrivals.begin(), m_arrivals.end(), frame,
                                        [](qint64 f, const Arrival& a) { return f < a.frames; });
    return chunk == m_arrivals.end() ? m_arrivals.back().at : chunk->at;
  }

  // When frame 0 passed the sink, from the earliest-arriving chunk of the
  // few seconds around `when`: the sink's clock drifts against ours over a
  // long run, so only nearby chunks tell the truth about a play.
  double OffsetNear(double when) const {
    double offset = 1e300;
    for (const Arrival& a : m_arrivals)
      if (a.at > when - 2.0 && a.at < when + 1.0)
        offset = std::min(offset, a.at - static_cast<double>(a.frames) / kRate);
    return offset;
  }

  QProcess& m_recorder;
  QByteArray m_pending;
  std::vector<qint16> m_left;
  std::vector<Arrival> m_arrivals;
};

// Seconds from the file's start to its first loud sample, so a sound that
// opens softly does not count as late.
double OnsetInFile(const QString& path) {
  const std::optional<DecodedWave> wave = ReadWaveFile(path);
  if (!wave) return 0.0;
  const auto* s = reinterpret_cast<const qint16*>(wave->Pcm.constData());
  for (qint64 i = 0; i < wave->Pcm.size() / 2; ++i)
    if (std::abs(s[i]) > kLoud) return static_cast<double>(i / wave->Channels) / wave->SampleRate;
  return 0.0;
}

// Sounds go to the sound system; messages and questions (a missing honour
// roll file, say) must not stop the clock with a modal box.
class QuietFeedback : public Feedback {
public:
  explicit QuietFeedback(SoundSystem*& sounds) : m_sounds(sounds) {}
  void PlaySoundEvent(SoundEvent event) override {
    if (m_sounds) m_sounds->PlaySoundEvent(event);
  }
  void ShowMessage(const QString&, const QString&) override {}
  Answer Ask(const QString&, const QString&, QuestionButtons) override { return Answer::Yes; }

private:
  SoundSystem*& m_sounds;
};

struct Series {
  std::vector<double> latencyMs;  // asked -> the first loud frame reaches the recorder
  std::vector<double> callMs;
  int silent = 0;
};

// One way of making a sound: what is done untimed first, the timed call,
// and what must happen before the next sound may start.
struct Contender {
  Contender(const char* name, std::function<void()> play, std::function<void()> prepare = [] {})
      : name(name), play(std::move(play)), prepare(std::move(prepare)) {}

  const char* name;
  std::function<void()> play;
  std::function<void()> prepare;
  std::function<void()> finish = [] {};
  Series series;
};

// Plays every contender in turn, kPlays rounds, `gapMs` of quiet before each,
// so a slower or busier stretch of the run weighs on all of them alike.
void MeasureInterleaved(Monitor& monitor, double onsetInFile, int gapMs,
                        const std::vector<Contender*>& contenders) {
  for (int i = 0; i < kPlays; ++i) {
    for (Contender* c : contenders) {
      c->prepare();
      QTest::qWait(gapMs);
      const double asked = Seconds(Clock::now());
      QElapsedTimer call;
      call.start();
      c->play();
      c->series.callMs.push_back(call.nsecsElapsed() / 1e6);
      QTest::qWait(300);
      c->finish();
      if (const auto heard = monitor.FirstLoudAfter(asked - 0.005))
        c->series.latencyMs.push_back((*heard - asked - onsetInFile) * 1000.0);
      else
        ++c->series.silent;
    }
  }
}

// A play counts when the first loud frame reached our recorder: that holds
// the recorder's own delay, the same for every contender, so the figures
// overstate a little and the ratios lean towards 1. Not the frame's place in
// the sink's stream: the null sink renders ahead, and a new stream makes it
// render part of that again, so the monitor's frames run ahead of the clock
// and a place-based figure can come out negative.
void Report(const Contender& c, const Contender* reference) {
  const Series& s = c.series;
  std::vector<double> sorted = s.latencyMs;
  std::sort(sorted.begin(), sorted.end());
  std::printf("%-46s median %5.1f ms  (min %5.1f, max %5.1f, %zu plays, %d silent)  call returns after %.2f ms",
              c.name, Median(s.latencyMs), sorted.empty() ? NAN : sorted.front(),
              sorted.empty() ? NAN : sorted.back(), s.latencyMs.size(), s.silent, Median(s.callMs));
  if (reference && reference != &c)
    std::printf("  = %.2f x %s", Median(s.latencyMs) / Median(reference->series.latencyMs),
                reference->name);
  std::printf("\n");
}

// paplay of the same file, from the same starting gun: a new process that
// connects to the server and writes the file. The floor the game is held to.
Contender Paplay(const char* name, const QString& path, QProcess& process) {
  Contender c{name, [&process, path] { process.start(QStringLiteral("paplay"), {path}); }};
  c.finish = [&process] {
    // A paplay still playing would overlap the next contender's sound.
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 5000)) {
      std::fprintf(stderr, "paplay did not finish within 5 s; stopped\n");
      process.kill();
      process.waitForFinished();
    }
  };
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir runtime;
  QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  if (const QString missing = PrivatePulse::MissingTool(); !missing.isEmpty()) {
    std::printf("skipped: %s is not installed\n", qPrintable(missing));
    return 77;
  }
  auto pulse = std::make_unique<PrivatePulse>();
  if (const QString why = pulse->Start(); !why.isEmpty()) {
    std::printf("skipped: the private sound server did not start: %s\n", qPrintable(why));
    return 77;
  }
  // Qt reads the server address once, at its first use of audio.
  qputenv("PULSE_SERVER", pulse->ServerAddress().toLocal8Bit());
  QApplication app(argc, argv);

  QTemporaryDir work;
  const QString click = work.filePath(QStringLiteral("click.wav"));
  WriteTestTone(click, 1000, 0.1);
  const QString roll = QCoreApplication::applicationDirPath() + QStringLiteral("/Sound Files/TPRollDice.wav");

  if (!pulse->StartRecording({QStringLiteral("--raw")})) {
    std::printf("skipped: parec does not start\n");
    return 77;
  }
  Monitor monitor(pulse->Recorder());
  QTest::qWait(300);

  QProcess paplay;
  if (QStandardPaths::findExecutable(QStringLiteral("paplay")).isEmpty()) {
    std::printf("skipped: paplay is not installed\n");
    return 77;
  }

  QtWavePlayer player;
  player.PlayWaveFile(click);  // decoded once; the first contender plays from memory
  std::vector<std::unique_ptr<QtWavePlayer>> fresh;
  Contender paplayClick = Paplay("paplay, the test tone", click, paplay);
  Contender decoded{"PlayWaveFile, decoded already", [&] { player.PlayWaveFile(click); }};
  Contender firstPlay{"PlayWaveFile, first play (read and decode)", [&] {
                        fresh.push_back(std::make_unique<QtWavePlayer>());
                        fresh.back()->PlayWaveFile(click);
                      }};
  MeasureInterleaved(monitor, 0.0, 250, {&paplayClick, &decoded, &firstPlay});
  fresh.clear();
  for (const Contender* c : {&paplayClick, &decoded, &firstPlay}) Report(*c, &paplayClick);

  // The game's own way to its player: the audio module, loaded from beside the program.
  LateWavePlayer gamePlayer;
  if (!gamePlayer.LoadAudioModule()) {
    std::printf("Roll sound: the audio module did not load: %s\n", qPrintable(gamePlayer.Problem()));
    return 1;
  }
  SoundSystem* soundSystem = nullptr;
  QuietFeedback feedback(soundSystem);
  SoundSystem sounds(gamePlayer, feedback, work.path());
  soundSystem = &sounds;
  sounds.Store().SetDefaultScheme(work.path());
  sounds.Store().SoundFile[0][static_cast<int>(SoundEvent::SndRollTheDice)] = roll;
  const double rollOnset = OnsetInFile(roll);

  ClockRandom random;
  std::unique_ptr<GameWindow> window;
  QPushButton* rollButton = nullptr;
  const auto freshWindow = [&] {
    window = std::make_unique<GameWindow>(feedback, random, sounds, work.path());
    // The window loads the schemes at start-up; bind the measured sound again.
    sounds.Store().SoundFile[0][static_cast<int>(SoundEvent::SndRollTheDice)] = roll;
    sounds.Store().SoundEnabled[0][static_cast<int>(SoundEvent::SndRollTheDice)] = true;
    window->show();
    rollButton = window->findChild<QPushButton*>(QStringLiteral("CmdRollEm"));
  };
  freshWindow();
  if (!rollButton) {
    std::printf("Roll button click: skipped, no button CmdRollEm\n");
    return 1;
  }
  Contender paplayRoll = Paplay("paplay, the Roll sound", roll, paplay);
  Contender event{"Roll sound: Feedback -> SoundSystem -> player", [&] {
                    static_cast<Feedback&>(feedback).PlaySoundEvent(SoundEvent::SndRollTheDice);
                  }};
  Contender buttonClick{"Roll button click in the game window",
                  [&] { QTest::mouseClick(rollButton, Qt::LeftButton); }, freshWindow};
  MeasureInterleaved(monitor, rollOnset, 800, {&paplayRoll, &event, &buttonClick});
  for (const Contender* c : {&paplayRoll, &event, &buttonClick}) Report(*c, &paplayRoll);

  pulse->StopRecording();
  return 0;
}
