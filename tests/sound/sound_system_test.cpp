// The sound system: when an event sounds and with which file, loading and
// saving the schemes, restoring the defaults and the scheme menu's choices.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>

#include "full_disk.h"
#include "recording_feedback.h"
#include "recording_wave_player.h"
#include "scheme_files.h"
#include "sound/sound_system.h"

namespace {

class SoundSystemTest : public ::testing::Test {
protected:
  QString WorkDir() const { return m_dir.path(); }
  QString SchemeFile() const { return m_dir.filePath(QStringLiteral("sndschemes.txt")); }
  // The store as after start-up with the given file text.
  void StartWith(const QByteArray& schemeFile) {
    WriteAll(SchemeFile(), schemeFile);
    m_sounds.LoadSoundSchemes(false);
  }

  QTemporaryDir m_dir;
  RecordingWavePlayer m_player;
  RecordingFeedback m_feedback;
  SoundSystem m_sounds{m_player, m_feedback, m_dir.path()};
};

}  // namespace

// A first start without the file says so once, plays the defaults and writes them.
TEST_F(SoundSystemTest, MissingFileLoadsAndWritesTheDefaults) {
  m_sounds.SetCurrentScheme(4);
  m_sounds.LoadSoundSchemes(false);
  EXPECT_EQ(m_feedback.messages,
            QStringList{QStringLiteral("Sound scheme file (sndschemes.txt) not found - loading default sounds")});
  EXPECT_EQ(m_feedback.messageTitles, QStringList{QStringLiteral("Tarvo Pentaro")});
  EXPECT_EQ(m_sounds.CurrentScheme(), 0);
  EXPECT_EQ(m_sounds.CheckedEntry(), 0);
  const QByteArray text = ReadAll(SchemeFile());
  EXPECT_EQ(text.count("\r\n"), 21);
  EXPECT_TRUE(text.startsWith("~Tarvo's Sounds\r\n1" + WorkDir().toUtf8() + "/Sound Files/TPIntro.wav\r\n"));

  m_sounds.PlaySoundEvent(SoundEvent::SndRollTheDice);
  EXPECT_EQ(m_player.played, QStringList{WorkDir() + QStringLiteral("/Sound Files/TPRollDice.wav")});
}

// An existing file is read as it is: the current scheme stays, nothing is written.
TEST_F(SoundSystemTest, ExistingFileIsReadWithoutWriting) {
  m_sounds.SetCurrentScheme(1);
  StartWith(UserSchemes());
  EXPECT_TRUE(m_feedback.messages.isEmpty());
  EXPECT_EQ(m_sounds.CurrentScheme(), 1);
  EXPECT_EQ(m_sounds.Store().SchemeName[1], QStringLiteral("Quiet"));
  EXPECT_EQ(ReadAll(SchemeFile()), UserSchemes());
  EXPECT_EQ(m_sounds.SchemeMenuCaptions().mid(0, 3),
            (QStringList{QStringLiteral("Mine"), QStringLiteral("Quiet"), QStringLiteral("Unused")}));
}

// An empty existing file loads no scheme: all Unused, no sound, the file untouched.
TEST_F(SoundSystemTest, EmptyFileLoadsNothingAndStays) {
  StartWith("");
  EXPECT_TRUE(m_feedback.messages.isEmpty());
  EXPECT_EQ(m_sounds.SchemeMenuCaptions(), QStringList(10, QStringLiteral("Unused")));
  m_sounds.PlaySoundEvent(SoundEvent::SndRollTheDice);
  EXPECT_TRUE(m_player.played.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(SchemeFile()));
  EXPECT_EQ(QFileInfo(SchemeFile()).size(), 0);
}

// A scheme file that exists but cannot be read is left alone; play goes on with the defaults.
TEST_F(SoundSystemTest, UnreadableFileIsKeptAndDefaultsPlay) {
  ASSERT_TRUE(QDir().mkdir(SchemeFile()));  // a folder where the file should be
  m_sounds.LoadSoundSchemes(false);
  EXPECT_EQ(m_feedback.messages,
            QStringList{QStringLiteral("Sound scheme file (sndschemes.txt) could not be read - loading default sounds")});
  EXPECT_TRUE(QFileInfo(SchemeFile()).isDir());
  m_sounds.PlaySoundEvent(SoundEvent::SndMistake);
  EXPECT_EQ(m_player.played, QStringList{WorkDir() + QStringLiteral("/Sound Files/TPMistake.wav")});
}

// A FIFO where the file should be would block the start for ever if opened.
TEST_F(SoundSystemTest, FifoIsReportedLikeAnUnreadableFile) {
  ASSERT_EQ(mkfifo(QFile::encodeName(SchemeFile()).constData(), 0600), 0);
  m_sounds.LoadSoundSchemes(false);
  EXPECT_EQ(m_feedback.messages,
            QStringList{QStringLiteral("Sound scheme file (sndschemes.txt) could not be read - loading default sounds")});
  EXPECT_FALSE(QFileInfo(SchemeFile()).isFile());
  EXPECT_EQ(m_sounds.SchemeMenuCaptions().at(0), QStringLiteral("Tarvo's Sounds"));
}

// A huge file is read no further than ten schemes of the longest lines can
// reach: a scheme beyond that is not loaded, the ones before it are.
TEST_F(SoundSystemTest, HugeFileIsReadOnlyAsFarAsSchemesCanReach) {
  QByteArray text = "~First\r\n1/first.wav\r\n1" + QByteArray(MaxSchemeFileBytes, 'x') + "\r\n~Beyond\r\n";
  StartWith(text);
  EXPECT_EQ(m_sounds.Store().SchemeName[0], QStringLiteral("First"));
  EXPECT_EQ(m_sounds.Store().SoundFile[0][0], QStringLiteral("/first.wav"));
  EXPECT_FALSE(m_sounds.Store().IsUsed(1));
  EXPECT_TRUE(m_feedback.messages.isEmpty());
}

// A 2 GB file, most of it a hole: the start reads its head and goes on.
TEST_F(SoundSystemTest, GigabyteFileLoadsItsHead) {
  WriteAll(SchemeFile(), "~Mine\r\n1/mine.wav\r\n");
  QFile file(SchemeFile());
  if (!file.resize(2LL * 1024 * 1024 * 1024)) GTEST_SKIP() << "no room for a sparse 2 GB file here";
  m_sounds.LoadSoundSchemes(false);
  EXPECT_EQ(m_sounds.Store().SchemeName[0], QStringLiteral("Mine"));
  EXPECT_EQ(m_sounds.Store().SoundFile[0][0], QStringLiteral("/mine.wav"));
}

struct PlayCase {
  const char* what;
  bool soundOn;
  bool slotUsed;
  bool enabled;
  bool heard;
};

// Test names stay the same from build to build.
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.what; }

class PlayRule : public SoundSystemTest, public ::testing::WithParamInterface<PlayCase> {};

// An event sounds only with sound on, in a used current slot, where it is enabled.
TEST_P(PlayRule, DecidesWhetherTheEventSounds) {
  const PlayCase c = GetParam();
  SoundSchemeStore& store = m_sounds.Store();
  store.SchemeName[3] = c.slotUsed ? QStringLiteral("Three") : QString();
  store.SoundFile[3][static_cast<int>(SoundEvent::SndHoldADice)] = QStringLiteral("/abs/hold.wav");
  store.SoundEnabled[3][static_cast<int>(SoundEvent::SndHoldADice)] = c.enabled;
  m_sounds.SetCurrentScheme(3);
  m_sounds.SetSoundOn(c.soundOn);
  m_sounds.PlaySoundEvent(SoundEvent::SndHoldADice);
  EXPECT_EQ(m_player.played, c.heard ? QStringList{QStringLiteral("/abs/hold.wav")} : QStringList()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Rules, PlayRule,
                         ::testing::Values(PlayCase{"all on", true, true, true, true},
                                           PlayCase{"sound off", false, true, true, false},
                                           PlayCase{"event disabled", true, true, false, false},
                                           PlayCase{"slot unused", true, false, true, false},
                                           PlayCase{"nothing on", false, false, false, false}));

// An enabled event without a file still reaches the player, which cuts the old sound and stays silent.
TEST_F(SoundSystemTest, EnabledEventWithoutFileHandsThePlayerNothingToFind) {
  StartWith("~S\r\n1\r\n1None\r\n");
  m_sounds.PlaySoundEvent(SoundEvent::SndIntroduction);
  m_sounds.PlaySoundEvent(SoundEvent::SndToGame);  // "None" reads back disabled
  EXPECT_EQ(m_player.played, QStringList{QString()});
}

// Stored paths that differ from the real files only in letter case play the real files.
TEST_F(SoundSystemTest, LetterCaseOfStoredPathsIsForgiven) {
  ASSERT_TRUE(QDir(WorkDir()).mkpath(QStringLiteral("Sound Files")));
  WriteAll(m_dir.filePath(QStringLiteral("Sound Files/TPRollDice.wav")), "x");
  const QString real = WorkDir() + QStringLiteral("/Sound Files/TPRollDice.wav");
  StartWith("~S\r\n1" + WorkDir().toUtf8() + "/sound files/tprolldice.WAV\r\n" +
            "1" + WorkDir().toUtf8() + "/sound files/Missing.wav\r\n" +
            "1Sound Files/TPROLLDICE.wav\r\n");
  for (int round = 0; round < 2; ++round)  // the second time from what was found
    m_sounds.PlaySoundEvent(SoundEvent::SndIntroduction);
  m_sounds.PlaySoundEvent(SoundEvent::SndToGame);
  m_sounds.PlaySoundEvent(SoundEvent::SndRollTheDice);  // relative: from the working directory
  EXPECT_EQ(m_player.played,
            (QStringList{real, real, WorkDir() + QStringLiteral("/sound files/Missing.wav"), real}));
}

struct DosPathCase {
  const char* name;
  const char* stored;
  const char* played;  // below the working directory
};

void PrintTo(const DosPathCase& c, std::ostream* os) { *os << c.name; }

class DosSoundPath : public SoundSystemTest, public ::testing::WithParamInterface<DosPathCase> {};

// Scheme files written with backslashes and a drive, as the game's first
// default paths were, play from our sound folder whatever the letter case.
TEST_P(DosSoundPath, PlaysFromTheSoundFolder) {
  ASSERT_TRUE(QDir(WorkDir()).mkpath(QStringLiteral("Sound Files/Extra")));
  WriteAll(m_dir.filePath(QStringLiteral("Sound Files/TPRollDice.wav")), "x");
  WriteAll(m_dir.filePath(QStringLiteral("Sound Files/Extra/Boom.wav")), "x");
  StartWith(QByteArray("~S\r\n1") + GetParam().stored + "\r\n");
  m_sounds.PlaySoundEvent(SoundEvent::SndIntroduction);
  EXPECT_EQ(m_player.played, QStringList{WorkDir() + QLatin1Char('/') + QLatin1String(GetParam().played)});
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DosSoundPath,
    ::testing::Values(
        DosPathCase{"DriveAndBackslashes", "C:\\Games\\Tarvo\\Sound Files\\TPRollDice.wav",
                    "Sound Files/TPRollDice.wav"},
        DosPathCase{"AnyLetterCase", "c:\\TARVO\\SOUND FILES\\tprolldice.wav", "Sound Files/TPRollDice.wav"},
        DosPathCase{"DriveWithoutFolder", "D:Sound Files\\TPRollDice.wav", "Sound Files/TPRollDice.wav"},
        DosPathCase{"RelativeWithBackslashes", "sound files\\TPRollDice.wav", "Sound Files/TPRollDice.wav"},
        DosPathCase{"FolderInsideTheSoundFolder", "C:\\Tarvo\\Sound Files\\extra\\BOOM.WAV",
                    "Sound Files/Extra/Boom.wav"},
        DosPathCase{"MixedSeparators", "C:/Tarvo\\Sound Files/TPRollDice.wav", "Sound Files/TPRollDice.wav"}),
    [](const auto& info) { return std::string(info.param.name); });

// A DOS path outside any sound folder stays what it says, drive aside; a file
// whose own name holds a backslash plays as it is.
TEST_F(SoundSystemTest, OtherDosPathsAreNotInventedIntoTheSoundFolder) {
  WriteAll(m_dir.filePath(QStringLiteral("odd\\name.wav")), "x");
  StartWith("~S\r\n1C:\\Music\\TPRollDice.wav\r\n1odd\\name.wav\r\n");
  m_sounds.PlaySoundEvent(SoundEvent::SndIntroduction);
  m_sounds.PlaySoundEvent(SoundEvent::SndToGame);
  EXPECT_EQ(m_player.played,
            (QStringList{QStringLiteral("/Music/TPRollDice.wav"), WorkDir() + QStringLiteral("/odd\\name.wav")}));
}

// Test Sound plays whatever the switch and the flags say.
TEST_F(SoundSystemTest, PlayWaveFileIgnoresTheSwitch) {
  m_sounds.SetSoundOn(false);
  m_sounds.PlayWaveFile(QStringLiteral("/abs/test.wav"));
  EXPECT_EQ(m_player.played, QStringList{QStringLiteral("/abs/test.wav")});
}

// Choosing a scheme clicks in the scheme current before the choice, then moves the check mark.
TEST_F(SoundSystemTest, SelectSoundSchemeClicksWithTheOldScheme) {
  StartWith(UserSchemes());  // "Mine" clicks, "Quiet" does not
  QSignalSpy checks(&m_sounds, &SoundSystem::CheckedEntryChanged);
  m_sounds.SelectSoundScheme(1);
  EXPECT_EQ(m_player.played, QStringList{QStringLiteral("/mine/15.wav")});
  EXPECT_EQ(m_sounds.CurrentScheme(), 1);
  m_sounds.SelectSoundScheme(0);
  EXPECT_EQ(m_player.played.size(), 1);  // "Quiet" was current
  m_sounds.SelectSoundScheme(7);         // an unused slot may be chosen
  EXPECT_EQ(m_sounds.CurrentScheme(), 7);
  m_sounds.PlaySoundEvent(SoundEvent::SndRollTheDice);
  EXPECT_EQ(m_player.played.size(), 2);  // the click from "Mine", then silence
  ASSERT_EQ(checks.size(), 3);
  EXPECT_EQ(checks.last().at(0).toInt(), 7);
}

// Restoring the defaults on Yes replaces every scheme, makes the default current and writes it.
TEST_F(SoundSystemTest, RestoreDefaultSoundsOnYes) {
  m_sounds.SetCurrentScheme(1);
  StartWith(UserSchemes());
  QSignalSpy captions(&m_sounds, &SoundSystem::SchemesChanged);
  m_feedback.answers = {Answer::Yes};
  m_sounds.RestoreDefaultSounds();
  EXPECT_EQ(m_feedback.questions,
            QStringList{QStringLiteral("Are you sure you want to replace your sound schemes with default - any "
                                       "changes you have made will be lost")});
  EXPECT_EQ(m_feedback.questionTitles, QStringList{QStringLiteral("Replace Sound Schemes")});
  EXPECT_EQ(m_sounds.CurrentScheme(), 0);
  EXPECT_EQ(m_sounds.CheckedEntry(), 0);
  EXPECT_EQ(captions.size(), 1);
  QStringList expected(10, QStringLiteral("Unused"));
  expected[0] = QStringLiteral("Tarvo's Sounds");
  EXPECT_EQ(m_sounds.SchemeMenuCaptions(), expected);
  EXPECT_EQ(ReadAll(SchemeFile()).count("\r\n"), 21);
  EXPECT_TRUE(m_feedback.messages.isEmpty());
  EXPECT_TRUE(m_player.played.isEmpty());  // the command makes no sound of its own
}

// On No nothing changes, in memory or in the file.
TEST_F(SoundSystemTest, RestoreDefaultSoundsOnNo) {
  m_sounds.SetCurrentScheme(1);
  StartWith(UserSchemes());
  const SoundSchemeStore before = m_sounds.Store();
  m_feedback.answers = {Answer::No};
  m_sounds.RestoreDefaultSounds();
  EXPECT_EQ(m_feedback.questions.size(), 1);
  EXPECT_EQ(m_sounds.Store(), before);
  EXPECT_EQ(m_sounds.CurrentScheme(), 1);
  EXPECT_EQ(ReadAll(SchemeFile()), UserSchemes());
}

// Before loading, the menu shows its design captions.
TEST_F(SoundSystemTest, CaptionsBeforeLoadingAreTheDesignCaptions) {
  QStringList expected(10, QStringLiteral("Unused"));
  expected[0] = QStringLiteral("&Tarvo's Sounds");
  EXPECT_EQ(m_sounds.SchemeMenuCaptions(), expected);
}

// A name shows as typed, "&" and all.
TEST_F(SoundSystemTest, AmpersandInANameIsShownAsTyped) {
  StartWith("~Rock & Roll\r\n1/r.wav\r\n");
  EXPECT_EQ(m_sounds.SchemeMenuCaptions().at(0), QStringLiteral("Rock && Roll"));
}

// A damaged settings digit cannot make a slot outside the ten current.
TEST_F(SoundSystemTest, CurrentSchemeOutsideTheSlotsMeansSlotZero) {
  m_sounds.SetCurrentScheme(12);
  EXPECT_EQ(m_sounds.CurrentScheme(), 0);
  m_sounds.SetCurrentScheme(-1);
  EXPECT_EQ(m_sounds.CurrentScheme(), 0);
  m_sounds.SelectSoundScheme(10);
  EXPECT_EQ(m_sounds.CurrentScheme(), 0);
  EXPECT_TRUE(m_player.played.isEmpty());
}

// The editor's pending choice moves the check mark alone.
TEST_F(SoundSystemTest, CheckSchemeEntryMovesOnlyTheMark) {
  StartWith(UserSchemes());
  m_sounds.CheckSchemeEntry(1);
  EXPECT_EQ(m_sounds.CheckedEntry(), 1);
  EXPECT_EQ(m_sounds.CurrentScheme(), 0);
}

// Saving replaces the whole file with the store.
TEST_F(SoundSystemTest, SaveReplacesTheFile) {
  StartWith(UserSchemes());
  m_sounds.Store().SchemeName[1].clear();
  EXPECT_TRUE(m_sounds.SaveSoundSchemes());
  const QByteArray text = ReadAll(SchemeFile());
  EXPECT_EQ(text.count("\r\n"), 21);
  EXPECT_TRUE(text.startsWith("~Mine\r\n"));
}

// A folder that cannot be written: the game plays on and the player is told once.
TEST(SoundSystemFolder, UnwritableFolderIsReportedOnceAndPlayGoesOn) {
  QTemporaryDir dir;
  WriteAll(dir.filePath(QStringLiteral("plain-file")), "x");
  const QString workDir = dir.filePath(QStringLiteral("plain-file/game"));  // can never be made
  RecordingWavePlayer player;
  RecordingFeedback feedback;
  SoundSystem sounds(player, feedback, workDir);
  sounds.LoadSoundSchemes(false);
  EXPECT_FALSE(sounds.SaveSoundSchemes());
  feedback.answers = {Answer::Yes};
  sounds.RestoreDefaultSounds();
  ASSERT_EQ(feedback.messages.size(), 2);
  EXPECT_EQ(feedback.messages[0],
            QStringLiteral("Sound scheme file (sndschemes.txt) not found - loading default sounds"));
  EXPECT_EQ(feedback.messages[1],
            QStringLiteral("Sound scheme file (sndschemes.txt) could not be written - changes to the sound "
                           "schemes will be lost when the game ends"));
  sounds.PlaySoundEvent(SoundEvent::SndRollTheDice);
  EXPECT_EQ(player.played.size(), 1);
}

class SoundSystemFullDisk : public ::testing::TestWithParam<FullDiskKind> {};

// On a full disk neither a save nor Set Default Sounds empties the file: both
// report the failure, once, and the player's schemes are there at the next start.
TEST_P(SoundSystemFullDisk, SavesFailAndTheOldFileStaysWhole) {
  QTemporaryDir dir;
  FullDisk disk(GetParam(), dir.path());
  if (!disk.Available()) GTEST_SKIP() << "no tmpfs mount here; the file-size limit covers this";
  WriteAll(dir.filePath(QStringLiteral("sndschemes.txt")), UserSchemes());
  RecordingWavePlayer player;
  RecordingFeedback feedback;
  SoundSystem sounds(player, feedback, dir.path());
  sounds.LoadSoundSchemes(false);
  sounds.Store().SchemeName[0] = QStringLiteral("Changed");

  disk.Fill();
  const bool saved = sounds.SaveSoundSchemes();
  feedback.answers = {Answer::Yes};
  sounds.RestoreDefaultSounds();
  disk.Release();

  EXPECT_FALSE(saved);
  EXPECT_EQ(feedback.messages,
            QStringList{QStringLiteral("Sound scheme file (sndschemes.txt) could not be written - changes to the "
                                       "sound schemes will be lost when the game ends")});
  EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("sndschemes.txt"))), UserSchemes());
  EXPECT_EQ(sounds.SchemeMenuCaptions().at(0), QStringLiteral("Tarvo's Sounds"));  // play goes on
}

INSTANTIATE_TEST_SUITE_P(Disks, SoundSystemFullDisk,
                         ::testing::Values(FullDiskKind::Tmpfs, FullDiskKind::FileSizeLimit),
                         [](const auto& info) { return FullDiskKindName(info.param); });

