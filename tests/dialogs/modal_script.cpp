/*
 * Lets a test answer modal dialogs while the code under test is blocked in their event loops.
 * Steps added with When wait in order, and Start arms a single-shot timer whose Poll re-arms
 * itself every POLL_MS. Each Poll checks the active modal widget against the front step, then
 * removes and runs that step. Once CloseOtherMessageBoxes has been given a list, Poll also clicks
 * the first button of any message box that no step matches and records it. A step that waits too
 * long fails the test, drops the remaining steps and rejects the open dialogs; the destructor
 * fails on steps that never ran.
 */
#include "modal_script.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

namespace {
constexpr int POLL_MS = 5;
constexpr int GIVE_UP_POLLS = 2000;  // 10 s

// Closes every modal dialog so a failed script cannot hang the test.
void RejectAllModals() {
  // The loop stops at a modal widget that is not a QDialog, because reject cannot close it and the
  // loop would spin. processEvents lets the rejected dialog hide, so the next pass sees the modal
  // beneath it.
  while (QWidget* w = QApplication::activeModalWidget()) {
    auto* dialog = qobject_cast<QDialog*>(w);
    if (!dialog) break;
    dialog->reject();
    QApplication::processEvents();
  }
}
// Poll compares this count with the thread's event loop level.
int VisibleModalCount() {
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->isModal()) ++count;
  return count;
}

}  // namespace

ModalScript::ModalScript() = default;

ModalScript::~ModalScript() {
  EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " modal step(s) never ran";
}

ModalScript& ModalScript::When(Match match, Action action) {
  m_steps.push_back({std::move(match), std::move(action)});
  return *this;
}

// Matches any QMessageBox; caption and text are only expectations, so a wrong box still gets
// answered and the test fails instead of hanging.
ModalScript& ModalScript::AnswerMessage(const QString& caption, const QString& text, int button) {
  return When(Is<QMessageBox>(), [caption, text, button](QWidget* w) {
    auto* box = static_cast<QMessageBox*>(w);
    EXPECT_EQ(box->windowTitle(), caption);
    EXPECT_EQ(box->text(), text);
    box->done(button);
  });
}

void ModalScript::Start() {
  // Guards against a second, parallel chain of polls.
  if (m_running) return;
  m_running = true;
  QTimer::singleShot(POLL_MS, this, &ModalScript::Poll);
}

ModalScript& ModalScript::CloseOtherMessageBoxes(std::vector<std::pair<QString, QString>>* seen) {
  m_otherBoxes = seen;
  return *this;
}

bool ModalScript::CloseOtherMessageBox(QWidget* modal) {
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (!m_otherBoxes || !box || box->buttons().isEmpty()) return false;
  // A box that the front step is waiting for is left to that step.
  if (!m_steps.empty() && m_steps.front().first(modal)) return false;
  m_otherBoxes->emplace_back(box->windowTitle(), box->text());
  box->buttons().first()->click();
  return true;
}

void ModalScript::Poll() {
  // With a seen list set, polling goes on after the last step so that later boxes are still
  // closed.
  if (m_steps.empty() && !m_otherBoxes) {
    m_running = false;
    return;
  }
  // Only polls made while steps remain count, and a run step resets the count, so each step gets
  // its own ten seconds.
  if (!m_steps.empty() && ++m_polls > GIVE_UP_POLLS) {
    ADD_FAILURE() << "modal step " << "never matched; active modal: "
                  << (QApplication::activeModalWidget()
                          ? QApplication::activeModalWidget()->metaObject()->className()
                          : "none");
    m_steps.clear();
    m_running = false;
    RejectAllModals();
    return;
  }
  // The next poll is queued before acting, so it also runs inside any modal loop the action opens.
  QTimer::singleShot(POLL_MS, this, &ModalScript::Poll);
  // A dialog just closed may not have left its event loop yet; act only once
  // every open modal dialog owns exactly one running loop.
  if (QThread::currentThread()->loopLevel() != VisibleModalCount()) return;
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible() || CloseOtherMessageBox(modal)) return;
  if (m_steps.empty() || !m_steps.front().first(modal)) return;
  // The step is removed before its action runs, so a poll inside a modal loop that the action
  // opens already sees the next step in front.
  auto step = std::move(m_steps.front());
  m_steps.pop_front();
  m_polls = 0;
  step.second(modal);
}

// Text is compared exactly, mnemonic ampersand included. After the failure, null is returned, and
// ClickLater ignores null.
QAbstractButton* ButtonNamed(QWidget* parent, const QString& text) {
  for (QAbstractButton* b : parent->findChildren<QAbstractButton*>())
    if (b->text() == text) return b;
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

void ClickLater(QAbstractButton* button) {
  // The button is the timer's context, so the click is dropped if the button is destroyed first.
  if (button) QTimer::singleShot(0, button, &QAbstractButton::click);
}
