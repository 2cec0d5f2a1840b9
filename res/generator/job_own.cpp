// The program's own bitmaps, by the resource numbers the game asks for. The
// pictures with words come in Chinese (res/<id>.png) and, from the game's
// English translation, in English (res/en/<id>.png).
#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include "jobs.h"
#include "own_pictures.h"
#include "paint_util.h"

namespace gen {
namespace {

// Buttons shown side by side (or one above another) form a row; a row's
// words share one size.
enum Row { kBidRow, kTurnRow, kResultRow, kAutoPlayRow, kGameTypeRow, kLevelRow, kPlayerRow };

struct SkinSet {
  const char* words;
  ButtonTone tone;
  int normal, pressed, hover, disabled;  // resource numbers; 0 = none
  bool onTable;  // also drawn finer: the table's buttons grow with it
  Row row;
};

// Table buttons (mask 177) and the deal-result buttons, which share that mask.
const SkinSet kTableSkins[] = {
    {QT_TRANSLATE_NOOP("Pictures", "不叫"), ButtonTone::Blue, 178, 179, 181, 180, true, kBidRow},
    {QT_TRANSLATE_NOOP("Pictures", "1分"), ButtonTone::Gold, 182, 183, 185, 184, true, kBidRow},
    {QT_TRANSLATE_NOOP("Pictures", "2分"), ButtonTone::Gold, 190, 187, 189, 188, true, kBidRow},
    {QT_TRANSLATE_NOOP("Pictures", "3分"), ButtonTone::Gold, 194, 191, 193, 192, true, kBidRow},
    {QT_TRANSLATE_NOOP("Pictures", "不出"), ButtonTone::Blue, 202, 199, 201, 200, true, kTurnRow},
    {QT_TRANSLATE_NOOP("Pictures", "出牌"), ButtonTone::Gold, 186, 203, 205, 204, true, kTurnRow},
    {QT_TRANSLATE_NOOP("Pictures", "提示"), ButtonTone::Green, 197, 195, 196, 0, true, kTurnRow},
    {QT_TRANSLATE_NOOP("Pictures", "再玩一局"), ButtonTone::Green, 207, 208, 209, 0, false, kResultRow},
    {QT_TRANSLATE_NOOP("Pictures", "不玩了"), ButtonTone::Blue, 210, 211, 212, 0, false, kResultRow},
    {QT_TRANSLATE_NOOP("Pictures", "取消托管"), ButtonTone::Red, 300, 301, 302, 0, true, kAutoPlayRow},
};

struct WideSet {
  const char* words;
  ButtonTone tone;
  bool tickBox;
  int normal, pressed, hover;
  Row row;
};

// New-game buttons (mask 214); the level radios show their check in "pressed".
const WideSet kWideSkins[] = {
    {QT_TRANSLATE_NOOP("Pictures", "宝鸡挖坑"), ButtonTone::Gold, false, 217, 215, 216, kGameTypeRow},
    {QT_TRANSLATE_NOOP("Pictures", "退出"), ButtonTone::Red, false, 220, 218, 219, kGameTypeRow},
    {QT_TRANSLATE_NOOP("Pictures", "三人挖坑"), ButtonTone::Gold, false, 223, 221, 222, kGameTypeRow},
    {QT_TRANSLATE_NOOP("Pictures", "初级 1分"), ButtonTone::Green, true, 227, 225, 226, kLevelRow},
    {QT_TRANSLATE_NOOP("Pictures", "中级 10分"), ButtonTone::Green, true, 230, 228, 229, kLevelRow},
    {QT_TRANSLATE_NOOP("Pictures", "高级100分"), ButtonTone::Green, true, 233, 231, 232, kLevelRow},
    {QT_TRANSLATE_NOOP("Pictures", "切换玩家"), ButtonTone::Blue, false, 237, 235, 236, kPlayerRow},
};

// The words of one language: Chinese as written here, or their translation.
class Words {
 public:
  explicit Words(const QTranslator* english) : m_english(english) {}
  QString operator()(const char* chinese) const {
    if (!m_english) return QString::fromUtf8(chinese);
    const QString words = m_english->translate("Pictures", chinese);
    if (words.isEmpty()) Fail(QString("no English for the picture words \"%1\"").arg(QString::fromUtf8(chinese)));
    return words;
  }

 private:
  const QTranslator* m_english;
};

// The words of the buttons of a row, in one language.
template <typename Set, std::size_t N>
QStringList WordsOfRow(const Set (&sets)[N], Row row, const Words& words) {
  QStringList list;
  for (const Set& s : sets)
    if (s.row == row) list << words(s.words);
  return list;
}

int LatinPx(const SkinSet& s, const Words& words) { return TableRowLatinPx(WordsOfRow(kTableSkins, s.row, words)); }
int LatinPx(const WideSet& s, const Words& words) {
  return WideRowLatinPx(WordsOfRow(kWideSkins, s.row, words), s.tickBox);
}

// The four (or three) pictures of one table button.
template <typename Save>
void SaveSkin(const Save& save, const SkinSet& s, const Words& words) {
  const QString w = words(s.words);
  const int px = LatinPx(s, words);
  save(TableButton(w, s.tone, ButtonState::Normal, px), s.normal);
  save(TableButton(w, s.tone, ButtonState::Pressed, px), s.pressed);
  save(TableButton(w, s.tone, ButtonState::Hover, px), s.hover);
  if (s.disabled) save(TableButton(w, s.tone, ButtonState::Disabled, px), s.disabled);
}

// The pictures with words, each saved as `folder`<id>.png.
void SaveWordPictures(Output& out, const QString& folder, const Words& words) {
  auto save = [&](const QImage& img, int id) { out.Save(img, QString("%1%2.png").arg(folder).arg(id)); };
  for (int bid = 1; bid <= 3; ++bid) save(DiggerMarker(bid, words(QT_TRANSLATE_NOOP("Pictures", "分"))), 143 + bid);
  save(AboutPicture(words(QT_TRANSLATE_NOOP("Pictures", "挖坑"))), 159);
  save(ResultPicture(words(QT_TRANSLATE_NOOP("Pictures", "本局得分"))), 169);
  save(NewGamePicture(words(QT_TRANSLATE_NOOP("Pictures", "欢迎")), words(QT_TRANSLATE_NOOP("Pictures", "挖坑底分")),
                      words(QT_TRANSLATE_NOOP("Pictures", "游戏类型"))),
       176);
  for (const SkinSet& s : kTableSkins) SaveSkin(save, s, words);
  for (const WideSet& s : kWideSkins) {
    const QString w = words(s.words);
    const int px = LatinPx(s, words);
    save(WideButton(w, s.tone, ButtonState::Normal, s.tickBox, px), s.normal);
    save(WideButton(w, s.tone, ButtonState::Pressed, s.tickBox, px), s.pressed);
    save(WideButton(w, s.tone, ButtonState::Hover, s.tickBox, px), s.hover);
  }
}

// Finer copies of the pictures with words that grow with the table: the digger
// markers and the table's buttons, four times, as hd/`folder`<id>.png.
void SaveFineWordPictures(Output& out, const QString& folder, const Words& words) {
  auto fine = [&](const QImage& img, int id) { out.SaveFine(img, QString("%1%2.png").arg(folder).arg(id)); };
  const PictureScale four(4);
  for (int bid = 1; bid <= 3; ++bid) fine(DiggerMarker(bid, words(QT_TRANSLATE_NOOP("Pictures", "分"))), 143 + bid);
  for (const SkinSet& s : kTableSkins)
    if (s.onTable) SaveSkin(fine, s, words);
}

}  // namespace

void MakeOwnPictures(const QString& dir, const QString& englishQm) {
  Output out(dir, "res");
  auto save = [&out](const QImage& img, int id) { out.Save(img, QString("%1.png").arg(id)); };
  save(AppIcon(256), 128);
  for (int c = 0; c < 3; ++c) save(TableBackground(c), 160 + c);
  save(HandCursor(), 165);
  save(LinkPicture(), 175);
  save(TableButtonMask(), 177);
  save(WideButtonMask(), 214);
  {
    // The table's button mask four times finer, the felt twice.
    const PictureScale four(4);
    out.SaveFine(TableButtonMask(), "177.png");
  }
  {
    const PictureScale two(2);
    for (int c = 0; c < 3; ++c) out.SaveFine(TableBackground(c), QString("%1.jpg").arg(160 + c));
  }
  SaveWordPictures(out, QString(), Words(nullptr));
  SaveFineWordPictures(out, QString(), Words(nullptr));
  if (!englishQm.isEmpty()) {
    QTranslator english;
    if (!english.load(englishQm)) Fail("cannot read " + englishQm);
    if (!QDir().mkpath(out.Folder() + "/en")) Fail("cannot create " + out.Folder() + "/en");
    SaveWordPictures(out, "en/", Words(&english));
    SaveFineWordPictures(out, "en/", Words(&english));
  }
  out.WriteQrc("own.qrc", "/res");
}

}  // namespace gen
