/*
 * Chooses a search depth from speed and cards left, then runs one root search to fill a
 * TurnDecision with the choice, its cards and the search counters.
 */
#include "ai/turn_decision.h"

#include <algorithm>

#include "ai/search_context.h"

int SearchDepthFor(float speedDraw, int cardsAtTable) {
  const float x = speedDraw;
  int depth;
  // E.g. speed 50 gives base 7; with 25 cards at the table the bonus is 3, so depth 10.
  if (x == 100.0f)
    depth = 4;
  else if (x > 80)
    depth = 5;
  else if (x > 60)
    depth = 6;
  else if (x > 40)
    depth = 7;
  else if (x > 20)
    depth = 8;
  else
    depth = 9;
  const int t = cardsAtTable;
  if (t > 40)
    depth += 1;
  else if (t > 30)
    depth += 2;
  else if (t > 20)
    depth += 3;
  else if (t > 10)
    depth += 4;
  return depth;
}

TurnDecision DecideComputerTurn(const SearchPosition& pos) {
  TurnDecision decision;
  decision.seat = pos.turnSeat;
  decision.depth = pos.searchDepth;
  decision.clock = pos.clock;
  if (pos.turnSeat < 1 || pos.turnSeat >= SEATS) return decision;  // nobody to decide for
  SearchContext context(pos);
  context.SearchFromRoot();
  decision.nodes = context.Nodes();
  decision.aborted = context.Aborted();
  decision.choice = context.Choice();
  if (decision.choice >= 0) {
    decision.cardCount = PatternCardCount(decision.choice);
    std::copy_n(context.ChoiceCards(), decision.cardCount, decision.cards);
  }
  // Only a pass takes the context's pretended pause; a play gets 0.
  decision.thinkMs = decision.choice < 0 ? context.ThinkMs() : 0;
  return decision;
}
