#include "table/rules_texts.h"

#include <cstring>

#include "flow/bidding_flow.h"
#include "rules/bidding.h"
#include "rules/deal_state.h"

namespace {

// The rules' fixed words, listed here for the translation; looked up by themselves.
[[maybe_unused]] const char* const kKnownTexts[] = {
    // Status texts.
    QT_TRANSLATE_NOOP("RulesTexts", "点击发牌"),
    QT_TRANSLATE_NOOP("RulesTexts", "发牌中...\n每人16张牌\n最后4张是底牌"),
    QT_TRANSLATE_NOOP("RulesTexts", "发牌中...\n每人14张牌\n最后4张是底牌"),
    QT_TRANSLATE_NOOP("RulesTexts", "拿红桃4一方首先叫分\n叫分最高者定为挖坑者\n并获得4张底牌"),
    QT_TRANSLATE_NOOP("RulesTexts", "拿红桃4者首先出牌.\n请出牌\n单击选择要出的牌\n双击桌面空白处取消选择"),
    QT_TRANSLATE_NOOP("RulesTexts", "请出牌\n单击选择要出的牌\n双击桌面空白处取消选择"),
    QT_TRANSLATE_NOOP("RulesTexts", "无人叫分: 首叫者1分挖坑"),
    // Calls: the bids, 不叫 and the pass phrases.
    QT_TRANSLATE_NOOP("RulesTexts", "1 分"), QT_TRANSLATE_NOOP("RulesTexts", "2 分"),
    QT_TRANSLATE_NOOP("RulesTexts", "3 分"), QT_TRANSLATE_NOOP("RulesTexts", "不叫"),
    QT_TRANSLATE_NOOP("RulesTexts", "不要"), QT_TRANSLATE_NOOP("RulesTexts", "过"),
    QT_TRANSLATE_NOOP("RulesTexts", "算你狠"), QT_TRANSLATE_NOOP("RulesTexts", "要不起"),
    QT_TRANSLATE_NOOP("RulesTexts", "你大"), QT_TRANSLATE_NOOP("RulesTexts", "大牌"),
    QT_TRANSLATE_NOOP("RulesTexts", "不出"), QT_TRANSLATE_NOOP("RulesTexts", "你先走"),
    QT_TRANSLATE_NOOP("RulesTexts", "PASS"), QT_TRANSLATE_NOOP("RulesTexts", "呵呵"),
    // Questions.
    QT_TRANSLATE_NOOP("RulesTexts", "警告"),
    QT_TRANSLATE_NOOP("RulesTexts", "确定不出牌吗?"),
    QT_TRANSLATE_NOOP("RulesTexts", "本局未结束，强行退出算认输，将被扣除6倍基础分，\n真的要退出吗？"),
};

bool Cut(const std::string& text, const std::string& prefix, const std::string& suffix, std::string& middle) {
  if (text.size() < prefix.size() + suffix.size()) return false;
  if (text.compare(0, prefix.size(), prefix) != 0) return false;
  if (text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
  middle = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
  return true;
}

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QString RulesTexts::Status(const std::string& text) {
  std::string rest;
  if (Cut(text, kAutoPlayMark, "", rest)) {
    // In the room of the usual four lines: a fourth line of the rules' own
    // text only tells how to click.
    const QStringList lines = Status(rest).split(QLatin1Char('\n'));
    return (QStringList{tr("托管中")} + lines.mid(0, 3)).join(QLatin1Char('\n'));
  }
  // Nobody bid: a line of its own before the usual text.
  if (Cut(text, kNobodyBidLine, "", rest)) {
    const std::string line(kNobodyBidLine, std::strlen(kNobodyBidLine) - 1);
    return tr(line.c_str()) + QLatin1Char('\n') + Status(rest);
  }
  // The two texts with nicknames in them (the rules' WaitingText and EndDeal).
  std::string names;
  if (Cut(text, "等待\n", "\n出牌 ...", names)) return tr("等待\n%1\n出牌 ...").arg(Utf8(names));
  if (Cut(text, "获胜者:\n", "", names)) {
    const size_t cut = names.find('\n');
    const std::string second = cut == std::string::npos ? std::string() : names.substr(cut + 1);
    const QString first = Utf8(names.substr(0, cut));
    // One winner (the digger) or two (the digger's opponents).
    return second.empty() ? tr("获胜者:\n%1\n").arg(first) : tr("获胜者:\n%1\n%2").arg(first, Utf8(second));
  }
  return tr(text.c_str());
}

QString RulesTexts::Call(int call) {
  if (call < 0 || call > CALL_TEXTS) return {};
  return tr(kCallText[call]);
}

QString RulesTexts::Question(const std::string& text) { return tr(text.c_str()); }

QString RulesTexts::Faces(const char* faces) {
  QString shown = QString::fromLatin1(faces ? faces : "");
  return shown.replace(QLatin1Char('T'), QStringLiteral("10"));
}
