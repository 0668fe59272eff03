// Work the first frame need not wait for (copying the default sounds, bringing
// up the audio output for the first sound) runs once the first window has
// been painted, so the player sees the game sooner. Should no window be
// painted within a second (a start with every window hidden), it runs then.
#pragma once

#include <QObject>

#include <functional>

class AfterFirstFrame : public QObject {
public:
  // Watches the application; `work` runs once, from the event loop.
  AfterFirstFrame(std::function<void()> work, QObject* parent);

  bool HasRun() const { return m_ran; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Run();

  std::function<void()> m_work;
  bool m_scheduled = false;
  bool m_ran = false;
};
