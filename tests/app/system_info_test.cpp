// The about box's system-information button without a window: the registry
// finds nothing here, so a program on the PATH starts, or the message shows.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "app/system_info.h"
#include "recording_feedback.h"

namespace {

// Sets PATH for one test and puts it back afterwards.
class PathGuard {
public:
  explicit PathGuard(const QByteArray& path) : m_saved(qgetenv("PATH")) { qputenv("PATH", path); }
  ~PathGuard() { qputenv("PATH", m_saved); }

private:
  QByteArray m_saved;
};

// A stand-in system-information program that leaves a mark when it runs.
QString WriteFakeTool(const QString& folder, const QString& name, bool executable) {
  const QString path = folder + QLatin1Char('/') + name;
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#!/bin/sh\n: > \"$0.ran\"\n");
  file.close();
  QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  if (executable) permissions |= QFileDevice::ExeOwner;
  file.setPermissions(permissions);
  return path;
}

TEST(SystemInfo, RegistryFindsNothingHere) {
  const RegistryValue value = GetKeyValue(
      RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
      QStringLiteral("PATH"));
  EXPECT_FALSE(value.Found);
  EXPECT_TRUE(value.Text.isEmpty());
}

// With an empty PATH nothing is searched, not even the current folder, and
// the player is told.
TEST(SystemInfo, EmptyPathShowsTheMessage) {
  QTemporaryDir dir;
  WriteFakeTool(dir.path(), QStringLiteral("hardinfo"), true);
  const QString saved = QDir::currentPath();
  QDir::setCurrent(dir.path());
  PathGuard path("");
  RecordingFeedback feedback;
  EXPECT_TRUE(ProgramSearchFolders().isEmpty());
  EXPECT_FALSE(StartSysInfo(feedback));
  QDir::setCurrent(saved);
  EXPECT_EQ(feedback.messages, QStringList{"System Information Is Unavailable At This Time"});
  EXPECT_EQ(feedback.messageTitles, QStringList{"Tarvo Pentaro"});
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("hardinfo.ran"))));
}

// Relative and empty PATH entries never decide which program starts.
TEST(SystemInfo, OnlyAbsoluteFoldersAreSearched) {
  PathGuard path("relative/bin::.:/usr/local/bin:/usr/bin");
  EXPECT_EQ(ProgramSearchFolders(), (QStringList{"/usr/local/bin", "/usr/bin"}));
}

// A system-information program on the PATH starts by its absolute path,
// without a shell, and no message shows.
TEST(SystemInfo, ProgramOnThePathStarts) {
  QTemporaryDir dir;
  const QString tool = WriteFakeTool(dir.path(), QStringLiteral("hardinfo"), true);
  RecordingFeedback feedback;
  EXPECT_EQ(FindSystemInfoProgram({dir.path()}), tool);
  EXPECT_TRUE(StartSysInfo(feedback, {dir.path()}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(tool + QStringLiteral(".ran")); }, 5000));
  EXPECT_TRUE(feedback.messages.isEmpty());
}

// A file of the right name that cannot run is no program.
TEST(SystemInfo, FileThatCannotRunIsSkipped) {
  QTemporaryDir dir;
  WriteFakeTool(dir.path(), QStringLiteral("kinfocenter"), false);
  RecordingFeedback feedback;
  EXPECT_TRUE(FindSystemInfoProgram({dir.path()}).isEmpty());
  EXPECT_FALSE(StartSysInfo(feedback, {dir.path()}));
  EXPECT_EQ(feedback.messages, QStringList{"System Information Is Unavailable At This Time"});
}

}  // namespace
