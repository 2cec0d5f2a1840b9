#include "table/table_renderer.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "flow/placement.h"
#include "players/gbk.h"
#include "table/texts/rules_texts.h"

namespace {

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
  if (buffer.size() != background.size() || buffer.format() != background.format() ||
      buffer.bytesPerLine() != background.bytesPerLine()) {
    buffer = background.copy();
    return;
  }
  std::memcpy(buffer.bits(), background.constBits(), static_cast<size_t>(background.sizeInBytes()));
  buffer.setDevicePixelRatio(background.devicePixelRatio());
}

bool IsCard(int c) { return c >= 0 && c < CARD_COUNT; }

const QColor kFocusMarkColor(255, 214, 0);

// Keyboard play's mark round the uncovered part of the marked hand card, as
// thick as the table's other marks at its size.
void DrawFocusMark(QImage& table, const TableScene& scene) {
  const TableDeal& s = scene.deal;
  const int i = scene.focusEntry;
  const int n = std::clamp(s.m_handLen[SEAT_HUMAN], 0, MAX_HAND);
  if (i < 0 || i >= n) return;
  const int card = s.m_hand[SEAT_HUMAN][i];
  if (!IsCard(card)) return;
  const TableLayout& l = s.m_layout;
  const CardPos& pos = s.m_cardPos[card];
  // The part of the card that its right neighbour leaves uncovered.
  const int width = i == n - 1 ? l.cardW : std::max(l.step, 6);
  const qreal pen = std::max(3, ScaleUi(l, 3));
  const qreal radius = ScaleUi(l, 4);
  QPainter p(&table);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kFocusMarkColor, pen));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(pos.x + pen / 2, pos.y + pen / 2, width - pen, l.cardH - pen), radius, radius);
}

// Draws and, when asked, lists what was drawn.
class Composer {
 public:
  Composer(QImage& buffer, const TableScene& scene, const TablePictures& pics, const TableFonts& fonts,
           DrawnItems* drawn)
      : m_p(&buffer),
        m_scene(scene),
        m_s(scene.deal),
        m_l(scene.deal.m_layout),
        m_pics(pics),
        m_fonts(fonts),
        m_drawn(drawn),
        m_humanStatistics(scene.humanStatistics),
        m_tracker(scene.tracker) {}

  void Run();

 private:
  void Report(const QString& group, const QRect& r, const QString& text = QString(), const QRect& index = QRect()) {
    if (m_drawn) m_drawn->push_back({group, r, text, index});
  }
  void DrawCardAt(const QString& group, const QImage& picture, int x, int y, bool face) {
    m_p.drawImage(x, y, picture);
    Report(group, QRect(x, y, m_l.cardW, m_l.cardH), QString(), face ? QRect(x, y, m_l.indexW, m_l.indexH) : QRect());
  }
  void DrawCard(const QString& group, int c) {
    if (!IsCard(c)) return;
    const CardPos& pos = m_s.m_cardPos[c];
    DrawCardAt(group, m_pics.Card(pos.faceUp ? g_cardInfo[c].imageIndex : BACK_PICTURE), pos.x, pos.y, pos.faceUp);
  }
  void DrawDiggerMarker();
  void DrawTracker();
  void DrawCards();
  void DrawCallBubbles();
  void DrawPanelTexts();
  void DrawHumanPanel();
  int DrawInfoBlock();
  void DrawHumanStatistics();
  bool IsNickname(const QString& line) const;
  void DrawStatusText();
  // One line of a panel text in the line box at `top`: `x` is its left edge.
  void DrawLine(const QString& group, int x, int top, const QString& text);
  // A line's advance in the panel font, measured once.
  int Width(const QString& text) const;
  // The line drawn in the pen's colour, from the cache when it was drawn before.
  const TableFonts::Line& Drawn(const QString& text, const QColor& color) const;
  QString Fit(const QString& text, int width) const {
    return Width(text) <= width ? text : m_fonts.infoMetrics.elidedText(text, Qt::ElideRight, std::max(0, width));
  }
  // The span [left, right) of the human's cards whose rows meet the band [top, bottom).
  bool HumanCardsSpan(int top, int bottom, int& left, int& right) const;
  // Left edge of the right side's hand where it reaches below `top`; the
  // corner's right edge where it does not.
  int RightHandLeftBelow(int top) const;

  QPainter m_p;
  const TableScene& m_scene;
  const TableDeal& m_s;
  const TableLayout& m_l;
  const TablePictures& m_pics;
  const TableFonts& m_fonts;
  DrawnItems* m_drawn;
  bool m_humanStatistics;
  const TrackerView* m_tracker;
};

void Composer::Run() {
  DrawDiggerMarker();
  DrawTracker();
  DrawCards();
  DrawCallBubbles();
  m_p.setRenderHint(QPainter::TextAntialiasing);
  m_p.setFont(m_fonts.info);
  m_p.setPen(Qt::white);
  DrawPanelTexts();
  DrawHumanPanel();
  if (m_humanStatistics) {
    m_p.setPen(StatisticsColor(m_s.Human().bgColor));
    DrawHumanStatistics();
  }
  DrawStatusText();
}

void Composer::DrawDiggerMarker() {
  if (m_s.m_digger < 1 || m_s.m_digger > 3) return;
  const QImage& marker = m_pics.DiggerMarker(m_s.m_bid);
  if (marker.isNull()) return;
  const Rect r = DiggerMarkerRect(m_l, SeatAt(m_s, m_s.m_digger));
  m_p.drawImage(r.x, r.y, marker);
  Report(QStringLiteral("marker"), QRect(r.x, r.y, r.w, r.h));
}

void Composer::DrawTracker() {
  const FeltTracker& strip = m_fonts.tracker;
  if (!m_tracker || strip.band.isEmpty()) return;
  // Under the cards, so that a card in flight passes over it.
  m_p.drawImage(strip.band.topLeft(), FeltTrackerPicture(strip, *m_tracker, m_fonts.devicePixelRatio));
  if (!m_drawn) return;
  const QString group = QStringLiteral("tracker");
  Report(group, strip.band);
  const QFontMetrics fm(strip.font);
  const int baseline = strip.band.top() + strip.baseline;
  for (int i = 0; i < TRACKER_FACES; ++i) {
    const int x = strip.band.left() + FeltTrackerCellX(strip, i) + strip.pad;
    const QString face = TrackerFaceLabel(i);
    const QString count = FeltTrackerCount(*m_tracker, i);
    const int countX = strip.band.left() + FeltTrackerBadgeX(strip, i) + strip.badgePad +
                       (strip.countW - fm.horizontalAdvance(count)) / 2;
    const int badgeX = strip.band.left() + FeltTrackerBadgeX(strip, i);
    Report(group, fm.tightBoundingRect(face).translated(x, baseline), face);
    Report(group, QRect(badgeX, strip.band.top(), strip.countW + 2 * strip.badgePad, strip.band.height()));
    Report(group, fm.tightBoundingRect(count).translated(countX, baseline), count);
  }
}

void Composer::DrawCards() {
  const QString pack = QStringLiteral("pack");
  const int packCount = std::min(m_s.m_pack.count, CARD_COUNT);
  for (int i = 0; i < packCount; ++i) {
    const int c = m_s.m_pack.ids[i];
    if (!IsCard(c)) continue;
    // Below the top card, the pack shows the paper edges of a real deck.
    const CardPos& pos = m_s.m_cardPos[c];
    if (i + 1 < packCount && !pos.faceUp)
      DrawCardAt(pack, m_pics.PackEdge(i / 4), pos.x, pos.y, false);
    else
      DrawCard(pack, c);
  }
  // The bottom cards as shown to everybody: face down until the bidding is over.
  const QString bottom = QStringLiteral("bottom");
  for (int i = 0; i < 4; ++i) {
    const int c = m_s.m_shownBottom[i];
    if (!IsCard(c)) continue;
    const bool face = m_s.m_bidTurns >= 3;
    DrawCardAt(bottom, m_pics.Card(face ? g_cardInfo[c].imageIndex : BACK_PICTURE), m_l.bottomRowX + i * m_l.step,
               m_l.topMargin, face);
  }
  for (int i = 0; i < m_s.m_bottomCount && i < 4; ++i) DrawCard(bottom, m_s.m_bottom[i]);
  for (int seat = 1; seat <= 3; ++seat) {
    const PlayedCards& played = m_s.m_lastPlay[seat];
    const QString group = QStringLiteral("play %1").arg(seat);
    for (int i = 0; i < played.count && i < MAX_HAND; ++i) DrawCard(group, played.cards[i]);
  }
  for (int seat = 1; seat <= 3; ++seat) {
    const QString group = QStringLiteral("hand %1").arg(seat);
    for (int i = 0; i < m_s.m_handLen[seat] && i < MAX_HAND; ++i) DrawCard(group, m_s.m_hand[seat][i]);
  }
}

void Composer::DrawCallBubbles() {
  const Sides sides = ColumnSides(m_l);
  for (int seat = 1; seat <= 3; ++seat) {
    const int count = m_s.m_lastPlay[seat].count;
    if (count >= 0 || -count > CALL_TEXTS) continue;
    const QImage& bubble = m_fonts.calls[-count];
    if (bubble.isNull()) continue;
    QRect r;
    // Beside the side's hand, however wide it lies.
    const int beyondHand = SideHandWidth(m_s, seat) - m_l.cardW + ScaleGap(m_l, 10);
    switch (SeatAt(m_s, seat)) {
      case 1: r = QRect(QPoint(sides.left + m_l.cardW + beyondHand, m_l.sidePlayY),
                        QPoint(m_l.width / 2, m_l.sidePlayY + m_l.cardH)); break;
      case 3: r = QRect(QPoint(m_l.width / 2, m_l.sidePlayY),
                        QPoint(sides.right - beyondHand, m_l.sidePlayY + m_l.cardH)); break;
      default: r = QRect(QPoint(sides.left + m_l.cardW + ScaleGap(m_l, 100), m_l.humanPlayY),
                         QPoint(sides.right - ScaleGap(m_l, 100), m_l.humanPlayY + m_l.cardH)); break;
    }
    const QSize size = bubble.deviceIndependentSize().toSize();
    const QRect at(QPoint(r.center().x() - size.width() / 2, r.center().y() - size.height() / 2), size);
    m_p.drawImage(at.topLeft(), bubble);
    Report(QStringLiteral("bubble %1").arg(seat), at);
  }
}

void Composer::DrawLine(const QString& group, int x, int top, const QString& text) {
  if (text.isEmpty()) return;
  const QFontMetrics& fm = m_fonts.infoMetrics;
  // Centred in its line box, as a one-line text aligned to the middle; a
  // font box taller than the line rounds upward.
  const int baseline = top + static_cast<int>(std::floor((m_l.lineH - fm.height()) / 2.0)) + fm.ascent();
  const TableFonts::Line& line = Drawn(text, m_p.pen().color());
  m_p.drawImage(QPoint(x, baseline) + line.offset, line.picture);
  if (m_drawn) Report(group, fm.tightBoundingRect(text).translated(x, baseline), text);
}

int Composer::Width(const QString& text) const {
  QHash<QString, int>& widths = *m_fonts.widths;
  auto it = widths.find(text);
  if (it == widths.end()) {
    if (widths.size() > 512) widths.clear();
    it = widths.insert(text, m_fonts.infoMetrics.horizontalAdvance(text));
  }
  return *it;
}

const TableFonts::Line& Composer::Drawn(const QString& text, const QColor& color) const {
  // Blending a kept picture of the line costs a fraction of setting its glyphs again.
  QHash<QString, TableFonts::Line>& drawn = *m_fonts.lines;
  const QString key = QString::number(color.rgba(), 16) + QLatin1Char(' ') + text;
  auto it = drawn.find(key);
  if (it == drawn.end()) {
    if (drawn.size() > 512) drawn.clear();
    const QFontMetrics& fm = m_fonts.infoMetrics;
    const QRect ink = fm.boundingRect(text);
    const QRect box(QPoint(std::min(0, ink.left()) - 1, -fm.ascent()),
                    QPoint(std::max(Width(text), ink.right()) + 1, fm.descent()));
    const qreal dpr = m_fonts.devicePixelRatio;
    TableFonts::Line line{QImage((QSizeF(box.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied),
                          box.topLeft()};
    line.picture.setDevicePixelRatio(dpr);
    line.picture.fill(Qt::transparent);
    QPainter p(&line.picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(m_fonts.info);
    p.setPen(color);
    p.drawText(-box.topLeft(), text);
    p.end();
    it = drawn.insert(key, line);
  }
  return *it;
}

QString Nickname(const CARDPLAYER& p) { return QString::fromStdString(NicknameUtf8(p)); }

QString CardsLeftLine(int left) { return T(QT_TRANSLATE_NOOP("TableRenderer", "剩　余: %1")).arg(left); }

void Composer::DrawPanelTexts() {
  const int infoRight = DrawInfoBlock();
  const int top = m_l.topMargin;
  for (int seat = 1; seat <= 3; ++seat) {
    const int left = m_s.m_cardsLeft[seat];
    const int position = SeatAt(m_s, seat);
    if (left < 0 || position == 2) continue;
    const QString group = QStringLiteral("panel %1").arg(position);
    const QString lines[2] = {Nickname(m_s.m_player[seat]), CardsLeftLine(left)};
    if (position == 1) {
      // Left-aligned at the margin, up to the bottom cards at the top.
      const int room = m_l.bottomRowX - m_l.gap - m_l.sideMargin;
      for (int i = 0; i < 2; ++i) DrawLine(group, m_l.sideMargin, top + i * m_l.lineH, Fit(lines[i], room));
    } else {
      // Right-aligned at the margin, up to the information block.
      const int right = m_l.width - m_l.sideMargin;
      const int room = right - std::max(infoRight + m_l.gap, m_l.width / 2);
      for (int i = 0; i < 2; ++i) {
        const QString text = Fit(lines[i], room);
        DrawLine(group, right - Width(text), top + i * m_l.lineH, text);
      }
    }
  }
}

bool Composer::HumanCardsSpan(int top, int bottom, int& left, int& right) const {
  bool any = false;
  const auto take = [&](int c) {
    if (!IsCard(c)) return;
    const CardPos& p = m_s.m_cardPos[c];
    if (p.y >= bottom || p.y + m_l.cardH <= top) return;
    left = any ? std::min(left, p.x) : p.x;
    right = any ? std::max(right, p.x + m_l.cardW) : p.x + m_l.cardW;
    any = true;
  };
  for (int i = 0; i < m_s.m_handLen[SEAT_HUMAN] && i < MAX_HAND; ++i) take(m_s.m_hand[SEAT_HUMAN][i]);
  const PlayedCards& played = m_s.m_lastPlay[SEAT_HUMAN];
  for (int i = 0; i < played.count && i < MAX_HAND; ++i) take(played.cards[i]);
  return any;
}

int Composer::RightHandLeftBelow(int top) const {
  int left = m_l.cornerRight + m_l.gap;
  const int seat = SeatAt(m_s, 3);
  for (int i = 0; i < m_s.m_handLen[seat] && i < MAX_HAND; ++i) {
    const int c = m_s.m_hand[seat][i];
    if (IsCard(c) && m_s.m_cardPos[c].y + m_l.cardH > top) left = std::min(left, m_s.m_cardPos[c].x);
  }
  return left;
}

void Composer::DrawHumanPanel() {
  const int left = m_s.m_cardsLeft[SEAT_HUMAN];
  if (left < 0) return;
  const int top = HumanPanelTop(m_l);
  const int bottom = top + 2 * m_l.lineH;
  // Between the human's cards and the right column where they reach this
  // high; a long nickname moves the two lines left before it is shortened.
  int lowest = m_l.sideMargin;
  int cardsLeft = 0;
  int cardsRight = 0;
  if (HumanCardsSpan(top, bottom, cardsLeft, cardsRight)) lowest = cardsRight + m_l.gap;
  const int highest = std::min(RightHandLeftBelow(top) - m_l.gap, m_l.cornerRight);
  const QString name = Fit(Nickname(m_s.m_player[SEAT_HUMAN]), highest - lowest);
  const QString count = CardsLeftLine(left);
  const int width = std::max(Width(name), Width(count));
  const int x = std::max(lowest, std::min(m_l.cornerX, highest - width));
  const QString group = QStringLiteral("panel 2");
  DrawLine(group, x, top, name);
  DrawLine(group, x, top + m_l.lineH, count);
}

}  // namespace

QString InfoBlockText(const TableDeal& s) {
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

int Composer::DrawInfoBlock() {
  // Up to the right digger marker, which sits level with the lower lines.
  const Rect block = InfoBlockRect(m_l);
  const int left = block.x;
  const int top = block.y;
  const int room = block.w;
  const QStringList lines = InfoBlockText(m_s).split(QLatin1Char('\n'));
  // The right edge of the lines level with the right panel text.
  int panelRight = 0;
  const int panelBottom = m_l.topMargin + 2 * m_l.lineH;
  for (int i = 0; i < lines.size(); ++i) {
    const QString text = Fit(lines[i], room);
    const int lineTop = top + i * m_l.lineH;
    DrawLine(QStringLiteral("info"), left, lineTop, text);
    if (lineTop < panelBottom) panelRight = std::max(panelRight, left + Width(text));
  }
  return panelRight;
}

void Composer::DrawHumanStatistics() {
  const CARDPLAYER& h = m_s.Human();
  const QStringList lines = T(QT_TRANSLATE_NOOP("TableRenderer", "总分数: %1\n总局数: %2\n胜局数: %3\n败局数: %4"))
                                .arg(h.totalScore)
                                .arg(h.deals)
                                .arg(h.wins)
                                .arg(h.losses)
                                .split(QLatin1Char('\n'));
  int width = 0;
  for (const QString& line : lines) width = std::max(width, Width(line));
  // Right of the human's avatar; a long number moves the block left.
  const int avatarRight = AvatarHome(m_l, 2).x + m_l.avatarW + m_l.gap;
  const int right = m_l.cornerRight;
  const int x = std::max(avatarRight, std::min(m_l.cornerX + ScaleUi(m_l, 80), right - width));
  const int top = m_l.height - ScaleUi(m_l, 80);
  for (int i = 0; i < lines.size(); ++i)
    DrawLine(QStringLiteral("statistics"), x, top + i * m_l.lineH, Fit(lines[i], right - x));
}

bool Composer::IsNickname(const QString& line) const {
  for (int seat = 1; seat <= 3; ++seat)
    if (line == Nickname(m_s.m_player[seat])) return true;
  return false;
}

void Composer::DrawStatusText() {
  const QStringList lines = ShownStatusText(m_scene).split(QLatin1Char('\n'));
  const int n = static_cast<int>(lines.size());
  // Up to three lines at their usual place; a fourth moves them up, clear of the felt's rim.
  const int top = std::max(m_l.statusY, std::min(m_l.height - ScaleUi(m_l, 70),
                                                 m_l.height - m_l.sideMargin - m_l.gap - n * m_l.lineH));
  const int bottom = top + n * m_l.lineH;
  // Centred in its box under (or beside) the left column, clear of the human's cards.
  int right = m_l.width / 2;
  int cardsLeft = 0;
  int cardsRight = 0;
  if (HumanCardsSpan(top, bottom, cardsLeft, cardsRight)) right = cardsLeft - m_l.gap;
  // Inside the felt's rim, in line with the left column's cards.
  const int margin = m_l.statusX > 0 ? 0 : m_l.sideMargin;
  const int left = m_l.statusX + margin;
  const int boxRight = std::min(m_l.statusX + ScaleUi(m_l, 200), right);
  for (int i = 0; i < lines.size(); ++i) {
    // A nickname on a line of its own (the winners) is shortened to the box
    // rather than run across the table; the rules' texts may use the room beside it.
    const QString text = Fit(lines[i], (IsNickname(lines[i]) ? boxRight : right) - left);
    const int width = Width(text);
    const int x = std::max(left, std::min(m_l.statusX + (boxRight - m_l.statusX - width) / 2, right - width));
    DrawLine(QStringLiteral("status"), x, top + i * m_l.lineH, text);
  }
}

}  // namespace

QFont PanelFont(int pixels) {
  QFont f(QStringList{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
  f.setPixelSize(std::max(1, pixels));
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

QImage CallPicture(const QString& text, const QFont& font, qreal dpr) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const qreal rim = std::max(2.0, font.pixelSize() / 9.0);
  const QRectF ink = path.boundingRect().adjusted(-rim, -rim, rim, rim);
  const QSize size(static_cast<int>(std::ceil(ink.width())), static_cast<int>(std::ceil(ink.height())));
  QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(-ink.topLeft());
  p.strokePath(path, QPen(CALL_OUTLINE, 2 * rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.fillPath(path, CALL_COLOR);
  return img;
}

TableFonts MakeTableFonts() { return MakeTableFonts(ComputeTableLayout(DESIGN_WIDTH, DESIGN_HEIGHT), 1.0); }

TableFonts MakeTableFonts(const TableLayout& layout, qreal devicePixelRatio) {
  TableFonts f;
  f.info = PanelFont(layout.infoPx);
  f.infoMetrics = QFontMetrics(f.info);
  f.devicePixelRatio = devicePixelRatio;
  f.tracker = PlaceFeltTracker(layout);
  // A rounded cartoon face where one is installed, else a bold sans.
  f.call = QFont(QStringList{QStringLiteral("方正卡通简体"), QStringLiteral("FZKaTong-M19S"), QStringLiteral("Noto Sans CJK SC"),
                             QStringLiteral("WenQuanYi Zen Hei")});
  f.call.setPixelSize(std::max(1, layout.callPx));
  f.call.setWeight(QFont::Bold);
  for (int i = 1; i <= CALL_TEXTS; ++i) f.calls[i] = CallPicture(RulesTexts::Call(i), f.call, devicePixelRatio);
  return f;
}

QString ShownStatusText(const TableScene& scene) {
  if (!scene.caption.isEmpty()) return scene.caption;
  return RulesTexts::Status(scene.deal.m_status, scene.deal, scene.autoPlay);
}

void ComposeTable(QImage& buffer, const TableScene& scene, const TablePictures& pictures, const TableFonts& fonts,
                  DrawnItems* drawn) {
  StartFromBackground(buffer, pictures.Background());
  Composer(buffer, scene, pictures, fonts, drawn).Run();
  DrawFocusMark(buffer, scene);
}
