// The quick start window: the list of quick-start empires filled from their
// folders, the highlighted empire's pictures and zoom regions, its drawing,
// and OK refused until an empire is highlighted.
#include "ui/windows/setup/DC_Dlg_Quick_Start.h"

#include "core/Path_Settings.h"
#include "gamedata/AI_Datafile_General.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_List.h"

namespace {

// Turns the quick-start folders into list entries and the highlighted entry into the window's
// result. Fill_List reads the settings of each usable folder into f_empires, in the order of the
// list's items, so item k is f_empires[k - 1]. Highlight_Changed copies one entry into the
// f_chosen_ fields and loads its pictures, and Draw_Contents paints from those. Validate_Input and
// Apply_Changes work on f_chosen_folder alone. Each picture remembers its file, which lets
// Load_Surfaces make the surfaces again.
constexpr const char* Quick_General_Ending = "_ai_general.txt";
constexpr const char* Quick_Flag_Ending = "_flag_set.bmp";
constexpr const char* Quick_Ship_Ending = "_portrait_cruiser.bmp";
constexpr const char* Quick_Portrait_Ending = "_race_portrait.bmp";
constexpr const char* Quick_Large_Portrait_Ending = "_race_largeportrait.jpg";
constexpr const char* Quick_Large_Ship_Ending = "_largeportrait_cruiser.jpg";
constexpr int Quick_Caption_Font = 5;
// The caption's last line stands this far above the box's bottom edge.
constexpr int Quick_Caption_Bottom = 16, Quick_Caption_Spacing = 12;

}  // namespace

// ==== Pictures ====

bool TQuick_Start_Picture::Load(const std::string& file, const std::string& name) {
  // Drops the old surface and file first, so a new file that does not exist leaves no picture
  // instead of the previous one.
  Free();
  File = file;
  Name = name;
  return Reload();
}

bool TQuick_Start_Picture::Reload() {
  if (Surface) Surface->Stop();
  Surface.reset();
  // A missing Display_Object also counts as success. File is kept, so a later Reload can still
  // make the surface.
  if (File.empty() || !Game_Files::File_Exists(File) || !Display_Object) return true;
  return Display_Object->Create_Surface(File, Surface, Name, 1);
}

void TQuick_Start_Picture::Free() {
  if (Surface) Surface->Stop();
  Surface.reset();
  // Forgetting the file is what sets this apart from the start of Reload: after Free, a Reload
  // makes nothing until Load names a file again.
  File.clear();
}

// ==== The window ====

TDC_Dlg_Quick_Start::TDC_Dlg_Quick_Start(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base_Main(direct_x, main_form, true) {
  Set_Title(Main_Strings_Text(Sec::DC_Dlg_Quick_Start, 1));
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_QuickStart_Bitmap() : std::string(),
                  Prefix);
  Setup_OK_Cancel_Buttons(Main_Strings_Text(Sec::DC_Dlg_Quick_Start, 2), true, Accept_Result,
                          Main_Strings_Text(Sec::DC_Dlg_Quick_Start, 3), true, Cancel_Result);
  Hide_Panel_Buttons_1_To_7();
  // The window has no panel commands: the rest of the column stays empty
  // too, where the background draws its picture.
  for (int i = 8; i <= Panel_Count; ++i) Panel_Button(i)->Set_Visible(false);
  Set_Bottom_Button_Help(1, 1, Help_Section, 4, std::string(), 0);
  Set_Bottom_Button_Help(2, 1, Help_Section, 5, std::string(), 0);
  Add_Fixed_Help();
  f_empire_list = std::make_unique<TDC_List>(direct_x, main_form);
  f_empire_list->Set_Name_And_Bounds(List_Name, f_left + List_Left, f_top + List_Top, List_Width,
                                     List_Height);
  f_empire_list->Set_Help_Info(1, Help_Section, 2, std::string(), 0);
  f_empire_list->f_transparent = true;
  // Takes the highlight from the list's selected index and ignores the flag the list passes. The
  // callbacks hold this, so the list must not outlive the window's data.
  f_empire_list->f_on_draw_item = [this](const std::string&, std::int32_t index, std::int32_t x,
                                         std::int32_t y, std::int32_t, std::int32_t, bool,
                                         const std::string&, const std::string&, bool) {
    Draw_Item(index, x, y, index == f_empire_list->Get_Selected_Index());
  };
  f_empire_list->f_on_select = [this](const std::string&, std::int32_t index, const std::string&,
                                      const std::string&) { Highlight_Changed(index); };
  f_empire_list->Set_Visible(true);
  Add_Child_Control(f_empire_list.get());
  // Needs the list to exist, as it adds the items straight to it.
  Fill_List();
  if (Display_Object) {
    // Draw_Type_Icon draws from these two bitmaps; the destructor frees them again.
    Display_Object->Load_Planet_Types_Bitmap();
    Display_Object->Load_Atmospheres_Bitmap();
  }
}

TDC_Dlg_Quick_Start::~TDC_Dlg_Quick_Start() {
  // The list goes first because its callbacks use f_empires and the other fields of this window.
  f_empire_list.reset();
  for (TQuick_Start_Empire& empire : f_empires) empire.Logo.Free();
  for (TQuick_Start_Picture* picture : {&f_main_logo, &f_ship_style, &f_race_portrait})
    picture->Free();
  if (Display_Object) {
    Display_Object->Free_Planet_Types_Bitmap();
    Display_Object->Free_Atmospheres_Bitmap();
  }
}

std::string TDC_Dlg_Quick_Start::Empire_File(const std::string& folder,
                                             const std::string& ending) const {
  // The folder's name also begins the file's name: folder abc with the ending _flag_set.bmp gives
  // abc_flag_set.bmp in that empire's subfolder. Without Path_Settings the result is empty, which
  // Reload treats as no picture.
  return Path_Settings ? Path_Settings->Get_Empire_Subfolder_File(folder, folder + ending)
                       : std::string();
}

// Kept apart from the constructor because Highlight_Changed clears all help regions and has to put
// these back.
void TDC_Dlg_Quick_Start::Add_Fixed_Help() {
  Set_Title_Bar_Help(1, Help_Section, 1, std::string(), 0);
  Add_Help_Area_Region(1, Help_Section, 2, std::string(), 0, 21, 43, 289, 23);
  Add_Help_Area_Region(1, Help_Section, 3, std::string(), 0, 321, 246, 451, 498);
}

void TDC_Dlg_Quick_Start::Fill_List() {
  const std::vector<std::string> names =
      Game_Settings ? Game_Settings->Quick_Start_Entries : std::vector<std::string>();
  // Counts the names in the settings, including those skipped below, so it can be larger than
  // f_empires.
  f_empire_count = std::int32_t(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string general = Empire_File(names[i], Quick_General_Ending);
    // The settings are read through one global object. A folder that has no such file, or whose
    // file cannot be loaded, gets no list item, and the global is freed before the next name.
    if (!Game_Files::File_Exists(general) || !Load_AI_General_Settings(general) ||
        !AI_General_Settings) {
      Free_AI_General_Settings();
      continue;
    }
    TQuick_Start_Empire empire;
    empire.Folder = names[i];
    // A reference into the global object: everything needed is copied into the entry before
    // Free_AI_General_Settings ends its life.
    const TAI_Empire_General_Settings& s = *AI_General_Settings;
    empire.List_Text = s.Empire_Name + " " + s.Empire_Type;
    empire.Description = s.Description;
    empire.Planet_Type = s.Planet_Type;
    empire.Atmosphere = s.Atmosphere;
    Free_AI_General_Settings();
    // The surface name uses the place in the settings, while the item key uses the place in
    // f_empires. If the second of three names is skipped, the third gets a surface name ending in
    // 3 but the key 2.
    empire.Logo.Load(
        Empire_File(names[i], Quick_Flag_Ending),
        std::string(Prefix) + "_f_arr_srf_empire_logo_bitmap_" + std::to_string(i + 1));
    f_empire_list->Add_Item(empire.List_Text, std::to_string(f_empires.size() + 1), Item_Height);
    // Follows Add_Item, which still needs List_Text and the size before the push. One push for
    // each item keeps the two in the same order.
    f_empires.push_back(std::move(empire));
  }
}

void TDC_Dlg_Quick_Start::Highlight_Changed(std::int32_t k) {
  // An index outside the list leaves the earlier choice and its pictures as they were.
  if (k < 1 || k > std::int32_t(f_empires.size())) return;
  // Removes the zoom regions of the empire shown before; otherwise a click could still open its
  // large pictures.
  Clear_Help_Area_Regions();
  Add_Fixed_Help();
  for (TQuick_Start_Picture* picture : {&f_main_logo, &f_ship_style, &f_race_portrait})
    picture->Free();
  const TQuick_Start_Empire& empire = f_empires[std::size_t(k - 1)];
  f_chosen_folder = empire.Folder;
  f_chosen_name = empire.List_Text;
  f_chosen_description = empire.Description;
  f_chosen_planet_type = empire.Planet_Type;
  f_chosen_atmosphere = empire.Atmosphere;
  const std::string prefix = Prefix;
  // The same file as the list's logo but a surface of its own, since the window draws another part
  // of it at a larger size.
  f_main_logo.Load(Empire_File(empire.Folder, Quick_Flag_Ending),
                   prefix + "_f_srf_empire_main_bitmap");
  f_ship_style.Load(Empire_File(empire.Folder, Quick_Ship_Ending),
                    prefix + "_f_srf_ship_style_bitmap");
  f_race_portrait.Load(Empire_File(empire.Folder, Quick_Portrait_Ending),
                       prefix + "_f_srf_race_portrait_bitmap");
  const std::string large_portrait = Empire_File(empire.Folder, Quick_Large_Portrait_Ending);
  // The region is added only when the large picture exists, so a portrait without one offers no
  // zoom.
  if (Game_Files::File_Exists(large_portrait))
    Add_Help_Area_Region(2, 0, 0, large_portrait, 0, Portrait_X, Portrait_Y, Portrait_Size,
                         Portrait_Size);
  const std::string large_ship = Empire_File(empire.Folder, Quick_Large_Ship_Ending);
  if (Game_Files::File_Exists(large_ship))
    Add_Help_Area_Region(2, 0, 0, large_ship, 0, Ship_Box.left, Ship_Box.top, Icon_Size, Icon_Size);
}

bool TDC_Dlg_Quick_Start::Load_Surfaces() {
  bool ok = TDC_Dlg_Base_Main::Load_Surfaces();
  // The reload stands before ok in the condition, so one failed picture does not keep the others
  // from being made again.
  for (TQuick_Start_Empire& empire : f_empires) ok = empire.Logo.Reload() && ok;
  for (TQuick_Start_Picture* picture : {&f_main_logo, &f_ship_style, &f_race_portrait})
    ok = picture->Reload() && ok;
  return ok;
}

void TDC_Dlg_Quick_Start::Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t x,
                                            std::int32_t y) {
  // Button and shift state are ignored. The zoom regions tested here are those Highlight_Changed
  // added.
  Check_Zoom_Image_Click(x, y);
}

void TDC_Dlg_Quick_Start::Position_Contents() {
  if (f_empire_list)
    f_empire_list->Set_Name_And_Bounds(List_Name, f_left + List_Left, f_top + List_Top, List_Width,
                                       List_Height);
}

bool TDC_Dlg_Quick_Start::Validate_Input() {
  // f_chosen_folder is empty until Highlight_Changed accepts an item, so it tells whether an
  // empire has been chosen.
  if (!f_chosen_folder.empty()) return true;
  Show_Message(Main_Strings_Text(Sec::DC_Dlg_Quick_Start, 5),
               Main_Strings_Text(Sec::DC_Dlg_Quick_Start, 6));
  return false;
}

bool TDC_Dlg_Quick_Start::Apply_Changes() {
  // The only place that sets f_result, so merely highlighting an empire does not change what
  // Get_Result returns.
  f_result = f_chosen_folder;
  return true;
}

void TDC_Dlg_Quick_Start::Enable_All_Controls(bool enable) {
  TDC_Dlg_Base_Main::Enable_All_Controls(enable);
  // Passes the state on only when it differs from the list's own, which avoids a needless
  // Set_Enabled call.
  if (f_empire_list && f_empire_list->f_enabled != enable) f_empire_list->Set_Enabled(enable);
}

// ==== Drawing ====

void TDC_Dlg_Quick_Start::Draw_Item(std::int32_t index, std::int32_t x, std::int32_t y,
                                    bool highlighted) {
  if (index < 1 || index > std::int32_t(f_empires.size())) return;
  const TQuick_Start_Empire& empire = f_empires[std::size_t(index - 1)];
  // The target and List_Logo_Source are both 46 by 34, so this part of the flag picture is drawn
  // unscaled.
  if (Display_Object && empire.Logo.Surface)
    Display_Object->Draw_Surface_Stretched(RECT{x, y, x + 46, y + 34}, empire.Logo.Surface->DDBS(),
                                           List_Logo_Source);
  Set_Text_Font(Item_Font);
  if (highlighted) Set_Text_Color(TDisplay_Object::Setting_Color_38());
  Add_Text_To_Draw(x + 53, y + 4, empire.List_Text);
}

void TDC_Dlg_Quick_Start::Draw_Type_Icon(bool planet_type, std::int32_t x, std::int32_t number) {
  // A number of 0, the value before the first highlight, draws neither icon nor caption.
  if (number <= 0 || !Display_Object || !f_direct_x) return;
  std::string name;
  if (planet_type && Planet_Physical_Types) {
    Display_Object->Draw_Planet_Types_Picture(f_left + x, f_top + Icon_Y,
                                              Planet_Physical_Types->Get_Icon_Number(number));
    name = Planet_Physical_Types->Get_Name(number);
  } else if (!planet_type && Atmosphere_Types) {
    Display_Object->Draw_Atmospheres_Picture(f_left + x, f_top + Icon_Y,
                                             Atmosphere_Types->Get_Icon_Number(number));
    name = Atmosphere_Types->Get_Name(number);
  }
  // The caption lies over the icon: the box ends at 334 + 64 = 398, so the last line stands at 382
  // from the window's top.
  Fonts_Draw_Two_Line_Caption(*f_direct_x, Quick_Caption_Font, name, f_left + x, f_top + Icon_Y,
                              Icon_Size, Icon_Size, Quick_Caption_Bottom, Quick_Caption_Spacing,
                              true, true);
}

void TDC_Dlg_Quick_Start::Draw_Contents() {
  if (Display_Object) {
    if (f_race_portrait.Surface)
      Display_Object->Draw_Surface(f_left + Portrait_X, f_top + Portrait_Y,
                                   f_race_portrait.Surface->DDBS());
    // The rectangles in the class are relative to the window; this moves them to its present
    // place.
    auto at = [this](const RECT& r) {
      return RECT{f_left + r.left, f_top + r.top, f_left + r.right, f_top + r.bottom};
    };
    if (f_main_logo.Surface)
      Display_Object->Draw_Surface_Stretched(at(Large_Logo), f_main_logo.Surface->DDBS(),
                                             Large_Logo_Source);
    if (f_ship_style.Surface) {
      const TXDirectDrawBasicSurface* ship = f_ship_style.Surface->DDBS();
      // The whole ship picture, whatever its size, is fitted into the 64 by 64 box.
      Display_Object->Draw_Surface_Stretched(
          at(Ship_Box), ship,
          RECT{0, 0, std::int32_t(ship->Width()), std::int32_t(ship->Height())});
    }
  }
  Draw_Type_Icon(true, Planet_Type_X, f_chosen_planet_type);
  Draw_Type_Icon(false, Atmosphere_X, f_chosen_atmosphere);
  // Empty only before the first highlight, since a list text holds at least the space between name
  // and type.
  if (f_chosen_name.empty()) return;
  Set_Text_Font(Name_Font);
  Add_Text_To_Draw(f_left + Name_X, f_top + Name_Y, f_chosen_name);
  Set_Text_Font(Description_Font);
  // The box is 439 wide and 328 high, enough for 23 lines at a spacing of 14.
  Add_Text_To_Draw_In_Rect(f_left + Description_Box.left, f_top + Description_Box.top,
                           Description_Box.right - Description_Box.left,
                           Description_Box.bottom - Description_Box.top, f_chosen_description,
                           Description_Line_Spacing);
}
