// The combat simulators' made-up empires over a shipped-content game: their
// numbers, races and portraits, their removal, and a saved game that still
// holds one losing it when loaded.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "combat_model/Combat_Simulator.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "empire/Race.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Combat_War_Sector.h"
#include "support/Shipped_Game.h"

namespace {

// The fixture opens a two-empire shipped game for each test and closes the simulator behind it.
// The tests let Create_Simulator_Empires add its four empires, reach them by slot through
// Combat_Get_Simulator_Empire, and compare the empire and race counts and the random state before
// and after. All of this lives in globals (Empire_List, Race_List, the generator), so a test that
// runs several cases starts a new game for each, and left-overs of one case cannot count in the
// next.
class Combat_Simulator_Empires : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 2));
    Current_Empire_Number = 1;
  }
  // GoogleTest runs this after a failed assertion too, and the test that leaves its simulator's
  // empires in place relies on it to remove them.
  void TearDown() override {
    Remove_Simulator_Empires();
    Combat_Simulator_End();
  }
  static std::string Saved(const char* name) { return (Settings_Folder() / name).string(); }
};

TEST_F(Combat_Simulator_Empires, SlotsAreNumberedAfterTheEmpiresOrPastTwentyFour) {
  struct Case {
    int empires;  // the game's empire count before the simulator opens
    int numbers[4];
  };
  // A slot's number is the empire count plus the slot while that stays within 24, else 24 plus the
  // slot. With 23 empires slot 1 gets 23 + 1 = 24, but slot 2 would get 25 and so gets 24 + 2 =
  // 26; number 25 stays unused.
  const Case cases[] = {{2, {3, 4, 5, 6}}, {20, {21, 22, 23, 24}}, {23, {24, 26, 27, 28}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.empires);
    ASSERT_TRUE(New_Shipped_Game(11, 2));
    // The argument is the number the list grows to, not how many to add: the count after removal
    // is expected to be this same value.
    if (c.empires > 2) Empire_List->Create_Empire(c.empires);
    const int races = Race_List->Count();
    const std::uint32_t generator = Get_Random_State();
    Create_Simulator_Empires();
    EXPECT_EQ(Get_Random_State(), generator) << "the draws for looks are put back";
    // A set keeps equal names once, so a size of four at the end proves four different portraits.
    std::set<std::string> portraits;
    for (int slot = 1; slot <= 4; ++slot) {
      const int number = Combat_Get_Simulator_Empire(slot);
      EXPECT_EQ(number, c.numbers[slot - 1]) << slot;
      EXPECT_TRUE(Is_Simulator_Empire_Number(number));
      const TEmpire* empire = Empire_List->Get_Empire(number);
      ASSERT_NE(empire, nullptr);
      EXPECT_TRUE(empire->Is_Simulator_Empire());
      EXPECT_EQ(empire->Simulator_Number, slot);
      EXPECT_EQ(empire->Empire_Name, Main_Strings_Text(Sec::Combat_Global, 11));
      const TRace* race = Race_List->Get_Race(empire->Race_Id);
      ASSERT_NE(race, nullptr);
      portraits.insert(race->Picture_Name);
    }
    EXPECT_EQ(portraits.size(), 4u) << "no two races share a portrait";
    EXPECT_EQ(Race_List->Count(), races + 4);
    // Zero is the answer for no slot, so it must not pass for a simulator empire's number either.
    for (int slot : {0, 5, -1}) EXPECT_EQ(Combat_Get_Simulator_Empire(slot), 0) << slot;
    EXPECT_FALSE(Is_Simulator_Empire_Number(0));
    Remove_Simulator_Empires();
    EXPECT_EQ(Empire_List->Count(), c.empires);
    EXPECT_EQ(Race_List->Count(), races);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(Combat_Get_Simulator_Empire(slot), 0);
  }
}

// A simulator that closed without removing its empires, then a new game:
// the next simulator makes its empires anew in that game.
TEST_F(Combat_Simulator_Empires, ASimulatorAfterANewGameMakesItsEmpiresAnew) {
  // These are left in place on purpose of the case: the new game has two empires, so slot numbers
  // remembered from here would lead to empires it does not hold.
  Create_Simulator_Empires();
  ASSERT_TRUE(New_Shipped_Game(11, 2));
  Create_Simulator_Empires();
  for (int slot = 1; slot <= 4; ++slot) {
    const TEmpire* empire = Empire_List->Get_Empire(Combat_Get_Simulator_Empire(slot));
    ASSERT_NE(empire, nullptr) << slot;
    EXPECT_EQ(empire->Simulator_Number, slot);
  }
}

// Each case saves the plain game, adds empire 3 with a race of its own, gets rid of it by the
// removal call or by a save and load, and saves again. Equal bytes then show that nothing of the
// empire stayed behind.
TEST_F(Combat_Simulator_Empires, ASavedGameLosesItsLeftOverSimulatorEmpires) {
  // The flag lives only in memory (a saved empire does not carry it), so
  // that case is removed as a simulator's end removes its left-overs.
  struct Case {
    const char* what;
    bool flag;
    std::string name;
  };
  const std::string name = Main_Strings_Text(Sec::Combat_Global, 11);
  std::string shouted = name;
  // The cast matters: std::toupper is undefined for a negative char, which a letter outside ASCII
  // can be.
  for (char& ch : shouted) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  const Case cases[] = {{"by its flag", true, "Verdant Accord"},
                        {"by its name", false, name},
                        {"by its name in other letters", false, shouted}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(New_Shipped_Game(11, 2));
    const std::uint32_t generator = Get_Random_State();
    const std::string plain = War_Saved_File_Bytes(Saved("plain.gam"), generator);
    const int races = Race_List->Count();
    TEmpire& left = *Empire_List->Create_Empire(3);
    left.Set_Empire_Name(c.name, "Remnant");
    left.Set_Simulated(c.flag, c.flag ? 2 : 0);
    TRace race;
    // The race is added for this empire alone, so the race count below returns to its old value
    // only if the race goes with its empire.
    left.Set_Race_Id(std::uint16_t(Race_List->Add_Race_Copy(race)));
    if (c.flag) {
      Remove_Leftover_Simulator_Empires();
    } else {
      ASSERT_FALSE(War_Saved_File_Bytes(Saved("left.gam"), generator).empty());
      TLoad_Result result;
      ASSERT_TRUE(Load_Game(Saved("left.gam"), false, true, true, "", "", true, false, result));
    }
    EXPECT_EQ(Empire_List->Count(), 2);
    EXPECT_EQ(Race_List->Count(), races);
    EXPECT_TRUE(plain == War_Saved_File_Bytes(Saved("again.gam"), generator))
        << "the game is the game before the left-over empire";
  }
}

}  // namespace
