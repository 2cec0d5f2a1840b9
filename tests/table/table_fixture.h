// A table window on the offscreen platform with a seated human and nothing
// written to disk.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <memory>

#include "flow/deal_start.h"
#include "players/gbk.h"
#include "players/save_cfg_file.h"
#include "rules/dealing.h"
#include "table/morvel_dlg.h"
#include "table/sound_player.h"
#include "wait_until.h"

// Hears what the window would play.
class RecordingSound : public SoundPlayer {
 public:
  std::vector<std::string> played;
  void Play(const std::string& wavName) override { played.push_back(wavName); }
};

class TableWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CARDPLAYER human;
    SetNickname(human, "Tester");
    human.animFrames = 0;
    human.soundOn = 0;
    m_settings.rosters.m_humanPlayers.Append(human);
    m_window = MakeWindow();
    m_window->show();
    ResizeClient(808, 518);
  }

  // Tests that watch the window from inside give a subclass.
  virtual std::unique_ptr<CMorvelDlg> MakeWindow() {
    return std::make_unique<CMorvelDlg>(m_settings, std::string(), &m_sound);
  }

  void ResizeClient(int w, int h) {
    m_window->ResizeClient(QSize(w, h));
    QApplication::processEvents();
  }

  bool ButtonShown(int id) const { return !m_window->Button(id)->isHidden(); }
  void ClickButton(int id) {
    QAbstractButton* b = m_window->Button(id);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  }

  // Quick opponents that stay in their seats, the human seated, the pack
  // laid out, every pause divided.
  void SeatForQuickDeals(int timeDivisor) {
    for (int index : {0, 1}) {
      m_settings.rosters.m_virtualPlayers.At(index).speed = 100;
      m_settings.rosters.m_virtualPlayers.At(index).randomness = 0;
    }
    m_settings.rosters.m_humanPlayers.At(0).autoChangeVP = 0;
    SeatHuman();
    m_window->SetTimeDivisor(timeDivisor);
    LayOutNewGame(m_window->Deal(), *m_window);
    m_window->RenderTable(0);
  }

  // Seats the human as the new-game dialog would and lays out the pack.
  void SeatHuman() {
    TableDeal& s = m_window->Deal();
    m_settings.rosters.m_currentHuman = 0;
    LoadSeats(m_settings.rosters, s.m_player);
    s.m_gameType = 1;
    s.m_gameLevel = 1;
    s.m_baseScore = 1;
  }

  SettingsData m_settings;
  RecordingSound m_sound;
  std::unique_ptr<CMorvelDlg> m_window;
};
