// What a screen reader hears of the game window: the sheet's cells by their
// rows (and columns on a triple sheet), and a word whenever the greeting,
// the rolls left or the game's total changes.
#include <QAccessible>
#include <QLabel>

#include "app/accessible_captions.h"
#include "app/click_label.h"
#include "app/game_window.h"
#include "app/window_captions.h"

namespace {
void Name(QWidget* widget, const QString& name) {
  // Qt sends a name change at every call, wanted or not.
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

// A label whose own text is its name: tell a listener it changed, and with a
// number, its new value.
void Announce(QLabel* label, QHash<const QWidget*, QString>& spoken, bool numeric) {
  QString& last = spoken[label];
  if (last == label->text()) return;
  last = label->text();
  QAccessibleEvent nameEvent(label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nameEvent);
  if (!numeric) return;
  QAccessibleValueChangeEvent valueEvent(label, label->text().toInt());
  QAccessible::updateAccessibility(&valueEvent);
}
}  // namespace

void GameWindow::RenderAccessibleNames() {
  const WindowState& w = m_game.window();
  const ScoreSheet& sheet = m_game.sheet();
  const bool triple = m_game.rules().LastColumn > 0;
  const bool promptsShown = m_game.state().PromptBarShown;
  for (int row = 0; row < SheetRows; ++row) {
    const QString caption = ScoreValueCaption(w, row);
    const Cell wouldScore = promptsShown && w.PromptVisible[row] ? w.PromptShown[row] : Cell{};
    Name(m_lblPrompt[row], PromptSpokenName(caption, w.PromptShown[row]));
    for (int col = 0; col < SheetColumns; ++col) {
      const int box = BoxIndex(row, col);
      Name(m_lblStoredResult[box], BoxSpokenName(caption, col, triple, sheet.StoredResult[box], wouldScore));
    }
  }
  struct Totals {
    const char* caption;
    const std::array<ClickLabel*, SheetColumns>& labels;
    const std::array<Cell, SheetColumns>& values;
  };
  const Totals totals[] = {
      {QT_TR_NOOP("Total Upper"), m_lblTtlUpperScore, sheet.TtlUpperScore},
      {QT_TR_NOOP("Upper Bonus"), m_lblTtlUpperBonus, sheet.TtlUpperBonus},
      {QT_TR_NOOP("Total Lower"), m_lblTtlLowerScore, sheet.TtlLowerScore},
      {QT_TR_NOOP("Pentaro Bonus"), m_lblPntrBonus, sheet.PntrBonus},
      {QT_TR_NOOP("Total Column"), m_lblTtlColumnScore, sheet.TtlColumnScore},
      {QT_TR_NOOP("Adjusted Total"), m_lblTtlAdjustedScore, sheet.TtlAdjustedScore},
  };
  for (const Totals& t : totals)
    for (int col = 0; col < SheetColumns; ++col)
      Name(t.labels[col], TotalSpokenName(tr(t.caption), col, triple, t.values[col]));

  Announce(m_lblGreeting, m_spokenTexts, false);
  Announce(m_lblRollNumber, m_spokenTexts, true);
  Announce(m_lblProgScore, m_spokenTexts, true);
}
