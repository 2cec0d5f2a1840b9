// The thread the table's decisions are searched on, for the computer seats'
// turns and for 托管 alike: one search at a time, over the caller's own copy
// of what it needs. A search asked for while an older one is still out waits
// for it (only the newest such request is kept, and it starts only if its
// ticket is still wanted then). Nothing but a wake-up crosses back: the
// answer is handed over on the GUI thread after the join, with the ticket it
// was asked with, so the caller can tell whether it still wants it.
//
// The steps that carry a decision out go through the window's gate: it runs
// a step as the window's own operation, or refuses while the window is in
// the middle of something else, and the step is offered again shortly.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

// Runs the step as the window's operation and returns true, or returns false
// without running it.
using StepGate = std::function<bool(const std::function<void()>& step)>;
// How soon a step the window refused is offered again.
inline constexpr int STEP_RETRY_MS = 20;

class DecisionWorker : public QObject {
  Q_OBJECT
 public:
  // Runs on the worker thread; what it produces it keeps in its own captures.
  using Search = std::function<void()>;
  // Runs on the GUI thread once the search is joined.
  using Answer = std::function<void(std::uint64_t ticket)>;

  using Wanted = std::function<bool(std::uint64_t ticket)>;

  // `wanted` says whether a waiting search is still wanted when its turn comes.
  explicit DecisionWorker(Wanted wanted = {}, QObject* parent = nullptr)
      : QObject(parent), m_wanted(std::move(wanted)) {}
  // Waits for a search still running: its owner tells it to give up first.
  ~DecisionWorker() override;

  DecisionWorker(const DecisionWorker&) = delete;
  DecisionWorker& operator=(const DecisionWorker&) = delete;

  // Starts the search now, or after the one still out (replacing any other
  // that waits).
  void Run(std::uint64_t ticket, Search search, Answer answer);
  // Forgets a search that waits and has not started.
  void DropWaiting() { m_waiting.reset(); }
  // A search is running or waits to.
  bool Busy() const { return m_thread.joinable() || m_waiting.has_value(); }
  bool Running() const { return m_thread.joinable(); }
  // Joins a search that is still running (its owner has told it to give up).
  void Join();

 private slots:
  void OnSearched();

 private:
  struct Request {
    std::uint64_t ticket = 0;
    Search search;
    Answer answer;
  };
  void Start(Request request);

  Wanted m_wanted;
  std::thread m_thread;
  Request m_running;
  std::optional<Request> m_waiting;
};
