// Saves written by the worker: in order, whole, each answered once on the
// thread that asked, through its event loop or at once by Flush().
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

#include "shared/background_writer.h"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct Answer {
  int order;
  bool saved;
  QString error;
  bool onAskingThread;
};

class BackgroundWriterTest : public ::testing::Test {
protected:
  BackgroundWriter::Done Note(int order) {
    return [this, order](bool saved, const QString& error) {
      answers.push_back({order, saved, error, QThread::currentThread() == QCoreApplication::instance()->thread()});
    };
  }
  QTemporaryDir dir;
  std::vector<Answer> answers;
};

// Texts given quickly one after the other: the file ends as the last one,
// each other file gets its own, and every save is answered once, in order.
TEST_F(BackgroundWriterTest, QuickSavesLandInOrderAndAreEachAnsweredOnce) {
  BackgroundWriter writer;
  const QString path = dir.filePath(QStringLiteral("one.txt"));
  const QString other = dir.filePath(QStringLiteral("other.txt"));
  constexpr int saves = 40;
  for (int i = 0; i < saves; ++i) {
    writer.Write(path, QByteArray("text ") + QByteArray::number(i), Note(i));
    if (i % 10 == 0) writer.Write(other, QByteArray("other ") + QByteArray::number(i), {});
  }
  writer.Flush();
  EXPECT_FALSE(writer.Busy());
  EXPECT_EQ(ReadAll(path), "text 39");
  EXPECT_EQ(ReadAll(other), "other 30");
  ASSERT_EQ(answers.size(), static_cast<std::size_t>(saves));
  for (int i = 0; i < saves; ++i) {
    EXPECT_EQ(answers[static_cast<std::size_t>(i)].order, i);
    EXPECT_TRUE(answers[static_cast<std::size_t>(i)].saved);
    EXPECT_TRUE(answers[static_cast<std::size_t>(i)].onAskingThread);
  }
  writer.Flush();
  EXPECT_EQ(answers.size(), static_cast<std::size_t>(saves)) << "an answer is given once";
  QCoreApplication::processEvents();
  EXPECT_EQ(answers.size(), static_cast<std::size_t>(saves)) << "and not again by the event loop";
}

// Without Flush() the answer comes by the event loop, on the asking thread,
// and tells a failure in the system's words.
TEST_F(BackgroundWriterTest, AnswersComeThroughTheEventLoop) {
  BackgroundWriter writer;
  writer.Write(dir.filePath(QStringLiteral("saved.txt")), "saved", Note(0));
  writer.Write(dir.filePath(QStringLiteral("no folder/failed.txt")), "failed", Note(1));
  EXPECT_TRUE(QTest::qWaitFor([&] { return answers.size() == 2; }, 5000));
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_TRUE(answers[0].saved);
  EXPECT_FALSE(answers[1].saved);
  EXPECT_FALSE(answers[1].error.isEmpty());
  for (const Answer& a : answers) EXPECT_TRUE(a.onAskingThread);
  EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("saved.txt"))), "saved");
}

// A writer going away first writes what it was given.
TEST_F(BackgroundWriterTest, ItsEndWaitsForTheSavesOnTheirWay) {
  const QString path = dir.filePath(QStringLiteral("last.txt"));
  {
    BackgroundWriter writer;
    for (int i = 0; i < 5; ++i) writer.Write(path, QByteArray(100000, static_cast<char>('a' + i)), Note(i));
  }
  EXPECT_EQ(ReadAll(path), QByteArray(100000, 'e'));
  EXPECT_TRUE(answers.empty()) << "no answer outlives the writer";
}

}  // namespace
