// Ships for the combat benchmarks: an empire's home system, new ships of its
// designs built whole into a sector, the count of its ships left there, and
// two empires put at war with their strategies and warship designs.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"

// The system of the empire's first planet, 0 without one.
inline std::int32_t Bench_Home_System(std::uint16_t empire) {
  TLongintList planets;
  Space_Object_List->Get_Player_Planet_IDs(empire, planets);
  return planets.Count() > 0 ? Space_Object_List->Get_Object_By_ID(planets.Get_Item(1))->System : 0;
}

// Builds count ships of the designs, taken in turn, in the sector: repaired,
// crewed by the empire's race and recalculated.
inline void Build_Bench_Ships(std::uint16_t empire, const std::vector<std::int32_t>& designs,
                              int count, std::int32_t system, std::int32_t sector) {
  for (int n = 0; n < count; ++n) {
    TShip ship;
    ship.System = system;
    ship.Sector = sector;
    ship.Initialise_New_Ship(empire, designs[std::size_t(n) % designs.size()], true, 0, true, true);
    ship.Repair_All_Components();
    const std::int32_t id = Space_Object_List->Add_Object(ship);
    auto& built = dynamic_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(id));
    built.Recalculate_Values();
    built.Set_Crew_Race(Empire_List->Get_Empire(empire)->Race_Id);
    built.Recalculate_Values();
  }
}

// The empire's ships in the sector.
inline int Bench_Ships_In(std::uint16_t empire, std::int32_t system, std::int32_t sector) {
  int ships = 0;
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    if (object && object->Get_Kind() == Space_Object_Kind::Ship &&
        object->Get_Owner_Empire() == empire && object->System == system &&
        object->Sector == sector)
      ++ships;
  }
  return ships;
}

// The two empires at war with each other.
inline void Put_Empires_At_War(std::uint16_t first, std::uint16_t second) {
  for (auto [from, to] : {std::pair{first, second}, std::pair{second, first}}) {
    TPolitical_Status& status = Empire_List->Get_Empire(from)->Get_Political_Status();
    status.Set_Contact(Political_Target_Empire, to);
    status.Set_Red_State(Political_Target_Empire, to);
  }
}

// The empire's strategies as a computer player's turn loads them, so that
// the designs' strategy (the first of the list unless set) exists.
inline void Load_Empire_Strategies(std::uint16_t empire) {
  TEmpire& owner = *Empire_List->Get_Empire(empire);
  if (owner.Get_Stratagems().Get_Count() == 0)
    owner.Get_Stratagems().Load_From_File(owner.Get_Ministers().Get_AI_Strategies_File());
}

// The empire's armed ship designs (not bases, not units).
inline std::vector<std::int32_t> Warship_Designs(std::uint16_t empire) {
  std::vector<std::int32_t> designs;
  for (int n = 1; n <= Vehicle_Design_List->Count(); ++n) {
    const TVehicle_Design* design = Vehicle_Design_List->Get_Design(n);
    if (design->Empire_Id == empire && design->Get_Vehicle_Type() == 1 &&
        design->Count_Weapons() > 0)
      designs.push_back(design->Id);
  }
  return designs;
}
