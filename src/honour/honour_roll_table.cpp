/*
 * Presents a plain frame to assistive technology as a list whose items are the strings given to
 * setRows. Constructing the first table installs a factory, through which Qt obtains a list
 * interface for the frame; that interface makes row interfaces on demand and registers them with
 * Qt. A row stores just the table and its index and reads text, size and visibility from the table
 * when asked, so changed rows need no new interfaces.
 */
#include "honour/honour_roll_table.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace {

// One rank of the roll: no widget of its own, a slice of the frame.
class RollRowAccessible : public QAccessibleInterface {
public:
  RollRowAccessible(HonourRollTable* table, int row) : m_table(table), m_row(row) {}
  // The QPointer turns null when the table is destroyed, so a row that is still registered then
  // reports itself invalid.
  bool isValid() const override { return !m_table.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_table); }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !m_table) return {};
    // value() gives an empty string when the list has become shorter than this row's index.
    return m_table->rows().value(m_row);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    if (!m_table || !m_table->isVisible()) s.invisible = true;
    return s;
  }
  QRect rect() const override {
    if (!m_table) return {};
    const QRect whole(m_table->mapToGlobal(QPoint(0, 0)), m_table->size());
    // At least one row is assumed, as an empty list would divide by zero. A frame 200 high with 10
    // rows gives 20 each, so row 3 starts 60 below the top.
    const int count = std::max<int>(1, int(m_table->rows().size()));
    const int height = whole.height() / count;
    return QRect(whole.left(), whole.top() + m_row * height, whole.width(), height);
  }

private:
  QPointer<HonourRollTable> m_table;
  int m_row;
};

class HonourRollAccessible : public QAccessibleWidget {
public:
  explicit HonourRollAccessible(HonourRollTable* table) : QAccessibleWidget(table, QAccessible::List) {}
  // The rows have no QObject whose end would remove them from Qt's registry, so the list has to
  // delete them by id.
  ~HonourRollAccessible() override {
    for (QAccessible::Id id : m_rowIds) QAccessible::deleteAccessibleInterface(id);
  }
  HonourRollTable* table() const { return static_cast<HonourRollTable*>(widget()); }
  int childCount() const override { return int(table()->rows().size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // Rows are registered in order up to the one asked for, which keeps the position in m_rowIds
    // equal to the row number; indexOfChild relies on that.
    while (int(m_rowIds.size()) <= index)
      m_rowIds.push_back(QAccessible::registerAccessibleInterface(
          new RollRowAccessible(table(), int(m_rowIds.size()))));
    return QAccessible::accessibleInterface(m_rowIds[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (size_t i = 0; i < m_rowIds.size(); ++i)
      if (QAccessible::accessibleInterface(m_rowIds[i]) == child) return int(i);
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (child(i)->rect().contains(x, y)) return child(i);
    return nullptr;
  }

private:
  mutable std::vector<QAccessible::Id> m_rowIds;
};

QAccessibleInterface* HonourRollFactory(const QString& className, QObject* object) {
  // The name is compared as text, so it has to follow a renaming of the class.
  if (className == QLatin1String("HonourRollTable") && object && object->isWidgetType())
    return new HonourRollAccessible(static_cast<HonourRollTable*>(object));
  return nullptr;
}

}  // namespace

HonourRollTable::HonourRollTable(QWidget* parent) : QFrame(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(HonourRollFactory);
    return true;
  }();
  Q_UNUSED(installed);
}

void HonourRollTable::setRows(const QStringList& rows) {
  if (rows == m_rows) return;
  // Stored before the event goes out, because a listener may ask for the new text at once.
  m_rows = rows;
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}
