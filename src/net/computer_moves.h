// The fair computer players' decisions for the server's seats, made on
// worker threads so that one table's thinking never holds up the others.
// Each decision works on its own copy of the position; its answer comes
// back on the server's thread. Standard threads and mutexes hand the work
// over, so that ThreadSanitizer sees every hand-over.
#pragma once

#include <QObject>
#include <QPointer>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "ai/fair_decision.h"
#include "ai/search_position.h"

struct ComputerMove {
  bool bidding = false;
  int bid = 0;              // bidding: 0..3
  TurnDecision decision;    // otherwise
};

class ComputerMoves : public QObject {
  Q_OBJECT

 public:
  explicit ComputerMoves(int strength, QObject* parent = nullptr);
  ~ComputerMoves() override;

  // Decides for pos.turnSeat; `done` runs later on this object's thread,
  // unless `receiver` is gone by then.
  void Decide(const SearchPosition& pos, QObject* receiver, std::function<void(const ComputerMove&)> done);

 private slots:
  void Deliver();

 private:
  struct Job {
    std::uint64_t id = 0;
    SearchPosition pos;
  };
  struct Answer {
    std::uint64_t id = 0;
    ComputerMove move;
  };
  struct Waiting {
    QPointer<QObject> receiver;
    std::function<void(const ComputerMove&)> done;
  };

  void Work();

  FairSettings m_settings;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<Job> m_jobs;       // guarded by m_mutex
  std::vector<Answer> m_answers;  // guarded by m_mutex
  // Set under m_mutex to stop the workers; atomic as well, since ThreadSanitizer
  // once flagged its read after a TLS server was torn down.
  std::atomic<bool> m_stopping = false;
  std::vector<std::thread> m_threads;
  // The server's thread only.
  std::unordered_map<std::uint64_t, Waiting> m_waiting;
  std::uint64_t m_nextId = 0;
};
