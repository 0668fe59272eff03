// The sound scheme editor's rules without its window: scenarios of handler
// calls from a known set of schemes, each checked against the store, the
// Sound Schemes menu, the current scheme, the messages and the scheme file.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "full_disk.h"
#include "recording_feedback.h"
#include "recording_wave_player.h"
#include "sound/sound_scheme_editor.h"
#include "sound/sound_system.h"

namespace {

QString Text(const char* text) { return QString::fromUtf8(text); }

// The message constants are compared whole with what the recording feedback holds, so a reworded
// message in the editor must be changed here too.
const QString NoSchemeChosen = QStringLiteral("No Scheme Chosen");
const QString TooMany = QStringLiteral("too many schemes");
const QString NotSaved = QStringLiteral(
    "Changes made are not saved - If you want to save it later select Change Sound Schemes again and "
    "click on Save & Close");
const QString DeleteQuestion = QStringLiteral("Are you sure you want to delete this Scheme?");

// Every scheme of a rig binds "/s<slot>/<event>.wav" and sounds on even events only.
QString RigFile(int slot, int event) { return QStringLiteral("/s%1/%2.wav").arg(slot).arg(event); }

// The sound system after start-up with the named schemes in slots 0.., and the
// editor over it. The window's stand-in reports every check mark the editor
// sets as a click on the row with the opposite mark, so a refresh that is
// taken for the player's doing flips flags.
struct Rig {
  // Fills the store, saves it and loads it back, so each test starts from schemes that have been
  // through the file. The names go into slots from 0 up, so there may be no more of them than
  // there are slots.
  explicit Rig(const QStringList& names, int current) {
    // A reference, so the loop below writes straight into the sound system's own store.
    SoundSchemeStore& store = sounds.Store();
    for (int slot = 0; slot < names.size(); ++slot) {
      store.SchemeName[slot] = names[slot];
      for (int e = 0; e < SoundEventCount; ++e) {
        store.SoundFile[slot][e] = RigFile(slot, e);
        store.SoundEnabled[slot][e] = e % 2 == 0;
      }
    }
    sounds.SaveSoundSchemes();
    sounds.SetCurrentScheme(current);
    sounds.LoadSoundSchemes(false);
    // The lambda holds this rig's address, so a rig has to stay where it was built. A refresh with
    // row 0 ticked comes back as ClickEventRow(0, false), which the editor has to ignore.
    QObject::connect(&editor, &SoundSchemeEditor::TicksRefreshed, [this] {
      // A copy of the marks: the loop goes on reading the refreshed state even if one of its
      // clicks changes the editor's.
      const auto ticks = editor.Ticks();
      for (int row = 0; row < SoundEventCount; ++row) editor.ClickEventRow(row, !ticks[row]);
    });
    // Taken after the load, so that "nothing changed" is measured against the state read from the
    // file, not the one typed in above.
    before = store;
    fileBefore = FileText();
  }

  // Gives an empty array both for an empty file and for one that cannot be opened, so a comparison
  // with empty does not tell the two apart.
  QByteArray FileText() const {
    QFile file(dir.filePath(SchemeFileName()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The names of the schemes the file holds, in order.
  QStringList FileSchemes() const {
    // Splitting at LF leaves the CR on each line, and trimmed() takes it off: "~A\r" gives "A".
    // Event lines lack the "~" and are passed over.
    QStringList names;
    for (const QByteArray& line : FileText().split('\n'))
      if (line.startsWith('~')) names << QString::fromUtf8(line.mid(1)).trimmed();
    return names;
  }
  QStringList SlotNames() const {
    // Only unused slots at the end are cut. A gap stays as an empty string, so slots A, unused, C
    // give {"A", "", "C"} and each name keeps its slot number as its index.
    QStringList names(sounds.Store().SchemeName.begin(), sounds.Store().SchemeName.end());
    while (!names.isEmpty() && names.last().isEmpty()) names.removeLast();
    return names;
  }

  // The order of these members matters: sounds is built from player, feedback and the folder's
  // path, and editor from sounds. Destruction runs backwards, so the folder is removed last.
  QTemporaryDir dir;
  RecordingWavePlayer player;
  RecordingFeedback feedback;
  SoundSystem sounds{player, feedback, dir.path()};
  SoundSchemeEditor editor{sounds, feedback};
  SoundSchemeStore before;
  QByteArray fileBefore;
};

// One player action, as the window forwards it.
using Step = std::function<void(Rig&)>;
// Only puts text in the box; in the scenarios a scheme is made when LeaveBox follows. The step
// keeps the pointer, not a copy, so the text must outlive it, as a string literal does.
Step Type(const char* text) {
  return [text](Rig& r) { r.editor.TypeInBox(Text(text)); };
}
Step LeaveBox() {
  return [](Rig& r) { r.editor.BoxLostFocus(); };
}
// The scenarios choose only while the named slots run from 0 without a gap, so the entry's
// position in the list and its slot number are the same.
Step Choose(int entry) {
  return [entry](Rig& r) { r.editor.ChooseBoxEntry(entry); };
}
Step ClickRow(int row, bool ticked) {
  return [row, ticked](Rig& r) { r.editor.ClickEventRow(row, ticked); };
}
Step DoubleClick(const char* path) {
  return [path](Rig& r) { r.editor.DoubleClickFile(Text(path)); };
}
// The answer is queued before the call because the question is asked while DeleteScheme runs. Each
// Delete step supplies one answer.
Step Delete(Answer answer = Answer::Yes) {
  return [answer](Rig& r) {
    r.feedback.answers.push_back(answer);
    r.editor.DeleteScheme();
  };
}
Step SaveAndClose() {
  return [](Rig& r) { r.editor.SaveAndClose(); };
}
Step Close() {
  return [](Rig& r) { r.editor.Close(); };
}
// Like Close, it keeps the changes for the run and leaves the file alone, but the scenarios expect
// no "not saved" message from it.
Step CloseBox() {
  return [](Rig& r) { r.editor.CloseBox(); };
}
// Takes the changes back. After a deletion, which has already rewritten the file, the file must be
// restored as well.
Step Cancel() {
  return [](Rig& r) { r.editor.Cancel(); };
}

// One row of the table: the state at opening, the steps, then the state expected after the last
// step. EndsAsExpected builds a fresh Rig for each row, so no row depends on another.
struct Scenario {
  // Also becomes the test's name, so it must be unique and made of letters, digits and underscores
  // only.
  const char* name;
  QStringList schemes;  // named slots 0.. at opening
  int current;          // CurrentScheme at opening
  std::vector<Step> steps;
  // Afterwards:
  QStringList names;        // the slots' names, trailing unused slots left out
  int nowCurrent;           // CurrentScheme, and the one checked menu entry
  // Counted from after the opening; what start-up and Open said is cleared first.
  QStringList messages;     // the message boxes shown, in order
  QStringList fileSchemes;  // the schemes the file holds
  // Further checks for this row alone. Left empty, it is skipped.
  std::function<void(Rig&)> more = {};
};

// One name for each slot, so no free slot is left for a new scheme.
const QStringList Ten = {"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9"};

// The rows copy the strings and lists above while the program starts, so those must stay defined
// earlier in this source file.
const Scenario Scenarios[] = {
    {"CancelAtOnceChangesNothing", {"A", "B"}, 1, {Cancel()}, {"A", "B"}, 1, {}, {"A", "B"},
     [](Rig& r) {
       EXPECT_TRUE(r.sounds.Store() == r.before);
       EXPECT_EQ(r.FileText(), r.fileBefore);
     }},
    {"ClickingIntoTheBoxAndOutMakesNoScheme", {"A", "B"}, 1, {LeaveBox()}, {"A", "B"}, 1, {}, {"A", "B"},
     [](Rig& r) {
       // The box holds a name put there by opening, not by typing, so leaving it must not count as
       // naming a new scheme.
       EXPECT_TRUE(r.sounds.Store() == r.before);
       EXPECT_FALSE(r.editor.ChangesMade());
     }},
    {"TypedNameMakesASilentSchemeAndMakesItCurrent", {"A", "B"}, 0, {Type("New"), LeaveBox()},
     {"A", "B", "New"}, 2, {}, {"A", "B"},
     [](Rig& r) {
       EXPECT_EQ(r.editor.EditedScheme(), 2);
       for (bool tick : r.editor.Ticks()) EXPECT_FALSE(tick);
       EXPECT_EQ(r.sounds.SchemeMenuCaptions().at(2), QStringLiteral("New"));
       // Made from the box, the name now counts as chosen: leaving again makes no second one.
       r.editor.BoxLostFocus();
       EXPECT_EQ(r.SlotNames(), (QStringList{"A", "B", "New"}));
       EXPECT_EQ(r.editor.BoxEntries(), (QList<int>{0, 1}));  // not listed until the next opening
     }},
    {"NewSchemeTakesTheLowestFreeSlot", {"A", "B", "C"}, 0,
     {Choose(1), LeaveBox(), Delete(), Type("New"), LeaveBox(), ClickRow(3, true)}, {"A", "New", "C"}, 1,
     {}, {"A", "C"},
     [](Rig& r) {
       // The deleted scheme in slot 1 had its even events on. Only event 3 may be on now, so a
       // flag left over from the old scheme, such as event 0 or 2, fails here.
       for (int e = 0; e < SoundEventCount; ++e)
         EXPECT_EQ(r.sounds.Store().SoundEnabled[1][e], e == 3) << "event " << e;
     }},
    {"AfterSlotZeroIsDeletedTheNextSchemeTakesItAndBecomesCurrent", {"A", "B", "C"}, 0,
     {Delete(),
      [](Rig& r) { EXPECT_EQ(r.sounds.CurrentScheme(), 1) << "the first scheme left is current"; },
      Type("New"), LeaveBox()},
     {"New", "B", "C"}, 0, {}, {"B", "C"},
     [](Rig& r) {
       // Deleting slot 0 made slot 1 current; the new scheme fills slot 0, the lowest free one,
       // and the editor must move back to it.
       EXPECT_EQ(r.editor.EditedScheme(), 0);
       for (bool tick : r.editor.Ticks()) EXPECT_FALSE(tick);
       EXPECT_EQ(r.sounds.SchemeMenuCaptions().at(0), QStringLiteral("New"));
     }},
    {"TypedExistingNameMakesASecondScheme", {"A"}, 0, {Type("A"), LeaveBox()}, {"A", "A"}, 1, {}, {"A"}},
    {"EmptiedBoxMakesNoScheme", {"A"}, 0, {Type(""), LeaveBox()}, {"A"}, 0, {}, {"A"}},
    {"AllTenSlotsNamedRefusesANewScheme", Ten, 4, {Type("X"), LeaveBox()}, Ten, 4, {TooMany}, Ten,
     [](Rig& r) { EXPECT_TRUE(r.sounds.Store() == r.before); }},
    {"ChosenEntryMovesOnlyTheMarkUntilTheBoxIsLeft", {"A", "B"}, 0,
     {Choose(1),
      [](Rig& r) {
        // Until the box is left, the menu mark and the ticks already show the chosen scheme while
        // the game still uses the old one.
        EXPECT_EQ(r.sounds.CheckedEntry(), 1);
        EXPECT_EQ(r.sounds.CurrentScheme(), 0);
        EXPECT_EQ(r.editor.Ticks(), r.before.SoundEnabled[1]);
        EXPECT_TRUE(r.editor.ChangesMade());
      },
      LeaveBox()},
     {"A", "B"}, 1, {}, {"A", "B"}},
    {"RowClickSetsTheFlagFromTheTick", {"A", "B"}, 1, {ClickRow(0, false), ClickRow(1, true)}, {"A", "B"}, 1,
     {}, {"A", "B"},
     [](Rig& r) {
       // Event 0 starts on and event 1 off, so both clicks really change a flag.
       EXPECT_FALSE(r.sounds.Store().SoundEnabled[1][0]);
       EXPECT_TRUE(r.sounds.Store().SoundEnabled[1][1]);
       EXPECT_EQ(r.sounds.Store().SoundEnabled[0], r.before.SoundEnabled[0]);  // other schemes untouched
       EXPECT_EQ(r.editor.SelectedEvent(), SoundEvent::SndToGame);
     }},
    {"DoubleClickBindsTheLastClickedEventWithoutTicking", {"A"}, 0,
     {ClickRow(5, false), ClickRow(7, false), DoubleClick("/w/new.wav")}, {"A"}, 0, {}, {"A"},
     [](Rig& r) {
       // Rows 5 and 7 were both clicked, and only the later one gets the file. Event 7 is odd and
       // so off from the start; binding a file must not switch it on.
       EXPECT_EQ(r.sounds.Store().SoundFile[0][7], QStringLiteral("/w/new.wav"));
       EXPECT_FALSE(r.sounds.Store().SoundEnabled[0][7]);
       EXPECT_EQ(r.sounds.Store().SoundFile[0][5], RigFile(0, 5));
       EXPECT_EQ(r.editor.ChosenFile(), QStringLiteral("/w/new.wav"));
     }},
    {"DoubleClickBeforeAnyRowBindsTheFirstEvent", {"A"}, 0, {DoubleClick("/w/new.wav")}, {"A"}, 0, {}, {"A"},
     [](Rig& r) {
       // With no row clicked yet, the selection stands on row 0.
       EXPECT_EQ(r.sounds.Store().SoundFile[0][0], QStringLiteral("/w/new.wav"));
       EXPECT_TRUE(r.editor.ChangesMade());
     }},
    {"DeletingTheOnlySchemeLeavesSlotZeroUnusedAndSilent", {"A"}, 0, {Delete()}, {}, 0, {}, {},
     [](Rig& r) {
       EXPECT_EQ(r.feedback.questions, QStringList{DeleteQuestion});
       EXPECT_EQ(r.feedback.questionTitles, QStringList{QStringLiteral("Delete Scheme Confirmation")});
       EXPECT_TRUE(r.editor.BoxText().isEmpty());
       EXPECT_TRUE(r.editor.BoxEntries().isEmpty());
       EXPECT_TRUE(r.FileText().isEmpty());
       // This is event 0, which was on before the deletion, so the silence comes from the deletion
       // and not from a flag that was off anyway.
       r.sounds.PlaySoundEvent(SoundEvent::SndIntroduction);
       EXPECT_TRUE(r.player.played.isEmpty());
     }},
    {"DeleteAnsweredNoChangesNothing", {"A", "B"}, 1, {Delete(Answer::No)}, {"A", "B"}, 1, {}, {"A", "B"},
     [](Rig& r) {
       EXPECT_TRUE(r.sounds.Store() == r.before);
       EXPECT_EQ(r.FileText(), r.fileBefore);
     }},
    {"DeleteFromTheMiddleLeavesAGapAndWritesTheFileWithout", {"A", "B", "C"}, 1, {Delete()}, {"A", "", "C"}, 0,
     {}, {"A", "C"},
     [](Rig& r) {
       EXPECT_EQ(r.editor.BoxEntries(), (QList<int>{0, 2}));
       // The current scheme itself was deleted, so the editor falls back to the first one left, in
       // slot 0.
       EXPECT_EQ(r.editor.BoxText(), QStringLiteral("A"));
       EXPECT_EQ(r.editor.Ticks(), r.before.SoundEnabled[0]);
     }},
    {"DeleteThenCancelRestoresTheRunAndTheFile", {"A", "B"}, 1, {Delete(), Cancel()}, {"A", "B"}, 1, {},
     {"A", "B"},
     [](Rig& r) {
       // The deletion had already written a file without B, so Cancel has to put back both the
       // store and the file, byte for byte.
       EXPECT_TRUE(r.sounds.Store() == r.before);
       EXPECT_EQ(r.FileText(), r.fileBefore);
     }},
    {"CancelWithoutADeletionLeavesTheFileAlone", {"A", "B"}, 1, {ClickRow(1, true), Cancel()}, {"A", "B"}, 1,
     {}, {"A", "B"}, [](Rig& r) { EXPECT_EQ(r.FileText(), r.fileBefore); }},
    {"CloseAfterAChangeWarnsAndTheGameHearsIt", {"A"}, 0, {ClickRow(1, true), Close()}, {"A"}, 0, {NotSaved},
     {"A"},
     [](Rig& r) {
       EXPECT_EQ(r.FileText(), r.fileBefore);
       // Event 1 is off at the start. Hearing it shows that the click reached the running game
       // although nothing was written.
       r.sounds.PlaySoundEvent(SoundEvent::SndToGame);
       EXPECT_EQ(r.player.played, QStringList{RigFile(0, 1)});
     }},
    {"CloseWithoutChangesSaysNothing", {"A"}, 0, {Close()}, {"A"}, 0, {}, {"A"}},
    // Whatever way the editor is left, the scheme the menu checks is the one heard.
    {"CloseBoxAfterChoosingSoundsTheChosenScheme", {"A", "B"}, 0, {Choose(1), CloseBox()}, {"A", "B"}, 1, {},
     {"A", "B"},
     [](Rig& r) {
       r.sounds.PlaySoundEvent(SoundEvent::SndIntroduction);
       // Event 0 is on in both schemes, so the slot number in the path tells which scheme sounded:
       // "/s1/0.wav" is B's.
       EXPECT_EQ(r.player.played, QStringList{RigFile(1, 0)});
     }},
    {"CloseAfterChoosingSoundsTheChosenScheme", {"A", "B"}, 1, {Choose(0), Close()}, {"A", "B"}, 0, {NotSaved},
     {"A", "B"}},
    {"SaveAndCloseAfterChoosingSoundsTheChosenScheme", {"A", "B", "C"}, 0, {Choose(2), SaveAndClose()},
     {"A", "B", "C"}, 2, {}, {"A", "B", "C"}},
    // Left by the close box, a change stays for the run, unsaid and unwritten.
    {"CloseBoxAfterAChangeSaysNothing", {"A"}, 0, {ClickRow(1, true), CloseBox()}, {"A"}, 0, {}, {"A"},
     [](Rig& r) {
       EXPECT_TRUE(r.sounds.Store().SoundEnabled[0][1]);
       EXPECT_EQ(r.FileText(), r.fileBefore);
       r.sounds.PlaySoundEvent(SoundEvent::SndToGame);
       EXPECT_EQ(r.player.played, QStringList{RigFile(0, 1)});
     }},
    {"SaveAndCloseWritesEveryChange", {"A", "B"}, 0,
     {ClickRow(1, true), Type("New"), LeaveBox(), SaveAndClose()}, {"A", "B", "New"}, 2, {},
     {"A", "B", "New"},
     [](Rig& r) { EXPECT_TRUE(r.FileText().startsWith("~A\r\n1/s0/0.wav\r\n1/s0/1.wav\r\n1/s0/2.wav\r\n0/s0/3.wav\r\n")); }},
    {"UnusedSlotCurrentLeavesTheBoxEmptyAndStillSetsItsFlags", {"A"}, 3,
     {ClickRow(2, true), SaveAndClose()}, {"A"}, 3, {NoSchemeChosen, NoSchemeChosen}, {"A"},
     [](Rig& r) {
       EXPECT_TRUE(r.editor.BoxText().isEmpty());
       // The rig fills named slots only, so this flag in slot 3 can come only from the click.
       EXPECT_TRUE(r.sounds.Store().SoundEnabled[3][2]);
       // Slot 3 has no name and unused slots are not written, so even a successful save leaves the
       // same bytes.
       EXPECT_EQ(r.FileText(), r.fileBefore);
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Scenario's namespace.
// Without it the parameter would be printed as raw bytes, pointers included.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

class EditorScenario : public ::testing::TestWithParam<Scenario> {};

}  // namespace

// Each scenario leaves the store, the menu, the current scheme, the messages and the file as the player expects.
TEST_P(EditorScenario, EndsAsExpected) {
  const Scenario& s = GetParam();
  Rig rig(s.schemes, s.current);
  // Stops the test at once if the set-up failed, since the later file checks would then say
  // nothing about the editor.
  ASSERT_EQ(rig.FileSchemes(), s.schemes);
  rig.editor.Open(true);
  // Marks refreshed during opening come back from the rig as opposite clicks; taking them for the
  // player's would show up here as a change.
  EXPECT_FALSE(rig.editor.ChangesMade());
  rig.feedback.clear();
  for (const Step& step : s.steps) step(rig);

  EXPECT_EQ(rig.SlotNames(), s.names);
  const QStringList captions = rig.sounds.SchemeMenuCaptions();
  // Goes through all slots, not just the named ones, so that a deleted scheme's caption must have
  // gone back to "Unused".
  for (int slot = 0; slot < SchemeSlotCount; ++slot) {
    const QString& name = rig.sounds.Store().SchemeName[slot];
    EXPECT_EQ(captions[slot], name.isEmpty() ? QStringLiteral("Unused") : name) << "slot " << slot;
  }
  // The mark may run ahead of the current scheme while an entry is being chosen, so both are
  // checked: by the end they must agree.
  EXPECT_EQ(rig.sounds.CurrentScheme(), s.nowCurrent);
  EXPECT_EQ(rig.sounds.CheckedEntry(), s.nowCurrent);
  EXPECT_EQ(rig.feedback.messages, s.messages);
  EXPECT_EQ(rig.FileSchemes(), s.fileSchemes);
  // Runs last because some of these checks act on the rig again, by leaving the box or playing an
  // event, which could disturb the common checks.
  if (s.more) s.more(rig);
}

INSTANTIATE_TEST_SUITE_P(Editor, EditorScenario, ::testing::ValuesIn(Scenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

// Opening shows the current scheme, lists the named slots and tells of a missing sound folder.
TEST(SoundSchemeEditorOpening, ShowsTheCurrentSchemeAndTellsOfMissingSounds) {
  Rig rig({"A", "B", "C"}, 0);
  // Clearing the name in the store makes slot 1 unused and leaves a gap between A and C.
  rig.sounds.Store().SchemeName[1].clear();
  rig.sounds.SetCurrentScheme(2);
  rig.feedback.clear();
  rig.editor.Open(false);
  EXPECT_EQ(rig.editor.BoxText(), QStringLiteral("C"));
  EXPECT_FALSE(rig.editor.BoxTextTyped());
  EXPECT_EQ(rig.editor.BoxEntries(), (QList<int>{0, 2}));
  // EntryName takes a position in the list, not a slot: the entries are {0, 2}, so position 1 is
  // slot 2, "C".
  EXPECT_EQ(rig.editor.EntryName(1), QStringLiteral("C"));
  EXPECT_EQ(rig.editor.Ticks(), rig.sounds.Store().SoundEnabled[2]);
  EXPECT_EQ(rig.feedback.messages,
            QStringList{QStringLiteral("Sound Files folder not found, either Setup was not run or the folder "
                                       "has been deleted or corrupted.")});
  EXPECT_EQ(rig.feedback.messageTitles, QStringList{QStringLiteral("Tarvo Pentaro")});
  EXPECT_FALSE(rig.editor.ChangesMade());
}

// Test Sound plays the file whatever the sound switch says; no file, no sound.
TEST(SoundSchemeEditorTestSound, PlaysEvenWithSoundOff) {
  Rig rig({"A"}, 0);
  rig.sounds.SetSoundOn(false);
  rig.editor.Open(true);
  rig.editor.TestSound(QString());
  EXPECT_TRUE(rig.player.played.isEmpty());
  // This file is never created; the test needs only the path to reach the player.
  const QString wave = rig.dir.filePath(QStringLiteral("x.wav"));
  rig.editor.TestSound(wave);
  EXPECT_EQ(rig.player.played, QStringList{wave});
}

// A save the player asks for and that fails is told every time, and the store keeps the changes.
TEST(SoundSchemeEditorSaving, EveryFailedSaveIsTold) {
  QTemporaryDir dir;
  // A plain file stands where the path below needs a folder, so "plain-file/game" cannot be
  // created, whatever rights the user has.
  QFile blocker(dir.filePath(QStringLiteral("plain-file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  RecordingWavePlayer player;
  RecordingFeedback feedback;
  SoundSystem sounds(player, feedback, dir.filePath(QStringLiteral("plain-file/game")));  // never writable
  sounds.LoadSoundSchemes(false);
  // Drops whatever start-up said about the unusable folder, so that only the saves below are
  // counted.
  feedback.clear();
  SoundSchemeEditor editor(sounds, feedback);
  // Two rounds, because SaveSoundSchemes called directly reports repeated failures only once,
  // while saves from the editor must be told each time. In the second round the row is already
  // off, and the failure is still told.
  for (int opening = 0; opening < 2; ++opening) {
    editor.Open(true);
    editor.ClickEventRow(4, false);
    editor.SaveAndClose();
  }
  feedback.answers = {Answer::Yes};
  editor.Open(true);
  editor.DeleteScheme();
  // Two from Save and Close and one from the deletion.
  ASSERT_EQ(feedback.messages.size(), 3);
  for (const QString& message : feedback.messages)
    EXPECT_TRUE(message.startsWith(QStringLiteral("Sound scheme file (sndschemes.txt) could not be written")));
  // The deletion stays in the store even though it could not be written.
  EXPECT_FALSE(sounds.Store().IsUsed(0));
}

class SoundSchemeEditorFullDisk : public ::testing::TestWithParam<FullDiskKind> {};

// On a full disk Save and Close and Delete Scheme each tell the player, and
// the file keeps the schemes it held.
TEST_P(SoundSchemeEditorFullDisk, EachSaveIsToldAndTheFileStaysWhole) {
  QTemporaryDir dir;
  FullDisk disk(GetParam(), dir.path());
  if (!disk.Available()) GTEST_SKIP() << "no tmpfs mount here; the file-size limit covers this";
  RecordingWavePlayer player;
  RecordingFeedback feedback;
  SoundSystem sounds(player, feedback, dir.path());
  // Loading from the empty folder leaves a scheme file there, which is the content the failed
  // saves must not damage.
  sounds.LoadSoundSchemes(false);
  QFile file(dir.filePath(SchemeFileName()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  feedback.clear();

  SoundSchemeEditor editor(sounds, feedback);
  // The disk is filled only now, after the first file has been written and read.
  disk.Fill();
  editor.Open(true);
  // Makes the store differ from the file, so a save that got through would change the bytes
  // compared at the end.
  editor.ClickEventRow(2, false);
  editor.SaveAndClose();
  feedback.answers = {Answer::Yes};
  editor.Open(true);
  // "B" becomes a second scheme and the current one when the box is left, so DeleteScheme removes
  // it and not the default scheme.
  editor.TypeInBox(QStringLiteral("B"));
  editor.BoxLostFocus();
  editor.DeleteScheme();  // leaves the default scheme to write
  disk.Release();

  // One for each failed save: Save and Close, then the deletion.
  EXPECT_EQ(feedback.messages.size(), 2);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
}

// Runs the test once for each way of filling the disk; where the first is not available the test
// skips itself and the second still runs.
INSTANTIATE_TEST_SUITE_P(Disks, SoundSchemeEditorFullDisk,
                         ::testing::Values(FullDiskKind::Tmpfs, FullDiskKind::FileSizeLimit),
                         [](const auto& info) { return FullDiskKindName(info.param); });
