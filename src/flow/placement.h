// Where a card belongs in its pile. The window moves it there; the rules and
// the tests only need the target.
#pragma once

#include "flow/table_deal.h"

// Zones of PlaceCard: 0 pack, 1..3 hands, 4 bottom strip, -1..-3 play areas.
inline constexpr int ZONE_PACK = 0;
inline constexpr int ZONE_BOTTOM = 4;

// Screen position (1 left, 2 bottom, 3 right) of a seat, and the inverse.
int SeatAt(const DealState& s, int position);

// Width of a side seat's hand from its side of the table: a card's, or more
// where its cards lie face up in several columns.
int SideHandWidth(const TableDeal& s, int seat);

// Updates the side columns from the clockwise option and the play-area
// anchors the target depends on, and returns the target of the card.
// Other zones only update the side columns and return the card's position.
Point ComputeCardTarget(TableDeal& s, int card, int zone, int slot, int slotCount);
