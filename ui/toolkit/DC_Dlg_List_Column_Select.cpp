// The list layout dialog: the built-in layouts of a list, the player's own
// layouts of its kind and the three actions, and the choice written back on
// OK.
#include "ui/toolkit/DC_Dlg_List_Column_Select.h"

#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Dlg_Base_Main.h"

namespace {

constexpr int Column_Section = Sec::DC_Dlg_List_Column_Select;

// The order within a row is part of the stored data: the entry at index e is saved as layout e +
// 1, and its number picks a text of Column_Section. List type 12 gives the third row, where stored
// layout 4 shows text 8. Moving or inserting entries would change what saved options mean. A type
// outside 10..14 gives null.
const std::vector<int>* Built_In_Layouts(std::int32_t list_type) {
  static const std::vector<int> Layouts[] = {{6, 7, 8, 9, 10, 36},
                                             {11, 12, 13, 35, 14},
                                             {15, 11, 13, 8, 27, 16, 17, 18, 19, 20, 21, 22, 23},
                                             {15, 19, 21, 25, 17, 26, 27, 8, 18, 28, 23},
                                             {29, 38, 18, 37, 30, 19}};
  return list_type >= 10 && list_type <= 14 ? &Layouts[list_type - 10] : nullptr;
}

}  // namespace

TDC_Dlg_List_Column_Select::TDC_Dlg_List_Column_Select(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Option_Frame(direct_x, main_form, Prefix,
                           Path_Settings ? Path_Settings->Get_Dlg_List_Select_Bitmap() : "",
                           Column_Section, 2, std::string(Prefix) + ".Options List") {
  f_options->f_on_double_click = [this](const std::string&, std::int32_t, const std::string&,
                                        const std::string&) { List_Double_Clicked(); };
}

// The list type is kept because Button_Clicked works out from it which stored field to write.
// Clearing the items first lets the dialog be set up again. A type without built-in layouts still
// gets the own layouts and the actions.
void TDC_Dlg_List_Column_Select::Setup_Layouts(std::int32_t list_type, bool own_layout_selected) {
  f_list_type = list_type;
  f_options->Clear_Items();
  f_options->Add_Group_Header(Main_Strings_Text(Column_Section, 5), 1, 2);
  // Types 10..14 become layout kinds 1..5. With a null result no layout is ticked here.
  const std::uint16_t* layout = List_Layout_Value(list_type - 9);
  if (const std::vector<int>* entries = Built_In_Layouts(list_type))
    for (std::size_t e = 0; e < entries->size(); ++e)
      f_options->Add_Option(Main_Strings_Text(Column_Section, (*entries)[e]), std::string(),
                            std::int32_t(e + 1), layout && *layout == e + 1);
  Add_Own_Layouts(list_type - 9, own_layout_selected);
  Set_Dialog_Title(Main_Strings_Text(Column_Section, 4));
}

void TDC_Dlg_List_Column_Select::Add_Own_Layouts(std::int32_t layout_kind,
                                                 bool own_layout_selected) {
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  const std::uint16_t* layout = List_Layout_Value(layout_kind);
  if (empire) {
    const std::vector<TCustom_Layout>& own = empire->Get_Options().Custom_Layouts;
    // An own layout's value is 100 plus its place among the empire's layouts of every kind, not
    // its place in this dialog: if the stored layouts have kinds 2, 1, 2, kind 2 offers 101 and
    // 103.
    for (std::size_t i = 1; i <= own.size(); ++i)
      if (own[i - 1].List_Kind == layout_kind)
        f_options->Add_Option(own[i - 1].Name, std::string(), std::int32_t(100 + i),
                              layout && *layout == 100 + i);
  }
  // This header repeats group number 1, so the single Get_Checked_Option(1) in Button_Clicked
  // finds an action as well as a layout.
  f_options->Add_Group_Header(Main_Strings_Text(Column_Section, 41), 1, 2);
  f_options->Add_Option(Main_Strings_Text(Column_Section, 39), std::string(), New_Layout, false);
  f_options->Add_Option(Main_Strings_Text(Column_Section, 42), std::string(), Change_Layout, false);
  f_options->Add_Option(Main_Strings_Text(Column_Section, 43), std::string(), Delete_Layout, false);
  if (!own_layout_selected) {
    f_options->Set_Option_Enabled(1, Change_Layout, false);
    f_options->Set_Option_Enabled(1, Delete_Layout, false);
  }
}

void TDC_Dlg_List_Column_Select::Button_Clicked(const std::string& name) {
  if (Is_Button(name, 1)) {
    f_accepted = false;
    Set_Kill_Object(true);
  } else if (Is_Button(name, 2)) {
    // With nothing ticked the stored layout stays: 0 would name no layout.
    const std::int32_t checked = f_options->Get_Checked_Option(1);
    std::uint16_t* layout = List_Layout_Value(f_list_type - 9);
    // An action's number, 1000 to 1002, lands in the same field as a layout number, so a reader of
    // the field has to tell them apart.
    if (layout && checked > 0) *layout = std::uint16_t(checked);
    f_accepted = true;
    Set_Kill_Object(true);
  }
}

void TDC_Dlg_List_Column_Select::List_Double_Clicked() {
  Button_Clicked(Button_Name(2));
}
