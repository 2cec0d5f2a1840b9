// Card pictures: 52 faces, two jokers and ten backs, 128 x 169 each.
#pragma once

#include <QImage>
#include <QPainter>

namespace gen {

inline constexpr int kCardW = 128;
inline constexpr int kCardH = 169;
inline constexpr int kBackDesigns = 10;

// A white card with rounded corners; transparent outside the outline.
QImage BlankCard();
// The face of picture index 0..51 (see SuitOfPicture); 52, 53 are the jokers.
QImage CardFace(int pictureIndex);
// The same face drawn in card coordinates (0, 0, kCardW, kCardH) on any
// painter: the icon draws it as vectors, at every size and as SVG.
void PaintCardFace(QPainter& p, int pictureIndex);
// Back design 0..9.
QImage CardBack(int design);

// The framed figure of a court card (value 11, 12, 13) in its panel.
void DrawCourtPanel(QPainter& p, const QRectF& panel, int value, int pictureIndex);

}  // namespace gen
