// The viewer's top panel sample: the game loaded or made, one top panel of
// the kind asked for, and the frame loop.
#include "tools/media_view/Top_Sample.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Struct.h"
#include "display/Display_Host.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "platform/Input_Events.h"
#include "platform/Png_File.h"
#include "tools/media_view/Sample_Display.h"
#include "tools/media_view/View_Sample.h"
#include "turn/GameSaveLoad.h"
#include "turn/New_Game.h"
#include "ui/reports/DC_Report_Top_Panels.h"
#include "ui/toolkit/Host_Form.h"

namespace {

// What the command line asked for. An empty Kind means no valid --top was read, an empty Game
// means a new game is made, and Frames at 0 sets no limit.
struct TTop_Sample_Options {
  std::string Kind, Game, Screenshot;
  std::int32_t Object_Id = 0;
  int Viewer = 0;
  long Frames = 0;
};

// Accepts a whole decimal text from 1 to 1999999999: "12" passes, while "", "12x", "0" and "-3" do
// not. The upper limit lets the value fit a 32-bit integer, and also turns away the maximum that
// strtol gives on overflow.
bool Top_Sample_Number(const char* text, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && value > 0 && value < 2000000000;
}

// Make_Top_Sample_Panel relies on this list: a kind added here needs a branch there, or its panel
// pointer stays null when it is used.
bool Top_Sample_Kind(const std::string& kind) {
  return kind == "ship" || kind == "unitgroup" || kind == "planet" || kind == "generic" ||
         kind == "fleet";
}

// Fails at the first argument it cannot place. A later --top replaces the kind, id and viewer of
// an earlier one.
bool Read_Top_Sample_Options(int argc, char** argv, TTop_Sample_Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    long id = 0, viewer = 0;
    // The index is checked before the three values are read: for "--top planet 12 1" argc is 5 and
    // i is 1, so i + 3 = 4 is still inside. A bad value makes the whole condition false, and the
    // argument is then tried as a frames option.
    if (arg == "--top" && i + 3 < argc && Top_Sample_Kind(argv[i + 1]) &&
        Top_Sample_Number(argv[i + 2], id) && Top_Sample_Number(argv[i + 3], viewer) &&
        viewer <= 24) {
      options.Kind = argv[i + 1];
      options.Object_Id = static_cast<std::int32_t>(id);
      options.Viewer = static_cast<int>(viewer);
      i += 3;
      // The game is optional, so the next argument is taken as one only if it does not start with
      // "--"; otherwise the loop reads it as an option.
      if (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) options.Game = argv[++i];
    } else if (Sample_Frames_Option(argc, argv, i, options.Frames, options.Screenshot)) {
    } else {
      return false;
    }
  }
  return !options.Kind.empty();
}

// The panel of the kind for the object as the viewer sees it; none when
// there is no such object.
std::unique_ptr<TDC_Report_Top_Base> Make_Top_Sample_Panel(TXDirectX& dx, THost_Form& host,
                                                           const TTop_Sample_Options& options) {
  const auto viewer = static_cast<std::uint16_t>(options.Viewer);
  if (options.Kind == "fleet") {
    // Fleets are looked up in the viewer's own empire and not in the space object list, so the
    // same id can mean different fleets for different viewers. A viewer beyond the empire count
    // gives no panel.
    TEmpire* empire = Empire_List && options.Viewer <= Empire_List->Count()
                          ? Empire_List->Get_Empire(options.Viewer)
                          : nullptr;
    // The id is checked for use before the fleet is fetched, as it comes straight from the command
    // line.
    const TFleet* fleet = empire && empire->Get_Fleets().Is_Fleet_In_Use(options.Object_Id)
                              ? empire->Get_Fleets().Get_Fleet(options.Object_Id)
                              : nullptr;
    if (!fleet) return nullptr;
    auto panel = std::make_unique<TDC_Report_Fleet_Top>(&dx, &host);
    // The viewer is passed twice because the fleet belongs to the viewer; the generic panel below
    // passes the object's owner in the second place.
    panel->Set_Object(viewer, viewer, 0, options.Object_Id, fleet->Location, fleet->System, false);
    return panel;
  }
  const TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(options.Object_Id) : nullptr;
  if (!object) return nullptr;
  // Ship, unit group and planet panels share this base and its Set_Object, which takes just the
  // id. The generic panel has a different Set_Object, with owner, sector and system, so it is set
  // up and returned in its own branch.
  std::unique_ptr<TDC_Report_Object_Top> panel;
  if (options.Kind == "ship") panel = std::make_unique<TDC_Report_Ship_Top>(&dx, &host);
  if (options.Kind == "unitgroup") panel = std::make_unique<TDC_Report_UnitGroup_Top>(&dx, &host);
  if (options.Kind == "planet") panel = std::make_unique<TDC_Report_Planet_Top>(&dx, &host);
  if (options.Kind == "generic") {
    auto generic = std::make_unique<TDC_Report_Generic_Top>(&dx, &host);
    generic->Set_Object(viewer, object->Get_Owner_Empire(), 0, 0, object->Id, object->Sector,
                        object->System, false);
    return generic;
  }
  panel->Set_Object(viewer, false, 0, 0, object->Id);
  return panel;
}

// Returns 1 when the object does not exist, otherwise the result of Finish_Sample.
int Show_Top_Sample(TXDirectX& dx, TDisplay_Device& device, const TTop_Sample_Options& options) {
  TSample_Host host;
  TDisplay_Class root(&dx, &host, TDisplay_Class::Kind_Window);
  root.Set_Name_And_Bounds("Sample Root", 0, 0, 1023, 767, false);
  root.Set_Visible(true);
  std::unique_ptr<TDC_Report_Top_Base> panel = Make_Top_Sample_Panel(dx, host, options);
  if (!panel) {
    std::fprintf(stderr, "media_view: there is no %s %d\n", options.Kind.c_str(),
                 options.Object_Id);
    return 1;
  }
  panel->Set_Name_And_Position("Top Sample", 10, 10);
  panel->Set_Visible(true);
  // The root gets a plain pointer while the unique_ptr keeps ownership, so the panel has to be
  // taken out again before it is destroyed.
  root.Add_Child_Control(panel.get());
  TInput_Event_Queue input;
  bool double_click_seen = false;
  auto last = std::chrono::steady_clock::now();
  // With Frames at 3 the loop draws frames 1, 2 and 3; at 0 it runs until Process_App_Events
  // returns false, which also ends a limited run early.
  for (long frame = 1; options.Frames <= 0 || frame <= options.Frames; ++frame) {
    if (!dx.Process_App_Events()) break;
    Route_Sample_Input(root, input, double_click_seen);
    Draw_Sample_Page(dx, root, input, last);
  }
  // The panel is declared after the root and so is destroyed before it; without this the root
  // would still point to it during its own destruction.
  root.Remove_Child_Control(panel.get());
  return Finish_Sample(device, options.Screenshot, 0);
}

bool Top_Sample_Game(const TTop_Sample_Options& options) {
  if (options.Game.empty()) {
    return Create_Sample_Game(7);
  }
  return Load_Sample_Game(options.Game);
}

// Each step needs the one before: the model before a game, the game before the panel. A failed
// step ends with 1.
int Load_And_Show_Top_Sample(TXDirectX& dx, TXOwner_Form& form, TDisplay_Device& device,
                             const TTop_Sample_Options& options, const std::string& folder) {
  if (!Start_Sample_Game_Model(dx, form, folder)) return 1;
  if (!Top_Sample_Game(options)) return 1;
  // Set once the game is there and before the panel is made, so that the current empire and the
  // panel's viewer agree. The option reader limits the viewer to 24, so the narrowing loses
  // nothing.
  Current_Empire_Number = static_cast<std::int16_t>(options.Viewer);
  return Show_Top_Sample(dx, device, options);
}

}  // namespace

// Returns -1 when no argument is --top, which tells the caller that this sample was not asked for,
// and 2 after printing the usage for arguments it cannot read.
int Run_Top_Sample(int argc, char** argv) {
  bool asked = false;
  for (int i = 1; i < argc; ++i) asked = asked || std::string(argv[i]) == "--top";
  if (!asked) return -1;
  TTop_Sample_Options options;
  if (!Read_Top_Sample_Options(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: media_view --top ship|unitgroup|planet|generic|fleet ID VIEWER [GAME] "
                 "[--frames N] [--screenshot FILE.png]\n");
    return 2;
  }
  // The third argument is true only when a screenshot file was named. The callback refers to the
  // local options, so it must run before this function returns.
  return Run_Sample_Game(
      1024, 768, !options.Screenshot.empty(),
      [&](TXDirectX& dx, TXOwner_Form& form, TDisplay_Device& device, const std::string& folder) {
        return Load_And_Show_Top_Sample(dx, form, device, options, folder);
      });
}
