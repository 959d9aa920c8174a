// The statistics file that travels beside a saved game over arbitrary bytes,
// read as the history window reads a player's file: the table never holds
// more than its rows, and every record it holds sits in its empire's column.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "Fuzz_Shipped_Data.h"
#include "core/Path_Settings.h"
#include "platform/Game_Files.h"
#include "tests/fuzz/Fuzz_Target.h"
#include "turn/HistoryStatistics.h"

namespace fuzz_history_statistics {

// The real path of player 1's statistics file in a history folder of the
// work folder.
std::string Set_Up_History_File() {
  Path_Settings = std::make_unique<TPath_Settings>();
  Path_Settings->Set_User_Files_Folder(Fuzz_Work_Folder() + "\\");
  Game_Files::Create_Folder(Path_Settings->Get_History_Folder());
  return Game_Files::Real_Path(Path_Settings->Get_Player_Stats_File_Name("", 1, true));
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const std::string path = Set_Up_History_File();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  THistory_Statistics_Table table;
  Read_History_Statistics(1, table);
  if (table.Row_Count < 0 || table.Row_Count > History_Row_Count) std::abort();
  for (int row = 1; row <= table.Row_Count; ++row)
    for (int id = 1; id <= History_Empire_Count; ++id) {
      const TEmpire_Score_Rec& record = table.At(id, row);
      if (record.Empire_Id != 0 && record.Empire_Id != id) std::abort();
    }
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_history_statistics", Test_One_Input);

}  // namespace fuzz_history_statistics
