// Whole-file saves that the caller does not wait for.
//
// A save taken from the game's own thread is written by one worker thread,
// through ReplaceFileWhole(), one file at a time and in the order given, so
// two writers never work on one file at once and a later text never lands
// before an earlier one. A text still waiting for its turn is replaced by a
// newer text for the same file: the newer one holds all the older did.
//
// Each save's answer is handed back on the thread that asked for it, through
// its event loop (queued), or at once by Flush(). Before the program ends,
// Flush() waits for every save still on its way.
#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QObject;

class BackgroundWriter {
public:
  // Called with whether the file was replaced, and the system's words when not.
  using Done = std::function<void(bool saved, const QString& error)>;

  BackgroundWriter();
  // Waits for the saves on their way; their answers are dropped.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Queues `contents` to replace `path` whole; `done` (may be empty) gets
  // the answer later on this thread.
  void Write(const QString& path, QByteArray contents, Done done);
  // Waits until every queued save is on the disk or has failed, then gives
  // every answer not given yet, here and now.
  void Flush();
  // True while a save is queued or being written.
  bool Busy() const;

private:
  struct Job {
    QString path;
    QByteArray contents;
    std::vector<Done> done;
  };
  struct Answer {
    bool saved = false;
    QString error;
    std::vector<Done> done;
  };

  void Work();
  void GiveAnswers();

  std::unique_ptr<QObject> m_home;  // lives on the asking thread: answers are queued to it
  mutable std::mutex m_mutex;
  std::condition_variable m_wake;   // a job was queued, or the end is asked
  std::condition_variable m_idle;   // the queue ran empty
  std::deque<Job> m_jobs;
  bool m_writing = false;
  bool m_stopping = false;
  std::vector<Answer> m_answers;    // written, not yet handed back
  std::thread m_worker;             // started with the first save
};
