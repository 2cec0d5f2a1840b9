// The deal as the table shows it: the rules' state, and what the player sees
// of it (where each card lies and which way up, the layout for the window's
// size, the status text, the avatars' motion, the drag). The window owns one;
// the flow of a deal changes both halves, the rules only the first.
#pragma once

#include <cstdint>
#include <string>

#include "flow/status_note.h"
#include "flow/table_layout.h"
#include "rules/deal_state.h"

struct CardPos {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t faceUp = 0;
};

struct TableDeal : DealState {
  CardPos m_cardPos[CARD_COUNT] = {};
  StatusNote m_status;
  std::int32_t m_dragArmed = 0;
  std::int32_t m_avatarMotion[SEATS] = {-1, -1, -1, -1};
  // Geometry of the table for the current window size.
  TableLayout m_layout = ComputeTableLayout(808, 518);
};

// The rules' invariants, and the human's cards lying face up.
std::string CheckDealInvariants(const TableDeal& s);

// Every card of the pack turned to the reveal key: the start of a deal.
void TurnPackToRevealKey(TableDeal& s);
