// Holds a worker thread at a point until the test lets it go on: for a
// decision that must still be under way when the test acts.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

class WorkerHold {
 public:
  // On the worker: notes that it got here and waits for Release.
  void Wait() {
    reached = true;
    std::unique_lock lock(m_mutex);
    m_released.wait(lock, [this] { return m_go; });
  }
  // Holds the next Wait again.
  void Hold() {
    std::lock_guard lock(m_mutex);
    m_go = false;
    reached = false;
  }
  void Release() {
    {
      std::lock_guard lock(m_mutex);
      m_go = true;
    }
    m_released.notify_all();
  }
  std::atomic<bool> reached{false};

 private:
  std::mutex m_mutex;
  std::condition_variable m_released;
  bool m_go = false;
};
