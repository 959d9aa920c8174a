// The full-screen window frame: its panel buttons, messages, progress,
// child dialogs with the disabling of the buttons behind them, row records
// and the player's own list layouts.
#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "ui/toolkit/DC_Dlg_Base_Main.h"
#include "ui/toolkit/DC_Dlg_General_Option_List.h"
#include "ui/toolkit/DC_Dlg_List_Column_Select.h"
#include "ui/toolkit/DC_Dlg_List_Filter_Select.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_Dlg_Progress.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_Popup_Menu.h"
#include "ui/windows/management/DC_Dlg_Weapons_Grid.h"
#include "ui/windows/setup/DC_Dlg_Create_Custom_Layout.h"
#include "ui/windows/setup/DC_Dlg_Load_Save_Generic.h"

// ==== Panel buttons ====

TDC_Panel_Button* TDC_Dlg_Base_Main::Panel_Button(std::int32_t number) const {
  // Numbers run from 1 to Panel_Count. Anything else gives null, and the setters that look a
  // button up here then do nothing for a bad number.
  return number >= 1 && number <= Panel_Count ? f_panel_buttons[std::size_t(number)].get()
                                              : nullptr;
}

// Builds each possible name in turn and compares it exactly, case included. 0 means the name
// belongs to no panel button, and Panel_Clicked uses that to drop clicks from other controls.
std::int32_t TDC_Dlg_Base_Main::Get_Panel_Button_Number(const std::string& name) {
  for (int i = 1; i <= Panel_Count; ++i)
    if (name == Panel_Name_Stem + std::to_string(i)) return i;
  return 0;
}

// Only kinds 3, 4 and 5 have a checked and an unchecked picture. For the others -1 means "no check
// state", so callers must test the sign before casting the result to the unsigned image index.
std::int32_t TDC_Dlg_Base_Main::Marker_Picture(std::int32_t kind, bool checked) {
  switch (kind) {
    case 3:
      return checked ? 2 : 1;
    case 4:
      return checked ? 5 : 4;
    case 5:
      return checked ? 7 : 6;
    default:
      return -1;
  }
}

void TDC_Dlg_Base_Main::Setup_Panel_Button(std::int32_t number, bool enabled,
                                           const std::string& caption, std::int32_t kind,
                                           std::int32_t group, bool checked) {
  TDC_Panel_Button* button = Panel_Button(number);
  if (!button) return;
  button->Set_Enabled(enabled);
  if (kind == 1) button->Set_Image_Index(0);
  if (kind == 2) button->Set_Image_Index(3);
  if (kind == 6) button->Set_Image_Index(8);
  // For kinds 3 to 5 the picture is itself the checked state. No separate flag is stored, and
  // Panel_Button_Is_Checked later reads the state back from the image index.
  if (Marker_Picture(kind, checked) >= 0)
    button->Set_Image_Index(std::uint32_t(Marker_Picture(kind, checked)));
  // The kinds with a mark get a left-aligned caption that starts 42 in, and it does not shift when
  // pressed. Kind 6 keeps the plain placing but does not shift either.
  const bool marker = kind >= 3 && kind <= 5;
  button->f_caption_left = marker;
  button->f_caption_margin = marker ? 42 : 0;
  button->f_caption_shift_pressed = !marker && kind != 6;
  button->Set_Caption(caption);
  // These arrays are indexed without a check of their own; the null test on the button above has
  // already ruled out a number outside 1 to Panel_Count.
  f_panel_groups[std::size_t(number)] = group;
  f_panel_kinds[std::size_t(number)] = kind;
}

// Brings a button back to an empty, disabled kind 2 in no group. It is made visible again as well,
// which undoes the two Hide methods below. Kind 2 is also the kind whose clicks Panel_Clicked does
// not pass on.
void TDC_Dlg_Base_Main::Reset_Panel_Button(std::int32_t number) {
  TDC_Panel_Button* button = Panel_Button(number);
  if (!button) return;
  button->Set_Image_Index(3);
  button->Set_Caption(std::string());
  button->Set_Visible(true);
  button->Set_Enabled(false);
  f_panel_kinds[std::size_t(number)] = 2;
  f_panel_groups[std::size_t(number)] = 0;
}

void TDC_Dlg_Base_Main::Reset_All_Panel_Buttons() {
  for (int i = 1; i <= Panel_Count; ++i) Reset_Panel_Button(i);
}

void TDC_Dlg_Base_Main::Hide_Panel_Buttons_1_To_7() {
  for (int i = 1; i <= 7; ++i) f_panel_buttons[std::size_t(i)]->Set_Visible(false);
}

void TDC_Dlg_Base_Main::Hide_Panel_Buttons_1_To_9() {
  for (int i = 1; i <= 9; ++i) f_panel_buttons[std::size_t(i)]->Set_Visible(false);
}

void TDC_Dlg_Base_Main::Set_Panel_Button_Help(std::int32_t number, std::int32_t kind,
                                              std::int32_t section, std::int32_t index,
                                              const std::string& text, std::int32_t extra) {
  if (TDC_Panel_Button* button = Panel_Button(number))
    button->Set_Help_Info(kind, section, index, text, extra);
}

void TDC_Dlg_Base_Main::Set_Panel_Button_Caption(std::int32_t number, const std::string& caption) {
  if (TDC_Panel_Button* button = Panel_Button(number)) button->Set_Caption(caption);
}

void TDC_Dlg_Base_Main::Enable_Panel_Button(std::int32_t number, bool enabled) {
  if (TDC_Panel_Button* button = Panel_Button(number)) button->Set_Enabled(enabled);
}

// Overwrites the state of every panel button and remembers nothing. Enable_All_Controls is the one
// to use when the earlier states must come back.
void TDC_Dlg_Base_Main::Set_Panel_Buttons_Enabled(bool enabled, bool plain_when_disabled) {
  for (int i = 1; i <= Panel_Count; ++i) {
    f_panel_buttons[std::size_t(i)]->Set_Enabled(enabled);
    f_panel_buttons[std::size_t(i)]->Set_Plain_When_Disabled(plain_when_disabled);
  }
}

// Compares the current picture with the checked picture of the button's kind. A kind 4 button is
// checked when its image index is 5. Kinds without a mark, and bad numbers, count as unchecked.
bool TDC_Dlg_Base_Main::Panel_Button_Is_Checked(std::int32_t number) const {
  const TDC_Panel_Button* button = Panel_Button(number);
  if (!button) return false;
  const std::int32_t checked = Marker_Picture(f_panel_kinds[std::size_t(number)], true);
  return checked >= 0 && button->f_image_index == std::uint32_t(checked);
}

// Keeps the buttons of a group consistent after one of them has changed its picture. The number
// must already be valid, and group 0 or below means the button stands alone and follows no rule.
void TDC_Dlg_Base_Main::Apply_Group_Rule(std::int32_t number, bool became_checked) {
  const std::int32_t group = f_panel_groups[std::size_t(number)];
  if (group <= 0) return;
  if (became_checked) {
    for (int i = 1; i <= Panel_Count; ++i) {
      // A button in the same group whose kind has no mark gives -1 here and keeps its picture.
      const std::int32_t off = Marker_Picture(f_panel_kinds[std::size_t(i)], false);
      if (i != number && f_panel_groups[std::size_t(i)] == group && off >= 0)
        f_panel_buttons[std::size_t(i)]->Set_Image_Index(std::uint32_t(off));
    }
    return;
  }
  TDC_Panel_Button& button = *f_panel_buttons[std::size_t(number)];
  // A grouped button of kind 4 or 5 cannot be switched off by itself: a checked kind 4 button that
  // is clicked goes from 5 to 4 in Panel_Clicked and is put back to 5 here. Kind 3 shows 1 when
  // off, which neither test matches, so it may leave its group with nothing checked.
  if (button.f_image_index == 4) button.Set_Image_Index(5);
  if (button.f_image_index == 6) button.Set_Image_Index(7);
}

// Sets the mark from code and applies the group rule, but does not call Panel_Button_Clicked.
// Unchecking a grouped button of kind 4 or 5 has no lasting effect, because the group rule checks
// it again.
void TDC_Dlg_Base_Main::Set_Panel_Button_Checked(std::int32_t number, bool checked) {
  TDC_Panel_Button* button = Panel_Button(number);
  if (!button) return;
  const std::int32_t picture = Marker_Picture(f_panel_kinds[std::size_t(number)], checked);
  if (picture < 0) return;
  button->Set_Image_Index(std::uint32_t(picture));
  Apply_Group_Rule(number, checked);
}

void TDC_Dlg_Base_Main::Panel_Clicked(const std::string& name) {
  const std::int32_t n = Get_Panel_Button_Number(name);
  if (n == 0) return;
  const std::int32_t kind = f_panel_kinds[std::size_t(n)];
  bool became_checked = false;
  // Only kinds with a mark toggle. For the rest became_checked stays false, and the group rule
  // then changes nothing, as their pictures 0, 3 and 8 are not among those it looks for.
  if (Marker_Picture(kind, false) >= 0) {
    became_checked = !Panel_Button_Is_Checked(n);
    f_panel_buttons[std::size_t(n)]->Set_Image_Index(
        std::uint32_t(Marker_Picture(kind, became_checked)));
  }
  // The pictures of the whole group are settled before Panel_Button_Clicked runs, so a handler
  // that asks Panel_Button_Is_Checked sees the new state.
  Apply_Group_Rule(n, became_checked);
  if (kind != 2) Panel_Button_Clicked(n);
}

// ==== Messages ====

void TDC_Dlg_Base_Main::Open_Modal_Child(TDisplay_Class& child, const std::string& name) {
  // Common last steps for the dialogs that block the window. The caller creates and fills the
  // child first and keeps owning it through its member pointer; only a plain pointer is handed on
  // here.
  child.Set_Name_Centered(name, true);
  child.Set_Layer(1);
  child.Set_Visible(true);
  Add_Child_Control(&child);
  // Adds one level to f_disable_depth, so each child opened this way needs one matching
  // Restore_Controls_After_Child.
  Disable_Controls_For_Child();
}

// Replaces whatever f_message_box holds without looking, so the three Show methods test that it is
// empty before they call this.
void TDC_Dlg_Base_Main::Open_Message_Box(const std::string& title, const std::string& text,
                                         const std::string& label, const std::string& initial_text,
                                         std::uint8_t kind, std::uint8_t ok_value,
                                         std::int32_t value, bool masked) {
  f_message_box = std::make_unique<TDC_Dlg_Message>(f_direct_x, f_main_form);
  f_message_box->Set_Name_Centered(Message_Name, true);
  f_message_box->Setup_Message(title, text, label, initial_text, kind, ok_value, 0, value, masked,
                               nullptr, nullptr);
  Open_Modal_Child(*f_message_box, Message_Name);
}

void TDC_Dlg_Base_Main::Show_Message(const std::string& title, const std::string& text) {
  // While a box is open the message waits in two parallel lists; a title and its text share the
  // same index, so both must be added and removed together.
  if (f_message_box) {
    f_pending_titles.push_back(title);
    f_pending_texts.push_back(text);
    return;
  }
  Open_Message_Box(title, text, std::string(), std::string(), 1, 0, 0, false);
}

void TDC_Dlg_Base_Main::Show_Input_Message(const std::string& title, const std::string& text,
                                           const std::string& label,
                                           const std::string& initial_text, std::int32_t value,
                                           bool masked, std::uint8_t ok_value) {
  // An input box is not queued: with another box open the request is dropped.
  // Show_Question_Message does the same, and only plain messages wait their turn.
  if (!f_message_box)
    Open_Message_Box(title, text, label, initial_text, 4, ok_value, value, masked);
}

void TDC_Dlg_Base_Main::Show_Question_Message(const std::string& title, const std::string& text,
                                              std::int32_t value, std::uint8_t ok_value) {
  if (!f_message_box)
    Open_Message_Box(title, text, std::string(), std::string(), 2, ok_value, value, false);
}

// ==== Progress ====

TDC_Dlg_Progress* TDC_Dlg_Base_Main::Begin_Progress(bool redraw_every_step,
                                                    bool redraw_every_10_points) {
  // Calls may be nested. A caller that finds a dialog already open shares it, and its two redraw
  // arguments are then ignored because they apply only when the dialog is created.
  if (f_progress) {
    // A dialog marked for closing by the last End_Progress but not yet swept
    // is taken back into use: its mark is cleared and the pointer hidden
    // again, so the caller never holds a dialog about to be freed.
    if (f_progress->f_kill_object) {
      f_progress->Set_Kill_Object(false);
      // Starting again from zero lets the increment below count this caller as the only user.
      f_progress_users = 0;
      if (Display_Object) Display_Object->f_show_mouse_pointer = false;
    }
    ++f_progress_users;
    return f_progress.get();
  }
  f_progress_users = 1;
  if (Display_Object) Display_Object->f_show_mouse_pointer = false;
  f_progress = std::make_unique<TDC_Dlg_Progress>(f_direct_x, f_main_form);
  f_progress->Set_Name_Centered(Progress_Name, false);
  f_progress->Set_Visible(true);
  // When both flags are set, redrawing at every step wins.
  if (redraw_every_step)
    f_progress->Set_Redraw_Every_Step();
  else if (redraw_every_10_points)
    f_progress->Set_Redraw_Every_10_Points();
  // The dialog is added without Disable_Controls_For_Child, so it takes no part in the disable
  // depth.
  Add_Child_Control(f_progress.get());
  return f_progress.get();
}

// Each Begin_Progress needs one call. After two Begins the count is 2: the first End lowers it to
// 1 and changes nothing more, the second reaches 0, shows the pointer again and marks the dialog
// for closing. The dialog is not freed here, which is why Begin_Progress can still take it back.
void TDC_Dlg_Base_Main::End_Progress() {
  if (f_progress_users > 0) --f_progress_users;
  if (f_progress_users == 0 && f_progress) {
    if (Display_Object) Display_Object->f_show_mouse_pointer = true;
    f_progress->Set_Kill_Object(true);
  }
}

// ==== Child dialogs ====

void TDC_Dlg_Base_Main::Open_Load_Save_Dlg(std::int32_t kind, TEmpire* empire, TRace* race) {
  // One dialog of this type at a time: while the member still holds one, a further request is
  // ignored. The other single-dialog openers below follow the same rule.
  if (f_load_save_dlg) return;
  f_load_save_dlg = std::make_unique<TDC_Dlg_Load_Save_Generic>(f_direct_x, f_main_form);
  f_load_save_dlg->Setup(kind, empire, race);
  Open_Modal_Child(*f_load_save_dlg, Load_Save_Name);
}

void TDC_Dlg_Base_Main::Open_List_Filter_Select(std::int32_t list_type) {
  if (f_filter_dlg) return;
  f_filter_dlg = std::make_unique<TDC_Dlg_List_Filter_Select>(f_direct_x, f_main_form);
  f_filter_dlg->Setup_Filter(list_type);
  Open_Modal_Child(*f_filter_dlg, Filter_Name);
}

void TDC_Dlg_Base_Main::Open_List_Column_Select(std::int32_t list_type, bool own_layout_selected) {
  if (f_column_dlg) return;
  f_column_dlg = std::make_unique<TDC_Dlg_List_Column_Select>(f_direct_x, f_main_form);
  f_column_dlg->Setup_Layouts(list_type, own_layout_selected);
  Open_Modal_Child(*f_column_dlg, Column_Name);
}

// Up to three frames can be open together, in slots 1 to 3, and the first free slot is used. With
// all three taken the request is ignored. The steps match Open_Modal_Child, with the report filled
// in before the frame becomes visible, and each frame adds its own disable level.
void TDC_Dlg_Base_Main::Open_Report_Frame(const TReport_Request& request) {
  for (std::size_t slot = 1; slot <= 3; ++slot) {
    if (f_report_frames[slot]) continue;
    f_report_frames[slot] = std::make_unique<TDC_Dlg_Report_Frame>(f_direct_x, this, f_main_form);
    TDC_Dlg_Report_Frame& frame = *f_report_frames[slot];
    frame.Set_Name_Centered(Report_Frame_Names[slot], true);
    frame.Set_Layer(1);
    frame.Show_Report(request);
    frame.Set_Visible(true);
    Add_Child_Control(&frame);
    Disable_Controls_For_Child();
    return;
  }
}

// The queue is passed on as a plain pointer and, for kind 1, is written to when the dialog is
// freed, so it must live at least as long as the dialog.
void TDC_Dlg_Base_Main::Open_General_Option_List(std::uint8_t kind, TConstruction_Queue* queue) {
  if (f_general_options_dlg) return;
  f_general_options_dlg = std::make_unique<TDC_Dlg_General_Option_List>(f_direct_x, f_main_form);
  f_general_options_dlg->Setup_General_Options(kind, std::uint16_t(Current_Empire_Number), queue);
  Open_Modal_Child(*f_general_options_dlg, General_Options_Name);
}

void TDC_Dlg_Base_Main::Open_Weapons_Grid() {
  if (f_weapons_grid) return;
  f_weapons_grid = std::make_unique<TDC_Dlg_Weapons_Grid>(f_direct_x, f_main_form);
  Open_Modal_Child(*f_weapons_grid, Weapons_Grid_Name);
}

void TDC_Dlg_Base_Main::Open_Custom_Layout_Dlg(const TCustom_Layout_Request& request) {
  if (f_custom_layout_dlg) return;
  f_custom_layout_dlg = std::make_unique<TDC_Dlg_Create_Custom_Layout>(f_direct_x, f_main_form);
  f_custom_layout_dlg->Setup(request);
  Open_Modal_Child(*f_custom_layout_dlg, Custom_Layout_Name);
}

void TDC_Dlg_Base_Main::Disable_Controls_For_Child() {
  // Only the first child records the buttons. If a second one recorded again, it would find them
  // all disabled, overwrite the lists with nothing, and no button would come back at the end.
  if (f_disable_depth++ != 0) return;
  // Two parallel lists describe the enabled buttons: kind 1 is a bottom button and kind 2 a panel
  // button, with its number at the same index.
  f_enabled_kinds.clear();
  f_enabled_numbers.clear();
  for (int i = 1; i <= 2; ++i)
    if (f_bottom_buttons[std::size_t(i)]->f_enabled) {
      f_enabled_kinds.push_back(1);
      f_enabled_numbers.push_back(std::uint8_t(i));
    }
  for (int i = 1; i <= Panel_Count; ++i)
    if (f_panel_buttons[std::size_t(i)]->f_enabled) {
      f_enabled_kinds.push_back(2);
      f_enabled_numbers.push_back(std::uint8_t(i));
    }
  // Has to follow the recording above, since it clears the very flags that were read there.
  Enable_All_Controls(false);
}

void TDC_Dlg_Base_Main::Restore_Controls_After_Child() {
  // Keeps the depth from going below zero. At -1 the next child would be taken for a nested one
  // and the buttons behind it would stay enabled.
  if (f_disable_depth <= 0) return;
  if (--f_disable_depth == 0) Enable_All_Controls(true);
}

// The two directions are not mirror images: false turns off whatever is enabled now, while true
// turns on only the buttons recorded by Disable_Controls_For_Child.
void TDC_Dlg_Base_Main::Enable_All_Controls(bool enable) {
  if (!enable) {
    auto disable = [](TDC_Button& button) {
      // Buttons that were already disabled are skipped, so they keep their own disabled look; only
      // those switched off for the child are set to the plain one.
      if (!button.f_enabled) return;
      button.Set_Enabled(false);
      button.Set_Plain_When_Disabled(true);
    };
    for (int i = 1; i <= 2; ++i) disable(*f_bottom_buttons[std::size_t(i)]);
    for (int i = 1; i <= Panel_Count; ++i) disable(*f_panel_buttons[std::size_t(i)]);
    return;
  }
  // A recorded button is enabled again even if other code disabled it while the child was open.
  for (std::size_t k = 0; k < f_enabled_kinds.size(); ++k) {
    TDC_Button& button = f_enabled_kinds[k] == 1
                             ? static_cast<TDC_Button&>(*f_bottom_buttons[f_enabled_numbers[k]])
                             : static_cast<TDC_Button&>(*f_panel_buttons[f_enabled_numbers[k]]);
    button.Set_Enabled(true);
    button.Set_Plain_When_Disabled(false);
  }
  f_enabled_kinds.clear();
  f_enabled_numbers.clear();
}

// ==== Row records ====

void TDC_Dlg_Base_Main::Clear_Row_Records() {
  // Positions start at 1, so the vector keeps one unused record at index 0 even when it is empty.
  f_row_record_count = 0;
  f_row_record_capacity = 0;
  f_row_records.assign(1, TRow_Record{});
}

// Returns the 1-based position of the new record. Room is added Row_Capacity_Step records at a
// time, and the vector is always sized one larger than the capacity because index 0 is not used.
std::int32_t TDC_Dlg_Base_Main::Add_Row_Record(const TRow_Record& record) {
  if (f_row_record_count >= f_row_record_capacity) {
    f_row_record_capacity += Row_Capacity_Step;
    f_row_records.resize(std::size_t(f_row_record_capacity) + 1);
  }
  f_row_records[std::size_t(++f_row_record_count)] = record;
  return f_row_record_count;
}

bool TDC_Dlg_Base_Main::Get_Row_Record(std::int32_t position, TRow_Record& record) const {
  // On a position outside 1 to the count the caller's record is left as it was.
  if (position < 1 || position > f_row_record_count) return false;
  record = f_row_records[std::size_t(position)];
  return true;
}

// ==== Own list layouts ====

namespace {

// Gives null when there is no empire list or no current empire; the callers treat that as having
// no layouts.
TEmpire_Options* Base_Main_Current_Options() {
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  return empire ? &empire->Get_Options() : nullptr;
}

}  // namespace

// Points into the live options of the current empire, so writing through the result changes the
// setting at once. Values up to 100 name built-in layouts; 100 + i names the i-th entry of
// Custom_Layouts, counted from 1 over all list kinds.
std::uint16_t* List_Layout_Value(std::int32_t list_kind) {
  TEmpire_Options* options = Base_Main_Current_Options();
  if (!options) return nullptr;
  switch (list_kind) {
    case 1:
      return &options->Systems_Column_Set;
    case 2:
      return &options->Planets_Column_Set;
    case 3:
      return &options->Colonies_Column_Set;
    case 4:
      return &options->Ships_Column_Set;
    case 5:
      return &options->Queues_Column_Set;
    default:
      return nullptr;
  }
}

std::int32_t TDC_Dlg_Base_Main::Add_Own_Layouts_To_Menu(std::int32_t list_kind,
                                                        TDC_Popup_Menu& menu,
                                                        std::int32_t first_id) {
  const TEmpire_Options* options = Base_Main_Current_Options();
  if (!options) return 0;
  const std::uint16_t* chosen = List_Layout_Value(list_kind);
  std::int32_t added = 0;
  for (std::size_t i = 1; i <= options->Custom_Layouts.size(); ++i) {
    const TCustom_Layout& layout = options->Custom_Layouts[i - 1];
    if (layout.List_Kind != list_kind) continue;
    // The menu ids are consecutive, but the value passed with each is the position in the whole
    // list. With layouts of kinds 1, 2, 1, list kind 1 and first_id 200, the items get ids 201 and
    // 202 with values 1 and 3, and a stored 103 marks the second.
    menu.Add_Item(2, layout.Name, first_id + added + 1, std::int32_t(i), 1,
                  chosen && *chosen == 100 + i);
    ++added;
  }
  return added;
}

void TDC_Dlg_Base_Main::Next_List_Layout(std::int32_t list_kind, std::int32_t built_in_count) {
  const TEmpire_Options* options = Base_Main_Current_Options();
  std::uint16_t* value = List_Layout_Value(list_kind);
  if (!options || !value) return;
  // After the last built-in layout come the own layouts of this list kind
  // in their order, then the first built-in layout again.
  const std::size_t own_after = *value > 100 ? std::size_t(*value - 100) : 0;
  if (*value <= 100 && *value + 1 <= built_in_count) {
    *value = std::uint16_t(*value + 1);
    return;
  }
  // With three built-in layouts and one own layout of this kind at position 2, the value runs 1,
  // 2, 3, 102 and back to 1. A stored position beyond the end of the list finds nothing here and
  // also goes back to 1.
  for (std::size_t i = own_after + 1; i <= options->Custom_Layouts.size(); ++i)
    if (options->Custom_Layouts[i - 1].List_Kind == list_kind) {
      *value = std::uint16_t(100 + i);
      return;
    }
  *value = 1;
}
