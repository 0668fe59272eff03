/*
 * Serves a wave from memory while the file's size and time of change match its entry, and
 * otherwise decodes it again, with m_heldBytes following the PCM bytes of the entries.
 */
#include "sound/wave_cache.h"

#include <QFileInfo>

namespace {
// Twenty sounds of a scheme and a few the editor tried, at game-sound sizes.
constexpr qint64 kMaxHeldBytes = 32LL * 1024 * 1024;

qint64 BytesOf(const std::shared_ptr<const DecodedWave>& wave) { return wave ? wave->Pcm.size() : 0; }
}  // namespace

std::shared_ptr<const DecodedWave> WaveCache::Get(const QString& path) {
  const QFileInfo info(path);
  const QDateTime modified = info.lastModified();
  const qint64 size = info.size();
  const auto found = m_entries.constFind(path);
  if (found != m_entries.constEnd() && found->size == size && found->modified == modified) return found->wave;

  // The old entry's bytes come off before the new ones are added, or the total would drift
  // upwards.
  Forget(path);
  // A null wave is stored too, so an unplayable file is not decoded again until it changes.
  Entry entry{modified, size, Decode(path)};
  if (m_heldBytes + BytesOf(entry.wave) > kMaxHeldBytes) {
    m_entries.clear();
    m_heldBytes = 0;
  }
  m_heldBytes += BytesOf(entry.wave);
  m_entries.insert(path, entry);
  return entry.wave;
}

std::shared_ptr<const DecodedWave> WaveCache::Decode(const QString& path) const {
  std::optional<DecodedWave> wave = ReadWaveFile(path);
  if (!wave || wave->FrameCount() == 0) return nullptr;
  // At 22050 Hz, 250 ms gives 5512 whole frames, 22048 bytes in stereo.
  const qint64 frames = qint64(wave->SampleRate) * m_trailingSilenceMs / 1000;
  wave->Pcm.append(QByteArray(frames * wave->Channels * 2, '\0'));
  return std::make_shared<const DecodedWave>(std::move(*wave));
}

void WaveCache::Forget(const QString& path) {
  const auto found = m_entries.constFind(path);
  if (found == m_entries.constEnd()) return;
  m_heldBytes -= BytesOf(found->wave);
  m_entries.erase(found);
}
