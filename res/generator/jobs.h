// The generator's jobs; each writes its files into `dir` and, for pictures, the
// resource list (.qrc) that rcc packs.
#pragma once

#include <QList>
#include <QString>

namespace gen {

// CardImg/<1001..1064>.png and CardImg.qrc (prefix /CardImg).
void MakeCardImages(const QString& dir);
// avatar/<2015..2043>[-16|-36|-50|-72].png and avatar.qrc (prefix /avatar).
void MakeAvatars(const QString& dir);
// res/<id>.png, the program's own bitmaps, and own.qrc (prefix /res); with
// the game's compiled English translation also res/en/<id>.png, the pictures
// with words in English.
void MakeOwnPictures(const QString& dir, const QString& englishQm);
// The application icon for the desktop, as hicolor/<n>x<n>/apps/<name>.png
// for every size n and hicolor/scalable/apps/<name>.svg.
void MakeDesktopIcons(const QString& dir, const QString& name, const QList<int>& sizes);
// <name>.wav for every sound of the table.
void MakeSounds(const QString& dir);
// Contact sheets of the generated pictures found under `genDir`, written to `outDir`.
void MakeContactSheets(const QString& genDir, const QString& outDir);

}  // namespace gen
