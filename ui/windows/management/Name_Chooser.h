// The controls the name choosers (colony type, queue type and design name
// dialogs) share: the header bar over the names list, the list itself and
// the name edit box under it, each made a child of its dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/toolkit/DC_List.h"

class TDC_EditText;
class TDC_Header_Bar;
class TDC_Text_Button;
class TDisplay_Class;

// A control's name and bounds within its dialog.
struct TName_Chooser_Box {
  const char* Name;
  std::int32_t Left, Top, Width, Height;
};

// Where a name chooser keeps its header bar and list, and the names of its
// edit box and Cancel and OK buttons (the edit box and buttons stand in the
// same places in every chooser).
struct TName_Chooser_Layout {
  TName_Chooser_Box Header, List;
  const char *Edit_Name, *Cancel_Name, *Accept_Name;
};
// A chooser's controls; any of them may be missing yet.
struct TName_Chooser_Controls {
  TDC_Header_Bar* Header;
  TDC_List* List;
  TDC_EditText* Edit;
  TDC_Text_Button *Cancel, *Accept;
};
// Puts the controls where the layout says within the dialog.
void Position_Name_Chooser(const TDisplay_Class& dialog, const TName_Chooser_Controls& controls,
                           const TName_Chooser_Layout& layout);

// The header bar of one column as wide as the bar, with its icon, caption
// and help entry of the group.
std::unique_ptr<TDC_Header_Bar> Make_Names_Header(TDisplay_Class& dialog,
                                                  const TName_Chooser_Box& box, std::uint16_t icon,
                                                  const std::string& caption, int help_group,
                                                  int help);
// What a click on a name does with the name's text.
using TName_Click = std::function<void(const std::string& text)>;
// The transparent names list with its help entry (0 none) and what a click
// and a double click on a name do.
std::unique_ptr<TDC_List> Make_Names_List(TDisplay_Class& dialog, const TName_Chooser_Box& box,
                                          int help_group, int help, TName_Click on_select,
                                          TName_Click on_double_click);
// The empty name edit box under the list, with its help entry (0 none),
// holding the focus.
std::unique_ptr<TDC_EditText> Make_Name_Edit(TDisplay_Class& dialog, const char* name,
                                             int help_group, int help);

// Adds the names 1..count of a player's type list, sorted.
template <class TTypes>
void Add_Type_Names(TDC_List& list, const TTypes& types) {
  for (int n = 1; n <= types.Get_Count(); ++n) list.Add_Item(types.Get_Name(n), "", 0);
  if (list.Get_Item_Count() > 0) list.Sort_Items();
}
