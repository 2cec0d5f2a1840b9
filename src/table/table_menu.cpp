/*
 * Builds the table window's menu bar from lists of translatable texts and command numbers: each
 * pop-up is added to the bar and appended to `popups`, and each item becomes an action that
 * carries its command as data and is filed under that command in `actions`. The sub-menus are
 * added afterwards by index into `popups`, so the order of the three AddPopup calls fixes that 游戏
 * is 0 and 设置 is 1. ChatPhrase reads the same phrase table that the 快捷短语 sub-menu is built from.
 */
#include "table/table_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <iterator>

namespace {

// One menu line: a text marked for translation and the command that its action carries.
struct Item {
  const char* text;  // nullptr: a separator
  int command;
};

// The protocol's quick phrases 0..7, in its order.
const char* const kChatPhrases[] = {
    QT_TRANSLATE_NOOP("TableMenu", "你好"),     QT_TRANSLATE_NOOP("TableMenu", "快点吧"),
    QT_TRANSLATE_NOOP("TableMenu", "好牌!"),    QT_TRANSLATE_NOOP("TableMenu", "哈哈"),
    QT_TRANSLATE_NOOP("TableMenu", "不好意思"), QT_TRANSLATE_NOOP("TableMenu", "再来一局"),
    QT_TRANSLATE_NOOP("TableMenu", "谢谢"),     QT_TRANSLATE_NOOP("TableMenu", "再见")};
// Keeps the table and CHAT_PHRASES the same length, so neither the loop in BuildTableMenu nor the
// range check in ChatPhrase reads past it.
static_assert(std::size(kChatPhrases) == CHAT_PHRASES);

// QT_TRANSLATE_NOOP only marks a text for extraction and leaves the source text, so the
// translation in the TableMenu context is looked up here, when the menu is built.
QString Shown(const char* text) { return QCoreApplication::translate("TableMenu", text); }

void AddItems(TableMenu& menu, QMenu* popup, std::initializer_list<Item> items) {
  for (const Item& item : items) {
    if (!item.text) {
      popup->addSeparator();
      continue;
    }
    QAction* action = popup->addAction(Shown(item.text));
    action->setData(item.command);
    // Separators get no entry; a second item with the same command would replace the first one
    // here, since QHash::insert overwrites.
    menu.actions.insert(item.command, action);
  }
}

void AddPopup(TableMenu& menu, const char* title, std::initializer_list<Item> items) {
  QMenu* popup = menu.bar->addMenu(Shown(title));
  menu.popups.append(popup);
  AddItems(menu, popup, items);
}

}  // namespace

TableMenu BuildTableMenu(QWidget* parent) {
  TableMenu menu;
  menu.bar = new QMenuBar(parent);
  AddPopup(menu, QT_TRANSLATE_NOOP("TableMenu", "游戏(&N)"),
           {{QT_TRANSLATE_NOOP("TableMenu", "新游戏(&N)..."), CMD_NEW_GAME},
            {QT_TRANSLATE_NOOP("TableMenu", "开局(&S)"), CMD_DEAL},
            {QT_TRANSLATE_NOOP("TableMenu", "网络对战(&W)..."), CMD_NETWORK},
            {QT_TRANSLATE_NOOP("TableMenu", "离开网络牌桌(&Q)"), CMD_NETWORK_LEAVE},
            {QT_TRANSLATE_NOOP("TableMenu", "托管(&A)"), CMD_AUTO_PLAY},
            {QT_TRANSLATE_NOOP("TableMenu", "本局出牌(&L)"), CMD_DEAL_PLAYS},
            {nullptr, 0},
            {QT_TRANSLATE_NOOP("TableMenu", "牌局记录(&H)..."), CMD_HISTORY},
            {QT_TRANSLATE_NOOP("TableMenu", "统计(&T)..."), CMD_STATISTICS},
            {QT_TRANSLATE_NOOP("TableMenu", "复盘上一局(&V)..."), CMD_REVIEW_LAST},
            {nullptr, 0},
            {QT_TRANSLATE_NOOP("TableMenu", "退出(&X)"), CMD_EXIT}});
  AddPopup(menu, QT_TRANSLATE_NOOP("TableMenu", "设置(&S)"),
           {{QT_TRANSLATE_NOOP("TableMenu", "选项(&O)..."), CMD_OPTIONS},
            {QT_TRANSLATE_NOOP("TableMenu", "虚拟玩家管理(&V)..."), CMD_VP_MANAGER},
            {QT_TRANSLATE_NOOP("TableMenu", "电脑不看牌(&F)"), CMD_FAIR_COMPUTERS},
            {QT_TRANSLATE_NOOP("TableMenu", "记牌器(&R)"), CMD_CARD_TRACKER}});
  AddPopup(menu, QT_TRANSLATE_NOOP("TableMenu", "帮助(&H)"),
           {{QT_TRANSLATE_NOOP("TableMenu", "用户手册(&M)"), CMD_MANUAL},
            {nullptr, 0},
            {QT_TRANSLATE_NOOP("TableMenu", "查看新版本(&N)..."), CMD_NEW_VERSION},
            {QT_TRANSLATE_NOOP("TableMenu", "关于(&A)..."), CMD_ABOUT}});
  // 设置 → 语言, after whatever else 设置 offers.
  QMenu* language = menu.popups[1]->addMenu(Shown(QT_TRANSLATE_NOOP("TableMenu", "语言(&L)")));
  // Index 3 of `popups`, after the three top-level pop-ups.
  menu.popups.append(language);
  AddItems(menu, language,
           {{QT_TRANSLATE_NOOP("TableMenu", "自动(&A)"), CMD_LANGUAGE_AUTO},
            {QT_TRANSLATE_NOOP("TableMenu", "中文(&C)"), CMD_LANGUAGE_CHINESE},
            {QT_TRANSLATE_NOOP("TableMenu", "English(&E)"), CMD_LANGUAGE_ENGLISH}});
  // 设置 → 电脑强度, beside 电脑不看牌: how well the fair computer players play.
  QMenu* strength = new QMenu(Shown(QT_TRANSLATE_NOOP("TableMenu", "电脑强度(&G)")), menu.popups[1]);
  // Inserted before the 记牌器 action, so 电脑强度 sits between 电脑不看牌 and 记牌器; the lookup needs the 设置
  // items to be added first.
  menu.popups[1]->insertMenu(menu.actions.value(CMD_CARD_TRACKER), strength);
  menu.popups.append(strength);
  menu.fairStrength = strength;
  AddItems(menu, strength,
           {{QT_TRANSLATE_NOOP("TableMenu", "较弱(&W)"), CMD_FAIR_WEAK},
            {QT_TRANSLATE_NOOP("TableMenu", "标准(&N)"), CMD_FAIR_STANDARD},
            {QT_TRANSLATE_NOOP("TableMenu", "最强(&B)"), CMD_FAIR_STRONG}});
  // 游戏 → 快捷短语, after 离开网络牌桌: said at a networked table only.
  QMenu* chat = new QMenu(Shown(QT_TRANSLATE_NOOP("TableMenu", "快捷短语(&P)")), menu.popups[0]);
  // Inserted before 托管, which puts 快捷短语 right after 离开网络牌桌.
  menu.popups[0]->insertMenu(menu.actions.value(CMD_AUTO_PLAY), chat);
  menu.popups.append(chat);
  menu.chat = chat;
  // Phrase k carries command CMD_CHAT_FIRST + k: phrase 3 carries 32913 and phrase 7, the last,
  // carries 32917.
  for (int k = 0; k < CHAT_PHRASES; ++k) AddItems(menu, chat, {{kChatPhrases[k], CMD_CHAT_FIRST + k}});
  return menu;
}

QString ChatPhrase(int phrase) {
  // An index outside 0..CHAT_PHRASES-1, such as -1 or 8, gives an empty string.
  return phrase >= 0 && phrase < CHAT_PHRASES ? Shown(kChatPhrases[phrase]) : QString();
}
