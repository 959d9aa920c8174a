// Makes galaxies of each size (small, medium, large) for 2, 8 and 24 players
// from fixed seeds and prints the systems, the objects and the best time to
// make the galaxy beside the best time to save that galaxy to memory and load
// it back, and their ratio.
#include <cstdio>
#include <memory>
#include <string>

#include "bench/Bench_Timing.h"
#include "core/Host_Interface.h"
#include "core/Struct.h"
#include "core/Value_Streams_Base.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "turn/New_Game.h"

namespace {

// Counts the reports, so that a run with errors is not taken for a fast one.
class TCounting_Host : public THost {
 public:
  int Reports = 0;
  void Show_List(const std::string&, const std::vector<std::string>&) override { ++Reports; }
  void Show_Message(const std::string&, const std::string&) override { ++Reports; }
};

// Saves the galaxy into memory and loads it back into fresh registries.
bool Save_And_Load() {
  TMemoryStream stream;
  {
    TWriter writer(stream, 16);
    if (!System_List->Save_To_Stream(writer, false, false) ||
        !Space_Object_List->Save(writer, false, false))
      return false;
  }
  stream.Set_Position(0);
  TReader reader(stream, 16);
  System_List = std::make_unique<TSystem_List>();
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  return System_List->Load_From_Stream(reader, false, false) &&
         Space_Object_List->Load(reader, false, false);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s RUN_FOLDER\n", argv[0]);
    return 2;
  }
  auto host = std::make_unique<TCounting_Host>();
  TCounting_Host& counter = *host;
  Install_Host(std::move(host));
  if (!Initialize_Game_Model(argv[1])) return 1;
  for (int step = 1; step <= Core_Data_Step_Count; ++step) Load_Core_Data_Step(step);
  for (int entry = 1; entry <= Data_File_Step_Count; ++entry) Load_Data_File_Step(entry);
  if (counter.Reports != 0) {
    std::fprintf(stderr, "the game data loaded with %d reports\n", counter.Reports);
    return 1;
  }
  std::printf("%-6s %7s %7s %7s %12s %12s %7s\n", "size", "players", "systems", "objects",
              "make (ms)", "save+load", "ratio");
  for (int size = 1; size <= 3; ++size)
    for (int players : {2, 8, 24}) {
      TNew_Game_Setup setup;
      setup.Seed = 1000 * size + players;
      setup.Quadrant_Size = size;
      setup.Players = players;
      bool made = true;
      const double make = Best_Seconds([&] { made = made && Create_New_Game(setup); });
      if (!made) {
        std::fprintf(stderr, "size %d: the galaxy could not be made\n", size);
        return 1;
      }
      const int systems = System_List->Get_Count();
      const int objects = Space_Object_List->Get_Count();
      bool loaded = true;
      const double save_load = Best_Seconds([&] { loaded = loaded && Save_And_Load(); });
      if (!loaded) {
        std::fprintf(stderr, "size %d: the galaxy did not load back\n", size);
        return 1;
      }
      std::printf("%-6d %7d %7d %7d %12.3f %12.3f %7.1f\n", size, players, systems, objects,
                  make * 1000, save_load * 1000, make / save_load);
    }
  Free_Game_Model();
  Install_Host(nullptr);
  return counter.Reports == 0 ? 0 : 1;
}
