// What really comes out of the speakers: a private PulseAudio server with a
// null sink, its monitor recorded while the real player plays. Skipped, with
// the reason, when the tools are missing or the server will not start.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "damaged_waves.h"
#include "private_pulse.h"
#include "sound/late_wave_player.h"
#include "sound/qt_wave_player.h"
#include "sound/wave_file.h"

namespace {

const QString kSoundDir = QStringLiteral(PENTARO_SOUND_DIR);

// Seconds from the first to the last sample above -50 dBFS, in any channel.
double AudibleSeconds(const DecodedWave& wave) {
  qint64 first = -1, last = -1;
  const qint64 samples = wave.Pcm.size() / 2;
  const auto* data = reinterpret_cast<const qint16*>(wave.Pcm.constData());
  for (qint64 i = 0; i < samples; ++i) {
    if (std::abs(data[i]) > 100) {
      if (first < 0) first = i;
      last = i;
    }
  }
  return first < 0 ? 0.0 : static_cast<double>(last - first) / wave.Channels / wave.SampleRate;
}

// The longest run of samples at or under -50 dBFS in channel 0 between its
// first and last louder sample, in seconds: a gap in a steady tone.
double LongestGapSeconds(const DecodedWave& wave) {
  const qint64 frames = wave.Pcm.size() / 2 / wave.Channels;
  const auto* data = reinterpret_cast<const qint16*>(wave.Pcm.constData());
  qint64 lastLoud = -1, longest = 0;
  for (qint64 f = 0; f < frames; ++f) {
    if (std::abs(data[f * wave.Channels]) <= 100) continue;
    if (lastLoud >= 0) longest = std::max(longest, f - lastLoud - 1);
    lastLoud = f;
  }
  return static_cast<double>(longest) / wave.SampleRate;
}

class RealAudio : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    if (const QString missing = PrivatePulse::MissingTool(); !missing.isEmpty()) {
      s_skipReason = missing.toStdString() + " is not installed";
      return;
    }
    s_pulse = std::make_unique<PrivatePulse>();
    if (const QString why = s_pulse->Start(); !why.isEmpty()) {
      s_skipReason = "the private sound server did not start: " + why.toStdString();
      s_pulse.reset();
      return;
    }
    // Before this process first touches audio: the player below is the first.
    qputenv("PULSE_SERVER", s_pulse->ServerAddress().toLocal8Bit());
  }
  static void TearDownTestSuite() { s_pulse.reset(); }

  void SetUp() override {
    if (!s_pulse) GTEST_SKIP() << s_skipReason;
  }

  // Plays `path` (and then `then` after `gapMs`, when given) while recording; the recording.
  QString Record(const QString& path, const QString& then = QString(), int gapMs = 0) {
    return RecordWith(m_player, path, then, gapMs);
  }
  QString RecordWith(WavePlayer& player, const QString& path, const QString& then = QString(), int gapMs = 0) {
    const QString recording = m_dir.filePath(QStringLiteral("rec.wav"));
    EXPECT_TRUE(s_pulse->StartRecording({QStringLiteral("--file-format=wav"), recording}));
    QTest::qWait(200);
    player.PlayWaveFile(path);
    if (!then.isEmpty()) {
      QTest::qWait(gapMs);
      player.PlayWaveFile(then);
    }
    QTest::qWait(2400);
    s_pulse->StopRecording();
    return recording;
  }

  static std::unique_ptr<PrivatePulse> s_pulse;
  static std::string s_skipReason;
  QTemporaryDir m_dir;
  QtWavePlayer m_player;
};

std::unique_ptr<PrivatePulse> RealAudio::s_pulse;
std::string RealAudio::s_skipReason;

}  // namespace

// A default sound reaches the sink.
TEST_F(RealAudio, DefaultSoundIsHeard) {
  const QString sound = kSoundDir + QStringLiteral("/TPRollDice.wav");
  const QString recording = Record(sound);
  EXPECT_GT(SoxRms(recording), 0.01);
  const std::optional<DecodedWave> heard = ReadWaveFile(recording);
  const std::optional<DecodedWave> source = ReadWaveFile(sound);
  ASSERT_TRUE(heard && source);
  EXPECT_NEAR(AudibleSeconds(*heard), AudibleSeconds(*source), 0.03);
}

// The player the game has, from its audio module, is heard the same.
TEST_F(RealAudio, AudioModuleIsHeard) {
  LateWavePlayer player;
  ASSERT_TRUE(player.LoadAudioModule()) << player.Problem().toStdString();
  const QString sound = kSoundDir + QStringLiteral("/TPRollDice.wav");
  const std::optional<DecodedWave> heard = ReadWaveFile(RecordWith(player, sound));
  const std::optional<DecodedWave> source = ReadWaveFile(sound);
  ASSERT_TRUE(heard && source);
  EXPECT_NEAR(AudibleSeconds(*heard), AudibleSeconds(*source), 0.03);
}

// The sound client's own files (its cookie) land in the test's home folder,
// never in the real one of whoever runs the tests.
TEST_F(RealAudio, SoundClientWritesOnlyIntoTheTestsHome) {
  const QString home = qEnvironmentVariable("HOME");
  ASSERT_TRUE(home.startsWith(QDir::tempPath() + QLatin1Char('/'))) << home.toStdString();
  Record(kSoundDir + QStringLiteral("/TPMnuClk.wav"));
  EXPECT_TRUE(QFileInfo::exists(home + QStringLiteral("/.config/pulse/cookie")))
      << "the client kept its cookie somewhere else";
}

// A sound loud to its very last sample is heard to the end, not cut where the output stops.
TEST_F(RealAudio, SoundIsHeardToItsLastSample) {
  const QString tone = m_dir.filePath(QStringLiteral("tone.wav"));
  WriteTestTone(tone, 440, 0.3);
  const std::optional<DecodedWave> heard = ReadWaveFile(Record(tone));
  ASSERT_TRUE(heard.has_value());
  EXPECT_GE(AudibleSeconds(*heard), 0.3 - 0.01) << "the end of the sound was cut";
  EXPECT_LE(AudibleSeconds(*heard), 0.3 + 0.01) << "played more than once?";
  EXPECT_FALSE(m_player.IsPlaying()) << "the audio output stays open after the sound";
}

// A sound far longer than the output's buffer is handed over in time: no gap anywhere.
TEST_F(RealAudio, LongSoundIsHeardWithoutGaps) {
  const QString tone = m_dir.filePath(QStringLiteral("long.wav"));
  WriteTestTone(tone, 440, 1.5);
  const std::optional<DecodedWave> heard = ReadWaveFile(Record(tone));
  ASSERT_TRUE(heard.has_value());
  EXPECT_NEAR(AudibleSeconds(*heard), 1.5, 0.01);
  EXPECT_LT(LongestGapSeconds(*heard), 0.002);
}

// A sound held up near its end (the event loop was busy) still lets the
// audio output go: the output ran dry, and the few bytes left after the
// hold-up are too few to start it again.
TEST_F(RealAudio, OutputIsLetGoAfterAHoldUp) {
  const QString tone = m_dir.filePath(QStringLiteral("tone.wav"));
  WriteTestTone(tone, 440, 0.3);  // 550 ms with the silence after it
  m_player.PlayWaveFile(tone);
  QTest::qWait(300);
  QThread::msleep(400);
  QTest::qWait(1000);
  EXPECT_FALSE(m_player.IsPlaying());
}

// A new sound cuts the one playing: the long introduction stops where the click starts.
TEST_F(RealAudio, NewSoundCutsTheOld) {
  const QString intro = kSoundDir + QStringLiteral("/TPIntro.wav");
  const QString click = kSoundDir + QStringLiteral("/TPMnuClk.wav");
  const std::optional<DecodedWave> heard = ReadWaveFile(Record(intro, click, 300));
  const std::optional<DecodedWave> source = ReadWaveFile(intro);
  ASSERT_TRUE(heard && source);
  EXPECT_GT(AudibleSeconds(*heard), 0.2);
  EXPECT_LT(AudibleSeconds(*heard), AudibleSeconds(*source) - 0.5);
}

// A file that is no wave is silent, and the player is ready for the next sound.
TEST_F(RealAudio, NonWaveFileIsSilent) {
  const QString text = m_dir.filePath(QStringLiteral("text.wav"));
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("no sound in here\r\n");
  file.close();
  const QString recording = Record(text);
  EXPECT_LT(SoxRms(recording), 0.001);
  EXPECT_FALSE(m_player.IsPlaying());
}

// Damaged wave files through the whole streaming path (the file read, the
// decoder, the sink fed as it makes room, cut by the next sound or let go),
// then the file seen to fault once: sizes 0xFFFFFFFF over 200 bytes, played,
// 1.5 s later played again. The player lives through all of it and still
// plays a sound that is heard.
TEST_F(RealAudio, DamagedWavesStreamSafely) {
  std::mt19937 pause(7);
  for (unsigned seed = 1; seed <= 200; ++seed) {
    const QString path = m_dir.filePath(QStringLiteral("damaged%1.wav").arg(seed));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged_waves::FromSeed(seed));
    file.close();
    m_player.PlayWaveFile(path);
    QTest::qWait(std::uniform_int_distribution<int>(0, 60)(pause));
  }
  const QString allOnes = m_dir.filePath(QStringLiteral("all-ones.wav"));
  QFile file(allOnes);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(damaged_waves::AllOnesSizes());
  file.close();
  m_player.PlayWaveFile(allOnes);
  QTest::qWait(1500);
  m_player.PlayWaveFile(allOnes);
  QTest::qWait(1500);
  EXPECT_FALSE(m_player.IsPlaying());

  const QString tone = m_dir.filePath(QStringLiteral("tone.wav"));
  WriteTestTone(tone, 440, 0.3);
  EXPECT_GT(SoxRms(Record(tone)), 0.01);
}
