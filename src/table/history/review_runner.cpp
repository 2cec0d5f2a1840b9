/*
 * Runs ReviewDeal on a std::thread while a 100 ms QTimer on the window's thread polls shared
 * atomics. The worker's progress callback raises m_done, and the worker sets m_over after leaving
 * its review, outcome and fault under m_mutex. Poll turns these into Progress, then joins the
 * worker and emits Finished, Failed or Cancelled. Start stops any earlier worker first; Cancel
 * only sets m_stop and reports at once.
 */
#include "table/history/review_runner.h"

#include <QThread>
#include <algorithm>

#include "history/review_store.h"
#include "history/review_text.h"

namespace {
// Often enough for a smooth bar, seldom enough to cost nothing.
constexpr int kPollMs = 100;
}  // namespace

ReviewSettings ReviewRunner::GameSettings() {
  ReviewSettings settings;
  // std::max keeps at least one thread whatever idealThreadCount returns.
  settings.threads = std::max(1, QThread::idealThreadCount());
  return settings;
}

ReviewRunner::ReviewRunner(std::string historyFile, ReviewSettings settings, QObject* parent)
    : QObject(parent), m_file(std::move(historyFile)), m_settings(std::move(settings)) {
  m_settings.stop = &m_stop;
  m_settings.progress = [this](int done, int total) {
    m_total = total;
    // The threads tell in any order: the count only grows.
    int seen = m_done;
    // The compare-exchange only ever raises m_done: if it holds 7 and a late thread reports 5,
    // done > seen fails and 7 stays.
    while (done > seen && !m_done.compare_exchange_weak(seen, done)) {
    }
  };
  m_poll.setInterval(kPollMs);
  connect(&m_poll, &QTimer::timeout, this, &ReviewRunner::Poll);
}

ReviewRunner::~ReviewRunner() { Stop(); }

void ReviewRunner::Stop() {
  m_stop = true;
  if (m_worker.joinable()) m_worker.join();
  m_poll.stop();
}

void ReviewRunner::Start(const DealRecord& deal) {
  // Stop joins the previous worker, so this waits for it to reach its next piece of work before
  // the counters are reset.
  Stop();
  m_stop = false;
  m_over = false;
  m_done = 0;
  m_total = 0;
  // -1 lets the first count, even 0, be emitted.
  m_shownDone = -1;
  m_outcome = Outcome::None;
  m_worker = std::thread(&ReviewRunner::Work, this, deal);
  m_poll.start();
}

void ReviewRunner::Cancel() {
  if (!Running()) return;
  // The workers stop at their next piece of work; the window need not wait for them.
  m_stop = true;
  emit Cancelled();
}

void ReviewRunner::Work(DealRecord deal) {
  DealReview review;
  Outcome outcome = Outcome::Made;
  std::string fault;
  // The store is opened in this thread: a database connection stays in the thread that made it.
  ReviewStore store(m_file);
  const bool keeps = store.Open();
  std::string text;
  const ReviewInput input = ReviewInputOf(deal);
  // A kept review is used only when one with the same samples and method is found and parses;
  // otherwise the deal is checked and reviewed afresh.
  if (keeps && store.Find(deal.id, m_settings.samples, kReviewMethod, text) && ParseReviewText(text, review)) {
    outcome = Outcome::Kept;
  } else if (fault = input.humanSeat == 0 ? "nobody sat at the table" : CheckReviewInput(input); !fault.empty()) {
    outcome = Outcome::Failed;
  } else {
    review = ReviewDeal(input, m_settings);
    // A review is stored only when it ran to the end and the history file opened.
    if (review.stopped)
      outcome = Outcome::Cancelled;
    else if (keeps)
      store.Keep(deal.id, m_settings.samples, kReviewMethod, ReviewText(deal.id, review));
  }
  const std::lock_guard lock(m_mutex);
  m_review = std::move(review);
  m_outcome = outcome;
  m_fault = std::move(fault);
  m_over = true;
}

void ReviewRunner::Poll() {
  const int done = m_done;
  // Nothing is reported before the total is known or after a cancel.
  if (done != m_shownDone && m_total > 0 && !m_stop) {
    m_shownDone = done;
    emit Progress(done, m_total);
  }
  if (!m_over) return;
  // m_over is set last in Work, so this join waits at most for the worker to return.
  m_worker.join();
  m_poll.stop();
  if (m_stop) return;  // told when cancelled
  DealReview review;
  Outcome outcome;
  std::string fault;
  {
    const std::lock_guard lock(m_mutex);
    review = std::move(m_review);
    outcome = m_outcome;
    fault = std::move(m_fault);
  }
  switch (outcome) {
    case Outcome::Made:
    case Outcome::Kept: emit Finished(review, outcome); break;
    case Outcome::Failed: emit Failed(QString::fromStdString(fault)); break;
    // A review that stopped, and an outcome never set, both report as cancelled.
    case Outcome::Cancelled:
    case Outcome::None: emit Cancelled(); break;
  }
}
