// Small things the flow's files all ask of the table: the button groups, the
// status text of the human's turn, and a sound played only when the player
// has sound on.
#pragma once

#include "flow/table_view.h"
#include "rules/deal_state.h"

// The status text while the human is to play.
inline constexpr char kYourTurnText[] = "请出牌\n单击选择要出的牌\n双击桌面空白处取消选择";

inline constexpr int kBidButtons[] = {BTN_NO_BID, BTN_BID_1, BTN_BID_2, BTN_BID_3};
inline constexpr int kTurnButtons[] = {BTN_PLAY, BTN_PASS, BTN_HINT};

inline void PlaySoundIfOn(const DealState& s, TableView& view, const char* wav) {
  if (s.Human().soundOn) view.PlaySound(wav);
}
