#pragma once

// The data files a stretch of loading read, each with its stamp taken before
// it was read, so that a later load can tell whether any of them changed.

#include <string>
#include <utility>
#include <vector>

#include "platform/File_Memory.h"

class TData_File_Read_Record {
 public:
  void Clear() { m_files.clear(); }
  // The file's stamp as it is now.
  void Note(const std::string& real_path) { Note(real_path, File_Stamp_Of(real_path)); }
  void Note(const std::string& real_path, const TFile_Stamp& stamp);
  // Whether every file noted is there with a trusted stamp equal to the one
  // noted; false when none was noted.
  bool Unchanged() const;
  // The files noted, in the order they were first read.
  std::vector<std::string> Paths() const;

 private:
  std::vector<std::pair<std::string, TFile_Stamp>> m_files;
};

// While one lives, every data file read on this thread is noted in its
// record and in those of the recordings around it.
class TData_File_Read_Recording {
 public:
  explicit TData_File_Read_Recording(TData_File_Read_Record& record);
  ~TData_File_Read_Recording();
  TData_File_Read_Recording(const TData_File_Read_Recording&) = delete;
  TData_File_Read_Recording& operator=(const TData_File_Read_Recording&) = delete;

  void Note(const std::string& real_path, const TFile_Stamp& stamp);

 private:
  TData_File_Read_Record& m_record;
  TData_File_Read_Recording* m_outer;
};

// Called by the readers of data files: the file into the running recording.
void Note_Data_File_Read(const std::string& real_path, const TFile_Stamp& stamp);
void Note_Data_File_Read(const std::string& real_path);
