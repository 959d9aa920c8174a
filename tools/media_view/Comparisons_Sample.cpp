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

// Page 0 opens the window without pressing a page button, and Player 0 keeps the empire that the
// loaded game has current.
struct TComparisons_Sample_Options {
  std::string Game, Screenshot;
  bool Game_End = false;
  int Page = 0, Player = 0;
  long Frames = 0;
};

// The game's name is part of the --ui option, so "--ui comparisons GAME" uses up three arguments.
// An option that lacks its value fails its "i + 1 < argc" test and ends in the last branch, like
// an unknown word.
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
    } else if (Sample_Frames_Option(argc, argv, i, options.Frames, options.Screenshot)) {
    } else {
      return false;
    }
  }
  // Only the page can be checked here. The player's upper limit is the number of empires, which is
  // known after the game has loaded.
  return !options.Game.empty() && options.Page >= 0 && options.Page <= 3;
}

int Show_Comparisons_Sample(TXDirectX& dx, TDisplay_Device& device,
                            const TComparisons_Sample_Options& options) {
  TSample_Host host;
  TDisplay_Class root(&dx, &host, TDisplay_Class::Kind_Window);
  root.Set_Name_And_Bounds("Sample Root", 0, 0, 1023, 767, false);
  root.Set_Visible(true);
  auto window = std::make_unique<TDC_Dlg_Comparisons>(&dx, &host);
  window->Set_Name_At_Position(TDC_Dlg_Comparisons::Window_Name, 0, 0, false);
  options.Game_End ? window->Setup_Game_End_View() : window->Setup_Normal_View();
  if (options.Page > 0) {
    // The page buttons are numbered in a row from Table_Button, so page 1 gives Table_Button
    // itself and page 3 gives Table_Button + 2.
    const std::int32_t button = TDC_Dlg_Comparisons::Table_Button + options.Page - 1;
    window->Panel_Button_Clicked(button);
    window->Set_Panel_Button_Checked(button, true);
  }
  window->Set_Layer(1);
  window->Set_Visible(true);
  // The root gets a plain pointer while this function keeps ownership, so the window has to live
  // until the frame loop has returned.
  root.Add_Child_Control(window.get());
  Run_Sample_Frames(
      dx, root, options.Frames, [&] { return window->f_kill_object; }, 0xFF000000u);
  window.reset();
  return Finish_Sample(device, options.Screenshot, 0);
}

}  // namespace

// Besides -1, the status is 2 for bad arguments, 1 when the game does not start, and otherwise
// what Finish_Sample returns.
int Run_Comparisons_Sample(int argc, char** argv) {
  if (!Sample_Asked(argc, argv, "comparisons")) return -1;
  TComparisons_Sample_Options options;
  if (!Read_Comparisons_Sample_Options(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: media_view --ui comparisons GAME [--end] [--page 1..3] [--player N] "
                 "[--frames N] [--screenshot FILE.png]\n");
    return 2;
  }
  return Run_Sample_Game(
      1024, 768, !options.Screenshot.empty(),
      [&](TXDirectX& dx, TXOwner_Form& form, TDisplay_Device& device, const std::string& folder) {
        if (!Start_Sample_With_Game(dx, form, folder, options.Game)) return 1;
        // This has to follow the load, which the empire count depends on, and precede the window.
        // A number outside 1 to Count() is passed over: with 8 empires, --player 9 leaves the
        // current empire as it was.
        if (options.Player >= 1 && Empire_List && options.Player <= Empire_List->Count())
          Current_Empire_Number = std::int16_t(options.Player);
        return Show_Comparisons_Sample(dx, device, options);
      });
}
