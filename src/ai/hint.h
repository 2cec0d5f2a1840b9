// The hint button: raises the next lower play the human could make; after
// the lowest one a press lowers everything and the cycle starts again.
#pragma once

#include "rules/deal_state.h"
#include "rules/table_view.h"

// When the human holds no play at all, the hint passes for the human.
void OnHint(DealState& s, TableView& view);
