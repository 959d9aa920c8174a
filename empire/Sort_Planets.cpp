// The sort of planet ids by the planet criteria, for one empire.

#include "core/Sort.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/Race.h"
#include "empire/Sort_Lists.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// Orders planet ids, with some criteria judged for one empire. Planet_Of resolves the ids, for the
// existence check as well as for each comparison, and TPlanet_Sort passes the pair on by
// criterion: to the colony comparison, where both planets need an owner record, or to the planets'
// own values and from there to the judgements made for the empire. A criterion that none of them
// handles makes the planets equal. No planet value is cached between comparisons.
constexpr std::uint8_t Sorted_Unit_Cargo_Kind = 3;

TSpace_Object* Planet_Of(std::int32_t id) {
  TSpace_Object* object = Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
  // An object of another kind counts as missing, so a ship's id fails the check just like an id
  // without an object.
  return object && object->Get_Kind() == Space_Object_Kind::Planet ? object : nullptr;
}

std::int32_t Resource_Total(const TSpace_Object& planet) {
  return planet.Get_Resource_Value(1) + planet.Get_Resource_Value(2) + planet.Get_Resource_Value(3);
}

float Production(TSpace_Object& planet, std::size_t n) {
  // The call fills all five totals although one is used; n must be 0 to 4.
  TFive_Reals values{};
  planet.Get_Five_Totals(false, values);
  return static_cast<float>(values[n]);
}

std::int32_t Hostile_Ships_Seen(const TSpace_Object& planet, std::uint16_t empire) {
  const TSystem* system = System_List ? System_List->Get_System(planet.System) : nullptr;
  // Both counts start at 0, so a planet whose system is not found has no hostile ships. The
  // friendly count is there only because the call fills both.
  std::int32_t friendly = 0, hostile = 0;
  if (system) system->Count_Visible_Ships(empire, friendly, hostile);
  return hostile;
}

bool Has_Ability_52_Or_53(TSpace_Object& planet, std::uint16_t empire) {
  if (!System_List) return false;
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  // The abilities object is reached through the system list and shared, so it is pointed at this
  // planet before the two queries, and this function does not set it back. The second query runs
  // only when the first gives nothing above 0.
  galaxy.Set_Source(empire, planet.System, planet.Sector, Ability_Owner::Space_Object, &planet);
  return galaxy.Get_Ability_52_Highest(empire, 0) > 0 ||
         galaxy.Get_Ability_53_Highest(empire, 0) > 0;
}

bool Breathes_Own_Air(const TSpace_Object& planet, const TEmpire* empire) {
  const TRace* race = empire ? empire->Get_Race() : nullptr;
  return race && race->Has_Atmosphere(planet.Get_Atmosphere());
}

std::string Owner_Name(const TSpace_Object& planet) {
  const TEmpire* owner = planet.Get_Owner_Empire_Object();
  return owner ? owner->Empire_Name : std::string();
}

// Reversed: the text that comes later is less.
TSort_Outcome Compare_Reversed_Texts(const std::string& a, const std::string& b) {
  return Compare_Sort_Texts(b, a);
}

class TPlanet_Sort {
 public:
  // The keys are held by reference and must outlive this object. The empire is looked up once and
  // may be null, so its number is kept as well for the calls that take a number.
  TPlanet_Sort(const Sort_Key_List& keys, std::uint16_t empire)
      : m_keys(keys),
        m_empire_number(empire),
        m_empire(Empire_List ? Empire_List->Get_Empire(empire) : nullptr) {}

  TSort_Outcome Compare(std::int32_t criterion, TSpace_Object& a, TSpace_Object& b) const {
    if (Needs_Colony(criterion)) {
      const TPlanet_Owner *ca = a.Get_Planet_Owner(), *cb = b.Get_Planet_Owner();
      if (!ca || !cb) return m_last_of(criterion, ca != nullptr, cb != nullptr);
      return Compare_Colonies(criterion, a, b, *ca, *cb);
    }
    return Compare_Planets(criterion, a, b);
  }

 private:
  static bool Needs_Colony(std::int32_t criterion) {
    // A criterion added here needs its own case in Compare_Colonies, since the default there,
    // meant for 26, compares owner names.
    return criterion == 13 || (criterion >= 24 && criterion <= 26);
  }

  // An uncolonised planet comes after a colony in the direction of the
  // criterion's key; two of them are equal.
  TSort_Outcome m_last_of(std::int32_t criterion, bool a_present, bool b_present) const {
    if (a_present == b_present) return TSort_Outcome::Equal;
    // The result must allow for the key's direction. With a colony as a and none at b, an
    // ascending key gives Less and a descending one Greater, which the descending order turns
    // round so that the colony still leads. The first key with this criterion decides; ascending
    // holds when there is none.
    bool ascending = true;
    for (const Sort_Key& key : m_keys)
      if (key.Criterion == criterion) {
        ascending = key.Direction != 0;
        break;
      }
    return a_present == ascending ? TSort_Outcome::Less : TSort_Outcome::Greater;
  }

  static TSort_Outcome Compare_Colonies(std::int32_t criterion, const TSpace_Object& a,
                                        const TSpace_Object& b, const TPlanet_Owner& ca,
                                        const TPlanet_Owner& cb) {
    switch (criterion) {
      case 13:
        return Compare_Sort_Values(ca.Get_Mood_Production_Percent(),
                                   cb.Get_Mood_Production_Percent());
      case 24:
        return Compare_Reversed_Texts(ca.Construction_Queue.Get_First_Item_Text(),
                                      cb.Construction_Queue.Get_First_Item_Text());
      case 25:
        return Compare_Reversed_Texts(ca.Construction_Queue.Get_Completion_Text(),
                                      cb.Construction_Queue.Get_Completion_Text());
      default:
        return Compare_Sort_Texts(Owner_Name(a), Owner_Name(b));
    }
  }

  TSort_Outcome Compare_Planets(std::int32_t criterion, TSpace_Object& a, TSpace_Object& b) const {
    // Either pointer may be null; criteria 9 and 12, which use them, test both first.
    const TCargo_Item_List *cargo_a = a.Get_Cargo(), *cargo_b = b.Get_Cargo();
    switch (criterion) {
      case 1:
      case 2:
        return Compare_Sort_Values(a.Get_Planet_Size(), b.Get_Planet_Size());
      case 3:
        return Compare_Sort_Upper_Texts(a.Get_Name(), b.Get_Name());
      case 4:
        return Compare_Object_Places(a, b);
      case 5:
        return Compare_Sort_Values(a.Get_Cargo_Used_By_Kind(Sorted_Unit_Cargo_Kind),
                                   b.Get_Cargo_Used_By_Kind(Sorted_Unit_Cargo_Kind));
      case 6:
        return Compare_Sort_Values(a.Get_Cargo_Capacity_By_Kind(Sorted_Unit_Cargo_Kind),
                                   b.Get_Cargo_Capacity_By_Kind(Sorted_Unit_Cargo_Kind));
      case 7:
        return Compare_Sort_Values(a.Get_Owner_Empire(), b.Get_Owner_Empire());
      case 9:
        if (!cargo_a || !cargo_b) return TSort_Outcome::Equal;
        return Compare_Sort_Values(cargo_a->Get_Total_Population(),
                                   cargo_b->Get_Total_Population());
      case 10:
        return Compare_Sort_Values(a.Get_Maximum_Population(), b.Get_Maximum_Population());
      case 11:
        return Compare_Sort_Texts(a.Get_Atmosphere_Name(), b.Get_Atmosphere_Name());
      case 12:
        if (!cargo_a || !cargo_b) return TSort_Outcome::Equal;
        return Compare_Sort_Values(cargo_a->Count_Facilities(), cargo_b->Count_Facilities());
      case 15:
      case 16:
      case 17:
      case 18:
      case 19: {
        // Criteria 15 to 19 become places 0 to 4 in the five totals.
        const auto n = static_cast<std::size_t>(criterion - 15);
        return Compare_Sort_Values(Production(a, n), Production(b, n));
      }
      case 20:
      case 21:
      case 22:
        // Criteria 20 to 22 become resource numbers 1 to 3, which count from 1 and not from 0.
        return Compare_Sort_Values(a.Get_Resource_Value(criterion - 19),
                                   b.Get_Resource_Value(criterion - 19));
      case 23:
        return Compare_Sort_Values(a.Get_Conditions(), b.Get_Conditions());
      default:
        // Numbers 8, 14 and 27 have no case in either switch and end as equal.
        return Compare_Empire_Views(criterion, a, b);
    }
  }

  // The criteria that judge the planets for the empire.
  TSort_Outcome Compare_Empire_Views(std::int32_t criterion, TSpace_Object& a,
                                     TSpace_Object& b) const {
    switch (criterion) {
      case 28:
        // The count depends on the system and the empire alone, so two planets of one system tie
        // and both counts can be skipped.
        if (a.System == b.System) return TSort_Outcome::Equal;
        return Compare_Sort_Values(Hostile_Ships_Seen(a, m_empire_number),
                                   Hostile_Ships_Seen(b, m_empire_number));
      case 29:
        // Jumps are counted between the planet's system and the empire's home system; without the
        // empire there is no home to measure to, so the planets tie.
        if (a.System == b.System || !m_empire || !System_List) return TSort_Outcome::Equal;
        return Compare_Sort_Values(System_List->Get_Jump_Count(a.System, m_empire->Home_System_Id),
                                   System_List->Get_Jump_Count(b.System, m_empire->Home_System_Id));
      case 30:
        return Compare_Sort_Values(Has_Ability_52_Or_53(a, m_empire_number),
                                   Has_Ability_52_Or_53(b, m_empire_number));
      case 31:
        return Compare_Sort_Values(Breathes_Own_Air(a, m_empire), Breathes_Own_Air(b, m_empire));
      case 32:
        return Compare_Sort_Values(Resource_Total(a), Resource_Total(b));
      default:
        return TSort_Outcome::Equal;
    }
  }

  const Sort_Key_List& m_keys;
  std::uint16_t m_empire_number;
  const TEmpire* m_empire;
};

}  // namespace

void Sort_Planet_Ids(TLongintList& list, const Sort_Key_List& keys, std::uint16_t empire) {
  const TPlanet_Sort sort(keys, empire);
  Sort_List_By_Keys(
      list, keys,
      [&sort](std::int32_t criterion, std::int32_t a, std::int32_t b) {
        return sort.Compare(criterion, *Planet_Of(a), *Planet_Of(b));
      },
      [](std::int32_t id) { return Planet_Of(id) != nullptr; });
}
