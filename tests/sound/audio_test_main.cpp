// Main of the tests that use real audio. Qt reads PULSE_SERVER once, at its
// first use of audio, so it is set here before anything can: to a socket
// nobody serves, so no test sound ever reaches the desktop's speakers and
// "no sound server" is the same on every machine. A test that wants real
// sound starts its own server and points PULSE_SERVER at it before its first
// player exists (one such binary per server). The home folder is a
// temporary one too, where the sound client writes its cookie.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir runtimeDir;
  if (runtimeDir.isValid()) {
    QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + runtimeDir.path() + "/nobody-serves-this").toLocal8Bit());
  }
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  // The sound client keeps its cookie and settings under the home folder:
  // give it one of its own, so no test writes into the real one.
  QTemporaryDir home;
  if (home.isValid()) {
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/.cache")).toLocal8Bit());
  }
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
