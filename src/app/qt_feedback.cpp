/*
 * Carries the game's sounds, messages and questions to the desktop. Sounds go to whatever sink has
 * been set, while messages and questions open modal boxes over the active window and hold the
 * caller until they are answered.
 */
#include "app/qt_feedback.h"

#include <QApplication>
#include <QMessageBox>

void QtFeedback::PlaySoundEvent(SoundEvent event) {
  // Without a sink the sound is dropped.
  if (m_sink) m_sink(event);
}

void QtFeedback::ShowMessage(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? ApplicationTitle() : title, text,
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

Answer QtFeedback::Ask(const QString& text, const QString& title, QuestionButtons buttons) {
  QMessageBox::StandardButtons choices = QMessageBox::Yes | QMessageBox::No;
  if (buttons == QuestionButtons::YesNoCancel) choices |= QMessageBox::Cancel;
  QMessageBox box(QMessageBox::Question, title.isEmpty() ? ApplicationTitle() : title, text,
                  choices, QApplication::activeWindow());
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Any other result counts as Cancel only where Cancel was offered; a two-button question gets
    // No.
    default: return buttons == QuestionButtons::YesNo ? Answer::No : Answer::Cancel;
  }
}
