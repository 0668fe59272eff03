/*
 * Starts a desktop program that shows the machine's hardware and system, or tells the player
 * through Feedback that none could be started. StartSysInfo() tries two registry values first,
 * then a search of the given folders. GetKeyValue() reports nothing found, so in practice the
 * search decides. The overload without folders takes them from the PATH.
 */
#include "app/system_info.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "shared/feedback.h"

namespace {
// Desktop programs that show the machine's hardware and system, best first.
const QStringList& SystemInfoPrograms() {
  static const QStringList programs{
      QStringLiteral("kinfocenter"), QStringLiteral("hardinfo2"),   QStringLiteral("hardinfo"),
      QStringLiteral("cpu-x"),       QStringLiteral("i-nex"),       QStringLiteral("gnome-system-monitor"),
      QStringLiteral("mate-system-monitor"), QStringLiteral("xfce4-taskmanager")};
  return programs;
}

// No shell: the program's own path, no arguments.
bool StartProgram(const QString& path) {
  const QFileInfo info(path);
  // isFile() is needed beside isExecutable(), since a folder can carry the execute permission too.
  // A true result means the program was launched, not that it went on to run well.
  return info.isAbsolute() && info.isFile() && info.isExecutable() &&
         QProcess::startDetached(path, {});
}
}  // namespace

RegistryValue GetKeyValue(RegistryRoot, const QString&, const QString&) { return {}; }

QStringList ProgramSearchFolders() {
  QStringList folders;
  const QStringList entries =
      qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
  for (const QString& entry : entries)
    if (QDir::isAbsolutePath(entry)) folders << entry;
  return folders;
}

QString FindSystemInfoProgram(const QStringList& folders) {
  // findExecutable() searches the PATH when given no folders at all.
  if (folders.isEmpty()) return QString();
  // Programs are the outer loop and folders the inner search, so preference beats folder order:
  // hardinfo2 in the last folder is chosen before cpu-x in the first.
  for (const QString& name : SystemInfoPrograms()) {
    const QString path = QStandardPaths::findExecutable(name, folders);
    if (!path.isEmpty() && QDir::isAbsolutePath(path)) return path;
  }
  return QString();
}

bool StartSysInfo(Feedback& feedback) { return StartSysInfo(feedback, ProgramSearchFolders()); }

bool StartSysInfo(Feedback& feedback, const QStringList& folders) {
  const RegistryValue tool = GetKeyValue(RegistryRoot::LocalMachine,
                                         QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                                         QStringLiteral("PATH"));
  if (tool.Found && StartProgram(tool.Text)) return true;
  const RegistryValue folder = GetKeyValue(
      RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
      QStringLiteral("MSINFO"));
  if (folder.Found && StartProgram(folder.Text + QStringLiteral("/MSINFO32.EXE"))) return true;
  const QString program = FindSystemInfoProgram(folders);
  // The search yields a single candidate; if that one does not start, no further name is tried and
  // the message follows.
  if (!program.isEmpty() && StartProgram(program)) return true;
  feedback.ShowMessage(SystemInfoUnavailableMessage());
  return false;
}
