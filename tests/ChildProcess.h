#pragma once
// A child program that the crash tests start on a store folder and kill: it
// writes one byte on its standard output when it is ready, and more as it
// goes, so the test can time its kills.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs::testing {

// One byte from the child, waiting up to ten seconds; null at its end.
inline std::optional<char> readByte(int fd) {
  pollfd p{fd, POLLIN, 0};
  char byte = 0;
  if (::poll(&p, 1, 10000) != 1 || ::read(fd, &byte, 1) != 1) return std::nullopt;
  return byte;
}

struct Child {
  pid_t pid = -1;
  int signals = -1;  // the child's standard output
};

// Starts the program on the folder (and any further arguments) and returns
// once it has sent its first byte; pid -1 when it does not start.
inline Child startChild(const std::string& program, const std::filesystem::path& dir,
                        const std::vector<std::string>& more = {}) {
  std::vector<std::string> args{program, dir.string()};
  args.insert(args.end(), more.begin(), more.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  if (pid > 0 && !readByte(out[0])) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(out[0]);
    return {};
  }
  return {pid, out[0]};
}

// Waits for the child to end and returns its status.
inline int reap(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

}  // namespace fs::testing
