// Load on the table server: many tables of three clients on loopback, each
// seat played by the simplest rule so that the clients cost little, after a
// think time like a person's (0.5 to 1.5 times --think-ms, default 3000; 0: at once, the
// server's most).
// Starts quillan-server, fills the tables, lets them play for a bounded time
// and reports moves a second, the time from a move being sent to the state
// with it arriving at the other two seats (median, 99th percentile), and the
// server's memory per table (its connections included).
//   net_load [--tables N] [--seconds S] [--think-ms T] [--server PATH]
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

#include "net/seat_client.h"
#include "net/steady_ms.h"

namespace {

std::int64_t SteadyUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

long ResidentKb(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  return -1;
}

// Processor time of a process so far, user and system, in milliseconds.
double CpuMs(qint64 pid) {
  QFile stat(pid == 0 ? QStringLiteral("/proc/self/stat") : QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray text = stat.readAll();
  // The fields after the command name, which may hold blanks, start after its ')'.
  const QList<QByteArray> f = text.mid(text.lastIndexOf(')') + 2).split(' ');
  const double ticks = f.value(11).toDouble() + f.value(12).toDouble();
  return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Table;

struct Seat {
  Table* table = nullptr;
  std::unique_ptr<SeatClient> client;
  std::int64_t actedSeq = -1;
};

// The last few moves of a table: the next may be sent before every seat has
// heard of the one before.
struct SentMove {
  std::int64_t seq = -1;  // the step it answered
  std::int64_t us = -1;   // when it was sent
  int seat = 0;
};

struct Table {
  Seat seats[3];
  SentMove sent[4];
  int seated = 0;
};

struct Totals {
  bool measuring = false;
  long long moves = 0;
  std::vector<int> arrivalsUs;
  int tablesSeated = 0;
  int failures = 0;
};

Totals g_totals;
int g_thinkMs = 3000;

void OnState(Seat& seat, const SeatState& st) {
  Table& t = *seat.table;
  // A move arrives at another seat: the state right after the one it answered.
  const SentMove& m = t.sent[(st.seq - 1) & 3];
  if (m.seq == st.seq - 1 && m.seat != st.seat && g_totals.measuring)
    g_totals.arrivalsUs.push_back(static_cast<int>(SteadyUs() - m.us));
  if (st.seat == 1 && g_totals.measuring && st.event.kind != QLatin1String("dealt") && !st.event.kind.isEmpty())
    ++g_totals.moves;
  if (st.turn != st.seat || st.seq == seat.actedSeq) return;
  if (st.phase != QLatin1String("bidding") && st.phase != QLatin1String("playing")) return;
  seat.actedSeq = st.seq;
  const int think = g_thinkMs > 0 ? g_thinkMs / 2 + QRandomGenerator::global()->bounded(g_thinkMs + 1) : 0;
  QTimer::singleShot(think, seat.client.get(), [&seat, &t, seq = st.seq, phase = st.phase, lead = st.lead,
                                                 lowest = st.hand.empty() ? -1 : st.hand.back(), me = st.seat] {
    t.sent[seq & 3] = {seq, SteadyUs(), me};
    if (phase == QLatin1String("bidding"))
      seat.client->Bid(0, seq);
    else if (lead)
      seat.client->Play({lowest}, seq);
    else
      seat.client->Pass(seq);
  });
}

void OpenSeat(Table& t, int k, const QUrl& url, const SeatRequest& r) {
  Seat& seat = t.seats[k];
  seat.table = &t;
  SeatClient::Callbacks c;
  c.state = [&seat](const SeatState& st) { OnState(seat, st); };
  c.seated = [&t, k, url](const QString& code, int, const QString&) {
    if (++t.seated == 3) ++g_totals.tablesSeated;
    if (k != 0) return;
    SeatRequest join;
    join.code = code;
    OpenSeat(t, 1, url, join);
    OpenSeat(t, 2, url, join);
  };
  c.error = [](const QString& code, const QString&) {
    if (code != QLatin1String("stale")) ++g_totals.failures;
  };
  seat.client = std::make_unique<SeatClient>(std::move(c));
  seat.client->Open(url, r);
}

// Runs the event loop for up to ms, or until `done`.
void RunFor(int ms, const std::function<bool()>& done) {
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  check.start(100);
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
  // Three thousand sockets: Qt's own event loop walks them once a turn, GLib's three times.
  if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
  QCoreApplication app(argc, argv);
  int tables = 1000;
  int seconds = 20;
  QString serverPath = QStringLiteral(QUILLAN_SERVER_PATH);
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == QLatin1String("--tables")) tables = std::max(1, args[i + 1].toInt());
    if (args[i] == QLatin1String("--seconds")) seconds = std::max(1, args[i + 1].toInt());
    if (args[i] == QLatin1String("--server")) serverPath = args[i + 1];
    if (args[i] == QLatin1String("--think-ms")) g_thinkMs = std::max(0, args[i + 1].toInt());
  }

  QProcess server;
  server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const QString many = QString::number(tables * 3 + 10);
  server.start(serverPath, {"--port", "0", "--connections-per-address", many, "--tables-per-address", many,
                            "--max-tables", many, "--messages-per-second", "1000", "--message-burst", "1000",
                            "--computer-pause-ms", "0", "--next-deal-ms", "0", "--idle-seconds", "3600"});
  if (!server.waitForReadyRead(10000)) {
    std::fprintf(stderr, "net_load: the server did not start\n");
    return 1;
  }
  const QByteArray line = server.readLine();
  const int at = line.indexOf("\"port\":");
  const QUrl url(QStringLiteral("ws://127.0.0.1:%1").arg(line.mid(at + 7).trimmed().chopped(1).toInt()));
  QCoreApplication::processEvents();
  const long baseKb = ResidentKb(server.processId());

  std::vector<std::unique_ptr<Table>> all;
  all.reserve(static_cast<std::size_t>(tables));
  // Tables are opened a few at a time so that the handshakes do not pile up.
  QTimer opener;
  QObject::connect(&opener, &QTimer::timeout, [&] {
    for (int k = 0; k < 20 && static_cast<int>(all.size()) < tables; ++k) {
      all.push_back(std::make_unique<Table>());
      SeatRequest create;
      create.kind = SeatRequest::CREATE;
      OpenSeat(*all.back(), 0, url, create);
    }
    if (static_cast<int>(all.size()) >= tables) opener.stop();
  });
  opener.start(10);

  const std::int64_t setupStart = SteadyMs();
  RunFor(120000, [tables] { return g_totals.tablesSeated >= tables; });
  const long fullKb = ResidentKb(server.processId());
  std::fprintf(stderr, "net_load: %d of %d tables seated in %.1f s\n", g_totals.tablesSeated, tables,
               static_cast<double>(SteadyMs() - setupStart) / 1000.0);

  g_totals.measuring = true;
  const double serverCpu0 = CpuMs(server.processId());
  const double clientCpu0 = CpuMs(0);
  const std::int64_t start = SteadyMs();
  RunFor(seconds * 1000, [] { return false; });
  g_totals.measuring = false;
  const double elapsed = static_cast<double>(SteadyMs() - start) / 1000.0;
  const long endKb = ResidentKb(server.processId());
  const double serverCpu = CpuMs(server.processId()) - serverCpu0;
  const double clientCpu = CpuMs(0) - clientCpu0;

  std::vector<int>& a = g_totals.arrivalsUs;
  std::sort(a.begin(), a.end());
  auto percentile = [&a](double p) {
    return a.empty() ? 0.0 : a[static_cast<std::size_t>(p * static_cast<double>(a.size() - 1))] / 1000.0;
  };
  std::printf(
      "{\"tables\":%d,\"thinkMs\":%d,\"seated\":%d,\"seconds\":%.1f,\"moves\":%lld,\"movesPerSecond\":%.0f,"
      "\"arrivals\":%zu,\"arrivalMedianMs\":%.1f,\"arrivalP99Ms\":%.1f,\"arrivalMaxMs\":%.1f,"
      "\"serverBaseKb\":%ld,\"serverFullKb\":%ld,\"serverEndKb\":%ld,\"kbPerTable\":%.1f,\"refusals\":%d,"
      "\"serverCpuShare\":%.2f,\"clientsCpuShare\":%.2f,\"serverCpuUsPerMove\":%.0f}\n",
      tables, g_thinkMs, g_totals.tablesSeated, elapsed, g_totals.moves, static_cast<double>(g_totals.moves) / elapsed, a.size(),
      percentile(0.5), percentile(0.99), a.empty() ? 0.0 : a.back() / 1000.0, baseKb, fullKb, endKb,
      static_cast<double>(std::max(fullKb, endKb) - baseKb) / std::max(g_totals.tablesSeated, 1), g_totals.failures,
      serverCpu / (elapsed * 1000.0), clientCpu / (elapsed * 1000.0),
      g_totals.moves > 0 ? serverCpu * 1000.0 / static_cast<double>(g_totals.moves) : 0.0);
  server.terminate();
  if (!server.waitForFinished(30000)) server.kill();
  server.waitForFinished(5000);
  all.clear();
  return 0;
}
