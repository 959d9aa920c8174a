// The version text a file is being written in: this program's own, or an
// older one while a file is written for older readers (the compiled maps
// of the map compiler). Records whose layout changed since then write the
// older layout while it is in force.
#pragma once

#include <string>

// The version of the file being written; Game_File_Version outside the
// scope below.
extern std::string Written_File_Version;

// While it lives, files are written in the given version and
// Write_File_Version writes its text; then the version before comes back.
class TFile_Version_Write {
 public:
  explicit TFile_Version_Write(std::string version);
  ~TFile_Version_Write();
  TFile_Version_Write(const TFile_Version_Write&) = delete;
  TFile_Version_Write& operator=(const TFile_Version_Write&) = delete;

 private:
  std::string m_before;
};
