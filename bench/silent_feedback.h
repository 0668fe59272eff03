// A Feedback for timing runs: no sound, no message box, every question answered Yes.
#pragma once

#include "shared/feedback.h"

class SilentFeedback : public Feedback {
public:
  void PlaySoundEvent(SoundEvent) override {}
  void ShowMessage(const QString&, const QString&) override {}
  Answer Ask(const QString&, const QString&, QuestionButtons) override { return Answer::Yes; }
};
