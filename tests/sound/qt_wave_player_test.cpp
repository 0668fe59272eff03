// The real player on a machine without a sound server (as in CI): every
// call comes back at once and nothing fails, whatever the file.
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QAudioDevice>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "sound/qt_wave_player.h"

namespace {

const QString kSoundDir = QStringLiteral(PENTARO_SOUND_DIR);

QString TextFile(const QTemporaryDir& dir) {
  const QString path = dir.filePath(QStringLiteral("notes.wav"));
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write("not a sound\r\n");
  return path;
}

}  // namespace

// Without a server each play returns promptly, plays nothing and leaves nothing running.
TEST(QtWavePlayerWithoutServer, EveryPlayReturnsAtOnce) {
  ASSERT_TRUE(QMediaDevices::defaultAudioOutput().isNull()) << "this binary must not see a sound server";
  QTemporaryDir dir;
  const QStringList paths{kSoundDir + QStringLiteral("/TPRollDice.wav"),
                          kSoundDir + QStringLiteral("/TPIntro.wav"),
                          dir.filePath(QStringLiteral("missing.wav")),
                          TextFile(dir),
                          QString(),
                          QStringLiteral("None"),
                          dir.path(),
                          QStringLiteral("/dev/zero")};
  QtWavePlayer player;
  for (int round = 0; round < 3; ++round) {
    for (const QString& path : paths) {
      QElapsedTimer clock;
      clock.start();
      player.PlayWaveFile(path);
      // Generous: this guards against waiting on a server, not for speed.
      EXPECT_LT(clock.elapsed(), 200) << path.toStdString();
      EXPECT_FALSE(player.IsPlaying()) << path.toStdString();
    }
  }
  QTest::qWait(50);  // let anything queued run; it must not crash either
}
