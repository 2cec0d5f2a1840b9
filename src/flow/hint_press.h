// The hint button: raises the next lower play the human could make; after
// the lowest one a press lowers everything and the cycle starts again.
#pragma once

#include "flow/table_deal.h"
#include "flow/table_view.h"

// When the human holds no play at all, the hint passes for the human.
void OnHint(TableDeal& s, TableView& view);
