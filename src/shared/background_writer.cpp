/*
 * Passes saves from the asking thread to one worker over a queue, and the outcomes back the other
 * way, both guarded by one mutex. Write() queues and wakes; Work() takes a job and parks its
 * outcome in m_answers; GiveAnswers() runs the callbacks on the asking thread, reached through
 * m_home's event loop or from Flush(). The mutex is released for both the disk write and the
 * callbacks.
 */
#include "shared/background_writer.h"

#include <QMetaObject>
#include <QObject>

#include <algorithm>

#include "shared/file_store.h"

BackgroundWriter::BackgroundWriter() : m_home(std::make_unique<QObject>()) {}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_all();
  // The worker writes every job still queued before it stops.
  if (m_worker.joinable()) m_worker.join();
}

void BackgroundWriter::Write(const QString& path, QByteArray contents, Done done) {
  {
    std::lock_guard lock(m_mutex);
    // Only a job not yet started may take the newer text: the one being
    // written runs to its end, and this one follows it.
    const auto waiting = std::find_if(m_jobs.begin(), m_jobs.end(), [&](const Job& job) { return job.path == path; });
    if (waiting != m_jobs.end()) {
      waiting->contents = std::move(contents);
      // Callbacks add up while contents do not: two waiting saves of one path make one write, and
      // both callers get its outcome.
      if (done) waiting->done.push_back(std::move(done));
    } else {
      Job job{path, std::move(contents), {}};
      if (done) job.done.push_back(std::move(done));
      m_jobs.push_back(std::move(job));
    }
    if (!m_worker.joinable()) m_worker = std::thread([this] { Work(); });
  }
  m_wake.notify_one();
}

void BackgroundWriter::Work() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
    if (m_jobs.empty()) return;  // stopping, and nothing left to write
    Job job = std::move(m_jobs.front());
    m_jobs.pop_front();
    // Set before the lock is released: the job has already left m_jobs, so without this flag
    // Flush() and Busy() would take an unfinished write for done.
    m_writing = true;
    lock.unlock();
    QString error;
    const bool saved = ReplaceFileWhole(job.path, job.contents, &error);
    lock.lock();
    m_writing = false;
    m_answers.push_back({saved, error, std::move(job.done)});
    QMetaObject::invokeMethod(m_home.get(), [this] { GiveAnswers(); }, Qt::QueuedConnection);
    if (m_jobs.empty()) m_idle.notify_all();
  }
}

void BackgroundWriter::Flush() {
  {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_writing; });
  }
  GiveAnswers();
}

bool BackgroundWriter::Busy() const {
  std::lock_guard lock(m_mutex);
  return m_writing || !m_jobs.empty();
}

void BackgroundWriter::GiveAnswers() {
  std::vector<Answer> answers;
  {
    std::lock_guard lock(m_mutex);
    // Emptying the list under the lock gives each answer once: when Flush() has taken them, a
    // GiveAnswers() call still queued finds nothing.
    answers.swap(m_answers);
  }
  for (const Answer& answer : answers)
    for (const Done& done : answer.done) done(answer.saved, answer.error);
}
