// The welcome window frmSplash: the logo, the player's name and "To the Game".
//
// The game window drives it:
//  1. Load(name) plays "Introduction" and fills the name box with the name,
//     or with the invitation "Enter Your Name" when there is none;
//  2. every change of the box, the program's own included, emits
//     PlayerNameChanged() with the name in force;
//  3. "To the Game" (the button, or Enter) emits ToTheGame(); the game window
//     acts on it and then closes this window with Leave().
// Nothing else closes it: it has no close box and Escape does nothing.
#pragma once

#include <QCoreApplication>
#include <QDialog>

#include "play/player_name.h"

class Feedback;
class NameBoxValidator;
class QLineEdit;
class QPushButton;

// What the name box holds before the player types.
inline QString NameInvitation() { return QCoreApplication::translate("WelcomeWindow", "Enter Your Name"); }
// The most characters the player can type into the name box.
inline constexpr int NameBoxTypedLimit = 12;

// The player's name for a text of the name box.
QString PlayerNameFromBox(const QString& text);

// The logo drawn once at the size it is shown, stretched to fill it: the
// build's pre-rendered picture when it is that size on a screen of one
// device pixel per pixel, else drawn from the SVG at the screen's pixels.
QPixmap LogoPicture(QSize size, qreal devicePixelRatio = 1.0);

class WelcomeWindow : public QDialog {
  Q_OBJECT

public:
  explicit WelcomeWindow(Feedback& feedback, QWidget* parent = nullptr);

  void Load(const QString& playerName);
  // Closes the window for good; the game window calls it after "To the Game".
  void Leave();

  QLineEdit* NameBox() const { return m_txtPlayerName; }

Q_SIGNALS:
  void PlayerNameChanged(const QString& playerName);
  void ToTheGame();

protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

private:
  void BuildControls();
  void CentreOnScreen();

  Feedback& m_feedback;
  QLineEdit* m_txtPlayerName = nullptr;
  // Whether the player has changed the box's text since it was loaded.
  bool m_nameEdited = false;
  QPushButton* m_cmdLetsPlay = nullptr;
  NameBoxValidator* m_validator = nullptr;
  bool m_leaving = false;
};
