// The game in English on the offscreen platform: every window, dialog, menu,
// tool-tip and message box a player meets, and the texts drawn on the table,
// hold no Chinese character (nicknames are the players' data and stay as
// they are), and every text fits its control by the font's metrics.
#include <gtest/gtest.h>

#include <QAbstractBarSeries>
#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <set>

#include "ai/self_play.h"
#include "history/history_store.h"
#include "history/recording_table.h"
#include "modal_script.h"
#include "players/dialogs/add_player_dlg.h"
#include "players/dialogs/avatar_combo.h"
#include "players/dialogs/edit_vp_dlg.h"
#include "players/dialogs/game_level_dlg.h"
#include "players/dialogs/hp_dlg.h"
#include "players/dialogs/vp_dlg.h"
#include "table/auto_play_controls.h"
#include "table/card_tracker.h"
#include "table/dialogs/about_dlg.h"
#include "table/dialogs/link_button.h"
#include "table/dialogs/option_dlg.h"
#include "table/history/history_dlg.h"
#include "table/history/replay_dlg.h"
#include "table/history/stats_dlg.h"
#include "table/table_renderer.h"
#include "table/texts/rules_texts.h"
#include "whole_deal_fixture.h"
#include "widgets/skin_button.h"
#include "widgets/ui_language.h"

namespace {

bool IsCjk(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

bool HasCjk(const QString& text) { return std::any_of(text.begin(), text.end(), IsCjk); }

// What a mnemonic marker leaves on the screen.
QString Shown(QString text) {
  text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

QSize TextSize(const QFontMetrics& fm, const QString& text) {
  return fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, Shown(text)).size();
}

// Collects what a player would find wrong with the texts in English.
class TextAudit {
 public:
  explicit TextAudit(QStringList nicknames) : m_nicknames(std::move(nicknames)) {}
  TextAudit(const TextAudit&) = delete;
  // Reports what it found, also when the test ends early.
  ~TextAudit() { EXPECT_TRUE(m_problems.isEmpty()) << m_problems.join(QLatin1Char('\n')).toStdString(); }

  void Text(const QString& where, const QString& text) {
    QString rest = text;
    for (const QString& name : m_nicknames) rest.remove(name);
    // Chinese is named in Chinese, so that a reader lost in English finds it.
    rest.remove(QStringLiteral("中文"));
    if (HasCjk(rest)) m_problems << where + QStringLiteral(": Chinese in \"") + text + QLatin1Char('"');
  }

  void Fits(const QString& where, const QString& text, int needWidth, int needHeight, QSize room) {
    if (NicknamesOnly(text)) return;  // the players' own, cut where they are too long
    if (needWidth > room.width() || needHeight > room.height())
      m_problems << QStringLiteral("%1: \"%2\" needs %3 x %4, has %5 x %6")
                        .arg(where, text)
                        .arg(needWidth)
                        .arg(needHeight)
                        .arg(room.width())
                        .arg(room.height());
  }
  void Fits(const QString& where, const QString& text, const QFontMetrics& fm, QSize room) {
    const QSize need = TextSize(fm, text);
    Fits(where, text, need.width(), need.height(), room);
  }

  // A window and every widget in it.
  void Window(QWidget* window) {
    const QString name = QString::fromLatin1(window->metaObject()->className());
    Text(name + QStringLiteral(" title"), window->windowTitle());
    Widget(name, window);
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(window) || w->isWindow()) continue;
      Widget(name + QLatin1Char('/') + QString::fromLatin1(w->metaObject()->className()), w);
    }
  }

  // A chart draws its own words: the title, the axes, the legend's names.
  void Chart(const QString& where, QChart* chart) {
    Text(where + QStringLiteral(" chart title"), chart->title());
    for (QAbstractAxis* axis : chart->axes()) {
      Text(where + QStringLiteral(" axis title"), axis->titleText());
      if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
        for (const QString& c : categories->categories()) Text(where + QStringLiteral(" category"), c);
    }
    for (QAbstractSeries* series : chart->series()) {
      Text(where + QStringLiteral(" series"), series->name());
      if (auto* bars = qobject_cast<QAbstractBarSeries*>(series))
        for (QBarSet* set : bars->barSets()) Text(where + QStringLiteral(" bars"), set->label());
    }
  }

  void Menu(const QString& where, const QList<QAction*>& actions) {
    for (QAction* action : actions) {
      if (action->isSeparator()) continue;
      Text(where + QStringLiteral(" item"), action->text());
      Text(where + QStringLiteral(" tip"), action->toolTip());
      if (QMenu* sub = action->menu()) Menu(where + QLatin1Char('/') + Shown(action->text()), sub->actions());
    }
  }

 private:
  bool NicknamesOnly(const QString& text) const {
    QString rest = text;
    for (const QString& name : m_nicknames) rest.remove(name);
    return rest.trimmed().isEmpty() && !text.trimmed().isEmpty();
  }

  void Widget(const QString& where, QWidget* w) {
    Text(where + QStringLiteral(" tool-tip"), w->toolTip());
    // What a screen reader says.
    Text(where + QStringLiteral(" accessible name"), w->accessibleName());
    Text(where + QStringLiteral(" accessible description"), w->accessibleDescription());
    const QFontMetrics fm = w->fontMetrics();
    if (auto* skin = qobject_cast<SkinButton*>(w)) {
      Text(where, skin->text());  // drawn from its pictures, which are checked on their own
    } else if (auto* link = qobject_cast<LinkButton*>(w)) {
      Text(where, link->text());
      Fits(where, link->text(), fm, link->size() - QSize(22, 0));
    } else if (auto* push = qobject_cast<QPushButton*>(w)) {
      Text(where, push->text());
      QStyleOptionButton opt;
      opt.initFrom(push);
      opt.text = push->text();
      // A few pixels clear of the bevel on each side.
      const QRect room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
      Fits(where, push->text(), fm, room.size() - QSize(6, 0));
    } else if (auto* check = qobject_cast<QAbstractButton*>(w); check && check->isCheckable() &&
                                                                 !check->text().isEmpty()) {
      Text(where, check->text());
      QStyleOptionButton opt;
      opt.initFrom(check);
      opt.text = check->text();
      const QRect room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, check);
      Fits(where, check->text(), fm, room.size());
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      Text(where, label->text());
      if (!label->wordWrap() && !label->text().isEmpty()) Fits(where, label->text(), fm, label->contentsRect().size());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      Text(where, group->title());
      Fits(where, group->title(), fm, QSize(group->width() - 16, group->height()));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      QStyleOptionComboBox opt;
      opt.initFrom(combo);
      const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
      for (int i = 0; i < combo->count(); ++i) {
        Text(where, combo->itemText(i));
        Fits(where, combo->itemText(i), fm, QSize(field.width() - 4, field.height()));
      }
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      Text(where, edit->text());
      if (edit->isReadOnly()) Fits(where, edit->text(), fm, edit->contentsRect().size() - QSize(4, 0));
    } else if (auto* table = qobject_cast<QTableView*>(w)) {
      Table(where, table);
    } else if (auto* chart = qobject_cast<QChartView*>(w)) {
      Chart(where, chart->chart());
    }
  }

  void Table(const QString& where, QTableView* table) {
    const QAbstractItemModel* model = table->model();
    QHeaderView* header = table->horizontalHeader();
    const QFontMetrics hfm = header->fontMetrics();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // A click on any heading may sort by it: its arrow needs room too.
    const int arrow = header->isSortIndicatorShown()
                          ? header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin
                          : 0;
    for (int c = 0; c < model->columnCount(); ++c) {
      const QString heading = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
      Text(where + QStringLiteral(" heading"), heading);
      const QSize need = TextSize(hfm, heading);
      Fits(where + QStringLiteral(" heading"), heading, need.width() + 2 * margin + arrow, need.height(),
           QSize(header->sectionSize(c), header->height()));
    }
    const QFontMetrics fm = table->fontMetrics();
    for (int r = 0; r < model->rowCount(); ++r) {
      for (int c = 1; c < model->columnCount(); ++c) {  // column 0: nicknames, the players' own
        const QString text = model->index(r, c).data(Qt::DisplayRole).toString();
        if (text.isEmpty()) continue;
        Text(where + QStringLiteral(" cell"), text);
        const QSize need = TextSize(fm, text);
        // The cell as drawn: without the grid line, when there is one.
        Fits(where + QStringLiteral(" cell"), text, need.width() + 6, need.height(),
             table->visualRect(model->index(r, c)).size());
      }
    }
  }

  QStringList m_nicknames;
  QStringList m_problems;
};

QStringList Nicknames(const PlayerRosters& rosters) {
  QStringList names;
  for (const Roster* roster : {&rosters.m_virtualPlayers, &rosters.m_humanPlayers})
    for (int i = 0; i < roster->Size(); ++i) names << QString::fromStdString(NicknameUtf8(roster->At(i)));
  // Longest first, so that no shorter name is taken out of a longer one.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  return names;
}

// Records the table's drawn texts at every redraw.
class WatchedTable : public CMorvelDlg {
 public:
  using CMorvelDlg::CMorvelDlg;
  std::set<QString> statusTexts;
  std::set<QString> infoBlocks;
  std::set<int> calls;
  void RenderTable(int mode) override {
    const TableDeal& s = Deal();
    statusTexts.insert(ShownStatusText(Scene()));
    infoBlocks.insert(InfoBlockText(s));
    for (int seat = 1; seat <= 3; ++seat)
      if (s.m_lastPlay[seat].count < 0 && -s.m_lastPlay[seat].count <= CALL_TEXTS) calls.insert(-s.m_lastPlay[seat].count);
    CMorvelDlg::RenderTable(mode);
  }
};

class EnglishWalkTest : public WholeDealTest {
 protected:
  void SetUp() override {
    ShowLanguage(UiLanguage::English);
    // A custom virtual player too, so that the lists show every kind of player.
    CARDPLAYER custom = NewCustomVirtualPlayer();
    SetNickname(custom, "Robo");
    m_settings.rosters.m_virtualPlayers.Append(custom);
    // And one with the longest nickname a record holds.
    SetNickname(custom, "早起的虫子被鸟吃早起的虫子被鸟");
    m_settings.rosters.m_virtualPlayers.Append(custom);
    WholeDealTest::SetUp();
  }
  void TearDown() override {
    m_answers.look = nullptr;  // the audit it used is gone
    WholeDealTest::TearDown();
    ShowLanguage(UiLanguage::Chinese);
  }
  std::unique_ptr<CMorvelDlg> MakeWindow() override {
    return std::make_unique<WatchedTable>(m_settings, std::string(), &m_sound);
  }
  WatchedTable& Table() { return static_cast<WatchedTable&>(*m_window); }
  // The boxes and result dialogs the answerer answers are audited first and counted.
  void AuditAnswered(TextAudit& audit) {
    m_answers.look = [this, &audit](QWidget* w) {
      ++m_answered;
      audit.Window(w);
    };
  }
  int m_answered = 0;
  QStringList Names() const { return Nicknames(m_settings.rosters); }

  // Every menu of the table, and the window itself.
  void AuditTable(TextAudit& audit) {
    audit.Window(m_window.get());
    audit.Menu(QStringLiteral("menu"), m_window->findChild<QMenuBar*>()->actions());
  }

  // The drawn texts of the table, each against the room the table gives it.
  void AuditDrawnTexts(TextAudit& audit) {
    const TableFonts fonts = MakeTableFonts();
    const QFontMetrics info(fonts.info), call(fonts.call);
    const TableLayout& l = Deal().m_layout;
    // Lines are set 16 pixels apart and may reach into the next one's spacing: only their width counts.
    const auto lines = [&](const QString& where, const QString& text, int width) {
      audit.Text(where, text);
      for (const QString& line : text.split(QLatin1Char('\n')))
        audit.Fits(where, line, info.horizontalAdvance(line), 0, QSize(width, 0));
    };
    for (const QString& status : Table().statusTexts) lines(QStringLiteral("status text"), status, 200);
    for (const QString& block : Table().infoBlocks) lines(QStringLiteral("game information"), block, 300);
    for (int c : Table().calls) {
      // The side seats' bubbles have the narrowest room: from their cards to the middle.
      const QString text = RulesTexts::Call(c);
      audit.Text(QStringLiteral("call"), text);
      audit.Fits(QStringLiteral("call"), text, call, QSize(l.width / 2 - l.sideMargin - l.cardW - 10, l.cardH));
    }
    const CARDPLAYER& h = Deal().Human();
    lines(QStringLiteral("statistics"),
          QCoreApplication::translate("TableRenderer", "总分数: %1\n总局数: %2\n胜局数: %3\n败局数: %4")
              .arg(-99999)
              .arg(h.deals + 99999)
              .arg(h.wins + 99999)
              .arg(h.losses + 99999),
          120);  // from 120 pixels left of the right edge
    lines(QStringLiteral("panel"), QCoreApplication::translate("TableRenderer", "剩　余: %1").arg(16), 3 * l.cardW);
  }
};

TEST_F(EnglishWalkTest, FirstRunDialogsTheTableAndEveryMenu) {
  // A first run: nobody to choose, so the chooser and the add dialog open at once.
  m_settings.rosters.m_humanPlayers.RemoveAt(0);
  m_settings.rosters.m_currentHuman = -1;
  TextAudit audit(Names());
  AuditTable(audit);
  ModalScript script;
  script
      .When(Is<CAddPlayerDlg>(),
            [&](QWidget* w) {
              audit.Window(w);
              audit.Window(w->parentWidget());  // the chooser, empty
              w->findChild<QLineEdit*>(QStringLiteral("nickname"))->setText(QStringLiteral("Walker"));
              ClickLater(ButtonNamed(w, QStringLiteral("OK")));
            })
      .When(Is<CHPDlg>(),
            [&](QWidget* w) {
              audit.Window(w);
              ClickLater(ButtonNamed(w, QStringLiteral("OK")));
            })
      .When(Is<CGameLevelDlg>(), [&](QWidget* w) {
        audit.Window(w);
        ClickLater(w->findChild<QAbstractButton*>(QStringLiteral("threePlayers")));
      });
  script.Start();
  m_window->OnNewGame();
  ASSERT_TRUE(WaitUntil([&] { return script.Finished() && m_window->windowTitle() != QStringLiteral("Quillan"); }));
  EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Quillan - Walker"));
  AuditTable(audit);  // seated: the avatars have their tool-tips now
  AuditDrawnTexts(audit);
}

TEST_F(EnglishWalkTest, AWholeDealItsQuestionsAndItsResult) {
  TextAudit audit(Names());
  AuditAnswered(audit);
  PlayDeals(1);
  EXPECT_EQ(m_answers.results, 1);
  EXPECT_GE(m_answered, 1) << "the result dialog";
  EXPECT_GE(Table().statusTexts.size(), 5u) << "dealing, bidding, playing, waiting and the winners";
  AuditDrawnTexts(audit);
}

TEST_F(EnglishWalkTest, EveryCallAndEveryQuestionOfTheRules) {
  TextAudit audit(Names());
  for (int c = 1; c <= CALL_TEXTS; ++c) Table().calls.insert(c);
  AuditDrawnTexts(audit);
  for (Question question : {Question::PASS_WITH_CARDS_RAISED, Question::LEAVE_UNFINISHED_DEAL})
    audit.Text(QStringLiteral("question"), RulesTexts::Ask(question));
  audit.Text(QStringLiteral("question"), RulesTexts::QuestionCaption());
}

TEST_F(EnglishWalkTest, OptionsManagerEditorsAboutAndTheirMessages) {
  TextAudit audit(Names());
  AuditAnswered(audit);
  const auto look = [&](QWidget* w) { audit.Window(w); };
  ModalScript script;
  script.When(Is<COptionDlg>(),
            [&](QWidget* w) {
              look(w);
              static_cast<QDialog*>(w)->reject();
            })
      .When(Is<CVPDlg>(),
            [&](QWidget* w) {
              look(w);
              // Every column shows at the dialog's own size, without scrolling sideways.
              auto* list = w->findChild<QTableWidget*>(QStringLiteral("players"));
              const QHeaderView* header = list->horizontalHeader();
              for (int c = 0; c < list->columnCount(); ++c)
                EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), list->viewport()->width())
                    << list->horizontalHeaderItem(c)->text().toStdString();
              EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
              ClickLater(ButtonNamed(w, QStringLiteral("&Add")));
            })
      .When(Is<CEditVPDlg>(),
            [&](QWidget* w) {
              look(w);
              // The avatar chooser's grid, a window of its own.
              auto* avatars = w->findChild<AvatarCombo*>();
              ASSERT_NE(avatars, nullptr);
              avatars->showPopup();
              look(avatars->Grid());
              avatars->hidePopup();
              static_cast<QDialog*>(w)->reject();
            })
      .When(Is<CVPDlg>(),
            [&](QWidget* w) {
              // A built-in player: no editing, no deleting (two messages).
              auto* list = w->findChild<QTableWidget*>(QStringLiteral("players"));
              for (int row = list->rowCount() - 1; row >= 0; --row)
                if (list->item(row, 2)->text() == QStringLiteral("Built-in")) list->selectRow(row);
              ButtonNamed(w, QStringLiteral("&Edit"))->click();
              ButtonNamed(w, QStringLiteral("&Delete"))->click();
              static_cast<QDialog*>(w)->reject();
            })
      .When(Is<CAboutDlg>(), [&](QWidget* w) {
        look(w);
        static_cast<QDialog*>(w)->reject();
      });
  script.Start();
  m_window->OnOptions();
  m_window->Action(CMD_VP_MANAGER)->trigger();
  m_window->Action(CMD_ABOUT)->trigger();
  ASSERT_TRUE(WaitUntil([&] { return script.Finished(); }));
  EXPECT_EQ(m_answered, 2) << "no editing and no deleting of a built-in player";
}

TEST_F(EnglishWalkTest, TheChooserAndTheEditDialogsFromTheNewGameDialog) {
  TextAudit audit(Names());
  AuditAnswered(audit);
  m_answers.yesNo = {false};
  ModalScript script;
  script.When(Is<CGameLevelDlg>(),
            [&](QWidget* w) {
              audit.Window(w);
              ClickLater(w->findChild<QAbstractButton*>(QStringLiteral("changePlayer")));
            })
      .When(Is<CHPDlg>(),
            [&](QWidget* w) {
              audit.Window(w);
              ClickLater(ButtonNamed(w, QStringLiteral("Edit")));
            })
      .When(Is<CAddPlayerDlg>(),
            [&](QWidget* w) {
              audit.Window(w);
              // An empty name is refused with a message.
              w->findChild<QLineEdit*>(QStringLiteral("nickname"))->clear();
              ButtonNamed(w, QStringLiteral("OK"))->click();
              static_cast<QDialog*>(w)->reject();
            })
      .When(Is<CHPDlg>(),
            [&](QWidget* w) {
              // Questions before clearing and deleting, answered with the first button.
              ButtonNamed(w, QStringLiteral("Reset"))->click();
              static_cast<QDialog*>(w)->reject();
            })
      .When(Is<CGameLevelDlg>(), [&](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  script.Start();
  m_window->OnNewGame();
  ASSERT_TRUE(WaitUntil([&] { return script.Finished(); }));
  EXPECT_EQ(m_answered, 2) << "the empty name and the question before the reset";
}

TEST_F(EnglishWalkTest, TheRecordListTheReplayAndTheStatistics) {
  char pattern[] = "/tmp/quillan-walk-history-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  const std::string file = HistoryFilePath(folder);
  {
    HistoryWriter writer(file);
    DealRecorder recorder([&](DealRecord& r) { ASSERT_TRUE(writer.Append(r)) << writer.Detail(); });
    RecordedTable table(recorder);
    for (int k = 0; k < 4; ++k) {
      SelfPlaySetup setup;
      setup.gameType = 1 + k % 2;
      setup.gameLevel = 1 + k % 3;
      setup.clock = 1700000000 + k;
      for (int seat = 1; seat < SEATS; ++seat) setup.players[seat] = Deal().m_player[seat];
      PlaySelfPlayDeal(setup, table);
    }
  }
  TextAudit audit(Names());
  AuditAnswered(audit);
  int captions = 0;
  ModalScript script;
  script.When(Is<CReplayDlg>(), [&](QWidget* w) {
    auto* replay = static_cast<CReplayDlg*>(w);
    audit.Window(replay);
    // Every step's status text, against the room the table gives it.
    const QFontMetrics info(MakeTableFonts().info);
    for (const ReplayFrame& frame : replay->Replay().frames) {
      const QString caption = replay->Caption(frame);
      audit.Text(QStringLiteral("replay status text"), caption);
      for (const QString& line : caption.split(QLatin1Char('\n')))
        audit.Fits(QStringLiteral("replay status text"), line, info.horizontalAdvance(line), 0, QSize(200, 0));
      ++captions;
    }
    replay->reject();
  });
  script.Start();
  {
    CHistoryDlg records(file, Deal().Human(), m_window.get());
    records.show();
    ASSERT_EQ(records.VisibleRows(), 4);
    audit.Window(&records);
    records.ReplayRow(0);
    EXPECT_TRUE(script.Finished());
    EXPECT_GT(captions, 5);
  }
  {
    CStatsDlg statistics(file, Deal().Human(), m_window.get());
    statistics.show();
    audit.Window(&statistics);
  }
  std::filesystem::remove_all(folder);
}

TEST_F(EnglishWalkTest, TheQuestionsOfTheTableAndTheirButtons) {
  TextAudit audit(Names());
  QStringList buttons;
  m_answers.look = [&](QWidget* w) {
    audit.Window(w);
    for (QAbstractButton* b : static_cast<QMessageBox*>(w)->buttons()) buttons << b->text();
  };
  m_answers.yesNo = {false, false};
  EXPECT_FALSE(m_window->AskYesNo(Question::PASS_WITH_CARDS_RAISED));
  // 退出 during a deal asks for the forfeit.
  Deal().m_dealOver = 0;
  m_window->Action(CMD_EXIT)->trigger();
  Deal().m_dealOver = 1;
  ASSERT_EQ(m_answers.questions.size(), 2u);
  EXPECT_EQ(buttons, QStringList({QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("&Yes"),
                                  QStringLiteral("&No")}));
}

TEST_F(EnglishWalkTest, AutoPlayTheTrackerAndTheKeysOfTheGameButtons) {
  TextAudit audit(Names());
  AuditAnswered(audit);
  // Dealt, and then 托管 for the rest of the deal.
  ClickPack();
  m_window->Action(CMD_CARD_TRACKER)->trigger();
  m_window->Action(CMD_AUTO_PLAY)->trigger();
  ASSERT_TRUE(m_window->Tracker().Shown());
  ASSERT_TRUE(m_window->AutoPlayUi().CancelButton()->isVisible());
  AuditTable(audit);  // the two items, the strip and 取消托管 with their tips and names
  // The strip on the felt has the same tip and name as in the menu bar.
  audit.Text(QStringLiteral("记牌器 tip"), m_window->Tracker().toolTip());
  audit.Text(QStringLiteral("记牌器 name"), m_window->Tracker().accessibleName());
  // The hidden game buttons say their keys too.
  for (int id : {BTN_NO_BID, BTN_BID_1, BTN_BID_2, BTN_BID_3, BTN_PLAY, BTN_PASS, BTN_HINT}) {
    QAbstractButton* b = m_window->Button(id);
    audit.Text(QStringLiteral("game button tool-tip"), b->toolTip());
    audit.Text(QStringLiteral("game button accessible description"), b->accessibleDescription());
    EXPECT_TRUE(b->toolTip().contains(QLatin1Char('('))) << b->toolTip().toStdString();
  }

  // Its status texts are marked.
  ASSERT_TRUE(WaitUntil([&] { return m_answers.results >= 1; }, 60000)) << "托管 did not finish the deal";
  AuditDrawnTexts(audit);
  const bool marked = std::any_of(Table().statusTexts.begin(), Table().statusTexts.end(), [](const QString& t) {
    return t.startsWith(QStringLiteral("Auto-play on\n"));
  });
  EXPECT_TRUE(marked);
}

// Every text of the translation is translated, and into words without Chinese.
TEST(EnglishTranslation, EveryTextIsFinishedAndEnglish) {
  QFile file(QStringLiteral(QUILLAN_SOURCE_DIR "/translations/quillan_en.ts"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QDomDocument ts;
  ASSERT_TRUE(ts.setContent(&file));
  const QDomNodeList messages = ts.elementsByTagName(QStringLiteral("message"));
  ASSERT_GT(messages.size(), 150);
  for (int i = 0; i < messages.size(); ++i) {
    const QDomElement m = messages.at(i).toElement();
    const QString source = m.firstChildElement(QStringLiteral("source")).text();
    const QDomElement translation = m.firstChildElement(QStringLiteral("translation"));
    SCOPED_TRACE(source.toStdString());
    EXPECT_FALSE(translation.hasAttribute(QStringLiteral("type"))) << translation.attribute(QStringLiteral("type")).toStdString();
    EXPECT_FALSE(translation.text().isEmpty());
    // Chinese alone keeps its own name.
    EXPECT_FALSE(HasCjk(QString(translation.text()).remove(QStringLiteral("中文")))) << translation.text().toStdString();
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    EXPECT_EQ(translation.text().count(placeholder), source.count(placeholder));
  }
}

// The pictures with words come in English, of the same size as the Chinese.
TEST(EnglishPictures, EveryPictureWithWordsHasItsEnglishTwin) {
  const int withWords[] = {144, 145, 146, 159, 169, 176, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187,
                           188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 199, 200, 201, 202, 203, 204,
                           205, 207, 208, 209, 210, 211, 212, 215, 216, 217, 218, 219, 220, 221, 222, 223,
                           225, 226, 227, 228, 229, 230, 231, 232, 233, 235, 236, 237, 300, 301, 302};
  int fine = 0;
  for (int id : withWords) {
    SCOPED_TRACE(id);
    ShowLanguage(UiLanguage::English);
    const QString english = OwnBitmapPath(id);
    const QImage inEnglish = OwnBitmap(id).toImage();
    ShowLanguage(UiLanguage::Chinese);
    const QImage inChinese = OwnBitmap(id).toImage();
    EXPECT_EQ(english, QStringLiteral(":/res/en/%1.png").arg(id));
    ASSERT_FALSE(inEnglish.isNull());
    EXPECT_EQ(inEnglish.size(), inChinese.size());
    EXPECT_NE(inEnglish, inChinese);
    // Those drawn finer for a large table have a finer English twin.
    const QString fineChinese = FineOwnBitmapPath(id);
    if (fineChinese.isEmpty()) continue;
    ShowLanguage(UiLanguage::English);
    const QString fineEnglish = FineOwnBitmapPath(id);
    ShowLanguage(UiLanguage::Chinese);
    EXPECT_EQ(fineEnglish, QStringLiteral(":/hd/res/en/%1.png").arg(id));
    const QImage fineInEnglish(fineEnglish);
    EXPECT_EQ(fineInEnglish.size(), QImage(fineChinese).size());
    EXPECT_NE(fineInEnglish, QImage(fineChinese));
    ++fine;
  }
  EXPECT_EQ(fine, 3 + 27 + 3) << "the digger markers, the bid and play buttons and 取消托管";
  // Pictures without words are the same in both languages.
  ShowLanguage(UiLanguage::English);
  EXPECT_EQ(OwnBitmapPath(160), QStringLiteral(":/res/160.png"));
  ShowLanguage(UiLanguage::Chinese);
}

}  // namespace
