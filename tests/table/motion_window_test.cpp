// Card motion through the window: f frames show f - 1 truncated steps and
// then the exact target, one render each; and the keys the table ignores.
#include <QTest>

#include "flow/placement.h"
#include "table/avatar_button.h"
#include "table/avatar_motion.h"
#include "table_fixture.h"

namespace {

// Records where card 0 is at every render.
class RecordingWindow : public CMorvelDlg {
 public:
  using CMorvelDlg::CMorvelDlg;
  // One entry per render, holding card 0's position just before the base class draws it;
  // StartLeftOfSlot clears it so that only the renders of the next PlaceCard count.
  std::vector<Point> seen;
  void RenderTable(int mode) override {
    seen.push_back({Deal().m_cardPos[0].x, Deal().m_cardPos[0].y});
    CMorvelDlg::RenderTable(mode);
  }
};

class MotionTest : public TableWindowTest {
 protected:
  // The fixture builds its window through this, so every test here gets a RecordingWindow;
  // m_recording only points at it while m_window owns it.
  std::unique_ptr<CMorvelDlg> MakeWindow() override {
    auto window = std::make_unique<RecordingWindow>(m_settings, std::string(), nullptr);
    m_recording = window.get();
    return window;
  }
  // Puts card 0 `dx` pixels left of its slot in the bottom strip.
  Point StartLeftOfSlot(int dx) {
    TableDeal& s = m_window->Deal();
    // Slot 1 of 4 in the bottom zone, the same arguments the tests then pass to PlaceCard, so the
    // returned point is where the card must land.
    const Point target = ComputeCardTarget(s, 0, ZONE_BOTTOM, 1, 4);
    s.m_cardPos[0].x = target.x - dx;
    s.m_cardPos[0].y = target.y;
    m_recording->seen.clear();
    return target;
  }
  RecordingWindow* m_recording = nullptr;
};

// Worked from the expectation: 7 px over 5 frames gives a step of 7 / 5 = 1 px, so frames 1 to 4
// show t.x-6 to t.x-3, and the fifth frame jumps the remaining 3 px to t.x.
TEST_F(MotionTest, FiveFramesOverSevenPixelsShowFourStepsThenLand) {
  const Point t = StartLeftOfSlot(7);
  m_window->PlaceCard(0, ZONE_BOTTOM, 1, 4, 5);
  const std::vector<Point> expected = {
      {t.x - 6, t.y}, {t.x - 5, t.y}, {t.x - 4, t.y}, {t.x - 3, t.y}, {t.x, t.y}};
  EXPECT_EQ(m_recording->seen, expected);
}

TEST_F(MotionTest, FrameCountsDecideTheRenders) {
  struct Case {
    int frames, dx;
    size_t renders;
  };
  // Zero frames render nothing yet still land the card; one frame renders once; a card already in
  // place (dx 0) still takes all 5 renders; every case ends at the target.
  for (const Case c : {Case{0, 30, 0}, Case{1, 30, 1}, Case{5, 0, 5}, Case{2, 30, 2}}) {
    const Point t = StartLeftOfSlot(c.dx);
    m_window->PlaceCard(0, ZONE_BOTTOM, 1, 4, c.frames);
    EXPECT_EQ(m_recording->seen.size(), c.renders) << c.frames;
    EXPECT_EQ(m_window->Deal().m_cardPos[0].x, t.x);
  }
}

TEST_F(MotionTest, ThePackNeverShowsSteps) {
  TableDeal& s = m_window->Deal();
  s.m_cardPos[0] = {0, 0, 0};
  m_recording->seen.clear();
  // Even with 5 frames asked, a card sent to the pack renders once, already at the pack's corner
  // offset by 2 px.
  m_window->PlaceCard(0, ZONE_PACK, 8, 52, 5);
  ASSERT_EQ(m_recording->seen.size(), 1u);
  EXPECT_EQ(m_recording->seen[0], (Point{s.m_layout.packX + 2, s.m_layout.packY + 2}));
}

TEST_F(TableWindowTest, EnterEscapeAndSpaceDoNothing) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space}) {
    QTest::keyClick(m_window.get(), key);
    QApplication::processEvents();
    EXPECT_TRUE(m_window->isVisible()) << key;
    EXPECT_EQ(m_window->result(), 0) << key;
  }
}

}  // namespace

namespace {

TEST(AvatarBob, StepsTraceTheDiamondThatTheOffsetsDescribe) {
  Point at;
  int value = 0;
  // Summing the moves of 8 ticks from value 0 must give AvatarBobOffset of each new value, so
  // steps and offsets describe one path.
  for (int tick = 0; tick < 8; ++tick) {
    const AvatarTick step = AvatarBobStep(value);
    ASSERT_FALSE(step.stop);
    at.x += step.move.x;
    at.y += step.move.y;
    value = step.nextValue;
    EXPECT_EQ(at, AvatarBobOffset(value)) << tick;
    EXPECT_GE(at.y, 0) << "the avatar never rises above its home";
  }
  for (int acted : {10, 11, 12, 13}) {
    const AvatarTick step = AvatarBobStep(acted);
    EXPECT_TRUE(step.stop);
    EXPECT_EQ(step.nextValue, 0) << "the next turn starts from the first step";
  }
  EXPECT_EQ(AvatarBobStep(-1).nextValue, -1);
  EXPECT_TRUE(AvatarBobStep(-1).stop);
}

TEST_F(TableWindowTest, BobbingAvatarKeepsItsPlaceThroughAResizeAndStopsAtHome) {
  TableDeal& s = m_window->Deal();
  m_window->AvatarAt(2)->show();
  s.m_avatarMotion[SEAT_HUMAN] = 0;
  m_window->StartAvatarTimer(SEAT_HUMAN);
  QTest::qWait(350);
  // The resize moves the home, and the button is expected at the new home plus the offset for the
  // current value.
  ResizeClient(1000, 600);
  const Point home = AvatarHome(s.m_layout, 2);
  const Point offset = AvatarBobOffset(s.m_avatarMotion[SEAT_HUMAN]);
  EXPECT_EQ(m_window->AvatarAt(2)->pos(), QPoint(home.x + offset.x, home.y + offset.y));

  // The next turn comes before the animation has stopped: it starts again
  // from home, not from wherever the button stood.
  s.m_avatarMotion[SEAT_HUMAN] = 0;
  m_window->StartAvatarTimer(SEAT_HUMAN);
  EXPECT_EQ(m_window->AvatarAt(2)->pos(), QPoint(home.x, home.y));

  // Raised by 10, into the acted values the AvatarBob test shows stop the motion and reset it to
  // 0, so the timer ends with the button back at home.
  s.m_avatarMotion[SEAT_HUMAN] += 10;  // the human has acted
  QTest::qWait(400);
  EXPECT_EQ(m_window->AvatarAt(2)->pos(), QPoint(home.x, home.y));
  EXPECT_EQ(s.m_avatarMotion[SEAT_HUMAN], 0);
}

}  // namespace
