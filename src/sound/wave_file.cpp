/*
 * Turns the bytes of a RIFF file into 16-bit frames in one pass over its chunks. ReadWaveFile
 * fetches the bytes up to a size limit and hands them to DecodeWave, which walks the chunks until
 * it meets sample data. ParseFormat has to accept a format before that, because Convert divides by
 * its blockAlign and uses its channel count and sample width without checking them again.
 */
#include "sound/wave_file.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "shared/file_store.h"

namespace {

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;

struct Format {
  quint16 tag = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  int blockAlign = 0;
};

quint16 U16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 U32(const char* p) { return qFromLittleEndian<quint32>(p); }

std::optional<Format> ParseFormat(const char* p, quint32 size) {
  if (size < 16) return std::nullopt;
  Format f;
  f.tag = U16(p);
  f.channels = U16(p + 2);
  const quint32 rate = U32(p + 4);
  if (rate < MinWaveSampleRate || rate > MaxWaveSampleRate) return std::nullopt;
  f.rate = static_cast<int>(rate);
  f.blockAlign = U16(p + 12);
  f.bits = U16(p + 14);
  // The real encoding of an extensible file is the first two bytes of its
  // sub-format GUID.
  if (f.tag == kFormatExtensible) {
    // The sub-format starts at byte 24, so the 16 bytes checked above are not enough here.
    if (size < 40) return std::nullopt;
    f.tag = U16(p + 24);
  }
  const bool pcm = f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  const bool real = f.tag == kFormatFloat && (f.bits == 32 || f.bits == 64);
  if (!(pcm || real) || f.channels < 1 || f.channels > MaxWaveChannels) return std::nullopt;
  // A frame must hold a sample for each channel: 16-bit stereo needs 4 bytes. This also keeps
  // blockAlign above zero for the division in Convert.
  if (f.blockAlign < f.channels * f.bits / 8) return std::nullopt;
  return f;
}

// One sample as a value in [-1, 1].
double SampleAt(const char* p, const Format& f) {
  if (f.tag == kFormatFloat) {
    return f.bits == 32 ? qFromLittleEndian<float>(p) : qFromLittleEndian<double>(p);
  }
  switch (f.bits) {
    case 8: return (static_cast<unsigned char>(*p) - 128) / 128.0;
    case 16: return qFromLittleEndian<qint16>(p) / 32768.0;
    case 24: {
      // The three bytes fill the top of the 32-bit value so that the sign bit lands in place: 00
      // 00 40 becomes 0x40000000, which reads as 0.5.
      const qint32 v = static_cast<qint32>(static_cast<quint32>(static_cast<unsigned char>(p[0])) << 8 |
                                           static_cast<quint32>(static_cast<unsigned char>(p[1])) << 16 |
                                           static_cast<quint32>(static_cast<unsigned char>(p[2])) << 24);
      return v / 2147483648.0;
    }
    default: return qFromLittleEndian<qint32>(p) / 2147483648.0;
  }
}

qint16 ToInt16(double v) {
  // Float files can hold NaN or infinity, which have no integer value; they become silence.
  if (!std::isfinite(v)) return 0;
  return static_cast<qint16>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
}

DecodedWave Convert(const char* data, qint64 bytes, const Format& f) {
  DecodedWave wave;
  wave.SampleRate = f.rate;
  wave.Channels = std::min(f.channels, 2);
  // An incomplete frame at the end is dropped: 10 bytes with a blockAlign of 4 give 2 frames.
  const qint64 frames = bytes / f.blockAlign;
  const int sampleBytes = f.bits / 8;
  wave.Pcm.resize(frames * wave.Channels * 2);
  char* out = wave.Pcm.data();
  for (qint64 i = 0; i < frames; ++i) {
    // Stepping by blockAlign passes over channels beyond the second and any padding in the frame.
    const char* frame = data + i * f.blockAlign;
    for (int c = 0; c < wave.Channels; ++c) {
      if (f.tag == kFormatPcm && f.bits == 16) {
        std::memcpy(out, frame + c * 2, 2);  // already what the output wants
      } else {
        qToLittleEndian(ToInt16(SampleAt(frame + c * sampleBytes, f)), out);
      }
      out += 2;
    }
  }
  return wave;
}

}  // namespace

std::optional<DecodedWave> DecodeWave(const QByteArray& bytes) {
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
  const char* base = bytes.constData();
  const qint64 total = bytes.size();
  std::optional<Format> format;
  qint64 at = 12;
  while (at + 8 <= total) {
    const QByteArray id(base + at, 4);
    const qint64 declared = U32(base + at + 4);
    const qint64 body = at + 8;
    const qint64 size = std::min(declared, total - body);
    if (id == "fmt ") {
      format = ParseFormat(base + body, static_cast<quint32>(size));
      if (!format) return std::nullopt;
    } else if (id == "data") {
      if (!format) return std::nullopt;
      return Convert(base + body, size, *format);
    }
    // Uses the declared size, not the clipped one, so a chunk running past the end stops the loop.
    // A declared size of 5 moves on by 6.
    at = body + declared + (declared & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

std::optional<DecodedWave> ReadWaveFile(const QString& path) {
  // Devices and pipes never end; a binding to one must not hang the game.
  const DataFileRead read = ReadDataFile(path, MaxWaveFileBytes);
  if (read.status != ReadStatus::Ok || read.truncated) return std::nullopt;
  return DecodeWave(read.bytes);
}
