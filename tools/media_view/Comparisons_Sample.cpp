// The viewer's comparisons sample: the game loaded, the comparisons window
// opened in the view asked for, and the frame loop.
#include "tools/media_view/Comparisons_Sample.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/Global.h"
#include "empire/EmpireList.h"
#include "media/XDX_DirectX.h"
#include "platform/Input_Events.h"
#include "tools/media_view/Sample_Display.h"
#include "tools/media_view/View_Sample.h"
#include "ui/toolkit/Display_Class.h"
#include "ui/windows/management/DC_Dlg_Comparisons.h"

namespace {

struct TComparisons_Sample_Options {
  std::string Game, Screenshot;
  bool Game_End = false;
  int Page = 0, Player = 0;
  long Frames = 0;
};

bool Read_Comparisons_Sample_Options(int argc, char** argv, TComparisons_Sample_Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--ui" && i + 2 < argc && std::string(argv[i + 1]) == "comparisons") {
      options.Game = argv[i + 2];
      i += 2;
    } else if (arg == "--end") {
      options.Game_End = true;
    } else if (arg == "--page" && i + 1 < argc) {
      options.Page = std::atoi(argv[++i]);
    } else if (arg == "--player" && i + 1 < argc) {
      options.Player = std::atoi(argv[++i]);
    } else if (arg == "--frames" && i + 1 < argc) {
      options.Frames = std::atol(argv[++i]);
    } else if (arg == "--screenshot" && i + 1 < argc) {
      options.Screenshot = argv[++i];
    } else {
      return false;
    }
  }
  return !options.Game.empty() && options.Page >= 0 && options.Page <= 3;
}

class TComparisons_Sample_Host : public THost_Form {
 public:
  void Simple_Main_Drawing_Sequence() override {}
  void Launch_Zoom_Dlg(const std::string&) override {}
  void Full_Window_Opened() override {}
  void Full_Window_Closed() override {}
};

int Show_Comparisons_Sample(TXDirectX& dx, TDisplay_Device& device,
                            const TComparisons_Sample_Options& options) {
  TComparisons_Sample_Host host;
  TDisplay_Class root(&dx, &host, TDisplay_Class::Kind_Window);
  root.Set_Name_And_Bounds("Sample Root", 0, 0, 1023, 767, false);
  root.Set_Visible(true);
  auto window = std::make_unique<TDC_Dlg_Comparisons>(&dx, &host);
  window->Set_Name_At_Position(TDC_Dlg_Comparisons::Window_Name, 0, 0, false);
  options.Game_End ? window->Setup_Game_End_View() : window->Setup_Normal_View();
  if (options.Page > 0) {
    const std::int32_t button = TDC_Dlg_Comparisons::Table_Button + options.Page - 1;
    window->Panel_Button_Clicked(button);
    window->Set_Panel_Button_Checked(button, true);
  }
  window->Set_Layer(1);
  window->Set_Visible(true);
  root.Add_Child_Control(window.get());
  TInput_Event_Queue input;
  bool double_click_seen = false;
  double last = 0;
  for (long frame = 1; options.Frames <= 0 || frame <= options.Frames; ++frame) {
    if (!dx.Process_App_Events()) break;
    Route_Sample_Input(root, input, double_click_seen);
    root.TimerFired(Sample_Elapsed(last));
    if (window->f_kill_object) break;
    Draw_Sample_Tree(dx, root, input, 0xFF000000u);
    dx.Flip3D();
  }
  window.reset();
  if (options.Screenshot.empty()) return 0;
  return Write_Sample_Screenshot(device, options.Screenshot) ? 0 : 1;
}

}  // namespace

int Run_Comparisons_Sample(int argc, char** argv) {
  if (!Sample_Asked(argc, argv, "comparisons")) return -1;
  TComparisons_Sample_Options options;
  if (!Read_Comparisons_Sample_Options(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: media_view --ui comparisons GAME [--end] [--page 1..3] [--player N] "
                 "[--frames N] [--screenshot FILE.png]\n");
    return 2;
  }
  return Run_On_Sample_Display(
      1024, 768, !options.Screenshot.empty(),
      [&](TXDirectX& dx, TXOwner_Form& form, TDisplay_Device& device, const std::string& folder) {
        int status = 1;
        if (Start_Sample_Game_Model(dx, form, folder) && Load_Sample_Game(options.Game)) {
          if (options.Player >= 1 && Empire_List && options.Player <= Empire_List->Count())
            Current_Empire_Number = std::int16_t(options.Player);
          if (Current_Empire_Number == 0) Current_Empire_Number = 1;
          status = Show_Comparisons_Sample(dx, device, options);
        }
        Stop_Sample_Game_Model();
        return status;
      });
}
