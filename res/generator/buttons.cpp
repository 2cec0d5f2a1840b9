// Skinned buttons: rounded faces with their words in four states, and the masks
// (opaque black where the button is, transparent elsewhere).
#include <QLinearGradient>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>

#include "own_pictures.h"
#include "paint_util.h"

namespace gen {
namespace {

// Draws the skinned buttons at two fixed sizes, table and wide, in four states, plus a matching
// mask for each size. The public functions only pick the size constants and pass them to Face.
// Face paints the body, rim, gloss and centred label. WideButton can then stamp a tick box over
// the left part of the face that textLeft keeps free. RowLatinPx finds one Latin font size that
// fits every label of a row, so callers should compute it once per row and pass it as latinPx to
// each button in that row.
constexpr int kTableW = 74, kTableH = 28, kTableRadius = 9, kTableFontPx = 15;
constexpr int kWideW = 120, kWideH = 35, kWideRadius = 11, kWideFontPx = 17;
// Right edge of the tick box: it starts at x 10 and is 16 wide, so 10 + 16 = 26. Wide labels start
// here when a tick box is drawn.
constexpr int kTickBoxRight = 26;

struct Tone {
  QColor top, bottom, border, text;
};

// Gives the gradient top and bottom, rim and text colours for each tone. A value outside the
// switch gets default-constructed colours.
Tone ToneOf(ButtonTone tone) {
  switch (tone) {
    case ButtonTone::Gold: return {QColor(255, 236, 160), QColor(232, 162, 44), QColor(128, 78, 12), QColor(84, 40, 0)};
    case ButtonTone::Blue: return {QColor(210, 232, 255), QColor(96, 150, 220), QColor(34, 70, 130), QColor(16, 36, 80)};
    case ButtonTone::Green: return {QColor(214, 250, 190), QColor(88, 180, 80), QColor(30, 100, 36), QColor(10, 56, 14)};
    case ButtonTone::Red: return {QColor(255, 214, 200), QColor(214, 84, 64), QColor(120, 30, 20), QColor(80, 10, 0)};
  }
  return {};
}

// The half-pixel inset puts the outline on pixel centres, so the rim stroke stays inside the
// image. For w = 74 the rectangle runs from 0.5 to 73.5.
QPainterPath Shape(int w, int h, int radius) {
  QPainterPath s;
  s.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);
  return s;
}

// Mask pixels follow the same outline without antialiasing, so every pixel is
// either inside (opaque black) or outside (transparent).
QImage Mask(int w, int h, int radius) {
  QImage img = NewImage(w, h);
  QPainter p(&img);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  // Uses the full 0..w rectangle rather than the inset Shape, with the same radius, so the mask
  // covers the face and its rim.
  p.drawRoundedRect(QRectF(0, 0, w, h), radius, radius);
  return img;
}

// Room for Latin words inside the rim, right of `textLeft`.
QRectF LatinBox(int w, int h, double textLeft) { return QRectF(textLeft + 5, 2, w - textLeft - 10, h - 4); }

// Starts at the nominal size and keeps the smallest size that fits any Latin label of the row. CJK
// labels are skipped because Face draws them with CjkFont at fontPx. An empty row returns fontPx.
// For table buttons every Latin label is fitted into LatinBox(74, 28, 0) = (5, 2, 64, 24).
int RowLatinPx(const QStringList& rowWords, int w, int h, int fontPx, double textLeft) {
  int px = fontPx;
  for (const QString& words : rowWords)
    if (!HasCjk(words)) px = std::min(px, FittingSansFont(words, LatinBox(w, h, textLeft), fontPx).pixelSize());
  return px;
}

// The button face: gradient body, border, highlight and the words.
QImage Face(int w, int h, int radius, const QString& words, ButtonTone toneId, ButtonState state,
            int fontPx, double textLeft, int latinPx) {
  Tone t = ToneOf(toneId);
  // Disabled buttons ignore the tone and use greys.
  if (state == ButtonState::Disabled)
    t = {QColor(236, 236, 236), QColor(170, 170, 170), QColor(120, 120, 120), QColor(128, 128, 128)};
  QImage img = NewImage(w, h);
  QPainter p(&img);
  Smooth(p);
  const QPainterPath shape = Shape(w, h, radius);
  QLinearGradient g(0, 0, 0, h);
  QColor top = t.top, bottom = t.bottom;
  if (state == ButtonState::Hover) {
    top = top.lighter(106);
    bottom = bottom.lighter(118);
  }
  // Swapping the ends makes the body darker at the top, so it looks sunken.
  if (state == ButtonState::Pressed) std::swap(top, bottom);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillPath(shape, g);
  if (state != ButtonState::Pressed) {
    // Glossy upper half.
    QPainterPath gloss;
    // Covers roughly the top half. On a table button, h / 2.0 - 1 = 13 px high, with corner radius
    // 9 - 3 = 6.
    gloss.addRoundedRect(QRectF(3, 2, w - 6, h / 2.0 - 1), radius - 3, radius - 3);
    p.fillPath(gloss, QColor(255, 255, 255, state == ButtonState::Hover ? 110 : 80));
  }
  p.strokePath(shape, QPen(t.border, state == ButtonState::Hover ? 1.6 : 1.2));
  if (state == ButtonState::Hover) {
    QPainterPath inner;
    inner.addRoundedRect(QRectF(2, 2, w - 4, h - 4), radius - 2, radius - 2);
    p.strokePath(inner, QPen(QColor(255, 255, 255, 200), 1.2));
  }
  // Moves the label one pixel right and down when pressed, along with the sunken gradient.
  const double shift = state == ButtonState::Pressed ? 1 : 0;
  // The box begins at textLeft, so a wide button with a tick box centres its label in the 94 px to
  // the right of the box.
  const QRectF textBox(textLeft + shift, shift, w - textLeft, h);
  const QColor shadow = state == ButtonState::Disabled ? QColor(255, 255, 255, 160)
                                                       : Mix(t.top, Qt::white, 0.5);
  // Latin words are longer: they get the room inside the rim and the size
  // that fits every button of their row.
  const QFont font = HasCjk(words) ? CjkFont(fontPx) : SansFont(latinPx);
  CentredText(p, textBox, words, font, t.text, shadow);
  return img;
}

// Paints over a finished face, so it must run after Face. A box 16 high at y 9.5 is centred
// vertically on the 35 px wide button: (35 - 16) / 2 = 9.5.
void TickBox(QImage& img, ButtonState state, ButtonTone toneId) {
  const Tone t = ToneOf(toneId);
  QPainter p(&img);
  Smooth(p);
  const QRectF box(10, 9.5, 16, 16);
  p.setPen(QPen(state == ButtonState::Disabled ? QColor(130, 130, 130) : t.border, 1.4));
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawRoundedRect(box, 3, 3);
  // The tick is drawn only in the Pressed state.
  if (state == ButtonState::Pressed) {
    QPainterPath tick;
    tick.moveTo(box.left() + 3, box.top() + 8.5);
    tick.lineTo(box.left() + 6.5, box.top() + 12.5);
    tick.lineTo(box.left() + 13.5, box.top() + 3);
    p.strokePath(tick, QPen(QColor(200, 20, 20), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
}

}  // namespace

QImage TableButton(const QString& words, ButtonTone tone, ButtonState state, int latinPx) {
  return Face(kTableW, kTableH, kTableRadius, words, tone, state, kTableFontPx, 0, latinPx);
}

int TableRowLatinPx(const QStringList& rowWords) {
  return RowLatinPx(rowWords, kTableW, kTableH, kTableFontPx, 0);
}

// Pass the same tickBox value that WideButton will get. Then the fitted size is measured in the
// same reduced box that Face uses.
int WideRowLatinPx(const QStringList& rowWords, bool tickBox) {
  return RowLatinPx(rowWords, kWideW, kWideH, kWideFontPx, tickBox ? kTickBoxRight : 0);
}

QImage TableButtonMask() { return Mask(kTableW, kTableH, kTableRadius); }

QImage WideButton(const QString& words, ButtonTone tone, ButtonState state, bool tickBox, int latinPx) {
  QImage img = Face(kWideW, kWideH, kWideRadius, words, tone, state, kWideFontPx, tickBox ? kTickBoxRight : 0, latinPx);
  if (tickBox) TickBox(img, state, tone);
  return img;
}

QImage WideButtonMask() { return Mask(kWideW, kWideH, kWideRadius); }

}  // namespace gen
