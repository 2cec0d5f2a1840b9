// 游戏 → 网络对战: where the server is, the name shown to the others, and
// either a new table (its game, level and number of deals) or a friend's
// table by its code.
#pragma once

#include <QDialog>
#include <QUrl>

#include "net/seat_client.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QCheckBox;

struct NetworkChoice {
  QUrl url;
  SeatRequest request;
  bool startNow = false;  // deal at once, computers in the empty seats
};

class NetworkDlg : public QDialog {
  Q_OBJECT
 public:
  NetworkDlg(const QString& server, const QString& name, QWidget* parent = nullptr);
  NetworkChoice Choice() const { return m_choice; }

  // "host:port" or a ws:// or wss:// address; an empty URL when it is neither.
  static QUrl ServerUrl(const QString& text);
  // The name as the server takes it (letters, digits, inner spaces, _ and -;
  // at most 16 characters): anything else is left out.
  static QString ShownName(const QString& text);

 private:
  void Accept();
  void FollowChoice();

  QLineEdit* m_server;
  QLineEdit* m_name;
  QRadioButton* m_create;
  QRadioButton* m_join;
  QComboBox* m_game;
  QComboBox* m_level;
  QSpinBox* m_deals;
  QCheckBox* m_startNow;
  QLineEdit* m_code;
  QLabel* m_problem;
  NetworkChoice m_choice;
};
