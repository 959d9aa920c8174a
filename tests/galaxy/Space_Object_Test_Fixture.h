/*
 * Sets up, around each test, the global tables that space objects read, and builds objects that
 * stand in them. SetUp fills the globals and TearDown releases them, so a test may change settings
 * or types without affecting the next. Make_Object takes an object from the kind factory, gives it
 * its place, fills it by kind and recalculates it last; it needs the type and formula tables, so
 * it can be called only once SetUp has run. Saved and Load carry an object to bytes and back
 * through memory, which lets tests compare whole records.
 */
#pragma once

// A small galaxy for the space-object tests: the shipped string table, game
// settings with a sector grid, two systems ("Halveth" and "Corvane"), five
// stellar-object types (one per stellar kind), the empires 1 to 3, the
// registries, and one filled object of every kind standing in sector A of
// system 1.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/Global.h"
#include "core/Stream_Test_Support.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Asteroids.h"
#include "galaxy/SpaceObject_Comet.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "galaxy/SpaceObject_Star.h"
#include "galaxy/SpaceObject_Storm.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "galaxy/SpaceObject_WarpPoint.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "tests/rules/Rules_Test_Support.h"
#include "turn/GameOptions.h"

namespace Space_Object_Test {

using Stream_Test::TBytes;

// Sector A is the centre (0, 0) of a system; B its neighbour (1, 0); C two
// steps away (2, 0); D the sector (0, 1).
constexpr std::int32_t Sector_A = 100100, Sector_B = 100101, Sector_C = 100102, Sector_D = 101100;

// Stellar-object types 1..5.
enum Type_Number : std::uint16_t { Star_Type = 1, Warp_Type, Storm_Type, Rock_Type, Comet_Type };

inline std::string Text(int section, int entry) {
  return Main_Strings->Get_Text(section, entry);
}

// Appends, so a type's number is its position in the table and the order of calls decides it.
// Details that exist for one kind only are attached by the caller afterwards.
inline void Add_Type(std::uint8_t kind, float size, std::uint16_t picture, const std::string& stem,
                     const std::string& type_name, std::int32_t sector_radius,
                     std::int32_t area_radius) {
  auto type = std::make_unique<TStellar_Object_Type>();
  type->Name = type_name + " type";
  type->Kind = kind;
  type->Size = size;
  type->Picture_Number = picture;
  type->First_Picture = stem + "_a.bmp";
  type->Second_Picture = stem + "_b.bmp";
  type->Type_Name = type_name;
  type->Sector_Radius = sector_radius;
  type->Area_Radius = area_radius;
  Stellar_Object_Types.push_back(std::move(type));
  // Types are numbered from 1 and the entry at 0 is not counted: after the five types the table
  // has 6 entries and the count is 5.
  Stellar_Object_Type_Count = static_cast<int>(Stellar_Object_Types.size()) - 1;
}

// The calls must keep the order of Type_Number, because the enum values are used as indices into
// the table. After each call, back() is the type just added and receives the details of its kind.
inline void Add_Stellar_Types() {
  // Empties the table first, so that numbering begins at 1 again for each test.
  Free_Stellar_Object_Types();
  Add_Type(Stellar_Kind::Star, 2.5f, 7, "star", "Yellow Dwarf", 1, 2);
  Stellar_Object_Types.back()->Star_Details = std::make_unique<TStellar_Object_Type_Star_Details>(
      TStellar_Object_Type_Star_Details{3, 2, 5, 1});
  Add_Type(Stellar_Kind::Warp_Point, 1.0f, 8, "warp", "Narrow Warp Point", 1, 0);
  Stellar_Object_Types.back()->Warp_Point_Details =
      std::make_unique<TStellar_Object_Type_Warp_Point_Details>(
          TStellar_Object_Type_Warp_Point_Details{2, false, false});
  Add_Type(Stellar_Kind::Storm, 3.0f, 9, "storm", "Ion Storm", 2, 0);
  Stellar_Object_Types.back()->Storm_Details =
      std::make_unique<TStellar_Object_Type_Storm_Details>(TStellar_Object_Type_Storm_Details{4});
  Add_Type(Stellar_Kind::Asteroid_Field, 2.0f, 10, "rock", "Rock Belt", 1, 0);
  Stellar_Object_Types.back()->Asteroids_Details =
      std::make_unique<TStellar_Object_Type_Asteroids_Details>(
          TStellar_Object_Type_Asteroids_Details{5, "Dense rocks"});
  Add_Type(Stellar_Kind::Comet, 0.5f, 11, "comet", "Ice Comet", 1, 0);
  Stellar_Object_Types.back()->Comet_Details =
      std::make_unique<TStellar_Object_Type_Comet_Details>(TStellar_Object_Type_Comet_Details{1});
}

// The object's record in the full or the changes form.
inline TBytes Saved(const TSpace_Object& object, bool changes_only = false) {
  // The second argument of Save selects the map form, which is off here; a test that wants that
  // form calls Save itself.
  return Stream_Test::Written([&](TWriter& w) { object.Save(w, false, changes_only); });
}

// Reads a record into the object; false when the load failed.
inline bool Load(TSpace_Object& object, const TBytes& bytes, bool changes_only = false) {
  // The object is filled in place and the record does not create it, so the caller must supply one
  // of the right kind.
  TMemoryStream stream;
  Stream_Test::Fill(stream, bytes);
  TReader reader(stream, 16);
  return object.Load(reader, changes_only);
}

class TSpace_Object_Test : public TAbility_Test {
 protected:
  void SetUp() override {
    Stream_Test::Reset_Scrambling();
    // The previous version is kept before it is overwritten, since tests set this global to older
    // versions and TearDown has to restore it.
    Saved_Version = Loaded_File_Version;
    Loaded_File_Version = "1.80";
    Current_Empire_Number = 1;
    Current_Game_Date = 2400;
    TAbility_Test::SetUp();
    Create_Empires({1, 2, 3});
    Game_Settings = std::make_unique<TGame_Settings>();
    // A spacing other than 0 gives neighbouring sectors different positions, which the placement
    // test needs.
    Game_Settings->Sector_Spacing = 10;
    Game_Options = std::make_unique<TGame_Options>();
    System_List = std::make_unique<TSystem_List>();
    // The systems must exist before System() can name them.
    System_List->Set_Count(2);
    System(1).Set_Name("Halveth");
    System(2).Set_Name("Corvane");
    // System 1 is left unexplored by the three empires, and the visibility tests start from that
    // state.
    System(2).Set_Explored_By_Player(1, true);
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    Add_Stellar_Types();
  }
  // Releases in the reverse order of SetUp, so the objects go while the systems, options and
  // settings still exist.
  void TearDown() override {
    Free_Stellar_Object_Types();
    Space_Object_List.reset();
    System_List.reset();
    Game_Options.reset();
    Game_Settings.reset();
    TAbility_Test::TearDown();
    Loaded_File_Version = Saved_Version;
    Current_Game_Date = 0;
  }

  // Ids run from 1, and the result is dereferenced at once, so only 1 and 2 may be passed here.
  static TSystem& System(int id) { return *System_List->Get_System(id); }

  // A grid of 3 by 3 sectors, (-1, -1) to (1, 1), all inside the system area.
  static void Use_Three_By_Three_Grid() {
    Game_Settings->Grid_Columns = Game_Settings->Grid_Rows = 2;
    Game_Settings->Grid_Min_X = Game_Settings->Grid_Min_Y = -1;
    Game_Settings->Grid_Max_X = Game_Settings->Grid_Max_Y = 1;
    Game_Settings->System_Radius = 1000;
    // Built last, once the bounds and the radius it covers are in place.
    Game_Settings->Build_System_Area();
  }

  // An ability of the type whose first amount is the formula text.
  static TAbility_Record Ability(std::uint16_t type, const std::string& amount_1) {
    // The amounts are stored as entries of the global formula list, not as numbers, so that list
    // must exist. The second amount is fixed at "0".
    return {type,
            "Same words",
            1,
            Formula_List->Add_Unnamed("1"),
            Formula_List->Add_Unnamed(amount_1),
            Formula_List->Add_Unnamed("0")};
  }

  // A filled object of the kind, standing in sector A of system 1: every
  // value that some operation reads differs from the neutral answer.
  static std::unique_ptr<TSpace_Object> Make_Object(std::uint8_t kind) {
    // The factory returns null for a kind outside 1 to 8 and the next line uses the result, so
    // callers must pass a valid kind.
    std::unique_ptr<TSpace_Object> object = Create_Space_Object_Of_Kind(kind);
    object->System = 1;
    object->Sector = Sector_A;
    object->Changed = 1;
    switch (kind) {
      case Space_Object_Kind::Star:
        object->Set_Star_Values(Star_Type, "Aster");
        break;
      case Space_Object_Kind::Warp_Point:
        object->Set_Warp_Point_Values(Warp_Type, 2, Sector_D);
        break;
      case Space_Object_Kind::Storm:
        object->Set_Storm_Type(Storm_Type);
        object->Get_Inherent_Abilities().Add_Ability(Ability(150, "7"));
        break;
      case Space_Object_Kind::Planet:
        Fill_Planet(dynamic_cast<TPlanet&>(*object));
        break;
      case Space_Object_Kind::Ship:
        Fill_Ship(dynamic_cast<TShip&>(*object));
        break;
      case Space_Object_Kind::Comet:
        object->Set_Comet_Type(Comet_Type);
        break;
      case Space_Object_Kind::Unit_Group:
        Fill_Unit_Group(dynamic_cast<TUnit_Group&>(*object));
        break;
      case Space_Object_Kind::Asteroids:
        // The last three values are the resources 1 to 3. The mining tests read them as
        // percentages: 40 for the first and 60 for the third.
        object->Set_Asteroid_Values(Rock_Type, "Rubble", 40, 50, 60);
        object->Get_Inherent_Abilities().Add_Ability(Ability(150, "12"));
        break;
    }
    // Has to follow the filling, because the values it works out depend on the type and abilities
    // given above.
    object->Recalculate_Values();
    return object;
  }

  static void Fill_Planet(TPlanet& planet) {
    planet.Name = "Vell";
    planet.Conditions = 0.7f;
    // The colony's sensor range and shields come from the planet's abilities.
    planet.Get_Inherent_Abilities().Add_Ability(Ability(143, "4"));
    // Written out because Ability() would fix the second amount at "0", while this one needs "20".
    planet.Get_Inherent_Abilities().Add_Ability({145, "", 1, Formula_List->Add_Unnamed("1"),
                                                 Formula_List->Add_Unnamed("1"),
                                                 Formula_List->Add_Unnamed("20")});
    // Owner 2 makes the planet foreign to empire 3, which the visibility test relies on. The
    // returned reference is to the planet's own colony.
    TPlanet_Owner& colony = planet.Colonize(2);
    colony.Shields = 8;
  }
  // Current values differ from their maxima, such as crew 40 of 50 or shields 12 of 30, so a
  // mix-up between the two would change the result. Owner 2 is assumed by the visibility and
  // alliance tests.
  static void Fill_Ship(TShip& ship) {
    ship.Name = "Lantern";
    ship.Design_Id = 9;
    ship.Owner = 2;
    ship.Vehicle_State = 0;
    ship.Experience = 5;
    ship.Fleet_Id = 4;
    ship.Fleet_Group = 2;
    ship.Fleet_Flag = 1;
    ship.Warp_Transit_Type = 3;
    ship.Crew_Race = 1;
    ship.Crew = 40;
    ship.Crew_Capacity = 50;
    ship.Life_Support = 60;
    ship.Dormant = 1;
    ship.Concealment_Level = 2;  // what its recalculation would give it
    ship.Sensor_Range = 3;
    ship.Refit_Done = 1;
    ship.Flagged = 1;
    // One order keeps the order list from being empty, so the record and copy tests cover a list
    // with content.
    ship.Get_Orders()->Add_Order(ORDER_SENTRY, 0, 0, 0);
    ship.Shield_Points = 12;
    ship.Maximum_Shield_Points = 30;
    ship.Movement_Left = 4;
    ship.Movement_Maximum = 6;
    ship.Movement_Credit = 0.25;
  }
  // Owner 3 matters to the tests of cargo handover, alliances and empires present, which load
  // cargo or expect answers for that empire.
  static void Fill_Unit_Group(TUnit_Group& group) {
    group.Name = "Swarm";
    group.Unit_Type = 2;
    group.Owner = 3;
    group.Vehicle_State = 2;
    group.Experience = 3;
    group.Fleet_Id = 6;
    group.Fleet_Group = 5;
    group.Fleet_Flag = 1;
    group.Warp_Transit_Type = 2;
    group.Shield_Points = 5;
    group.Maximum_Shield_Points = 10;
    group.Movement_Left = 2;
    group.Movement_Maximum = 3;
    group.Movement_Credit = 0.25;
  }

  std::string Saved_Version;
};

}  // namespace Space_Object_Test
