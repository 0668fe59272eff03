/*
 * Builds a button owned by its parent, with autoDefault switched off because Qt turns it on for
 * buttons inside a QDialog.
 */
#include "widgets/dialog_buttons.h"

#include <QPushButton>

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QString& tooltip,
                        const QRect& place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setToolTip(tooltip);
  button->setGeometry(place);
  button->setAutoDefault(false);
  return button;
}
