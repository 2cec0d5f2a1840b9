// The table follows the options at once: after the options dialog closes with
// OK, the hands, the raised cards, the computer seats' shown plays and the
// bottom cards are laid out again for the (possibly new) sort order and sides.
#pragma once

#include "flow/table_deal.h"
#include "flow/table_view.h"

// The rules part of applying the options; the window rebuilds its pictures and
// avatar buttons before and renders after. Nothing moves while the pack is
// still being dealt. When the sort order changed, the human's raised flags,
// seats 1 and 3's shown plays and the bottom cards are reversed so that the
// same cards stay raised and everything reads in the new order. Every card is
// placed without animation.
void ApplyOptionsToTable(TableDeal& s, TableView& view, int oldSortBigFirst);
