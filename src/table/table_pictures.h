// The pictures the table is drawn from, prepared for the current size: the
// background, the 55 card surfaces with their rounded corners already cut
// out, and the digger markers. Sources are decoded once; every resize only
// rescales them, so drawing a card is one blend.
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
  void Rebuild(const TableLayout& layout, int bgColor, int cardBack);
  // After an option change: background, back and mask at the current size.
  void Reload(const TableLayout& layout, int bgColor, int cardBack);

  const QImage& Background() const { return m_background; }
  // Premultiplied ARGB, transparent outside the card's rounded outline.
  const QImage& Card(int picture) const { return m_cards[picture]; }
  // 50 x 50 marker for a bid of 1..3; null when missing.
  const QImage& DiggerMarker(int bid) const;

 private:
  QImage Source(int resourceId) const;
  QImage MakeCard(int resourceId) const;
  void BuildBackground(int bgColor);

  QHash<int, QImage> m_sources;
  TableLayout m_layout;
  QImage m_background;
  QImage m_mask;  // alpha of the rounded outline at card size
  QImage m_cards[CARD_PICTURES];
  QImage m_markers[4];
};
