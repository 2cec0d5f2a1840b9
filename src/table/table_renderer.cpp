#include "table/table_renderer.h"

#include <QCoreApplication>
#include <QPainter>
#include <cstring>

#include "players/gbk.h"
#include "rules/placement.h"
#include "table/rules_texts.h"

namespace {

constexpr int MARKER_SIZE = 50;
// Panel lines are set as tight as the design's 80-pixel blocks need.
constexpr int INFO_LINE_STEP = 16;
const QColor CALL_COLOR(255, 255, 0);
const QColor CALL_OUTLINE(90, 40, 0);

// The table's own words, in the shown language.
QString T(const char* text) { return QCoreApplication::translate("TableRenderer", text); }

struct Sides {
  int left;   // x of the column drawn on the left
  int right;  // x of the column drawn on the right
};

Sides ColumnSides(const TableLayout& l) { return {l.sideMargin, l.width - l.cardW - l.sideMargin}; }

// Copies the background into the buffer without reallocating when the size holds.
void StartFromBackground(QImage& buffer, const QImage& background) {
  if (buffer.size() != background.size() || buffer.format() != background.format()) {
    buffer = background.copy();
    return;
  }
  const qsizetype bytes = background.sizeInBytes();
  if (buffer.bytesPerLine() == background.bytesPerLine())
    std::memcpy(buffer.bits(), background.constBits(), static_cast<size_t>(bytes));
  else
    buffer = background.copy();
}

void DrawDiggerMarker(QPainter& p, const DealState& s, const TablePictures& pics) {
  if (s.m_digger < 1 || s.m_digger > 3) return;
  const QImage& marker = pics.DiggerMarker(s.m_bid);
  if (marker.isNull()) return;
  const TableLayout& l = s.m_layout;
  QPoint at;
  switch (SeatAt(s, s.m_digger)) {
    case 2: at = {l.width - 200, l.height - 170}; break;
    case 1: at = {l.cardW + l.sideMargin + 5, l.sideHandY - 60}; break;
    default: at = {l.width - l.cardW - l.sideMargin - 55, l.sideHandY - 60}; break;
  }
  p.drawImage(QRect(at, QSize(MARKER_SIZE, MARKER_SIZE)), marker);
}

bool IsCard(int c) { return c >= 0 && c < CARD_COUNT; }

void DrawCardAt(QPainter& p, const TablePictures& pics, int picture, int x, int y) {
  p.drawImage(x, y, pics.Card(picture));
}

void DrawCard(QPainter& p, const DealState& s, const TablePictures& pics, int c) {
  if (!IsCard(c)) return;
  const CardPos& pos = s.m_cardPos[c];
  DrawCardAt(p, pics, pos.faceUp ? g_cardInfo[c].imageIndex : BACK_PICTURE, pos.x, pos.y);
}

void DrawCards(QPainter& p, const DealState& s, const TablePictures& pics) {
  const TableLayout& l = s.m_layout;
  for (int i = 0; i < s.m_pack.count && i < CARD_COUNT; ++i) DrawCard(p, s, pics, s.m_pack.ids[i]);
  // The bottom cards as shown to everybody: face down until the bidding is over.
  for (int i = 0; i < 4; ++i) {
    const int c = s.m_shownBottom[i];
    if (!IsCard(c)) continue;
    DrawCardAt(p, pics, s.m_bidTurns >= 3 ? g_cardInfo[c].imageIndex : BACK_PICTURE,
               l.bottomRowX + i * l.step, l.topMargin);
  }
  for (int i = 0; i < s.m_bottomCount && i < 4; ++i) DrawCard(p, s, pics, s.m_bottom[i]);
  for (int seat = 1; seat <= 3; ++seat) {
    const PlayedCards& played = s.m_lastPlay[seat];
    for (int i = 0; i < played.count && i < MAX_HAND; ++i) DrawCard(p, s, pics, played.cards[i]);
  }
  for (int seat = 1; seat <= 3; ++seat)
    for (int i = 0; i < s.m_handLen[seat] && i < MAX_HAND; ++i) DrawCard(p, s, pics, s.m_hand[seat][i]);
}

void DrawOutlinedText(QPainter& p, const QRect& r, int flags, const QString& text) {
  p.setPen(CALL_OUTLINE);
  static const QPoint offsets[] = {{-2, -2}, {2, -2}, {-2, 2}, {2, 2}, {0, 3}};
  for (const QPoint& o : offsets) p.drawText(r.translated(o), flags, text);
  p.setPen(CALL_COLOR);
  p.drawText(r, flags, text);
}

void DrawCallBubbles(QPainter& p, const DealState& s, const TableFonts& fonts) {
  const TableLayout& l = s.m_layout;
  const Sides sides = ColumnSides(l);
  p.setFont(fonts.call);
  for (int seat = 1; seat <= 3; ++seat) {
    const int count = s.m_lastPlay[seat].count;
    if (count >= 0 || -count > CALL_TEXTS) continue;
    QRect r;
    switch (SeatAt(s, seat)) {
      case 1: r = QRect(QPoint(sides.left + l.cardW + 10, l.sidePlayY),
                        QPoint(l.width / 2, l.sidePlayY + l.cardH)); break;
      case 3: r = QRect(QPoint(l.width / 2, l.sidePlayY),
                        QPoint(sides.right - 10, l.sidePlayY + l.cardH)); break;
      default: r = QRect(QPoint(sides.left + l.cardW + 100, l.humanPlayY),
                         QPoint(sides.right - 100, l.humanPlayY + l.cardH)); break;
    }
    DrawOutlinedText(p, r, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     RulesTexts::Call(-count));
  }
}

// Draws the lines of a panel text from the top of the rectangle, each
// aligned horizontally by `align`.
void DrawLines(QPainter& p, const QRect& r, int align, const QString& text) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  int top = r.top();
  for (const QString& line : lines) {
    p.drawText(QRect(r.left(), top, r.width(), INFO_LINE_STEP), align | Qt::AlignVCenter | Qt::TextDontClip, line);
    top += INFO_LINE_STEP;
  }
}

QString Nickname(const CARDPLAYER& p) { return QString::fromStdString(NicknameUtf8(p)); }

void DrawPanelTexts(QPainter& p, const DealState& s) {
  const TableLayout& l = s.m_layout;
  const int W = l.width;
  const int H = l.height;
  for (int seat = 1; seat <= 3; ++seat) {
    const int left = s.m_cardsLeft[seat];
    if (left < 0) continue;
    const QString text =
        Nickname(s.m_player[seat]) + T(QT_TRANSLATE_NOOP("TableRenderer", "\n剩　余: %1")).arg(left);
    QRect r;
    int align = Qt::AlignLeft;
    switch (SeatAt(s, seat)) {
      case 3: r = QRect(QPoint(W - 3 * l.cardW - 10, l.topMargin), QPoint(W - l.sideMargin, l.topMargin + 40));
              align = Qt::AlignRight; break;
      case 1: r = QRect(QPoint(l.sideMargin, l.topMargin), QPoint(3 * l.cardW + 10, l.topMargin + 40)); break;
      default: r = QRect(QPoint(W - 200, H - 120), QPoint(W, H - 80)); break;
    }
    DrawLines(p, r, align, text);
  }
}

}  // namespace

QString InfoBlockText(const DealState& s) {
  static const char* types[] = {QT_TRANSLATE_NOOP("TableRenderer", "游 戏 类 型:\n"),
                                QT_TRANSLATE_NOOP("TableRenderer", "游 戏 类 型:  三人挖坑\n"),
                                QT_TRANSLATE_NOOP("TableRenderer", "游 戏 类 型:  宝鸡挖坑\n")};
  static const char* levels[] = {QT_TRANSLATE_NOOP("TableRenderer", "游 戏 等 级:  \n"),
                                 QT_TRANSLATE_NOOP("TableRenderer", "游 戏 等 级:  初级\n"),
                                 QT_TRANSLATE_NOOP("TableRenderer", "游 戏 等 级:  中级\n"),
                                 QT_TRANSLATE_NOOP("TableRenderer", "游 戏 等 级:  高级\n")};
  QString text;
  text += T(s.m_gameType >= 0 && s.m_gameType <= 2 ? types[s.m_gameType] : types[0]);
  text += T(s.m_gameLevel >= 0 && s.m_gameLevel <= 3 ? levels[s.m_gameLevel] : levels[0]);
  text += s.m_baseScore < 0 ? T(QT_TRANSLATE_NOOP("TableRenderer", "挖 坑 底 分:\n"))
                            : T(QT_TRANSLATE_NOOP("TableRenderer", "挖 坑 底 分:  %1\n")).arg(s.m_baseScore);
  text += s.m_bid > 0 ? T(QT_TRANSLATE_NOOP("TableRenderer", "挖 坑 分 数:  %1\n")).arg(s.m_bid)
                      : T(QT_TRANSLATE_NOOP("TableRenderer", "挖 坑 分 数:\n"));
  text += T(QT_TRANSLATE_NOOP("TableRenderer", "挖 坑 玩 家:  "));
  if (s.m_bidTurns >= 3 && s.m_digger >= 1 && s.m_digger <= 3) text += Nickname(s.m_player[s.m_digger]);
  return text;
}

namespace {

void DrawInfoBlock(QPainter& p, const DealState& s) {
  const TableLayout& l = s.m_layout;
  const int left = l.bottomRowX + 3 * l.step + l.cardW + 10;
  const int top = l.topMargin + (l.cardH - 80) / 2;
  DrawLines(p, QRect(QPoint(left, top), QPoint(left + 300, top + 80)), Qt::AlignLeft, InfoBlockText(s));
}

void DrawHumanStatistics(QPainter& p, const DealState& s) {
  const TableLayout& l = s.m_layout;
  const CARDPLAYER& h = s.Human();
  const QString text = T(QT_TRANSLATE_NOOP("TableRenderer", "总分数: %1\n总局数: %2\n胜局数: %3\n败局数: %4"))
                           .arg(h.totalScore)
                           .arg(h.deals)
                           .arg(h.wins)
                           .arg(h.losses);
  DrawLines(p, QRect(QPoint(l.width - 120, l.height - 80), QPoint(l.width + 80, l.height)), Qt::AlignLeft,
            text);
}

void DrawStatusText(QPainter& p, const DealState& s) {
  const TableLayout& l = s.m_layout;
  DrawLines(p, QRect(QPoint(0, l.height - 70), QPoint(200, l.height + 30)), Qt::AlignHCenter,
            RulesTexts::Status(s.m_infoText));
}

}  // namespace

TableFonts MakeTableFonts() {
  TableFonts f;
  f.info = QFont(QStringList{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
  f.info.setPixelSize(14);
  f.info.setHintingPreference(QFont::PreferFullHinting);
  f.call = QFont(QStringList{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
  f.call.setPixelSize(36);
  f.call.setWeight(QFont::Bold);
  return f;
}

void ComposeTable(QImage& buffer, const DealState& s, const TablePictures& pictures,
                  const TableFonts& fonts) {
  StartFromBackground(buffer, pictures.Background());
  QPainter p(&buffer);
  DrawDiggerMarker(p, s, pictures);
  DrawCards(p, s, pictures);
  p.setRenderHint(QPainter::TextAntialiasing);
  DrawCallBubbles(p, s, fonts);
  p.setFont(fonts.info);
  p.setPen(Qt::white);
  DrawPanelTexts(p, s);
  DrawInfoBlock(p, s);
  p.setPen(StatisticsColor(s.Human().bgColor));
  DrawHumanStatistics(p, s);
  DrawStatusText(p, s);
}
