// Avatar pictures from avatar.rcc: entries ":/avatar/<2015+avatar>-<size>.png"
// for the list, combo, dialog and table sizes, and the master ":/avatar/<id>.png".
#pragma once

#include <QIcon>
#include <QPixmap>

// Empty icon when the avatar is outside 0..28 or its pictures are missing.
// Built once per avatar; every caller shares that icon.
QIcon AvatarIcon(int avatar);
// The avatar at size × size pixels; null when it is outside 0..28 or missing.
QPixmap AvatarPixmap(int avatar, int size);
