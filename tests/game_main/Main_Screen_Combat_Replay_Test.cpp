// A recorded combat watched again on the main screen, offscreen, with the
// keys and clicks the main form passes on: mode 8 plays it through the
// combat display, run and brought to top speed by the replay page's keys;
// the ships leave the scene when the status bar's clock reaches the times
// the log recorded; a click on the sector list's second button ends the
// replay early with the end dialog, whose Esc takes the screen back to the
// event log with the game as it was. Mode 11 plays a recorded ground combat
// the same way: its planet from the log, its pieces under the recorded ids,
// the fallen leaving at their recorded times.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Main_Screen_World.h"
#include "combat/Combat_Display_Space.h"
#include "combat_model/Combat_Background.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Log.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "game/main/DC_Main_Host.h"
#include "game/main/DC_Main_Orders_Panel.h"
#include "game/main/DC_Main_Ship_List.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "media/Display_Object.h"
#include "support/Combat_Fixture_Game.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "turn/GameOptions.h"
#include "ui/windows/combat/DC_Dlg_Combat_Ended.h"

namespace {

constexpr double Replay_Screen_Frame_Ms = 20;
// The key commands of the replay page of mode 8: run, pause, slower, faster.
constexpr int Replay_Key_Run = 169, Replay_Key_Faster = 172;
constexpr std::uint16_t Replay_Escape_Key = 27;
constexpr int Replay_Left_Button = 0;

class Main_Screen_Combat_Replay : public TShipped_Game_Test {
 protected:
  static void SetUpTestSuite() { Start_Shipped_Model(std::make_unique<TTest_Host>(Reports())); }

  void SetUp() override {
    framework = std::make_unique<Render_Test_Framework>(1024, 768);
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    Create_Display_Object(*framework->dx);
    Install_Host(std::make_unique<TDC_Main_Host>(*framework->dx, framework->form));
    Master_State_Machine = std::make_unique<TMaster_State_Machine>();
    screen = std::make_unique<TDC_Main>(framework->dx.get(), &host_form, nullptr);
    screen->Set_Name_At_Position("Main Window", 0, 0, false);
    screen->Set_Visible(true);
    Close_Opening_Windows(*screen);
    ASSERT_TRUE(Make_Combat_Fixture_Game(place));
    Current_Empire_Number = 1;
  }
  void TearDown() override {
    Set_Combat_Log_Maker(nullptr);
    screen.reset();
    Master_State_Machine.reset();
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    Free_Display_Object();
    framework.reset();
    Game_Options->Set_Defaults();
  }
  // The fixture's ships meet and fight in the background, recorded; the
  // combat's id.
  std::int32_t Record_Fixture_Combat() const {
    Bring_Combat_Fixture_Fleet(place);
    Start_Combat_Log();
    if (!Start_Background_Space_Combat(place.System, place.Sector, false, false)) return 0;
    while (Background_Space_Combat_Step(50)) {
    }
    Set_Combat_Log_Maker(nullptr);
    return Game_Options->f_combat_counter;
  }
  // Three armed troops of the person's landed on the computer's home planet
  // fight its armed defender in the background, recorded; the combat's id.
  static std::int32_t Record_Ground_Combat() {
    std::int32_t vehicle_type = 0;
    const std::int32_t troops = Add_Armed_Troops(1, vehicle_type);
    const std::int32_t defenders = Add_Armed_Troops(2, vehicle_type);
    if (troops <= 0 || defenders <= 0) return 0;
    TSpace_Object& planet = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(2));
    for (int n = 1; n <= 3; ++n) planet.Get_Cargo()->Add_Unit(1, vehicle_type, troops, true, true);
    planet.Get_Cargo()->Add_Unit(2, vehicle_type, defenders, true, true);
    Start_Combat_Log();
    if (!Start_Background_Ground_Combat(planet.System, planet.Sector, planet.Id, false, false))
      return 0;
    while (Background_Ground_Combat_Step(50)) {
    }
    Set_Combat_Log_Maker(nullptr);
    // The finish went on with the turn's processing: the person's turn again.
    Master_State_Machine = std::make_unique<TMaster_State_Machine>();
    return Game_Options->f_combat_counter;
  }
  // A design of armoured riflemen of the empire on the first unit size that
  // fights on the ground; its id and vehicle type.
  static std::int32_t Add_Armed_Troops(std::uint16_t empire, std::int32_t& vehicle_type) {
    constexpr int Fights_On_Ground = 19;
    for (int n = 1; n <= Vehicle_Size_Count; ++n) {
      const TVehicle_Size* size = Get_Vehicle_Size(n);
      if (!size || !size->Is_Unit() ||
          !Vehicle_Unit_Types->Get_Capability(size->Vehicle_Type - 7, Fights_On_Ground))
        continue;
      auto design = std::make_unique<TVehicle_Design>();
      design->Empire_Id = empire;
      design->Name = "Riflemen";
      design->Vehicle_Size_Id = n;
      design->Vehicle_Size_Level = 1;
      for (const char* part : {"Combat Armour I", "Pulse Rifle I"}) {
        TVehicle_Comp_Rec record;
        record.Setup(Find_Component(part), 1, design.get(), empire, 0, 0,
                     TComp_Placement{1, 7, 0, 0, 0});
        design->Get_Components().Add_Component_Copy(record);
      }
      vehicle_type = size->Vehicle_Type;
      return Vehicle_Design_List->Add_Design(std::move(design));
    }
    return 0;
  }
  // Runs the replay at top speed until the clock is past the last recorded
  // removal of the pieces given; each removed piece must leave on the first
  // frame whose clock has reached its time. The pieces checked.
  std::vector<std::int32_t> Play_Removals(const std::vector<std::int32_t>& pieces,
                                          const std::map<std::int32_t, double>& removals,
                                          bool ground) {
    const double frame_ms = Combat_Scale_Double(Replay_Screen_Frame_Ms);
    double last_removal = 0;
    for (const std::int32_t piece : pieces)
      if (const auto r = removals.find(piece); r != removals.end())
        last_removal = std::max(last_removal, r->second);
    EXPECT_GT(last_removal, 0) << "a piece left the recorded combat";
    std::vector<std::int32_t> checked;
    for (int frame = 0; frame < 20000 && Status_Clock_Ms() <= last_removal + frame_ms; ++frame) {
      screen->Timer(Replay_Screen_Frame_Ms);
      if (ground)
        screen->Ground_Combat_Frame_Move();
      else
        screen->Space_Combat_Frame_Move();
      EXPECT_EQ(Ended_Dialog(), nullptr) << "the recording goes on past the last departure";
      if (Ended_Dialog()) break;
      for (const std::int32_t piece : pieces) {
        const auto r = removals.find(piece);
        if (r == removals.end() || Combat_Draw_Object_List->Get_Piece_By_Id(piece) ||
            std::find(checked.begin(), checked.end(), piece) != checked.end())
          continue;
        checked.push_back(piece);
        EXPECT_GE(Status_Clock_Ms(), r->second) << piece;
        EXPECT_LT(Status_Clock_Ms(), r->second + frame_ms) << piece;
      }
    }
    return checked;
  }
  // Control button 2 ends the replay before its recorded end; the end
  // dialog's Esc takes the screen back to the event log.
  void End_Replay_Early() {
    ASSERT_FALSE(Combat_Ended);
    screen->Draw_Control();
    Click_Ship_List_Button(2);
    EXPECT_TRUE(Combat_Ended);
    screen->Timer(0);
    ASSERT_NE(Ended_Dialog(), nullptr);
    screen->Key_Down(Replay_Escape_Key, 0);
    screen->Timer(0);
    EXPECT_EQ(screen->f_display_mode, 0);
    EXPECT_TRUE(screen->Window_Open("Dlg Log")) << "back to the event log";
    EXPECT_FALSE(Combat_Draw_Object_List);
  }
  // When each piece left the recorded combat, in ms.
  static std::map<std::int32_t, double> Recorded_Removals(std::int32_t combat_id) {
    std::map<std::int32_t, double> removals;
    TCombat_Log log;
    if (!log.Find_Replay(combat_id)) return removals;
    for (std::int32_t n = 1; n <= log.Replay_Records().Count(); ++n) {
      const TCombat_Log_Rec& r = log.Replay_Records().Record(n);
      if (r.Kind == Combat_Log_Kind::Piece_Removed) removals.emplace(r.Value[0], r.Time / 100.0);
    }
    return removals;
  }
  static double Status_Clock_Ms() {
    const TPanel_Combat_Clock clock = TCombat_Main_Panel().Clock();
    return ((clock.Hours * 60.0 + clock.Minutes) * 60 + clock.Seconds) * 1000 + clock.Milliseconds;
  }
  // The key of the command's default binding, as the main form passes it.
  void Press_Key_Command(int command) {
    const std::int32_t binding = Default_Key_Binding(command);
    std::uint8_t shift = 0;
    if (binding % 10000 >= 2000) shift |= ssShift;
    if (binding % 2000 >= 1000) shift |= ssCtrl;
    screen->Key_Down(static_cast<std::uint16_t>(binding % 1000), shift);
  }
  // A left click in the middle of the sector list's control button, as the
  // main form passes it.
  void Click_Ship_List_Button(std::int32_t b) {
    const TDC_Button& button = *screen->f_ship_list->Button(b);
    const int x = button.f_left + button.f_width / 2, y = button.f_top + button.f_height / 2;
    screen->Mouse_Down(Replay_Left_Button, 0, x, y);
    screen->Mouse_Up(Replay_Left_Button, 0, x, y);
  }
  TDC_Dlg_Combat_Ended* Ended_Dialog() const {
    return dynamic_cast<TDC_Dlg_Combat_Ended*>(screen->Open_Window("Dlg Combat Ended"));
  }

  std::unique_ptr<Render_Test_Framework> framework;
  TCounting_Host_Form host_form;
  std::unique_ptr<TDC_Main> screen;
  TCombat_Fixture_Place place;
};

TEST_F(Main_Screen_Combat_Replay, Mode_8_Replays_The_Recorded_Departures_And_Button_2_Ends_It) {
  const std::int32_t combat_id = Record_Fixture_Combat();
  ASSERT_GT(combat_id, 0);
  const std::map<std::int32_t, double> removals = Recorded_Removals(combat_id);
  const std::string game_before = War_Game_Bytes();
  screen->Set_Display_Mode(0);
  screen->Show_Panels(true);  // the player's turn
  screen->Replay_Space_Combat(combat_id);
  ASSERT_EQ(screen->f_display_mode, 8);
  ASSERT_TRUE(Combat_Draw_Object_List);
  std::vector<std::int32_t> ships;
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n)
    if (const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n);
        piece->Get_Type_Code() == Combat_Piece_Kind::Ship)
      ships.push_back(piece->Piece_Id);
  ASSERT_EQ(ships.size(), 4u);
  Press_Key_Command(Replay_Key_Run);
  for (int n = 1; n <= 3; ++n) Press_Key_Command(Replay_Key_Faster);
  EXPECT_EQ(Combat_Speed, 7);
  ASSERT_TRUE(Combat_Running);

  // Each ship the log removed leaves on the first frame whose clock has
  // reached its time: within one frame of the fastest speed.
  const std::vector<std::int32_t> checked = Play_Removals(ships, removals, false);
  EXPECT_EQ(checked.size(), std::size_t(std::count_if(ships.begin(), ships.end(), [&](auto s) {
              return removals.count(s) > 0;
            })));
  for (const std::int32_t ship : ships)
    if (!removals.count(ship)) {
      EXPECT_TRUE(Combat_Draw_Object_List->Get_Piece_By_Id(ship)) << ship;
    }

  End_Replay_Early();
  EXPECT_TRUE(War_Game_Bytes() == game_before) << "watching changes nothing in the game";
}

TEST_F(Main_Screen_Combat_Replay, Mode_11_Replays_A_Ground_Combat_On_Its_Planet_Until_Button_2) {
  const std::int32_t combat_id = Record_Ground_Combat();
  ASSERT_GT(combat_id, 0);
  const std::map<std::int32_t, double> removals = Recorded_Removals(combat_id);
  ASSERT_FALSE(removals.empty()) << "pieces fell in the recorded combat";
  const std::string game_before = War_Game_Bytes();
  screen->Set_Display_Mode(0);
  screen->Show_Panels(true);
  screen->Replay_Ground_Combat(combat_id);
  ASSERT_EQ(screen->f_display_mode, 11);
  EXPECT_EQ(Combat_Planet_Name, Space_Object_List->Get_Object_By_ID(Home_Planet_Id(2))->Get_Name())
      << "the planet the log names";
  ASSERT_TRUE(Combat_Draw_Object_List);
  std::vector<std::int32_t> fallen;
  for (const auto& [piece, at] : removals) {
    if (Combat_Draw_Object_List->Get_Piece_By_Id(piece)) fallen.push_back(piece);
  }
  ASSERT_FALSE(fallen.empty()) << "the fallen stand under their recorded ids";
  Press_Key_Command(Replay_Key_Run);
  for (int n = 1; n <= 3; ++n) Press_Key_Command(Replay_Key_Faster);
  ASSERT_TRUE(Combat_Running);
  const std::vector<std::int32_t> checked = Play_Removals(fallen, removals, true);
  EXPECT_EQ(checked.size(), fallen.size());
  End_Replay_Early();
  EXPECT_TRUE(War_Game_Bytes() == game_before) << "watching changes nothing in the game";
}

}  // namespace
