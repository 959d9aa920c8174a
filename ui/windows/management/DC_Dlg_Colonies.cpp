// The colonies window's frame: its construction and freeing, the statistics
// panel, the panel buttons and the child dialogs it opens and reads back:
// scrapping a colony's cargo and giving a colony its type.
#include "ui/windows/management/DC_Dlg_Colonies.h"

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Dlg_Option_List.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/windows/management/DC_Dlg_Select_Colony_Type.h"

namespace {

const std::string& Colonies_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Colonies, n);
}

// The panel buttons: number, caption (text of the window's section, or of
// the event log's for the go-to button), help entry.
struct TColonies_Panel_Button {
  std::int32_t Number, Caption, Help;
};
constexpr TColonies_Panel_Button Colonies_Panel_Buttons[] = {
    {8, 4, 6}, {9, 5, 21}, {13, 6, 25}, {14, 7, 26}, {20, 8, 27}};

// The help regions of the statistics panel: entry, top, height.
constexpr std::int32_t Colonies_Help_Regions[][3] = {{29, 48, 12},  {30, 60, 12},  {31, 72, 12},
                                                     {32, 84, 12},  {33, 96, 12},  {34, 117, 17},
                                                     {35, 135, 17}, {36, 158, 34}, {37, 198, 34}};

constexpr int Colonies_Label_Font = 30, Colonies_Value_Font = 32;

// Falls back to white while no game settings are loaded, so the panel can be drawn without them.
std::uint32_t Colonies_Setting_Colour(int n) {
  return Game_Settings ? TDisplay_Object::Setting_Color(n) : 0xFFFFFF;
}

}  // namespace

// The delivery flags are filled before the rows are loaded, because Delivers answers only from
// that table and would say false for every system until then.
TDC_Dlg_Colonies::TDC_Dlg_Colonies(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_List_Window(direct_x, main_form, List_Layout()) {
  // Remembers whether the bitmap was really obtained, so that the destructor frees it only in that
  // case.
  if (Display_Object) f_planets_held = Display_Object->Load_Planets_Bitmap();
  m_setup_frame();
  m_fill_delivery_flags();
  Create_List_Frame({Picture_Column, Name_Column});
  Compute_General_Stats();
  Load_List();
}

// The child dialog is destroyed first, while the bitmap and the rest of this window still exist.
TDC_Dlg_Colonies::~TDC_Dlg_Colonies() {
  f_colony_type.reset();
  if (f_planets_held && Display_Object) Display_Object->Free_Planets_Bitmap();
}

void TDC_Dlg_Colonies::m_setup_frame() {
  Setup_List_Chrome(Colonies_Text(2), Path_Settings ? Path_Settings->Get_Dlg_Colonies_Bitmap() : "",
                    Prefix, Colonies_Text(3), 28);
  // All regions share the left edge 23 and the width 285; only the help entry, top and height come
  // from the table.
  for (const auto& region : Colonies_Help_Regions)
    Add_Help_Area_Region(1, Help_Group, region[0], std::string(), 0, 23, region[1], 285, region[2]);
  // Clears the lower button numbers before the window's own buttons, which start at 8, are set up
  // from the table.
  Hide_Panel_Buttons_1_To_7();
  for (const TColonies_Panel_Button& b : Colonies_Panel_Buttons) {
    const std::string caption = b.Number == Go_To_Button
                                    ? Main_Strings_Text(Sec::DC_Dlg_Log, b.Caption)
                                    : Colonies_Text(b.Caption);
    Setup_Panel_Button(b.Number, true, caption, 1, 0, false);
    Set_Panel_Button_Help(b.Number, 1, Help_Group, b.Help, std::string(), 0);
  }
}

// Builds a table indexed by system id, with a filler in slot 0. A missing system still gets an
// entry, since skipping it would shift all later ids. With three systems of which only the second
// qualifies, the table is false, false, true, false. It is a snapshot and does not follow later
// changes.
void TDC_Dlg_Colonies::m_fill_delivery_flags() {
  f_delivers.assign(1, false);
  if (!System_List) return;
  const int player = Current_Empire_Number;
  for (int id = 1; id <= System_List->Get_Count(); ++id) {
    TSystem* system = System_List->Get_System(id);
    f_delivers.push_back(system && system->Is_Explored_By_Player(player) &&
                         system->Has_Player_Ability_114(player));
  }
}

// The test for 1 or more comes before the conversion to an unsigned size, so negative ids are
// refused too. Ids beyond the table give false.
bool TDC_Dlg_Colonies::Delivers(std::int32_t system) const {
  return system >= 1 && std::size_t(system) < f_delivers.size() && f_delivers[std::size_t(system)];
}

// ==== Statistics ====

void TDC_Dlg_Colonies::Compute_General_Stats() {
  // Everything is blanked first, so an early return leaves an empty panel and no old figures.
  // Slots 1 to 5 hold counts, 6 and 7 single production figures, 8 to 10 the first three
  // production figures and 11 to 13 the bonuses belonging to them; m_draw_statistics relies on
  // this numbering.
  f_stat_texts.fill(std::string());
  f_stat_widths.fill(0);
  if (!System_List || !Options()) return;
  const TColony_Totals_Rec totals =
      System_List->Get_Empire_Colony_Totals(std::uint16_t(Current_Empire_Number), false);
  f_stat_texts[1] = Int_To_Text(totals.Systems_With_Colonies);
  f_stat_texts[2] = Int_To_Text(totals.Colonies);
  f_stat_texts[3] = Int_To_Text(totals.Colonies_With_Enemy);
  f_stat_texts[4] = Int_To_Text(totals.Races);
  f_stat_texts[5] = Int_To_Text(totals.Population);
  f_stat_texts[6] = Real_To_Abbreviated_Text(totals.Production[3]);
  f_stat_texts[7] = Real_To_Abbreviated_Text(totals.Production[4]);
  for (std::size_t r = 0; r < 3; ++r) {
    f_stat_texts[8 + r] = Real_To_Abbreviated_Text(totals.Production[r]);
    f_stat_texts[11 + r] = Real_To_Abbreviated_Text(totals.Resource_Bonus[r]);
  }
  if (!f_direct_x) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  // The widths must be measured in the font the values are drawn with, or the right alignment in
  // m_draw_statistics is lost.
  Fonts_Set_Main_Font(&canvas, Colonies_Value_Font);
  for (std::size_t n = 1; n <= 13; ++n)
    f_stat_widths[n] = Fonts_Text_Width(&canvas, f_stat_texts[n]);
  canvas.ReleaseHandle();
}

// Adds the labels, texts 8 to 16 of the section, and then the values. Values are right-aligned by
// subtracting the measured width: a count 40 wide starts at 266 and ends at 306.
void TDC_Dlg_Colonies::m_draw_statistics() {
  static constexpr std::int32_t Label_Tops[] = {45, 57, 69, 81, 93, 119, 137, 155, 195};
  Set_Text_Font(Colonies_Label_Font);
  for (int n = 0; n < 9; ++n)
    Add_Text_To_Draw(f_left + 26, f_top + Label_Tops[n], Colonies_Text(8 + n));
  Set_Text_Font(Colonies_Value_Font);
  for (std::size_t n = 1; n <= 5; ++n)
    Add_Text_To_Draw(f_left + 306 - f_stat_widths[n], f_top + Label_Tops[n - 1], f_stat_texts[n]);
  // The five counts are added before this because they take no colour from the settings; from here
  // on a colour is chosen ahead of the values it belongs to.
  Set_Text_Color(Colonies_Setting_Colour(30));
  Add_Text_To_Draw(f_left + 285 - f_stat_widths[6], f_top + 119, f_stat_texts[6]);
  Set_Text_Color(Colonies_Setting_Colour(31));
  Add_Text_To_Draw(f_left + 285 - f_stat_widths[7], f_top + 137, f_stat_texts[7]);
  static constexpr std::int32_t Rights[] = {99, 191, 285};
  // Each pass draws one column, production above bonus, in one colour. For r = 1 that is setting
  // 28, right edge 191 and slots 9 and 12.
  for (std::size_t r = 0; r < 3; ++r) {
    Set_Text_Color(Colonies_Setting_Colour(27 + int(r)));
    Add_Text_To_Draw(f_left + Rights[r] - f_stat_widths[8 + r], f_top + 174, f_stat_texts[8 + r]);
    Add_Text_To_Draw(f_left + Rights[r] - f_stat_widths[11 + r], f_top + 214, f_stat_texts[11 + r]);
  }
}

void TDC_Dlg_Colonies::Draw_Contents() {
  // The base class draws first so that the statistics are added after its own contents.
  TDC_Dlg_List_Window::Draw_Contents();
  m_draw_statistics();
}

// ==== Buttons ====

void TDC_Dlg_Colonies::Enable_Buttons() {
  // Scrapping and setting a type are offered only under filter 1; under any other filter both
  // buttons are disabled.
  const bool own = Filter() == 1;
  Enable_Panel_Button(Scrap_Button, own);
  Enable_Panel_Button(Colony_Type_Button, own);
}

void TDC_Dlg_Colonies::Panel_Button_Clicked(std::int32_t number) {
  // The base window gets the first look at the number, and a click it has handled must not be
  // handled again below.
  if (Column_Or_Filter_Button(number)) return;
  switch (number) {
    case Scrap_Button:
      Open_Scrap_Cargo();
      break;
    case Colony_Type_Button:
      Open_Colony_Type();
      break;
    case Go_To_Button:
      Go_To_Selected();
      break;
    default:
      break;
  }
}

// The window closes only if the object could be shown; otherwise it stays open with its selection.
void TDC_Dlg_Colonies::Go_To_Selected() {
  if (Show_Object_On_Main_Screen(List().Get_Selected_Id())) Set_Kill_Object(true);
}

// Differs from Go_To_Selected in that the closing waits for the timer.
void TDC_Dlg_Colonies::Row_Double_Clicked(std::int32_t object_id) {
  if (Show_Object_On_Main_Screen(object_id)) Set_Kill_After_Timer(true);
}

// ==== The colony type ====

void TDC_Dlg_Colonies::Open_Colony_Type() {
  const std::int32_t id = List().Get_Selected_Id();
  // The pointer stays set for as long as the child is open, so a second one cannot be opened on
  // top of it. An id of 0 or below means there is no row to work on.
  if (f_colony_type || id <= 0) return;
  f_colony_type = std::make_unique<TDC_Dlg_Select_Colony_Type>(f_direct_x, f_main_form);
  f_colony_type->Setup(id, 0);
  // Kill_Child_Control recognises the closing child by this same name.
  Open_Modal_Child(*f_colony_type, Colony_Type_Name);
}

// Requires f_colony_type to be set, which Kill_Child_Control checks before calling.
void TDC_Dlg_Colonies::m_colony_type_closed() {
  f_colony_type->Set_Visible(false);
  bool accepted = false;
  std::string name;
  std::uint8_t mode = 0;
  // The answer has to be copied out before the reset below destroys the dialog. The controls are
  // restored whether or not the choice was accepted.
  f_colony_type->Get_Result(accepted, name, mode);
  f_colony_type.reset();
  Restore_Controls_After_Child();
  if (!accepted) return;
  // The colony is found again through the selected row, because that row's cell is updated below
  // as well.
  const std::int32_t row = List().Get_Selected_Row();
  TSpace_Object* object = Space_Object_List && row > 0
                              ? Space_Object_List->Get_Object_By_ID(List().Get_Row_Id(row))
                              : nullptr;
  // Nothing is changed unless the object still belongs to the current player and has a planet
  // owner record.
  TPlanet_Owner* colony = object && object->Get_Owner_Empire() == Current_Empire_Number
                              ? object->Get_Planet_Owner()
                              : nullptr;
  if (!colony) return;
  colony->Set_Colony_Type(name);
  object->Changed = 1;
  // The text is read back from the colony, so the row shows what was actually stored and not what
  // was asked for. Under other filters the cell is left blank.
  const std::string shown = Filter() == 1 ? colony->Colony_Type : std::string();
  List().Set_Cell_Text(row, Type_Column, 1, shown);
  // The sort value has to change along with the text, or sorting by this column would still use
  // the old type.
  List().Set_Cell_Sort_Value(row, Type_Column, 0, shown);
}

// ==== Closing children ====

void TDC_Dlg_Colonies::Kill_Child_Control(const std::string& name) {
  // The base class handles the closing first. After that the name decides which child it was, and
  // the pointer test keeps a repeated call from reading a dialog that is already gone.
  TDC_Dlg_Base_Main_Map::Kill_Child_Control(name);
  if (Scrap_Cargo_Closed(name)) return;
  if (name == Colony_Type_Name && f_colony_type) m_colony_type_closed();
}
