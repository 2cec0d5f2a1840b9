// The end of a deal at the table: the hands shown, the score, the result
// dialog and the next deal; and the forfeit question.
#pragma once

#include "flow/table_deal.h"
#include "flow/table_view.h"

// The seat played its last card: the table shows the end, the deal is
// scored and the result dialog asks whether to play again.
void EndDeal(TableDeal& s, TableView& view, int winner);
// True when no deal runs or the player accepts the forfeit.
bool ConfirmForfeit(TableDeal& s, TableView& view);
