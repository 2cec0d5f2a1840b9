#include "table/worker/decision_worker.h"

#include <QMetaObject>
#include <utility>

DecisionWorker::~DecisionWorker() { Join(); }

void DecisionWorker::Join() {
  if (m_thread.joinable()) m_thread.join();
}

void DecisionWorker::Run(std::uint64_t ticket, Search search, Answer answer) {
  Request request{ticket, std::move(search), std::move(answer)};
  if (m_thread.joinable()) {
    m_waiting = std::move(request);
    return;
  }
  Start(std::move(request));
}

void DecisionWorker::Start(Request request) {
  // The thread owns the search; only the ticket and the answer stay here.
  m_thread = std::thread([this, search = std::move(request.search)] {
    search();
    QMetaObject::invokeMethod(this, "OnSearched", Qt::QueuedConnection);
  });
  m_running = std::move(request);
}

void DecisionWorker::OnSearched() {
  if (!m_thread.joinable()) return;
  m_thread.join();  // it has posted its wake-up and is on its way out
  Request done = std::move(m_running);
  m_running = Request{};
  if (m_waiting) {
    Request next = std::move(*m_waiting);
    m_waiting.reset();
    if (!m_wanted || m_wanted(next.ticket)) Start(std::move(next));
  }
  if (done.answer) done.answer(done.ticket);
}
