// Contact sheets: every generated picture tiled at the sizes the game shows it,
// so that the whole set can be judged at a glance.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <functional>

#include "jobs.h"
#include "paint_util.h"

namespace gen {
namespace {

QImage Load(const QString& path) {
  QImage img(path);
  if (img.isNull()) Fail("cannot read " + path);
  return img;
}

// Tiles `count` cells of cellW x cellH, `columns` per row, on a table-green ground.
QImage Sheet(int count, int columns, int cellW, int cellH, const QColor& ground,
             const std::function<void(QPainter&, int, const QRect&)>& draw) {
  const int rows = (count + columns - 1) / columns;
  QImage sheet = NewImage(columns * cellW, rows * cellH, ground);
  QPainter p(&sheet);
  Smooth(p);
  for (int i = 0; i < count; ++i)
    draw(p, i, QRect((i % columns) * cellW, (i / columns) * cellH, cellW, cellH));
  return sheet;
}

void Write(const QImage& img, const QString& path) {
  if (!img.save(path)) Fail("cannot write " + path);
}

void CardSheets(const QString& genDir, const QString& outDir) {
  const QColor felt(20, 100, 60);
  // Cards at the smallest table size, 74 x 100; four suits per row.
  Write(Sheet(64, 8, 80, 106, felt,
              [&](QPainter& p, int i, const QRect& cell) {
                const QImage c = Load(QString("%1/CardImg/%2.png").arg(genDir).arg(1001 + i));
                p.drawImage(QRect(cell.x() + 3, cell.y() + 3, 74, 100), c);
              }),
        outDir + "/cards.png");
  // The same cards overlapped as in a hand (only the left strip shows).
  Write(Sheet(1, 1, 28 * 14 + 100, 110, felt,
              [&](QPainter& p, int, const QRect&) {
                for (int k = 0; k < 26; ++k) {
                  const int i = (k * 2) % 52;
                  const QImage c = Load(QString("%1/CardImg/%2.png").arg(genDir).arg(1001 + i));
                  p.drawImage(QRect(5 + k * 14, 5, 74, 100), c);
                }
              }),
        outDir + "/hand.png");
}

void AvatarSheets(const QString& genDir, const QString& outDir) {
  // Avatars at each drawn size: 72, 50, 36 and 16 pixels.
  Write(Sheet(29, 5, 180, 80, QColor(235, 235, 235),
              [&](QPainter& p, int i, const QRect& cell) {
                const QString base = QString("%1/avatar/%2").arg(genDir).arg(2015 + i);
                p.drawImage(cell.x() + 4, cell.y() + 4, Load(base + "-72.png"));
                p.drawImage(cell.x() + 82, cell.y() + 4, Load(base + "-50.png"));
                p.drawImage(cell.x() + 138, cell.y() + 4, Load(base + "-36.png"));
                p.drawImage(cell.x() + 138, cell.y() + 46, Load(base + "-16.png"));
              }),
        outDir + "/avatars.png");
  Write(Sheet(29, 29, 20, 20, QColor(255, 255, 255),
              [&](QPainter& p, int i, const QRect& cell) {
                p.drawImage(cell.x() + 2, cell.y() + 2,
                            Load(QString("%1/avatar/%2-16.png").arg(genDir).arg(2015 + i)));
              }),
        outDir + "/avatars16.png");
}

// Pictures at their natural sizes, flowed into rows at most `maxW` wide.
QImage FlowSheet(const QList<QImage>& pictures, int maxW) {
  constexpr int gap = 6;
  int x = 0, y = 0, rowH = 0, width = 10;
  QList<QPoint> at;
  for (const QImage& img : pictures) {
    if (x > 0 && x + img.width() + gap > maxW) {
      x = 0;
      y += rowH + gap;
      rowH = 0;
    }
    at << QPoint(x + gap / 2, y + gap / 2);
    x += img.width() + gap;
    rowH = std::max(rowH, img.height());
    width = std::max(width, x);
  }
  QImage sheet = NewImage(width, std::max(10, y + rowH + gap), QColor(20, 100, 60));
  QPainter p(&sheet);
  for (int i = 0; i < pictures.size(); ++i) p.drawImage(at[i], pictures[i]);
  return sheet;
}

void OwnSheets(const QString& genDir, const QString& outDir) {
  const QDir own(genDir + "/res");
  QList<QImage> pictures;
  for (const QString& f : own.entryList({"*.png"}, QDir::Files, QDir::Name)) {
    QImage img = Load(own.filePath(f));
    if (img.width() <= 520) pictures << img;  // backgrounds go on their own sheet
  }
  Write(FlowSheet(pictures, 1000), outDir + "/own.png");
  QImage bg = NewImage(3 * 400, 260, Qt::black);
  {
    QPainter p(&bg);
    Smooth(p);
    for (int i = 0; i < 3; ++i)
      p.drawImage(QRect(i * 400, 0, 400, 260),
                  Load(QString("%1/res/%2.png").arg(genDir).arg(160 + i)));
  }
  Write(bg, outDir + "/backgrounds.png");
}

}  // namespace

void MakeContactSheets(const QString& genDir, const QString& outDir) {
  QDir().mkpath(outDir);
  // Each sheet only for the jobs that have run.
  if (QFile::exists(genDir + "/CardImg.qrc")) CardSheets(genDir, outDir);
  if (QFile::exists(genDir + "/avatar.qrc")) AvatarSheets(genDir, outDir);
  if (QFile::exists(genDir + "/own.qrc")) OwnSheets(genDir, outDir);
}

}  // namespace gen
