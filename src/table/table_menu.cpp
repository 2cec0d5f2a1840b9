#include "table/table_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

struct Item {
  const char* text;  // nullptr: a separator
  int command;
};

void AddPopup(TableMenu& menu, const char* title, std::initializer_list<Item> items) {
  QMenu* popup = menu.bar->addMenu(QString::fromUtf8(title));
  menu.popups.append(popup);
  for (const Item& item : items) {
    if (!item.text) {
      popup->addSeparator();
      continue;
    }
    QAction* action = popup->addAction(QString::fromUtf8(item.text));
    action->setData(item.command);
    menu.actions.insert(item.command, action);
  }
}

}  // namespace

TableMenu BuildTableMenu(QWidget* parent) {
  TableMenu menu;
  menu.bar = new QMenuBar(parent);
  AddPopup(menu, "游戏(&N)",
           {{"新游戏(&N)...", CMD_NEW_GAME}, {"开局(&S)", CMD_DEAL}, {nullptr, 0}, {"退出(&X)", CMD_EXIT}});
  AddPopup(menu, "设置(&S)",
           {{"选项(&O)...", CMD_OPTIONS},
            {"虚拟玩家管理(&V)...", CMD_VP_MANAGER},
            {"电脑不看牌(&F)", CMD_FAIR_COMPUTERS}});
  AddPopup(menu, "帮助(&H)",
           {{"用户手册(&M)", CMD_MANUAL},
            {nullptr, 0},
            {"查看新版本(&N)...", CMD_NEW_VERSION},
            {"关于(&A)...", CMD_ABOUT}});
  return menu;
}
