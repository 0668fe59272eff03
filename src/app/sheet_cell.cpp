#include "app/sheet_cell.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace {

// A score box to a screen reader: a button while it can be scored, else the
// text it shows, named as the window names it.
class SheetCellAccessible : public QAccessibleWidget {
public:
  explicit SheetCellAccessible(SheetCell* cell) : QAccessibleWidget(cell, QAccessible::StaticText) {
    addControllingSignal(QStringLiteral("clicked()"));
  }
  SheetCell* cell() const { return static_cast<SheetCell*>(widget()); }
  QAccessible::Role role() const override {
    return cell()->pressable() ? QAccessible::Button : QAccessible::StaticText;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && cell()->accessibleName().isEmpty()) return cell()->text();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    return cell()->pressable() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& name) override {
    if (name == pressAction() && cell()->pressable()) Q_EMIT cell()->clicked();
  }
};

QAccessibleInterface* SheetCellFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("SheetCell") && object && object->isWidgetType())
    return new SheetCellAccessible(static_cast<SheetCell*>(object));
  return nullptr;
}

// Two lines, white outside black, so one of them stands out on any colour.
void DrawFocusFrame(QPainter& painter, const QRect& rect) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.setPen(QPen(Qt::black, 2));
  painter.drawRect(rect.adjusted(2, 2, -2, -2));
}

}  // namespace

SheetCell::SheetCell(QWidget* parent) : ClickLabel(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(SheetCellFactory);
    return true;
  }();
  Q_UNUSED(installed);
  setFocusPolicy(Qt::NoFocus);
}

void SheetCell::setMarked(bool marked) {
  if (marked == m_marked) return;
  m_marked = marked;
  update();
}

void SheetCell::setPressable(bool pressable) {
  m_pressable = pressable;
  // Tab only: a mouse click scores, it does not take the keyboard.
  setFocusPolicy(pressable ? Qt::TabFocus : Qt::NoFocus);
}

void SheetCell::paintEvent(QPaintEvent* event) {
  ClickLabel::paintEvent(event);
  if (!hasFocus() && !m_marked) return;
  QPainter painter(this);
  DrawFocusFrame(painter, rect());
}

void SheetCell::focusInEvent(QFocusEvent* event) {
  ClickLabel::focusInEvent(event);
  update();
  Q_EMIT focusChanged(true);
}

void SheetCell::focusOutEvent(QFocusEvent* event) {
  ClickLabel::focusOutEvent(event);
  update();
  Q_EMIT focusChanged(false);
}
