// Writes deals to a history file as fast as it can until it is killed (the
// other half of the kill test) or a deal cannot be written: then it prints
// the writer's fault and ends with status 1.
//   history_writer_child FILE
#include <cstdio>
#include <string>

#include "history/history_store.h"

namespace {

// A deal of full size; what it holds does not matter here.
DealRecord SomeDeal(long long n) {
  DealRecord r;
  r.started = r.ended = "2026-12-13T12:00:00Z";
  for (int seat = 1; seat < HISTORY_SEATS; ++seat) {
    r.seats[seat].nickname = "kill " + std::to_string(seat);
    for (int i = 0; i < 16; ++i) r.hands[seat].push_back((seat - 1) * 16 + i);
  }
  r.bottom = {48, 49, 50, 51};
  r.bids = {{1, 0}, {2, 1}, {3, 0}};
  for (int i = 0; i < 40; ++i) r.plays.push_back({1 + i % 3, i % 5 == 4 ? -1 : 100 + i, {i, i + 1, i + 2}});
  r.clock = n;
  r.digger = 2;
  r.diggerBid = 1;
  r.winner = 2;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: history_writer_child FILE\n", stderr);
    return 2;
  }
  HistoryWriter writer(argv[1]);
  for (long long n = 0;; ++n) {
    DealRecord r = SomeDeal(n);
    if (!writer.Append(r)) {
      std::printf("fault %d after %lld deals\n", static_cast<int>(writer.Fault()), n);
      std::fprintf(stderr, "history_writer_child: %s\n", writer.Detail().c_str());
      return 1;
    }
  }
}
