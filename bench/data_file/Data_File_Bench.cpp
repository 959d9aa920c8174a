// Prints, for each file, the best of several runs of the whole load through
// the parser and loader beside the best plain std::getline pass over the same
// file, and their ratio.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/Bench_Timing.h"
#include "core/Host_Interface.h"
#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Read_Record and Write_Synthetic_File pick these by position: 0, 1 and 11 are read as plain text,
// 2 to 8 as integers, 9 as a colour and 10 as a boolean. The writer spells out the names at 0, 1,
// 9, 10 and 11 itself, so a rename here must be made there too.
const char* const Keys[] = {
    "Name",          "Description",   "Picture Number",    "Tonnage Space Taken",
    "Cost Minerals", "Cost Organics", "Cost Radioactives", "Maximum Level",
    "Weapon Range",  "Color",         "Can Be Refitted",   "Ability 1 Type"};

// Binary mode keeps each carriage return in the line, so it counts towards the total; the newline
// does not.
std::size_t Getline_Pass(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  std::size_t bytes = 0;
  while (std::getline(in, line)) bytes += line.size();
  return bytes;
}

// Reads every key of a record and converts the values as a typical loader does.
class TBench_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;
  long long Sum = 0;

 protected:
  void Read_Record(int) override {
    std::string value;
    Get_Field(Keys[0], value, true);
    Set_Record_Name(value);
    Get_Field(Keys[1], value, true);
    for (int k = 2; k <= 8; ++k) {
      Get_Field(Keys[k], value, true);
      Sum += Value_To_Integer(value);
    }
    Get_Field(Keys[9], value, true);
    Sum += Value_To_Color(value);
    Get_Field(Keys[10], value, true);
    Sum += Value_To_Boolean(value);
    Get_Field(Keys[11], value, true);
  }
};

// The size is a floor: whole records are added until the text reaches it, then the end marker
// follows. The stream closes on return, so the file is complete before the caller reads it;
// deleting it is left to the caller.
std::string Write_Synthetic_File(std::size_t size) {
  const std::string path = "/tmp/data_file_bench_" + std::to_string(getpid()) + ".txt";
  std::ofstream out(path, std::ios::binary);
  std::string text = "// Synthetic components\r\n*BEGIN*\r\n\r\n\r\n";
  for (int record = 1; text.size() < size; ++record) {
    text += "Name := Component " + std::to_string(record) + "\r\n";
    text += "Description := A part that does a thing well enough for number " +
            std::to_string(record) + ".\r\n";
    for (int k = 2; k <= 8; ++k) {
      // Values run from 2 to 1007: record 1 writes 3 to 9, record 1000 wraps round to 2 to 8.
      text += std::string(Keys[k]) + " := " + std::to_string(record % 1000 + k) + "\r\n";
    }
    text += "Color := 128,64,255\r\nCan Be Refitted := True\r\nAbility 1 Type := None\r\n";
    if (record % 4 == 0) text += "// a comment between records\r\n";
    text += "\r\n";
  }
  text += "*END*\r\n\r\n";
  out << text;
  return path;
}

// Takes both times in seconds: 0.03 and 0.01 print as 30.00 ms, 10.00 ms and 3.00x.
void Report(const char* what, double ours, double reference) {
  std::printf("%-22s load %8.2f ms   getline %8.2f ms   ratio %5.2fx\n", what, ours * 1e3,
              reference * 1e3, ours / reference);
}

class TSilent_Host : public THost {
 public:
  void Show_List(const std::string&, const std::vector<std::string>&) override {}
};

}  // namespace

int main() {
  Install_Host(std::make_unique<TSilent_Host>());
  const std::string table = std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt";
  bool clean = true;
  // Emptied first, the table reads the file in full each time; held
  // unchanged, it only makes sure the file is the same.
  const double table_load = Best_Seconds([&] {
    if (Main_Strings) Main_Strings->Clear();
    // The load stands left of the && so that it still runs after an earlier failure; the other way
    // round, later runs would skip it and time nothing.
    clean = Load_Main_Strings_File(table) && clean;
  });
  // Relies on the table still being filled by the runs above, so it must follow them with no Clear
  // between.
  const double table_again = Best_Seconds([&] { clean = Load_Main_Strings_File(table) && clean; });
  const double table_read = Best_Seconds([&] { Getline_Pass(table); });
  Report("MainStrings.txt", table_load, table_read);
  Report("  again, unchanged", table_again, table_read);
  if (!clean) std::printf("  (the string table reported errors)\n");

  const std::string synthetic = Write_Synthetic_File(10u << 20);
  std::size_t errors = 0;
  const double file_load = Best_Seconds([&] {
    // A new loader for each run starts with its own Sum; its construction is part of the time.
    TBench_Loader loader(synthetic);
    loader.Load();
    // Overwritten by each run, so the count printed is the last run's, not a total.
    errors = loader.Get_Error_List().size();
  });
  const double file_read = Best_Seconds([&] { Getline_Pass(synthetic); });
  Report("synthetic 10 MB file", file_load, file_read);
  if (errors != 0) std::printf("  (%zu load errors)\n", errors);
  std::remove(synthetic.c_str());
  return 0;
}
