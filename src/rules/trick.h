// Plays and passes: the only code that moves cards from a hand to the table
// and hands the turn on.
#pragma once

#include <cstdint>
#include <functional>

#include "rules/deal_state.h"
#include "rules/deal_step.h"

// Told of each card of a play after it has left the seat (its owner and the
// seat's count say so) and before it lies on the table as the k-th card of
// the play: the moment the table moves it there.
using LayingCard = std::function<void(int card, int k)>;

// A play's first half: the cards leave the seat's hand one by one for the
// table (their hand entries empty, the human's selection of them goes); the
// seat owns the trick with pattern `row`. Returns the step, whose cards are
// the seat's m_lastPlay.
DealStep LayPlay(DealState& s, int seat, int row, const std::int32_t* cards, int count,
                 const LayingCard& laying = {});
// Its second half, once the cards lie on the table: the calls beside the
// seat go (the pass before it, anything of the seat after it), the hand's
// length is its count, and the turn passes to the next seat.
void CompletePlay(DealState& s, int seat);
// Both halves at once.
DealStep ApplyPlay(DealState& s, int seat, int row, const std::int32_t* cards, int count);

// The entry of the seat's hand that holds the card, or -1.
int HandIndexOf(const DealState& s, int seat, int card);

// The pass phrases: 0..9 for 不要 .. 呵呵.
inline constexpr int PASS_PHRASES = 10;

// A pass with one of the pass phrases, and the turn to the next seat.
DealStep ApplyPass(DealState& s, int seat, int phrase);
// True when the seat before the one that just passed had passed too: the
// trick's owner leads again once both phrases have been seen.
bool BothPassed(const DealState& s, int seat);
// After a pass: when both passed their phrases go; the next seat's call goes.
void ClearPasses(DealState& s, int seat);
