// Reading wave files into 16-bit samples the audio output takes as they are.
// Understands the RIFF/WAVE files people keep: PCM of 8, 16, 24 or 32 bits
// and 32- or 64-bit float, plain or "extensible", at the rates sound cards
// play, with chunks in any order; three to eight channels keep the first two.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct DecodedWave {
  int SampleRate = 0;
  int Channels = 0;   // 1 or 2
  QByteArray Pcm;     // interleaved signed 16-bit little-endian frames

  qint64 FrameCount() const { return Pcm.size() / (2 * Channels); }
};

// Files larger than this are not game sounds; refusing them keeps a wrong
// binding from stalling the game while a huge file is read.
inline constexpr qint64 MaxWaveFileBytes = 64LL * 1024 * 1024;
// What the audio output really plays; a rate far outside (a few hertz) can
// bring the output down, so such a file is no sound at all.
inline constexpr int MinWaveSampleRate = 4000;
inline constexpr int MaxWaveSampleRate = 192000;
inline constexpr int MaxWaveChannels = 8;

// Nothing for anything that is not a playable wave: no RIFF header, no
// format or data chunk, an unknown encoding, no channels or more than
// MaxWaveChannels, a rate outside MinWaveSampleRate..MaxWaveSampleRate. A data
// chunk claiming more than the file holds is read as far as it goes.
std::optional<DecodedWave> DecodeWave(const QByteArray& bytes);
std::optional<DecodedWave> ReadWaveFile(const QString& path);
