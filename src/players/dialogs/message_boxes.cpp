#include "players/dialogs/message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {
QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                 const QString& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, caption, text, buttons, parent);
  // The buttons speak the game's language whatever the system's Qt translations.
  const std::pair<QMessageBox::StandardButton, const char*> labels[] = {
      {QMessageBox::Ok, "确定"}, {QMessageBox::Yes, "是(&Y)"}, {QMessageBox::No, "否(&N)"}};
  for (const auto& [which, label] : labels)
    if (QAbstractButton* button = box.button(which)) button->setText(QString::fromUtf8(label));
  return static_cast<QMessageBox::StandardButton>(box.exec());
}
}  // namespace

void ShowMessage(QWidget* parent, const QString& text) {
  Show(parent, QMessageBox::Information, QStringLiteral("消息"), text, QMessageBox::Ok);
}

void ShowWarning(QWidget* parent, const QString& text) {
  Show(parent, QMessageBox::Information, QStringLiteral("警告"), text, QMessageBox::Ok);
}

bool AskWarning(QWidget* parent, const QString& text) {
  return Show(parent, QMessageBox::Question, QStringLiteral("警告"), text,
              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
