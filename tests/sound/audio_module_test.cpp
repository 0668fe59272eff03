// The audio output as the game gets it: a module loaded after the first
// frame, from the program's own folder. Without it (missing or broken) the
// game is silent, says why, and plays on. Run without a sound server.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <ostream>

#include "sound/audio_module.h"
#include "sound/late_wave_player.h"
#include "sound/module_fingerprint.h"

namespace {

const QString kSoundDir = QStringLiteral(PENTARO_SOUND_DIR);
const QString kModuleName = QLatin1String(kAudioModuleFileName);

// Plays a few sounds, good and bad; each must come back at once.
void PlayAFew(LateWavePlayer& player) {
  for (const QString& path : {kSoundDir + QStringLiteral("/TPRollDice.wav"), QStringLiteral("None"),
                              QString(), QStringLiteral("/dev/zero")}) {
    QElapsedTimer clock;
    clock.start();
    player.PlayWaveFile(path);
    // Generous: this guards against waiting on a server, not for speed.
    EXPECT_LT(clock.elapsed(), 200) << path.toStdString();
  }
  QTest::qWait(50);  // let anything queued run; it must not crash either
}

struct BrokenModule {
  const char* name;
  // Puts the broken module at `path`.
  std::function<bool(const QString& path)> make;
  // Words the reason must hold besides the path.
  const char* reason = "";
  // The player is told to expect this very file, so that it reaches the
  // loader: how a bad library fails there is checked too.
  bool expectedAsItIs = false;
};

void PrintTo(const BrokenModule& module, std::ostream* out) { *out << module.name; }

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool CopyFake(const char* fake, const QString& path) {
  return QFile::copy(QStringLiteral(PENTARO_FAKE_MODULE_DIR "/") + QLatin1String(fake), path);
}

// The module this build made, as the game finds it beside the program.
QByteArray RealModule() {
  QFile module(QCoreApplication::applicationDirPath() + QLatin1Char('/') + kModuleName);
  return module.open(QIODevice::ReadOnly) ? module.readAll() : QByteArray();
}

constexpr qint64 MaxFakeModuleBytes = 64 << 20;

const BrokenModule kBrokenModules[] = {
    {"Missing", [](const QString&) { return true; }},
    {"EmptyFile", [](const QString& path) { return WriteFile(path, {}); }},
    {"TextFile", [](const QString& path) { return WriteFile(path, "not a library\n"); }},
    {"TruncatedLibrary", [](const QString& path) {
       QFile fake(QStringLiteral(PENTARO_FAKE_MODULE_DIR "/fake_audio_module_no_player.so"));
       return fake.open(QIODevice::ReadOnly) && WriteFile(path, fake.read(200));
     }},
    {"Folder", [](const QString& path) { return QDir().mkdir(path); }},
    {"Pipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
    {"LibraryWithoutThePlayer", [](const QString& path) { return CopyFake("fake_audio_module_without_factory.so", path); },
     "", true},
    {"LibraryMakingNoPlayer", [](const QString& path) { return CopyFake("fake_audio_module_no_player.so", path); },
     "", true},
    // The real module cut short: loading it faulted inside the loader.
    {"RealModuleCutToHalf", [](const QString& path) {
       const QByteArray real = RealModule();
       return !real.isEmpty() && WriteFile(path, real.left(real.size() / 2));
     }, "built with"},
    // A library that would load and play, from elsewhere.
    {"ForeignLibrary", [](const QString& path) { return CopyFake("fake_audio_module_no_player.so", path); },
     "built with"},
    // Another build's module of the same size: one byte differs.
    {"SameSizeOtherBytes", [](const QString& path) {
       QByteArray real = RealModule();
       if (real.isEmpty()) return false;
       real[real.size() - 1] = char(real.back() ^ 0x5A);
       return WriteFile(path, real);
     }, "SHA-256"},
    // A module built with the address sanitizer: in a program without it,
    // its runtime ends the process as it loads.
    {"SanitizedBuildsModule", [](const QString& path) { return CopyFake("fake_audio_module_sanitized.so", path); },
     "built with"},
};

class BrokenAudioModule : public ::testing::TestWithParam<BrokenModule> {};

}  // namespace

// A missing or broken module means silence with a reason, never a crash, a
// hang or a player that claims to be there.
TEST_P(BrokenAudioModule, GivesSilenceAndSaysWhy) {
  QTemporaryDir dir;
  const QString path = dir.filePath(kModuleName);
  ASSERT_TRUE(GetParam().make(path));
  LateWavePlayer player(dir.path(), GetParam().expectedAsItIs ? FingerprintOfFile(path, MaxFakeModuleBytes)
                                                               : BuiltAudioModuleFingerprint());
  EXPECT_FALSE(player.LoadAudioModule());
  EXPECT_FALSE(player.HasAudioOutput());
  EXPECT_TRUE(player.Problem().contains(dir.path())) << player.Problem().toStdString();
  EXPECT_TRUE(player.Problem().contains(QLatin1String(GetParam().reason))) << player.Problem().toStdString();
  PlayAFew(player);
  EXPECT_FALSE(player.LoadAudioModule()) << "a second try must not be taken for success";
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenAudioModule, ::testing::ValuesIn(kBrokenModules),
                         [](const ::testing::TestParamInfo<BrokenModule>& info) {
                           return std::string(info.param.name);
                         });

// The module built beside the program is found there whatever the working
// directory (the game works in its data folder), and then plays.
TEST(AudioModule, IsFoundNextToTheProgramFromAnyWorkingDirectory) {
  QTemporaryDir elsewhere;
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
  LateWavePlayer player;
  player.PlayWaveFile(kSoundDir + QStringLiteral("/TPRollDice.wav"));  // not loaded yet: silence
  EXPECT_FALSE(player.HasAudioOutput());
  const bool loaded = player.LoadAudioModule();
  QDir::setCurrent(before);
  EXPECT_TRUE(loaded) << player.Problem().toStdString();
  EXPECT_TRUE(player.HasAudioOutput());
  EXPECT_TRUE(player.Problem().isEmpty());
  PlayAFew(player);
}

namespace {

// The libraries the real game loads, from LD_DEBUG's list: its start in a
// fresh data folder, ended by the start-time probe (`probe` as that takes it).
class GameLibraries : public ::testing::Test {
protected:
  QString StartGame(const QString& probe, const QString& program = QStringLiteral(PENTARO_GAME_BINARY)) {
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_data.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TARVO_PENTARO_EXIT_AFTER_FIRST_FRAME"), probe);
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(m_elsewhere.path());
    game.start(program, {});
    EXPECT_TRUE(game.waitForFinished(30000)) << program.toStdString() << ": " << game.errorString().toStdString();
    const QString log = QString::fromLocal8Bit(game.readAllStandardError());
    // Without a list of the ordinary libraries the checks below would prove nothing.
    EXPECT_TRUE(Loaded(log, QStringLiteral("libQt6Widgets"))) << "LD_DEBUG gave no list of libraries";
    return log;
  }

  static bool Loaded(const QString& log, const QString& name) {
    return log.contains(QRegularExpression(QStringLiteral("file=\\S*/?") + QRegularExpression::escape(name) +
                                           QStringLiteral("[.-]")));
  }

  QTemporaryDir m_data;
  QTemporaryDir m_elsewhere;
};

}  // namespace

// Up to the first painted frame the game loads none of the audio libraries.
TEST_F(GameLibraries, NoAudioLibraryBeforeTheFirstFrame) {
  const QString log = StartGame(QStringLiteral("1"));
  ASSERT_TRUE(log.contains(QStringLiteral("first-frame "))) << "the game did not paint its first frame";
  for (const QString& name : {QStringLiteral("tarvo-pentaro-audio"), QStringLiteral("libQt6Multimedia"),
                              QStringLiteral("libpulse"), QStringLiteral("libsndfile")})
    EXPECT_FALSE(Loaded(log, name)) << name.toStdString() << " was loaded before the first frame";
}

// After it, the game loads its audio output, found beside the program.
TEST_F(GameLibraries, AudioModuleLoadsOnceTheGameIsUp) {
  const QString log = StartGame(QStringLiteral("settle"));
  EXPECT_TRUE(Loaded(log, QStringLiteral("tarvo-pentaro-audio")));
  EXPECT_TRUE(Loaded(log, QStringLiteral("libQt6Multimedia")));
  EXPECT_FALSE(log.contains(QStringLiteral("No sound:"))) << log.toStdString();
}

// Installed, the game finds the module in its library folder and takes it for
// its own: the installed copy is the file the build recorded.
TEST_F(GameLibraries, InstalledGameLoadsItsInstalledModule) {
  QTemporaryDir prefix;
  QProcess install;
  install.setProcessChannelMode(QProcess::MergedChannels);
  install.start(QStringLiteral(PENTARO_CMAKE_COMMAND),
                {QStringLiteral("--install"), QStringLiteral(PENTARO_BUILD_DIR), QStringLiteral("--prefix"), prefix.path()});
  ASSERT_TRUE(install.waitForFinished(60000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
  // The build's own folders: a test that guessed bin and lib would start no
  // game at all in a build that installs elsewhere (as Debian's does).
  const QString program = prefix.filePath(QStringLiteral(PENTARO_INSTALL_BINDIR "/tarvo-pentaro"));
  ASSERT_TRUE(QFileInfo(program).isExecutable()) << "nothing installed at " << program.toStdString();
  const QString log = StartGame(QStringLiteral("settle"), program);
  EXPECT_TRUE(Loaded(log, prefix.filePath(QStringLiteral(PENTARO_INSTALL_LIBDIR "/tarvo-pentaro/tarvo-pentaro-audio"))))
      << log.toStdString();
  EXPECT_FALSE(log.contains(QStringLiteral("No sound:"))) << log.toStdString();
}
