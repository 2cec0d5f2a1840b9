// The human's turn: selection with the mouse, play and pass.
#pragma once

#include "rules/deal_state.h"
#include "rules/table_view.h"

// Entry index under the point (the top card wins), or -1. Stores the hand's
// left edge in the layout.
int HitTestHand(DealState& s, int x, int y);
// True when the point lies on the top card of a full pack.
bool IsOnFullPack(const DealState& s, int x, int y);

// m_selPattern from the raised cards.
void ClassifySelection(DealState& s);
void UpdatePlayButton(DealState& s, TableView& view);

void OnLeftButtonUp(DealState& s, TableView& view, int x, int y);
void OnLeftButtonDoubleClick(DealState& s, TableView& view, int x, int y);
void OnRightButtonUp(DealState& s, TableView& view, int x, int y);
void OnLeftButtonDown(DealState& s, int x, int y);
// True when the pointer should show the hand cursor at this point.
bool WantsHandCursor(DealState& s, int x, int y);

void PlaySelection(DealState& s, TableView& view);
void PassTurn(DealState& s, TableView& view);
