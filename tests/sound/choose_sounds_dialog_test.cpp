// The sound scheme editor's window offscreen: its controls, and each handler
// reached by clicks and keys as the player makes them.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "widgets/twips.h"
#include "recording_feedback.h"
#include "recording_wave_player.h"
#include "sound/choose_sounds_dialog.h"
#include "sound/sound_system.h"

namespace {

const QString NotSaved = QStringLiteral(
    "Changes made are not saved - If you want to save it later select Change Sound Schemes again and "
    "click on Save & Close");

// A working directory whose sound folder is spelt "sound files" and holds two
// wave files (one in capitals), a text file and a folder with one more.
class ChooseSoundsTest : public ::testing::Test {
protected:
  ChooseSoundsTest() {
    QDir(dir.path()).mkpath(QStringLiteral("sound files/More"));
    for (const char* name : {"sound files/a.wav", "sound files/b.WAV", "sound files/notes.txt",
                             "sound files/More/c.wav"}) {
      QFile file(dir.filePath(QLatin1String(name)));
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    sounds.LoadSoundSchemes(false);
    feedback.clear();
  }

  QString SoundFolder() const { return dir.filePath(QStringLiteral("sound files")); }
  QByteArray SchemeFile() const {
    QFile file(dir.filePath(QStringLiteral("sndschemes.txt")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  void OpenEditor() {
    gameWindow.show();
    dialog = std::make_unique<ChooseSoundsDialog>(&gameWindow, sounds, feedback);
    dialog->show();
    dialog->Open();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }

  template <typename T = QWidget>
  T* Child(const char* name) {
    T* child = dialog->findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QListWidget* Events() { return Child<QListWidget>("lstSoundNames"); }
  QListView* Files() { return Child<QListView>("flstSoundFiles"); }
  QFileSystemModel* FileModel() { return qobject_cast<QFileSystemModel*>(Files()->model()); }
  QString Chosen() { return Child<QLabel>("lblChosenSound")->text(); }

  // Waits for the file list to read its folder, and gives its names in order.
  QStringList ShownFiles(int expected) {
    QStringList names;
    (void)QTest::qWaitFor([&] { return FileModel()->rowCount(Files()->rootIndex()) == expected; }, 5000);
    FileModel()->sort(0);
    for (int row = 0; row < FileModel()->rowCount(Files()->rootIndex()); ++row)
      names << FileModel()->index(row, 0, Files()->rootIndex()).data().toString();
    return names;
  }
  QRect FileRect(const QString& name) {
    return Files()->visualRect(FileModel()->index(FileModel()->rootPath() + QLatin1Char('/') + name));
  }

  // A click on the row's text, or on its check box; the window hands it on
  // once the click is over.
  void ClickRowText(int row) {
    const QRect rect = Events()->visualItemRect(Events()->item(row));
    QTest::mouseClick(Events()->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 10, rect.center().y()));
    QTest::qWait(0);
  }
  void ClickRowBox(int row) {
    const QRect rect = Events()->visualItemRect(Events()->item(row));
    const int box = Events()->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    QTest::mouseClick(Events()->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 2 + box / 2, rect.center().y()));
    QTest::qWait(0);
  }
  bool Ticked(int row) { return Events()->item(row)->checkState() == Qt::Checked; }
  void Click(const char* button) {
    QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton);
    QTest::qWait(0);
  }
  QString DefaultFile(const char* name) { return dir.path() + QStringLiteral("/Sound Files/") + QLatin1String(name); }

  QTemporaryDir dir;
  RecordingWavePlayer player;
  RecordingFeedback feedback;
  SoundSystem sounds{player, feedback, dir.path()};
  QWidget gameWindow;
  std::unique_ptr<ChooseSoundsDialog> dialog;
};

struct ControlCase {
  const char* name;
  const char* caption;
  const char* tooltip;
  QRect place;  // in twips
  bool bold;
};

}  // namespace

// Every control stands at its place with its caption, tooltip and face.
TEST_F(ChooseSoundsTest, ControlsStandAtTheirPlaces) {
  OpenEditor();
  EXPECT_EQ(dialog->objectName(), QStringLiteral("frmChooseSounds"));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Sound Selection"));
  EXPECT_EQ(dialog->size(), QSize(Twips(5760), Twips(5760)));
  const ControlCase controls[] = {
      {"Label1", "Schemes", "", {240, 120, 2535, 255}, true},
      {"cboSchemeNames", "", "Either type in a name for a new Scheme or select a current Scheme to work on.",
       {240, 360, 2535, 315}, false},
      {"Label2", "Event Type", "", {240, 720, 2655, 255}, true},
      {"lstSoundNames", "", "Select the sound you wish to modify - Check box indicates this event to play a sound",
       {240, 960, 2535, 1635}, false},
      {"lblChosenSound", "", "This area displays the current file associated with the selected event. ",
       {240, 2640, 2535, 855}, true},
      {"cmdTestSound", "Test Sound", "Plays the currently selected Wav file", {360, 3600, 2295, 495}, true},
      {"cmdDeleteScheme", "Delete Scheme", "Deletes the current Scheme", {360, 4320, 2295, 495}, true},
      {"Label3", "Wav Files", "", {3000, 120, 2535, 255}, true},
      {"flstSoundFiles", "", "Double click to associate currently selected file with selected Event",
       {3000, 360, 2535, 2430}, false},
      {"Dir1", "", "Navigate to the directory (folder) containing WAV files", {3000, 3000, 2535, 1440}, false},
      {"Drive1", "", "", {3000, 4560, 2535, 315}, false},
      {"CmdSaveScheme", "Save and Close", "Save Scheme and close  this screen", {90, 5040, 1785, 495}, true},
      {"Command1", "Close", "Closes Sound Selection with only a temporary save", {2010, 5040, 1785, 495}, true},
      {"cmdCancelChanges", "Cancel", "Cancel Changes and close this screen", {3930, 5040, 1785, 495}, true},
  };
  for (const ControlCase& c : controls) {
    SCOPED_TRACE(c.name);
    QWidget* w = Child(c.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), TwipRect(c.place.x(), c.place.y(), c.place.width(), c.place.height()));
    EXPECT_EQ(w->toolTip(), QString::fromUtf8(c.tooltip));
    EXPECT_EQ(w->font().bold(), c.bold);
    if (auto* label = qobject_cast<QLabel*>(w); label && *c.caption) {
      EXPECT_EQ(label->text(), QLatin1String(c.caption));
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      EXPECT_EQ(button->text(), QLatin1String(c.caption));
    }
  }
  EXPECT_DOUBLE_EQ(Child<QLabel>("lblChosenSound")->font().pointSizeF(), 8.25);
}

// Tab walks the controls in their order, starting from the event list.
TEST_F(ChooseSoundsTest, TabOrderStartsAtTheEventList) {
  OpenEditor();
  QStringList order;
  for (int i = 0; i < 11; ++i) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    if (qobject_cast<QLineEdit*>(focus) && focus->parentWidget()) focus = focus->parentWidget();
    order << focus->objectName();
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  EXPECT_EQ(order, (QStringList{"lstSoundNames", "Drive1", "flstSoundFiles", "Dir1", "cmdTestSound",
                                "cboSchemeNames", "CmdSaveScheme", "cmdDeleteScheme", "cmdCancelChanges",
                                "Command1", "lstSoundNames"}));
}

// Opening shows the current scheme, its ticks, the first event's file and
// the sound folder's wave files, found whatever the letter case of its name.
TEST_F(ChooseSoundsTest, OpeningShowsTheCurrentSchemeAndTheSoundFolder) {
  OpenEditor();
  EXPECT_FALSE(gameWindow.isEnabled());
  EXPECT_TRUE(dialog->isEnabled());
  EXPECT_TRUE(feedback.messages.isEmpty());
  auto* box = Child<QComboBox>("cboSchemeNames");
  EXPECT_EQ(box->currentText(), QStringLiteral("Tarvo's Sounds"));
  EXPECT_EQ(box->count(), 1);
  ASSERT_EQ(Events()->count(), SoundEventCount);
  for (int row = 0; row < SoundEventCount; ++row) {
    EXPECT_EQ(Events()->item(row)->text(), SoundEventName(static_cast<SoundEvent>(row)));
    EXPECT_TRUE(Ticked(row)) << row;
  }
  EXPECT_EQ(Chosen(), QStringLiteral("'Introduction' uses the file.... ") + DefaultFile("TPIntro.wav"));
  EXPECT_EQ(dialog->FileFolder(), SoundFolder());
  EXPECT_EQ(ShownFiles(2), (QStringList{"a.wav", "b.WAV"}));
  auto* folders = Child<QTreeView>("Dir1");
  EXPECT_EQ(qobject_cast<QFileSystemModel*>(folders->model())->filePath(folders->currentIndex()), SoundFolder());
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return folders->viewport()->rect().contains(folders->visualRect(folders->currentIndex()));
  })) << "the sound folder is scrolled into view once its parents are read";
  // Where "/" is no mount point (a chroot) no volume holds the folder: "/" stands in.
  const QString drive = VolumeRootOf(SoundFolder());
  EXPECT_TRUE(drive == QStorageInfo(SoundFolder()).rootPath() ||
              (QStorageInfo(SoundFolder()).rootPath().isEmpty() && drive == QDir::rootPath()));
  EXPECT_TRUE(SoundFolder().startsWith(drive)) << drive.toStdString();
  EXPECT_EQ(Child<QComboBox>("Drive1")->currentData().toString(), drive);
}

// Without a sound folder the player is told, and the editor opens at the working directory.
TEST_F(ChooseSoundsTest, MissingSoundFolderIsToldAndTheEditorStaysOpen) {
  ASSERT_TRUE(QDir(SoundFolder()).removeRecursively());
  OpenEditor();
  EXPECT_EQ(feedback.messages, QStringList{QStringLiteral("Sound Files folder not found, either Setup was not run "
                                                          "or the folder has been deleted or corrupted.")});
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->FileFolder(), dir.path());
}

// A click on a check box sets the flag; a click on the text shows the file;
// arrows and Space do the same from the keyboard.
TEST_F(ChooseSoundsTest, RowClicksSetFlagsAndShowTheirFile) {
  OpenEditor();
  ClickRowBox(2);
  EXPECT_FALSE(Ticked(2));
  EXPECT_FALSE(sounds.Store().Enabled(0, SoundEvent::SndRollTheDice));
  EXPECT_EQ(Chosen(), QStringLiteral("'Roll The Dice' uses the file.... ") + DefaultFile("TPRollDice.wav"));
  EXPECT_EQ(Events()->currentRow(), 2);

  ClickRowText(5);
  EXPECT_TRUE(sounds.Store().Enabled(0, SoundEvent::SndEndOfGame));
  EXPECT_EQ(Chosen(), QStringLiteral("'End of Game' uses the file.... ") + DefaultFile("TPEOG.wav"));

  // A press on one row dragged to another clicks the row it ends on.
  const QRect from = Events()->visualItemRect(Events()->item(3));
  const QRect to = Events()->visualItemRect(Events()->item(4));
  QTest::mousePress(Events()->viewport(), Qt::LeftButton, {}, from.center());
  QMouseEvent drag(QEvent::MouseMove, to.center(), Events()->viewport()->mapToGlobal(to.center()), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(Events()->viewport(), &drag);
  QTest::mouseRelease(Events()->viewport(), Qt::LeftButton, {}, to.center());
  QTest::qWait(0);
  EXPECT_EQ(Events()->currentRow(), 4);
  EXPECT_TRUE(Chosen().startsWith(QStringLiteral("'End of Turn' uses")));

  ClickRowText(5);
  QTest::keyClick(Events(), Qt::Key_Down);
  QTest::qWait(0);
  EXPECT_TRUE(Chosen().startsWith(QStringLiteral("'Exit Game' uses")));
  QTest::keyClick(Events(), Qt::Key_Space);
  QTest::qWait(0);
  EXPECT_FALSE(sounds.Store().Enabled(0, SoundEvent::SndExitGame));
  EXPECT_TRUE(feedback.messages.isEmpty());
}

// A double-clicked file is bound to the selected event, which keeps its flag.
TEST_F(ChooseSoundsTest, DoubleClickedFileIsBoundWithoutTicking) {
  OpenEditor();
  ClickRowBox(3);
  ASSERT_EQ(ShownFiles(2).size(), 2);
  // As the platform delivers a double click: a click, then the double click.
  const QPoint b = FileRect(QStringLiteral("b.WAV")).center();
  QTest::mouseClick(Files()->viewport(), Qt::LeftButton, {}, b);
  QTest::mouseDClick(Files()->viewport(), Qt::LeftButton, {}, b);
  const QString bound = SoundFolder() + QStringLiteral("/b.WAV");
  EXPECT_EQ(sounds.Store().File(0, SoundEvent::SndScoreTheRoll), bound);
  EXPECT_FALSE(sounds.Store().Enabled(0, SoundEvent::SndScoreTheRoll));
  EXPECT_FALSE(Ticked(3));
  EXPECT_EQ(Chosen(), QStringLiteral("'Score The Roll' uses the file.... ") + bound);
}

// Test Sound plays the selected file with the sound switch off; no file selected, no sound.
TEST_F(ChooseSoundsTest, TestSoundPlaysTheSelectedFileWithSoundOff) {
  sounds.SetSoundOn(false);
  OpenEditor();
  Click("cmdTestSound");
  EXPECT_TRUE(player.played.isEmpty());
  ASSERT_EQ(ShownFiles(2).size(), 2);
  QTest::mouseClick(Files()->viewport(), Qt::LeftButton, {}, FileRect(QStringLiteral("a.wav")).center());
  Click("cmdTestSound");
  EXPECT_EQ(player.played, QStringList{SoundFolder() + QStringLiteral("/a.wav")});
}

// Choosing a scheme in the box shows its ticks and moves the menu's mark; it
// becomes current when the box is left.
TEST_F(ChooseSoundsTest, ChosenSchemeShowsItsTicksAndBecomesCurrentOnLeaving) {
  sounds.Store().SchemeName[3] = QStringLiteral("Quiet");
  sounds.Store().SoundEnabled[3].fill(false);
  sounds.Store().SoundEnabled[3][7] = true;
  OpenEditor();
  auto* box = Child<QComboBox>("cboSchemeNames");
  ASSERT_EQ(box->count(), 2);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(box->currentText(), QStringLiteral("Quiet"));
  for (int row = 0; row < SoundEventCount; ++row) EXPECT_EQ(Ticked(row), row == 7) << row;
  EXPECT_EQ(sounds.CheckedEntry(), 3);
  EXPECT_EQ(sounds.CurrentScheme(), 0);
  ClickRowText(1);
  EXPECT_EQ(sounds.CurrentScheme(), 3);
  EXPECT_TRUE(sounds.Store().Enabled(0, SoundEvent::SndToGame));  // the default scheme untouched
  EXPECT_EQ(Chosen(), QStringLiteral("'To Game' uses the file.... "));
}

// A typed name becomes a silent scheme in the first free slot when the
// player moves on, and the click that moved on ticks its row there.
TEST_F(ChooseSoundsTest, TypedNameBecomesASchemeWhenTheBoxIsLeft) {
  OpenEditor();
  auto* box = Child<QComboBox>("cboSchemeNames");
  QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), QStringLiteral("Mine"));
  EXPECT_EQ(sounds.Store().SchemeName[1], QString());
  ClickRowBox(4);
  EXPECT_EQ(sounds.Store().SchemeName[1], QStringLiteral("Mine"));
  EXPECT_EQ(sounds.CurrentScheme(), 1);
  EXPECT_EQ(sounds.SchemeMenuCaptions().at(1), QStringLiteral("Mine"));
  for (int row = 0; row < SoundEventCount; ++row) EXPECT_EQ(Ticked(row), row == 4) << row;
  EXPECT_TRUE(sounds.Store().Enabled(1, SoundEvent::SndEndOfTurn));
  EXPECT_TRUE(feedback.messages.isEmpty());
  // Another window taking the focus is no leaving of the box.
  QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
  QTest::keyClicks(box->lineEdit(), QStringLiteral("2"));
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(sounds.Store().SchemeName[2], QString());
}

// A typed name that is already a scheme's makes a second scheme of that name,
// by leaving the box and by Enter alike: the box never picks an entry itself.
TEST_F(ChooseSoundsTest, TypedExistingNameMakesASecondScheme) {
  sounds.Store().SchemeName[3] = QStringLiteral("Quiet");
  OpenEditor();
  auto* box = Child<QComboBox>("cboSchemeNames");
  QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), QStringLiteral("Quiet"));
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(sounds.CheckedEntry(), 0);
  ClickRowText(0);
  EXPECT_EQ(sounds.Store().SchemeName[1], QStringLiteral("Quiet"));
  EXPECT_EQ(sounds.CurrentScheme(), 1);
}

// Delete Scheme asks, empties the scheme and writes the file at once.
TEST_F(ChooseSoundsTest, DeleteSchemeAsksAndSavesAtOnce) {
  OpenEditor();
  feedback.answers = {Answer::No};
  Click("cmdDeleteScheme");
  EXPECT_TRUE(sounds.Store().IsUsed(0));
  Click("cmdDeleteScheme");
  EXPECT_EQ(feedback.questions.size(), 2);
  EXPECT_EQ(feedback.questionTitles.last(), QStringLiteral("Delete Scheme Confirmation"));
  EXPECT_FALSE(sounds.Store().IsUsed(0));
  EXPECT_TRUE(SchemeFile().isEmpty());
  EXPECT_EQ(Child<QComboBox>("cboSchemeNames")->count(), 0);
  EXPECT_TRUE(Child<QComboBox>("cboSchemeNames")->currentText().isEmpty());
  EXPECT_TRUE(dialog->isVisible());
}

namespace {
struct ExitCase {
  const char* name;
  const char* button;  // empty: the close box
  bool warns;
  bool changeKept;
  bool fileWritten;
};

class ChooseSoundsExit : public ChooseSoundsTest, public ::testing::WithParamInterface<ExitCase> {};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
}  // namespace

// Each way out closes the editor, enables the game window and leaves the
// store and the scheme file as it promises.
TEST_P(ChooseSoundsExit, LeavesStoreAndFileAsPromised) {
  const ExitCase& c = GetParam();
  const QByteArray fileBefore = SchemeFile();
  OpenEditor();
  ClickRowBox(2);
  if (*c.button)
    Click(c.button);
  else
    dialog->close();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(gameWindow.isEnabled());
  EXPECT_EQ(feedback.messages, c.warns ? QStringList{NotSaved} : QStringList{});
  EXPECT_EQ(sounds.Store().Enabled(0, SoundEvent::SndRollTheDice), !c.changeKept);
  EXPECT_EQ(SchemeFile() != fileBefore, c.fileWritten);
  EXPECT_EQ(SchemeFile().split('\n').value(3).startsWith('0'), c.fileWritten);
}

INSTANTIATE_TEST_SUITE_P(Exits, ChooseSoundsExit,
                         ::testing::Values(ExitCase{"SaveAndClose", "CmdSaveScheme", false, true, true},
                                           ExitCase{"Close", "Command1", true, true, false},
                                           ExitCase{"Cancel", "cmdCancelChanges", false, false, false},
                                           ExitCase{"CloseBox", "", false, true, false}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

// Escape neither keeps nor drops the changes behind the player's back.
TEST_F(ChooseSoundsTest, EscapeDoesNotClose) {
  OpenEditor();
  QTest::keyClick(Events(), Qt::Key_Escape);
  EXPECT_TRUE(dialog->isVisible());
}

// A folder chosen in the folder list, or a drive, moves the file list there.
TEST_F(ChooseSoundsTest, FolderAndDriveMoveTheFileList) {
  OpenEditor();
  auto* folders = Child<QTreeView>("Dir1");
  auto* model = qobject_cast<QFileSystemModel*>(folders->model());
  const QModelIndex more = model->index(SoundFolder() + QStringLiteral("/More"));
  folders->setCurrentIndex(more);
  EXPECT_EQ(dialog->FileFolder(), SoundFolder() + QStringLiteral("/More"));
  EXPECT_EQ(ShownFiles(1), QStringList{"c.wav"});

  auto* drives = Child<QComboBox>("Drive1");
  ASSERT_GE(drives->count(), 1);
  const int current = drives->currentIndex();
  Q_EMIT drives->activated(current);
  EXPECT_EQ(dialog->FileFolder(), drives->itemData(current).toString());
}

// A folder that cannot be read shows no file, and the editor goes on.
TEST_F(ChooseSoundsTest, UnreadableFolderShowsNothing) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";  // only when it could not drop root
  OpenEditor();
  const QString locked = SoundFolder() + QStringLiteral("/More");
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
  auto* folders = Child<QTreeView>("Dir1");
  folders->setCurrentIndex(qobject_cast<QFileSystemModel*>(folders->model())->index(locked));
  EXPECT_EQ(ShownFiles(0), QStringList{});
  ClickRowText(1);
  EXPECT_TRUE(Chosen().startsWith(QStringLiteral("'To Game'")));
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

namespace {

// Qt's warnings while a screen reader walks a window, kept for the test.
QStringList g_accessibilityWarnings;
void KeepAccessibilityWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && message.contains(QLatin1String("QAccessible"))) g_accessibilityWarnings << message;
}

// Every row and cell of an accessible tree, as a screen reader reads them.
int WalkAccessible(QAccessibleInterface* node, int depth) {
  int seen = 1;
  if (!node || depth > 6) return seen;
  node->text(QAccessible::Name);
  node->rect();
  for (int i = 0; i < node->childCount(); ++i) seen += WalkAccessible(node->child(i), depth + 1);
  return seen;
}

// The folder list reads to a screen reader as folder names alone, without a
// warning for columns it does not show.
TEST_F(ChooseSoundsTest, FolderTreeWalksWithoutAccessibilityWarnings) {
  OpenEditor();
  auto* tree = Child<QTreeView>("Dir1");
  QDir(SoundFolder()).mkpath(QStringLiteral("Other"));
  tree->expandAll();
  QTest::qWait(50);
  g_accessibilityWarnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(KeepAccessibilityWarnings);
  const int seen = WalkAccessible(QAccessible::queryAccessibleInterface(tree), 0);
  qInstallMessageHandler(previous);
  EXPECT_GT(seen, 1);
  EXPECT_EQ(g_accessibilityWarnings, QStringList());
  EXPECT_EQ(tree->model()->columnCount(tree->rootIndex()), 1);
}

// Enter on a file binds it to the event as a double-click does, and does not
// close the editor through its default button.
TEST_F(ChooseSoundsTest, EnterOnAFileBindsItAsADoubleClick) {
  OpenEditor();
  QTest::mouseClick(Events()->viewport(), Qt::LeftButton, {},
                    Events()->visualItemRect(Events()->item(2)).center());
  Files()->setFocus();
  const QModelIndex file = FileModel()->index(dir.filePath(QStringLiteral("sound files/a.wav")));
  ASSERT_TRUE(file.isValid());
  Files()->setCurrentIndex(file);
  QTest::keyClick(Files(), Qt::Key_Return);
  EXPECT_TRUE(Chosen().endsWith(QStringLiteral("a.wav"))) << Chosen().toStdString();
  EXPECT_TRUE(dialog->isVisible());
}

}  // namespace
