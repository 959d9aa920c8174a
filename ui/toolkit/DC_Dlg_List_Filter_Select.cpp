// The list filter dialog: the radio groups of each list type ticked from the
// stored filters, and the choice written back on OK.
#include "ui/toolkit/DC_Dlg_List_Filter_Select.h"

#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

constexpr int Filter_Section = Sec::DC_Dlg_List_Filter_Select;
constexpr std::int32_t Radio_Kind = 2;

// Null when there is no empire list or no current empire, so callers test the result before
// reading or writing filters.
TEmpire_Options* Filter_Current_Options() {
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  return empire ? &empire->Get_Options() : nullptr;
}

// The stored filter values of a list type, group by group (1-based).
std::vector<std::uint8_t*> Filter_Values(TEmpire_Options& o, std::int32_t list_type) {
  // The order of the pointers must match the order of the groups in Filter_Type, since both are
  // walked with the same index. Type 6 is absent because its filter is kept as a text,
  // Design_Filter_Text.
  switch (list_type) {
    case 1:
      return {&o.Systems_Filter_1, &o.Systems_Filter_2};
    case 2:
      return {&o.Planets_Filter};
    case 3:
      return {&o.Colonies_Filter};
    case 4:
      return {&o.Ships_Filter};
    case 5:
      return {&o.Designs_Filter};
    case 7:
      return {&o.Queues_Filter};
    default:
      return {};
  }
}

// Header and Entries are text numbers of Filter_Section. An entry's place, not its text number, is
// what gets stored: for list type 1, Systems_Filter_2 = 3 means the third entry of the second
// group, text 12.
struct TFilter_Group {
  int Header;
  std::vector<int> Entries;
};

struct TFilter_Type {
  int Title;
  std::vector<TFilter_Group> Groups;
};

// Type 6 has a title but no groups here, because Add_Component_Groups builds its entries from the
// loaded components. New entries belong at the end of a group, or stored filters would point to
// other texts.
const TFilter_Type* Filter_Type(std::int32_t list_type) {
  static const TFilter_Type Types[] = {{4, {{5, {6, 7, 8}}, {9, {10, 11, 12, 13, 14, 15, 16, 17}}}},
                                       {18, {{19, {10, 20, 21, 17, 22, 23, 24, 25, 26, 27, 28}}}},
                                       {29, {{30, {17, 22, 21}}}},
                                       {31, {{32, {33, 34, 35, 36, 37, 38, 39}}}},
                                       {40, {{41, {42, 43, 44, 45, 46, 47}}}},
                                       {48, {}},
                                       {51, {{52, {53, 54, 64, 55, 56, 57, 58, 59}}}}};
  return list_type >= 1 && list_type <= 7 ? &Types[list_type - 1] : nullptr;
}

}  // namespace

TDC_Dlg_List_Filter_Select::TDC_Dlg_List_Filter_Select(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Option_Frame(direct_x, main_form, Prefix,
                           Path_Settings ? Path_Settings->Get_Dlg_List_Select_Bitmap() : "",
                           Filter_Section, 2, std::string(Prefix) + ".Options List") {
  f_title_centre_x = 136;
  f_options->f_on_double_click = [this](const std::string&, std::int32_t, const std::string&,
                                        const std::string&) { List_Double_Clicked(); };
}

// Must run before OK is handled, as Store_Choice relies on the list type and group names left
// here. An unknown type gives an empty list and an empty title.
void TDC_Dlg_List_Filter_Select::Setup_Filter(std::int32_t list_type) {
  f_list_type = list_type;
  f_options->Clear_Items();
  const TFilter_Type* type = Filter_Type(list_type);
  TEmpire_Options* options = Filter_Current_Options();
  std::string title = type ? Main_Strings_Text(Filter_Section, type->Title) : std::string();
  if (type && list_type == 6) {
    Add_Component_Groups(options);
  } else if (type) {
    const std::vector<std::uint8_t*> values =
        options ? Filter_Values(*options, list_type) : std::vector<std::uint8_t*>{};
    for (std::size_t g = 0; g < type->Groups.size(); ++g) {
      const TFilter_Group& group = type->Groups[g];
      f_options->Add_Group_Header(Main_Strings_Text(Filter_Section, group.Header),
                                  std::int32_t(g + 1), Radio_Kind);
      // Entries count from 1, so the fallback 0 ticks none of them.
      const std::int32_t stored = g < values.size() ? *values[g] : 0;
      for (std::size_t e = 0; e < group.Entries.size(); ++e)
        f_options->Add_Option(Main_Strings_Text(Filter_Section, group.Entries[e]), std::string(),
                              std::int32_t(e + 1), stored == std::int32_t(e + 1));
    }
  }
  Set_Dialog_Title(title);
}

// The set drops repeated type names and sorts the rest, and the values follow that order from 2
// up: components of types B, A, B give A = 2 and B = 3. Value 1 is the entry ticked when the
// stored text is empty. A stored name that no component carries leaves the group unticked.
void TDC_Dlg_List_Filter_Select::Add_Component_Groups(const TEmpire_Options* options) {
  f_group_names.clear();
  for (const auto& component : Components)
    if (component && !component->Type_Name.empty()) f_group_names.insert(component->Type_Name);
  const std::string stored = options ? options->Design_Filter_Text : std::string();
  f_options->Add_Group_Header(Main_Strings_Text(Filter_Section, 49), 1, Radio_Kind);
  f_options->Add_Option(Main_Strings_Text(Filter_Section, 50), std::string(), 1, stored.empty());
  std::int32_t value = 2;
  for (const std::string& name : f_group_names)
    f_options->Add_Option(name, std::string(), value++, name == stored);
}

// For component groups the set is walked in the same order as in Add_Component_Groups to turn the
// ticked number back into a name, so f_group_names must not change while the dialog is open.
void TDC_Dlg_List_Filter_Select::Store_Choice(TEmpire_Options& options) const {
  if (f_list_type == 6) {
    if (f_options->Option_Is_Checked(1, 1)) options.Design_Filter_Text.clear();
    std::int32_t value = 2;
    for (const std::string& name : f_group_names)
      if (f_options->Option_Is_Checked(1, value++)) options.Design_Filter_Text = name;
    return;
  }
  const std::vector<std::uint8_t*> values = Filter_Values(options, f_list_type);
  for (std::size_t g = 0; g < values.size(); ++g) {
    const std::int32_t checked = f_options->Get_Checked_Option(std::int32_t(g + 1));
    // A group with nothing ticked keeps its stored filter.
    if (checked > 0) *values[g] = std::uint8_t(checked);
  }
}

void TDC_Dlg_List_Filter_Select::Button_Clicked(const std::string& name) {
  if (Is_Button(name, 1)) {
    f_accepted = false;
    Set_Kill_Object(true);
  } else if (Is_Button(name, 2)) {
    // The options are looked up again here rather than kept from Setup_Filter; without a current
    // empire nothing is written, yet the dialog still closes as accepted.
    if (TEmpire_Options* options = Filter_Current_Options()) Store_Choice(*options);
    f_accepted = true;
    Set_Kill_Object(true);
  }
}

void TDC_Dlg_List_Filter_Select::List_Double_Clicked() {
  Button_Clicked(Button_Name(2));
}
