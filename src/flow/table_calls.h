// Small things the flow's files all ask of the table: the button groups and a
// sound played only when the player has sound on.
#pragma once

#include "flow/table_view.h"
#include "rules/deal_state.h"

inline constexpr int kBidButtons[] = {BTN_NO_BID, BTN_BID_1, BTN_BID_2, BTN_BID_3};
inline constexpr int kTurnButtons[] = {BTN_PLAY, BTN_PASS, BTN_HINT};

inline void PlaySoundIfOn(const DealState& s, TableView& view, const char* wav) {
  if (s.Human().soundOn) view.PlaySound(wav);
}
