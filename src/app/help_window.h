// The game's help: its HTML help file in a window of its own, opened at the
// first topic. A help file that is missing or unreadable shows a short note in
// the window; nothing else is reported.
#pragma once

#include <QTextBrowser>
#include <QWidget>

inline QString HelpFileName() { return QStringLiteral("Tarvo Pentaro.html"); }

// Reads only regular local files of a bounded size, and nothing from the
// network, so a damaged or huge help file cannot hang the game.
class HelpBrowser : public QTextBrowser {
  Q_OBJECT
public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int type, const QUrl& name) override;
};

class HelpWindow : public QWidget {
  Q_OBJECT
public:
  explicit HelpWindow(QString helpFilePath, QWidget* parent = nullptr);

  // Shows the help file at its first topic and brings the window to the front.
  void ShowHelpFile();

protected:
  // Escape closes the help, as it closes the game's dialogs.
  void keyPressEvent(QKeyEvent* event) override;

private:
  QString m_helpFilePath;
  HelpBrowser* m_browser = nullptr;
};
