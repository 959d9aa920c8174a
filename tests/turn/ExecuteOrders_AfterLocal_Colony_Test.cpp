// A colonising vehicle reaching its planet: the new colony, its event
// picture, the colony-type window, and ruins found there.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Research.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "gamedata/Datafile_TechArea.h"
#include "tests/galaxy/Planet_Test_Fixture.h"
#include "turn/ExecuteOrders_AfterLocal.h"

namespace {

using namespace Space_Object_Test;

// The colonise abilities for the physical types 1 to 3.
constexpr std::uint16_t Colonize_Rock = 85, Colonize_Ice = 86, Colonize_Gas = 87;
// Both carry their value as text. The first gives a number of tech levels to raise, the second the
// number of the tech area to open.
constexpr std::uint16_t Ruins_Levels = 52, Ruins_Area = 53;
// Both enums start at 1 because the values are one-based positions in the lists that SetUp fills.
// Carbon_Dioxide is 5 and "Carbon Dioxide" is the fifth name added, so a change of order here
// needs the same change there.
enum Physical : std::uint8_t { Rock = 1, Ice, Gas };
enum Atmosphere : std::uint8_t { No_Air = 1, Oxygen, Hydrogen, Methane, Carbon_Dioxide };

// Reporting the window as open makes an arrival stop halfway: the vehicle is kept in
// Pending_Colonization until Resume_Colonization_After_Dialog brings the chosen type. Only the
// window test installs this host.
class TColony_Window_Host : public THost {
 public:
  bool Open_Colony_Type_Window(std::int32_t) override { return true; }
};

// The planet "Vell" of sector A in system 1, the shipped game type's
// physical types and atmospheres, and path settings for the event pictures;
// ships of empire 2 colonise the planet.
class TColonizing_Test : public TPlanet_Test {
 protected:
  void SetUp() override {
    TPlanet_Test::SetUp();
    Planet_Physical_Types = std::make_unique<TPlanet_Physical_Types>();
    for (const char* name : {"Rock", "Ice", "Gas Giant"})
      Planet_Physical_Types->Add({name, "", 0, ""});
    Atmosphere_Types = std::make_unique<TAtmosphere_Types>();
    for (const char* name : {"None", "Oxygen", "Hydrogen", "Methane", "Carbon Dioxide"})
      Atmosphere_Types->Add({name, "", 0});
    Path_Settings = std::make_unique<TPath_Settings>();
    // The pending colonisation is global. One left over from an earlier test would make the next
    // arrival do nothing.
    Clear_Pending_Colonization();
  }
  void TearDown() override {
    Install_Host(nullptr);
    Path_Settings.reset();
    Clear_Pending_Colonization();
    // The ruins test fills the global tech areas itself, so they are freed here for whichever test
    // ran.
    Free_Tech_Areas();
    Atmosphere_Types.reset();
    Planet_Physical_Types.reset();
    TPlanet_Test::TearDown();
  }
  // This changes the record of the planet's type, not the planet, so the kind holds for everything
  // of that type until the next call. Tests call it before the ship arrives.
  static void Set_Planet_Kind(std::uint8_t physical, std::uint8_t atmosphere) {
    TStellar_Object_Type_Planet_Details& details =
        *Stellar_Object_Types[Planet_Type]->Planet_Details;
    details.Physical_Type = physical;
    details.Atmosphere = atmosphere;
  }
  // A ship of empire 2 at the planet with the colonise abilities given.
  static std::int32_t Add_Colony_Ship(const std::vector<std::uint16_t>& abilities) {
    std::unique_ptr<TSpace_Object> ship = Make_Object(Space_Object_Kind::Ship);
    ship->Change_Owner(2);
    for (const std::uint16_t type : abilities)
      ship->Get_Inherent_Abilities().Add_Ability(Ability(type, "1"));
    const std::int32_t id = Space_Object_List->Add_Object(*ship);
    // The abilities are added before this call so that the recalculated values can take them in.
    // The object is fetched by its new id because from here on tests know the ship only by that
    // id.
    Space_Object_List->Get_Object_By_ID(id)->Recalculate_Values();
    return id;
  }
  // The result is true even when nothing was colonised, so tests have to look at the planet, the
  // log and the deletion list to learn what happened.
  bool Arrive(std::int32_t ship) { return Vehicle_Colonizing_Planet(ship, 1, Sector_A, Planet_Id); }
  static bool Pending_Deletion(std::int32_t id) {
    // Positions in the list count from 1, so a result above 0 means the id is waiting to be
    // deleted.
    return Space_Object_List->Get_Pending_Deletions().Index_Of(id) > 0;
  }
  static const TEmpire_Log_Entry_List& Log() { return Empire_List->Get_Empire(2)->Get_Event_Log(); }
};

// The picture name joins the physical type and the atmosphere, with carbon dioxide shortened to
// "Carbon". A gas giant without air has no such picture, and the entry then shows the planet's own
// picture under mode 6.
TEST_F(TColonizing_Test, The_Event_Picture_Follows_Physical_Type_And_Atmosphere) {
  const struct {
    std::uint8_t physical, atmosphere;
    std::uint8_t picture_mode;
    const char* picture;  // nullptr: the planet's own
  } cases[] = {
      {Rock, Oxygen, 1, "Event_ColonizationRockOxygen.jpg"},
      {Ice, Oxygen, 1, "Event_ColonizationIceOxygen.jpg"},
      {Rock, Carbon_Dioxide, 1, "Event_ColonizationRockCarbon.jpg"},
      {Gas, Methane, 1, "Event_ColonizationGasMethane.jpg"},
      {Gas, No_Air, 6, nullptr},
  };
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.physical) + "/" + std::to_string(c.atmosphere);
    // All cases share one planet and one log. Without this clean-up the second case would meet a
    // settled planet and find two log entries instead of one.
    if (Planet().Is_Colonized()) Planet().Remove_Colony();
    Empire_List->Get_Empire(2)->Get_Event_Log().Clear();
    Set_Planet_Kind(c.physical, c.atmosphere);
    // The ship can settle all three physical types, so only the picture differs between cases.
    const std::int32_t ship = Add_Colony_Ship({Colonize_Rock, Colonize_Ice, Colonize_Gas});
    EXPECT_TRUE(Arrive(ship));
    ASSERT_TRUE(Planet().Is_Colonized()) << what;
    EXPECT_EQ(Planet().Get_Owner_Empire(), 2) << what;
    EXPECT_TRUE(Pending_Deletion(ship)) << what;
    // This has to be an ASSERT, because the first entry is dereferenced right after it.
    ASSERT_EQ(Log().Count(), 1) << what;
    const TLog_Entry& entry = *Log().Get_Entry(1);
    EXPECT_EQ(entry.Entry_Kind, 25) << what;
    EXPECT_NE(entry.Title.find("Halveth"), std::string::npos) << what;
    EXPECT_NE(entry.Text.find("Vell"), std::string::npos) << what;
    EXPECT_EQ(entry.Picture_Mode, c.picture_mode) << what;
    const std::string expected = c.picture ? c.picture : Planet().Get_Picture_File(4);
    // Only the file name is searched for, so a folder in front of it does not matter.
    EXPECT_NE(entry.Picture_1.find(expected), std::string::npos) << what << " " << entry.Picture_1;
  }
}

// The ship can settle rock but the planet is ice. The call still returns true, and the ship stays
// in play with no entry for its owner.
TEST_F(TColonizing_Test, Without_The_Ability_For_The_Type_Nothing_Happens) {
  Set_Planet_Kind(Ice, Oxygen);
  const std::int32_t ship = Add_Colony_Ship({Colonize_Rock});
  EXPECT_TRUE(Arrive(ship));
  EXPECT_FALSE(Planet().Is_Colonized());
  EXPECT_FALSE(Pending_Deletion(ship));
  EXPECT_EQ(Log().Count(), 0);
}

TEST_F(TColonizing_Test, The_Settlers_Carried_Move_In) {
  Set_Planet_Kind(Rock, Oxygen);
  const std::int32_t ship = Add_Colony_Ship({Colonize_Rock});
  // Settlers are optional, as the picture test founds colonies with empty ships. Here 40 of race 2
  // are loaded, and both the number and the race must reach the planet.
  Space_Object_List->Get_Object_By_ID(ship)->Get_Cargo()->Add_Population(2, 2, 40, 0, 0, false);
  EXPECT_TRUE(Arrive(ship));
  ASSERT_TRUE(Planet().Is_Colonized());
  EXPECT_EQ(Planet().Get_Population(), 40);
  EXPECT_EQ(Planet().Get_Planet_Owner()->Cargo.Get_Largest_Group_Race(), 2);
}

TEST_F(TColonizing_Test, The_Colony_Type_Window_Holds_The_Colonisation) {
  Current_Empire_Number = 2;
  Install_Host(std::make_unique<TColony_Window_Host>());
  Set_Planet_Kind(Rock, Oxygen);
  const std::int32_t first = Add_Colony_Ship({Colonize_Rock});
  const std::int32_t second = Add_Colony_Ship({Colonize_Rock});
  EXPECT_TRUE(Arrive(first));
  // The arrival has returned, but only the vehicle's id is stored so far; the planet is settled on
  // resuming.
  EXPECT_EQ(Pending_Colonization.Vehicle_Id, first);
  // While the window is open another arrival does nothing.
  EXPECT_TRUE(Arrive(second));
  EXPECT_EQ(Pending_Colonization.Vehicle_Id, first);
  EXPECT_FALSE(Planet().Is_Colonized());
  // The answer completes the stored arrival and becomes the colony type. The second ship was
  // ignored rather than queued, so it is not used up.
  Resume_Colonization_After_Dialog("Mining");
  ASSERT_TRUE(Planet().Is_Colonized());
  EXPECT_EQ(Planet().Get_Planet_Owner()->Colony_Type, "Mining");
  EXPECT_TRUE(Pending_Deletion(first));
  EXPECT_FALSE(Pending_Deletion(second));
}

TEST_F(TColonizing_Test, Ruins_Raise_Or_Open_A_Tech_Area_Once) {
  const struct {
    const char* what;
    const char* levels;  // nullptr: no ability of that type
    const char* area;
    std::uint16_t highest_level;
    // Levels start from 0 in each case, so this equals the raises that took effect: three raises
    // give 3, but only 2 when the highest level is 2.
    std::uint16_t level_after;
    bool area_found;
  } cases[] = {
      {"three random raises", "3", nullptr, 20, 3, false},
      {"raises stop at the highest level", "3", nullptr, 2, 2, false},
      {"an area opened", nullptr, "1", 20, 0, true},
      {"raises win over the area", "1", "1", 20, 1, false},
  };
  for (const auto& c : cases) {
    Free_Tech_Areas();
    auto area = std::make_unique<TTech_Area>();
    area->Name = "Xenoarchaeology";
    area->Highest_Level = c.highest_level;
    // With a single tech area the random choice can only fall on area 1, which makes the outcome
    // of the raises predictable.
    Tech_Areas.push_back(std::move(area));
    // The count is kept apart from the vector and must be set to match it by hand.
    Tech_Area_Count = 1;
    TEmpire& empire = *Empire_List->Get_Empire(2);
    // Levels, points and found ruins of the previous case would otherwise carry over, since the
    // same empire is used throughout.
    empire.Get_Research().Reset();
    empire.Get_Research().Clear_Allocations_And_Points();
    empire.Get_Event_Log().Clear();
    Planet().Get_Inherent_Abilities().Clear();
    if (c.levels) Give_Planet_Ability(Ruins_Levels, c.levels);
    if (c.area) Give_Planet_Ability(Ruins_Area, c.area);
    Check_For_Ruins_On_Planet(2, Planet(), 1, Sector_A);
    EXPECT_EQ(empire.Get_Research().Get_Tech_Level(1), c.level_after) << c.what;
    EXPECT_EQ(empire.Get_Research().Is_Ruins_Found(1), c.area_found) << c.what;
    ASSERT_GE(Log().Count(), 1) << c.what;
    EXPECT_EQ(Log().Get_Entry(1)->Entry_Kind, 49) << c.what;
    // The list held only the ruins abilities, so an empty list means they were used up and a
    // second visit finds nothing. In the last case the area ability goes too, although it opened
    // nothing.
    EXPECT_EQ(Planet().Get_Inherent_Abilities().Count(), 0) << c.what;
  }
}

}  // namespace
