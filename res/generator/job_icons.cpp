// The desktop's icon set: hicolor/<n>x<n>/apps/<name>.png and
// hicolor/scalable/apps/<name>.svg, each drawn at its own size.
#include <QDir>
#include <QFile>

#include "jobs.h"
#include "own_pictures.h"
#include "paint_util.h"

namespace gen {

void MakeDesktopIcons(const QString& dir, const QString& name, const QList<int>& sizes) {
  for (int size : sizes) {
    Output out(dir, QString("hicolor/%1x%1/apps").arg(size));
    out.Save(AppIcon(size), name + ".png");
  }
  const QString folder = dir + "/hicolor/scalable/apps";
  if (!QDir().mkpath(folder)) Fail("cannot create " + folder);
  QFile svg(folder + '/' + name + ".svg");
  if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(AppIconSvg()) < 0)
    Fail("cannot write " + svg.fileName());
}

}  // namespace gen
