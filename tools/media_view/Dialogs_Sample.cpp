// The viewer's dialogs sample: the screen with its buttons, each dialog
// opened, read back and freed by name, the pop-up menu, and the long job
// under the progress dialog whose frames the host draws at once.
#include "tools/media_view/Dialogs_Sample.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "common_music/Sound_DSWaveFiles.h"
#include "common_music/Sound_Main.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_MainFonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "platform/Font_Registry.h"
#include "platform/Input_Events.h"
#include "platform/Sound_Device.h"
#include "ui/toolkit/DC_Dlg_List.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_Dlg_Progress.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_Dlg_Text_Edit.h"
#include "ui/toolkit/DC_Popup_Menu.h"
#include "ui/toolkit/Host_Form.h"

namespace {

// Tries the toolkit's dialogs one at a time over a screen of buttons. A click reaches Open with
// the button's caption; Open builds the dialog, leaves it in m_dialog and adds it to the tree, and
// Kill_Child_Control later reads its answer and frees it. TDialogs_Sample drives the screen: Start
// ties the host's f_draw to Draw_Only, Frame routes input, runs the timers and draws, and Stop
// frees the screen before the services. The long job runs inside a click, so until it ends Frame
// cannot go on and pictures can come only through f_draw.
class TDialogs_Sample_Host : public THost_Form {
 public:
  std::function<void()> f_draw;
  void Simple_Main_Drawing_Sequence() override {
    if (f_draw) f_draw();
  }
  void Launch_Zoom_Dlg(const std::string&) override {}
  void Full_Window_Opened() override {}
  void Full_Window_Closed() override {}
};

constexpr const char* Sample_Message_Name = "Dlg Message";
constexpr const char* Sample_List_Name = "Dlg List";
constexpr const char* Sample_Selection_Name = "Dlg Selection List";
constexpr const char* Sample_Description_Name = "Dlg Selection List 2";
constexpr const char* Sample_Multiline_Name = "Dlg Multiline Edit";
constexpr const char* Sample_List_Edit_Name = "Dlg List Edit";
constexpr const char* Sample_Report_Name = "Dlg Report Frame";
constexpr const char* Sample_Progress_Name = "Dlg Progress 1";
constexpr const char* Sample_Menu_Name = "Sample Menu";

// The sample's buttons, left to right.
const char* const Sample_Button_Captions[] = {
    "Notice", "Question", "Yes or no", "Text",   "Password", "Lines",    "List", "Pick",
    "Pick+",  "Note",     "Name",      "Report", "Menu",     "Long job", "Quit"};

}  // namespace

// Owns its controls through the unique_ptr members, while the tree gets plain pointers from
// Add_Child_Control. A control has to live as long as the tree can reach it, and m_host as long as
// a control can call it.
class TDialogs_Sample_Screen : public TDisplay_Class {
 public:
  explicit TDialogs_Sample_Screen(TXDirectX* dx) : TDisplay_Class(dx, &m_host, Kind_Window) {
    Set_Name_And_Bounds("Sample Screen", 0, 0, Display_Object->Screen_Width() - 1,
                        Display_Object->Screen_Height() - 1, false);
    int x = 10, y = 10;
    // Nine buttons fit in a row: x runs 10, 110, ... 810, and the next step gives 910, which is
    // over 900, so x returns to 10 and y grows by 36. "Note", the tenth, therefore starts the
    // second row at 10, 46.
    for (const char* caption : Sample_Button_Captions) {
      auto button = std::make_unique<TDC_Text_Button>(dx, &m_host);
      button->Set_Style(1);
      button->Set_Image_Index(1);
      button->Set_Caption(caption);
      button->Set_Name_And_Position(std::string("Sample ") + caption, x, y);
      // The caption is captured as a pointer, which stays valid because it points at a string
      // literal. It is also the key Open compares, so a new caption needs a branch there.
      button->f_on_click = [this, caption](const std::string&, std::int32_t, std::uint8_t) {
        Open(caption);
      };
      button->Set_Visible(true);
      Add_Child_Control(button.get());
      m_buttons.push_back(std::move(button));
      x += 100;
      if (x > 900) x = 10, y += 36;
    }
    m_menu = std::make_unique<TDC_Popup_Menu>(dx, &m_host);
    // The menu is hidden here and not freed: one menu object serves the screen's whole life,
    // unlike the dialogs, which are built anew for each click.
    m_menu->f_on_choose = [this](const std::string& name, std::int32_t id, std::int32_t value) {
      Answer(name + ": item " + std::to_string(id) + " value " + std::to_string(value));
      m_menu->Set_Visible(false);
    };
    Add_Child_Control(m_menu.get());
    Set_Visible(true);
  }
  // Frees the controls in the destructor's body, while m_host and the base part of the screen,
  // whose addresses they were given, still exist.
  ~TDialogs_Sample_Screen() override {
    m_dialog.reset();
    m_progress.reset();
    m_menu.reset();
    m_buttons.clear();
  }

  TDialogs_Sample_Host& Host() { return m_host; }
  bool Quit() const { return m_quit; }

  // Called with the name of the window that is to go. The progress window has its own pointer and
  // is tested first; a name that is not the open dialog's is ignored. Neither path uses name after
  // its reset, so name may refer to the window's own f_name.
  void Kill_Child_Control(const std::string& name) override {
    if (name == Sample_Progress_Name) {
      m_progress.reset();
      Answer("the long job finished");
      return;
    }
    if (!m_dialog || m_dialog->f_name != name) return;
    m_dialog->Set_Visible(false);
    // The answer is read out of the dialog's own fields, so this has to come before the reset.
    Answer(Read_Answer(name));
    m_dialog.reset();
  }

  void Draw_Control() override {
    // Opens the menu asked for by an earlier click. The flag is cleared at once, so one click
    // opens it once and later draws leave it alone.
    if (m_menu_pending) Open_Menu();
    m_menu_pending = false;
    Set_Text_Font(3);
    Add_Text_To_Draw(10, f_height - 30, "Answer: " + m_answer);
  }

 private:
  TDialogs_Sample_Host m_host;
  std::vector<std::unique_ptr<TDC_Text_Button>> m_buttons;
  std::unique_ptr<TDisplay_Class> m_dialog;
  std::unique_ptr<TDC_Dlg_Progress> m_progress;
  std::unique_ptr<TDC_Popup_Menu> m_menu;
  std::string m_answer;
  bool m_quit = false;
  bool m_menu_pending = false;

  void Answer(const std::string& text) {
    m_answer = text;
    Sample_Log("answer " + text);
  }

  // Builds a dialog and makes it the current one. The reference stays good after the move, since
  // only the pointer changes hands, and lets the caller set the dialog up before Show_Dialog. Any
  // dialog still in m_dialog would be freed here; Open's first test prevents that.
  template <class Dialog>
  Dialog& Make(const std::string& name) {
    auto dialog = std::make_unique<Dialog>(f_direct_x, &m_host);
    Dialog& made = *dialog;
    made.Set_Name_Centered(name, true);
    m_dialog = std::move(dialog);
    return made;
  }
  // Shows what m_dialog holds, so Make or Open_Report must have filled it first; there is no test
  // for null.
  void Show_Dialog() {
    m_dialog->Set_Layer(1);
    m_dialog->Set_Visible(true);
    Add_Child_Control(m_dialog.get());
    Sample_Log("opened " + m_dialog->f_name);
  }

  // Only kind 4 gets a label and a preset entry; the other kinds pass empty strings. "Password" is
  // kind 4 again with masked set, so it differs from "Text" in that flag alone.
  void Open_Message(std::uint8_t kind, bool masked) {
    Make<TDC_Dlg_Message>(Sample_Message_Name)
        .Setup_Message("Message", "A message of our own, wrapped in its box across lines.",
                       kind == 4 ? "Your entry" : "", kind == 4 ? "preset" : "", kind, 1, 0, kind,
                       masked, nullptr, nullptr);
    Show_Dialog();
  }

  // While a dialog is open every caption is ignored, "Quit" and "Menu" included. The captions are
  // distinct, so at most one of the tests below matches.
  void Open(const std::string& caption) {
    if (m_dialog) return;
    const std::vector<std::string> names = {"Ion Drive", "Mass Driver", "Deflector Shield"};
    if (caption == "Notice") Open_Message(1, false);
    if (caption == "Question") Open_Message(2, false);
    if (caption == "Yes or no") Open_Message(3, false);
    if (caption == "Text") Open_Message(4, false);
    if (caption == "Password") Open_Message(4, true);
    if (caption == "Lines") {
      Make<TDC_Dlg_Message>(Sample_Message_Name)
          .Setup_Message_Lines("Lines", {"First line", "Second line", "Third line"}, 2, 1, 0, 9,
                               nullptr, nullptr);
      Show_Dialog();
    }
    if (caption == "List") {
      Make<TDC_Dlg_List>(Sample_List_Name).Setup_List("Events", names);
      Show_Dialog();
    }
    if (caption == "Pick") {
      Make<TDC_Dlg_Selection_List>(Sample_Selection_Name).Setup_Selection("Pick one", names, 5);
      Show_Dialog();
    }
    if (caption == "Pick+") {
      // Two descriptions go with three names, so the list is also shown with an item that has
      // none.
      Make<TDC_Dlg_Selection_List_Description>(Sample_Description_Name)
          .Setup_Selection("Pick one", names, {"Pushes a ship.", "Throws metal."}, 6);
      Show_Dialog();
    }
    if (caption == "Note") {
      Make<TDC_Dlg_Multiline_Edit>(Sample_Multiline_Name).Set_Title("Note");
      Show_Dialog();
    }
    if (caption == "Name") {
      Make<TDC_Dlg_List_Edit>(Sample_List_Edit_Name)
          .Setup_List_Edit("Name", "Name", "", "Offered names", 1, 0, 3, names);
      Show_Dialog();
    }
    if (caption == "Report") Open_Report();
    // The release that clicked the button would dismiss a menu shown now.
    if (caption == "Menu") m_menu_pending = true;
    if (caption == "Long job") Run_Long_Job();
    if (caption == "Quit") m_quit = true;
  }

  // Does not use Make, because this constructor takes the screen as well as the host. The report
  // is requested before the frame is moved into m_dialog and shown.
  void Open_Report() {
    auto frame = std::make_unique<TDC_Dlg_Report_Frame>(f_direct_x, this, &m_host);
    frame->Set_Name_Centered(Sample_Report_Name, true);
    TReport_Request request;
    request.Report_Kind = 19;
    frame->Show_Report(request);
    m_dialog = std::move(frame);
    Show_Dialog();
  }

  void Open_Menu() {
    TDC_Popup_Menu& menu = *m_menu;
    // The same menu is filled at each opening, so the old items have to go first or they would
    // pile up.
    menu.Clear_Items();
    menu.Add_Item(TDC_Popup_Menu::Kind_Title, "Orders", 0, 0, 0, false);
    menu.Add_Item(TDC_Popup_Menu::Kind_Radio, "Hold", 1, 1, 1, true);
    menu.Add_Item(TDC_Popup_Menu::Kind_Radio, "Advance", 2, 2, 1, false);
    menu.Add_Item(TDC_Popup_Menu::Kind_Separator, "", 0, 0, 0, false);
    menu.Add_Item(TDC_Popup_Menu::Kind_Check, "Escort", 3, 3, 0, false);
    menu.Add_Item_With_Right_Text(TDC_Popup_Menu::Kind_Command, "Refuel", 4, 4, 0, false, "F4");
    menu.Show_At(Sample_Menu_Name, Display_Object->f_mouse_x, Display_Object->f_mouse_y);
    menu.Set_Visible(true);
  }

  // Runs the whole job inside the button's click: 101 steps with a sleep of 15 ms each, so at
  // least about 1.5 seconds. A second call does nothing while the progress window of the first
  // still exists.
  void Run_Long_Job() {
    if (m_progress) return;
    m_progress = std::make_unique<TDC_Dlg_Progress>(f_direct_x, &m_host);
    TDC_Dlg_Progress& progress = *m_progress;
    progress.Set_Name_Centered(Sample_Progress_Name, false);
    progress.Set_Visible(true);
    progress.Set_Redraw_Every_10_Points();
    Add_Child_Control(&progress);
    progress.Set_Progress_Text("Working");
    for (int step = 0; step <= 100; ++step) {
      // The sub-bars wrap round several times during one job. The upper one goes from 98 at step
      // 14 to 5 at step 15 and never shows 100; the lower one goes from 99 at step 33 to 1 at step
      // 34 and reaches 100 at step 67.
      progress.Set_Upper_Sub_Percent((step * 7) % 100);
      progress.Set_Lower_Sub_Percent(step * 3 % 101);
      progress.Set_Percent(step);
      std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    // Only marks the window. It is freed when Kill_Child_Control is called with its name, which
    // also writes the answer.
    progress.Set_Kill_Object(true);
  }

  // m_dialog is a plain TDisplay_Class pointer, so the casts find out which getters apply. A
  // dialog that matches none of them gives its name and "closed".
  std::string Read_Answer(const std::string& name) {
    if (auto* box = dynamic_cast<TDC_Dlg_Message*>(m_dialog.get()))
      return name + ": kind " + std::to_string(box->Get_Kind()) + " result " +
             std::to_string(box->Get_Result_Value()) + " text \"" + box->Get_Edit_Text() + "\"";
    if (auto* pick = dynamic_cast<TDC_Dlg_Selection_Base*>(m_dialog.get())) {
      bool accepted = false;
      std::string text;
      pick->Get_Selection(accepted, text);
      return name + ": " + (accepted ? "accepted \"" + text + "\"" : std::string("cancelled")) +
             " value " + std::to_string(pick->f_value);
    }
    if (auto* note = dynamic_cast<TDC_Dlg_Multiline_Edit*>(m_dialog.get()))
      return name + ": button " + std::to_string(note->f_pressed_button) + " text \"" +
             note->Get_Text() + "\"";
    if (auto* edit = dynamic_cast<TDC_Dlg_List_Edit*>(m_dialog.get())) {
      std::int32_t value = 0;
      std::uint8_t result = 0;
      std::string text;
      edit->Get_Result(value, result, text);
      return name + ": result " + std::to_string(result) + " text \"" + text + "\"";
    }
    return name + " closed";
  }
};

// Defined here, where TDialogs_Sample_Screen is complete; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TDialogs_Sample::TDialogs_Sample() = default;
TDialogs_Sample::~TDialogs_Sample() {
  Stop();
}

// The services come first, and if they fail nothing else is built and m_started stays false, which
// turns Frame and Stop into no-ops.
bool TDialogs_Sample::Start(TXDirectX& dx, const std::string& program_folder) {
  if (!Start_Sample_Services(dx, program_folder)) return false;
  m_dx = &dx;
  m_input = std::make_unique<TInput_Event_Queue>();
  m_screen = std::make_unique<TDialogs_Sample_Screen>(&dx);
  m_screen->Host().f_draw = [this] { Draw_Only(*m_dx); };
  m_started = true;
  Sample_Log("started");
  return true;
}

// False before Start and after Stop, when there is no screen to ask.
bool TDialogs_Sample::Finished() const {
  return m_screen && m_screen->Quit();
}

void TDialogs_Sample::Route_Input() {
  Route_Sample_Input(*m_screen, *m_input, m_double_click_seen);
}

// Reached through the host's f_draw while a click handler may still be running. Routing input here
// could start a second handler inside the first.
void TDialogs_Sample::Draw_Only(TXDirectX& dx) {
  // The window's events are gathered but not routed while long work runs.
  dx.Process_App_Events();
  TDisplay_Object& d = *Display_Object;
  dx.ClearViewport(0xFF101828u);
  m_screen->DrawObjects();
  m_screen->Drawpage();
  d.Draw_Mouse_Pointer(d.f_mouse_x, d.f_mouse_y, d.f_mouse_pointer_kind, d.Screen_Height(),
                       d.Screen_Width());
  dx.Flip3D();
}

void TDialogs_Sample::Frame(TXDirectX& dx) {
  if (!m_started) return;
  Route_Input();
  // Tested again after the input's handlers have run, because Stop leaves m_screen null and the
  // next line uses it.
  if (!m_started) return;
  m_screen->TimerFired(Sample_Elapsed(m_last_time));
  Draw_Sample_Tree(dx, *m_screen, *m_input);
  dx.Flip3D();
}

// Can be called repeatedly, and the destructor relies on that. The screen and the queue go before
// the services they were started on.
void TDialogs_Sample::Stop() {
  if (!m_started) return;
  m_started = false;
  m_screen.reset();
  m_input.reset();
  Stop_Sample_Services();
}
