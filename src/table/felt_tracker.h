// The 记牌器 strip drawn on the felt, in the band under the game information
// block where nothing else is ever drawn, at the size of the panel texts as
// far as the band allows. Where the band is too small for it to read at
// least as large as the smallest panel text, the strip stays in the menu bar.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <array>
#include <memory>

#include "flow/table_layout.h"
#include "table/card_tracker.h"

// The strip's place and geometry at one layout.
struct FeltTracker {
  QRect band;  // empty where the table has no room for the strip
  QFont font;
  int pad = 0;       // inside each cell, round its texts
  int faceGap = 0;   // between a face and its count's badge
  int badgePad = 0;  // inside the badge, each side of the count
  int countW = 0;    // room for any count, so that no cell moves as the counts fall
  int baseline = 0;  // of the texts, from the band's top
  std::array<int, TRACKER_FACES> faceW{};
  // The picture for the last view drawn, kept from frame to frame.
  struct Kept {
    TrackerView view;
    QImage picture;
  };
  std::shared_ptr<Kept> kept = std::make_shared<Kept>();
};

FeltTracker PlaceFeltTracker(const TableLayout& layout);
// The left edge of a cell, from the band's left; TRACKER_FACES gives the band's width.
int FeltTrackerCellX(const FeltTracker& strip, int index);
// The strip drawn at its own origin, at the device pixel ratio; kept in `strip` for the next frame.
const QImage& FeltTrackerPicture(const FeltTracker& strip, const TrackerView& view, qreal devicePixelRatio);
// The face's and the count's text of a cell in the band, for checks of the layout.
QString FeltTrackerCount(const TrackerView& view, int index);
// Where a cell's count stands: the badge from the cell's left.
int FeltTrackerBadgeX(const FeltTracker& strip, int index);
// The badge a count stands on, so that a face and its count never read as
// one number ("10" and 4 as "104"); and the count's colour on it. A count
// that is 0, or no count at all, is not lit.
void PaintTrackerBadge(QPainter& p, const QRectF& box, bool lit);
QColor TrackerCountColor(bool lit);
