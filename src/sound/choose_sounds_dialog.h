// The sound scheme editor frmChooseSounds, "Sound Selection": the window over
// a SoundSchemeEditor. It lays out the controls, forwards the player's
// clicks, and browses the mounted volumes for wave files.
//
// Protocol: construct, Open() (disables the game window, starts the lists at
// the sound folder), then exec() or show(). Save and Close, Close, Cancel and
// the close box each close it and enable the game window again; Escape does
// nothing, so no change is kept or dropped by a stray key.
#pragma once

#include <QDialog>
#include <QPointer>

#include "shared/feedback.h"
#include "sound/sound_scheme_editor.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListView;
class QListWidget;
class QPushButton;
class QTreeView;
class SoundSystem;

// The root of the mounted volume that holds `path`, the drive the editor
// shows for it; "/" where no volume is known for it (in a chroot "/" need not
// be a mount point).
QString VolumeRootOf(const QString& path);

class ChooseSoundsDialog : public QDialog {
  Q_OBJECT
public:
  ChooseSoundsDialog(QWidget* gameWindow, SoundSystem& sounds, Feedback& feedback);
  ~ChooseSoundsDialog() override;

  void Open();
  SoundSchemeEditor& Editor() { return m_editor; }
  // The folder the file list shows.
  QString FileFolder() const;

public Q_SLOTS:
  void reject() override {}

protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildControls();
  void BuildBrowsers();
  void SetTabOrder();
  void ConnectHandlers();

  QString SoundFolder() const;
  void FillDrives(const QString& selectRootOf);
  void ShowDrive(int index);
  void ShowFolder(const QString& path);
  void RevealFolder(const QString& path);
  void OnFolderRead(const QString& folder);
  QString SelectedFile() const;

  void QueueRowClick(int row);
  void DeliverRowClick();
  void RenderTicks();
  void RenderBox();
  void RenderChosenSound();
  void OnFocusChanged(QWidget* old, QWidget* now);
  void Finish();

  SoundSystem& m_sounds;
  SoundSchemeEditor m_editor;
  QPointer<QWidget> m_gameWindow;
  int m_pendingRow = -1;
  bool m_rowClickQueued = false;
  QString m_folderToReveal;  // until the folder list has read its way there
  bool m_rendering = false;  // the window itself moves the selection

  QComboBox* m_cboSchemeNames = nullptr;
  QListWidget* m_lstSoundNames = nullptr;
  QLabel* m_lblChosenSound = nullptr;
  QPushButton* m_cmdTestSound = nullptr;
  QPushButton* m_cmdDeleteScheme = nullptr;
  QListView* m_flstSoundFiles = nullptr;
  QTreeView* m_dir1 = nullptr;
  QComboBox* m_drive1 = nullptr;
  QPushButton* m_cmdSaveScheme = nullptr;
  QPushButton* m_command1 = nullptr;
  QPushButton* m_cmdCancelChanges = nullptr;
  QFileSystemModel* m_files = nullptr;
  QFileSystemModel* m_folders = nullptr;
};

// Opens the editor over the game window and returns when it closes.
void ShowSoundSchemeEditor(QWidget* gameWindow, SoundSystem& sounds, Feedback& feedback);
