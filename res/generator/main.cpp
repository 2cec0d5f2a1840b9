// quillan-resgen: draws the game's pictures and synthesises its sounds at build time.
//   quillan-resgen cards|avatars|own|sounds <out-dir>
//   quillan-resgen own <out-dir> <quillan_en.qm>
//   quillan-resgen sheets <generated-dir> <out-dir>
//   quillan-resgen icons <out-dir> <icon-name> <size>...
#include <QGuiApplication>

#include <cstdio>

#include "jobs.h"

int main(int argc, char** argv) {
  // Pictures are drawn off screen; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString job = args.value(1);
  if (args.size() == 3 && job == "cards") {
    gen::MakeCardImages(args[2]);
  } else if (args.size() == 3 && job == "avatars") {
    gen::MakeAvatars(args[2]);
  } else if ((args.size() == 3 || args.size() == 4) && job == "own") {
    gen::MakeOwnPictures(args[2], args.value(3));
  } else if (args.size() == 3 && job == "sounds") {
    gen::MakeSounds(args[2]);
  } else if (args.size() == 4 && job == "sheets") {
    gen::MakeContactSheets(args[2], args[3]);
  } else if (args.size() >= 4 && job == "icons") {
    QList<int> sizes;
    for (const QString& arg : args.mid(4)) {
      bool ok = false;
      const int size = arg.toInt(&ok);
      if (!ok || size < 16 || size > 1024) {
        std::fprintf(stderr, "quillan-resgen: bad icon size \"%s\"\n", qPrintable(arg));
        return 2;
      }
      sizes << size;
    }
    gen::MakeDesktopIcons(args[2], args[3], sizes);
  } else {
    std::fprintf(stderr,
                 "usage: quillan-resgen cards|avatars|own|sounds <out-dir>\n"
                 "       quillan-resgen own <out-dir> <quillan_en.qm>\n"
                 "       quillan-resgen sheets <generated-dir> <out-dir>\n"
                 "       quillan-resgen icons <out-dir> <icon-name> <size>...\n");
    return 2;
  }
  return 0;
}
