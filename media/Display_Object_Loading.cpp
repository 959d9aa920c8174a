// The drawing helper's six picture steps at the end of the staged data
// loading: the basic sheets, the main command and main orders sheets, the
// space box, the galactic news picture and the effect textures.
#include <cstdio>
#include <exception>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/HighResTimer.h"
#include "core/Path_Settings.h"
#include "media/Display_Object.h"
#include "rules/GeneralReports.h"

namespace {

const char* const Staged_Ui_Folder = "pictures\\ui\\";

void Staged_Log(const std::string& text) {
  if (Debug_Flags[5]) Write_Debug_Log_Line(1, text);
}

// A real in general notation with up to 15 significant digits.
std::string Staged_Real_Text(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string Staged_Sheet_Path(const std::string& file_name) {
  if (Path_Settings) return Path_Settings->Get_Game_File(Staged_Ui_Folder, file_name);
  return Game_Root_Folder + Staged_Ui_Folder + file_name;
}

// A sheet of the interface folder: the old one freed and the file loaded
// when it exists; otherwise the path is reported and the old one stays.
bool Staged_Load_Sheet(TDisplay_Object& helper, std::unique_ptr<TXDirectDrawSurface>& field,
                       const std::string& field_name, const std::string& file_name) {
  const std::string path = Staged_Sheet_Path(file_name);
  if (!File_Exists(path)) {
    Show_Missing_Or_Unreadable_File(path);
    return false;
  }
  Display_Object_Free_Surface(field);
  helper.Create_Surface(path, field, "TDisplay_Object_" + field_name, 1);
  helper.Dump_Surface_To_Log(field.get());
  return true;
}

// The space box of the detail option, with the shown system's own
// backgrounds, and the ticks it took in the log.
bool Staged_Space_Box(TDisplay_Object& helper) {
  const std::int64_t before = Performance_Counter();
  helper.Create_Space_Box();
  if (Current_System_Number > 0) helper.Set_Space_Box_System_Backgrounds(Current_System_Number);
  const std::int64_t after = Performance_Counter();
  Staged_Log("Create_Space_Box = " + Staged_Real_Text(double(after - before)) + " ticks");
  return true;
}

bool Staged_Run_Step(TDisplay_Object& helper, std::int32_t step, bool keep_counts) {
  switch (step) {
    case 1:
      return helper.Load_Basic_Bitmaps(keep_counts);
    case 2:
      return Staged_Load_Sheet(helper, helper.f_srf_buttons_main_command,
                               "f_srf_buttons_main_command", "Buttons_Main.bmp");
    case 3:
      return Staged_Load_Sheet(helper, helper.f_srf_buttons_main_orders,
                               "f_srf_buttons_main_orders", helper.Main_Orders_File_Name());
    case 4:
      return Staged_Space_Box(helper);
    case 5:
      helper.Load_Galactic_News_Bitmap();
      return true;
    case 6:
      helper.Load_Effect_Textures();
      return true;
    default:
      return true;
  }
}

}  // namespace

std::string TDisplay_Object::Main_Orders_File_Name() const {
  std::string name = "Buttons_Orders.bmp";
  if (f_combat_buttons_loaded) name = "Buttons_Combat_Orders.bmp";
  if (f_ground_combat_buttons_loaded) name = "Buttons_GroundCombat_Orders.bmp";
  return name;
}

bool TDisplay_Object::Load_Bitmap_For_Game(std::int32_t step, bool keep_counts) {
  const std::string name = "TDisplay_Object.Load_Bitmap_For_Game(" + Int_To_Text(step);
  Staged_Log(name + " - Start");
  bool result = false;
  try {
    result = Staged_Run_Step(*this, step, keep_counts);
  } catch (const std::exception&) {
    result = false;
  }
  Staged_Log(name + " - End");
  return result;
}
