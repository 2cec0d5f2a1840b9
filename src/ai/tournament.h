// Three computer players over many self-played deals: every deal is played
// once in each rotation of the seats, so every player meets every hand in
// every seat. The deals run on several threads, each with its own search
// state and its own random generator; the results are the same for any
// number of threads.
#pragma once

#include <cstdint>

#include "ai/fair_decision.h"
#include "rules/deal_state.h"

inline constexpr int TOURNAMENT_PLAYERS = 3;

struct TournamentSetup {
  CARDPLAYER players[TOURNAMENT_PLAYERS] = {};  // a, b, c
  FairMode modes[TOURNAMENT_PLAYERS];           // how each decides
  int gameType = 1;
  int gameLevel = 1;
  std::int64_t clock = 0;     // deal k of every rotation uses clock + k
  int dealsPerRotation = 1;
  int threads = 1;
};

struct PlayerTally {
  int deals = 0;
  int digs = 0;
  int digsWon = 0;
  int defences = 0;
  int defencesWon = 0;  // deals the other non-digger or the player itself ended
  std::int64_t totalScore = 0;
  double sumOfSquares = 0;

  double Mean() const;
  // Half the width of the 95% interval of the mean (normal approximation).
  double Interval95() const;
};

struct TournamentResult {
  PlayerTally players[TOURNAMENT_PLAYERS];
  int deals = 0;         // all rotations
  double seconds = 0;    // wall-clock time of the run
};

// The seat that player p (0..2) takes in rotation r (0..2).
int TournamentSeat(int rotation, int player);

TournamentResult RunTournament(const TournamentSetup& setup);
