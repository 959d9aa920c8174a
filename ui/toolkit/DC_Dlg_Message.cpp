// The message box: its set-ups by kind, the buttons and keys that close it,
// the answer read back, and the message, lines and edit label drawn.
#include "ui/toolkit/DC_Dlg_Message.h"

#include "core/Path_Settings.h"
#include "media/Display_Fonts.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// The captions of the Close and OK buttons of a two-button kind.
struct TMessage_Kind_Captions {
  int Close_Section, Close_Entry, OK_Section, OK_Entry;
};

// Kinds 2 to 5 are the ones with two buttons. Any other kind returns false and leaves the captions
// untouched, so the caller must not read them then.
bool Message_Kind_Captions(std::uint8_t kind, TMessage_Kind_Captions& captions) {
  switch (kind) {
    case 2:
    case 4:
      captions = {Sec::DC_Dlg_Message, 3, Sec::DC_Dlg_Message, 2};
      return true;
    case 3:
      captions = {Sec::DC_Dlg_Message, 4, Sec::DC_Dlg_Message, 5};
      return true;
    case 5:
      captions = {Sec::DC_Dlg_List, 7, Sec::DC_Dlg_List, 6};
      return true;
    default:
      return false;
  }
}

}  // namespace

// Slot 0 of f_buttons stays empty so that the index matches the button number, 1 for Close and 2
// for OK. Button 2 starts hidden and appears only when a set-up call picks a two-button kind.
TDC_Dlg_Message::TDC_Dlg_Message(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Message_f_dds_Background", true) {
  f_reload_only_loaded = true;
  Set_Drag_Area(45, 0, 182, 26);
  f_buttons[1] = Make_Caption_Button(Sec::DC_Dlg_Message, 1, 1);
  f_buttons[2] = Make_Caption_Button(Sec::DC_Dlg_Message, 2, 1);
  f_buttons[2]->Set_Visible(false);
}

TDC_Dlg_Message::~TDC_Dlg_Message() = default;

// Both set-ups must call this before Set_Buttons_For_Kind, which takes the kind from f_kind and
// not from a parameter.
void TDC_Dlg_Message::Store_Answer(std::uint8_t kind, std::uint8_t ok_value,
                                   std::uint8_t close_value, std::int32_t value,
                                   TAnswer_Method answer_callback,
                                   TAnswer_Procedure answer_procedure) {
  f_kind = kind;
  f_ok_value = ok_value;
  f_close_value = close_value;
  f_value = value;
  f_answer_callback = std::move(answer_callback);
  f_answer_procedure = answer_procedure;
}

void TDC_Dlg_Message::Set_Buttons_For_Kind(bool edit_kind_allowed) {
  TMessage_Kind_Captions captions{};
  // The kind 4 test comes first because Message_Kind_Captions would accept 4 and show two buttons.
  // The one-button branch only hides button 2; button 1 keeps the caption it has, on a new box the
  // one from the constructor.
  if ((f_kind == 4 && !edit_kind_allowed) || !Message_Kind_Captions(f_kind, captions)) {
    f_buttons[2]->Set_Visible(false);
    return;
  }
  f_buttons[1]->Set_Caption(Main_Strings_Text(captions.Close_Section, captions.Close_Entry));
  f_buttons[2]->Set_Caption(Main_Strings_Text(captions.OK_Section, captions.OK_Entry));
  f_buttons[1]->Set_Visible(true);
  f_buttons[2]->Set_Visible(true);
}

void TDC_Dlg_Message::Setup_Message(const std::string& title, const std::string& message,
                                    const std::string& edit_label, const std::string& edit_text,
                                    std::uint8_t kind, std::uint8_t ok_value,
                                    std::uint8_t close_value, std::int32_t value, bool edit_masked,
                                    TAnswer_Method answer_callback,
                                    TAnswer_Procedure answer_procedure) {
  f_message = message;
  f_edit_label = edit_label;
  Store_Answer(kind, ok_value, close_value, value, std::move(answer_callback), answer_procedure);
  std::string picture = Path_Settings ? Path_Settings->Get_Dlg_MessageBox_Bitmap() : "";
  Set_Buttons_For_Kind(true);
  // Only kind 4 gets the edit box and its own background picture. The bounds given here are the
  // same as in Position_Children, so a change to one must be made in both.
  if (f_kind == 4) {
    if (Path_Settings) picture = Path_Settings->Get_Dlg_MessageEditBox_Bitmap();
    f_edit_box = std::make_unique<TDC_EditText>(f_direct_x, f_main_form);
    f_edit_box->Set_Name_And_Bounds(Edit_Box_Name, f_left + 197, f_top + 203, 298, 19);
    f_edit_box->Give_Focus();
    f_edit_box->f_masked = edit_masked;
    f_edit_box->Set_Text(edit_text);
    f_edit_box->Set_Visible(true);
    // The child list is handed a plain pointer; f_edit_box keeps ownership.
    Add_Child_Control(f_edit_box.get());
  }
  Set_Dialog_Title(title);
  Load_Background(picture);
}

void TDC_Dlg_Message::Setup_Message_Lines(const std::string& title,
                                          const std::vector<std::string>& lines, std::uint8_t kind,
                                          std::uint8_t ok_value, std::uint8_t close_value,
                                          std::int32_t value, TAnswer_Method answer_callback,
                                          TAnswer_Procedure answer_procedure) {
  Set_Dialog_Title(title);
  f_message.clear();
  f_lines = lines;
  Store_Answer(kind, ok_value, close_value, value, std::move(answer_callback), answer_procedure);
  // With false, kind 4 shows the Close button alone, though Get_Kind still answers 4.
  Set_Buttons_For_Kind(false);
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_MessageBox_Bitmap() : "");
}

std::uint8_t TDC_Dlg_Message::Get_Result_Value() const {
  // f_pressed_button starts as Pressed_Close, so the close value is also the answer before any
  // button was pressed.
  return f_pressed_button == Pressed_OK ? f_ok_value : f_close_value;
}

std::string TDC_Dlg_Message::Get_Edit_Text() const {
  // Without an edit box the answer is an empty string, the same as for a box left empty.
  return f_edit_box ? f_edit_box->f_text : std::string();
}

// The pressed button is recorded before the kill flag is set, so that Get_Result_Value already
// answers correctly when the dialog closes. Names other than the two are ignored.
void TDC_Dlg_Message::Button_Clicked(const std::string& name) {
  if (name == Close_Button_Name) {
    f_pressed_button = Pressed_Close;
    Set_Kill_Object(true);
  } else if (name == OK_Button_Name) {
    f_pressed_button = Pressed_OK;
    Set_Kill_Object(true);
  }
}

// The keys go through Button_Clicked and do not look at which buttons are visible. In a one-button
// notice Enter therefore still yields the OK value, while Escape or a click on Close yields the
// close value.
bool TDC_Dlg_Message::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key == 13) {
    Button_Clicked(OK_Button_Name);
    return true;
  }
  if (key == 27) {
    Button_Clicked(Close_Button_Name);
    return true;
  }
  return false;
}

void TDC_Dlg_Message::Position_Children() {
  // Button i (1 = Close, 2 = OK) stands 102 pixels left of button i - 1.
  const char* names[] = {"", Close_Button_Name, OK_Button_Name};
  // Close stands at 397 and OK at 397 - 102 = 295 from the left edge. The names set here are the
  // ones Button_Clicked compares.
  for (int i = 1; i <= 2; ++i)
    if (f_buttons[i])
      f_buttons[i]->Set_Name_And_Position(names[i], f_left + 397 - (i - 1) * 102, f_top + 233);
  if (f_edit_box)
    f_edit_box->Set_Name_And_Bounds(Edit_Box_Name, f_left + 197, f_top + 203, 298, 19);
}

void TDC_Dlg_Message::Draw_Texts(TXDirectDrawBasicSurface& canvas) {
  // Separate lines take precedence over the wrapped message.
  if (!f_lines.empty()) {
    Fonts_Set_Main_Font(&canvas, Message_Font);
    // Lines are neither wrapped nor limited in number. Index 0 is drawn at 46, index 12 at 46 + 14
    // * 12 = 214 and index 13 at 228, just above the buttons at 233, so callers must keep lists
    // short.
    for (std::size_t i = 0; i < f_lines.size(); ++i)
      Fonts_Draw_Text(&canvas, f_left + 28, f_top + 46 + Line_Step * static_cast<std::int32_t>(i),
                      f_lines[i]);
  } else if (!f_message.empty()) {
    Fonts_Set_Main_Font(&canvas, Message_Font);
    Fonts_Draw_Wrapped_Text(&canvas, f_left + 28, f_top + 46, 466, 178, f_message, 0, false);
  }
  if (!f_edit_label.empty()) {
    Fonts_Set_Main_Font(&canvas, Label_Font);
    Fonts_Draw_Text(&canvas, f_left + 53, f_top + 204, f_edit_label);
  }
}
