// The window lays the table out for its client size: card size, anchors,
// both button rows and the avatar buttons.
#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>

#include "flow/table_view.h"
#include "table/avatar_button.h"
#include "table_fixture.h"

namespace {

struct LayoutCase {
  int w, h;
  int cardW, cardH, step, raise, packX, seat3X, bottomRowX, humanHandY;
  // Avatar buttons: the side ones' top, the size, the bottom one's distance from the right and bottom edges.
  int avatarTop, avatarW, avatarH, cornerRight, cornerBottom;
};

class LayoutSizes : public TableWindowTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutSizes, TableButtonsAndAvatarsFollowTheClientSize) {
  const LayoutCase c = GetParam();
  ResizeClient(c.w, c.h);
  ASSERT_EQ(m_window->Canvas()->size(), QSize(c.w, c.h));
  const TableLayout& l = m_window->Layout();
  EXPECT_EQ(l.width, c.w);
  EXPECT_EQ(l.height, c.h);
  EXPECT_EQ(l.cardW, c.cardW);
  EXPECT_EQ(l.cardH, c.cardH);
  EXPECT_EQ(l.step, c.step);
  EXPECT_EQ(l.raise, c.raise);
  EXPECT_EQ(l.packX, c.packX);
  EXPECT_EQ(l.seat3X, c.seat3X);
  EXPECT_EQ(l.bottomRowX, c.bottomRowX);
  EXPECT_EQ(l.humanHandY, c.humanHandY);

  // Both rows sit just above the raised cards: pass, play, hint with 5 px
  // between them; the four bid buttons side by side.
  const QRect play = m_window->Button(BTN_PLAY)->geometry();
  const int top = l.humanHandY - play.height() - l.raise - 5;
  const int actionLeft = (c.w - 3 * play.width() - 6) / 2;
  EXPECT_EQ(m_window->Button(BTN_PASS)->geometry(), QRect(actionLeft, top, play.width(), play.height()));
  EXPECT_EQ(play.topLeft(), QPoint(actionLeft + play.width() + 5, top));
  EXPECT_EQ(m_window->Button(BTN_HINT)->pos(), QPoint(actionLeft + 2 * (play.width() + 5), top));
  const int bidLeft = (c.w - 4 * play.width()) / 2;
  const int bids[] = {BTN_NO_BID, BTN_BID_1, BTN_BID_2, BTN_BID_3};
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(m_window->Button(bids[k])->pos(), QPoint(bidLeft + k * play.width(), top)) << k;

  EXPECT_EQ(m_window->AvatarAt(1)->geometry(), QRect(10, c.avatarTop, c.avatarW, c.avatarH));
  EXPECT_EQ(m_window->AvatarAt(2)->geometry(),
            QRect(c.w - c.cornerRight, c.h - c.cornerBottom, c.avatarW, c.avatarH));
  EXPECT_EQ(m_window->AvatarAt(3)->geometry(), QRect(c.w - 10 - c.avatarW, c.avatarTop, c.avatarW, c.avatarH));
  EXPECT_EQ(m_window->BackBuffer().size(), QSize(c.w, c.h));
}

INSTANTIATE_TEST_SUITE_P(ClientSizes, LayoutSizes,
                         ::testing::Values(LayoutCase{808, 518, 88, 119, 16, 21, 360, 710, 224, 389, 43, 72, 78, 200, 88},
                                           LayoutCase{1200, 518, 88, 119, 16, 21, 556, 1102, 420, 389, 43, 72, 78, 200, 88},
                                           // Below the design size the avatars shrink a little with the texts.
                                           LayoutCase{680, 600, 74, 100, 14, 17, 303, 596, 160, 490, 39, 62, 67, 171, 75}));

TEST_F(TableWindowTest, ButtonsAreTheSizeOfTheirTemplate) {
  for (int id : {BTN_NO_BID, BTN_BID_1, BTN_BID_2, BTN_BID_3, BTN_PLAY, BTN_PASS, BTN_HINT})
    EXPECT_EQ(m_window->Button(id)->size(), QSize(74, 28)) << id;
}

}  // namespace

namespace {

TEST_F(TableWindowTest, WindowSizeLimitsHoldFromTheStart) {
  // No frame on the offscreen platform: the limits are the window's own size.
  EXPECT_EQ(m_window->minimumSize(), QSize(MIN_WINDOW_W, MIN_WINDOW_H));
  EXPECT_EQ(m_window->maximumSize(), QSize(MAX_WINDOW_W, MAX_WINDOW_H));
}

TEST_F(TableWindowTest, MenuFollowsItsEnablingRules) {
  m_window->UpdateMenuState();
  // Nobody at the table yet.
  EXPECT_FALSE(m_window->Action(CMD_DEAL)->isEnabled());
  EXPECT_FALSE(m_window->Action(CMD_OPTIONS)->isEnabled());
  EXPECT_TRUE(m_window->Action(CMD_NEW_GAME)->isEnabled());
  EXPECT_TRUE(m_window->Action(CMD_EXIT)->isEnabled());
  EXPECT_TRUE(m_window->Action(CMD_MANUAL)->isEnabled());

  SeatHuman();
  m_window->UpdateMenuState();
  EXPECT_TRUE(m_window->Action(CMD_DEAL)->isEnabled());
  EXPECT_TRUE(m_window->Action(CMD_OPTIONS)->isEnabled());

  m_window->Deal().m_busy = 1;
  m_window->UpdateMenuState();
  EXPECT_FALSE(m_window->Action(CMD_DEAL)->isEnabled());
  EXPECT_FALSE(m_window->Action(CMD_OPTIONS)->isEnabled());
  EXPECT_FALSE(m_window->Action(CMD_NEW_GAME)->isEnabled());
  EXPECT_TRUE(m_window->Action(CMD_VP_MANAGER)->isEnabled());
  EXPECT_TRUE(m_window->Action(CMD_ABOUT)->isEnabled());
}

}  // namespace

namespace {

// Run by the two-screen test entry (one screen at twice the other's density);
// with one screen there is nowhere to move to.
TEST_F(TableWindowTest, MovingToADenserScreenRedrawsTheTableForIt) {
  if (QGuiApplication::screens().size() < 2) GTEST_SKIP() << "one screen only";
  auto screenOf = [](qreal density) {
    for (QScreen* screen : QGuiApplication::screens())
      if (screen->devicePixelRatio() == density) return screen;
    return static_cast<QScreen*>(nullptr);
  };
  QScreen* plain = screenOf(1.0);
  QScreen* dense = screenOf(2.0);
  ASSERT_TRUE(plain && dense);
  auto moveTo = [&](QScreen* screen) {
    m_window->move(screen->geometry().topLeft() + QPoint(20, 20));
    return WaitUntil([&] { return m_window->BackBuffer().devicePixelRatio() == screen->devicePixelRatio(); }, 5000);
  };

  ASSERT_TRUE(moveTo(plain));
  EXPECT_EQ(m_window->BackBuffer().size(), QSize(808, 518));
  ASSERT_TRUE(moveTo(dense));
  EXPECT_EQ(m_window->BackBuffer().size(), QSize(808 * 2, 518 * 2));
  EXPECT_EQ(m_window->Canvas()->size(), QSize(808, 518));
}

}  // namespace
