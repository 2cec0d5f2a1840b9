/*
 * Turns the flow's status notes, call numbers, questions and face strings into words in the shown
 * language, each through tr() in the RulesTexts context. Status picks one message for the note's
 * kind, puts the no-bid line before it, and while 托管 plays it puts 托管中 on top and keeps three
 * lines of the rest. Call looks its words up in kCallText by index, which is why kCalls repeats
 * the same words where the translation tools can find them.
 */
#include "table/texts/rules_texts.h"

#include "players/gbk.h"

namespace {

// The calls are looked up by their words: listed here for the translation.
[[maybe_unused]] const char* const kCalls[] = {
    QT_TRANSLATE_NOOP("RulesTexts", "1 分"), QT_TRANSLATE_NOOP("RulesTexts", "2 分"),
    QT_TRANSLATE_NOOP("RulesTexts", "3 分"), QT_TRANSLATE_NOOP("RulesTexts", "不叫"),
    QT_TRANSLATE_NOOP("RulesTexts", "不要"), QT_TRANSLATE_NOOP("RulesTexts", "过"),
    QT_TRANSLATE_NOOP("RulesTexts", "算你狠"), QT_TRANSLATE_NOOP("RulesTexts", "要不起"),
    QT_TRANSLATE_NOOP("RulesTexts", "你大"), QT_TRANSLATE_NOOP("RulesTexts", "大牌"),
    QT_TRANSLATE_NOOP("RulesTexts", "不出"), QT_TRANSLATE_NOOP("RulesTexts", "你先走"),
    QT_TRANSLATE_NOOP("RulesTexts", "PASS"), QT_TRANSLATE_NOOP("RulesTexts", "呵呵"),
};

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QString RulesTexts::Status(const StatusNote& note, const DealState& s, bool autoPlay) {
  QString text;
  switch (note.kind) {
    case StatusKind::NONE:
      break;
    case StatusKind::CLICK_TO_DEAL:
      text = tr("点击发牌");
      break;
    case StatusKind::DEALING:
      // Game type 1 deals 16 cards to each seat; any other type deals 14.
      text = s.m_gameType == 1 ? tr("发牌中...\n每人16张牌\n最后4张是底牌") : tr("发牌中...\n每人14张牌\n最后4张是底牌");
      break;
    case StatusKind::BIDDING:
      text = tr("拿红桃4一方首先叫分\n叫分最高者定为挖坑者\n并获得4张底牌");
      break;
    case StatusKind::KEY_HOLDER_LEADS:
      text = tr("拿红桃4者首先出牌.\n请出牌\n单击选择要出的牌\n双击桌面空白处取消选择");
      break;
    case StatusKind::YOUR_TURN:
      text = tr("请出牌\n单击选择要出的牌\n双击桌面空白处取消选择");
      break;
    case StatusKind::WAITING:
      // A seat outside 1..3 leaves the text empty rather than reading past the player table.
      if (note.seat >= 1 && note.seat <= 3) text = tr("等待\n%1\n出牌 ...").arg(Utf8(NicknameUtf8(s.m_player[note.seat])));
      break;
    case StatusKind::WINNERS:
      // One winner (the digger) or two (the digger's opponents).
      text = note.winners[1].empty() ? tr("获胜者:\n%1\n").arg(Utf8(note.winners[0]))
                                     : tr("获胜者:\n%1\n%2").arg(Utf8(note.winners[0]), Utf8(note.winners[1]));
      break;
  }
  // Nobody bid: a line of its own before the usual text.
  if (note.nobodyBid) text = tr("无人叫分: 首叫者1分挖坑") + QLatin1Char('\n') + text;
  if (!autoPlay) return text;
  // In the room of the usual four lines: a fourth line of the status only
  // tells how to click.
  const QStringList lines = text.split(QLatin1Char('\n'));
  // For example, "a\nb\nc\nd" becomes "托管中\na\nb\nc"; a text of fewer lines keeps all of them
  // under the 托管中 line.
  return (QStringList{tr("托管中")} + lines.mid(0, 3)).join(QLatin1Char('\n'));
}

QString RulesTexts::Call(int call) {
  // Out-of-range numbers give an empty string; index 0 translates the empty word.
  if (call < 0 || call > CALL_TEXTS) return {};
  return tr(kCallText[call]);
}

QString RulesTexts::Ask(Question question) {
  switch (question) {
    case Question::PASS_WITH_CARDS_RAISED:
      return tr("确定不出牌吗?");
    case Question::LEAVE_UNFINISHED_DEAL:
      return tr("本局未结束，强行退出算认输，将被扣除6倍基础分，\n真的要退出吗？");
  }
  // Reached only for a value outside the enum's named cases.
  return {};
}

QString RulesTexts::QuestionCaption() { return tr("警告"); }

// A null pointer is read as no faces and gives an empty string; every T becomes 10.
QString RulesTexts::Faces(const char* faces) {
  QString shown = QString::fromLatin1(faces ? faces : "");
  return shown.replace(QLatin1Char('T'), QStringLiteral("10"));
}
