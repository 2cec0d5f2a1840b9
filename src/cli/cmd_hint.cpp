/*
 * Replays presses of the hint button on the human's turn and prints the row selected after each
 * press. SetUpHumanTurn fills a TableDeal from the position file, with sound and animation off.
 * OnHint then works on that deal through a NullTable, so nothing is drawn. A press that leaves the
 * human's turn is recorded as -1 and ends the run.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "cli/position_file.h"
#include "flow/hint_press.h"
#include "flow/null_table.h"
#include "history/json_writer.h"
#include "rules/variants.h"

namespace {

// The human's turn of the position on a deal state, the selection empty.
void SetUpHumanTurn(const PositionFile& file, TableDeal& s) {
  s.m_gameType = file.gameType;
  s.m_packSize = PackSizeOf(file.gameType);
  CARDPLAYER& human = s.Human();
  human.soundOn = 0;
  human.animFrames = 0;
  human.sortBigFirst = 1;
  // Hands are built in card-id order from each card's owner for seats 1..SEATS-1, and only the
  // human's cards are face up.
  std::copy(std::begin(file.owner), std::end(file.owner), s.m_owner);
  for (int seat = 1; seat < SEATS; ++seat) {
    int n = 0;
    for (int c = 0; c < CARD_COUNT; ++c) {
      if (file.owner[c] != seat) continue;
      s.m_hand[seat][n++] = c;
      s.m_cardPos[c].faceUp = seat == SEAT_HUMAN ? 1 : 0;
    }
    s.m_handLen[seat] = s.m_cardsLeft[seat] = s.m_aiCardsLeft[seat] = n;
  }
  s.m_turnSeat = SEAT_HUMAN;
  // Both lastPlaySeat and tablePattern are dereferenced; RunHintCommand calls file.RequirePlay()
  // before this function runs.
  s.m_lastPlaySeat = *file.lastPlaySeat;
  s.m_tablePattern = *file.tablePattern;
  s.m_digger = file.digger;
  s.m_bid = file.bid;
  s.m_bidTurns = file.bidTurns;
  s.m_firstSeat = file.firstSeat;
  s.m_keyCard = file.keyCard;
  std::copy(std::begin(file.shownBottom), std::end(file.shownBottom), s.m_shownBottom);
  s.m_clock = CalendarClock::Fixed(file.clock);
  // With the cursor at the top row and nothing selected, the presses start a fresh hint sequence.
  s.m_hintCursor = TOP_PATTERN_ROW;
  s.m_selPattern = NO_PATTERN;
  s.m_dealOver = 0;
}

}  // namespace

std::string RunHintCommand(const CliArguments& args) {
  const CliArgs cli(args, {"position", "presses"});
  if (!cli.Positional().empty()) throw CliError("unexpected argument \"" + cli.Positional().front() + "\"");
  const int presses = static_cast<int>(cli.Int("presses", 1, 1000));
  const PositionFile file = ReadPositionFile(cli.Text("position"));
  if (file.turnSeat != SEAT_HUMAN) throw CliError("position file: the hint needs \"turnSeat\" 2");
  file.RequirePlay();

  TableDeal s;
  SetUpHumanTurn(file, s);
  NullTable table;
  std::vector<int> rows;
  // Each press moves on from the previous selection in s, so --presses 3 gives three successive
  // rows unless a press passes first.
  for (int i = 0; i < presses; ++i) {
    OnHint(s, table);
    if (s.m_turnSeat != SEAT_HUMAN) {
      rows.push_back(-1);  // nothing to play: the hint passed for the human
      break;
    }
    rows.push_back(s.m_selPattern);
  }
  return JsonWriter().BeginObject().IntArray("rows", rows).EndObject().Str() + "\n";
}
