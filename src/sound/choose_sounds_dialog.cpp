#include "sound/choose_sounds_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStorageInfo>
#include <QTimer>
#include <QShortcut>
#include <QTreeView>

#include "widgets/dialog_buttons.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"
#include "sound/sound_path_resolver.h"
#include "sound/sound_system.h"

namespace {
// The folder list shows names only. A model of one column, not a view that
// hides three: screen readers walked the hidden columns' cells and Qt
// warned at every one ("QAccessibleTree::indexFromLogical: invalid index").
class FolderModel : public QFileSystemModel {
public:
  using QFileSystemModel::QFileSystemModel;
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.column() > 0 ? 0 : 1;
  }
};


constexpr int ClientSize = 5760;
constexpr double DefaultPoints = 8.25;
constexpr double HeadingPoints = 9.75;

QStringList WaveFilePattern() { return {QStringLiteral("*.wav")}; }

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(place);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLabel* MakeHeading(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
  QLabel* label = MakeLabel(parent, name, caption, place);
  label->setFont(GameFont(Face::Sans, HeadingPoints, true));
  return label;
}

}  // namespace

ChooseSoundsDialog::ChooseSoundsDialog(QWidget* gameWindow, SoundSystem& sounds, Feedback& feedback)
    : QDialog(gameWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_sounds(sounds),
      m_editor(sounds, feedback),
      m_gameWindow(gameWindow) {
  setObjectName(QStringLiteral("frmChooseSounds"));
  setWindowTitle(tr("Sound Selection"));
  setFont(GameFont(Face::Sans, DefaultPoints));
  setFixedSize(Twips(ClientSize), Twips(ClientSize));
  BuildControls();
  BuildBrowsers();
  SetTabOrder();
  ConnectHandlers();
}

// The application's focus signal outlives this part of the dialog: QWidget's
// destructor still moves the focus away from the children it deletes, and
// that signal must not reach a dialog that is half gone.
ChooseSoundsDialog::~ChooseSoundsDialog() {
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void ChooseSoundsDialog::BuildControls() {
  MakeHeading(this, "Label1", tr("Schemes"), TwipRect(240, 120, 2535, 255));
  m_cboSchemeNames = new QComboBox(this);
  m_cboSchemeNames->setObjectName(QStringLiteral("cboSchemeNames"));
  m_cboSchemeNames->setGeometry(TwipRect(240, 360, 2535, 315));
  m_cboSchemeNames->setEditable(true);
  // A typed name becomes a scheme only when the box is left, and is never completed to another.
  m_cboSchemeNames->setInsertPolicy(QComboBox::NoInsert);
  m_cboSchemeNames->setCompleter(nullptr);
  // Nor does finishing the text pick the entry it happens to match: a typed
  // name always makes a scheme of its own, even one named like another.
  QObject::disconnect(m_cboSchemeNames->lineEdit(), &QLineEdit::editingFinished, m_cboSchemeNames, nullptr);
  m_cboSchemeNames->setToolTip(
      tr("Either type in a name for a new Scheme or select a current Scheme to work on."));

  MakeHeading(this, "Label2", tr("Event Type"), TwipRect(240, 720, 2655, 255));
  m_lstSoundNames = new QListWidget(this);
  m_lstSoundNames->setObjectName(QStringLiteral("lstSoundNames"));
  m_lstSoundNames->setGeometry(TwipRect(240, 960, 2535, 1635));
  m_lstSoundNames->setToolTip(tr(
      "Select the sound you wish to modify - Check box indicates this event to play a sound"));
  for (int e = 0; e < SoundEventCount; ++e) {
    auto* item = new QListWidgetItem(SoundEventName(static_cast<SoundEvent>(e)), m_lstSoundNames);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }

  m_lblChosenSound = MakeLabel(this, "lblChosenSound", QString(), TwipRect(240, 2640, 2535, 855));
  m_lblChosenSound->setFont(GameFont(Face::Sans, DefaultPoints, true));
  m_lblChosenSound->setWordWrap(true);
  m_lblChosenSound->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_lblChosenSound->setToolTip(
      tr("This area displays the current file associated with the selected event. "));

  m_cmdTestSound = MakeButton(this, "cmdTestSound", tr("Test Sound"),
                              tr("Plays the currently selected Wav file"), TwipRect(360, 3600, 2295, 495));
  m_cmdDeleteScheme = MakeButton(this, "cmdDeleteScheme", tr("Delete Scheme"),
                                 tr("Deletes the current Scheme"), TwipRect(360, 4320, 2295, 495));
  m_cmdSaveScheme = MakeButton(this, "CmdSaveScheme", tr("Save and Close"),
                               tr("Save Scheme and close  this screen"), TwipRect(90, 5040, 1785, 495));
  m_command1 = MakeButton(this, "Command1", tr("Close"),
                          tr("Closes Sound Selection with only a temporary save"),
                          TwipRect(2010, 5040, 1785, 495));
  m_cmdCancelChanges = MakeButton(this, "cmdCancelChanges", tr("Cancel"),
                                  tr("Cancel Changes and close this screen"),
                                  TwipRect(3930, 5040, 1785, 495));
  for (QPushButton* button : {m_cmdTestSound, m_cmdDeleteScheme, m_cmdSaveScheme, m_command1, m_cmdCancelChanges})
    button->setFont(GameFont(Face::Sans, HeadingPoints, true));
}

// The file, folder and drive lists. The file-system models read folders on a
// thread of their own, so a slow or unreadable folder shows nothing and never
// holds up the window.
void ChooseSoundsDialog::BuildBrowsers() {
  MakeHeading(this, "Label3", tr("Wav Files"), TwipRect(3000, 120, 2535, 255));

  m_files = new QFileSystemModel(this);
  m_files->setFilter(QDir::Files | QDir::NoDotAndDotDot);
  m_files->setNameFilters(WaveFilePattern());
  m_files->setNameFilterDisables(false);
  m_flstSoundFiles = new QListView(this);
  m_flstSoundFiles->setObjectName(QStringLiteral("flstSoundFiles"));
  m_flstSoundFiles->setGeometry(TwipRect(3000, 360, 2535, 2430));
  m_flstSoundFiles->setModel(m_files);
  m_flstSoundFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_flstSoundFiles->setToolTip(
      tr("Double click to associate currently selected file with selected Event"));

  m_folders = new FolderModel(this);
  m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  m_dir1 = new QTreeView(this);
  m_dir1->setObjectName(QStringLiteral("Dir1"));
  m_dir1->setGeometry(TwipRect(3000, 3000, 2535, 1440));
  m_dir1->setModel(m_folders);
  m_dir1->setHeaderHidden(true);
  m_dir1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_dir1->setToolTip(tr("Navigate to the directory (folder) containing WAV files"));

  m_drive1 = new QComboBox(this);
  m_drive1->setObjectName(QStringLiteral("Drive1"));
  m_drive1->setGeometry(TwipRect(3000, 4560, 2535, 315));
}

void ChooseSoundsDialog::SetTabOrder() {
  const QList<QWidget*> order = {m_lstSoundNames, m_drive1,         m_flstSoundFiles,  m_dir1,
                                 m_cmdTestSound,  m_cboSchemeNames, m_cmdSaveScheme,   m_cmdDeleteScheme,
                                 m_cmdCancelChanges, m_command1};
  for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void ChooseSoundsDialog::ConnectHandlers() {
  connect(&m_editor, &SoundSchemeEditor::TicksRefreshed, this, &ChooseSoundsDialog::RenderTicks);
  connect(&m_editor, &SoundSchemeEditor::BoxChanged, this, &ChooseSoundsDialog::RenderBox);

  // A click on a row can raise a selection, a toggled check box and a click;
  // they are gathered into the one row click the editor hears.
  connect(m_lstSoundNames, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!m_editor.RefreshingList()) QueueRowClick(m_lstSoundNames->row(item));
  });
  m_lstSoundNames->viewport()->installEventFilter(this);
  // Moving along the rows by keyboard selects as a click does; a mouse press
  // waits for its release.
  connect(m_lstSoundNames, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!m_editor.RefreshingList() && !m_rendering && QGuiApplication::mouseButtons() == Qt::NoButton)
      QueueRowClick(row);
  });

  const auto bindFile = [this](const QModelIndex& index) {
    DeliverRowClick();
    if (!index.isValid() || m_files->isDir(index)) return;
    m_editor.DoubleClickFile(m_files->filePath(index));
    RenderChosenSound();
  };
  connect(m_flstSoundFiles, &QListView::doubleClicked, this, bindFile);
  // Enter on the list binds the file as a double-click does, and so never
  // reaches the dialog's default button.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* enter = new QShortcut(QKeySequence(key), m_flstSoundFiles, nullptr, nullptr, Qt::WidgetShortcut);
    connect(enter, &QShortcut::activated, this, [this, bindFile] { bindFile(m_flstSoundFiles->currentIndex()); });
  }
  connect(m_cmdTestSound, &QPushButton::clicked, this, [this] {
    DeliverRowClick();
    m_editor.TestSound(SelectedFile());
  });
  connect(m_cboSchemeNames, &QComboBox::activated, this, [this](int index) {
    DeliverRowClick();
    m_editor.ChooseBoxEntry(index);
  });
  connect(m_cboSchemeNames->lineEdit(), &QLineEdit::textEdited, &m_editor, &SoundSchemeEditor::TypeInBox);
  connect(qApp, &QApplication::focusChanged, this, &ChooseSoundsDialog::OnFocusChanged);

  connect(m_cmdDeleteScheme, &QPushButton::clicked, this, [this] {
    DeliverRowClick();
    m_editor.DeleteScheme();
  });
  connect(m_cmdSaveScheme, &QPushButton::clicked, this, [this] {
    DeliverRowClick();
    m_editor.SaveAndClose();
    Finish();
  });
  connect(m_command1, &QPushButton::clicked, this, [this] {
    DeliverRowClick();
    m_editor.Close();
    Finish();
  });
  connect(m_cmdCancelChanges, &QPushButton::clicked, this, [this] {
    DeliverRowClick();
    m_editor.Cancel();
    Finish();
  });

  connect(m_drive1, &QComboBox::activated, this, &ChooseSoundsDialog::ShowDrive);
  connect(m_folders, &QFileSystemModel::directoryLoaded, this, &ChooseSoundsDialog::OnFolderRead);
  connect(m_dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid()) ShowFolder(m_folders->filePath(current));
          });
}

void ChooseSoundsDialog::Open() {
  if (m_gameWindow) {
    m_gameWindow->setEnabled(false);
    // Windows of the game window's own (the editor, and a tip, help or about
    // window already open) would be disabled with it; only the game window
    // itself takes no input.
    for (QWidget* child : m_gameWindow->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isWindow()) child->setEnabled(true);
  }
  setEnabled(true);

  const QString soundFolder = SoundFolder();
  const QString start = soundFolder.isEmpty() ? m_sounds.WorkDirectory() : soundFolder;
  FillDrives(start);
  const QString root = m_drive1->currentData().toString();
  m_folders->setRootPath(root);
  m_dir1->setRootIndex(m_folders->index(root));
  m_dir1->setCurrentIndex(m_folders->index(start));
  RevealFolder(start);
  ShowFolder(start);

  m_rendering = true;
  m_lstSoundNames->setCurrentRow(0);
  m_rendering = false;
  m_editor.Open(!soundFolder.isEmpty() &&
                !QDir(soundFolder).entryList(WaveFilePattern(), QDir::Files).isEmpty());
  RenderChosenSound();
  m_lstSoundNames->setFocus();
}

// The sound folder, whatever the letter case of its name; empty when there is none.
QString ChooseSoundsDialog::SoundFolder() const {
  const QString workDir = m_sounds.WorkDirectory();
  const QString folder = SoundPathResolver(workDir).Resolve(workDir + QLatin1Char('/') + SoundFolderName());
  return QFileInfo(folder).isDir() ? folder : QString();
}

QString VolumeRootOf(const QString& path) {
  const QString root = QStorageInfo(path).rootPath();
  return root.isEmpty() ? QDir::rootPath() : root;
}

void ChooseSoundsDialog::FillDrives(const QString& selectRootOf) {
  m_drive1->clear();
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady() || !QFileInfo(volume.rootPath()).isDir()) continue;
    const QString name = volume.name();
    m_drive1->addItem(name.isEmpty() ? volume.rootPath() : QStringLiteral("%1 [%2]").arg(volume.rootPath(), name),
                      volume.rootPath());
  }
  const QString root = VolumeRootOf(selectRootOf);
  if (m_drive1->findData(root) < 0) m_drive1->addItem(root, root);
  m_drive1->setCurrentIndex(m_drive1->findData(root));
}

void ChooseSoundsDialog::ShowDrive(int index) {
  DeliverRowClick();
  const QString root = m_drive1->itemData(index).toString();
  if (root.isEmpty()) return;
  m_folderToReveal.clear();
  m_folders->setRootPath(root);
  m_dir1->setRootIndex(m_folders->index(root));
  m_dir1->setCurrentIndex(QModelIndex());
  ShowFolder(root);
}

// The folders above `path` are read one by one on the model's thread: each
// one read opens the way to the next, until `path` itself shows.
void ChooseSoundsDialog::RevealFolder(const QString& path) {
  m_folderToReveal = path;
  m_dir1->scrollTo(m_folders->index(path));
}

void ChooseSoundsDialog::OnFolderRead(const QString& folder) {
  if (m_folderToReveal.isEmpty()) return;
  m_dir1->scrollTo(m_folders->index(m_folderToReveal));
  if (folder == m_folderToReveal || !m_folderToReveal.startsWith(folder)) m_folderToReveal.clear();
}

void ChooseSoundsDialog::ShowFolder(const QString& path) {
  m_files->setRootPath(path);
  m_flstSoundFiles->setRootIndex(m_files->index(path));
}

QString ChooseSoundsDialog::FileFolder() const { return m_files->rootPath(); }

QString ChooseSoundsDialog::SelectedFile() const {
  const QModelIndexList selected = m_flstSoundFiles->selectionModel()->selectedIndexes();
  if (selected.isEmpty() || m_files->isDir(selected.first())) return QString();
  return m_files->filePath(selected.first());
}

// A mouse click on the event list ends with its release, on the row the press
// or a drag made current.
bool ChooseSoundsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_lstSoundNames->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const auto* release = static_cast<QMouseEvent*>(event);
    if (release->button() == Qt::LeftButton && m_lstSoundNames->indexAt(release->position().toPoint()).isValid())
      QueueRowClick(m_lstSoundNames->currentRow());
  }
  return QDialog::eventFilter(watched, event);
}

void ChooseSoundsDialog::QueueRowClick(int row) {
  if (row < 0) return;
  m_pendingRow = row;
  if (m_rowClickQueued) return;
  m_rowClickQueued = true;
  QTimer::singleShot(0, this, &ChooseSoundsDialog::DeliverRowClick);
}

// Runs the gathered row click; every other handler runs it first, so the
// editor hears the player's actions in their order.
void ChooseSoundsDialog::DeliverRowClick() {
  if (!m_rowClickQueued) return;
  m_rowClickQueued = false;
  const QListWidgetItem* item = m_lstSoundNames->item(m_pendingRow);
  if (!item) return;
  m_editor.ClickEventRow(m_pendingRow, item->checkState() == Qt::Checked);
  // A click on a check box alone may leave another row highlighted; the
  // highlighted row is always the one a double-clicked file goes to.
  m_rendering = true;
  m_lstSoundNames->setCurrentRow(m_pendingRow);
  m_rendering = false;
  RenderChosenSound();
}

void ChooseSoundsDialog::RenderTicks() {
  const auto ticks = m_editor.Ticks();
  for (int row = 0; row < SoundEventCount; ++row)
    m_lstSoundNames->item(row)->setCheckState(ticks[row] ? Qt::Checked : Qt::Unchecked);
  RenderChosenSound();
}

void ChooseSoundsDialog::RenderBox() {
  const QSignalBlocker blocker(m_cboSchemeNames);
  m_cboSchemeNames->clear();
  const QList<int>& entries = m_editor.BoxEntries();
  for (int i = 0; i < entries.size(); ++i) m_cboSchemeNames->addItem(m_editor.EntryName(i));
  const int shown = entries.indexOf(m_editor.EditedScheme());
  const bool chosen = shown >= 0 && m_editor.EntryName(shown) == m_editor.BoxText();
  m_cboSchemeNames->setCurrentIndex(chosen ? shown : -1);
  m_cboSchemeNames->setEditText(m_editor.BoxText());
}

void ChooseSoundsDialog::RenderChosenSound() {
  m_lblChosenSound->setText(
      tr("'%1' uses the file.... %2").arg(SoundEventName(m_editor.SelectedEvent()), m_editor.ChosenFile()));
}

// Only a move to another control of the editor counts: not the box's own
// drop-down, nor another window or program taking the focus.
void ChooseSoundsDialog::OnFocusChanged(QWidget* old, QWidget* now) {
  if (!old || !now || !isVisible()) return;
  const auto inBox = [this](QWidget* w) { return w == m_cboSchemeNames || m_cboSchemeNames->isAncestorOf(w); };
  if (inBox(old) && !inBox(now) && (now == this || isAncestorOf(now))) {
    DeliverRowClick();
    m_editor.BoxLostFocus();
  }
}

void ChooseSoundsDialog::Finish() {
  if (m_gameWindow) m_gameWindow->setEnabled(true);
  accept();
}

void ChooseSoundsDialog::closeEvent(QCloseEvent* event) {
  DeliverRowClick();
  m_editor.CloseBox();
  if (m_gameWindow) m_gameWindow->setEnabled(true);
  done(QDialog::Accepted);
  event->accept();
}

void ShowSoundSchemeEditor(QWidget* gameWindow, SoundSystem& sounds, Feedback& feedback) {
  ChooseSoundsDialog dialog(gameWindow, sounds, feedback);
  // Not modal: Open() shuts off the game window alone, so the tip, help and
  // about windows stay usable. The call returns once the editor is left.
  QEventLoop untilLeft;
  QObject::connect(&dialog, &QDialog::finished, &untilLeft, &QEventLoop::quit);
  dialog.show();
  // After the show, so that a message about the sound folder stands over the editor.
  dialog.Open();
  if (dialog.isVisible()) untilLeft.exec();
}
