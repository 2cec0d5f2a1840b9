/*
 * Shared drawing and file-output helpers for the picture jobs. A file-scope scale factor, set by
 * PictureScale's constructor and put back by its destructor, makes NewImage allocate that many
 * more pixels per unit, while the device pixel ratio keeps painting in the picture's own units;
 * because each PictureScale restores the value it found, scopes nest. Output writes images under
 * dir/subdir, or dir/hd/subdir for finer copies, and records each name; WriteQrc lists only what
 * was recorded, so it must come after the last save. Every failure goes through Fail, which prints
 * and exits.
 */
#include "paint_util.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace gen {

namespace {
// Read by NewImage; only PictureScale changes it.
int g_pictureScale = 1;
}  // namespace

PictureScale::PictureScale(int scale) : m_previous(g_pictureScale) { g_pictureScale = scale; }
PictureScale::~PictureScale() { g_pictureScale = m_previous; }

QImage NewImage(int w, int h, const QColor& fill) {
  // Example: NewImage(74, 28) under PictureScale(4) is 296 x 112 pixels, yet with a device pixel
  // ratio of 4 a painter on it still spans 74 x 28.
  QImage img(w * g_pictureScale, h * g_pictureScale, QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(g_pictureScale);
  img.fill(fill);
  return img;
}

void Smooth(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::TextAntialiasing);
}

namespace {
QFont MakeFont(const QStringList& families, int pixelSize, int weight) {
  QFont f;
  f.setFamilies(families);
  f.setPixelSize(pixelSize);
  f.setWeight(static_cast<QFont::Weight>(weight));
  // Without hinting, glyphs are not snapped to the pixel grid.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}
}  // namespace

QFont CjkFont(int pixelSize, bool bold) {
  return MakeFont({"Noto Sans CJK SC", "WenQuanYi Zen Hei", "Noto Sans CJK JP"}, pixelSize,
                  bold ? QFont::Bold : QFont::Normal);
}

QFont RankFont(int pixelSize) {
  return MakeFont({"DejaVu Serif", "Liberation Serif", "Noto Serif CJK SC"}, pixelSize,
                  QFont::Bold);
}

QFont SansFont(int pixelSize, bool bold) {
  return MakeFont({"DejaVu Sans", "Liberation Sans", "Noto Sans CJK SC"}, pixelSize,
                  bold ? QFont::Bold : QFont::Normal);
}

QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& box,
                        double maxSquash) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF r = path.boundingRect();
  // Empty text, or text that is only spaces, has an empty bound and is returned unscaled, so there
  // is no division by zero height.
  if (r.isEmpty()) return path;
  // Fit the height first at natural proportions. Example: text 40 x 10 in a 30 x 20 box with
  // maxSquash 0.7 gives sy = sx = 2, too wide at 80; sx = max(0.75, 1.4) = 1.4, still 56 wide; k =
  // 30 / 56 gives sx = 0.75 and sy ≈ 1.07.
  double sy = box.height() / r.height();
  double sx = sy;
  if (r.width() * sx > box.width()) {
    // Squash first, then shrink both ways.
    sx = std::max(box.width() / r.width(), sy * maxSquash);
    if (r.width() * sx > box.width()) {
      const double k = box.width() / (r.width() * sx);
      sx *= k;
      sy *= k;
    }
  }
  // Points are moved so the text's centre is at the origin, then scaled, then moved to the box's
  // centre.
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(sx, sy);
  t.translate(-r.center().x(), -r.center().y());
  return t.map(path);
}

void CentredText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                 const QColor& color, const QColor& shadow) {
  p.save();
  p.setFont(font);
  // The shadow is drawn first and one unit lower, so the text covers all but its lower edge.
  if (shadow.alpha() > 0) {
    p.setPen(shadow);
    p.drawText(box.translated(0, 1), Qt::AlignCenter, text);
  }
  p.setPen(color);
  p.drawText(box, Qt::AlignCenter, text);
  p.restore();
}

bool HasCjk(const QString& words) {
  // Any code unit at or above U+2E80 counts, which takes in everything above that point, not only
  // Chinese characters.
  return std::any_of(words.begin(), words.end(), [](QChar c) { return c.unicode() >= 0x2e80; });
}

QFont FittingSansFont(const QString& words, const QRectF& box, int pixelSize) {
  QFont font = SansFont(pixelSize);
  // Steps down one pixel at a time; if nothing fits, the font is left at 7 px.
  for (int px = pixelSize; px > 6; --px) {
    font.setPixelSize(px);
    const QRectF need = QFontMetricsF(font).boundingRect(box, Qt::AlignCenter, words);
    if (need.width() <= box.width() && need.height() <= box.height()) break;
  }
  return font;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
  // Per channel, rounded to the nearest integer. Example: black toward white at 0.5 gives 0 +
  // 127.5 + 0.5, so 128.
  auto m = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
  return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()),
                m(a.alpha(), b.alpha()));
}

Output::Output(QString dir, QString subdir)
    : m_dir(std::move(dir)), m_subdir(std::move(subdir)), m_folder(m_dir + '/' + m_subdir) {
  if (!QDir().mkpath(m_folder)) Fail("cannot create " + m_folder);
}

void Output::Save(const QImage& image, const QString& name) {
  const QString path = m_folder + '/' + name;
  if (!image.save(path, "PNG")) Fail("cannot write " + path);
  // Reached only after a successful write, since Fail does not return.
  m_names << name;
}

void Output::SaveFine(const QImage& image, const QString& name) {
  // The name may carry a subfolder, such as "en/177.png", so the folder is created from the full
  // path on every call.
  const QString path = m_dir + "/hd/" + m_subdir + '/' + name;
  const QString folder = QFileInfo(path).path();
  if (!QDir().mkpath(folder)) Fail("cannot create " + folder);
  // Photographic pictures (the felt) as JPEG: as PNG their grain would weigh megabytes.
  const bool photo = name.endsWith(".jpg");
  if (!image.save(path, photo ? "JPG" : "PNG", photo ? 90 : -1)) Fail("cannot write " + path);
  m_fineNames << name;
}

void Output::WriteQrc(const QString& qrcName, const QString& prefix) const {
  const QString path = m_dir + '/' + qrcName;
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) Fail("cannot write " + path);
  QTextStream out(&f);
  out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"" << prefix << "\">\n";
  // The alias is the bare name, so res/177.png is reached as /res/177.png.
  for (const QString& n : m_names)
    out << "  <file alias=\"" << n << "\">" << m_subdir << '/' << n << "</file>\n";
  out << "</qresource>\n";
  // Example: the finer card pictures are listed under /hd/CardImg.
  if (!m_fineNames.isEmpty()) {
    out << "<qresource prefix=\"/hd" << prefix << "\">\n";
    for (const QString& n : m_fineNames)
      out << "  <file alias=\"" << n << "\">hd/" << m_subdir << '/' << n << "</file>\n";
    out << "</qresource>\n";
  }
  out << "</RCC>\n";
  if (out.status() != QTextStream::Ok) Fail("cannot write " + path);
}

void Fail(const QString& message) {
  std::fprintf(stderr, "quillan-resgen: %s\n", qPrintable(message));
  // Exits with 1, where main uses 2 for a bad command line.
  std::exit(1);
}

}  // namespace gen
