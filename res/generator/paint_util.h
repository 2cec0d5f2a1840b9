// Small drawing helpers shared by every picture job of the generator.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <utility>

namespace gen {

// A transparent ARGB image, or one filled with `fill`. While a PictureScale
// is alive it has that many pixels per unit, and painting on it still uses
// the picture's own units.
QImage NewImage(int w, int h, const QColor& fill = Qt::transparent);

// Draws the pictures made while it lives `scale` times finer: the finer copies
// the game uses where it shows a picture larger than its own size.
class PictureScale {
 public:
  explicit PictureScale(int scale);
  ~PictureScale();
  PictureScale(const PictureScale&) = delete;
  PictureScale& operator=(const PictureScale&) = delete;

 private:
  int m_previous;
};

// A painter with antialiasing and smooth transforms switched on.
void Smooth(QPainter& p);

// Fonts: Chinese words, card ranks (serif) and plain Latin labels (sans).
QFont CjkFont(int pixelSize, bool bold = true);
QFont RankFont(int pixelSize);
QFont SansFont(int pixelSize, bool bold = true);

// The outline of `text` scaled to fit `box` (centred); `maxSquash` allows a
// narrower-than-natural width (0.7 = up to 30 % narrower) before shrinking.
QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& box,
                        double maxSquash = 1.0);

// Draws `text` centred in `box` with the font's own metrics, optionally with a
// one-pixel shadow below it.
void CentredText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                 const QColor& color, const QColor& shadow = Qt::transparent);

// Whether the words are written in Chinese characters.
bool HasCjk(const QString& words);

// The largest bold sans font, at most `pixelSize`, in which every line of
// `words` fits `box` (set centred, lines as the words break them).
QFont FittingSansFont(const QString& words, const QRectF& box, int pixelSize);

// Mixes a toward b by t (0..1).
QColor Mix(const QColor& a, const QColor& b, double t);

// Collects the files one job writes, for the resource list that packs them.
class Output {
 public:
  // `dir` is the job's output folder; files go to dir/subdir/<name>.
  Output(QString dir, QString subdir);
  // Writes the picture as PNG and records it; a write failure ends the program.
  void Save(const QImage& image, const QString& name);
  // The same for a finer copy, kept in hd/<subdir> and listed under /hd<prefix>;
  // a name ending in .jpg is written as JPEG.
  void SaveFine(const QImage& image, const QString& name);
  // Writes dir/<qrcName> listing every recorded file under the resource prefix.
  void WriteQrc(const QString& qrcName, const QString& prefix) const;
  const QString& Folder() const { return m_folder; }

 private:
  QString m_dir;
  QString m_subdir;
  QString m_folder;
  QStringList m_names;
  QStringList m_fineNames;
};

[[noreturn]] void Fail(const QString& message);

}  // namespace gen
