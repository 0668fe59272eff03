// The one thing the game asks of an audio output.
#pragma once

#include <QString>

class WavePlayer {
public:
  virtual ~WavePlayer() = default;

  // Cuts any sound still playing and starts the wave file at `path`, without
  // waiting for it. Fails silently: a missing, unreadable or non-wave file,
  // an empty path, "None" or no audio device all mean silence.
  virtual void PlayWaveFile(const QString& path) = 0;
};
