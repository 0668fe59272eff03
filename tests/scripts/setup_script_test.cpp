// scripts/setup on a machine where packages are missing and the user is not
// root: with no sudo it says what is missing and how to install it, and stops.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A folder of tools standing in for the machine: a user who is not root,
// every package missing, and no sudo.
class BareMachine : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(m_bin.isValid());
    for (const char* tool : {"bash", "grep", "dirname", "cat"}) {
      const QString real = QStandardPaths::findExecutable(QLatin1String(tool));
      ASSERT_FALSE(real.isEmpty()) << tool;
      ASSERT_TRUE(QFile::link(real, m_bin.filePath(QLatin1String(tool))));
    }
    Stub("id", "echo 1000");
    Stub("dpkg-query", "exit 1");
  }
  void Stub(const char* name, const char* body) {
    QFile file(m_bin.filePath(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("#!") + QStandardPaths::findExecutable("sh").toLocal8Bit() + "\n" + body + "\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
  }
  QTemporaryDir m_bin;
};

TEST_F(BareMachine, WithoutSudoNamesTheRootCommandAndStops) {
  QProcess setup;
  QProcessEnvironment env;
  env.insert(QStringLiteral("PATH"), m_bin.path());
  setup.setProcessEnvironment(env);
  setup.start(m_bin.filePath(QStringLiteral("bash")), {QStringLiteral(SOURCE_DIR "/scripts/setup")});
  ASSERT_TRUE(setup.waitForFinished(30000));
  const QString err = QString::fromLocal8Bit(setup.readAllStandardError());
  EXPECT_NE(setup.exitCode(), 0);
  EXPECT_TRUE(err.contains(QStringLiteral("sudo is not installed"))) << err.toStdString();
  EXPECT_TRUE(err.contains(QRegularExpression(
      QStringLiteral("\\n  apt-get update && apt-get install -y --no-install-recommends cmake .*"
                     "fonts-dejavu-core fonts-texgyre"))))
      << err.toStdString();
  EXPECT_FALSE(err.contains(QStringLiteral("command not found"))) << err.toStdString();
  EXPECT_TRUE(setup.readAllStandardOutput().isEmpty()) << "nothing claims to be installing";
}

}  // namespace
