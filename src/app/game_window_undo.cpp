// The game window's Oops button and its hidden fudge: the window forwards the
// clicks, presses and edits, and shows what the game says.
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include "app/click_label.h"
#include "app/game_window.h"
#include "app/window_captions.h"

void GameWindow::ConnectUndoAndFudge() {
  connect(m_cmdOops, &QPushButton::clicked, this, [this] {
    m_seated.OopsClick();
    Render();
  });
  connect(m_lblProgScore, &ClickLabel::doubleClicked, this, [this] {
    m_game.RevealFudge();
    RenderFudge();
  });
  connect(m_lblFudge, &ClickLabel::pressedWith, this, [this](Qt::MouseButton button) {
    m_game.FudgeLabelPressed(button == Qt::LeftButton);
    Render();
  });
  connect(m_lblFudge, &ClickLabel::clickedWith, this, [this] {
    m_game.FudgeLabelClicked();
    RenderFudge();
  });
  connect(m_txtFudge, &QLineEdit::textChanged, this, [this](const QString& text) {
    m_game.FudgeEntryChanged(text);
    RenderFudge();
  });
  m_txtFudge->installEventFilter(this);
}

// The entry box hides when the player moves on, not when a message box of
// its own takes the window's focus for a moment.
bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  if (TakeColourPress(watched, event)) return true;
  if (watched == m_txtFudge && event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
    m_game.FudgeEntryLostFocus();
    RenderFudge();
  }
  return QMainWindow::eventFilter(watched, event);
}

void GameWindow::RenderFudge() {
  const WindowState& w = m_game.window();
  m_lblFudge->setText(FudgeLabelCaption(w, m_game.state().FudgeOn));
  m_lblFudge->setVisible(w.FudgeLabelVisible);
  if (m_txtFudge->text() != w.FudgeEntryText) m_txtFudge->setText(w.FudgeEntryText);
  // Hiding the focused box would hand the focus to the next button in the tab
  // order, where the next Enter would press it (Exit, as like as not).
  const bool hidingFocusedEntry = !w.FudgeEntryVisible && m_txtFudge->hasFocus();
  m_txtFudge->setVisible(w.FudgeEntryVisible);
  if (hidingFocusedEntry) {
    if (m_cmdRollEm->isEnabled())
      m_cmdRollEm->setFocus();
    else
      centralWidget()->setFocus();
  }
}
