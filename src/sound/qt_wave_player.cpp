#include "sound/qt_wave_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>

#include "sound/sound_scheme_store.h"

namespace {
// The sink is stopped once it has been handed the last byte, while its own
// buffer (145 ms here) may still hold that much: this much silence after
// every sound keeps the cut inaudible.
constexpr int kTrailingSilenceMs = 250;
// How often the rest of a sound is handed over: well inside the sink's
// buffer (70 ms or more), so it never runs dry in the middle of a sound.
constexpr int kFeedIntervalMs = 10;
// Beyond the time a full buffer takes to play.
constexpr int kDrainSlackMs = 100;
}  // namespace

QtWavePlayer::QtWavePlayer(QObject* parent) : QObject(parent), m_cache(kTrailingSilenceMs) {
  m_feedTimer.setInterval(kFeedIntervalMs);
  m_feedTimer.setTimerType(Qt::PreciseTimer);
  connect(&m_feedTimer, &QTimer::timeout, this, &QtWavePlayer::Feed);
}

QtWavePlayer::~QtWavePlayer() {
  m_feedTimer.stop();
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
  std::shared_ptr<const DecodedWave> wave = m_cache.Get(path);
  if (!wave) return;

  QAudioFormat format;
  format.setSampleRate(wave->SampleRate);
  format.setChannelCount(wave->Channels);
  format.setSampleFormat(QAudioFormat::Int16);
  auto* sink = new QAudioSink(device, format, this);
  connect(sink, &QAudioSink::stateChanged, this, &QtWavePlayer::OnStateChanged);
  m_sink = sink;
  m_wave = std::move(wave);
  m_written = 0;
  m_drainClock.invalidate();
  m_output = sink->start();
  if (!m_output || sink->error() != QAudio::NoError) {
    Stop();
    return;
  }
  // The first bytes go out now, filling the sink's whole buffer.
  Feed();
  if (m_sink) m_feedTimer.start();
}

bool QtWavePlayer::AllWritten() const { return !m_wave || m_written >= m_wave->Pcm.size(); }

void QtWavePlayer::Feed() {
  if (!m_sink || !m_output) return;
  const QByteArray& pcm = m_wave->Pcm;
  const qint64 room = std::min<qint64>(m_sink->bytesFree(), pcm.size() - m_written);
  if (room > 0) {
    const qint64 n = m_output->write(pcm.constData() + m_written, room);
    if (n > 0) m_written += n;
  }
  if (!AllWritten()) return;
  // Let go of the sink once all it still holds is the silence after the
  // sound, before it runs dry: a sink that runs dry reports it from the
  // sound server's thread, which races with letting it go. One that ran dry
  // earlier (the event loop was held up) may keep its last bytes for ever,
  // too few to start it again: the time its buffer takes to play is the
  // most it gets.
  if (!m_drainClock.isValid()) m_drainClock.start();
  const QAudioFormat format = m_sink->format();
  const qint64 queued = m_sink->bufferSize() - m_sink->bytesFree();
  const qint64 bufferMs = format.durationForBytes(m_sink->bufferSize()) / 1000;
  if (queued <= format.bytesForDuration(kTrailingSilenceMs * 1000) ||
      m_drainClock.elapsed() > bufferMs + kDrainSlackMs)
    Stop();
}

void QtWavePlayer::Stop() {
  m_feedTimer.stop();
  m_output = nullptr;
  m_wave.reset();
  if (!m_sink) return;
  QAudioSink* sink = m_sink;
  m_sink = nullptr;
  sink->disconnect(this);
  sink->stop();
  // May run inside the sink's own signal.
  sink->deleteLater();
}

void QtWavePlayer::OnStateChanged(QAudio::State state) {
  // Idle only means the sink waits for more (Feed lets it go when it is
  // done); a stop with an error means it is lost.
  if (m_sink && state == QAudio::StoppedState && m_sink->error() != QAudio::NoError) Stop();
}
