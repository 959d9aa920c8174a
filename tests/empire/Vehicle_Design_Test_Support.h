/*
 * Builds a small set of rules and an owner before each design test and takes them down again
 * afterwards. The rules live in globals such as Components and Vehicle_Sizes, which a test may
 * change in place before it calls Make to turn pairs of part and level into a design. Saved and
 * Load then carry a design through a memory stream, in the long or the short form, so that records
 * can be compared byte for byte.
 */
#pragma once

// What the design tests stand on: three hulls (a ship, a base and a unit,
// each researched to level 2), three parts (a plate, a laser and a drive,
// each researched to level 3), empire 1 as the owner and an empty design
// list; designs are made and saved through the helpers below.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Empire_Test_Support.h"
#include "core/Struct.h"
#include "empire/Empire.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystemList.h"
#include "rules/Abilities_Results.h"

constexpr std::uint16_t Thrust = 72, Lowest_Bonus = 73, Movement_Bonus = 155, Ground_Thrust = 223,
                        Ground_Bonus = 224;
constexpr int Ship_Size = 1, Base_Size = 2, Unit_Size = 3;
constexpr int Plate = 1, Laser = 2, Drive = 3;

class Vehicle_Designs : public TEmpire_Test {
 protected:
  void SetUp() override {
    TEmpire_Test::SetUp();
    Init_Ability_Results();
    Add_Unit_Types(1);
    Vehicle_Unit_Types->Set_Capability("Unit 1", 12);
    Add_Vehicle_Sizes(3);
    // Size number and vehicle type agree for the ship and the base but not for the unit, which is
    // size 3 and type 8.
    const std::uint8_t types[] = {1, 2, 8};
    for (int n = 1; n <= 3; ++n) {
      TVehicle_Size& size = *Vehicle_Sizes[n];
      size.Vehicle_Type = types[n - 1];
      size.Capacity_Formula = Formula("100");
      size.Cost.Set_Formula(1, Formula("50"));
      Set_Requirements(size.Requirements, {"[%Value%] <= 2"});
    }
    Add_Part("Hull Plate", "20", "5", {"10", "0", "0"});
    Add_Part("Laser", "10", "3", {"30", "5", "0"});
    Add_Part("Ion Drive", "10", "2", {"20", "0", "7"});
    // Every part fits all three hulls.
    const std::string all_types =
        Vehicle_Type_Name(1) + ", " + Vehicle_Type_Name(2) + ", " + Vehicle_Type_Name(8);
    for (const int n : {Plate, Laser, Drive}) Components[n]->Set_Vehicle_Types(all_types);
    TShip_Component& laser = *Components[Laser];
    laser.Kind = 1;
    laser.Weapon = std::make_unique<TWeapon_Properties>();
    laser.Weapon->Mode1_Maximum_Damage_Formula = Formula("300 - [%Range%]");
    laser.Weapon->Mode1_Minimum_Damage_Formula = Formula("10");
    for (const int n : {Plate, Laser, Drive})
      Set_Requirements(Components[n]->Requirements, {"[%Value%] <= 3"});
    Owner = Empire_List->Create_Empire(1);
    // Comes after the requirements are set and the empire exists, since the owner's levels follow
    // from both: 2 for the hulls, 3 for the parts.
    Owner->Get_Research().Recalculate_Availability(false);
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
  }
  void TearDown() override {
    Vehicle_Design_List.reset();
    System_List.reset();
    Free_Ability_Results();
    TEmpire_Test::TearDown();
  }

  static void Add_Part(const std::string& name, const std::string& space,
                       const std::string& structure, const std::vector<std::string>& cost) {
    TShip_Component& part = Add_Component(name, 10);
    part.Tonnage_Space_Taken_Formula = Formula(space);
    part.Tonnage_Structure_Formula = Formula(structure);
    // Resources count from 1 and the vector from 0, so cost must hold three entries.
    for (int r = 1; r <= 3; ++r) part.Cost.Set_Formula(r, Formula(cost[r - 1]));
  }
  static void Give(int component, std::uint16_t type, const std::string& amount) {
    Components[component]->Abilities.Add_Ability({type, "", 1, 0, Formula(amount), Formula("0")});
  }
  // A design of empire 1 on the size at level 1 with the parts at their
  // levels (section 1 for the first part).
  static std::unique_ptr<TVehicle_Design> Make(int size, std::vector<std::pair<int, int>> parts) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 1;
    design->Name = "Lancer";
    for (std::size_t n = 0; n < parts.size(); ++n) {
      TVehicle_Comp_Rec record;
      TComp_Placement placement;
      placement.Section = n == 0 ? 1 : 2;
      placement.Slot_Id = static_cast<std::int32_t>(n + 1);
      record.Setup(parts[n].first, parts[n].second, design.get(), 1, 0, 0, placement);
      design->Get_Components().Add_Component_Copy(record);
    }
    // Set after the parts are in, so the totals a test reads straight from Make cover hull and
    // parts alike.
    design->Set_Vehicle_Size(static_cast<std::uint16_t>(size), 1);
    return design;
  }
  static Stream_Test::TBytes Saved(const TVehicle_Design& design, bool short_form) {
    return Stream_Test::Written([&](TWriter& w) { design.Save_To_Stream(w, short_form); });
  }
  static void Load(TVehicle_Design& design, const Stream_Test::TBytes& bytes, bool short_form) {
    TMemoryStream stream;
    Stream_Test::Fill(stream, bytes);
    TReader reader(stream, 64);
    design.Load_From_Stream(reader, short_form);
    // Bytes left over mean that the reader and the writer disagree about the layout, even if the
    // fields look right.
    EXPECT_EQ(reader.Bytes_Left(), 0u);
  }

  // Filled from Empire_List in SetUp and not deleted here; the list made the empire.
  TEmpire* Owner = nullptr;
};
