// The table window's menu bar: its pop-ups, items and command numbers.
#pragma once

#include <QHash>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

enum MenuCommand : int {
  CMD_DEAL = 32773,
  CMD_REVEAL = 32776,
  CMD_ABOUT = 32778,
  CMD_NEW_GAME = 32781,
  CMD_OPTIONS = 32782,
  CMD_EXIT = 32784,
  CMD_MANUAL = 32785,
  CMD_VP_MANAGER = 32792,
  CMD_NEW_VERSION = 32808,
  CMD_FAIR_COMPUTERS = 32840,
  CMD_FAIR_WEAK = 32841,
  CMD_FAIR_STANDARD = 32842,
  CMD_FAIR_STRONG = 32843,
  CMD_LANGUAGE_AUTO = 32850,
  CMD_LANGUAGE_CHINESE = 32851,
  CMD_LANGUAGE_ENGLISH = 32852,
  CMD_AUTO_PLAY = 32860,
  CMD_CARD_TRACKER = 32861,
  CMD_HISTORY = 32900,
  CMD_STATISTICS = 32901,
  CMD_DEAL_PLAYS = 32902,
  CMD_REVIEW_LAST = 32903,
  CMD_NETWORK = 32904,
  CMD_NETWORK_LEAVE = 32905,
  CMD_CHAT_FIRST = 32910,  // the quick phrases, CMD_CHAT_FIRST + 0..7
};

struct TableMenu {
  QMenuBar* bar = nullptr;
  QHash<int, QAction*> actions;  // by command
  QList<QMenu*> popups;
  QMenu* fairStrength = nullptr;  // 设置 → 电脑强度
  QMenu* chat = nullptr;          // 游戏 → 快捷短语
};

inline constexpr int CHAT_PHRASES = 8;
// A quick phrase said at a networked table, in the shown language.
QString ChatPhrase(int phrase);

// 游戏, 设置 (with its 电脑强度 and 语言 sub-menus) and 帮助 with their items, in the shown
// language; the actions carry their command as data.
TableMenu BuildTableMenu(QWidget* parent);
