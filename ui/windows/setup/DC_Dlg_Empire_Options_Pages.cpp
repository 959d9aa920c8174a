// The empire options window's ordering pages: the section items rows and
// their drawing, the planet strategies, the warp transit and resupply
// orders, the values chosen for them and the prioritization dialog they
// open, and the three priority lists of the bullet list.
#include <algorithm>
#include <cstdlib>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Global_Names.h"
#include "core/Struct.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_DesignTypes.h"
#include "empire/Empire_StratagemList.h"
#include "galaxy/WarpTransitType.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/windows/management/DC_Dlg_Change_Prioritization.h"
#include "ui/windows/setup/DC_Dlg_Empire_Options.h"
#include "ui/windows/setup/General_Selection.h"

namespace {

const std::string& Pages_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Empire_Options, entry);
}

constexpr int Pages_Help = TDC_Dlg_Empire_Options::Help_Section;
// Pixel offsets of the value text from the row's left edge, indexed by the row's Column. Column 0
// means no value is drawn, so its entry only fills the place.
constexpr std::int32_t Value_Columns[5] = {0, 160, 200, 250, 300};
// Per row kind: line height, font and indent.
constexpr std::int32_t Row_Heights[7] = {12, 14, 14, 12, 12, 12, 12};
// Indexed by TRow_Kind like the heights, indents and text sizes, so a new row kind needs an entry
// in each of these tables at the same place as in the enum.
constexpr std::int32_t Row_Fonts[7] = {5, 7, 8, 5, 9, 5, 9};
constexpr std::int32_t Row_Indents[7] = {0, 2, 6, 12, 18, 12, 18};
// The text sizes that fit the rows, whatever size the font table gives the
// row's font, and the size of the value texts.
constexpr std::int32_t Row_Text_Sizes[7] = {0, 12, 11, 10, 9, 10, 9};
constexpr std::int32_t Value_Text_Size = 9;

// The tag goes out with a selection request and comes back with the answer. Which handler gets the
// answer is decided by the priority flag of m_Start_Selection, not by the tag.
const char* const Planet_Strategy_Tag = "TDC_Dlg_Empire_Options.Set Planet Strategy";
const char* const Priority_Tag = "Dlg Change Prioritization";

// The ordered text list of a priority page (13 to 15).
TStream_String_List& Priority_Page_List(TEmpire& empire, std::int32_t category) {
  // Returns the empire's own list by reference, because storing a page clears and refills it in
  // place. The numbering of the lists follows the categories: 13 uses list 1, 14 falls through to
  // list 2 and 15 uses list 3.
  if (category == TDC_Dlg_Empire_Options::Families_List) return empire.Repair_Priorities_1;
  if (category == TDC_Dlg_Empire_Options::Facilities_List) return empire.Repair_Priorities_3;
  return empire.Repair_Priorities_2;
}

// Appends the text unless an equal one, ignoring case, is already held. The spelling and place of
// the first one win, which is what keeps the empire's order ahead of the names added later.
void Add_Missing_Text(std::vector<std::string>& texts, const std::string& text) {
  for (const std::string& held : texts)
    if (Compare_Text_No_Case(held, text) == 0) return;
  texts.push_back(text);
}

// The entries a priority page shows: the empire's order, then every name
// of the kind it does not hold yet.
std::vector<std::string> Priority_Page_Entries(TEmpire& empire, std::int32_t category) {
  // The stored texts also pass through the duplicate check, so a name held twice in the empire's
  // list is shown once, at its first place.
  std::vector<std::string> texts;
  for (const std::string& text : Priority_Page_List(empire, category))
    Add_Missing_Text(texts, text);
  // Many components can share a type name; the first one adds it and the others find it held.
  // Components without a type name give no entry.
  if (category == TDC_Dlg_Empire_Options::Families_List) {
    for (int n = 1; n <= Component_Count; ++n)
      if (const TShip_Component* component = Get_Component(n))
        if (!component->Type_Name.empty()) Add_Missing_Text(texts, component->Type_Name);
  } else if (category == TDC_Dlg_Empire_Options::Facilities_List) {
    // The prefix is part of the entry's text and is stored with it. The stored text must equal the
    // one built here when the page opens again, otherwise the entry would appear a second time at
    // the end.
    for (int n = 1; n <= Facility_Count; ++n)
      if (const TFacility* facility = Get_Facility(n))
        Add_Missing_Text(texts, Pages_Text(126) + " " + facility->f_group_str);
    // The null test is part of the loop condition, so without the unit types table the loop ends
    // before Count is called and the page shows the facility groups alone.
    for (int n = 1; Vehicle_Unit_Types && n <= Vehicle_Unit_Types->Count(); ++n)
      Add_Missing_Text(texts, Pages_Text(127) + " " + Vehicle_Unit_Types->Get_Name(n));
  } else {
    const TEmpire_Design_Types& types = empire.Get_Design_Types();
    for (int n = 1; n <= types.Get_Count(); ++n) Add_Missing_Text(texts, types.Get_Name(n));
  }
  return texts;
}

}  // namespace

// ==== Section items ====

void TDC_Dlg_Empire_Options::Add_Section_Item(const std::string& label, std::uint8_t kind,
                                              std::int32_t index, std::int32_t group,
                                              std::int32_t column, const std::string& value) {
  // Kind and Column later index the drawing tables without another check, so values out of range
  // are replaced here: an unknown kind becomes an empty row, and column 5 becomes 0, which leaves
  // the value undrawn.
  TSection_Item item;
  item.Kind = kind <= Row_Sub_Item ? kind : std::uint8_t(Row_Empty);
  item.Label = label;
  item.Index = index;
  item.Group = group;
  item.Column = column >= 0 && column <= 4 ? column : 0;
  item.Value = value;
  f_section_items.push_back(item);
}

// Adds the spacing and heading between two blocks of a page: two empty rows, the header and one
// more empty row, in all 12 + 12 + 14 + 12 = 50 pixels high. None of them can be selected.
void TDC_Dlg_Empire_Options::m_Add_Common_Block(int header) {
  Add_Section_Item(std::string(), Row_Empty, 0, 0, 0, std::string());
  Add_Section_Item(std::string(), Row_Empty, 0, 0, 0, std::string());
  Add_Section_Item(Pages_Text(header), Row_Header, 0, 0, 0, std::string());
  Add_Section_Item(std::string(), Row_Empty, 0, 0, 0, std::string());
}

// Works in two passes: the fill method of the category writes f_section_items, then each row gets
// a line in the visible list whose key leads back to it. Without an empire, or with the strategy
// gone, the page stays empty.
void TDC_Dlg_Empire_Options::Show_Section_Page(bool fresh) {
  // Read before the list is emptied, since a page built again has to return to this scroll place
  // and selection.
  const std::int32_t top = f_items->f_top_index, selected = f_items->Get_Selected_Index();
  f_section_items.clear();
  f_items->Clear_Items();
  TEmpire* empire = m_Empire();
  if (empire && f_category >= First_Strategy) {
    if (const TStratagem* strategy = Shown_Strategy()) m_Fill_Strategy_Page(*strategy);
  } else if (empire && f_category == Planet_Strategies) {
    m_Fill_Planet_Strategies(*empire);
  } else if (empire && f_category == Warp_Transit) {
    m_Fill_Warp_Transit(*empire);
  } else if (empire && (f_category == Supply_Order || f_category == Ordnance_Order)) {
    m_Fill_Resupply_Order(*empire, f_category == Ordnance_Order);
  }
  // The key is the row's 0-based place in f_section_items. Drawing and selecting both find the row
  // through it, so the rows must not be reordered or removed without rebuilding the list.
  for (std::size_t n = 0; n < f_section_items.size(); ++n) {
    const TSection_Item& item = f_section_items[n];
    const std::string key = std::to_string(n);
    // Only items and sub-items can be selected; titles, headers, lines, labels and empty rows are
    // there to be read.
    if (item.Kind == Row_Item || item.Kind == Row_Sub_Item)
      f_items->Add_Item(std::string(), key, Row_Heights[item.Kind]);
    else
      f_items->Add_Unselectable_Item(std::string(), key, Row_Heights[item.Kind]);
  }
  f_items->Set_Visible(true);
  if (fresh) {
    f_items->Clear_Selection();
    f_items->Set_Top_Index(1);
    return;
  }
  // The old places are list positions, not identities: after a change that adds or removes rows
  // above, the same position holds another row.
  f_items->Set_Top_Index(top);
  if (selected > 0) f_items->Set_Selected_Index(selected);
}

void TDC_Dlg_Empire_Options::m_Draw_Section_Item(std::int32_t index, std::int32_t x, std::int32_t y,
                                                 std::int32_t width, std::int32_t height,
                                                 bool selected) {
  // The list passes its own line index, and the key turns that into a place in the rows. The test
  // for an empty key matters because atoi gives 0 for it, which would draw the first row instead
  // of nothing.
  const std::string key = f_items->Get_Item_Key(index);
  const std::size_t n = std::size_t(std::atoi(key.c_str()));
  if (key.empty() || n >= f_section_items.size()) return;
  const TSection_Item& item = f_section_items[n];
  if (item.Kind == Row_Empty) return;
  // The grey band spans the full width of the row and is filled before the header's text is added.
  if (item.Kind == Row_Header && Display_Object)
    Display_Object->Fill_Rect_RGB(RECT{x, y, x + width, y + height}, 50, 50, 50);
  Set_Text_Font(Row_Fonts[item.Kind]);
  Set_Text_Height(-Row_Text_Sizes[item.Kind]);
  if (selected) Set_Text_Color(TDisplay_Object::Setting_Color_38());
  Add_Text_To_Draw(x + Row_Indents[item.Kind], y - 2, item.Label);
  // The value starts at a fixed column measured from the row's left edge, not from the label's
  // indent. For an item in column 4 the label starts at x + 12 and the value at x + 300. Values
  // use font 9 whatever the row kind.
  if (item.Column > 0 && !item.Value.empty()) {
    Set_Text_Font(9);
    Set_Text_Height(-Value_Text_Size);
    if (selected) Set_Text_Color(TDisplay_Object::Setting_Color_38());
    Add_Text_To_Draw(x + Value_Columns[item.Column], y - 2, item.Value);
  }
}

void TDC_Dlg_Empire_Options::Section_Item_Selected(std::int32_t row) {
  // Cleared first, so a line that leads to no row leaves group 0, for which no row buttons are set
  // up and button clicks on pages 9 to 12 do nothing.
  f_item_group = f_item_index = 0;
  const std::string key = f_items->Get_Item_Key(row);
  const std::size_t n = std::size_t(std::atoi(key.c_str()));
  if (!key.empty() && n < f_section_items.size()) {
    f_item_group = f_section_items[n].Group;
    f_item_index = f_section_items[n].Index;
  }
  // The panel is built anew for each selection: first the clearing, then the buttons of the page,
  // and last those that depend on the group just recorded.
  Reset_All_Panel_Buttons();
  Hide_Panel_Buttons_1_To_7();
  m_Setup_Mail_Buttons();
  if (f_category >= First_Strategy) m_Setup_Strategy_Buttons();
  m_Setup_Item_Buttons();
}

// The buttons of the selected row: (caption, help) for buttons 8 to 12.
void TDC_Dlg_Empire_Options::m_Setup_Item_Buttons() {
  struct TButton_Use {
    std::int32_t Number;
    int Caption, Help;
  };
  std::vector<TButton_Use> uses;
  // A group number has a meaning only within its page: group 1 is the scatter switch on the warp
  // transit page but a criterion on the resupply pages. The groups offered here must match those
  // handled when the button is clicked.
  const std::int32_t g = f_item_group;
  if (f_category >= First_Strategy) {
    if (g == 1 || g == 6 || g == 7) uses = {{8, 155, 71}};
    if (g == 2 || g == 3) uses = {{8, 156, 72}};
    if (g == 4) uses = {{8, 157, 73}};
    if (g == 5) uses = {{8, 158, 74}, {9, 10, 75}, {10, 11, 76}, {11, 12, 77}, {12, 13, 78}};
  } else if (f_category == Planet_Strategies) {
    if (g == 1 || g == 2) uses = {{8, 156, 72}};
  } else if (f_category == Warp_Transit) {
    if (g == 1) uses = {{8, 155, 71}};
    if (g == 2) uses = {{8, 157, 73}};
    if (g == 3) uses = {{8, 159, 74}};
  } else if (f_category == Supply_Order || f_category == Ordnance_Order) {
    if (g == 1) uses = {{8, 157, 73}};
    if (g == 2) uses = {{8, 159, 74}};
  }
  // Group 0 and groups without an entry above leave the list empty, so no button is set up for
  // them. Captions are entry numbers of this window's texts, while Help numbers belong to its help
  // section.
  for (const TButton_Use& use : uses) {
    Setup_Panel_Button(use.Number, true, Pages_Text(use.Caption), 0, 0, false);
    Set_Panel_Button_Help(use.Number, 1, Pages_Help, use.Help, std::string(), 0);
  }
}

// ==== Pages 9 to 12 ====

void TDC_Dlg_Empire_Options::m_Fill_Planet_Strategies(TEmpire& empire) {
  const TEmpire_Stratagem_List& strategies = empire.Get_Stratagems();
  // Looks the name up on each fill, so a renamed strategy shows its new name. An id that no
  // strategy has, as after a deletion, shows a general text instead.
  auto name_of = [&strategies](std::uint16_t id) {
    const TStratagem* strategy = strategies.Get_Stratagem_By_Id(id);
    return strategy ? strategy->Name : Main_Strings_Text(Sec::DC_Dlg_Design_Create, 37);
  };
  Add_Section_Item(Pages_Text(182), Row_Title, 0, 0, 0, std::string());
  Add_Section_Item(std::string(), Row_Empty, 0, 0, 0, std::string());
  const std::uint16_t ids[2] = {empire.Strategy_3, empire.Strategy_4};
  for (int g = 1; g <= 2; ++g) {
    Add_Section_Item(Pages_Text(182 + g), Row_Header, 0, 0, 0, std::string());
    Add_Section_Item(std::string(), Row_Empty, 0, 0, 0, std::string());
    // The row's group and index are both g, so group 1 stands for Strategy_3 and group 2 for
    // Strategy_4.
    Add_Section_Item(name_of(ids[g - 1]), Row_Item, g, g, 0, std::string());
    Add_Section_Item(std::string(), Row_Empty, 0, 0, 0, std::string());
  }
}

// Lays out three groups that the buttons and answers rely on: 1 is the scatter switch, 2 the
// criteria and 3 the object kinds in their order of priority. The index of a row in groups 2 and 3
// is its 1-based place.
void TDC_Dlg_Empire_Options::m_Fill_Warp_Transit(TEmpire& empire) {
  const TWarp_Transit_Type& transit = empire.Get_Warp_Transit_Type();
  Add_Section_Item(Pages_Text(52), Row_Title, 0, 0, 0, std::string());
  m_Add_Common_Block(151);
  Add_Section_Item(Pages_Text(152), Row_Item, 1, 1, 4,
                   Boolean_To_True_False_Text(transit.Get_Scatter()));
  m_Add_Common_Block(153);
  for (int n = 1; n <= Warp_Transit_Criterion_Count; ++n)
    Add_Section_Item(Transit_Choice_Name(transit.Get_Criterion(n)), Row_Item, n, 2, 0,
                     std::string());
  m_Add_Common_Block(154);
  for (int n = 1; n <= transit.Get_Kind_Count(); ++n) {
    // Goes through the priorities, not the kinds: each step yields the place of the kind that
    // comes n-th. If the first step gives 3, the top row names the kind held at place 3. A place
    // of 0 or less has no kind and adds no row.
    const int place = transit.Get_Priority_At(n);
    if (place > 0)
      Add_Section_Item(Object_Kind_Name(transit.Get_Kind_At(place)), Row_Item, n, 3, 0,
                       std::string());
  }
  Add_Section_Item(std::string(), Row_Empty, 0, 0, 0, std::string());
}

// One layout serves both pages; second picks the ordnance texts, criteria and design types instead
// of those for supply. Group 1 holds the criteria, whose index goes back to the setter when a
// value is chosen, and group 2 the design types.
void TDC_Dlg_Empire_Options::m_Fill_Resupply_Order(TEmpire& empire, bool second) {
  const TEmpire_Resupply_Order& order = empire.Get_Resupply_Order();
  Add_Section_Item(Pages_Text(second ? 175 : 174), Row_Title, 0, 0, 0, std::string());
  Add_Section_Item(std::string(), Row_Empty, 0, 0, 0, std::string());
  Add_Section_Item(std::string(), Row_Empty, 0, 0, 0, std::string());
  Add_Section_Item(Pages_Text(second ? 178 : 176), Row_Header, 0, 0, 0, std::string());
  Add_Section_Item(std::string(), Row_Empty, 0, 0, 0, std::string());
  for (int n = 1; n <= Resupply_Criterion_Count; ++n)
    Add_Section_Item(second ? Resupply_Order_Priority_Name_2(order.Get_Ordnance_Criterion(n))
                            : Resupply_Order_Priority_Name(order.Get_Supply_Criterion(n)),
                     Row_Item, n, 1, 0, std::string());
  Add_Section_Item(std::string(), Row_Empty, 0, 0, 0, std::string());
  Add_Section_Item(std::string(), Row_Empty, 0, 0, 0, std::string());
  Add_Section_Item(Pages_Text(second ? 179 : 177), Row_Header, 0, 0, 0, std::string());
  Add_Section_Item(std::string(), Row_Empty, 0, 0, 0, std::string());
  const TStream_String_List& types =
      second ? order.Ordnance_Design_Types : order.Supply_Design_Types;
  for (std::size_t n = 0; n < types.size(); ++n)
    Add_Section_Item(types[n], Row_Item, std::int32_t(n + 1), 2, 0, std::string());
  if (!second) Add_Section_Item(std::string(), Row_Empty, 0, 0, 0, std::string());
}

void TDC_Dlg_Empire_Options::m_Page_Button_Clicked(std::int32_t number, TEmpire& empire) {
  // The rows of these pages offer button 8 alone, and it acts on the selected row, so other
  // numbers and a missing selection are ignored.
  if (number != 8 || f_item_group == 0) return;
  const std::int32_t g = f_item_group;
  if (f_category == Planet_Strategies) {
    // With no strategies there is nothing to choose from, so the selection is not opened.
    if (empire.Get_Stratagems().Get_Count() > 0) m_Start_Selection(Planet_Strategy_Tag, 21, false);
  } else if (f_category == Warp_Transit) {
    TWarp_Transit_Type& transit = empire.Get_Warp_Transit_Type();
    if (g == 1) {
      // The switch needs no dialog: it is flipped in the empire at once, and the page is rebuilt
      // to show the new text while keeping its scroll place and selection.
      transit.Set_Scatter(!transit.Get_Scatter());
      Show_Section_Page(false);
    }
    if (g == 2) m_Start_Selection(Priority_Tag, 18, true);
    if (g == 3) m_Open_Change_Prioritization(TOrdering::Transit_Kinds, empire);
  } else if (f_category == Supply_Order || f_category == Ordnance_Order) {
    const bool second = f_category == Ordnance_Order;
    if (g == 1) m_Start_Selection(Priority_Tag, second ? 27 : 26, true);
    if (g == 2)
      m_Open_Change_Prioritization(second ? TOrdering::Ordnance_Types : TOrdering::Supply_Types,
                                   empire);
  }
}

void TDC_Dlg_Empire_Options::m_Start_Selection(const std::string& tag, std::int32_t kind,
                                               bool priority) {
  // The controls are disabled before the selection starts. If it can't start, no answer will come,
  // so they are restored here; otherwise that is left to the answer.
  Disable_Controls_For_Child();
  // Holds a plain pointer to this window, so the window must still exist when the answer arrives.
  TGeneral_Selection_Callback callback = [this, priority](std::int32_t k, const std::string& t,
                                                          bool accepted, const std::string& chosen,
                                                          std::int32_t id) {
    if (priority)
      Priority_Selected(k, t, accepted, chosen, id);
    else
      Selection_Chosen(k, t, accepted, chosen, id);
  };
  if (!Start_General_Selection(tag, kind, std::move(callback), false, 0, this))
    Restore_Controls_After_Child();
}

void TDC_Dlg_Empire_Options::Priority_Selected(std::int32_t, const std::string&, bool accepted,
                                               const std::string&, std::int32_t id) {
  // Comes before every test, so that a cancelled or unusable answer also gives the controls back.
  Restore_Controls_After_Child();
  TEmpire* empire = m_Empire();
  if (!accepted || !empire || id <= 0) return;
  // The answer applies to the row selected when the button was clicked; group and index are not
  // part of the answer, so they must not change while the selection is open.
  const std::int32_t g = f_item_group, index = f_item_index;
  // The cast can wrap, but each branch tests the full id before using the value: an id of 300
  // would become 44, yet it fails even the widest limit of 30.
  const std::uint8_t value = std::uint8_t(id);
  if (f_category >= First_Strategy) {
    TStratagem* strategy = Shown_Strategy();
    if (!strategy || g != 4 || id > 30) return;
    strategy->Set_Target_Priority(index, value);
  } else if (f_category == Warp_Transit && g == 2 && id <= 16) {
    empire->Get_Warp_Transit_Type().Set_Criterion(index, value);
  } else if (f_category == Supply_Order && g == 1 && id <= 9) {
    empire->Get_Resupply_Order().Set_Supply_Criterion(index, value);
  } else if (f_category == Ordnance_Order && g == 1 && id <= 9) {
    empire->Get_Resupply_Order().Set_Ordnance_Criterion(index, value);
  } else {
    return;
  }
  Show_Section_Page(false);
}

// ==== The prioritization dialog ====

void TDC_Dlg_Empire_Options::m_Open_Change_Prioritization(TOrdering ordering, TEmpire& empire) {
  // Only one prioritization dialog can be open; a second request leaves the first and its
  // f_ordering untouched.
  if (f_priority_dlg) return;
  f_priority_dlg = std::make_unique<TDC_Dlg_Change_Prioritization>(f_direct_x, f_main_form);
  f_ordering = ordering;
  const std::int32_t count = f_priority_dlg->Get_Count();
  // One element more than the count, because places run from 1 as in the strategy and the transit
  // type. Element 0 stays 0 and is not used here.
  std::vector<std::uint8_t> order(std::size_t(count) + 1), kinds(std::size_t(count) + 1);
  const TStratagem* strategy = Shown_Strategy();
  const TWarp_Transit_Type& transit = empire.Get_Warp_Transit_Type();
  for (std::int32_t n = 1; n <= count; ++n) {
    const std::size_t i = std::size_t(n);
    if (ordering == TOrdering::Strategy_Entries && strategy) {
      order[i] = std::uint8_t(strategy->Get_Order(n));
      kinds[i] = strategy->Get_Entry_Kind(n);
    } else if (ordering == TOrdering::Transit_Kinds) {
      order[i] = std::uint8_t(transit.Get_Priority_At(n));
      kinds[i] = transit.Get_Kind_At(n);
    }
  }
  const TEmpire_Resupply_Order& resupply = empire.Get_Resupply_Order();
  // Design types are ordered as texts, while strategy entries and transit kinds go in as place
  // numbers with their kinds. The arrays filled above are passed on only in the second case.
  if (ordering == TOrdering::Supply_Types)
    f_priority_dlg->Set_Text_List(resupply.Supply_Design_Types);
  else if (ordering == TOrdering::Ordnance_Types)
    f_priority_dlg->Set_Text_List(resupply.Ordnance_Design_Types);
  else
    f_priority_dlg->Set_Order(order, kinds);
  Open_Modal_Child(*f_priority_dlg, TDC_Dlg_Change_Prioritization::Window_Name);
}

// Writes the dialog's result back to the list it was opened for, which f_ordering still names,
// then rebuilds the page. The dialog tells whether it worked on texts or on numbers.
void TDC_Dlg_Empire_Options::m_Take_Ordering(const TDC_Dlg_Change_Prioritization& dialog,
                                             TEmpire& empire) {
  TEmpire_Resupply_Order& resupply = empire.Get_Resupply_Order();
  if (dialog.Uses_Text_List()) {
    if (f_ordering == TOrdering::Supply_Types)
      resupply.Supply_Design_Types = dialog.Get_Text_List();
    if (f_ordering == TOrdering::Ordnance_Types)
      resupply.Ordnance_Design_Types = dialog.Get_Text_List();
  } else {
    TStratagem* strategy = Shown_Strategy();
    const std::vector<std::uint8_t>& order = dialog.Get_Order();
    for (std::int32_t n = 1; n <= dialog.Get_Count(); ++n) {
      if (f_ordering == TOrdering::Strategy_Entries && strategy)
        strategy->Set_Order(n, order[std::size_t(n)]);
      if (f_ordering == TOrdering::Transit_Kinds)
        empire.Get_Warp_Transit_Type().Set_Priority_At(n, order[std::size_t(n)]);
    }
    // The indexes are rebuilt after the loop, once all places hold their new values; rebuilding
    // them earlier would work from a half-written order.
    if (strategy) strategy->Rebuild_Kind_Index();
    empire.Get_Warp_Transit_Type().Rebuild_Position_Index();
  }
  Show_Section_Page(false);
}

// ==== Priority lists (13 to 15) ====

void TDC_Dlg_Empire_Options::m_Show_Priority_List(std::int32_t category, TEmpire& empire) {
  static constexpr int Captions[4] = {116, 117, 118, 119};
  for (int n = 0; n < 4; ++n) {
    Setup_Panel_Button(8 + n, true, Pages_Text(Captions[n]), 0, 0, false);
    Set_Panel_Button_Help(8 + n, 1, Pages_Help, 60 + n, std::string(), 0);
  }
  // Each category owns two neighbouring texts, a heading and a note: 13 uses 120 and 121, 14 uses
  // 122 and 123, 15 uses 124 and 125.
  const int header = 120 + 2 * (category - Families_List);
  f_bullets->Clear_Items();
  f_bullets->Add_Header(Pages_Text(header), 1);
  f_bullets->Add_Note(Pages_Text(header + 1));
  f_bullet_first = f_bullets->Get_Item_Count() + 1;
  const std::vector<std::string> entries = Priority_Page_Entries(empire, category);
  for (std::size_t n = 0; n < entries.size(); ++n)
    f_bullets->Add_Top_Level_Item(entries[n], std::int32_t(n + 1));
  f_bullet_count = std::int32_t(entries.size());
  f_bullets->Set_Visible(true);
}

// Moves the selected entry up (8), down (9), to the top (10) or to the bottom (11). Only the list
// on screen changes; the empire gets the order when the page is stored.
void TDC_Dlg_Empire_Options::m_Move_Priority_Entry(std::int32_t number) {
  const std::int32_t line = f_bullets->Get_Selected_Index();
  const std::int32_t first = f_bullet_first, last = f_bullet_first + f_bullet_count - 1;
  if (line < first || line > last) return;
  std::int32_t to = line;
  if (number == 8 && line > first) to = line - 1;
  if (number == 9 && line < last) to = line + 1;
  if (number == 10) to = first;
  if (number == 11) to = last;
  // An entry already at the end it is sent to doesn't count as moved, so such a click alone does
  // not cause the page to be stored.
  if (to == line) return;
  f_bullets->Move_Line(line, to);
  // The selection follows the entry, so repeated clicks carry the same one further.
  f_bullets->Set_Selected_Index(to);
  f_bullet_moved = true;
}

void TDC_Dlg_Empire_Options::m_Store_Priority_List(TEmpire& empire) {
  // Names the page added to the empire's order are therefore stored only along with a move; until
  // then they are worked out again at each opening.
  if (f_bullet_first <= 0 || !f_bullet_moved) return;
  // The target is picked by f_category, so this must run while that still names the page on
  // screen; after a change of category the order would go into another list.
  TStream_String_List& list = Priority_Page_List(empire, f_category);
  list.clear();
  for (std::int32_t n = 0; n < f_bullet_count; ++n)
    list.push_back(f_bullets->Get_Item_Text(f_bullet_first + n));
}
