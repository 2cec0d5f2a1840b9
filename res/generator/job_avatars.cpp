#include "avatar_canvas.h"
#include "jobs.h"
#include "paint_util.h"

namespace gen {

void MakeAvatars(const QString& dir) {
  Output out(dir, "avatar");
  // The 144-pixel master, then each size the game shows, drawn at that size.
  for (int i = 0; i < kAvatarCount; ++i) {
    const int id = 2015 + i;
    for (int size : {144, 16, 36, 50, 72}) {
      QImage img = NewImage(size, size);
      {
        AvatarCanvas canvas(img, size);
        AvatarAt(i)(canvas);
      }
      out.Save(img, size == 144 ? QString("%1.png").arg(id) : QString("%1-%2.png").arg(id).arg(size));
    }
    // A master twice as fine, for avatars shown large.
    QImage fine = NewImage(288, 288);
    {
      AvatarCanvas canvas(fine, 288);
      AvatarAt(i)(canvas);
    }
    out.SaveFine(fine, QString("%1.png").arg(id));
  }
  out.WriteQrc("avatar.qrc", "/avatar");
}

}  // namespace gen
