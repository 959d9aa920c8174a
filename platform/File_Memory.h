// File stamps and the memory of a file read before: whether a file changed
// since it was last read, told by its status where that can tell and by its
// bytes where it cannot.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a file's status says of it: the same file with the same stamp has not
// been written since, provided its last change was well before the stamp was
// taken (a change within the same tick of the file times would not show).
struct TFile_Stamp {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  std::int64_t Size = -1;
  std::int64_t Modified_Ns = 0;
  std::int64_t Changed_Ns = 0;
  bool Trusted = false;  // the file exists and its last change is old enough
  bool operator==(const TFile_Stamp&) const = default;
};
// The stamp of a file on disk, taken now.
TFile_Stamp File_Stamp_Of(const std::string& real_path);

// What a loader last read without errors: the file's real path, its stamp
// taken before it was read, its bytes, and a number standing for everything
// else the load depended on (the string table the keys came from, say). The
// holder of the loaded data forgets it on any change of that data.
class TLoaded_File_Memory {
 public:
  void Forget() { m_valid = false; }
  void Remember(const std::string& real_path, const TFile_Stamp& stamp, std::string_view bytes,
                std::uint64_t context);
  // The same file, unchanged by a trusted stamp equal to the one kept.
  bool Holds_Unchanged(const std::string& real_path, const TFile_Stamp& stamp,
                       std::uint64_t context) const;
  // The same file holding the same bytes (known only for a file whose stamp
  // was not trusted when it was loaded).
  bool Holds_Bytes(const std::string& real_path, std::string_view bytes,
                   std::uint64_t context) const;
  void Renew_Stamp(const TFile_Stamp& stamp) { m_stamp = stamp; }

 private:
  std::string m_real_path;
  TFile_Stamp m_stamp;
  std::string m_bytes;
  bool m_has_bytes = false;
  std::uint64_t m_context = 0;
  bool m_valid = false;
};
