// Laying out a seat's hand again from the owner array, and lowering the
// human's selection, with the cards moving.
#pragma once

#include "flow/table_deal.h"
#include "flow/table_view.h"
#include "rules/hand.h"

// Walks the card ids in display order (0..51 when sortBigFirst is on, else
// 51..0) and puts every card the seat owns into the next hand entry, placing
// each with PlaceCard(card, seat, entry, slotCount, frames). Returns the
// number of entries filled; entries after them are left as they are.
// Packing the human's hand lowers its selection (flags and m_selPattern).
int PackHand(TableDeal& s, TableView& view, int seat, int slotCount, int frames);

// Lowers every raised card of the human's hand with PlaceCard(.., min(animFrames, 2)),
// playing down.wav per card when soundPerCard and soundOn are both on;
// m_selPattern becomes NO_PATTERN. Returns how many were lowered.
int LowerRaisedCards(TableDeal& s, TableView& view, bool soundPerCard);
