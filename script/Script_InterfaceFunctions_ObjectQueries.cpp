// Interface functions for scripts: finding space objects and reading their
// state.

#include <algorithm>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Struct.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj_RepairBase.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "script/Script_InterfaceFunctions_Table.h"

namespace {

// Answers script calls that find space objects, systems and empires or read an object's state.
// Simple readings sit in two tables of function number and lambda; one shared handler per result
// type gets the called number, finds the row and runs it on the object argument 1 names. Calls
// that need more arguments or fill a list have handlers of their own. Make_Table joins both sorts
// into one table, so a new row in a reader table is registered without further work. Handlers must
// cope with a missing object, system or list, and then answer 0, false or an empty string.
template <typename T>
struct TReader {
  // Find_Reader stops at the first match, so a number repeated within one table would leave the
  // later row unreachable.
  std::int16_t Number;
  // Takes a reference, so the caller must have ruled out a null object. As a plain function
  // pointer it accepts only lambdas without captures.
  T (*Read)(TSpace_Object& object);
};

using TLong_Reader = TReader<std::int32_t>;
using TBoolean_Reader = TReader<bool>;

constexpr int Rating_Launches_In_Combat = 14;
constexpr int Rating_Weapon_Platform = 17;

// What the object fires at targets of the level (1 space, 2 ground): the
// highest damage of each intact weapon among its own components (a
// planet's are its weapon platforms', a unit group's its units') and of
// the units it launches in combat, summed.
std::int32_t Object_Weapon_Rating(TSpace_Object& o, int level) {
  std::int32_t rating = 0;
  // Components are numbered from 1, so the loop includes the count itself. One point of damage
  // takes a weapon out of the sum, and a negative peak is raised to 0 so that it cannot lower the
  // rest. Intact weapons of 30 and 20 with a damaged one of 50 give 50.
  for (std::int32_t n = 1; n <= o.Get_Component_Count(); ++n)
    if (const TVehicle_Comp_Rec* c = o.Get_Component(n);
        c && c->Component_Id > 0 && c->Damage == 0 && c->Is_Weapon())
      rating += std::max(c->Get_Peak_Damage(level), 0);
  // A unit group's units were already counted as its components above. Leaving the pointer null
  // skips the second loop, which would otherwise add them twice.
  const TCargo_Item_List* cargo =
      o.Get_Kind() == Space_Object_Kind::Unit_Group ? nullptr : o.Get_Cargo();
  // Weapon platforms are left out here even if they also launch in combat, because a planet's own
  // components already include theirs.
  for (std::int32_t n = 1; cargo && n <= cargo->Count(); ++n)
    if (const TCargo_Item* item = cargo->Get_Item(n);
        item && item->Unit_Has_Capability(Rating_Launches_In_Combat) &&
        !item->Unit_Has_Capability(Rating_Weapon_Platform))
      rating += item->Get_Unit_Peak_Damage_Sum(level);
  return rating;
}

const TLong_Reader Long_Readers[] = {
    {400, [](TSpace_Object& o) { return std::int32_t(o.System); }},
    {401, [](TSpace_Object& o) { return o.Sector; }},
    {402, [](TSpace_Object& o) { return std::int32_t(o.Get_Owner_Empire()); }},
    {403, [](TSpace_Object& o) { return std::int32_t(o.Get_Kind()); }},
    {404, [](TSpace_Object& o) { return o.Get_Shield_Points(); }},
    {405, [](TSpace_Object& o) { return o.Get_Armor_Remaining(); }},
    {406, [](TSpace_Object& o) { return o.Get_Current_Structure(); }},
    {407, [](TSpace_Object& o) { return Object_Weapon_Rating(o, 1); }},
    {409, [](TSpace_Object& o) { return o.Get_Component_Count(); }},
    {421, [](TSpace_Object& o) { return Interface_Whole(o.Get_Supplies()); }},
    {422, [](TSpace_Object& o) { return Interface_Whole(o.Get_Supply_Capacity()); }},
    {423, [](TSpace_Object& o) { return std::int32_t(o.Get_Fleet()); }},
    {425,
     [](TSpace_Object& o) {
       // Counts damaged components, not points of damage: three components with damage 0, 5 and 1
       // give 2.
       std::int32_t damaged = 0;
       for (std::int32_t n = 1; n <= o.Get_Component_Count(); ++n)
         if (const TVehicle_Comp_Rec* record = o.Get_Component(n); record && record->Damage > 0)
           ++damaged;
       return damaged;
     }},
    {426, [](TSpace_Object& o) { return o.Get_Component_Count_A(); }},
    {427, [](TSpace_Object& o) { return std::int32_t(o.Get_Vehicle_State()); }},
    {428, [](TSpace_Object& o) { return Interface_Whole(o.Get_Supply_Use()); }},
    {429, [](TSpace_Object& o) { return o.Get_Damage(); }},
    {430, [](TSpace_Object& o) { return o.Get_Design_Id(); }},
    {435, [](TSpace_Object& o) { return std::int32_t(o.Get_Movement_Maximum()); }},
    {450, [](TSpace_Object& o) { return Interface_Whole(o.Get_Cargo_Free_By_Kind(3)); }},
    {451, [](TSpace_Object& o) { return Interface_Whole(o.Get_Cargo_Capacity_By_Kind(3)); }},
    {461, [](TSpace_Object& o) { return Interface_Whole(o.Get_Cargo_Free_By_Kind(2)); }},
    {462, [](TSpace_Object& o) { return Interface_Whole(o.Get_Cargo_Capacity_By_Kind(2)); }},
    {491, [](TSpace_Object& o) { return std::int32_t(o.Get_Fleet_Value()); }},
    {492, [](TSpace_Object& o) { return std::int32_t(o.Get_Fleet_Flag()); }},
    {493, [](TSpace_Object& o) { return Interface_Whole(o.Get_Ordnance()); }},
    {494, [](TSpace_Object& o) { return Interface_Whole(o.Get_Ordnance_Capacity()); }},
};

// These lambdas must return exactly bool for the same reason, so 434 compares its number with 0
// instead of returning it; zero and negative values read as false.
const TBoolean_Reader Boolean_Readers[] = {
    {424, [](TSpace_Object& o) { return o.Is_Flagged(); }},
    {431, [](TSpace_Object& o) { return o.Is_Disabled(); }},
    {433, [](TSpace_Object& o) { return Has_Ability_156(o); }},
    {434, [](TSpace_Object& o) { return o.Get_Empire_Value_A() > 0; }},
    {436, [](TSpace_Object& o) { return o.Is_Base(); }},
    {438, [](TSpace_Object& o) { return o.Is_Inactive(); }},
};

// The fields of a component record, 410 to 418.
std::int32_t Component_Field(const TVehicle_Comp_Rec& record, std::int16_t number) {
  // Only 410 to 418 are registered for this switch, so the default stands for 418 alone. Widening
  // that range without adding a case would return Deck_Level for the new number.
  switch (number) {
    case 410:
      return record.Section;
    case 411:
      return record.Component_Id;
    case 412:
      return record.Level;
    case 413:
      return record.Enhancement_Id;
    case 414:
      return record.Enhancement_Level;
    case 415:
      return record.Damage;
    case 416:
      return record.Structure;
    case 417:
      return record.Slot_Id;
    default:
      return record.Deck_Level;
  }
}

// The array is taken by reference so that its length is deduced and rows can be added freely. The
// pointer returned leads into the table itself, which lasts as long as the program; nullptr means
// that no row has the number.
template <typename T, std::size_t N>
const TReader<T>* Find_Reader(const TReader<T> (&readers)[N], std::int16_t number) {
  for (const TReader<T>& reader : readers)
    if (reader.Number == number) return &reader;
  return nullptr;
}

// Serves every row of Long_Readers. A missing object gives 0, which a script cannot tell from a
// property that really is 0.
void Read_Long(std::int16_t number) {
  TSpace_Object* object = Interface_Arg_Object(1);
  const TLong_Reader* reader = Find_Reader(Long_Readers, number);
  Interface_Result_Long(object && reader ? reader->Read(*object) : 0);
}

// The order of the tests matters: the reader runs only once both the object and the row are known
// to exist.
void Read_Boolean(std::int16_t number) {
  TSpace_Object* object = Interface_Arg_Object(1);
  const TBoolean_Reader* reader = Find_Reader(Boolean_Readers, number);
  Interface_Result_Boolean(object && reader && reader->Read(*object));
}

// Argument 2 is the component's position, counted from 1. It is read only when the object exists,
// and a position without a record gives 0 for every field.
void Read_Component(std::int16_t number) {
  TSpace_Object* object = Interface_Arg_Object(1);
  const TVehicle_Comp_Rec* record = object ? object->Get_Component(Interface_Arg_Long(2)) : nullptr;
  Interface_Result_Long(record ? Component_Field(*record, number) : 0);
}

// Resource values are asked for by the numbers 1 to 3, while the amounts array in Read_Scrap_Value
// is indexed from 0.
void Read_Resource_Values(std::int16_t) {
  TSpace_Object* object = Interface_Arg_Object(1);
  if (!object) return Interface_Result_Three_Reals(0, 0, 0);
  Interface_Result_Three_Reals(object->Get_Resource_Value(1), object->Get_Resource_Value(2),
                               object->Get_Resource_Value(3));
}

void Read_Scrap_Value(std::int16_t) {
  TSpace_Object* object = Interface_Arg_Object(1);
  // Zero-filled at the start, so a missing object yields three zeros without a branch of its own.
  TResource_Amounts amounts{};
  if (object) object->Get_Scrap_Value(amounts);
  Interface_Result_Three_Reals(amounts[0], amounts[1], amounts[2]);
}

void Read_Experience(std::int16_t) {
  TSpace_Object* object = Interface_Arg_Object(1);
  Interface_Result_Real(object ? object->Get_Experience() : 0.0);
}

void Read_Name(std::int16_t) {
  TSpace_Object* object = Interface_Arg_Object(1);
  Interface_Result_String(object ? object->Get_Name() : std::string());
}

// A ship's design, or for a unit group the design of its first unit.
const TVehicle_Design* Object_Design(const TSpace_Object& object) {
  if (const TVehicle_Design* design = object.Get_Vehicle_Design()) return design;
  // The cargo must be tested before the last line uses it. Any other kind of object without a
  // design ends here with nullptr.
  if (object.Get_Kind() != Space_Object_Kind::Unit_Group || !object.Get_Cargo()) return nullptr;
  return object.Get_Cargo()->Get_First_Unit_Design();
}

void Read_AI_Design_Type(std::int16_t) {
  TSpace_Object* object = Interface_Arg_Object(1);
  const TVehicle_Design* design = object ? Object_Design(*object) : nullptr;
  Interface_Result_String(design ? design->AI_Design_Type : std::string());
}

// The result tells only that the object exists, not what Set_Name made of the text.
void Rename(std::int16_t) {
  TSpace_Object* object = Interface_Arg_Object(1);
  if (object) object->Set_Name(Interface_Arg_String(2));
  Interface_Result_Boolean(object != nullptr);
}

// Two tests must pass: the object has a colonize ability for the planet's physical type, and the
// owner's race rules accept that type with the planet's atmosphere. An object without an owner is
// refused before its abilities are looked at.
bool Could_Colonise(TSpace_Object& object, const TSpace_Object& planet) {
  const std::uint16_t owner = object.Get_Owner_Empire();
  if (owner == 0 ||
      !object.Get_Abilities().Has_Colonize_Ability_For_Type(owner, planet.Get_Physical_Type()))
    return false;
  const TEmpire* empire = object.Get_Owner_Empire_Object();
  // When the owner number leads to no empire object there are no race rules to ask, and the
  // ability alone decides.
  return !empire || empire->Race_Rules_Allow(planet.Get_Physical_Type(), planet.Get_Atmosphere());
}

void Can_Colonise(std::int16_t) {
  TSpace_Object* object = Interface_Arg_Object(1);
  const TSpace_Object* planet = Interface_Arg_Object(2);
  Interface_Result_Boolean(object && planet && Could_Colonise(*object, *planet));
}

// ---- Finding objects ----

void Player_Planets(std::int16_t) {
  TLongintList* list = Interface_Arg_Long_List(2);
  if (!list) return Interface_Result_Long(0);
  // Cleared before the empire is checked, so a bad empire number leaves the script an empty list
  // instead of ids from an earlier call.
  list->Clear();
  const std::int32_t empire = Interface_Arg_Long(1);
  // The range must be checked before the cast: 65537 would wrap to 1 and list the planets of
  // empire 1.
  if (Space_Object_List && Interface_Fits_16_Bits(empire))
    Space_Object_List->Get_Player_Planet_IDs(std::uint16_t(empire), *list);
  Interface_Result_Long(list->Count());
}

// Gives only a count and fills no list. A number outside 0 to 65535 answers 0 before the cast
// could wrap it.
void Colonies_Named(std::int16_t) {
  const std::int32_t empire = Interface_Arg_Long(1);
  if (!Space_Object_List || !Interface_Fits_16_Bits(empire)) return Interface_Result_Long(0);
  Interface_Result_Long(Space_Object_List->Count_Player_Planets_With_Colony_Name(
      std::uint16_t(empire), Interface_Arg_String(2)));
}

void Queue_Objects(std::int16_t) {
  TLongintList* list = Interface_Arg_Long_List(2);
  if (!list) return Interface_Result_Long(0);
  list->Clear();
  // An unknown empire leaves the list empty, so the result is then 0.
  if (TEmpire* empire = Interface_Arg_Empire(1))
    list->Assign(empire->Get_Construction_Queues().Queue_Object_Ids);
  Interface_Result_Long(list->Count());
}

void Objects_Of_Kind(std::int16_t) {
  TLongintList* list = Interface_Arg_Long_List(2);
  if (!list) return Interface_Result_Long(0);
  const std::int32_t kind = Interface_Arg_Long(1);
  const std::int32_t empire = Interface_Arg_Long(5);
  // The kind is limited to 8 bits before its cast, since 259 would otherwise turn into kind 3.
  // Argument 5 is the empire, checked against 16 bits in the same way.
  if (Space_Object_List && kind >= 0 && kind <= 255 && Interface_Fits_16_Bits(empire))
    Space_Object_List->Get_Object_IDs_Of_Kind(std::uint8_t(kind), *list, Interface_Arg_Boolean(3),
                                              Interface_Arg_Boolean(4), std::uint16_t(empire));
  Interface_Result_Long(list->Count());
}

// 304 every system, 306 those of kind 3, 307 those of kind 2.
void Systems(std::int16_t number) {
  TLongintList* list = Interface_Arg_Long_List(1);
  if (!list) return Interface_Result_Long(0);
  list->Clear();
  // Here 0 means no filter, which is what 304 gets; 306 and 307 narrow the loop to one
  // System_Kind.
  const int wanted_kind = number == 306 ? 3 : number == 307 ? 2 : 0;
  // Testing System_List in the loop condition makes a missing list behave like an empty one. An id
  // without a system is skipped.
  for (int id = 1; System_List && id <= System_List->Get_Count(); ++id)
    if (const TSystem* system = System_List->Get_System(id);
        system && (wanted_kind == 0 || system->System_Kind == wanted_kind))
      list->Add(system->ID);
  Interface_Result_Long(list->Count());
}

void Empires(std::int16_t) {
  TLongintList* list = Interface_Arg_Long_List(1);
  if (!list) return Interface_Result_Long(0);
  list->Clear();
  // Collects the numbers of filled slots, so they need not be consecutive: with slots 1 and 3
  // filled the list holds 1 and 3, and the result is 2.
  for (int id = 1; Empire_List && id <= Empire_List->Count(); ++id)
    if (Empire_List->Get_Empire(id)) list->Add(id);
  Interface_Result_Long(list->Count());
}

void Visible_Sector_Objects(std::int16_t) {
  TLongintList* list = Interface_Arg_Long_List(5);
  const TSystem* system = Interface_Arg_System(3);
  const std::int32_t player = Interface_Arg_Long(1), kind = Interface_Arg_Long(2);
  // Everything is checked before the system is asked, so a refused call answers 0 and leaves the
  // script's list as it was.
  if (!list || !system || !Interface_Fits_16_Bits(player) || kind < 0 || kind > 255)
    return Interface_Result_Long(0);
  system->Get_Visible_Sector_Object_IDs(Interface_Arg_Long(4), player, std::uint8_t(kind), false,
                                        *list);
  Interface_Result_Long(list->Count());
}

void Visible_Units_Of_Type(std::int16_t) {
  // A type of 0 is taken as no type, and the call then answers 0.
  const int type = Vehicle_Type_By_Name(Interface_Arg_String(2));
  const TSystem* system = Interface_Arg_System(3);
  const std::int32_t player = Interface_Arg_Long(1);
  if (!system || type == 0 || !Space_Object_List || !Interface_Fits_16_Bits(player))
    return Interface_Result_Long(0);
  TLongintList groups;
  system->Get_Visible_Sector_Object_IDs(Interface_Arg_Long(4), player,
                                        Space_Object_Kind::Unit_Group, false, groups);
  std::int32_t units = 0;
  // Adds up units, not groups: two visible groups holding 3 and 5 units of the type give 8. An id
  // that no longer leads to an object, or a group without cargo, adds nothing.
  for (std::int32_t n = 1; n <= groups.Count(); ++n)
    if (const TSpace_Object* group = Space_Object_List->Get_Object_By_ID(groups.Get_Item(n));
        group && group->Get_Cargo())
      units = Add_Capped(units, group->Get_Cargo()->Count_Units_Of_Vehicle_Type(type));
  Interface_Result_Long(units);
}

std::vector<TInterface_Function> Make_Table() {
  std::vector<TInterface_Function> table = {
      {300, Player_Planets},
      {301, Colonies_Named},
      {302, Queue_Objects},
      {303, Objects_Of_Kind},
      {304, Systems},
      {305, Empires},
      {306, Systems},
      {307, Systems},
      {308, Visible_Sector_Objects},
      {309, Visible_Units_Of_Type},
      {408, Read_Resource_Values},
      {419, Can_Colonise},
      {420, Read_AI_Design_Type},
      {432, Read_Scrap_Value},
      {437, Read_Name},
      {490, Read_Experience},
      {495, Rename},
  };
  // The numbers are taken from the reader tables themselves, so what is registered and what
  // Find_Reader can find stay in step.
  for (const TLong_Reader& reader : Long_Readers) table.push_back({reader.Number, Read_Long});
  for (const TBoolean_Reader& reader : Boolean_Readers)
    table.push_back({reader.Number, Read_Boolean});
  for (std::int16_t number = 410; number <= 418; ++number)
    table.push_back({number, Read_Component});
  return table;
}

}  // namespace

std::span<const TInterface_Function> Interface_Object_Query_Functions() {
  // Built on the first call and kept for the rest of the run. The span returned points into this
  // vector, so the vector must outlive every caller and must not be changed afterwards.
  static const std::vector<TInterface_Function> table = Make_Table();
  return table;
}
