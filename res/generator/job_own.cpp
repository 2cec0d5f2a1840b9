// The program's own bitmaps, by the resource numbers the game asks for.
#include "jobs.h"
#include "own_pictures.h"
#include "paint_util.h"

namespace gen {
namespace {

struct SkinSet {
  QString words;
  ButtonTone tone;
  int normal, pressed, hover, disabled;  // resource numbers; 0 = none
};

// Table buttons (mask 177) and the deal-result buttons, which share that mask.
const SkinSet kTableSkins[] = {
    {"不叫", ButtonTone::Blue, 178, 179, 181, 180},
    {"1分", ButtonTone::Gold, 182, 183, 185, 184},
    {"2分", ButtonTone::Gold, 190, 187, 189, 188},
    {"3分", ButtonTone::Gold, 194, 191, 193, 192},
    {"不出", ButtonTone::Blue, 202, 199, 201, 200},
    {"出牌", ButtonTone::Gold, 186, 203, 205, 204},
    {"提示", ButtonTone::Green, 197, 195, 196, 0},
    {"再玩一局", ButtonTone::Green, 207, 208, 209, 0},
    {"不玩了", ButtonTone::Blue, 210, 211, 212, 0},
};

struct WideSet {
  QString words;
  ButtonTone tone;
  bool tickBox;
  int normal, pressed, hover;
};

// New-game buttons (mask 214); the level radios show their check in "pressed".
const WideSet kWideSkins[] = {
    {"宝鸡挖坑", ButtonTone::Gold, false, 217, 215, 216},
    {"退出", ButtonTone::Red, false, 220, 218, 219},
    {"三人挖坑", ButtonTone::Gold, false, 223, 221, 222},
    {"初级 1分", ButtonTone::Green, true, 227, 225, 226},
    {"中级 10分", ButtonTone::Green, true, 230, 228, 229},
    {"高级100分", ButtonTone::Green, true, 233, 231, 232},
    {"切换玩家", ButtonTone::Blue, false, 237, 235, 236},
};

}  // namespace

void MakeOwnPictures(const QString& dir) {
  Output out(dir, "res");
  auto save = [&out](const QImage& img, int id) { out.Save(img, QString("%1.png").arg(id)); };
  save(AppIcon(256), 128);
  for (int bid = 1; bid <= 3; ++bid) save(DiggerMarker(bid), 143 + bid);
  save(AboutPicture(), 159);
  for (int c = 0; c < 3; ++c) save(TableBackground(c), 160 + c);
  save(HandCursor(), 165);
  save(ResultPicture(), 169);
  save(LinkPicture(), 175);
  save(NewGamePicture(), 176);
  save(TableButtonMask(), 177);
  for (const SkinSet& s : kTableSkins) {
    save(TableButton(s.words, s.tone, ButtonState::Normal), s.normal);
    save(TableButton(s.words, s.tone, ButtonState::Pressed), s.pressed);
    save(TableButton(s.words, s.tone, ButtonState::Hover), s.hover);
    if (s.disabled) save(TableButton(s.words, s.tone, ButtonState::Disabled), s.disabled);
  }
  save(WideButtonMask(), 214);
  for (const WideSet& s : kWideSkins) {
    save(WideButton(s.words, s.tone, ButtonState::Normal, s.tickBox), s.normal);
    save(WideButton(s.words, s.tone, ButtonState::Pressed, s.tickBox), s.pressed);
    save(WideButton(s.words, s.tone, ButtonState::Hover, s.tickBox), s.hover);
  }
  out.WriteQrc("own.qrc", "/res");
}

}  // namespace gen
