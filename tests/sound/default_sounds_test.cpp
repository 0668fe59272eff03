// The synthesised default sounds, as the build wrote them, and their copy
// into the game's sound folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <ostream>
#include <algorithm>
#include <cmath>

#include "full_disk.h"
#include "sound/default_sound_files.h"
#include "shared/sound_event.h"
#include "sound/wave_file.h"

namespace {

const QString kSoundDir = QStringLiteral(PENTARO_SOUND_DIR);

struct SoundLimits {
  const char* file;
  double minAudible;  // seconds between the first and the last audible sample
  double maxAudible;
};

// Test names stay the same from build to build.
void PrintTo(const SoundLimits& c, std::ostream* os) { *os << c.file; }

// Short enough to be heard hundreds of times; the roll as long as its animation.
const SoundLimits kLimits[] = {
    {"TPIntro.wav", 1.0, 2.0},     {"TPNewGame.wav", 0.2, 0.7},    {"TPRollDice.wav", 0.5, 0.68},
    {"TPScoreRoll.wav", 0.1, 0.4}, {"TPEOT.wav", 0.15, 0.5},       {"TPEOG.wav", 0.6, 1.5},
    {"TPExit.wav", 0.6, 1.5},      {"TPPntr.wav", 0.4, 1.0},       {"TPPntrBonus.wav", 0.2, 0.7},
    {"TPHighScore.wav", 0.5, 1.2}, {"TPBestATH.wav", 0.8, 1.8},    {"TPMistake.wav", 0.15, 0.4},
    {"TPScore0.wav", 0.3, 0.8},    {"TPOops.wav", 0.2, 0.45},      {"TPMnuClk.wav", 0.005, 0.1},
    {"TPHoldDice.wav", 0.01, 0.12}, {"TPUpBonus.wav", 0.5, 1.0},   {"TPMnuDrop.wav", 0.1, 0.3},
    {"TPShowSB.wav", 0.2, 0.6},
};

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<double> Levels(const DecodedWave& wave) {
  std::vector<double> out;
  for (qsizetype i = 0; i + 1 < wave.Pcm.size(); i += 2)
    out.push_back(qFromLittleEndian<qint16>(wave.Pcm.constData() + i) / 32768.0);
  return out;
}

class DefaultSound : public ::testing::TestWithParam<SoundLimits> {};

// Each default sound is 16-bit PCM at 44.1 kHz, soft at both ends, not clipped, near -6 dBFS and of its length.
TEST_P(DefaultSound, IsPleasantAndOfItsLength) {
  const SoundLimits limits = GetParam();
  const QByteArray bytes = ReadAll(kSoundDir + QLatin1Char('/') + QLatin1String(limits.file));
  ASSERT_GT(bytes.size(), 44) << limits.file << " was not synthesised";
  EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 20), 1) << "PCM";
  EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 34), 16) << "bits";
  const std::optional<DecodedWave> wave = DecodeWave(bytes);
  ASSERT_TRUE(wave.has_value());
  EXPECT_EQ(wave->SampleRate, 44100);

  const std::vector<double> s = Levels(*wave);
  double peak = 0.0;
  for (double v : s) peak = std::max(peak, std::fabs(v));
  const double peakDb = 20.0 * std::log10(peak);
  EXPECT_LE(peakDb, -5.5) << limits.file;
  EXPECT_GE(peakDb, -14.0) << limits.file;

  // No step at either end: the sound starts from silence and rises over a
  // fraction of a millisecond at least, and its last 2 ms are silent.
  EXPECT_LT(std::fabs(s.front()), 0.002) << limits.file;
  for (int i = 0; i < 22; ++i) EXPECT_LT(std::fabs(s[i]), 0.1) << limits.file << " starts with a click";
  for (int i = 0; i < 88; ++i) EXPECT_LT(std::fabs(s[s.size() - 1 - i]), 0.001) << limits.file << " ends with a click";
  const auto audible = [](double v) { return std::fabs(v) > 0.003; };
  const auto first = std::find_if(s.begin(), s.end(), audible);
  const auto last = std::find_if(s.rbegin(), s.rend(), audible);
  ASSERT_NE(first, s.end());
  const double seconds = static_cast<double>(std::distance(first, last.base())) / 44100.0;
  EXPECT_GE(seconds, limits.minAudible) << limits.file;
  EXPECT_LE(seconds, limits.maxAudible) << limits.file;
}

INSTANTIATE_TEST_SUITE_P(Synthesised, DefaultSound, ::testing::ValuesIn(kLimits),
                         [](const auto& info) { return QString::fromLatin1(info.param.file).chopped(4).toStdString(); });

// Every event's default file is among the synthesised ones, and no two sounds are the same.
TEST(DefaultSounds, EveryDefaultFileExistsAndEachIsItsOwn) {
  QStringList files;
  for (const SoundLimits& l : kLimits) files << QLatin1String(l.file);
  for (int e = 0; e < SoundEventCount; ++e)
    EXPECT_TRUE(files.contains(DefaultSoundFile(static_cast<SoundEvent>(e)))) << e;
  for (int a = 0; a < files.size(); ++a)
    for (int b = a + 1; b < files.size(); ++b)
      EXPECT_NE(ReadAll(kSoundDir + QLatin1Char('/') + files[a]), ReadAll(kSoundDir + QLatin1Char('/') + files[b]))
          << files[a].toStdString() << " " << files[b].toStdString();
}

// Missing default files are copied into the sound folder; files already there are the player's and stay.
TEST(DefaultSounds, EnsureCopiesOnlyWhatIsMissing) {
  QTemporaryDir work;
  const QString folder = work.filePath(QStringLiteral("Sound Files"));
  ASSERT_TRUE(QDir().mkpath(folder));
  {
    QFile own(folder + QStringLiteral("/TPMistake.wav"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("the player's own");
  }
  EXPECT_TRUE(EnsureDefaultSoundFiles(work.path(), {work.filePath(QStringLiteral("nowhere")), kSoundDir}));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 19);
  EXPECT_EQ(ReadAll(folder + QStringLiteral("/TPMistake.wav")), "the player's own");
  EXPECT_EQ(ReadAll(folder + QStringLiteral("/TPRollDice.wav")), ReadAll(kSoundDir + QStringLiteral("/TPRollDice.wav")));
}

// Without a source, or without a folder to write to, it reports failure and does no harm.
TEST(DefaultSounds, EnsureReportsWhatItCannotDo) {
  QTemporaryDir work;
  EXPECT_FALSE(EnsureDefaultSoundFiles(work.path(), {work.filePath(QStringLiteral("nowhere"))}));
  QFile plain(work.filePath(QStringLiteral("plain")));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  EXPECT_FALSE(EnsureDefaultSoundFiles(work.filePath(QStringLiteral("plain")), {kSoundDir}));
}

class DefaultSoundsFullDisk : public ::testing::TestWithParam<FullDiskKind> {};

// A full disk leaves no empty or cut copy behind, which would count as
// present for good; once there is room the copies are made whole.
TEST_P(DefaultSoundsFullDisk, LeavesNoHalfCopies) {
  QTemporaryDir work;
  FullDisk disk(GetParam(), work.path());
  if (!disk.Available()) GTEST_SKIP() << "no tmpfs mount here; the file-size limit covers this";
  const QString folder = work.filePath(QStringLiteral("Sound Files"));
  ASSERT_TRUE(QDir().mkpath(folder));

  disk.Fill();
  const bool complete = EnsureDefaultSoundFiles(work.path(), {kSoundDir});
  disk.Release();

  EXPECT_FALSE(complete);
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
    EXPECT_EQ(ReadAll(folder + QLatin1Char('/') + name), ReadAll(kSoundDir + QLatin1Char('/') + name))
        << name.toStdString();
  EXPECT_TRUE(EnsureDefaultSoundFiles(work.path(), {kSoundDir}));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 19);
}

INSTANTIATE_TEST_SUITE_P(Disks, DefaultSoundsFullDisk,
                         ::testing::Values(FullDiskKind::Tmpfs, FullDiskKind::FileSizeLimit),
                         [](const auto& info) { return FullDiskKindName(info.param); });

// The game finds the build's sounds next to itself.
TEST(DefaultSounds, SourceFoldersStartNextToTheProgram) {
  const QStringList folders = DefaultSoundSourceFolders();
  ASSERT_EQ(folders.size(), 2);
  EXPECT_TRUE(folders[0].endsWith(QStringLiteral("/Sound Files")));
  EXPECT_TRUE(folders[1].endsWith(QStringLiteral("/share/tarvo-pentaro/Sound Files")));
}

}  // namespace
