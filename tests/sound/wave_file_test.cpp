// Reading wave files the player can play, refusing the rest, and the cache
// that hears a changed file as it is now.
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <ostream>
#include <cmath>
#include <cstring>
#include <vector>

#include "damaged_waves.h"
#include "sound/wave_cache.h"
#include "sound/wave_file.h"

namespace {

QByteArray Le(quint32 value, int bytes) {
  QByteArray out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
  return out;
}

QByteArray Chunk(const QByteArray& id, const QByteArray& body) {
  QByteArray out = id + Le(body.size(), 4) + body;
  if (body.size() % 2) out += '\0';
  return out;
}

QByteArray FormatChunk(quint16 tag, int channels, int rate, int bits, bool extensible = false) {
  const int align = channels * bits / 8;
  QByteArray body = Le(extensible ? 0xFFFE : tag, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * align, 4) +
                    Le(align, 2) + Le(bits, 2);
  if (extensible) {
    // Extension size, valid bits, channel mask, then the sub-format GUID.
    body += Le(22, 2) + Le(bits, 2) + Le(0, 4) + Le(tag, 2) +
            QByteArray::fromHex("000000001000800000aa00389b71");
  }
  return Chunk("fmt ", body);
}

QByteArray Riff(const QByteArray& chunks) { return "RIFF" + Le(4 + chunks.size(), 4) + "WAVE" + chunks; }

QByteArray Wave(quint16 tag, int channels, int bits, const QByteArray& data, bool extensible = false) {
  return Riff(FormatChunk(tag, channels, 22050, bits, extensible) + Chunk("data", data));
}

QByteArray Floats(std::initializer_list<float> values) {
  QByteArray out;
  for (float v : values) {
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    out += Le(bits, 4);
  }
  return out;
}

QByteArray Int16s(std::initializer_list<int> values) {
  QByteArray out;
  for (int v : values) out += Le(static_cast<quint16>(static_cast<qint16>(v)), 2);
  return out;
}

std::vector<int> Samples(const DecodedWave& wave) {
  std::vector<int> out;
  for (qsizetype i = 0; i + 1 < wave.Pcm.size(); i += 2) out.push_back(qFromLittleEndian<qint16>(wave.Pcm.constData() + i));
  return out;
}

struct DecodeCase {
  const char* what;
  QByteArray file;
  int channels;
  std::vector<int> samples;
};

// Test names stay the same from build to build.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.what; }

class DecodePlayable : public ::testing::TestWithParam<DecodeCase> {};

// Every common encoding becomes the same 16-bit samples.
TEST_P(DecodePlayable, GivesSixteenBitSamples) {
  const DecodeCase& c = GetParam();
  const std::optional<DecodedWave> wave = DecodeWave(c.file);
  ASSERT_TRUE(wave.has_value()) << c.what;
  EXPECT_EQ(wave->SampleRate, 22050) << c.what;
  EXPECT_EQ(wave->Channels, c.channels) << c.what;
  EXPECT_EQ(Samples(*wave), c.samples) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, DecodePlayable,
    ::testing::Values(
        DecodeCase{"16-bit mono", Wave(1, 1, 16, Int16s({0, 1000, -1000, 32767})), 1, {0, 1000, -1000, 32767}},
        DecodeCase{"16-bit stereo", Wave(1, 2, 16, Int16s({1, 2, 3, 4})), 2, {1, 2, 3, 4}},
        DecodeCase{"8-bit unsigned", Wave(1, 1, 8, QByteArray("\x80\xc0\x40", 3)), 1, {0, 16384, -16384}},
        DecodeCase{"24-bit", Wave(1, 1, 24, QByteArray("\x00\x00\x40\x00\x00\xc0", 6)), 1, {16384, -16384}},
        DecodeCase{"32-bit integer", Wave(1, 1, 32, Le(0x40000000, 4)), 1, {16384}},
        DecodeCase{"32-bit float, clamped", Wave(3, 1, 32, Floats({0.5f, -2.0f, NAN})), 1, {16384, -32767, 0}},
        DecodeCase{"extensible PCM", Wave(1, 1, 16, Int16s({5, -5}), true), 1, {5, -5}},
        DecodeCase{"four channels keep two", Wave(1, 4, 16, Int16s({1, 2, 3, 4, 5, 6, 7, 8})), 2, {1, 2, 5, 6}},
        DecodeCase{"other chunks first, odd size padded",
                   Riff(Chunk("LIST", "abc") + FormatChunk(1, 1, 22050, 16) + Chunk("fact", "x") +
                        Chunk("data", Int16s({7}))),
                   1,
                   {7}},
        DecodeCase{"data longer than the file",
                   Riff(FormatChunk(1, 1, 22050, 16)) + "data" + Le(1000000, 4) + Int16s({9, 10}), 1, {9, 10}},
        DecodeCase{"half a frame at the end dropped", Wave(1, 1, 16, QByteArray("\x01\x00\x02", 3)), 1, {1}}));

struct RejectCase {
  const char* what;
  QByteArray file;
};

// Test names stay the same from build to build.
void PrintTo(const RejectCase& c, std::ostream* os) { *os << c.what; }

class DecodeRefused : public ::testing::TestWithParam<RejectCase> {};

// Anything but a playable wave gives nothing, never a crash.
TEST_P(DecodeRefused, GivesNothing) { EXPECT_FALSE(DecodeWave(GetParam().file).has_value()) << GetParam().what; }

INSTANTIATE_TEST_SUITE_P(
    Damaged, DecodeRefused,
    ::testing::Values(RejectCase{"empty", ""}, RejectCase{"header only", "RIFF"},
                      RejectCase{"not a wave", "RIFF\x10\0\0\0AVI LIST"},
                      RejectCase{"text", "This is no sound at all, just words.\r\n"},
                      RejectCase{"no format chunk", Riff(Chunk("data", Int16s({1})))},
                      RejectCase{"data before format", Riff(Chunk("data", Int16s({1})) + FormatChunk(1, 1, 22050, 16))},
                      RejectCase{"no data chunk", Riff(FormatChunk(1, 1, 22050, 16))},
                      RejectCase{"compressed", Wave(2, 1, 4, "xxxx")},
                      RejectCase{"12-bit", Wave(1, 1, 12, "xxxx")},
                      RejectCase{"no channels", Wave(1, 0, 16, "xxxx")},
                      RejectCase{"rate 0", Riff(FormatChunk(1, 1, 0, 16) + Chunk("data", "xx"))},
                      // A rate of a few hertz brings the audio output down.
                      RejectCase{"rate 1", Riff(FormatChunk(1, 1, 1, 16) + Chunk("data", "xx"))},
                      RejectCase{"rate 49", Riff(FormatChunk(1, 1, 49, 16) + Chunk("data", "xx"))},
                      RejectCase{"rate just under 4 kHz", Riff(FormatChunk(1, 1, 3999, 16) + Chunk("data", "xx"))},
                      RejectCase{"rate just over 192 kHz", Riff(FormatChunk(1, 1, 192001, 16) + Chunk("data", "xx"))},
                      RejectCase{"rate 4 GHz", Riff(FormatChunk(1, 1, 0xFFFFFFFFu, 16) + Chunk("data", "xx"))},
                      RejectCase{"nine channels", Wave(1, 9, 16, QByteArray(18, '\0'))},
                      RejectCase{"format chunk cut short", Riff(Chunk("fmt ", Le(1, 2) + Le(1, 2)))},
                      RejectCase{"chunk size past the end", Riff("fmt " + Le(0xFFFFFFF0u, 4) + "ab")}));

// The rates sound cards play, from the lowest to the highest, decode as they are.
TEST(WaveFile, RatesTheOutputPlaysAreKept) {
  for (int rate : {MinWaveSampleRate, 8000, 11025, 44100, 96000, MaxWaveSampleRate}) {
    const std::optional<DecodedWave> wave = DecodeWave(Riff(FormatChunk(1, 1, rate, 16) + Chunk("data", Int16s({3}))));
    ASSERT_TRUE(wave.has_value()) << rate;
    EXPECT_EQ(wave->SampleRate, rate);
  }
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// Files that are not regular files (a device, a folder) are refused without reading.
TEST(WaveFile, DevicesAndFoldersAreRefused) {
  QTemporaryDir dir;
  EXPECT_FALSE(ReadWaveFile(QStringLiteral("/dev/zero")).has_value());
  EXPECT_FALSE(ReadWaveFile(dir.path()).has_value());
  EXPECT_FALSE(ReadWaveFile(dir.filePath(QStringLiteral("missing.wav"))).has_value());
}

// Silence is added after every sound, and a file changed on disk is read again.
TEST(WaveCache, AddsSilenceAndRereadsAChangedFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("s.wav"));
  WaveCache cache(100);  // 100 ms at 22050 Hz: 2205 frames
  EXPECT_EQ(cache.Get(path), nullptr);

  WriteFile(path, Wave(1, 1, 16, Int16s({100, 200})));
  auto first = cache.Get(path);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->FrameCount(), 2 + 2205);
  EXPECT_EQ(Samples(*first).back(), 0);
  EXPECT_EQ(cache.Get(path), first);  // the same bytes, not read again

  WriteFile(path, Wave(1, 2, 16, Int16s({1, 2, 3, 4, 5, 6})));
  auto second = cache.Get(path);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Channels, 2);
  EXPECT_EQ(Samples(*second).front(), 1);

  WriteFile(path, "not a wave any more");
  EXPECT_EQ(cache.Get(path), nullptr);
  EXPECT_EQ(cache.HeldBytes(), 0);
}

}  // namespace

// Thousands of damaged headers: each decodes to nothing or to samples the
// output can take, never more frames than the file has bytes. Each file lies
// in a buffer of exactly its size, so a read past its end is a read past the
// allocation, which the address sanitizer of the sanitized build reports.
TEST(WaveFileFuzz, DamagedHeadersDecodeWithinTheFile) {
  int playable = 0;
  for (unsigned seed = 1; seed <= 20000; ++seed) {
    const QByteArray made = damaged_waves::FromSeed(seed);
    std::vector<char> exact(made.begin(), made.end());
    const QByteArray bytes = QByteArray::fromRawData(exact.data(), static_cast<qsizetype>(exact.size()));
    const std::optional<DecodedWave> wave = DecodeWave(bytes);
    if (!wave) continue;
    ++playable;
    ASSERT_TRUE(wave->Channels == 1 || wave->Channels == 2) << "seed " << seed;
    ASSERT_GE(wave->SampleRate, MinWaveSampleRate) << "seed " << seed;
    ASSERT_LE(wave->SampleRate, MaxWaveSampleRate) << "seed " << seed;
    ASSERT_EQ(wave->Pcm.size() % (2 * wave->Channels), 0) << "seed " << seed;
    ASSERT_LE(wave->FrameCount(), bytes.size()) << "seed " << seed;
  }
  EXPECT_GT(playable, 100) << "the damage must leave some files playable, or the output is never reached";
}

// The file seen to fault the player once: sizes of 0xFFFFFFFF over 200 bytes
// read as the 156 bytes of samples the file really holds.
TEST(WaveFileFuzz, AllOnesSizesReadAsFarAsTheFileGoes) {
  const std::optional<DecodedWave> wave = DecodeWave(damaged_waves::AllOnesSizes());
  ASSERT_TRUE(wave.has_value());
  EXPECT_EQ(wave->FrameCount(), 78);
  EXPECT_EQ(wave->SampleRate, 22050);
}
