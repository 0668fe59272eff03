#include "sound/qt_wave_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include "sound/sound_scheme_store.h"

namespace {
// The sink is stopped once it has been handed the last byte, while its own
// buffer still holds up to ~100 ms of sound: this much silence after every
// sound keeps that cut inaudible.
constexpr int kTrailingSilenceMs = 250;
}  // namespace

QtWavePlayer::QtWavePlayer(QObject* parent) : QObject(parent), m_cache(kTrailingSilenceMs) {}

QtWavePlayer::~QtWavePlayer() {
  if (!m_sink) return;
  m_sink->disconnect(this);
  m_sink->stop();
  delete m_sink;
}

void QtWavePlayer::PlayWaveFile(const QString& path) {
  Stop();
  if (path.isEmpty() || path == NoSoundPath()) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  const std::shared_ptr<const DecodedWave> wave = m_cache.Get(path);
  if (!wave) return;

  QAudioFormat format;
  format.setSampleRate(wave->SampleRate);
  format.setChannelCount(wave->Channels);
  format.setSampleFormat(QAudioFormat::Int16);
  auto* sink = new QAudioSink(device, format, this);
  auto* buffer = new QBuffer(sink);
  buffer->setData(wave->Pcm);  // shares the cached bytes, copies nothing
  buffer->open(QIODevice::ReadOnly);
  connect(sink, &QAudioSink::stateChanged, this, &QtWavePlayer::OnStateChanged);
  m_sink = sink;
  sink->start(buffer);
  if (sink->error() != QAudio::NoError) Stop();
}

void QtWavePlayer::Stop() {
  if (!m_sink) return;
  QAudioSink* sink = m_sink;
  m_sink = nullptr;
  sink->disconnect(this);
  sink->stop();
  // May run inside the sink's own signal.
  sink->deleteLater();
}

void QtWavePlayer::OnStateChanged(QAudio::State state) {
  if (state == QAudio::IdleState || (state == QAudio::StoppedState && m_sink && m_sink->error() != QAudio::NoError))
    Stop();
}
