// The weapon chooser: its rows, their drawing, the weapon's report and the
// numbers handed back.
#include "ui/windows/combat/DC_Dlg_Select_Components.h"

#include "combat_model/Combat_Draw_Object_List.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"

namespace {

constexpr int Chooser_Section = Sec::DC_Dlg_Select_Components;
constexpr std::uint8_t Chooser_Component_Report = 1;
constexpr int Chooser_Name_Font = 32, Chooser_Label_Font = 35, Chooser_Value_Font = 34;

const std::string& Chooser_Text(int entry) {
  return Main_Strings_Text(Chooser_Section, entry);
}

// Takes milliseconds and shows seconds: a reload of 2500 is passed to the formatter as 2.5.
std::string Chooser_Seconds(double ms) {
  return Format_Real_Text(0, 2, 0, ms / 1000);
}

}  // namespace

// Both row callbacks turn the row key back into a weapon number; Setup wrote that number as the
// key. The default of 0 lies below the first weapon, so Draw_Weapon_Row and Weapon_Right_Clicked
// ignore it.
TDC_Dlg_Select_Components::TDC_Dlg_Select_Components(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Combat_List_Frame(
          direct_x, main_form, "TDC_Dlg_Select_Components", Chooser_Section,
          {{Button_1_Name, 1, 2, 366, 0, 0}, {Button_2_Name, 1, 3, 264, 0, 0}},
          "TDC_Dlg_Select_Components.Items List", 0, 0, 0, 0, false) {
  if (Display_Object) Display_Object->Load_Components_Bitmap();
  f_options->f_on_draw_option = [this](const std::string&, std::int32_t, std::int32_t x,
                                       std::int32_t y, std::int32_t, std::int32_t, bool,
                                       const std::string&, const std::string& key, bool) {
    Draw_Weapon_Row(Text_To_Int_Default(key, 0), x, y);
  };
  f_options->f_on_right_click = [this](const std::string&, std::int32_t, const std::string&,
                                       const std::string& key) {
    Weapon_Right_Clicked(Text_To_Int_Default(key, 0));
  };
}

// Releases the component pictures that the constructor loaded, after the report frame is
// destroyed.
TDC_Dlg_Select_Components::~TDC_Dlg_Select_Components() {
  f_report_frame.reset();
  if (Display_Object) Display_Object->Free_Components_Bitmap();
}

// An id of 0, the value before Setup, means no piece. The pointer is fetched anew for each use and
// must not be kept, since the piece can leave the combat while the dialog is open.
TCombat_Draw_Object* TDC_Dlg_Select_Components::Piece() const {
  return Combat_Draw_Object_List && f_piece_id > 0
             ? Combat_Draw_Object_List->Get_Piece_By_Id(f_piece_id)
             : nullptr;
}

void TDC_Dlg_Select_Components::Setup(std::int32_t piece_id, std::int32_t report_value) {
  f_piece_id = piece_id;
  f_report_value = report_value;
  // The old rows go before the lookup, so a missing piece leaves an empty list and not the weapons
  // of the previous one.
  f_options->Clear_Items();
  const TCombat_Draw_Object* piece = Piece();
  if (!piece) return;
  // Each row carries n twice: as the number that Get_Checked_Weapons asks for, and as the text key
  // that drawing and right-clicks parse.
  for (std::int32_t n = 1; n <= piece->Weapon_Count(); ++n)
    f_options->Add_Option_Entry(std::string(), std::string(), n, false, 1, 1, std::to_string(n),
                                Row_Height);
}

std::vector<std::int32_t> TDC_Dlg_Select_Components::Get_Checked_Weapons() const {
  std::vector<std::int32_t> weapons;
  const TCombat_Draw_Object* piece = Piece();
  if (!f_ok || !piece) return weapons;
  for (std::int32_t n = 1; n <= piece->Weapon_Count(); ++n)
    if (f_options->Option_Is_Checked(1, n)) weapons.push_back(n);
  return weapons;
}

// Button 1 closes without a result. Button 2 works only with a selected row; otherwise the click
// does nothing and the dialog stays open. Selecting is not ticking: with row 2 selected and
// nothing ticked, OK closes the dialog and Get_Checked_Weapons returns an empty list.
void TDC_Dlg_Select_Components::Button_Clicked(const std::string& name) {
  if (Is_Button(name, 1)) {
    f_ok = false;
    Set_Kill_Object(true);
  } else if (Is_Button(name, 2) && f_options->Get_Selected_Index() > 0) {
    f_ok = true;
    Set_Kill_Object(true);
  }
}

// Dropping the frame also lets the next right-click open a report, because Weapon_Right_Clicked
// returns while f_report_frame is set.
void TDC_Dlg_Select_Components::Kill_Child_Control(const std::string& name) {
  if (name != Report_Frame_Name || !f_report_frame) return;
  f_report_frame->Set_Visible(false);
  f_report_frame.reset();
}

void TDC_Dlg_Select_Components::Draw_Control() {
  // The piece is checked at each draw, so its rows vanish at the first draw after it has left the
  // combat.
  if (!Piece() && f_options->Get_Item_Count() > 0) f_options->Clear_Items();
  TDC_Dlg_Combat_List_Frame::Draw_Control();
}

void TDC_Dlg_Select_Components::Draw_Weapon_Row(std::int32_t n, std::int32_t x, std::int32_t y) {
  const TCombat_Draw_Object* piece = Piece();
  // The rows date from Setup but the weapon count is read now, so a row number can lie beyond it.
  if (!piece || n < 1 || n > piece->Weapon_Count()) return;
  const TCombat_Weapon_Rec weapon = piece->Get_Weapon(n);
  const TShip_Component* component = weapon.Component_Type;
  if (!component) return;
  if (Display_Object)
    Display_Object->Draw_Components_Picture(x, y, component->Picture_Number, false);
  Set_Text_Font(Chooser_Name_Font);
  Add_Text_To_Draw(x + 44, y, component->Name);
  Set_Text_Font(Chooser_Label_Font);
  Add_Text_To_Draw(x + 50, y + 16, Chooser_Text(8));
  Add_Text_To_Draw(x + 50, y + 27, Chooser_Text(12));
  Set_Text_Font(Chooser_Value_Font);
  // A damaged weapon shows a fixed red text in place of its reload. An undamaged one with 1500 ms
  // left of 3000 shows 1.5 and 3 seconds, parted by a slash. The range is drawn in both cases.
  if (weapon.Component_Damage > 0) {
    Set_Text_Color(TDisplay_Object::Make_Color(255, 0, 0));
    Add_Text_To_Draw(x + 130, y + 16, Chooser_Text(11));
    Set_Text_Font(Chooser_Value_Font);
  } else {
    Add_Text_To_Draw(x + 130, y + 16,
                     Chooser_Seconds(weapon.Reload_Left) + "/" +
                         Chooser_Seconds(weapon.Reload_Time) + " " + Chooser_Text(10));
  }
  Add_Text_To_Draw(x + 130, y + 27,
                   Format_Real_Text(0, 2, 0, weapon.Range) + " " + Chooser_Text(13));
}

void TDC_Dlg_Select_Components::Weapon_Right_Clicked(std::int32_t n) {
  const TCombat_Draw_Object* piece = Piece();
  // One report at a time: further right-clicks are ignored until Kill_Child_Control has dropped
  // the open one.
  if (f_report_frame || !piece || n < 1 || n > piece->Weapon_Count()) return;
  const TCombat_Weapon_Rec weapon = piece->Get_Weapon(n);
  TReport_Request request;
  request.Viewing_Empire = static_cast<std::uint16_t>(Current_Empire_Number);
  request.Owning_Empire = piece->Owner_Empire;
  // The cast keeps the low 8 bits of the value given to Setup.
  request.Flag = static_cast<std::uint8_t>(f_report_value);
  request.Report_Kind = Chooser_Component_Report;
  request.Object_Id = weapon.Component_Type_Id;
  request.Word_Value = static_cast<std::uint16_t>(weapon.Component_Value_1);
  request.Value_3 = weapon.Component_Value_2;
  request.Value_4 = weapon.Component_Value_3;
  // The piece's own owner stands only when it has no space object; with one, that object supplies
  // the owner and the location, which are otherwise left at the request's defaults.
  if (const TSpace_Object* object = piece->Get_Space_Object()) {
    request.Owning_Empire = object->Get_Owner_Empire();
    request.Value_1 = object->System;
    request.Value_2 = object->Sector;
  }
  // The dialog owns the frame through f_report_frame and hands out a bare pointer as child
  // control, so the frame must live until Kill_Child_Control is called with its name.
  f_report_frame = std::make_unique<TDC_Dlg_Report_Frame>(f_direct_x, this, f_main_form);
  f_report_frame->Set_Name_Centered(Report_Frame_Name, true);
  f_report_frame->Show_Report(request);
  f_report_frame->Set_Visible(true);
  Add_Child_Control(f_report_frame.get());
}
