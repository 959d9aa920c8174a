// The combat start dialog: its buttons and their rule, the place and the
// empires of a space or ground combat, the answer and the drawing.
#include "ui/windows/combat/DC_Dlg_Combat_Start.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Fonts.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"

namespace {

constexpr std::int32_t Start_Help_Kind = 1;
constexpr int Start_Location_Font = 10;

const std::string& Start_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Combat_Start, entry);
}

// Without game options nothing is restricted and the result is false.
bool Start_Only_Strategic() {
  return Game_Options && (Game_Options->f_machines == 2 ||
                          Game_Options->Rule_Switch(TDC_Dlg_Combat_Start::Strategic_Only_Switch));
}

}  // namespace

TDC_Dlg_Combat_Start::TDC_Dlg_Combat_Start(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Combat_Start_f_dds_Background",
                   true) {
  Set_Dialog_Title(Start_Text(1));
  Load_Background(Path_Settings
                      ? Path_Settings->Get_Game_File("pictures\\ui\\", "Dlg_MessageBox.bmp")
                      : std::string());
  Set_Drag_Area(45, 0, 182, 26);
  Add_Help_Area_Region(Start_Help_Kind, Help_Section, 1, std::string(), 0, 45, 0, 182, 26);
  Add_Help_Area_Region(Start_Help_Kind, Help_Section, 2, std::string(), 0, 22, 43, 478, 184);
  // Buttons sit at indexes 1 and 2 to match their names; index 0 stays null. Their help entries
  // run the other way round from their captions: button 1 has caption 2 and help 4, button 2 has
  // caption 3 and help 3.
  f_buttons[1] = Make_Caption_Button(Sec::DC_Dlg_Combat_Start, 2, 0);
  f_buttons[1]->Set_Help_Info(Start_Help_Kind, Help_Section, 4, std::string(), 0);
  f_buttons[2] = Make_Caption_Button(Sec::DC_Dlg_Combat_Start, 3, 0);
  f_buttons[2]->Set_Help_Info(Start_Help_Kind, Help_Section, 3, std::string(), 0);
  if (Start_Only_Strategic()) f_buttons[2]->Set_Enabled(false);
}

TDC_Dlg_Combat_Start::~TDC_Dlg_Combat_Start() = default;

// Clearing f_planet is what makes this a space combat, because Button_Clicked reads it to choose
// the result of button 1. The empires must be marked before the pictures are updated, as those are
// worked out from them.
void TDC_Dlg_Combat_Start::Set_Space_Combat(std::int32_t system_id, std::int32_t sector) {
  f_planet = 0;
  f_system = system_id;
  f_sector = sector;
  f_location_text = Dlg_Combat_Space_Location(Sec::DC_Dlg_Combat_Start, 4, 5, system_id, sector);
  f_involved_empires = Mark_Combat_Empires_At_Sector(system_id, sector);
  Update_Alliance_Pictures();
}

// A planet id above 0 makes button 1 answer Ground_Result. If the planet can't be found, the
// location keeps the general text of entry 6; otherwise it is rebuilt from the planet's and its
// system's names.
void TDC_Dlg_Combat_Start::Set_Ground_Combat(std::int32_t planet_id) {
  f_planet = planet_id;
  f_location_text = Start_Text(6) + " ";
  const TSpace_Object* planet =
      Space_Object_List && planet_id > 0 ? Space_Object_List->Get_Object_By_ID(planet_id) : nullptr;
  if (planet)
    f_location_text = Start_Text(7) + " " + planet->Get_Name() + " " + Start_Text(8) + " " +
                      Dlg_Combat_Planet_System_Name(planet_id) + " " + Start_Text(9) + " ";
  f_involved_empires = Mark_Ground_Combat_Empires(planet_id);
  Update_Alliance_Pictures();
  f_buttons[1]->Set_Caption(Start_Text(10));
  f_buttons[2]->Set_Visible(false);
}

// Must be called again whenever f_involved_empires changes, or the pictures drawn will belong to
// the earlier empires.
void TDC_Dlg_Combat_Start::Update_Alliance_Pictures() {
  f_alliance_pictures = Dlg_Combat_Alliance_Pictures(f_involved_empires);
}

// Stores the answer in f_result before the dialog is marked for removal. Names are compared
// without regard to case, and an unknown name leaves both the result and the dialog as they are.
void TDC_Dlg_Combat_Start::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Button_1_Name) == 0)
    f_result = f_planet > 0 ? Ground_Result : Strategic_Result;
  else if (Compare_Text_No_Case(name, Button_2_Name) == 0)
    f_result = Space_Result;
  else
    return;
  Set_Kill_Object(true);
}

bool TDC_Dlg_Combat_Start::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  // 27 is the Escape key. It gives the same answer as button 1, so leaving this way never yields
  // No_Result. Other keys are reported as not handled.
  if (key != 27) return false;
  Button_Clicked(Button_1_Name);
  return true;
}

void TDC_Dlg_Combat_Start::Position_Children() {
  const char* names[] = {"", Button_1_Name, Button_2_Name};
  for (int n = 1; n <= 2; ++n)
    if (f_buttons[n])
      f_buttons[n]->Set_Name_And_Position(names[n], f_left + 499 - 102 * n, f_top + 233);
}

void TDC_Dlg_Combat_Start::Draw_Texts(TXDirectDrawBasicSurface& canvas) {
  Fonts_Set_Main_Font(&canvas, Start_Location_Font);
  Fonts_Draw_Text(&canvas, f_left + 28, f_top + 46, f_location_text);
  // The handle taken for the location text is given back before the pictures are drawn, since a
  // DirectDraw surface can't be blitted while its device context is held.
  canvas.ReleaseHandle();
  Draw_Dlg_Combat_Pictures(f_left, f_top, f_involved_empires, f_alliance_pictures);
  Draw_Dlg_Combat_Empires(canvas, f_left, f_top, Start_Text(12), f_involved_empires);
}
