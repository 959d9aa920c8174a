// The panels' shared background and display mode.
#include "game/main/DC_Main_Panel.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"

// Keeps a panel's background as a remembered path and the surface built from it. A display mode
// becomes a path through the derived panel's Background_File, and Load_Background_File turns that
// path into a surface. Load_Surfaces builds again from the remembered path, so the picture chosen
// last comes back after a surface reload.
TDC_Main_Panel::TDC_Main_Panel(TXDirectX* direct_x, THost_Form* main_form,
                               const std::string& class_name, std::int32_t width,
                               std::int32_t height)
    : TDisplay_Class(direct_x, main_form, Kind_Control),
      f_class_name(class_name),
      f_panel_width(width),
      f_panel_height(height) {}

TDC_Main_Panel::~TDC_Main_Panel() {
  if (f_dds_Background) f_dds_Background->Stop();
}

void TDC_Main_Panel::Load_Mode_Background() {
  if (!Path_Settings) return;
  // Background_File is pure virtual here, so this must run from the derived constructor, not from
  // this class's own.
  Load_Background_File(Path_Settings->Get_Game_File("pictures\\ui\\", Background_File(0)));
}

bool TDC_Main_Panel::Load_Background_File(const std::string& path) {
  if (f_dds_Background) f_dds_Background->Stop();
  f_dds_Background.reset();
  // Stored before the surface is attempted, so Load_Surfaces can try the same path again after a
  // failure.
  f_background_file = path;
  if (!Display_Object) return false;
  return Display_Object->Create_Surface(path, f_dds_Background, f_class_name + "_f_dds_Background",
                                        1);
}

bool TDC_Main_Panel::Load_Surfaces() {
  if (!TDisplay_Class::Load_Surfaces()) return false;
  if (f_background_file.empty()) return true;
  return Load_Background_File(f_background_file);
}

void TDC_Main_Panel::Draw_Control() {
  if (f_visible && f_dds_Background && Display_Object)
    Display_Object->Draw_Surface(f_left, f_top, f_dds_Background->DDBS());
}

void TDC_Main_Panel::Set_Display_Mode(std::int32_t mode) {
  f_display_mode = mode;
  if (!Path_Settings) return;
  const std::string path = Path_Settings->Get_Game_File("pictures\\ui\\", Background_File(mode));
  // A missing surface forces a load even for an unchanged path.
  if (!f_dds_Background || Lower_Case_Text(path) != Lower_Case_Text(f_background_file))
    Load_Background_File(path);
}

std::string Command_Bar_File(std::int32_t mode, const std::string& last_part) {
  // Mode 11 with last part "Map" gives "Dlg_GroundCombat_CommandBar_Map.bmp".
  const char* middle = mode >= 7 && mode <= 9     ? "Combat"
                       : mode >= 10 && mode <= 12 ? "GroundCombat"
                                                  : "Main";
  return std::string("Dlg_") + middle + "_CommandBar_" + last_part + ".bmp";
}
