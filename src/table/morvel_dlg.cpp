// The table window: construction, layout on resize, placement, keys, timers.
#include "table/morvel_dlg.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "flow/bidding_flow.h"
#include "flow/deal_end_flow.h"
#include "flow/deal_start.h"
#include "flow/human_turn.h"
#include "flow/placement.h"
#include "players/dialogs/reveal_key.h"
#include "rules/bidding.h"
#include "rules/deal_end.h"
#include "rules/dealing.h"
#include "table/auto_play.h"
#include "table/auto_play_controls.h"
#include "table/avatar_button.h"
#include "table/avatar_motion.h"
#include "table/boss_key/boss_key_hider.h"
#include "table/boss_key/boss_key_registrar.h"
#include "table/card_tracker.h"
#include "table/deal_keeper.h"
#include "table/fair_play_item.h"
#include "table/history/table_history.h"
#include "table/keyboard_play.h"
#include "table/language_menu.h"
#include "table/network/network_table.h"
#include "table/table_deal_plays.h"
#include "table/worker/computer_turn_runner.h"
#include "widgets/avatar_icons.h"
#include "widgets/skin_button.h"

namespace {

// The mask picture every game button's skin is built with.
constexpr int SKIN_MASK = 177;
constexpr int HAND_CURSOR = 165;
constexpr QPoint HAND_HOT_SPOT(10, 1);  // the finger tip of picture 165

// Picture ids for one game button's states, plus its label.
struct ButtonSkin {
  int id;
  int normal, pressed, hover, disabled, focus;
  const char* label;  // shown only when the pictures are missing
};

// The labels are marked for translation in the CMorvelDlg context, so tr(skin.label) in
// BuildButtons finds them.
constexpr ButtonSkin kSkins[] = {
    {BTN_NO_BID, 178, 179, 181, 180, 181, QT_TRANSLATE_NOOP("CMorvelDlg", "不叫")},
    {BTN_BID_1, 182, 183, 185, 184, 185, QT_TRANSLATE_NOOP("CMorvelDlg", "1分")},
    {BTN_BID_2, 190, 187, 189, 188, 189, QT_TRANSLATE_NOOP("CMorvelDlg", "2分")},
    {BTN_BID_3, 194, 191, 193, 192, 193, QT_TRANSLATE_NOOP("CMorvelDlg", "3分")},
    {BTN_PASS, 202, 199, 201, 200, 201, QT_TRANSLATE_NOOP("CMorvelDlg", "不出")},
    {BTN_PLAY, 186, 203, 205, 204, 205, QT_TRANSLATE_NOOP("CMorvelDlg", "出牌")},
    {BTN_HINT, 197, 195, 196, 0, 196, QT_TRANSLATE_NOOP("CMorvelDlg", "提示")},
};

}  // namespace

// With an empty dataDir the preferences get an empty path. No history is kept in that case either.
CMorvelDlg::CMorvelDlg(SettingsData& settings, std::string dataDir, SoundPlayer* sound, QWidget* parent)
    : QDialog(parent),
      m_settings(settings),
      m_rosters(settings.rosters),
      m_dataDir(std::move(dataDir)),
      m_sound(sound),
      m_preferences(m_dataDir.empty() ? QString() : Preferences::DefaultPath()) {
  setWindowTitle(QStringLiteral("Quillan"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  const QIcon icon(QStringLiteral(":/res/128.png"));
  if (!icon.isNull()) setWindowIcon(icon);

  // The deal points at the window's own copy of the rosters, not at the settings.
  m_deal.m_rosters = &m_rosters;
  m_deal.m_clock = CalendarClock::System();
  m_history = new TableHistory(m_dataDir, this);
  m_dealKeeper = std::make_unique<DealKeeper>(m_dataDir);
  m_deal.m_layout = ComputeTableLayout(DESIGN_WIDTH, DESIGN_HEIGHT);
  // Needs the rosters and the clock set just above.
  ShowReturningPlayer();
  m_soundSaved = m_deal.Human().soundOn;

  const QPixmap hand = OwnBitmap(HAND_CURSOR);
  // The system pointing hand is used when the picture cannot be loaded.
  m_handCursorShape = hand.isNull() ? QCursor(Qt::PointingHandCursor)
                                    : QCursor(hand, HAND_HOT_SPOT.x(), HAND_HOT_SPOT.y());
  m_fonts = MakeTableFonts();
  m_pictures.LoadSources();
  m_pictures.Rebuild(m_deal.m_layout, m_deal.Human().bgColor, m_deal.Human().cardBack);
  // The table is composed at the canvas's first resize, which comes before it is shown.

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_menu = BuildTableMenu(this);
  layout->setMenuBar(m_menu.bar);
  m_canvas = new TableCanvas(m_backBuffer, *this, this);
  m_canvas->setFocus();
  layout->addWidget(m_canvas);

  BuildButtons();
  SetUpComputerTurns();
  SetUpBossKey();
  SetUpAssists();
  BindCommands();
  auto* reveal = new QShortcut(this);
  reveal->setKeys(RevealKeySequences());
  connect(reveal, &QShortcut::activated, this, &CMorvelDlg::OnReveal);

  for (int position = 1; position <= 3; ++position) UpdateAvatarTip(position);
  // Set only after everything is built: CanvasResized ignores earlier resizes, and the resize
  // ResizeClient causes next composes the table.
  m_initialized = true;
  ApplySizeLimits();
  ResizeClient(QSize(DESIGN_WIDTH, DESIGN_HEIGHT));
  UpdateMenuState();
}

// The fair-play item holds a reference to the runner, so it goes first. The runner and the
// boss-key objects are raw pointers deleted here by hand.
CMorvelDlg::~CMorvelDlg() {
  StopAvatarTimers();
  // The runner waits for a search still running; nothing may use the deal after.
  m_fairPlay.reset();
  delete m_runner;
  delete m_bossHider;
  delete m_bossKey;
}

void CMorvelDlg::SetUpComputerTurns() {
  // A computer seat that goes out is reported from a runner step, which
  // already runs as the window's operation.
  m_runner = new ComputerTurnRunner(m_deal, *this, [this](int seat) { EndDeal(m_deal, *this, seat); });
  // A step runs only when RunStepWhenFree accepts it; false tells the runner it did not run.
  m_runner->SetStepGate([this](const std::function<void()>& step) { return RunStepWhenFree(step); });
  connect(m_runner, &ComputerTurnRunner::RunEnded, this, &CMorvelDlg::UpdateMenuState);
  m_fairPlay = std::make_unique<FairPlayItem>(
      Action(CMD_FAIR_COMPUTERS), m_preferences, *m_runner, m_menu.fairStrength->menuAction(),
      std::array<QAction*, 3>{Action(CMD_FAIR_WEAK), Action(CMD_FAIR_STANDARD), Action(CMD_FAIR_STRONG)});
}

bool CMorvelDlg::RunStepWhenFree(const std::function<void()>& step) {
  // A game hidden by the boss key plays no turn until it is shown again.
  if (InOperation() || m_closing || m_bossHider->Hiding()) return false;
  RunOperation(step);
  return true;
}

void CMorvelDlg::SetUpAssists() {
  // 托管: decided on its own worker thread, carried out as the window's operation.
  m_autoPlay = std::make_unique<AutoPlay>(m_deal, *this);
  m_autoPlay->SetStepGate([this](const std::function<void()>& step) { return RunStepWhenFree(step); });
  // At a networked table the other hands are not known here: 托管 plays fairly.
  m_autoPlay->FollowFairMode([this] {
    FairMode mode = m_runner->Fairness();
    // Fair mode is forced on at a networked table, whatever the runner's setting.
    if (m_network) mode.on = true;
    return mode;
  });
  // Every time 托管 acts for the human, the deal under way is marked as played under 托管.
  connect(m_autoPlay.get(), &AutoPlay::ActingForHuman, this, [this] { m_history->MarkAutoplay(); });
  m_autoPlayControls =
      new AutoPlayControls(*m_autoPlay, m_deal, Action(CMD_AUTO_PLAY), m_canvas, m_handCursorShape, [this] {
        RenderTable(1);
        UpdateMenuState();
      });
  std::vector<QAbstractButton*> gameButtons;
  for (const auto& [id, button] : m_buttons) gameButtons.push_back(button);
  m_autoPlayControls->WatchButtons(gameButtons);
  // Every command handler goes into m_commands; UpdateMenuState disables actions that have none.
  m_commands[CMD_AUTO_PLAY] = [this] { m_autoPlayControls->Apply(); };

  // 记牌器: on the felt where the table has room for it, else at the right
  // end of the menu bar, clear of the table.
  m_cardTracker = new CardTracker(Action(CMD_CARD_TRACKER), m_preferences, m_deal, m_backBuffer, this);
  m_menu.bar->setCornerWidget(m_cardTracker, Qt::TopRightCorner);
  m_cardTracker->SetTableRoom(m_fonts.tracker.band);
  m_cardTracker->ExplainOn(m_canvas);
  m_commands[CMD_CARD_TRACKER] = [this] {
    m_cardTracker->Apply();
    // The table is redrawn only when the tracker is drawn on the felt.
    if (m_cardTracker->HasTableRoom()) RenderTable(0);
  };

  // 本局出牌: its own window beside the table, following every step.
  m_dealPlays = new TableDealPlays(Action(CMD_DEAL_PLAYS), m_deal, this, m_canvas);
  m_commands[CMD_DEAL_PLAYS] = [this] { m_dealPlays->Apply(); };

  KeyboardPlay::Host host;
  host.table = this;
  host.button = [this](int id) { return Button(id); };
  // Ignored while closing. A keyboard selection change turns 托管 off. The change runs directly when
  // already inside an operation, so operations are never nested.
  host.asCardClick = [this](const std::function<void()>& change) {
    if (m_closing) return;
    m_autoPlay->SetOn(false);
    if (InOperation())
      change();
    else
      RunOperation(change);
  };
  host.dealFromPack = [this] { RunOperation([this] { StartDeal(m_deal, *this); }); };
  host.surface = m_canvas;
  m_keyboardPlay = std::make_unique<KeyboardPlay>(m_deal, *this, host);
}

void CMorvelDlg::SetUpBossKey() {
  // Released from its unique_ptr; the destructor deletes it.
  m_bossKey = CreateBossKeyRegistrar().release();
  m_bossHider = new BossKeyHider(this, [this] { RenderTable(0); });
  connect(m_bossKey, &BossKeyRegistrar::Pressed, this, &CMorvelDlg::OnBossKey);
}

void CMorvelDlg::OnBossKey() { m_bossHider->Toggle(m_deal.Human().soundOn, m_soundSaved); }

void CMorvelDlg::BuildButtons() {
  for (const ButtonSkin& skin : kSkins) {
    // Child of the canvas, NoFocus so the keyboard stays with the table, and hidden until the
    // deal's flow shows it.
    auto* button = new SkinButton(m_canvas);
    button->setText(tr(skin.label));
    button->SetPictures(SkinFromResources(skin.normal, skin.pressed, skin.hover, skin.disabled,
                                          skin.focus, SKIN_MASK));
    // The buttons grow with the table.
    button->SetFinePictures(FineSkinFromResources(skin.normal, skin.pressed, skin.hover, skin.disabled,
                                                  skin.focus, SKIN_MASK));
    button->resize(m_deal.m_layout.buttonW, m_deal.m_layout.buttonH);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(m_handCursorShape);
    button->hide();
    m_buttons[skin.id] = button;
    const int id = skin.id;
    connect(button, &QAbstractButton::clicked, this, [this, id] {
      RunOperation([this, id] {
        switch (id) {
          case BTN_PLAY: PlaySelection(m_deal, *this); break;
          case BTN_PASS: PassTurn(m_deal, *this); break;
          case BTN_HINT: Hint(); break;
          // Any id other than play, pass and hint is a bid button.
          default: OnBidButton(m_deal, *this, id); break;
        }
      });
    });
  }
  // Bid buttons start disabled until bidding enables them.
  for (int id : {BTN_NO_BID, BTN_BID_1, BTN_BID_2, BTN_BID_3}) m_buttons[id]->setEnabled(false);

  // Avatars are indexed by table position 1 to 3.
  for (int position = 1; position <= 3; ++position) {
    auto* button = new AvatarButton(m_canvas);
    button->setCursor(m_handCursorShape);
    button->hide();
    m_avatarButtons[position] = button;
    MoveAvatarHome(position);
  }
}

// Null for an id with no button; KeyboardPlay's Host relies on this.
QAbstractButton* CMorvelDlg::Button(int id) const {
  const auto it = m_buttons.find(id);
  return it == m_buttons.end() ? nullptr : it->second;
}

AvatarButton* CMorvelDlg::AvatarAt(int position) const {
  return position >= 1 && position <= 3 ? m_avatarButtons[position] : nullptr;
}

// True only when the current human index is valid in the roster.
bool CMorvelDlg::HumanChosen() const { return m_rosters.m_humanPlayers.IsValidIndex(m_rosters.m_currentHuman); }

// ---- Layout ----------------------------------------------------------------

void CMorvelDlg::ResizeClient(const QSize& size) {
  // The menu bar's height is added, so the canvas itself gets the requested size.
  resize(size.width(), size.height() + m_menu.bar->sizeHint().height());
}

void CMorvelDlg::CanvasResized() {
  if (m_initialized) OnResize();
}

// Zero sizes occur while the window is minimised or being laid out, and are skipped. The layout is
// recomputed first because pictures, fonts, cards, buttons and avatars are all derived from it at
// the canvas's pixel density.
void CMorvelDlg::OnResize() {
  const QSize size = m_canvas->size();
  if (size.width() <= 0 || size.height() <= 0) return;
  m_deal.m_layout = ComputeTableLayout(size.width(), size.height());
  if (m_network) PlaceNetworkLine();
  const qreal dpr = m_canvas->devicePixelRatioF();
  m_pictures.Rebuild(m_deal.m_layout, m_deal.Human().bgColor, m_deal.Human().cardBack, dpr);
  m_fonts = MakeTableFonts(m_deal.m_layout, dpr);
  m_cardTracker->SetTableRoom(m_fonts.tracker.band);
  for (int position = 1; position <= 3; ++position)
    m_avatarButtons[position]->SetAvatar(AvatarPicture(m_deal.m_player[SeatAt(m_deal, position)].avatar));
  ReplaceAllCards();
  PlaceButtons();
  for (int position = 1; position <= 3; ++position) PlaceAvatar(position);
  RenderTable(0);
}

void CMorvelDlg::ReplaceAllCards() {
  TableDeal& s = m_deal;
  for (int seat = 1; seat <= 3; ++seat) {
    // Every count is clamped to its array, and last plays use the zone -seat.
    const int n = std::min(s.m_lastPlay[seat].count, MAX_HAND);
    for (int i = 0; i < n; ++i) PlaceCard(s.m_lastPlay[seat].cards[i], -seat, i, n, 0);
  }
  const int packCount = std::min(s.m_pack.count, CARD_COUNT);
  for (int i = 0; i < packCount; ++i) PlaceCard(s.m_pack.ids[i], ZONE_PACK, i, packCount, 0);
  for (int seat = 1; seat <= 3; ++seat) {
    const int n = std::min(s.m_cardsLeft[seat], MAX_HAND);
    for (int i = 0; i < n; ++i)
      if (s.m_hand[seat][i] != -1) PlaceCard(s.m_hand[seat][i], seat, i, n, 0);
  }
  const int bottom = std::min(s.m_bottomCount, 4);
  // Always laid out as four slots, however many bottom cards there are.
  for (int i = 0; i < bottom; ++i) PlaceCard(s.m_bottom[i], ZONE_BOTTOM, i, 4, 0);
}

void CMorvelDlg::PlaceButtons() {
  // Both rows just above the raised cards, clear of the human's corner.
  const TableLayout& l = m_deal.m_layout;
  const int top = ButtonRowTop(l);
  int x = ActionRowLeft(l);
  // The action buttons have a scaled gap between them; the bid buttons below sit side by side.
  for (int id : {BTN_PASS, BTN_PLAY, BTN_HINT}) {
    m_buttons[id]->setGeometry(x, top, l.buttonW, l.buttonH);
    x += l.buttonW + ScaleGap(l, 5);
  }
  x = BidRowLeft(l);
  for (int id : {BTN_NO_BID, BTN_BID_1, BTN_BID_2, BTN_BID_3}) {
    m_buttons[id]->setGeometry(x, top, l.buttonW, l.buttonH);
    x += l.buttonW;
  }
}

void CMorvelDlg::MoveAvatarHome(int position) {
  const TableLayout& l = m_deal.m_layout;
  const Point home = AvatarHome(l, position);
  m_avatarButtons[position]->setGeometry(home.x, home.y, l.avatarW, l.avatarH);
}

QPixmap CMorvelDlg::AvatarPicture(int avatar) const {
  // Sized in device pixels: an avatar 60 wide at density 1.5 gets a 90-pixel picture.
  return AvatarPixmap(avatar, qRound(m_deal.m_layout.avatarW * m_canvas->devicePixelRatioF()));
}

// ---- Window size and placement ---------------------------------------------

int CMorvelDlg::FrameWidthExtra() const { return std::max(0, frameGeometry().width() - width()); }
int CMorvelDlg::FrameHeightExtra() const { return std::max(0, frameGeometry().height() - height()); }

void CMorvelDlg::ApplySizeLimits() {
  // The limits hold for the window with its frame.
  const int fw = FrameWidthExtra();
  const int fh = FrameHeightExtra();
  // The constants are outer sizes, so the frame is subtracted: with a 16-pixel frame, an outer
  // minimum of 800 gives a client minimum of 784.
  setMinimumSize(MIN_WINDOW_W - fw, MIN_WINDOW_H - fh);
  setMaximumSize(MAX_WINDOW_W - fw, MAX_WINDOW_H - fh);
}

void CMorvelDlg::ApplyStoredPlacement() {
  ApplySizeLimits();
  if (m_settings.m_windowMaximized) {
    setWindowState(windowState() | Qt::WindowMaximized);
    return;
  }
  m_fitOuterSize = true;
  const std::int32_t* r = m_settings.m_windowRect;
  // The stored rect is left, top, right, bottom; its size is clamped to the limits, and the window
  // is centred on the screen's available area rather than put back where it was.
  const QSize outer(std::clamp(r[2] - r[0], MIN_WINDOW_W, MAX_WINDOW_W),
                    std::clamp(r[3] - r[1], MIN_WINDOW_H, MAX_WINDOW_H));
  resize(outer.width() - FrameWidthExtra(), outer.height() - FrameHeightExtra());
  if (const QScreen* scr = screen()) {
    const QRect area = scr->availableGeometry();
    move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
  }
}

void CMorvelDlg::StorePlacement() {
  // A hidden window's geometry would not be its real placement, so nothing is stored.
  if (!isVisible()) return;
  const QRect f = frameGeometry();
  m_settings.m_windowRect[0] = f.left();
  m_settings.m_windowRect[1] = f.top();
  m_settings.m_windowRect[2] = f.left() + f.width();
  m_settings.m_windowRect[3] = f.top() + f.height();
  m_settings.m_windowMaximized = isMaximized() ? 1 : 0;
}

void CMorvelDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Commands asked for just before the boss key hid the table.
  if (!m_waiting.empty()) QTimer::singleShot(0, this, &CMorvelDlg::RunWaiting);
  FollowScreenDensity();
  if (!m_fitOuterSize) return;
  m_fitOuterSize = false;
  // The frame is known only once the window manager has framed the window:
  // then the limits and the stored outer size can be made exact.
  QTimer::singleShot(150, this, [this] {
    const int fw = FrameWidthExtra();
    const int fh = FrameHeightExtra();
    ApplySizeLimits();
    if ((fw == 0 && fh == 0) || isMaximized()) return;
    resize(width() - fw, height() - fh);
    if (const QScreen* scr = screen()) {
      const QRect area = scr->availableGeometry();
      move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
  });
}

// A window dragged to a screen of another pixel density gets pictures drawn
// for that density at once, not only at its next resize.
void CMorvelDlg::FollowScreenDensity() {
  QWindow* window = windowHandle();
  // Connected once, and only once the native window exists.
  if (m_followsScreen || !window) return;
  m_followsScreen = true;
  connect(window, &QWindow::screenChanged, this, [this] {
    // The widget reports the new density only once the move is processed.
    QTimer::singleShot(0, this, [this] {
      // Pictures are rebuilt only when the density really changed.
      if (m_initialized && m_canvas->devicePixelRatioF() != m_pictures.DevicePixelRatio()) OnResize();
    });
  });
}

// ---- Keys, activation, timers ------------------------------------------------

void CMorvelDlg::keyPressEvent(QKeyEvent* event) {
  // Keyboard play sees the key first, then the 托管 controls.
  if (m_keyboardPlay->KeyPressed(*event) || m_autoPlayControls->KeyPressed(*event)) {
    event->accept();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
      // The table never closes or presses a button by keyboard.
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

// Empty, so Escape and other rejects never close the table.
void CMorvelDlg::reject() {}

void CMorvelDlg::closeEvent(QCloseEvent* event) {
  // Closing is left to OnCancel.
  event->ignore();
  OnCancel();
}

void CMorvelDlg::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_initialized) {
    RefreshAvatarButtons();
    RenderTable(0);
  }
}

// Finds the seat whose timer fired and advances its motion; the avatar is drawn at that seat's
// table position. Timers that match no seat go to QDialog.
void CMorvelDlg::timerEvent(QTimerEvent* event) {
  for (int seat = 1; seat <= 3; ++seat) {
    if (event->timerId() != m_avatarTimers[seat].timerId()) continue;
    const AvatarTick tick = AvatarBobStep(m_deal.m_avatarMotion[seat]);
    m_deal.m_avatarMotion[seat] = tick.nextValue;
    if (tick.stop) m_avatarTimers[seat].stop();
    PlaceAvatar(SeatAt(m_deal, seat));
    return;
  }
  QDialog::timerEvent(event);
}

void CMorvelDlg::PlaceAvatar(int position) {
  // Placed from its home each time, so that a resize or a turn that starts
  // before the last one's animation has stopped can never shift the diamond.
  MoveAvatarHome(position);
  const int seat = SeatAt(m_deal, position);
  // Only a running animation adds an offset, so a stopped avatar rests at home.
  if (!m_avatarTimers[seat].isActive()) return;
  const Point offset = AvatarBobOffset(m_deal.m_avatarMotion[seat]);
  m_avatarButtons[position]->move(m_avatarButtons[position]->pos() + QPoint(offset.x, offset.y));
}

void CMorvelDlg::StopAvatarTimers() {
  for (QBasicTimer& timer : m_avatarTimers) timer.stop();
}

// ---- Menu ------------------------------------------------------------------

void CMorvelDlg::BindCommands() {
  m_commands[CMD_NEW_GAME] = [this] { OnNewGame(); };
  m_commands[CMD_DEAL] = [this] { OnDeal(); };
  m_commands[CMD_EXIT] = [this] { OnCancel(); };
  m_commands[CMD_NETWORK] = [this] { OnNetwork(); };
  m_commands[CMD_NETWORK_LEAVE] = [this] { OnLeaveNetwork(); };
  for (int k = 0; k < CHAT_PHRASES; ++k)
    m_commands[CMD_CHAT_FIRST + k] = [this, k] {
      if (m_network) m_network->Chat(k);
    };
  // Only at a networked table.
  m_menu.chat->menuAction()->setVisible(false);
  Action(CMD_NETWORK_LEAVE)->setVisible(false);
  BindShellCommands();
  for (QAction* action : m_menu.actions) {
    // Dispatch goes through the action's data id; an id without a handler does nothing.
    connect(action, &QAction::triggered, this, [this, action] {
      const auto it = m_commands.find(action->data().toInt());
      if (it != m_commands.end()) it->second();
    });
  }
  // Menu state is refreshed just before each popup shows.
  for (QMenu* popup : m_menu.popups) connect(popup, &QMenu::aboutToShow, this, &CMorvelDlg::UpdateMenuState);
}

void CMorvelDlg::UpdateMenuState() {
  // Greyed rather than ignored while another operation waits in a pause.
  const bool idle = m_deal.m_busy == 0 && !InOperation();
  for (QAction* action : m_menu.actions) {
    const int command = action->data().toInt();
    bool enabled = m_commands.count(command) > 0;  // no handler: disabled
    if (command == CMD_DEAL || command == CMD_OPTIONS) enabled = enabled && idle && HumanChosen();
    if (command == CMD_NEW_GAME) enabled = enabled && idle;
    if (command == CMD_AUTO_PLAY) enabled = enabled && HumanChosen();
    if (command == CMD_HISTORY || command == CMD_STATISTICS) enabled = enabled && HumanChosen();
    if (command == CMD_NETWORK) enabled = enabled && idle && HumanChosen();
    // At a networked table the seats, the game and the rules' options are the table's.
    if (m_network && (command == CMD_NEW_GAME || command == CMD_NETWORK || command == CMD_OPTIONS ||
                      command == CMD_VP_MANAGER || command == CMD_FAIR_COMPUTERS))
      enabled = false;
    // Network restrictions are applied last, so they override every earlier rule.
    action->setEnabled(enabled);
  }
}
