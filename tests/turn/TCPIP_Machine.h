#pragma once

// A machine of the network process tests: this test program started again
// with its settings in the environment, running only the driver test named,
// its output read line by line.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace tcpip_test {

class TMachine {
 public:
  TMachine(const std::vector<std::string>& settings, const std::string& driver) {
    int out[2];
    EXPECT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> env(settings);
    for (char** at = environ; *at; ++at) env.emplace_back(*at);
    std::vector<char*> envp, argv;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe", filter = "--gtest_filter=" + driver;
    argv = {self.data(), filter.data(), nullptr};
    EXPECT_EQ(posix_spawn(&m_pid, self.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    m_out = out[0];
  }
  ~TMachine() {
    Kill();
    ::close(m_out);
  }
  void Kill() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = 0;
  }
  // Reads lines until one starts with the text (at most the seconds given);
  // the line, empty when none came.
  std::string Wait_For(const std::string& start, int seconds = 15) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
      for (std::size_t cut; (cut = m_buffer.find('\n')) != std::string::npos;) {
        std::string line = m_buffer.substr(0, cut);
        m_buffer.erase(0, cut + 1);
        Lines.push_back(line);
        if (line.rfind(start, 0) == 0) return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      pollfd one{m_out, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&one, 1, int(left.count())) <= 0) return "";
      char bytes[4096];
      const ssize_t got = ::read(m_out, bytes, sizeof bytes);
      if (got <= 0) return "";
      m_buffer.append(bytes, std::size_t(got));
    }
  }
  std::vector<std::string> Lines;

 private:
  pid_t m_pid = 0;
  int m_out = -1;
  std::string m_buffer;
};

}  // namespace tcpip_test
