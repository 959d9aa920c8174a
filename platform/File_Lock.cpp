// The exclusive lock on a file, taken with flock(2) on its lock file.
#include "platform/File_Lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Game_Files.h"

namespace Game_Files {

std::string Lock_File_Name(const std::string& game_path) {
  return game_path + ".lock";
}

TFile_Lock::TFile_Lock(const std::string& game_path) {
  const std::string path = Real_Path(Lock_File_Name(game_path));
  m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (m_fd < 0) return;
  int result = 0;
  do result = ::flock(m_fd, LOCK_EX | LOCK_NB);
  while (result != 0 && errno == EINTR);
  if (result == 0) {
    m_state = State::Held;
    return;
  }
  m_state = errno == EWOULDBLOCK ? State::Busy : State::Unavailable;
  ::close(m_fd);
  m_fd = -1;
}

TFile_Lock::~TFile_Lock() {
  if (m_fd >= 0) ::close(m_fd);
}

}  // namespace Game_Files
