// 复盘 in the replay: the button beside the replay's own, the strip under
// the table that shows, at each of the human's decisions, its mark and the
// chosen and the best move with their chances of winning, and the steps
// from one slip (any decision that is not good) to the next. The review is
// made on worker threads, or read back when the history file keeps it.
#pragma once

#include <QColor>
#include <QObject>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "ai/review.h"
#include "table/history/review_runner.h"

class CReplayDlg;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedLayout;

// A chance of winning as a bar, its percent written on it.
class ChanceBar : public QWidget {
  Q_OBJECT
 public:
  explicit ChanceBar(QWidget* parent = nullptr);
  void SetChance(double chance, const QColor& colour);
  double Chance() const { return m_chance; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double m_chance = 0;
  QColor m_colour;
};

class ReplayReview : public QObject {
  Q_OBJECT
 public:
  ReplayReview(CReplayDlg& replay, const std::string& historyFile, ReviewSettings settings);

  // The button for the replay's row of controls, and the strip for under the table.
  QPushButton* Button() const { return m_button; }
  QWidget* Strip() const { return m_strip; }

  // Reviews the replay's deal (or reads the kept review back).
  void Start();
  void Cancel();
  // The replay moved to another step.
  void Follow();
  void PreviousSlip();
  void NextSlip();

  ReviewRunner& Runner() { return m_runner; }
  const std::optional<DealReview>& Review() const { return m_review; }
  // The review was read back from the history file rather than made.
  bool WasKept() const { return m_kept; }
  // The replay's step of each decision (the step that shows its move).
  const std::vector<int>& DecisionSteps() const { return m_steps; }
  // The decision the replay's step shows, or -1.
  int DecisionAt(int step) const;

  QLabel* MarkLabel() const { return m_mark; }
  QLabel* MessageLabel() const { return m_message; }
  ChanceBar* ChosenBar() const { return m_chosenBar; }
  ChanceBar* BestBar() const { return m_bestBar; }
  QProgressBar* ProgressBar() const { return m_progress; }
  QPushButton* CancelButton() const { return m_cancel; }
  QPushButton* PreviousSlipButton() const { return m_previousSlip; }
  QPushButton* NextSlipButton() const { return m_nextSlip; }

 private:
  void BuildStrip();
  void Done(const DealReview& review, ReviewRunner::Outcome outcome);
  void ShowMessage(const QString& text);
  void ShowDecision(const ReviewDecision& d);
  void ShowSummary();
  // The step of the nearest slip before (-1) or after (+1) the step shown; -1 when none.
  int SlipStep(int direction) const;

  CReplayDlg& m_replay;
  ReviewRunner m_runner;
  std::optional<DealReview> m_review;
  bool m_kept = false;
  std::vector<int> m_steps;

  QPushButton* m_button;
  QWidget* m_strip = nullptr;
  QStackedLayout* m_pages = nullptr;
  QWidget* m_working = nullptr;
  QWidget* m_result = nullptr;
  QWidget* m_said = nullptr;
  QProgressBar* m_progress = nullptr;
  QPushButton* m_cancel = nullptr;
  QLabel* m_message = nullptr;
  QLabel* m_mark = nullptr;
  QLabel* m_chosen = nullptr;
  QLabel* m_best = nullptr;
  ChanceBar* m_chosenBar = nullptr;
  ChanceBar* m_bestBar = nullptr;
  QPushButton* m_previousSlip = nullptr;
  QPushButton* m_nextSlip = nullptr;
};
