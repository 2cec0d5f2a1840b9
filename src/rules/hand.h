// Laying out a seat's hand again from the owner array.
#pragma once

#include "rules/deal_state.h"
#include "rules/table_view.h"

// Walks the card ids in display order (0..51 when sortBigFirst is on, else
// 51..0) and puts every card the seat owns into the next hand entry, placing
// each with PlaceCard(card, seat, entry, slotCount, frames). Returns the
// number of entries filled; entries after them are left as they are.
// Packing the human's hand lowers its selection (flags and m_selPattern).
int PackHand(DealState& s, TableView& view, int seat, int slotCount, int frames);

// The raised cards of the human's hand, highest rank first.
int RaisedCards(const DealState& s, int* out);

// Lowers every raised card of the human's hand with PlaceCard(.., min(animFrames, 2)),
// playing down.wav per card when soundPerCard and soundOn are both on;
// m_selPattern becomes NO_PATTERN. Returns how many were lowered.
int LowerRaisedCards(DealState& s, TableView& view, bool soundPerCard);
