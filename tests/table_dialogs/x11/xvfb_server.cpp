/*
 * Starts Xvfb as a child process on a display number the server picks itself, reads that number
 * back through a pipe, and stops the child again when the object is destroyed. FindOnPath locates
 * the programs beforehand.
 */
#include "xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  // An unset PATH falls back to /usr/bin:/bin, and an empty entry stands for the current
  // directory; the first executable candidate wins.
  std::istringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

bool XvfbServer::Start() {
  const std::string xvfb = FindOnPath("Xvfb");
  if (xvfb.empty()) {
    m_error = "Xvfb is not installed";
    return false;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    m_error = "no pipe";
    return false;
  }
  m_pid = fork();
  if (m_pid == 0) {
    close(fds[0]);
    const int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) {
      dup2(devnull, STDOUT_FILENO);
      dup2(devnull, STDERR_FILENO);
    }
    const std::string fd = std::to_string(fds[1]);
    // -displayfd: the server picks a free display and writes its number to the pipe.
    execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
          static_cast<char*>(nullptr));
    // _exit keeps a failed exec from running the parent's exit handlers in the child.
    _exit(127);
  }
  // With the parent's write end closed, read returns 0 once the child exits without writing,
  // instead of blocking until the poll times out.
  close(fds[1]);
  if (m_pid < 0) {
    close(fds[0]);
    m_error = "fork failed";
    return false;
  }
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  // Reads until a newline, end of file, or 15 s without data; for example "1\n" gives the display
  // ":1".
  while (number.find('\n') == std::string::npos && poll(&p, 1, 15000) > 0) {
    char buffer[16];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    number.append(buffer, static_cast<size_t>(n));
  }
  close(fds[0]);
  if (number.empty() || number.find('\n') == std::string::npos) {
    m_error = "Xvfb did not start";
    return false;
  }
  m_display = ":" + number.substr(0, number.find('\n'));
  return true;
}

XvfbServer::~XvfbServer() {
  // SIGTERM followed by waitpid reaps the child; m_pid stays -1 when Start never forked.
  if (m_pid <= 0) return;
  kill(m_pid, SIGTERM);
  int status = 0;
  waitpid(m_pid, &status, 0);
}
