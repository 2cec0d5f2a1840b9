// Ended from outside, the game keeps what it holds once, then ends as it
// would have without that: by the signal, or by exit() when the display
// connection is lost.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct Ended {
  int status = 0;
  std::string kept;
};

// Runs the child until it listens, sends `signo` (0: none, it exits by
// itself) and waits for its end.
Ended RunChild(int signo) {
  QTemporaryDir dir;
  const std::string file = dir.filePath(QStringLiteral("kept")).toStdString();
  Ended ended;
  int fds[2];
  if (pipe(fds) != 0) return ended;
  const pid_t child = fork();
  if (child == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    execl(SESSION_END_CHILD, SESSION_END_CHILD, file.c_str(), signo == 0 ? "exit" : nullptr, nullptr);
    _exit(127);
  }
  close(fds[1]);
  FILE* out = fdopen(fds[0], "r");
  char line[64] = {};
  const bool ready = std::fgets(line, sizeof line, out) != nullptr && std::string(line) == "ready\n";
  if (ready && signo != 0) kill(child, signo);
  waitpid(child, &ended.status, 0);
  std::fclose(out);
  std::ifstream in(file);
  ended.kept = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return ended;
}

TEST(SessionEndTest, EachWayOfBeingEndedKeepsOnceAndEndsAsItWould) {
  for (int signo : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(strsignal(signo));
    const Ended ended = RunChild(signo);
    EXPECT_EQ(ended.kept, "kept\n");
    ASSERT_TRUE(WIFSIGNALED(ended.status)) << ended.status;
    EXPECT_EQ(WTERMSIG(ended.status), signo);
  }
  const Ended lost = RunChild(0);
  EXPECT_EQ(lost.kept, "kept\n");
  ASSERT_TRUE(WIFEXITED(lost.status)) << lost.status;
  EXPECT_EQ(WEXITSTATUS(lost.status), 3);
}

}  // namespace
