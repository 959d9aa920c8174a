// A game of one person and a computer empire from the shipped content,
// played for three turns through the main screen and its host: the master
// states it applies are those of the same game run headless.
#include <memory>
#include <set>
#include <vector>

#include "Main_Screen_World.h"
#include "core/Global.h"
#include "game/main/DC_Main_Host.h"
#include "support/Shipped_Game.h"
#include "turn/Execordr_Loop.h"
#include "ui/toolkit/DC_Dlg_List.h"

namespace {

// Both runs start from this seed, so their traces can be compared state by state.
constexpr std::int32_t Seed = 47;
constexpr int Turns = 3;

class Main_Screen_Flow : public TShipped_Game_Test {
 protected:
  static void SetUpTestSuite() { Start_Shipped_Model(std::make_unique<TTest_Host>(Reports())); }

  // Resting: the person gives orders, nothing pending, no movement running.
  static bool Resting() {
    // A pending state or a running movement loop means the turn's processing is still going on,
    // even if the current state already reads as giving orders.
    return Master_State_Machine->Get_Current_State() == Master_State::Giving_Orders &&
           Master_State_Machine->Get_Pending_State() == 0 && !Movement_Loop_Active;
  }
  static void New_Game() {
    ASSERT_TRUE(New_Shipped_Game(Seed, 2, 1));
    Game_Options->f_save_folder = Settings_Folder().string() + "/";
    Game_Options->f_save_name = Settings_Folder().string() + "\\screenflow";
    Master_State_Machine = std::make_unique<TMaster_State_Machine>();
    Current_Empire_Number = 0;
  }
  // Applies the pending state, writing it down.
  static void Apply(std::vector<std::int32_t>& trace) {
    // Read before applying, because the machine may no longer hold the pending state afterwards.
    // Frames with nothing pending give 0 and leave no entry, so the two runs may take different
    // numbers of frames and still match.
    const std::int32_t pending = Master_State_Machine->Get_Pending_State();
    Master_State_Machine->Apply_Pending_State();
    if (pending > 0) trace.push_back(pending);
  }
};

TEST_F(Main_Screen_Flow, Three_Turns_Through_The_Main_Screen_Follow_The_Headless_Flow) {
  std::vector<std::int32_t> headless;
  New_Game();
  Master_State_Machine->Set_State(Master_State::First_Turn);
  // The frame cap keeps a game that never comes to rest from looping forever.
  for (int frame = 0, ended = 0; frame < 50000; ++frame) {
    Execute_Orders_Timer(100);
    Apply(headless);
    if (!Resting()) continue;
    // The count is compared before it rises: with Turns at 3, the rests that find 0, 1 and 2 each
    // end a turn, and the fourth finds 3 and leaves the loop.
    if (ended++ == Turns) break;
    Master_State_Machine->Set_State(Master_State::Turn_Ended);
  }
  Master_State_Machine.reset();

  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Install_Host(std::make_unique<TDC_Main_Host>(*framework.dx, framework.form));
  TCounting_Host_Form host_form;
  std::vector<std::int32_t> through_screen;
  std::set<std::int32_t> modes;
  {
    // The inner scope destroys the screen before the host is asked again whether it has one.
    New_Game();
    TDC_Main screen(framework.dx.get(), &host_form, nullptr);
    EXPECT_TRUE(Host().Has_Main_Screen());
    // The recording step takes the place of the screen's own state machine clock; the trace is
    // captured by reference and so is declared outside the screen's scope.
    screen.f_clocks.State_Machine = [&through_screen] { Apply(through_screen); };
    EXPECT_TRUE(screen.End_Turn(true));
    for (int frame = 0, ended = 0; frame < 50000; ++frame) {
      screen.Timer(100);
      modes.insert(screen.f_display_mode);
      // Open dialogs are dismissed first, and the frame is then skipped, so no turn is ended while
      // one is up.
      if (screen.f_dlg_message) {
        screen.f_dlg_message->Button_Clicked(TDC_Dlg_Message::OK_Button_Name);
        continue;
      }
      if (screen.f_dlg_list) {
        screen.f_dlg_list->Set_Kill_Object(true);
        continue;
      }
      if (!Resting() || screen.f_display_mode != 0 || screen.Is_Busy()) continue;
      if (ended++ == Turns) break;
      screen.Request_End_Turn();
    }
    EXPECT_TRUE(screen.f_panels_shown);
  }
  EXPECT_FALSE(Host().Has_Main_Screen());
  // The display host was built on the local framework's device, so it is replaced before the
  // framework goes out of scope.
  Install_Host(std::make_unique<TTest_Host>(Reports()));
  Free_Display_Object();
  Master_State_Machine.reset();

  EXPECT_EQ(through_screen, headless);
  EXPECT_GE(std::count(headless.begin(), headless.end(), Master_State::End_Of_Turn), 2);
  EXPECT_TRUE(modes.count(0));
  EXPECT_TRUE(modes.count(15) || modes.count(2)) << "no mode of the turn's processing was shown";
}

}  // namespace
