// Wave files as a damaged disk, a cut download or a hostile hand makes them:
// a well-formed header whose fields and chunk sizes are replaced by edge
// values (0, 1, odd, 0x7FFFFFFF, 0xFFFFFFFF...), cut anywhere, or with bytes
// flipped. The same seed gives the same file, so a failure can be replayed.
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <random>

namespace damaged_waves {

inline void Put16(QByteArray& b, int at, quint32 v) { qToLittleEndian<quint16>(static_cast<quint16>(v), b.data() + at); }
inline void Put32(QByteArray& b, int at, quint32 v) { qToLittleEndian<quint32>(v, b.data() + at); }

// A plain PCM file: "fmt " at 12, "data" at 36 (its size at 40), samples from 44.
inline QByteArray Plain(quint16 tag, quint16 channels, quint32 rate, quint16 bits, quint32 dataBytes,
                        quint32 riffSize, quint32 dataSize, quint32 fmtSize = 16) {
  QByteArray b(44, '\0');
  b.replace(0, 4, "RIFF");
  Put32(b, 4, riffSize);
  b.replace(8, 8, "WAVEfmt ");
  Put32(b, 16, fmtSize);
  Put16(b, 20, tag);
  Put16(b, 22, channels);
  Put32(b, 24, rate);
  const quint32 align = channels * ((bits + 7) / 8);
  Put32(b, 28, rate * align);
  Put16(b, 32, align);
  Put16(b, 34, bits);
  b.replace(36, 4, "data");
  Put32(b, 40, dataSize);
  for (quint32 i = 0; i < dataBytes; ++i) b += char((i * 37) & 0xFF);
  return b;
}

// The file seen to fault once: RIFF and data sizes 0xFFFFFFFF over 200 bytes.
inline QByteArray AllOnesSizes() { return Plain(1, 1, 22050, 16, 200 - 44, 0xFFFFFFFF, 0xFFFFFFFF); }

inline QByteArray FromSeed(unsigned seed) {
  std::mt19937 random(seed);
  const auto pick = [&random](std::initializer_list<quint32> values) {
    std::uniform_int_distribution<size_t> index(0, values.size() - 1);
    return *(values.begin() + index(random));
  };
  const auto chance = [&random](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
  const quint32 sizes[] = {0, 1, 2, 3, 15, 16, 17, 39, 40, 41, 100, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};
  const auto anySize = [&] { return sizes[std::uniform_int_distribution<size_t>(0, std::size(sizes) - 1)(random)]; };

  const quint16 tag = static_cast<quint16>(pick({1, 1, 1, 3, 0xFFFE, 0, 2, 0xFFFF}));
  const quint16 channels = static_cast<quint16>(pick({1, 2, 2, 3, 8, 0, 9, 0xFFFF}));
  const quint32 rate = pick({44100, 22050, 8000, 4000, 192000, 3999, 192001, 1, 0, 0xFFFFFFFF});
  const quint16 bits = static_cast<quint16>(pick({8, 16, 24, 32, 64, 0, 1, 12, 0xFFFF}));
  const quint32 dataBytes = pick({0, 1, 2, 3, 156, 1000, 4410, 44101});
  QByteArray b = Plain(tag, channels, rate, bits, dataBytes, chance(50) ? anySize() : 36 + dataBytes,
                       chance(60) ? anySize() : dataBytes, chance(30) ? anySize() : 16);
  // An extensible format's sub-format, where its GUID would be: behind the 16 bytes the size allows.
  if (tag == 0xFFFE && chance(70)) {
    QByteArray extension(24, '\0');
    Put16(extension, 0, 22);
    Put16(extension, 8, pick({1, 3, 0, 0xFFFF}));
    b.insert(36, extension);
    Put32(b, 16, chance(70) ? 40 : anySize());
  }
  if (chance(20)) Put16(b, 32, pick({0, 1, 3, 0xFFFF}));  // block align
  if (chance(25)) b.insert(12, QByteArray("LIST") + QByteArray(4, '\0') + "INFO");
  if (chance(25)) Put32(b, 16, anySize());
  const int flips = chance(30) ? std::uniform_int_distribution<int>(1, 8)(random) : 0;
  for (int i = 0; i < flips && !b.isEmpty(); ++i)
    b[std::uniform_int_distribution<int>(0, b.size() - 1)(random)] = char(random() & 0xFF);
  if (chance(30)) b.truncate(std::uniform_int_distribution<int>(0, b.size())(random));
  return b;
}

}  // namespace damaged_waves
