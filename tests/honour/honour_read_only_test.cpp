// Saving the honour rolls into a folder that cannot be written. This binary
// runs as an unprivileged user even when started as root.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "honour/honour_store.h"
#include "recording_feedback.h"

namespace {
const QString Today = QStringLiteral("21/12/2026");

struct UnwritableCase {
  const char* label;
  // Makes the folder unwritable; returns the folder to save in, or empty when
  // this machine cannot make it so (root writes into read-only folders).
  std::function<QString(const QString& base)> make;
};

void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.label; }

class HonourUnwritableFolder : public ::testing::TestWithParam<UnwritableCase> {};

// A failed save tells the player once, keeps the rolls in memory, leaves any
// old file whole, and the next new game does not read the stale file over them.
TEST_P(HonourUnwritableFolder, FailedSaveKeepsTheRollsAndTellsThePlayerOnce) {
  QTemporaryDir base;
  const QString folder = GetParam().make(base.path());
  if (folder.isEmpty()) GTEST_SKIP() << "this user writes into read-only folders";
  RecordingFeedback feedback;
  HonourRollStore store;
  for (int i = 0; i < 3; ++i)
    store.Roll(GameVariant::ClassicSingle, HonourPeriod::AllTime)
        .Append(HonourEntry::Made(QStringLiteral("kept%1").arg(i), static_cast<qint16>(300 - 10 * i), Today));
  const HonourRollStore before = store;
  const QByteArray oldFile = [&] {
    QFile f(folder + QStringLiteral("/pentaroscores.dat"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();

  EXPECT_FALSE(SaveHonourRolls(store, folder, feedback));
  ASSERT_EQ(feedback.messages.size(), 1);
  EXPECT_TRUE(feedback.messages[0].contains(QStringLiteral("could not be saved")));
  EXPECT_TRUE(store.SameRolls(before));
  EXPECT_TRUE(store.HasUnsavedChanges());

  LoadHonourRolls(store, folder, Today, feedback);
  EXPECT_TRUE(store.SameRolls(before));
  EXPECT_EQ(feedback.messages.size(), 1);
  QFile f(folder + QStringLiteral("/pentaroscores.dat"));
  if (f.open(QIODevice::ReadOnly)) {
    EXPECT_EQ(f.readAll(), oldFile);
  }
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, HonourUnwritableFolder,
    ::testing::Values(
        UnwritableCase{"ReadOnlyFolderWithOldFile",
                       [](const QString& base) {
                         QFile old(base + QStringLiteral("/pentaroscores.dat"));
                         if (!old.open(QIODevice::WriteOnly)) return QString();
                         old.write("00Old~5~d\r\n");
                         old.close();
                         QFile::setPermissions(base, QFile::ReadOwner | QFile::ExeOwner);
                         QFile probe(base + QStringLiteral("/probe"));
                         if (probe.open(QIODevice::WriteOnly)) {
                           probe.remove();
                           QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                           return QString();
                         }
                         return base;
                       }},
        UnwritableCase{"FolderUnderAFile",
                       [](const QString& base) {
                         QFile plain(base + QStringLiteral("/plain"));
                         if (!plain.open(QIODevice::WriteOnly)) return QString();
                         return base + QStringLiteral("/plain/folder");
                       }}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
