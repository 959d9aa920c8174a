// TDC_Main: the main screen. One top-level drawn window over the whole
// output that holds the five panels, the popup menu, up to three progress
// windows and at most one open window of each kind; works in one of sixteen
// display modes that decide what shows, what its page and 3-D passes draw
// and what its per-frame work does; opens windows by name and reads their
// answers when they close; and offers the game its message boxes, progress
// bars, busy state and status messages.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Host_Interface.h"
#include "game/form/FrmMain.h"
#include "game/main/DC_Main_Combat_Display.h"
#include "game/main/DC_Main_Input.h"
#include "game/main/DC_Main_Window_Table.h"
#include "game/main/Order_Entry.h"
#include "game/main/Selection_Cycling.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/Display_Class.h"
#include "ui/windows/setup/DC_Dlg_Tutorial.h"
#include "ui/windows/setup/General_Selection.h"

class TDC_Main_Status_Bar;
class TDC_Main_Button_Panel;
class TDC_Main_Quadrant_Map;
class TDC_Main_Ship_List;
class TDC_Main_Orders_Panel;
class TDC_Main_Panel;
class TDC_Popup_Menu;
class TDC_Dlg_Progress;
class TDC_Dlg_List;
class TDC_Dlg_Selection_List;
class TDC_Dlg_Selection_List_Description;
class TEmpire;
class TPlayer_Placement_Driver;
struct TLoad_Result;
class TOrder_Entry;
class TOrder_Entry_Screen;

// One opening that waits for the message box to close: kind 1 a message
// (its title, text, message kind, OK and Close values, and for a question
// with a callback its tag and callbacks), kind 2 a window by name (Title).
struct TDC_Main_Queue_Entry {
  std::uint8_t Kind = 0;
  std::string Title, Text;
  std::uint8_t Flag1 = 0, Flag2 = 0, Flag3 = 0;
  std::int32_t Tag = 0;
  TDC_Dlg_Message::TAnswer_Method Method;
  TDC_Dlg_Message::TAnswer_Procedure Procedure = nullptr;
};

// The visible flags of status bar, button panel, quadrant map, sector list
// and orders panel, saved while a full-screen window covers the screen.
using TDC_Main_Panel_Flags = std::array<bool, 5>;

// The five counts the end-of-turn warning names.
struct TEnd_Turn_Counts {
  std::int32_t Research = 0, Intelligence = 0, Proposals = 0, Objects = 0, Fleets = 0;
};
// The counts for an empire: unallocated research and intelligence percent
// (no research left when every technology is known), open proposals less
// the replies already given, and the objects and fleets awaiting orders.
TEnd_Turn_Counts Empire_End_Turn_Counts(TEmpire& empire);
// The warning's lines: the greeting with the ruler's name when there is an
// empire, the list of positive counts, then the question.
std::vector<std::string> End_Turn_Warning_Lines(bool has_empire, const std::string& ruler,
                                                const TEnd_Turn_Counts& counts);

// The clocks the per-frame work drives, each skipped while unset; the
// screen starts with the game's own.
struct TDC_Main_Clocks {
  std::function<void(double)> System_View, Orders, Replay, Music, Help, Generation, Placement,
      Transfer;
  // One background combat step; false once the combat has ended.
  std::function<bool(double)> Background_Combat;
  std::function<void()> State_Machine, Delete_Marked_Objects;
};
TDC_Main_Clocks Game_Clocks();

// A staged job's steps within one frame: its clock with the frame's elapsed
// time, then again with the time of one step while the job runs and the
// frame's budget of wall time (milliseconds) lasts. The job, not the frame
// rate, sets how long it takes; the frame still comes within its budget
// (and one step).
void Run_Staged_Steps(const std::function<void(double)>& clock,
                      const std::function<bool()>& running, double elapsed, double step_ms,
                      double budget_ms);

// What the page and the 3-D pass draw in a display mode.
enum class TDC_Main_Page {
  Nothing,
  System_View,         // the system-view page when the panels are shown
  Progress_Wait,       // the progress bars and the wait text
  Progress_Computer,   // the progress bars and the computer player's text
  Sector_View_Space,   // the system-view page; the picked piece follows at height 0
  Sector_View_Ground,  // the same, the piece keeping its height
  Space_Combat_Page,
  Ground_Combat_Page
};
enum class TDC_Main_Scene {
  Nothing,
  System,             // the shown system, depth-sorted
  Space_Sector_View,  // the space combat scene with the picked piece
  Ground_Sector_View,
  Space_Combat,
  Ground_Combat
};
TDC_Main_Page Page_Of_Mode(std::int32_t mode);
// Where the system-view page's right-hand lines under the status bar go,
// each 14 pixels below the last line drawn (16 below the note line); the
// system line is at bottom + 2.
struct TSystem_Page_Rows {
  std::int32_t Avoided = 0, Note = 0, Sector = 0;
};
TSystem_Page_Rows System_Page_Rows(std::int32_t bottom, bool avoided, bool note);
TDC_Main_Scene Scene_Of_Mode(std::int32_t mode);

// The empire options the main screen reads.
bool Warns_Before_Turn_Ends(const TEmpire& empire);
bool Shows_Sector_Under_Mouse(const TEmpire& empire);
bool Shows_System_Information(const TEmpire& empire);
bool Has_View_Lock(const TEmpire& empire);

// What the load window's answer value holds: bits for a game loaded, one
// written as a turn file and one written as an autosave.
inline constexpr std::int32_t Load_Flag_Loaded = 1, Load_Flag_Turn_File = 2, Load_Flag_Autosave = 4;

class TDC_Main : public TDisplay_Class, public TMain_Screen, public TOrder_Entry_Screen {
 public:
  static constexpr std::int32_t Progress_Slots = 3;
  static constexpr std::int32_t Bar_Columns = 654;
  static constexpr std::int32_t System_Info_Wrap_Width = 300;

  // The screen on the framework; form (may be null) is asked to close the
  // program. The start menu is asked for at the end.
  TDC_Main(TXDirectX* direct_x, THost_Form* main_form, TFrm_Main* form);
  ~TDC_Main() override;

  // ==== The control tree's operations ====
  std::int32_t Get_Width() override;
  std::int32_t Get_Height() override;
  void Kill_Child_Control(const std::string& child_name) override;
  void Handle_Mouse_Move(std::uint8_t, std::int32_t, std::int32_t) override {}
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Handle_Mouse_Wheel(std::uint8_t shift, std::int32_t wheel_delta, std::int32_t x,
                          std::int32_t y) override;
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Handle_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x, std::int32_t y,
                       bool over_child) override;
  void Draw_Control() override;
  void Draw_3D_Objects() override;
  void Position_Children() override {}
  void Timer_Step(double elapsed) override;

  // ==== What the main form asks ====
  int Display_Mode() const override { return f_display_mode; }
  bool Full_Screen_Window() const override { return f_full_screen_window; }
  void Timer(double elapsed_ms) override { TimerFired(elapsed_ms); }
  void Draw_Objects() override { DrawObjects(); }
  void Drawpage() override { TDisplay_Class::Drawpage(); }
  bool Popup_Menu_Shown() const override { return f_popup_menu_shown; }
  void Draw_Popup_Menu_Backdrop() override;
  void Draw_Popup_Menu_Page() override;
  bool Restore_Surfaces() override { return Restore_Surfaces_Tree(); }
  void Mouse_Down(int button, std::uint8_t shift, int x, int y) override;
  void Mouse_Up(int button, std::uint8_t shift, int x, int y) override;
  void Mouse_Move(std::uint8_t shift, int x, int y) override;
  bool Mouse_Wheel(std::uint8_t shift, int delta, int x, int y) override;
  void Mouse_Double_Click(int x, int y) override;
  void Key_Down(std::uint16_t key, std::uint8_t shift) override;
  void Key_Press(std::uint8_t character) override;
  // A click on a zoomable picture: the zoom window with its file.
  void Open_Zoom(const std::string& picture_file) override;

  // ==== Structure and modes ====
  void Set_Display_Mode(std::int32_t mode);
  void Apply_Panel_Visibility(bool show);
  // The help filter handed to the control tree.
  void Show_Help(const std::string& name, const std::string& parent_name, std::int32_t kind,
                 std::int32_t section, std::int32_t index, const std::string& text,
                 std::int32_t extra, std::int32_t left, std::int32_t top, std::int32_t width,
                 std::int32_t height, TXDirectX* direct_x);
  // Whether Show_Help passes a control's help on while the screen is busy.
  static bool Help_Shown_While_Busy(const std::string& name, const std::string& parent_name);
  void Close_Start_Menu(const std::string& name);
  void Free_Dialogs();
  // The five panels, nullptr for one that is missing.
  TDC_Main_Panel* Panel(int n) const;  // 1 status bar .. 5 orders panel

  // ==== Page steps ====
  void Draw_Progress_Bars();
  void Draw_System_View_Page();

  // ==== Windows by name ====
  // The launchers answer whether the window is open afterwards (or waits in
  // the queue to open); a name with no window class leaves the screen as it
  // was and says so in a message box.
  bool Launch_Dlg(const std::string& name);
  // The window of a name when it is open (Load and Save share one).
  TDisplay_Class* Open_Window(const std::string& name) const;
  bool Window_Open(const std::string& name) const { return Open_Window(name) != nullptr; }
  bool Launch_Load_Save_Generic_Dlg(std::int32_t file_kind, std::int32_t empire, std::int32_t race);
  bool Launch_Network_Login_Dlg(bool from_game_menu);
  // The login window in a mode (1 the current player, 2 a choice of player,
  // 3 and 4 the network modes) for a player.
  bool Launch_Login_Dlg(std::int32_t mode, std::int32_t player);
  // A window of the table opened with its launcher's values.
  bool Launch_Dlg_With(const std::string& name, const TDC_Main_Window_Opening& opening);
  // Shows the report in the open report frame, or opens one for it.
  void Launch_Report_Frame_Dlg(const TReport_Request& request);
  bool Has_Text_Entry_Dlg() const;
  // The message box that says a window or a part of the game is not in this
  // version.
  void Show_Not_In_This_Version();

  // The windows under the zoom window take input again.
  void Zoom_Closed();

  // ==== The tutorial beside play ====
  // Opens the tutorial window (at the screen's top right, not modal) on the
  // running scenario's page, or shows that page in the open one.
  void Show_Tutorial(std::int32_t page);
  // Keeps the page shown as the scenario's page and frees the window; false
  // when it was not open.
  bool Close_Tutorial();

  // ==== Closing ====
  void Show_Next_Queued();
  void Message_Answered(std::int32_t tag, std::uint8_t kind, const std::string& text,
                        std::uint8_t result);
  void Clear_Scenario();
  // The main form is asked to close: the program ends.
  void Request_Program_Close();

  // ==== Messages and lists ====
  void Show_Message(const std::string& title, const std::string& text, std::uint8_t kind,
                    std::uint8_t ok_value, std::uint8_t close_value);
  void Show_Message_With_Callback(const std::string& title, const std::string& text,
                                  std::uint8_t kind, std::int32_t tag,
                                  TDC_Dlg_Message::TAnswer_Method callback);
  void Show_Message_With_Procedure(const std::string& title, const std::string& text,
                                   std::uint8_t kind, std::int32_t tag,
                                   TDC_Dlg_Message::TAnswer_Procedure procedure);
  // A masked box shows what is typed as stars (passwords).
  void Show_Input_Message(const std::string& title, const std::string& text,
                          const std::string& extra, const std::string& initial,
                          std::uint8_t ok_value, std::uint8_t close_value, std::int32_t tag,
                          bool masked = false);
  void Show_Simple_Input_Message(const std::string& title, const std::string& text,
                                 const std::string& extra, const std::string& initial,
                                 std::uint8_t ok_value);
  void Show_Two_Button_Message(const std::string& title, const std::string& text, std::int32_t tag,
                               std::uint8_t ok_value);
  void Show_List(const std::string& title, const std::vector<std::string>& lines);
  void Show_Selection_List(const std::string& title, const std::vector<std::string>& lines,
                           std::int32_t selection_kind);
  void Show_Selection_List_Description(const std::string& title,
                                       const std::vector<std::string>& lines,
                                       const std::vector<std::string>& descriptions,
                                       std::int32_t selection_kind);

  // ==== Progress ====
  TDC_Dlg_Progress* Open_Progress(bool redraw_always, bool redraw_by_tens);
  void Close_Progress(TDC_Dlg_Progress* window);
  static std::string Get_Progress_Name(std::int32_t slot);
  void Set_Movement_Progress(std::int32_t value) { f_movement_progress = value; }
  void Set_Combat_Progress(std::int32_t value) { f_combat_progress = value; }
  void Set_End_Of_Turn_Progress(std::int32_t value) { f_end_of_turn_progress = value; }

  // ==== Busy state and panels ====
  bool Is_Busy() const { return f_busy_forced ? f_busy_forced_value : f_busy; }
  void Set_Busy(bool busy);
  void Set_Busy_Flag(bool busy) { f_busy = busy; }
  void Force_Busy(bool force, bool value);
  void Show_Panels(bool shown);
  void Hide_Panels_For_Window();
  void Restore_Panels_After_Window();
  void Update_Mouse_Pointer();

  // ==== Status messages, waypoints and avoided places ====
  void Add_Status_Message(const std::string& text, std::uint32_t rgb);
  void Add_Waypoint(int number);
  void Toggle_Avoided_Sector(std::int32_t system_id, std::int32_t sector) override;
  void Toggle_Avoided_System() override;

  // ==== End of the turn ====
  void Request_End_Turn();
  void Show_End_Turn_Warning();
  bool End_Turn(bool first_turn, bool with_sound = true);

  // ==== New game, loading and login ====
  using TGeneration_Done = std::function<void(bool success)>;
  // A game of the empire folder against computer empires.
  void Perform_Quick_Start(const std::string& empire_folder);
  void Start_Tutorial();
  void Quick_Start_Done(bool success);
  // The set-up window's empires with computer empires added.
  void Perform_Game_Setup_Start();
  // The computer empires the game options ask for (the progress moves to
  // half-way between the two kinds); false when not all of them came.
  bool Add_Setup_Computer_Empires(TDC_Dlg_Progress* progress = nullptr);
  void Game_Setup_Done(bool success);
  // The galaxy (made anew when generate is set) and the players' places,
  // clocked by the frame work, then the first turn unless keep_turn.
  void Start_Galaxy_Generation(bool generate, bool keep_turn, TGeneration_Done done);
  void Galaxy_Generated(bool success, TDC_Dlg_Progress* progress);
  void Players_Placed(bool success, TDC_Dlg_Progress* progress);
  // One frame of the player placement while one runs.
  void Placement_Timer(double elapsed);
  bool Placement_Running() const;
  void Load_Last_Saved_Game();
  // How play resumes after a game was loaded on screen.
  void Continue_After_Load(const TLoad_Result& result);
  void Network_Load_Answer(bool host);
  // The login window chose the player (0 nobody at this machine).
  void Login_Done(bool ok, std::int32_t player);

  // ==== Combat and sector views ====
  void Set_To_Combat_Mode(std::int32_t replay_id, bool simulated, std::int32_t system_id,
                          std::int32_t sector);
  void Turn_Off_Combat_Mode();
  void Set_To_Ground_Combat_Mode(std::int32_t replay_id, std::int32_t planet_id, bool simulated);
  void Turn_Off_Ground_Combat_Mode();
  void Toggle_Space_Sector_View(bool simulated, std::int32_t planet_id = 0);
  void Toggle_Ground_Sector_View(bool simulated, std::int32_t planet_id);
  void Replay_Space_Combat(std::int32_t log_id) { Set_To_Combat_Mode(log_id, false, 0, 0); }
  void Replay_Ground_Combat(std::int32_t log_id) { Set_To_Ground_Combat_Mode(log_id, 0, false); }
  void Fight_Simulated_Space_Combat(bool strategic);
  void Fight_Simulated_Ground_Combat(bool strategic);
  void View_Simulator_Space_Sector();
  void View_Simulator_Ground_Sector();
  void Return_To_Space_Simulator();
  void Return_To_Ground_Simulator();
  // The designs window's simulator request 2 to 7.
  void Designs_Simulation_Requested(std::int32_t request);
  void Add_Ground_Combat_Shown(std::int32_t planet_id);
  bool Was_Ground_Combat_Shown(std::int32_t planet_id) const;
  void Clear_Ground_Combats_Shown() { f_ground_combats_shown.clear(); }
  void Show_Ground_Combat_Start(std::int32_t planet_id);
  void Set_Background_Combat_Running(bool running) { f_background_combat_running = running; }
  // A combat mode (7 to 12) or the strategic combat window.
  bool Is_In_Combat() const;
  bool Can_Show_Combat(bool ground) const { return f_combat_display->Can_Show(ground); }
  // A shown combat has ended: its end dialog, or, while none is registered,
  // the combat display is left after the frame's step.
  void Launch_Combat_Ended_Dlg(std::int32_t planet_id);
  // What the combat start dialog chose (1 strategic, 2 on screen in space,
  // 3 on the ground) for its planet, system and sector.
  void Combat_Start_Chosen(std::int32_t way, std::int32_t planet_id, std::int32_t system_id,
                           std::int32_t sector);
  void Space_Combat_Frame_Move() override;
  void Ground_Combat_Frame_Move() override;
  // Sector views: the picked piece goes where the mouse points on the plane.
  void Picked_Piece_Follows_Mouse();
  // Where the combat overlay goes on this screen.
  TCombat_Overlay_Frame Combat_Overlay_Frame();
  // ==== Sector list and orders panel ====
  // The deferred requests of the sector list; nothing without it.
  void Ship_List_Reload();
  void Ship_List_Select(std::int32_t object_id, std::int32_t fleet_id);
  // The sector list's selection: item kinds (19 object, 29 fleet) and ids.
  void Get_Selected_Items(std::vector<std::uint8_t>& kinds, std::vector<std::int32_t>& ids) const;
  // The order being entered for the selection, and the stepping to the
  // next or previous vehicle needing orders, fleet or colony.
  TOrder_Entry& Order_Entry() { return *f_order_entry; }
  TSelection_Cycling& Selection_Cycling() { return f_selection_cycling; }

  // ==== Keys and the view ====
  void Do_System_View_Command(int command);
  void Do_Replay_Command(int command);
  void Do_Sector_View_Command(int command);
  void Do_Space_Combat_Command(int command);
  void Do_Ground_Combat_Command(int command);
  // Runs the typed cheat code and empties the typed text.
  void Apply_Cheat_Code();
  void Reset_View();
  void Set_View_Lock(bool locked);
  void Clamp_System_View();
  void Clamp_Space_Combat_View();
  void Clamp_Ground_Combat_View();

  // ==== Order entry ====
  void Start_Order(std::uint8_t kind, std::int32_t value);
  void Start_Order_With_Values(std::uint8_t kind, std::int32_t value, std::int32_t system,
                               std::int32_t sector);
  TSelected_Items Get_Selected_Items() override;
  void Clear_Pending_Input() override;
  void Get_Target_Sector_For_Order(const std::string& prompt) override;
  void Get_Target_ID_For_Order(const std::string& title, const TLongintList& ids,
                               std::int32_t value_1, std::int32_t value_2, int mode) override;
  void Get_Cargo_Type_For_Order(const TSelected_Items& items) override;
  void Get_Unit_Type_For_Order(int mode) override;
  void Get_Attack_Type_For_Order() override;
  void Launch_Window_For_Selected_List_Order(std::uint8_t kind, std::int32_t system,
                                             std::int32_t sector, std::int32_t target) override;
  void Ship_List_Refresh() override;
  void Ask_Yes_No_For_Order(const std::string& title, const std::string& text, std::int32_t tag,
                            std::uint8_t ok_value) override;
  void Ask_Choice_For_Order(const std::string& title, const std::string& text, std::int32_t tag,
                            std::uint8_t ok_value) override;
  // A two-way choice that awaits the given input.
  void Ask_Choice(const std::string& title, const std::string& text, std::int32_t tag,
                  std::uint8_t ok_value, std::int32_t pending_input);
  void Get_Text_For_Order(const std::string& title, const std::string& text,
                          const std::string& extra, const std::string& initial) override;
  void Get_Options_For_Order(std::int32_t object, std::int32_t kind,
                             const std::string& title) override;
  void Get_Conversion_For_Order(std::int32_t object, const std::string& title) override;
  void Choose_Fleet_For_Order() override;
  void Choose_Fleet_Group(std::int32_t fleet) override;
  void Choose_Fleet_Group_For_Stratagem(std::int32_t fleet) override;
  void Show_Order_Message(const std::string& title, const std::string& text) override;
  void Launch_Order_Window(const std::string& name,
                           const std::vector<std::int32_t>& values) override;
  void Choose_Formation(std::int32_t fleet, std::int32_t group, bool first_mode);
  void Choose_Stratagem(std::int32_t fleet, std::int32_t group, bool first_mode);
  void Choose_Combat_Run_Time();
  // A combat command's yes or no question; the answer goes to the given
  // call (no when the question cannot be shown).
  void Ask_Combat_Confirmation(const std::string& title, const std::string& text,
                               std::function<void(bool yes)> answer);
  // The space combat's commanding of pieces, with the orders panel
  // following its selection.
  void Install_Space_Combat();
  // ---- The answers, each handed to order entry after the awaited input
  // is cleared ----
  void Set_Order_Target_Location(std::int32_t system, std::int32_t sector);
  void Set_Order_Target_Object(std::int32_t id);
  void Set_Order_Edit_Text(const std::string& text);
  void Set_Order_OK_Value(bool accepted);
  void Set_Order_Yes_No_Value(bool yes, bool no);
  void Set_Order_Option_List_Items(std::int32_t object, const TLongintList& ids);
  void Set_Order_Convert_Resources(const std::vector<std::int32_t>& from,
                                   const std::vector<std::int32_t>& to,
                                   const std::vector<std::int32_t>& given,
                                   const std::vector<std::int32_t>& received);
  void Selection_List_Closed(bool ok, const std::string& text, std::int32_t kind,
                             std::int32_t entry);
  void General_Selection_Done(std::int32_t kind, const std::string& name, bool ok,
                              const std::string& text, std::int32_t id);
  // Hands the launcher's answer to General_Selection_Done.
  TGeneral_Selection_Callback General_Selection_Answer();
  // What an order window of the table answered, to be acted on once it is
  // freed; empty for other windows. The windows answer through their
  // answer values: the object selection its chosen id first; the general
  // selection 2 for OK and its chosen text; the option list 2 for OK, then
  // the object, the count of ticked ids and the ids; the conversion window
  // 2 for OK, then the count of rows and four values a row.
  std::function<void()> Order_Window_Answer(const std::string& name, TDisplay_Class& window);

  // ==== Popup menu ====
  void Show_Popup_Menu(std::int32_t x, std::int32_t y, std::int32_t sector);
  void Popup_Menu_Chosen(std::int32_t type, std::int32_t id);

  // ==== Per frame ====
  void Update_Status_Messages(double elapsed);
  void Fade_Status_Messages();
  void Edge_Scroll(double elapsed);

  // ==== Fields ====
  std::int32_t f_pending_input = 0;
  std::unique_ptr<TOrder_Entry> f_order_entry;
  TSelection_Cycling f_selection_cycling;
  TDC_Main_Panel_Links f_panels;
  std::unique_ptr<TMain_Screen_Combat> f_combat = std::make_unique<TMain_Screen_Combat>();
  // What the open selection list is about: a fleet and a group (0 the
  // whole fleet).
  std::int32_t f_selection_fleet = 0, f_selection_value = 0;
  // The kind of the general selection last opened (19, 24 or 28).
  std::string f_order_prompt;
  std::unique_ptr<TDC_Main_Status_Bar> f_status_bar;
  std::unique_ptr<TDC_Main_Button_Panel> f_button_panel;
  std::unique_ptr<TDC_Main_Quadrant_Map> f_quadrant_map;
  std::unique_ptr<TDC_Main_Ship_List> f_ship_list;
  std::unique_ptr<TDC_Main_Orders_Panel> f_orders_panel;
  std::unique_ptr<TDC_Popup_Menu> f_popup_menu;
  std::array<std::unique_ptr<TDC_Dlg_Progress>, Progress_Slots + 1> f_dlg_progress_slots;
  std::unique_ptr<TDC_Dlg_Message> f_dlg_message;
  std::unique_ptr<TDC_Dlg_List> f_dlg_list;
  std::unique_ptr<TDC_Dlg_Tutorial> f_dlg_tutorial;
  // The windows disabled while the zoom window is open over them.
  std::vector<std::string> f_waiting_for_zoom;
  std::unique_ptr<TDC_Dlg_Selection_List> f_dlg_selection_list;
  std::unique_ptr<TDC_Dlg_Selection_List_Description> f_dlg_selection_list_description;
  std::int32_t f_selection_kind = 0, f_selection_description_kind = 0;
  // The other windows, one per field name ("Dlg Load Game" holds Save too).
  std::map<std::string, std::unique_ptr<TDisplay_Class>> f_windows;
  bool f_load_from_start_menu = false;
  std::int32_t f_popup_sector = 0;
  bool f_panels_shown = false;
  std::int32_t f_display_mode = 0;
  std::int32_t f_wait_text = 0;
  bool f_popup_menu_shown = false;
  bool f_busy = false;
  bool f_busy_forced = false;
  bool f_busy_forced_value = false;
  bool f_full_screen_window = false;
  std::int32_t f_panel_stack_top = 0;
  std::vector<TDC_Main_Panel_Flags> f_panel_stack;  // entries 1..top at 0..top-1
  std::vector<TDC_Main_Queue_Entry> f_queue;
  std::vector<std::string> f_status_messages;
  std::vector<std::uint32_t> f_status_message_colors;  // 0x00RRGGBB
  double f_status_message_timer = 0;
  bool f_cheat_entry = false;
  std::string f_cheat_text;
  std::int32_t f_placement_piece = 0;
  std::int32_t f_system_info_count = 0;
  std::int32_t f_system_info_system = 0;
  std::int32_t f_system_info_viewer = 0;  // twice the player, plus 1 when explored
  std::vector<std::string> f_system_info_lines;
  std::vector<std::uint8_t> f_system_info_first;
  std::vector<std::string> f_system_info_texts;
  std::int32_t f_movement_progress = -1;
  std::int32_t f_combat_progress = -1;
  std::int32_t f_end_of_turn_progress = -1;
  bool f_background_combat_running = false;
  // The progress window the game flow keeps open between players and
  // during the host processing.
  TDC_Dlg_Progress* f_flow_progress = nullptr;

  // The generation run: its callback (kept after the call until the next
  // run), whether it keeps the turn, the quick start's progress window and
  // the player placement the frame work clocks.
  TGeneration_Done f_generation_done;
  bool f_generation_keep_turn = false;
  TDC_Dlg_Progress* f_dlg_progress = nullptr;
  std::unique_ptr<TPlayer_Placement_Driver> f_placement_driver;

  // What a combat display or sector view saved on entry and gives back.
  TView_Values f_saved_view;
  std::uint8_t f_saved_setting = 4;
  std::int32_t f_saved_seed = 0, f_saved_system = 0, f_saved_sector = 0;
  std::int32_t f_return_display_mode = 0;
  std::vector<std::int32_t> f_ground_combats_shown;  // planet ids
  // The combat side's values, scenes and pieces; refuses every entry until
  // the combat display is installed.
  std::unique_ptr<TCombat_Display> f_combat_display;
  bool f_combat_leave_pending = false;

  // The login window's mode while one is open (3 and 4 the network modes).
  std::int32_t f_login_mode = 0;
  TDC_Main_Clocks f_clocks;

  // What a window closing or a confirmation hands on to parts of the game
  // built elsewhere; each does nothing while unset.
  // entry: the chosen entry's 1-based place among the lines shown (0 when none).
  std::function<void(bool ok, const std::string& text, std::int32_t kind, std::int32_t entry)>
      On_Selection_List_Closed;
  // The answer of a message box to the order input it waits for (pending
  // input 3 text, 4 yes, 5 a two-way choice, 10 the network load question).
  std::function<void(std::int32_t pending_input, std::uint8_t result, const std::string& text)>
      On_Order_Input_Answer;
  std::function<void(const std::string& empire_file)> On_Quick_Start;
  std::function<void()> On_Game_Setup_Start;
  std::function<void(std::int32_t result_flags)> On_Continue_After_Load;  // Load_Flag_*
  std::function<void()> On_Load_Last_Saved_Game;
  std::function<void()> On_Start_Tutorial;
  std::function<void(const std::string& name)> On_Start_Scenario;
  // The help display of the pop-up help texts (the tooltips at creation).
  THelp_Callback On_Show_Help;
  // A system-view command that a panel's button issues (the selection
  // cycling of the mini-map), and the clamp of the combat camera after the
  // mini-map moved it (true for ground combat).
  std::function<void(std::int32_t command)> On_System_View_Command;
  std::function<void(bool ground)> On_Clamp_Combat_View;
  // The system view's camera back to its starting view.
  std::function<void()> On_Reset_View;
  // A combat command that waits for the player's consent: carried out only
  // when the two-answer box that asked is accepted, forgotten either way.
  std::function<void(bool yes)> f_combat_confirmation;

 private:
  TFrm_Main* f_form;
  // Common opening steps 2 to 8 for a window made by its factory.
  TDisplay_Class* Open_From_Table(const std::string& name, const TDC_Main_Window_Opening& opening);
  static std::string Window_Field(const std::string& name);
  std::unique_ptr<TDisplay_Class> Take_Window(const std::string& field);
  void Queue_Opening(TDC_Main_Queue_Entry entry);
  void Create_Message_Box();
  void Show_Message_Box();  // the set-up box on top, shown
  void Close_Message_Box();
  void Close_Table_Window(const std::string& name);
  void Start_Menu_Closed(std::int32_t item);
  // Whether the start menu's choice leads anywhere in this version.
  bool Start_Menu_Choice_Available(std::int32_t item) const;
  void Game_Menu_Closed(std::int32_t item);
  void Restore_Mode() { Set_Display_Mode(f_display_mode); }
  void Place_Panel(TDC_Main_Panel& panel, const std::string& name, std::int32_t x, std::int32_t y);
  void Rebuild_System_Info_Cache(std::int32_t system_id, std::int32_t result_count);
  void Set_Pointer(bool shown);
  void m_Checksum_Warning_Closed(std::int32_t value);
  void Install_Game_Flow_Hooks();
  // The combat display's shared entry and exit steps.
  void Save_Combat_Return(bool with_music_speed_seed);
  void Restore_Combat_Return();
  void Set_Combat_View(bool ground, std::int16_t camera_mode);
  void Free_Combat_Display(bool ground);
  void Leave_Combat_Mode(bool ground, TDC_Dlg_Progress* progress);
  bool Enter_Sector_View(bool ground, bool simulated, std::int32_t planet_id);
  void Leave_Sector_View(bool ground, bool simulated);
  // Joins the sector list and the orders panel to each other and to the
  // screen.
  void Connect_Lower_Panels();
  // Hands the answers of the selection lists and message boxes to order entry.
  void Wire_Order_Answers();
  // The key commands' steps.
  bool Order_Key_Command(int command);
  bool Camera_Key_Command(int command, bool replay);
  bool Panel_Key_Command(int command);
  void Start_Cheat_Entry();
  void Type_Cheat_Key(std::uint16_t key);
  void Sector_View_Camera(int command);
  void Combat_Key_Command(bool ground, int first_panel_command, int command);
  void Combat_Mouse_Down(bool ground, std::int32_t button, std::uint8_t shift);
  void Placement_Mouse_Down(bool ground, std::int32_t button);
  void Add_Popup_Objects();
  void Add_Popup_Sector_List();
};

// The installed main screen, nullptr while none exists.
TDC_Main* Main_Screen();
