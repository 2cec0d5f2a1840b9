// Composes the whole table into an off-screen image: background, digger
// marker, cards, call bubbles, panel texts, the game information block, the
// human's statistics and the status text. No widget is involved, so the
// window, the tests and the benchmark share it.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "flow/table_deal.h"
#include "table/felt_tracker.h"
#include "table/table_pictures.h"

struct TableFonts {
  QFont info;  // panel texts, about 10.5 pt at the design size
  QFont call;  // the call bubbles, large and rounded
  QFontMetrics infoMetrics{QFont()};
  // Each call text drawn once, outlined, at the device pixel ratio.
  QImage calls[CALL_TEXTS + 1];
  qreal devicePixelRatio = 1.0;
  // Each panel line drawn once, in its colour, and kept from frame to frame
  // (most stay the same for a whole deal); and the width of each line.
  struct Line {
    QImage picture;
    QPoint offset;  // of the picture from the line's start on its baseline
  };
  std::shared_ptr<QHash<QString, Line>> lines = std::make_shared<QHash<QString, Line>>();
  std::shared_ptr<QHash<QString, int>> widths = std::make_shared<QHash<QString, int>>();
  // The 记牌器 strip's place on the felt, when the table has room for it.
  FeltTracker tracker;
};
// At the design size, or grown with the layout, for a device pixel ratio.
TableFonts MakeTableFonts();
TableFonts MakeTableFonts(const TableLayout& layout, qreal devicePixelRatio);
// The panel texts' typeface at a pixel size.
QFont PanelFont(int pixels);
// A call text in yellow with a dark rim all round, drawn from the glyph
// outlines, so that it is outlined whatever typeface the system supplies.
QImage CallPicture(const QString& text, const QFont& font, qreal devicePixelRatio);

// The game information block: type, level, base score, bid and digger.
QString InfoBlockText(const TableDeal& s);

// What one composition drew, for checks of the layout. Items of one group
// (a pile, a text block) may overlap each other; items of different groups
// must not.
struct DrawnItem {
  QString group;  // "hand 1", "play 3", "pack", "bottom", "bubble 2", "panel 3", "info", "tracker", ...
  QRect rect;     // the pixels it covers
  QString text{};  // for a line of text, the words drawn
  QRect index{};   // for a face-up card, its index corner, which nothing may cover
};
using DrawnItems = std::vector<DrawnItem>;

// Everything one picture of the table shows: the deal as it stands, and
// what the window lays over it.
struct TableScene {
  const TableDeal& deal;
  bool autoPlay = false;                 // 托管 plays the human's seat: the status text says so
  const TrackerView* tracker = nullptr;  // the 记牌器 strip, on the felt where the fonts found room
  int focusEntry = -1;                   // the human's hand entry keyboard play marks, or -1
  bool humanStatistics = true;           // the figures of today say nothing of a recorded deal
  QString caption = {};                  // when set, shown in place of the deal's status (the replay's words)
};

// Resizes the buffer to the layout's size when needed and draws the scene
// into it; lists what it drew in `drawn` when given (the focus mark aside:
// it lies over a card on purpose).
void ComposeTable(QImage& buffer, const TableScene& scene, const TablePictures& pictures, const TableFonts& fonts,
                  DrawnItems* drawn = nullptr);
// The status text as the scene shows it, in the shown language.
QString ShownStatusText(const TableScene& scene);
