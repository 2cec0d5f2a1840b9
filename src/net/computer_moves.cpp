#include "net/computer_moves.h"

#include <QMetaObject>

ComputerMoves::ComputerMoves(int strength, QObject* parent) : QObject(parent) {
  m_settings.strength = static_cast<FairStrength>(std::clamp(strength, 0, FAIR_STRENGTHS - 1));
}

ComputerMoves::~ComputerMoves() { m_pool.waitForDone(); }

void ComputerMoves::Decide(const SearchPosition& pos, QObject* receiver,
                           std::function<void(const ComputerMove&)> done) {
  QPointer<QObject> guard(receiver);
  const FairSettings settings = m_settings;
  m_pool.start([this, pos, settings, guard = std::move(guard), done = std::move(done)]() mutable {
    ComputerMove move;
    move.bidding = pos.bidTurns < 3;
    if (move.bidding)
      move.bid = ChooseFairBid(pos, settings);
    else
      move.decision = DecideFairTurn(pos, settings);
    QMetaObject::invokeMethod(
        this, [guard = std::move(guard), done = std::move(done), move] {
          if (guard) done(move);
        },
        Qt::QueuedConnection);
  });
}
