// A push button of a dialog at its place, with its name, caption and tooltip.
#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

// Never the default button: Enter must not press a button the player did not choose.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QString& tooltip,
                        const QRect& place);
