// The viewer's commands file over arbitrary bytes, applied to the placed
// models of a shipped ship set as the batch run applies it: key lines press
// their keys, other lines are typed on the command line; the run ends and
// the models keep their classes and their numbers of points.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "gamedata/Datafile_XFiles.h"
#include "tests/fuzz/Fuzz_Target.h"
#include "utilities/hullscope/Viewer_Batch.h"
#include "utilities/hullscope/Viewer_Model.h"
#include "utilities/hullscope/Viewer_Program.h"

namespace fuzz_hullscope_commands {

const char Hullscope_Fuzz_Set[] = "fenwarl";

const TClass_XFile_List& Shipped_Classes() {
  static const TClass_XFile_List classes = [] {
    if (!Viewer_Load_Strings(std::string(OVX_RUN_DIR) + "/utilities/hullscope")) std::abort();
    TClass_XFile_List list;
    const std::string set = Hullscope_Fuzz_Set;
    if (!list.Load_From_File(
            std::string(OVX_RUN_DIR) + "/empires/" + set + "/" + set + "_model_classes.txt", set,
            set + "\\") ||
        list.Count() == 0)
      std::abort();
    return list;
  }();
  return classes;
}

// One placed model per class, as the scene places them.
TViewer_State Placed_Models(const TClass_XFile_List& classes) {
  TViewer_State state;
  for (int n = 1; n <= classes.Count(); ++n) {
    auto model = std::make_unique<TXFile_Object>(nullptr, nullptr, nullptr);
    Viewer_Apply_Model_Class(*classes.Get_Class(n), *model);
    state.Models.push_back({n, std::move(model)});
  }
  return state;
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  const TClass_XFile_List& classes = Shipped_Classes();
  TViewer_State state = Placed_Models(classes);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  Viewer_Apply_Commands(state, in, [](const std::string&) {});
  const TViewer_State placed = Placed_Models(classes);
  if (state.Models.size() != placed.Models.size()) std::abort();
  for (std::size_t n = 0; n < placed.Models.size(); ++n) {
    const TXFile_Object& model = *state.Models[n].Object;
    const TXFile_Object& first = *placed.Models[n].Object;
    if (state.Models[n].Class_Number != placed.Models[n].Class_Number ||
        model.Get_Firing_Point_Count() != first.Get_Firing_Point_Count() ||
        model.Get_Engine_Point_Count() != first.Get_Engine_Point_Count())
      std::abort();
  }
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_hullscope_commands", Test_One_Input);

}  // namespace fuzz_hullscope_commands
