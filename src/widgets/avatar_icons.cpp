#include "widgets/avatar_icons.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <iterator>

#include "players/card_player.h"

namespace {

constexpr int FIRST_AVATAR_RESOURCE = 2015;
constexpr int DRAWN_SIZES[] = {16, 36, 50, 72};

bool IsAvatar(int avatar) { return avatar >= 0 && avatar < AVATAR_COUNT; }

QString SizedPath(int avatar, int size) {
  return QStringLiteral(":/avatar/%1-%2.png").arg(FIRST_AVATAR_RESOURCE + avatar).arg(size);
}

QString MasterPath(int avatar) {
  return QStringLiteral(":/avatar/%1.png").arg(FIRST_AVATAR_RESOURCE + avatar);
}

// Twice the master's size, for avatars shown larger than the master.
QString FineMasterPath(int avatar) {
  return QStringLiteral(":/hd/avatar/%1.png").arg(FIRST_AVATAR_RESOURCE + avatar);
}

}  // namespace

QIcon AvatarIcon(int avatar) {
  if (!IsAvatar(avatar)) return {};
  // Built once and shared by every list row that shows it: a roster of many
  // thousand players costs one icon per avatar, not one per row.
  static QIcon cache[AVATAR_COUNT];
  QIcon& icon = cache[avatar];
  if (!icon.isNull()) return icon;
  for (int size : DRAWN_SIZES) {
    const QString path = SizedPath(avatar, size);
    if (QFile::exists(path)) icon.addFile(path, QSize(size, size));
  }
  if (QFile::exists(MasterPath(avatar))) icon.addFile(MasterPath(avatar));
  return icon;
}

QPixmap AvatarPixmap(int avatar, int size) {
  if (!IsAvatar(avatar) || size <= 0) return {};
  // Only found pictures are cached, so a resource file registered later is still seen.
  static QHash<qint64, QPixmap> cache;
  const qint64 key = static_cast<qint64>(avatar) << 32 | size;
  if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
  QPixmap pixmap(SizedPath(avatar, size));
  if (pixmap.isNull()) {
    QPixmap master(MasterPath(avatar));
    if (master.isNull() || master.width() < size) {
      const QPixmap fine(FineMasterPath(avatar));
      if (!fine.isNull()) master = fine;
    }
    if (!master.isNull())
      pixmap = master.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  // The table asks for whatever size its window gives the avatars; only the
  // sizes drawn for the lists and dialogs are worth keeping.
  const bool drawnSize = std::find(std::begin(DRAWN_SIZES), std::end(DRAWN_SIZES), size) != std::end(DRAWN_SIZES);
  if (!pixmap.isNull() && drawnSize) cache.insert(key, pixmap);
  return pixmap;
}
