/*
 * Adds the review (复盘) to a replay dialog: a button and a strip under the table, both made as
 * children of the dialog, with this object a QObject child of it too. The button starts a
 * ReviewRunner on the replay's record, and the runner's signals switch the strip's stacked pages
 * between a working page with a progress bar, a message page and the result page. When the review
 * arrives, Done maps each decision to the replay step that shows its move. Follow then shows, for
 * the replay's current step, that decision's mark and chances or the deal's summary, and enables
 * the slip buttons.
 */
#include "table/history/replay_review.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <algorithm>

#include "history/kept_reviews.h"
#include "table/history/replay_dlg.h"
#include "table/history/review_words.h"

namespace {

// The bar's preferred width; half of it is the least the bar shrinks to.
constexpr int kBarWidth = 150;
constexpr QColor kBestColour(60, 120, 200);

QPushButton* QuietButton(const QString& text, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setAutoDefault(false);
  // The arrow keys and Space stay the replay's.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

// ---- The bar -------------------------------------------------------------------

ChanceBar::ChanceBar(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setMinimumWidth(kBarWidth / 2);
}

void ChanceBar::SetChance(double chance, const QColor& colour) {
  // Out-of-range chances are pinned to 0..1, so the fill never passes the frame; the accessible
  // name doubles as the text paintEvent writes.
  m_chance = std::clamp(chance, 0.0, 1.0);
  m_colour = colour;
  setAccessibleName(tr("胜率 %1").arg(Percent(m_chance)));
  update();
}

QSize ChanceBar::sizeHint() const { return {kBarWidth, fontMetrics().height() + 4}; }

void ChanceBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The outline sits one pixel in from the right and bottom edges, so drawRect's pen stays inside
  // the widget.
  const QRect frame = rect().adjusted(0, 0, -1, -1);
  p.fillRect(frame, palette().color(QPalette::Base));
  QRect filled = frame;
  // The fill is the frame width times the chance, rounded: a 149-pixel frame at 0.456 gives
  // lround(67.9) = 68 pixels.
  filled.setWidth(static_cast<int>(std::lround(frame.width() * m_chance)));
  p.fillRect(filled, m_colour);
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(frame);
  // The words stay readable over the filled part and beside it.
  const QString text = accessibleName();
  // Above one half the text goes left in white over the fill; otherwise it goes right in the
  // palette's text colour over the empty part.
  p.setPen(m_chance > 0.5 ? QColor(Qt::white) : palette().color(QPalette::Text));
  p.drawText(frame.adjusted(4, 0, -4, 0), Qt::AlignVCenter | (m_chance > 0.5 ? Qt::AlignLeft : Qt::AlignRight),
             text);
}

// ---- The strip -------------------------------------------------------------------

ReplayReview::ReplayReview(CReplayDlg& replay, const std::string& historyFile, ReviewSettings settings)
    : QObject(&replay),
      m_replay(replay),
      m_runner(historyFile, std::move(settings)),
      m_button(QuietButton(tr("复盘"), &replay)) {
  m_button->setObjectName(QStringLiteral("review"));
  m_button->setToolTip(tr("评判你在这一局里的每一个决定"));
  BuildStrip();
  connect(m_button, &QPushButton::clicked, this, &ReplayReview::Start);
  // Each report sets a real range, which ends the busy indicator that Start sets.
  connect(&m_runner, &ReviewRunner::Progress, this, [this](int done, int total) {
    m_progress->setRange(0, total);
    m_progress->setValue(done);
  });
  connect(&m_runner, &ReviewRunner::Finished, this, &ReplayReview::Done);
  connect(&m_runner, &ReviewRunner::Cancelled, this, [this] {
    // A cancel leaves m_review empty, so the re-enabled button can start the review again.
    ShowMessage(tr("复盘已取消。"));
    m_button->setEnabled(true);
  });
  connect(&m_runner, &ReviewRunner::Failed, this, [this](const QString& reason) {
    ShowMessage(tr("这一局的记录无法复盘: %1").arg(reason));
    // After a failure the button stays off for the rest of this replay.
    m_button->setEnabled(false);
  });
}

void ReplayReview::BuildStrip() {
  m_strip = new QWidget(&m_replay);
  m_strip->setObjectName(QStringLiteral("reviewStrip"));
  m_pages = new QStackedLayout(m_strip);

  m_working = new QWidget(m_strip);
  auto* working = new QHBoxLayout(m_working);
  working->setContentsMargins(10, 4, 10, 4);
  working->addWidget(new QLabel(tr("正在复盘…"), m_working));
  m_progress = new QProgressBar(m_working);
  // A range of 0..0 makes the bar a busy indicator until the runner first reports its counts.
  m_progress->setRange(0, 0);
  working->addWidget(m_progress, 1);
  m_cancel = QuietButton(tr("取消"), m_working);
  working->addWidget(m_cancel);
  connect(m_cancel, &QPushButton::clicked, this, &ReplayReview::Cancel);

  m_said = new QWidget(m_strip);
  auto* said = new QHBoxLayout(m_said);
  said->setContentsMargins(10, 4, 10, 4);
  m_message = new QLabel(m_said);
  m_message->setWordWrap(true);
  said->addWidget(m_message, 1);

  m_result = new QWidget(m_strip);
  auto* grid = new QGridLayout(m_result);
  grid->setContentsMargins(10, 2, 10, 2);
  grid->setVerticalSpacing(2);
  m_mark = new QLabel(m_result);
  m_mark->setObjectName(QStringLiteral("reviewMark"));
  QFont bold = m_mark->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.5);
  m_mark->setFont(bold);
  m_mark->setAlignment(Qt::AlignCenter);
  m_chosen = new QLabel(m_result);
  m_best = new QLabel(m_result);
  // Plain text, so a move's words are never read as rich text.
  for (QLabel* l : {m_chosen, m_best}) l->setTextFormat(Qt::PlainText);
  m_chosenBar = new ChanceBar(m_result);
  m_bestBar = new ChanceBar(m_result);
  m_previousSlip = QuietButton(tr("◀ 上一处失着"), m_result);
  m_nextSlip = QuietButton(tr("下一处失着 ▶"), m_result);
  m_previousSlip->setToolTip(tr("上一个不够好的决定 (PgUp)"));
  m_nextSlip->setToolTip(tr("下一个不够好的决定 (PgDown)"));
  // PgUp and PgDown reach the slips through these button shortcuts.
  m_previousSlip->setShortcut(QKeySequence(Qt::Key_PageUp));
  m_nextSlip->setShortcut(QKeySequence(Qt::Key_PageDown));
  grid->addWidget(m_mark, 0, 0, 2, 1);
  grid->addWidget(m_chosen, 0, 1);
  grid->addWidget(m_best, 1, 1);
  grid->addWidget(m_chosenBar, 0, 2);
  grid->addWidget(m_bestBar, 1, 2);
  grid->addWidget(m_previousSlip, 0, 3);
  grid->addWidget(m_nextSlip, 1, 3);
  // The bars take the room a wide window has; the moves' words need little.
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(2, 3);
  grid->setColumnMinimumWidth(0, 64);
  connect(m_previousSlip, &QPushButton::clicked, this, &ReplayReview::PreviousSlip);
  connect(m_nextSlip, &QPushButton::clicked, this, &ReplayReview::NextSlip);

  m_pages->addWidget(m_working);
  m_pages->addWidget(m_said);
  m_pages->addWidget(m_result);
  // The strip stays hidden until Start or a message shows it.
  m_strip->hide();
}

void ReplayReview::Start() {
  // One review per replay: while the runner works or once a review is held, a second Start does
  // nothing, and only a cancel re-enables the button disabled here.
  if (m_runner.Running() || m_review) return;
  m_button->setEnabled(false);
  m_progress->setRange(0, 0);
  m_pages->setCurrentWidget(m_working);
  m_strip->show();
  m_runner.Start(m_replay.Record());
}

void ReplayReview::Cancel() { m_runner.Cancel(); }

void ReplayReview::ShowMessage(const QString& text) {
  m_message->setText(text);
  m_pages->setCurrentWidget(m_said);
  m_strip->show();
}

void ReplayReview::Done(const DealReview& review, ReviewRunner::Outcome outcome) {
  m_review = review;
  m_kept = outcome == ReviewRunner::Outcome::Kept;
  // The k-th bid or play of the deal is the k-th step of the replay that shows one.
  std::vector<int> actionSteps;
  const std::vector<ReplayFrame>& frames = m_replay.Replay().frames;
  // Example: with frames 0..5, of which 1, 2 and 4 are bids, plays or passes, actionSteps is {1,
  // 2, 4}; decision step 2 maps to frame 4, and step 5 maps to -1.
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const ReplayFrame::Kind k = frames[i].kind;
    if (k == ReplayFrame::BID || k == ReplayFrame::PLAY || k == ReplayFrame::PASS)
      actionSteps.push_back(static_cast<int>(i));
  }
  // m_steps runs parallel to review.decisions: entry i is the frame of decision i, or -1 when the
  // replay has none.
  m_steps.clear();
  for (const ReviewDecision& d : review.decisions)
    m_steps.push_back(d.step >= 0 && d.step < static_cast<int>(actionSteps.size())
                          ? actionSteps[static_cast<std::size_t>(d.step)]
                          : -1);
  m_pages->setCurrentWidget(m_result);
  // Fills the result page for the step the replay already shows, without moving it.
  Follow();
}

int ReplayReview::DecisionAt(int step) const {
  const auto it = std::find(m_steps.begin(), m_steps.end(), step);
  return it == m_steps.end() ? -1 : static_cast<int>(it - m_steps.begin());
}

int ReplayReview::SlipStep(int direction) const {
  // Before a review exists there are no slips.
  if (!m_review) return -1;
  const int now = m_replay.Step();
  int found = -1;
  for (std::size_t i = 0; i < m_steps.size(); ++i) {
    const int step = m_steps[i];
    // Decisions with no frame and those marked GOOD are passed over; every other decision is a
    // slip.
    if (step < 0 || m_review->decisions[i].mark == ReviewMark::GOOD) continue;
    // Backward keeps the largest slip step below the current one, forward the smallest above it:
    // with slips at {3, 7, 12} and step 7 shown, -1 gives 3 and +1 gives 12.
    if (direction < 0 && step < now && step > found) found = step;
    if (direction > 0 && step > now && (found < 0 || step < found)) found = step;
  }
  return found;
}

void ReplayReview::PreviousSlip() {
  if (const int step = SlipStep(-1); step >= 0) m_replay.ShowStep(step);
}

void ReplayReview::NextSlip() {
  if (const int step = SlipStep(+1); step >= 0) m_replay.ShowStep(step);
}

void ReplayReview::Follow() {
  if (!m_review) return;
  // A step that is no decision's frame shows the deal's summary.
  const int decision = DecisionAt(m_replay.Step());
  if (decision >= 0)
    ShowDecision(m_review->decisions[static_cast<std::size_t>(decision)]);
  else
    ShowSummary();
  // Each slip button is enabled only while a slip lies on its side of the current step.
  m_previousSlip->setEnabled(SlipStep(-1) >= 0);
  m_nextSlip->setEnabled(SlipStep(+1) >= 0);
}

void ReplayReview::ShowDecision(const ReviewDecision& d) {
  const QColor colour = MarkColour(d.mark);
  m_mark->setText(MarkWord(d.mark));
  m_mark->setStyleSheet(QStringLiteral("color: %1").arg(colour.name()));
  // The tooltip gives the average loss to two decimals, plus a second line when the decision was
  // not worked out exactly.
  m_mark->setToolTip(tr("比最佳少得 %1 个底分 (多次发牌的平均)").arg(d.lost, 0, 'f', 2) +
                     (d.exact ? QString() : QLatin1Char('\n') + tr("有的发牌太大, 没有算尽, 由电脑接着打完")));
  double chosenChance = 0;
  double bestChance = 0;
  // Chances are looked up among the candidates by move; a move not found keeps a chance of 0.
  for (const ReviewCandidate& c : d.candidates) {
    if (c.move == d.chosen) chosenChance = c.winChance;
    if (c.move == d.best) bestChance = c.winChance;
  }
  m_chosen->setText(tr("你的选择: %1").arg(ReviewMoveText(d.chosen)));
  m_best->setText(d.best == d.chosen ? tr("最佳: 就是你的选择") : tr("最佳: %1").arg(ReviewMoveText(d.best)));
  m_chosenBar->SetChance(chosenChance, colour);
  m_bestBar->SetChance(bestChance, kBestColour);
  m_chosenBar->show();
  m_bestBar->show();
}

void ReplayReview::ShowSummary() {
  const DealReview& r = *m_review;
  m_mark->setText(tr("本局"));
  m_mark->setStyleSheet({});
  m_mark->setToolTip({});
  if (r.decisions.empty()) {
    m_chosen->setText(tr("这一局没有你的决定可以评判。"));
  } else {
    // For example "5 个决定 · 1 大错 2 失误"; %n takes the count and picks the translation's plural form.
    m_chosen->setText(QStringLiteral("%1 · %2").arg(tr("%n 个决定", nullptr, static_cast<int>(r.decisions.size())),
                                                     MarkCounts(r)));
  }
  const QString luck = r.openWinnable ? tr("明牌打, 你方本可获胜") : tr("明牌打, 你方也赢不了");
  m_best->setText(tr("共失胜率 %1 · %2").arg(Percent(ChanceLost(r)), luck));
  // The bars belong to a single decision, so the summary hides them and ShowDecision shows them
  // again.
  m_chosenBar->hide();
  m_bestBar->hide();
}
