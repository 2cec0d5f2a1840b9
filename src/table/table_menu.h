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
};

struct TableMenu {
  QMenuBar* bar = nullptr;
  QHash<int, QAction*> actions;  // by command
  QList<QMenu*> popups;
};

// 游戏, 设置 and 帮助 with their items; the actions carry their command as data.
TableMenu BuildTableMenu(QWidget* parent);
