// The space-object, order and cargo interface functions on a new game:
// every number called with an object of the game gives that object's
// answer, and with an id that names nothing its zero result.

#include <string>
#include <tuple>
#include <vector>

#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/Race.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "tests/script/Script_Interface_Results.h"
#include "tests/script/Script_Interface_Test_Cases.h"

namespace {

using namespace Interface_Test;

// Replaces the first argument when a test repeats its calls for a missing object.
constexpr std::int32_t Nothing = 999999;  // an id no object has

// Cuts the fraction off towards zero, so 12.9 gives "12". It is used where the game holds a
// fractional amount and the script function answers with a whole number. The value must fit in 32
// bits.
std::string Whole(double value) {
  return std::to_string(static_cast<std::int32_t>(value));
}

// Empire 1's homeworld, and a ship of empire 1 at it built from a design of
// two shipped components.
class Script_Interface_Objects_Game : public TScript_Interface_Game {
 protected:
  // Home() and Ship() dereference what the object list finds, so a missing homeworld has to stop
  // the test here.
  void SetUp() override {
    TScript_Interface_Game::SetUp();
    Home_Id = Home_Planet_Id(1);
    ASSERT_NE(Home_Id, 0);
    // The helper returns the design's id first and the ship's second.
    std::tie(Design_Id, Ship_Id) = Add_Design_And_Ship(1, "Pathfinder");
  }
  // Looked up by id on each call, so a check made after the script calls sees the object that the
  // list holds then.
  TSpace_Object& Home() const { return *Space_Object_List->Get_Object_By_ID(Home_Id); }
  TSpace_Object& Ship() const { return *Space_Object_List->Get_Object_By_ID(Ship_Id); }
  std::int32_t Home_Id = 0, Design_Id = 0, Ship_Id = 0;
};

// One table serves twice: first with the real ids and the expected answers, then with the object
// id replaced by one that names nothing. Expected values come from the object's own methods where
// the data files decide them, and are written out where the set-up does, such as the two
// components or the three empires.
TEST_F(Script_Interface_Objects_Game, EveryQueryAnswersForAnObjectOfTheGame) {
  TSpace_Object& ship = Ship();
  const TSpace_Object& home = Home();
  const std::int32_t s = Ship_Id, h = Home_Id;
  const TVehicle_Comp_Rec& first = *ship.Get_Component(1);
  TResource_Amounts scrap{};
  // Fills the three amounts that the row for function 432 prints as a bracketed list.
  Ship().Get_Scrap_Value(scrap);
  const std::string resources = "(" + std::to_string(home.Get_Resource_Value(1)) + " " +
                                std::to_string(home.Get_Resource_Value(2)) + " " +
                                std::to_string(home.Get_Resource_Value(3)) + ")";
  // The expected strings are computed while the table is built, before a call has run. Renaming
  // the ship with 495 stands last for the same reason of order: it is the row here that changes
  // the ship. Function 418 asks for component 3 of a ship that has two, and so expects 0.
  std::vector<TCall> calls = {
      {300, {Long(1), List_Of({5})}, "1"},
      {301, {Long(1), Text(home.Get_Planet_Owner()->Colony_Type)}, "1"},
      {302, {Long(1), Long_List()}, "0"},
      {303, {Long(5), Long_List(), Boolean(true), Boolean(true), Long(1)}, "1"},
      {304, {Long_List()}, std::to_string(System_List->Get_Count())},
      {305, {Long_List()}, "3"},
      {308, {Long(1), Long(5), Long(home.System), Long(home.Sector), Long_List()}, "1"},
      {309, {Long(1), Text("Fighter"), Long(home.System), Long(home.Sector)}, "0"},
      {400, {Long(s)}, std::to_string(home.System)},
      {401, {Long(s)}, std::to_string(home.Sector)},
      {402, {Long(h)}, "1"},
      {403, {Long(s)}, "5"},
      {404, {Long(s)}, std::to_string(ship.Get_Shield_Points())},
      {405, {Long(s)}, std::to_string(ship.Get_Armor_Remaining())},
      {406, {Long(h)}, std::to_string(home.Get_Current_Structure())},
      {407, {Long(s)}, "0"},  // two plates fire nothing
      {408, {Long(h)}, resources},
      {409, {Long(s)}, "2"},
      {410, {Long(s), Long(1)}, "1"},
      {411, {Long(s), Long(2)}, "1"},
      {412, {Long(s), Long(1)}, std::to_string(first.Level)},
      {413, {Long(s), Long(1)}, "0"},
      {414, {Long(s), Long(1)}, "0"},
      {415, {Long(s), Long(1)}, "0"},
      {416, {Long(s), Long(1)}, std::to_string(first.Structure)},
      {417, {Long(s), Long(1)}, "7"},
      {418, {Long(s), Long(3)}, "0"},
      {419, {Long(s), Long(h)}, "false"},
      {420, {Long(s)}, "'Attack'"},
      {421, {Long(s)}, Whole(ship.Get_Supplies())},
      {422, {Long(s)}, Whole(ship.Get_Supply_Capacity())},
      {423, {Long(s)}, "0"},
      {424, {Long(s)}, ship.Is_Flagged() ? "true" : "false"},
      {425, {Long(s)}, "0"},
      {426, {Long(s)}, std::to_string(ship.Get_Component_Count_A())},
      {427, {Long(s)}, std::to_string(ship.Get_Vehicle_State())},
      {428, {Long(s)}, Whole(ship.Get_Supply_Use())},
      {429, {Long(s)}, "0"},
      {430, {Long(s)}, std::to_string(Design_Id)},
      {431, {Long(s)}, ship.Is_Disabled() ? "true" : "false"},
      {432,
       {Long(s)},
       "(" + std::to_string(scrap[0]) + " " + std::to_string(scrap[1]) + " " +
           std::to_string(scrap[2]) + ")"},
      {433, {Long(s)}, "false"},
      {434, {Long(s)}, "false"},
      {435, {Long(s)}, std::to_string(ship.Get_Movement_Maximum())},
      {436, {Long(s)}, ship.Is_Base() ? "true" : "false"},
      {437, {Long(h)}, "'" + home.Get_Name() + "'"},
      {438, {Long(s)}, "false"},
      {450, {Long(h)}, Whole(home.Get_Cargo_Free_By_Kind(3))},
      {451, {Long(h)}, Whole(home.Get_Cargo_Capacity_By_Kind(3))},
      {461, {Long(h)}, Whole(home.Get_Cargo_Free_By_Kind(2))},
      {462, {Long(h)}, Whole(home.Get_Cargo_Capacity_By_Kind(2))},
      {490, {Long(s)}, "0"},
      {491, {Long(s)}, "0"},
      {492, {Long(s)}, "0"},
      {493, {Long(s)}, Whole(ship.Get_Ordnance())},
      {494, {Long(s)}, Whole(ship.Get_Ordnance_Capacity())},
      {495, {Long(s), Text("Wayfarer")}, "true"},
  };
  Call_All(calls);
  EXPECT_EQ(Ship().Get_Name(), "Wayfarer");
  // If the structure were 0, the row for function 416 could not tell a real answer from the zero
  // result.
  EXPECT_NE(first.Structure, 0) << "a real component";

  // The same numbers for an id that names nothing give the zero result.
  for (TCall& call : calls) {
    // From 400 up the first argument is the object's id. The finders below 400 start with an
    // empire, a kind or a list, so they keep their arguments and their answers are not judged in
    // this pass. The table is changed in place, which is why this pass has to come after the real
    // one.
    if (call.Number >= 400 && !call.Args.empty()) call.Args[0].Set_Long(Nothing);
    const std::string zero = Shown(Call(call.Number, call.Args));
    if (call.Number >= 400) {
      // The four forms a zero takes here: a number, a boolean, a text and a set of three resource
      // amounts.
      EXPECT_TRUE(zero == "0" || zero == "false" || zero == "''" || zero == "(0 0 0)")
          << call.Number << " gives " << zero;
    }
  }
  EXPECT_EQ(Ship().Get_Name(), "Wayfarer");
}

// A finder answers with a count and writes the ids into the list it was given, so the argument
// vector is kept and read after the call.
TEST_F(Script_Interface_Objects_Game, FindersListTheGamesObjects) {
  // The list starts with a 5 that must be gone afterwards: function 300 replaces the contents.
  std::vector<TScript_Constant> planets = {Long(1), List_Of({5})};
  Call(300, planets);
  EXPECT_EQ(Shown_List(planets[1]), std::to_string(Home_Id));
  // Kind 5 is what function 403 reports for a ship, and the last argument is the empire whose
  // ships are wanted.
  std::vector<TScript_Constant> ships = {Long(5), Long_List(), Boolean(true), Boolean(true),
                                         Long(1)};
  Call(303, ships);
  EXPECT_EQ(Shown_List(ships[1]), std::to_string(Ship_Id));
  std::vector<TScript_Constant> empires = {Long_List()};
  Call(305, empires);
  EXPECT_EQ(Shown_List(empires[0]), "1 2 3");
  // The ship was made at the homeworld, so the planet's system and sector are the place to look.
  std::vector<TScript_Constant> seen = {Long(1), Long(5), Long(Home().System), Long(Home().Sector),
                                        Long_List()};
  Call(308, seen);
  EXPECT_EQ(Shown_List(seen[4]), std::to_string(Ship_Id));
}

// The rows form one story and cannot be reordered freely. Orders are queued and read back first.
// Only then does 442 empty the queue, 439 move the ship and 447 hand it to empire 2.
TEST_F(Script_Interface_Objects_Game, EveryCommandAndOrderActsOnAnObjectOfTheGame) {
  const std::int32_t s = Ship_Id, h = Home_Id;
  TSpace_Object& ship = Ship();
  // Starts the queue empty, so that positions count from 1 and the first reading of function 470
  // is 0.
  ship.Get_Orders()->Clear();
  TCargo_Item_List& cargo = *Home().Get_Cargo();
  const std::int32_t people = cargo.Get_Item(1)->Id;
  // A system that differs from the homeworld's, so a move there can be seen: 2 when home is 1,
  // otherwise 1.
  const std::int32_t other_system = Home().System == 1 ? 2 : 1;
  // Fifteen orders go to the ship, and 480 goes to the homeworld's queue, so function 470 gives
  // 15. The move from 477 is the sixth, which is why 8001 and 8002 ask for position 6. Position 10
  // is the order from 483 into the ship's own system, stored as type 4. Positions 0 and 16 lie
  // outside the queue and give 0.
  std::vector<TCall> calls = {
      {440, {Long(s), Long(5)}, "true"},
      {441, {Long(s), Long(5)}, "true"},
      {443, {Long(s), Long(2)}, "true"},
      {444, {Long(s), Long(1)}, "true"},
      {446, {Long(s)}, "true"},
      {475, {Long(s), Long(0)}, "true"},
      {448, {Long(s), Text("No Such Damage"), Long(1)}, "false"},
      {449, {Long(s), Long(Nothing)}, "false"},
      {470, {Long(s)}, "0"},
      {471, {Long(s), Long(h)}, "true"},
      {472, {Long(s), Long(2), Text(""), Long(h)}, "true"},
      {473, {Long(s), Long(1), Long(2), Long(3)}, "true"},
      {474, {Long(s), Long(3), Text("")}, "true"},
      {476, {Long(s), Long(1), Text(""), Long(h)}, "true"},
      {477, {Long(s), Long(other_system), Long(Home().Sector)}, "true"},
      {478, {Long(s), Long(Design_Id)}, "true"},
      {479, {Long(s), Long(h)}, "true"},
      {480, {Long(h), Long(people)}, "true"},
      {481, {Long(s), Long(other_system)}, "true"},
      {483, {Long(s), Long(Home().System), Long(Home().Sector)}, "true"},
      {484, {Long(s), Long(h)}, "true"},
      {485, {Long(s)}, "true"},
      {486, {Long(s), Long(25), Long(0), Long(0), Long(0)}, "true"},
      {487, {Long(s), Long(10), Long(h)}, "true"},
      {488, {Long(s), Long(10), Long(h)}, "true"},
      {470, {Long(s)}, "15"},
      {8000, {Long(s), Long(1)}, "6"},
      {8001, {Long(s), Long(6)}, std::to_string(other_system)},
      {8002, {Long(s), Long(6)}, std::to_string(Home().Sector)},
      {8003, {Long(s), Long(1)}, std::to_string(h)},
      {8000, {Long(s), Long(10)}, "4"},
      {8000, {Long(s), Long(0)}, "0"},
      {8000, {Long(s), Long(16)}, "0"},
      {482, {Long(s)}, "true"},  // a default homeworld starts with supplies to give
      {442, {Long(s)}, "true"},
      {470, {Long(s)}, "0"},
      {439, {Long(s), Long(other_system), Long(Home().Sector)}, "true"},
      {447, {Long(s), Long(2)}, "true"},
      {445, {Long(s)}, "true"},
  };
  Call_All(calls);
  // The order from function 480 is looked for on the homeworld, since that was the object named in
  // the call.
  EXPECT_EQ(Home().Get_Orders()->Get_Order(1)->Type, 74) << "the launch of the people";
  EXPECT_EQ(Ship().System, other_system);
  // The ship still belonged to empire 1 when 439 moved it. With 447 placed earlier, the exploring
  // would not have been done as empire 1.
  EXPECT_TRUE(System_List->Get_System(other_system)->Is_Explored_By_Player(1));
  EXPECT_EQ(Ship().Get_Owner_Empire(), 2);
  EXPECT_EQ(Ship().Get_Cargo()->Count(), 0);

  // No object: every command and order gives its zero result and changes
  // nothing.
  const int objects = Space_Object_List->Get_Count();
  for (TCall& call : calls) {
    // Each row here starts with an object id, so no number has to be left out as in the test of
    // the queries.
    call.Args[0].Set_Long(Nothing);
    const std::string zero = Shown(Call(call.Number, call.Args));
    EXPECT_TRUE(zero == "0" || zero == "false") << call.Number << " gives " << zero;
  }
  EXPECT_EQ(Space_Object_List->Get_Count(), objects);
  // The queue was emptied by function 442 above, so an order that went to the ship in spite of the
  // wrong id would show here.
  EXPECT_EQ(Ship().Get_Orders()->Get_Count(), 0);
}

TEST_F(Script_Interface_Objects_Game, EveryCargoFunctionReadsTheHomeworldsCargo) {
  TCargo_Item_List& cargo = *Home().Get_Cargo();
  // Goes to the end of the cargo, which makes it the item at position Count() just below.
  cargo.Add_Facility(1, 1, 1, 0, true);
  const TCargo_Item& people = *cargo.Get_Item(1);
  const TCargo_Item& plant = *cargo.Get_Item(cargo.Count());
  // The homeworld's starting facilities stand beside the one added.
  const std::int32_t plants = cargo.Count_Facility(1);
  const std::int32_t h = Home_Id;
  // Item rows name cargo by id and not by position; 457 is the function that turns position 1 into
  // an id. Kind 1 stands for population and kind 2 for facilities, as 458 answers for the plant.
  // Asking 459 or 465 about an item of the wrong sort gives the empty text or 0.
  std::vector<TCall> calls = {
      {452, {Long(h), Long(1)}, Whole(plants * plant.Get_Cargo_Space(1))},
      {453, {Long(h), Long_List(), Long_List()}, "true"},
      {454, {Long(h), Text("Warship")}, "0"},
      {455, {Long(h), Long(1), Text("")}, Whole(people.Get_Cargo_Space(1))},
      {456, {Long(h)}, std::to_string(cargo.Count())},
      {457, {Long(h), Long(1)}, std::to_string(people.Id)},
      {458, {Long(h), Long(plant.Id)}, "2"},
      {459, {Long(h), Long(people.Id)}, "''"},
      {460, {Long(h), Long(people.Id)}, Whole(people.Get_Cargo_Space(1))},
      {463, {Long(h), Long(2), Text("")}, std::to_string(cargo.Count_Facilities())},
      {464, {Long(h)}, "true"},
      {465, {Long(h), Long(plant.Id)}, "0"},
      {466, {Long(h), Long(plant.Id)}, "1"},
      {467,
       {Long(h), Long(people.Id)},
       "'" + Empire_List->Get_Empire(1)->Get_Race()->Get_Atmosphere_Name() + "'"},
      {468, {Long(h), Long(people.Id)}, std::to_string(people.Population()->Happiness)},
  };
  Call_All(calls);
  EXPECT_NE(calls[14].Result, "''") << "the race breathes an atmosphere with a name";

  // Only the object id is changed. The item ids stay real, so a zero answer has to come from the
  // missing object.
  for (TCall& call : calls) {
    call.Args[0].Set_Long(Nothing);
    const std::string zero = Shown(Call(call.Number, call.Args));
    EXPECT_TRUE(zero == "0" || zero == "false" || zero == "''") << call.Number << " gives " << zero;
  }
}

}  // namespace

// A colony ship of empire 1's starting design beside a free world of its
// people's planet type that they cannot breathe on: option 12 keeps
// colonists to their own type of world, option 13 to their own air.
TEST_F(Script_Interface_Objects_Game, TheColonisationOptionsLimitTypeAndAtmosphere) {
  const TRace& race = *Empire_List->Get_Empire(1)->Get_Race();
  std::int32_t design = 0;
  // n is a position in the list, while the ship needs the design's id, so the id is what is kept.
  // The search stops at the first match, and 0 means that none was found.
  for (int n = 1; n <= Vehicle_Design_List->Count() && design == 0; ++n)
    if (const TVehicle_Design* d = Vehicle_Design_List->Get_Design(n);
        d->Empire_Id == 1 && d->AI_Design_Type == "Colony Ship")
      design = d->Id;
  ASSERT_NE(design, 0);
  std::int32_t planet = 0;
  // The planet must match the race's type and differ in atmosphere. Only such a world separates
  // the two options, since one lets it pass and the other forbids it.
  for (int n = 1; n <= Space_Object_List->Get_Count() && planet == 0; ++n) {
    const TSpace_Object& object = *Space_Object_List->Get_Object_By_Index(n);
    if (object.Get_Kind() == Space_Object_Kind::Planet && object.Get_Owner_Empire() == 0 &&
        object.Get_Physical_Type() == race.Physical_Type &&
        object.Get_Atmosphere() != race.Atmosphere)
      planet = object.Id;
  }
  ASSERT_NE(planet, 0);
  TShip colony_ship;
  // Placed in the homeworld's sector before it is initialised and added, and afterwards known by
  // the id that the list returns.
  colony_ship.System = Home().System;
  colony_ship.Sector = Home().Sector;
  colony_ship.Initialise_New_Ship(1, design, true, 0, true, true);
  // Leaves no damaged component as a reason for a refusal, so the answers below differ through the
  // options alone.
  colony_ship.Repair_All_Components();
  const std::int32_t ship = Space_Object_List->Add_Object(colony_ship);
  // The first row shows that the ship can colonise the planet at all. The second keeps the answer
  // true because the type matches, and the third turns it false because the air does not.
  for (const auto& [own_type, own_air, allowed] : std::vector<std::tuple<bool, bool, std::string>>{
           {false, false, "true"}, {true, false, "true"}, {false, true, "false"}}) {
    // Both switches are set on each pass, so a row does not inherit a setting from the row before.
    Game_Options->Set_Rule_Switch(12, own_type);
    Game_Options->Set_Rule_Switch(13, own_air);
    EXPECT_EQ(Shown(Call(419, {Long(ship), Long(planet)})), allowed) << own_type << own_air;
  }
}
