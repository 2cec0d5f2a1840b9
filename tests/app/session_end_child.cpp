// The other half of the shutdown test: a program that keeps what it holds
// when it is ended from outside.
//   session_end_child FILE [exit]
// Each time it is asked to keep, it adds "kept" to FILE. It says "ready" once
// it listens; with "exit" it then ends through exit(3), as the toolkit does
// when the display connection is lost.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/session_end.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  QCoreApplication app(argc, argv);
  const char* file = argv[1];
  const SessionEnd end([file] {
    if (FILE* f = std::fopen(file, "a")) {
      std::fputs("kept\n", f);
      std::fclose(f);
    }
  });
  QTimer::singleShot(0, [&] {
    std::puts("ready");
    std::fflush(stdout);
    if (argc > 2 && std::strcmp(argv[2], "exit") == 0) std::exit(3);
  });
  return app.exec();
}
