// 牌局回放: a recorded deal on a table of its own, drawn by the game's
// renderer with every hand face up, from the deal through every bid and
// play. It only reads the record: the deal at the table, the statistics, the
// settings and the history stay as they are.
// Keys: Left 上一步, Right 下一步, Space 自动播放, Escape 退出回放, Ctrl+L 本局出牌,
// PgUp / PgDown the review's previous and next slip.
#pragma once

#include <QBasicTimer>
#include <QDialog>
#include <QImage>
#include <string>

#include "history/deal_replay.h"
#include "table/table_pictures.h"
#include "table/table_renderer.h"

class QComboBox;
class QLabel;
class QPushButton;
class ReplayDealPlays;
class ReplayReview;

class CReplayDlg : public QDialog {
  Q_OBJECT
 public:
  // viewer: the human whose options (sort order, sides, background, card
  // back) the table is drawn with. historyFile keeps the deal's review (复盘).
  CReplayDlg(const DealRecord& deal, const CARDPLAYER& viewer, QWidget* parent = nullptr,
             const std::string& historyFile = {});

  int Step() const { return m_step; }
  int StepCount() const { return static_cast<int>(m_replay.frames.size()); }
  const ReplayResult& Replay() const { return m_replay; }
  const DealRecord& Record() const { return m_deal; }
  ReplayDealPlays& Plays() const { return *m_plays; }
  ReplayReview& Review() const { return *m_review; }
  bool AutoPlaying() const { return m_timer.isActive(); }
  const QImage& Picture() const { return m_picture; }

  void ShowStep(int step);
  void Previous();
  void Next();
  void ToggleAutoPlay();
  // Milliseconds between steps of the automatic play for each speed choice.
  static int AutoPlayDelay(int speedIndex);
  // What the table's status text says at this step.
  QString Caption(const ReplayFrame& frame) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  class Canvas;
  void Compose();
  void UpdateControls();

  DealRecord m_deal;
  ReplayResult m_replay;
  int m_step = 0;
  TablePictures m_pictures;
  TableFonts m_fonts;
  QImage m_picture;
  QSize m_builtFor;
  int m_bgColor = 1;
  int m_cardBack = 2;

  Canvas* m_canvas = nullptr;
  QPushButton* m_previous = nullptr;
  QPushButton* m_next = nullptr;
  QPushButton* m_auto = nullptr;
  QComboBox* m_speed = nullptr;
  QPushButton* m_exit = nullptr;
  QLabel* m_position = nullptr;
  ReplayDealPlays* m_plays = nullptr;  // 本局出牌
  ReplayReview* m_review = nullptr;    // 复盘
  QBasicTimer m_timer;
};
