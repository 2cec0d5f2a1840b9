// Positions written with face characters: "3 4 4 5" gives a seat the
// lowest free ids of those faces; every card not given lies played.
#pragma once

#include <string>
#include <vector>

#include "ai/search_position.h"
#include "flow/table_deal.h"

class PositionBuilder {
 public:
  PositionBuilder();

  PositionBuilder& Give(int seat, const std::string& faces);
  PositionBuilder& GiveCard(int seat, int card);
  PositionBuilder& Turn(int seat);
  PositionBuilder& Digger(int seat);
  PositionBuilder& Leading();  // the seat to move owns the trick
  PositionBuilder& Following(int lastPlaySeat, int tableRow);
  PositionBuilder& Depth(int depth);
  PositionBuilder& Bidding(int bidTurns);
  PositionBuilder& Public(int keyCard, std::vector<int> shownBottom);
  PositionBuilder& Player(int seat, Personality p);
  PositionBuilder& FirstSeat(int seat);
  PositionBuilder& GameType(int type);

  SearchPosition Build() const;
  // The same table as a running deal: hands sorted big first, counts set,
  // the human's cards face up, the computer players' face down.
  void Fill(TableDeal& s) const;

  // The ids Give handed out, in order (for expectations).
  const std::vector<int>& Given(int seat) const { return m_given[seat]; }

 private:
  SearchPosition m_pos;
  std::vector<int> m_given[SEATS];
};

// Every personality value 0 except the given ones.
Personality Calm(int speed = 0, int cooperation = 0, int conservativeness = 0);
