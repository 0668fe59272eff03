// The player's side of Feedback: message boxes over the active window, and
// sounds handed to whatever plays them (nothing until a player is attached).
#pragma once

#include <functional>

#include "shared/feedback.h"

class QtFeedback : public Feedback {
public:
  using SoundSink = std::function<void(SoundEvent)>;

  void SetSoundSink(SoundSink sink) { m_sink = std::move(sink); }

  void PlaySoundEvent(SoundEvent event) override;
  void ShowMessage(const QString& text, const QString& title = QString()) override;
  Answer Ask(const QString& text, const QString& title, QuestionButtons buttons) override;

private:
  SoundSink m_sink;
};
