// Composes the whole table into an off-screen image: background, digger
// marker, cards, call bubbles, panel texts, the game information block, the
// human's statistics and the status text. No widget is involved, so the
// window, the tests and the benchmark share it.
#pragma once

#include <QFont>
#include <QImage>

#include "rules/deal_state.h"
#include "table/table_pictures.h"

struct TableFonts {
  QFont info;  // panel texts, about 10.5 pt
  QFont call;  // the call bubbles, large and rounded
};
TableFonts MakeTableFonts();

// The game information block: type, level, base score, bid and digger.
QString InfoBlockText(const DealState& s);

// Resizes the buffer to the layout's size when needed and draws into it.
void ComposeTable(QImage& buffer, const DealState& s, const TablePictures& pictures,
                  const TableFonts& fonts);
