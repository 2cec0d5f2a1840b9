// A push button drawn from pictures: normal, pressed (or checked), hover,
// disabled and focus, clipped to the mask's opaque pixels.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

struct SkinPictures {
  QPixmap normal;
  QPixmap pressed;
  QPixmap hover;
  QPixmap disabled;  // null: drawn from `normal`, greyed
  QPixmap focus;
  QPixmap mask;      // opaque where the button is; null: the whole rectangle
};

// Loads the program's own bitmap by resource number (":/res/<id>.png", or
// ":/res/en/<id>.png" for a picture with words when English is shown); null
// when missing.
QPixmap OwnBitmap(int resourceId);
QString OwnBitmapPath(int resourceId);
// Builds the pictures from resource numbers; 0 means none.
SkinPictures SkinFromResources(int normal, int pressed, int hover, int disabled, int focus, int mask);
// The finer copy of an own bitmap (":/hd/res/<id>.png", ":/hd/res/en/<id>.png"
// for a picture with words when English is shown, or ".jpg" for the felt);
// empty when none was drawn.
QString FineOwnBitmapPath(int resourceId);
// Where the same pictures are drawn finer, for buttons shown larger than
// their pictures; empty where none was drawn. They are decoded only when a
// button grows that large.
struct FineSkinFiles {
  QString normal, pressed, hover, disabled, focus, mask;
  SkinPictures Load() const;
};
FineSkinFiles FineSkinFromResources(int normal, int pressed, int hover, int disabled, int focus, int mask);

class SkinButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit SkinButton(QWidget* parent = nullptr);
  void SetPictures(const SkinPictures& pictures);
  // Lets the button take any size: its pictures are then scaled to it, from
  // these finer ones where the plain ones would have to be enlarged.
  void SetFinePictures(const FineSkinFiles& fine);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool hitButton(const QPoint& pos) const override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  const QPixmap& Current() const;
  void ApplyPictures(const SkinPictures& pictures);
  void FitToSize();
  SkinPictures m_pictures;
  SkinPictures m_plain;  // as given, when the button may take any size
  FineSkinFiles m_fineFiles;
  SkinPictures m_fine;
  bool m_fineLoaded = false;
  bool m_scalable = false;
  bool m_fitPending = false;  // hidden: fitted to its size once shown
  QPixmap m_greyed;
  QImage m_maskImage;
  bool m_hover = false;
};
