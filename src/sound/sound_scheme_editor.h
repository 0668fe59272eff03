// What the sound scheme editor frmChooseSounds does, without the window: the
// scheme being edited, the schemes box, the event rows' check marks, new and
// deleted schemes and the three ways out. It works on the one SoundSystem's
// store in place, and keeps a snapshot for Cancel.
//
// Protocol, one object per opening of the window:
//   1. Open(soundFilesShown) once the window stands;
//   2. the handlers below as the player acts, in any order;
//   3. one of SaveAndClose(), Close(), Cancel() or, for the window's close
//      box, CloseBox(), after which the window closes.
// The window renders Ticks() after TicksRefreshed(), BoxEntries() and
// BoxText() after BoxChanged(), and ChosenFile() of SelectedEvent() after
// every row click and file double-click. TicksRefreshed() is emitted while
// RefreshingList() is on: check marks that change meanwhile are the editor's
// own doing, and ClickEventRow() then changes nothing.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <array>

#include "shared/feedback.h"
#include "shared/sound_event.h"
#include "sound/sound_scheme_store.h"

class SoundSystem;

class SoundSchemeEditor : public QObject {
  Q_OBJECT

public:
  SoundSchemeEditor(SoundSystem& sounds, Feedback& feedback, QObject* parent = nullptr);

  // The window's load. soundFilesShown: whether the file list, at the sound
  // folder, shows any wave file; the player is told when it does not.
  void Open(bool soundFilesShown);

  // A click on an event row (keyboard selection included); `ticked` is the
  // row's check mark after the click.
  void ClickEventRow(int row, bool ticked);
  // Binds the file to the selected event of the edited scheme; the event's
  // flag stays as it is.
  void DoubleClickFile(const QString& path);
  // Plays the file whatever the sound switch and the flags say; an empty
  // path (no file selected) plays nothing.
  void TestSound(const QString& path);

  // The player chose entry `index` of BoxEntries().
  void ChooseBoxEntry(int index);
  // The player changed the box's text.
  void TypeInBox(const QString& text);
  // The focus left the box for another control of the editor: a typed name
  // becomes a new scheme, and the edited scheme becomes the current one.
  void BoxLostFocus();

  // Asks first; on Yes the edited scheme is emptied and the file written.
  void DeleteScheme();
  // Every way out leaves the scheme the menu checks as the one that sounds.
  // Writes the file unless the box is empty.
  void SaveAndClose();
  // Keeps the changes for this run; warns when there are some.
  void Close();
  // Puts back the store, the menu and the current scheme as at Open(), and
  // the file too when a deletion wrote it meanwhile.
  void Cancel();
  // The window's close box: Close() without the warning, the checked scheme sounding.
  void CloseBox();

  int EditedScheme() const { return m_editedScheme; }
  SoundEvent SelectedEvent() const { return m_selectedEvent; }
  bool ChangesMade() const { return m_changesMade; }
  bool RefreshingList() const { return m_refreshingList; }
  // The slots the box lists, in slot order.
  const QList<int>& BoxEntries() const { return m_boxEntries; }
  QString EntryName(int index) const;
  const QString& BoxText() const { return m_boxText; }
  bool BoxTextTyped() const { return m_boxTextTyped; }
  // Each event row's check mark: the edited scheme's flags.
  std::array<bool, SoundEventCount> Ticks() const;
  // The selected event's file in the edited scheme.
  QString ChosenFile() const;

Q_SIGNALS:
  void TicksRefreshed();
  void BoxChanged();

private:
  struct Snapshot {
    SoundSchemeStore store;
    int checkedEntry = 0;
  };

  void RefreshTicks();
  void ShowChosenText(const QString& text);
  // The lowest unused slot, or -1.
  int FreeSlot() const;
  void MakeScheme(int slot, const QString& name);
  // The checked scheme of the menu becomes the current one.
  void SoundTheCheckedScheme();

  SoundSystem& m_sounds;
  Feedback& m_feedback;
  int m_editedScheme = 0;
  SoundEvent m_selectedEvent = SoundEvent::SndIntroduction;
  bool m_changesMade = false;
  bool m_refreshingList = false;
  QList<int> m_boxEntries;
  QString m_boxText;
  bool m_boxTextTyped = false;
  Snapshot m_saved;
  bool m_fileWritten = false;  // by a deletion since Open()
};
