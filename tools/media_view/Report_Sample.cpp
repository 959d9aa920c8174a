// The viewer's report sample: a new game made, one report frame for the
// request asked for, and the frame loop.
#include "tools/media_view/Report_Sample.h"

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
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "platform/Input_Events.h"
#include "platform/Png_File.h"
#include "tools/media_view/Sample_Display.h"
#include "tools/media_view/View_Sample.h"
#include "turn/New_Game.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/Host_Form.h"

namespace {

// Shows one report, and the reports opened from it, over a freshly made game. The arguments become
// a TReport_Request, which Show_Report_Sample gives to a frame owned by TReport_Sample_Root. The
// loop then routes input, removes dead controls, reports a changed number of frames and draws.
// Closing goes by this name: Kill_Child_Control matches it and empties the root's frame pointer,
// which the loop takes as its end.
constexpr const char* Report_Sample_Frame_Name = "Dlg Report Frame";

struct TReport_Sample_Options {
  TReport_Request Request;
  std::string Screenshot;
  // Zero or less runs without a limit.
  long Frames = 0;
  bool Asked = false;
};

// Here an empty text must be caught by comparing end with text: it would otherwise read as 0,
// which is a valid kind, id and level.
bool Report_Sample_Number(const char* text, long low, long high, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && value >= low && value <= high;
}

bool Read_Report_Sample_Options(int argc, char** argv, TReport_Sample_Options& options) {
  TReport_Request& r = options.Request;
  // Viewer and owner start as empire 1 and are changed together below, so the report is drawn for
  // the owner itself.
  r.Viewing_Empire = r.Owning_Empire = 1;
  r.Word_Value = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    long kind = 0, id = 0, viewer = 0, level = 0;
    if (arg == "--report" && i + 2 < argc && Report_Sample_Number(argv[i + 1], 0, 255, kind) &&
        Report_Sample_Number(argv[i + 2], 0, 1999999999, id)) {
      options.Asked = true;
      r.Report_Kind = std::uint8_t(kind);
      r.Object_Id = std::int32_t(id);
      i += 2;
      // The viewer is optional: the next argument is taken only if it is a number from 1 to 24. In
      // "--report 3 12 30" the 30 is left for the next round, which does not know it and fails.
      if (i + 1 < argc && Report_Sample_Number(argv[i + 1], 1, 24, viewer)) {
        r.Viewing_Empire = r.Owning_Empire = std::uint16_t(viewer);
        ++i;
      }
    } else if (arg == "--level" && i + 1 < argc &&
               Report_Sample_Number(argv[i + 1], 0, 65535, level)) {
      r.Word_Value = std::uint16_t(level);
      ++i;
    } else if (Sample_Frames_Option(argc, argv, i, options.Frames, options.Screenshot)) {
    } else {
      return false;
    }
  }
  return options.Asked;
}

// The root under the frame: closing the frame frees it and ends the loop.
class TReport_Sample_Root : public TDisplay_Class {
 public:
  TReport_Sample_Root(TXDirectX& dx, THost_Form& host) : TDisplay_Class(&dx, &host, Kind_Window) {
    Set_Name_And_Bounds("Sample Root", 0, 0, 1023, 767, false);
    Set_Visible(true);
  }
  // Names other than the frame's are ignored, and so is a second call after the frame is gone.
  void Kill_Child_Control(const std::string& name) override {
    if (name != Report_Sample_Frame_Name || !frame) return;
    frame->Set_Visible(false);
    frame.reset();
    std::printf("report frame closed\n");
    std::fflush(stdout);
  }
  // Owned here but filled and checked by Show_Report_Sample; empty means that the report was
  // closed.
  std::unique_ptr<TDC_Dlg_Report_Frame> frame;
};

// The frame and every frame opened inside it.
int Report_Sample_Frames(const TDC_Dlg_Report_Frame* frame) {
  // Counts through all levels: a frame with two children, one of which has a child of its own,
  // gives 4.
  if (!frame) return 0;
  int count = 1;
  for (const auto& child : frame->f_child_frames) count += Report_Sample_Frames(child.get());
  return count;
}

int Show_Report_Sample(TXDirectX& dx, TDisplay_Device& device,
                       const TReport_Sample_Options& options) {
  TSample_Host host;
  TReport_Sample_Root root(dx, host);
  root.frame = std::make_unique<TDC_Dlg_Report_Frame>(&dx, &root, &host);
  root.frame->Set_Name_Centered(Report_Sample_Frame_Name, true);
  root.frame->Show_Report(options.Request);
  root.frame->Set_Visible(true);
  root.Add_Child_Control(root.frame.get());
  TInput_Event_Queue input;
  bool double_click_seen = false;
  auto last = std::chrono::steady_clock::now();
  int frames_open = 0;
  // Counts from 1 with the limit included, so a limit of 3 draws three frames.
  for (long frame = 1; options.Frames <= 0 || frame <= options.Frames; ++frame) {
    if (!dx.Process_App_Events()) break;
    Route_Sample_Input(root, input, double_click_seen);
    root.m_Kill_Any_Dead_Controls();
    // The steps above can close the frame, so the pointer is checked before it is counted and
    // drawn.
    if (!root.frame) break;
    // frames_open starts at 0 and an open frame counts at least 1, so the first pass prints a
    // line.
    if (const int open = Report_Sample_Frames(root.frame.get()); open != frames_open) {
      frames_open = open;
      std::printf("report frames %d\n", open);
      std::fflush(stdout);
    }
    Draw_Sample_Page(dx, root, input, last);
  }
  // Closing the report is a normal end with status 0; a screenshot then shows the last frame drawn
  // before it.
  return Finish_Sample(device, options.Screenshot, 0);
}

int Load_And_Show_Report_Sample(TXDirectX& dx, TXOwner_Form& form, TDisplay_Device& device,
                                const TReport_Sample_Options& options, const std::string& folder) {
  if (!Start_Sample_Game_Model(dx, form, folder)) return 1;
  // The fixed seed starts each run from the same game set-up, so kinds and ids can be tried again.
  if (!Create_Sample_Game(7)) return 1;
  // Set after the game is made, so that the viewer asked for replaces whatever empire was current.
  // The argument check keeps it within 24, which fits the type.
  Current_Empire_Number = static_cast<std::int16_t>(options.Request.Viewing_Empire);
  return Show_Report_Sample(dx, device, options);
}

}  // namespace

int Run_Report_Sample(int argc, char** argv) {
  bool asked = false;
  // Only looks for the option; wrong values after it are left to the reader below, which leads to
  // status 2.
  for (int i = 1; i < argc; ++i) asked = asked || std::string(argv[i]) == "--report";
  if (!asked) return -1;
  TReport_Sample_Options options;
  if (!Read_Report_Sample_Options(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: media_view --report KIND ID [VIEWER] [--level N] [--frames N] "
                 "[--screenshot FILE.png]\n");
    return 2;
  }
  return Run_Sample_Game(
      1024, 768, !options.Screenshot.empty(),
      [&](TXDirectX& dx, TXOwner_Form& form, TDisplay_Device& device, const std::string& folder) {
        return Load_And_Show_Report_Sample(dx, form, device, options, folder);
      });
}
