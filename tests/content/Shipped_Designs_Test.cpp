// Designs the shipped rules must allow, found in the shipped data by the
// data's own rules: a carrier with its fighters, a troop ship with its troops,
// a minelayer with its mines and a warship that moves; the vehicle types and
// planet physical types that designs, weapons and colonies rely on; and, for
// each kind of part, the ability number that the rules read for what it does.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "content/Game_Model_Test.h"
#include "core/GameStringUtilities.h"
#include "core/Struct.h"
#include "empire/VehicleDesign.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_ShieldAndArmorLevels.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"

namespace {

// Vehicle capabilities and ability types by number, as the rules use them.
constexpr int Launches_From_Carriers = 2, Returns_To_Carriers = 3, Serves_As_Mine = 12,
              Launches_In_Combat = 14, Fights_On_The_Ground = 19, Lands_As_Troops = 26,
              Enters_Combat = 32;
constexpr std::uint16_t Cargo_Capacity = 167, Launches_Unit_Type = 184, Recovers_Unit_Type = 185;
constexpr std::uint16_t Armour_Level = 16, Damage_Threshold = 19, Weapon_Accuracy = 30,
                        Weapon_Range_Bonus = 31, Ship_Bridge = 45, Crew_Capacity = 46,
                        Life_Support = 62, Alloys_Mining = 69, Engine_Thrust = 72,
                        Population_Capacity = 90, Research_Output = 109, Spaceport = 114,
                        Sensor_Level = 142, Sensor_Range = 143, Shield_Strength = 145,
                        Construction_Rate = 156, Supply_Generation = 172, Supply_Storage = 174,
                        Conversion_Loss = 127, Component_Repair = 176, Trade_Agreement = 183,
                        Supply_Depot = 230;
constexpr std::uint8_t Any_Scope = 0, Same_Sector_Own_Empire = 4, System_Own_Empire = 12,
                       Galaxy_Own_Empire = 16;
constexpr int Space_Mode = 1, Ground_Mode = 2, Warhead_Kind = 4, Ship_Type = 1;
constexpr int Colonise_Ability_Count = 5;  // one colonise ability per physical type 1..5

// A condition one component of a design must meet, given the component's number.
using TNeed = std::function<bool(int component)>;

// A design of the components at level 1 on the hull at level 1, without an owner.
std::unique_ptr<TVehicle_Design> Make_Design(int size, const std::vector<int>& components) {
  auto design = std::make_unique<TVehicle_Design>();
  design->Set_Vehicle_Size(static_cast<std::uint16_t>(size), 1);
  for (int component : components) {
    TVehicle_Comp_Rec record;
    record.Setup(component, 1, design.get(), 0, 0, 0);
    design->Get_Components().Add_Component_Copy(record);
  }
  return design;
}

std::int32_t Space_Used(TVehicle_Design& design) {
  std::int32_t used = 0;
  for (std::int32_t n = 1; n <= design.Get_Components().Count(); ++n)
    used += design.Get_Component(n)->Space_Taken;
  return used;
}

// The first component (file order) fitted to the vehicle type that meets the need; 0 none.
int First_Component(int vehicle_type, const TNeed& need) {
  for (int n = 1; n <= Component_Count; ++n)
    if (Get_Component(n)->Allows_Vehicle_Type(static_cast<std::uint8_t>(vehicle_type)) && need(n))
      return n;
  return 0;
}

// A design of the vehicle type meeting every need: per need, a component already chosen that
// meets it or else the first fitted one; on the first hull of the type (file order) whose space
// holds them. Empty when a need finds no component or no hull holds them.
std::unique_ptr<TVehicle_Design> Find_Design(int vehicle_type, const std::vector<TNeed>& needs) {
  std::vector<int> chosen;
  for (const TNeed& need : needs) {
    bool met = false;
    for (int component : chosen) met = met || need(component);
    if (met) continue;
    const int component = First_Component(vehicle_type, need);
    if (component == 0) return nullptr;
    chosen.push_back(component);
  }
  for (int size = 1; size <= Vehicle_Size_Count; ++size) {
    if (Get_Vehicle_Size(size)->Vehicle_Type != vehicle_type) continue;
    std::unique_ptr<TVehicle_Design> design = Make_Design(size, chosen);
    if (Space_Used(*design) <= design->Total_Tonnage_Space) return design;
  }
  return nullptr;
}

// Asks the abilities of a design of the one component.
bool Component_Abilities(int component, const std::function<bool(TAbilities_Base&)>& question) {
  std::unique_ptr<TVehicle_Design> design = Make_Design(0, {component});
  return question(design->Get_Abilities());
}

TNeed Gives_For_Unit_Type(std::uint16_t ability, int vehicle_type) {
  const float unit_type = static_cast<float>(Unit_Type_From_Vehicle_Type(vehicle_type));
  return [=](int component) {
    return Component_Abilities(component, [&](TAbilities_Base& abilities) {
      return abilities.Has_Ability_With_Amount(0, ability, 1, unit_type, 0);
    });
  };
}

TNeed Of_Component_Type(const std::string& type_name) {
  return [=](int component) { return Get_Component(component)->Type_Name == type_name; };
}

TNeed Holds(std::int32_t space) {
  return [=](int component) {
    return Component_Abilities(component, [&](TAbilities_Base& abilities) {
      return abilities.Get_Ability_Total(0, Cargo_Capacity, 1, 0) >= static_cast<float>(space);
    });
  };
}

// A weapon of the kind (0 any) with damage beyond point-blank range in the combat mode that
// may fire at the vehicle type.
TNeed Weapon_For(int mode, int target_type, int kind = 0) {
  return [=](int component) {
    const TShip_Component* definition = Get_Component(component);
    if (!definition->Is_Weapon() || (kind != 0 && definition->Kind != kind)) return false;
    if (!definition->Has_Combat_Mode(mode) || !definition->Weapon->Can_Target_Type(target_type))
      return false;
    TVehicle_Comp_Rec record;
    record.Setup(component, 1, nullptr, 0, 0, 0);
    return definition->Weapon->Evaluate_Maximum_Damage(mode, record.Get_Placed(), 10) > 0;
  };
}

// What a rule takes of an ability type: the sum of an amount, or the highest amount 1.
enum class TMeasure { Total, Amount_2_Total, Highest };

// One holder of the shipped data, the ability type a rule reads for what the holder says it
// does, how the rule reads it and, for abilities that must reach other objects, their scope.
struct TMeaning {
  const char* Holder;  // a component type, or the name of a facility or enhancement
  std::uint16_t Type;
  TMeasure Measure;
  std::uint8_t Scope = Any_Scope;
};

// The measure at level 1 is above 0, and the ability has the scope asked for.
void Expect_Meaning(TAbilities_Base& abilities, const TMeaning& meaning, std::int32_t level) {
  const std::string holder = meaning.Holder;
  float value = 0;
  switch (meaning.Measure) {
    case TMeasure::Total:
      value = abilities.Get_Ability_Total(0, meaning.Type, 1, level);
      break;
    case TMeasure::Amount_2_Total:
      value = abilities.Get_Ability_Total(0, meaning.Type, 2, level);
      break;
    case TMeasure::Highest:
      value = abilities.Get_Ability_Highest(0, meaning.Type, 1, level);
      break;
  }
  EXPECT_GT(value, 0.0F) << holder << " type " << meaning.Type;
  std::uint8_t scope = 0;
  if (meaning.Scope != Any_Scope && abilities.Has_Ability_With_Scope(0, meaning.Type, scope)) {
    EXPECT_EQ(scope, meaning.Scope) << holder << " type " << meaning.Type;
  }
}

class Shipped_Designs : public TGame_Model_Test {
 protected:
  void SetUp() override {
    TGame_Model_Test::SetUp();
    ASSERT_TRUE(Initialize_Game_Model(OVX_RUN_DIR));
    for (int step = 1; step <= Core_Data_Step_Count; ++step) ASSERT_TRUE(Load_Core_Data_Step(step));
    for (int entry = 1; entry <= Data_File_Step_Count; ++entry) Load_Data_File_Step(entry);
  }

  // The vehicle type of the first unit type with every capability; 0 none.
  static int Unit_Type_With(std::initializer_list<int> capabilities) {
    for (int unit = 1; unit <= Unit_Type_Count(); ++unit) {
      bool all = true;
      for (int capability : capabilities)
        all = all && Vehicle_Unit_Types->Get_Capability(unit, capability) == 1;
      if (all) return Vehicle_Type_From_Unit_Type(unit);
    }
    return 0;
  }
};

TEST_F(Shipped_Designs, CarrierLaunchesAndTakesBackItsArmedFighters) {
  const int fighter = Unit_Type_With(
      {Launches_From_Carriers, Returns_To_Carriers, Launches_In_Combat, Enters_Combat});
  ASSERT_NE(fighter, 0);
  const std::unique_ptr<TVehicle_Design> craft =
      Find_Design(fighter, {Weapon_For(Space_Mode, Ship_Type)});
  ASSERT_TRUE(craft);
  const std::unique_ptr<TVehicle_Design> carrier =
      Find_Design(Ship_Type, {Gives_For_Unit_Type(Launches_Unit_Type, fighter),
                              Gives_For_Unit_Type(Recovers_Unit_Type, fighter),
                              Holds(2 * craft->Total_Tonnage_Space)});
  ASSERT_TRUE(carrier);
  EXPECT_GE(carrier->Get_Abilities().Get_Ability_Total(0, Cargo_Capacity, 1, 0),
            2.0F * static_cast<float>(craft->Total_Tonnage_Space));
}

TEST_F(Shipped_Designs, TroopShipCarriesTroopsThatFightOnTheGround) {
  const int troop = Unit_Type_With({Fights_On_The_Ground, Lands_As_Troops, Enters_Combat});
  ASSERT_NE(troop, 0);
  const std::unique_ptr<TVehicle_Design> soldier =
      Find_Design(troop, {Weapon_For(Ground_Mode, troop)});
  ASSERT_TRUE(soldier);
  EXPECT_TRUE(Find_Design(Ship_Type, {Holds(2 * soldier->Total_Tonnage_Space)}));
}

TEST_F(Shipped_Designs, MinelayerDropsMinesWithWarheads) {
  const int mine = Unit_Type_With({Launches_From_Carriers, Serves_As_Mine});
  ASSERT_NE(mine, 0);
  const std::unique_ptr<TVehicle_Design> charge =
      Find_Design(mine, {Weapon_For(Space_Mode, Ship_Type, Warhead_Kind)});
  ASSERT_TRUE(charge);
  EXPECT_TRUE(Find_Design(Ship_Type, {Gives_For_Unit_Type(Launches_Unit_Type, mine),
                                      Holds(2 * charge->Total_Tonnage_Space)}));
}

TEST_F(Shipped_Designs, NoVehicleTypeNameIsPartOfAnother) {
  // Weapon targets and enhancements find a type wherever its name stands in their text.
  for (int a = 1; a <= Vehicle_Type_Count(); ++a) {
    ASSERT_FALSE(Vehicle_Type_Name(a).empty()) << a;
    for (int b = 1; b <= Vehicle_Type_Count(); ++b)
      EXPECT_TRUE(a == b || !Contains_Text_No_Case(Vehicle_Type_Name(b), Vehicle_Type_Name(a)))
          << Vehicle_Type_Name(a) << " in " << Vehicle_Type_Name(b);
  }
}

TEST_F(Shipped_Designs, EveryPhysicalTypeIsResearchedFoundAndColonised) {
  ASSERT_EQ(Planet_Physical_Types->Count(), Colonise_Ability_Count);
  for (int type = 1; type <= Planet_Physical_Types->Count(); ++type) {
    const std::string name = Planet_Physical_Types->Get_Name(type);
    EXPECT_NE(Planet_Physical_Types->Get_Tech_Area(type), 0) << name;
    bool found = false;
    for (int n = 1; n <= Stellar_Object_Type_Count; ++n)
      found = found || Stellar_Object_Types[n]->Has_Physical_Type(type);
    EXPECT_TRUE(found) << name;
    EXPECT_TRUE(Find_Design(Ship_Type, {[type](int component) {
                              return Component_Abilities(
                                  component, [type](TAbilities_Base& abilities) {
                                    return abilities.Has_Colonize_Ability_For_Type(0, type);
                                  });
                            }}))
        << name;
  }
}

TEST_F(Shipped_Designs, EveryComponentTypeGrantsWhatTheRulesReadForIt) {
  const TMeaning meanings[] = {
      {"Engine", Engine_Thrust, TMeasure::Total},
      {"Shield", Shield_Strength, TMeasure::Amount_2_Total},
      {"Armour", Armour_Level, TMeasure::Highest},
      {"Armour", Damage_Threshold, TMeasure::Total},
      {"Sensor", Sensor_Level, TMeasure::Highest},
      {"Sensor", Sensor_Range, TMeasure::Highest},
      {"Supply", Supply_Storage, TMeasure::Total},
      {"Cargo", Cargo_Capacity, TMeasure::Total},
      {"Crew", Crew_Capacity, TMeasure::Total},
      {"Crew", Life_Support, TMeasure::Total},
      {"Bridge", Ship_Bridge, TMeasure::Total},
  };
  for (const TMeaning& meaning : meanings) {
    int found = 0;
    for (int n = 1; n <= Component_Count; ++n) {
      if (Get_Component(n)->Type_Name != meaning.Holder) continue;
      ++found;
      Component_Abilities(n, [&](TAbilities_Base& abilities) {
        Expect_Meaning(abilities, meaning, 1);
        return true;
      });
    }
    EXPECT_GT(found, 0) << meaning.Holder;
  }
}

TEST_F(Shipped_Designs, ShieldsAndArmourNameLevelsThatDamageTypesKnow) {
  for (int n = 1; n <= Component_Count; ++n) {
    Component_Abilities(n, [&](TAbilities_Base& abilities) {
      const float shield = abilities.Get_Ability_Lowest(0, Shield_Strength, 1, 1);
      const float armour = abilities.Get_Ability_Highest(0, Armour_Level, 1, 1);
      EXPECT_LE(shield, Shield_And_Armor_Levels->Get_Shield_Level_Count()) << n;
      EXPECT_LE(armour, Shield_And_Armor_Levels->Get_Armor_Level_Count()) << n;
      EXPECT_EQ(shield > 0, abilities.Has_Ability(0, Shield_Strength)) << n;
      EXPECT_EQ(armour > 0, abilities.Has_Ability(0, Armour_Level)) << n;
      return true;
    });
  }
}

TEST_F(Shipped_Designs, FacilitiesAndEnhancementsGrantWhatTheRulesReadForThem) {
  const TMeaning facilities[] = {
      {"Mineral Extractor I", Alloys_Mining, TMeasure::Total},
      {"Research Centre I", Research_Output, TMeasure::Total},
      {"Shipyard I", Construction_Rate, TMeasure::Amount_2_Total},
      {"Space Port", Spaceport, TMeasure::Total, System_Own_Empire},
      {"Trade Exchange", Trade_Agreement, TMeasure::Total, Galaxy_Own_Empire},
      {"Trade Exchange", Conversion_Loss, TMeasure::Highest},
      {"Planetary Shield I", Shield_Strength, TMeasure::Amount_2_Total},
      {"Habitat Dome", Population_Capacity, TMeasure::Total},
      {"Supply Depot", Supply_Depot, TMeasure::Total},
      {"Supply Depot", Supply_Generation, TMeasure::Total},
      {"Supply Depot", Supply_Storage, TMeasure::Total},
      {"Repair Dock", Component_Repair, TMeasure::Total, Same_Sector_Own_Empire},
  };
  for (const TMeaning& meaning : facilities) {
    const int facility = Find_Facility(meaning.Holder);
    ASSERT_NE(facility, 0) << meaning.Holder;
    Expect_Meaning(Get_Facility(facility)->f_abilities, meaning, 1);
  }
  const TMeaning enhancements[] = {
      {"Long Range Mount", Weapon_Range_Bonus, TMeasure::Total},
      {"Targeting Mount", Weapon_Accuracy, TMeasure::Total},
  };
  for (const TMeaning& meaning : enhancements) {
    TComponent_Enhancement* found = nullptr;
    for (int n = 1; n <= Component_Enhancement_Count; ++n)
      if (Get_Component_Enhancement(n)->Name == meaning.Holder)
        found = Get_Component_Enhancement(n);
    ASSERT_TRUE(found) << meaning.Holder;
    Expect_Meaning(found->Abilities, meaning, 1);
  }
}

TEST_F(Shipped_Designs, WarshipOfFirstLevelPartsMovesIsCrewedAndShielded) {
  const std::unique_ptr<TVehicle_Design> ship =
      Find_Design(Ship_Type, {Of_Component_Type("Engine"), Of_Component_Type("Bridge"),
                              Of_Component_Type("Crew"), Of_Component_Type("Supply"),
                              Of_Component_Type("Shield")});
  ASSERT_TRUE(ship);
  TAbilities_Base& abilities = ship->Get_Abilities();
  // Speed is the thrust divided by the hull's divisor, truncated; a ship without a bridge,
  // crew room or life support is disabled, and one without supplies crawls.
  const float divisor = Get_Vehicle_Size(ship->Vehicle_Size_Id)->Divisor;
  ASSERT_GT(divisor, 0.0F);
  EXPECT_GE(static_cast<int>(abilities.Get_Ability_Total(0, Engine_Thrust, 1, 0) / divisor), 2);
  EXPECT_TRUE(abilities.Has_Ability(0, Ship_Bridge));
  EXPECT_GT(abilities.Get_Ability_Total(0, Crew_Capacity, 1, 0), 0.0F);
  EXPECT_GT(abilities.Get_Ability_Total(0, Life_Support, 1, 0), 0.0F);
  EXPECT_GT(abilities.Get_Ability_Total(0, Supply_Storage, 1, 0), 0.0F);
  EXPECT_GT(abilities.Get_Ability_Total(0, Shield_Strength, 2, 0), 0.0F);
}

}  // namespace
