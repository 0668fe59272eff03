// The about box frmAbout: the game's name, version and credits, and a button
// that starts the system's information program. It does not block the game
// window, and there is only ever one.
#pragma once

#include <QDialog>

class Feedback;

class AboutDialog : public QDialog {
  Q_OBJECT
public:
  explicit AboutDialog(Feedback& feedback, QWidget* parent = nullptr);

  // Shows the box, or brings it to the front when it is open already.
  void ShowAboutBox();

private:
  void BuildControls();

  Feedback& m_feedback;
};
