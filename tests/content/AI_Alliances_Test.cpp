// The stock computer players' alliances and fleets over the shipped
// content: two empires long bound by a treaty found an alliance when the
// first proposes it and the second answers, on the proposer's rules; and an
// empire's fleet fights in the formations and strategies of its personality,
// given again to a fleet made anew.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/Lists_WordList.h"
#include "core/Path_Settings.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Fleet.h"
#include "empire/Politics.h"
#include "empire/Politics_Parties.h"
#include "empire/Politics_TreatyElements.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/AI_Datafile.h"
#include "script/Ai_Minis.h"
#include "script/Script_File_Execution.h"
#include "support/Shipped_Game.h"

namespace AI_Alliances_Test {
namespace {

// Message kinds, alliance rules and the script's memory of its fleet.
constexpr std::uint8_t Alliance_Proposal = 22;
constexpr std::uint8_t Alliance_Accepted = 23;
constexpr int Rule_Conduct_In_Combat = 5;
constexpr int Rule_Contact_Sharing = 12;
constexpr int Fleet_Memory = 1;

std::string Personality(const TEmpire& empire) {
  TAI_Datafile settings;
  const std::string& folder = empire.Empire_Folder;
  EXPECT_TRUE(
      settings.Load(Path_Settings->Get_Empire_Subfolder_File(folder, folder + "_ai_settings.txt")));
  return settings.Get_Text("Personality");
}

// The empires of the game by their personality.
std::map<std::string, std::vector<int>> Empires_By_Personality() {
  std::map<std::string, std::vector<int>> empires;
  for (int n = 1; n <= Empire_List->Count(); ++n)
    empires[Personality(*Empire_List->Get_Empire(n))].push_back(n);
  return empires;
}

bool Run_Main_Script(int empire) {
  return Execute_Script_File(
      Empire_List->Get_Empire(empire)->Get_Ministers().Get_Main_Script_File(), empire);
}

// The kinds of the diplomatic messages the empire has received from the
// other, in log order.
std::vector<int> Kinds_Received(int empire, int from) {
  const TEmpire_Log_Entry_List& log = Empire_List->Get_Empire(empire)->Get_Event_Log();
  std::vector<int> kinds;
  for (int position : log.Find_Messages_From(Party_Empire, from))
    kinds.push_back(log.Get_Entry(position)->Message->Kind);
  return kinds;
}

// A trade treaty between the two empires that has stood for that many
// turns.
void Make_Old_Treaty(int first, int second, int turns) {
  TTreaty_Elements treaty;
  treaty.Set_Element(1, true, 2);
  Execute_Accept_Treaty(Party_Empire, first, Party_Empire, second, &treaty);
  for (int turn = 0; turn < turns; ++turn)
    for (int empire : {first, second})
      Empire_List->Get_Empire(empire)->Get_Political_Status().Advance_Turns();
}

class TAI_Alliances_Test : public TShipped_Game_Test {};

// The second of two empires that are not bold answers the first's alliance
// proposal, and the alliance stands on the rules the first proposed.
TEST_F(TAI_Alliances_Test, ATreatyOfLongStandingBecomesAnAlliance) {
  ASSERT_TRUE(New_Shipped_Game(7, 8));
  std::vector<int> willing;
  for (const auto& [personality, empires] : Empires_By_Personality())
    if (personality != "Bold") willing.insert(willing.end(), empires.begin(), empires.end());
  ASSERT_GE(willing.size(), 2u);
  const int proposer = willing[0], partner = willing[1];
  Make_Old_Treaty(proposer, partner, 40);

  ASSERT_TRUE(Run_Main_Script(proposer));
  EXPECT_EQ(Kinds_Received(partner, proposer), std::vector<int>{Alliance_Proposal});
  EXPECT_EQ(Alliance_List->Count(), 0);

  ASSERT_TRUE(Run_Main_Script(partner));
  EXPECT_EQ(Kinds_Received(proposer, partner), std::vector<int>{Alliance_Accepted});
  const std::uint16_t id = Empire_List->Get_Empire(proposer)->Get_Politics().Alliance_Id;
  ASSERT_NE(id, 0);
  EXPECT_EQ(Empire_List->Get_Empire(partner)->Get_Politics().Alliance_Id, id);
  const TAlliance_Obj& alliance = *Alliance_List->Get_Alliance(id);
  EXPECT_EQ(alliance.Get_Member_Count(), 2);
  EXPECT_TRUE(alliance.Is_Member(std::uint16_t(proposer)));
  EXPECT_TRUE(alliance.Is_Member(std::uint16_t(partner)));
  // Members share their contacts and never fire on each other.
  EXPECT_TRUE(alliance.Get_Rules().Get_Rule(Rule_Contact_Sharing));
  EXPECT_EQ(alliance.Get_Rules().Get_Rule_Value(Rule_Conduct_In_Combat), 3);

  // Allies keep their alliance and make no war on each other.
  for (int run = 0; run < 3; ++run)
    for (int empire : {proposer, partner}) ASSERT_TRUE(Run_Main_Script(empire));
  EXPECT_EQ(Empire_List->Get_Empire(proposer)->Get_Politics().Alliance_Id, id);
  EXPECT_EQ(Empire_List->Get_Empire(partner)->Get_Politics().Alliance_Id, id);
  EXPECT_FALSE(Empire_List->Get_Empire(proposer)->Get_Political_Status().Is_Red_State(
      Political_Target_Empire, partner));
}

struct TFleet_Style {
  std::string Primary, Secondary, Strategy_1, Strategy_2, Group_Formation_1, Group_Formation_2;
  bool operator==(const TFleet_Style&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TFleet_Style& style) {
  return out << style.Primary << ", " << style.Secondary << ", " << style.Strategy_1 << ", "
             << style.Strategy_2 << ", " << style.Group_Formation_1 << ", "
             << style.Group_Formation_2;
}

// The empire's fleet as its script remembers it; nullptr for none.
TFleet* Script_Fleet(int empire) {
  TEmpire& owner = *Empire_List->Get_Empire(empire);
  const std::int32_t id = owner.Get_Ministers().Get_Script_Number(Fleet_Memory, 1);
  return owner.Get_Fleets().Is_Fleet_In_Use(id) ? owner.Get_Fleets().Get_Fleet(id) : nullptr;
}

TFleet_Style Style_Of(const TFleet& fleet) {
  TWordList groups;
  fleet.Get_Used_Groups(groups);
  EXPECT_EQ(groups.Count(), 1);
  const int group = groups.Count() > 0 ? groups.Get_Item(1) : 0;
  return {fleet.Get_Primary_Formation_Name(),       fleet.Get_Secondary_Formation_Name(),
          fleet.Get_Group_Strategy_Name(group, 1),  fleet.Get_Group_Strategy_Name(group, 2),
          fleet.Get_Group_Formation_Name(group, 1), fleet.Get_Group_Formation_Name(group, 2)};
}

// A bold empire's fleet attacks in a tight wedge, a cautious one's screens
// and withdraws with care, a balanced one's stands in line; a fleet made
// anew after the first is disbanded gets the same style.
TEST_F(TAI_Alliances_Test, AFleetFightsAsItsEmpiresPersonalitySays) {
  const std::map<std::string, TFleet_Style> styles{
      {"Bold",
       {"Wedge", "Column", "Line of Battle", "Planetary Siege", "Spearhead", "Battle Group"}},
      {"Cautious",
       {"Screen", "Line Abreast", "Careful Withdrawal", "Line of Battle", "Convoy",
        "Battle Group"}},
      {"Balanced",
       {"Line Abreast", "Wedge", "Carrier Group", "Careful Withdrawal", "Battle Group", "Convoy"}},
  };
  ASSERT_TRUE(New_Shipped_Game(7, 8));
  const std::map<std::string, std::vector<int>> empires = Empires_By_Personality();
  for (const auto& [personality, style] : styles) {
    SCOPED_TRACE(personality);
    ASSERT_TRUE(empires.contains(personality));
    const int empire = empires.at(personality).front();
    const std::int32_t design = Add_Design_And_Ship(std::uint16_t(empire), "Test Warship").first;
    Vehicle_Design_List->Get_Design_By_Id(design)->AI_Design_Type = "Warship";
    ASSERT_TRUE(Run_Main_Script(empire));
    TFleet* fleet = Script_Fleet(empire);
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(Style_Of(*fleet), style);

    fleet->Disband();
    ASSERT_EQ(Script_Fleet(empire), nullptr);
    ASSERT_TRUE(Run_Main_Script(empire));
    ASSERT_NE(Script_Fleet(empire), nullptr);
    EXPECT_EQ(Style_Of(*Script_Fleet(empire)), style);
  }
}

}  // namespace
}  // namespace AI_Alliances_Test
