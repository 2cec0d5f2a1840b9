// One table at the server: three seats (people or computer players), the
// deal, the clock of each turn, and what each seat is told. The only place
// a move of the table's deal is made.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>

#include "net/computer_moves.h"
#include "net/net_deal.h"
#include "net/protocol.h"
#include "net/seat_state.h"
#include "net/server_limits.h"
#include "net/table_random.h"

class ClientLink;

struct TableSetup {
  QString code;
  QString creatorAddress;
  int game = 1;
  int level = 1;
  int deals = 0;  // 0 = until everybody leaves
};

class NetTable : public QObject {
  Q_OBJECT

 public:
  NetTable(const TableSetup& setup, const ServerLimits& limits, ComputerMoves& computers,
           QObject* parent = nullptr);

  const QString& Code() const { return m_setup.code; }
  const QString& CreatorAddress() const { return m_setup.creatorAddress; }
  bool Finished() const { return m_finished; }

  // Seats a person in the first free seat; false when none is free.
  bool SeatPerson(ClientLink* link, const QString& name, bool created);
  // A person takes the seat back with its token; false for a wrong or expired token.
  bool Resume(ClientLink* link, const QString& token);
  // A request of the seat's person (the link has checked its rate).
  void Handle(ClientLink* link, const Request& request);
  // The connection of a seated person dropped: its seat waits for it.
  void Disconnected(ClientLink* link);
  // Ends seats kept too long for their people, and the table after its time.
  void Housekeep(std::int64_t nowMs);
  // Closes the table and tells everybody seated why.
  void Finish(const char* reason);

  std::int64_t Seq() const { return m_seq; }

 signals:
  void finished(NetTable* table);

 private:
  struct Seat {
    SeatKind kind = SeatKind::COMPUTER;
    QPointer<ClientLink> link;
    QString token;
    QString name;
    std::int64_t goneSinceMs = -1;  // a person's connection dropped at
  };

  // What the table does next by itself, when its timer fires.
  enum class Next : std::uint8_t { NOTHING, START_DEAL, COMPUTER, FINISH };

  int SeatOf(const ClientLink* link) const;
  bool PersonPresent(int seat) const;
  bool AnyPersonKept() const;
  void StartDeal();
  // After every change: a new step, the next thing planned, every seat told.
  // dealMoved: the deal itself changed (its event goes with this step only).
  void AfterChange(bool dealMoved = false);
  void PlanNext();
  void Schedule(Next next, int ms);
  void OnTimer();
  void SendState(int seat);
  void Move(ClientLink* link, int seat, const Request& r);
  void ComputerAct();
  void ApplyComputerMove(std::int64_t seq, const ComputerMove& move);
  void FreeSeat(int seat);

  TableSetup m_setup;
  const ServerLimits& m_limits;
  ComputerMoves& m_computers;
  TableRandom m_random;
  NetDeal m_deal;
  Seat m_seats[SEATS];
  std::int64_t m_seq = 0;
  std::int64_t m_eventSeq = -1;  // the step the deal's last event made
  int m_dealNumber = 0;
  bool m_finished = false;
  std::int64_t m_createdMs;
  std::int64_t m_turnDeadlineMs = -1;
  Next m_next = Next::NOTHING;
  const char* m_finishReason = "";
  QTimer m_timer;  // the next thing the table does by itself
};
