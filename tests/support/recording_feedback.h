// A Feedback that records what the player would have seen and heard, and
// answers questions from a queue (Yes when the queue is empty).
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <ostream>
#include <vector>

#include "shared/feedback.h"

// Readable failures for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}

class RecordingFeedback : public Feedback {
public:
  void PlaySoundEvent(SoundEvent event) override { sounds.push_back(event); }
  void ShowMessage(const QString& text, const QString& title) override {
    messages << text;
    messageTitles << (title.isEmpty() ? ApplicationTitle() : title);
    if (onMessage) onMessage(text);
  }
  Answer Ask(const QString& text, const QString& title, QuestionButtons) override {
    questions << text;
    questionTitles << title;
    if (answers.empty()) return Answer::Yes;
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }

  // Sound names in order, for readable test failures.
  QStringList soundNames() const {
    QStringList names;
    for (SoundEvent e : sounds) names << SoundEventName(e);
    return names;
  }
  void clear() {
    sounds.clear();
    messages.clear();
    messageTitles.clear();
    questions.clear();
    questionTitles.clear();
  }

  std::vector<SoundEvent> sounds;
  QStringList messages;
  QStringList messageTitles;
  QStringList questions;
  QStringList questionTitles;
  std::deque<Answer> answers;
  // Runs while a message is up, to see what the player sees behind it.
  std::function<void(const QString&)> onMessage;
};
