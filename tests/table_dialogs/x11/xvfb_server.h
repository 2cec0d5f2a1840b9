// A private Xvfb for one test program: started on a free display number,
// stopped when the object goes.
#pragma once

#include <string>
#include <sys/types.h>

// The full path of a program found on PATH, or empty.
std::string FindOnPath(const std::string& program);

class XvfbServer {
 public:
  XvfbServer() = default;
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // Starts the server; false with Error() saying why.
  bool Start();
  // ":N" once started.
  const std::string& Display() const { return m_display; }
  const std::string& Error() const { return m_error; }

 private:
  pid_t m_pid = -1;
  std::string m_display;
  std::string m_error;
};
