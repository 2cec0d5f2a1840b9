// How the table looks beyond where things are: above the design size it is
// the design table grown, pictures stay sharp on large tables and
// high-density screens, texts keep their contrast with every felt, the
// default back stands out on the default felt, the pack looks like a deck,
// and the call bubbles are outlined whatever typeface draws them.
#include <QAbstractButton>
#include <QFile>
#include <cmath>

#include "flow/deal_start.h"
#include "flow/placement.h"
#include "flow/table_view.h"
#include "rules/dealing.h"
#include "table/avatar_button.h"
#include "table/table_renderer.h"
#include "table/texts/rules_texts.h"
#include "table_fixture.h"
#include "widgets/avatar_icons.h"

namespace {

double Luminance(QRgb c) {
  const auto channel = [](int v) {
    const double x = v / 255.0;
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Mean absolute channel difference of two pictures of one size, 0..255.
double Difference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  for (int j = 0; j < x.height(); ++j)
    for (int i = 0; i < x.width(); ++i) {
      const QRgb p = x.pixel(i, j);
      const QRgb q = y.pixel(i, j);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * x.width() * x.height());
}

bool HaveGamePictures() { return QFile::exists(QStringLiteral(":/hd/CardImg/1001.png")); }

using TableLook = TableWindowTest;

TEST_F(TableLook, AboveTheDesignSizeEverythingGrowsWithTheCards) {
  m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  SeatHuman();
  for (const QSize size : {QSize(1000, 642), QSize(1280, 820), QSize(1680, 1050), QSize(1600, 1000)}) {
    SCOPED_TRACE(size.width());
    ResizeClient(size.width(), size.height());
    const TableLayout& l = m_window->Layout();
    const double s = l.cardH / 119.0;
    // Each size within a pixel or two of the design's, grown (sums of rounded sizes may add up).
    const auto near = [s](int actual, int design) { EXPECT_NEAR(actual, design * s, 2.0) << design; };
    near(m_window->Fonts().info.pixelSize(), 14);
    near(l.lineH, 16);
    near(m_window->Fonts().call.pixelSize(), 36);
    near(m_window->Button(BTN_PLAY)->width(), 74);
    near(m_window->Button(BTN_PLAY)->height(), 28);
    near(m_window->AvatarAt(3)->width(), 72);
    near(m_window->AvatarAt(3)->height(), 78);
    near(l.markerSize, 50);
    near(l.topMargin, 10);
    near(l.sideHandY, 126);
    near(l.sidePlayY - l.cardH, 15);
    near(l.width - m_window->AvatarAt(2)->x(), 200);
    near(l.height - m_window->AvatarAt(2)->y(), 88);
    near(m_window->AvatarAt(1)->y(), 43);
  }
}

TEST_F(TableLook, BelowTheDesignSizeTextsStayLegible) {
  for (const QSize size : {QSize(680, 375), QSize(680, 600), QSize(760, 420)}) {
    ResizeClient(size.width(), size.height());
    EXPECT_GE(m_window->Fonts().info.pixelSize(), 12) << size.width() << "x" << size.height();
    EXPECT_GE(m_window->Layout().lineH, 14);
  }
}

TEST_F(TableLook, CardsComeFromTheFinerPicturesWhereThePlainOnesWouldBeEnlarged) {
  if (!HaveGamePictures()) GTEST_SKIP() << "the game's pictures are not built";
  const QImage plain(QStringLiteral(":/CardImg/1001.png"));
  const QImage fine(QStringLiteral(":/hd/CardImg/1001.png"));
  ASSERT_EQ(fine.size(), plain.size() * 3);
  struct Case {
    QSize client;
    qreal dpr;
  };
  for (const Case c : {Case{{808, 518}, 2.0}, Case{{1680, 1050}, 1.0}, Case{{1680, 1050}, 2.0}}) {
    SCOPED_TRACE(c.client.width() * c.dpr);
    const TableLayout l = ComputeTableLayout(c.client.width(), c.client.height());
    TablePictures pictures;
    pictures.LoadSources();
    pictures.Rebuild(l, 1, 2, c.dpr);
    const QImage card = pictures.Card(0);
    ASSERT_EQ(card.size(), QSize(qRound(l.cardW * c.dpr), qRound(l.cardH * c.dpr)));
    EXPECT_EQ(card.devicePixelRatio(), c.dpr);
    EXPECT_EQ(pictures.Background().size(), QSize(qRound(l.width * c.dpr), qRound(l.height * c.dpr)));
    // Inside the outline the picture is the fine one brought down, not the plain one blown up.
    const QRect middle(card.width() / 4, card.height() / 8, card.width() / 2, card.height() * 3 / 4);
    const QImage fromFine = fine.scaled(card.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).copy(middle);
    const QImage fromPlain = plain.scaled(card.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).copy(middle);
    const QImage drawn = card.copy(middle);
    EXPECT_LT(Difference(drawn, fromFine), Difference(drawn, fromPlain) / 2);
  }
}

TEST_F(TableLook, AvatarsButtonsAndBubblesHaveThePixelsOfTheirSize) {
  if (!HaveGamePictures()) GTEST_SKIP() << "the game's pictures are not built";
  // A large avatar comes from the fine master, not from the plain one enlarged.
  const QPixmap big = AvatarPixmap(3, 292);
  ASSERT_EQ(big.size(), QSize(292, 292));
  const QImage fine = QImage(QStringLiteral(":/hd/avatar/2018.png")).scaled(292, 292, Qt::IgnoreAspectRatio,
                                                                         Qt::SmoothTransformation);
  EXPECT_LT(Difference(big.toImage(), fine), 2.0);

  m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  ResizeClient(1680, 1050);
  const TableLayout& l = m_window->Layout();
  // A table button grown to twice its size shows a picture of its size.
  QAbstractButton* play = m_window->Button(BTN_PLAY);
  const QImage shown = play->grab().toImage();
  EXPECT_EQ(shown.size(), QSize(l.buttonW, l.buttonH));
  // The bubbles are drawn at their size too.
  const TableFonts fonts = MakeTableFonts(l, 2.0);
  EXPECT_EQ(fonts.calls[4].devicePixelRatio(), 2.0);
  EXPECT_GE(fonts.calls[4].height(), 2 * l.callPx);
}

TEST_F(TableLook, CallBubblesAreOutlinedInEveryTypeface) {
  for (const char* family : {"Noto Sans CJK SC", "DejaVu Sans", "No Such Typeface"}) {
    QFont font{QString::fromUtf8(family)};
    font.setPixelSize(36);
    SCOPED_TRACE(family);
    for (int i = 1; i <= CALL_TEXTS; ++i) {
      const QImage bubble = CallPicture(QString::fromUtf8(kCallText[i]), font, 1.0);
      ASSERT_FALSE(bubble.isNull()) << i;
      // Along the middle row, the first and last inked pixels are the dark rim, not the yellow.
      const int y = bubble.height() / 2;
      int first = -1;
      int last = -1;
      for (int x = 0; x < bubble.width(); ++x)
        if (qAlpha(bubble.pixel(x, y)) > 200) {
          if (first < 0) first = x;
          last = x;
        }
      ASSERT_GE(first, 0) << i;
      for (int x : {first, last}) {
        const QColor c = QColor::fromRgba(bubble.pixel(x, y));
        EXPECT_LT(c.value(), 140) << i << " at " << x;
      }
      int yellow = 0;
      for (int x = first; x <= last; ++x) {
        const QColor c = QColor::fromRgba(bubble.pixel(x, y));
        if (c.red() > 230 && c.green() > 230 && c.blue() < 80) ++yellow;
      }
      EXPECT_GT(yellow, 0) << i;
    }
  }
}

TEST_F(TableLook, TextsContrastWithEveryFelt) {
  if (!HaveGamePictures()) GTEST_SKIP() << "the game's pictures are not built";
  SeatHuman();
  TableDeal& s = m_window->Deal();
  for (int seat = 1; seat <= 3; ++seat) s.m_cardsLeft[seat] = 16;
  s.m_status = Note(StatusKind::YOUR_TURN);
  for (int bg = 0; bg < BACKGROUND_COUNT; ++bg) {
    SCOPED_TRACE(bg);
    s.Human().bgColor = bg;
    m_window->ReloadTablePictures();
    DrawnItems drawn;
    QImage buffer;
    ComposeTable(buffer, TableScene{.deal = s}, m_window->Pictures(), m_window->Fonts(), &drawn);
    const QImage& felt = m_window->Pictures().Background();
    for (const DrawnItem& item : drawn) {
      const bool statistics = item.group == "statistics" || item.group == "status";
      if (!statistics && !item.group.startsWith("panel") && item.group != "info") continue;
      const QColor ink = statistics ? StatisticsColor(bg) : QColor(Qt::white);
      // The felt's mean luminance behind the text.
      double sum = 0;
      int n = 0;
      const QRect r = item.rect.intersected(felt.rect());
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++n) sum += Luminance(felt.pixel(x, y));
      ASSERT_GT(n, 0);
      // White clears the usual 4.5 : 1; a tint must do better, or it reads as
      // the felt's own colour.
      EXPECT_GE(Contrast(Luminance(ink.rgb()), sum / n), statistics ? 6.0 : 4.5) << item.group.toStdString();
    }
  }
}

TEST_F(TableLook, TheDefaultBackStandsOutOnTheDefaultFelt) {
  if (!HaveGamePictures()) GTEST_SKIP() << "the game's pictures are not built";
  const CARDPLAYER fresh;
  const TableLayout l = ComputeTableLayout(808, 518);
  TablePictures pictures;
  pictures.LoadSources();
  pictures.Rebuild(l, fresh.bgColor, fresh.cardBack);
  // What a face-down side column shows of each card: a strip 2/3 of a step
  // high, across the card. Most of it stands out from the felt beside it
  // (the old back, a thin white rim around a felt-green field, managed 2/5).
  const QImage back = pictures.Card(BACK_PICTURE).convertToFormat(QImage::Format_ARGB32);
  const QImage& felt = pictures.Background();
  const double feltLuminance = Luminance(felt.pixel(l.sideMargin + l.cardW + 4, l.sideHandY + 80));
  int standing = 0;
  int all = 0;
  for (int y = 2; y < 2 * l.step / 3; ++y)
    for (int x = 4; x < back.width() - 4; ++x, ++all)
      if (Contrast(Luminance(back.pixel(x, y)), feltLuminance) >= 3.0) ++standing;
  EXPECT_GE(standing * 5, all * 3) << standing << " of " << all;
}

TEST_F(TableLook, ThePackShowsPaperEdgesNotABlackBlock) {
  SeatHuman();
  TableDeal& s = m_window->Deal();
  LayOutNewGame(s, *m_window);
  QImage buffer;
  ComposeTable(buffer, TableScene{.deal = s}, m_window->Pictures(), m_window->Fonts());
  const TableLayout& l = m_window->Layout();
  // Across the stacked edges at the pack's left side, halfway down.
  const int y = l.packY + l.cardH / 2;
  int dark = 0;
  const int band = 52 / 4;
  for (int x = l.packX + 1; x < l.packX + band; ++x) dark += Luminance(buffer.pixel(x, y)) < 0.25;
  EXPECT_LE(dark * 2, band) << dark << " dark pixels in the pack's edge";
}

}  // namespace
