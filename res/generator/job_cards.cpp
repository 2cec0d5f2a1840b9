#include "cards.h"
#include "jobs.h"
#include "paint_util.h"

namespace gen {

void MakeCardImages(const QString& dir) {
  Output out(dir, "CardImg");
  // 1001..1052 faces by picture index, 1053/1054 jokers, 1055..1064 backs.
  for (int i = 0; i < 54; ++i) out.Save(CardFace(i), QString("%1.png").arg(1001 + i));
  for (int b = 0; b < kBackDesigns; ++b) out.Save(CardBack(b), QString("%1.png").arg(1055 + b));
  {
    // Three times finer, for cards shown large or on high-density screens.
    const PictureScale fine(3);
    for (int i = 0; i < 52; ++i) out.SaveFine(CardFace(i), QString("%1.png").arg(1001 + i));
    for (int b = 0; b < kBackDesigns; ++b) out.SaveFine(CardBack(b), QString("%1.png").arg(1055 + b));
  }
  out.WriteQrc("CardImg.qrc", "/CardImg");
}

}  // namespace gen
