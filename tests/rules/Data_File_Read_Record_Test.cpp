// The record of the data files a load read: which files it vouches for as
// unchanged, and the recordings that note every file read, nested ones in
// their outer records as well.
#include "rules/Datafile_Read_Record.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Data_File_Test_Support.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Base_Parser.h"

namespace {

using Data_File_Read_Record = TData_File_Test;

// A data file of the run folder, waited on until it has settled (the build
// may have copied it moments ago).
std::string Settled_File() {
  static const std::string path = [] {
    const std::string file = std::string(OVX_RUN_DIR) + "/data/MainStrings.txt";
    for (int i = 0; i < 30 && !File_Stamp_Of(file).Trusted; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return file;
  }();
  return path;
}

// Only a record of files that are all there, settled and as noted vouches.
TEST_F(Data_File_Read_Record, VouchesOnlyForSettledFilesAsNoted) {
  // Written once the settled file has been waited for, so that it is still
  // fresh when the cases look at it.
  Settled_File();
  const std::string fresh = Write_File("just written\r\n");
  struct TCase {
    const char* Title;
    std::vector<std::string> Paths;
    bool Unchanged;
  };
  const TCase cases[] = {
      {"nothing noted", {}, false},
      {"a settled file", {Settled_File()}, true},
      {"a settled file twice", {Settled_File(), Settled_File()}, true},
      {"a file written moments ago", {Settled_File(), fresh}, false},
      {"a missing file", {Settled_File(), fresh + ".missing"}, false},
  };
  for (const TCase& one : cases) {
    SCOPED_TRACE(one.Title);
    TData_File_Read_Record record;
    for (const std::string& path : one.Paths) record.Note(path);
    EXPECT_EQ(record.Unchanged(), one.Unchanged);
  }
  TData_File_Read_Record record;
  TFile_Stamp other = File_Stamp_Of(Settled_File());
  record.Note(Settled_File());
  other.Size += 1;
  record.Note(Settled_File(), other);
  EXPECT_FALSE(record.Unchanged()) << "read twice with a change between";
}

// A file read while recordings run goes into each of them once; after the
// inner one ends, only the outer notes.
TEST_F(Data_File_Read_Record, RecordingsNoteTheFilesRead) {
  const std::string first = Write_File("first\r\n");
  const std::string second = Game_Files::Real_Path(Settled_File());
  TData_File_Read_Record outer, inner;
  {
    const TData_File_Read_Recording outer_recording(outer);
    {
      const TData_File_Read_Recording inner_recording(inner);
      const TData_File_Text text(first);
      const TData_File_Text again(first);
    }
    const TData_File_Text text(second);
  }
  const TData_File_Text unnoted(second);
  const std::string first_real = Game_Files::Real_Path(first);
  EXPECT_EQ(inner.Paths(), std::vector<std::string>{first_real});
  EXPECT_EQ(outer.Paths(), (std::vector<std::string>{first_real, second}));
}

}  // namespace
