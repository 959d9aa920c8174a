// The viewer's window sample: the game loaded, the sample window with its
// panel buttons and the answers of its dialogs, and the frame loop.
#include "tools/media_view/Window_Sample.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Lists_LongIntList.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "display/Display_Host.h"
#include "empire/CargoItemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "platform/Input_Events.h"
#include "platform/Png_File.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "tools/media_view/Sample_Display.h"
#include "tools/media_view/View_Sample.h"
#include "turn/GameSaveLoad.h"
#include "ui/toolkit/DC_Dlg_Base_Main_Map.h"
#include "ui/toolkit/DC_Dlg_Option_List.h"
#include "ui/toolkit/DC_Dlg_Progress.h"
#include "ui/toolkit/Host_Form.h"

namespace {

// Runs one test window over a loaded game and logs what its dialogs answer. The options are read
// first, then the display and the game are started, and Show_Window_Sample puts the window under a
// root control and runs frames until f_kill_object is set or the frames run out. In between, the
// panel buttons numbered in the window's constructor come back through Panel_Button_Clicked, which
// opens the dialog for that number. The option list is the one child the window owns itself, so
// its answer is fetched and its object freed in Kill_Child_Control.
struct TWindow_Sample_Options {
  std::string Game, Screenshot;
  int Height = 1050;
  long Frames = 0;
};

// Fails on the first argument it does not know, on a missing game and on a height outside 768 to
// 1600, and the caller then prints the usage.
bool Read_Window_Sample_Options(int argc, char** argv, TWindow_Sample_Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--ui" && i + 2 < argc && std::string(argv[i + 1]) == "window") {
      options.Game = argv[i + 2];
      i += 2;
    } else if (arg == "--height" && i + 1 < argc) {
      // Text that is not a number becomes 0 here, which the range check at the end refuses.
      options.Height = std::atoi(argv[++i]);
    } else if (Sample_Frames_Option(argc, argv, i, options.Frames, options.Screenshot)) {
    } else {
      return false;
    }
  }
  return !options.Game.empty() && options.Height >= 768 && options.Height <= 1600;
}

class TWindow_Sample_Host : public TSample_Host {
 public:
  void Full_Window_Opened() override { Sample_Log("window opened"); }
  void Full_Window_Closed() override { Sample_Log("window closed"); }
};

// The first space object of the player that carries cargo, and the first
// with a construction queue.
TSpace_Object* Window_Sample_Object(bool with_queue) {
  // The list counts from 1 and may be absent, in which case the loop does not run and the result
  // is null.
  for (int i = 1; Space_Object_List && i <= Space_Object_List->Get_Count(); ++i) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_Index(i);
    if (!object || object->Get_Owner_Empire() != Current_Empire_Number) continue;
    // The condition splits as queue test or cargo test: with_queue asks only for a queue,
    // otherwise the object needs a cargo list with at least one item.
    if (with_queue ? object->Get_Construction_Queue() != nullptr
                   : object->Get_Cargo() && object->Get_Cargo()->Count() > 0)
      return object;
  }
  return nullptr;
}

class TWindow_Sample_Window : public TDC_Dlg_Base_Main_Map {
 public:
  static constexpr const char* Option_List_Name = "Dlg Option List";

  TWindow_Sample_Window(TXDirectX* dx, THost_Form* host) : TDC_Dlg_Base_Main_Map(dx, host) {
    Load_Background(Path_Settings->Get_Game_File("pictures\\ui\\", "Dlg_Window_Plain.bmp"),
                    "TDC_Dlg_Window_Sample");
    // The screen height is applied after the background is loaded and before the title and buttons
    // are set up.
    Apply_Screen_Height();
    Set_Title(Main_Strings_Text(Sec::DC_Dlg_List_Filter_Select, 60));
    Setup_OK_Cancel_Buttons(Main_Strings_Text(Sec::DC_Dlg_Option_List, 2), true, 1,
                            Main_Strings_Text(Sec::DC_Dlg_Option_List, 1), true, 2);
    auto filter = [](int entry) {
      return Main_Strings_Text(Sec::DC_Dlg_List_Filter_Select, entry);
    };
    auto column = [](int entry) {
      return Main_Strings_Text(Sec::DC_Dlg_List_Column_Select, entry);
    };
    // The button numbers must match the cases in Panel_Button_Clicked. Buttons 15 to 20 have no
    // case there, so a click on them is only logged.
    Setup_Panel_Button(8, true, filter(31), 1, 0, false);
    Setup_Panel_Button(9, true, column(4), 1, 0, false);
    Setup_Panel_Button(10, true, Main_Strings_Text(Sec::DC_Dlg_Option_List, 3), 1, 0, false);
    Setup_Panel_Button(11, true, Main_Strings_Text(Sec::DC_Dlg_General_Option_List, 3), 1, 0,
                       false);
    Setup_Panel_Button(12, true, filter(3), 1, 0, false);
    Setup_Panel_Button(13, true, column(18), 1, 0, false);
    Setup_Panel_Button(14, true, column(38), 1, 0, false);
    Setup_Panel_Button(15, true, filter(34), 4, 1, true);
    Setup_Panel_Button(16, true, filter(35), 4, 1, false);
    Setup_Panel_Button(17, true, filter(36), 3, 2, false);
    Setup_Panel_Button(18, true, filter(37), 5, 3, true);
    // The caption starts as "5": m_number has its initial value before the constructor's body
    // runs.
    Setup_Panel_Button(19, true, std::to_string(m_number), 6, 0, false);
    Setup_Panel_Button(20, false, column(40), 1, 0, false);
    Set_Map_Current_System(1);
  }

  void Panel_Button_Clicked(std::int32_t n) override {
    Sample_Log("panel button " + std::to_string(n) +
               (Panel_Button_Is_Checked(n) ? " checked" : ""));
    switch (n) {
      case 8:
        Open_List_Filter_Select(4);
        break;
      case 9: {
        const std::uint16_t* layout = List_Layout_Value(4);
        // The layout pointer can be null, which counts the same as a value of 100 or less.
        Open_List_Column_Select(13, layout && *layout > 100);
        break;
      }
      case 10:
        Open_Option_List();
        break;
      case 11:
        // Without an object that has a queue the button does nothing beyond its log line.
        if (TSpace_Object* object = Window_Sample_Object(true))
          Open_General_Option_List(1, object->Get_Construction_Queue());
        break;
      case 12:
        // Asks for three notices in a row under one title.
        for (int entry : {61, 62, 63})
          Show_Message(Main_Strings_Text(Sec::DC_Dlg_List_Filter_Select, 60),
                       Main_Strings_Text(Sec::DC_Dlg_List_Filter_Select, entry));
        break;
      case 13:
        Run_Progress();
        break;
      case 14: {
        TReport_Request request;
        request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
        request.Report_Kind = 19;
        // When no object has a queue, Object_Id keeps its default and the report frame is still
        // opened.
        if (TSpace_Object* object = Window_Sample_Object(true)) request.Object_Id = object->Id;
        Open_Report_Frame(request);
        break;
      }
      default:
        break;
    }
  }
  void Panel_Button_Value_Changed(std::int32_t n, std::uint8_t, bool right, bool left,
                                  std::int32_t value) override {
    // From 5, right gives 6 and left gives 4; with neither, the passed value is taken as it is.
    // Right wins if both are set.
    m_number = right ? m_number + 1 : left ? m_number - 1 : value;
    // The caption is plain text made from the number, so it has to be renewed after each change.
    Set_Panel_Button_Caption(n, std::to_string(m_number));
  }
  std::int32_t Get_Panel_Button_Value(std::int32_t) override { return m_number; }
  void List_Option_Chosen(std::int32_t list_type) override {
    const std::uint16_t* layout = List_Layout_Value(4);
    // A missing layout is logged as 0.
    Sample_Log("list option " + std::to_string(list_type) + ", ships layout " +
               std::to_string(layout ? *layout : 0));
  }
  void General_Options_Closed() override { Sample_Log("queue options closed"); }
  void Closing() override { Sample_Log("closing with " + std::to_string(f_close_result)); }
  void Kill_Child_Control(const std::string& name) override {
    if (name == Option_List_Name && m_option_list) {
      bool accepted = false;
      std::int32_t object = 0;
      TLongintList ids;
      // The answer has to be read before the reset below destroys the dialog that holds it.
      m_option_list->Get_Checked_Items(accepted, object, ids);
      Sample_Log("option list " + std::string(accepted ? "accepted" : "cancelled") + " with " +
                 std::to_string(ids.Count()) + " items");
      m_option_list.reset();
      // Gives the window its controls back once the modal child is gone.
      Restore_Controls_After_Child();
      return;
    }
    // Children under other names, and this name when no option list is open, are left to the base
    // class.
    TDC_Dlg_Base_Main_Map::Kill_Child_Control(name);
  }

 private:
  void Open_Option_List() {
    TSpace_Object* object = Window_Sample_Object(false);
    // One option list at a time, and only when some object of the player carries cargo.
    if (m_option_list || !object) return;
    m_option_list = std::make_unique<TDC_Dlg_Option_List>(f_direct_x, f_main_form);
    m_option_list->Setup_Options(object->Id, 2, Main_Strings_Text(Sec::DC_Dlg_Option_List, 3));
    // Opened under the name that Kill_Child_Control compares, which is how the closing dialog
    // finds its way back to m_option_list.
    Open_Modal_Child(*m_option_list, Option_List_Name);
  }
  void Run_Progress() {
    // Nested on purpose: the two Begin calls are matched by two End calls, and outer is still used
    // after the first End, so the progress must outlast it. The inner one steps through 0, 20, 40,
    // 60, 80 and 100.
    TDC_Dlg_Progress* outer = Begin_Progress(true, false);
    TDC_Dlg_Progress* inner = Begin_Progress(false, false);
    for (int percent = 0; percent <= 100; percent += 20) inner->Set_Percent(percent);
    End_Progress();
    outer->Set_Progress_Text(Main_Strings_Text(Sec::DC_Dlg_List_Filter_Select, 60));
    End_Progress();
    // Logs the user count left after both ends.
    Sample_Log("progress users " + std::to_string(f_progress_users));
  }

  std::int32_t m_number = 5;
  std::unique_ptr<TDC_Dlg_Option_List> m_option_list;
};

// The window over a root as large as the screen, until it closes or the
// frames run out.
int Show_Window_Sample(TXDirectX& dx, TDisplay_Device& device,
                       const TWindow_Sample_Options& options) {
  // Declared first so that it outlives the root and the window, which both get its address.
  TWindow_Sample_Host host;
  TDisplay_Class root(&dx, &host, TDisplay_Class::Kind_Window);
  // The bounds name the last pixel, so height 1050 gives rows 0 to 1049 and the width is 1024.
  root.Set_Name_And_Bounds("Sample Root", 0, 0, 1023, options.Height - 1, false);
  root.Set_Visible(true);
  auto window = std::make_unique<TWindow_Sample_Window>(&dx, &host);
  window->Set_Name_At_Position("Dlg Window Sample", 0, 0, false);
  window->Set_Layer(1);
  window->Set_Visible(true);
  root.Add_Child_Control(window.get());
  Run_Sample_Frames(
      dx, root, options.Frames, [&] { return window->f_kill_object; }, 0xFF000000u);
  // Read while the window still exists; the next line destroys it.
  Sample_Log("closed with result " + std::to_string(window->f_close_result));
  window.reset();
  return Finish_Sample(device, options.Screenshot, 0);
}

}  // namespace

int Run_Window_Sample(int argc, char** argv) {
  if (!Sample_Asked(argc, argv, "window")) return -1;
  TWindow_Sample_Options options;
  if (!Read_Window_Sample_Options(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: media_view --ui window GAME [--height 768..1600] [--frames N] "
                 "[--screenshot FILE.png]\n");
    return 2;
  }
  return Run_Sample_Game(
      1024, options.Height, !options.Screenshot.empty(),
      [&](TXDirectX& dx, TXOwner_Form& form, TDisplay_Device& device, const std::string& folder) {
        if (!Start_Sample_With_Game(dx, form, folder, options.Game)) return 1;
        return Show_Window_Sample(dx, device, options);
      });
}
