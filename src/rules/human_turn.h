// The human's turn: selection with the mouse, play and pass.
#pragma once

#include <string>

#include "rules/deal_state.h"
#include "rules/table_view.h"

// "等待\n<nickname>\n出牌 ...": the panel text while that seat is to play.
std::string WaitingText(const DealState& s, int seat);

// Entry index under the point (the top card wins), or -1. Stores the hand's
// left edge in the layout.
int HitTestHand(DealState& s, int x, int y);
// True when the point lies on the top card of a full pack.
bool IsOnFullPack(const DealState& s, int x, int y);

// m_selPattern from the raised cards.
void ClassifySelection(DealState& s);
void UpdatePlayButton(DealState& s, TableView& view);

void OnLeftButtonUp(DealState& s, TableView& view, int x, int y);
// Raises or lowers entry i of the human's hand, as a click on it does.
void ToggleHandCard(DealState& s, TableView& view, int i);
void OnLeftButtonDoubleClick(DealState& s, TableView& view, int x, int y);
void OnRightButtonUp(DealState& s, TableView& view, int x, int y);
void OnLeftButtonDown(DealState& s, int x, int y);
// True when the pointer should show the hand cursor at this point.
bool WantsHandCursor(DealState& s, int x, int y);

// Both act only on the human's turn in a running deal: PlaySelection only for
// a legal selection, PassTurn only when the human does not lead.
void PlaySelection(DealState& s, TableView& view);
void PassTurn(DealState& s, TableView& view);
