// The About box: picture 159 with the version, two lines about the game, the
// contact details and a link to the product's page. A click anywhere else on
// it closes it.
#pragma once

#include <QDialog>
#include <QPixmap>

class LinkButton;

class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* owner);
  LinkButton* Link() const { return m_link; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap m_picture;
  LinkButton* m_link = nullptr;
};
