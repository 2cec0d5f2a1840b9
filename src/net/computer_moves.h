// The fair computer players' decisions for the server's seats, made on a
// pool of threads so that one table's thinking never holds up the others.
// Each decision works on its own copy of the position and comes back on
// the server's thread.
#pragma once

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <functional>

#include "ai/fair_decision.h"
#include "ai/search_position.h"

struct ComputerMove {
  bool bidding = false;
  int bid = 0;              // bidding: 0..3
  TurnDecision decision;    // otherwise
};

class ComputerMoves : public QObject {
 public:
  explicit ComputerMoves(int strength, QObject* parent = nullptr);
  ~ComputerMoves() override;

  // Decides for pos.turnSeat; `done` runs later on this object's thread,
  // unless `receiver` is gone by then.
  void Decide(const SearchPosition& pos, QObject* receiver, std::function<void(const ComputerMove&)> done);

 private:
  QThreadPool m_pool;
  FairSettings m_settings;
};
