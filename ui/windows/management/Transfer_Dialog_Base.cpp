// The transfer dialogs' quantity, its edit box, their keys and the making of
// their controls.
#include "ui/windows/management/Transfer_Dialog_Base.h"

#include "common_music/Sound_Main.h"
#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "media/Display_Fonts.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/Transfer_Dialog_Support.h"

namespace {

// Keeps the quantity of a transfer dialog and lets it be changed by arrow steps, keys or typing. A
// click on the quantity opens an edit box over it, and Tab, Enter or a mouse release outside the
// box takes the text into f_quantity and calls Update_Texts, which the derived dialog supplies. An
// open edit box changes what the keys do and hides the drawn quantity. The m_make functions build
// controls whose events lead back to the dialog's virtual methods or to a given click, and one
// report frame at a time can be open over the dialog.
constexpr int Quantity_Font = 32;
// Where the quantity is shown and typed.
constexpr std::int32_t Quantity_Left = 361, Quantity_Top = 669, Quantity_Width = 100,
                       Quantity_Height = 26;

}  // namespace

// Only the pointer to edit_name is kept, so the string must outlive the dialog; a literal does.
TDC_Dlg_Transfer_Base::TDC_Dlg_Transfer_Base(TXDirectX* direct_x, THost_Form* main_form,
                                             std::int32_t width, std::int32_t height,
                                             const char* background_name, const char* edit_name)
    : TDC_Dlg_Base(direct_x, main_form, width, height, background_name, true),
      m_edit_name(edit_name) {}

TDC_Dlg_Transfer_Base::~TDC_Dlg_Transfer_Base() {
  // Drops the edit box before the report frame; left to the members' own order, the frame,
  // declared later, would go first.
  f_edit.reset();
}

void TDC_Dlg_Transfer_Base::Arrow_Button_Clicked(bool plus) {
  f_quantity = Transfer_Step_Quantity(f_quantity, plus);
  Update_Texts();
}

void TDC_Dlg_Transfer_Base::Open_Quantity_Edit() {
  // Any earlier box is destroyed before the new one is made, so two never exist under the same
  // name.
  f_edit.reset();
  f_edit = std::make_unique<TDC_EditText>(f_direct_x, f_main_form);
  f_edit->f_digits_only = true;
  f_edit->f_centred = true;
  // Eight digits reach at most 99,999,999, which fits the 32-bit quantity.
  f_edit->f_max_length = 8;
  f_edit->Set_Name_And_Bounds(m_edit_name, f_left + Quantity_Left, f_top + Quantity_Top,
                              Quantity_Width, Quantity_Height);
  f_edit->Give_Focus();
  f_edit->Set_Visible(true);
  Add_Child_Control(f_edit.get());
}

// A typed number is taken as it stands, 0 too.
void TDC_Dlg_Transfer_Base::Close_Quantity_Edit() {
  if (!f_edit) return;
  // An empty box or text that gives no number leaves the quantity as it was: with 100 set,
  // clearing the box and pressing Enter keeps 100.
  if (!f_edit->f_text.empty()) f_quantity = Try_Text_To_Int(f_edit->f_text).value_or(f_quantity);
  f_edit.reset();
  Update_Texts();
}

void TDC_Dlg_Transfer_Base::Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t x,
                                              std::int32_t y) {
  if (!f_visible || !f_enabled) return;
  // The area is the edit box's own rectangle with both edges counted in: 361 to 461 across and 669
  // to 695 down from the dialog's corner.
  if (x >= f_left + Quantity_Left && x <= f_left + Quantity_Left + Quantity_Width &&
      y >= f_top + Quantity_Top && y <= f_top + Quantity_Top + Quantity_Height) {
    Play_Sound_Effect(TDC_Button::Click_Sound, 0);
    Open_Quantity_Edit();
  }
}

void TDC_Dlg_Transfer_Base::Handle_Mouse_Up(std::int32_t, std::uint8_t, std::int32_t x,
                                            std::int32_t y, bool) {
  // The release that ends the opening click normally falls inside the new box and so leaves it
  // open; a release elsewhere takes the typed number.
  if (f_edit && !f_edit->Point_Is_Inside(x, y)) Close_Quantity_Edit();
}

bool TDC_Dlg_Transfer_Base::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  // While a number is typed, only Tab (9) and Enter (13) act. Other keys return false before
  // reaching the code below, so Escape does not call Escape_Pressed and the arrows do not step the
  // quantity.
  if (f_edit && f_visible && f_enabled) {
    if (key != 9 && key != 13) return false;
    Close_Quantity_Edit();
    return true;
  }
  if (key == 27) {
    Escape_Pressed();
    return true;
  }
  // Up (38) and keypad plus (107) step up, Down (40) and keypad minus (109) step down. These
  // return false even though they act, unlike Escape.
  if (key == 38 || key == 107) Arrow_Button_Clicked(true);
  if (key == 40 || key == 109) Arrow_Button_Clicked(false);
  return false;
}

std::string TDC_Dlg_Transfer_Base::m_quantity_display() const {
  const auto text = [](int n) { return Main_Strings_Text(Sec::DC_Dlg_Transfer_Cargo, n); };
  // Transfer_All_Quantity is a marker that shows as a word, so its number never appears; other
  // quantities are shown with their digits grouped.
  return text(28) + " " +
         (f_quantity == Transfer_All_Quantity ? text(27) : Real_To_Grouped_Text(f_quantity));
}

std::unique_ptr<TDC_List> TDC_Dlg_Transfer_Base::m_make_row_list(bool second, int help_group,
                                                                 int help) {
  auto list = std::make_unique<TDC_List>(f_direct_x, f_main_form);
  list->f_transparent = true;
  list->Set_Help_Info(1, help_group, help, std::string(), 0);
  // The handlers hold this and the list's side, so the list must not outlive the dialog. One set
  // of virtual methods serves both lists, told apart by second. The caller owns the list and still
  // has to give it its name and bounds.
  list->f_on_draw_item = [this, second](const std::string&, std::int32_t item, std::int32_t left,
                                        std::int32_t top, std::int32_t width, std::int32_t height,
                                        bool selected, const std::string&, const std::string&,
                                        bool) {
    Draw_Row(second, item, left, top, width, height, selected);
  };
  list->f_on_double_click = [this, second](const std::string&, std::int32_t, const std::string&,
                                           const std::string&) { Row_Double_Clicked(second); };
  list->f_on_right_click = [this, second](const std::string&, std::int32_t item, const std::string&,
                                          const std::string&) { Row_Right_Clicked(second, item); };
  list->Set_Visible(true);
  Add_Child_Control(list.get());
  return list;
}

std::unique_ptr<TDC_Text_Button> TDC_Dlg_Transfer_Base::m_make_text_button(
    const std::string& caption, int help_group, int help, std::function<void()> click) {
  auto button = std::make_unique<TDC_Text_Button>(f_direct_x, f_main_form);
  button->Set_Style(10);
  button->Set_Caption(caption);
  button->Set_Help_Info(1, help_group, help, std::string(), 0);
  // The button's event details are dropped and only the given click is run; it must not be empty,
  // since calling an empty std::function throws.
  button->f_on_click = [click](const std::string&, std::int32_t, std::uint8_t) { click(); };
  button->Set_Visible(true);
  Add_Child_Control(button.get());
  return button;
}

std::unique_ptr<TDC_Button> TDC_Dlg_Transfer_Base::m_make_picture_button(
    std::uint32_t picture, int help_group, int help, std::function<void()> click) {
  auto button = std::make_unique<TDC_Button>(f_direct_x, f_main_form);
  button->Set_Style(5);
  button->Set_Image_Index(picture);
  button->Set_Help_Info(1, help_group, help, std::string(), 0);
  button->f_on_click = [click](const std::string&, std::int32_t, std::uint8_t) { click(); };
  button->Set_Visible(true);
  Add_Child_Control(button.get());
  return button;
}

std::unique_ptr<TDC_Header_Bar> TDC_Dlg_Transfer_Base::m_make_header_bar(std::uint16_t icon,
                                                                         const std::string& caption,
                                                                         int help_group, int help) {
  auto bar = std::make_unique<TDC_Header_Bar>(f_direct_x, f_main_form);
  // The column starts with width 0 because the bar gets no bounds here; placing the bar is left to
  // the caller.
  bar->Add_Column(1, icon, caption, 0, true, false, 1, help_group, help, std::string(), 0);
  bar->Set_Visible(true);
  Add_Child_Control(bar.get());
  return bar;
}

void TDC_Dlg_Transfer_Base::m_draw_quantity(TXDirectDrawBasicSurface& canvas,
                                            const std::string& quantity,
                                            const TDC_Button* condensed_button) const {
  Fonts_Set_Main_Font(&canvas, Quantity_Font);
  // The quantity is left out while the edit box is open, as the box stands in the same place. The
  // label below follows the condensed button's own position and is skipped when there is no
  // button.
  if (!f_edit)
    Fonts_Draw_Text(&canvas, f_left + 410 - Fonts_Text_Width(&canvas, quantity) / 2, f_top + 674,
                    quantity);
  if (condensed_button)
    Fonts_Draw_Text(&canvas, condensed_button->f_left + 34, condensed_button->f_top + 4,
                    Main_Strings_Text(Sec::DC_Dlg_Transfer_Cargo, 29));
}

void TDC_Dlg_Transfer_Base::m_open_report(const TReport_Request& request) {
  // A request made while a report is open is ignored, not queued; Kill_Child_Control empties
  // f_report, and then the next one can open.
  if (f_report) return;
  f_report = std::make_unique<TDC_Dlg_Report_Frame>(f_direct_x, this, f_main_form);
  f_report->Set_Name_Centered(Report_Name, true);
  f_report->Set_Layer(1);
  f_report->Show_Report(request);
  f_report->Set_Visible(true);
  Add_Child_Control(f_report.get());
}

void TDC_Dlg_Transfer_Base::Kill_Child_Control(const std::string& name) {
  // Only the report frame is handled here; other names are passed over.
  if (name == Report_Name && f_report) {
    f_report->Set_Visible(false);
    f_report.reset();
  }
}
