// The Hall of Fame dialog, offscreen: what it shows, its tabs and variant
// buttons, the resets and how it closes.
#include <QApplication>
#include <QFile>
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include "widgets/twips.h"
#include "honour/hall_of_fame_dialog.h"
#include "recording_feedback.h"

namespace {
const QString Today = TodayText();

QString Indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Ten lines, each followed by CR LF.
QString TenLines(const std::function<QString(int)>& line) {
  QString text;
  for (int r = 0; r < HonourRanks; ++r) text += line(r) + QStringLiteral("\r\n");
  return text;
}

void Fill(HonourRollStore& store, GameVariant variant, HonourPeriod period, int n, const QString& prefix) {
  for (int i = 0; i < n; ++i)
    store.Roll(variant, period)
        .Append(HonourEntry::Made(prefix + QString::number(i), static_cast<qint16>(900 - 10 * i), Today));
}

class HallOfFame : public ::testing::Test {
protected:
  void SetUp() override {
    for (int v = 0; v < VariantCount; ++v)
      for (HonourPeriod p : {HonourPeriod::AllTime, HonourPeriod::Daily, HonourPeriod::Session})
        Fill(m_store, static_cast<GameVariant>(v), p, 3,
             QStringLiteral("v%1%2_").arg(v).arg(HonourPeriodCaption(p).left(1)));
    ASSERT_TRUE(SaveHonourRolls(m_store, m_dir.path(), m_feedback));
  }

  HallOfFameDialog& Open(GameVariant inPlay) {
    m_dialog = std::make_unique<HallOfFameDialog>(&m_gameWindow, m_store, inPlay, m_dir.path(), m_feedback);
    m_dialog->Load();
    m_dialog->show();
    return *m_dialog;
  }
  template <typename T>
  T* Child(const QString& name) const {
    T* child = m_dialog->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }
  QString Column(const char* name, int period) const { return Child<QLabel>(Indexed(name, period))->text(); }
  void Click(const QString& button) { QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton); }
  void ClickTab(int index) {
    QTabBar* bar = Child<QTabWidget>(QStringLiteral("tabHonourRoll"))->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }
  int CurrentTab() const { return Child<QTabWidget>(QStringLiteral("tabHonourRoll"))->currentIndex(); }
  QByteArray FileBytes() const {
    QFile file(m_dir.path() + QStringLiteral("/pentaroscores.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString ShownNames(int period) const { return Column("lblName", period); }
  static QString NamesOf(const HonourRoll& roll) {
    return TenLines([&](int r) { return roll.At(r).Name; });
  }

  QTemporaryDir m_dir;
  RecordingFeedback m_feedback;
  HonourRollStore m_store;
  QWidget m_gameWindow;
  std::unique_ptr<HallOfFameDialog> m_dialog;
};
}  // namespace

// Opening during a Six Dice Triple game presses its button, shows its all-time
// roll on the "All Time" tab and locks the game window, not the dialog.
TEST_F(HallOfFame, OpensOnTheVariantInPlay) {
  Open(GameVariant::SixDiceTriple);
  for (int v = 0; v < VariantCount; ++v)
    EXPECT_EQ(Child<QPushButton>(Indexed("optVariant", v))->isChecked(), v == 3) << v;
  EXPECT_EQ(CurrentTab(), 0);
  EXPECT_EQ(ShownNames(0), NamesOf(m_store.Roll(GameVariant::SixDiceTriple, HonourPeriod::AllTime)));
  EXPECT_EQ(Column("lblScore", 0), TenLines([](int r) { return QString::number(r < 3 ? 900 - 10 * r : 0); }));
  EXPECT_EQ(Column("lblDate", 0), TenLines([](int r) { return r < 3 ? Today : QString(); }));
  EXPECT_FALSE(m_gameWindow.isEnabled());
  EXPECT_TRUE(m_dialog->isEnabled());
  EXPECT_TRUE(Child<QPushButton>(QStringLiteral("cmdOK"))->isEnabled());
}

// The dialog carries the design's controls, names, captions, tooltips and
// title, at a fixed size and without a close box.
TEST_F(HallOfFame, HasTheDesignedControls) {
  Open(GameVariant::ClassicSingle);
  EXPECT_EQ(m_dialog->objectName(), QStringLiteral("HiScoreFrm"));
  EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("Hall of Fame"));
  EXPECT_FALSE(m_dialog->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(m_dialog->windowFlags() & Qt::WindowMinMaxButtonsHint);
  EXPECT_EQ(m_dialog->minimumSize(), m_dialog->maximumSize());
  const char* variants[] = {"Classic Single", "Classic Triple", "Six Dice Single", "Six Dice Triple"};
  for (int v = 0; v < VariantCount; ++v)
    EXPECT_EQ(Child<QPushButton>(Indexed("optVariant", v))->text(), QLatin1String(variants[v]));
  QTabWidget* tabs = Child<QTabWidget>(QStringLiteral("tabHonourRoll"));
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("All Time"));
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("Today"));
  EXPECT_EQ(tabs->tabText(2), QStringLiteral("Session"));
  const char* titles[] = {"ALL TIME HONOUR ROLL", "DAILY HONOUR ROLL", "SESSIONAL HONOUR ROLL"};
  for (int i = 0; i < HonourPeriodCount; ++i) {
    EXPECT_EQ(Child<QLabel>(Indexed("lblHonourRoll", i))->text(), QLatin1String(titles[i]));
    for (const char* frame : {"frmHonourRoll", "frmScoreDtls"}) Child<QWidget>(Indexed(frame, i));
  }
  struct Button {
    const char* name;
    const char* caption;
    const char* tooltip;
  };
  for (const Button& b : {Button{"cmdOK", "OK", "Closed the Honour Roll & returns to the game"},
                          Button{"cmdResetThisScore", "Reset This Roll", "Clears all scores for this roll"},
                          Button{"cmdRestAllScores", "Reset All", "Clears all scores for all Honour Rolls"}}) {
    QPushButton* button = Child<QPushButton>(QLatin1String(b.name));
    EXPECT_EQ(button->text(), QLatin1String(b.caption));
    EXPECT_EQ(button->toolTip(), QLatin1String(b.tooltip));
  }
}

// A variant without entries shows positions 1 to 10, ten scores of 0 and no names or dates.
TEST_F(HallOfFame, EmptyVariantShowsTenEmptyPlaces) {
  for (HonourPeriod p : {HonourPeriod::AllTime, HonourPeriod::Daily, HonourPeriod::Session})
    m_store.Roll(GameVariant::ClassicTriple, p).Clear();
  Open(GameVariant::ClassicTriple);
  for (int period = 0; period < HonourPeriodCount; ++period) {
    EXPECT_EQ(Column("lblPos", period), TenLines([](int r) { return QString::number(r + 1); }));
    EXPECT_EQ(Column("lblName", period), TenLines([](int) { return QString(); }));
    EXPECT_EQ(Column("lblScore", period), TenLines([](int) { return QStringLiteral("0"); }));
    EXPECT_EQ(Column("lblDate", period), TenLines([](int) { return QString(); }));
  }
}

// A tab shows its own roll's frame only; a variant button changes the rolls
// shown and keeps the tab.
TEST_F(HallOfFame, TabsAndVariantButtonsChooseTheRollShown) {
  Open(GameVariant::ClassicSingle);
  ClickTab(2);
  EXPECT_EQ(CurrentTab(), 2);
  for (int i = 0; i < HonourPeriodCount; ++i) {
    QWidget* frame = Child<QWidget>(Indexed("frmHonourRoll", i));
    EXPECT_EQ(frame->isVisible(), i == 2) << i;
    EXPECT_EQ(frame->isEnabled(), i == 2) << i;
    EXPECT_EQ(frame->x(), i == 2 ? Twips(120) : Twips(-20000)) << i;
  }
  Click(Indexed("optVariant", 1));
  EXPECT_EQ(m_dialog->ShownVariant(), GameVariant::ClassicTriple);
  EXPECT_EQ(CurrentTab(), 2);
  EXPECT_EQ(ShownNames(2), NamesOf(m_store.Roll(GameVariant::ClassicTriple, HonourPeriod::Session)));
  EXPECT_EQ(ShownNames(0), NamesOf(m_store.Roll(GameVariant::ClassicTriple, HonourPeriod::AllTime)));
  EXPECT_TRUE(Child<QPushButton>(Indexed("optVariant", 1))->isChecked());
  EXPECT_FALSE(Child<QPushButton>(Indexed("optVariant", 0))->isChecked());
}

// Resetting "Today" of a variant not in play empties that roll only, saves,
// and the dialog reopens on the variant in play and "All Time".
TEST_F(HallOfFame, ResetTodayOfAnotherVariantReopensOnTheVariantInPlay) {
  const HonourRollStore before = m_store;
  Open(GameVariant::ClassicSingle);
  Click(Indexed("optVariant", 2));
  ClickTab(1);
  m_feedback.answers = {Answer::Yes};
  Click(QStringLiteral("cmdResetThisScore"));
  EXPECT_EQ(m_feedback.questions, QStringList{QStringLiteral("Do you really want to delete your Daily High Scores?")});
  EXPECT_TRUE(m_store.Roll(GameVariant::SixDiceSingle, HonourPeriod::Daily).IsEmpty());
  EXPECT_EQ(m_store.Roll(GameVariant::SixDiceSingle, HonourPeriod::AllTime),
            before.Roll(GameVariant::SixDiceSingle, HonourPeriod::AllTime));
  EXPECT_EQ(m_store.Roll(GameVariant::ClassicSingle, HonourPeriod::Daily),
            before.Roll(GameVariant::ClassicSingle, HonourPeriod::Daily));
  EXPECT_EQ(m_dialog->ShownVariant(), GameVariant::ClassicSingle);
  EXPECT_TRUE(Child<QPushButton>(Indexed("optVariant", 0))->isChecked());
  EXPECT_EQ(CurrentTab(), 0);
  EXPECT_TRUE(m_dialog->isVisible());
  EXPECT_FALSE(m_gameWindow.isEnabled());
  EXPECT_FALSE(FileBytes().contains("\n21"));
  EXPECT_TRUE(FileBytes().contains("\n20"));
}

// Each tab asks its own question; No and Cancel change nothing and keep the dialog open.
TEST_F(HallOfFame, ResetThisRollAsksByTabAndOnlyYesClears) {
  const char* questions[] = {"Do you really want to delete your All Time High Scores?",
                             "Do you really want to delete your Daily High Scores?",
                             "Do you really want to delete your Sessional High Scores?"};
  const HonourRollStore before = m_store;
  const QByteArray file = FileBytes();
  Open(GameVariant::ClassicSingle);
  for (int tab = 0; tab < HonourPeriodCount; ++tab) {
    ClickTab(tab);
    for (Answer answer : {Answer::No, Answer::Cancel}) {
      m_feedback.clear();
      m_feedback.answers = {answer};
      Click(QStringLiteral("cmdResetThisScore"));
      EXPECT_EQ(m_feedback.questions, QStringList{QLatin1String(questions[tab])});
      EXPECT_TRUE(m_store.SameRolls(before));
      EXPECT_TRUE(m_dialog->isVisible());
      EXPECT_EQ(CurrentTab(), tab);
    }
  }
  EXPECT_EQ(FileBytes(), file);
}

// Resetting the session roll empties it and leaves the file as it was.
TEST_F(HallOfFame, ResetSessionLeavesTheFileAlone) {
  const QByteArray file = FileBytes();
  Open(GameVariant::SixDiceTriple);
  ClickTab(2);
  m_feedback.answers = {Answer::Yes};
  Click(QStringLiteral("cmdResetThisScore"));
  EXPECT_TRUE(m_store.Roll(GameVariant::SixDiceTriple, HonourPeriod::Session).IsEmpty());
  EXPECT_EQ(FileBytes(), file);
  EXPECT_EQ(ShownNames(2), TenLines([](int) { return QString(); }));
}

// "Reset All" empties the three rolls of the variant shown only: the other
// variants keep their rolls and their lines in the file.
TEST_F(HallOfFame, ResetAllTouchesOnlyTheShownVariant) {
  const HonourRollStore before = m_store;
  QList<QByteArray> otherLines;
  for (const QByteArray& line : FileBytes().split('\n'))
    if (!line.startsWith('1')) otherLines << line;
  Open(GameVariant::ClassicSingle);
  Click(Indexed("optVariant", 1));
  m_feedback.answers = {Answer::Yes};
  Click(QStringLiteral("cmdRestAllScores"));
  EXPECT_EQ(m_feedback.questions, QStringList{QStringLiteral("Do you really want to delete all your High Scores?")});
  for (HonourPeriod p : {HonourPeriod::AllTime, HonourPeriod::Daily, HonourPeriod::Session}) {
    EXPECT_TRUE(m_store.Roll(GameVariant::ClassicTriple, p).IsEmpty());
    for (GameVariant v : {GameVariant::ClassicSingle, GameVariant::SixDiceSingle, GameVariant::SixDiceTriple})
      EXPECT_EQ(m_store.Roll(v, p), before.Roll(v, p));
  }
  EXPECT_EQ(FileBytes().split('\n'), otherLines);
  EXPECT_TRUE(m_dialog->isVisible());
  EXPECT_EQ(m_dialog->ShownVariant(), GameVariant::ClassicSingle);
}

// No to "Reset All" is a narrow escape: a message, nothing changed, still open.
// Cancel closes the dialog like OK.
TEST_F(HallOfFame, ResetAllNoSaysPhewAndCancelCloses) {
  const HonourRollStore before = m_store;
  Open(GameVariant::ClassicSingle);
  m_feedback.answers = {Answer::No};
  Click(QStringLiteral("cmdRestAllScores"));
  EXPECT_EQ(m_feedback.messages, QStringList{QStringLiteral("Phew - That was close")});
  EXPECT_TRUE(m_store.SameRolls(before));
  EXPECT_TRUE(m_dialog->isVisible());

  m_feedback.answers = {Answer::Cancel};
  Click(QStringLiteral("cmdRestAllScores"));
  EXPECT_FALSE(m_dialog->isVisible());
  EXPECT_TRUE(m_gameWindow.isEnabled());
  EXPECT_TRUE(m_store.SameRolls(before));
}

// Only the dialog's own buttons close it: Escape and a close request do not.
TEST_F(HallOfFame, ClosesOnlyThroughItsButtons) {
  Open(GameVariant::ClassicSingle);
  QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
  EXPECT_TRUE(m_dialog->isVisible());
  m_dialog->close();
  EXPECT_TRUE(m_dialog->isVisible());
  Click(QStringLiteral("cmdOK"));
  EXPECT_FALSE(m_dialog->isVisible());
  EXPECT_TRUE(m_gameWindow.isEnabled());
}

// The texts fit their columns and the four columns of a roll share one font
// and top, so the rows line up; the score panel is filled.
TEST_F(HallOfFame, ColumnsLineUpAndTheirTextFits) {
  m_store.Roll(GameVariant::ClassicSingle, HonourPeriod::AllTime)
      .Insert(HonourEntry::Made(QStringLiteral("Stranger"), 3650, Today));
  Open(GameVariant::ClassicSingle);
  const QImage shot = m_dialog->grab().toImage();
  for (int period = 0; period < HonourPeriodCount; ++period) {
    const QLabel* pos = Child<QLabel>(Indexed("lblPos", period));
    for (const char* name : {"lblPos", "lblName", "lblScore", "lblDate"}) {
      const QLabel* column = Child<QLabel>(Indexed(name, period));
      EXPECT_EQ(column->font(), pos->font()) << name;
      EXPECT_EQ(column->y(), pos->y()) << name;
      const QFontMetrics metrics(column->font());
      for (const QString& line : column->text().split(QStringLiteral("\r\n")))
        EXPECT_LE(metrics.horizontalAdvance(line), column->width()) << name << " " << line.toStdString();
      EXPECT_GE(column->height(), metrics.lineSpacing() * HonourRanks) << name;
    }
  }
  QWidget* panel = Child<QWidget>(Indexed("frmScoreDtls", 0));
  const QPoint inside = panel->mapTo(m_dialog.get(), QPoint(panel->width() - 6, panel->height() - 6));
  EXPECT_EQ(shot.pixelColor(inside * shot.devicePixelRatio()), QColor(0xff, 0xfb, 0xef));
}

// The entry point is modal: the game window is locked while it is open and
// free again once OK closes it; the opening hook runs with the dialog shown.
TEST(ShowHallOfFameCall, IsModalAndReturnsOnOK) {
  QTemporaryDir dir;
  RecordingFeedback feedback;
  HonourRollStore store;
  QWidget gameWindow;
  gameWindow.show();
  bool lockedWhileOpen = false;
  bool shownWhenHookRan = false;
  int hookRuns = 0;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    lockedWhileOpen = !gameWindow.isEnabled();
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
  });
  // Should the click go astray, the test fails instead of hanging.
  QTimer::singleShot(5000, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(0);
  });
  ShowHallOfFame(&gameWindow, store, GameVariant::ClassicTriple, dir.path(), feedback, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    shownWhenHookRan = dialog && dialog->isVisible() && dialog->objectName() == QStringLiteral("HiScoreFrm");
    ++hookRuns;
  });
  EXPECT_TRUE(shownWhenHookRan);
  EXPECT_EQ(hookRuns, 1);
  EXPECT_TRUE(feedback.sounds.empty()) << "opening and OK are silent; the caller sounds its own event";
  EXPECT_TRUE(lockedWhileOpen);
  EXPECT_TRUE(gameWindow.isEnabled());
}

namespace {

// To a screen reader a roll is a list of ten rows of rank, name, score and
// date, not four columns of ten lines.
TEST_F(HallOfFame, EachRollReadsAsRowsOfRankNameScoreAndDate) {
  Open(GameVariant::SixDiceTriple);
  QAccessibleInterface* roll = QAccessible::queryAccessibleInterface(Child<QWidget>(Indexed("frmScoreDtls", 0)));
  ASSERT_NE(roll, nullptr);
  EXPECT_EQ(roll->role(), QAccessible::List);
  ASSERT_EQ(roll->childCount(), 10);
  EXPECT_EQ(roll->child(0)->role(), QAccessible::ListItem);
  EXPECT_EQ(roll->child(0)->text(QAccessible::Name), QStringLiteral("1, v3A_0, 900, %1").arg(Today));
  EXPECT_EQ(roll->child(2)->text(QAccessible::Name), QStringLiteral("3, v3A_2, 880, %1").arg(Today));
  EXPECT_EQ(roll->child(3)->text(QAccessible::Name), QStringLiteral("4, empty"));
  EXPECT_EQ(roll->indexOfChild(roll->child(2)), 2);
  EXPECT_EQ(roll->child(0)->parent(), roll);
}

}  // namespace
