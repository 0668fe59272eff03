// Saving the sound schemes into a folder that cannot be written. This binary
// runs as an unprivileged user even when started as root.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "recording_feedback.h"
#include "recording_wave_player.h"
#include "scheme_files.h"
#include "sound/sound_system.h"

// A read-only folder keeps the old file whole when saving fails.
TEST(SoundSystemFolder, ReadOnlyFolderKeepsTheOldFile) {
  QTemporaryDir dir;
  WriteAll(dir.filePath(QStringLiteral("sndschemes.txt")), UserSchemes());
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  if (QFile probe(dir.filePath(QStringLiteral("probe"))); probe.open(QIODevice::WriteOnly))
    GTEST_SKIP() << "this user writes into read-only folders";
  RecordingWavePlayer player;
  RecordingFeedback feedback;
  SoundSystem sounds(player, feedback, dir.path());
  sounds.LoadSoundSchemes(false);
  sounds.Store().SchemeName[0] = QStringLiteral("Changed");
  EXPECT_FALSE(sounds.SaveSoundSchemes());
  EXPECT_FALSE(sounds.SaveSoundSchemes());
  EXPECT_EQ(feedback.messages.size(), 1);
  EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("sndschemes.txt"))), UserSchemes());
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
