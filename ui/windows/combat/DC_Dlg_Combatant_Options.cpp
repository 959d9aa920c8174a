// The piece options dialog: the options read from the selected pieces and
// the settings written back to the selection or to an empire's pieces.
#include "ui/windows/combat/DC_Dlg_Combatant_Options.h"

#include <vector>

#include "combat_model/Combat_Draw_Object_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

constexpr int Piece_Options_Section = Sec::DC_Dlg_Combat_Piece_Options;
constexpr const char* Piece_Options_Prefix = "TDC_Dlg_Combat_Piece_Options";

const std::string& Piece_Options_Text(int entry) {
  return Main_Strings_Text(Piece_Options_Section, entry);
}

std::string Piece_Options_Button(int n) {
  return std::string(Piece_Options_Prefix) + ".Button " + std::to_string(n);
}

}  // namespace

TDC_Dlg_Combat_Piece_Options::TDC_Dlg_Combat_Piece_Options(TXDirectX* direct_x,
                                                           THost_Form* main_form)
    : TDC_Dlg_Combat_List_Frame(
          direct_x, main_form, Piece_Options_Prefix, Piece_Options_Section,
          {{Piece_Options_Button(1), Long_Button_Style, 2, 30, Help_Section, 5},
           {Piece_Options_Button(2), 1, 3, 264, Help_Section, 6},
           {Piece_Options_Button(3), 1, 4, 366, Help_Section, 7}},
          std::string(Piece_Options_Prefix) + ".Options List", Help_Section, 1, Help_Section, 2,
          true) {
  // Matches the third button above, which Button_Clicked lets close the dialog without applying
  // anything.
  f_cancel_button = 3;
  Add_Piece_Options();
}

void TDC_Dlg_Combat_Piece_Options::Add_Piece_Options() {
  // Without a combat the dialog opens with an empty options list.
  if (!Combat_Draw_Object_List) return;
  std::vector<std::int32_t> selected;
  Combat_Draw_Object_List->Get_Selected_Ids(selected);
  for (std::int32_t id : selected) {
    const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece_By_Id(id);
    if (!piece) continue;
    f_options->Add_Group_Header(Piece_Options_Text(6), 1, 1);
    // Modes 1 and 2 both show as checked; Apply_To_Piece keeps the two apart when writing back.
    f_options->Add_Option(Piece_Options_Text(7), std::string(), 1,
                          piece->Targeting_Mode == 1 || piece->Targeting_Mode == 2);
    f_options->Add_Option(Piece_Options_Text(8), std::string(), 2, piece->Auto_Move);
  }
}

void TDC_Dlg_Combat_Piece_Options::Apply_To_Piece(TCombat_Draw_Object& piece) const {
  // A checked option must not disturb a piece already in mode 1, so that one stays at 1, while
  // modes 0 and 2 become or stay 2. Unchecked always writes 0. The pair 1, 1 is the targeting
  // option and 1, 2 the automatic move.
  if (f_options->Option_Is_Checked(1, 1))
    piece.Set_Targeting_Mode(piece.Targeting_Mode != 0 && piece.Targeting_Mode != 2 ? 1 : 2);
  else
    piece.Set_Targeting_Mode(0);
  piece.Set_Auto_Move(f_options->Option_Is_Checked(1, 2));
}

// The selection is read again at the click, so the settings go to the pieces selected now.
void TDC_Dlg_Combat_Piece_Options::Apply_To_Selected() {
  if (!Combat_Draw_Object_List) return;
  std::vector<std::int32_t> selected;
  Combat_Draw_Object_List->Get_Selected_Ids(selected);
  for (std::int32_t id : selected)
    if (TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece_By_Id(id))
      Apply_To_Piece(*piece);
}

// The first selected piece decides the empire, and then all pieces of that owner are set, selected
// or not. Nothing happens without a selection or when the owner is 0.
void TDC_Dlg_Combat_Piece_Options::Apply_To_Empire() {
  if (!Combat_Draw_Object_List) return;
  const std::uint16_t owner = Combat_Draw_Object_List->Get_First_Selected_Empire();
  if (Combat_Draw_Object_List->Get_First_Selected_Id() == 0 || owner == 0) return;
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n)
    if (TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n);
        piece && piece->Owner_Empire == owner)
      Apply_To_Piece(*piece);
}

// Button 1 writes to the whole empire, button 2 to the selection, and button 3 writes nothing; all
// three then close the dialog. Any other name returns early and leaves it open.
void TDC_Dlg_Combat_Piece_Options::Button_Clicked(const std::string& name) {
  if (Is_Button(name, 1))
    Apply_To_Empire();
  else if (Is_Button(name, 2))
    Apply_To_Selected();
  else if (!Is_Button(name, 3))
    return;
  Set_Kill_Object(true);
}
