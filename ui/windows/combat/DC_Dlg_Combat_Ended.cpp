// The combat ended dialog: the place, the empires still there, its button
// and the drawing.
#include "ui/windows/combat/DC_Dlg_Combat_Ended.h"

#include "combat_model/Combat_Global.h"
#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Fonts.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Tells where a combat took place and which empires are left there. The constructor fills the
// place and the marks from the running combat's globals; for a ground combat Set_Ground_Combat
// replaces both from the planet. Each of them ends by working out the alliance pictures again,
// since these depend on the marks. The button and Esc both go through Button_Clicked, which flags
// the dialog for removal.
constexpr int Ended_Location_Font = 10;

const std::string& Ended_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Combat_Ended, entry);
}

}  // namespace

TDC_Dlg_Combat_Ended::TDC_Dlg_Combat_Ended(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Combat_Ended_f_dds_Background",
                   true) {
  Set_Dialog_Title(Ended_Text(1));
  Load_Background(Path_Settings
                      ? Path_Settings->Get_Game_File("pictures\\ui\\", "Dlg_MessageBox.bmp")
                      : std::string());
  Set_Drag_Area(45, 0, 182, 26);
  f_button = Make_Caption_Button(Sec::DC_Dlg_Combat_Ended, 2, 0);
  // The planet id alone decides the kind; Set_Ground_Combat does not change it.
  f_kind = Combat_Planet_Id > 0 ? Ground_Kind : Space_Kind;
  if (Combat_System_Number > 0)
    f_location_text = Dlg_Combat_Space_Location(Sec::DC_Dlg_Combat_Ended, 3, 4,
                                                Combat_System_Number, Combat_Sector);
  f_remaining_empires = Mark_Piece_Owners();
  Update_Alliance_Pictures();
}

TDC_Dlg_Combat_Ended::~TDC_Dlg_Combat_Ended() = default;

void TDC_Dlg_Combat_Ended::Set_Ground_Combat(std::int32_t planet_id) {
  // Stays as the whole text when the planet is not found. Mark_Ground_Combat_Empires then marks
  // nobody, so no rows appear under the heading.
  f_location_text = Ended_Text(8);
  const TSpace_Object* planet =
      Space_Object_List && planet_id > 0 ? Space_Object_List->Get_Object_By_ID(planet_id) : nullptr;
  if (planet)
    f_location_text = Ended_Text(8) + " " + planet->Get_Name() + " " + Ended_Text(9) + " " +
                      Dlg_Combat_Planet_System_Name(planet_id) + " " + Ended_Text(4) + " ";
  f_remaining_empires = Mark_Ground_Combat_Empires(planet_id);
  Update_Alliance_Pictures();
}

void TDC_Dlg_Combat_Ended::Update_Alliance_Pictures() {
  // Has to run again whenever f_remaining_empires changes, or the pictures would belong to the
  // earlier marks.
  f_alliance_pictures = Dlg_Combat_Alliance_Pictures(f_remaining_empires);
}

void TDC_Dlg_Combat_Ended::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Button_1_Name) == 0) Set_Kill_Object(true);
}

bool TDC_Dlg_Combat_Ended::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  // 27 is the Esc key; any other key is answered with false.
  if (key != 27) return false;
  Button_Clicked(Button_1_Name);
  return true;
}

void TDC_Dlg_Combat_Ended::Position_Children() {
  if (f_button) f_button->Set_Name_And_Position(Button_1_Name, f_left + 397, f_top + 233);
}

void TDC_Dlg_Combat_Ended::Draw_Texts(TXDirectDrawBasicSurface& canvas) {
  Fonts_Set_Main_Font(&canvas, Ended_Location_Font);
  Fonts_Draw_Text(&canvas, f_left + 28, f_top + 46, f_location_text);
  // The pictures need the back buffer free of the canvas, so the handle is given back between the
  // location text and them. The names follow through the canvas afterwards.
  canvas.ReleaseHandle();
  Draw_Dlg_Combat_Pictures(f_left, f_top, f_remaining_empires, f_alliance_pictures);
  Draw_Dlg_Combat_Empires(canvas, f_left, f_top, Ended_Text(6), f_remaining_empires);
}
