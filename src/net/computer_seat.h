// A computer player sitting at a networked table as a client: it sees only
// what its seat is sent and decides fairly with the personality it was
// given. quillan-cli join runs one; tests run several.
#pragma once

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "ai/fair_decision.h"
#include "net/seat_client.h"
#include "players/card_player.h"

struct ComputerSeatOptions {
  QUrl url;
  SeatRequest request;
  CARDPLAYER player;
  FairSettings settings;
  int stopAfterDeals = 0;     // 0: until the table is over
  bool start = false;         // asks the table to start with computers in the empty seats
  bool tellMoves = false;     // a line for each of its own moves too
  int reconnectSeconds = 60;  // how long it tries to take its seat back after a drop
};

class ComputerSeat : public QObject {
 public:
  // `line` gets each line of output (a JSON object); `done` the exit status, once.
  ComputerSeat(ComputerSeatOptions options, std::function<void(const QByteArray&)> line,
               std::function<void(int)> done, QObject* parent = nullptr);

  void Begin();
  // Leaves the table and ends.
  void Stop();

 private:
  void OnSeated(const QString& code, int seat, const QString& token);
  void OnState(const SeatState& st);
  void Act(const SeatState& st);
  void TellMove(const SeatState& st, const char* kind, const std::vector<int>& cards, int bid);
  void Report(const SeatState& st);
  void OnLost(const QString& why);
  void End(int status);

  ComputerSeatOptions m_options;
  std::function<void(const QByteArray&)> m_line;
  std::function<void(int)> m_done;
  SeatClient m_client;
  std::int64_t m_actedSeq = -1;
  int m_reportedDeal = 0;
  int m_deals = 0;
  bool m_ended = false;
  std::int64_t m_lostSinceMs = -1;
  QTimer m_retry;
};
