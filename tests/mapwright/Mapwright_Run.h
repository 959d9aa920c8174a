#pragma once

// Runs the real Mapwright program of the run folder on a text map and reads
// back its result file: the helpers the command-line tests share.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace Mapwright_Run {

inline std::filesystem::path Program_Folder() {
  return std::filesystem::path(OVX_RUN_DIR) / "utilities" / "mapwright";
}

// A folder of the test program's own, removed when the program ends.
inline std::filesystem::path Work_Folder() {
  struct TFolder {
    std::filesystem::path Path =
        std::filesystem::temp_directory_path() / ("mapwright_test_" + std::to_string(::getpid()));
    TFolder() { std::filesystem::create_directories(Path); }
    ~TFolder() {
      std::error_code error;
      std::filesystem::remove_all(Path, error);
    }
  };
  static const TFolder folder;
  return folder.Path;
}

// Writes a text map in the data-file frame (CR LF lines) from its records.
inline std::filesystem::path Write_Map(const std::string& name,
                                       const std::vector<std::vector<std::string>>& records) {
  std::string text = "// A test map.\r\n*BEGIN*\r\n\r\n\r\n";
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i) text += "\r\n";
    for (const std::string& line : records[i]) text += line + "\r\n";
  }
  text += "\r\n*END*\r\n\r\n";
  const auto path = Work_Folder() / name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// The lines of a plain deep-space system record up to its object count,
// for tests that add the objects they are about.
inline std::vector<std::string> System_Lines(const std::string& name, int x, int y, int objects) {
  return {"Name := " + name,
          "Description := ",
          "Map X := " + std::to_string(x),
          "Map Y := " + std::to_string(y),
          "System Kind := Deep Space",
          "Picture := ",
          "Type Value := 0",
          "Number Of Backgrounds := 0",
          "Homeworld Allowed := False",
          "Start System := False",
          "Warp Point Inner Distance := 0",
          "Warp Point Outer Distance := 0",
          "Number Of Nebula Names := 0",
          "Number Of Abilities := 0",
          "Number Of Objects := " + std::to_string(objects)};
}

struct TResult {
  int Exit_Code = -1;
  std::vector<std::string> Lines;  // of the result file
  std::string Errors;              // standard error
};

inline std::vector<std::string> Read_Lines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Runs "Mapwright map [game type]" over whatever result file stands beside
// the program, keeping its error output.
inline TResult Run_Over_Result(const std::string& map, const std::string& game_type,
                               const std::filesystem::path& program) {
  const std::filesystem::path errors = Work_Folder() / "errors.txt";
  std::string command = "'" + program.string() + "' '" + map + "'";
  if (!game_type.empty()) command += " '" + game_type + "'";
  command += " 2>'" + errors.string() + "'";
  const int status = std::system(command.c_str());
  TResult result;
  result.Exit_Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.Lines = Read_Lines(program.parent_path() / "Mapwright_Result.txt");
  std::ifstream in(errors, std::ios::binary);
  result.Errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return result;
}

// Runs "Mapwright map [game type]" after removing the last result file.
inline TResult Run(const std::string& map, const std::string& game_type = {},
                   const std::filesystem::path& program = Program_Folder() / "Mapwright") {
  std::filesystem::remove(program.parent_path() / "Mapwright_Result.txt");
  return Run_Over_Result(map, game_type, program);
}

}  // namespace Mapwright_Run
