/*
 * Runs a pool of worker threads, one per hardware thread and at least one. The workers take queued
 * positions, choose a bid or a turn, and queue the answer, then post a queued Deliver call that
 * runs each callback on the object's own thread. Jobs and answers pass between threads under
 * m_mutex, while m_waiting is touched only on the object's thread.
 */
#include "net/computer_moves.h"

#include <QMetaObject>
#include <algorithm>

ComputerMoves::ComputerMoves(int strength, QObject* parent) : QObject(parent) {
  m_settings.strength = static_cast<FairStrength>(std::clamp(strength, 0, FAIR_STRENGTHS - 1));
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned k = 0; k < threads; ++k) m_threads.emplace_back([this] { Work(); });
}

ComputerMoves::~ComputerMoves() {
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = true;
    m_jobs.clear();
  }
  m_wake.notify_all();
  for (std::thread& t : m_threads) t.join();
}

void ComputerMoves::Decide(const SearchPosition& pos, QObject* receiver,
                           std::function<void(const ComputerMove&)> done) {
  // The id pairs an answer with its callback; Deliver looks it up in m_waiting.
  const std::uint64_t id = ++m_nextId;
  m_waiting.emplace(id, Waiting{receiver, std::move(done)});
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_jobs.push_back({id, pos});
  }
  m_wake.notify_one();
}

void ComputerMoves::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
      // Stopping takes precedence over any queued work; the destructor also empties the queue
      // before waking the workers.
      if (m_stopping) return;
      job = std::move(m_jobs.front());
      m_jobs.pop_front();
    }
    Answer answer{job.id, {}};
    // Fewer than three bid turns taken means the position is still in bidding.
    answer.move.bidding = job.pos.bidTurns < 3;
    if (answer.move.bidding)
      answer.move.bid = ChooseFairBid(job.pos, m_settings);
    else
      answer.move.decision = DecideFairTurn(job.pos, m_settings);
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      m_answers.push_back(answer);
    }
    QMetaObject::invokeMethod(this, "Deliver", Qt::QueuedConnection);
  }
}

void ComputerMoves::Deliver() {
  std::vector<Answer> answers;
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    // The swap takes every answer at once, keeping the lock short while the callbacks run outside
    // it.
    answers.swap(m_answers);
  }
  for (const Answer& a : answers) {
    const auto it = m_waiting.find(a.id);
    if (it == m_waiting.end()) continue;
    const Waiting waiting = std::move(it->second);
    m_waiting.erase(it);
    // A receiver destroyed since Decide was called leaves its QPointer null, and its callback is
    // skipped.
    if (waiting.receiver) waiting.done(a.move);
  }
}
