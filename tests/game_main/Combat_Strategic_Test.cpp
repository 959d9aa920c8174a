// The strategic combat window over a shipped game: opened by the start
// dialog, its speed buttons and steps, the end that shows Close, the speed
// put back, the cards of attackers and defenders with shared portraits, a
// destroyed piece's card, the ground combat of a given planet, and the same
// combat fought here and in the background coming out byte for byte alike.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main_Screen_World.h"
#include "combat_model/Combat_Background.h"
#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Simulator.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "display/Combat_Overview_Map.h"
#include "empire/CargoItemList.h"
#include "galaxy/SpaceLst.h"
#include "game/main/DC_Main_Host.h"
#include "game/main/DC_Main_Quadrant_Map.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Combat_Fixture_Game.h"
#include "support/Combat_War_Sector.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "ui/toolkit/DC_Image_List.h"
#include "ui/windows/combat/DC_Dlg_Combat_Simulator_Ground.h"
#include "ui/windows/combat/DC_Dlg_Combat_Start.h"
#include "ui/windows/combat/DC_Dlg_Combat_Strategic.h"

namespace {

// Fights strategic combats in a real main screen drawn offscreen, over a new game for each test. A
// test opens the combat window for a sector or a planet, presses its panel buttons by number,
// passes time with Timer_Step and reads the result from the cards, the combat globals and the
// frame's pixels. The ships come from the helpers here and must be in the sector before the window
// opens, since the cards are checked straight after. Closing takes two steps: Esc marks the window
// once the combat is over, and Sweep runs the timer pass that removes it. The piece list, the
// elapsed time and the speed setting are globals shared with the window, so their values before
// and after closing are part of what is tested.
class Combat_Strategic : public TShipped_Game_Test {
 protected:
  // Starts the model once for the whole suite, under a plain test host; SetUp then puts the main
  // screen's host in its place for each test.
  static void SetUpTestSuite() { Start_Shipped_Model(std::make_unique<TTest_Host>(Reports())); }

  void SetUp() override {
    framework = std::make_unique<Render_Test_Framework>(1024, 768);
    // Skipping leaves SetUp at once, but TearDown still runs, with the screen and state machine
    // null.
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    Create_Display_Object(*framework->dx);
    Install_Host(std::make_unique<TDC_Main_Host>(*framework->dx, framework->form));
    Master_State_Machine = std::make_unique<TMaster_State_Machine>();
    screen = std::make_unique<TDC_Main>(framework->dx.get(), &host_form, nullptr);
    screen->Set_Name_At_Position("Main Window", 0, 0, false);
    screen->Set_Visible(true);
    Close_Opening_Windows(*screen);
    ASSERT_TRUE(New_Shipped_Game(71, 2, 1));
    Current_Empire_Number = 1;
    // The home planet gives the system that all the helpers use. Its sector serves the tests that
    // need no second empire, the others ask for a neighbouring sector.
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    system = home.System;
    home_sector = home.Sector;
  }
  // The screen and the installed host were given the framework's dx, so both go before the
  // framework does. Freeing the framework first would leave them pointing at a dead device.
  void TearDown() override {
    screen.reset();
    Master_State_Machine.reset();
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    Free_Display_Object();
    framework.reset();
    // The options are global and outlive the fixture, so a change made in one test would reach the
    // next.
    Game_Options->Set_Defaults();
  }
  // Looks the window up by name again at every call, so it gives null once a sweep has removed the
  // window. A reference kept from before the sweep must not be used after it.
  TDC_Dlg_Combat_Strategic* Window() const {
    return dynamic_cast<TDC_Dlg_Combat_Strategic*>(
        screen->Open_Window(TDC_Dlg_Combat_Strategic::Window_Name));
  }
  // The first launch value is 0 for a combat of the running game; the simulation test passes 1
  // there. Planet 0 means space combat in the sector. With a planet given the sector may be 0, as
  // the window takes it from the planet.
  TDC_Dlg_Combat_Strategic& Open(std::int32_t sector, std::int32_t planet = 0) {
    EXPECT_TRUE(screen->Launch_Dlg_With(TDC_Dlg_Combat_Strategic::Window_Name,
                                        {{0, planet, system, sector}, {}}));
    return *Window();
  }
  // Empire 2's armed ships that moved in this turn, in the sector.
  std::vector<std::int32_t> Add_Attackers(std::int32_t sector, int count) const {
    std::vector<std::int32_t> ids;
    for (int n = 0; n < count; ++n) {
      TSpace_Object* ship = Add_Combat_Fixture_Ship(2, system, sector);
      // Arrived is what sets these ships apart from Add_Defender's, which leaves it alone. With it
      // empire 2 counts as the attacker and empire 1 does not.
      ship->Arrived = 1;
      ids.push_back(ship->Id);
    }
    return ids;
  }
  std::int32_t Add_Defender(std::int32_t sector) const {
    return Add_Combat_Fixture_Ship(1, system, sector)->Id;
  }
  // Gives a card's number counted from 1, or 0 when the object has no card. An object in
  // f_entries[2] gives 3, so callers take 1 off before they index f_entries.
  static std::int32_t Card_Of(const TDC_Dlg_Combat_Strategic& window, std::int32_t object_id) {
    for (std::size_t n = 0; n < window.f_entries.size(); ++n)
      if (window.f_entries[n].Object_Id == object_id) return std::int32_t(n) + 1;
    return 0;
  }
  // The cells of a list's grid hold card numbers as Card_Of gives them, not object or piece ids.
  static bool Listed(const TDC_Image_List& list, std::int32_t entry) {
    for (const auto& row : list.f_grid)
      for (std::int32_t value : row)
        if (value == entry) return true;
    return false;
  }
  // The window drawn on the page, with where its list put the card.
  TPng_Picture Draw_Window(TDC_Dlg_Combat_Strategic& window, std::int32_t entry, std::int32_t& x,
                           std::int32_t& y) const {
    // The position is known only while the list draws, so each list's draw callback is wrapped to
    // note it. The wrappers stay on the lists afterwards and hold x and y by reference, so both
    // variables must outlive any later draw of the window. If the card is not drawn, x and y keep
    // the values they came with.
    for (TDC_Image_List* list : {window.f_attackers.get(), window.f_defenders.get()}) {
      // The old callback is copied before it is replaced, and the wrapper calls the copy. Calling
      // the member itself from inside would call the wrapper again without end.
      auto draw = list->f_on_draw_cell;
      list->f_on_draw_cell = [&x, &y, entry, draw](
                                 const std::string& name, std::int32_t column, std::int32_t row,
                                 std::int32_t left, std::int32_t top, std::int32_t w,
                                 std::int32_t h, std::int32_t value, bool selected, bool hovered) {
        if (value == entry) {
          x = left;
          y = top;
        }
        draw(name, column, row, left, top, w, h, value, selected, hovered);
      };
    }
    // Cleared to black first, so that nothing of the frame before shows through and two pictures
    // differ only by what the window drew.
    framework->dx->ClearViewport(0xFF000000u);
    window.Drawpage();
    framework->dx->Flip3D();
    return framework->Frame();
  }
  // The window's kill sweep of the next timer pass reads its answer.
  void Sweep() { screen->Timer(0); }

  // Members are destroyed in reverse order, so the framework and host_form, which the screen is
  // given by pointer, outlive it even without TearDown.
  std::unique_ptr<Render_Test_Framework> framework;
  TCounting_Host_Form host_form;
  std::unique_ptr<TDC_Main> screen;
  std::int32_t system = 0, home_sector = 0;
};

}  // namespace

TEST_F(Combat_Strategic, Button_1_Of_The_Start_Dialog_Opens_The_Window_And_It_Counts_As_Combat) {
  screen->Set_Display_Mode(0);
  Host().Launch_Combat_Start_Dlg(system, home_sector);
  auto* start = dynamic_cast<TDC_Dlg_Combat_Start*>(screen->Open_Window("Dlg Combat Start"));
  ASSERT_NE(start, nullptr);
  start->Button_Clicked("tdc_dlg_combat_start.button 1");
  // The click only leaves the dialog's answer; the window is looked for after the pass that acts
  // on it.
  Sweep();
  TDC_Dlg_Combat_Strategic* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(Background_Combat_Running);
  EXPECT_TRUE(screen->Is_In_Combat());
  EXPECT_EQ(Combat_System_Number, system);
  EXPECT_EQ(Combat_Sector, home_sector);
  EXPECT_FALSE(window->Ground());
  // Bottom button 2 is the one that appears when the combat has ended, so it must be hidden at the
  // start.
  EXPECT_FALSE(window->f_bottom_buttons[1]->f_visible);
  EXPECT_FALSE(window->f_bottom_buttons[2]->f_visible);
  // Button 10 is the speed in force when the window opens. The comparison with the background
  // combat relies on it and presses no speed button.
  EXPECT_TRUE(window->Panel_Button_Is_Checked(10));
  // Button 19 pauses, and there is nothing to pause until button 18 has started the combat.
  EXPECT_FALSE(window->Panel_Button(19)->f_enabled);
}

TEST_F(Combat_Strategic, Button_15_Runs_16_Steps_A_Tick_Stops_At_The_End_And_The_Speed_Comes_Back) {
  // 6 differs from the 5 that button 15 writes, so the last checks can tell a restored speed from
  // one left as the window set it.
  Game_Settings->Combat_Speed = 6;
  TDC_Dlg_Combat_Strategic& window = Open(home_sector);
  window.Panel_Button_Clicked(15);
  EXPECT_EQ(Game_Settings->Combat_Speed, 5);
  window.Timer_Step(20);
  EXPECT_FLOAT_EQ(Combat_Elapsed_Ms, 0) << "nothing before the start";
  window.Panel_Button_Clicked(18);
  EXPECT_FALSE(window.Panel_Button(18)->f_enabled);
  EXPECT_TRUE(window.Panel_Button(19)->f_enabled);
  // The key is set to 27 again at each call in the loop, so no call depends on what the one before
  // left in the variable.
  std::uint16_t key = 27;
  // One empire alone: the end check after 5 s ends it; each step is 50 ms
  // at twice the rate, so the fourth tick ends after two of its steps.
  for (int tick = 1; tick <= 3; ++tick) {
    window.Timer_Step(20);
    // 16 steps of 50 ms at twice the rate make 16 * 100 = 1600 ms a tick, so three ticks reach
    // 4800. The fourth needs only 200 ms more, two steps, and drops the other 14.
    EXPECT_FLOAT_EQ(Combat_Elapsed_Ms, 1600.0f * tick);
    EXPECT_FALSE(window.Finished());
    window.Draw_Control();
    // Whether the window takes the key or passes it on does not matter here, as long as it is not
    // marked for removal.
    EXPECT_TRUE(window.Handle_Key_Down(key = 27, 0) == false || !window.f_kill_object);
    EXPECT_FALSE(window.f_kill_object) << "Esc before the end does nothing";
    EXPECT_FALSE(window.f_bottom_buttons[2]->f_visible);
  }
  window.Panel_Button_Clicked(19);  // paused: no time passes
  window.Timer_Step(20);
  EXPECT_FLOAT_EQ(Combat_Elapsed_Ms, 4800);
  // Button 20 goes on from the pause. The clock takes up at 4800, so this one tick reaches the
  // end.
  window.Panel_Button_Clicked(20);
  window.Timer_Step(20);
  EXPECT_TRUE(window.Finished());
  EXPECT_FLOAT_EQ(Combat_Elapsed_Ms, 5000);
  // A tick after the end must add no time, or the 5000 would grow while the window waits to be
  // closed.
  window.Timer_Step(20);
  EXPECT_FLOAT_EQ(Combat_Elapsed_Ms, 5000);
  window.Draw_Control();
  EXPECT_TRUE(window.f_bottom_buttons[2]->f_visible);
  EXPECT_FALSE(window.Panel_Button(19)->f_enabled);
  EXPECT_FALSE(screen->Open_Window("Dlg Combat Ended")) << "the window ends it itself";
  EXPECT_TRUE(window.Handle_Key_Down(key = 27, 0));
  // Only this pass removes the window. The piece list, the old speed and the in-combat state are
  // checked after it because they are put right when the window goes, not when Esc is pressed.
  Sweep();
  EXPECT_EQ(Window(), nullptr);
  EXPECT_FALSE(Combat_Draw_Object_List);
  EXPECT_EQ(Game_Settings->Combat_Speed, 6);
  EXPECT_FALSE(screen->Is_In_Combat());
}

// The fight is set in a neighbouring sector, where the three ships added here are the only pieces
// with cards. In the home sector the planet would have a card too and the count of 3 would not
// hold.
TEST_F(Combat_Strategic, Cards_Split_By_Attacker_Empire_And_Like_Ships_Look_Alike) {
  const std::int32_t sector =
      War_Neighbour_Sector(*Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1)));
  ASSERT_GT(sector, 0);
  const std::vector<std::int32_t> attackers = Add_Attackers(sector, 2);
  const std::int32_t defender = Add_Defender(sector);
  TDC_Dlg_Combat_Strategic& window = Open(sector);
  ASSERT_EQ(window.f_entries.size(), 3u);
  const std::int32_t a1 = Card_Of(window, attackers[0]), a2 = Card_Of(window, attackers[1]);
  const std::int32_t d = Card_Of(window, defender);
  ASSERT_TRUE(a1 > 0 && a2 > 0 && d > 0);
  EXPECT_TRUE(Combat_Is_Attacker_Empire(2));
  EXPECT_FALSE(Combat_Is_Attacker_Empire(1));
  EXPECT_TRUE(Listed(*window.f_attackers, a1) && Listed(*window.f_attackers, a2));
  EXPECT_TRUE(Listed(*window.f_defenders, d));
  EXPECT_FALSE(Listed(*window.f_attackers, d));
  const TStrategic_Piece_Card& first = window.f_entries[std::size_t(a1) - 1];
  // Portrait is a number into f_portraits, so equal numbers mean that the two ships share one
  // loaded picture and not merely two that look the same.
  EXPECT_EQ(first.Portrait, window.f_entries[std::size_t(a2) - 1].Portrait);
  EXPECT_GE(first.Line_Count, 1);
  EXPECT_LE(first.Line_Count, 4);
  EXPECT_EQ(first.Owner, 2);
}

// Portrait_For gives a number counted from 1 and adds a portrait only for a file it has not met.
// With 4 portraits made, a new file gives 5, and asking again gives 5 and adds nothing. A path
// that differs only in upper and lower case counts as the same file, and a file that cannot be
// found gives 0.
TEST_F(Combat_Strategic, Two_Cards_Of_One_Portrait_File_Share_One_Surface) {
  TDC_Dlg_Combat_Strategic& window = Open(home_sector);
  const std::size_t made = window.f_portraits.size();
  const std::string file = std::string(OVX_RUN_DIR) + "\\pictures\\planets\\planets.bmp";
  const std::int32_t portrait = window.Portrait_For(file);
  ASSERT_EQ(portrait, std::int32_t(made) + 1);
  EXPECT_EQ(window.Portrait_For(std::string(OVX_RUN_DIR) + "\\PICTURES\\Planets\\PLANETS.bmp"),
            portrait);
  EXPECT_EQ(window.f_portraits.size(), made + 1);
  EXPECT_EQ(window.Portrait_For(file + ".missing"), 0);
  EXPECT_EQ(window.Portrait_For(""), 0);
  EXPECT_EQ(window.f_portraits.size(), made + 1);
  // Made again with the window's surfaces, each from its file.
  const TXDirectDrawSurface* before = window.f_portraits[std::size_t(portrait) - 1].Surface.get();
  // The surface is checked for null before and after but the two pointers are not compared, since
  // a new surface may come to lie at the old one's address.
  ASSERT_NE(before, nullptr);
  EXPECT_TRUE(window.Load_Surfaces());
  EXPECT_NE(window.f_portraits[std::size_t(portrait) - 1].Surface, nullptr);
}

TEST_F(Combat_Strategic,
       A_Destroyed_Pieces_Card_Stays_Until_The_Count_Changes_And_Opens_No_Report) {
  const std::int32_t sector =
      War_Neighbour_Sector(*Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1)));
  const std::vector<std::int32_t> attackers = Add_Attackers(sector, 1);
  const std::int32_t defender = Add_Defender(sector);
  TDC_Dlg_Combat_Strategic& window = Open(sector);
  const std::int32_t card = Card_Of(window, attackers[0]);
  ASSERT_GT(card, 0);
  // A card holds two ids: Object_Id names the ship in the game, Piece_Id its piece in the combat.
  // The combat's list is searched by the second.
  TCombat_Draw_Object* piece =
      Combat_Draw_Object_List->Get_Piece_By_Id(window.f_entries[std::size_t(card) - 1].Piece_Id);
  ASSERT_NE(piece, nullptr);
  std::int32_t x = 0, y = 0;
  const TPng_Picture alive = Draw_Window(window, card, x, y);
  piece->Set_Destroyed(true);
  // A destroyed piece still counts as present while it is in the list. The count therefore equals
  // the shown one and the cards are not made anew.
  EXPECT_EQ(TDC_Dlg_Combat_Strategic::Count_Present_Pieces(), window.f_shown_piece_count);
  window.Piece_Card_Clicked(card, 1);
  EXPECT_FALSE(window.Has_Control_Named("Dlg Report Frame")) << "no report of a destroyed piece";
  // Entry 17 in place of the bars: the structure bar's segments are gone
  // and the text stands where the bars were.
  const TPng_Picture destroyed = Draw_Window(window, card, x, y);
  const std::uint32_t back = Render_Pixel(destroyed, x + 40, y + 55);
  const std::uint32_t lit = Render_Pixel(alive, x + 1, y + 37);
  // Guards the counts below: were the bar's colour the same as the card's ground, they would show
  // nothing about the bar.
  EXPECT_NE(lit, back);
  EXPECT_GE(Render_Count(alive, x, y + 37, x + 49, y + 42, lit), 24) << "a full bar";
  EXPECT_EQ(Render_Count(destroyed, x, y + 37, x + 49, y + 42, lit), 0);
  // The box is 46 pixels wide and 14 high, 644 in all. Fewer than 644 of the ground's colour means
  // that something, the text, is drawn there.
  EXPECT_LT(Render_Count(destroyed, x, y + 30, x + 46, y + 44, back), 46 * 14) << "the text";
  // The other button is tried first. Once the right button has opened the report, the window holds
  // it and a check for its absence could not pass.
  window.Piece_Card_Clicked(Card_Of(window, defender), 0);
  EXPECT_FALSE(window.Has_Control_Named("Dlg Report Frame")) << "only the right button";
  window.Piece_Card_Clicked(Card_Of(window, defender), 1);
  EXPECT_TRUE(window.Has_Control_Named("Dlg Report Frame"));
  // Once the piece leaves the list the count changes and its card goes.
  const std::size_t cards = window.f_entries.size();
  // Queue_Delete only marks the piece; it leaves the list with the next call, and only then does
  // the count change.
  Combat_Draw_Object_List->Queue_Delete(piece->Piece_Id);
  Combat_Draw_Object_List->Delete_All_Queued_Objects();
  // The combat has to be started, as a tick before button 18 does nothing. The tick after it
  // notices the smaller count and rebuilds the cards.
  window.Panel_Button_Clicked(18);
  window.Timer_Step(20);
  EXPECT_EQ(window.f_entries.size(), cards - 1);
  EXPECT_EQ(Card_Of(window, attackers[0]), 0);
}

TEST_F(Combat_Strategic, A_Planet_Given_Sets_Up_Its_Ground_Combat_With_Ground_Cards) {
  const std::int32_t planet = Home_Planet_Id(1);
  // Sector 0 is passed on purpose: the window must find the home sector from the planet, which the
  // check of f_sector confirms.
  TDC_Dlg_Combat_Strategic& window = Open(0, planet);
  EXPECT_TRUE(window.Ground());
  EXPECT_EQ(Combat_Planet_Id, planet);
  EXPECT_EQ(window.f_sector, home_sector);
  ASSERT_TRUE(Combat_Draw_Object_List);
  EXPECT_NE(Combat_Draw_Object_List->Ground_Map(), nullptr);
  bool ground_card = false;
  // The kinds from Ground_Unit upward are the ground pieces, so a comparison by order covers them
  // all. One such card is enough, and a card whose piece is gone is passed over.
  for (const TStrategic_Piece_Card& card : window.f_entries)
    if (const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece_By_Id(card.Piece_Id))
      ground_card = ground_card || piece->Get_Type_Code() >= Combat_Piece_Kind::Ground_Unit;
  EXPECT_TRUE(ground_card);
  // The planet's card shows its type's picture, not the wide surface view.
  bool planet_card = false;
  for (const TStrategic_Piece_Card& card : window.f_entries)
    if (card.Object_Kind == Space_Object_Kind::Planet && card.Portrait > 0) {
      // Without this flag the test would pass when no planet card has a portrait, as the
      // comparison below would not run at all.
      planet_card = true;
      EXPECT_EQ(window.f_portraits[std::size_t(card.Portrait) - 1].File,
                Space_Object_List->Get_Object_By_ID(planet)->Get_Picture_File(2));
    }
  EXPECT_TRUE(planet_card);
  window.Panel_Button_Clicked(15);
  window.Panel_Button_Clicked(18);
  // The limit on ticks makes a combat that does not end fail the next check instead of hanging the
  // test; the loops of the other tests have theirs for the same reason.
  for (int tick = 0; tick < 40 && !window.Finished(); ++tick) window.Timer_Step(20);
  EXPECT_TRUE(window.Finished());
}

// Fights one saved game twice, first in the window and then in the background, and compares the
// whole game and the random generator afterwards. Both fights start from the same file and the
// same generator state. Any difference in the order of steps or of random draws between the two
// ways of running a combat shows up here.
TEST_F(Combat_Strategic, Speed_Button_10_Gives_The_Same_Game_As_The_Background_At_50_Ms_Steps) {
  const std::int32_t sector =
      War_Neighbour_Sector(*Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1)));
  Add_Attackers(sector, 2);
  Add_Defender(sector);
  const std::string file = (Settings_Folder() / "strategic.gam").string();
  // Taken before the save, so that both fights can start from this very state.
  const std::uint32_t generator = Get_Random_State();
  ASSERT_FALSE(War_Saved_File_Bytes(file, generator).empty());
  auto reload = [&] {
    TLoad_Result result;
    ASSERT_TRUE(Load_Game(file, false, true, true, "", "", true, false, result));
    // Set after the load, so that any random number drawn while loading cannot shift the fight.
    Set_Random_State(generator);
    Current_Empire_Number = 1;
  };
  // The first fight also starts from the file and not from the game in memory, so that both have
  // gone through the same load.
  reload();
  {
    TDC_Dlg_Combat_Strategic& window = Open(sector);
    window.Panel_Button_Clicked(18);
    for (int tick = 0; tick < 20000 && !window.Finished(); ++tick) window.Timer_Step(20);
    ASSERT_TRUE(window.Finished());
    // The window goes before the game's bytes are taken and before the second load replaces the
    // game it was opened on.
    screen->Free_Dialogs();
  }
  const std::string strategic = War_Game_Bytes();
  // An empire alone in a sector ends at the 5000 ms check, so a longer time shows that the two
  // sides met. It is read here because the second combat runs on the same clock.
  EXPECT_GT(Combat_Elapsed_Ms, 5000) << "the ships fought";
  // Equal games could still have drawn a different number of random values; the generator's state
  // tells them apart.
  const std::uint32_t strategic_generator = Get_Random_State();
  reload();
  ASSERT_TRUE(Start_Background_Space_Combat(system, sector, false, false));
  int frames = 0;
  // All the work is in the condition: the step gives false when the combat is over, and the frame
  // count only stops a combat that goes on too long.
  while (Background_Space_Combat_Step(20) && ++frames < 20000) {
  }
  // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both games' bytes in full when they
  // differ.
  EXPECT_TRUE(strategic == War_Game_Bytes()) << "the games differ";
  EXPECT_EQ(strategic_generator, Get_Random_State());
}

TEST_F(Combat_Strategic, The_Window_In_Mid_Combat_Matches_Its_Picture_With_Cards_In_Their_Cells) {
  const std::int32_t sector =
      War_Neighbour_Sector(*Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1)));
  Add_Attackers(sector, 2);
  Add_Defender(sector);
  // Fixed before the window opens, so that whatever the display draws at random comes out the same
  // in every run and can match the stored picture.
  Set_Display_Random_Seed(5);
  TDC_Dlg_Combat_Strategic& window = Open(sector);
  ASSERT_EQ(window.f_entries.size(), 3u);
  // One card shows a picture of the run folder as its portrait.
  window.f_entries[0].Portrait =
      window.Portrait_For(std::string(OVX_RUN_DIR) + "\\pictures\\planets\\planets.bmp");
  ASSERT_GT(window.f_entries[0].Portrait, 0);
  window.Panel_Button_Clicked(14);
  window.Panel_Button_Clicked(18);
  for (int tick = 0; tick < 4; ++tick) window.Timer_Step(20);
  ASSERT_FALSE(window.Finished());
  // Where each list draws each card.
  struct TDrawn {
    // Entry is the card's number counted from 1; X and Y are the upper left corner of its cell on
    // the page.
    std::int32_t Entry, X, Y, Column;
  };
  std::vector<TDrawn> drawn;
  // Wraps the callbacks as Draw_Window does, but notes every cell in the order drawn. The wrappers
  // refer to the local vector, so the window must not be drawn once this test has returned.
  for (TDC_Image_List* list : {window.f_attackers.get(), window.f_defenders.get()}) {
    auto draw = list->f_on_draw_cell;
    list->f_on_draw_cell = [&drawn, draw](const std::string& name, std::int32_t column,
                                          std::int32_t row, std::int32_t x, std::int32_t y,
                                          std::int32_t w, std::int32_t h, std::int32_t value,
                                          bool selected, bool hovered) {
      drawn.push_back({value, x, y, column});
      draw(name, column, row, x, y, w, h, value, selected, hovered);
    };
  }
  framework->dx->ClearViewport(0xFF000000u);
  window.Drawpage();
  framework->dx->Flip3D();
  const TPng_Picture frame = framework->Frame();
  EXPECT_TRUE(Matches_Reference(frame, "game_main", "combat_strategic_mid", 8, 400));
  // Three draws for three cards. A card drawn in both lists, or twice in one, would make the
  // number larger.
  ASSERT_EQ(drawn.size(), 3u);
  for (const TDrawn& d : drawn) {
    const TStrategic_Piece_Card& card = window.f_entries[std::size_t(d.Entry) - 1];
    const TDC_Image_List& list =
        Combat_Is_Attacker_Empire(card.Owner) ? *window.f_attackers : *window.f_defenders;
    EXPECT_EQ(d.X, list.Column_Left(d.Column)) << "card " << d.Entry;
    // The name's first line ends at the cell's right edge, in main font 34.
    const std::uint32_t back = Render_Pixel(frame, d.X + 60, d.Y + 60);
    int name_pixels = 0;
    for (int y = d.Y - 2; y < d.Y + 8; ++y)
      for (int x = d.X + TDC_Dlg_Combat_Strategic::Card_Width - card.Line_Widths[0];
           x < d.X + TDC_Dlg_Combat_Strategic::Card_Width; ++x)
        name_pixels += Render_Pixel(frame, x, y) != back;
    EXPECT_GT(name_pixels, 10) << "the name of card " << d.Entry;
    if (card.Portrait > 0) {
      // The portrait's box is 64 by 52, 3328 pixels. More than 500 must differ from a pixel near
      // the card's left edge, which lies outside the box.
      int portrait_pixels = 0;
      for (int y = d.Y + 12; y < d.Y + 64; ++y)
        for (int x = d.X + 46; x < d.X + 110; ++x)
          portrait_pixels += Render_Pixel(frame, x, y) != Render_Pixel(frame, d.X + 2, d.Y + 50);
      EXPECT_GT(portrait_pixels, 500) << "the portrait of card " << d.Entry;
    }
  }
}

TEST_F(Combat_Strategic, In_Combat_Mode_The_Mini_Map_Shows_The_Pieces_Boxes_Where_They_Stand) {
  const std::int32_t sector =
      War_Neighbour_Sector(*Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1)));
  Add_Attackers(sector, 2);
  Add_Defender(sector);
  screen->Set_Display_Mode(0);
  Host().Launch_Combat_Start_Dlg(system, sector);
  auto* start = dynamic_cast<TDC_Dlg_Combat_Start*>(screen->Open_Window("Dlg Combat Start"));
  ASSERT_NE(start, nullptr);
  start->Button_Clicked(TDC_Dlg_Combat_Start::Button_2_Name);
  Sweep();
  // Button 2 of the start dialog puts the main screen itself into its combat mode, 7, where button
  // 1 opens the strategic window.
  ASSERT_EQ(screen->f_display_mode, 7);
  ASSERT_TRUE(Combat_Draw_Object_List);
  TDC_Main_Quadrant_Map& map = *screen->f_quadrant_map;
  const std::int32_t left = map.f_left + TDC_Main_Quadrant_Map::Overview_Left;
  const std::int32_t top = map.f_top + TDC_Main_Quadrant_Map::Overview_Top;
  const RECT area{left, top, left + TDC_Main_Quadrant_Map::Overview_Width,
                  top + TDC_Main_Quadrant_Map::Overview_Height};
  framework->dx->ClearViewport(0xFF000000u);
  map.Drawpage();
  framework->dx->Flip3D();
  const TPng_Picture frame = framework->Frame();
  // The expected boxes come from the same placing functions for the same area, so the test checks
  // that the map's pixels agree with them, not how they are worked out.
  const TOverview_Map_Frame placing = Overview_Map_Frame(left, top, area);
  int ships = 0;
  for (std::int32_t i = 1; i <= Combat_Draw_Object_List->Count(); ++i) {
    const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(i);
    RECT box{};
    if (!piece || piece->Get_Type_Code() != Combat_Piece_Kind::Ship ||
        !Overview_Map_Piece_Box(piece, placing, box))
      continue;
    ++ships;
    // The box's middle shows its owner's colour, or the colour of a piece
    // drawn later over the same place.
    const std::int32_t x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
    // Goes through the whole list and keeps the last piece whose box covers the point, as later
    // pieces are painted over earlier ones. The ship itself is among them, so a colour is found in
    // any case. The right and bottom edges do not belong to a box.
    std::uint32_t expected = 0;
    for (std::int32_t j = 1; j <= Combat_Draw_Object_List->Count(); ++j) {
      RECT other{};
      const TCombat_Draw_Object* later = Combat_Draw_Object_List->Get_Piece(j);
      if (Overview_Map_Piece_Box(later, placing, other) && x >= other.left && x < other.right &&
          y >= other.top && y < other.bottom)
        expected = Render_Frame_Colour(Display_Object->Get_Empire_Main_Color(later->Owner_Empire));
    }
    EXPECT_EQ(Render_Pixel(frame, x, y), expected) << "the ship of " << piece->Owner_Empire;
  }
  // Both attackers and the defender must have had a box; a ship without one is passed over above
  // and would otherwise go unnoticed.
  EXPECT_EQ(ships, 3);
}

TEST_F(Combat_Strategic, A_Simulated_Combat_Closes_Back_To_The_Simulators_Place) {
  const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  // Planet 0 gives a simulated space combat, the home planet a simulated ground combat; both must
  // return to the same place.
  struct TCase {
    std::int32_t planet;
  } cases[] = {{0}, {home.Id}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.planet);
    screen->f_combat_display->Simulator_Return_System = system;
    // 4321 stands for the place to return to. Current_Sector_Number is set to the home sector just
    // below, so it can read 4321 at the end only if closing the window put it there. The second
    // round needs that reset, as the first leaves 4321 behind.
    screen->f_combat_display->Simulator_Return_Sector = 4321;
    Current_Sector_Number = home_sector;
    ASSERT_TRUE(screen->Launch_Dlg_With(TDC_Dlg_Combat_Strategic::Window_Name,
                                        {{1, c.planet, system, home_sector}, {}}));
    TDC_Dlg_Combat_Strategic& window = *Window();
    EXPECT_TRUE(window.f_simulation);
    EXPECT_TRUE(Combat_Is_Simulation);
    window.Panel_Button_Clicked(15);
    window.Panel_Button_Clicked(18);
    for (int tick = 0; tick < 400 && !window.Finished(); ++tick) window.Timer_Step(20);
    ASSERT_TRUE(window.Finished());
    window.Draw_Control();
    std::uint16_t key = 27;
    EXPECT_TRUE(window.Handle_Key_Down(key, 0));
    Sweep();
    EXPECT_EQ(Window(), nullptr);
    // The main screen went back to the simulator's saved place.
    EXPECT_EQ(Current_Sector_Number, 4321);
    // Clears the dialogs left open after the return, so that the second round does not start among
    // those of the first.
    screen->Free_Dialogs();
  }
}

namespace {

// A troop design of the empire on the first unit size that fights on the
// ground, armed; its vehicle type and id, 0 when the game has none.
std::int32_t Add_Strategic_Troops(std::uint16_t empire, std::int32_t& vehicle_type) {
  // Takes the first fitting size and writes vehicle_type only when it finds one; without one it
  // gives 0 and leaves the argument as it was. The capability is asked for by unit type, which is
  // the vehicle type less 7, so vehicle type 8 asks for unit type 1. Is_Unit comes first so that
  // this holds only for units.
  constexpr int Fights_On_Ground = 19;
  for (int n = 1; n <= Vehicle_Size_Count; ++n) {
    const TVehicle_Size* size = Get_Vehicle_Size(n);
    if (!size || !size->Is_Unit() ||
        !Vehicle_Unit_Types->Get_Capability(size->Vehicle_Type - 7, Fights_On_Ground))
      continue;
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = empire;
    design->Name = "Landing Troops";
    design->Vehicle_Size_Id = n;
    design->Vehicle_Size_Level = 1;
    for (const char* part : {"Combat Armour I", "Mass Driver I"}) {
      TVehicle_Comp_Rec record;
      // The record is given the design's address. Moving the unique_ptr into the design list later
      // does not move the design, so that address stays good.
      record.Setup(Find_Component(part), 1, design.get(), 1, 0, 0, TComp_Placement{1, 7, 0, 0, 0});
      design->Get_Components().Add_Component_Copy(record);
    }
    vehicle_type = size->Vehicle_Type;
    return Vehicle_Design_List->Add_Design(std::move(design));
  }
  return 0;
}

}  // namespace

TEST_F(Combat_Strategic, A_Ground_Simulation_Shows_Ground_Cards_And_Ends_With_The_Planet_Taken) {
  // The dialog is not shown; it only sets up the simulated game, and its results are read from the
  // global simulator values.
  TDC_Dlg_Combat_Simulator_Ground simulator(nullptr, nullptr);
  ASSERT_TRUE(simulator.New_Simulation());
  simulator.Use_Planet(Home_Planet_Id(2));
  // The simulator fights over a copy of empire 2's home planet. From here on the test uses the
  // copy's id, and the real planet is not the one attacked.
  const std::int32_t copy = Combat_Simulator_Values[Simulator_Value::Planet];
  ASSERT_GT(copy, 0);
  // The main screen's display names the simulators' place for either kind.
  EXPECT_EQ(screen->f_combat_display->Space_Simulator_System(),
            Combat_Simulator_Values[Simulator_Value::System]);
  EXPECT_EQ(screen->f_combat_display->Space_Simulator_Sector(),
            Combat_Simulator_Values[Simulator_Value::Sector]);
  const auto attacker = std::uint16_t(Combat_Get_Simulator_Empire(2));
  std::int32_t vehicle_type = 0;
  const std::int32_t troops = Add_Strategic_Troops(attacker, vehicle_type);
  ASSERT_GT(troops, 0);
  TSpace_Object& planet = *Space_Object_List->Get_Object_By_ID(copy);
  // Three units in the copy's cargo under the attacker's number are the landed troops; they
  // account for the three ground cards expected below.
  for (int n = 1; n <= 3; ++n)
    planet.Get_Cargo()->Add_Unit(attacker, std::uint8_t(vehicle_type), troops, true, true);
  // OK with the strategic window chosen, as the designs window passes it on.
  Combat_Simulator_Values[Simulator_Value::Result] =
      TDC_Dlg_Combat_Simulator_Ground::Strategic_Result;
  // The request carries only its number. Which window to open stands in the simulator's result
  // value, so that has to be set before the call.
  screen->Designs_Simulation_Requested(6);
  TDC_Dlg_Combat_Strategic* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Ground());
  EXPECT_TRUE(Combat_Is_Simulation);
  EXPECT_EQ(Combat_Planet_Id, copy);
  ASSERT_TRUE(Combat_Draw_Object_List);
  EXPECT_NE(Combat_Draw_Object_List->Ground_Map(), nullptr) << "the ground scene, not space";
  int ground_cards = 0;
  for (const TStrategic_Piece_Card& card : window->f_entries) {
    const TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece_By_Id(card.Piece_Id);
    ASSERT_NE(piece, nullptr);
    // A ship among the pieces would mean that a space scene had been built for the planet.
    EXPECT_NE(piece->Get_Type_Code(), Combat_Piece_Kind::Ship);
    if (piece->Get_Type_Code() >= Combat_Piece_Kind::Ground_Unit) ++ground_cards;
  }
  EXPECT_GE(ground_cards, 3) << "the landed troops have cards";
  window->Panel_Button_Clicked(15);
  window->Panel_Button_Clicked(18);
  for (int tick = 0; tick < 2000 && !window->Finished(); ++tick) window->Timer_Step(20);
  ASSERT_TRUE(window->Finished());
  EXPECT_EQ(planet.Get_Owner_Empire(), attacker) << "the undefended copy fell to the troops";
  window->Draw_Control();
  std::uint16_t key = 27;
  EXPECT_TRUE(window->Handle_Key_Down(key, 0));
  Sweep();
  EXPECT_EQ(Window(), nullptr);
  EXPECT_NE(screen->Open_Window("Dlg Designs"), nullptr) << "back to the ground simulator";
  // The copy outlives the combat, because the ground simulator that opens again still works on it.
  EXPECT_NE(Space_Object_List->Get_Object_By_ID(copy), nullptr);
  screen->Free_Dialogs();
  // The simulator's empires and values are not members of the fixture and TearDown has no step for
  // them, so the test removes them itself.
  Remove_Simulator_Empires();
  Combat_Simulator_Forget_Game();
}
