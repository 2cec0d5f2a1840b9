// The program's own bitmaps, keyed by resource number.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace gen {

// Table backgrounds 160..162 (800 x 519): 0 blue, 1 green, 2 red felt.
QImage TableBackground(int colorIndex);
// Digger marker for a bid of 1..3 (resources 144..146, 50 x 50, opaque),
// with the word for a point under the number.
QImage DiggerMarker(int bid, const QString& point);

// Skinned buttons: a face in one of four states.
enum class ButtonState { Normal, Pressed, Hover, Disabled };
enum class ButtonTone { Gold, Blue, Green, Red };
// Table-size button (74 x 28) and its mask (177). Latin words take the
// size `latinPx` that the other buttons of their row share.
QImage TableButton(const QString& words, ButtonTone tone, ButtonState state, int latinPx);
QImage TableButtonMask();
// New-game button (120 x 35) and its mask (214); `tickBox` adds a box that is
// ticked in the pressed (checked) picture.
QImage WideButton(const QString& words, ButtonTone tone, ButtonState state, bool tickBox, int latinPx);
QImage WideButtonMask();
// The size at which all the Latin words of a row of buttons fit their faces.
int TableRowLatinPx(const QStringList& rowWords);
int WideRowLatinPx(const QStringList& rowWords, bool tickBox);

// Dialog pictures; the words are those of one language (Chinese: 挖坑,
// 本局得分, 欢迎, 挖坑底分, 游戏类型).
QImage AboutPicture(const QString& gameName);  // 159, 380 x 169
QImage ResultPicture(const QString& title);    // 169, 500 x 227
QImage LinkPicture();                          // 175, 119 x 18
QImage NewGamePicture(const QString& welcome, const QString& baseScore,
                      const QString& gameType);  // 176, 486 x 315

// The application icon: resource 128 at 256 pixels; the desktop's icon set
// at any size and as SVG (viewBox 0 0 256 256), all from one drawing.
QImage AppIcon(int size);
QByteArray AppIconSvg();
QImage HandCursor();          // 165, 32 x 32, hot spot kHandHotSpot
inline constexpr int kHandHotSpotX = 10;
inline constexpr int kHandHotSpotY = 1;

}  // namespace gen
