// The system list: naming from the names file (random and tutorial), its
// three stored forms and their refusal of damaged input, and its look-ups,
// searches and lists over the systems.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "empire/CargoItem.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "tests/galaxy/System_Test_Fixture.h"

using namespace Stream_Test;

namespace {

// Keeps the messages shown instead of printing them.
class TMessage_Host : public THost {
 public:
  // Holds a reference, so the vector must outlive the installed host. The fixture passes its own
  // Shown and calls Install_Host(nullptr) in TearDown, before that member is destroyed.
  explicit TMessage_Host(std::vector<std::string>& shown) : m_shown(shown) {}
  void Show_Message(const std::string& title, const std::string& text) override {
    // The bar lets a test split the title from the text at the first '|'.
    m_shown.push_back(title + "|" + text);
  }

 private:
  std::vector<std::string>& m_shown;
};

class System_List_Test : public TSystem_Test {
 protected:
  void SetUp() override {
    TSystem_Test::SetUp();
    // The process id and the test name keep the folder apart from those of other tests and of runs
    // at the same time, so no test finds a names file that another one wrote.
    m_root = std::filesystem::path(testing::TempDir()) /
             ("ovx_systems_" + std::to_string(::getpid()) + "_" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_root / "data");
    // Must come before Use_Game_Root, which overwrites the global that TearDown puts back.
    m_saved_root = Game_Root_Folder;
    Use_Game_Root(m_root.string());
    Install_Host(std::make_unique<TMessage_Host>(Shown));
  }
  // Runs after a failed ASSERT as well, so the globals a test changed do not reach the next one.
  // Tutorial_Mode is cleared here because the tests that set it leave it on.
  void TearDown() override {
    Install_Host(nullptr);
    Path_Settings.reset();
    Game_Root_Folder = m_saved_root;
    Tutorial_Mode = false;
    std::filesystem::remove_all(m_root);
    TSystem_Test::TearDown();
  }

  // The folder is set first and the settings object is built anew after it, so whatever that
  // object takes from the folder when it is made comes from the new one.
  static void Use_Game_Root(const std::string& folder) {
    Game_Root_Folder = folder + "\\";
    Path_Settings = std::make_unique<TPath_Settings>();
  }

  // A names file of "N1".."Nn" with blank and padded lines among them.
  void Write_Names(int n) {
    // Binary mode writes each "\r\n" as it stands on every platform.
    std::ofstream file(m_root / "data" / "SystemNames.txt", std::ios::binary);
    file << "\r\n";
    // A blank line follows every tenth name: Write_Names(30) gives 30 names in 34 lines. Name Nk
    // therefore sits at place k only for a reader that skips the blank lines.
    for (int i = 1; i <= n; ++i) file << "  N" << i << " \r\n" << (i % 10 == 0 ? "\r\n" : "");
  }

  // Collected in id order, so names[id - 1] belongs to system id.
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int id = 1; id <= System_List->Get_Count(); ++id)
      names.push_back(System_List->Get_System(id)->Name);
    return names;
  }

  std::vector<std::string> Shown;
  std::filesystem::path m_root;
  std::string m_saved_root;
};

// Ids run from 1 to the count, and an id outside that range answers null rather than failing.
TEST_F(System_List_Test, LookUpsCutBackAndTableSize) {
  Load_Systems(std::vector<std::pair<std::int32_t, std::int32_t>>(10));
  TSystem_List& list = *System_List;
  EXPECT_EQ(list.Get_System(0), nullptr);
  EXPECT_EQ(list.Get_System(11), nullptr);
  EXPECT_EQ(list.Get_System(10)->ID, 10);
  // Cutting back to the present count or to a larger one changes nothing; Cut_Back never adds
  // systems.
  for (const int unchanged : {10, 12}) {
    list.Cut_Back(unchanged);
    EXPECT_EQ(list.Get_Count(), 10);
  }
  list.Cut_Back(7);
  EXPECT_EQ(list.Get_Count(), 7);
  EXPECT_EQ(list.Get_System(8), nullptr);
  EXPECT_EQ(list.Get_Table_Size(), 100);
  // The table is never smaller than the list: with a maximum of 5 and 7 systems left, the size is
  // 7.
  Game_Settings->Max_Systems = 5;
  EXPECT_EQ(list.Get_Table_Size(), 7);
}

TEST_F(System_List_Test, SystemsBeyondTheNamesKeepNoName) {
  Write_Names(3);
  EXPECT_TRUE(System_List->Set_Count(5));
  const std::vector<std::string> names = Names();
  // Which of the three systems gets which name is random, so the names are compared as a set. Only
  // the places of the unnamed systems, 4 and 5, are fixed.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.begin() + 3),
            (std::set<std::string>{"N1", "N2", "N3"}));
  EXPECT_EQ(names[3], "");
  EXPECT_EQ(names[4], "");
  EXPECT_TRUE(Shown.empty());
}

// Write_Names is not called, so the data folder is empty. Set_Count answers false but still makes
// its five systems, each with an empty name.
TEST_F(System_List_Test, AMissingNamesFileIsReportedAndNamesNothing) {
  EXPECT_FALSE(System_List->Set_Count(5));
  EXPECT_EQ(Names(), std::vector<std::string>(5));
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0].substr(0, Shown[0].find('|')), "System Names");
  // The last 22 characters are the relative path, the closing quote and the full stop. The part
  // before them depends on the temporary folder and is not compared.
  EXPECT_EQ(Shown[0].substr(Shown[0].size() - 22), "data\\SystemNames.txt\".");
}

TEST_F(System_List_Test, TheSameSeedNamesTheSameSystems) {
  Write_Names(30);
  Set_Random_Seed(77);
  System_List->Set_Count(20);
  const std::vector<std::string> first = Names();
  // A name given twice would leave fewer than 20 in the set. With 30 names for 20 systems, the
  // seed also decides which names are used at all.
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 20u);
  // The second Set_Count names the systems afresh, so equal names can only come from the equal
  // seed.
  Set_Random_Seed(77);
  System_List->Set_Count(20);
  EXPECT_EQ(Names(), first);
}

TEST_F(System_List_Test, TheTutorialNamesFromFixedPlaces) {
  Write_Names(100);
  Tutorial_Mode = true;
  System_List->Set_Count(40);
  const std::vector<std::string> names = Names();
  // System 10 wants place 33, taken by system 9, and so takes 34; system 14
  // then finds 34 taken too. Systems above 32 start at random places.
  const std::pair<int, const char*> fixed[] = {{1, "N7"},  {9, "N33"},  {10, "N34"}, {14, "N35"},
                                               {3, "N70"}, {25, "N71"}, {32, "N73"}};
  // Nk stands at place k, so each expected name shows the place its system took. Systems 33 to 40
  // are left out because their places are random; the set below checks only that they clash with
  // no other.
  for (const auto& [system, name] : fixed) EXPECT_EQ(names[system - 1], name) << system;
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 40u);
  // A file too short for the fixed places still names every system once.
  Write_Names(40);
  // Places such as 70 lie beyond these 40 names, and 40 systems leave no name to spare, so any
  // name used twice shows as a smaller set.
  System_List->Set_Count(40);
  const std::vector<std::string> short_names = Names();
  EXPECT_EQ(std::set<std::string>(short_names.begin(), short_names.end()).size(), 40u);
}

TEST_F(System_List_Test, TheShippedNamesNameTheLargestGalaxy) {
  // Only the game root moves to the source tree. m_root still names the temporary folder, so
  // TearDown deletes that one and not the shipped content.
  Use_Game_Root(std::string(OVX_SOURCE_DIR) + "/content");
  EXPECT_TRUE(System_List->Set_Count(150));
  const std::vector<std::string> names = Names();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 150u);
  // Needed beside the set: a single unnamed system would add "" as one more distinct value and the
  // set would still hold 150.
  EXPECT_EQ(std::count(names.begin(), names.end(), ""), 0);
  Tutorial_Mode = true;
  System_List->Set_Count(32);
  // System 1 takes place 7 in the tutorial, as the test above shows, so changing the order of the
  // first seven shipped names breaks this check.
  EXPECT_EQ(System_List->Get_System(1)->Name, "Kessard");
}

// The names file is present throughout, so a load that named systems again would find names to
// give. The unchanged random state shows that loading drew no numbers.
TEST_F(System_List_Test, SavedListsLoadWithoutNamingAgain) {
  Write_Names(10);
  System_List->Set_Count(3);
  TSystem_List& list = *System_List;
  list.Get_System(2)->Set_Map_Position(2, 40, 50);
  list.Get_System(3)->Set_Player_Name(4, "Ours");
  list.Get_System(3)->Set_Explored_By_Player(4, true);
  list.Add_Start_System(3);
  list.Add_Start_System(1);
  for (const bool map_only : {false, true}) {
    SCOPED_TRACE(map_only);
    const TBytes saved = Saved(list, map_only, false);
    // Taken after saving and just before loading, so that only the load can change it.
    const std::uint32_t random_state = Get_Random_State();
    TSystem_List loaded;
    ASSERT_TRUE(loaded.Load_From_Stream(Reader_Over(saved), map_only, false));
    EXPECT_EQ(m_reader->Bytes_Left(), 0u);
    EXPECT_EQ(Get_Random_State(), random_state);
    EXPECT_EQ(Saved(loaded, map_only, false), saved);
    ASSERT_EQ(loaded.Get_Count(), 3);
    EXPECT_EQ(loaded.Get_System(1)->Name, list.Get_System(1)->Name);
    EXPECT_EQ(loaded.Get_System(2)->Map_Y, 50);
    // A player's own name for a system belongs to the full form. The map form leaves it out but
    // does carry the start systems, checked next, in the order they were added: 3, then 1.
    EXPECT_EQ(loaded.Get_System(3)->Get_Player_Name(4), map_only ? "" : "Ours");
    EXPECT_EQ(loaded.Get_Start_Systems().Get_Item(1), 3);
    EXPECT_TRUE(loaded.Is_Start_System(1));
  }
  EXPECT_EQ(Shown.size(), 0u);
}

// The saved entry does not say whose name it holds. Written while empire 1 is current and loaded
// while empire 3 is, the name lands with empire 3, and empire 1 keeps its own.
TEST_F(System_List_Test, NamesOnlyCarriesTheChangedNamesOfTheCurrentEmpire) {
  Load_Systems(std::vector<std::pair<std::int32_t, std::int32_t>>(3));
  TSystem_List& list = *System_List;
  list.Get_System(2)->Name_Changed = true;
  list.Get_System(2)->Set_Player_Name(1, "Mine");
  const TBytes names = Saved(list, false, true);
  EXPECT_EQ(names, (TBytes{2, 1, 2, 2, 6, 4, 'M', 'i', 'n', 'e'}));
  list.Clear_Name_Changed_Flags();
  // With no flag set the list still writes an entry count, unlike a single system, which writes
  // nothing.
  EXPECT_EQ(Saved(list, false, true), (TBytes{2, 0}));
  Current_Empire_Number = 3;
  ASSERT_TRUE(list.Load_From_Stream(Reader_Over(names), false, true));
  EXPECT_EQ(list.Get_System(2)->Get_Player_Name(3), "Mine");
  EXPECT_EQ(list.Get_System(2)->Get_Player_Name(1), "Mine");
  EXPECT_EQ(list.Get_System(1)->Get_Player_Name(3), "");
}

// All cases load into the same list without resetting it, so a refused load that changed anything
// would also show in the cases after it.
TEST_F(System_List_Test, DamagedListsFailAndKeepWhatTheListHeld) {
  Load_Systems({{1, 1}, {2, 2}, {3, 3}});
  TSystem wrong_id;
  // The system calls itself 5 but is written as the first entry, where id 1 belongs.
  wrong_id.Set_Map_Position(5, 0, 0);
  const TBytes whole_list = Saved(*System_List, false, false);
  struct Case {
    const char* what;
    bool names_only;
    TBytes bytes;
  };
  const Case cases[] = {
      {"negative count", false, {2, 0xFF}},
      {"count above the maximum", false, {4, 0, 0, 1, 0}},
      {"count beyond the bytes left", false, {3, 0xE8, 0x03, 2, 0}},
      {"stored id not its place", false, Written([&](TWriter& w) {
         Stream_Write_Integer(w, 1);
         wrong_id.Save_To_Stream(w, true, false);
         Stream_Write_Longint_List(w, TLongintList());
       })},
      {"cut short", false, TBytes(whole_list.begin(), whole_list.end() - 3)},
      {"names-only id outside the list", true, {2, 1, 2, 4, 6, 1, 'X'}},
      {"names-only id 0", true, {2, 1, 2, 0, 6, 1, 'X'}},
      {"names-only count above the systems",
       true,
       {2, 4, 2, 1, 6, 0, 2, 1, 6, 0, 2, 1, 6, 0, 2, 1, 6, 0}},
      {"second names-only entry bad", true, {2, 2, 2, 1, 6, 1, 'X', 2, 9, 6, 1, 'Y'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool loaded = false;
    // Either a false answer or an EGame_Error counts as a refusal. An exception of another type is
    // not caught and fails the test.
    try {
      loaded = System_List->Load_From_Stream(Reader_Over(c.bytes), false, c.names_only);
    } catch (const EGame_Error&) {
    }
    EXPECT_FALSE(loaded);
    ASSERT_EQ(System_List->Get_Count(), 3);
    EXPECT_EQ(System_List->Get_System(3)->Map_X, 3);
    // Guards the last case, whose first entry is good and names system 1: no name may be stored
    // before every entry has been checked.
    EXPECT_EQ(System_List->Get_System(1)->Get_Player_Name(1), "");
  }
}

TEST_F(System_List_Test, NearestSystemAndExploredAndObservedMarks) {
  Load_Systems({{0, 0}, {10, 0}, {0, 10}, {10, 10}});
  TSystem_List& list = *System_List;
  // System 2 is 4 away and system 1 is 6 away. From (5, 0) both are 5 away, and the lower id wins.
  EXPECT_EQ(list.Find_Nearest_System(6, 0, 1, false), 2);
  EXPECT_EQ(list.Find_Nearest_System(5, 0, 1, false), 1);  // the first of two
  // System 2 would be nearest at 19990, yet the answer is 1, the same as when no system qualifies.
  EXPECT_EQ(list.Find_Nearest_System(20000, 0, 1, false), 1);
  EXPECT_EQ(list.Find_Nearest_System(10, 10, 2, true), 1);  // nothing explored
  // System 0 stands for every system, so these calls would mark all four if players 0 and 5 were
  // accepted.
  for (const int ignored : {0, 5}) list.Set_Explored(0, ignored);
  list.Set_Explored(9, 2);
  for (int id = 1; id <= 4; ++id) EXPECT_FALSE(list.Get_System(id)->Is_Explored_By_Player(2));
  list.Set_Explored(4, 2);
  // System 1 lies on the very point asked for, but only system 4 is explored by player 2.
  EXPECT_EQ(list.Find_Nearest_System(0, 0, 2, true), 4);
  list.Set_Explored(0, 3);
  for (int id = 1; id <= 4; ++id) EXPECT_TRUE(list.Get_System(id)->Is_Explored_By_Player(3));
  list.Mark_All_Systems_Observed(3);
  // Bit p of a sector's memory belongs to player p. The last sector of the last system and the
  // first of the first are checked to catch a loop that stops short.
  EXPECT_EQ(list.Get_System(4)->Get_Sector_Memory(Sector_Count), 1u << 3);
  EXPECT_EQ(list.Get_System(1)->Get_Sector_Memory(1), 1u << 3);
  EXPECT_EQ(TSystem_List::Get_Sector_Distance(100100, 100103), 3);
}

TEST_F(System_List_Test, StartSystemsKeepTheirOrder) {
  TSystem_List& list = *System_List;
  // Duplicates are kept, and a removal takes out only the first match: 3, 5, 3 becomes 5, 3, so
  // system 3 is still a start system.
  for (const std::int32_t id : {3, 5, 3}) list.Add_Start_System(id);
  list.Remove_Start_System(3);
  ASSERT_EQ(list.Get_Start_Systems().Count(), 2);
  EXPECT_EQ(list.Get_Start_Systems().Get_Item(1), 5);
  EXPECT_TRUE(list.Is_Start_System(3));
  EXPECT_FALSE(list.Is_Start_System(4));
  list.Clear_Start_Systems();
  EXPECT_FALSE(list.Is_Start_System(5));
}

TEST_F(System_List_Test, ObjectsAndColoniesOverEverySystem) {
  Load_Systems(std::vector<std::pair<std::int32_t, std::int32_t>>(2));
  TPlanet first, second, third;
  first.Id = 4;
  second.Id = 7;
  third.Id = 9;
  first.Colonize(2);
  second.Colonize(3);
  // The reference is kept so that population can be added later, once the colony has been tested
  // while empty.
  TPlanet_Owner& populated = third.Colonize(2);
  TSystem_List& list = *System_List;
  list.Get_System(1)->Update_Contents_With({&first, &second}, true);
  list.Get_System(2)->Update_Contents_With({&third}, true);
  TLongintList ids;
  list.Get_Player_Colony_IDs(2, ids);
  ASSERT_EQ(ids.Count(), 2);
  EXPECT_EQ(ids.Get_Item(1), 4);
  EXPECT_EQ(ids.Get_Item(2), 9);
  // The list still holds 4 and 9 from the call before, so an empty result shows that it is cleared
  // even when the player is refused.
  list.Get_Player_Colony_IDs(5, ids);  // no such player in this game
  EXPECT_EQ(ids.Count(), 0);

  EXPECT_FALSE(list.Has_Populated_Colony(2));
  populated.Cargo.Add_Population(2, 1, 50, 50, 50, false);
  EXPECT_FALSE(list.Has_Populated_Colony(2));  // system 2 not explored yet
  list.Set_Explored(2, 2);
  EXPECT_TRUE(list.Has_Populated_Colony(2));
  // Player 3 owns planet 7, but nobody lives there, and a colony without population does not
  // count.
  EXPECT_FALSE(list.Has_Populated_Colony(3));

  // Only system 1 holds object 7; system 2 must come through unchanged.
  list.Remove_Object_From_All(7);
  EXPECT_EQ(list.Get_System(1)->Get_Object_Count(), 1);
  EXPECT_EQ(list.Get_System(2)->Get_Object_Count(), 1);
}

}  // namespace
