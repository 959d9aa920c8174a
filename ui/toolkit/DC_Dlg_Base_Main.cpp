// The full-screen window frame: creation and the close of its children, the
// pictures and the screen height, the title, the bottom buttons and keys,
// the drawing and the layout.
#include "ui/toolkit/DC_Dlg_Base_Main.h"

#include "common_music/Sound_Main.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_DebugSettings.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "ui/toolkit/DC_Dlg_General_Option_List.h"
#include "ui/toolkit/DC_Dlg_List_Column_Select.h"
#include "ui/toolkit/DC_Dlg_List_Filter_Select.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_Dlg_Progress.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/Host_Form.h"
#include "ui/windows/management/DC_Dlg_Weapons_Grid.h"
#include "ui/windows/setup/DC_Dlg_Create_Custom_Layout.h"
#include "ui/windows/setup/DC_Dlg_Load_Save_Generic.h"

// Builds the frame of the full-screen windows and runs it from opening to closing. Buttons report
// their names, Bottom_Button_Clicked validates, applies and closes, and Set_Kill_Object then marks
// the window as finished. Child dialogs come back by name through Kill_Child_Control, which frees
// the dialog and hands any answer to a virtual hook. File names and the picture prefix are kept so
// that Load_Surfaces can load the pictures again. Drawing and layout do the frame first and then
// call Draw_Contents or Position_Contents for the descendant.
TDC_Dlg_Base_Main::TDC_Dlg_Base_Main(TXDirectX* direct_x, THost_Form* main_form,
                                     bool covers_main_screen)
    : TDisplay_Class(direct_x, main_form, Kind_Window), f_covers_main_screen(covers_main_screen) {
  Play_Sound_Effect(Open_Sound, 0);
  // Paired with Full_Window_Closed in the destructor under the same condition, so
  // f_covers_main_screen must not change while the window lives.
  if (f_covers_main_screen && f_main_form) f_main_form->Full_Window_Opened();
  // Record positions count from 1, so slot 0 is only a filler.
  f_row_records.resize(1);
  Set_Drag_Area(64, 0, 182, 26);
  for (int i = 1; i <= 2; ++i) {
    auto button = std::make_unique<TDC_Text_Button>(direct_x, main_form);
    button->Set_Style(1);
    button->Set_Image_Index(0);
    // The handlers capture this, so a button must not outlive the window.
    button->f_on_click = [this](const std::string& name, std::int32_t, std::uint8_t) {
      Bottom_Button_Clicked(name);
    };
    button->Set_Name_And_Position(i == 1 ? OK_Name : Cancel_Name, 0, 0);
    button->Set_Visible(true);
    Add_Child_Control(button.get());
    f_bottom_buttons[std::size_t(i)] = std::move(button);
  }
  for (int i = 1; i <= Panel_Count; ++i) {
    auto button = std::make_unique<TDC_Panel_Button>(direct_x, main_form);
    button->f_on_click = [this](const std::string& name, std::int32_t, std::uint8_t) {
      Panel_Clicked(name);
    };
    button->f_on_value_changed = [this](const std::string& name, std::int32_t, std::uint8_t shift,
                                        bool right, bool left, std::int32_t value) {
      // Names are the stem plus 1 to 20; a number of 0 or less counts as no panel button and
      // reaches no hook.
      const std::int32_t n = Get_Panel_Button_Number(name);
      if (n > 0) Panel_Button_Value_Changed(n, shift, right, left, value);
    };
    button->f_on_value_query = [this](const std::string& name) {
      const std::int32_t n = Get_Panel_Button_Number(name);
      return n > 0 ? Get_Panel_Button_Value(n) : 0;
    };
    button->Set_Name_And_Position(Panel_Name_Stem + std::to_string(i), 0, 0);
    Add_Child_Control(button.get());
    f_panel_buttons[std::size_t(i)] = std::move(button);
    Reset_Panel_Button(i);
  }
}

// Frees the children in the body, while the window's own fields still exist. Overrides in
// descendants no longer run here, because their part is already destroyed.
TDC_Dlg_Base_Main::~TDC_Dlg_Base_Main() {
  Play_Sound_Effect(Close_Sound, 0);
  if (f_covers_main_screen && f_main_form) f_main_form->Full_Window_Closed();
  // Every child window still held goes with the window.
  f_message_box.reset();
  f_progress.reset();
  f_load_save_dlg.reset();
  f_filter_dlg.reset();
  f_column_dlg.reset();
  for (auto& frame : f_report_frames) frame.reset();
  f_general_options_dlg.reset();
  f_weapons_grid.reset();
  f_custom_layout_dlg.reset();
  for (auto& button : f_bottom_buttons) button.reset();
  for (auto& button : f_panel_buttons) button.reset();
  if (f_background) f_background->Stop();
  if (f_list_extension) f_list_extension->Stop();
  Clear_Row_Records();
}

void TDC_Dlg_Base_Main::Set_Window_Size(std::int32_t width, std::int32_t height) {
  f_window_width = width;
  f_window_height = height;
}

// Picks the tallest step the screen can hold; the extra list height is that step less 768. A
// screen 1080 high gives step 1024 and 256 extra pixels; one 900 high matches no step and gets a
// 1024 by 768 window with no extra.
void TDC_Dlg_Base_Main::Apply_Screen_Height() {
  struct TStep {
    std::int32_t Screen;
    std::string (TPath_Settings::*Picture)() const;
    std::int32_t Extra;
  };
  static constexpr TStep Steps[] = {
      {960, &TPath_Settings::Get_Bmp_ListExtension_960_Bitmap, 192},
      {1024, &TPath_Settings::Get_Bmp_ListExtension_1024_Bitmap, 256},
      {1200, &TPath_Settings::Get_Bmp_ListExtension_1200_Bitmap, 432},
      {1400, &TPath_Settings::Get_Bmp_ListExtension_1400_Bitmap, 632}};
  const std::int32_t h = Display_Object ? Display_Object->Screen_Height() : 0;
  const TStep* chosen = nullptr;
  // The steps rise, so the last match is the largest; a new step has to keep that order.
  for (const TStep& step : Steps)
    if (h >= step.Screen) chosen = &step;
  f_extra_list_height = chosen ? chosen->Extra : 0;
  Set_Window_Size(1024, chosen ? chosen->Screen : 768);
  if (chosen && Path_Settings) Load_List_Extension((Path_Settings.get()->*chosen->Picture)());
}

// Zeroes the sizes first, so a font height of 0 means not measured yet. Draw_Control tests for
// that and measures again, which covers a title set without a DirectX object.
void TDC_Dlg_Base_Main::Measure_Title() {
  f_title_font_height = f_title_width = f_title_height = 0;
  if (f_direct_x)
    Fonts_Measure_Text(*f_direct_x, Title_Font, f_title, Title_Fit_Width, f_title_font_height,
                       f_title_width, f_title_height);
}

void TDC_Dlg_Base_Main::Set_Title(const std::string& title) {
  f_title = title;
  Measure_Title();
}

// Uses the same rectangle as the drag area set in the constructor; the two have to change
// together.
void TDC_Dlg_Base_Main::Set_Title_Bar_Help(std::int32_t kind, std::int32_t section,
                                           std::int32_t index, const std::string& text,
                                           std::int32_t extra) {
  Add_Help_Area_Region(kind, section, index, text, extra, 64, 0, 182, 26);
}

// Drops the old surface before loading. An empty file name counts as success with no picture, so
// Load_Surfaces also succeeds for a window without a list extension. Without a Display_Object it
// fails and the surface stays empty, which Draw_Control skips.
bool TDC_Dlg_Base_Main::Reload_Window_Surface(std::unique_ptr<TXDirectDrawSurface>& surface,
                                              const std::string& file, const std::string& suffix) {
  if (surface) surface->Stop();
  surface.reset();
  if (file.empty()) return true;
  if (!Display_Object) return false;
  return Display_Object->Create_Surface(file, surface, f_picture_prefix + suffix, 1);
}

// The prefix is stored before the load because Reload_Window_Surface builds the surface name from
// it. The list extension uses the same prefix, as it stands when that picture is loaded.
bool TDC_Dlg_Base_Main::Load_Background(const std::string& file_name, const std::string& prefix) {
  f_picture_prefix = prefix;
  f_background_file = file_name;
  return Reload_Window_Surface(f_background, f_background_file, "_f_dds_Background");
}

bool TDC_Dlg_Base_Main::Load_List_Extension(const std::string& file_name) {
  f_list_extension_file = file_name;
  return Reload_Window_Surface(f_list_extension, f_list_extension_file, "_f_dds_List_Extension");
}

bool TDC_Dlg_Base_Main::Load_Surfaces() {
  if (!TDisplay_Class::Load_Surfaces()) return false;
  if (!Reload_Window_Surface(f_background, f_background_file, "_f_dds_Background")) return false;
  return Reload_Window_Surface(f_list_extension, f_list_extension_file, "_f_dds_List_Extension");
}

// Apply_Help_Option is virtual, and a call from this class's constructor would reach only the
// empty version here. Without Machine_Options the hook gets false.
void TDC_Dlg_Base_Main::Added_To_Parent() {
  Apply_Help_Option(Machine_Options && Machine_Options->Is_Mode_Option_2());
}

// ==== Bottom buttons and keys ====

void TDC_Dlg_Base_Main::Setup_OK_Cancel_Buttons(const std::string& ok_caption, bool ok_visible,
                                                std::int32_t ok_result,
                                                const std::string& cancel_caption,
                                                bool cancel_visible, std::int32_t cancel_result) {
  f_bottom_buttons[1]->Set_Caption(ok_caption);
  f_bottom_buttons[1]->Set_Visible(ok_visible);
  f_bottom_results[1] = ok_result;
  f_bottom_buttons[2]->Set_Caption(cancel_caption);
  f_bottom_buttons[2]->Set_Visible(cancel_visible);
  f_bottom_results[2] = cancel_result;
  // The place of Cancel depends on whether OK is visible, so the layout is redone after both flags
  // are set.
  Position_Children();
}

void TDC_Dlg_Base_Main::Set_Bottom_Button_Help(std::int32_t button, std::int32_t kind,
                                               std::int32_t section, std::int32_t index,
                                               const std::string& text, std::int32_t extra) {
  if (button == 1 || button == 2)
    f_bottom_buttons[std::size_t(button)]->Set_Help_Info(kind, section, index, text, extra);
}

// Acts like a click but does not test whether the button is visible or enabled, as Handle_Key_Down
// does.
void TDC_Dlg_Base_Main::Press_Bottom_Button(const std::string& name) {
  Bottom_Button_Clicked(name);
}

void TDC_Dlg_Base_Main::Set_Bottom_Buttons_Enabled(bool enabled, bool plain_when_disabled) {
  for (int i = 1; i <= 2; ++i) {
    f_bottom_buttons[std::size_t(i)]->Set_Enabled(enabled);
    f_bottom_buttons[std::size_t(i)]->Set_Plain_When_Disabled(plain_when_disabled);
  }
}

// Both paths store the result before Closing, so that hook can already read it. Cancel never calls
// Apply_Changes, and it validates only when f_validate_on_close is set; failed input then keeps
// the window open.
void TDC_Dlg_Base_Main::Bottom_Button_Clicked(const std::string& name) {
  if (name == OK_Name) {
    f_close_result = f_bottom_results[1];
    Set_Close_Result(1);
    // Apply_Changes runs only after Validate_Input has returned true; a false from either leaves
    // the window open.
    if (Validate_Input() && Apply_Changes()) {
      Closing();
      Set_Kill_Object(true);
    }
  } else if (name == Cancel_Name) {
    if (f_validate_on_close && !Validate_Input()) return;
    f_close_result = f_bottom_results[2];
    Set_Close_Result(2);
    Closing();
    Set_Kill_Object(true);
  }
}

// Escape (27) and Enter (13) press their button only while it is visible and enabled, and Enter
// also only without f_ignore_enter. Otherwise they go on to the command lookup like other keys.
bool TDC_Dlg_Base_Main::Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) {
  const TDC_Text_Button& ok = *f_bottom_buttons[1];
  const TDC_Text_Button& cancel = *f_bottom_buttons[2];
  if (key == 27 && cancel.f_visible && cancel.f_enabled) {
    Bottom_Button_Clicked(Cancel_Name);
    return true;
  }
  if (key == 13 && !f_ignore_enter && ok.f_visible && ok.f_enabled) {
    Bottom_Button_Clicked(OK_Name);
    return true;
  }
  const int command =
      Machine_Options ? Machine_Options->Find_Command_For_Key(key, shift, Command_Group) : 0;
  if (command <= 0) return false;
  if (command == Debug_Command) {
    f_stop_key_down = true;
    if (Debug_Settings) {
      Debug_Settings->Debug_On = !Debug_Settings->Debug_On;
      Debug_Settings->Switches[6] = !Debug_Flags[6];
    }
    return true;
  }
  const bool handled = Execute_Key_Command(command);
  if (handled) f_stop_key_down = true;
  return handled;
}

// ==== Drawing and layout ====

void TDC_Dlg_Base_Main::Draw_Control() {
  if (Display_Object) {
    // The extension is drawn second, so it covers what the background shows from row 720 down.
    if (f_background) Display_Object->Draw_Surface(f_left, f_top, f_background->DDBS());
    if (f_list_extension)
      Display_Object->Draw_Surface(f_left, f_top + Extension_Top, f_list_extension->DDBS());
  }
  if (!f_title.empty() && f_direct_x) {
    if (f_title_font_height == 0) Measure_Title();
    TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
    Fonts_Set_Main_Font(&canvas, Title_Font);
    Fonts_Set_Height(&canvas, f_title_font_height);
    // Half the measured size is taken off the centre: a title 120 pixels wide starts 155 - 60 = 95
    // pixels from the window's left edge.
    Fonts_Draw_Text(&canvas, f_left + Title_Centre_X - f_title_width / 2,
                    f_top + Title_Centre_Y - f_title_height / 2, f_title);
    // The device context goes back before Draw_Contents, since a DirectDraw surface cannot be
    // blitted to while its context is held.
    canvas.ReleaseHandle();
  }
  Draw_Contents();
}

void TDC_Dlg_Base_Main::Position_Children() {
  TDC_Text_Button& ok = *f_bottom_buttons[1];
  TDC_Text_Button& cancel = *f_bottom_buttons[2];
  if (ok.f_visible) ok.Set_Name_And_Position(OK_Name, f_left + OK_Left, f_top + Bottom_Top);
  // Beside OK at 816, Cancel stands at 918; alone it takes 867, the midpoint of the two.
  if (cancel.f_visible)
    cancel.Set_Name_And_Position(
        Cancel_Name, f_left + (ok.f_visible ? Cancel_Left : Cancel_Alone_Left), f_top + Bottom_Top);
  // Button 1 stands at 20 and button 20 at 20 + 35 * 19 = 685, above the bottom row at 729.
  for (int i = 1; i <= Panel_Count; ++i)
    f_panel_buttons[std::size_t(i)]->Set_Name_And_Position(
        Panel_Name_Stem + std::to_string(i), f_left + Panel_Left,
        f_top + Panel_Top + Panel_Step * (i - 1));
  Position_Contents();
}

// ==== Closing children ====

void TDC_Dlg_Base_Main::Kill_Child_Control(const std::string& name) {
  auto hide = [](TDisplay_Class* child) {
    if (child) child->Set_Visible(false);
  };
  if (name == Message_Name && f_message_box) {
    hide(f_message_box.get());
    // The answers are copied out because the box is freed before the hooks run.
    const std::uint8_t kind = f_message_box->Get_Kind();
    const std::int32_t value = f_message_box->Get_Value();
    const std::uint8_t result = f_message_box->Get_Result_Value();
    const std::string text = f_message_box->Get_Edit_Text();
    f_message_box.reset();
    Restore_Controls_After_Child();
    if (kind == 4) Message_Input_Result(value, result, text);
    if (kind == 2) Message_Question_Result(value, result);
    // Each closed box lets one waiting notice through. Titles and texts are popped together to
    // keep the queues in step, and copied first because pop_front destroys the originals.
    if (!f_pending_titles.empty()) {
      const std::string title = f_pending_titles.front(), next = f_pending_texts.front();
      f_pending_titles.pop_front();
      f_pending_texts.pop_front();
      Show_Message(title, next);
    }
  } else if (name == Progress_Name) {
    hide(f_progress.get());
    f_progress.reset();
  } else if (name == Load_Save_Name && f_load_save_dlg) {
    hide(f_load_save_dlg.get());
    // The result carries raw pointers, and the hook gets them while the dialog still exists. The
    // controls are restored only after the hook, unlike with the message box.
    const TLoad_Save_Result result = f_load_save_dlg->Get_Result();
    Load_Save_File_Chosen(result);
    f_load_save_dlg.reset();
    Restore_Controls_After_Child();
  } else if (name == Filter_Name && f_filter_dlg) {
    hide(f_filter_dlg.get());
    if (f_filter_dlg->f_accepted) List_Option_Chosen(f_filter_dlg->f_list_type);
    f_filter_dlg.reset();
    Restore_Controls_After_Child();
  } else if (name == Column_Name && f_column_dlg) {
    hide(f_column_dlg.get());
    if (f_column_dlg->f_accepted) List_Option_Chosen(f_column_dlg->f_list_type);
    f_column_dlg.reset();
    Restore_Controls_After_Child();
  } else if (name == General_Options_Name && f_general_options_dlg) {
    hide(f_general_options_dlg.get());
    f_general_options_dlg.reset();
    Restore_Controls_After_Child();
    General_Options_Closed();
  } else if (name == Weapons_Grid_Name && f_weapons_grid) {
    hide(f_weapons_grid.get());
    f_weapons_grid.reset();
    Restore_Controls_After_Child();
  } else if (name == Custom_Layout_Name && f_custom_layout_dlg) {
    hide(f_custom_layout_dlg.get());
    std::int32_t first = 0, second = 0;
    f_custom_layout_dlg->Get_Result(first, second);
    Custom_Layout_Created(first, second);
    f_custom_layout_dlg.reset();
    Restore_Controls_After_Child();
  } else {
    // Slot 0 has an empty name and is unused. A name that matches nothing passes without effect,
    // so a descendant can call this version first and then handle its own children.
    for (std::size_t slot = 1; slot <= 3; ++slot) {
      if (name != Report_Frame_Names[slot] || !f_report_frames[slot]) continue;
      hide(f_report_frames[slot].get());
      f_report_frames[slot].reset();
      Restore_Controls_After_Child();
    }
  }
}

void TDC_Dlg_Base_Main::Add_Text_To_Draw_Right(std::int32_t font, std::int32_t right,
                                               std::int32_t y, const std::string& text) {
  // The width is taken off the right edge: a text 80 pixels wide that must end at 500 is queued at
  // 420.
  std::int32_t width = 0;
  if (f_direct_x) {
    TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
    Fonts_Set_Main_Font(&canvas, font);
    width = Fonts_Text_Width(&canvas, text);
    canvas.ReleaseHandle();
  }
  Set_Text_Font(font);
  Add_Text_To_Draw(right - width, y, text);
}
