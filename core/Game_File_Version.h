#pragma once

// The version text of the game's files: every file the game writes carries
// it after the cipher's selector, and while such a file is read it is the
// Loaded_File_Version by which the file's records choose their layout.

#include <string>

class TWriter;
class TReader;

// The version text of the files this program writes.
inline constexpr char Game_File_Version[] = "2.00";

// Writes the version text of this program's files.
void Write_File_Version(TWriter& writer);

// While it lives, Loaded_File_Version is the version text it read from the
// file; then the version before comes back, also when the read fails. So no
// read depends on the version of another file: outside the read of a file
// the version is this program's own, and a stream this program wrote without
// a version text (a copy through memory) reads back as it was written.
class TFile_Version_Read {
 public:
  explicit TFile_Version_Read(TReader& reader);
  ~TFile_Version_Read();
  TFile_Version_Read(const TFile_Version_Read&) = delete;
  TFile_Version_Read& operator=(const TFile_Version_Read&) = delete;

 private:
  std::string m_before;
};
