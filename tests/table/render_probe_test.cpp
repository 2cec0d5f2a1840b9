// The composed table at probe pixels: rounded corners keep the table, a
// face-down card shows the chosen back, a face-up card its face, and the
// bottom-card strip stays face down until the bidding is over.
#include <gtest/gtest.h>

#include "flow/placement.h"
#include "players/gbk.h"
#include "table/table_pictures.h"
#include "table/table_renderer.h"

namespace {

const QColor TABLE(10, 120, 40);

QImage Solid(int w, int h, const QColor& c) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(c);
  return img;
}

// Each card face and back gets a colour of its own so a pixel tells which
// picture was drawn.
QColor FaceColor(int imageIndex) { return QColor(200, imageIndex * 4, 0); }
QColor BackColor(int back) { return QColor(0, 40, 100 + back * 10); }

class RenderProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 54; ++i) m_pictures.SetSource(FIRST_CARD_PNG + i, Solid(128, 169, FaceColor(i)));
    for (int b = 0; b < CARD_BACKS; ++b) m_pictures.SetSource(FIRST_BACK_PNG + b, Solid(128, 169, BackColor(b)));
    for (int bg = 0; bg < 3; ++bg) m_pictures.SetSource(BackgroundResource(bg), Solid(800, 519, TABLE));
    m_deal.m_layout = ComputeTableLayout(808, 518);
    m_deal.Human().cardBack = 7;
    m_pictures.Rebuild(m_deal.m_layout, m_deal.Human().bgColor, m_deal.Human().cardBack);
  }

  QColor Pixel(int x, int y) { return QColor(m_buffer.pixel(x, y)); }

  void Compose() { ComposeTable(m_buffer, TableScene{.deal = m_deal}, m_pictures, MakeTableFonts()); }

  TableDeal m_deal;
  TablePictures m_pictures;
  QImage m_buffer;
};

TEST_F(RenderProbe, CardsShowFaceOrChosenBackWithRoundedCorners) {
  // Card 5 face up in the human's hand, card 9 face down in seat 3's.
  m_deal.m_handLen[2] = 1;
  m_deal.m_hand[2][0] = 5;
  m_deal.m_cardPos[5] = {300, 380, 1};
  m_deal.m_handLen[3] = 1;
  m_deal.m_hand[3][0] = 9;
  m_deal.m_cardPos[9] = {700, 130, 0};
  Compose();
  const TableLayout& l = m_deal.m_layout;

  EXPECT_EQ(Pixel(300 + l.cardW / 2, 380 + l.cardH / 2), FaceColor(g_cardInfo[5].imageIndex));
  EXPECT_EQ(Pixel(700 + l.cardW / 2, 130 + l.cardH / 2), BackColor(7));
  // Outside the rounded outline the table shows through, at every corner.
  EXPECT_EQ(Pixel(300, 380), TABLE);
  EXPECT_EQ(Pixel(300 + l.cardW - 1, 380), TABLE);
  EXPECT_EQ(Pixel(300, 380 + l.cardH - 1), TABLE);
  EXPECT_EQ(Pixel(300 + l.cardW - 1, 380 + l.cardH - 1), TABLE);
  // Just inside the straight edges the card itself is drawn.
  EXPECT_NE(Pixel(300 + l.cardW / 2, 380 + 3), TABLE);
  EXPECT_EQ(Pixel(299, 380 + l.cardH / 2), TABLE);
}

TEST_F(RenderProbe, BottomStripIsFaceDownUntilTheBiddingIsOver) {
  m_deal.m_shownBottom[0] = 12;
  m_deal.m_cardPos[12].faceUp = 1;  // not consulted for the strip
  const TableLayout& l = m_deal.m_layout;
  const int x = l.bottomRowX + l.cardW / 2;
  const int y = l.topMargin + l.cardH / 2;
  m_deal.m_bidTurns = 2;
  Compose();
  EXPECT_EQ(Pixel(x, y), BackColor(7));
  m_deal.m_bidTurns = 3;
  Compose();
  EXPECT_EQ(Pixel(x, y), FaceColor(g_cardInfo[12].imageIndex));
}

TEST_F(RenderProbe, LaterPilesCoverEarlierOnes) {
  // A hand card drawn over a pack card at the same place wins.
  m_deal.m_pack.count = 1;
  m_deal.m_pack.ids[0] = 20;
  m_deal.m_cardPos[20] = {100, 100, 0};
  m_deal.m_handLen[1] = 1;
  m_deal.m_hand[1][0] = 30;
  m_deal.m_cardPos[30] = {100, 100, 1};
  Compose();
  EXPECT_EQ(Pixel(140, 160), FaceColor(g_cardInfo[30].imageIndex));
}

TEST_F(RenderProbe, MissingPicturesLeaveAPlainCardAndTable) {
  TablePictures empty;
  empty.Rebuild(m_deal.m_layout, 0, 0);
  m_deal.m_handLen[2] = 1;
  m_deal.m_hand[2][0] = 5;
  m_deal.m_cardPos[5] = {300, 380, 1};
  ComposeTable(m_buffer, TableScene{.deal = m_deal}, empty, MakeTableFonts());
  EXPECT_EQ(Pixel(300 + 40, 380 + 60), QColor(Qt::white));
}


TEST_F(RenderProbe, PanelTextsEndAboveTheAvatarButtons) {
  // Each seat's two panel lines sit just above its avatar button, which
  // would cover whatever reached below its top edge.
  for (int seat = 1; seat <= 3; ++seat) {
    ASSERT_EQ(SetNickname(m_deal.m_player[seat], "剩余牌局"), NicknameResult::Ok);
    m_deal.m_cardsLeft[seat] = 16;
  }
  Compose();
  const TableLayout& l = m_deal.m_layout;
  for (int position = 1; position <= 3; ++position) {
    SCOPED_TRACE(position);
    const Point home = AvatarHome(l, position);
    int inked = 0;
    for (int y = home.y; y < home.y + 8; ++y)
      for (int x = home.x; x < home.x + AVATAR_BUTTON_W; ++x)
        if (Pixel(x, y) != TABLE) ++inked;
    EXPECT_EQ(inked, 0) << "panel text under the avatar button";
  }
}

}  // namespace
