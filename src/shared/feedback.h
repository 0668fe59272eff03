// How the rules reach the player: a sound, a message box, a question. The window
// implements it with real sound and message boxes; tests record the calls.
#pragma once

#include <QString>

#include "shared/sound_event.h"

enum class Answer { Yes, No, Cancel };
enum class QuestionButtons { YesNo, YesNoCancel };

// The title of message boxes that have none of their own.
inline QString ApplicationTitle() { return QStringLiteral("Tarvo Pentaro"); }

class Feedback {
public:
  virtual ~Feedback() = default;

  // Returns at once and never fails; silent when the event or sound is off.
  virtual void PlaySoundEvent(SoundEvent event) = 0;
  // A message box with one OK button; an empty title means ApplicationTitle().
  virtual void ShowMessage(const QString& text, const QString& title = QString()) = 0;
  // A question with a question icon.
  virtual Answer Ask(const QString& text, const QString& title, QuestionButtons buttons) = 0;
};
