// The exclusive lock on a file, taken with flock(2) on its lock file.
#include "platform/File_Lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Game_Files.h"

namespace Game_Files {
namespace {

// The lock file open for writing, else (where writing it is refused: another
// account's file) for reading, which holds a lock as well. Never through a
// link, and only a regular file.
int Open_Lock_File(const std::string& path, TFile_Lock::State& state) {
  Read_Refusal refusal = Read_Refusal::None;
  int fd = Open_Regular_File(path, O_RDWR | O_CREAT, refusal, Links::Refused);
  if (fd < 0 && refusal == Read_Refusal::Unreadable)
    fd = Open_Regular_File(path, O_RDONLY, refusal, Links::Refused);
  state =
      refusal == Read_Refusal::Link ? TFile_Lock::State::Linked : TFile_Lock::State::Unavailable;
  return fd;
}

}  // namespace

std::string Lock_File_Name(const std::string& game_path) {
  return game_path + ".lock";
}

TFile_Lock::TFile_Lock(const std::string& game_path) {
  m_fd = Open_Lock_File(Real_Path(Lock_File_Name(game_path)), m_state);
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
