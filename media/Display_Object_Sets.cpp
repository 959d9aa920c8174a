// The drawing helper's picture sets: the counted sheets with their files
// and cells, the drawing of cells, the tab buttons, the texts queued over
// component pictures and the swap of the combat button sheets.

#include <array>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Names.h"
#include "core/Path_Settings.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// One row describes one counted sheet. The pointer to member lets a single load and a single free
// routine serve all the sets instead of a pair for each field.
struct TPicture_Set_File {
  TDisplay_Counted_Sheet TDisplay_Object::*Field;
  // The field's name in text becomes part of the name handed to Create_Surface.
  const char* Field_Name;
  // The folder must end with a separator, because the fallback in Game_Picture_Path joins folder
  // and file without adding one.
  const char* Folder;
  const char* File;
};

const char* const Sets_Ui_Folder = "pictures\\ui\\";

// In the order of TDisplay_Object::TPicture_Set.
const std::array<TPicture_Set_File, 14> Picture_Set_Files{{
    {&TDisplay_Object::f_srf_systems, "f_srf_systems", "pictures\\systems\\",
     "bmp_SystemTypes.bmp"},
    {&TDisplay_Object::f_srf_planets, "f_srf_planets", "pictures\\planets\\", "planets.bmp"},
    {&TDisplay_Object::f_srf_components, "f_srf_components", "pictures\\components\\",
     "components.bmp"},
    {&TDisplay_Object::f_srf_facilities, "f_srf_facilities", "pictures\\facilities\\",
     "facilities.bmp"},
    {&TDisplay_Object::f_srf_mounts, "f_srf_mounts", "pictures\\mounts\\", "mounts.bmp"},
    {&TDisplay_Object::f_srf_damage_types, "f_srf_damage_types", Sets_Ui_Folder,
     "bmp_damagetypes.bmp"},
    {&TDisplay_Object::f_srf_cultural_ach, "f_srf_cultural_ach", Sets_Ui_Folder,
     "bmp_culturalachievements.bmp"},
    {&TDisplay_Object::f_srf_intel_ach, "f_srf_intel_ach", Sets_Ui_Folder,
     "bmp_intelligenceachievements.bmp"},
    {&TDisplay_Object::f_srf_tech_areas, "f_srf_tech_areas", Sets_Ui_Folder, "bmp_techicons.bmp"},
    {&TDisplay_Object::f_srf_planet_types, "f_srf_planet_types", Sets_Ui_Folder,
     "bmp_PlanetTypes.bmp"},
    {&TDisplay_Object::f_srf_atmospheres, "f_srf_atmospheres", Sets_Ui_Folder,
     "bmp_AtmosphereTypes.bmp"},
    {&TDisplay_Object::f_srf_tab_buttons, "f_srf_tab_buttons", Sets_Ui_Folder, "Buttons_Tabs.bmp"},
    {&TDisplay_Object::f_srf_buttons_long_blue, "f_srf_buttons_long_blue", Sets_Ui_Folder,
     "Buttons_LongBlue.bmp"},
    {&TDisplay_Object::f_srf_buttons_long_blue2, "f_srf_buttons_long_blue2", Sets_Ui_Folder,
     "Buttons_LongBlue2.bmp"},
}};

// The enumerator's value is the index and no range is checked. A new set therefore needs its row
// at the same position in the table as in the enum, or sets would load and free each other's
// sheets.
const TPicture_Set_File& Picture_Set_File_Of(TDisplay_Object::TPicture_Set set) {
  return Picture_Set_Files[static_cast<std::size_t>(set)];
}

// Cell sizes are edges in pixels and must match how the sheets are cut, since the column count is
// worked out from them.
constexpr std::int32_t Sets_Large_Cell = 42;
constexpr std::int32_t Sets_Small_Cell = 36;
constexpr std::int32_t Sets_Type_Cell = 64;
constexpr std::int32_t Sets_Tab_Width = 82;
constexpr std::int32_t Sets_Tab_Height = 25;
constexpr int Sets_Annotation_Font = 34;
constexpr int Sets_Percent_Sign_Entry = 412;

// The four switches of the component annotations: the current empire's
// options, all on without them.
struct TAnnotation_Switches {
  // These defaults are what a caller gets when there is no empire list or no current empire.
  bool Slot_Label = true, Count = true, Percent = true, Enhancement = true;
};

// The options are read anew for each annotated picture, so a changed option shows at the next
// drawing.
TAnnotation_Switches Sets_Annotation_Switches() {
  TAnnotation_Switches switches;
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  if (!empire) return switches;
  const TEmpire_Options& options = empire->Get_Options();
  switches.Slot_Label = options.Options_Window_Flag_2;
  switches.Count = options.Options_Window_Flag_3;
  switches.Percent = options.Options_Window_Flag_4;
  switches.Enhancement = options.Options_Window_Flag_5;
  return switches;
}

}  // namespace

std::string TDisplay_Object::Game_Picture_Path(const std::string& folder, const std::string& name) {
  // The path settings decide when they exist; the plain join below is the fallback under the
  // game's root folder.
  if (Path_Settings) return Path_Settings->Get_Game_File(folder, name);
  return Game_Root_Folder + folder + name;
}

// ---- Counted sets ----

bool TDisplay_Object::Load_Picture_Set(TPicture_Set set) {
  const TPicture_Set_File& file = Picture_Set_File_Of(set);
  TDisplay_Counted_Sheet& sheet = this->*file.Field;
  // The user is counted before the load and stays counted if it fails, so every call needs its own
  // Free_Picture_Set.
  ++sheet.Count;
  // Only an empty surface is loaded. After a failed load the next user tries again, and after a
  // good one later users just raise the count.
  if (!sheet.Surface && Create_Surface(Game_Picture_Path(file.Folder, file.File), sheet.Surface,
                                       std::string("TDisplay_Object_") + file.Field_Name, 1))
    Dump_Surface_To_Log(sheet.Surface.get());
  // The result says nothing about the sheet. A caller that must know checks Picture_Set_Sheet, as
  // Reload_All_Pictures does.
  return true;
}

bool TDisplay_Object::Free_Picture_Set(TPicture_Set set) {
  TDisplay_Counted_Sheet& sheet = this->*Picture_Set_File_Of(set).Field;
  // A free without a matching load leaves the count at zero rather than below it; a negative count
  // would make later users go uncounted.
  if (sheet.Count < 1)
    sheet.Count = 0;
  else
    --sheet.Count;
  // With two users the first free takes the count from 2 to 1 and keeps the sheet; the second
  // takes it to 0 and releases it.
  if (sheet.Count == 0 && sheet.Surface) Display_Object_Free_Surface(sheet.Surface);
  return true;
}

std::int32_t TDisplay_Object::Picture_Set_Users(TPicture_Set set) const {
  return (this->*Picture_Set_File_Of(set).Field).Count;
}

TXDirectDrawSurface* TDisplay_Object::Picture_Set_Sheet(TPicture_Set set) const {
  return (this->*Picture_Set_File_Of(set).Field).Surface.get();
}

// ---- Cells ----

bool TDisplay_Object::Picture_Set_Cell_Rect(std::int32_t n, std::int32_t cell_size,
                                            std::int32_t sheet_width, RECT& rect) {
  // The rectangle is emptied first, so a caller that ignores a false result holds an empty one.
  rect = RECT{0, 0, 0, 0};
  // Cells count from 1, so 0 can stand for no picture. Refusing a cell size below 1 also keeps the
  // division below from dividing by zero.
  if (n < 1 || cell_size < 1) return false;
  // Whole columns only; a leftover strip at the right edge is ignored. The sheet's height is not
  // known here, so a number beyond the last row still gives a rectangle.
  const std::int32_t columns = sheet_width / cell_size;
  if (columns < 1) return false;
  // In a sheet 420 wide with cells of 42 there are 10 columns. Cell 23 has index 22, so column 2
  // and row 2, and its rectangle runs from (84, 84) to (126, 126).
  const std::int32_t left = ((n - 1) % columns) * cell_size;
  const std::int32_t top = ((n - 1) / columns) * cell_size;
  rect = RECT{left, top, left + cell_size, top + cell_size};
  return true;
}

void TDisplay_Object::Draw_Set_Cell(TXDirectDrawSurface* sheet, std::int32_t x, std::int32_t y,
                                    std::int32_t n, std::int32_t cell_size, bool black_key,
                                    std::int32_t half_size) {
  if (!sheet || !sheet->DDBS()) return;
  // A half size above zero means shrinking, which needs the stretched path; zero copies the cell
  // at its own size. The colour key is then handled over there.
  if (half_size > 0) {
    Draw_Set_Cell_Stretched(sheet, RECT{x, y, x + half_size, y + half_size}, n, cell_size,
                            black_key);
    return;
  }
  RECT source;
  if (!Picture_Set_Cell_Rect(n, cell_size, sheet->Width, source)) return;
  // The colour key belongs to the sheet, not to one drawing, so it is switched just for this copy
  // and put back to f_color_key_1 afterwards. Otherwise later cells drawn without black_key would
  // use the wrong key.
  if (black_key) sheet->SetColorKey(f_color_key_2);
  Draw_Surface_Rect(x, y, source, sheet->DDBS());
  if (black_key) sheet->SetColorKey(f_color_key_1);
}

// The cell is fitted to the destination whatever its shape, so a destination that is not square
// distorts the picture. An invalid cell number leaves before the colour key is touched.
void TDisplay_Object::Draw_Set_Cell_Stretched(TXDirectDrawSurface* sheet, const RECT& destination,
                                              std::int32_t n, std::int32_t cell_size,
                                              bool black_key) {
  if (!sheet || !sheet->DDBS()) return;
  RECT source;
  if (!Picture_Set_Cell_Rect(n, cell_size, sheet->Width, source)) return;
  if (black_key) sheet->SetColorKey(f_color_key_2);
  Draw_Surface_Stretched(destination, sheet->DDBS(), source);
  if (black_key) sheet->SetColorKey(f_color_key_1);
}

void TDisplay_Object::Draw_Systems_Picture(std::int32_t x, std::int32_t y, std::int32_t n,
                                           bool half) {
  // Half size is 42 / 2 = 21 pixels square; 0 asks for the plain copy.
  Draw_Set_Cell(f_srf_systems.Surface.get(), x, y, n, Sets_Large_Cell, false,
                half ? Sets_Large_Cell / 2 : 0);
}

void TDisplay_Object::Draw_Planets_Picture(std::int32_t x, std::int32_t y, std::int32_t n,
                                           bool black_key, bool half) {
  Draw_Set_Cell(f_srf_planets.Surface.get(), x, y, n, Sets_Large_Cell, black_key,
                half ? Sets_Large_Cell / 2 : 0);
}

void TDisplay_Object::Draw_Components_Picture(std::int32_t x, std::int32_t y, std::int32_t n,
                                              bool black_key) {
  Draw_Set_Cell(f_srf_components.Surface.get(), x, y, n, Sets_Large_Cell, black_key, 0);
}

void TDisplay_Object::Draw_Components_Picture_Stretched(const RECT& destination, std::int32_t n,
                                                        bool black_key) {
  Draw_Set_Cell_Stretched(f_srf_components.Surface.get(), destination, n, Sets_Large_Cell,
                          black_key);
}

void TDisplay_Object::Draw_Facilities_Picture(std::int32_t x, std::int32_t y, std::int32_t n,
                                              bool black_key) {
  Draw_Set_Cell(f_srf_facilities.Surface.get(), x, y, n, Sets_Large_Cell, black_key, 0);
}

void TDisplay_Object::Draw_Mounts_Picture(std::int32_t x, std::int32_t y, std::int32_t n,
                                          bool black_key) {
  Draw_Set_Cell(f_srf_mounts.Surface.get(), x, y, n, Sets_Large_Cell, black_key, 0);
}

// The sets from here to the atmospheres have no black_key choice and are drawn with the key the
// sheet already carries.
void TDisplay_Object::Draw_Damage_Types_Picture(std::int32_t x, std::int32_t y, std::int32_t n) {
  Draw_Set_Cell(f_srf_damage_types.Surface.get(), x, y, n, Sets_Small_Cell, false, 0);
}

void TDisplay_Object::Draw_Cultural_Ach_Picture(std::int32_t x, std::int32_t y, std::int32_t n) {
  Draw_Set_Cell(f_srf_cultural_ach.Surface.get(), x, y, n, Sets_Small_Cell, false, 0);
}

void TDisplay_Object::Draw_Intel_Ach_Picture(std::int32_t x, std::int32_t y, std::int32_t n) {
  Draw_Set_Cell(f_srf_intel_ach.Surface.get(), x, y, n, Sets_Small_Cell, false, 0);
}

void TDisplay_Object::Draw_Tech_Areas_Picture(std::int32_t x, std::int32_t y, std::int32_t n) {
  Draw_Set_Cell(f_srf_tech_areas.Surface.get(), x, y, n, Sets_Small_Cell, false, 0);
}

void TDisplay_Object::Draw_Planet_Types_Picture(std::int32_t x, std::int32_t y, std::int32_t n) {
  Draw_Set_Cell(f_srf_planet_types.Surface.get(), x, y, n, Sets_Type_Cell, false, 0);
}

void TDisplay_Object::Draw_Atmospheres_Picture(std::int32_t x, std::int32_t y, std::int32_t n) {
  Draw_Set_Cell(f_srf_atmospheres.Surface.get(), x, y, n, Sets_Type_Cell, false, 0);
}

void TDisplay_Object::Draw_Tab_Button(std::int32_t x, std::int32_t y, bool selected, bool second) {
  const TXDirectDrawSurface* sheet = f_srf_tab_buttons.Surface.get();
  if (!sheet || !sheet->DDBS()) return;
  // The second flag wins over selected. Row 1, for instance, is cut from 25 to 50 down the sheet,
  // 82 pixels wide.
  const std::int32_t row = second ? 2 : selected ? 1 : 0;
  Draw_Surface_Rect(x, y,
                    RECT{0, Sets_Tab_Height * row, Sets_Tab_Width, Sets_Tab_Height * (row + 1)},
                    sheet->DDBS());
}

// ---- Texts over component pictures ----

std::int32_t TDisplay_Object::Annotation_Percent(std::int32_t amount, std::int32_t maximum) {
  // Without a usable maximum the answer is a full 100, which also avoids dividing by zero.
  if (maximum <= 0) return 100;
  // Working in double keeps amount * 100 from overflowing. The cast drops the fraction, so 2 of 3
  // gives 66.
  const std::int32_t percent =
      static_cast<std::int32_t>(static_cast<double>(amount) * 100.0 / static_cast<double>(maximum));
  // A result cut down to 0 is shown as 1: 1 of 200 is 0.5, cut to 0, then raised to 1. An amount
  // of 0 would also give 1, which is why the annotations ask only for amounts above 0.
  return percent == 0 ? 1 : percent;
}

void TDisplay_Object::Draw_Component_Annotations(TDisplay_Text_Queue* control, std::int32_t x,
                                                 std::int32_t y, std::int32_t slot_type,
                                                 std::int32_t count, std::int32_t amount,
                                                 std::int32_t maximum, std::int32_t enhancement,
                                                 bool hide_slot_label) {
  if (!control) return;
  const TAnnotation_Switches switches = Sets_Annotation_Switches();
  control->Set_Text_Font(Sets_Annotation_Font);
  // The caller's hide_slot_label overrides the player's option, but the option cannot be
  // overridden the other way.
  if (switches.Slot_Label && !hide_slot_label)
    control->Add_Text_To_Draw(x, y - 3, Slot_Type_Short_Name(slot_type));
  if (switches.Count) {
    // Each extra digit moves the start 5 pixels left to keep the number near the right edge: 7
    // starts at x + 37, 12 at x + 32 and 120 at x + 27.
    const std::int32_t shift = (count >= 10 ? 5 : 0) + (count >= 100 ? 5 : 0);
    control->Add_Text_To_Draw(x + 37 - shift, y - 3, Int_To_Text(count));
  }
  // An amount of zero or less queues no percentage at all, whatever the maximum.
  if (switches.Percent && amount > 0) {
    const std::int32_t percent = Annotation_Percent(amount, maximum);
    control->Set_Text_Color(TDisplay_Object::Damage_Percent_Color(percent));
    // The sign comes from the main strings; without them the bare number is shown.
    const std::string sign =
        Main_Strings ? Main_Strings->Get_Text(Sec::Global, Sets_Percent_Sign_Entry) : "";
    control->Add_Text_To_Draw(x, y + 31, Int_To_Text(percent) + sign);
  }
  if (switches.Enhancement && enhancement >= 1) {
    const TComponent_Enhancement* entry = Get_Component_Enhancement(enhancement);
    // Leaving here loses nothing, as the enhancement is the last text queued.
    if (!entry) return;
    const std::string& name = entry->Short_Label;
    // A label of two or more characters starts 7 pixels further left than a single character, to
    // leave it room.
    control->Add_Text_To_Draw(name.size() >= 2 ? x + 28 : x + 35, y + 31, name);
  }
}

// ---- Combat button sheets ----

bool TDisplay_Object::Load_Button_Sheet(std::unique_ptr<TXDirectDrawSurface>& field,
                                        const std::string& field_name,
                                        const std::string& file_name) {
  const bool loaded = Create_Surface(Game_Picture_Path(Sets_Ui_Folder, file_name), field,
                                     "TDisplay_Object_" + field_name, 1);
  // The surface is logged only after a successful load, when the field is sure to have been
  // filled.
  if (loaded) Dump_Surface_To_Log(field.get());
  return loaded;
}

bool TDisplay_Object::Load_Button_Pair(const std::string& orders_file,
                                       const std::string& control_panel_file) {
  // Both old sheets go before either new one is made, so a failed load leaves its field without a
  // sheet rather than with a button sheet from the other display.
  Display_Object_Free_Surface(f_srf_buttons_main_orders);
  Display_Object_Free_Surface(f_srf_buttons_control_panel);
  // Each result is kept in its own variable so that the second sheet is still tried when the first
  // fails. Joining the two calls directly with && would skip it.
  const bool orders =
      Load_Button_Sheet(f_srf_buttons_main_orders, "f_srf_buttons_main_orders", orders_file);
  const bool panel = Load_Button_Sheet(f_srf_buttons_control_panel, "f_srf_buttons_control_panel",
                                       control_panel_file);
  return orders && panel;
}

bool TDisplay_Object::Load_Combat_Order_Buttons(bool combat) {
  if (!combat) {
    // Going back to the normal pair clears both flags, since the space and the ground displays
    // share the same two fields.
    f_combat_buttons_loaded = f_ground_combat_buttons_loaded = false;
    return Load_Button_Pair("Buttons_Orders.bmp", "Buttons_ControlPanel.bmp");
  }
  // The flag is set before the load and stays set if it fails, so it records which pair was asked
  // for, not that the sheets are there.
  f_combat_buttons_loaded = true;
  return Load_Button_Pair("Buttons_Combat_Orders.bmp", "Buttons_Combat_ControlPanel.bmp");
}

// This works as Load_Combat_Order_Buttons does, and with combat false it does exactly the same:
// both flags cleared and the normal pair loaded.
bool TDisplay_Object::Load_Ground_Combat_Order_Buttons(bool combat) {
  if (!combat) {
    f_combat_buttons_loaded = f_ground_combat_buttons_loaded = false;
    return Load_Button_Pair("Buttons_Orders.bmp", "Buttons_ControlPanel.bmp");
  }
  f_ground_combat_buttons_loaded = true;
  return Load_Button_Pair("Buttons_GroundCombat_Orders.bmp",
                          "Buttons_GroundCombat_ControlPanel.bmp");
}
