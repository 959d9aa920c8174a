// The program's folder and its string table.
#include "utilities/hullscope/Viewer_Program.h"

#include <filesystem>
#include <system_error>

#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"

// Finds the running program's folder by reading the /proc/self/exe link, with "." as the answer
// when that fails, and loads the string table relative to a given folder.
std::string Viewer_Program_Folder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::string(".") : exe.parent_path().string());
}

bool Viewer_Load_Strings(const std::string& program_folder) {
  return Load_Main_Strings_File(program_folder + "\\..\\..\\data\\MainStrings.txt");
}
