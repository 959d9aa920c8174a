// Whole files written beside their place and renamed into it.
#include "platform/File_Replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/Game_Files.h"

namespace {

// Writes the bytes under a temporary name in the target's own folder, so that the closing rename
// stays within one file system and swaps the file in a single step.
bool Replace_Write_All(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    // A short write leaves the rest for the next round.
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

}  // namespace

namespace Game_Files {

bool Write_File_Replacing(const std::string& game_path, std::string_view bytes) {
  const std::string target = Real_Path(game_path);
  std::string temporary = target + ".writing-XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return false;
  ::fchmod(fd, 0644);
  bool ok = Replace_Write_All(fd, bytes) && ::fsync(fd) == 0;
  // close stands first so that the descriptor is released even after a failed write or sync.
  ok = ::close(fd) == 0 && ok;
  if (ok && std::rename(temporary.c_str(), target.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

}  // namespace Game_Files
