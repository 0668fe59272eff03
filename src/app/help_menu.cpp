/*
 * Fills the Help menu and opens the tip, help and about windows its commands stand for. The first
 * request builds a window and stores its pointer, and later requests show the same object again.
 * The tip dialog also reports back through a signal, which rewords a command found elsewhere in
 * the game window.
 */
#include "app/help_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "app/about_dialog.h"
#include "shared/feedback.h"
#include "app/help_window.h"
#include "app/shipped_files.h"
#include "app/tip_dialog.h"

HelpMenu::HelpMenu(QMenu* menu, Feedback& feedback, TipSwitches& switches, QWidget* window)
    : QObject(window), m_feedback(feedback), m_switches(switches), m_window(window) {
  QAction* tips = menu->addAction(tr("&Show Tips Screen Now"), this, [this] {
    m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
    ShowTipOfTheDay();
  });
  tips->setObjectName(QStringLiteral("mnuShowTipsNow"));
  QAction* help = menu->addAction(tr("&Help"), this, &HelpMenu::ShowHelpFile);
  help->setObjectName(QStringLiteral("mnuTPHelp"));
  QAction* about = menu->addAction(tr("&About %1").arg(ApplicationTitle()), this, [this] {
    m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
    ShowAboutBox();
  });
  about->setObjectName(QStringLiteral("mnuAbout"));
}

void HelpMenu::ShowTipOfTheDay() {
  // The signal is connected only when the dialog is built, so asking again does not connect it
  // twice and reword the command twice.
  if (!m_tipDialog) {
    m_tipDialog = new TipDialog(m_random, m_switches, ShippedFilePathInGameLanguage(TipFileName()), m_window);
    connect(m_tipDialog, &TipDialog::showTipsAtStartupChanged, this, &HelpMenu::OnStartupTipsTicked);
  }
  m_tipDialog->ShowTipOfTheDay();
}

void HelpMenu::ShowAboutBox() {
  if (!m_aboutDialog) m_aboutDialog = new AboutDialog(m_feedback, m_window);
  m_aboutDialog->ShowAboutBox();
}

void HelpMenu::ShowHelpFile() {
  m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
  if (!m_helpWindow) m_helpWindow = new HelpWindow(ShippedFilePathInGameLanguage(HelpFileName()), m_window);
  m_helpWindow->ShowHelpFile();
}

// The Options menu's tips command offers the opposite of the new state.
void HelpMenu::OnStartupTipsTicked(bool on) {
  // Found by object name below the game window; without such a command nothing changes. With tips
  // on, the text offers to turn them off.
  if (auto* command = m_window->findChild<QAction*>(QStringLiteral("mnuTipS")))
    command->setText(on ? QCoreApplication::translate("OptionCaptions", "Turn Tips &Off")
                         : QCoreApplication::translate("OptionCaptions", "Turn Tips &On"));
}
