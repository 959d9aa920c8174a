// The shared frame of the treaty elements and alliance rules pick-lists:
// controls, the term rows and the chosen values, the name list, the input
// check's message box and the result buttons.
#include "ui/windows/diplomacy/DC_Dlg_Select_Terms.h"

#include "media/Display_Fonts.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/windows/setup/General_Selection.h"

namespace {

// Carries the two pick-lists from opening to closing, leaving the rules of what may be accepted to
// the derived class. Accept calls Check_Input, and either a message box opens or Apply_Choices
// stores the input and the window is marked for removal. The constructor makes the controls but
// does not place them, so the derived constructor has to call Position_Children. If
// Disables_While_Asking says so, the controls are off during a name selection or message box, and
// the code that ends either one turns them on again.
constexpr std::uint16_t Terms_Escape_Key = 27;
constexpr int Terms_Label_Font = 15;
constexpr std::int32_t Terms_Radio_Kind = 2;

}  // namespace

TDC_Dlg_Select_Terms::TDC_Dlg_Select_Terms(TXDirectX* direct_x, THost_Form* main_form,
                                           const std::string& stem, const std::string& surface_name,
                                           int section, int help_group, std::int32_t name_kind)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, surface_name, true),
      f_stem(stem),
      f_section(section),
      f_help_group(help_group),
      f_name_kind(name_kind) {
  Set_Drag_Area(23, 0, 189, 26);
  Add_Help_Area_Region(1, help_group, 1, std::string(), 0, 23, 0, 189, 26);
  Add_Help_Area_Region(1, help_group, 2, std::string(), 0, 34, 68, 168, 23);
  f_title_centre_x = 116;
  m_make_controls();
}

TDC_Dlg_Select_Terms::~TDC_Dlg_Select_Terms() {
  // The callback given to the name selection captures this dialog, so the selection has to let go
  // of it before the dialog is destroyed.
  Forget_General_Selection_Owner(this);
  f_message.reset();
}

void TDC_Dlg_Select_Terms::m_make_controls() {
  // Help group 97 is the rules dialog. Its logo list takes help topic 3, so the topics from there
  // on are one higher than in the other dialog: the list is 4 instead of 3, the cancel button 8
  // instead of 7.
  const bool rules = f_help_group == 97;
  f_button_1 = Make_Caption_Button(f_section, 1, 0);
  f_button_1->Set_Help_Info(1, f_help_group, rules ? 8 : 7, std::string(), 0);
  f_button_2 = Make_Caption_Button(f_section, 2, 0);
  f_button_2->Set_Help_Info(1, f_help_group, rules ? 7 : 6, std::string(), 0);
  f_terms_header = std::make_unique<TDC_Header_Bar>(f_direct_x, f_main_form);
  f_terms_header->Add_Column(1, 39, Main_Strings_Text(f_section, 4), 0, true, false, 1,
                             f_help_group, rules ? 4 : 3, std::string(), 0);
  f_terms_header->Set_Visible(true);
  Add_Child_Control(f_terms_header.get());
  f_name_header = std::make_unique<TDC_Header_Bar>(f_direct_x, f_main_form);
  f_name_header->Add_Column(1, 75, Main_Strings_Text(f_section, 8), 267, true, true, 1,
                            f_help_group, rules ? 5 : 4, std::string(), 0);
  f_name_header->Add_Column(2, 74, std::string(), 43, true, true, 1, f_help_group, rules ? 6 : 5,
                            std::string(), 0);
  // Both columns report here and are told apart by number in Name_Column_Clicked.
  f_name_header->f_on_column_click = [this](const std::string&, std::int32_t column, std::int32_t,
                                            std::uint8_t) { Name_Column_Clicked(column); };
  f_name_header->Set_Visible(true);
  Add_Child_Control(f_name_header.get());
  f_list = std::make_unique<TDC_Option_Selection_List>(f_direct_x, f_main_form);
  f_list->f_transparent = true;
  f_list->Set_Help_Info(1, f_help_group, rules ? 4 : 3, std::string(), 0);
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
  f_name_edit = std::make_unique<TDC_EditText>(f_direct_x, f_main_form);
  f_name_edit->Set_Help_Info(1, f_help_group, 2, std::string(), 0);
  f_name_edit->Set_Visible(true);
  Add_Child_Control(f_name_edit.get());
  // Focus is given last, so typing goes to the name without a click first.
  f_name_edit->Give_Focus();
}

void TDC_Dlg_Select_Terms::Position_Children() {
  // Button_Clicked matches the stem plus these endings, so the names have to agree there. The null
  // checks allow a call before the controls exist.
  if (f_button_1)
    f_button_1->Set_Name_And_Position(f_stem + ".Button 1", f_left + 675, f_top + 722);
  if (f_button_2)
    f_button_2->Set_Name_And_Position(f_stem + ".Button 2", f_left + 573, f_top + 722);
  if (f_name_edit)
    f_name_edit->Set_Name_And_Bounds(f_stem + ".Name Edit", f_left + 205, f_top + 70, 272, 19);
  if (f_name_header)
    f_name_header->Set_Name_And_Bounds(f_stem + ".Name Header", f_left + 479, f_top + 67, 309, 25);
  // The derived class places the rest, which includes the term list and its header through
  // Place_List.
  Position_Own_Controls();
}

void TDC_Dlg_Select_Terms::Place_List(std::int32_t top, std::int32_t height) {
  const bool rules = f_help_group == 97;
  // Only the list's top and height differ between the dialogs; the header's place is the same for
  // both.
  if (f_terms_header)
    f_terms_header->Set_Name_And_Bounds(f_stem + (rules ? ".Rules Header" : ".Elements Header"),
                                        f_left + 30, f_top + 40, 760, 25);
  if (f_list)
    f_list->Set_Name_And_Bounds(f_stem + (rules ? ".Rules List" : ".Elements List"), f_left + 34,
                                f_top + top, 753, height);
}

void TDC_Dlg_Select_Terms::Add_Term(const std::string& name, std::int32_t term, bool on,
                                    const std::vector<std::string>& choices, std::int32_t value) {
  // The term number becomes the group key by which Chosen_Value and Term_Is_On find the rows
  // again, so it has to be unique within the list.
  f_list->Add_Group_Header(name, term, Terms_Radio_Kind, on);
  // Choice n is selected when it equals value: with three choices and value 2, the second one. A
  // value of 0 selects none.
  for (std::size_t n = 1; n <= choices.size(); ++n)
    f_list->Add_Option(choices[n - 1], std::string(), std::int32_t(n), std::int32_t(n) == value);
}

std::int32_t TDC_Dlg_Select_Terms::Chosen_Value(std::int32_t term) const {
  std::int32_t value = 0;
  // Rows without a choice number are skipped, so 0 is free to mean no choice. If choices 1 and 3
  // were both selected, the result would be 3.
  for (const auto& record : f_list->f_records)
    if (record.Group_Key == term && record.Option_Key > 0 && record.State == 1)
      value = std::max(value, record.Option_Key);
  return value;
}

bool TDC_Dlg_Select_Terms::Term_Is_On(std::int32_t term) const {
  return f_list->Group_Is_Checked(term);
}

const std::string& TDC_Dlg_Select_Terms::Typed_Name() const {
  return f_name_edit->f_text;
}

void TDC_Dlg_Select_Terms::Set_Typed_Name(const std::string& name) {
  f_name_edit->Set_Text(name);
}

void TDC_Dlg_Select_Terms::Name_Column_Clicked(std::int32_t column) {
  if (column != 1 && column != 2) return;
  // Disabling comes before the request, so an answer that arrives during the call still ends with
  // the controls enabled.
  if (Disables_While_Asking()) Enable_Controls(false);
  const bool asked = Start_General_Selection(
      f_stem, f_name_kind,
      [this](std::int32_t, const std::string&, bool accepted, const std::string& chosen,
             std::int32_t) { Name_Chosen(accepted, chosen); },
      column == 2, 0, this);
  // If the selection did not start, no answer will come to enable the controls, so it is done
  // here.
  if (!asked && Disables_While_Asking()) Enable_Controls(true);
}

void TDC_Dlg_Select_Terms::Name_Chosen(bool accepted, const std::string& name) {
  // A selection that was not accepted leaves the typed name alone, but the controls are enabled in
  // both cases.
  if (accepted) Set_Typed_Name(name);
  if (Disables_While_Asking()) Enable_Controls(true);
}

void TDC_Dlg_Select_Terms::Enable_Controls(bool enabled) {
  for (TDC_Text_Button* button : {f_button_1.get(), f_button_2.get()}) {
    // Set before the state changes, so the buttons already have this look when they are disabled.
    button->Set_Plain_When_Disabled(true);
    button->Set_Enabled(enabled);
  }
  f_terms_header->Set_Enabled(enabled);
  f_name_header->Set_Enabled(enabled);
  f_list->Set_Enabled(enabled);
  // The hover highlight is switched along with the list, so rows do not light up while it is
  // disabled.
  f_list->f_hover_highlight = enabled;
  f_name_edit->Set_Enabled(enabled);
}

void TDC_Dlg_Select_Terms::Show_Message(int title, int text) {
  // One box at a time: while one is open, a further refusal is dropped and the first text stays.
  if (f_message) return;
  f_message = std::make_unique<TDC_Dlg_Message>(f_direct_x, f_main_form);
  // Kill_Child_Control recognises the box by this name.
  f_message->Set_Name_Centered(Message_Name, true);
  f_message->Setup_Message(Main_Strings_Text(f_section, title), Main_Strings_Text(f_section, text),
                           std::string(), std::string(), 1, 0, 0, 0, false, nullptr, nullptr);
  f_message->Set_Layer(1);
  f_message->Set_Visible(true);
  Add_Child_Control(f_message.get());
  if (Disables_While_Asking()) Enable_Controls(false);
}

void TDC_Dlg_Select_Terms::Kill_Child_Control(const std::string& name) {
  // Other children are ignored, and so is a second call once the box is gone.
  if (name != Message_Name || !f_message) return;
  f_message->Set_Visible(false);
  // Destroying the box also empties f_message, which is what lets Show_Message open the next one.
  f_message.reset();
  if (Disables_While_Asking()) Enable_Controls(true);
}

void TDC_Dlg_Select_Terms::Button_Clicked(const std::string& name) {
  if (name == f_stem + ".Button 1") {
    f_result = Result_Cancelled;
    Set_Kill_Object(true);
  } else if (name == f_stem + ".Button 2") {
    const TRefusal refusal = Check_Input();
    // Title 0 means that nothing was refused. With {15, 16} the box shows entries 15 and 16, and
    // the window stays open with f_result unchanged.
    if (refusal.Title != 0) {
      Show_Message(refusal.Title, refusal.Text);
      return;
    }
    // The choices are stored before the result is set, so a caller that sees the accepted result
    // finds the finished copy.
    Apply_Choices();
    f_result = Result_Accepted;
    Set_Kill_Object(true);
  }
}

bool TDC_Dlg_Select_Terms::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != Terms_Escape_Key) return false;
  // Escape cancels as button 1 does, so the input is neither checked nor stored.
  Button_Clicked(f_stem + ".Button 1");
  return true;
}

void TDC_Dlg_Select_Terms::Draw_Texts(TXDirectDrawBasicSurface& canvas) {
  Fonts_Set_Main_Font(&canvas, Terms_Label_Font);
  // The label's entry comes from f_name_label, which the derived constructor sets; the rules
  // dialog uses 12.
  Fonts_Draw_Text(&canvas, f_left + 61, f_top + 70, Main_Strings_Text(f_section, f_name_label));
}
