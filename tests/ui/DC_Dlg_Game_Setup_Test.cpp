// The game set-up window without a display, over the shipped content: every
// option stored through its control and a set-up file giving the same
// options back, the multiplayer choices and what they allow, each refusal
// of OK with nothing handed over, the players' fit with the game's budgets
// and lobby mode's one added empire; the quadrant page's map, marks and
// generation, and the players page's entries edited behind their passwords.
#include "ui/windows/setup/DC_Dlg_Game_Setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/Global.h"
#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Research.h"
#include "empire/Race.h"
#include "galaxy/CreationQuadrant.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VictoryConditions.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "support/Test_Host.h"
#include "turn/GameFiles.h"
#include "turn/GameOptions.h"
#include "ui/toolkit/DC_Dlg_Progress.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/toolkit/DC_Selection_List.h"
#include "ui/windows/setup/DC_Dlg_Player_Setup.h"

namespace {

namespace fs = std::filesystem;
using TSetup_Window = TDC_Dlg_Game_Setup;

// Turns the options into the bytes they are saved as, so that two states can be compared whole
// without naming each field.
std::vector<std::uint8_t> Options_Bytes(const TGame_Options& options) {
  TMemoryStream stream;
  {
    // The writer has a block of its own so that it is gone before the stream's memory is read.
    // Bytes it still held back would be missing from the copy.
    TWriter writer(stream, 4096);
    options.Save_To_Stream(writer);
  }
  const std::uint8_t* data = stream.Memory();
  // The bytes are copied because the pointer leads into the local stream, which ends with this
  // function.
  return std::vector<std::uint8_t>(data, data + stream.Get_Size());
}

// Fetches a message by its entry number in the window's own section of the strings, so the tests
// compare messages without repeating their wording.
std::string Setup_Text_Of(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Game_Setup, entry);
}

// Reads in binary mode so that the search sees the bytes as they were written. A file that cannot
// be opened gives an empty string.
std::string File_Text(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

class Game_Setup : public TShipped_Game_Test {
 protected:
  // Game_Options is shared by all tests, so each one starts again from the defaults, with no
  // victory conditions and an empty host password. If the game cannot be made, the fatal assertion
  // keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(21, 2, 1));
    Game_Options->Set_Defaults();
    Game_Options->f_victory_conditions.Clear();
    Game_Options->Set_Host_Password(std::string());
  }
  // Opens the window without a display and selects quadrant type 1. OK refuses a window whose type
  // is 0, so without this every test of OK would stop at that message.
  static std::unique_ptr<TSetup_Window> Open() {
    auto window = std::make_unique<TSetup_Window>(nullptr, nullptr);
    window->f_quadrant_type_list->Set_Selected_Value(1);
    return window;
  }
  // A player entry with a name, played by a person or the computer.
  static void Add_Player(TSetup_Window& window, const std::string& name, bool computer) {
    TEmpire empire;
    empire.Set_Empire_Name(name, "Union");
    empire.Computer_Controlled = computer;
    TRace race;
    // The entry gets starting research levels because the fit check weighs an empire's research
    // against the game's budget.
    empire.Get_Research().Apply_Starting_Levels(1, &race);
    window.Add_Entry(empire, race);
  }
};

TEST_F(Game_Setup, OpensWithTheDefaultOptionsAndAnEmptyMasterPassword) {
  auto window = Open();
  EXPECT_EQ(window->Get_Page(), 1);
  EXPECT_TRUE(window->f_map_options_list->Option_Is_Checked(1, 2));
  EXPECT_TRUE(window->f_map_options_list->Option_Is_Checked(2, 1));
  EXPECT_EQ(window->f_player_settings_list->Get_Checked_Option(1), 2);
  EXPECT_EQ(window->f_player_settings_list->Get_Checked_Option(3), 3);
  EXPECT_EQ(window->f_player_settings_list->Get_Checked_Option(4), 1);
  // The options hold the limits as amounts while the list holds choice numbers, so the window has
  // to find the choice that belongs to the amount when it opens.
  EXPECT_EQ(window->f_game_options_list->Get_Checked_Option(5), 5) << "2000 is choice 5";
  EXPECT_EQ(window->f_game_options_list->Get_Checked_Option(6), 2) << "200 is choice 2";
  EXPECT_TRUE(window->f_password_edit->f_text.empty());
  EXPECT_TRUE(window->f_password_edit->f_masked);
}

// Each control set away from its default, and the field it must move.
TEST_F(Game_Setup, EveryOptionIsStoredThroughItsControlAndASetupFileGivesItBack) {
  // The test runs in two halves. First the controls are set, stored and read back field by field.
  // Then the options go through a file and a newly opened window, and must come out with the same
  // bytes.
  auto window = Open();
  TGame_Options& o = *Game_Options;
  TDC_Option_List& map = *window->f_map_options_list;
  TDC_Option_List& players = *window->f_player_settings_list;
  TDC_Option_List& game = *window->f_game_options_list;
  // Field is a function and not a value, so that it reads the option after Store_Settings has run.
  // List is needed because the group numbers repeat: each of the three lists has its own group 1.
  struct TCase {
    TDC_Option_List* List;
    std::int32_t Group, Option;
    bool On;
    std::function<std::int32_t()> Field;
    std::int32_t Expected;
  };
  // A switch turned off is expected as 0. Most choices are stored under their own number, but the
  // two script levels are stored one lower, so choice 4 gives 3. The limits store an amount
  // instead: choice 8 of group 5 gives entry 8 of the settings table.
  const TCase cases[] = {
      {&map, 1, 3, true, [&] { return o.Quadrant_Size; }, 3},
      {&map, 2, 1, false, [&] { return o.Connected_Warp_Network; }, 0},
      {&map, 2, 2, true, [&] { return o.No_Warp_Points; }, 1},
      {&map, 2, 3, true, [&] { return o.Warp_Points_Toward_Destination; }, 1},
      {&map, 2, 4, true, [&] { return o.Finite_Resources; }, 1},
      {&players, 1, 3, true, [&] { return o.f_research_cost_kind; }, 3},
      {&players, 2, 1, true, [&] { return o.f_starting_resources_level; }, 1},
      {&players, 3, 1, true, [&] { return o.Homeworld_Size_Choice; }, 1},
      {&players, 4, 4, true, [&] { return o.f_starting_planets_level; }, 4},
      {&players, 5, 1, false, [&] { return o.Strict_Homeworld_Size; }, 0},
      {&players, 6, 1, true, [&] { return o.Players_Share_Systems; }, 1},
      {&players, 6, 2, false, [&] { return o.Spread_Home_Systems; }, 0},
      {&players, 7, 3, true, [&] { return o.f_score_visibility; }, 3},
      {&players, 8, 4, true, [&] { return o.f_tech_level; }, 4},
      {&players, 9, 4, true, [&] { return o.f_racial_points_level; }, 4},
      {&players, 10, 1, false, [&] { return o.f_add_computer_players; }, 0},
      {&players, 10, 2, false, [&] { return o.f_add_minor_empires; }, 0},
      {&players, 11, 3, true, [&] { return o.f_computer_player_count_level; }, 3},
      {&players, 12, 1, true, [&] { return o.f_computer_player_skill; }, 1},
      {&players, 13, 4, true, [&] { return o.f_computer_bonus_level; }, 4},
      {&game, 1, 1, true, [&] { return o.Quadrant_Explored_At_Start; }, 1},
      {&game, 2, 4, true, [&] { return o.Map_Knowledge; }, 4},
      {&game, 3, 1, true, [&] { return o.f_script_level_1; }, 0},
      {&game, 4, 4, true, [&] { return o.f_script_level_2; }, 3},
      {&game, 5, 8, true, [&] { return o.f_unit_limit; }, Game_Settings->Game_Setup_Values_A[8]},
      {&game, 6, 1, true, [&] { return o.f_ship_limit_per_empire; },
       Game_Settings->Game_Setup_Values_B[1]},
  };
  for (const TCase& c : cases) c.List->Set_Option_Checked(c.Group, c.Option, c.On);
  // Each rule switch turned the other way.
  const std::int32_t rules[][3] = {{7, 1, 1},  {7, 2, 2}, {7, 3, 3},  {7, 4, 11},
                                   {7, 5, 14}, {8, 1, 7}, {8, 2, 8},  {8, 3, 9},
                                   {8, 4, 10}, {8, 5, 6}, {8, 6, 12}, {8, 7, 13}};
  // A row of rules holds group, option and switch number, so {7, 4, 11} ties option 4 of group 7
  // to switch 11. This array is indexed by switch number, and the highest is 14, hence 15 places.
  std::array<bool, 15> before{};
  for (const auto& r : rules) {
    before[std::size_t(r[2])] = o.Rule_Switch(r[2]);
    // The control is set to the opposite of the switch's present value, so the check works
    // whatever the defaults are.
    game.Set_Option_Checked(r[0], r[1], !before[std::size_t(r[2])]);
  }
  // The test uses the condition at index 1, which exists only if there are at least two.
  ASSERT_LT(1, Victory_Condition_Count);
  window->f_victory_list->f_states[1] = 1;
  window->Store_Settings(false, false);
  for (const TCase& c : cases)
    EXPECT_EQ(c.Field(), c.Expected) << "group " << c.Group << " option " << c.Option;
  for (const auto& r : rules) EXPECT_NE(o.Rule_Switch(r[2]), before[std::size_t(r[2])]) << r[2];
  ASSERT_EQ(o.f_victory_conditions.Count(), 1);
  // The stored list counts from 1, so its first item must be the key of the one condition that was
  // ticked, not its place in the list.
  EXPECT_EQ(o.f_victory_conditions.Get_Item(1), window->f_victory_list->f_option_keys[1]);

  const std::vector<std::uint8_t> stored = Options_Bytes(o);
  const std::string file = (Settings_Folder() / "round.gsu").string();
  ASSERT_TRUE(Save_Game_Setup(file, true));
  // The options go back to their defaults between saving and loading, so equal bytes at the end
  // can only come from the file.
  Game_Options->Set_Defaults();
  ASSERT_TRUE(Load_Game_Setup(file, true));
  // This window is made without Open and no control is touched, so storing writes back just what
  // it read from the loaded options. An option that a control fails to pick up shows as a
  // difference in the bytes.
  auto reopened = std::make_unique<TSetup_Window>(nullptr, nullptr);
  reopened->Store_Settings(false, false);
  EXPECT_EQ(Options_Bytes(*Game_Options), stored);
}

// The multiplayer choices: which role and provider options may be chosen
// and what is stored.
TEST_F(Game_Setup, MultiplayerChoicesAllowTheNetworkOnlyForSimultaneousPlayAtDifferentMachines) {
  auto window = Open();
  TDC_Option_List& list = *window->f_multiplayer_list;
  // Looks the option up by its keys and tells whether it can be chosen. Records are numbered from
  // 1, those of kind 0 are passed over, and an option that is not in the list counts as not
  // enabled.
  auto enabled = [&](std::int32_t group, std::int32_t option) {
    for (std::int32_t n = 1; n < std::int32_t(list.f_records.size()); ++n) {
      const TOption_List_Item_Rec& r = list.Record(n);
      if (r.Group_Key == group && r.Option_Key == option && r.Kind != 0) return r.Enabled;
    }
    return false;
  };
  // The tick is followed by the window's change handler, which works out again which roles and
  // providers are allowed. The checks of enabled options rely on that second call.
  auto choose = [&](std::int32_t group, std::int32_t option) {
    list.Set_Option_Checked(group, option, true);
    window->Multiplayer_Option_Changed();
  };
  EXPECT_FALSE(enabled(3, 1));
  // Turn by turn at different machines: exchange of files, no network.
  choose(2, 2);
  EXPECT_TRUE(enabled(3, 1));
  EXPECT_FALSE(enabled(3, 2));
  EXPECT_TRUE(list.Option_Is_Checked(3, 1));
  // Simultaneous at different machines, hosting: the roles and providers.
  choose(1, 2);
  choose(3, 2);
  EXPECT_TRUE(enabled(3, 3));
  EXPECT_TRUE(enabled(4, 1));
  window->Store_Settings(false, false);
  EXPECT_EQ(Game_Options->f_network_role, 2);
  EXPECT_EQ(Game_Options->f_machines, 2);
  // The two provider lists count differently: option 1 is item 1 of the kinds but element 0 of the
  // names.
  EXPECT_EQ(Game_Options->f_network_connection, window->f_provider_kinds.Get_Item(1));
  EXPECT_EQ(Game_Options->f_network_session, window->f_provider_names[0]);
  // The checked provider is stored whatever its place.
  for (std::uint8_t kind = 2; kind <= 5; ++kind) {
    // Option 1 exists already, so the added ones are 2 to 5. Only the last gets kind 3 and the
    // others get 2, so a stored 3 together with the name "Relay 5" proves that the fifth provider
    // was taken and not the first or a neighbour.
    window->f_provider_kinds.Add(kind == 5 ? 3 : 2);
    window->f_provider_names.push_back("Relay " + std::to_string(kind));
    list.Add_Option_Entry(window->f_provider_names.back(), std::string(), kind, false, 4, 2,
                          std::string(), 0);
  }
  choose(4, 5);
  window->Store_Settings(false, false);
  EXPECT_EQ(Game_Options->f_network_connection, 3);
  EXPECT_EQ(Game_Options->f_network_session, "Relay 5");
  // Back at one machine the role stays checked but greyed: role 1 stored.
  choose(2, 1);
  EXPECT_TRUE(list.Option_Is_Checked(3, 2));
  EXPECT_FALSE(enabled(3, 2));
  window->Store_Settings(false, false);
  // Role 1 goes with connection 0 and an empty session name, so the provider stored a moment ago
  // must be cleared and not left behind.
  EXPECT_EQ(Game_Options->f_network_role, 1);
  EXPECT_EQ(Game_Options->f_network_connection, 0);
  EXPECT_TRUE(Game_Options->f_network_session.empty());
}

TEST_F(Game_Setup, EachRefusalOfOkShowsItsTextAndHandsNoEmpireOver) {
  // Arrange brings a newly opened window into the state to be refused, and Text is the entry
  // number of the message expected.
  struct TCase {
    const char* Name;
    std::function<void(TSetup_Window&)> Arrange;
    int Text;
  };
  auto pick = [](TSetup_Window& w, std::int32_t group, std::int32_t option) {
    w.f_multiplayer_list->Set_Option_Checked(group, option, true);
    w.Multiplayer_Option_Changed();
  };
  // The role comes last because the network roles can be chosen only after simultaneous play and
  // different machines are set.
  auto network = [&](TSetup_Window& w, std::int32_t role) {
    pick(w, 1, 2);
    pick(w, 2, 2);
    pick(w, 3, role);
  };
  // The last three cases build on each other. Each supplies what the one before was refused for,
  // first the master password and then the save name, so the messages 119, 120 and 121 come in
  // turn.
  const TCase cases[] = {
      {"no quadrant type", [](TSetup_Window& w) { w.f_quadrant_type_list->Set_Selected_Value(0); },
       93},
      {"only the computer", [](TSetup_Window& w) { Add_Player(w, "Orrin", true); }, 94},
      {"joining with an entry",
       [&](TSetup_Window& w) {
         Add_Player(w, "Orrin", false);
         network(w, 3);
       },
       137},
      {"hosting with an entry",
       [&](TSetup_Window& w) {
         Add_Player(w, "Orrin", false);
         network(w, 2);
       },
       138},
      {"hosting without a master password", [&](TSetup_Window& w) { network(w, 2); }, 119},
      {"no save name",
       [&](TSetup_Window& w) {
         network(w, 2);
         w.f_password_edit->Set_Text("Quillon");
       },
       120},
      {"a save folder that does not exist",
       [&](TSetup_Window& w) {
         network(w, 2);
         w.f_password_edit->Set_Text("Quillon");
         w.f_save_name_edit->Set_Text("night");
         w.f_save_folder_edit->Set_Text((Settings_Folder() / "no such folder").string());
       },
       121},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new window for each case keeps the entries and texts of one case from deciding the next.
    auto window = Open();
    c.Arrange(*window);
    // The number of players is taken before OK is tried, since a refusal must leave the game's
    // empires as they were.
    const int players = Number_Of_Players;
    EXPECT_FALSE(window->Validate_Input());
    EXPECT_EQ(window->f_last_message, Setup_Text_Of(c.Text));
    EXPECT_EQ(Number_Of_Players, players);
  }
  // An empty save folder passes the folder test.
  auto window = Open();
  // This repeats the last refused case except for the folder, so the folder alone makes the
  // difference.
  network(*window, 2);
  window->f_password_edit->Set_Text("Quillon");
  window->f_save_name_edit->Set_Text("night");
  EXPECT_TRUE(window->Validate_Input()) << window->f_last_message;
}

TEST_F(Game_Setup, TheMasterPasswordIsKeptAsItsHashAndComparedExactly) {
  auto window = Open();
  window->f_password_edit->Set_Text("Quillon Gate");
  Add_Player(*window, "Orrin", false);
  window->Store_Settings(false, false);
  EXPECT_TRUE(Game_Options->Is_Host_Password("Quillon Gate"));
  // Only the case of the letters differs here, so a comparison that ignores case would fail.
  EXPECT_FALSE(Game_Options->Is_Host_Password("quillon gate"));
  const std::string file = (Settings_Folder() / "secret.gsu").string();
  ASSERT_TRUE(Save_Game_Setup(file, true));
  // Searching for the first word alone also finds a password that was written only in part.
  EXPECT_EQ(File_Text(file).find("Quillon"), std::string::npos);
}

TEST_F(Game_Setup, TheFitCheckNamesTheFirstEmpireThatDoesNotFit) {
  auto window = Open();
  Add_Player(*window, "Orrin", false);
  Add_Player(*window, "Velmar", false);
  // The check returns its reason through this variable: 1 when the empire is missing, 3 when its
  // research costs more than the game allows.
  std::int32_t reason = 0;
  EXPECT_TRUE(window->Check_Player_Fits_Game(window->f_entries[0].Empire.get(),
                                             window->f_entries[0].Race.get(), false, reason));
  EXPECT_FALSE(
      window->Check_Player_Fits_Game(nullptr, window->f_entries[0].Race.get(), false, reason));
  EXPECT_EQ(reason, 1);
  // The second empire's research is worth more than the budget.
  TEmpire_Research& research = window->f_entries[1].Empire->Get_Research();
  // Five more levels in one area push the second entry over the budget. The first entry stays as
  // it was and still fits.
  research.Set_Tech_Level(1, research.Get_Tech_Level(1) + 5, window->f_entries[1].Race.get());
  EXPECT_FALSE(window->Check_Player_Fits_Game(window->f_entries[1].Empire.get(),
                                              window->f_entries[1].Race.get(), true, reason));
  EXPECT_EQ(reason, 3);
  EXPECT_EQ(window->f_last_message, Setup_Text_Of(111));
  EXPECT_FALSE(window->Validate_Input());
  const std::string name = window->f_entries[1].Empire->Get_Empire_Full_Name();
  // OK goes through the entries itself, and its message must carry the full name of the second
  // empire, since the first one fits.
  EXPECT_NE(window->f_last_message.find(name), std::string::npos) << window->f_last_message;
}

TEST_F(Game_Setup, LobbyModeAddsOneEmpireAndStoresNoOption) {
  auto window = Open();
  window->Enter_Lobby_Mode(false);
  EXPECT_EQ(window->Get_Page(), 2);
  Add_Player(*window, "Orrin", false);
  // In the normal mode this switch moves an option away from its default. Turning it here gives
  // the window something to store, so unchanged bytes at the end mean that lobby mode really
  // stored nothing.
  window->f_map_options_list->Set_Option_Checked(2, 4, true);
  const std::vector<std::uint8_t> options = Options_Bytes(*Game_Options);
  const int players = Number_Of_Players;
  ASSERT_TRUE(window->Validate_Input()) << window->f_last_message;
  ASSERT_TRUE(window->Apply_Changes());
  EXPECT_EQ(Number_Of_Players, players + 1);
  // The new empire must take the next free number, directly after the empires the game already
  // had.
  ASSERT_NE(Empire_List->Get_Empire(players + 1), nullptr);
  EXPECT_EQ(Empire_List->Get_Empire(players + 1)->Empire_Name, "Orrin");
  EXPECT_EQ(Options_Bytes(*Game_Options), options);
}

// Generates the window's quadrant through the frame clock.
void Generate(TSetup_Window& window) {
  // This call only starts the work. The steps are done by the creation timer, which the loop calls
  // until nothing is left to do.
  window.Generate_Quadrant();
  while (Is_Quadrant_Creation_Running()) Quadrant_Creation_Timer(20);
}

// Returns the test host's own record by reference, so a test can clear it as well as read it. The
// cast throws if another kind of host is installed.
std::vector<int>& Sounds() {
  return dynamic_cast<TTest_Host&>(Host()).Sounds;
}

TEST_F(Game_Setup, ASecondGenerateDuringGenerationStartsNothing) {
  auto window = Open();
  EXPECT_FALSE(window->Has_Systems());
  window->Generate_Quadrant();
  ASSERT_TRUE(window->Is_Generating());
  // Three timer calls bring the generation some way in, so that a restart would show as a changed
  // step.
  for (int n = 0; n < 3; ++n) Quadrant_Creation_Timer(20);
  const std::int32_t step = Get_Quadrant_Creation_Step();
  window->Timer_Step(0);
  ASSERT_TRUE(window->f_progress);
  // The percentage is a whole-number division that drops the remainder: step 3 of 40 would show
  // 300 / 40 = 7.
  EXPECT_EQ(window->f_progress->f_percent, step * 100 / Get_Quadrant_Creation_Total_Steps());
  window->Generate_Quadrant();
  EXPECT_EQ(Get_Quadrant_Creation_Step(), step);
  while (Is_Quadrant_Creation_Running()) Quadrant_Creation_Timer(20);
  EXPECT_FALSE(window->Is_Generating());
  EXPECT_TRUE(window->Has_Systems());
}

// The map's edges, the right and bottom ones included, and one pixel out.
TEST_F(Game_Setup, TheHoverPicksOnTheMapsEdgesAndNothingBeyond) {
  auto window = Open();
  Generate(*window);
  const RECT map = window->Get_Map_Rect();
  // The middle values keep one coordinate well inside the map, so each edge case depends on the
  // other coordinate alone.
  const std::int32_t mid_x = (map.left + map.right) / 2, mid_y = (map.top + map.bottom) / 2;
  struct TCase {
    std::int32_t X, Y;
    bool Picks;
  } const cases[] = {
      {map.left, mid_y, true},      {map.right, mid_y, true},    {map.right + 1, mid_y, false},
      {mid_x, map.top, true},       {mid_x, map.bottom, true},   {mid_x, map.bottom + 1, false},
      {map.left - 1, mid_y, false}, {mid_x, map.top - 1, false}, {map.right, map.bottom, true},
  };
  for (const TCase& c : cases) {
    // The points are not chosen by where systems stand, so on the map the hover must name a system
    // even if none lies right under the pointer. The first point outside follows one inside, so
    // the hover must also be dropped and not kept.
    window->Handle_Mouse_Move(0, c.X, c.Y);
    EXPECT_EQ(window->Get_Hover_System() > 0, c.Picks) << c.X << ", " << c.Y;
  }
}

TEST_F(Game_Setup, MarkingTakesOnlyStartableSystemsOfTheFirstType) {
  auto window = Open();
  // Without a quadrant the button must leave marking off, as there is nothing to mark yet.
  window->Panel_Button_Clicked(9);
  EXPECT_FALSE(window->Is_Marking()) << "no quadrant yet";
  Generate(*window);
  window->Panel_Button_Clicked(9);
  ASSERT_TRUE(window->Is_Marking());
  const RECT map = window->Get_Map_Rect();
  auto point_of = [&](std::int32_t id, std::int32_t& x, std::int32_t& y) {
    const TSystem* s = System_List->Get_System(id);
    x = map.left + s->Map_X * TSetup_Window::Map_Cell + 3;
    y = map.top + s->Map_Y * TSetup_Window::Map_Cell + 3;
  };
  // Zero stands for none found, which works because system ids start at 1. The loop ends at the
  // first markable system.
  std::int32_t first = 0;
  for (std::int32_t id = 1; id <= System_List->Get_Count() && !first; ++id)
    if (TSetup_Window::Is_Markable(id)) first = id;
  ASSERT_GT(first, 0);
  std::int32_t x = 0, y = 0;
  point_of(first, x, y);
  // Makes sure the point leads to the chosen system, so that the clicks below cannot be judged on
  // a neighbour.
  ASSERT_EQ(window->System_At(x, y), first);
  window->Handle_Mouse_Down(TSetup_Window::Right_Button, 0, x, y);
  EXPECT_FALSE(System_List->Is_Start_System(first)) << "a right click marks nothing";
  window->Handle_Mouse_Down(TSetup_Window::Left_Button, 0, x, y);
  EXPECT_TRUE(System_List->Is_Start_System(first));
  window->Handle_Mouse_Down(TSetup_Window::Left_Button, 0, x, y);
  EXPECT_FALSE(System_List->Is_Start_System(first)) << "a second click unmarks";
  // The same system where players may not start, then of another type.
  TSystem& system = *System_List->Get_System(first);
  // Each pair breaks one condition only. The first is of type 1 but allows no start, the second
  // allows a start but is of type 2. Both are written into the live system, which was markable
  // before.
  for (const auto& [kind, allowed] : {std::pair<std::uint8_t, bool>{1, false}, {2, true}}) {
    system.System_Kind = kind;
    system.Start_Allowed = allowed;
    // The record is emptied first so that the exact comparison below shows one refusal sound and
    // no other.
    Sounds().clear();
    window->Handle_Mouse_Down(TSetup_Window::Left_Button, 0, x, y);
    EXPECT_FALSE(System_List->Is_Start_System(first)) << int(kind);
    EXPECT_EQ(Sounds(), std::vector<int>{TSetup_Window::Refused_Mark_Sound}) << int(kind);
  }
}

TEST_F(Game_Setup, PlayerEntriesAreAddedEditedBehindTheirPasswordsAndRemoved) {
  auto window = Open();
  window->Show_Page(2);
  // Plays the part of the user closing the player window: it changes the empire being edited, sets
  // the result and removes the child, upon which the set-up window acts on that result. A failed
  // assertion in here leaves only this lambda, not the test.
  auto close_setup = [&](std::int32_t result, const std::string& name) {
    TDC_Dlg_Player_Setup* setup = window->Player_Setup();
    ASSERT_NE(setup, nullptr);
    bool editing = false;
    TEmpire* empire = nullptr;
    TRace* race = nullptr;
    setup->Get_Result(editing, empire, race);
    // The name is written before the result is known, even for Cancel, so a cancelled edit has a
    // real change that must be thrown away.
    if (!name.empty()) empire->Set_Empire_Name(name, "Union");
    setup->f_close_result = result;
    window->Kill_Child_Control(TDC_Dlg_Player_Setup::Window_Name);
  };
  window->Panel_Button_Clicked(8);
  // The row is there as soon as the player window opens, which is why Cancel has to take it out
  // again.
  EXPECT_EQ(window->f_entries.size(), 1u);
  close_setup(TDC_Dlg_Player_Setup::Cancel_Result, "Orrin");
  EXPECT_TRUE(window->f_entries.empty()) << "Cancel after Add removes the row";
  EXPECT_EQ(window->f_empire_list->Get_Item_Count(), 0);
  window->Panel_Button_Clicked(8);
  close_setup(TDC_Dlg_Player_Setup::OK_Result, "Orrin");
  ASSERT_EQ(window->f_entries.size(), 1u);
  EXPECT_EQ(window->f_entries[0].Empire->Empire_Name, "Orrin");
  EXPECT_EQ(window->f_empire_list->Get_Item_Count(), 1);
  window->f_entries[0].Empire->Set_Player_Name_And_Password("Ada", "Lantern");
  // The list counts its rows from 1, while f_entries counts from 0, so this selects f_entries[0].
  window->f_empire_list->Set_Selected_Index(1);
  // The password as typed: only the exact one opens the entry.
  for (const char* typed : {"lantern", "LANTERN", "Lantern "}) {
    // On this page button 9 asks to edit the selected entry, while on the quadrant page the same
    // number switches marking. The three tries differ from the password by small letters, by
    // capitals and by a space at the end.
    window->Panel_Button_Clicked(9);
    window->Message_Input_Result(1, 1, typed);
    EXPECT_EQ(window->Player_Setup(), nullptr) << typed;
  }
  window->Message_Input_Result(1, 2, "Lantern");
  EXPECT_EQ(window->Player_Setup(), nullptr) << "a cancelled box opens nothing";
  // The same password now comes with result 1 instead of 2, so the refusal just before was due to
  // the cancelled box alone.
  window->Message_Input_Result(1, 1, "Lantern");
  ASSERT_NE(window->Player_Setup(), nullptr);
  // The helper renames the empire to Velmar before cancelling, so finding Orrin afterwards shows
  // that the change never stayed in the entry.
  close_setup(TDC_Dlg_Player_Setup::Cancel_Result, "Velmar");
  ASSERT_EQ(window->f_entries.size(), 1u) << "a cancelled edit keeps the row";
  EXPECT_EQ(window->f_entries[0].Empire->Empire_Name, "Orrin");
  // Button 10 removes the selected entry, and it must go from the entries and from the list on the
  // page alike, as both are matched by position.
  window->Panel_Button_Clicked(10);
  EXPECT_TRUE(window->f_entries.empty());
  EXPECT_EQ(window->f_empire_list->Get_Item_Count(), 0);
}

}  // namespace
