// The real audio output: our own decoded samples fed to a QAudioSink.
//
// Chosen over QSoundEffect, which on this platform drops the last 100 ms or
// so of every sound and, replayed quickly, sometimes plays nothing at all.
// A sink fed from memory starts as fast (about 25 ms to the first sample)
// and, with silence added after each sound, is heard to the end.
//
// Everything happens on the calling thread and returns at once: a sound is
// decoded on its first play (and again when its file changes), then handed
// to the sink, which reads it from memory as it plays. With no sound server
// (no audio device) every call returns straight away and nothing is heard.
#pragma once

#include <QAudio>
#include <QObject>

#include "sound/wave_cache.h"
#include "sound/wave_player.h"

class QAudioSink;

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
  void OnStateChanged(QAudio::State state);

  WaveCache m_cache;
  QAudioSink* m_sink = nullptr;  // owns the buffer it reads
};
