// Answers the table's modal boxes while a test drives the window: Yes or No
// to questions, 再玩一局 or 不玩了 to the deal result.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "table/dialogs/game_over_dlg.h"

class ModalAnswerer {
 public:
  ModalAnswerer() {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Answer(); });
    m_timer.start();
  }

  std::deque<bool> yesNo;      // empty: Yes
  std::deque<bool> playAgain;  // empty: 不玩了
  int resultWaitMs = 0;        // how long a deal result stays open before the answer
  std::vector<std::string> questions;
  int results = 0;
  // Sees each box and result dialog before it is answered.
  std::function<void(QWidget*)> look;

 private:
  void Answer() {
    QWidget* w = QApplication::activeModalWidget();
    if (look && (qobject_cast<QMessageBox*>(w) || qobject_cast<CGameOverDlg*>(w))) look(w);
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      questions.push_back(box->text().toStdString());
      const bool yes = yesNo.empty() || yesNo.front();
      if (!yesNo.empty()) yesNo.pop_front();
      QAbstractButton* answer = box->button(yes ? QMessageBox::Yes : QMessageBox::No);
      if (!answer) answer = box->button(QMessageBox::Ok);  // a message, not a question
      if (answer) answer->click();
    } else if (auto* result = qobject_cast<CGameOverDlg*>(w)) {
      if (!m_resultOpen.isValid()) m_resultOpen.start();
      if (m_resultOpen.elapsed() < resultWaitMs) return;
      m_resultOpen.invalidate();
      ++results;
      const bool again = !playAgain.empty() && playAgain.front();
      if (!playAgain.empty()) playAgain.pop_front();
      if (again)
        result->accept();
      else
        result->reject();
    }
  }
  QTimer m_timer;
  QElapsedTimer m_resultOpen;
};
