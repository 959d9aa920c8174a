// Every operation of the space-object base asked of every kind: the answer
// of each kind against the neutral answer and the kinds that override it.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/Global_Formats.h"
#include "core/Lists_LongIntList.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceObject_ShipBase.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"
#include "tests/support/Damage_Hit.h"

using namespace Space_Object_Test;

namespace {

// Kind codes 1..8 by their short names.
const char* const Kind_Names[] = {"", "St", "WP", "Sm", "Pl", "Sh", "Co", "UG", "As"};

// A plain function beats a template when both match a type exactly, so a bool comes here and not
// to the integral template below. Without this overload Is_Base() and its like would answer "0" or
// "1", and no expected "false" or "true" in the rows would match.
std::string Answer(bool value) {
  return value ? "true" : "false";
}
// Takes every integer type except bool, from a byte to a container's size. The cast to long long
// matters for bytes: a std::uint8_t of 1 becomes the text "1", whereas a stream would write the
// character with code 1. It also leaves one std::to_string overload to choose from, whatever T is.
template <typename T>
requires std::is_integral_v<T> std::string Answer(T value) {
  return std::to_string(static_cast<long long>(value));
}
// Float arguments land here too, since promotion from float to double beats a conversion to bool.
// The stream keeps its default of six significant digits and drops trailing zeros, so 0.7f, which
// is not exactly 0.7 once widened, still gives "0.7", and 50.0 gives "50". Expected texts in the
// rows have to be written in that form.
std::string Answer(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}
// Lets ASK and the array overload treat texts like any other answer. It is reached only by
// std::string values: a bare character pointer prefers the pointer template below and would answer
// "set" in place of its text.
std::string Answer(const std::string& text) {
  return text;
}
// Reduces a pointer to whether it is there, because an address differs from run to run and could
// not stand in a table. Without this overload a pointer would convert to bool and answer "true" or
// "false", so the rows expecting "nil" and "set" depend on it.
template <typename T>
std::string Answer(T* pointer) {
  return pointer ? "set" : "nil";
}
// Serves the operations that return an ability holder by reference, where "nil" cannot occur. The
// owner kind is enough to tell holders apart: in row 4 the ship and the unit group answer 18, the
// planet 20 and the other kinds 19.
std::string Answer(TAbilities_Base& holder) {
  return "holder " + std::to_string(holder.Get_Owner_Kind());
}
// Joins the elements with a blank after each one, the last included, so three zeros read "0 0 0 ".
// That is why expected texts for amounts end in a blank. For elements of built-in types only the
// overloads declared above this template are found, so an overload for a further element type has
// to stand before it.
template <typename T, std::size_t N>
std::string Answer(const std::array<T, N>& values) {
  std::string text;
  for (const T& value : values) text += Answer(value) + " ";
  return text;
}

// What an operation without an answer changed in the object.
std::string State_Of(TSpace_Object& object) {
  // The saved record covers what the object writes to a stream. The getters below add values that
  // are compared by their own name, whether or not the record holds them too, so that a change
  // shows up through either path.
  const TBytes record = Saved(object);
  std::ostringstream text;
  // The cast makes the stream write each byte as a number, and the comma keeps neighbours apart:
  // bytes 1 and 12 give "1,12," while 11 and 2 give "11,2,".
  for (std::uint8_t byte : record) text << int(byte) << ',';
  // Both start at 0 so that the text stays the same from call to call even for an object that
  // leaves its outputs alone; an uninitialised value could make two equal states look different.
  int system = 0, sector = 0;
  object.Get_Previous_Location(system, sector);
  // Movement_Credit is a field of TShipBase and has no getter in the calls here, so the object is
  // cast to reach it. For kinds not derived from TShipBase the cast gives null and a fixed 0 takes
  // the field's place.
  const auto* vehicle = dynamic_cast<const TShipBase*>(&object);
  text << object.Get_Name() << '|' << object.Get_Owner_Empire() << '|' << object.Get_Fleet() << '|'
       << object.Get_Movement_Left() << '|' << object.Get_Movement_Maximum() << '|'
       << (vehicle ? vehicle->Movement_Credit : 0) << '|' << object.Get_Shield_Points() << '|'
       << object.Get_Conditions() << '|' << object.Get_Design_Id() << '|'
       << int(object.Get_Ship_Byte()) << '|' << int(object.Changed) << '|'
       << int(object.Get_Vehicle_State()) << '|' << object.Is_Colonized() << '|' << system << '|'
       << sector;
  return text.str();
}

// Runs act between two snapshots of State_Of and reports only whether they differ. An operation
// that writes the value already held therefore counts as "unchanged": row 14 gives the ship 1
// movement point, so Set_Movement_Left(1, false) in row 156 leaves no trace. The Changed flag is
// part of the snapshot, so an operation that does no more than flip that flag reads "changed".
template <typename F>
std::string Effect(TSpace_Object& object, F act) {
  const std::string before = State_Of(object);
  act();
  return State_Of(object) == before ? "unchanged" : "changed";
}

// A check of an order: its answer and its reason.
template <typename F>
std::string Check(F check) {
  // The seed shows whether the operation writes its reason at all. A neutral check has to clear
  // it, giving "false/"; one that returned false and left the text alone would give "false/stale"
  // and miss the expected answer.
  std::string reason = "stale";
  const bool allowed = check(reason);
  return Answer(allowed) + "/" + reason;
}

// Ends every line with a semicolon, so that an empty list ("") differs from a list holding one
// empty line (";"). The doubled semicolon at the end of the texts in row 216 is such an empty last
// line.
std::string Text_List(const TText_List& list) {
  std::string text;
  for (const std::string& line : list) text += line + ";";
  return text;
}

using TCall = std::function<std::string(TSpace_Object&)>;
using TAnswers = std::map<std::string, std::string>;

// One operation with its expected answers. The main test makes Call once for each kind and
// compares the result with the entry of that kind in Answers, or with Base when there is none. Row
// fills the fields by position, so their order here has to match the braces in Row.
struct TRow {
  int Number;
  const char* Name;
  // Short names from Kind_Names, separated by blanks; empty when no kind overrides the operation.
  // A kind named here may still be absent from Answers: in row 8 the ship, the unit group and the
  // planet override Get_Damage, yet on this fixture they too have to answer "0".
  const char* Overridden_By;  // the kinds that override the operation
  // Where the base has no answer of its own, as with the "abstract" of rows 1, 3 and 55, the text
  // is only a label: all eight kinds have an entry in Answers there, so it is not compared with
  // anything.
  std::string Base;           // the neutral answer
  // The keys have to be spelled exactly as in Kind_Names. An entry under another spelling would
  // not be found by the lookup, and the kind would be held to Base instead.
  TAnswers Answers;           // kinds answering otherwise on the fixture
  // Receives the object by non-const reference, since many operations change it. The call may
  // leave the object in any state, because the test makes a new one for each call.
  TCall Call;
};

// Takes the text, the map and the call by value and moves them into the row, so the temporaries
// written in the tables are not copied at this step. A captureless lambda from the macros below
// converts to TCall here.
TRow Row(int number, const char* name, const char* overridden_by, std::string base,
         TAnswers answers, TCall call) {
  return {number, name, overridden_by, std::move(base), std::move(answers), std::move(call)};
}

// Pastes its argument behind "o.", so it may be a whole chain such as New_Instance()->Get_Kind().
// The return type of that expression picks the Answer overload. Commas inside the call's own
// parentheses do not split the macro argument, which is why Occupies_Sector(1, Sector_A) can be
// passed as it is.
#define ASK(expression) [](TSpace_Object& o) { return Answer(o.expression); }
// For operations whose result lies in the object and not in a return value. The inner lambda
// captures o by reference, which is sound because Effect runs it before the outer lambda returns.
// A value returned by the statement is dropped.
#define ACT(statement) [](TSpace_Object& o) { return Effect(o, [&] { o.statement; }); }
// Takes the bare name of the operation, without parentheses, because the reason string made by
// Check has to be passed as the sole argument. An operation with further arguments cannot use it
// and calls Check directly, as row 267 does.
#define CHECK(operation) \
  [](TSpace_Object& o) { return Check([&](std::string& reason) { return o.operation(reason); }); }
// The list starts with one line, "old", which separates four outcomes: untouched gives "old;",
// appended to gives for example "old;0%;0%;", cleared gives "" and refilled gives only the new
// lines, as "Trooper;" for the unit group in row 187.
#define FILL(operation)     \
  [](TSpace_Object& o) {    \
    TText_List list{"old"}; \
    o.operation(list);      \
    return Text_List(list); \
  }
// The nines make sure that the operation writes all three amounts. A neutral operation has to
// produce "0 0 0 "; one that left its output alone would answer "9 9 9 ".
#define AMOUNTS(operation)              \
  [](TSpace_Object& o) {                \
    TResource_Amounts amounts{9, 9, 9}; \
    o.operation(amounts);               \
    return Answer(amounts);             \
  }

// The lists of overriding kinds are searched word by word, so the order of the names within them
// has no meaning; "As Pl" and "Pl As" would say the same.
const char* const All = "St WP Sm Pl Sh Co UG As";
const char* const Vehicles = "Sh UG";
const char* const Vehicles_And_Planets = "Sh UG Pl";

// The four row functions are joined in the order of their numbers, and each row must stand at the
// place its number gives, so a new operation in the middle shifts all later numbers. Expected
// values come from the objects of Make_Filled_Object: the 55 of the ship and the unit group in row
// 7 is the sum of the structure formulas 40 and 15 in Add_Components. A change to the fixture
// therefore has to be followed through the rows.
std::vector<TRow> Rows_1_To_102() {
  // The vector is built from an initializer list, which copies its elements, so TRow has to stay
  // copyable. A member that can only be moved would stop these tables from compiling.
  return {
      Row(1, "Get_Kind", All, "abstract",
          {{"St", "1"},
           {"WP", "2"},
           {"Sm", "3"},
           {"Pl", "4"},
           {"Sh", "5"},
           {"Co", "6"},
           {"UG", "7"},
           {"As", "8"}},
          ASK(Get_Kind())),
      Row(2, "Get_Name", All, "",
          {{"St", "Aster"},
           {"WP", Text(Sec::SpaceObject_WarpPoint, 1) + " " + Text(Sec::SpaceObject_WarpPoint, 2) +
                      " Corvane"},
           {"Sm", Text(Sec::SpaceObject_Storm, 1)},
           {"Pl", "Vell"},
           {"Sh", "Lantern"},
           {"Co", Text(Sec::SpaceObject_Comet, 1)},
           {"UG", "Swarm"},
           {"As", "Rubble"}},
          ASK(Get_Name())),
      Row(3, "Get_Type_Name", All, "abstract",
          {{"St", "Yellow Dwarf"},
           {"WP", "Narrow Warp Point"},
           {"Sm", "Ion Storm"},
           {"Pl", "Ocean Planet type"},
           {"Sh", "Lantern"},
           {"Co", "Ice Comet"},
           {"UG", "Swarm"},
           {"As", "Rock Belt"}},
          ASK(Get_Type_Name())),
      Row(4, "Get_Abilities", All, "nil",
          {{"St", "holder 19"},
           {"WP", "holder 19"},
           {"Sm", "holder 19"},
           {"Pl", "holder 20"},
           {"Sh", "holder 18"},
           {"Co", "holder 19"},
           {"UG", "holder 18"},
           {"As", "holder 19"}},
          ASK(Get_Abilities())),
      Row(5, "Get_Inherent_Abilities", "", "holder 19", {}, ASK(Get_Inherent_Abilities())),
      Row(6, "Get_Owner_Empire", "Sh UG Pl", "0", {{"Sh", "2"}, {"UG", "3"}, {"Pl", "2"}},
          ASK(Get_Owner_Empire())),
      Row(7, "Get_Maximum_Structure", Vehicles_And_Planets, "0",
          {{"Pl", "1555"}, {"Sh", "55"}, {"UG", "55"}}, ASK(Get_Maximum_Structure())),
      Row(8, "Get_Damage", Vehicles_And_Planets, "0", {}, ASK(Get_Damage())),
      Row(9, "Get_Cargo_Space_Taken", Vehicles, "0", {}, ASK(Get_Cargo_Space_Taken())),
      Row(10, "Get_Armor_Damage", Vehicles, "0", {}, ASK(Get_Armor_Damage())),
      Row(11, "Get_Armor_Remaining", Vehicles, "0", {}, ASK(Get_Armor_Remaining())),
      Row(12, "Get_Armor_Maximum", Vehicles, "0", {}, ASK(Get_Armor_Maximum())),
      Row(13, "Get_Design_Id", "Sh", "0", {{"Sh", "9"}}, ASK(Get_Design_Id())),
      Row(14, "Get_Movement_Left", "Sh UG", "0", {{"Sh", "1"}}, ASK(Get_Movement_Left())),
      // The group is inactive: its recalculation leaves it no movement.
      Row(15, "Get_Movement_Maximum", "Sh UG", "0", {{"Sh", "6"}}, ASK(Get_Movement_Maximum())),
      Row(16, "Get_Supplies", Vehicles_And_Planets, "0", {{"Sh", "500"}}, ASK(Get_Supplies())),
      Row(17, "Get_Supply_Capacity", Vehicles_And_Planets, "0", {{"Sh", "500"}, {"UG", "500"}},
          ASK(Get_Supply_Capacity())),
      Row(18, "Get_Ordnance", Vehicles_And_Planets, "0", {{"Sh", "50"}}, ASK(Get_Ordnance())),
      Row(19, "Get_Ordnance_Capacity", Vehicles_And_Planets, "0", {{"Sh", "50"}, {"UG", "50"}},
          ASK(Get_Ordnance_Capacity())),
      Row(20, "Get_Vehicle_State", Vehicles, "0", {{"UG", "2"}}, ASK(Get_Vehicle_State())),
      Row(21, "Get_Vehicle_Size_Value", "Sh", "0", {{"Sh", "2"}}, ASK(Get_Vehicle_Size_Value())),
      Row(22, "Get_Orders", Vehicles_And_Planets, "nil",
          {{"Sh", "set"}, {"UG", "set"}, {"Pl", "set"}}, ASK(Get_Orders())),
      Row(23, "Get_Cargo", Vehicles_And_Planets, "nil",
          {{"UG", "set"}, {"Pl", "set"}, {"Sh", "set"}}, ASK(Get_Cargo())),
      Row(24, "Get_Fleet", Vehicles, "0", {{"Sh", "4"}, {"UG", "6"}}, ASK(Get_Fleet())),
      Row(25, "Get_Fleet_Value", Vehicles, "0", {{"Sh", "2"}, {"UG", "5"}}, ASK(Get_Fleet_Value())),
      Row(26, "Get_Fleet_Flag", Vehicles, "0", {{"Sh", "1"}, {"UG", "1"}}, ASK(Get_Fleet_Flag())),
      Row(27, "Get_Warp_Transit_Type", Vehicles, "0", {{"Sh", "3"}, {"UG", "2"}},
          ASK(Get_Warp_Transit_Type())),
      Row(28, "Get_Experience", Vehicles, "0", {{"Sh", "5"}, {"UG", "3"}}, ASK(Get_Experience())),
      Row(29, "Get_Construction_Queue", Vehicles_And_Planets, "nil", {{"Pl", "set"}},
          ASK(Get_Construction_Queue())),
      Row(30, "Get_Physical_Size", "As Pl", "0", {{"As", "5"}}, ASK(Get_Physical_Size())),
      Row(31, "Get_Crew_Race", "Sh", "0", {{"Sh", "1"}}, ASK(Get_Crew_Race())),
      Row(32, "Get_Crew_Current", "Sh", "0", {{"Sh", "40"}}, ASK(Get_Crew_Current())),
      Row(33, "Get_Crew_Maximum", "Sh", "0", {{"Sh", "50"}}, ASK(Get_Crew_Maximum())),
      Row(34, "Is_Unit_Group_Kind", "UG", "false", {{"UG", "true"}}, ASK(Is_Unit_Group_Kind())),
      Row(35, "Get_Resource_Value", "As Pl", "0", {{"As", "40"}}, ASK(Get_Resource_Value(1))),
      Row(36, "Get_Conditions", "Pl", "0", {{"Pl", "0.7"}}, ASK(Get_Conditions())),
      Row(37, "Get_Planet_Owner", "Pl", "nil", {{"Pl", "set"}}, ASK(Get_Planet_Owner())),
      Row(38, "Get_Type_Atmosphere", "Pl", "0", {{"Pl", "3"}}, ASK(Get_Type_Atmosphere())),
      Row(39, "Get_Physical_Type", "Pl", "0", {{"Pl", "1"}}, ASK(Get_Physical_Type())),
      Row(40, "Get_Planet_Size", "Pl", "0", {{"Pl", "2"}}, ASK(Get_Planet_Size())),
      Row(41, "Get_Star_Size", "St", "0", {{"St", "3"}}, ASK(Get_Star_Size())),
      Row(42, "Get_Star_Property_1", "St", "0", {{"St", "2"}}, ASK(Get_Star_Property_1())),
      Row(43, "Get_Star_Property_2", "St", "0", {{"St", "5"}}, ASK(Get_Star_Property_2())),
      Row(44, "Get_Star_Property_3", "St", "0", {{"St", "1"}}, ASK(Get_Star_Property_3())),
      Row(45, "Get_Storm_Size", "Sm", "0", {{"Sm", "4"}}, ASK(Get_Storm_Size())),
      Row(46, "Get_Warp_Point_Size", "WP", "0", {{"WP", "2"}}, ASK(Get_Warp_Point_Size())),
      Row(47, "Get_Warp_Point_Flag", "WP", "0", {}, ASK(Get_Warp_Point_Flag())),
      Row(48, "Get_Comet_Size", "Co", "0", {{"Co", "1"}}, ASK(Get_Comet_Size())),
      Row(49, "Spare_Query_1", "", "0", {}, ASK(Spare_Query_1())),
      Row(50, "Is_Flagged", Vehicles_And_Planets, "false", {{"Sh", "true"}}, ASK(Is_Flagged())),
      Row(51, "Spare_Query_2", "", "0", {}, ASK(Spare_Query_2())),
      Row(52, "Get_Radius", All, "0",
          {{"St", "10"}, {"WP", "4"}, {"Sm", "12"}, {"Co", "2"}, {"As", "8"}, {"Pl", "6"}},
          ASK(Get_Radius())),
      Row(53, "Get_Combat_Class", Vehicles_And_Planets, "0",
          {{"Pl", "3"}, {"UG", "9"}, {"Sh", "1"}}, ASK(Get_Combat_Class())),
      Row(54, "Occupies_Sector", "", "true", {}, ASK(Occupies_Sector(1, Sector_A))),
      Row(55, "New_Instance", All, "abstract",
          {{"St", "1"},
           {"WP", "2"},
           {"Sm", "3"},
           {"Pl", "4"},
           {"Sh", "5"},
           {"Co", "6"},
           {"UG", "7"},
           {"As", "8"}},
          ASK(New_Instance()->Get_Kind())),
      Row(56, "Save", All, "true", {},
          [](TSpace_Object& o) {
            // The stream is declared before the writer that works on it, so it is destroyed after
            // the writer. Only the returned flag is the answer here; the bytes themselves matter
            // in row 57, which loads an object from its own saved record, and in State_Of.
            TMemoryStream stream;
            TWriter writer(stream, 64);
            return Answer(o.Save(writer, false, false));
          }),
      Row(57, "Load", All, "true", {}, [](TSpace_Object& o) { return Answer(Load(o, Saved(o))); }),
      Row(58, "After_Load", All, "unchanged", {}, ACT(After_Load())),
      Row(59, "Copy_From", All, "copy", {},
          [](TSpace_Object& o) {
            // New_Instance supplies an empty object of the same kind, so Copy_From works between
            // equal classes. The object's own id is passed along, and the copy has to come out
            // with that id as well as with an equal state.
            std::unique_ptr<TSpace_Object> copy = o.New_Instance();
            copy->Copy_From(o, o.Id);
            // State_Of includes the Changed flag. Setting it by hand keeps the flag out of the
            // comparison, so that only what Copy_From has to carry over decides between "copy" and
            // "differs".
            copy->Changed = o.Changed;
            return copy->Id == o.Id && State_Of(*copy) == State_Of(o) ? "copy" : "differs";
          }),
      Row(60, "Is_Habitable_Type", "Pl", "false", {{"Pl", "true"}}, ASK(Is_Habitable_Type())),
      // The fixture's planet is colonised.
      Row(61, "Can_Be_Mined", "As Pl", "false", {{"As", "true"}}, ASK(Can_Be_Mined())),
      Row(62, "Is_Order_Holder", Vehicles_And_Planets, "false",
          {{"Sh", "true"}, {"UG", "true"}, {"Pl", "true"}}, ASK(Is_Order_Holder())),
      Row(63, "Counts_As_Asset", Vehicles_And_Planets, "false",
          {{"Sh", "true"}, {"UG", "true"}, {"Pl", "true"}}, ASK(Counts_As_Asset())),
      Row(64, "Is_Warp_Point_Kind", "WP", "false", {{"WP", "true"}}, ASK(Is_Warp_Point_Kind())),
      Row(65, "Is_Vehicle_Or_Planet", Vehicles_And_Planets, "false",
          {{"Sh", "true"}, {"UG", "true"}, {"Pl", "true"}}, ASK(Is_Vehicle_Or_Planet())),
      Row(66, "Can_Detect", Vehicles_And_Planets, "false",
          {{"Sh", "true"}, {"UG", "true"}, {"Pl", "true"}}, ASK(Can_Detect())),
      Row(67, "Has_Active_Construction_Queue", Vehicles_And_Planets, "false", {},
          ASK(Has_Active_Construction_Queue())),
      Row(68, "Is_Stellar_Kind", "St As WP Sm Co Pl", "false",
          {{"St", "true"},
           {"As", "true"},
           {"WP", "true"},
           {"Sm", "true"},
           {"Co", "true"},
           {"Pl", "true"}},
          ASK(Is_Stellar_Kind())),
      Row(69, "Uses_Sector_Concealment", "St As WP Sm", "true",
          {{"St", "false"}, {"As", "false"}, {"WP", "false"}, {"Sm", "false"}},
          ASK(Uses_Sector_Concealment())),
      Row(70, "Gives_Sector_Concealment", "Sh UG As Sm Pl", "false",
          {{"Sh", "true"}, {"UG", "true"}, {"As", "true"}, {"Sm", "true"}, {"Pl", "true"}},
          ASK(Gives_Sector_Concealment())),
      Row(71, "Is_Drawn_As_Area", "As Sm Pl", "false", {{"As", "true"}, {"Sm", "true"}},
          ASK(Is_Drawn_As_Area())),
      Row(72, "Check_Scrap_Allowed", Vehicles, "false/",
          {{"Sh", "false/Lantern cannot be scrapped here: no space yard stands in this sector."},
           {"UG", "false/Swarm cannot be scrapped without a shipyard in this sector."}},
          CHECK(Check_Scrap_Allowed)),
      Row(73, "Check_Inactivate_Allowed", Vehicles, "false/",
          {{"Sh", "false/Lantern cannot be mothballed here: no space yard stands in this sector."},
           {"UG", "false/Swarm cannot be mothballed without a shipyard in this sector."}},
          CHECK(Check_Inactivate_Allowed)),
      Row(74, "Check_Reactivate_Allowed", Vehicles, "false/",
          {{"Sh", "false/Lantern cannot be reactivated here: no space yard stands in this sector."},
           {"UG", "false/Swarm cannot be reactivated without a shipyard in this sector."}},
          CHECK(Check_Reactivate_Allowed)),
      Row(75, "Check_Order_Allowed_4", Vehicles, "false/",
          {{"Sh",
            "false/Lantern cannot be taken apart for study here: no space yard stands in this "
            "sector."},
           {"UG", "false/Swarm cannot be taken apart without a shipyard in this sector."}},
          CHECK(Check_Order_Allowed_4)),
      Row(76, "Check_Order_Allowed_5", Vehicles, "false/",
          {{"Sh", "false/Lantern cannot be refitted here: no space yard stands in this sector."},
           {"UG", "false/Swarm cannot be refitted without a shipyard in this sector."}},
          CHECK(Check_Order_Allowed_5)),
      Row(77, "Can_Lay_Mines", "UG", "false", {{"UG", "true"}}, ASK(Can_Lay_Mines())),
      Row(78, "Is_Unit_Group_Asset", "UG", "false", {{"UG", "true"}}, ASK(Is_Unit_Group_Asset())),
      Row(79, "Is_Base", "Sh", "false", {}, ASK(Is_Base())),
      Row(80, "Can_Take_Order_A", Vehicles, "false", {{"Sh", "true"}, {"UG", "true"}},
          ASK(Can_Take_Order_A())),
      Row(81, "Can_Take_Order_B", Vehicles, "false", {{"Sh", "true"}, {"UG", "true"}},
          ASK(Can_Take_Order_B())),
      Row(82, "Can_Join_Fleet", Vehicles, "false", {{"Sh", "true"}, {"UG", "true"}},
          ASK(Can_Join_Fleet())),
      Row(83, "Can_Leave_Fleet", Vehicles, "false", {{"Sh", "true"}, {"UG", "true"}},
          ASK(Can_Leave_Fleet())),
      Row(84, "Get_Combat_Flag", "Sh Pl", "0", {{"Pl", "1"}, {"Sh", "1"}}, ASK(Get_Combat_Flag())),
      Row(85, "Cannot_Enter_Combat", "UG", "true", {{"UG", "false"}}, ASK(Cannot_Enter_Combat())),
      Row(86, "Get_Ship_Byte", "Sh", "0", {{"Sh", "1"}}, ASK(Get_Ship_Byte())),
      Row(87, "Get_Status_Byte_1", Vehicles_And_Planets, "0", {}, ASK(Get_Status_Byte_1())),
      Row(88, "Get_Status_Byte_2", Vehicles_And_Planets, "0", {}, ASK(Get_Status_Byte_2())),
      Row(89, "Has_Resource_Extraction", Vehicles, "false", {}, ASK(Has_Resource_Extraction())),
      Row(90, "Is_Owned_Asset", Vehicles_And_Planets, "false",
          {{"Sh", "true"}, {"UG", "true"}, {"Pl", "true"}}, ASK(Is_Owned_Asset())),
      Row(91, "Is_Ship_Kind", "Sh", "false", {{"Sh", "true"}}, ASK(Is_Ship_Kind())),
      Row(92, "Is_Ship_Kind_2", "Sh", "false", {{"Sh", "true"}}, ASK(Is_Ship_Kind_2())),
      Row(93, "Is_Colonized", "Pl", "false", {{"Pl", "true"}}, ASK(Is_Colonized())),
      Row(94, "Can_Construct", Vehicles_And_Planets, "false", {{"Pl", "true"}},
          ASK(Can_Construct())),
      // The fixture's storm and asteroid field are recalculated already.
      Row(95, "Recalculate_Values", "Sh UG As Sm Pl", "unchanged", {}, ACT(Recalculate_Values())),
      Row(96, "Recalculate_Supplies", Vehicles, "unchanged", {}, ACT(Recalculate_Supplies())),
      Row(97, "Get_Sensor_Level", "Sh UG As Pl", "0", {{"Pl", "1"}, {"UG", "1"}, {"Sh", "1"}},
          ASK(Get_Sensor_Level())),
      Row(98, "Get_Sensor_Range", Vehicles_And_Planets, "3",
          {{"Pl", "4"}, {"UG", "1"}, {"Sh", "2"}}, ASK(Get_Sensor_Range())),
      Row(99, "Get_Concealment_Level", "Sh UG As Pl", "1", {}, ASK(Get_Concealment_Level())),
      // Empire 1 owns nothing and has not explored the system.
      Row(100, "Get_Visibility", "Sm", "1", {}, ASK(Get_Visibility(1))),
      Row(101, "Get_Alliance_Visibility", "", "1", {}, ASK(Get_Alliance_Visibility(1))),
      Row(102, "Get_Sector_Concealment_Level", "Sh UG As Sm Pl", "0", {{"As", "12"}, {"Sm", "7"}},
          ASK(Get_Sector_Concealment_Level())),
  };
}

// Mostly vehicle operations, and several texts here repeat numbers that other rows ask for one by
// one. The ship's "1/6" in row 176 joins the 1 of row 14 and the 6 of row 15, and its "40 / 50" in
// row 185 joins rows 32 and 33. When one of those values moves, its text row has to move with it.
std::vector<TRow> Rows_103_To_205() {
  return {
      Row(103, "Get_Vehicle_Picture_Number", Vehicles, "0", {}, ASK(Get_Vehicle_Picture_Number())),
      Row(104, "Get_Picture_Number", "Sh UG St As WP Sm Pl", "0",
          {{"St", "7"}, {"As", "10"}, {"WP", "8"}, {"Sm", "9"}, {"Pl", "12"}},
          ASK(Get_Picture_Number())),
      Row(105, "Get_Picture_Scale", "Sh UG St As WP Sm Pl", "0",
          {{"St", "4003"}, {"As", "2000"}, {"WP", "5002"}, {"Sm", "3004"}, {"Pl", "1002"}},
          ASK(Get_Picture_Scale())),
      Row(106, "Get_Picture_File", "Sh UG St As WP Sm Pl", "",
          {{"St", "star_a.bmp"},
           {"As", "rock_a.bmp"},
           {"WP", "warp_a.bmp"},
           {"Sm", "storm_a.bmp"},
           {"Pl", "planet_a.bmp"}},
          ASK(Get_Picture_File(1))),
      Row(107, "Get_Portrait_File", "Sh UG St As WP Sm Pl", "",
          {{"St", "star_b.bmp"},
           {"As", "rock_b.bmp"},
           {"WP", "warp_b.bmp"},
           {"Sm", "storm_b.bmp"},
           {"Pl", "planet_b.bmp"}},
          ASK(Get_Portrait_File(1))),
      Row(108, "Get_Planet_Picture_File_2", "Pl", "", {{"Pl", "ocean"}},
          ASK(Get_Planet_Picture_File_2())),
      Row(109, "Get_Planet_Picture_File_3", "Pl", "", {{"Pl", "shallows"}},
          ASK(Get_Planet_Picture_File_3())),
      Row(110, "Get_Crew_Race_Number", "Sh", "0", {{"Sh", "1"}}, ASK(Get_Crew_Race_Number())),
      Row(111, "Get_Crew_Race_Real", "Sh", "0", {{"Sh", "1"}}, ASK(Get_Crew_Race_Real())),
      Row(112, "Get_Five_Totals", Vehicles_And_Planets, "0 0 0 0 0 ", {},
          [](TSpace_Object& o) {
            // Five seeds of 9 that each kind has to overwrite, so "0 0 0 0 0 " proves five writes.
            // The vehicles and the planet override the operation but have nothing to add up on
            // this fixture.
            TFive_Reals totals{9, 9, 9, 9, 9};
            o.Get_Five_Totals(true, totals);
            return Answer(totals);
          }),
      Row(113, "Get_Launch_Values", "Sh", "0 0 0 0 0", {{"Sh", "3 100 10 0 1"}},
          [](TSpace_Object& o) {
            // Each of the three outputs starts at 9, so that an output left unwritten cannot pass
            // for the neutral 0.
            double speed = 9;
            TResource_Reals reals{9, 9, 9};
            std::uint8_t byte = 9;
            o.Get_Launch_Values(true, 1, speed, reals, byte);
            // Only one separate blank is needed because the array text ends in its own. For the
            // ship this joins "3", " ", "100 10 0 " and "1" into "3 100 10 0 1".
            return Answer(speed) + " " + Answer(reals) + Answer(byte);
          }),
      Row(114, "Can_Go_Dormant", Vehicles_And_Planets, "false", {}, ASK(Can_Go_Dormant())),
      Row(115, "Is_Dormant", Vehicles_And_Planets, "false", {}, ASK(Is_Dormant())),
      Row(116, "Go_Dormant", Vehicles_And_Planets, "unchanged", {{"Pl", "changed"}},
          ACT(Go_Dormant())),
      Row(117, "Wake_Up", Vehicles_And_Planets, "unchanged", {}, ACT(Wake_Up())),
      Row(118, "Clear_Refit_Done", "Sh", "unchanged", {{"Sh", "changed"}}, ACT(Clear_Refit_Done())),
      Row(119, "Set_Location", Vehicles, "2 100101", {},
          [](TSpace_Object& o) {
            // The one answer holds for every kind: after the call both fields have to carry the
            // new location, whether the base or a vehicle's override stored it. The fields are
            // read directly, so this does not depend on a getter.
            o.Set_Location(2, Sector_B, true);
            return Answer(std::int32_t(o.System)) + " " + Answer(o.Sector);
          }),
      Row(120, "Set_Previous_Location", Vehicles, "unchanged",
          {{"Sh", "changed"}, {"UG", "changed"}}, ACT(Set_Previous_Location(2, Sector_B))),
      Row(121, "Get_Previous_Location", Vehicles, "1 100100", {{"Sh", "0 0"}, {"UG", "0 0"}},
          [](TSpace_Object& o) {
            // The outputs start at 0, so the neutral "1 100100" can only have been written by the
            // operation. The ship and the unit group answer "0 0" instead, from the previous
            // location that row 120 shows them to store.
            std::int32_t system = 0, sector = 0;
            o.Get_Previous_Location(system, sector);
            return Answer(system) + " " + Answer(sector);
          }),
      Row(122, "Get_Resource_Production", Vehicles_And_Planets, "0 0 0 ", {},
          AMOUNTS(Get_Resource_Production)),
      Row(123, "Can_Build_1", Vehicles_And_Planets, "false", {{"Sh", "true"}, {"UG", "true"}},
          ASK(Can_Build_1())),
      Row(124, "Can_Build_2", Vehicles_And_Planets, "false",
          {{"Sh", "true"}, {"UG", "true"}, {"Pl", "true"}}, ASK(Can_Build_2())),
      Row(125, "Can_Build_3", Vehicles_And_Planets, "false", {{"Pl", "true"}}, ASK(Can_Build_3())),
      Row(126, "Can_Build_4", Vehicles_And_Planets, "false",
          {{"Sh", "true"}, {"UG", "true"}, {"Pl", "true"}}, ASK(Can_Build_4())),
      Row(127, "Get_Scrap_Value", Vehicles, "0 0 0 ", {}, AMOUNTS(Get_Scrap_Value)),
      Row(128, "Get_Reactivation_Cost", Vehicles, "0 0 0 ", {}, AMOUNTS(Get_Reactivation_Cost)),
      Row(129, "Is_Inactive", Vehicles, "false", {{"UG", "true"}}, ASK(Is_Inactive())),
      Row(130, "Set_Inactive", Vehicles, "unchanged", {{"Sh", "changed"}}, ACT(Set_Inactive(true))),
      Row(131, "Check_Order_Allowed_6", Vehicles, "false/",
          {{"Sh", "false/Lantern has nothing aboard that can carry out this order."},
           {"UG", "false/Swarm has no units able to carry out this order."}},
          CHECK(Check_Order_Allowed_6)),
      Row(132, "Check_Order_Allowed_7", Vehicles, "false/",
          {{"Sh",
            "false/Lantern has no vessel of your own in this sector that can carry out this "
            "order."},
           {"UG", "false/Swarm has no vessel in this sector to work with."}},
          CHECK(Check_Order_Allowed_7)),
      Row(133, "Set_Flagged", Vehicles_And_Planets, "unchanged", {{"Sh", "changed"}},
          ACT(Set_Flagged(0))),
      Row(134, "Get_Vehicle_Size_Number", Vehicles, "0", {{"Sh", "1"}},
          ASK(Get_Vehicle_Size_Number())),
      Row(135, "Set_Name", Vehicles_And_Planets, "unchanged",
          {{"Sh", "changed"}, {"UG", "changed"}, {"Pl", "changed"}}, ACT(Set_Name("Renamed"))),
      // A unit group without units falls to any hit.
      Row(136, "Apply_Damage", Vehicles_And_Planets, "false false", {{"Sh", "true false"}},
          [](TSpace_Object& o) {
            // The flag starts as true, so a neutral operation has to clear it as well as return
            // false. The answer gives the return value first and the flag second: the ship's "true
            // false" means that it returned true for this hit of 50 and left the flag cleared.
            bool hit = true;
            const bool destroyed = o.Apply_Damage(Damage_Hit(50), hit);
            return Answer(destroyed) + " " + Answer(hit);
          }),
      Row(137, "Damage_Cargo", "UG Pl", "false false", {},
          [](TSpace_Object& o) {
            // Passes null as the first argument, which the overrides of the unit group and the
            // planet have to accept. As in the row before, the true seed shows that the flag is
            // written even when nothing is destroyed.
            bool hit = true;
            const bool destroyed = o.Damage_Cargo(nullptr, Damage_Hit(50), hit);
            return Answer(destroyed) + " " + Answer(hit);
          }),
      Row(138, "Get_Component_Count_A", Vehicles, "0", {}, ASK(Get_Component_Count_A())),
      Row(139, "Get_Component_Count_B", Vehicles, "0", {}, ASK(Get_Component_Count_B())),
      Row(140, "Get_Stratagem_Record", "Sh Pl", "nil", {}, ASK(Get_Stratagem_Record(true))),
      Row(141, "Get_Stratagem_Name", "Sh Pl", "",
          {{"Sh", Text(Sec::DC_Dlg_Design_Create, 37)},
           {"Pl", Text(Sec::DC_Dlg_Design_Create, 37)}},
          ASK(Get_Stratagem_Name())),
      Row(142, "Get_Unit_Stratagem_Record", "UG", "nil", {},
          ASK(Get_Unit_Stratagem_Record(true, nullptr))),
      Row(143, "Get_Component_Real", Vehicles_And_Planets, "0", {}, ASK(Get_Component_Real(1))),
      Row(144, "Has_Movement_Left", Vehicles, "false", {{"Sh", "true"}}, ASK(Has_Movement_Left())),
      Row(145, "Use_Movement_Point", Vehicles, "unchanged", {{"Sh", "changed"}},
          ACT(Use_Movement_Point())),
      Row(146, "Restore_Movement", Vehicles, "unchanged", {{"Sh", "changed"}},
          ACT(Restore_Movement())),
      Row(147, "Add_Movement", Vehicles, "unchanged", {{"Sh", "changed"}, {"UG", "changed"}},
          ACT(Add_Movement(1))),
      // A quarter point of credit is no point yet.
      Row(148, "Has_Movement_Credit", "Sh UG Pl", "false", {}, ASK(Has_Movement_Credit(1))),
      Row(149, "Add_Phase_Credit", Vehicles, "unchanged", {{"Sh", "changed"}},
          [](TSpace_Object& o) {
            // The bound and the speed table are needed only to make the call; what the operation
            // writes into them is not part of the answer. They stand outside the inner lambda and
            // are captured by reference, so they outlive the call and both snapshots.
            std::int32_t bound = 0;
            TFleet_Speed_Table speeds;
            return Effect(o, [&] { o.Add_Phase_Credit(30, bound, speeds); });
          }),
      Row(150, "Add_Movement_Credit", Vehicles, "unchanged", {{"Sh", "changed"}, {"UG", "changed"}},
          ACT(Add_Movement_Credit(0.5))),
      Row(151, "Spend_Movement_Credit", Vehicles, "unchanged", {}, ACT(Spend_Movement_Credit())),
      Row(152, "Clear_Movement_Credit", Vehicles, "unchanged",
          {{"Sh", "changed"}, {"UG", "changed"}}, ACT(Clear_Movement_Credit())),
      Row(153, "Clear_Movement", Vehicles, "unchanged", {{"Sh", "changed"}}, ACT(Clear_Movement())),
      Row(154, "Reset_Movement", Vehicles, "unchanged", {{"Sh", "changed"}}, ACT(Reset_Movement())),
      Row(155, "Limit_Movement", Vehicles, "unchanged", {}, ACT(Limit_Movement(1))),
      Row(156, "Set_Movement_Left", Vehicles, "unchanged", {}, ACT(Set_Movement_Left(1, false))),
      Row(157, "Set_Design", "Sh", "unchanged", {{"Sh", "changed"}},
          ACT(Set_Design(0, false, false, false, false))),
      Row(158, "Initialise_New_Ship", "Sh", "unchanged", {{"Sh", "changed"}},
          ACT(Initialise_New_Ship(1, 0, true, 1, false, false))),
      Row(159, "Set_Owner_Value", Vehicles_And_Planets, "unchanged",
          {{"Sh", "changed"}, {"UG", "changed"}, {"Pl", "changed"}}, ACT(Set_Owner_Value(1))),
      Row(160, "Change_Owner", Vehicles_And_Planets, "unchanged",
          {{"Sh", "changed"}, {"UG", "changed"}, {"Pl", "changed"}}, ACT(Change_Owner(1))),
      Row(161, "Set_Fleet", Vehicles, "unchanged", {{"Sh", "changed"}, {"UG", "changed"}},
          ACT(Set_Fleet(0, 0, true, true, false))),
      Row(162, "Set_Fleet_Flag", Vehicles, "unchanged", {{"Sh", "changed"}, {"UG", "changed"}},
          ACT(Set_Fleet_Flag(0))),
      Row(163, "Set_Fleet_Value", Vehicles, "unchanged", {{"Sh", "changed"}, {"UG", "changed"}},
          ACT(Set_Fleet_Value(1))),
      Row(164, "Set_Warp_Transit_Type", Vehicles, "unchanged",
          {{"Sh", "changed"}, {"UG", "changed"}}, ACT(Set_Warp_Transit_Type(1))),
      Row(165, "Get_Fleet_Name", Vehicles, "", {{"Sh", "None"}, {"UG", "None"}},
          ASK(Get_Fleet_Name())),
      Row(166, "Get_Fleet_Role_Text", Vehicles, "", {}, ASK(Get_Fleet_Role_Text())),
      Row(167, "Get_Fleet_Status_Text", Vehicles, "", {}, ASK(Get_Fleet_Status_Text())),
      Row(168, "Get_Fleet_Flag_Text", Vehicles, "", {{"Sh", "Escort"}, {"UG", "Escort"}},
          ASK(Get_Fleet_Flag_Text())),
      Row(169, "Get_Vehicle_Size", "Sh", "nil", {{"Sh", "set"}}, ASK(Get_Vehicle_Size())),
      // No design of the ship's id exists.
      Row(170, "Get_Vehicle_Design", "Sh", "nil", {{"Sh", "set"}}, ASK(Get_Vehicle_Design())),
      Row(171, "Get_Design_Text_A", Vehicles, "false", {}, ASK(Get_Design_Text_A("Beam"))),
      Row(172, "Get_Design_Text_B", Vehicles, "0", {}, ASK(Get_Design_Text_B("Beam"))),
      Row(173, "Count_Components_A", Vehicles, "0", {}, ASK(Count_Components_A(7, true))),
      Row(174, "Count_Components_B", Vehicles, "0", {}, ASK(Count_Components_B(7, 1))),
      Row(175, "Get_State_Text", Vehicles, "", {{"Sh", "Active"}, {"UG", "Mothballed"}},
          ASK(Get_State_Text())),
      Row(176, "Get_Movement_Text", Vehicles, "", {{"Sh", "1/6"}, {"UG", "0/0"}},
          ASK(Get_Movement_Text())),
      Row(177, "Get_Vehicle_Size_Name", Vehicles_And_Planets, "",
          {{"Pl", "Unknown Size"}, {"UG", "1 Trooper"}, {"Sh", "Frigate"}},
          ASK(Get_Vehicle_Size_Name())),
      Row(178, "Get_Vehicle_Size_Text", Vehicles_And_Planets, "",
          {{"Pl", "Unknown Size"}, {"UG", "1 Trooper"}}, ASK(Get_Vehicle_Size_Text())),
      Row(179, "Get_Design_Name", "Sh", "", {{"Sh", "Warden"}}, ASK(Get_Design_Name())),
      Row(180, "Get_Design_Class_Text", "Sh", "", {}, ASK(Get_Design_Class_Text())),
      Row(181, "Get_Structure_Text", Vehicles, "", {{"Sh", "0/55"}, {"UG", "0/55"}},
          ASK(Get_Structure_Text())),
      Row(182, "Get_Experience_Text", Vehicles, "", {{"Sh", " (5)"}, {"UG", " (3)"}},
          ASK(Get_Experience_Text(1))),
      Row(183, "Get_Supplies_Text", Vehicles_And_Planets, "",
          {{"Pl", "Planetary Stores"}, {"Sh", "500/500"}, {"UG", "0/500"}},
          ASK(Get_Supplies_Text())),
      Row(184, "Get_Ordnance_Text", Vehicles_And_Planets, "",
          {{"Pl", "Planetary Stores"}, {"Sh", "50/50"}, {"UG", "0/50"}}, ASK(Get_Ordnance_Text())),
      Row(185, "Get_Crew_Text", "Sh", "", {{"Sh", "40 / 50"}}, ASK(Get_Crew_Text())),
      Row(186, "Fill_Order_Texts", Vehicles_And_Planets, "old;",
          {{"Sh", "old;" + Text(Sec::ShpOrder, 26) + ";"}}, FILL(Fill_Order_Texts)),
      Row(187, "Fill_Cargo_Texts", Vehicles_And_Planets, "old;",
          {{"Pl", "Colonists 300M;Trooper;"},
           {"Sh", "Supplies 500;Ordnance 50;"},
           {"UG", "Trooper;"}},
          FILL(Fill_Cargo_Texts)),
      Row(188, "Fill_Component_Texts_A", Vehicles, "old;",
          {{"Sh", "old;Plate;Core;"}, {"UG", "old;Plate;Core;"}}, FILL(Fill_Component_Texts_A)),
      Row(189, "Fill_Component_Texts_B", Vehicles, "old;", {{"Sh", "old;1;1;"}, {"UG", "old;1;1;"}},
          FILL(Fill_Component_Texts_B)),
      Row(190, "Fill_Component_Texts_C", Vehicles, "old;",
          {{"Sh", "old;0%;0%;"}, {"UG", "old;0%;0%;"}}, FILL(Fill_Component_Texts_C)),
      Row(191, "Get_Component_Count", Vehicles_And_Planets, "0",
          {{"Pl", "2"}, {"Sh", "2"}, {"UG", "2"}}, ASK(Get_Component_Count())),
      Row(192, "Get_Component", Vehicles_And_Planets, "nil",
          {{"Pl", "set"}, {"Sh", "set"}, {"UG", "set"}}, ASK(Get_Component(1))),
      Row(193, "Get_Component_Detail", "Sh", "nil", {}, ASK(Get_Component_Detail(1, 1))),
      Row(194, "Count_Design_Components", "Sh", "0", {}, ASK(Count_Design_Components(nullptr))),
      Row(195, "Get_Design_Component", "Sh", "nil", {}, ASK(Get_Design_Component(1, nullptr))),
      Row(196, "Add_Component_Damage", "Sh", "unchanged", {},
          ACT(Add_Component_Damage(1, 5, true))),
      Row(197, "Repair_Component", "Sh", "unchanged", {}, ACT(Repair_Component(1, 5, true))),
      Row(198, "Get_Total_Component_Damage", "Sh", "0", {}, ASK(Get_Total_Component_Damage())),
      Row(199, "Repair_Components", Vehicles, "false 10", {},
          [](TSpace_Object& o) {
            // The points are passed by reference, so the answer also shows what was spent. "false
            // 10" for every kind means that nothing was repaired and that the ten points are all
            // still there.
            double points = 10;
            const bool repaired = o.Repair_Components("", points);
            return Answer(repaired) + " " + Answer(points);
          }),
      Row(200, "Is_Disabled", Vehicles, "false", {}, ASK(Is_Disabled())),
      Row(201, "Repair_All_Components", "Sh", "unchanged", {{"Sh", "changed"}},
          ACT(Repair_All_Components())),
      Row(202, "Destroy_Components_A", "Sh", "unchanged", {}, ACT(Destroy_Components_A(7))),
      Row(203, "Destroy_Components_B", "Sh", "false", {}, ASK(Destroy_Components_B(7))),
      Row(204, "Destroy_Components_C", "Sh", "unchanged", {}, ACT(Destroy_Components_C(1))),
      Row(205, "Spare_Query_3", "", "0", {}, ASK(Spare_Query_3())),
  };
}

// The stores show how the fill in Make_Filled_Object decides which kinds need an entry. The ship
// and the unit group both have a capacity of 500 in row 221. Only the ship was filled, so it uses
// 500 in row 223 and its free space of 0 equals the neutral answer in row 222. The group is the
// reverse, with 500 free and 0 used.
std::vector<TRow> Rows_206_To_279() {
  return {
      Row(206, "Pass_Time", All, "unchanged", {{"Pl", "changed"}, {"Sh", "changed"}},
          ACT(Pass_Time(1, 1))),
      Row(207, "Get_Shield_Points", Vehicles_And_Planets, "0", {{"Pl", "8"}},
          ASK(Get_Shield_Points())),
      Row(208, "Set_Shield_Points", Vehicles_And_Planets, "unchanged",
          {{"Sh", "changed"}, {"UG", "changed"}, {"Pl", "changed"}}, ACT(Set_Shield_Points(1))),
      Row(209, "Get_Maximum_Shield_Points", Vehicles_And_Planets, "0", {{"Sh", "30"}, {"Pl", "20"}},
          ASK(Get_Maximum_Shield_Points())),
      Row(210, "Get_Shield_Regeneration", Vehicles_And_Planets, "0", {},
          ASK(Get_Shield_Regeneration())),
      Row(211, "Get_Armor_Level", Vehicles_And_Planets, "0", {}, ASK(Get_Armor_Level())),
      // Never overridden: the base sets the shields through the kinds' own setter.
      Row(212, "Restore_Shields", "", "unchanged", {{"Sh", "changed"}, {"Pl", "changed"}},
          ACT(Restore_Shields())),
      Row(213, "Get_Repair_Rate", "Sh", "0", {}, ASK(Get_Repair_Rate())),
      Row(214, "Repair_With_Points", "Sh", "10", {{"Sh", "0"}},
          [](TSpace_Object& o) {
            // The points left over are the whole answer. The base leaves the ten untouched, while
            // the ship takes them all and ends at 0, unlike Repair_Components in row 199, which
            // hands them back.
            double points = 10;
            o.Repair_With_Points(points);
            return Answer(points);
          }),
      Row(215, "Fill_Modifier_Texts", "Sh Pl", "old;",
          {{"Pl", "old;Population mood lowers production (-100%);"}}, FILL(Fill_Modifier_Texts)),
      Row(216, "Fill_Modifier_And_Ability_Texts", "Sh Pl", "old;",
          {{"Pl", "old;Population mood lowers production (-100%);Same words;;"},
           {"Sh",
            "old;Same words;Same words;Same words;Same words;Same words;Same words;Same words;Same "
            "words;;"}},
          FILL(Fill_Modifier_And_Ability_Texts)),
      Row(217, "Fill_Cargo_Texts_A", "Pl", "old;", {{"Pl", ""}}, FILL(Fill_Cargo_Texts_A)),
      Row(218, "Fill_Cargo_Texts_B", "Pl", "old;", {{"Pl", "300M;"}}, FILL(Fill_Cargo_Texts_B)),
      Row(219, "Fill_Mood_Texts", "Pl", "old;", {{"Pl", "old;Rioting;"}}, FILL(Fill_Mood_Texts)),
      Row(220, "Fill_Growth_Texts", "Pl", "old;", {{"Pl", "old;0\211;"}}, FILL(Fill_Growth_Texts)),
      Row(221, "Get_Cargo_Capacity_By_Kind", Vehicles_And_Planets, "0",
          {{"Sh", "500"}, {"UG", "500"}}, ASK(Get_Cargo_Capacity_By_Kind(4))),
      Row(222, "Get_Cargo_Free_By_Kind", Vehicles_And_Planets, "0", {{"UG", "500"}},
          ASK(Get_Cargo_Free_By_Kind(4))),
      Row(223, "Get_Cargo_Used_By_Kind", Vehicles_And_Planets, "0", {{"Sh", "500"}},
          ASK(Get_Cargo_Used_By_Kind(4))),
      Row(224, "Get_Unit_Space_Text", Vehicles_And_Planets, "",
          {{"Pl", "0K / 0K"}, {"Sh", "0K / 0K"}, {"UG", "0K"}}, ASK(Get_Unit_Space_Text())),
      Row(225, "Get_Facility_Space_Text", Vehicles_And_Planets, "",
          {{"Pl", "0K / 0K"}, {"Sh", "0 / 0"}, {"UG", "0 / 0"}}, ASK(Get_Facility_Space_Text())),
      Row(226, "Get_Population_Text", "Pl", "", {{"Pl", "300M / 0M"}}, ASK(Get_Population_Text())),
      Row(227, "Get_Population_Capacity_Text", "Pl", "", {{"Pl", "300K / 0K"}},
          ASK(Get_Population_Capacity_Text())),
      Row(228, "Get_Maximum_Population", "Pl", "0", {}, ASK(Get_Maximum_Population())),
      Row(229, "Get_Population", "Pl", "0", {{"Pl", "300"}}, ASK(Get_Population())),
      Row(230, "Fill_Colony_Texts", "Pl", "old;", {{"Pl", ""}}, FILL(Fill_Colony_Texts)),
      Row(231, "Clear_New_State", Vehicles, "unchanged", {}, ACT(Clear_New_State())),
      Row(232, "Update_At_Location", Vehicles, "unchanged", {}, ACT(Update_At_Location())),
      Row(233, "Transfer_Supplies", Vehicles, "unchanged", {}, ACT(Transfer_Supplies())),
      Row(234, "Get_Supply_Flag", Vehicles, "0", {}, ASK(Get_Supply_Flag())),
      Row(235, "Fill_Supplies", Vehicles_And_Planets, "unchanged", {}, ACT(Fill_Supplies())),
      Row(236, "Get_Transferable_Supplies", Vehicles_And_Planets, "0", {},
          ASK(Get_Transferable_Supplies())),
      Row(237, "Get_Supply_Generation", Vehicles_And_Planets, "0", {},
          ASK(Get_Supply_Generation())),
      Row(238, "Refill_Supplies", Vehicles_And_Planets, "unchanged", {},
          ACT(Refill_Supplies(0, 1))),
      Row(239, "Use_Supplies", Vehicles, "unchanged", {}, ACT(Use_Supplies())),
      Row(240, "Use_Supplies_For_Movement", Vehicles, "unchanged", {},
          ACT(Use_Supplies_For_Movement(1))),
      Row(241, "Is_Low_On_Supplies", Vehicles, "false", {{"Sh", "true"}},
          ASK(Is_Low_On_Supplies())),
      Row(242, "Has_No_Supplies", Vehicles, "false", {}, ASK(Has_No_Supplies())),
      Row(243, "Get_Supply_Use", Vehicles, "0", {}, ASK(Get_Supply_Use())),
      Row(244, "Add_Supplies", Vehicles_And_Planets, "unchanged", {},
          ACT(Add_Supplies(true, 0, 5))),
      Row(245, "Get_Supply_Use_By_Kind", Vehicles, "0", {}, ASK(Get_Supply_Use_By_Kind(124))),
      Row(246, "Is_Dead_From_Zero_Supplies", "", "false", {}, ASK(Is_Dead_From_Zero_Supplies())),
      Row(247, "Get_Ordnance_Flag", Vehicles, "0", {}, ASK(Get_Ordnance_Flag())),
      Row(248, "Fill_Ordnance", Vehicles_And_Planets, "unchanged", {}, ACT(Fill_Ordnance())),
      Row(249, "Get_Transferable_Ordnance", Vehicles_And_Planets, "0", {},
          ASK(Get_Transferable_Ordnance())),
      Row(250, "Get_Ordnance_Generation", Vehicles_And_Planets, "0", {},
          ASK(Get_Ordnance_Generation())),
      Row(251, "Refill_Ordnance", Vehicles_And_Planets, "unchanged", {},
          ACT(Refill_Ordnance(0, 1))),
      Row(252, "Get_Ordnance_Use", Vehicles, "0", {}, ASK(Get_Ordnance_Use())),
      Row(253, "Add_Ordnance", Vehicles_And_Planets, "unchanged", {},
          ACT(Add_Ordnance(true, 0, 5))),
      Row(254, "Set_Crew_Race", "Sh", "unchanged", {{"Sh", "changed"}}, ACT(Set_Crew_Race(1))),
      Row(255, "Use_Crew", "Sh", "unchanged", {{"Sh", "changed"}}, ACT(Use_Crew(1))),
      Row(256, "Set_Crew_Values", "Sh", "unchanged", {{"Sh", "changed"}},
          ACT(Set_Crew_Values(1, 5))),
      Row(257, "Gain_Experience", Vehicles, "unchanged", {}, ACT(Gain_Experience(3, true, 10))),
      Row(258, "Add_Experience", Vehicles, "unchanged", {{"Sh", "changed"}, {"UG", "changed"}},
          ACT(Add_Experience(10))),
      Row(259, "Get_Resource_Store_1", Vehicles_And_Planets, "0", {{"Pl", "30"}},
          ASK(Get_Resource_Store_1())),
      Row(260, "Get_Resource_Store_2", Vehicles_And_Planets, "0", {{"Pl", "-200"}},
          ASK(Get_Resource_Store_2())),
      Row(261, "Get_Resource_Store_3", Vehicles_And_Planets, "0", {}, ASK(Get_Resource_Store_3())),
      Row(262, "Get_Ability_76_Amount", Vehicles, "0", {{"Sh", "1"}, {"UG", "1"}},
          ASK(Get_Ability_76_Amount())),
      Row(263, "Get_Design_Text_C", Vehicles, "", {{"Sh", "Warden Type"}},
          ASK(Get_Design_Text_C())),
      Row(264, "Get_Combat_Strength", Vehicles_And_Planets, "0", {}, ASK(Get_Combat_Strength(1))),
      Row(265, "Get_Maintenance_Cost", Vehicles_And_Planets, "0 0 0 ", {},
          AMOUNTS(Get_Maintenance_Cost)),
      Row(266, "Get_Design_Cost", Vehicles, "0 0 0 ", {}, AMOUNTS(Get_Design_Cost)),
      Row(267, "Check_Refit", Vehicles, "false/",
          {{"Sh", "false/There is nothing to refit:  costs nothing over the present design."}},
          [](TSpace_Object& o) {
            // Design 1 is one of the default designs that SetUp adds as fillers, without a name.
            // That is why the expected reason has two blanks in a row after the colon: the name
            // would stand between them.
            return Check([&](std::string& reason) { return o.Check_Refit(1, reason); });
          }),
      Row(268, "Perform_Refit", Vehicles, "unchanged", {{"Sh", "changed"}}, ACT(Perform_Refit(1))),
      Row(269, "Get_Empire_Value_A", Vehicles_And_Planets, "0", {}, ASK(Get_Empire_Value_A())),
      Row(270, "Get_Empire_Value_B", Vehicles_And_Planets, "false", {}, ASK(Get_Empire_Value_B(1))),
      Row(271, "Get_Empire_Value_C", Vehicles_And_Planets, "false", {}, ASK(Get_Empire_Value_C())),
      Row(272, "Get_Combat_Value_A", Vehicles, "0", {}, ASK(Get_Combat_Value_A())),
      Row(273, "Get_Combat_Value_B", Vehicles, "0", {}, ASK(Get_Combat_Value_B())),
      Row(274, "Get_Analysable_Technologies", Vehicles, "0 0", {},
          [](TSpace_Object& o) {
            // Both lists start empty and only their lengths are compared, so "0 0" states that the
            // operation adds no area and no level for any kind.
            TLongintList areas, levels;
            o.Get_Analysable_Technologies(areas, levels);
            return Answer(areas.Count()) + " " + Answer(levels.Count());
          }),
      Row(275, "Get_Analysis_Text", Vehicles, "", {{"Sh", "None"}, {"UG", "None"}},
          ASK(Get_Analysis_Text(1))),
      Row(276, "Spare_Query_4", "", "0", {}, ASK(Spare_Query_4())),
      Row(277, "Get_Extraction_Rates", Vehicles, "0 0 0 ", {},
          [](TSpace_Object& o) {
            // Written out because the rates are a TResource_Reals, while AMOUNTS passes a
            // TResource_Amounts. The seeds of 9 do the same work as there.
            TResource_Reals rates{9, 9, 9};
            o.Get_Extraction_Rates(rates);
            return Answer(rates);
          }),
      Row(278, "Clear_Changed_Flag", Vehicles_And_Planets, "unchanged",
          {{"Sh", "changed"}, {"UG", "changed"}, {"Pl", "changed"}}, ACT(Clear_Changed_Flag())),
      Row(279, "Set_Ship_Byte", "Sh", "unchanged", {{"Sh", "changed"}}, ACT(Set_Ship_Byte(0))),
  };
}

// Most of these operations belong to a single kind, so the other seven calls of each row test the
// neutral answer. The starting values decide whether a planet counts as "changed": its conditions
// are 0.7 in row 36, so setting them to 1.0 in row 317 makes a difference, and its first resource
// value is 0 in row 35, so adding 5 in row 314 does too.
std::vector<TRow> Rows_280_To_345() {
  return {
      Row(280, "Set_Planet_Values", "Pl", "unchanged", {{"Pl", "changed"}},
          ACT(Set_Planet_Values(1, "Nev", 1, 2, 3, 1.0f, 1.5, 2, 3))),
      Row(281, "Remove_Colony", "Pl", "unchanged", {{"Pl", "changed"}}, ACT(Remove_Colony())),
      Row(282, "Set_Colony", "Pl", "unchanged", {{"Pl", "changed"}},
          [](TSpace_Object& o) {
            // The colony is taken from a second planet, which is local to this lambda. It stays
            // alive until Effect has made its second snapshot, so whatever the operation or
            // State_Of reads from the colony is still there.
            TPlanet other;
            const TPlanet_Owner& colony = other.Colonize(3);
            return Effect(o, [&] { o.Set_Colony(colony); });
          }),
      Row(283, "Set_Stellar_Type", "As Pl", "unchanged", {{"As", "changed"}, {"Pl", "changed"}},
          ACT(Set_Stellar_Type(Storm_Type))),
      Row(284, "Get_Stellar_Type", "St As WP Sm Co Pl", "0",
          {{"St", "1"}, {"As", "4"}, {"WP", "2"}, {"Sm", "3"}, {"Co", "5"}, {"Pl", "6"}},
          ASK(Get_Stellar_Type())),
      Row(285, "Set_Resource_Value", "As Pl", "unchanged", {{"As", "changed"}, {"Pl", "changed"}},
          ACT(Set_Resource_Value(1, 30))),
      Row(286, "Get_Planet_Total", "Pl", "0", {}, ASK(Get_Planet_Total())),
      Row(287, "Fill_Planet_Ability_Texts", "Pl", "old;", {{"Pl", ""}},
          FILL(Fill_Planet_Ability_Texts)),
      Row(288, "Is_Domed", "Pl", "false", {}, ASK(Is_Domed())),
      Row(289, "Get_Planet_Text_1", "Pl", "", {{"Pl", "Planet Vell"}}, ASK(Get_Planet_Text_1())),
      Row(290, "Planet_Test_1", "Pl", "false", {}, ASK(Planet_Test_1(1))),
      Row(291, "Get_Resource_Value_Text", "Pl", "", {{"Pl", "0%"}},
          ASK(Get_Resource_Value_Text(1))),
      Row(292, "Get_Conditions_Text", "Pl", "", {{"Pl", "Poor"}}, ASK(Get_Conditions_Text(true))),
      Row(293, "Get_Display_Colour", "Pl", "16777215", {}, ASK(Get_Display_Colour())),
      Row(294, "Get_Physical_Value_3_Text", "Pl", "", {{"Pl", "0 km"}},
          ASK(Get_Physical_Value_3_Text())),
      Row(295, "Get_Physical_Value_1_Text", "Pl", "", {{"Pl", " 0.00g"}},
          ASK(Get_Physical_Value_1_Text())),
      Row(296, "Get_Physical_Value_2_Text", "Pl", "", {{"Pl", "0K"}},
          ASK(Get_Physical_Value_2_Text())),
      Row(297, "Get_Physical_Value_3", "Pl", "0", {}, ASK(Get_Physical_Value_3())),
      Row(298, "Get_Physical_Value_1", "Pl", "0", {}, ASK(Get_Physical_Value_1())),
      Row(299, "Get_Physical_Value_2", "Pl", "0", {}, ASK(Get_Physical_Value_2())),
      Row(300, "Get_Atmosphere", "Pl", "0", {{"Pl", "3"}}, ASK(Get_Atmosphere())),
      Row(301, "Get_Atmosphere_Name", "Pl", "", {}, ASK(Get_Atmosphere_Name())),
      Row(302, "Get_Planet_Physical_Type_Name", "Pl", "", {}, ASK(Get_Planet_Physical_Type_Name())),
      Row(303, "Get_Planet_Size_Name", "Pl", "", {}, ASK(Get_Planet_Size_Name())),
      Row(304, "Get_Facility_Count_Text", "Pl", "", {{"Pl", "0K / 0K"}},
          ASK(Get_Facility_Count_Text())),
      Row(305, "Get_Unit_Count_Text", "Pl", "", {{"Pl", "55K / 55K"}}, ASK(Get_Unit_Count_Text())),
      Row(306, "Apply_Plague", "Pl", "unchanged", {}, ACT(Apply_Plague())),
      Row(307, "Get_Conditions_Growth_Modifier", "Pl", "0", {{"Pl", "-2"}},
          ASK(Get_Conditions_Growth_Modifier())),
      Row(308, "Get_Conditions_Migration_Modifier", "Pl", "0", {{"Pl", "1"}},
          ASK(Get_Conditions_Migration_Modifier())),
      Row(309, "Get_Conditions_Loyalty_Modifier", "Pl", "0", {},
          ASK(Get_Conditions_Loyalty_Modifier())),
      Row(310, "Update_Planet_Per_Turn", "Pl", "unchanged", {}, ACT(Update_Planet_Per_Turn())),
      Row(311, "Scale_Conditions", "Pl", "unchanged", {{"Pl", "changed"}},
          ACT(Scale_Conditions(50, false))),
      Row(312, "Scale_Resource_Values", "Pl", "unchanged", {},
          ACT(Scale_Resource_Values(50, false))),
      Row(313, "Add_Conditions", "Pl", "unchanged", {{"Pl", "changed"}},
          ACT(Add_Conditions(false, 0.1f))),
      Row(314, "Add_Resource_Value", "Pl", "unchanged", {{"Pl", "changed"}},
          ACT(Add_Resource_Value(1, false, 5))),
      Row(315, "Remove_Colony_If_Empty", "Pl", "unchanged", {}, ACT(Remove_Colony_If_Empty())),
      Row(316, "Transfer_Colony", "Pl", "unchanged", {{"Pl", "changed"}},
          ACT(Transfer_Colony(1, false))),
      Row(317, "Set_Conditions", "Pl", "unchanged", {{"Pl", "changed"}},
          ACT(Set_Conditions(false, 1.0f))),
      Row(318, "Deplete_Resources", "Pl", "unchanged", {}, ACT(Deplete_Resources(false))),
      Row(319, "Get_Colony_Value_B", "Pl", "false", {}, ASK(Get_Colony_Value_B())),
      Row(320, "Set_Asteroid_Values", "As", "unchanged", {{"As", "changed"}},
          ACT(Set_Asteroid_Values(Rock_Type, "Scree", 1, 2, 3))),
      Row(321, "Get_Asteroid_Text_1", "As", "", {{"As", "Dense rocks"}},
          ASK(Get_Asteroid_Text_1())),
      Row(322, "Get_Asteroid_Size_Name", "As", "", {{"As", Text(Sec::SectorTypeConstants, 13)}},
          ASK(Get_Asteroid_Size_Name())),
      Row(323, "Get_Asteroid_Concealment_Text", "As", "", {{"As", Text(Sec::SpaceObject_Storm, 5)}},
          ASK(Get_Asteroid_Concealment_Text())),
      Row(324, "Get_Asteroid_Text_2", "As", "", {{"As", "40%"}}, ASK(Get_Asteroid_Text_2(1))),
      Row(325, "Set_Star_Values", "St", "unchanged", {{"St", "changed"}},
          ACT(Set_Star_Values(Star_Type, "Nova"))),
      Row(326, "Get_Star_Size_Name", "St", "", {{"St", Text(Sec::SectorTypeConstants, 11)}},
          ASK(Get_Star_Size_Name())),
      Row(327, "Get_Star_Property_1_Name", "St", "", {{"St", Text(Sec::SectorTypeConstants, 15)}},
          ASK(Get_Star_Property_1_Name())),
      Row(328, "Get_Star_Property_2_Name", "St", "", {{"St", Text(Sec::SectorTypeConstants, 22)}},
          ASK(Get_Star_Property_2_Name())),
      Row(329, "Get_Star_Property_3_Name", "St", "", {{"St", Text(Sec::SectorTypeConstants, 25)}},
          ASK(Get_Star_Property_3_Name())),
      Row(330, "Get_Star_Text", "St", "", {{"St", Text(Sec::SpaceObject_Star, 1)}},
          ASK(Get_Star_Text())),
      Row(331, "Set_Storm_Type", "Sm", "unchanged", {{"Sm", "changed"}},
          ACT(Set_Storm_Type(Star_Type))),
      Row(332, "Get_Storm_Size_Name", "Sm", "", {{"Sm", Text(Sec::SectorTypeConstants, 12)}},
          ASK(Get_Storm_Size_Name())),
      Row(333, "Get_Storm_Concealment_Text", "Sm", "", {{"Sm", Text(Sec::SpaceObject_Storm, 4)}},
          ASK(Get_Storm_Concealment_Text())),
      Row(334, "Set_Warp_Point_Values", "WP", "unchanged", {{"WP", "changed"}},
          ACT(Set_Warp_Point_Values(Warp_Type, 1, Sector_B))),
      Row(335, "Set_Warp_Destination", "WP", "unchanged", {{"WP", "changed"}},
          ACT(Set_Warp_Destination(1, Sector_B))),
      Row(336, "Get_Warp_Destination_System", "WP", "0", {{"WP", "2"}},
          ASK(Get_Warp_Destination_System())),
      Row(337, "Get_Warp_Destination_Sector", "WP", "0", {{"WP", "101100"}},
          ASK(Get_Warp_Destination_Sector())),
      Row(338, "Get_Warp_Destination_Text", "WP", "", {{"WP", "Corvane"}},
          ASK(Get_Warp_Destination_Text())),
      Row(339, "Get_Warp_Point_Size_Name", "WP", "", {{"WP", Text(Sec::SectorTypeConstants, 10)}},
          ASK(Get_Warp_Point_Size_Name())),
      Row(340, "Get_Warp_Point_Flag_Text", "WP", "", {{"WP", Text(Sec::SpaceObject_WarpPoint, 4)}},
          ASK(Get_Warp_Point_Flag_Text())),
      Row(341, "Get_Warp_Point_Value_Text", "WP", "",
          {{"WP", Real_To_Short_Text(100000) + " " + Text(Sec::SpaceObject_WarpPoint, 5)}},
          ASK(Get_Warp_Point_Value_Text())),
      Row(342, "Set_Comet_Type", "Co", "unchanged", {{"Co", "changed"}},
          ACT(Set_Comet_Type(Star_Type))),
      Row(343, "Set_Unit_Values", "UG", "unchanged", {{"UG", "changed"}},
          ACT(Set_Unit_Values(1, 3))),
      Row(344, "Get_Unit_Type", "UG", "0", {{"UG", "2"}}, ASK(Get_Unit_Type())),
      Row(345, "Get_Launch_Capabilities", "Sh Pl", "0 0 0 0",
          {{"Pl", "2 3 3 3"}, {"Sh", "2 3 3 3"}},
          [](TSpace_Object& o) {
            // Each list starts with one entry, so the neutral operation has to empty all three to
            // reach a size of 0. The contents are not compared, only the returned number and the
            // three sizes.
            TCan_Launch_Unit_Type_Array can_launch{true};
            TTime_Per_Units_Launch_Array times{1};
            TNum_Units_Per_Launch_Group sizes{1};
            const std::int32_t result = o.Get_Launch_Capabilities(can_launch, times, sizes);
            // SetUp adds two unit types. With them the ship and the planet return 2 and lists of
            // three entries each, hence "2 3 3 3". A further unit type in the fixture would have
            // to be followed up here.
            return Answer(result) + " " + Answer(can_launch.size()) + " " + Answer(times.size()) +
                   " " + Answer(sizes.size());
          }),
  };
}

// Splits the text at blanks and compares whole words, so a name is not found as part of a longer
// one. An empty text has no words and gives false.
bool Lists(const char* kinds, const std::string& kind) {
  std::istringstream words(kinds);
  std::string word;
  while (words >> word)
    if (word == kind) return true;
  return false;
}

// The objects of the fixture with what their kinds' own answers stand on:
// the ship's design 9 (a hull of two components, one of them armour, with
// stores, which the ship has filled, sensors, crew quarters, life support,
// shields and launch bays), the group's units of design 8 (unit type
// 2, which lays mines, warps, takes the second kind of order, fights and
// carries troops) and the planet's type with its people.
class Space_Object_Operations : public TSpace_Object_Test {
 protected:
  // Builds in order of dependence: the base fixture comes first because the helpers add to lists,
  // such as Formula_List, that this class does not create. Components and sizes come next, then
  // the designs that name both by number, and the objects are made only later, by the tests.
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    Add_Components();
    Add_Sizes();
    Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
    // The order fixes the numbers: Trooper is added second and so is the unit type 2 that row 344
    // expects of the group.
    for (const char* name : {"Fighter", "Trooper"}) Vehicle_Unit_Types->Add_Type(name);
    // Only Trooper gets capabilities, and it is addressed by name, so it must have been added
    // before this loop. Fighter stays without any and serves to move Trooper to the second place.
    for (int capability : {1, 12, 14, 15, 17, 19, 32})
      Vehicle_Unit_Types->Set_Capability("Trooper", capability);
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    // Seven default designs fill the numbers 1 to 7, so that the next two added become 8 and 9,
    // the numbers that the fixture's units and ship refer to. A different count would make both
    // point at other designs.
    for (int n = 1; n <= 7; ++n)
      Vehicle_Design_List->Add_Design(std::make_unique<TVehicle_Design>());
    // Trooper has to come before Warden, since the number of a design follows from the order of
    // adding: 8 for the units of empire 3 on size 2, then 9 for the ship of empire 2 on size 1.
    Add_Design(3, 2, "Trooper");
    Add_Design(2, 1, "Warden");
    // This type has to be added last. The next statement reaches it through back(), and
    // Make_Filled_Object gives the planet the type whose number equals Stellar_Object_Type_Count,
    // which is the 6 of row 284.
    Add_Type(Stellar_Kind::Planet, 1.5f, 12, "planet", "Ocean Planet", 1, 0);
    // The first five details come back one by one in the rows: size 2 in row 40, physical type 1
    // in row 39, atmosphere 3 in row 38, and the picture names "ocean" and "shallows" in rows 108
    // and 109.
    Stellar_Object_Types.back()->Planet_Details =
        std::make_unique<TStellar_Object_Type_Planet_Details>(
            TStellar_Object_Type_Planet_Details{2, 1, 3, "ocean", "shallows", 0, 0, 0});
  }
  void TearDown() override {
    // Releases in the reverse of the order of building, designs first, as they refer to sizes and
    // components by number, and the base fixture last. These lists are shared outside the fixture
    // object, so anything left in them would still be there for the next test.
    Vehicle_Design_List.reset();
    Free_Vehicle_Unit_Types();
    Free_Vehicle_Sizes();
    // Component_Count has to be back at 0 before the next SetUp: Add_Components names its first
    // component by that count and would otherwise call both of them "Core".
    Free_Components();
    TSpace_Object_Test::TearDown();
  }

  // Adds component 1, "Plate", with structure 40 and space 10, then component 2, "Core", with
  // structure 15 and space 20. Designs refer to the two by these numbers, and the component texts
  // of row 188 list the names in this order.
  static void Add_Components() {
    for (const auto& [structure, space] : {std::pair{"40", "10"}, std::pair{"15", "20"}}) {
      auto component = std::make_unique<TShip_Component>();
      // Looks at the count before it is raised at the end of the pass, so it is 0 for the first
      // component and 1 for the second.
      component->Name = Component_Count == 0 ? "Plate" : "Core";
      // A component holds only the number of its formula, so the text has to be entered in
      // Formula_List first, and the list has to be there for as long as the component is used.
      component->Tonnage_Structure_Formula = Formula_List->Add_Unnamed(structure);
      component->Tonnage_Space_Taken_Formula = Formula_List->Add_Unnamed(space);
      Components.push_back(std::move(component));
      // The count is kept apart from the vector and has to rise with each component pushed, or the
      // two would disagree about how many there are.
      ++Component_Count;
    }
  }
  static void Add_Sizes() {
    for (std::uint8_t type : {1, 9}) {
      auto size = std::make_unique<TVehicle_Size>();
      // Read before the push, so the index is the position the size is about to take: 0 for
      // Frigate and 1 for Squad. The designs count from one instead and name the same sizes as 1
      // and 2.
      size->Index = static_cast<std::uint16_t>(Vehicle_Sizes.size());
      size->Name = type == 1 ? "Frigate" : "Squad";
      size->Vehicle_Type = type;
      size->Divisor = 100;
      size->Movement_Set_1 = {0.5f, {{{100, 0.5f, 30}, {10, 0.1f, 5}, {0, 0, 0}}}, true};
      Vehicle_Sizes.push_back(std::move(size));
    }
    // Set by hand and not derived from the loop, so it has to be raised together with the list of
    // types above when a size is added.
    Vehicle_Size_Count = 2;
  }
  // A design of the owner on the size: a plate of armour and a core, stores
  // of supplies and ordnance, sensors and launch bays for troopers.
  static void Add_Design(std::uint16_t owner, std::uint16_t size, const std::string& name) {
    // Both designs get the same abilities and components, so the ship and the unit group share
    // several answers, such as the structure of 55 and the capacity of 500. They differ in owner,
    // size and name.
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = owner;
    design->Name = name;
    // This text, and not the name, is what the count in the second test collects: "Warden Type"
    // and "Trooper Type". Row 263 asks the ship for it as well.
    design->AI_Design_Type = name + " Type";
    design->Vehicle_Size_Id = size;
    design->Vehicle_Size_Level = 1;
    // The first entry spells out std::pair because it sets the element type for the whole list;
    // the plain braces after it rely on that. The amounts are texts since they are entered as
    // formulas. The 500 is the figure that the supply rows 16 and 17 expect.
    for (const auto& [type, amount] : {std::pair{174, "500"},
                                       {81, "50"},
                                       {72, "600"},
                                       {66, "1"},
                                       {143, "2"},
                                       {184, "2"},
                                       {46, "50"},
                                       {62, "60"}})
      design->Get_Inherent_Abilities().Add_Ability(Ability(std::uint16_t(type), amount));
    // Built field by field because it carries three formulas of its own, where the helper used in
    // the loop takes a single amount.
    design->Get_Inherent_Abilities().Add_Ability({145, "", 1, Formula_List->Add_Unnamed("1"),
                                                  Formula_List->Add_Unnamed("1"),
                                                  Formula_List->Add_Unnamed("30")});
    // Gives each design one of either component, placed at different first coordinates, 1 and 2.
    // Row 191 counts these two. The record is made anew in each pass and is gone at its end, so
    // the design has to hold a copy.
    for (std::int32_t component = 1; component <= 2; ++component) {
      TVehicle_Comp_Rec record;
      record.Setup(component, 1, design.get(), owner, 0, 0,
                   TComp_Placement{std::uint8_t(component), 0, 0, 0, 0});
      design->Get_Components().Add_Component_Copy(record);
    }
    // Comes last because the records above are set up with design.get(). Moving the unique_ptr
    // hands over ownership without moving the design itself, so that address stays valid; the
    // local pointer is null afterwards.
    Vehicle_Design_List->Add_Design(std::move(design));
  }
  // The fixture's object of the kind with its design, units or type.
  static std::unique_ptr<TSpace_Object> Make_Filled_Object(std::uint8_t kind) {
    // Starts from the plain object of the base fixture and adds what that kind needs for answers
    // of its own. The other kinds pass through with only the recalculation. The caller owns the
    // result.
    std::unique_ptr<TSpace_Object> object = Make_Object(kind);
    if (kind == Space_Object_Kind::Ship) {
      // Fills the ship up to the capacity of its design, so supplies and capacity are equal: 500
      // in rows 16 and 17, "500/500" in row 183. The unit group is left empty on purpose of
      // contrast, at "0/500".
      object->Fill_Supplies();
      object->Fill_Ordnance();
    }
    // One unit of design 8 gives the group its type, structure and size text, as in the "1
    // Trooper" of row 177.
    if (kind == Space_Object_Kind::Unit_Group) object->Get_Cargo()->Add_Unit(3, 9, 8, true, false);
    if (kind == Space_Object_Kind::Planet) {
      // The number of the last type equals the count because types are numbered from one, so this
      // picks the planet type that SetUp added at the end.
      object->Set_Stellar_Type(static_cast<std::uint16_t>(Stellar_Object_Type_Count));
      // The 300 people return as the population of 300 in row 229 and in the texts of rows 187,
      // 218, 226 and 227.
      object->Get_Cargo()->Add_Population(2, 1, 300, 10, 80, false);
      // The same trooper that the group carries. It gives the planet unit texts and components,
      // and it is the carried unit that the second test counts for empire 2.
      object->Get_Cargo()->Add_Unit(3, 9, 8, true, false);
    }
    // Has to follow the changes above so that the derived values take in the new cargo, stores and
    // type. It is also why a second Recalculate_Values changes nothing in row 95.
    object->Recalculate_Values();
    return object;
  }
};

// Each kind answers every operation: its own answer where its class
// overrides the operation, the neutral answer everywhere else.
TEST_F(Space_Object_Operations, EveryKindAnswersEveryOperation) {
  std::vector<TRow> rows;
  // The braces hold pointers to the four functions, listed by rising row numbers. Each call
  // returns a temporary vector that lives for the whole inner loop, so its rows can be moved out
  // rather than copied.
  for (auto part : {Rows_1_To_102, Rows_103_To_205, Rows_206_To_279, Rows_280_To_345})
    for (TRow& row : part()) rows.push_back(std::move(row));
  // The parts add up as 102 + 103 + 74 + 66 = 345. An assertion stops the test at once, since with
  // a row too few or too many the numbers checked next could not all fit.
  ASSERT_EQ(rows.size(), 345u);
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const TRow& row = rows[n];
    // Ties each row to its place, so a doubled, swapped or skipped number is reported with its
    // name before any answers are compared.
    ASSERT_EQ(row.Number, static_cast<int>(n + 1)) << row.Name;
    // Kinds start at 1; entry 0 of Kind_Names is an empty placeholder that keeps the index equal
    // to the kind code. The table of names has to reach as far as Last_Class.
    for (std::uint8_t kind = 1; kind <= Space_Object_Kind::Last_Class; ++kind) {
      const std::string name = Kind_Names[kind];
      const auto own = row.Answers.find(name);
      // In row 24, for example, kind 5 is "Sh" and has the entry "4", while kind 1 is "St", has
      // none and is held to the neutral "0".
      const std::string expected = own != row.Answers.end() ? own->second : row.Base;
      // A new object for every pair of row and kind, 345 times 8 or 2760 in all. Operations that
      // rename, damage or hand over the object thus cannot affect a later answer, and rows do not
      // depend on the order in which they run.
      std::unique_ptr<TSpace_Object> object = Make_Filled_Object(kind);
      // An expectation and not an assertion, so that one run reports all the pairs that differ,
      // each with its number, operation and kind.
      EXPECT_EQ(row.Call(*object), expected) << row.Number << " " << row.Name << " " << name;
      // Only an overriding kind answers for itself, except where the base
      // operation asks other operations of the object.
      if (own != row.Answers.end() && *row.Overridden_By != '\0') {
        // Checks the table against itself: a kind with an answer of its own has to be named as
        // overriding the operation. Row 212 is the one that skips this, with entries for the ship
        // and the planet but no overriding kind. The reverse is not demanded, since an override
        // may agree with the base.
        EXPECT_TRUE(Lists(row.Overridden_By, name)) << row.Number << " " << name;
      }
    }
  }
}

// The registry names the AI design types of a player's ships and of the
// units its objects carry: empire 2 holds the ship of design 9 and the
// planet that carries a trooper of design 8.
TEST_F(Space_Object_Operations, DesignNamesAreCountedOverThePlayersShipsAndCarriedUnits) {
  for (std::uint8_t kind :
       {Space_Object_Kind::Ship, Space_Object_Kind::Planet, Space_Object_Kind::Unit_Group})
    Space_Object_List->Add_Object(*Make_Filled_Object(kind));
  // Old content in both lists shows that the call replaces what it is given and does not add to
  // it; "stale" must be gone from the first result.
  std::vector<std::string> names{"stale"};
  // With braces this is one element of value 9, matching the single stale name, and not nine
  // elements.
  std::vector<std::int32_t> counts{9};
  // Empire 2 owns the ship and the planet, so its own ship's type and that of the trooper on the
  // planet are collected. The two lists run in parallel, entry for entry, which is why names and
  // counts are compared in the same order.
  Space_Object_List->Collect_Player_Design_Name_Counts(2, false, names, counts);
  EXPECT_EQ(names, (std::vector<std::string>{"Warden Type", "Trooper Type"}));
  EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 1}));
  // With true as the second argument the ship's own design drops out and only the carried unit is
  // left. The lists still hold the earlier result at this point, so the call has to clear them
  // again.
  Space_Object_List->Collect_Player_Design_Name_Counts(2, true, names, counts);
  EXPECT_EQ(names, (std::vector<std::string>{"Trooper Type"}));
  // Design 8 belongs to empire 3, yet the planet's trooper was counted for empire 2. Here the
  // count is 1 and not 2, so the owner of the carrying object decides and not the owner of the
  // design.
  Space_Object_List->Collect_Player_Design_Name_Counts(3, false, names, counts);
  EXPECT_EQ(names, (std::vector<std::string>{"Trooper Type"})) << "the group's unit";
  EXPECT_EQ(counts, (std::vector<std::int32_t>{1}));
}

}  // namespace
