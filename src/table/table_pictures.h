// The pictures the table is drawn from, prepared for the current size and
// device pixel ratio: the background, the 55 card surfaces with their rounded
// corners already cut out, the pack's edges and the digger markers. Sources
// are decoded once, when first needed; a card face is prepared the first time
// it is drawn at the current size, so that an empty table shows without
// decoding all the cards, and drawing a card is then one blend. Where the
// cards grow beyond their pictures, the finer ones drawn for large sizes
// (":/hd/...") are the sources.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>

#include "flow/table_layout.h"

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
  // Finds the card pictures (":/CardImg/<id>.png") and the program's own
  // bitmaps (":/res/<id>.png") that the table uses; missing ones stay null.
  void LoadSources();
  // Replaces one source picture by resource number (tests, previews).
  void SetSource(int resourceId, const QImage& image);

  // Everything for a new size: back and mask; the background and the faces follow.
  void Rebuild(const TableLayout& layout, int bgColor, int cardBack, qreal devicePixelRatio = 1.0);
  // After an option change: back and mask at the current size, the background to follow.
  void Reload(const TableLayout& layout, int bgColor, int cardBack);

  qreal DevicePixelRatio() const { return m_dpr; }
  // Drawn when first asked for at this size.
  const QImage& Background() const;
  // Premultiplied ARGB, transparent outside the card's rounded outline.
  const QImage& Card(int picture) const;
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
  void BuildBackground(int bgColor) const;

  // The decoded picture of a source, null when missing, and its size.
  const QImage& Plain(int resourceId) const;
  QSize PlainSize(int resourceId) const;

  QHash<int, QString> m_plainSources;  // decoded when first needed
  QHash<int, QString> m_fineSources;   // likewise
  mutable QHash<int, QImage> m_plain;
  mutable QHash<int, QSize> m_plainSizes;  // of the sources not decoded
  mutable QHash<int, QImage> m_fine;
  struct BackgroundKey {
    int bgColor = -1;
    QSize size;
    qreal dpr = 0;
    bool operator==(const BackgroundKey&) const = default;
  };

  TableLayout m_layout;
  qreal m_dpr = 1.0;
  int m_bgColor = 1;
  mutable QImage m_background;
  mutable BackgroundKey m_backgroundKey;  // what m_background was drawn for
  QImage m_mask;  // alpha of the rounded outline at card size
  mutable QImage m_cards[CARD_PICTURES];  // null until drawn at this size
  QImage m_packEdges[2];
  QImage m_markers[4];
};
