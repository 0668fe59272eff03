// The tip sequence without a window: file order across openings, random
// picks, empty lines and files, and the missing-file notice.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/tip_sequence.h"
#include "recording_feedback.h"
#include "scripted_random.h"

namespace {

class TipSequenceTest : public ::testing::Test {
protected:
  // Writes the tip file byte for byte and returns its path.
  QString WriteTips(const QByteArray& bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  QTemporaryDir dir;
  QString path = dir.filePath(TipFileName());
  ScriptedRandom random;
  TipSequence tips{random};
};

// Each opening in file order carries on after the tip shown last, wrapping round.
TEST_F(TipSequenceTest, FileOrderCarriesOnAcrossOpenings) {
  WriteTips("A\r\nB\r\nC\r\n");
  EXPECT_EQ(tips.Open(path, false), QStringLiteral("A"));
  tips.NextTip(false);
  EXPECT_EQ(tips.CurrentTipText(), QStringLiteral("B"));
  EXPECT_EQ(tips.Open(path, false), QStringLiteral("C"));  // closed after B, opened again
  tips.NextTip(false);
  EXPECT_EQ(tips.CurrentTipText(), QStringLiteral("A"));
  EXPECT_EQ(random.reseeds, 2);  // seeded from the clock at every opening
}

// Any tip from the first to the last can come up at random.
TEST_F(TipSequenceTest, RandomPicksEveryTipNumber) {
  WriteTips("A\nB\nC\n");
  QStringList seen;
  for (int face : {1, 3, 6}) {  // r = 1/12, 5/12, 11/12
    random.Deal({face});
    tips.Open(path, true);
    seen << tips.CurrentTipText();
  }
  EXPECT_EQ(seen, (QStringList{"A", "B", "C"}));
}

// One tip stays the tip shown in both orders.
TEST_F(TipSequenceTest, OneTipKeepsShowing) {
  WriteTips("Only\r\n");
  tips.Open(path, false);
  for (bool randomOrder : {false, true, false, true}) {
    tips.NextTip(randomOrder);
    EXPECT_EQ(tips.CurrentTipText(), QStringLiteral("Only"));
  }
}

// Every line is a tip, the empty ones too; line ends of any kind, and a
// last line without one.
TEST_F(TipSequenceTest, EveryLineIsATip) {
  WriteTips("First\r\n\r\nThird\nFourth\rFifth");
  EXPECT_EQ(tips.Open(path, false), QStringLiteral("First"));
  EXPECT_EQ(tips.TipCount(), 5);
  tips.NextTip(false);
  EXPECT_EQ(tips.CurrentTipText(), QString());
  tips.NextTip(false);
  EXPECT_EQ(tips.CurrentTipText(), QStringLiteral("Third"));
}

// An empty file reads, and holds no tip to show.
TEST_F(TipSequenceTest, EmptyFileHoldsNoTip) {
  WriteTips("");
  EXPECT_TRUE(tips.LoadTips(path, false));
  EXPECT_FALSE(tips.HasTips());
  EXPECT_EQ(tips.Open(path, false), QString());
}

// A missing file shows the notice and keeps the tips an earlier opening read.
TEST_F(TipSequenceTest, MissingFileShowsTheNoticeAndKeepsEarlierTips) {
  WriteTips("A\nB\n");
  tips.Open(path, false);
  QFile::remove(path);
  const QString notice = tips.Open(path, false);
  EXPECT_EQ(notice, QStringLiteral("That the TIPOFDAY.TXT file was not found? \n\n"
                                   "Create a text file named TIPOFDAY.TXT using NotePad with 1 tip "
                                   "per line. Then place it in the same directory as the application. "));
  tips.NextTip(false);
  EXPECT_EQ(tips.CurrentTipText(), QStringLiteral("B"));
  EXPECT_FALSE(tips.LoadTips(QString(), false));
}

// A folder, or anything else that is no regular file, counts as missing.
TEST_F(TipSequenceTest, FolderIsNoTipFile) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(TipFileName()));
  EXPECT_EQ(tips.Open(path, false), MissingTipFileNotice());
  EXPECT_FALSE(tips.HasTips());
}

// A huge file is read only up to its bound, and never half a line.
TEST_F(TipSequenceTest, HugeFileIsCutAtAWholeLine) {
  const QByteArray line = QByteArray(99, 'x') + '\n';
  WriteTips(line.repeated(10000));  // about a megabyte
  EXPECT_EQ(tips.Open(path, false), QString(99, QLatin1Char('x')));
  EXPECT_GT(tips.TipCount(), 100);
  EXPECT_LT(tips.TipCount(), 10000);
  for (int i = 1; i < tips.TipCount(); ++i) tips.NextTip(false);
  EXPECT_EQ(tips.CurrentTipText().size(), 99);
}

// Any bytes read: UTF-8 as such, anything else byte for byte.
TEST_F(TipSequenceTest, AnyBytesRead) {
  WriteTips("Caf\xc3\xa9\n");
  EXPECT_EQ(tips.Open(path, false), QString::fromUtf8("Caf\xc3\xa9"));
  WriteTips("na\xefve \xff\n");
  EXPECT_EQ(tips.Open(path, false), QString::fromLatin1("na\xefve \xff"));
  WriteTips(QByteArray("tab\tand nul\0 end\n", 17));
  EXPECT_EQ(tips.Open(path, false).size(), 16);
}

}  // namespace
