// Drives modal dialogs from inside their own event loops: each step waits for
// a matching active modal widget and then acts on it.
#pragma once

#include <QApplication>
#include <deque>
#include <QObject>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QMessageBox>

class ModalScript : public QObject {
 public:
  using Match = std::function<bool(QWidget*)>;
  using Action = std::function<void(QWidget*)>;

  ModalScript();
  ~ModalScript() override;

  // Adds a step; steps run in order.
  ModalScript& When(Match match, Action action);
  // Steps for the common message box: expects its caption and text, then presses `button`.
  ModalScript& AnswerMessage(const QString& caption, const QString& text, int button);

  // From now on a message box that no step is waiting for is closed with its
  // first button, and its caption and text are added to `seen`, also after
  // the last step.
  ModalScript& CloseOtherMessageBoxes(std::vector<std::pair<QString, QString>>* seen);

  // Polling starts at once; call before entering the first modal loop.
  void Start();
  bool Finished() const { return m_steps.empty(); }

 private:
  void Poll();
  bool CloseOtherMessageBox(QWidget* modal);

  std::deque<std::pair<Match, Action>> m_steps;
  std::vector<std::pair<QString, QString>>* m_otherBoxes = nullptr;
  int m_polls = 0;
  bool m_running = false;
};

template <typename T>
ModalScript::Match Is() {
  return [](QWidget* w) { return qobject_cast<T*>(w) != nullptr; };
}

// The push button of `parent` with this text; fails the test when missing.
QAbstractButton* ButtonNamed(QWidget* parent, const QString& text);
// Clicks after the current event has been handled, so a modal loop it opens does not nest inside a step.
void ClickLater(QAbstractButton* button);
