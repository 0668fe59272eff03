// A cell of the score sheet: a score box or a prompt. A box the keyboard can
// reach shows a focus frame while it has the focus; the prompt of its row is
// marked with the same frame. Screen readers meet an open box as a button
// that scores, and every cell by the name the window gives it.
#pragma once

#include "app/click_label.h"

class SheetCell : public ClickLabel {
  Q_OBJECT
public:
  explicit SheetCell(QWidget* parent = nullptr);

  // Framed although it has no focus: the prompt beside the focused box.
  void setMarked(bool marked);
  bool marked() const { return m_marked; }
  // An open box: reachable by Tab, pressed by Enter or Space, a button to a
  // screen reader. A scored box, a box off the sheet and a prompt are not.
  void setPressable(bool pressable);
  bool pressable() const { return m_pressable; }

Q_SIGNALS:
  void focusChanged(bool hasFocus);

protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  bool m_marked = false;
  bool m_pressable = false;
};
