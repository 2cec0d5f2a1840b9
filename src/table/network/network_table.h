// The window's seat at a networked table: the connection to the server, and
// the deal the server runs played at the window's own table. The flow of a
// deal runs as it does at home; only the other seats' moves come from the
// server instead of the computer players, the player's own moves go to it,
// and the cards this seat cannot see are put in place as the server shows
// them. Nothing of it touches the player's statistics.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "flow/table_deal.h"
#include "flow/table_view.h"
#include "net/seat_client.h"
#include "table/worker/computer_turn_runner.h"

class QEventLoop;

// What the table window does for the networked table.
class NetworkTableHost {
 public:
  virtual ~NetworkTableHost() = default;
  virtual TableDeal& Deal() = 0;
  virtual TableView& View() = 0;
  // Runs a step of the table as the window's operation; false when another
  // one is under way (the step is then not run).
  virtual bool RunNetworkStep(const std::function<void()>& step) = 0;
  // The seats' names, kinds or connections changed.
  virtual void NetworkSeatsChanged() = 0;
  // A line above the table about the connection; empty hides it.
  virtual void ShowConnection(const QString& text) = 0;
  // A quick phrase said at the table, by the seat at that table position.
  virtual void ShowChat(int tableSeat, const QString& phrase) = 0;
  // The table is gone (over, left, or the connection lost for good).
  virtual void NetworkTableClosed(const QString& why) = 0;
};

class NetworkTable : public QObject {
  Q_OBJECT
 public:
  explicit NetworkTable(NetworkTableHost& host, QObject* parent = nullptr);
  ~NetworkTable() override;

  void Open(const QUrl& url, const SeatRequest& request);
  // Gives the seat up (a computer takes it) and closes the connection.
  void Leave();

  bool Seated() const { return m_client.Seat() != 0; }
  // Deals the first deal as soon as the seat is taken, computers in the empty seats.
  void StartWhenSeated() { m_startWhenSeated = true; }
  // Deals the first deal now, when the table still waits for it.
  void AskToStart();
  // The networked seat at a table position.
  int NetSeat(int tableSeat) const;
  const QString& Code() const { return m_client.Code(); }
  int OwnSeat() const { return m_client.Seat(); }
  // The latest state the server sent, if any.
  const std::optional<SeatState>& Latest() const { return m_latest; }
  // The record the table shows for the seat at a table position.
  CARDPLAYER SeatRecord(int tableSeat, const CARDPLAYER& human) const;

  // The table view's questions, answered by the server.
  int ChooseBid(int tableSeat);
  void AwaitTurn(const SearchPosition& position, ComputerTurnRunner::DecisionReady ready);
  void CardsAboutToShow(TableDeal& s, ShownCards what);
  // Every step of the deal at the table: the player's own go to the server.
  void NoteDealStep(const DealState& s, const DealStep& step);

  void Chat(int phrase) { m_client.Chat(phrase); }

 private:
  void OnSeated(const QString& code, int seat, const QString& token);
  void OnState(const SeatState& st);
  void OnError(const QString& code, const QString& detail);
  void OnTableOver(const QString& reason);
  void OnLost(const QString& why);
  void Reconnect();
  // Shows the next waiting event when nothing else does.
  void Pump();
  bool StartDeal(const SeatState& dealt);
  // A move of the player's own seat that the server made (the clock ran out).
  void ApplyOwnMove(const SeatState& e);
  void ServeTurnWaiter();
  struct OwnMove {
    enum Kind { BID, PLAY, PASS };
    Kind kind = PASS;
    int bid = 0;
    int phrase = 0;
    std::vector<int> cards;
  };
  void SendOwn(const OwnMove& move);
  // The server's account of a move is the move this table made.
  static bool IsEcho(const SeatEvent& e, const OwnMove& sent);
  // The deal shown here can no longer follow the server's: the player is told
  // why, and the table waits for the next deal.
  void Abandon(const QString& why);
  // Plays the player's turns in a server deal the table does not show.
  void ActInDealNotShown(const SeatState& st);
  // The server has gone past the deal shown, and nothing more of it is to come.
  bool ServerMovedOn() const;
  // Waits, painting and taking input, until something arrives or the table is gone.
  void WaitForNews();
  void Close(const QString& why);
  // Why the server ended the table, in the shown language.
  static QString ClosingWords(const QString& reason);
  int TableSeat(int netSeat) const;

  NetworkTableHost& m_host;
  SeatClient m_client;
  QUrl m_url;
  SeatRequest m_request;
  std::optional<SeatState> m_latest;
  std::deque<SeatState> m_events;  // moves and deals not shown yet, oldest first
  std::deque<OwnMove> m_sent;      // own moves sent, their echo not yet back, oldest first
  bool m_applyingOwn = false;      // the server's move for the own seat is being shown
  int m_shownDeal = 0;             // the deal the table shows
  bool m_shownAbandoned = false;   // the deal shown no longer follows the server's
  int m_abandonedDeal = 0;         // the server's deal whose moves are not shown
  std::optional<SeatState> m_overState;  // the latest deal's end, with the hands left
  std::pair<int, std::vector<int>> m_bottomSeen;  // the latest deal's bottom cards, once shown
  int m_resends = 0;
  std::int64_t m_actedSeq = -1;    // the step last answered for a deal not shown
  bool m_resuming = false;         // the next state follows a dropped connection
  struct TurnWaiter {
    int tableSeat = 0;
    ComputerTurnRunner::DecisionReady ready;
  };
  std::optional<TurnWaiter> m_turnWaiter;
  QEventLoop* m_waitLoop = nullptr;
  bool m_closed = false;
  bool m_startWhenSeated = false;
  QString m_overReason;  // the server ended the table: closed once everything is shown
  qint64 m_lostAtMs = -1;
  QTimer m_retry;
  QTimer m_pump;
};
