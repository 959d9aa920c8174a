// File stamps and the memory of a file read before (see File_Memory.h).
#include "platform/File_Memory.h"

#include <sys/stat.h>
#include <time.h>

TFile_Stamp File_Stamp_Of(const std::string& real_path) {
  // A file changed less than this before the stamp is read back as bytes.
  constexpr std::int64_t Settle_Ns = 2'000'000'000;
  TFile_Stamp stamp;
  struct stat status {};
  if (::stat(real_path.c_str(), &status) != 0) return stamp;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const auto ns = [](const timespec& t) {
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
  };
  stamp.Device = status.st_dev;
  stamp.Inode = status.st_ino;
  stamp.Size = status.st_size;
  stamp.Modified_Ns = ns(status.st_mtim);
  stamp.Changed_Ns = ns(status.st_ctim);
  stamp.Trusted = S_ISREG(status.st_mode) && stamp.Changed_Ns < ns(now) - Settle_Ns &&
                  stamp.Modified_Ns < ns(now) - Settle_Ns;
  return stamp;
}

void TLoaded_File_Memory::Remember(const std::string& real_path, const TFile_Stamp& stamp,
                                   std::string_view bytes, std::uint64_t context) {
  m_real_path = real_path;
  m_stamp = stamp;
  // A trusted stamp tells alone that the file did not change; the bytes are
  // kept only for a file too recently written for its stamp to tell.
  if (stamp.Trusted) {
    m_bytes.clear();
  } else {
    m_bytes.assign(bytes);
  }
  m_has_bytes = !stamp.Trusted;
  m_context = context;
  m_valid = true;
}

bool TLoaded_File_Memory::Holds_Unchanged(const std::string& real_path, const TFile_Stamp& stamp,
                                          std::uint64_t context) const {
  return m_valid && stamp.Trusted && m_stamp == stamp && m_context == context &&
         m_real_path == real_path;
}

bool TLoaded_File_Memory::Holds_Bytes(const std::string& real_path, std::string_view bytes,
                                      std::uint64_t context) const {
  return m_valid && m_has_bytes && m_context == context && m_real_path == real_path &&
         m_bytes == bytes;
}
