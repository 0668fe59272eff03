// Decoded wave files by path, so a sound heard a hundred times a game is read
// once, while a file changed on disk (or a binding to another file) is heard
// as it is now.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <memory>

#include "sound/wave_file.h"

class WaveCache {
public:
  // Every wave gets this much silence after its end: an audio output that
  // stops as soon as it has been handed the last sample then loses only
  // silence.
  explicit WaveCache(int trailingSilenceMs = 0) : m_trailingSilenceMs(trailingSilenceMs) {}

  // The file decoded, read again when its size or time of change differs
  // from the last read; null when it is not a playable wave.
  std::shared_ptr<const DecodedWave> Get(const QString& path);

  // Decoded bytes held; past 32 MiB everything is let go and read again
  // when next played.
  qint64 HeldBytes() const { return m_heldBytes; }

private:
  struct Entry {
    QDateTime modified;
    qint64 size = -1;
    std::shared_ptr<const DecodedWave> wave;
  };

  std::shared_ptr<const DecodedWave> Decode(const QString& path) const;
  void Forget(const QString& path);

  int m_trailingSilenceMs;
  QHash<QString, Entry> m_entries;
  qint64 m_heldBytes = 0;
};
