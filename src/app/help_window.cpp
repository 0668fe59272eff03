/*
 * Shows the HTML help in a browser whose every page and picture passes through one bounded file
 * reader. Opening the help first tries that reader on the help file, then either loads the page or
 * puts a short note in its place. The browser keeps the history behind the Contents and Back
 * buttons, and each opening starts that history afresh.
 */
#include "app/help_window.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <optional>

#include "shared/feedback.h"
#include "widgets/fonts.h"
#include "shared/file_store.h"

namespace {
// The help and its pictures are a few hundred kilobytes at most.
constexpr qint64 MaxHelpResourceBytes = 4 * 1024 * 1024;

// The whole file, or nothing when it is no readable regular file or too big to be ours.
std::optional<QByteArray> ReadHelpResource(const QString& path) {
  DataFileRead read = ReadDataFile(path, MaxHelpResourceBytes);
  // A file over the limit comes back truncated and is refused whole, so half a page is never
  // shown.
  if (read.status != ReadStatus::Ok || read.truncated) return std::nullopt;
  return read.bytes;
}
}  // namespace

QVariant HelpBrowser::loadResource(int, const QUrl& name) {
  // A picture or link given by relative name is looked up beside the page now shown.
  const QUrl url = name.isRelative() ? source().resolved(name) : name;
  // An empty QVariant means nothing was loaded; a web address ends here, before any read.
  if (!url.isLocalFile()) return QVariant();
  const std::optional<QByteArray> bytes = ReadHelpResource(url.toLocalFile());
  return bytes ? QVariant(*bytes) : QVariant();
}

namespace {
// A plain widget is a filler to a screen reader, even as a window of its own.
QAccessibleInterface* HelpWindowFactory(const QString& className, QObject* object) {
  // Other classes get a null answer, which leaves them to Qt's remaining factories.
  if (className == QLatin1String("HelpWindow") && object && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  return nullptr;
}
}  // namespace

HelpWindow::HelpWindow(QString helpFilePath, QWidget* parent)
    : QWidget(parent, Qt::Window), m_helpFilePath(std::move(helpFilePath)) {
  // The static local runs its initialiser once per run, so a second help window does not install
  // the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(HelpWindowFactory);
    return true;
  }();
  Q_UNUSED(installed);
  setObjectName(QStringLiteral("frmHelp"));
  setWindowTitle(tr("%1 Help").arg(ApplicationTitle()));
  resize(640, 560);

  auto* contents = new QPushButton(tr("&Contents"), this);
  contents->setObjectName(QStringLiteral("cmdContents"));
  auto* back = new QPushButton(tr("&Back"), this);
  back->setObjectName(QStringLiteral("cmdBack"));
  auto* close = new QPushButton(tr("C&lose"), this);
  close->setObjectName(QStringLiteral("cmdClose"));

  m_browser = new HelpBrowser(this);
  m_browser->setObjectName(QStringLiteral("txtHelp"));
  m_browser->setOpenExternalLinks(false);
  m_browser->setFont(GameFont(Face::Sans, 10));

  connect(contents, &QPushButton::clicked, m_browser, &QTextBrowser::home);
  connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
  // The browser alone switches Back on and off; the button is disabled below because no signal has
  // come yet.
  connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  back->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(m_browser);
}

void HelpWindow::ShowHelpFile() {
  // The bytes read here only answer whether the file can be shown; the browser reads it again
  // through loadResource.
  if (ReadHelpResource(m_helpFilePath)) {
    const QUrl url = QUrl::fromLocalFile(QFileInfo(m_helpFilePath).absoluteFilePath());
    // Setting the source to the page already shown would not read it again, so that case reloads.
    if (m_browser->source() == url) {
      m_browser->reload();
    } else {
      m_browser->setSource(url);
    }
    // Drops the topics of the last visit, so Back starts disabled and Contents leads to this page.
    // It must follow the load, since the current page is what stays in the history.
    m_browser->clearHistory();
    m_browser->verticalScrollBar()->setValue(0);
  } else {
    m_browser->setHtml(tr("<h2>Help is not available</h2><p>The help file \"%1\" "
                                      "was not found next to the game.</p>")
                           .arg(HelpFileName().toHtmlEscaped()));
  }
  show();
  raise();
  activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}
