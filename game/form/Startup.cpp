// The windowed start: the main form, the start-up dialog loop, documents
// opened with the desktop's opener, and the game window's message loop.
#include "game/form/Startup.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <exception>

#include "core/Debug_Log.h"
#include "game/form/Dlg_DisplaySettings.h"
#include "game/form/Dlg_List.h"
#include "game/form/Dlg_Startup.h"
#include "game/form/FrmMain.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"

extern char** environ;

namespace {

// Opens a document or address with xdg-open, started with an argument
// vector; its result is not waited for. False when the opener cannot be
// started (it is not installed).
bool Open_With_Desktop(const std::string& target) {
  if (target.empty()) return true;
  const bool address = target.rfind("http", 0) == 0;
  std::string path = address ? target : Game_Files::Real_Path(target);
  char program[] = "xdg-open";
  char* argv[] = {program, path.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, WNOHANG);
  return true;
}

// The painted box that says the desktop's opener is missing.
void Show_Opener_Missing() {
  Write_Debug_Log_Line(1, "xdg-open cannot be started");
  TDlg_List box;
  box.Show_List({Main_Strings_Text(Sec::DlgStartup, 14)}, Main_Strings_Text(Sec::DlgStartup, 13),
                0);
  std::string failure;
  Show_Painted_Dialog(box, Main_Strings_Text(Sec::FrmMain, 2), failure);
}

void Report_Start_Failure(const std::string& text) {
  Write_Debug_Log_Line(1, text);
  std::fprintf(stderr, "ovx: %s\n", text.c_str());
}

int Startup_Choice(TFrm_Main& form) {
  TDlg_Startup::TActions actions;
  actions.Open = [](const std::string& target) {
    if (!Open_With_Desktop(target)) Show_Opener_Missing();
  };
  actions.Show_Display_Settings = [&form] {
    TDlg_DisplaySettings settings(form.DirectX(), [](TDlg_List& list) {
      std::string failure;
      Show_Painted_Dialog(list, Main_Strings_Text(Sec::FrmMain, 2), failure);
    });
    std::string failure;
    Show_Painted_Dialog(settings, Main_Strings_Text(Sec::FrmMain, 2), failure);
  };
  int choice = 9999;
  while (choice != 1 && choice != 7) {
    TDlg_Startup dialog(form.DirectX(), actions);
    std::string failure;
    if (!Show_Painted_Dialog(dialog, Main_Strings_Text(Sec::FrmMain, 2), failure))
      throw EDialog_Picture_Error("The start-up window cannot be opened: " + failure);
    choice = dialog.Quit_Requested() ? 7 : dialog.Result();
  }
  return choice;
}

}  // namespace

bool Display_Available() {
  return Painted_Windows_Available();
}

int Run_Windowed_Game(const std::function<void(TFrm_Main&)>& prepare) {
  std::unique_ptr<TFrm_Main> form;
  try {
    std::string failure;
    auto device = Make_SDL_Display_Device(1024, 768, Main_Strings_Text(Sec::FrmMain, 2), failure);
    if (!device) throw EDirectXError("No display: " + failure);
    form = std::make_unique<TFrm_Main>(std::move(device), true);
    if (prepare) prepare(*form);
  } catch (const std::exception& error) {
    Report_Start_Failure(std::string("The main window could not be created: ") + error.what());
    return 1;
  }
  try {
    if (Startup_Choice(*form) == 7) return 0;
    form->Start_DirectX(false);
    form->Run_Message_Loop();
  } catch (const std::exception& error) {
    Report_Start_Failure(error.what());
    return 1;
  }
  return 0;
}
