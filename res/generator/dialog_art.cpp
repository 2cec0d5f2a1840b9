// Dialog pictures: the new-game background (176), the deal-result picture (169),
// the About picture (159) and the link picture (175).
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "cards.h"
#include "own_pictures.h"
#include "paint_util.h"
#include "shovel.h"
#include "suits.h"

namespace gen {
namespace {

const QColor kGoldText(255, 214, 90);
const QColor kDeepGreen(12, 58, 34);

void FeltGround(QPainter& p, const QRectF& r, const QColor& base) {
  QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.75);
  g.setColorAt(0, base.lighter(125));
  g.setColorAt(1, base.darker(140));
  p.fillRect(r, g);
  p.setPen(QPen(QColor(255, 255, 255, 10), 1));
  for (double d = -r.height(); d < r.width(); d += 4)
    p.drawLine(QPointF(r.left() + d, r.bottom()), QPointF(r.left() + d + r.height(), r.top()));
}

// One of our own card pictures, drawn `w` wide, turned by `angle` about its bottom centre.
void DrawCard(QPainter& p, const QImage& card, const QPointF& bottomCentre, double w, double angle) {
  const double h = w * kCardH / kCardW;
  p.save();
  p.translate(bottomCentre);
  p.rotate(angle);
  // A soft shadow first.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawRoundedRect(QRectF(-w / 2 + 2, -h + 3, w, h), w * 0.07, w * 0.07);
  p.drawImage(QRectF(-w / 2, -h, w, h), card);
  p.restore();
}

void CardFan(QPainter& p, const QPointF& base, double w) {
  // Ace of spades, king of hearts, ace of hearts: picture indexes 3, 50, 2.
  DrawCard(p, CardFace(3), base, w, -18);
  DrawCard(p, CardFace(50), base, w, 0);
  DrawCard(p, CardFace(2), base, w, 18);
}

void Label(QPainter& p, const QRectF& box, const QString& words, int px) {
  const QPainterPath text = FittedText(words, HasCjk(words) ? CjkFont(px) : SansFont(px), box);
  p.strokePath(text.translated(0, 1.5), QPen(QColor(0, 0, 0, 110), 3));
  p.fillPath(text, kGoldText);
}

void GoldFrame(QPainter& p, const QRectF& r, double radius) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(214, 170, 70), 2));
  p.drawRoundedRect(r, radius, radius);
  p.setPen(QPen(QColor(255, 236, 170, 90), 1));
  p.drawRoundedRect(r.adjusted(3, 3, -3, -3), radius - 2, radius - 2);
}

// A label read from bottom to top, for the narrow column beside the buttons.
void TurnedLabel(QPainter& p, const QRectF& column, const QString& words, int px) {
  p.save();
  p.translate(column.center());
  p.rotate(-90);
  Label(p, QRectF(-column.height() / 2, -column.width() / 2, column.height(), column.width()), words, px);
  p.restore();
}

}  // namespace

QImage NewGamePicture(const QString& welcome, const QString& baseScore, const QString& gameType) {
  QImage img = NewImage(486, 315, kDeepGreen);
  QPainter p(&img);
  Smooth(p);
  FeltGround(p, img.rect(), QColor(22, 92, 54));
  // Left: the welcome panel with the avatar frame and the name plate.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(QRectF(12, 10, 210, 295), 14, 14);
  GoldFrame(p, QRectF(12, 10, 210, 295), 14);
  if (HasCjk(welcome))
    Label(p, QRectF(62, 22, 110, 44), welcome, 40);
  else
    Label(p, QRectF(32, 28, 170, 34), welcome, 40);
  p.setPen(QPen(QColor(214, 170, 70, 160), 1));
  p.drawLine(QPointF(40, 76), QPointF(194, 76));
  // Frame around the avatar button (55 x 52 at 91, 117).
  p.setBrush(QColor(255, 255, 255, 40));
  p.setPen(QPen(QColor(214, 170, 70), 2));
  p.drawRoundedRect(QRectF(86, 112, 66, 62), 8, 8);
  // The nickname is written in white into (65, 175)-(180, 195).
  p.setBrush(QColor(6, 30, 16, 220));
  p.setPen(QPen(QColor(214, 170, 70), 1.2));
  p.drawRoundedRect(QRectF(60, 174, 125, 22), 6, 6);
  CardFan(p, QPointF(117, 258), 30);
  // Right: the two labels beside their button columns.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 55));
  p.drawRoundedRect(QRectF(232, 10, 236, 140), 12, 12);
  p.drawRoundedRect(QRectF(232, 170, 236, 135), 12, 12);
  GoldFrame(p, QRectF(232, 10, 236, 140), 12);
  GoldFrame(p, QRectF(232, 170, 236, 135), 12);
  if (HasCjk(baseScore + gameType)) {
    for (int i = 0; i < 4; ++i) {
      // Vertical labels read well in the narrow column.
      Label(p, QRectF(255, 24 + i * 28, 34, 26), baseScore.mid(i, 1), 24);
      Label(p, QRectF(255, 182 + i * 30, 34, 26), gameType.mid(i, 1), 24);
    }
  } else {
    TurnedLabel(p, QRectF(258, 22, 28, 116), baseScore, 24);
    TurnedLabel(p, QRectF(258, 182, 28, 111), gameType, 24);
  }
  p.setPen(QPen(QColor(214, 170, 70, 150), 1));
  p.drawLine(QPointF(304, 22), QPointF(304, 138));
  p.drawLine(QPointF(304, 182), QPointF(304, 293));
  return img;
}

QImage ResultPicture(const QString& title) {
  QImage img = NewImage(500, 227);
  QPainter p(&img);
  Smooth(p);
  // Parchment body: the names and scores are written on it in dark blue.
  QLinearGradient g(0, 0, 0, 227);
  g.setColorAt(0, QColor(255, 250, 232));
  g.setColorAt(1, QColor(240, 226, 190));
  p.fillRect(img.rect(), g);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(150, 100, 40), 3));
  p.drawRect(QRectF(1.5, 1.5, 497, 224));
  p.setPen(QPen(QColor(200, 160, 80), 1));
  p.drawRect(QRectF(6.5, 6.5, 487, 214));
  // Suit marks in the four corners.
  const Suit corners[4] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
  const QPointF at[4] = {{12, 12}, {476, 12}, {12, 203}, {476, 203}};
  for (int i = 0; i < 4; ++i)
    p.fillPath(SuitPath(corners[i], QRectF(at[i], QSizeF(12, 12))),
               Mix(SuitColor(corners[i]), QColor(240, 226, 190), 0.35));
  // The title ribbon.
  QPainterPath ribbon;
  ribbon.moveTo(160, 10);
  ribbon.lineTo(340, 10);
  ribbon.lineTo(352, 28);
  ribbon.lineTo(340, 46);
  ribbon.lineTo(160, 46);
  ribbon.lineTo(148, 28);
  ribbon.closeSubpath();
  QLinearGradient rg(0, 10, 0, 46);
  rg.setColorAt(0, QColor(220, 50, 50));
  rg.setColorAt(1, QColor(150, 20, 24));
  p.fillPath(ribbon, rg);
  p.strokePath(ribbon, QPen(QColor(250, 200, 80), 1.5));
  const QPainterPath words = HasCjk(title) ? FittedText(title, CjkFont(28), QRectF(180, 14, 140, 28))
                                           : FittedText(title, SansFont(28), QRectF(172, 16, 156, 24));
  p.strokePath(words.translated(0, 1), QPen(QColor(80, 0, 0), 2.5));
  p.fillPath(words, QColor(255, 230, 120));
  p.setPen(QPen(QColor(190, 150, 80, 140), 1));
  p.drawLine(QPointF(30, 56), QPointF(470, 56));
  return img;
}

QImage AboutPicture(const QString& gameName) {
  QImage img = NewImage(380, 169);
  QPainter p(&img);
  Smooth(p);
  // Right: a light field for the version line and the contact details.
  QLinearGradient g(140, 0, 380, 169);
  g.setColorAt(0, QColor(236, 246, 238));
  g.setColorAt(1, QColor(206, 230, 214));
  p.fillRect(img.rect(), g);
  // Left: the table with a fan of cards, a shovel and the game's name.
  QPainterPath left;
  left.moveTo(0, 0);
  left.lineTo(150, 0);
  left.quadTo(132, 84, 150, 169);
  left.lineTo(0, 169);
  left.closeSubpath();
  p.save();
  p.setClipPath(left);
  FeltGround(p, QRectF(0, 0, 150, 169), QColor(22, 100, 58));
  p.restore();
  p.strokePath(left, QPen(QColor(214, 170, 70), 2));
  CardFan(p, QPointF(72, 104), 42);
  DrawShovel(p, QRectF(86, 56, 46, 56), 28, QColor(210, 214, 222), QColor(186, 124, 62),
             QColor(30, 20, 10));
  if (HasCjk(gameName))
    Label(p, QRectF(28, 116, 88, 40), gameName, 36);
  else
    Label(p, QRectF(10, 124, 124, 26), gameName, 36);
  p.setPen(QPen(QColor(0, 0, 0, 60), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 379, 168));
  return img;
}

QImage LinkPicture() {
  // A small globe at the left; the button writes its own caption to the right.
  QImage img = NewImage(119, 18);
  QPainter p(&img);
  Smooth(p);
  const QPointF c(9, 9);
  QRadialGradient g(QPointF(7, 6), 9);
  g.setColorAt(0, QColor(140, 200, 255));
  g.setColorAt(1, QColor(30, 90, 200));
  p.setBrush(g);
  p.setPen(QPen(QColor(20, 50, 120), 1));
  p.drawEllipse(c, 7.5, 7.5);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 170), 0.9));
  p.drawEllipse(c, 3.2, 7.5);
  p.drawLine(QPointF(1.5, 9), QPointF(16.5, 9));
  p.drawLine(QPointF(3, 5), QPointF(15, 5));
  p.drawLine(QPointF(3, 13), QPointF(15, 13));
  return img;
}

}  // namespace gen
