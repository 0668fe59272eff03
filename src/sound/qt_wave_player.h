// The real audio output: our own decoded samples fed to a QAudioSink.
//
// Chosen over QSoundEffect, which on this platform drops the last 100 ms or
// so of every sound and, replayed quickly, sometimes plays nothing at all.
// With silence added after each sound, a sink we feed ourselves is heard to
// the end.
//
// The samples are pushed: the first ones are written in the same call that
// starts the sink, so they reach the speakers as soon as a sound server can
// play them. A sink left to pull from a buffer waits a period (20 ms) first.
// The rest follows as the sink makes room, on a short timer that runs only
// while a sound is being handed out.
//
// Everything happens on the calling thread and returns at once: a sound is
// decoded on its first play (and again when its file changes). With no sound
// server (no audio device) every call returns straight away and nothing is
// heard.
#pragma once

#include <QAudio>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>

#include "sound/wave_cache.h"
#include "sound/wave_player.h"

class QAudioSink;
class QIODevice;

class QtWavePlayer : public QObject, public WavePlayer {
  Q_OBJECT

public:
  explicit QtWavePlayer(QObject* parent = nullptr);
  ~QtWavePlayer() override;

  void PlayWaveFile(const QString& path) override;

  // True from a successful start until the sound (and its silence) has
  // been handed out, or was cut.
  bool IsPlaying() const { return m_sink != nullptr; }

private:
  void Stop();
  void Feed();
  void OnStateChanged(QAudio::State state);
  bool AllWritten() const;

  WaveCache m_cache;
  QAudioSink* m_sink = nullptr;      // the sound playing now, if any
  QIODevice* m_output = nullptr;     // the sink's input, owned by the sink
  std::shared_ptr<const DecodedWave> m_wave;
  qint64 m_written = 0;              // bytes of m_wave handed to the sink
  QElapsedTimer m_drainClock;        // since the last byte was handed over
  QTimer m_feedTimer;
};
