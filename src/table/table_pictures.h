// The pictures the table is drawn from, prepared for the current size and
// device pixel ratio: the background, the 55 card surfaces with their rounded
// corners already cut out, the pack's edges and the digger markers. Sources
// are decoded once; every resize only rescales them, so drawing a card is one
// blend. Where the cards grow beyond their pictures, the finer ones drawn for
// large sizes (":/hd/...") are the sources.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>

#include "rules/table_layout.h"

inline constexpr int CARD_PICTURES = 55;  // 0..53 faces by image index, 54 the back
inline constexpr int BACK_PICTURE = 54;
inline constexpr int FIRST_CARD_PNG = 1001;
inline constexpr int FIRST_BACK_PNG = 1055;
inline constexpr int CARD_BACKS = 10;
inline constexpr int BACKGROUND_COUNT = 3;

// The background bitmap of a bgColor (0..2) and the colour of the human's statistics on it.
int BackgroundResource(int bgColor);
QColor StatisticsColor(int bgColor);

class TablePictures {
 public:
  // Decodes the card pictures (":/CardImg/<id>.png") and the program's own
  // bitmaps (":/res/<id>.png") that the table uses; missing ones stay null.
  void LoadSources();
  // Replaces one source picture by resource number (tests, previews).
  void SetSource(int resourceId, const QImage& image);

  // Everything for a new size: background, faces, back and mask.
  void Rebuild(const TableLayout& layout, int bgColor, int cardBack, qreal devicePixelRatio = 1.0);
  // After an option change: background, back and mask at the current size.
  void Reload(const TableLayout& layout, int bgColor, int cardBack);

  qreal DevicePixelRatio() const { return m_dpr; }
  const QImage& Background() const { return m_background; }
  // Premultiplied ARGB, transparent outside the card's rounded outline.
  const QImage& Card(int picture) const { return m_cards[picture]; }
  // A card of the pack under the top one: a plain paper edge, light and
  // dark by turns from one layer of the stack to the next.
  const QImage& PackEdge(int layer) const { return m_packEdges[layer % 2]; }
  // The marker for a bid of 1..3 at the layout's marker size; null when missing.
  const QImage& DiggerMarker(int bid) const;

 private:
  // The source for a picture `deviceWidth` pixels wide: the finer one when the
  // plain one would have to be enlarged. `plainWidth` is the plain one's width.
  QImage Source(int resourceId, int deviceWidth = 0, int plainWidth = 0) const;
  QImage MakeCard(int resourceId) const;
  QImage MakePackEdge(const QColor& edge) const;
  QImage DeviceImage(int w, int h, QImage::Format format) const;
  void BuildBackground(int bgColor);

  QHash<int, QImage> m_sources;
  QHash<int, QString> m_fineSources;  // decoded when first needed
  mutable QHash<int, QImage> m_fine;
  TableLayout m_layout;
  qreal m_dpr = 1.0;
  QImage m_background;
  QImage m_mask;  // alpha of the rounded outline at card size
  QImage m_cards[CARD_PICTURES];
  QImage m_packEdges[2];
  QImage m_markers[4];
};
