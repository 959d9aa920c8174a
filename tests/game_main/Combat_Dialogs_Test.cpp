// The combat start and end dialogs on the main screen: the rule that
// leaves only the strategic way, the ground form, the answers of the
// buttons and Esc, the places in words, the alliance pictures, the empire
// numbers of the simulators, their help, a combat fought on screen from
// the start dialog to the end dialog and back to the system view, and two
// ground combats of one turn fought on screen one after the other.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main_Screen_World.h"
#include "combat/Combat_Space_Overlay.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Ground_Combat_Scene.h"
#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "game/main/DC_Main_Host.h"
#include "game/main/DC_Main_Panel_Combat.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_HelpText.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn.h"
#include "turn/GameOptions.h"
#include "ui/windows/combat/DC_Dlg_Combat_Ended.h"
#include "ui/windows/combat/DC_Dlg_Combat_Start.h"

namespace {

// A unit design of the empire on the first unit size that fights on the
// ground; its id, 0 when none.
std::int32_t Add_Ground_Troop_Design(std::uint16_t empire, std::int32_t& vehicle_type) {
  // The capability number that marks a unit type as able to fight on the ground.
  constexpr int Fights_On_Ground = 19;
  for (int n = 1; n <= Vehicle_Size_Count; ++n) {
    const TVehicle_Size* size = Get_Vehicle_Size(n);
    // The order of the tests matters. A missing size is caught before it is used, and the unit
    // test comes before the subtraction, because the unit type table is asked with the vehicle
    // type less 7: vehicle type 8 asks for entry 1. A size that is no unit never reaches that
    // lookup.
    if (!size || !size->Is_Unit() ||
        !Vehicle_Unit_Types->Get_Capability(size->Vehicle_Type - 7, Fights_On_Ground))
      continue;
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = empire;
    design->Name = "Lancers";
    design->Vehicle_Size_Id = n;
    design->Vehicle_Size_Level = 1;
    // Written only when a size is found, together with a valid id. Add_Unit needs both the vehicle
    // type and the design id, so a caller must check the returned id before using either.
    vehicle_type = size->Vehicle_Type;
    return Vehicle_Design_List->Add_Design(std::move(design));
  }
  return 0;
}

// Builds a real main screen over an offscreen device for each test, with a new game in which
// empire 1 is the viewer. The tests launch dialogs on that screen, call their handlers directly
// and read the public fields back.
class Combat_Dialogs : public TShipped_Game_Test {
 protected:
  // The model is started once for the suite under the plain test host. SetUp then puts the main
  // screen's host in its place, and TearDown puts a test host back.
  static void SetUpTestSuite() { Start_Shipped_Model(std::make_unique<TTest_Host>(Reports())); }

  void SetUp() override {
    framework = std::make_unique<Render_Test_Framework>(1024, 768);
    // A skip or a failed assertion here keeps the test body from running, but TearDown still runs,
    // so it has to cope with a screen that was never made.
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    Create_Display_Object(*framework->dx);
    Install_Host(std::make_unique<TDC_Main_Host>(*framework->dx, framework->form));
    Master_State_Machine = std::make_unique<TMaster_State_Machine>();
    // The screen gets plain pointers to the device and to host_form and owns neither, so both must
    // outlive it.
    screen = std::make_unique<TDC_Main>(framework->dx.get(), &host_form, nullptr);
    screen->Set_Name_At_Position("Main Window", 0, 0, false);
    screen->Set_Visible(true);
    Close_Opening_Windows(*screen);
    ASSERT_TRUE(New_Shipped_Game(71, 2, 1));
    Current_Empire_Number = 1;
  }
  void TearDown() override {
    // Taken down from the user to the used: the screen holds a pointer to the device and the main
    // host a reference, so both go before the framework that owns it. The options are global and
    // some tests change them, so the defaults are restored for the next test.
    screen.reset();
    Master_State_Machine.reset();
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    Free_Display_Object();
    framework.reset();
    Game_Options->Set_Defaults();
  }
  const TSpace_Object& Home(std::uint16_t empire) const {
    return *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(empire));
  }
  TDC_Dlg_Combat_Start* Start_Dialog() const {
    // Open_Window looks for a window that is already open; it does not launch one. The result is
    // null when the dialog is not there, which the tests use to tell whether it is open.
    return dynamic_cast<TDC_Dlg_Combat_Start*>(screen->Open_Window("Dlg Combat Start"));
  }
  TDC_Dlg_Combat_Ended* Ended_Dialog() const {
    return dynamic_cast<TDC_Dlg_Combat_Ended*>(screen->Open_Window("Dlg Combat Ended"));
  }
  TDC_Dlg_Combat_Start& Open_Space_Start() {
    const TSpace_Object& home = Home(1);
    // The numbers are planet, system and sector. Planet 0 asks for the space form, and the place
    // then comes from the other two.
    EXPECT_TRUE(screen->Launch_Dlg_With("Dlg Combat Start", {{0, home.System, home.Sector}, {}}));
    return *Start_Dialog();
  }
  static std::string Start_Text(int n) { return Main_Strings_Text(Sec::DC_Dlg_Combat_Start, n); }
  // The window's kill sweep of the next timer pass reads its answer.
  void Sweep() { screen->Timer(0); }

  // Members are destroyed in reverse order, so the framework, declared first, goes after the
  // screen that draws with its device.
  std::unique_ptr<Render_Test_Framework> framework;
  TCounting_Host_Form host_form;
  std::unique_ptr<TDC_Main> screen;
};

}  // namespace

// Runs each setting twice, once answered by button 1 and once by Esc, and expects the same
// strategic result from both.
TEST_F(Combat_Dialogs, Different_Machines_Or_Strategic_Only_Leave_Button_1_And_Esc_Gives_1) {
  struct Case {
    std::uint8_t machines;
    bool strategic_only;
    bool button_2;
  };
  // All four combinations of the two settings. Button 2 stays enabled just in the first, with one
  // machine and no strategic-only rule; either condition alone is enough to disable it.
  const Case cases[] = {{1, false, true}, {2, false, false}, {1, true, false}, {2, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.machines) + (c.strategic_only ? " strategic only" : ""));
    // Both settings are written for each case, before the dialog opens, so nothing carries over
    // from the case before.
    Game_Options->f_machines = c.machines;
    Game_Options->Set_Rule_Switch(TDC_Dlg_Combat_Start::Strategic_Only_Switch, c.strategic_only);
    for (const bool by_escape : {false, true}) {
      TDC_Dlg_Combat_Start& dialog = Open_Space_Start();
      // In the space form a forbidden button 2 is disabled but still shown, unlike the ground
      // form, which hides it.
      EXPECT_TRUE(dialog.f_buttons[2]->f_visible);
      EXPECT_EQ(dialog.f_buttons[2]->f_enabled, c.button_2);
      EXPECT_EQ(dialog.f_buttons[1]->f_caption, Start_Text(2));
      // 27 is the key code of Esc.
      std::uint16_t key = 27;
      if (by_escape)
        EXPECT_TRUE(dialog.Handle_Key_Down(key, 0));
      else
        dialog.Button_Clicked("tdc_dlg_combat_start.button 1");
      EXPECT_EQ(dialog.f_result, TDC_Dlg_Combat_Start::Strategic_Result);
      // The answer only marks the dialog for removal. No timer pass runs here, so the dialogs are
      // freed by hand; otherwise the next launch would keep this one instead of opening a new one.
      EXPECT_TRUE(dialog.f_kill_object);
      screen->Free_Dialogs();
    }
  }
}

TEST_F(Combat_Dialogs, A_Ground_Combat_Shows_One_Button_And_Esc_Gives_3) {
  const TSpace_Object& home = Home(1);
  const TSystem& system = *System_List->Get_System(home.System);
  struct Case {
    std::int32_t planet;
    std::string location;
    bool owner_listed;
  };
  // The first case is a real planet, whose name, system and owner the dialog must find. The second
  // is an id that no planet has: the dialog still opens, with the short text and without empire 1
  // among the involved.
  const Case cases[] = {
      {home.Id,
       Start_Text(7) + " " + home.Get_Name() + " " + Start_Text(8) + " " + system.Name + " " +
           Start_Text(9) + " ",
       true},
      {987654, Start_Text(6) + " ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.planet);
    // System and sector are passed as 0, so the system name expected in the first case can come
    // only from the planet itself.
    ASSERT_TRUE(screen->Launch_Dlg_With("Dlg Combat Start", {{c.planet, 0, 0}, {}}));
    TDC_Dlg_Combat_Start& dialog = *Start_Dialog();
    EXPECT_TRUE(dialog.f_buttons[1]->f_visible);
    EXPECT_FALSE(dialog.f_buttons[2]->f_visible);
    EXPECT_EQ(dialog.f_buttons[1]->f_caption, Start_Text(10));
    EXPECT_EQ(dialog.f_location_text, c.location);
    EXPECT_EQ(dialog.f_involved_empires[1], c.owner_listed);
    std::uint16_t key = 27;
    EXPECT_TRUE(dialog.Handle_Key_Down(key, 0));
    EXPECT_EQ(dialog.f_result, TDC_Dlg_Combat_Start::Ground_Result);
    screen->Free_Dialogs();
  }
}

TEST_F(Combat_Dialogs, A_Space_Combat_Names_Its_Place_And_A_Second_Launch_Changes_Nothing) {
  const TSpace_Object& home = Home(1);
  TDC_Dlg_Combat_Start& dialog = Open_Space_Start();
  const std::string system_name = System_List->Get_System(home.System)->Name;
  EXPECT_EQ(dialog.f_location_text, Start_Text(4) + " " + system_name + " " + Start_Text(5) + " " +
                                        TGame_Settings::Get_Sector_Text(home.Sector) + " - ");
  EXPECT_TRUE(dialog.f_involved_empires[1]);
  EXPECT_FALSE(dialog.f_involved_empires[2]);
  // A marker that any refilling of the dialog would overwrite. The second launch names another
  // system and still returns true, yet the same object, text and system must remain.
  dialog.f_location_text = "kept";
  EXPECT_TRUE(screen->Launch_Dlg_With("Dlg Combat Start", {{0, home.System + 1, 1}, {}}));
  EXPECT_EQ(Start_Dialog(), &dialog);
  EXPECT_EQ(dialog.f_location_text, "kept");
  EXPECT_EQ(dialog.f_system, home.System);
}

TEST_F(Combat_Dialogs, A_Foreign_Alliance_Shows_Its_Picture_Beside_Its_Member) {
  TEmpire& own = *Empire_List->Get_Empire(1);
  TEmpire& other = *Empire_List->Get_Empire(2);
  struct Case {
    const char* name;
    std::int32_t own_alliance, other_alliance;
    std::uint16_t own_picture, other_picture;
  };
  // A picture is the alliance's number, shown for an empire whose alliance is not 0 and differs
  // from the viewer's. With 0 and 6, empire 2 gets picture 6; with 6 and 6 nobody gets one. The
  // viewer's own alliance of 4 shows no picture either.
  const Case cases[] = {
      {"no alliances", 0, 0, 0, 0},
      {"the other in a foreign alliance", 0, 6, 0, 6},
      {"both in one alliance", 6, 6, 0, 0},
      {"the viewer alone in an alliance", 4, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    own.Get_Politics().Alliance_Id = c.own_alliance;
    other.Get_Politics().Alliance_Id = c.other_alliance;
    TDC_Dlg_Combat_Start& dialog = Open_Space_Start();
    // Empire 2 has no part in a combat at empire 1's home, so it is marked by hand. The pictures
    // must then be worked out again, since those made at launch did not count it.
    dialog.f_involved_empires[2] = true;
    dialog.Update_Alliance_Pictures();
    EXPECT_EQ(dialog.f_alliance_pictures[1], c.own_picture);
    EXPECT_EQ(dialog.f_alliance_pictures[2], c.other_picture);
    screen->Free_Dialogs();
  }
  own.Get_Politics().Alliance_Id = other.Get_Politics().Alliance_Id = 0;
}

TEST_F(Combat_Dialogs, The_Ended_Dialog_Lists_The_Simulators_Empires_Above_24) {
  const TSpace_Object& home = Home(1);
  // The dialog is launched below with the single number 0, so the system and sector it names have
  // to come from these global combat values.
  ASSERT_TRUE(
      Init_Global_Combat_Values(home.System, home.Sector, false, false, true, 0, 0, 0, true));
  Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  // Two bare pieces are enough, because the remaining empires are taken from the owners of the
  // pieces. Owner 26 lies above 24 and must still get its own slot, while the other slots stay
  // false.
  for (const std::uint16_t owner : {std::uint16_t(1), std::uint16_t(26)}) {
    auto piece = std::make_unique<TCombat_Draw_Object>(Combat_Piece_Kind::Ship);
    piece->Owner_Empire = owner;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
  }
  ASSERT_TRUE(screen->Launch_Dlg_With("Dlg Combat Ended", {{0}, {}}));
  TDC_Dlg_Combat_Ended& dialog = *Ended_Dialog();
  EXPECT_EQ(dialog.f_kind, TDC_Dlg_Combat_Ended::Space_Kind);
  for (int e = 1; e <= Dlg_Combat_Empire_Slots; ++e)
    EXPECT_EQ(dialog.f_remaining_empires[std::size_t(e)], e == 1 || e == 26) << e;
  const std::string system_name = System_List->Get_System(home.System)->Name;
  EXPECT_EQ(dialog.f_location_text, Main_Strings_Text(Sec::DC_Dlg_Combat_Ended, 3) + " " +
                                        system_name + " " +
                                        Main_Strings_Text(Sec::DC_Dlg_Combat_Ended, 4) + " " +
                                        TGame_Settings::Get_Sector_Text(home.Sector) + " - ");
  screen->Free_Dialogs();
  // The piece list and the combat values are global and TearDown does not clear them, so the test
  // does it once the dialog is gone.
  Combat_Draw_Object_List.reset();
  Clear_Global_Combat_Values();
}

TEST_F(Combat_Dialogs, Help_Group_9_Holds_The_Dialogs_Four_Texts) {
  ASSERT_TRUE(Help_Texts);
  EXPECT_EQ(Help_Texts->Get_Group_Count(TDC_Dlg_Combat_Start::Help_Section), 4);
  TDC_Dlg_Combat_Start& dialog = Open_Space_Start();
  EXPECT_EQ(dialog.f_buttons[2]->f_help_section, 9);
  // The help items run against the button numbers: button 2 has item 3 and button 1 has item 4.
  EXPECT_EQ(dialog.f_buttons[2]->f_help_index, 3);
  EXPECT_EQ(dialog.f_buttons[1]->f_help_index, 4);
  for (int item = 1; item <= 4; ++item)
    EXPECT_FALSE(Help_Texts->Get_Group_Title(9, item).empty()) << item;
}

TEST_F(Combat_Dialogs, A_Combat_Fought_On_Screen_Ends_With_Its_Dialog_And_Returns) {
  const TSpace_Object& home = Home(1);
  // Mode 0 is the system view, set first because it is the mode the screen must return to after
  // the combat.
  screen->Set_Display_Mode(0);
  Host().Launch_Combat_Start_Dlg(home.System, home.Sector);
  ASSERT_NE(Start_Dialog(), nullptr);
  // The click alone does not change the mode. It leaves an answer, and the sweep that follows
  // reads it and switches to the space combat, mode 7.
  Start_Dialog()->Button_Clicked(TDC_Dlg_Combat_Start::Button_2_Name);
  Sweep();
  ASSERT_EQ(screen->f_display_mode, 7);
  ASSERT_TRUE(Combat_Draw_Object_List);
  EXPECT_TRUE(Main_Panel_Combat().Has_Pieces());
  EXPECT_EQ(Main_Panel_Combat().Space_System(), home.System);
  screen->Do_Space_Combat_Command(190);
  EXPECT_TRUE(Combat_Running);
  // One empire alone: the combat ends at its first end check, after 5 s.
  int frames = 0;
  // Each pass hands over 20 ms, so the end check at 5000 ms falls on pass 250. The limit of 1000
  // passes, 20 s of combat, keeps a combat that never ends from hanging the test.
  for (; frames < 1000 && !Ended_Dialog(); ++frames) screen->Timer(20);
  ASSERT_NE(Ended_Dialog(), nullptr) << "busy " << screen->Is_Busy();
  EXPECT_EQ(frames, 250);
  EXPECT_FLOAT_EQ(Combat_Elapsed_Ms, 5000);
  std::uint16_t key = 27;
  EXPECT_TRUE(Ended_Dialog()->Handle_Key_Down(key, 0));
  // Closing the end dialog also takes effect in the sweep: the old mode comes back and the pieces
  // are released.
  Sweep();
  EXPECT_EQ(screen->f_display_mode, 0);
  EXPECT_FALSE(Combat_Draw_Object_List);
  EXPECT_FALSE(Main_Panel_Combat().Has_Pieces());
}

TEST_F(Combat_Dialogs, The_Piece_Information_Names_Its_Formation_Rows_From_The_String_Table) {
  ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, false, true, 0, 0, 0, true));
  Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  auto piece = std::make_unique<TCombat_Draw_Object>(Combat_Piece_Kind::Ship);
  piece->Owner_Empire = 1;
  // The piece is selected and in a formation but is not made its leader, which gives the two rows
  // different answers below.
  piece->Selected = true;
  piece->In_Formation = true;
  Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
  Combat_Show_Piece_Debug = true;
  const std::vector<TSpace_Overlay_Text> texts = Space_Overlay_Texts({});
  // Finds a text by its exact position. When nothing stands there it returns a visible word, so
  // the comparison fails with a readable message.
  auto at = [&texts](std::int32_t x, std::int32_t y) {
    for (const TSpace_Overlay_Text& text : texts)
      if (text.X == x && text.Y == y) return text.Text;
    return std::string("(none)");
  };
  auto render = [](int n) { return Main_Strings_Text(Sec::Combat_Render, n); };
  // Labels stand at x 10 and their values at x 150, with rows 12 apart, at y 204 and 216.
  EXPECT_EQ(at(10, 204), "In formation");
  EXPECT_EQ(at(150, 204), render(45));
  EXPECT_EQ(at(10, 216), "Formation leader");
  EXPECT_EQ(at(150, 216), "No");
  EXPECT_EQ(at(5, 60), render(2) + " ");
  Combat_Show_Piece_Debug = false;
  Combat_Draw_Object_List.reset();
  Clear_Global_Combat_Values();
}

// The person's troops landed on two colonies of the computer's empire: the
// turn's ground check opens the one-button start dialog, its button fights
// the first combat on screen in mode 10, its end dialog leads into the
// second planet's combat and the second's back to the system view.
TEST_F(Combat_Dialogs, Two_Ground_Combats_Of_A_Turn_Are_Fought_On_Screen_One_After_The_Other) {
  std::int32_t vehicle_type = 0;
  const std::int32_t troops = Add_Ground_Troop_Design(1, vehicle_type);
  ASSERT_GT(troops, 0);
  TSpace_Object& enemy_home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(2));
  TPlanet colony;
  // The new colony shares the system and sector of empire 2's home, so one turn has two planets to
  // fight over in the same place.
  colony.System = enemy_home.System;
  colony.Sector = enemy_home.Sector;
  colony.Colonize(2);
  const std::int32_t second = Space_Object_List->Add_Object(colony);
  // The combats are expected in ascending order of planet id, whichever of the two planets has the
  // lower one.
  const std::int32_t first = std::min(enemy_home.Id, second),
                     last = std::max(enemy_home.Id, second);
  for (const std::int32_t id : {first, last})
    Space_Object_List->Get_Object_By_ID(id)->Get_Cargo()->Add_Unit(1, vehicle_type, troops, false,
                                                                   false);
  // Each combat ends at its first end check, at the time limit.
  Game_Settings->Combat_Value_257 = 5;
  screen->Set_Display_Mode(0);
  // This opens the first start dialog and returns; the loop below plays the person's part.
  ASSERT_TRUE(EndTurn_Check_For_Ground_Combat_And_Execute(false));
  for (const std::int32_t planet : {first, last}) {
    // On the second pass nothing here has launched a dialog. It must have been opened by the sweep
    // that closed the first combat's end dialog.
    ASSERT_NE(Start_Dialog(), nullptr) << planet;
    EXPECT_FALSE(Start_Dialog()->f_buttons[2]->f_visible) << "one button";
    Start_Dialog()->Button_Clicked(TDC_Dlg_Combat_Start::Button_1_Name);
    Sweep();
    ASSERT_EQ(screen->f_display_mode, 10) << planet;
    EXPECT_EQ(Combat_Planet_Id, planet);
    ASSERT_TRUE(Ground_Scene_State.Surface) << "the battlefield is laid out";
    screen->Do_Ground_Combat_Command(242);
    ASSERT_TRUE(Combat_Running);
    int frames = 0;
    for (; frames < 1000 && !Ended_Dialog(); ++frames) screen->Timer(20);
    ASSERT_NE(Ended_Dialog(), nullptr) << planet;
    // 250 passes of 20 ms make 5000 ms, the 5 seconds set above as the limit.
    EXPECT_EQ(frames, 250) << planet;
    std::uint16_t key = 27;
    EXPECT_TRUE(Ended_Dialog()->Handle_Key_Down(key, 0));
    Sweep();
  }
  EXPECT_EQ(screen->f_display_mode, 0);
  EXPECT_EQ(Start_Dialog(), nullptr);
  EXPECT_FALSE(Combat_Draw_Object_List);
  EXPECT_FALSE(Ground_Scene_State.Surface);
  // The list of handled planets must be empty once the last combat is over.
  EXPECT_TRUE(Get_Ground_Combats_Handled().empty());
}
