// A TableView for tests: records every call toward the table as one line of
// text, answers questions and bids from scripts, and lands cards at their
// computed targets so positions can be checked.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "flow/deal_end_flow.h"
#include "flow/placement.h"
#include "flow/table_view.h"
#include "rules/deal_end.h"
#include "support/shown_words.h"

class RecordingTable : public TableView {
 public:
  explicit RecordingTable(TableDeal& s) : m_state(s) {}

  std::vector<std::string> events;
  // Scripted answers; an empty script answers Yes / bids 0 / "play again" = false.
  std::deque<bool> yesNoAnswers;
  std::deque<int> bids;
  std::deque<bool> dealResultAnswers;
  int pumpResult = PUMP_IDLE;
  int computerTurnStarts = 0;
  int dealResults = 0;
  DealScore lastScore;
  // Runs when the rules hand over to the computer players (e.g. a synchronous driver).
  std::function<void()> onStartComputerTurns;
  // Runs at every pause, so a test can look at the table the player sees then.
  std::function<void(int)> onPause;

  void PlaceCard(int card, int zone, int slot, int slotCount, int frames) override {
    const Point p = ComputeCardTarget(m_state, card, zone, slot, slotCount);
    if (card >= 0 && card < CARD_COUNT) {
      m_state.m_cardPos[card].x = p.x;
      m_state.m_cardPos[card].y = p.y;
    }
    Record("place " + std::to_string(card) + " " + std::to_string(zone) + " " +
           std::to_string(slot) + " " + std::to_string(slotCount) + " " + std::to_string(frames));
  }
  void RenderTable(int mode) override { Record("render " + std::to_string(mode)); }
  void PlaySound(const std::string& wav) override { Record("sound " + wav); }
  void Pause(int ms) override {
    Record("pause " + std::to_string(ms));
    if (onPause) onPause(ms);
  }
  int PumpAndCheckSkip() override { return pumpResult; }
  void ShowButton(int id, bool visible) override {
    m_visible[id] = visible;
    Record("show " + std::to_string(id) + " " + std::to_string(visible));
  }
  void EnableButton(int id, bool enabled) override {
    m_enabled[id] = enabled;
    Record("enable " + std::to_string(id) + " " + std::to_string(enabled));
  }
  bool IsButtonVisible(int id) const override {
    const auto it = m_visible.find(id);
    return it != m_visible.end() && it->second;
  }
  bool IsButtonEnabled(int id) const override {
    const auto it = m_enabled.find(id);
    return it != m_enabled.end() && it->second;
  }
  bool AskYesNo(Question question) override {
    Record("ask " + AskedWords(question));
    if (yesNoAnswers.empty()) return true;
    const bool a = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return a;
  }
  void RefreshAvatarButtons() override { Record("refresh avatars"); }
  void UpdateAvatarTip(int position) override { Record("tip " + std::to_string(position)); }
  void AnimateAvatarChange(int seat) override { Record("avatar change " + std::to_string(seat)); }
  void StartAvatarTimer(int seat) override { Record("avatar timer " + std::to_string(seat)); }
  int ChooseBid(const DealState&, int seat) override {
    int b = 0;
    if (!bids.empty()) {
      b = bids.front();
      bids.pop_front();
    }
    Record("choose bid " + std::to_string(seat) + " -> " + std::to_string(b));
    return b;
  }
  void StartComputerTurns() override {
    ++computerTurnStarts;
    Record("start computer turns");
    if (onStartComputerTurns) onStartComputerTurns();
  }
  bool ShowDealResult() override {
    ++dealResults;
    lastScore = ComputeDealScore(m_state);
    Record("deal result");
    if (dealResultAnswers.empty()) return false;
    const bool again = dealResultAnswers.front();
    dealResultAnswers.pop_front();
    return again;
  }
  void WriteBackSeats() override { Record("write back"); }

  // Events that start with the prefix, in order.
  std::vector<std::string> Matching(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }
  void Clear() { events.clear(); }

 private:
  void Record(std::string e) { events.push_back(std::move(e)); }
  TableDeal& m_state;
  std::map<int, bool> m_visible;
  std::map<int, bool> m_enabled;
};
