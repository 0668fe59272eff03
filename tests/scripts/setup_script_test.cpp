// The README's two commands on a stand-in machine: scripts/play installs and
// builds only what the game needs to play, scripts/test the rest; without
// root rights and sudo each says what is missing, how to install it and
// which command to run again, and stops.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A copy of the scripts in a tree of its own, and a folder of tools standing
// in for the machine: a user who is not root and no sudo. cmake, ctest and
// the game only write down how they were called.
class StandInMachine : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(m_bin.isValid() && m_tree.isValid());
    for (const char* tool : {"bash", "grep", "dirname", "cat", "mkdir", "touch"}) {
      const QString real = QStandardPaths::findExecutable(QLatin1String(tool));
      ASSERT_FALSE(real.isEmpty()) << tool;
      ASSERT_TRUE(QFile::link(real, m_bin.filePath(QLatin1String(tool))));
    }
    ASSERT_TRUE(QDir(m_tree.path()).mkpath(QStringLiteral("scripts")));
    for (const char* script : {"play", "test", "setup"})
      ASSERT_TRUE(QFile::copy(QStringLiteral(SOURCE_DIR "/scripts/") + QLatin1String(script),
                              m_tree.filePath(QStringLiteral("scripts/") + QLatin1String(script))));
    Stub(m_bin.filePath(QStringLiteral("id")), "echo 1000");
    PackagesInstalled(false);
    // Configuring makes the build folder and notes the tests' switch in the cache.
    Stub(m_bin.filePath(QStringLiteral("cmake")),
         "echo \"cmake $*\" >> \"$CALLS\"\n"
         "case \" $* \" in *\" -S \"*)\n"
         "  mkdir -p \"$TREE/build\"; touch \"$TREE/build/build.ninja\"\n"
         "  for a in \"$@\"; do case \"$a\" in -DPENTARO_TESTS:BOOL=*)\n"
         "    echo \"PENTARO_TESTS:BOOL=${a#-DPENTARO_TESTS:BOOL=}\" >> \"$TREE/build/CMakeCache.txt\";;\n"
         "  esac; done;;\n"
         "esac");
    Stub(m_bin.filePath(QStringLiteral("ctest")), "echo \"ctest $*\" >> \"$CALLS\"");
    ASSERT_TRUE(QDir(m_tree.path()).mkpath(QStringLiteral("build/bin")));
    Stub(m_tree.filePath(QStringLiteral("build/bin/tarvo-pentaro")), "echo game >> \"$CALLS\"");
  }

  void PackagesInstalled(bool installed) {
    Stub(m_bin.filePath(QStringLiteral("dpkg-query")), installed ? "echo 'install ok installed'" : "exit 1");
  }

  static void Stub(const QString& path, const char* body) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("#!") + QStandardPaths::findExecutable("sh").toLocal8Bit() + "\n" + body + "\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
  }

  struct Run {
    int exitCode = -1;
    QString out, err;
    QStringList calls;  // of cmake, ctest and the game, in order
  };

  Run Start(const QString& command, const QStringList& extraEnvironment = {}) {
    QFile::remove(Calls());
    QProcess script;
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), m_bin.path());
    env.insert(QStringLiteral("CALLS"), Calls());
    env.insert(QStringLiteral("TREE"), m_tree.path());
    for (const QString& entry : extraEnvironment)
      env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    script.setProcessEnvironment(env);
    script.start(m_bin.filePath(QStringLiteral("bash")), {m_tree.filePath(command)});
    EXPECT_TRUE(script.waitForFinished(30000));
    Run run;
    run.exitCode = script.exitCode();
    run.out = QString::fromLocal8Bit(script.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(script.readAllStandardError());
    QFile calls(Calls());
    if (calls.open(QIODevice::ReadOnly))
      run.calls = QString::fromLocal8Bit(calls.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
  }

  QString Calls() const { return m_bin.filePath(QStringLiteral("calls")); }

  QTemporaryDir m_bin, m_tree;
};

struct MissingCase {
  const char* command;
  bool listsTestPackages;
};
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.command; }

class WithoutSudo : public StandInMachine, public ::testing::WithParamInterface<MissingCase> {};

// Every package missing and no sudo: the message names the root command that
// installs them, and the command the player ran, to run again.
TEST_P(WithoutSudo, NamesTheRootCommandAndTheCommandToRunAgain) {
  const MissingCase& c = GetParam();
  const Run run = Start(QStringLiteral("scripts/") + QLatin1String(c.command));
  EXPECT_NE(run.exitCode, 0);
  EXPECT_TRUE(run.err.contains(QStringLiteral("sudo is not installed"))) << run.err.toStdString();
  const QRegularExpression install(QStringLiteral(
      "\\n  apt-get update && apt-get install -y --no-install-recommends (cmake [^\\n]*fonts-dejavu-core "
      "fonts-texgyre[^\\n]*)\\n"));
  const QRegularExpressionMatch listed = install.match(run.err);
  ASSERT_TRUE(listed.hasMatch()) << run.err.toStdString();
  const QStringList packages = listed.captured(1).split(QLatin1Char(' '));
  for (const char* testPackage : {"libgtest-dev", "libbenchmark-dev", "pulseaudio", "sox"})
    EXPECT_EQ(packages.contains(QLatin1String(testPackage)), c.listsTestPackages) << testPackage;
  EXPECT_TRUE(run.err.contains(QStringLiteral("\nthen run scripts/") + QLatin1String(c.command) +
                               QStringLiteral(" again.\n")))
      << run.err.toStdString();
  EXPECT_FALSE(run.err.contains(QStringLiteral("command not found"))) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty()) << "nothing claims to be installing";
  EXPECT_TRUE(run.calls.isEmpty()) << "nothing is built";
}

INSTANTIATE_TEST_SUITE_P(Commands, WithoutSudo,
                         ::testing::Values(MissingCase{"play", false}, MissingCase{"test", true}),
                         [](const auto& info) { return std::string(info.param.command); });

// What each command builds, one after the other on the same tree: the game
// alone for play, everything with the tests for test, and a later run of
// either builds on without configuring again unless it needs the tests.
TEST_F(StandInMachine, PlayBuildsOnlyTheGameAndTestBuildsTheRest) {
  PackagesInstalled(true);
  struct Step {
    const char* command;
    const char* configuredWith;  // nullptr: not configured again
    bool buildsOnlyTheGame;
    const char* thenRuns;
  };
  const Step steps[] = {
      {"scripts/play", "-DPENTARO_TESTS:BOOL=OFF", true, "game"},
      {"scripts/play", nullptr, true, "game"},
      {"scripts/test", "-DPENTARO_TESTS:BOOL=ON", false, "ctest"},
      {"scripts/test", nullptr, false, "ctest"},
      {"scripts/play", nullptr, true, "game"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.command);
    const Run run = Start(QLatin1String(step.command));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList expected;
    if (step.configuredWith) expected << QStringLiteral("configure");
    expected << QStringLiteral("build") << QLatin1String(step.thenRuns);
    QStringList seen;
    for (const QString& call : run.calls) {
      if (call.contains(QStringLiteral(" -S "))) {
        seen << QStringLiteral("configure");
        EXPECT_TRUE(step.configuredWith && call.contains(QLatin1String(step.configuredWith)))
            << call.toStdString();
        EXPECT_FALSE(call.contains(QStringLiteral("WARNING_AS_ERROR"))) << call.toStdString();
      } else if (call.startsWith(QStringLiteral("cmake --build"))) {
        seen << QStringLiteral("build");
        EXPECT_EQ(call.contains(QStringLiteral("--target tarvo-pentaro")), step.buildsOnlyTheGame)
            << call.toStdString();
      } else {
        seen << call.section(QLatin1Char(' '), 0, 0);
      }
    }
    EXPECT_EQ(seen, expected);
  }
}

// CI asks for warnings to fail the build: the tree is configured for it once.
TEST_F(StandInMachine, WarningsFailTheBuildWhenCiAsks) {
  PackagesInstalled(true);
  const QStringList ci{QStringLiteral("PENTARO_WARNINGS_AS_ERRORS=ON")};
  Run run = Start(QStringLiteral("scripts/test"), ci);
  ASSERT_FALSE(run.calls.isEmpty());
  EXPECT_TRUE(run.calls.first().contains(QStringLiteral("-DCMAKE_COMPILE_WARNING_AS_ERROR:BOOL=ON")))
      << run.calls.first().toStdString();
  // As cmake writes it into the cache.
  QFile cache(m_tree.filePath(QStringLiteral("build/CMakeCache.txt")));
  ASSERT_TRUE(cache.open(QIODevice::Append));
  cache.write("CMAKE_COMPILE_WARNING_AS_ERROR:BOOL=ON\n");
  cache.close();
  run = Start(QStringLiteral("scripts/test"), ci);
  for (const QString& call : run.calls)
    EXPECT_FALSE(call.contains(QStringLiteral(" -S "))) << call.toStdString();
}

}  // namespace
