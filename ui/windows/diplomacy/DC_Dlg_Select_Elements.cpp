// The treaty elements pick-list: the rows of the 26 elements with their
// choices named for the treaty's parties, the name check and the choices
// stored into the copy.
#include "ui/windows/diplomacy/DC_Dlg_Select_Elements.h"

#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_Option_List.h"

// Edits a private copy of a treaty through the inherited list of terms. Setup fills the copy and
// the typed name, then builds the rows, because the choice texts depend on the copy's parties.
// Apply_Choices writes the name and the rows' state back into the copy, which Get_Elements hands
// out.
TDC_Dlg_Select_Elements::TDC_Dlg_Select_Elements(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Select_Terms(direct_x, main_form, "TDC_Dlg_Select_Elements",
                           "TDC_Dlg_Select_Elements_f_dds_Background", Sec::DC_Dlg_Select_Elements,
                           Help_Group, Treaty_Names_Kind) {
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Select_Elements_Treaty_Bitmap() : "");
  Set_Dialog_Title(Main_Strings_Text(Sec::DC_Dlg_Select_Elements, 10));
  f_name_label = 11;
  Position_Children();
}

void TDC_Dlg_Select_Elements::Setup(std::uint8_t sender_kind, std::int32_t sender_id,
                                    bool new_treaty, const TTreaty_Elements& treaty,
                                    std::int32_t recipient_id, std::uint8_t recipient_kind) {
  f_treaty.Assign(treaty);
  // This has to come before the list is loaded, since the rows name the parties held in the copy.
  // For an existing treaty the copied parties stay and the sender and recipient arguments go
  // unused.
  if (new_treaty) f_treaty.Set_Parties(sender_kind, sender_id, recipient_kind, recipient_id);
  Set_Typed_Name(f_treaty.Name);
  Load_Elements_List();
}

void TDC_Dlg_Select_Elements::Load_Elements_List() {
  Terms_List().Clear_Items();
  for (int n = 1; n <= Treaty_Element_Count; ++n) {
    std::vector<std::string> choices;
    for (int c = 1; c <= Treaty_Element_Value_Count(n); ++c)
      choices.push_back(Treaty_Element_Value_Text(n, c, f_treaty.Party_1, f_treaty.Party_2));
    Add_Term(Treaty_Element_Name(n), n, f_treaty.Get_Element(n) != 0, choices,
             f_treaty.Get_Element_Value(n));
  }
}

TDC_Dlg_Select_Terms::TRefusal TDC_Dlg_Select_Elements::Check_Input() const {
  // A name of nothing but blanks is refused too, because the test is made on the trimmed text.
  if (Trim_Text(Typed_Name()).empty()) return {14, 15};
  return {};
}

void TDC_Dlg_Select_Elements::Apply_Choices() {
  f_treaty.Set_Name(Typed_Name());
  // An element whose chosen value is 0 is skipped, so it keeps both the state and the value it had
  // in the copy.
  for (int n = 1; n <= Treaty_Element_Count; ++n)
    if (const std::int32_t value = Chosen_Value(n); value != 0)
      f_treaty.Set_Element(n, Term_Is_On(n), std::uint8_t(value));
}
