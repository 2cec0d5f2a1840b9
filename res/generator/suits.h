// The four suit symbols as outlines, and which picture slot shows which suit.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

namespace gen {

enum class Suit { Spades, Hearts, Clubs, Diamonds };

// Outline of a suit symbol filling `box` (keeps the symbol's own proportions).
QPainterPath SuitPath(Suit suit, const QRectF& box);

// Hearts and diamonds are red, spades and clubs black.
QColor SuitColor(Suit suit);
bool IsRed(Suit suit);

// Picture index i (0..51) shows face value i / 4 + 1 in suit slot 3 - i % 4;
// slot 0 spades, slot 1 hearts, slot 2 clubs, slot 3 diamonds.
Suit SuitOfPicture(int pictureIndex);
int ValueOfPicture(int pictureIndex);  // 1 = A .. 13 = K

}  // namespace gen
