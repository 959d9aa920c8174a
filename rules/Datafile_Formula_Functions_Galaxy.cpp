// The built-in rows that count over the galaxy: colonised systems and
// planets, facilities carried as cargo or queued for construction (in one
// object, one star system, the explored systems or all of an empire's
// queues), and population living under a foreign atmosphere.

#include <functional>

#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "rules/Abilities_Const.h"
#include "rules/Datafile_Formula_Functions_Rows.h"

namespace {

using Formula_Rows::Bound_Empire_Number;

// What a facility row looks for: the facilities with an ability of a type
// for an empire, or those of a name.
struct TFacility_Test {
  bool By_Ability;
  std::uint16_t Empire;
  std::uint16_t Type;
  std::string Name;

  // False when it names an ability type that does not exist or may not be
  // asked now.
  bool Usable() const { return !By_Ability || (Type != 0 && Formula_Rows::May_Ask_Abilities()); }
  std::int32_t In_Cargo(const TCargo_Item_List& cargo) const {
    return By_Ability ? cargo.Count_Facilities_With_Ability_Of(Empire, Type)
                      : cargo.Count_Facilities_Named(Name);
  }
  // The facilities queued (upgrades aside) that match.
  template <class THolder>
  std::int32_t In_Queues(const THolder& queues) const {
    return By_Ability ? queues.Count_Facilities_With_Ability(Empire, Type)
                      : queues.Count_Facilities_Named(Name);
  }
};

// A row's test by ability (A1 names the type, asked for the bound empire)
// or by name (A1's text).
TFacility_Test Facility_Test(bool by_ability, const TFormula_Value& a,
                             const TFormula_Context& context) {
  return {by_ability, Bound_Empire_Number(context),
          by_ability ? Find_Ability_Type(a.Text_Value) : std::uint16_t{0}, a.Text_Value};
}

const TSpace_Object* Bound_Object(const TFormula_Context& context) {
  return context.Objects.Get_Object<TSpace_Object>(Formula_Slot::Space_Object);
}

// Functions 42, 43, 46 and 47: the bound object's cargo or queue. The rows
// by ability need the bound empire.
void Object_Count(bool by_ability, bool queued, const TFormula_Value& a,
                  const TFormula_Context& context, TFormula_Value& result) {
  const TSpace_Object* object = Bound_Object(context);
  const TFacility_Test test = Facility_Test(by_ability, a, context);
  if (!object || !test.Usable() || (by_ability && test.Empire == 0)) return;
  if (queued) {
    if (const TConstruction_Queue* queue = object->Get_Construction_Queue())
      result.Set_Long(test.In_Queues(*queue));
  } else if (const TCargo_Item_List* cargo = object->Get_Cargo()) {
    result.Set_Long(test.In_Cargo(*cargo));
  }
}

// Functions 44, 45, 48 and 49: the bound empire's objects in the bound star
// system.
void System_Count(bool by_ability, bool queued, const TFormula_Value& a,
                  const TFormula_Context& context, TFormula_Value& result) {
  const TSystem* system = context.Objects.Get_Object<TSystem>(Formula_Slot::Star_System);
  const TFacility_Test test = Facility_Test(by_ability, a, context);
  if (!system || test.Empire == 0 || !test.Usable()) return;
  if (queued)
    result.Set_Long(
        by_ability ? system->Count_Player_Queued_Facilities_With_Ability(test.Empire, test.Type)
                   : system->Count_Player_Queued_Facilities_Named(test.Empire, test.Name));
  else
    result.Set_Long(by_ability
                        ? system->Count_Player_Facilities_With_Ability(test.Empire, test.Type)
                        : system->Count_Player_Facilities_Named(test.Empire, test.Name));
}

// Functions 51 and 52: the bound empire's objects in the systems it has
// explored.
void Explored_Count(bool by_ability, const TFormula_Value& a, const TFormula_Context& context,
                    TFormula_Value& result) {
  const TFacility_Test test = Facility_Test(by_ability, a, context);
  if (!System_List || test.Empire == 0 || !test.Usable()) return;
  result.Set_Long(by_ability
                      ? System_List->Count_Player_Facilities_With_Ability(test.Empire, test.Type)
                      : System_List->Count_Player_Facilities_Named(test.Empire, test.Name));
}

// Functions 53 and 54: the queues on the bound empire's list of queues.
void Empire_Queue_Count(bool by_ability, const TFormula_Value& a, const TFormula_Context& context,
                        TFormula_Value& result) {
  const TFacility_Test test = Facility_Test(by_ability, a, context);
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(test.Empire) : nullptr;
  if (!empire || !Space_Object_List || !test.Usable()) return;
  result.Set_Long(test.In_Queues(empire->Get_Construction_Queues()));
}

// Every colony record of the galaxy, in system and object order.
void For_Each_Colony(const std::function<void(const TPlanet_Owner&)>& visit) {
  for (int id = 1; System_List && id <= System_List->Get_Count(); ++id) {
    const TSystem* system = System_List->Get_System(id);
    for (std::int32_t n = 1; n <= system->Get_Object_Count(); ++n)
      if (const TSpace_Object* object = system->Get_Object(n); object && object->Is_Colonized())
        if (const TPlanet_Owner* colony = object->Get_Planet_Owner()) visit(*colony);
  }
}

// Functions 35 and 36: the colonies of the empire numbered A1, or those of
// every other empire.
void Colony_Count(const TFormula_Value& number, bool others, TFormula_Value& result) {
  const std::int32_t empire = number.Long_Value;
  std::int32_t count = 0;
  For_Each_Colony([&](const TPlanet_Owner& colony) {
    if (others ? colony.Owner != 0 && colony.Owner != empire : colony.Owner == empire) ++count;
  });
  result.Set_Long(count);
}

// Function 34: the share of all star systems where the empire numbered A1
// has a colony.
void Colonised_System_Percent(const TFormula_Value& number, TFormula_Value& result) {
  const int systems = System_List ? System_List->Get_Count() : 0;
  if (systems == 0) return;
  std::int32_t with_colony = 0;
  for (int id = 1; id <= systems; ++id)
    with_colony += System_List->Get_System(id)->Has_Player_Colony(number.Long_Value);
  result.Set_Long(with_colony * 100 / systems);
}

// Function 50: whether people of a known race live on the bound planet
// under an atmosphere that is not their own.
void Has_Unsuited_Population(const TFormula_Context& context, TFormula_Value& result) {
  const TSpace_Object* object = Bound_Object(context);
  const TPlanet_Owner* colony =
      object && object->Is_Colonized() ? object->Get_Planet_Owner() : nullptr;
  result.Set_Boolean(colony && colony->Has_Non_Breathing_Population());
}

}  // namespace

bool Formula_Rows::Run_Galaxy_Row(int number, const TFormula_Value* a,
                                  const TFormula_Context& context, TFormula_Value& result) {
  // Rows 42 to 49 and 51 to 54 come in pairs: by ability, then by name.
  const bool by_ability = number % 2 == 0;
  switch (number) {
    case 34:
      Colonised_System_Percent(a[0], result);
      break;
    case 35:
    case 36:
      Colony_Count(a[0], number == 36, result);
      break;
    case 42:
    case 43:
      Object_Count(by_ability, false, a[0], context, result);
      break;
    case 44:
    case 45:
      System_Count(by_ability, false, a[0], context, result);
      break;
    case 46:
    case 47:
      Object_Count(by_ability, true, a[0], context, result);
      break;
    case 48:
    case 49:
      System_Count(by_ability, true, a[0], context, result);
      break;
    case 50:
      Has_Unsuited_Population(context, result);
      break;
    case 51:
    case 52:
      Explored_Count(!by_ability, a[0], context, result);
      break;
    case 53:
    case 54:
      Empire_Queue_Count(!by_ability, a[0], context, result);
      break;
    default:
      return false;
  }
  return true;
}
