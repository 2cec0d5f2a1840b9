/*
 * Collects how to sit at a networked table: a server address, a shown name, and then either a new
 * table's game, level, deal count and start-now option, or a friend's table code. The create radio
 * button decides which group is editable, through FollowChoice. Accept checks the address with
 * ServerUrl and checks the code. On a problem it shows a red message and stays open; otherwise it
 * fills m_choice and closes as accepted, for the caller to read.
 */
#include "table/network/network_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Longest name kept, both in the edit field and after ShownName.
constexpr int kNameMax = 16;
// Shown in the placeholder, and used whenever the typed address has no port.
constexpr int kDefaultPort = 7340;

}  // namespace

NetworkDlg::NetworkDlg(const QString& server, const QString& name, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("网络对战"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  m_server = new QLineEdit(server, this);
  m_server->setPlaceholderText(QStringLiteral("ws://127.0.0.1:%1").arg(kDefaultPort));
  m_name = new QLineEdit(ShownName(name), this);
  m_name->setMaxLength(kNameMax);
  form->addRow(tr("服务器:"), m_server);
  form->addRow(tr("你的名字:"), m_name);
  layout->addLayout(form);

  m_create = new QRadioButton(tr("开一张新牌桌"), this);
  layout->addWidget(m_create);
  auto* createForm = new QFormLayout;
  m_game = new QComboBox(this);
  m_game->addItems({tr("三人挖坑"), tr("宝鸡挖坑")});
  m_level = new QComboBox(this);
  m_level->addItems({tr("初级 1分"), tr("中级 10分"), tr("高级 100分")});
  m_deals = new QSpinBox(this);
  // A value of 0 is displayed as 不限.
  m_deals->setRange(0, 1000);
  m_deals->setSpecialValueText(tr("不限"));
  m_startNow = new QCheckBox(tr("马上开始，空座由电脑来打"), this);
  createForm->addRow(tr("游戏:"), m_game);
  createForm->addRow(tr("级别:"), m_level);
  createForm->addRow(tr("局数:"), m_deals);
  createForm->addRow(QString(), m_startNow);
  createForm->setContentsMargins(24, 0, 0, 0);
  layout->addLayout(createForm);

  m_join = new QRadioButton(tr("坐到朋友的牌桌"), this);
  layout->addWidget(m_join);
  auto* joinForm = new QFormLayout;
  m_code = new QLineEdit(this);
  m_code->setMaxLength(32);
  joinForm->addRow(tr("牌桌号:"), m_code);
  joinForm->setContentsMargins(24, 0, 0, 0);
  layout->addLayout(joinForm);

  m_problem = new QLabel(this);
  m_problem->setStyleSheet(QStringLiteral("color: #b00020"));
  m_problem->setWordWrap(true);
  m_problem->hide();
  layout->addWidget(m_problem);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("入座"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &NetworkDlg::Accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_create, &QRadioButton::toggled, this, &NetworkDlg::FollowChoice);
  // Create is the starting choice. FollowChoice is also called directly, so the enabled widgets
  // match whether or not toggled fired.
  m_create->setChecked(true);
  FollowChoice();
}

// Only m_create's toggled signal is connected. Both radio buttons share this parent and are
// auto-exclusive, so checking join unchecks create, and that change also arrives here.
void NetworkDlg::FollowChoice() {
  const bool create = m_create->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(m_game), static_cast<QWidget*>(m_level),
                     static_cast<QWidget*>(m_deals), static_cast<QWidget*>(m_startNow)})
    w->setEnabled(create);
  m_code->setEnabled(!create);
  if (!create) m_code->setFocus();
}

QUrl NetworkDlg::ServerUrl(const QString& text) {
  QString t = text.trimmed();
  if (t.isEmpty()) return {};
  if (!t.contains(QStringLiteral("://"))) t = QStringLiteral("ws://") + t;
  QUrl url(t, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() || (url.scheme() != QLatin1String("ws") && url.scheme() != QLatin1String("wss")))
    return {};
  if (url.port() < 0) url.setPort(kDefaultPort);
  return url;
}

// Keeps letters, digits, underscore, hyphen and space, and collapses runs of spaces. It then cuts
// to kNameMax and trims again, since the cut may end on a space; for example, "ab  cd!" becomes
// "ab cd".
QString NetworkDlg::ShownName(const QString& text) {
  QString name;
  for (const QChar c : text)
    if (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char(' ')) name += c;
  return name.simplified().left(kNameMax).trimmed();
}

void NetworkDlg::Accept() {
  const QUrl url = ServerUrl(m_server->text());
  QString problem;
  if (url.isEmpty())
    problem = tr("服务器的地址不对：写成 主机:端口，或 ws:// 或 wss:// 开头的地址。");
  else if (m_join->isChecked() && m_code->text().trimmed().isEmpty())
    problem = tr("请填写朋友告诉你的牌桌号。");
  if (!problem.isEmpty()) {
    m_problem->setText(problem);
    m_problem->show();
    return;
  }
  m_choice.url = url;
  m_choice.request.name = ShownName(m_name->text());
  if (m_create->isChecked()) {
    m_choice.request.kind = SeatRequest::CREATE;
    // The combo indexes are zero-based, while the request numbers games and levels from 1.
    m_choice.request.game = m_game->currentIndex() + 1;
    m_choice.request.level = m_level->currentIndex() + 1;
    m_choice.request.deals = m_deals->value();
    m_choice.startNow = m_startNow->isChecked();
  } else {
    m_choice.request.kind = SeatRequest::JOIN;
    m_choice.request.code = m_code->text().trimmed();
  }
  accept();
}
