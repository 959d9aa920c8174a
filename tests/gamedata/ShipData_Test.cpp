/*
 * Checks the ship data loaders and the records they fill: components, facilities, vehicle sizes,
 * damage types, experience levels, shield and armour levels, unit types and inventory layouts.
 * Some tests load the shipped files and compare counts and checksums, others write a small data
 * file with keys taken from the string table, and the rest build records in memory and apply
 * damage effects to them. The loaders put their results in global lists that count from 1, with a
 * separate count beside most of them. The fixture prepares strings, formulas and a folder of its
 * own before each test and frees every global list afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "combat_model/Combat_Draw_Object.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Names.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_DebugSettings.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_Inventory_Layout.h"
#include "gamedata/Datafile_ShieldAndArmorLevels.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_ShipExperienceLevels.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Abilities_Const.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/rules/Rules_Test_Support.h"

namespace {

// Swallows the message lists given to the host, so a load that is expected to fail shows nothing.
class TSilent_Host : public THost {
 public:
  void Show_List(const std::string&, const std::vector<std::string>&) override {}
};

// The shipped string table, formulas and ship data of the run folder.
class ShipData : public TRun_Folder_Test {
 protected:
  // The base goes first because it sets up what the loaders and Key rely on. Formulas are loaded
  // before any ship data, as records refer to them by number.
  void SetUp() override {
    TRun_Folder_Test::SetUp();
    Install_Host(std::make_unique<TSilent_Host>());
    Load_Formulas();
    // Process number and test name make the folder unique, so tests running side by side don't
    // overwrite each other's file.
    Folder = std::filesystem::path(testing::TempDir()) /
             ("ovx_shipdata_" + std::to_string(::getpid()) + "_" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Folder);
  }
  void TearDown() override {
    // The records are freed before the formula list that their formula numbers point into, and the
    // folder goes last.
    Free_Components();
    Free_Facilities();
    Free_Vehicle_Sizes();
    Free_Damage_Types();
    Free_Component_Enhancements();
    Free_Inventory_Layouts();
    Free_Ship_Experience();
    Free_Shield_And_Armor_Levels();
    Free_Vehicle_Unit_Types();
    Free_Formulas();
    TRun_Folder_Test::TearDown();
    std::filesystem::remove_all(Folder);
  }

  static std::string Key(int section, int entry) { return Main_Strings->Get_Text(section, entry); }

  // Joins the lines of a record and ends it with a blank line, which is what separates records.
  // The file name is fixed, so a second call in one test replaces the first file; load it before
  // writing the next.
  std::string Write_File(const std::vector<std::vector<std::string>>& records) {
    std::string text = "// test\r\n*BEGIN*\r\n\r\n\r\n";
    for (const auto& record : records) {
      for (const auto& line : record) text += line + "\r\n";
      text += "\r\n";
    }
    text += "*END*\r\n\r\n";
    const std::string path = (Folder / "file.txt").string();
    // Binary mode keeps the written \r\n pairs as they are on every platform.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path Folder;
};

template <class T>
std::int32_t Sum_Of(const std::vector<std::unique_ptr<T>>& records, int count) {
  // Adding unsigned lets the total wrap round, where a signed overflow would be undefined. The
  // loop starts at 1, as entry 0 holds no record.
  std::uint32_t sum = 0;
  for (int n = 1; n <= count; ++n) sum += static_cast<std::uint32_t>(records[n]->Get_Checksum());
  return static_cast<std::int32_t>(sum);
}

TEST_F(ShipData, ShippedFilesLoadWithoutErrorsInLoadTableOrder) {
  // Pairs a loader with the TPath_Settings method that names its file, so that one loop can run
  // them all.
  struct TStep {
    const char* Name;
    bool (*Load)(const std::string&, std::vector<std::string>*);
    std::string (TPath_Settings::*File)() const;
  };
  const TStep steps[] = {
      {"shield and armour levels", Load_Shield_And_Armor_Levels_File,
       &TPath_Settings::Get_Shield_And_Armor_Levels_File},
      {"unit types", Load_Vehicle_Unit_Types_File, &TPath_Settings::Get_Vehicle_Unit_Types_File},
      {"damage types", Load_Damage_Types_File, &TPath_Settings::Get_Damage_Types_File},
      {"enhancements", Load_Component_Enhancements_File,
       &TPath_Settings::Get_Component_Enhancements_File},
      {"components", Load_Components_File, &TPath_Settings::Get_Components_File},
      {"facilities", Load_Facilities_File, &TPath_Settings::Get_Facilities_File},
      {"vehicle sizes", Load_Vehicle_Sizes_File, &TPath_Settings::Get_Vehicle_Sizes_File},
      {"experience", Load_Ship_Experience_File, &TPath_Settings::Get_Ship_Experience_File},
  };
  for (const TStep& step : steps) {
    // A fresh list for each step, so an error is reported under the file that caused it.
    std::vector<std::string> errors;
    EXPECT_TRUE(step.Load((Path_Settings.get()->*step.File)(), &errors)) << step.Name;
    EXPECT_EQ(errors, std::vector<std::string>{}) << step.Name;
  }
  std::vector<std::string> errors;
  // Layouts are not part of the table because their file comes from an empire folder. They must be
  // in place before the vehicle sizes are asked for their layout index below.
  EXPECT_TRUE(Load_Inventory_Layouts(
      Path_Settings->Get_Empire_Folder_File("Default\\Default_Inventory_Layouts.txt"), &errors));
  EXPECT_EQ(errors, std::vector<std::string>{});

  EXPECT_GE(Component_Count, 60);
  EXPECT_GE(Facility_Count, 25);
  EXPECT_EQ(Vehicle_Unit_Types->Count(), 5);
  EXPECT_EQ(Shield_And_Armor_Levels->Get_Shield_Level_Count(), 4);
  // Each of the weapon types 1 to 4 must occur in at least one shipped component. Weapon is tested
  // first because components that are no weapons have none.
  for (int type = 1; type <= 4; ++type) {
    bool found = false;
    for (int n = 1; n <= Component_Count; ++n)
      found = found || (Components[n]->Weapon && Components[n]->Weapon->Weapon_Type == type);
    EXPECT_TRUE(found) << "weapon type " << type;
  }
  for (int n = 1; n <= Vehicle_Size_Count; ++n)
    EXPECT_GT(Vehicle_Sizes[n]->Get_Inventory_Layout_Index("Default"), 0) << Vehicle_Sizes[n]->Name;

  // Golden checksums of the shipped files: a change here changes every
  // saved game's data comparison, so it has to be deliberate.
  EXPECT_EQ(Sum_Of(Components, Component_Count), 116627603);
  EXPECT_EQ(Sum_Of(Facilities, Facility_Count), 967067);
  EXPECT_EQ(Sum_Of(Vehicle_Sizes, Vehicle_Size_Count), 672083);
  EXPECT_EQ(Sum_Of(Component_Enhancements, Component_Enhancement_Count), 83168);
  EXPECT_EQ(Ship_Experience->Get_Checksum(), 98440);
}

// Ability amounts that name a unit type or a shield or armour level resolve
// against the names loaded last, and resolve to nothing once they are freed.
TEST_F(ShipData, LoadedNamesResolveAbilityAmountsUntilFreed) {
  ASSERT_TRUE(Load_Vehicle_Unit_Types_File(Path_Settings->Get_Vehicle_Unit_Types_File(), nullptr));
  ASSERT_TRUE(Load_Shield_And_Armor_Levels_File(Path_Settings->Get_Shield_And_Armor_Levels_File(),
                                                nullptr));
  // Name is a std::string and so holds a copy, which the last loop needs after both name lists are
  // freed.
  const struct {
    int Type;
    std::string Name;
    std::int32_t Number;
  } cases[] = {
      {184, Vehicle_Unit_Types->Get_Name(3), 3},
      {185, Vehicle_Unit_Types->Get_Name(1), 1},
      {145, Shield_And_Armor_Levels->Get_Shield_Level_Name(2), 2},
      {16, Shield_And_Armor_Levels->Get_Armor_Level_Name(4), 4},
  };
  for (const auto& c : cases) {
    // Names are passed in lower case here, so the match must not depend on how the data file
    // spells them.
    EXPECT_EQ(Resolve_Ability_Named_Amount(c.Type, 1, Lower_Case_Text(c.Name)).Number, c.Number)
        << c.Name;
  }
  Free_Vehicle_Unit_Types();
  Free_Shield_And_Armor_Levels();
  for (const auto& c : cases) EXPECT_TRUE(Resolve_Ability_Named_Amount(c.Type, 1, c.Name).Invalid);
}

TEST_F(ShipData, MissingShieldNameKeepsItsNumberAndIsReported) {
  // The first record promises three shield levels but names only 1 and 3, and the second declares
  // no armour levels.
  const std::string path =
      Write_File({{Key(Sec::Datafile_ShieldAndArmorLevels, 3) + " := 3",
                   "Shield Level 1 Name := Low", "Shield Level 3 Name := High"},
                  {Key(Sec::Datafile_ShieldAndArmorLevels, 7) + " := 0"},
                  {"Anything := 1"}});
  std::vector<std::string> errors;
  EXPECT_FALSE(Load_Shield_And_Armor_Levels_File(path, &errors));
  EXPECT_EQ(errors.size(), 1u);
  // The count stays 3 and level 2 gets an empty name. Closing the gap would turn "High" into level
  // 2 and shift the meaning of every stored level number.
  EXPECT_EQ(Shield_And_Armor_Levels->Get_Shield_Level_Count(), 3);
  EXPECT_EQ(Shield_And_Armor_Levels->Get_Shield_Level_Name(2), "");
  EXPECT_EQ(Shield_And_Armor_Levels->Get_Shield_Level_Name(3), "High");
  EXPECT_EQ(Shield_And_Armor_Levels->Get_Armor_Level_Count(), 0);
}

// Levels are scanned in the order they were added, and the last one whose threshold is reached
// wins, whatever the size of the thresholds.
TEST_F(ShipData, CrewLevelIsTheLastReachedInFileOrder) {
  auto crew = [](const char* name, int threshold) {
    auto level = std::make_unique<TCrew_Level>();
    level->Name = name;
    level->Threshold = threshold;
    return level;
  };
  TShip_Experience_Levels levels;
  auto type = std::make_unique<TShip_Experience_Level>();
  type->Name = "Drill";
  type->Gain_Factors[2] = 1.5;
  type->Crew_Level_Count = 3;
  // The thresholds 0, 100, 50 are out of order on purpose. At 75, A and C are reached and C wins;
  // at 120, B is reached as well, but C still comes later. At -1 nothing is reached.
  type->Crew_Levels.push_back(crew("A", 0));
  type->Crew_Levels.push_back(crew("B", 100));
  type->Crew_Levels.push_back(crew("C", 50));
  levels.Add_Level(std::move(type));
  auto twin = std::make_unique<TShip_Experience_Level>();
  // Same name in other letters: Find_Level ignores case and answers the later of the two, 2.
  twin->Name = "DRILL";
  levels.Add_Level(std::move(twin));
  const struct {
    double Experience;
    const char* Name;
  } cases[] = {{-1, ""}, {0, "A"}, {75, "C"}, {120, "C"}};
  for (const auto& c : cases) {
    std::string name;
    levels.Get_Crew_Level_Name(1, c.Experience, name);
    EXPECT_EQ(name, c.Name) << c.Experience;
    // Abilities exist exactly where a level name was found; otherwise the pointer is null.
    EXPECT_EQ(levels.Get_Crew_Level_Abilities(1, c.Experience) != nullptr, *c.Name != 0);
  }
  EXPECT_EQ(levels.Find_Level("drill"), 2);
  // The gain is the amount times the factor, 10 * 1.5 = 15. Index 14 of the same type, and a type
  // number 3 that was never added, both give 0.
  EXPECT_DOUBLE_EQ(levels.Get_Gain(1, 2, 10), 15);
  EXPECT_EQ(levels.Get_Gain(1, 14, 10), 0);
  EXPECT_EQ(levels.Get_Gain(3, 2, 10), 0);
}

TEST_F(ShipData, DamageEffectsOnCombatPieces) {
  TDamage_Type type;
  TCombat_Draw_Object ship(Combat_Piece_Kind::Ship);
  ship.Weapons.resize(2);
  ship.Weapons[1].Reload_Left = 2400;
  ship.Set_Shield_Points(40);
  // The source position is static and shared by all damage types, so it has to be set before a
  // push or pull is applied. The ship stands 100 away along x.
  TDamage_Type::Set_Effect_Source_Position({0, 0, 0});
  ship.Set_Position({100, 0, 0});
  float amount = 10;
  // Without effects nothing happens and the answer is false.
  EXPECT_FALSE(type.Apply_Effects(Damage_Target::Combat_Piece, nullptr, &ship, amount));

  // A push and a shield strip: the strip ends with false and changes the amount.
  type.Effects = {{3, 0}, {11, 50}};
  // The push acts along x, away from the source. The strip takes all 40 shield points and hands
  // back 40 * 200 / 100 = 80 through the amount.
  amount = 200;
  EXPECT_FALSE(type.Apply_Effects(Damage_Target::Combat_Piece, nullptr, &ship, amount));
  EXPECT_FLOAT_EQ(ship.Drift_Velocity.X, 2);
  EXPECT_FLOAT_EQ(ship.Get_Shield_Points(), 0);
  EXPECT_FLOAT_EQ(amount, 40 * 200 / 100.0f);

  // Pull is limited to a fifth of the distance, and the caller sees it.
  type.Effects = {{4, 0}};
  // The distance is still 100, so a fifth is 20 and the 50 is cut to that.
  amount = 50;
  EXPECT_TRUE(type.Apply_Effects(Damage_Target::Combat_Piece, nullptr, &ship, amount));
  EXPECT_FLOAT_EQ(amount, 20);

  // Caps: delays 2500, timers 20000, the counter 70.
  type.Effects = {{6, 3000}, {7, 3000}, {10, 30}, {13, 100}};
  // Weapon 1 already has 2400 left, so only 100 more fits under the cap of 2500. The entries run
  // in turn on the same piece, and one that reaches its cap doesn't stop the next.
  amount = 3000;
  EXPECT_TRUE(type.Apply_Effects(Damage_Target::Combat_Piece, nullptr, &ship, amount));
  EXPECT_EQ(ship.Reload_Penalty, 2500);
  EXPECT_EQ(ship.Weapons[1].Reload_Left, 2500);
  EXPECT_EQ(ship.Disable_Time, 20000);
  EXPECT_EQ(ship.Speed_Reduction, 70);

  // A cargo item has no object: a shield strip counts as an effect.
  type.Effects = {{11, 50}};
  amount = 5;
  // Both object pointers are null here, so the strip must not touch a piece for this target. The
  // amount stays as it was.
  EXPECT_TRUE(type.Apply_Effects(Damage_Target::Cargo_Item, nullptr, nullptr, amount));
  EXPECT_FLOAT_EQ(amount, 5);
  // A target number that is none of the known kinds has no effect, even with a valid piece.
  EXPECT_FALSE(type.Apply_Effects(20, nullptr, &ship, amount));
}

TEST_F(ShipData, ColonyEffectRaisesTheSensorRangeToTheEntryAmount) {
  TDamage_Type type;
  TPlanet planet;
  // The reference leads into the planet's own colony, so a value set through it shows up in
  // planet.Get_Sensor_Range. It isn't used after Remove_Colony.
  TPlanet_Owner& colony = planet.Colonize(2);
  struct Case {
    float entry;
    std::uint16_t before, after;
  };
  // The entry is truncated, 7.9 to 7, and limited to the 16-bit maximum, 70000 to 65535. It can
  // only raise the range: 3 and -4 leave 5 alone, and the answer is still true.
  for (const Case c : {Case{7.9f, 5, 7}, Case{3, 5, 5}, Case{70000, 5, 65535}, Case{-4, 5, 5}}) {
    type.Effects = {{1, c.entry}};
    colony.Sensor_Range = c.before;
    float amount = 40;
    EXPECT_TRUE(type.Apply_Effects(Damage_Target::Space_Object, &planet, nullptr, amount));
    EXPECT_EQ(planet.Get_Sensor_Range(), c.after) << c.entry;
    EXPECT_FLOAT_EQ(amount, 40);
  }
  // No colony, no planet, or a combat piece target: nothing to raise.
  float amount = 40;
  TShip ship;
  EXPECT_FALSE(type.Apply_Effects(Damage_Target::Space_Object, &ship, nullptr, amount));
  EXPECT_FALSE(type.Apply_Effects(Damage_Target::Combat_Piece, &planet, nullptr, amount));
  // The planet is the same as before, so the answer now changes only because the colony is gone.
  planet.Remove_Colony();
  EXPECT_FALSE(type.Apply_Effects(Damage_Target::Space_Object, &planet, nullptr, amount));
}

TEST_F(ShipData, ErosionEffectLowersPlanetConditionsByAThousandthOfTheHit) {
  TDamage_Type type;
  type.Effects = {{2, 0}};
  struct Case {
    float amount, before, after;
  };
  // Added conditions never go below 0.1 nor above 1.5.
  for (const Case c : {Case{200, 1.0f, 0.8f}, Case{100, 0.15f, 0.1f}, Case{-1000, 1.0f, 1.5f}}) {
    // A new planet for each case, since the effect changes the conditions for good.
    TPlanet planet;
    planet.Conditions = c.before;
    // 200 takes off 0.2 and leaves 0.8. 100 would leave 0.05 and stops at 0.1. A negative hit
    // adds: -1000 would give 2.0 and stops at 1.5.
    float amount = c.amount;
    EXPECT_TRUE(type.Apply_Effects(Damage_Target::Space_Object, &planet, nullptr, amount));
    EXPECT_FLOAT_EQ(planet.Get_Conditions(), c.after) << c.amount;
  }
  TShip ship;
  float amount = 200;
  // Only a planet has conditions; a ship or a null object answers false.
  EXPECT_FALSE(type.Apply_Effects(Damage_Target::Space_Object, &ship, nullptr, amount));
  EXPECT_FALSE(type.Apply_Effects(Damage_Target::Space_Object, nullptr, nullptr, amount));
}

TEST_F(ShipData, ShieldDrainMovesPiecePointsToTheAttackerUpToItsMaximum) {
  // The drain finds the attacker through this global registry by its number, so the registry must
  // exist and hold the objects first.
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  TShip ship;
  const std::int32_t ship_id = Space_Object_List->Add_Object(ship, true);
  TPlanet planet;
  planet.Colonize(3);
  const std::int32_t planet_id = Space_Object_List->Add_Object(planet, true);
  // Set after the registry recalculated its copy.
  Space_Object_List->Get_Object_By_ID(planet_id)->Get_Planet_Owner()->Maximum_Shields = 40;
  // Values are set on the registry's object and not on the local ship, because the effect works on
  // the one it looks up.
  TShip& attacker = dynamic_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(ship_id));
  attacker.Maximum_Shield_Points = 25;
  TDamage_Type type;
  type.Effects = {{12, 0}};
  // The points moved are the smaller of what the piece has and what the attacker lacks. With 30 on
  // the piece and 10 of 25 on the attacker, 15 move; with 5 on the piece, all 5 move. A full
  // attacker or an empty piece moves nothing but still counts as an effect, while an unknown
  // attacker doesn't.
  struct Case {
    std::int32_t attacker_id;
    float piece_before, attacker_before;
    bool result;
    float piece_after, attacker_after;
  };
  for (const Case c : {
           Case{ship_id, 30, 10, true, 15, 25}, Case{ship_id, 5, 10, true, 0, 15},
           Case{ship_id, 30, 25, true, 30, 25},
           Case{ship_id, 30, 30, true, 30, 30},  // above its maximum: nothing moves back
           Case{ship_id, 0, 10, true, 0, 10},
           Case{planet_id, 50, 0, true, 10, 40},  // a colony's shields take it
           Case{0, 30, 10, false, 30, 10},        // no attacker
           Case{999, 30, 10, false, 30, 10},      // attacker not in the registry
       }) {
    // For the numbers 0 and 999 the ship is watched instead, to show that its shields keep their
    // 10 points.
    TSpace_Object& holder =
        *Space_Object_List->Get_Object_By_ID(c.attacker_id == planet_id ? planet_id : ship_id);
    holder.Set_Shield_Points(static_cast<std::int32_t>(c.attacker_before));
    TCombat_Draw_Object piece(Combat_Piece_Kind::Ship);
    piece.Set_Shield_Points(c.piece_before);
    // The source number is static, so each case has to set it again before applying the effect.
    TDamage_Type::Set_Effect_Source_Object(c.attacker_id);
    float amount = 10;
    EXPECT_EQ(type.Apply_Effects(Damage_Target::Combat_Piece, nullptr, &piece, amount), c.result)
        << c.attacker_id << " " << c.piece_before;
    EXPECT_FLOAT_EQ(piece.Get_Shield_Points(), c.piece_after);
    EXPECT_EQ(holder.Get_Shield_Points(), c.attacker_after);
  }
  // A space-object target has no piece to drain.
  TCombat_Draw_Object piece(Combat_Piece_Kind::Ship);
  piece.Set_Shield_Points(30);
  TDamage_Type::Set_Effect_Source_Object(ship_id);
  float amount = 10;
  // Nothing is drained although a piece is passed along: the target kind decides, not which
  // pointers are filled.
  EXPECT_FALSE(type.Apply_Effects(Damage_Target::Space_Object, &attacker, &piece, amount));
  EXPECT_FLOAT_EQ(piece.Get_Shield_Points(), 30);
  // The static source number would outlive this test and name an object in a registry that no
  // longer exists, so both are cleared.
  TDamage_Type::Set_Effect_Source_Object(0);
  Space_Object_List.reset();
}

TEST_F(ShipData, CanAffectAndLevelLookups) {
  TDamage_Type type;
  TCombat_Draw_Object planet(Combat_Piece_Kind::Planet);
  // A new damage type has no percentages of its own and counts as 100 for every vehicle type asked
  // here.
  EXPECT_FLOAT_EQ(type.Get_Vehicle_Type_Percent(3), 100);
  EXPECT_TRUE(type.Can_Affect(planet, 1));
  // With both of these at 0 there is nothing left that could hurt a planet.
  type.Structure_Percent = 0;
  type.Planet_Value = 0;
  EXPECT_FALSE(type.Can_Affect(planet, 1));
  // Each entry holds a level, a damage percent and a bypass percent. Of two entries for level 2
  // the first wins, giving 0, and a level without an entry falls back to 100 damage and 0 bypass.
  type.Shield_Entries = {{2, 0, 0}, {2, 30, 80}};
  float damage = 0, bypass = 0;
  type.Get_Shield_Values(2, damage, bypass);
  EXPECT_FLOAT_EQ(damage, 0);
  type.Get_Shield_Values(1, damage, bypass);
  EXPECT_FLOAT_EQ(damage, 100);
  EXPECT_FLOAT_EQ(bypass, 0);
  TCombat_Draw_Object ship(Combat_Piece_Kind::Ship);
  ship.Set_Shield_Points(5);
  ship.Shield_Level = 2;
  // The shield is up at level 2, which this type can neither damage nor bypass.
  EXPECT_FALSE(type.Can_Affect(ship, 1));
  type.Effects = {{6, 1}};
  ship.Shield_Level = 1;
  EXPECT_FALSE(type.Can_Affect(ship, 1));  // no weapons to delay
}

TEST_F(ShipData, ComponentRecordEdgeCases) {
  const int K = Sec::Datafile_ShipComponent;
  // The key texts come from the string table, and only the entry number tells which field a line
  // fills.
  auto key = [&](int n, const std::string& value) { return Key(K, n) + " := " + value; };
  const std::string path =
      Write_File({{key(14, "Gun"), key(22, "Ship,  Base"), key(23, "armour, EXTERNAL"),
                   key(27, "weapon"), key(38, Weapon_Type_Name(2)), key(40, Key(K, 67) + " Flash"),
                   key(31, "1  2.5 3"), key(35, "[%Range%] * 1000"), key(66, "Laser")},
                  {key(14, "Plate"), key(27, "Nothing")},
                  {key(14, "Cannon"), key(27, "weapon"), key(66, "LASER")}});
  std::vector<std::string> errors;
  EXPECT_FALSE(Load_Components_File(path, &errors));
  // The load answers false, yet all three records are kept.
  ASSERT_EQ(Component_Count, 3);
  const TShip_Component& gun = *Components[1];
  // Lists are split at commas and trimmed, so the double space leaves no trace. The short slot
  // text follows the order of the file, with "armour" before "EXTERNAL".
  EXPECT_EQ(gun.Vehicle_Types, (std::vector<std::string>{"Ship", "Base"}));
  EXPECT_TRUE(gun.Allows_Vehicle_Type(1));
  EXPECT_EQ(gun.Slot_Types_Short_Text, Slot_Type_Short_Name(2) + ", " + Slot_Type_Short_Name(1));
  ASSERT_TRUE(gun.Weapon);
  EXPECT_EQ(gun.Weapon->Weapon_Type, 2);
  EXPECT_EQ(gun.Weapon->Beam_Duration, 1200);
  EXPECT_TRUE(gun.Weapon->Impact_Effect_Flag);
  EXPECT_EQ(gun.Weapon->Impact_Effect, "Flash");
  // Values are split at runs of spaces and stored from index 1, so Values[2] is the second number,
  // 2.5.
  EXPECT_EQ(gun.Weapon->Mode1_Lists[0].Count, 3);
  EXPECT_FLOAT_EQ(gun.Weapon->Mode1_Lists[0].Values[2], 2.5f);
  EXPECT_TRUE(gun.Has_Combat_Mode(1));
  EXPECT_FALSE(gun.Has_Combat_Mode(2));
  TDesign_Component c;
  c.Component_Number = 1;
  // The formula is range times 1000, and the result is kept between 0 and 100000: range 500 would
  // give 500000, and range -5 would give -5000.
  EXPECT_EQ(gun.Weapon->Evaluate_Maximum_Damage(1, c, 500), 100000);
  EXPECT_EQ(gun.Weapon->Evaluate_Maximum_Damage(1, c, -5), 0);
  // An unknown kind makes no weapon, and asking such a component for a combat mode answers false.
  EXPECT_FALSE(Components[2]->Is_Weapon());
  EXPECT_FALSE(Components[2]->Has_Combat_Mode(1));
  EXPECT_EQ(Weapon_Family_Names->size(), 1u) << "family names are one whatever their letter case";
  EXPECT_EQ(Weapon_Family_Names->count("laser"), 1u);
}

// The facility checksum writes its field-by-field log, a rule, two lines per
// field and the sum, while the debug settings' last switch is on.
TEST_F(ShipData, TheFacilityChecksumLogFollowsASwitchOfTheDebugSettings) {
  // The log path is built from this root, so the log lands in the Backup folder below the test's
  // own folder.
  Game_Root_Folder = Folder.string() + "\\";
  const int D = Sec::Datafile_DebugSettings;
  for (const bool on : {true, false}) {
    // The flags are global and would carry the first round's switch into the second, so they are
    // cleared each time.
    Debug_Flags.fill(false);
    Load_Debug_Settings(
        Write_File({{Key(D, 5) + " := True", Key(D, 26) + " := " + (on ? "True" : "False")}}));
    TFacility facility;
    facility.f_name = "Dock";
    const std::int32_t sum = facility.Get_Checksum();
    // Freed before the next round loads its own settings. The sum was taken while the switch was
    // still in force.
    Free_Debug_Settings();
    std::ifstream log(Folder / "Backup" / "OVXGame_Log.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    // With the switch off there is no file to open, so no lines are read.
    if (!on) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    // One rule, two lines for each of 11 fields and one sum: 1 + 22 + 1 = 24. A new field in the
    // checksum adds two lines here.
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_NE(lines.front().find(std::string(84, '-')), std::string::npos);
    EXPECT_NE(
        lines.back().find("Final Checksum" + std::string(28, ' ') + "= " + std::to_string(sum)),
        std::string::npos);
    // Removed so that the second round can't find the lines of the first.
    std::filesystem::remove(Folder / "Backup" / "OVXGame_Log.txt");
  }
  Debug_Flags.fill(false);
}

// A checksum beyond the 32-bit range ends the load with the load driver's
// message; the records before it stay. Just inside the range it is kept.
TEST_F(ShipData, AComponentChecksumBeyondItsRangeEndsTheLoad) {
  const int K = Sec::Datafile_ShipComponent;
  // The picture number is the only value that differs between the records, which lets it push the
  // checksum close to the limit or over it.
  auto component = [&](const std::string& picture) {
    return std::vector<std::string>{Key(K, 14) + " := A", Key(K, 16) + " := " + picture,
                                    Key(K, 27) + " := " + Component_Kind_Name(0)};
  };
  std::vector<std::string> errors;
  const std::string path =
      Write_File({component("2147483000"), component("2147483647"), component("1")});
  EXPECT_FALSE(Load_Components_File(path, &errors));
  // The record that overflowed is in the list as well, which makes the count 2 and not 1.
  ASSERT_EQ(Component_Count, 2);
  EXPECT_EQ(Components[1]->Checksum, Components[1]->Get_Checksum());
  EXPECT_GT(Components[1]->Checksum, 2147483000);
  ASSERT_FALSE(errors.empty());
  // The last error is the one that ended the load, and it names the file.
  EXPECT_NE(errors.back().find(path), std::string::npos);
  // Asking for the checksum directly throws; it is the load that turns the exception into an error
  // text and a false result.
  EXPECT_THROW(Components[2]->Get_Checksum(), EChecksum_Overflow);
}

// The marker counts only where it leads the value as a word of its own.
TEST_F(ShipData, ImpactEffectMarkerLeadsTheValue) {
  const int K = Sec::Datafile_ShipComponent;
  const std::string marker = Key(K, 67);
  // Each case gives the text of the value, the expected flag and the effect name that remains.
  // Case and outer spaces are ignored, and the marker alone leaves an empty name. Without a match
  // the value stays whole, marker included.
  const struct {
    std::string value;
    bool flag;
    std::string effect;
  } cases[] = {{marker + " Explosion", true, "Explosion"},
               {"  " + Upper_Case_Text(marker) + "   Flash ", true, "Flash"},
               {marker, true, ""},
               {"Explosion " + marker, false, "Explosion " + marker},
               {"M" + marker + " Sparks", false, "M" + marker + " Sparks"},
               {marker + "thing", false, marker + "thing"}};
  std::vector<std::vector<std::string>> records;
  for (const auto& c : cases)
    records.push_back(
        {Key(K, 14) + " := Gun", Key(K, 27) + " := weapon", Key(K, 40) + " := " + c.value});
  Load_Components_File(Write_File(records));
  // Must hold before the loop, which pairs component n with cases[n - 1].
  ASSERT_EQ(Component_Count, static_cast<int>(std::size(cases)));
  for (int n = 1; n <= Component_Count; ++n) {
    const auto& c = cases[n - 1];
    ASSERT_TRUE(Components[n]->Weapon);
    EXPECT_EQ(Components[n]->Weapon->Impact_Effect_Flag, c.flag) << c.value;
    EXPECT_EQ(Components[n]->Weapon->Impact_Effect, c.effect) << c.value;
  }
}

TEST_F(ShipData, TagListsAndWeaponTargets) {
  // Items are trimmed, and empty ones are kept at the start and in the middle but dropped at the
  // end. So "a,,b" gives three items, "a, " gives one, and " , " leaves the single empty item
  // before its comma.
  const struct {
    std::string Text;
    std::vector<std::string> Items;
  } lists[] = {{"", {}},
               {"  Beam  ", {"Beam"}},
               {" Beam ,  Long Range ", {"Beam", "Long Range"}},
               {"a,,b", {"a", "", "b"}},
               {",a", {"", "a"}},
               {"a, ", {"a"}},
               {" , ", {""}}};
  // One component takes all the lists in turn, so Set_Tags has to replace the earlier tags rather
  // than add to them.
  TShip_Component component;
  for (const auto& list : lists) {
    component.Set_Tags(list.Text);
    EXPECT_EQ(component.Tags, list.Items) << "[" << list.Text << "]";
  }
  // The text is stored trimmed: this is the last list, " , ".
  EXPECT_EQ(component.Tags_Text, ",");
  EXPECT_TRUE(TShip_Component().Tags.empty());

  // Type names are found anywhere in the text, letter case ignored.
  TWeapon_Properties weapon;
  // One name is in capitals and the other has an "s" attached, so neither letter case nor word
  // ends may matter.
  weapon.Set_Target_Types("  " + Upper_Case_Text(Vehicle_Type_Name(2)) + " and " +
                          Lower_Case_Text(Vehicle_Type_Name(4)) + "s");
  ASSERT_GE(Vehicle_Type_Count(), 7);
  // Type 0 and the types not named in the text must answer false.
  for (int type = 0; type <= 7; ++type)
    EXPECT_EQ(weapon.Can_Target_Type(type), type == 2 || type == 4) << type;
  // An empty text clears the earlier targets.
  weapon.Set_Target_Types("");
  EXPECT_FALSE(weapon.Can_Target_Type(2));
}

// The loaders take their keys from the string table once and keep them: a
// key whose text changes in the table must be read under its new text, for
// the record's own fields and for its cost, requirements and abilities.
TEST_F(ShipData, ComponentKeysFollowAChangedStringTable) {
  const int C = Sec::Datafile_ShipComponent, R = Sec::Datafile_ResourceCost,
            Q = Sec::Datafile_Requirements, A = Sec::Abilities_Inherent;
  // Fills the number 1 into a numbered key. The placeholder comes from the same section, so a
  // changed key text must still contain it to be found.
  auto numbered = [&](int section, int entry, int placeholder) {
    return Replace_Placeholder(Key(section, entry), Key(section, placeholder), "1");
  };
  // Builds the file from the key texts in force at the time of the call, so a second call writes
  // the changed keys and expects the same component. A failed ASSERT leaves only this lambda, so
  // the string table is still restored afterwards.
  auto load = [&] {
    const std::string path = Write_File({{
        Key(C, 14) + " := Gun",
        Key(R, 1) + " := 7",
        Key(Q, 1) + " := 1",
        numbered(Q, 10, 9) + " := Needs nothing",
        numbered(Q, 11, 9) + " := 1 = 1",
        Key(A, 1) + " := 1",
        numbered(A, 3, 2) + " := " + Get_Ability_Type_Name(20),
        numbered(A, 4, 2) + " := Cheaper",
        numbered(A, 5, 2) + " := " + Get_Ability_Scope_Name(1),
    }});
    Load_Components_File(path);
    ASSERT_EQ(Component_Count, 1);
    const TShip_Component& gun = *Components[1];
    EXPECT_EQ(gun.Name, "Gun");
    EXPECT_EQ(Formula_List->Get_Text(gun.Cost.Get_Formula(1)), "7");
    ASSERT_EQ(gun.Requirements.Count(), 1);
    EXPECT_EQ(gun.Requirements.Get_Description(1), "Needs nothing");
    ASSERT_EQ(gun.Abilities.Count(), 1);
    EXPECT_EQ(gun.Abilities.Get_Ability(1).Type, 20);
    EXPECT_EQ(gun.Abilities.Get_Ability(1).Description, "Cheaper");
  };
  load();
  // One key is changed in each of the four sections: the name, the first cost, a requirement's
  // description and an ability's type. The two numbered keys keep their placeholder.
  const struct {
    int Section, Entry;
    std::string Text;
  } changes[] = {{C, 14, "Label"},
                 {R, 1, "First Price"},
                 {Q, 10, "Need " + Key(Q, 9) + " Told"},
                 {A, 3, "Power " + Key(A, 2) + " Kind"}};
  std::vector<std::string> kept;
  for (const auto& change : changes) {
    // The old text is saved before it is overwritten, in the order of the changes, so that index i
    // fits both lists when they are put back.
    kept.push_back(Key(change.Section, change.Entry));
    Main_Strings->Add_Section_Text(change.Section, change.Entry, change.Text);
  }
  load();
  for (std::size_t i = 0; i < kept.size(); ++i)
    Main_Strings->Add_Section_Text(changes[i].Section, changes[i].Entry, kept[i]);
}

TEST_F(ShipData, InventoryLayoutSlots) {
  const int L = Sec::Datafile_Inventory_Layout;
  // Fills the slot number into a key, so each slot takes three lines: position, name and type.
  auto slot = [&](int entry, int n, const std::string& value) {
    return Replace_Placeholder(Key(L, entry), Key(L, 4), std::to_string(n)) + " := " + value;
  };
  const std::string type = Slot_Type_Long_Name(1);
  const std::string path =
      Write_File({{Key(L, 2) + " := Hull", Key(L, 3) + " := 3", slot(5, 1, "10, 20"),
                   slot(6, 1, "Bow"), slot(7, 1, type), slot(5, 2, "30 40"), slot(6, 2, "Mid"),
                   slot(7, 2, type), slot(5, 3, "5,6"), slot(6, 3, "Aft"), slot(7, 3, "Nowhere")}});
  std::vector<std::string> errors;
  EXPECT_FALSE(Load_Inventory_Layouts(path, &errors));
  EXPECT_EQ(errors.size(), 2u);
  // After a failed load no file name is kept, although the layout itself stays in the list.
  EXPECT_EQ(Inventory_Layout_File, "");
  ASSERT_EQ(Inventory_Layout_Count, 1);
  const TInventory_Layout& layout = *Inventory_Layouts[1];
  // Only the good slot is counted, not the three the record declares. Asking for slot 2 gives an
  // empty slot of type 0.
  EXPECT_EQ(layout.Slot_Count, 1);
  EXPECT_EQ(layout.Get_Slot(1).Y, 20);
  EXPECT_EQ(layout.Get_Slot(2).Slot_Type, 0);
}

}  // namespace
