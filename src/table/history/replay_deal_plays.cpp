/*
 * Links the replay's 本局出牌 check button, its Ctrl+L shortcut and DealPlaysPanel. The button's
 * checked state opens or closes the panel, and the panel unchecks the button when it closes.
 */
#include "table/history/replay_deal_plays.h"

#include <QPushButton>
#include <QShortcut>

#include "table/deal_plays_panel.h"
#include "table/history/replay_dlg.h"

ReplayDealPlays::ReplayDealPlays(CReplayDlg& replay, QWidget* table)
    : QObject(&replay),
      m_replay(replay),
      m_button(new QPushButton(tr("本局出牌"), &replay)),
      m_panel(new DealPlaysPanel(&replay, table)) {
  m_button->setObjectName(QStringLiteral("dealPlays"));
  m_button->setCheckable(true);
  m_button->setAutoDefault(false);
  // The arrow keys and Space stay the replay's.
  m_button->setFocusPolicy(Qt::NoFocus);
  m_button->setToolTip(QStringLiteral("Ctrl+L"));
  auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), &replay);
  // The shortcut toggles the button rather than the panel, so the button and the panel stay in
  // step.
  connect(key, &QShortcut::activated, m_button, &QPushButton::toggle);
  connect(m_button, &QPushButton::toggled, m_panel, &DealPlaysPanel::SetOpen);
  connect(m_panel, &DealPlaysPanel::Closed, m_button, [this] { m_button->setChecked(false); });
  connect(m_panel, &DealPlaysPanel::Shown, this, &ReplayDealPlays::Follow);
}

void ReplayDealPlays::Follow() {
  // A hidden panel is not refilled; it catches up when its Shown signal calls this again.
  if (!m_panel->isVisible()) return;
  m_panel->ShowDeal(&m_replay.Record(), ReplayProgress(m_replay.Replay().frames, m_replay.Step()));
}
