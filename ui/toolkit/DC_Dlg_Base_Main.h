// TDC_Dlg_Base_Main: the frame of the game's full-screen windows: the
// background and the list extension of tall screens, the centred title in
// the drag bar, OK and Cancel/Close with the close protocol (validate,
// apply, close, report the result), twenty panel buttons at the right
// (plain, empty, check, radio or number field), a message box with a queue
// of notices, a shared progress dialog counted by its users, the generic
// child dialogs (each reported back through a hook, the window's buttons
// disabled while one is open), the window keys, a store of row records for
// the list windows and the player's own list layouts.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Button.h"

class TXDirectDrawSurface;
class TDC_Dlg_Message;
class TDC_Dlg_Progress;
class TDC_Dlg_Report_Frame;
class TDC_Dlg_List_Filter_Select;
class TDC_Dlg_List_Column_Select;
class TDC_Dlg_General_Option_List;
class TDC_Dlg_Load_Save_Generic;
class TDC_Dlg_Weapons_Grid;
class TDC_Dlg_Create_Custom_Layout;
class TDC_Popup_Menu;
class TEmpire;
class TRace;
class TLongintList;
class TbyteList;
class TConstruction_Queue;

// One row record of a list window.
using TRow_Record = std::array<std::int32_t, 48>;

// What the load/save dialog answers: kinds 3 and 4 give an empire and a
// race, kinds 5 and 6 a list of names.
struct TLoad_Save_Result {
  std::int32_t Kind = 0;
  bool Accepted = false;
  std::string File_Name;
  TEmpire* Empire = nullptr;
  const std::vector<std::string>* Names = nullptr;
  TRace* Race = nullptr;
};

// The seven values handed to the custom layout dialog unchanged.
struct TCustom_Layout_Request {
  std::int32_t Value = 0;
  std::vector<std::string>* Names = nullptr;
  std::int32_t Value_1 = 0, Value_2 = 0, Value_3 = 0;
  TLongintList* Ids = nullptr;
  TbyteList* Bytes = nullptr;
};

class TDC_Dlg_Base_Main : public TDisplay_Class {
 public:
  static constexpr int Open_Sound = 15, Close_Sound = 16;
  static constexpr int Panel_Count = 20;
  static constexpr std::int32_t Extension_Top = 720;
  static constexpr std::int32_t Bottom_Top = 729, OK_Left = 816, Cancel_Left = 918,
                                Cancel_Alone_Left = 867;
  static constexpr std::int32_t Panel_Left = 805, Panel_Top = 20, Panel_Step = 35;
  static constexpr std::int32_t Title_Centre_X = 155, Title_Centre_Y = 12;
  static constexpr int Title_Font = 4;
  static constexpr std::int32_t Title_Fit_Width = 160;
  static constexpr int Command_Group = 2;
  static constexpr int Debug_Command = 152;
  static constexpr std::int32_t Row_Capacity_Step = 20;
  static constexpr const char* OK_Name = "Dlg Base Main Button OK";
  static constexpr const char* Cancel_Name = "Dlg Base Main Button Cancel/Close";
  static constexpr const char* Panel_Name_Stem = "TDC_Dlg_Base_Main.Panel Button ";
  static constexpr const char* Message_Name = "Dlg Message";
  static constexpr const char* Progress_Name = "Dlg Base Main Progress";
  static constexpr const char* Load_Save_Name = "Dlg Load Save Generic";
  static constexpr const char* Filter_Name = "Dlg List Filter Select";
  static constexpr const char* Column_Name = "Dlg List Column Select";
  static constexpr const char* General_Options_Name = "Dlg General Option List";
  static constexpr const char* Weapons_Grid_Name = "Dlg Weapons Grid";
  static constexpr const char* Custom_Layout_Name = "Dlg Create Custom Layout";
  static constexpr std::array<const char*, 4> Report_Frame_Names{
      "", "Dlg Report Frame", "Dlg Report Frame 3", "Dlg Report Frame 4"};

  TDC_Dlg_Base_Main(TXDirectX* direct_x, THost_Form* main_form, bool covers_main_screen);
  // Frees every child window it still holds.
  ~TDC_Dlg_Base_Main() override;

  // ==== Overridden operations ====
  std::int32_t Get_Width() override { return f_window_width; }
  std::int32_t Get_Height() override { return f_window_height; }
  bool Load_Surfaces() override;
  void Kill_Child_Control(const std::string& name) override;
  void Handle_Mouse_Move(std::uint8_t, std::int32_t, std::int32_t) override {}
  void Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t, std::int32_t) override {}
  void Handle_Mouse_Up(std::int32_t, std::uint8_t, std::int32_t, std::int32_t, bool) override {}
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Draw_Control() override;
  void Position_Children() override;
  void Added_To_Parent() override;

  // ==== New operations: the hooks of the descendants ====
  virtual void Set_Close_Result(std::int32_t) {}
  virtual void Panel_Button_Clicked(std::int32_t) {}
  virtual void Panel_Button_Value_Changed(std::int32_t, std::uint8_t, bool, bool, std::int32_t) {}
  virtual std::int32_t Get_Panel_Button_Value(std::int32_t) { return 0; }
  virtual void Closing() {}
  virtual void Draw_Contents() {}
  virtual bool Execute_Key_Command(int) { return false; }
  virtual void Position_Contents() {}
  virtual bool Validate_Input() { return true; }
  virtual bool Apply_Changes() { return true; }
  virtual void Apply_Help_Option(bool) {}
  virtual void Load_Save_File_Chosen(const TLoad_Save_Result&) {}
  virtual void List_Option_Chosen(std::int32_t) {}
  virtual void Custom_Layout_Created(std::int32_t, std::int32_t) {}
  virtual void General_Options_Closed() {}
  virtual void Message_Input_Result(std::int32_t, std::uint8_t, const std::string&) {}
  virtual void Message_Question_Result(std::int32_t, std::uint8_t) {}
  virtual void Enable_All_Controls(bool enable);

  // ==== Frame ====
  void Set_Window_Size(std::int32_t width, std::int32_t height);
  void Apply_Screen_Height();
  void Set_Title(const std::string& title);
  void Set_Title_Bar_Help(std::int32_t kind, std::int32_t section, std::int32_t index,
                          const std::string& text, std::int32_t extra);
  bool Load_Background(const std::string& file_name, const std::string& prefix);
  bool Load_List_Extension(const std::string& file_name);

  // ==== Bottom buttons (1 OK, 2 Cancel/Close) ====
  void Setup_OK_Cancel_Buttons(const std::string& ok_caption, bool ok_visible,
                               std::int32_t ok_result, const std::string& cancel_caption,
                               bool cancel_visible, std::int32_t cancel_result);
  void Set_Bottom_Button_Help(std::int32_t button, std::int32_t kind, std::int32_t section,
                              std::int32_t index, const std::string& text, std::int32_t extra);
  void Press_Bottom_Button(const std::string& name);
  void Set_Bottom_Buttons_Enabled(bool enabled, bool plain_when_disabled);
  void Set_Ignore_Enter(bool flag) { f_ignore_enter = flag; }

  // ==== Panel buttons 1..20 ====
  void Setup_Panel_Button(std::int32_t number, bool enabled, const std::string& caption,
                          std::int32_t kind, std::int32_t group, bool checked);
  void Reset_Panel_Button(std::int32_t number);
  void Reset_All_Panel_Buttons();
  void Hide_Panel_Buttons_1_To_7();
  void Hide_Panel_Buttons_1_To_9();
  void Set_Panel_Button_Help(std::int32_t number, std::int32_t kind, std::int32_t section,
                             std::int32_t index, const std::string& text, std::int32_t extra);
  void Set_Panel_Button_Caption(std::int32_t number, const std::string& caption);
  void Enable_Panel_Button(std::int32_t number, bool enabled);
  void Set_Panel_Buttons_Enabled(bool enabled, bool plain_when_disabled);
  bool Panel_Button_Is_Checked(std::int32_t number) const;
  void Set_Panel_Button_Checked(std::int32_t number, bool checked);
  static std::int32_t Get_Panel_Button_Number(const std::string& name);
  TDC_Panel_Button* Panel_Button(std::int32_t number) const;

  // ==== Messages and child dialogs ====
  void Show_Message(const std::string& title, const std::string& text);
  void Show_Input_Message(const std::string& title, const std::string& text,
                          const std::string& label, const std::string& initial_text,
                          std::int32_t value, bool masked, std::uint8_t ok_value);
  void Show_Question_Message(const std::string& title, const std::string& text, std::int32_t value,
                             std::uint8_t ok_value);
  TDC_Dlg_Progress* Begin_Progress(bool redraw_every_step, bool redraw_every_10_points);
  void End_Progress();
  void Open_Load_Save_Dlg(std::int32_t kind, TEmpire* empire, TRace* race);
  void Open_List_Filter_Select(std::int32_t list_type);
  void Open_List_Column_Select(std::int32_t list_type, bool own_layout_selected);
  void Open_Report_Frame(const TReport_Request& request);
  void Open_General_Option_List(std::uint8_t kind, TConstruction_Queue* queue);
  void Open_Weapons_Grid();
  void Weapons_Grid_Opened() {}
  void Open_Custom_Layout_Dlg(const TCustom_Layout_Request& request);
  void Disable_Controls_For_Child();
  void Restore_Controls_After_Child();

  // ==== Row records and list layouts ====
  void Clear_Row_Records();
  std::int32_t Add_Row_Record(const TRow_Record& record);
  bool Get_Row_Record(std::int32_t position, TRow_Record& record) const;
  std::int32_t Add_Own_Layouts_To_Menu(std::int32_t list_kind, TDC_Popup_Menu& menu,
                                       std::int32_t first_id);
  void Next_List_Layout(std::int32_t list_kind, std::int32_t built_in_count);

  // ==== Fields ====
  std::unique_ptr<TXDirectDrawSurface> f_background;
  std::unique_ptr<TXDirectDrawSurface> f_list_extension;
  std::string f_background_file, f_list_extension_file;
  std::array<std::unique_ptr<TDC_Text_Button>, 3> f_bottom_buttons;                // 1..2
  std::array<std::unique_ptr<TDC_Panel_Button>, Panel_Count + 1> f_panel_buttons;  // 1..20
  std::array<std::int32_t, Panel_Count + 1> f_panel_kinds{};
  std::array<std::int32_t, Panel_Count + 1> f_panel_groups{};
  std::int32_t f_close_result = 0;
  std::string f_title;
  std::string f_picture_prefix;
  std::int32_t f_progress_users = 0;
  std::int32_t f_title_font_height = 0, f_title_width = 0, f_title_height = 0;
  std::int32_t f_window_width = 1024, f_window_height = 768;
  std::int32_t f_extra_list_height = 0;
  std::array<std::int32_t, 3> f_bottom_results{};  // 1..2
  std::unique_ptr<TDC_Dlg_Message> f_message_box;
  std::unique_ptr<TDC_Dlg_Progress> f_progress;
  std::unique_ptr<TDC_Dlg_Load_Save_Generic> f_load_save_dlg;
  std::unique_ptr<TDC_Dlg_List_Filter_Select> f_filter_dlg;
  std::unique_ptr<TDC_Dlg_List_Column_Select> f_column_dlg;
  std::array<std::unique_ptr<TDC_Dlg_Report_Frame>, 4> f_report_frames;  // 1..3
  std::unique_ptr<TDC_Dlg_General_Option_List> f_general_options_dlg;
  std::unique_ptr<TDC_Dlg_Weapons_Grid> f_weapons_grid;
  std::unique_ptr<TDC_Dlg_Create_Custom_Layout> f_custom_layout_dlg;
  std::deque<std::string> f_pending_titles, f_pending_texts;
  std::int32_t f_row_record_count = 0, f_row_record_capacity = 0;
  std::vector<TRow_Record> f_row_records;  // positions 1..count
  bool f_covers_main_screen = false;
  std::int32_t f_disable_depth = 0;
  std::vector<std::uint8_t> f_enabled_kinds, f_enabled_numbers;
  bool f_ignore_enter = false;
  bool f_validate_on_close = false;

 protected:
  // Adds a modal child window centred on layer 1, then disables the buttons.
  void Open_Modal_Child(TDisplay_Class& child, const std::string& name);
  // Queues the text in that main font so that it ends at the right edge.
  void Add_Text_To_Draw_Right(std::int32_t font, std::int32_t right, std::int32_t y,
                              const std::string& text);

 private:
  void Bottom_Button_Clicked(const std::string& name);
  void Panel_Clicked(const std::string& name);
  void Open_Message_Box(const std::string& title, const std::string& text, const std::string& label,
                        const std::string& initial_text, std::uint8_t kind, std::uint8_t ok_value,
                        std::int32_t value, bool masked);
  void Measure_Title();
  bool Reload_Window_Surface(std::unique_ptr<TXDirectDrawSurface>& surface, const std::string& file,
                             const std::string& suffix);
  // The picture of a kind 3, 4 or 5 button in either state; -1 for others.
  static std::int32_t Marker_Picture(std::int32_t kind, bool checked);
  void Apply_Group_Rule(std::int32_t number, bool became_checked);
};

// The chosen layout of list kind 1..5 in the options; nullptr for others.
std::uint16_t* List_Layout_Value(std::int32_t list_kind);
