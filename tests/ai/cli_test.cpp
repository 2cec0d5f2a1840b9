// quillan-cli bid, evaluate, search, hint and selfplay: their output for
// known positions, and the refusal of bad arguments and position files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli/cli_args.h"
#include "cli/commands.h"
#include "position_builder.h"

namespace {

// Writes n ints as a JSON array without spaces: {3,-1} gives "[3,-1]" and n 0 gives "[]".
std::string Ints(const std::int32_t* v, int n) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(v[i]);
  return s + "]";
}

// The with() edits below match exact substrings of this text, such as "\"turnSeat\": 1" and
// "\"keyCard\": 49,", so its spacing and field order must stay as they are. bid is always written
// as 1. withDepth false leaves out searchDepth, so the command has to supply its own depth.
std::string PositionText(const SearchPosition& pos, bool withDepth = true) {
  std::ostringstream o;
  o << "{\n  \"owner\": " << Ints(pos.owners, CARD_COUNT) << ",\n  \"turnSeat\": " << pos.turnSeat
    << ", \"lastPlaySeat\": " << pos.lastPlaySeat << ", \"tablePattern\": " << pos.tablePattern
    << ",\n  \"digger\": " << pos.digger << ", \"bid\": 1, \"bidTurns\": " << pos.bidTurns
    << ", \"firstSeat\": " << pos.firstSeat << ", \"keyCard\": " << pos.keyCard
    << ",\n  \"shownBottom\": " << Ints(pos.shownBottom, 4) << ", \"gameType\": " << pos.gameType
    << ",\n  \"players\": [";
  // Seats 1 to SEATS-1, with a comma before every entry but the first.
  for (int seat = 1; seat < SEATS; ++seat) {
    const Personality& p = pos.personality[seat];
    o << (seat > 1 ? ", " : "") << "{\"speed\": " << p.speed << ", \"conservativeness\": " << p.conservativeness
      << ", \"cooperation\": " << p.cooperation << ", \"randomness\": " << p.randomness << "}";
  }
  // clock closes the object unless searchDepth follows it.
  o << "],\n  \"clock\": " << pos.clock.Now();
  if (withDepth) o << ", \"searchDepth\": " << pos.searchDepth;
  o << "\n}\n";
  return o.str();
}

std::string WriteFile(const std::string& name, const std::string& text) {
  // The process id keeps parallel runs from different build trees apart.
  const std::string path =
      testing::TempDir() + "quillan_ai_" + std::to_string(getpid()) + "_" + name + ".json";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // its path is handed to a command.
  std::ofstream(path) << text;
  return path;
}

// Writing under a name already used overwrites that file, so each test passes its own name.
std::string Position(const std::string& name, const SearchPosition& pos, bool withDepth = true) {
  return WriteFile(name, PositionText(pos, withDepth));
}

TEST(Cli, SearchPlaysTheLastCard) {
  PositionBuilder b;
  b.Give(1, "9").Give(2, "TJ").Give(3, "QK").Turn(1).Digger(1).Depth(7);
  // Seat 1 holds a single card, so the only possible play is that card (28).
  EXPECT_EQ(RunSearchCommand({"--position", Position("last_card", b.Build())}),
            "{\"choice\":5,\"cards\":[28],\"depth\":7,\"nodes\":1,\"thinkMs\":0}\n");
}

TEST(Cli, SearchDepthFollowsTheDriverWhenNotGiven) {
  PositionBuilder b;
  b.Give(1, "9").Give(2, "TJ").Give(3, "QK").Turn(1).Digger(1).Player(1, Calm(100));
  const std::string out = RunSearchCommand({"--position", Position("no_depth", b.Build(), false)});
  EXPECT_NE(out.find("\"depth\":4,"), std::string::npos) << out;  // speed 100, 5 cards held
}

TEST(Cli, SearchReportsThePauseItDoesNotWait) {
  PositionBuilder b;
  b.Give(1, "8884").Give(2, "5").Give(3, "QQQ6").Turn(1).Digger(3).Following(3, 39).Depth(4);
  const std::string out = RunSearchCommand({"--position", Position("pause", b.Build())});
  // rfind at position 0 tests for a prefix: choice -1 with no cards is a pass. The rest of the
  // line, with node count and time, is left free.
  EXPECT_EQ(out.rfind("{\"choice\":-1,\"cards\":[],\"depth\":4,", 0), 0u) << out;
  EXPECT_EQ(out.find("\"thinkMs\":0}"), std::string::npos) << out;  // speed 0: a pause
}

TEST(Cli, EvaluateAndBid) {
  PositionBuilder b;
  b.Give(1, "5566778").Give(2, "9").Give(3, "T").Turn(1).Digger(0).Bidding(0).Depth(5);
  const std::string file = Position("evaluate", b.Build());
  EXPECT_EQ(RunEvaluateCommand({"--position", file, "--a", "1", "--w", "0", "--d", "0"}), "{\"value\":2}\n");
  EXPECT_EQ(RunBidCommand({"--position", file}), "{\"bid\":0}\n");  // no 3

  PositionBuilder strong;
  strong.Give(3, "4578TJK3332").Give(1, "6").Give(2, "9").Turn(3).Digger(0).Bidding(1);
  EXPECT_EQ(RunBidCommand({"--position", Position("bid", strong.Build())}), "{\"bid\":2}\n");  // P 70, T 190
}

TEST(Cli, HintCyclesAndPasses) {
  PositionBuilder lead;
  lead.Give(2, "344567").Give(1, "K").Give(3, "Q").Turn(2).Digger(1);
  EXPECT_EQ(RunHintCommand({"--position", Position("hint", lead.Build()), "--presses", "11"}),
            "{\"rows\":[47,27,26,13,12,3,2,1,0,171,47]}\n");
  PositionBuilder stuck;
  stuck.Give(2, "4568").Give(1, "9").Give(3, "Q").Turn(2).Digger(1).Following(1, 5);
  // When nothing in hand can follow, every press gives the same pass, and it is listed once as -1
  // however many presses are asked for.
  EXPECT_EQ(RunHintCommand({"--position", Position("hint_pass", stuck.Build()), "--presses", "3"}),
            "{\"rows\":[-1]}\n");
}

// --fair 1: the same commands for a seat that sees only its own cards; 0 or
// nothing: the all-seeing player, byte for byte.
TEST(Cli, SearchAndBidTakeTheFairMode) {
  PositionBuilder b;
  b.Give(1, "9").Give(2, "TJ").Give(3, "QK").Turn(1).Digger(1).Depth(7);
  const std::string file = Position("fair_last_card", b.Build());
  // Four deals of the unseen cards, one node each; a forced move is not searched deeper.
  EXPECT_EQ(RunSearchCommand({"--position", file, "--fair", "1"}),
            "{\"choice\":5,\"cards\":[28],\"depth\":4,\"nodes\":4,\"thinkMs\":0}\n");
  // --fair 0 must give output identical to leaving the option out.
  EXPECT_EQ(RunSearchCommand({"--position", file, "--fair", "0"}), RunSearchCommand({"--position", file}));

  PositionBuilder strong;
  strong.Give(3, "4578TJK3332").Give(1, "6").Give(2, "9").Turn(3).Digger(0).Bidding(1);
  const std::string bidFile = Position("fair_bid", strong.Build());
  EXPECT_EQ(RunBidCommand({"--position", bidFile, "--fair", "1"}), "{\"bid\":2}\n");  // nobody has bid
  EXPECT_EQ(RunBidCommand({"--position", bidFile, "--fair", "0"}), RunBidCommand({"--position", bidFile}));

  // Empty, negative, out-of-range and non-numeric values are all refused by both commands.
  for (const char* bad : {"2", "-1", "yes", ""}) {
    EXPECT_THROW(RunSearchCommand({"--position", file, "--fair", bad}), CliError) << bad;
    EXPECT_THROW(RunBidCommand({"--position", bidFile, "--fair", bad}), CliError) << bad;
  }
  // The option with no value after it is refused as well.
  EXPECT_THROW(RunSearchCommand({"--position", file, "--fair"}), CliError);
}

// getline drops the final newline, so text ending in "\n" does not produce an empty last line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The text between "key": and the next top-level comma.
std::string Field(const std::string& line, const std::string& key) {
  // For {"deal":0,"hands":[[1,2],[3]],"bid":2}, "hands" gives "[[1,2],[3]]" and a missing key
  // gives "". Only the first occurrence of the key is used.
  const std::size_t at = line.find("\"" + key + "\":");
  if (at == std::string::npos) return {};
  // Skips the opening quote, the key, the closing quote and the colon. Whitespace after the colon
  // is not skipped.
  std::size_t i = at + key.size() + 3;
  int depth = 0;
  const std::size_t start = i;
  for (; i < line.size(); ++i) {
    if (line[i] == '[') ++depth;
    if (line[i] == ']') --depth;
    // Commas and braces inside brackets are passed over, so an array of objects is returned whole.
    if (depth == 0 && (line[i] == ',' || line[i] == '}')) break;
  }
  return line.substr(start, i - start);
}

TEST(Cli, SelfPlayIsReproducibleAndDealsAsTheDealCommand) {
  const CliArguments args = {"--type", "2", "--level", "3", "--clock", "1700000100", "--deals", "3",
                             "--players", "4,8,12", "--sort-big-first", "0"};
  const std::string out = RunSelfPlayCommand(args);
  // The same arguments must give byte-identical output.
  EXPECT_EQ(out, RunSelfPlayCommand(args));
  const std::vector<std::string> lines = Lines(out);
  ASSERT_EQ(lines.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    const std::string& line = lines[k];
    EXPECT_EQ(Field(line, "deal"), std::to_string(k));
    // Deal k of the self-play uses clock 1700000100 + k. The deal command given that clock must
    // produce the same hands, bottom and first seat.
    const std::string clock = std::to_string(1700000100 + k);
    const std::string dealt =
        RunDealCommand({"--type", "2", "--clock", clock, "--sort-big-first", "0"});
    EXPECT_EQ(Field(line, "hands"), Field(dealt, "hands"));
    EXPECT_EQ(Field(line, "bottom"), Field(dealt, "bottom"));
    EXPECT_EQ(Field(line, "firstSeat"), Field(dealt, "firstSeat"));
    // Zero-sum at base 100: the digger wins or loses twice what each other seat does.
    const std::string scores = Field(line, "scores");
    int s1 = 0, s2 = 0, s3 = 0;
    ASSERT_EQ(std::sscanf(scores.c_str(), "[%d,%d,%d]", &s1, &s2, &s3), 3) << scores;
    EXPECT_EQ(s1 + s2 + s3, 0);
    const int bid = std::stoi(Field(line, "bid"));
    // With bid 2, a winning digger scores +400 and each other seat -200; the absolute values sum
    // to 800 = 4 * 100 * 2.
    EXPECT_EQ(std::abs(s1) + std::abs(s2) + std::abs(s3), 4 * 100 * bid);
  }
}

TEST(Cli, FairSelfPlayIsReproducible) {
  const CliArguments args = {"--type", "1", "--level", "1", "--clock", "1700000200", "--deals", "1",
                             "--players", "10,2,4"};
  CliArguments fair = args;
  fair.insert(fair.end(), {"--fair", "1"});
  CliArguments seeing = args;
  seeing.insert(seeing.end(), {"--fair", "0"});
  const std::string out = RunSelfPlayCommand(fair);
  EXPECT_EQ(out, RunSelfPlayCommand(fair));
  // Fair mode changes only the play, so the dealt hands match those of the run without --fair.
  EXPECT_EQ(Field(Lines(out).at(0), "hands"), Field(Lines(RunSelfPlayCommand(args)).at(0), "hands"));
  EXPECT_EQ(RunSelfPlayCommand(seeing), RunSelfPlayCommand(args));
}

TEST(Cli, TournamentGivesTheSameFiguresOnAnyNumberOfThreads) {
  const CliArguments args = {"--players", "10,2f,4", "--type", "2", "--deals", "3", "--clock", "1700000300",
                             "--fair-nodes", "20000"};
  CliArguments one = args;
  one.insert(one.end(), {"--threads", "1"});
  CliArguments two = args;
  two.insert(two.end(), {"--threads", "2"});
  const std::string a = RunTournamentCommand(one);
  const std::string b = RunTournamentCommand(two);
  ASSERT_EQ(Lines(a).size(), 1u);
  // Everything but the one timing field, which comes last.
  const auto figures = [](const std::string& out) { return out.substr(0, out.find("\"dealsPerSecond\":")); };
  EXPECT_EQ(figures(a), figures(b));
  EXPECT_NE(Field(a, "dealsPerSecond"), "");
  // For --deals 3 the reported count is 9.
  EXPECT_EQ(Field(a, "deals"), "9");
  const std::string players = Field(a, "players");
  for (const char* key : {"\"player\":2,\"fair\":1,\"deals\":9,", "\"digs\":", "\"digsWon\":", "\"defences\":",
                          "\"defencesWon\":", "\"totalScore\":", "\"meanScore\":", "\"ci95\":["})
    EXPECT_NE(players.find(key), std::string::npos) << key << " in " << players;

  // A digit after the f picks the fair strength; 1 is the standard one.
  const auto withPlayers = [&args, &figures](const std::string& players) {
    CliArguments changed = args;
    // Index 1 is the value after "--players", since args starts with that option.
    changed[1] = players;
    changed.insert(changed.end(), {"--threads", "2"});
    return figures(RunTournamentCommand(changed));
  };
  const std::string standard = withPlayers("10,2f1,4");
  EXPECT_NE(standard.find("\"player\":2,\"fair\":1,\"strength\":1,\"deals\":9,"), std::string::npos) << standard;
  // The plain "2f" run writes no strength field (the key checked above runs straight from "fair":1
  // to "deals"), so removing it from the "2f1" output lets the two be compared. The "no ..." text
  // makes a missing field fail the comparison visibly.
  const auto unnamed = [](std::string out, const std::string& strength) {
    const std::string field = "\"strength\":" + strength + ",";
    const std::size_t at = out.find(field);
    return at == std::string::npos ? "no " + field : out.erase(at, field.size());
  };
  EXPECT_EQ(unnamed(standard, "1"), figures(b));
  // Strength 0 must change the figures.
  EXPECT_NE(unnamed(withPlayers("10,2f0,4"), "0"), figures(b));

  const CliArguments base = {"--type", "1", "--deals", "1", "--threads", "1"};
  for (const auto& [option, value] : std::vector<std::pair<std::string, std::string>>{
           {"--players", "1,2"}, {"--players", "1,2,3,4"}, {"--players", "1,2,15"}, {"--players", "1,x,2"},
           {"--players", "1,2,3g"}, {"--players", "1,2,3f3"}, {"--players", "1,2,3fx"},
           {"--players", "1,2f,3f-1"}, {"--threads", "0"}, {"--fair", "2"}, {"--level", "4"},
           {"--samples", "0"}, {"--fair-depth", "14"}, {"--clock", "4294967296"}}) {
    // A bad value replaces the base value when the option is already present, as with --threads 0
    // or --players. Otherwise it is appended, as with --fair 2.
    CliArguments bad = {"--players", "1,2,3"};
    bad.insert(bad.end(), base.begin(), base.end());
    bool replaced = false;
    for (std::size_t i = 0; i + 1 < bad.size(); ++i)
      if (bad[i] == option) bad[i + 1] = value, replaced = true;
    if (!replaced) bad.insert(bad.end(), {option, value});
    EXPECT_THROW(RunTournamentCommand(bad), CliError) << option << " " << value;
  }
  // Leaving out --deals is refused.
  EXPECT_THROW(RunTournamentCommand({"--players", "1,2,3", "--type", "1", "--threads", "1"}), CliError);
}

TEST(Cli, BadArgumentsAndPositionFilesAreRefused) {
  PositionBuilder b;
  b.Give(1, "9").Give(2, "TJ").Give(3, "QK").Turn(1).Digger(1).Depth(3);
  const std::string good = PositionText(b.Build());
  // Replaces only the first match. The EXPECT_NE check reports a pattern that PositionText no
  // longer produces, so that case is not silently left as the good text.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  struct Case {
    const char* what;
    std::string text;
  };
  // The "two players" edit closes the players array after its first entry and puts the other
  // entries under an extra key "x".
  const Case files[] = {
      {"not json", "owner: 1"},
      {"empty", ""},
      {"trailing text", good + "x"},
      {"fraction", with("\"turnSeat\": 1", "\"turnSeat\": 1.0")},
      {"string value", with("\"turnSeat\": 1", "\"turnSeat\": \"1\"")},
      {"seat out of range", with("\"turnSeat\": 1", "\"turnSeat\": 4")},
      {"missing field", with("\"keyCard\": 49,", "")},
      {"unknown field", with("\"keyCard\": 49,", "\"keyCard\": 49, \"kyeCard\": 1,")},
      {"duplicate field", with("\"keyCard\": 49,", "\"keyCard\": 49, \"keyCard\": 49,")},
      {"short owner array", with("\"owner\": [", "\"owner\": [1,")},
      {"owner out of range", with("\"owner\": [", "\"owner\": [4,")},
      {"depth out of range", with("\"searchDepth\": 3", "\"searchDepth\": 14")},
      {"two players", with("}, {\"speed\"", "}], \"x\": [{\"speed\"")},
      {"personality out of range", with("\"randomness\": 0}", "\"randomness\": 101}")},
      {"following an empty table", with("\"lastPlaySeat\": 1", "\"lastPlaySeat\": 2")},
      {"huge number", with("\"clock\": 1700000000", "\"clock\": 99999999999999999999")},
  };
  for (const Case& c : files) {
    // Every case rewrites the same "bad" file before it runs, so each command reads only its own
    // text.
    const std::string path = WriteFile("bad", c.text);
    EXPECT_THROW(RunSearchCommand({"--position", path}), CliError) << c.what;
  }

  const std::string path = WriteFile("good", good);
  // An array holding one list. Only commands[0] is used.
  const std::vector<std::pair<const char*, CliArguments>> commands[] = {
      {{"search", {}}, {"search", {"--position"}}, {"search", {"--position", "/nonexistent/file.json"}},
       {"search", {"--position", path, "--depth", "3"}}, {"search", {"--position", path, "extra"}}},
  };
  for (const auto& [name, args] : commands[0]) EXPECT_THROW(RunSearchCommand(args), CliError) << name;
  // --a 0 is refused, although --a 1 with the same --w and --d is accepted in EvaluateAndBid.
  EXPECT_THROW(RunEvaluateCommand({"--position", path, "--a", "0", "--w", "0", "--d", "0"}), CliError);
  // evaluate needs searchDepth in the file.
  EXPECT_THROW(RunEvaluateCommand({"--position", WriteFile("nodepth", PositionText(b.Build(), false)), "--a",
                                   "1", "--w", "0", "--d", "0"}),
               CliError);
  EXPECT_THROW(RunHintCommand({"--position", path, "--presses", "1"}), CliError);  // not the human's turn
  EXPECT_THROW(RunHintCommand({"--position", path, "--presses", "0"}), CliError);
  EXPECT_THROW(RunBidCommand({"--position", path, "--seat", "1"}), CliError);
  // These are refused: no deals, game type 3 and a negative clock. So is clock 4294967295 with two
  // deals, because the second deal's clock would leave the 32-bit unsigned range. Also refused are
  // two player entries, player 15 and an empty entry.
  for (const CliArguments& args : std::vector<CliArguments>{
           {"--type", "1", "--level", "1", "--clock", "5", "--deals", "0"},
           {"--type", "3", "--level", "1", "--clock", "5", "--deals", "1"},
           {"--type", "1", "--level", "1", "--clock", "-1", "--deals", "1"},
           {"--type", "1", "--level", "1", "--clock", "4294967295", "--deals", "2"},
           {"--type", "1", "--level", "1", "--clock", "5", "--deals", "1", "--players", "0,1"},
           {"--type", "1", "--level", "1", "--clock", "5", "--deals", "1", "--players", "0,1,15"},
           {"--type", "1", "--level", "1", "--clock", "5", "--deals", "1", "--players", "0,,1"},
       })
    EXPECT_THROW(RunSelfPlayCommand(args), CliError);
}

// solve: every move with its exact value, the cards laid for each row, the
// pass last; a cut search says only that it is unsolved.
TEST(Cli, SolveListsEveryMoveWithItsValue) {
  PositionBuilder partner;  // passing lets seat 1 lead its last card
  partner.Give(1, "4").Give(2, "99").Give(3, "78").Turn(3).Digger(2).Following(1, 1);
  const std::string file = Position("solve_partner", partner.Build());
  const std::string out = RunSolveCommand({"--position", file});
  // A prefix check, so the trailing node count may vary. The pass row comes last and is the only
  // winning move.
  EXPECT_EQ(out.rfind("{\"solved\":true,\"sideWins\":true,\"moves\":[{\"row\":4,\"cards\":[32],\"wins\":false},"
                      "{\"row\":3,\"cards\":[36],\"wins\":false},{\"row\":-1,\"wins\":true}],\"nodes\":",
                      0),
            0u)
      << out;

  PositionBuilder lead;  // the whole hand is one sequence
  lead.Give(1, "789").Give(2, "3").Give(3, "2").Turn(1).Digger(1);
  // With a limit of 100 nodes the solve finishes after exactly 4.
  EXPECT_EQ(RunSolveCommand({"--position", Position("solve_lead", lead.Build()), "--max-nodes", "100"}),
            "{\"solved\":true,\"sideWins\":true,\"moves\":[{\"row\":29,\"cards\":[28,32,36],\"wins\":true},"
            "{\"row\":5,\"cards\":[28],\"wins\":false},{\"row\":4,\"cards\":[32],\"wins\":false},"
            "{\"row\":3,\"cards\":[36],\"wins\":false}],\"nodes\":4}\n");
  // A limit of 1 node cuts the search, and the output then gives only solved false and the count.
  EXPECT_EQ(RunSolveCommand({"--position", file, "--max-nodes", "1"}), "{\"solved\":false,\"nodes\":1}\n");
}

TEST(Cli, SolveRefusesWhatItCannotSolve) {
  PositionBuilder b;
  b.Give(1, "9").Give(2, "TJ").Give(3, "QK").Turn(1).Digger(1);
  const std::string good = PositionText(b.Build());
  auto with = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    // Unlike the with() in the refusal test, this does not check that the pattern is found. Each
    // pattern must occur in the text from PositionText.
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::string path = WriteFile("solve_good", good);
  EXPECT_NO_THROW(RunSolveCommand({"--position", path}));
  const std::pair<const char*, std::string> files[] = {
      {"no digger", with("\"digger\": 1", "\"digger\": 0")},
      {"a card in the bottom", with("\"owner\": [-1", "\"owner\": [0")},
      {"a seat out of cards", PositionText(PositionBuilder().Give(1, "9").Give(2, "TJ").Digger(1).Build())},
      {"no table to follow", with("\"lastPlaySeat\": 1", "\"lastPlaySeat\": 2")},
  };
  for (const auto& [what, text] : files)
    EXPECT_THROW(RunSolveCommand({"--position", WriteFile("solve_bad", text)}), CliError) << what;
  // These are refused: no arguments, --position without a value, a zero or non-numeric node limit,
  // --depth (which solve does not take) and an extra word.
  for (const CliArguments& args : std::vector<CliArguments>{
           {},
           {"--position"},
           {"--position", path, "--max-nodes", "0"},
           {"--position", path, "--max-nodes", "x"},
           {"--position", path, "--depth", "3"},
           {"--position", path, "extra"},
       })
    EXPECT_THROW(RunSolveCommand(args), CliError);
}

}  // namespace
