// The player set-up window without a display, over the shipped content with
// fixture traits where one trait opens the next: the traits list and its
// cascade, the points and OK's refusals at the edge of both budgets, every
// technology given, the level buttons at an area's minimum, the refusals
// of OK, the names the header bars fill in, Cancel leaving the entry's
// empire file as it was, and OK's entry written without its password.
#include "ui/windows/setup/DC_Dlg_Player_Setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/Empire_Research.h"
#include "empire/Race.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_RacialTraits.h"
#include "gamedata/Datafile_TechArea.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "turn/GameFiles.h"
#include "turn/GameOptions.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_Image_List.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_MultiLine_EditText.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/toolkit/DC_Selection_List.h"

namespace {

namespace fs = std::filesystem;
using TSetup_Window = TDC_Dlg_Player_Setup;

// Alpha costs 100 and needs nothing; Beta (50) needs Alpha; Gamma (30)
// needs Beta.
const char* const Fixture_Traits =
    "// Fixture traits.\r\n*BEGIN*\r\n\r\n\r\n"
    "Name := Alpha Trait\r\nValue := 1\r\nCost := 100\r\nNumber of Requirements := 0\r\n"
    "Number Of Abilities := 0\r\n\r\n"
    "Name := Beta Trait\r\nValue := 2\r\nCost := 50\r\nNumber of Requirements := 1\r\n"
    "Requirement 1 Description := Needs Alpha.\r\n"
    "Requirement 1 Formula := Race_Has_Trait(\"Alpha Trait\")\r\nNumber Of Abilities := 0\r\n\r\n"
    "Name := Gamma Trait\r\nValue := 3\r\nCost := 30\r\nNumber of Requirements := 1\r\n"
    "Requirement 1 Description := Needs Beta.\r\n"
    "Requirement 1 Formula := Race_Has_Trait(\"Beta Trait\")\r\nNumber Of Abilities := 0\r\n\r\n"
    "*END*\r\n\r\n";

// The record as an empire file holds it.
template <class T>
std::vector<std::uint8_t> Saved(const T& record) {
  // The inner scope destroys the writer before the stream's memory is read, so bytes it still
  // holds at that point cannot be missing from the result.
  TMemoryStream stream;
  {
    TWriter writer(stream, 4096);
    // Only the branch that fits T is compiled, because the two records' Save take different
    // arguments: the empire needs one more than the race.
    if constexpr (std::is_same_v<T, TEmpire>)
      record.Save(writer, false, true);
    else
      record.Save(writer, false);
  }
  const std::uint8_t* data = stream.Memory();
  // The bytes are copied out because the stream, and the memory it owns, end with this function.
  return std::vector<std::uint8_t>(data, data + stream.Get_Size());
}

// Binary mode keeps the carriage returns as they are, so two results can be compared byte for
// byte. A file that cannot be opened gives an empty string, so assert that the file was written
// before comparing.
std::string File_Bytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Holds the Empire and Race that stand for the entry being edited. Open hands both to a new
// window, and the tests look at the window's own f_empire and f_race to see what a click changed.
class Player_Setup : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Folder = Settings_Folder() / "player_setup";
    fs::create_directories(Folder);
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the next line loads it.
    std::ofstream(Folder / "Traits.txt", std::ios::binary) << Fixture_Traits;
    ASSERT_TRUE(Load_Racial_Traits_File((Folder / "Traits.txt").string()));
    ASSERT_EQ(Racial_Trait_Count, 3);
    // The settings are shared with whatever runs after this test, so the shipped value is kept for
    // TearDown. The budget of 150 is chosen to fit the fixture costs: Alpha and Beta use up
    // exactly 150, and Gamma's 30 then overdraws it.
    Saved_Racial_Points = Game_Settings->Racial_Points_2;
    Game_Settings->Racial_Points_2 = 150;
    // Level 2 makes the window take its racial budget from Racial_Points_2, the value set just
    // above.
    Game_Options->f_racial_points_level = 2;
    Game_Options->f_tech_level = 1;
    Empire = std::make_unique<TEmpire>();
    Race = std::make_unique<TRace>();
    // The levels given here match f_tech_level above. They are the minimum below which the
    // window's buttons do not go.
    Empire->Get_Research().Apply_Starting_Levels(1, Race.get());
  }
  // Puts the shipped points and traits back in place of the fixture's, since both live in globals
  // that outlast the test.
  void TearDown() override {
    Game_Settings->Racial_Points_2 = Saved_Racial_Points;
    Load_Racial_Traits();
    fs::remove_all(Folder);
  }
  // Each call builds a new window from the same Empire and Race, so a test can open several in a
  // row without one window's choices showing up in the next.
  std::unique_ptr<TSetup_Window> Open(bool editing = false) {
    auto window = std::make_unique<TSetup_Window>(nullptr, nullptr);
    window->Set_Up(editing, *Empire, *Race);
    return window;
  }
  // Gives the trait numbers in the order the list shows them, so the tests compare order as well
  // as content. Slot 0 is passed over, and so are entries whose key is not above 0, as they stand
  // for no trait.
  static std::vector<std::int32_t> Listed_Traits(const TSetup_Window& window) {
    std::vector<std::int32_t> keys;
    for (std::size_t i = 1; i < window.f_traits_list->f_option_keys.size(); ++i)
      if (window.f_traits_list->f_option_keys[i] > 0)
        keys.push_back(window.f_traits_list->f_option_keys[i]);
    return keys;
  }
  // Everything OK checks before the budgets, filled in as a player would.
  static void Fill_Valid_Entry(TSetup_Window& window) {
    // Traits and technology levels are left alone, so a test may call this before or after
    // spending points and the budgets stay as it left them.
    window.f_edits[TSetup_Window::Empire_Name_Edit]->Set_Text("Velmar");
    window.f_edits[TSetup_Window::Emperor_Name_Edit]->Set_Text("Ossian");
    window.f_logo_list->Set_Selected_Index(1, false);
    window.f_ship_style_list->Set_Selected_Index(1, false);
    window.f_portrait_list->Set_Selected_Index(1, false);
    // The planet type and the atmosphere have to come from one pair: two values picked separately
    // could be refused with message 75.
    const auto [planet, atmosphere] = Compatible_Pair(true);
    window.f_planet_type_list->Select_Value(planet, false);
    window.f_atmosphere_list->Select_Value(atmosphere, false);
    window.f_government_list->Set_Selected_Value(1);
    window.f_society_list->Set_Selected_Value(1);
  }
  // The first planet type and atmosphere that go together (or not).
  static std::pair<int, int> Compatible_Pair(bool possible) {
    // Both numbers count from 1, which leaves 0, 0 free to mean that there is no such pair. The
    // tests that want a clash check for it first.
    for (int p = 1; p <= Planet_Physical_Types->Count(); ++p)
      for (int a = 1; a <= Atmosphere_Types->Count(); ++a)
        if (Atmosphere_Types->Is_Possible_On_Physical_Type(a, p) == possible) return {p, a};
    return {0, 0};
  }
  // An area the race may research, with its level.
  static int Allowed_Area(const TSetup_Window& window) {
    // The area must also have a level left above its present one, or a click on its raise button
    // would change nothing and the tests would prove nothing. Areas count from 1, so 0 means none
    // was found.
    for (int n = 1; n <= Tech_Area_Count; ++n)
      if (window.f_empire->Get_Research().Is_Area_Allowed(n, window.f_race.get()) &&
          Get_Tech_Area(n)->Highest_Level > window.f_empire->Get_Research().Get_Tech_Level(n))
        return n;
    return 0;
  }
  fs::path Folder;
  std::int32_t Saved_Racial_Points = 0;
  std::unique_ptr<TEmpire> Empire;
  std::unique_ptr<TRace> Race;
};

TEST_F(Player_Setup, ChoosingATraitListsTheTraitsItOpensAndUnchoosingDropsThemAtOnce) {
  auto window = Open();
  // Alpha alone has no requirement, so it is the one trait offered to a race that has none.
  EXPECT_EQ(Listed_Traits(*window), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(window->f_racial_points_left, 150);
  window->Set_Trait_Checked(1, true);
  EXPECT_EQ(Listed_Traits(*window), (std::vector<std::int32_t>{1, 2}));
  window->Set_Trait_Checked(2, true);
  EXPECT_EQ(Listed_Traits(*window), (std::vector<std::int32_t>{1, 2, 3}));
  window->Set_Trait_Checked(3, true);
  // The traits cost 100 + 50 + 30 = 180, which leaves -30. The list lets a player overspend; the
  // refusal comes with OK.
  EXPECT_EQ(window->f_racial_points_left, 150 - 180);
  // Without Alpha, Beta and then Gamma lose their footing in one change.
  window->Set_Trait_Checked(1, false);
  EXPECT_EQ(Listed_Traits(*window), (std::vector<std::int32_t>{1}));
  // The list could drop a row while the race still held the trait, so the race's own record and
  // its cost are checked too.
  for (int trait : {1, 2, 3}) EXPECT_EQ(window->f_race->Get_Trait(trait), 0) << trait;
  EXPECT_EQ(window->f_race->Get_Traits_Cost(), 0);
  EXPECT_EQ(window->f_racial_points_left, 150);
  // The 30 points overspent before are back, so OK must accept the entry again.
  Fill_Valid_Entry(*window);
  EXPECT_TRUE(window->Validate_Input()) << window->f_last_message;
}

TEST_F(Player_Setup, OKIsRefusedExactlyWhenAPointsBudgetGoesBelowZero) {
  auto window = Open();
  Fill_Valid_Entry(*window);
  ASSERT_TRUE(window->Validate_Input()) << window->f_last_message;
  window->Set_Trait_Checked(1, true);
  window->Set_Trait_Checked(2, true);
  // 150 - 100 - 50 = 0, the last value that OK accepts. Gamma then takes it to -30.
  EXPECT_EQ(window->f_racial_points_left, 0);
  EXPECT_TRUE(window->Validate_Input()) << "0 points left is allowed";
  window->Set_Trait_Checked(3, true);
  EXPECT_FALSE(window->Validate_Input());
  EXPECT_EQ(window->f_last_message, Main_Strings_Text(Sec::DC_Dlg_Player_Setup, 62));
  // Brings the racial points back to 0, so that the refusals below can come from the research
  // points alone.
  window->Set_Trait_Checked(3, false);
  const int area = Allowed_Area(*window);
  ASSERT_GT(area, 0);
  // Raise the area until the research budget is spent beyond 0.
  for (int step = 0; step < 200 && window->f_research_points_left >= 0; ++step) {
    const double before = window->f_research_points_left;
    const std::uint16_t level = window->f_empire->Get_Research().Get_Tech_Level(area);
    // In a technology row, x 415 at y 10 hits the button that raises the level, and x 345 the one
    // that lowers it.
    window->Technology_Row_Clicked(415, 10, std::to_string(area));
    // An unchanged level means the area can go no higher. The assertion after the loop then tells
    // that the budget was never overspent.
    if (window->f_empire->Get_Research().Get_Tech_Level(area) == level) break;
    EXPECT_LT(window->f_research_points_left, before);
    // Checked after each raise, so the change from accepted to refused must fall on the very step
    // that crosses 0. That last call also leaves the message compared after the loop.
    EXPECT_EQ(window->Validate_Input(), window->f_research_points_left >= 0);
  }
  ASSERT_LT(window->f_research_points_left, 0) << "the area's levels do not exceed the budget";
  EXPECT_EQ(window->f_last_message, Main_Strings_Text(Sec::DC_Dlg_Player_Setup, 63));
}

TEST_F(Player_Setup, EveryTechnologyGivenShowsNoPointsAndNoLevelButton) {
  // This has to be set before Open, since the window works out its research points while it is
  // being set up.
  Game_Options->f_tech_level = 5;
  auto window = Open();
  EXPECT_EQ(window->f_research_points_left, 0.0);
  window->Panel_Button_Clicked(6);
  // An empty list would let the loop below pass without checking a single area.
  ASSERT_GT(window->f_technology_list->Get_Item_Count(), 0);
  for (int row = 1; row <= window->f_technology_list->Get_Item_Count(); ++row) {
    // A row's key is its area's number as text, the same form that Technology_Row_Clicked takes.
    const int area = Text_To_Int(window->f_technology_list->Get_Item_Key(row));
    // The flag picks the button: false asks about lowering the level, true about raising it.
    EXPECT_TRUE(window->Level_Button_Disabled(area, false)) << area;
    EXPECT_TRUE(window->Level_Button_Disabled(area, true)) << area;
    const std::uint16_t level = window->f_empire->Get_Research().Get_Tech_Level(area);
    // The click lands where the raise button would be, so the level must hold even when the row is
    // clicked and not just look disabled.
    window->Technology_Row_Clicked(415, 10, std::to_string(area));
    EXPECT_EQ(window->f_empire->Get_Research().Get_Tech_Level(area), level) << area;
  }
  Fill_Valid_Entry(*window);
  EXPECT_TRUE(window->Validate_Input()) << window->f_last_message;
}

TEST_F(Player_Setup, ALevelAtTheAreasMinimumIsNotLoweredAndTheButtonsCountTheirPoints) {
  auto window = Open();
  const int area = Allowed_Area(*window);
  ASSERT_GT(area, 0);
  // A reference into the window's own empire, so each later read sees what the clicks have done.
  TEmpire_Research& research = window->f_empire->Get_Research();
  const std::uint16_t start = research.Get_Tech_Level(area);
  EXPECT_TRUE(window->Level_Button_Disabled(area, false));
  window->Technology_Row_Clicked(345, 10, std::to_string(area));
  EXPECT_EQ(research.Get_Tech_Level(area), start) << "lower at the minimum";
  const double points = window->f_research_points_left;
  // The price is that of the level about to be bought, start + 1, and is read before the click
  // raises the area.
  const double cost = research.Get_Level_Cost(area, start + 1);
  // Same x as the raise button but further down, at y 40, so the height of the click has to count
  // as well.
  window->Technology_Row_Clicked(415, 40, std::to_string(area));
  EXPECT_EQ(research.Get_Tech_Level(area), start) << "below the button";
  window->Technology_Row_Clicked(415, 10, std::to_string(area));
  EXPECT_EQ(research.Get_Tech_Level(area), start + 1);
  EXPECT_DOUBLE_EQ(window->f_research_points_left, points - cost);
  // Lowering gives back exactly what the raise took: the points return to their value from before
  // both clicks.
  window->Technology_Row_Clicked(345, 10, std::to_string(area));
  EXPECT_EQ(research.Get_Tech_Level(area), start);
  EXPECT_DOUBLE_EQ(window->f_research_points_left, points);
}

TEST_F(Player_Setup, TheCategoriesEndWithTheAllEntryAndFilterTheList) {
  auto window = Open();
  // Opens the technology page, whose list the checks below read.
  window->Panel_Button_Clicked(6);
  const auto& categories = window->f_categories;
  ASSERT_GE(categories.size(), 2u);
  ASSERT_LE(categories.size(), 11u) << "the panel shows at most eleven";
  const std::string all = Main_Strings_Text(Sec::DC_Dlg_Player_Setup, 1);
  // The category buttons are numbered from 10, so button 10 stands for categories[0] and button 13
  // for categories[3].
  EXPECT_EQ(categories[std::size_t(window->f_all_button - 10)], all);
  const std::int32_t all_rows = window->f_technology_list->Get_Item_Count();
  EXPECT_EQ(all_rows, window->f_available_areas);
  // Picks a button other than the one for all areas. At least two categories were asserted above,
  // so both 10 and 11 exist.
  const std::int32_t other = window->f_all_button == 10 ? 11 : 10;
  window->Panel_Button_Clicked(other);
  const std::string& group = categories[std::size_t(other - 10)];
  ASSERT_GT(window->f_technology_list->Get_Item_Count(), 0);
  // Strictly fewer rows proves that the filter left something out; the loop then proves that what
  // stayed belongs to the chosen group.
  EXPECT_LT(window->f_technology_list->Get_Item_Count(), all_rows);
  for (int row = 1; row <= window->f_technology_list->Get_Item_Count(); ++row)
    EXPECT_EQ(Get_Tech_Area(Text_To_Int(window->f_technology_list->Get_Item_Key(row)))->Group,
              group);
}

TEST_F(Player_Setup, EachRefusalOfOKHasItsMessage) {
  // One way to spoil a valid entry, with the number of the text in the window's string section
  // that OK must then show.
  struct Case {
    const char* what;
    std::function<void(TSetup_Window&)> change;
    int message;
  };
  const Case cases[] = {
      {"no empire name",
       [](TSetup_Window& w) { w.f_edits[TSetup_Window::Empire_Name_Edit]->Set_Text(""); }, 55},
      {"no emperor name",
       [](TSetup_Window& w) { w.f_edits[TSetup_Window::Emperor_Name_Edit]->Set_Text(""); }, 56},
      {"no logo",
       [](TSetup_Window& w) {
         // Row and column 0 together mean that nothing is chosen, so the selection is cleared
         // directly in the list's fields.
         w.f_logo_list->f_selected_row = w.f_logo_list->f_selected_column = 0;
       },
       57},
      {"type and atmosphere",
       [](TSetup_Window& w) {
         const auto [planet, atmosphere] = Compatible_Pair(false);
         w.f_planet_type_list->Select_Value(planet, false);
         w.f_atmosphere_list->Select_Value(atmosphere, false);
       },
       75},
      {"no government", [](TSetup_Window& w) { w.f_government_list->Set_Selected_Value(0); }, 60},
      {"racial points",
       [](TSetup_Window& w) {
         // The order matters, as each trait opens the next. Together they cost 180 of the 150
         // points.
         for (int trait : {1, 2, 3}) w.Set_Trait_Checked(trait, true);
       },
       62},
      {"computer toggle in a player's lobby",
       [](TSetup_Window& w) {
         // Computer control is first disallowed and then switched on, and it is OK that refuses
         // the combination.
         w.Allow_Computer_Control(false);
         w.Header_Button_Clicked("Header Computer Controlled", 1);
       },
       74},
  };
  // Without a pair that clashes, the type and atmosphere case would select 0 and 0 and test
  // something else.
  ASSERT_NE(Compatible_Pair(false).first, 0);
  for (const Case& c : cases) {
    // Each case gets a fresh window that is valid before the change, so the refusal can only come
    // from that one change.
    auto window = Open();
    Fill_Valid_Entry(*window);
    ASSERT_TRUE(window->Validate_Input()) << c.what << ": " << window->f_last_message;
    c.change(*window);
    EXPECT_FALSE(window->Validate_Input()) << c.what;
    EXPECT_EQ(window->f_last_message, Main_Strings_Text(Sec::DC_Dlg_Player_Setup, c.message))
        << c.what;
  }
  auto window = Open();
  Fill_Valid_Entry(*window);
  // The same click as in the last case, but without Allow_Computer_Control(false), so OK accepts
  // it.
  window->Header_Button_Clicked("Header Computer Controlled", 1);
  EXPECT_TRUE(window->Validate_Input()) << "the computer may play it outside a player's lobby";
  EXPECT_TRUE(window->Computer_Toggle_On());
}

TEST_F(Player_Setup, ARaceNameFromTheListFillsThePluralAndATypedOneDoesNot) {
  auto window = Open();
  window->Header_Button_Clicked("Header Race Name", 2);
  const std::string name = window->f_edits[TSetup_Window::Race_Name_Edit]->f_text;
  ASSERT_FALSE(name.empty()) << "a random race name";
  EXPECT_EQ(window->f_edits[TSetup_Window::Race_Plural_Edit]->f_text,
            name + Main_Strings_Text(Sec::DC_Dlg_Player_Setup, 69));
  // The plural gets a text of its own, so that any later refill from the race name would show.
  window->f_edits[TSetup_Window::Race_Plural_Edit]->Set_Text("Kept");
  window->f_edits[TSetup_Window::Race_Name_Edit]->Set_Text("Typed");
  window->Header_Button_Clicked("Header Empire Type", 2);
  EXPECT_FALSE(window->f_edits[TSetup_Window::Empire_Type_Edit]->f_text.empty());
  EXPECT_EQ(window->f_edits[TSetup_Window::Race_Plural_Edit]->f_text, "Kept");
  // The depth counts how often the controls were disabled; back at 0, each disabling has been
  // undone.
  EXPECT_EQ(window->f_disable_depth, 0) << "every answer gave the controls back";
  window->Header_Button_Clicked("Header Design Name", 2);
  const std::string design_names = window->f_edits[TSetup_Window::Design_Name_File_Edit]->f_text;
  EXPECT_NE(Lower_Case_Text(design_names).find("names"), std::string::npos) << design_names;
  // No design-name files to pick from: no answer comes, the controls stay usable.
  fs::create_directories(Folder / "empty");
  // The root folder is a global, so it is pointed at an empty folder for one click only and put
  // back before anything else runs.
  const std::string saved_root = Game_Root_Folder;
  Game_Root_Folder = (Folder / "empty").string() + "\\";
  window->Header_Button_Clicked("Header Design Name", 2);
  Game_Root_Folder = saved_root;
  EXPECT_EQ(window->f_disable_depth, 0);
  EXPECT_EQ(window->f_edits[TSetup_Window::Design_Name_File_Edit]->f_text, design_names);
  // A random planet type goes with the atmosphere chosen.
  for (int n = 0; n < 20; ++n) {
    // The choice is random and one draw could fit by luck, so it is repeated twenty times.
    window->Header_Button_Clicked("Header Planet Type", 1);
    EXPECT_TRUE(Atmosphere_Types->Is_Possible_On_Physical_Type(
        window->f_atmosphere_list->Get_Selected_Value(),
        window->f_planet_type_list->Get_Selected_Value()));
  }
}

TEST_F(Player_Setup, CancelLeavesTheEntryAndOKWritesItWithoutThePassword) {
  const std::string entry = (Folder / "entry.emp").string();
  Empire->Set_Empire_Name("Old Name", "Realm");
  ASSERT_TRUE(Save_Empire_File(*Empire, *Race, entry, false, true));
  const std::string before = File_Bytes(entry);
  // Both records are kept as bytes, which lets the test compare them whole instead of field by
  // field.
  const std::vector<std::uint8_t> empire_before = Saved(*Empire), race_before = Saved(*Race);
  {
    // The window is changed, stores its controls and is then destroyed without Apply_Changes or
    // Get_Result, which is what Cancel amounts to here.
    auto window = Open(true);
    EXPECT_EQ(window->f_edits[TSetup_Window::Empire_Name_Edit]->f_text, "Old Name");
    Fill_Valid_Entry(*window);
    window->f_edits[TSetup_Window::Password_Edit]->Set_Text("Sesame-4711");
    window->Set_Trait_Checked(1, true);
    window->Store_Entry(true);
  }
  EXPECT_EQ(File_Bytes(entry), before) << "Cancel writes nothing";
  EXPECT_EQ(Saved(*Empire), empire_before) << "Cancel: the entry's empire is untouched";
  EXPECT_EQ(Saved(*Race), race_before) << "Cancel: the entry's race is untouched";
  auto window = Open(true);
  Fill_Valid_Entry(*window);
  window->f_edits[TSetup_Window::Password_Edit]->Set_Text("Sesame-4711");
  window->f_edits[TSetup_Window::Race_Name_Edit]->Set_Text("Quellith");
  window->f_edits[TSetup_Window::Minister_Style_Edit]->Set_Text("bold");
  // The text starts with a placeholder from the main strings. It is replaced by the race's name,
  // so the description ends up as "Quellith grow slowly."
  window->f_descriptions[TSetup_Window::Biology_Descr]->Set_Text(
      Main_Strings_Text(Sec::SolarSystem, 1) + " grow slowly.");
  window->Set_Trait_Checked(1, true);
  ASSERT_TRUE(window->Validate_Input()) << window->f_last_message;
  // The order is that of a real OK: validate, apply the changes, and only then ask for the result.
  ASSERT_TRUE(window->Apply_Changes());
  bool editing = false;
  TEmpire* empire = nullptr;
  TRace* race = nullptr;
  window->Get_Result(editing, empire, race);
  EXPECT_TRUE(editing);
  // The password is still in the empire handed back. The search in the file's bytes below shows
  // that its text does not get written.
  EXPECT_TRUE(empire->Password_Matches("Sesame-4711"));
  EXPECT_EQ(race->Biology_Description, "Quellith grow slowly.");
  ASSERT_TRUE(Save_Empire_File(*empire, *race, entry, false, true));
  EXPECT_EQ(File_Bytes(entry).find("Sesame-4711"), std::string::npos);
  TEmpire loaded;
  TRace loaded_race;
  ASSERT_TRUE(Load_Empire_File(loaded, loaded_race, entry, 0, false, true));
  EXPECT_EQ(loaded.Empire_Name, "Velmar");
  EXPECT_EQ(loaded.Emperor_Name, "Ossian");
  EXPECT_EQ(loaded.Government_Type, 1);
  EXPECT_EQ(loaded_race.Name, "Quellith");
  EXPECT_EQ(loaded_race.Get_Trait(1), 1);
  EXPECT_EQ(loaded_race.Physical_Type, window->f_planet_type_list->Get_Selected_Value());
  EXPECT_FALSE(loaded.Get_Empire_Data().Get_Flag_File(1).empty());
  // Changing the entry again shows what it holds.
  TSetup_Window again(nullptr, nullptr);
  // Set up from the records read back from disk, so what this window shows has been through the
  // file.
  again.Set_Up(true, loaded, loaded_race);
  EXPECT_EQ(again.f_edits[TSetup_Window::Empire_Name_Edit]->f_text, "Velmar");
  // The style was typed as "bold" and comes back with a capital.
  EXPECT_EQ(again.f_edits[TSetup_Window::Minister_Style_Edit]->f_text, "Bold");
  EXPECT_TRUE(again.f_edits[TSetup_Window::Password_Edit]->f_text.empty()) << "never shown";
  // Fill_Valid_Entry chose the first picture in each of these lists, so each must find its way
  // back to index 1.
  for (TDC_Image_List* list :
       {again.f_logo_list.get(), again.f_ship_style_list.get(), again.f_portrait_list.get()})
    EXPECT_EQ(list->Get_Selected_Index(), 1) << list->f_name;
  EXPECT_EQ(again.f_society_list->Get_Selected_Value(), 1);
}

}  // namespace
