/*
 * Plays one seat at a server table through a SeatClient, reacting to its callbacks: it sits down,
 * optionally starts the table, and moves whenever a new state shows its turn. It writes one JSON
 * line per event through the line callback. The done callback fires once, through End, with 0 for
 * an ordinary finish and 1 for a failed sit-down or a connection lost too long. After a lost
 * connection it retries every second with a resume request carrying the code and token, until
 * reconnectSeconds have passed.
 */
#include "net/computer_seat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string_view>

#include "net/seat_move.h"
#include "net/steady_ms.h"

namespace {

// Compact JSON has no newlines, so each event is exactly one line.
QByteArray Line(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n'; }

}  // namespace

ComputerSeat::ComputerSeat(ComputerSeatOptions options, std::function<void(const QByteArray&)> line,
                           std::function<void(int)> done, QObject* parent)
    : QObject(parent),
      m_options(std::move(options)),
      m_line(std::move(line)),
      m_done(std::move(done)),
      m_client(SeatClient::Callbacks{
                   [this](const QString& code, int seat, const QString& token) { OnSeated(code, seat, token); },
                   [this](const SeatState& st) { OnState(st); },
                   [this](const QString& code, const QString& detail) {
                     // A stale move crossed a newer state: that state comes next.
                     if (code == QLatin1String("stale")) return;
                     m_line(Line({{"event", "refused"}, {"code", code}, {"detail", detail}}));
                     // Once a seat is held, a refusal is only reported and the seat plays on.
                     if (m_client.Seat() == 0) End(1);  // could not sit down at all
                   },
                   [this](const QString& reason) {
                     m_line(Line({{"event", "table_over"}, {"reason", reason}, {"deals", m_deals}}));
                     End(0);
                   },
                   {},
                   [this](const QString& why) { OnLost(why); }},
               this) {
  m_retry.setSingleShot(true);
  connect(&m_retry, &QTimer::timeout, this, [this] {
    // The resume reuses the original request and changes only its kind, code and token.
    SeatRequest resume = m_options.request;
    resume.kind = SeatRequest::RESUME;
    resume.code = m_client.Code();
    resume.token = m_client.Token();
    m_client.Open(m_options.url, resume);
  });
}

void ComputerSeat::Begin() { m_client.Open(m_options.url, m_options.request); }

void ComputerSeat::Stop() {
  if (m_ended) return;
  if (m_client.Seat() != 0) m_client.Leave();
  m_client.Close();
  End(0);
}

void ComputerSeat::OnSeated(const QString& code, int seat, const QString& token) {
  m_lostSinceMs = -1;
  m_line(Line({{"event", "seated"}, {"code", code}, {"seat", seat}, {"token", token}}));
  // A resumed seat does not start the table again.
  if (m_options.start && m_options.request.kind != SeatRequest::RESUME) m_client.Start();
}

void ComputerSeat::OnState(const SeatState& st) {
  if (st.phase == QLatin1String("over")) {
    Report(st);
    return;
  }
  const bool running = st.phase == QLatin1String("bidding") || st.phase == QLatin1String("playing");
  // m_actedSeq keeps the seat from acting twice when a state with the same seq arrives again.
  if (running && st.turn == st.seat && st.seq != m_actedSeq) {
    m_actedSeq = st.seq;
    Act(st);
  }
}

void ComputerSeat::Act(const SeatState& st) {
  const SeatMove move =
      ChooseSeatMove(st, m_options.player, m_options.settings, CalendarClock::Fixed(SteadyMs() / 1000));
  // kKinds is indexed by move.kind, so its entries follow that value's order.
  static const char* const kKinds[] = {"bid", "pass", "play"};
  TellMove(st, kKinds[move.kind], move.cards, move.bid);
  SendSeatMove(m_client, move, st.seq);
}

void ComputerSeat::TellMove(const SeatState& st, const char* kind, const std::vector<int>& cards, int bid) {
  if (!m_options.tellMoves) return;
  QJsonObject o{{"event", "move"}, {"deal", st.deal}, {"seq", static_cast<qint64>(st.seq)}, {"kind", kind}};
  if (std::string_view(kind) == "bid") o.insert("bid", bid);
  if (!cards.empty()) {
    QJsonArray a;
    for (int c : cards) a.append(c);
    o.insert("cards", a);
  }
  m_line(Line(o));
}

void ComputerSeat::Report(const SeatState& st) {
  // The over state can arrive more than once for a deal; only the first arrival is counted and
  // reported.
  if (st.deal == m_reportedDeal) return;
  m_reportedDeal = st.deal;
  ++m_deals;
  const int me = st.seat;
  // The seat wins when it is on the winner's side: with me 2, digger 1 and winner 3, both
  // comparisons are false, so they are equal and won is true.
  const bool won = (me == st.digger) == (st.winner == st.digger);
  m_line(Line({{"deal", st.deal},
               {"seat", me},
               {"winner", st.winner},
               {"digger", st.digger},
               {"bid", st.bid},
               {"won", won},
               {"change", QJsonArray{st.change[1], st.change[2], st.change[3]}},
               {"total", st.seats[me].total}}));
  // Stop ends the run with status 0 once the requested number of deals has been reported.
  if (m_options.stopAfterDeals > 0 && m_deals >= m_options.stopAfterDeals) Stop();
}

void ComputerSeat::OnLost(const QString& why) {
  if (m_ended) return;
  const std::int64_t now = SteadyMs();
  // The retry window runs from the first loss since the seat was last seated; OnSeated resets it
  // to -1.
  if (m_lostSinceMs < 0) m_lostSinceMs = now;
  // Without a token there is nothing to resume with, so the run ends at once.
  if (m_client.Token().isEmpty() || now - m_lostSinceMs > std::int64_t{m_options.reconnectSeconds} * 1000) {
    m_line(Line({{"event", "lost"}, {"detail", why}}));
    End(1);
    return;
  }
  m_retry.start(1000);
}

void ComputerSeat::End(int status) {
  if (m_ended) return;
  m_ended = true;
  m_retry.stop();
  m_done(status);
}
