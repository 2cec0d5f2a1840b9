// Reviews a recorded deal on worker threads, or reads its kept review back,
// while the window goes on. The workers touch no widget: the window's thread
// looks at their progress on a timer and takes the review when it is done.
// Cancelling, or destroying the runner, stops the workers at their next
// piece of work.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "ai/review.h"
#include "history/deal_record.h"

class ReviewRunner : public QObject {
  Q_OBJECT
 public:
  enum class Outcome { None, Made, Kept, Cancelled, Failed };

  // settings.progress and settings.stop are the runner's own.
  explicit ReviewRunner(std::string historyFile, ReviewSettings settings = GameSettings(), QObject* parent = nullptr);
  ~ReviewRunner() override;

  // Starts on the deal (a runner that is still at work is cancelled first).
  void Start(const DealRecord& deal);
  void Cancel();
  // At work, and not cancelled.
  bool Running() const { return m_worker.joinable() && !m_stop; }

  // How the game reviews: the default samples, on every core.
  static ReviewSettings GameSettings();

 signals:
  void Progress(int done, int total);
  // Made: reviewed now and kept; Kept: read back from the history file.
  void Finished(const DealReview& review, Outcome outcome);
  void Cancelled();
  // The deal cannot be reviewed (its record does not hold a deal that could have been played).
  void Failed(const QString& reason);

 private:
  void Work(DealRecord deal);
  void Poll();
  void Stop();

  std::string m_file;
  ReviewSettings m_settings;
  std::thread m_worker;
  std::atomic<bool> m_stop{false};
  std::atomic<int> m_done{0};
  std::atomic<int> m_total{0};
  std::atomic<bool> m_over{false};
  int m_shownDone = -1;

  std::mutex m_mutex;  // guards what the worker leaves behind
  DealReview m_review;
  Outcome m_outcome = Outcome::None;
  std::string m_fault;

  QTimer m_poll;
};
