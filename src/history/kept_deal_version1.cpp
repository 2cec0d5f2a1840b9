/*
 * Takes a text a version-1 file kept and finds the status note it showed. An optional leading
 * nobody-bid line sets the flag and is cut off. The rest must equal one fixed text exactly, or be
 * the waiting frame around a nickname that one of the kept seats has. Anything else yields an
 * empty note.
 */
#include "history/kept_deal_version1.h"

#include "players/gbk.h"

namespace {

// The texts version 1 wrote, word for word.
constexpr char kNobodyBidLine[] = "无人叫分: 首叫者1分挖坑\n";
constexpr char kWaitingBefore[] = "等待\n";
constexpr char kWaitingAfter[] = "\n出牌 ...";

struct FixedText {
  const char* text;
  StatusKind kind;
};
constexpr FixedText kFixedTexts[] = {
    {"点击发牌", StatusKind::CLICK_TO_DEAL},
    {"发牌中...\n每人16张牌\n最后4张是底牌", StatusKind::DEALING},
    {"发牌中...\n每人14张牌\n最后4张是底牌", StatusKind::DEALING},
    {"拿红桃4一方首先叫分\n叫分最高者定为挖坑者\n并获得4张底牌", StatusKind::BIDDING},
    {"拿红桃4者首先出牌.\n请出牌\n单击选择要出的牌\n双击桌面空白处取消选择", StatusKind::KEY_HOLDER_LEADS},
    {"请出牌\n单击选择要出的牌\n双击桌面空白处取消选择", StatusKind::YOUR_TURN},
};

// rfind from position 0 only tests whether the text begins there.
bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

StatusNote StatusOfVersion1(const std::string& text, const KeptDeal& k) {
  StatusNote note;
  std::string rest = text;
  if (StartsWith(rest, kNobodyBidLine)) {
    note.nobodyBid = true;
    // sizeof less one is the byte length without the terminating null.
    rest.erase(0, sizeof kNobodyBidLine - 1);
  }
  for (const FixedText& fixed : kFixedTexts)
    if (rest == fixed.text) {
      note.kind = fixed.kind;
      return note;
    }
  // The waiting text must be longer than its frame, so the name between cannot be empty.
  const std::size_t framing = sizeof kWaitingBefore - 1 + sizeof kWaitingAfter - 1;
  if (rest.size() > framing && StartsWith(rest, kWaitingBefore) && EndsWith(rest, kWaitingAfter)) {
    const std::string name = rest.substr(sizeof kWaitingBefore - 1, rest.size() - framing);
    for (int seat = 1; seat <= 3; ++seat)
      if (NicknameUtf8(k.seats[seat]) == name) {
        note.kind = StatusKind::WAITING;
        note.seat = seat;
        return note;
      }
  }
  // Empty, or not the game's: nothing, rather than a note it never meant.
  return StatusNote();
}
