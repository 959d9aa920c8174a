// The name choosers' header bar, names list and name edit box.
#include "ui/windows/management/Name_Chooser.h"

#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/Display_Class.h"

namespace {

// Builds the header bar, names list and edit box that the name choosers share, and places them in
// the dialog. Each Make function creates a control, sets it up, adds it to the dialog as a plain
// pointer and returns the owning pointer, which the caller must keep while the dialog uses the
// control. Position_Name_Chooser puts the same controls in place again from a layout, along with
// the Cancel and Accept buttons, which are only placed here, not made.
constexpr std::int32_t Name_Help_Kind = 1;
constexpr std::int32_t Edit_Left = 197, Edit_Top = 456, Edit_Width = 312, Edit_Height = 19;
constexpr std::int32_t Cancel_Left = 410, Accept_Left = 308, Buttons_Top = 485;

// Each control kind has its own placing call.
template <class TControl>
void Place(const TDisplay_Class& dialog, TControl& control, const TName_Chooser_Box& box) {
  // Box offsets count from the dialog's corner, so the bounds are right only for where the dialog
  // stands at the time of the call.
  control.Set_Name_And_Bounds(box.Name, dialog.f_left + box.Left, dialog.f_top + box.Top, box.Width,
                              box.Height);
}

}  // namespace

std::unique_ptr<TDC_Header_Bar> Make_Names_Header(TDisplay_Class& dialog,
                                                  const TName_Chooser_Box& box, std::uint16_t icon,
                                                  const std::string& caption, int help_group,
                                                  int help) {
  auto bar = std::make_unique<TDC_Header_Bar>(dialog.f_direct_x, dialog.f_main_form);
  Place(dialog, *bar, box);
  // The single column takes the box's full width, so it fills the bar.
  bar->Add_Column(1, icon, caption, box.Width, true, false, Name_Help_Kind, help_group, help,
                  std::string(), 0);
  bar->Set_Visible(true);
  dialog.Add_Child_Control(bar.get());
  return bar;
}

std::unique_ptr<TDC_List> Make_Names_List(TDisplay_Class& dialog, const TName_Chooser_Box& box,
                                          int help_group, int help, TName_Click on_select,
                                          TName_Click on_double_click) {
  auto list = std::make_unique<TDC_List>(dialog.f_direct_x, dialog.f_main_form);
  Place(dialog, *list, box);
  list->f_transparent = true;
  if (help) list->Set_Help_Info(Name_Help_Kind, help_group, help, std::string(), 0);
  // The list passes several values, but only the name's text goes on. The handlers are copied into
  // the list; both must be set, since calling an empty std::function throws.
  list->f_on_select = [on_select](const std::string&, std::int32_t, const std::string& text,
                                  const std::string&) { on_select(text); };
  list->f_on_double_click = [on_double_click](const std::string&, std::int32_t,
                                              const std::string& text,
                                              const std::string&) { on_double_click(text); };
  list->Set_Visible(true);
  dialog.Add_Child_Control(list.get());
  return list;
}

std::unique_ptr<TDC_EditText> Make_Name_Edit(TDisplay_Class& dialog, const char* name,
                                             int help_group, int help) {
  auto edit = std::make_unique<TDC_EditText>(dialog.f_direct_x, dialog.f_main_form);
  // The edit box has fixed bounds, the same ones Position_Name_Chooser uses, so placing it again
  // moves it only if the dialog has moved.
  Place(dialog, *edit, {name, Edit_Left, Edit_Top, Edit_Width, Edit_Height});
  if (help) edit->Set_Help_Info(Name_Help_Kind, help_group, help, std::string(), 0);
  edit->Set_Text("");
  edit->Set_Visible(true);
  dialog.Add_Child_Control(edit.get());
  edit->Give_Focus();
  return edit;
}

void Position_Name_Chooser(const TDisplay_Class& dialog, const TName_Chooser_Controls& controls,
                           const TName_Chooser_Layout& layout) {
  // Any control may still be null here, so the dialog can call this before all of them are made,
  // and again after it moves.
  if (controls.Header) Place(dialog, *controls.Header, layout.Header);
  if (controls.List) Place(dialog, *controls.List, layout.List);
  if (controls.Edit)
    Place(dialog, *controls.Edit, {layout.Edit_Name, Edit_Left, Edit_Top, Edit_Width, Edit_Height});
  if (controls.Cancel)
    controls.Cancel->Set_Name_And_Position(layout.Cancel_Name, dialog.f_left + Cancel_Left,
                                           dialog.f_top + Buttons_Top);
  if (controls.Accept)
    controls.Accept->Set_Name_And_Position(layout.Accept_Name, dialog.f_left + Accept_Left,
                                           dialog.f_top + Buttons_Top);
}
