// The drawing helper's basic picture sheets and label lettering textures:
// which files they come from, their loading and freeing, and the freeing of
// every other picture the helper holds.
#include <exception>

#include "core/Debug_Log.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Textures.h"
#include "rules/GeneralReports.h"

namespace {

// Loads and frees the interface pictures, resolving each file name to a path first. A load begins
// by freeing what is held, so calling it again is a reload. Plain sheets are owned surfaces; each
// lettering texture is an owned object plus a surface pointer and a device surface number taken
// from it, and these three are filled and cleared together. Freeing everything starts with the
// basic sheets and goes on to the command, empire, alliance, news and counted pictures.
const char* const Display_Sheets_Folder = "pictures\\ui\\";

void Display_Sheets_Log(const std::string& text) {
  if (Debug_Flags[5]) Write_Debug_Log_Line(1, text);
}

// Without Path_Settings the three parts are simply joined, so Game_Root_Folder has to end in a
// separator.
std::string Display_Sheets_Path(const std::string& file_name) {
  if (Path_Settings) return Path_Settings->Get_Game_File(Display_Sheets_Folder, file_name);
  return Game_Root_Folder + Display_Sheets_Folder + file_name;
}

// With keep_counts set, Count outlives the surface, so a count above zero doesn't show that the
// sheet is loaded.
void Display_Sheets_Free_Counted(TDisplay_Counted_Sheet& sheet, bool keep_counts) {
  Display_Object_Free_Surface(sheet.Surface);
  if (!keep_counts) sheet.Count = 0;
}

void Display_Sheets_Free_Texture(std::unique_ptr<TXDirect3DTexture>& texture,
                                 TXDirectDrawBasicSurface*& basic, int& device_surface) {
  // Both values were taken from the texture, so they are cleared before it is stopped and
  // destroyed. They are cleared even when there is no texture object.
  device_surface = 0;
  basic = nullptr;
  if (!texture) return;
  texture->Stop();
  texture.reset();
}

}  // namespace

// The ground combat test comes last and therefore wins when both flags are set. The flags are read
// at load time, so a change shows only after the sheet is loaded again.
std::string TDisplay_Object::Control_Panel_File_Name() const {
  std::string name = "Buttons_ControlPanel.bmp";
  if (f_combat_buttons_loaded) name = "Buttons_Combat_ControlPanel.bmp";
  if (f_ground_combat_buttons_loaded) name = "Buttons_GroundCombat_ControlPanel.bmp";
  return name;
}

void TDisplay_Object::Load_Basic_Sheet(std::unique_ptr<TXDirectDrawSurface>& field,
                                       const std::string& field_name,
                                       const std::string& file_name) {
  // The surface gets a name built from its field, such as TDisplay_Object_f_srf_buttons_close.
  Create_Surface(Display_Sheets_Path(file_name), field, "TDisplay_Object_" + field_name, 1);
  Dump_Surface_To_Log(field.get());
}

// Fills the texture, its basic surface and its device surface number, or reports the file to the
// user. It uses f_framework unchecked, so the caller must have made sure that it exists.
void TDisplay_Object::Load_Label_Texture(std::unique_ptr<TXDirect3DTexture>& texture,
                                         TXDirectDrawBasicSurface*& basic, int& device_surface,
                                         const std::string& file_name) {
  const std::string path = Display_Sheets_Path(file_name);
  // Checked before anything is created; on this return the three outputs keep their former values,
  // which are empty after Free_Basic_Bitmaps.
  if (!Picture_File_Is_Plausible(path)) {
    Show_Missing_Or_Unreadable_File(path);
    return;
  }
  texture = std::make_unique<TXDirect3DTexture>(f_framework->Owner(), file_name);
  // Loading waits for the explicit Start below, once the image path, flags and size are set.
  texture->SetAutoStart(false);
  texture->Image = path;
  texture->Flags = d3dTRANSPARENTBLACK;
  texture->Width = texture->Height = texture->Bits = 0;
  // The picture's own size: the labels and the marker counts are laid out
  // in its pixels (a screen-sized texture would leave them in one corner).
  texture->SurfaceDimension = sdFromFile;
  try {
    texture->Start(*f_framework);
  } catch (const std::exception& error) {
    // A failed start drops the half-made texture before the other two outputs are assigned, so
    // they never refer to it.
    texture.reset();
    Show_File_Error(path, error.what());
    return;
  }
  // Taken only after a successful start; Display_Sheets_Free_Texture clears them again with the
  // texture.
  basic = texture->GetBasicSurface();
  device_surface = texture->GetSurface();
}

bool TDisplay_Object::Load_Basic_Bitmaps(bool keep_counts) {
  Display_Sheets_Log("TDisplay_Object.Load_Basic_Bitmaps - Start");
  // Runs even without a framework, in which case the sheets simply stay empty.
  Free_Basic_Bitmaps(keep_counts);
  if (f_framework) {
    Load_Basic_Sheet(f_srf_misc_backgrounds, "f_srf_misc_backgrounds", "bmp_MiscBackgrounds.bmp");
    Load_Basic_Sheet(f_srf_mousepointers, "f_srf_mousepointers", "bmp_Mousepointers.bmp");
    Load_Basic_Sheet(f_srf_status_icons, "f_srf_status_icons", "bmp_StatusIcons.bmp");
    Load_Basic_Sheet(f_srf_buttons_close, "f_srf_buttons_close", "Buttons_Close.bmp");
    Load_Basic_Sheet(f_srf_buttons_tinytopdlg, "f_srf_buttons_tinytopdlg",
                     "Buttons_TinyTopDialog.bmp");
    Load_Basic_Sheet(f_srf_buttons_sidebar_frames, "f_srf_buttons_sidebar_frames",
                     "Buttons_Sidebar_Frames.bmp");
    Load_Basic_Sheet(f_srf_buttons_sidebar_panel, "f_srf_buttons_sidebar_panel",
                     "Buttons_Sidebar_Panel.bmp");
    Load_Basic_Sheet(f_srf_buttons_sidebar_jewels, "f_srf_buttons_sidebar_jewels",
                     "Buttons_Sidebar_Jewels.bmp");
    Load_Basic_Sheet(f_srf_buttons_arrows, "f_srf_buttons_arrows", "Buttons_Arrows.bmp");
    Load_Basic_Sheet(f_srf_buttons_column_header_icons, "f_srf_buttons_column_header_icons",
                     "bmp_ColumnHeader_Icons.bmp");
    Load_Basic_Sheet(f_srf_buttons_column_header_bars, "f_srf_buttons_column_header_bars",
                     "bmp_ColumnHeader_Bars.bmp");
    Load_Basic_Sheet(f_srf_buttons_control_panel, "f_srf_buttons_control_panel",
                     Control_Panel_File_Name());
    Load_Basic_Sheet(f_srf_buttons_minimize, "f_srf_buttons_minimize", "Buttons_Minimize.bmp");
    Load_Label_Texture(f_tex_label_text, f_bas_label_text, f_dds_label_text, "bmp_LabelText.bmp");
    Load_Label_Texture(f_tex_label_text_square, f_bas_label_text_square, f_dds_label_text_square,
                       "bmp_LabelText_Square.bmp");
  }
  Display_Sheets_Log("TDisplay_Object.Load_Basic_Bitmaps - End");
  // The result is true whatever happened above; whether a given picture is there shows only in its
  // own field.
  return true;
}

void TDisplay_Object::Free_Basic_Bitmaps(bool keep_counts) {
  for (auto* sheet :
       {&f_srf_misc_backgrounds, &f_srf_mousepointers, &f_srf_status_icons, &f_srf_buttons_close,
        &f_srf_buttons_tinytopdlg, &f_srf_buttons_sidebar_frames, &f_srf_buttons_sidebar_panel,
        &f_srf_buttons_sidebar_jewels, &f_srf_buttons_arrows, &f_srf_buttons_column_header_icons,
        &f_srf_buttons_column_header_bars, &f_srf_buttons_control_panel, &f_srf_buttons_minimize})
    Display_Object_Free_Surface(*sheet);
  // Only these two sheets heed keep_counts; the sheets above carry no count.
  Display_Sheets_Free_Counted(f_srf_buttons_long_blue, keep_counts);
  Display_Sheets_Free_Counted(f_srf_buttons_long_blue2, keep_counts);
  // Kept labels are dropped along with the lettering textures, so none outlives the sheets it
  // belongs to.
  f_kept_labels.Clear();
  Display_Sheets_Free_Texture(f_tex_label_text, f_bas_label_text, f_dds_label_text);
  Display_Sheets_Free_Texture(f_tex_label_text_square, f_bas_label_text_square,
                              f_dds_label_text_square);
}

void TDisplay_Object::Free_All_Bitmaps(bool keep_counts) {
  Free_Basic_Bitmaps(keep_counts);
  Display_Object_Free_Surface(f_srf_buttons_main_command);
  Display_Object_Free_Surface(f_srf_buttons_main_orders);
  Free_Empire_And_Alliance_Bitmaps();
  Display_Object_Free_Surface(f_srf_galactic_news_main_bitmap);
  // Only the surfaces go here: the Count of these sheets stays as it is, whatever keep_counts
  // says.
  for (TDisplay_Counted_Sheet* set :
       {&f_srf_systems, &f_srf_planets, &f_srf_components, &f_srf_facilities, &f_srf_mounts,
        &f_srf_damage_types, &f_srf_cultural_ach, &f_srf_intel_ach, &f_srf_tech_areas,
        &f_srf_planet_types, &f_srf_atmospheres, &f_srf_tab_buttons})
    Display_Object_Free_Surface(set->Surface);
}

void TDisplay_Object::Free_Empire_And_Alliance_Bitmaps() {
  // Slots are numbered from 1, so the arrays need Empire_Slots + 1 elements, and element 0 is left
  // alone.
  for (int e = 1; e <= Empire_Slots; ++e) {
    Display_Object_Free_Surface(f_arr_srf_empire_main_bitmap_[e]);
    Display_Object_Free_Surface(f_arr_srf_race_smaller_bitmap_[e]);
    Display_Object_Free_Surface(f_arr_srf_empire_shipset_[e]);
    f_arr_empire_borrowed_shipset_[e] = 0;
    // The texture entries are plain numbers that are merely forgotten here; nothing in this loop
    // releases the textures behind them.
    f_arr_empire_flag_texture_[e] = 0;
    f_arr_empire_ship_flag_texture_[e] = 0;
    f_arr_empire_fleet_flag_texture_[e] = 0;
    f_arr_empire_shipset_texture_[e] = 0;
    f_arr_empire_unit_texture_[e] = 0;
  }
  // Alliances follow the same scheme: slots from 1, the surface freed and the texture numbers set
  // to 0.
  for (int a = 1; a <= Alliance_Slots; ++a) {
    Display_Object_Free_Surface(f_arr_srf_alliance_main_bitmap_[a]);
    f_arr_alliance_flag_texture_[a] = 0;
    f_arr_alliance_ship_flag_texture_[a] = 0;
    f_arr_alliance_fleet_flag_texture_[a] = 0;
  }
}
