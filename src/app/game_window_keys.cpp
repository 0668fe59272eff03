// The game window by keyboard. Enter always means "go on": it scores the box
// that has the focus, or else rolls; it never presses Exit, Oops, New Game or
// Scores, whichever of them has the focus. Space presses the focused control,
// so Space right after a scoring takes it back. Keys 1 to 6 hold the dice,
// Ctrl+Z is Oops, the arrows move among the open boxes, and Shift+F10 or the
// Menu key opens the colour chooser for the focused part.
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <optional>

#include "app/game_window.h"
#include "app/sheet_cell.h"
#include "play/dice_widget.h"
#include "scoring/box_navigation.h"

namespace {
SheetCell* AsCell(ClickLabel* label) { return static_cast<SheetCell*>(label); }

// The box that has the focus, or -1.
int BoxOf(const std::array<ClickLabel*, SheetRows * SheetColumns>& boxes, const QWidget* focused) {
  const auto found = std::find(boxes.begin(), boxes.end(), focused);
  return found == boxes.end() ? -1 : int(found - boxes.begin());
}

std::optional<BoxStep> StepOf(int key) {
  switch (key) {
    case Qt::Key_Up: return BoxStep::Up;
    case Qt::Key_Down: return BoxStep::Down;
    case Qt::Key_Left: return BoxStep::Left;
    case Qt::Key_Right: return BoxStep::Right;
    default: return std::nullopt;
  }
}
}  // namespace

void GameWindow::BuildKeys() {
  auto* undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
  undo->setObjectName(QStringLiteral("undoShortcut"));
  connect(undo, &QShortcut::activated, this, [this] {
    if (m_cmdOops->isEnabled()) m_cmdOops->click();
  });
  for (int box = 0; box <= LastBox; ++box)
    connect(AsCell(m_lblStoredResult[box]), &SheetCell::focusChanged, this,
            [this, box](bool hasFocus) { OnSheetCellFocus(box, hasFocus); });

  // Roll, the sheet column by column, then the buttons with the way out last.
  // Qt orders only widgets that take the focus; RenderKeyboard() then leaves
  // it to the open boxes alone.
  for (ClickLabel* box : m_lblStoredResult) box->setFocusPolicy(Qt::TabFocus);
  QWidget* previous = m_cmdRollEm;
  for (int col = 0; col < SheetColumns; ++col)
    for (int row = 0; row < SheetRows; ++row) {
      QWidget* box = m_lblStoredResult[BoxIndex(row, col)];
      setTabOrder(previous, box);
      previous = box;
    }
  // m_buttons: cmdExit, cmdScores, cmdOops, cmdNewGame.
  for (QWidget* next : {m_buttons[2], m_buttons[3], m_buttons[1], m_buttons[0]}) {
    setTabOrder(previous, next);
    previous = next;
  }
}

// Only the open boxes of the sheet in force take the keyboard. A box that
// stops being one while it has the focus (the last box scored, another
// variant) gives the focus to Roll, or to the window itself, never to a
// button that the next Space would press.
void GameWindow::RenderKeyboard() {
  const bool diceClickable = m_game.dice().DiceEnabled && !m_game.state().RollInProgress;
  for (DiceWidget* die : m_dice) die->setClickable(diceClickable);
  bool focusLost = false;
  for (int box = 0; box <= LastBox; ++box) {
    SheetCell* cell = AsCell(m_lblStoredResult[box]);
    const bool open = IsOpenBox(m_game.sheet(), m_game.rules(), box);
    cell->setPressable(open);
    if (!open && cell->hasFocus()) focusLost = true;
  }
  if (!focusLost) return;
  if (m_cmdRollEm->isEnabled())
    m_cmdRollEm->setFocus();
  else
    centralWidget()->setFocus();
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    const int box = BoxOf(m_lblStoredResult, focusWidget());
    // At once, as a mouse click does.
    if (box >= 0)
      OnBoxClicked(box);
    else if (m_cmdRollEm->isEnabled())
      m_cmdRollEm->click();
    return;
  }
  if (modifiers == Qt::NoModifier && key >= Qt::Key_1 && key <= Qt::Key_6) {
    // A die the variant does not use is no die at all; the rest answer as a click.
    const int die = key - Qt::Key_1;
    if (die <= m_game.LastDie()) OnDieClicked(die);
    return;
  }
  if (key == Qt::Key_Menu || (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
    OpenColourChooserForFocus();
    return;
  }
  if (TakeSheetKey(event)) return;
  QMainWindow::keyPressEvent(event);
}

// The arrows and Space on a focused box; false for any other key or focus.
bool GameWindow::TakeSheetKey(QKeyEvent* event) {
  const int box = BoxOf(m_lblStoredResult, focusWidget());
  if (box < 0) return false;
  if (event->key() == Qt::Key_Space) {
    OnBoxClicked(box);
    return true;
  }
  const std::optional<BoxStep> step = StepOf(event->key());
  if (!step) return false;
  FocusBox(StepToOpenBox(m_game.sheet(), m_game.rules(), box, *step));
  return true;
}

void GameWindow::FocusBox(int box) { m_lblStoredResult[box]->setFocus(Qt::OtherFocusReason); }

void GameWindow::OnSheetCellFocus(int box, bool hasFocus) {
  AsCell(m_lblPrompt[BoxRow(box)])->setMarked(hasFocus);
}

// What a right click on the focused part would open; the window's own
// colour when the focus is on no part of the colour table.
void GameWindow::OpenColourChooserForFocus() {
  const auto found = m_colourPartOf.constFind(focusWidget());
  PickColourFor(found != m_colourPartOf.constEnd() ? *found : ColourPart::WindowBack);
}
