/*
 * Builds the modal replay of one recorded deal: ReplayRecordedDeal turns the record into frames,
 * and m_step picks the frame shown. ShowStep is the single path for moving. It clamps the step,
 * composes the picture, repaints the canvas, refreshes the controls and has the 本局出牌 panel and the
 * review follow. Compose draws the frame's table at the canvas size and paints each seat's avatar
 * on it. It rebuilds card pictures and fonts only when that size changes.
 */
#include "table/history/replay_dlg.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "flow/placement.h"
#include "flow/table_layout.h"
#include "table/history/replay_deal_plays.h"
#include "table/history/replay_review.h"
#include "table/texts/rules_texts.h"
#include "widgets/avatar_icons.h"

namespace {

struct Speed {
  const char* name;
  int ms;
};
// Delays between automatic steps, in milliseconds; the names are marked for translation and
// translated when the combo box is filled.
constexpr Speed kSpeeds[] = {{QT_TRANSLATE_NOOP("CReplayDlg", "慢"), 2000},
                             {QT_TRANSLATE_NOOP("CReplayDlg", "中"), 1000},
                             {QT_TRANSLATE_NOOP("CReplayDlg", "快"), 400}};
constexpr int kDefaultSpeed = 1;
// The players' pictures fill this much of the avatar buttons' width, as at the table.
constexpr int kAvatarSize = 64;

}  // namespace

// Shows the composed picture and asks for a new one when its size changes.
class CReplayDlg::Canvas : public QWidget {
 public:
  Canvas(CReplayDlg& owner, QWidget* parent) : QWidget(parent), m_owner(owner) {
    setMinimumSize(MIN_WINDOW_W - 20, MIN_WINDOW_H - 120);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  QSize sizeHint() const override { return {DESIGN_WIDTH, DESIGN_HEIGHT}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Composes again only when the canvas size differs from the size the picture was built for;
    // other repaints reuse the picture.
    if (m_owner.m_builtFor != size()) m_owner.Compose();
    QPainter p(this);
    p.drawImage(0, 0, m_owner.m_picture);
  }

 private:
  CReplayDlg& m_owner;
};

CReplayDlg::CReplayDlg(const DealRecord& deal, const CARDPLAYER& viewer, QWidget* parent,
                       const std::string& historyFile)
    : QDialog(parent), m_deal(deal), m_replay(ReplayRecordedDeal(deal, viewer)) {
  setWindowTitle(tr("牌局回放"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  m_bgColor = viewer.bgColor;
  m_cardBack = viewer.cardBack;
  m_pictures.LoadSources();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 6);
  m_canvas = new Canvas(*this, this);
  layout->addWidget(m_canvas, 1);

  auto* controls = new QHBoxLayout;
  controls->setContentsMargins(10, 0, 10, 0);
  m_position = new QLabel(this);
  controls->addWidget(m_position);
  controls->addStretch();
  m_previous = new QPushButton(tr("上一步"), this);
  m_next = new QPushButton(tr("下一步"), this);
  m_auto = new QPushButton(tr("自动播放"), this);
  m_auto->setCheckable(true);
  m_speed = new QComboBox(this);
  for (const Speed& s : kSpeeds) m_speed->addItem(tr(s.name));
  m_speed->setCurrentIndex(kDefaultSpeed);
  m_speed->setToolTip(tr("自动播放的速度"));
  m_exit = new QPushButton(tr("退出回放"), this);
  for (QWidget* w : {static_cast<QWidget*>(m_previous), static_cast<QWidget*>(m_next),
                     static_cast<QWidget*>(m_auto), static_cast<QWidget*>(m_speed),
                     static_cast<QWidget*>(m_exit)}) {
    controls->addWidget(w);
    // The arrow keys and Space belong to the replay, not to the buttons.
    w->setFocusPolicy(Qt::NoFocus);
  }
  m_plays = new ReplayDealPlays(*this, m_canvas);
  controls->insertWidget(controls->indexOf(m_exit), m_plays->Button());
  m_review = new ReplayReview(*this, historyFile, ReviewRunner::GameSettings());
  controls->insertWidget(controls->indexOf(m_exit), m_review->Button());
  layout->addWidget(m_review->Strip());
  layout->addLayout(controls);
  for (QPushButton* b : {m_previous, m_next, m_auto, m_exit}) b->setAutoDefault(false);

  connect(m_previous, &QPushButton::clicked, this, &CReplayDlg::Previous);
  connect(m_next, &QPushButton::clicked, this, &CReplayDlg::Next);
  connect(m_auto, &QPushButton::clicked, this, &CReplayDlg::ToggleAutoPlay);
  connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_speed, &QComboBox::currentIndexChanged, this, [this] {
    // A speed change restarts the timer with the new delay only while automatic play is running.
    if (m_timer.isActive()) m_timer.start(AutoPlayDelay(m_speed->currentIndex()), this);
  });
  setFocusPolicy(Qt::StrongFocus);

  resize(DESIGN_WIDTH, DESIGN_HEIGHT + 44);
  // No larger than the screen: the controls and the review's strip stay in view.
  if (const QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen())
    resize(size().boundedTo(s->availableGeometry().size()));
  // Runs last, once every control and helper exists, because ShowStep updates all of them.
  ShowStep(0);
}

int CReplayDlg::AutoPlayDelay(int speedIndex) {
  // Out-of-range indexes are clamped into the table: 5 gives the last entry, 400 ms, and -1 gives
  // the first, 2000 ms.
  return kSpeeds[std::clamp(speedIndex, 0, static_cast<int>(std::size(kSpeeds)) - 1)].ms;
}

void CReplayDlg::ShowStep(int step) {
  // When StepCount() is 0, the upper bound max(-1, 0) keeps the step at 0.
  m_step = std::clamp(step, 0, std::max(StepCount() - 1, 0));
  Compose();
  m_canvas->update();
  UpdateControls();
  m_plays->Follow();
  m_review->Follow();
}

void CReplayDlg::Previous() { ShowStep(m_step - 1); }

void CReplayDlg::Next() {
  ShowStep(m_step + 1);
  // Automatic play stops itself on reaching the last step.
  if (m_step >= StepCount() - 1 && m_timer.isActive()) ToggleAutoPlay();
}

void CReplayDlg::ToggleAutoPlay() {
  if (m_timer.isActive()) {
    m_timer.stop();
  } else {
    // From the end the automatic play starts again at the deal.
    if (m_step >= StepCount() - 1) ShowStep(0);
    m_timer.start(AutoPlayDelay(m_speed->currentIndex()), this);
  }
  UpdateControls();
}

void CReplayDlg::timerEvent(QTimerEvent* event) {
  // Timer events other than m_timer's go to QDialog.
  if (event->timerId() != m_timer.timerId()) return QDialog::timerEvent(event);
  Next();
}

void CReplayDlg::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: Previous(); break;
    case Qt::Key_Right: Next(); break;
    case Qt::Key_Space: ToggleAutoPlay(); break;
    case Qt::Key_Escape: reject(); break;
    default: QDialog::keyPressEvent(event); return;
  }
  event->accept();
}

void CReplayDlg::UpdateControls() {
  const int n = StepCount();
  m_previous->setEnabled(m_step > 0);
  m_next->setEnabled(m_step < n - 1);
  m_auto->setChecked(m_timer.isActive());
  // Steps are shown counted from 1: step index 0 of 30 frames reads 第 1 / 30 步.
  QString text = tr("第 %1 / %2 步").arg(m_step + 1).arg(n);
  // For a record that breaks the rules, the reason is shown only on the last step.
  if (!m_replay.consistent && m_step == n - 1)
    text += tr("    记录与规则不符: %1").arg(QString::fromStdString(m_replay.reason));
  m_position->setText(text);
}

QString CReplayDlg::Caption(const ReplayFrame& f) const {
  const auto name = [this](int seat) {
    // A seat outside 1 to HISTORY_SEATS - 1, seat 0 included, gets an empty name.
    return seat >= 1 && seat < HISTORY_SEATS ? QString::fromStdString(m_deal.seats[seat].nickname) : QString();
  };
  const QString who = name(f.seat);
  switch (f.kind) {
    case ReplayFrame::DEALT: return tr("发牌\n%1 首先叫分").arg(who);
    case ReplayFrame::BID:
      return f.bid == 0 ? tr("%1\n不叫").arg(who) : tr("%1\n叫 %2 分").arg(who, QString::number(f.bid));
    case ReplayFrame::BOTTOM: return tr("%1\n挖坑, 拿走底牌").arg(who);
    case ReplayFrame::PLAY:
      // A pattern row outside the table gives an empty face list rather than indexing g_patterns.
      return tr("%1\n出牌: %2").arg(who, f.row >= 0 && f.row < NO_PATTERN ? RulesTexts::Faces(g_patterns[f.row].face)
                                                                        : QString());
    case ReplayFrame::PASS: return tr("%1\n不出").arg(who);
    case ReplayFrame::END: break;
  }
  // Only END frames get past the switch. Seat 0 there means the human forfeited, named by the
  // recorded human seat, or by SEAT_HUMAN when that seat is 0.
  if (f.seat == 0) return tr("%1\n认输").arg(name(m_deal.HumanSeat() != 0 ? m_deal.HumanSeat() : SEAT_HUMAN));
  const int digger = f.table.m_digger;
  // When the digger wins, or there is no valid digger, a single winner is named.
  if (f.seat == digger || digger < 1 || digger > 3) return tr("获胜者:\n%1\n").arg(who);
  // Seats 1 to 3 add up to 6, so the other defender is 6 minus the winner and the digger: digger 2
  // and winner 1 give seat 3.
  return tr("获胜者:\n%1\n%2").arg(who, name(6 - f.seat - digger));
}

void CReplayDlg::Compose() {
  // An empty canvas size, before the first layout, falls back to the design size.
  const QSize size = m_canvas->size().isEmpty() ? QSize(DESIGN_WIDTH, DESIGN_HEIGHT) : m_canvas->size();
  if (m_replay.frames.empty()) {
    m_picture = QImage(size, QImage::Format_RGB32);
    m_picture.fill(Qt::darkGreen);
    return;
  }
  const ReplayFrame& frame = m_replay.frames[static_cast<std::size_t>(m_step)];
  TableDeal table = frame.table;
  // The frame's table is copied, so its layout can be computed for this canvas size without
  // changing the stored frame.
  table.m_layout = ComputeTableLayout(size.width(), size.height());
  const TableLayout& l = table.m_layout;
  const qreal dpr = m_canvas->devicePixelRatioF();
  if (m_builtFor != size) {
    m_pictures.Rebuild(l, m_bgColor, m_cardBack, dpr);
    m_fonts = MakeTableFonts(l, dpr);
    // Recording the size here also stops Canvas::paintEvent from composing again.
    m_builtFor = size;
  }
  PlaceReplayCards(table);
  ComposeTable(m_picture, TableScene{.deal = table, .humanStatistics = false, .caption = Caption(frame)}, m_pictures, m_fonts);
  // The players' pictures where the table has its avatar buttons.
  QPainter p(&m_picture);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The picture's side scales with the avatar button width: with avatarW half of AVATAR_BUTTON_W,
  // the side is 32.
  const int side = kAvatarSize * l.avatarW / AVATAR_BUTTON_W;
  for (int position = 1; position <= 3; ++position) {
    const int seat = SeatAt(table, position);
    // Requested in device pixels so that it matches the device pixel ratio; seats with no picture
    // are skipped.
    const QPixmap avatar = AvatarPixmap(m_deal.seats[seat].avatar, qRound(side * dpr));
    if (avatar.isNull()) continue;
    const Point home = AvatarHome(l, position);
    // Centred in a square of avatarW each way from the button's home point.
    p.drawPixmap(QRect(home.x + (l.avatarW - side) / 2, home.y + (l.avatarW - side) / 2, side, side), avatar);
  }
}
