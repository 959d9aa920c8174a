#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/File_Memory.h"
#include "rules/Datafile_Base_Loader.h"

// A data file about to be loaded into data that remembers what it last
// loaded. When the memory holds the same file unchanged (by its stamp, else
// by its bytes) the file needs no parsing; otherwise Load() parses it and
// Remember() records it once the load went without errors.
class TData_File_Read {
 public:
  TData_File_Read(const std::string& path, TLoaded_File_Memory& memory, std::uint64_t context);

  bool Unchanged() const { return m_unchanged; }
  // Runs the loader over the text read, or over the file when it could not
  // be read (so that the loader reports it).
  void Load(TData_File_Loader& loader) const;
  void Remember();

 private:
  TLoaded_File_Memory& m_memory;
  std::uint64_t m_context;
  TFile_Stamp m_stamp;
  std::optional<TData_File_Text> m_text;
  bool m_unchanged = false;
};
