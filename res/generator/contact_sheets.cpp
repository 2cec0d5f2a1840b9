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
  // Avatars at 16, 36 and 72 pixels.
  Write(Sheet(29, 5, 140, 80, QColor(235, 235, 235),
              [&](QPainter& p, int i, const QRect& cell) {
                const QString base = QString("%1/avatar/%2").arg(genDir).arg(2015 + i);
                p.drawImage(cell.x() + 4, cell.y() + 4, Load(base + "-72.png"));
                p.drawImage(cell.x() + 80, cell.y() + 4, Load(base + "-36.png"));
                p.drawImage(cell.x() + 80, cell.y() + 46, Load(base + "-16.png"));
                p.drawImage(cell.x() + 100, cell.y() + 46, Load(base + "-50.png").scaled(30, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
              }),
        outDir + "/avatars.png");
  Write(Sheet(29, 29, 20, 20, QColor(255, 255, 255),
              [&](QPainter& p, int i, const QRect& cell) {
                p.drawImage(cell.x() + 2, cell.y() + 2,
                            Load(QString("%1/avatar/%2-16.png").arg(genDir).arg(2015 + i)));
              }),
        outDir + "/avatars16.png");
}

void OwnSheets(const QString& genDir, const QString& outDir) {
  // The program's own pictures, each at its natural size, in a column.
  const QDir own(genDir + "/res");
  const QStringList files = own.entryList({"*.png"}, QDir::Files, QDir::Name);
  QList<QImage> pics;
  int height = 0, width = 0;
  for (const QString& f : files) {
    QImage img = Load(own.filePath(f));
    if (img.width() > 520) continue;  // backgrounds go on their own sheet
    pics << img;
  }
  // Flow layout.
  const int maxW = 1000;
  int x = 0, y = 0, rowH = 0;
  QList<QPoint> at;
  for (const QImage& img : pics) {
    if (x + img.width() + 6 > maxW) {
      x = 0;
      y += rowH + 6;
      rowH = 0;
    }
    at << QPoint(x + 3, y + 3);
    x += img.width() + 6;
    rowH = std::max(rowH, img.height());
    width = std::max(width, x);
  }
  height = y + rowH + 6;
  QImage sheet = NewImage(std::max(width, 10), std::max(height, 10), QColor(20, 100, 60));
  {
    QPainter p(&sheet);
    for (int i = 0; i < pics.size(); ++i) p.drawImage(at[i], pics[i]);
  }
  Write(sheet, outDir + "/own.png");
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
