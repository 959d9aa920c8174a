// The stock computer players at war over the shipped content: an empire put
// at war designs a troop transport and ground troops from their parts,
// builds both, and loads the troops into the transports, which then go with
// the strike fleet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/Lists_LongIntList.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "support/Play_Turns.h"
#include "support/Shipped_Game.h"

namespace AI_Invasion_Test {
namespace {

// What an empire has done toward an invasion, at its best over the turns.
struct TInvasion_Progress {
  bool Transport_Design = false, Trooper_Design = false;
  int Transports = 0, Troops_Held = 0, Troops_Aboard = 0, Transports_In_Fleet = 0;
};

bool Has_Design_Of(std::uint16_t empire, const std::string& kind) {
  for (int n = 1; n <= Vehicle_Design_List->Count(); ++n) {
    const TVehicle_Design* design = Vehicle_Design_List->Get_Design(n);
    if (design->Empire_Id == empire && design->AI_Design_Type == kind) return true;
  }
  return false;
}

int Units_In(const TSpace_Object& holder) {
  const TCargo_Item_List* cargo = holder.Get_Cargo();
  return cargo ? cargo->Count_Units() : 0;
}

// The empire's transports, the troops its planets and ships hold, those
// aboard its transports and the transports in its fleet's assault group.
TInvasion_Progress Progress_Now(std::uint16_t empire) {
  TInvasion_Progress now;
  now.Transport_Design = Has_Design_Of(empire, "Troop Transport");
  now.Trooper_Design = Has_Design_Of(empire, "Ground Trooper");
  TLongintList planets;
  Space_Object_List->Get_Player_Planet_IDs(empire, planets);
  for (int n = 1; n <= planets.Count(); ++n)
    now.Troops_Held += Units_In(*Space_Object_List->Get_Object_By_ID(planets.Get_Item(n)));
  TLongintList ships;
  Space_Object_List->Get_Player_Ship_IDs(empire, ships);
  for (int n = 1; n <= ships.Count(); ++n) {
    const TSpace_Object& ship = *Space_Object_List->Get_Object_By_ID(ships.Get_Item(n));
    const TVehicle_Design* design = Vehicle_Design_List->Get_Design_By_Id(ship.Get_Design_Id());
    if (!design || design->AI_Design_Type != "Troop Transport") continue;
    ++now.Transports;
    now.Troops_Aboard += Units_In(ship);
    // In the fleet, in a group of its own that fights to land troops.
    const TEmpire_Fleet_List& fleets = Empire_List->Get_Empire(empire)->Get_Fleets();
    const TFleet* fleet =
        fleets.Is_Fleet_In_Use(ship.Get_Fleet()) ? fleets.Get_Fleet(ship.Get_Fleet()) : nullptr;
    if (fleet && ship.Get_Fleet_Value() > 1 &&
        fleet->Get_Group_Strategy_Name(ship.Get_Fleet_Value(), 1) == "Planetary Siege")
      ++now.Transports_In_Fleet;
  }
  now.Troops_Held += now.Troops_Aboard;
  return now;
}

void Keep_Best(TInvasion_Progress& best, const TInvasion_Progress& now) {
  best.Transport_Design = best.Transport_Design || now.Transport_Design;
  best.Trooper_Design = best.Trooper_Design || now.Trooper_Design;
  best.Transports = std::max(best.Transports, now.Transports);
  best.Troops_Held = std::max(best.Troops_Held, now.Troops_Held);
  best.Troops_Aboard = std::max(best.Troops_Aboard, now.Troops_Aboard);
  best.Transports_In_Fleet = std::max(best.Transports_In_Fleet, now.Transports_In_Fleet);
}

void Put_At_War(int first, int second) {
  for (auto [from, to] : {std::pair{first, second}, std::pair{second, first}}) {
    TPolitical_Status& status = Empire_List->Get_Empire(from)->Get_Political_Status();
    status.Set_Contact(Political_Target_Empire, to);
    status.Set_Red_State(Political_Target_Empire, to);
  }
}

class TAI_Invasion_Test : public TShipped_Game_Test {};

// Two empires put at war from the twentieth turn: within sixty turns one of
// them has both designs, has built its transports and ground troops, and has
// loaded troops into a transport that joined its fleet.
TEST_F(TAI_Invasion_Test, EmpiresAtWarBuildAndLoadTroopTransports) {
  ASSERT_TRUE(New_Shipped_Game(7, 8));
  const int first = 1, second = 2;
  TInvasion_Progress best[2];
  int turn = 0;
  Play_Turns(60, [&] {
    if (++turn < 20) return;
    Put_At_War(first, second);
    Keep_Best(best[0], Progress_Now(first));
    Keep_Best(best[1], Progress_Now(second));
  });
  // The side that builds up its fleet first goes on to the invasion.
  const auto ready = [](const TInvasion_Progress& progress) {
    return progress.Transport_Design && progress.Trooper_Design && progress.Transports >= 1 &&
           progress.Troops_Held >= 2 && progress.Troops_Aboard >= 1 &&
           progress.Transports_In_Fleet >= 1;
  };
  EXPECT_TRUE(ready(best[0]) || ready(best[1]))
      << best[0].Transports << " " << best[0].Troops_Aboard << " " << best[1].Transports << " "
      << best[1].Troops_Aboard;
}

}  // namespace
}  // namespace AI_Invasion_Test
