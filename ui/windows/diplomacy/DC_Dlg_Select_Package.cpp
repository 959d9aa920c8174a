// The package pick-list: its controls, the item types and the things of a
// type that can go into the package, adding and removing them, and the two
// result buttons.
#include "ui/windows/diplomacy/DC_Dlg_Select_Package.h"

#include <algorithm>
#include <numeric>

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "empire/Politics.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_Selection_List.h"

namespace {

// Edits a copy of a message package by passing rows between three lists. Selecting an item type
// refills the specific items list, the action buttons then change f_package, and the package list
// is rebuilt from it. Rows of the last two lists are stored without text: their key holds a
// candidate id or a position in f_package, and the draw callbacks turn that key into words. Setup
// has to run before a type is selected, because the candidates depend on the sender and recipient
// it stores. Closing only records f_result and marks the window for removal.
const std::string& Package_Dialog_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Select_Package, n);
}

constexpr std::uint16_t Package_Escape_Key = 27;

// The name entry of an item type.
int Package_Type_Entry(std::int32_t type) {
  // The offset puts tech areas, type 4, at entry 18. Contact is given its entry directly.
  return type == Package_Item::Contact ? 22 : 14 + type;
}

// The element kind an any-N row of the item type adds.
std::uint8_t Package_Count_Kind(std::int32_t type) {
  // Drawing a row and adding it both go through this mapping, so what the player reads is what
  // gets added. A type without a case here has no count kind and gives 0.
  switch (type) {
    case Package_Item::Planet:
      return Package_Item::Planet_Count;
    case Package_Item::Tech_Area:
      return Package_Item::Tech_Area_Count;
    case Package_Item::Ship:
      return Package_Item::Ship_Count;
    case Package_Item::System_Map:
      return Package_Item::System_Map_Count;
    case Package_Item::Contact:
      return Package_Item::Contact_Count;
    default:
      return 0;
  }
}

}  // namespace

std::vector<int> Package_Positions_By_Text(const TMessage_Package& package) {
  // Positions start at 1, because that is how the package's getters take them. Sorting this index
  // instead of the package leaves the stored order alone, and an empty package gives an empty
  // result.
  std::vector<int> positions(std::size_t(package.Count()));
  std::iota(positions.begin(), positions.end(), 1);
  // With the texts Ship, Planet, Ship the result is 2, 1, 3: the stable sort keeps the first Ship
  // ahead of the second.
  std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
    return package.Get_Element_Text(a) < package.Get_Element_Text(b);
  });
  return positions;
}

TDC_Dlg_Select_Package::TDC_Dlg_Select_Package(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Select_Package_f_dds_Background",
                   true) {
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Select_Package_Bitmap() : "");
  Set_Drag_Area(23, 0, 189, 26);
  // The help area covers the same rectangle as the drag area above.
  Add_Help_Area_Region(1, Help_Group, 1, std::string(), 0, 23, 0, 189, 26);
  Set_Dialog_Title(Package_Dialog_Text(24));
  f_title_centre_x = 116;
  // The controls must exist before the next two steps. Position_Children skips null pointers and
  // would place nothing, while Load_Item_Types uses f_item_types without a check.
  m_make_controls();
  Position_Children();
  Load_Item_Types();
}

void TDC_Dlg_Select_Package::m_make_controls() {
  const auto caption_button = [this](int entry, int help) {
    auto button = Make_Caption_Button(Sec::DC_Dlg_Select_Package, entry, 0);
    button->Set_Help_Info(1, Help_Group, help, std::string(), 0);
    return button;
  };
  f_button_1 = caption_button(1, 16);
  f_button_2 = caption_button(2, 15);
  const auto action_button = [this](int entry, int help, std::int32_t n) {
    auto button = std::make_unique<TDC_Text_Button>(f_direct_x, f_main_form);
    button->Set_Style(Button_Style);
    button->Set_Caption(Package_Dialog_Text(entry));
    button->Set_Help_Info(1, Help_Group, help, std::string(), 0);
    // The button number is captured by value, since the parameter is gone by the time a click
    // arrives. These buttons report through this callback and not by name.
    button->f_on_click = [this, n](const std::string&, std::int32_t, std::uint8_t) {
      Action_Button_Clicked(n);
    };
    button->Set_Visible(true);
    // The parent receives a plain pointer; ownership stays with the unique_ptr that is returned
    // and kept in a member.
    Add_Child_Control(button.get());
    return button;
  };
  f_action_1 = action_button(3, 12, 1);
  f_action_2 = action_button(4, 13, 2);
  f_action_3 = action_button(5, 14, 3);
  f_item_types_header = m_header(91, 7, 2);
  f_specific_header = m_header(29, 9, 3);
  f_package_header = m_header(112, 11, 11);
  f_item_types = m_list(2);
  // The specific items depend on the selected type, so they are reloaded on a change of selection.
  f_item_types->f_on_selection_changed = [this](const std::string&, std::int32_t) {
    Load_Specific_Items();
  };
  f_specific = m_list(3);
  f_specific->f_amount_offset = 180;
  // The rows are added with empty text, so this callback supplies what is seen, working from the
  // row's key alone.
  f_specific->f_on_draw_item_text = [this](const std::string&, std::int32_t, std::int32_t left,
                                           std::int32_t top, std::int32_t, std::int32_t, bool,
                                           const std::string&, const std::string& key,
                                           bool) { m_draw_specific(left, top, key); };
  f_specific->f_on_double_click = [this](const std::string&, std::int32_t, const std::string&,
                                         const std::string&) { m_specific_double_clicked(); };
  f_package_list = m_list(11);
  f_package_list->f_on_draw_item_text = [this](const std::string&, std::int32_t, std::int32_t left,
                                               std::int32_t top, std::int32_t, std::int32_t, bool,
                                               const std::string&, const std::string& key,
                                               bool) { m_draw_element(left, top, key); };
  // A double click removes the row just as action button 2 does, with no exception for resources,
  // unlike the list above.
  f_package_list->f_on_double_click = [this](const std::string&, std::int32_t, const std::string&,
                                             const std::string&) { Action_Button_Clicked(2); };
}

std::unique_ptr<TDC_Header_Bar> TDC_Dlg_Select_Package::m_header(std::uint16_t icon, int caption,
                                                                 int help) {
  auto bar = std::make_unique<TDC_Header_Bar>(f_direct_x, f_main_form);
  bar->Add_Column(1, icon, Package_Dialog_Text(caption), 0, true, false, 1, Help_Group, help,
                  std::string(), 0);
  bar->Set_Visible(true);
  Add_Child_Control(bar.get());
  return bar;
}

std::unique_ptr<TDC_Selection_List> TDC_Dlg_Select_Package::m_list(int help) {
  auto list = std::make_unique<TDC_Selection_List>(f_direct_x, f_main_form);
  list->f_transparent = true;
  list->Set_Help_Info(1, Help_Group, help, std::string(), 0);
  list->Set_Visible(true);
  Add_Child_Control(list.get());
  return list;
}

void TDC_Dlg_Select_Package::Position_Children() {
  const std::string stem = "TDC_Dlg_Select_Package.";
  const auto place = [&](TDC_Text_Button* button, const char* name, std::int32_t x,
                         std::int32_t y) {
    // Positions are offsets from the dialog's corner, so this has to run again after f_left or
    // f_top changes. The null checks let it run before the controls are made.
    if (button) button->Set_Name_And_Position(stem + name, f_left + x, f_top + y);
  };
  // Button_Clicked compares these two names in full, so a change of stem or name has to be made
  // there too.
  place(f_button_1.get(), "Button 1", 675, 722);
  place(f_button_2.get(), "Button 2", 573, 722);
  place(f_action_1.get(), "Action Button 1", 30, 668);
  place(f_action_2.get(), "Action Button 2", 413, 668);
  place(f_action_3.get(), "Action Button 3", 515, 668);
  const auto bar = [&](TDC_Header_Bar* header, const char* name, std::int32_t x, std::int32_t y) {
    if (header) header->Set_Name_And_Bounds(stem + name, f_left + x, f_top + y, 377, 25);
  };
  bar(f_item_types_header.get(), "Item Types Header", 30, 40);
  bar(f_specific_header.get(), "Specific Items Header", 30, 303);
  bar(f_package_header.get(), "Package Header", 413, 40);
  const auto list = [&](TDC_Selection_List* made, const char* name, std::int32_t x, std::int32_t y,
                        std::int32_t height) {
    if (made) made->Set_Name_And_Bounds(stem + name, f_left + x, f_top + y, 370, height);
  };
  // Both columns end level: 331 + 331 and 68 + 594 are each 662, which leaves 6 pixels above the
  // action buttons at 668.
  list(f_item_types.get(), "Item Types List", 34, 68, 232);
  list(f_specific.get(), "Specific Items List", 34, 331, 331);
  list(f_package_list.get(), "Package List", 417, 68, 594);
}

void TDC_Dlg_Select_Package::Setup(std::uint8_t sender_kind, std::int32_t sender_id,
                                   const TMessage_Package& package, bool own_items,
                                   std::int32_t recipient_id, std::uint8_t recipient_kind) {
  f_sender_kind = sender_kind;
  f_sender_id = sender_id;
  f_own_items = own_items;
  f_recipient_id = recipient_id;
  f_recipient_kind = recipient_kind;
  // Editing works on this copy, so the caller's package stays unchanged until it takes the result.
  f_package.Assign(package);
  // Only the package list is rebuilt here. The specific items are read again at the next change of
  // type.
  Load_Package_List();
}

std::vector<std::int32_t> TDC_Dlg_Select_Package::Offered_Item_Types() {
  std::vector<std::int32_t> types;
  // Type 7 is not offered, and Load_Specific_Items and Action_Button_Clicked leave it out in the
  // same way. Without Game_Options, tech areas are left out too.
  for (std::int32_t type : {1, 2, 3, 4, 5, 6, 8})
    if (type != Package_Item::Tech_Area || (Game_Options && Game_Options->Tech_Areas_In_Packages))
      types.push_back(type);
  return types;
}

void TDC_Dlg_Select_Package::Load_Item_Types() {
  f_item_types->Clear_Items();
  // The row's value is the type number itself, so Get_Selected_Value on this list gives a type. In
  // the other two lists the value is only a running row number.
  for (std::int32_t type : Offered_Item_Types())
    f_item_types->Add_Item_With_Key(Package_Dialog_Text(Package_Type_Entry(type)),
                                    std::to_string(type), type, false);
}

void TDC_Dlg_Select_Package::Load_Specific_Items() {
  // Clearing comes before the type is checked, so an unusable type or no selection leaves an empty
  // list and not the rows of the previous type.
  f_specific->Clear_Items();
  std::int32_t type = f_item_types->Get_Selected_Value();
  if (type < 1 || type > 8 || type == 7) type = 0;
  const bool resource = type == Package_Item::Resource;
  // Resource amounts move by 1000 or 10000, those of other types by 1 or 10. The steps belong to
  // the whole list, so they are set anew for the type being loaded.
  f_specific->f_amount_step = resource ? 1000 : 1;
  f_specific->f_amount_big_step = resource ? 10000 : 10;
  if (type == 0) return;
  const std::vector<std::int32_t> ids =
      Get_Package_Candidates(std::uint8_t(f_sender_kind), f_sender_id, f_recipient_kind,
                             f_recipient_id, std::uint8_t(type), f_own_items, true);
  // Values count up from 1, which leaves 0 free to mean that nothing is selected. The id travels
  // in the key instead.
  std::int32_t value = 0;
  for (std::int32_t id : ids) {
    ++value;
    // Only resources and the row for an unnamed number of things get an amount. A named thing is a
    // plain row and goes into the package as one.
    if (id == Package_Item::Any || resource)
      f_specific->Add_Amount_Item(std::string(), std::to_string(id), value, false, 0);
    else
      f_specific->Add_Item_With_Key_And_Height(std::string(), std::to_string(id), value, false,
                                               Row_Height);
  }
}

void TDC_Dlg_Select_Package::Load_Package_List() {
  f_package_list->Clear_Items();
  f_package_list->f_no_selection_box = false;
  std::int32_t value = 0;
  // The key is the position in the package and the value the row on screen. For the order 2, 1, 3
  // the first row has value 1 and key "2", so removing it acts on the package's second item.
  for (int position : Package_Positions_By_Text(f_package))
    f_package_list->Add_Item_With_Key_And_Height(std::string(), std::to_string(position), ++value,
                                                 false, Row_Height);
}

void TDC_Dlg_Select_Package::Action_Button_Clicked(std::int32_t button) {
  if (button == 1) {
    const std::int32_t value = f_specific->Get_Selected_Value();
    const std::int32_t type = f_item_types->Get_Selected_Value();
    // With nothing selected there is no key to read, so the package and its list stay as they are.
    if (value <= 0) return;
    const std::int32_t id = Text_To_Int_Default(f_specific->Get_Value_Key(value), 0);
    std::uint8_t kind = type >= 1 && type <= 8 && type != 7 ? std::uint8_t(type) : 0;
    // The row for an unnamed number is stored under the type's count kind, so the amount is read
    // as how many of that type and not as one particular thing.
    if (id == Package_Item::Any) kind = Package_Count_Kind(type);
    // An amount below 1 is raised to 1, so an added item stands for at least one.
    const std::int32_t amount = std::max(f_specific->Get_Amount(value), 1);
    f_package.Add_Item(Package_Item_Name(kind, id), kind, id, amount);
  } else if (button == 2) {
    const std::int32_t value = f_package_list->Get_Selected_Value();
    if (value <= 0) return;
    // Reducing by the cap takes the whole row out at once, whatever its amount. The cap of
    // 2000000000 still fits a signed 32-bit number, whose limit is 2147483647.
    f_package.Reduce_Item(Text_To_Int_Default(f_package_list->Get_Value_Key(value), 0), Amount_Cap);
  } else if (button == 3) {
    f_package.Clear();
  } else {
    return;
  }
  // Adding, removing or clearing can shift positions, which would leave the old keys pointing at
  // the wrong items, so the rows are built again.
  Load_Package_List();
}

void TDC_Dlg_Select_Package::m_specific_double_clicked() {
  // For resources a double click adds nothing and action button 1 has to be used. For other types
  // it adds the row, with its amount if it has one.
  if (f_item_types->Get_Selected_Value() != Package_Item::Resource) Action_Button_Clicked(1);
}

void TDC_Dlg_Select_Package::Button_Clicked(const std::string& name) {
  // Cancelling does not restore f_package, so the edits are still in it. A caller has to look at
  // Result before taking the package.
  if (name == "TDC_Dlg_Select_Package.Button 1")
    f_result = Result_Cancelled;
  else if (name == "TDC_Dlg_Select_Package.Button 2")
    f_result = Result_Accepted;
  else
    return;
  // The result is set before the window is marked for removal. Other names return earlier and
  // leave it open.
  Set_Kill_Object(true);
}

bool TDC_Dlg_Select_Package::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != Package_Escape_Key) return false;
  // Escape takes the same path as the cancel button. Returning true reports the key as handled.
  Button_Clicked("TDC_Dlg_Select_Package.Button 1");
  return true;
}

void TDC_Dlg_Select_Package::m_draw_specific(std::int32_t left, std::int32_t top,
                                             const std::string& key) {
  if (key.empty()) return;
  const std::int32_t type = f_item_types->Get_Selected_Value();
  const std::int32_t id = Text_To_Int_Default(key, 0);
  // The kind is worked out from the type selected now. That fits the key because a change of type
  // reloads this list.
  const std::uint8_t kind = id == Package_Item::Any ? Package_Count_Kind(type) : std::uint8_t(type);
  Add_Text_To_Draw(left + 4, top, Package_Item_Display_Text(kind, id, 0, false, true));
}

void TDC_Dlg_Select_Package::m_draw_element(std::int32_t left, std::int32_t top,
                                            const std::string& key) {
  const int position = Text_To_Int_Default(key, 0);
  // A key that is not a number becomes 0 and is refused here, as is a position past the end of the
  // package.
  if (position < 1 || position > f_package.Count()) return;
  Add_Text_To_Draw(
      left + 4, top,
      Package_Item_Display_Text(f_package.Get_Item_Kind(position), f_package.Get_Item_Id(position),
                                f_package.Get_Item_Amount(position), true, true));
}
