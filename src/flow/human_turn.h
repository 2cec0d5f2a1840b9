// The human's turn: selection with the mouse, play and pass.
#pragma once

#include "flow/table_deal.h"
#include "flow/table_view.h"

// Entry index under the point (the top card wins), or -1. Stores the hand's
// left edge in the layout.
int HitTestHand(TableDeal& s, int x, int y);
// True when the point lies on the top card of a full pack.
bool IsOnFullPack(const TableDeal& s, int x, int y);

// m_selPattern from the raised cards.
void ClassifySelection(TableDeal& s);
void UpdatePlayButton(TableDeal& s, TableView& view);

void OnLeftButtonUp(TableDeal& s, TableView& view, int x, int y);
// Raises or lowers entry i of the human's hand, as a click on it does.
void ToggleHandCard(TableDeal& s, TableView& view, int i);
void OnLeftButtonDoubleClick(TableDeal& s, TableView& view, int x, int y);
void OnRightButtonUp(TableDeal& s, TableView& view, int x, int y);
void OnLeftButtonDown(TableDeal& s, int x, int y);
// True when the pointer should show the hand cursor at this point.
bool WantsHandCursor(TableDeal& s, int x, int y);

// Both act only on the human's turn in a running deal: PlaySelection only for
// a legal selection, PassTurn only when the human does not lead.
void PlaySelection(TableDeal& s, TableView& view);
void PassTurn(TableDeal& s, TableView& view);
