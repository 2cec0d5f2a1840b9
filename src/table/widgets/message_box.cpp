/*
 * Builds each box on the stack, gives its buttons fixed Chinese labels and blocks in exec() until
 * the player closes it.
 */
#include "table/widgets/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>

void InfoBox(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, parent);
  box.button(QMessageBox::Ok)->setText(QString::fromUtf8("确定"));
  box.exec();
}

bool AskYesNoBox(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::Yes);
  box.button(QMessageBox::Yes)->setText(QString::fromUtf8("是(&Y)"));
  box.button(QMessageBox::No)->setText(QString::fromUtf8("否(&N)"));
  // Only the Yes button gives true; any other way of closing the box gives false.
  return box.exec() == QMessageBox::Yes;
}
