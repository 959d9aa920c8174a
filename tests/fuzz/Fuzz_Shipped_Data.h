// What the data-file targets share: the game model loaded once from the run
// folder's shipped content with the null host, a file of the input's bytes
// for the readers that take a path, and globals set aside while a reader
// fills fresh ones, so that every input starts from the shipped state.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Struct.h"

inline const std::string& Fuzz_Work_Folder();

inline void Remove_Fuzz_Work_Folder() {
  std::error_code ignored;
  std::filesystem::remove_all(Fuzz_Work_Folder(), ignored);
}

// The folder the targets' files and settings go to, removed at exit (before
// its name is freed).
inline const std::string& Fuzz_Work_Folder() {
  static const std::string folder =
      std::filesystem::temp_directory_path().string() + "/ovx_fuzz_" + std::to_string(::getpid());
  static const bool made = [] {
    std::filesystem::create_directories(folder);
    return std::atexit(Remove_Fuzz_Work_Folder) == 0;
  }();
  (void)made;
  return folder;
}

// The shipped model, as the game starts with every data file loaded.
inline bool Set_Up_Shipped_Model() {
  ::setenv("XDG_CONFIG_HOME", (Fuzz_Work_Folder() + "/config").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (Fuzz_Work_Folder() + "/share").c_str(), 1);
  if (!Initialize_Game_Model(OVX_RUN_DIR)) return false;
  for (int step = 1; step <= Core_Data_Step_Count; ++step) Load_Core_Data_Step(step);
  for (int entry = 1; entry <= Data_File_Step_Count; ++entry) Load_Data_File_Step(entry);
  return true;
}

// The bytes written as the file of that name in the work folder; its path.
inline std::string Write_Fuzz_File(const std::string& name, const std::uint8_t* data,
                                   std::size_t size) {
  const std::string path = Fuzz_Work_Folder() + "/" + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  return path;
}

// The kind a data-file input picks with its first byte: its seeds begin
// with 'A' + kind.
inline int Fuzz_Kind(std::uint8_t first, int kinds) {
  return static_cast<std::uint8_t>(first - 'A') % kinds;
}

// A reader of a file of outside data, given its path.
using TFuzz_File_Reader = std::function<void(const std::string& path)>;

// One input of a data-file target: the shipped model loaded on the first,
// then the reader the first byte picks given the rest as the named file.
inline int Fuzz_Shipped_Readers(const std::vector<TFuzz_File_Reader>& readers,
                                const std::string& file_name, const std::uint8_t* data,
                                std::size_t size) {
  static const bool ready = Set_Up_Shipped_Model();
  if (!ready) std::abort();
  if (size == 0) return 0;
  const int kind = Fuzz_Kind(data[0], static_cast<int>(readers.size()));
  readers[static_cast<std::size_t>(kind)](Write_Fuzz_File(file_name, data + 1, size - 1));
  return 0;
}

// Sets the globals aside, each left as a fresh value, while it lives; puts
// them back when it ends, freeing whatever a reader left in them.
template <typename... T>
class TFuzz_Set_Aside {
 public:
  explicit TFuzz_Set_Aside(T&... globals)
      : m_globals(globals...), m_kept(std::exchange(globals, T{})...) {}
  ~TFuzz_Set_Aside() { m_Put_Back(std::index_sequence_for<T...>{}); }
  TFuzz_Set_Aside(const TFuzz_Set_Aside&) = delete;
  TFuzz_Set_Aside& operator=(const TFuzz_Set_Aside&) = delete;

 private:
  template <std::size_t... I>
  void m_Put_Back(std::index_sequence<I...>) {
    (std::swap(std::get<I>(m_globals), std::get<I>(m_kept)), ...);
  }

  std::tuple<T&...> m_globals;
  std::tuple<T...> m_kept;
};
