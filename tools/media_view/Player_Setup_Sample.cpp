// The viewer's player set-up: the shipped game data loaded, the window over
// the folder's entry, the selection list window of the name choices, and
// the entry written after OK.
#include "tools/media_view/Player_Setup_Sample.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Struct.h"
#include "display/Display_Host.h"
#include "empire/Empire.h"
#include "empire/Race.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "platform/Input_Events.h"
#include "platform/Png_File.h"
#include "tools/media_view/Sample_Display.h"
#include "tools/media_view/View_Sample.h"
#include "turn/GameFiles.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "ui/toolkit/DC_Dlg_List.h"
#include "ui/toolkit/Host_Form.h"
#include "ui/windows/setup/DC_Dlg_Player_Setup.h"
#include "ui/windows/setup/General_Selection.h"

namespace {

// Opens the set-up window on a folder's entry and keeps the result. Run_Player_Setup_Sample checks
// the arguments and starts the display, Load_And_Show_Player_Setup prepares the game model and
// options, and Show_Player_Setup runs the window until it closes, then saves on OK.
// TPlayer_Setup_Root stands between window and selection list: a name choice reaches Show_List
// through the installed callback, and the answer goes back from Kill_Child_Control through
// Deliver_General_Selection. That callback refers to the root, so it has to be removed before the
// root goes out of scope.
struct TPlayer_Setup_Options {
  std::string Folder, Screenshot;
  int Page = 1;
  long Frames = 0;
};

// Fails on the first argument it does not know. A page that is no number becomes 0 through atoi
// and is turned down by the range check at the end.
bool Read_Player_Setup_Options(int argc, char** argv, TPlayer_Setup_Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--ui" && i + 2 < argc && std::string(argv[i + 1]) == "player-setup") {
      options.Folder = argv[i + 2];
      // Steps over the sample name and the folder. With "--ui player-setup DIR" as arguments 1 to
      // 3, i becomes 3 and the loop's own step ends the scan.
      i += 2;
    } else if (arg == "--page" && i + 1 < argc) {
      options.Page = std::atoi(argv[++i]);
    } else if (Sample_Frames_Option(argc, argv, i, options.Frames, options.Screenshot)) {
    } else {
      return false;
    }
  }
  return !options.Folder.empty() && options.Page >= 1 &&
         options.Page <= TDC_Dlg_Player_Setup::Page_Count;
}

// The screen under the window: it opens the selection list window of the
// name choices and hands its answer to the launcher.
class TPlayer_Setup_Root : public TDisplay_Class {
 public:
  // Show_List gives the list this name and Kill_Child_Control recognises it by the same one, so
  // both must use this constant.
  static constexpr const char* List_Name = "Dlg Selection List";

  TPlayer_Setup_Root(TXDirectX* dx, THost_Form* host)
      : TDisplay_Class(dx, host, TDisplay_Class::Kind_Window) {}

  // Holds one list at a time: a request made while a list is open is dropped. m_list keeps the
  // ownership, and the base class gets only the plain pointer.
  void Show_List(const std::string& title, const std::vector<std::string>& entries) {
    if (m_list) return;
    m_list = std::make_unique<TDC_Dlg_Selection_List>(f_direct_x, f_main_form);
    m_list->Set_Name_Centered(List_Name, true);
    m_list->Setup_Selection(title, entries, 0);
    m_list->Set_Layer(2);
    m_list->Set_Visible(true);
    Add_Child_Control(m_list.get());
  }
  // Takes the closing of the list as its answer; any other name, or a call with no list open, goes
  // to the base class.
  void Kill_Child_Control(const std::string& name) override {
    if (name != List_Name || !m_list) {
      TDisplay_Class::Kill_Child_Control(name);
      return;
    }
    bool accepted = false;
    std::string chosen;
    m_list->Set_Visible(false);
    // The answer is copied into locals here because the list is freed a few lines below.
    m_list->Get_Selection(accepted, chosen);
    const std::int32_t entry = m_list->Get_Selected_Entry();
    // The base class lets go of the child while the object still exists; only then is it freed.
    TDisplay_Class::Kill_Child_Control(name);
    m_list.reset();
    Sample_Log("selection " + std::string(accepted ? "chosen: " : "cancelled") + chosen);
    // Delivered last, when m_list is empty again, so that a receiver asking for another list at
    // once is not refused by Show_List.
    Deliver_General_Selection(accepted, chosen, entry);
  }

 private:
  std::unique_ptr<TDC_Dlg_Selection_List> m_list;
};

std::string Player_Setup_Entry(const TPlayer_Setup_Options& options) {
  return (std::filesystem::path(options.Folder) / "player.emp").string();
}

// Needs a window that closed with OK and has not been freed yet. False means the entry could not
// be saved, which becomes exit status 1.
bool Write_Player_Setup_Entry(TDC_Dlg_Player_Setup& window, const std::string& entry) {
  bool editing = false;
  TEmpire* empire = nullptr;
  TRace* race = nullptr;
  window.Get_Result(editing, empire, race);
  if (!Save_Empire_File(*empire, *race, entry, false, true)) return false;
  Sample_Log("entry written: " + empire->Get_Empire_Full_Name());
  return true;
}

int Show_Player_Setup(TXDirectX& dx, TDisplay_Device& device,
                      const TPlayer_Setup_Options& options) {
  const std::string entry = Player_Setup_Entry(options);
  TEmpire empire;
  TRace race;
  // The file's existence alone decides between changing and creating. An existing file that cannot
  // be read ends the sample with 1, so it is not taken for a new entry and overwritten.
  const bool editing = std::filesystem::exists(entry);
  if (editing && !Load_Empire_File(empire, race, entry, 0, false, true)) {
    std::fprintf(stderr, "media_view: the entry could not be read: %s\n", entry.c_str());
    return 1;
  }
  // Only a new entry gets starting levels; a loaded one keeps the research read from its file.
  if (!editing) empire.Get_Research().Apply_Starting_Levels(1, &race);
  TSample_Host host;
  TPlayer_Setup_Root root(&dx, &host);
  root.Set_Name_And_Bounds("Sample Root", 0, 0, 1023, 767, false);
  root.Set_Visible(true);
  Set_General_Selection_Windows(
      {[&root](const std::string& title, const std::vector<std::string>& entries) {
         root.Show_List(title, entries);
       },
       {}});
  auto window = std::make_unique<TDC_Dlg_Player_Setup>(&dx, &host);
  window->Set_Name_At_Position(TDC_Dlg_Player_Setup::Window_Name, 0, 0, false);
  window->Set_Layer(1);
  window->Set_Visible(true);
  root.Add_Child_Control(window.get());
  window->Set_Up(editing, empire, race);
  // Goes to the page as a click on its button would, after Set_Up has filled the window. Page 1
  // needs no click.
  if (options.Page > 1) window->Panel_Button_Clicked(options.Page);
  Sample_Log(std::string("window opened on ") + (editing ? "the entry" : "a new entry"));
  Run_Sample_Frames(dx, root, options.Frames, [&] { return window->f_kill_object; });
  Sample_Log("closed with result " + std::to_string(window->f_close_result));
  int status = 0;
  // Cancel, or a stop at the frame limit before OK, writes nothing and leaves the status 0.
  if (window->f_close_result == TDC_Dlg_Player_Setup::OK_Result &&
      !Write_Player_Setup_Entry(*window, entry))
    status = 1;
  // Drops the callback that holds a reference to root before this function returns and root is
  // destroyed.
  Set_General_Selection_Windows({});
  window.reset();
  return Finish_Sample(device, options.Screenshot, status);
}

int Load_And_Show_Player_Setup(TXDirectX& dx, TXOwner_Form& form, TDisplay_Device& device,
                               const TPlayer_Setup_Options& options, const std::string& folder) {
  if (!Start_Sample_Game_Model(dx, form, folder)) return 1;
  // Options that the model start already made are kept; only the technology level is changed.
  if (!Game_Options) Game_Options = std::make_unique<TGame_Options>();
  // The second starting technology level, so that the technology page has
  // points to spend.
  Game_Options->f_tech_level = 2;
  return Show_Player_Setup(dx, device, options);
}

}  // namespace

int Run_Player_Setup_Sample(int argc, char** argv) {
  // Returns -1 before any argument is checked, so the command lines of other samples cause no
  // usage message here.
  if (!Sample_Asked(argc, argv, "player-setup")) return -1;
  TPlayer_Setup_Options options;
  if (!Read_Player_Setup_Options(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: media_view --ui player-setup FOLDER [--page 1..7] [--frames N] "
                 "[--screenshot FILE.png]\n");
    return 2;
  }
  // The size matches the root's bounds, 0 to 1023 by 0 to 767, whose last pixel is included.
  return Run_Sample_Game(
      1024, 768, !options.Screenshot.empty(),
      [&](TXDirectX& dx, TXOwner_Form& form, TDisplay_Device& device, const std::string& folder) {
        return Load_And_Show_Player_Setup(dx, form, device, options, folder);
      });
}
