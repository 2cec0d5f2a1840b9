// The table window at a networked table: 网络对战, the seats as the server
// shows them, the line above the table, quick phrases, and the way back to
// the player's own table.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "flow/deal_end_flow.h"
#include "flow/deal_start.h"
#include "flow/placement.h"
#include "players/gbk.h"
#include "players/roster.h"
#include "table/auto_play.h"
#include "table/avatar_button.h"
#include "table/morvel_dlg.h"
#include "table/network/network_dlg.h"
#include "table/network/network_table.h"
#include "table/worker/computer_turn_runner.h"
#include "widgets/message_box.h"

namespace {

// How long a chat bubble stays up, in milliseconds, unless a newer phrase has replaced its text by
// then.
constexpr int kChatShownMs = 3500;

// Adds an explicit plus sign only to positive scores, so 5 gives "+5", -3 gives "-3" and 0 gives
// "0".
QString Signed(int v) { return v > 0 ? QStringLiteral("+%1").arg(v) : QString::number(v); }

}  // namespace

// Lets NetworkTable reach the window. Every override forwards to the CMorvelDlg it was built with,
// so that window must outlive it.
class CMorvelDlg::NetworkHost : public NetworkTableHost {
 public:
  explicit NetworkHost(CMorvelDlg& table) : m_table(table) {}
  TableDeal& Deal() override { return m_table.m_deal; }
  TableView& View() override { return m_table; }
  bool RunNetworkStep(const std::function<void()>& step) override { return m_table.RunStepWhenFree(step); }
  void NetworkSeatsChanged() override { m_table.ShowNetworkSeats(); }
  void ShowConnection(const QString& text) override {
    m_table.m_connectionText = text;
    m_table.PlaceNetworkLine();
  }
  void ShowChat(int tableSeat, const QString& phrase) override { m_table.ShowChat(tableSeat, phrase); }
  void NetworkTableClosed(const QString& why) override {
    // Whatever waits on the server gives up; the table goes back once the
    // step under way has ended.
    if (m_table.m_deal.m_dealOver == 0) m_table.m_deal.m_abort = 1;
    // The restore is posted to the event loop, so it runs after this callback has returned. It
    // then waits until the window is free before bringing back the local table.
    QTimer::singleShot(0, &m_table, [table = &m_table, why] {
      table->RunWhenFree([table, why] { table->RestoreLocalTable(why); });
    });
  }

 private:
  CMorvelDlg& m_table;
};

// This does nothing while a networked table is open, a deal step is busy or no human player is
// chosen. A cancelled dialog, or a declined forfeit of the deal in progress, leaves the local
// table untouched.
void CMorvelDlg::OnNetwork() {
  if (m_network || m_deal.m_busy || !HumanChosen()) return;
  RunOperation([this] {
    NetworkDlg dialog(m_preferences.NetworkServer(), QString::fromStdString(NicknameUtf8(m_deal.Human())), this);
    if (dialog.exec() != QDialog::Accepted) return;
    if (!ConfirmForfeit(m_deal, *this)) return;
    SitAtNetworkTable(dialog.Choice());
  });
}

// Ordering matters here. Seats are written back while m_network is still null, because
// WriteBackSeats skips networked tables. The decision source is also set before Open, so turns
// asked by the server have a route.
void CMorvelDlg::SitAtNetworkTable(const NetworkChoice& choice) {
  if (m_network || !HumanChosen()) return;
  // The player's own seats are kept first: nothing of the networked table is written back.
  WriteBackSeats();
  m_preferences.SetNetworkServer(choice.url.toString());
  m_autoPlay->SetOn(false);
  if (!m_networkHost) m_networkHost = std::make_unique<NetworkHost>(*this);
  m_network = std::make_unique<NetworkTable>(*m_networkHost);
  // Computer turns now come from the server. If the network table has gone by the time a turn
  // asks, the turn is reported as aborted instead of being decided here.
  m_runner->SetDecisionSource([this](const SearchPosition& position, ComputerTurnRunner::DecisionReady ready) {
    if (m_network) return m_network->AwaitTurn(position, std::move(ready));
    TurnDecision none;
    none.aborted = true;
    ready(none);
  });
  // RestoreLocalTable puts back this saved game type, level and base score.
  m_localGame = {m_deal.m_gameType, m_deal.m_gameLevel, m_deal.m_baseScore};
  m_deal.m_revealAll = 0;
  // A created table uses the chosen game, and a joined table is laid out as game type 1.
  m_deal.m_gameType = choice.request.kind == SeatRequest::CREATE ? choice.request.game : 1;
  m_connectionText = tr("正在连接 %1 ……").arg(choice.url.toString());
  LayOutNewGame(m_deal, *this);
  ShowNetworkSeats();
  RenderTable(0);
  // The start-when-seated wish is registered before the connection opens.
  if (choice.startNow) m_network->StartWhenSeated();
  m_network->Open(choice.url, choice.request);
  m_menu.chat->menuAction()->setVisible(true);
  Action(CMD_NETWORK_LEAVE)->setVisible(true);
  UpdateMenuState();
}

void CMorvelDlg::OnLeaveNetwork() {
  if (!m_network) return;
  // Leaving waits until the current step ends, and only then asks for confirmation.
  RunWhenFree([this] { RunOperation([this] { ConfirmLeaveNetwork(); }); });
}

// Returns false only when a deal is under way and the player declines. Otherwise it leaves,
// restores the local table and returns true, which includes the case where no network table is
// open.
bool CMorvelDlg::ConfirmLeaveNetwork() {
  if (!m_network) return true;
  const bool dealOn = m_deal.m_dealOver == 0;
  if (dealOn && !AskYesNoBox(this, tr("网络对战"), tr("这一局还没打完，离开后由电脑替你打完。\n真的要离开牌桌吗？")))
    return false;
  m_network->Leave();
  RestoreLocalTable(QString());
  return true;
}

// A second call does nothing, because m_network has been reset by then. While the window is
// closing, m_abort stays set and the table is not redrawn. The reason is shown only when it is
// non-empty.
void CMorvelDlg::RestoreLocalTable(const QString& why) {
  if (!m_network) return;
  m_network->Leave();
  m_network.reset();
  m_runner->SetDecisionSource({});
  if (!m_closing) m_deal.m_abort = 0;
  m_connectionText.clear();
  if (m_networkLine) m_networkLine->hide();
  for (QLabel* bubble : m_chatBubbles)
    if (bubble != nullptr) bubble->hide();
  m_menu.chat->menuAction()->setVisible(false);
  Action(CMD_NETWORK_LEAVE)->setVisible(false);
  m_autoPlay->SetOn(false);
  // The player's own opponents and game, as they were before.
  m_deal.m_gameType = m_localGame.type;
  m_deal.m_gameLevel = m_localGame.level;
  m_deal.m_baseScore = m_localGame.baseScore;
  // The seats come back from the rosters, which were written back before sitting down. Server
  // records shown meanwhile are therefore dropped.
  LoadSeats(m_rosters, m_deal.m_player);
  m_deal.Human().level = m_deal.m_gameLevel;
  if (!m_closing) {
    ShowTableCleared(*this);
    SeatAtTable();
    LayOutNewGame(m_deal, *this);
    ShowSeatedTable();
  }
  UpdateMenuState();
  if (!why.isEmpty() && !m_closing) InfoBox(this, tr("网络对战"), why);
}

// At a networked table the window never deals by itself. It asks the server to start and returns
// false.
bool CMorvelDlg::DealsHere() {
  if (!m_network) return true;
  m_network->AskToStart();
  return false;
}

void CMorvelDlg::CardsAboutToShow(TableDeal& s, ShownCards what) {
  if (m_network) m_network->CardsAboutToShow(s, what);
}

// Only SEAT_ONE and SEAT_THREE come from the server. Avatars and tips are redrawn only when a
// nickname or avatar differs from what is shown.
void CMorvelDlg::ShowNetworkSeats() {
  if (!m_network) return;
  bool changed = false;
  for (int seat : {SEAT_ONE, SEAT_THREE}) {
    const CARDPLAYER record = m_network->SeatRecord(seat, m_deal.Human());
    CARDPLAYER& shown = m_deal.m_player[seat];
    if (NicknameUtf8(record) == NicknameUtf8(shown) && record.avatar == shown.avatar) continue;
    shown = record;
    changed = true;
  }
  if (changed) {
    ShowAvatars();
    RefreshAvatarButtons();
    for (int position = 1; position <= 3; ++position) UpdateAvatarTip(position);
  }
  PlaceNetworkLine();
  // The code in the caption too: it shows wherever the window is listed.
  if (!m_network->Seated()) return;
  const QString caption = QStringLiteral("Quillan - %1 - %2")
                              .arg(QString::fromStdString(NicknameUtf8(m_deal.Human())), tr("牌桌 %1").arg(m_network->Code()));
  if (caption != windowTitle()) setWindowTitle(caption);
}

// Builds the text for the bar below the table. A connection message takes priority, then the
// seating notice. After that comes the table code, followed either by an invitation while waiting
// or by every player's running total.
QString CMorvelDlg::NetworkLine() const {
  if (!m_network) return {};
  if (!m_connectionText.isEmpty()) return m_connectionText;
  const std::optional<SeatState>& st = m_network->Latest();
  if (!m_network->Seated() || !st) return tr("正在入座……");
  QString line = tr("牌桌号 %1").arg(m_network->Code());
  if (st->phase == QLatin1String("waiting")) return line + tr("：告诉朋友这个号码；按「开局」马上开始，空座由电脑来打");
  // Screen positions are listed in the order 2, 1, 3. Each is mapped to its table seat and then to
  // the server's seat index before the total is read.
  for (int position : {2, 1, 3}) {
    const int tableSeat = SeatAt(m_deal, position);
    const int total = st->seats[m_network->NetSeat(tableSeat)].total;
    line += QStringLiteral("  ·  %1 %2").arg(QString::fromStdString(NicknameUtf8(m_deal.m_player[tableSeat])), Signed(total));
  }
  return line;
}

void CMorvelDlg::PlaceNetworkLine() {
  if (!m_networkLine) {
    // A bar of its own below the table: nothing on the felt is covered, at any size.
    m_networkLine = new QLabel(this);
    m_networkLine->setObjectName(QStringLiteral("networkLine"));
    m_networkLine->setStyleSheet(QStringLiteral("QLabel { background: #16361f; color: #f2f2e6; padding: 3px 10px; }"));
    m_networkLine->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (auto* box = qobject_cast<QVBoxLayout*>(layout())) box->addWidget(m_networkLine, 0);
  }
  const QString text = NetworkLine();
  if (text.isEmpty()) {
    m_networkLine->hide();
    return;
  }
  // Keeps a 24-pixel margin with a floor of 80. For example, a 600-pixel window elides at 576, and
  // the tooltip keeps the full text.
  const int room = std::max(width() - 24, 80);
  m_networkLine->setText(m_networkLine->fontMetrics().elidedText(text, Qt::ElideRight, room));
  m_networkLine->setToolTip(text);
  m_networkLine->show();
}

// Each seat has one bubble, created on first use and reused afterwards. Seats outside the valid
// range are ignored.
void CMorvelDlg::ShowChat(int tableSeat, const QString& phrase) {
  if (!IsSeat(tableSeat)) return;
  QLabel*& bubble = m_chatBubbles[tableSeat];
  if (!bubble) {
    bubble = new QLabel(m_canvas);
    bubble->setStyleSheet(QStringLiteral(
        "QLabel { background: #fffbe6; color: #222; border: 1px solid #b09030; padding: 3px 8px; border-radius: 8px; }"));
  }
  bubble->setText(phrase);
  bubble->adjustSize();
  const QWidget* avatar = m_avatarButtons[SeatAt(m_deal, tableSeat)];
  // The bubble is centred over the avatar, with its bottom 4 pixels above the avatar's top edge.
  // Each coordinate is then clamped to stay 4 pixels inside the canvas, and the max(4, …) keeps
  // the clamp range valid when a bubble is wider or taller than the canvas.
  QPoint at = avatar->geometry().center() - QPoint(bubble->width() / 2, avatar->height() / 2 + bubble->height() + 4);
  at.setX(std::clamp(at.x(), 4, std::max(4, m_canvas->width() - bubble->width() - 4)));
  at.setY(std::clamp(at.y(), 4, std::max(4, m_canvas->height() - bubble->height() - 4)));
  bubble->move(at);
  bubble->show();
  bubble->raise();
  if (m_deal.Human().soundOn) PlaySound("message.wav");
  // QPointer covers a bubble deleted before the timer fires. The text check stops an older timer
  // from hiding a newer phrase shown in the same bubble.
  QPointer<QLabel> shown(bubble);
  const QString said = phrase;
  QTimer::singleShot(kChatShownMs, this, [shown, said] {
    if (shown && shown->text() == said) shown->hide();
  });
}
