/*
 * Answers a screen reader about a die by asking the DiceWidget each time, so no state is kept
 * here. InstallDieAccessible() registers DieFactory, through which Qt gets a DieAccessible for a
 * die; an action from the reader emits the die's own clicked(), as a mouse click does.
 */
#include "play/dice_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "play/dice_widget.h"

namespace {

class DieAccessible : public QAccessibleWidget {
public:
  explicit DieAccessible(DiceWidget* die) : QAccessibleWidget(die, QAccessible::Button) {}
  DiceWidget* die() const { return static_cast<DiceWidget*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return die()->spokenName();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = die()->held();
    // Only ever added: a widget that is itself disabled stays so.
    if (!die()->clickable()) s.disabled = true;
    return s;
  }
  QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
  void doAction(const QString& name) override {
    if (name == toggleAction() || name == pressAction()) Q_EMIT die()->clicked();
  }
  QStringList keyBindingsForAction(const QString&) const override {
    return {QString::number(die()->number())};
  }
};

QAccessibleInterface* DieFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("DiceWidget") && object && object->isWidgetType())
    return new DieAccessible(static_cast<DiceWidget*>(object));
  // Null lets Qt try its other factories for this object.
  return nullptr;
}

}  // namespace

void InstallDieAccessible() {
  // Each die's constructor calls this, but the static is initialised only once.
  static const bool installed = [] {
    QAccessible::installFactory(DieFactory);
    return true;
  }();
  Q_UNUSED(installed);
}
