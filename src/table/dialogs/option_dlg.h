// The options dialog: card back, sort order, seat sides, sound, background
// colour, animation frames and the boss key of the human at the table. OK
// stores them into the human's record; a changed boss key is registered
// first, and a failed registration keeps the dialog open with nothing stored
// and the old key registered again.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QRect>

#include "players/card_player.h"

class BossKeyRegistrar;
class HotKeyEdit;
class QCheckBox;
class QComboBox;
class QSpinBox;

class COptionDlg : public QDialog {
  Q_OBJECT
 public:
  // `soundSaved` is the table's copy of the sound choice (kept while the boss
  // key silences the table); a null registrar cannot register a new key.
  COptionDlg(CARDPLAYER& human, int& soundSaved, BossKeyRegistrar* registrar, QWidget* owner);

  static constexpr int BACKS = 10;
  // The thumbnail of a design, in dialog pixels.
  static QRect ThumbnailRect(int index);
  int SelectedBack() const { return m_back; }
  HotKeyEdit* HotKey() const { return m_hotKey; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void BuildControls();
  void LoadValues();
  // The design whose thumbnail strictly contains the point, or -1.
  int BackAt(const QPoint& point) const;
  void SelectBack(int index);
  void OnOK();

  CARDPLAYER& m_human;
  int& m_soundSaved;
  BossKeyRegistrar* m_registrar;
  int m_back = 0;
  QPixmap m_thumbnails[BACKS];

  QCheckBox* m_sortBigFirst = nullptr;
  QCheckBox* m_clockwise = nullptr;
  QCheckBox* m_sound = nullptr;
  QComboBox* m_bgColor = nullptr;
  QSpinBox* m_frames = nullptr;
  HotKeyEdit* m_hotKey = nullptr;
};
