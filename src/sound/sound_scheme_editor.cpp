/*
 * Edits one scheme slot at a time directly in the SoundSystem's store, so a tick or a newly bound
 * file counts in the game at once, while the disk file changes only on a save or a deletion.
 * Open() has to run first: it picks the edited slot, lists the used slots and takes the copy that
 * Cancel() restores. Choosing in the box moves the edited slot and the menu's mark ahead of the
 * current scheme; losing the focus or leaving the editor brings the current scheme into line.
 */
#include "sound/sound_scheme_editor.h"

#include <QCoreApplication>

#include "sound/sound_system.h"

namespace {

QString NoSchemeChosenMessage() { return QCoreApplication::translate("SoundSchemeEditor", "No Scheme Chosen"); }
QString TooManySchemesMessage() { return QCoreApplication::translate("SoundSchemeEditor", "too many schemes"); }
QString SoundFolderMissingMessage() {
  return QCoreApplication::translate("SoundSchemeEditor",
      "Sound Files folder not found, either Setup was not run or the folder has been deleted or "
      "corrupted.");
}
QString DeleteQuestion() { return QCoreApplication::translate("SoundSchemeEditor", "Are you sure you want to delete this Scheme?"); }
QString DeleteTitle() { return QCoreApplication::translate("SoundSchemeEditor", "Delete Scheme Confirmation"); }
QString NotSavedWarning() {
  return QCoreApplication::translate("SoundSchemeEditor",
      "Changes made are not saved - If you want to save it later select Change Sound Schemes again "
      "and click on Save & Close");
}

}  // namespace

SoundSchemeEditor::SoundSchemeEditor(SoundSystem& sounds, Feedback& feedback, QObject* parent)
    : QObject(parent), m_sounds(sounds), m_feedback(feedback) {}

void SoundSchemeEditor::Open(bool soundFilesShown) {
  const SoundSchemeStore& store = m_sounds.Store();
  m_editedScheme = m_sounds.CurrentScheme();
  m_selectedEvent = SoundEvent::SndIntroduction;
  ShowChosenText(store.SchemeName.at(m_editedScheme));
  RefreshTicks();

  m_boxEntries.clear();
  for (int slot = 0; slot < SchemeSlotCount; ++slot)
    if (store.IsUsed(slot)) m_boxEntries << slot;
  // ShowChosenText() already emitted this, but before the entries were listed; the second signal
  // lets the window draw the filled list.
  Q_EMIT BoxChanged();

  m_saved = Snapshot{store, m_sounds.CheckedEntry()};
  m_fileWritten = false;
  if (!soundFilesShown) m_feedback.ShowMessage(SoundFolderMissingMessage());
  m_changesMade = false;
}

void SoundSchemeEditor::ClickEventRow(int row, bool ticked) {
  if (row < 0 || row >= SoundEventCount || m_refreshingList) return;
  if (m_boxText.isEmpty()) m_feedback.ShowMessage(NoSchemeChosenMessage());
  m_sounds.Store().SoundEnabled.at(m_editedScheme).at(row) = ticked;
  m_selectedEvent = static_cast<SoundEvent>(row);
  m_changesMade = true;
}

void SoundSchemeEditor::DoubleClickFile(const QString& path) {
  if (path.isEmpty()) return;
  m_changesMade = true;
  m_sounds.Store().SoundFile.at(m_editedScheme).at(static_cast<int>(m_selectedEvent)) = path;
}

void SoundSchemeEditor::TestSound(const QString& path) {
  if (!path.isEmpty()) m_sounds.PlayWaveFile(path);
}

void SoundSchemeEditor::ChooseBoxEntry(int index) {
  if (index < 0 || index >= m_boxEntries.size()) return;
  // The index is a place in the list, not a slot: with slots 0, 2 and 5 in use, index 1 edits slot
  // 2.
  m_editedScheme = m_boxEntries.at(index);
  ShowChosenText(EntryName(index));
  RefreshTicks();
  // Only the mark moves: the scheme becomes current when the box loses the focus.
  m_sounds.CheckSchemeEntry(m_editedScheme);
  m_changesMade = true;
}

void SoundSchemeEditor::TypeInBox(const QString& text) {
  m_boxText = text;
  m_boxTextTyped = true;
}

void SoundSchemeEditor::BoxLostFocus() {
  // An emptied box names no scheme: a nameless one would be an unused slot.
  if (m_boxTextTyped && !m_boxText.isEmpty()) {
    // A typed name takes a free slot and never renames the edited scheme. With all ten slots used,
    // the edited scheme stays as it was.
    const int slot = FreeSlot();
    if (slot < 0) {
      m_feedback.ShowMessage(TooManySchemesMessage());
    } else {
      MakeScheme(slot, m_boxText);
    }
  }
  // Runs without a typed name too, since this is where a choice made in the box becomes the
  // current scheme.
  m_sounds.RefreshSchemeMenu();
  m_sounds.SetCurrentScheme(m_editedScheme);
}

void SoundSchemeEditor::MakeScheme(int slot, const QString& name) {
  SoundSchemeStore& store = m_sounds.Store();
  store.SchemeName.at(slot) = name;
  // Deleting a scheme leaves its flags behind, so a reused slot would otherwise start with the old
  // ticks.
  store.SoundEnabled.at(slot).fill(false);
  m_editedScheme = slot;
  // The typed name is used up; left on, the next loss of focus would make a second scheme of the
  // same name.
  m_boxTextTyped = false;
  m_changesMade = true;
  RefreshTicks();
}

int SoundSchemeEditor::FreeSlot() const {
  for (int slot = 0; slot < SchemeSlotCount; ++slot)
    if (!m_sounds.Store().IsUsed(slot)) return slot;
  return -1;
}

void SoundSchemeEditor::DeleteScheme() {
  if (m_feedback.Ask(DeleteQuestion(), DeleteTitle(), QuestionButtons::YesNo) != Answer::Yes) return;
  SoundSchemeStore& store = m_sounds.Store();
  store.SchemeName.at(m_editedScheme).clear();
  for (QString& file : store.SoundFile.at(m_editedScheme)) file.clear();
  m_boxEntries.removeAll(m_editedScheme);
  m_sounds.RefreshSchemeMenu();

  // With no entry left the edited slot falls back to 0, which is unused and so silent.
  // EntryName(0) would then index an empty list, hence the same test below.
  m_editedScheme = m_boxEntries.isEmpty() ? 0 : m_boxEntries.first();
  ShowChosenText(m_boxEntries.isEmpty() ? QString() : EntryName(0));
  m_sounds.SetCurrentScheme(m_editedScheme);
  // This writes the whole store, including earlier unsaved edits, which is why Cancel() has to
  // write the file again.
  m_sounds.SaveSoundSchemesOnRequest();
  m_fileWritten = true;
  RefreshTicks();
}

void SoundSchemeEditor::SaveAndClose() {
  SoundTheCheckedScheme();
  if (m_boxText.isEmpty())
    m_feedback.ShowMessage(NoSchemeChosenMessage());
  else
    m_sounds.SaveSoundSchemesOnRequest();
}

void SoundSchemeEditor::Close() {
  SoundTheCheckedScheme();
  if (m_changesMade) m_feedback.ShowMessage(NotSavedWarning());
}

// A scheme chosen in the box moves only the menu's mark until the box loses
// the focus, which the close box never takes.
void SoundSchemeEditor::CloseBox() { SoundTheCheckedScheme(); }

// If slot 0 is current and the player has just chosen slot 3, the mark is on 3 and this makes 3
// current.
void SoundSchemeEditor::SoundTheCheckedScheme() { m_sounds.SetCurrentScheme(m_sounds.CheckedEntry()); }

void SoundSchemeEditor::Cancel() {
  // The store comes first, because the menu captions are built from its names.
  m_sounds.Store() = m_saved.store;
  m_sounds.RefreshSchemeMenu();
  m_sounds.SetCurrentScheme(m_saved.checkedEntry);
  // The file holds what the game holds.
  if (m_fileWritten) m_sounds.SaveSoundSchemesOnRequest();
}

QString SoundSchemeEditor::EntryName(int index) const {
  return m_sounds.Store().SchemeName.at(m_boxEntries.at(index));
}

std::array<bool, SoundEventCount> SoundSchemeEditor::Ticks() const {
  return m_sounds.Store().SoundEnabled.at(m_editedScheme);
}

// Empty when no file is bound, but "None" when the scheme file listed the event that way.
QString SoundSchemeEditor::ChosenFile() const {
  return m_sounds.Store().File(m_editedScheme, m_selectedEvent);
}

void SoundSchemeEditor::RefreshTicks() {
  m_refreshingList = true;
  // The flag covers only slots that run inside this emit, so the window must be connected
  // directly; a queued slot would run later and its tick changes would pass for clicks.
  Q_EMIT TicksRefreshed();
  m_refreshingList = false;
}

void SoundSchemeEditor::ShowChosenText(const QString& text) {
  m_boxText = text;
  // Text set by the editor does not count as typed, so losing the focus afterwards creates no
  // scheme.
  m_boxTextTyped = false;
  Q_EMIT BoxChanged();
}
