// quillan-cli join: a computer player at a table of a quillan-server.
#include <QCoreApplication>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <csignal>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "net/computer_seat.h"

namespace {

std::atomic<bool> g_stop{false};

void OnStopSignal(int) { g_stop = true; }

// --create, --start and --moves may stand alone: they mean "1" then.
CliArguments WithFlagValues(const CliArguments& args) {
  // A flag stands alone when it is last or followed by another "--" argument. For example,
  // {"--create", "--type", "2"} becomes {"--create", "1", "--type", "2"}.
  CliArguments out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    out.push_back(args[i]);
    const bool flag = args[i] == "--create" || args[i] == "--start" || args[i] == "--moves";
    if (flag && (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)) out.push_back("1");
  }
  return out;
}

ComputerSeatOptions ParseJoinOptions(const CliArguments& args) {
  // Every option is checked here, before any Qt object exists, so a bad argument fails before
  // anything connects.
  const CliArgs cli(WithFlagValues(args), {"server", "code", "create", "player", "name", "token", "type", "level",
                                           "deals", "stop-after", "start", "strength", "samples", "moves"});
  ComputerSeatOptions o;
  o.url = QUrl(QString::fromStdString(cli.Text("server")));
  if (!o.url.isValid() || (o.url.scheme() != QLatin1String("ws") && o.url.scheme() != QLatin1String("wss")))
    throw CliError("--server: expected ws://HOST:PORT or wss://HOST:PORT");
  const bool create = cli.IntOr("create", 0, 0, 1) == 1;
  // Exactly one of --code and --create must be given; both or neither is an error.
  if (create == cli.Has("code")) throw CliError("give either --code CODE or --create");
  SeatRequest& r = o.request;
  r.name = QString::fromStdString(cli.OptionalText("name").value_or(""));
  if (create) {
    r.kind = SeatRequest::CREATE;
    r.game = static_cast<int>(cli.IntOr("type", 1, 1, 2));
    r.level = static_cast<int>(cli.IntOr("level", 1, 1, 3));
    r.deals = static_cast<int>(cli.IntOr("deals", 0, 0, 10000));
  } else {
    r.code = QString::fromStdString(cli.Text("code"));
    // Giving --token turns a join into SeatRequest::RESUME with that token.
    r.kind = cli.Has("token") ? SeatRequest::RESUME : SeatRequest::JOIN;
    r.token = QString::fromStdString(cli.OptionalText("token").value_or(""));
  }
  const int player = static_cast<int>(cli.IntOr("player", 0, 0, BUILT_IN_VIRTUAL_PLAYERS - 1));
  // --player indexes the built-in virtual players, 0 by default.
  o.player = BuiltInVirtualPlayers().at(static_cast<std::size_t>(player));
  o.settings.strength = static_cast<FairStrength>(cli.IntOr("strength", 1, 0, FAIR_STRENGTHS - 1));
  // The default sample count is the value ComputerSeatOptions already holds.
  o.settings.samples = static_cast<int>(cli.IntOr("samples", o.settings.samples, 1, 64));
  o.stopAfterDeals = static_cast<int>(cli.IntOr("stop-after", 0, 0, 1000000));
  o.start = cli.IntOr("start", 0, 0, 1) == 1;
  o.tellMoves = cli.IntOr("moves", 0, 0, 1) == 1;
  return o;
}

}  // namespace

int RunJoinCommand(const CliArguments& args, const CliOutput& out) {
  const ComputerSeatOptions options = ParseJoinOptions(args);
  // QCoreApplication keeps references to argc and argv, so they live in this frame for as long as
  // app does.
  int argc = 1;
  char name[] = "quillan-cli";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);

  int status = 0;
  ComputerSeat seat(
      options, [&out](const QByteArray& line) { out(line.toStdString()); },
      [&status](int s) {
        status = s;
        QCoreApplication::exit(s);
      });
  // SIGINT and SIGTERM only set g_stop, so the seat is asked to stop instead of the process ending
  // at once.
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  QTimer stopCheck;
  // Checked every 100 ms on the event loop. g_stop is never cleared, so Stop is called on every
  // tick after a signal until the loop ends.
  QObject::connect(&stopCheck, &QTimer::timeout, &app, [&seat] {
    if (g_stop) seat.Stop();
  });
  stopCheck.start(100);
  // Begin runs once exec has started the event loop.
  QTimer::singleShot(0, &app, [&seat] { seat.Begin(); });
  app.exec();
  return status;
}
