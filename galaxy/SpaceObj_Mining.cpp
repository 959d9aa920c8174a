// Resource extraction: which vehicle of a sector mines its minable objects,
// and what it takes from them.

#include <cmath>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "rules/Abilities_Galaxy.h"
#include "turn/GameOptions.h"

namespace {

// The extraction abilities of resources 1..3.
constexpr std::uint16_t First_Extraction_Ability = 124;

// Decides whether an object may mine its sector and works out the yield, taking it from the
// sources when asked to. Extract_Resources relies on Can_Extract_Resources for its preconditions,
// then handles each minable object in turn: rates, cut by Take_From_Source, sum, supply cost. The
// game options choose whether a source's values are amounts or percentages. Ids without an object
// are dropped here, so the callers' lists hold no null.
std::vector<TSpace_Object*> Objects_Of(const TLongintList& ids) {
  std::vector<TSpace_Object*> objects;
  for (std::int32_t n = 1; n <= ids.Count(); ++n)
    if (TSpace_Object* object =
            Space_Object_List ? Space_Object_List->Get_Object_By_ID(ids.Get_Item(n)) : nullptr)
      objects.push_back(object);
  return objects;
}

bool Finite_Resources() {
  return Game_Options && Game_Options->Finite_Resources;
}

// The rates cut to what the source offers (its amounts, or its percentages
// of the rates); with deplete the source gives them up.
void Take_From_Source(TSpace_Object& source, bool deplete, TResource_Reals& rates) {
  for (int resource = 1; resource <= 3; ++resource) {
    // A reference, so the caller's rates become what was really obtained.
    double& rate = rates[resource - 1];
    const std::int32_t value = source.Get_Resource_Value(resource);
    if (Finite_Resources()) {
      // With 500 left and a rate of 800, the rate becomes 500 and the source is set to 0.
      if (value < rate) rate = value;
      if (deplete && rate > 0)
        source.Set_Resource_Value(resource, static_cast<std::int32_t>(value - rate));
    } else {
      // A value of 80 turns a rate of 500 into 400. Depleting then lowers the percentage by one
      // point, however large the yield was.
      rate = value / 100.0 * rate;
      if (deplete && rate > 0) source.Set_Resource_Value(resource, value - 1);
    }
  }
}

}  // namespace

bool TSpace_Object::Can_Extract_Resources() {
  if (!Has_Resource_Extraction() || System <= 0 || Sector < 0 || Get_Supplies() == 0) return false;
  TSystem* system = System_List ? System_List->Get_System(System) : nullptr;
  if (!system) return false;
  TLongintList ids;
  system->Get_Sector_Object_IDs(Sector, ids);
  const std::vector<TSpace_Object*> objects = Objects_Of(ids);
  bool minable = false;
  // Settles sectors with nothing to mine before the ability source is set up for each object.
  for (const TSpace_Object* object : objects) minable = minable || object->Can_Be_Mined();
  if (!minable) return false;
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  for (TSpace_Object* object : objects) {
    if (object->Get_Supplies() <= 0) continue;
    galaxy.Set_Source(object->Get_Owner_Empire(), object->System, object->Sector,
                      Ability_Owner::Space_Object, object);
    // Among objects with supplies that pass this ability check, the lowest Id mines: if 12 and 30
    // both pass, 30 is refused and 12 goes on.
    if (galaxy.Has_Ability_124_125_Or_126(Get_Owner_Empire()) && object->Id < Id) return false;
  }
  return true;
}

void TSpace_Object::Extract_Resources(bool deplete, TResource_Reals& amounts) {
  // Cleared before the test, so a refused call hands back zeros.
  Clear_Resource_Reals(amounts);
  if (!Can_Extract_Resources()) return;
  TLongintList ids;
  // The list and the system are used without null tests because Can_Extract_Resources has just
  // found both.
  System_List->Get_System(System)->Get_Sector_Minable_IDs(Sector, ids);
  for (TSpace_Object* source : Objects_Of(ids)) {
    TResource_Reals rates;
    // Fetched anew for each source, since Take_From_Source alters them; two sources are thus each
    // mined at the full rates.
    Get_Extraction_Rates(rates);
    if (rates[0] <= 0 && rates[1] <= 0 && rates[2] <= 0) continue;
    Take_From_Source(*source, deplete, rates);
    Add_Resource_Reals(amounts, rates);
    // Without deplete the call is an estimate: neither the sources nor the supplies change.
    if (!deplete) continue;
    double cost = 0;
    // Each resource that yielded something adds the supply use of its own ability, 124 for
    // resource 1 up to 126 for resource 3.
    for (int resource = 1; resource <= 3; ++resource)
      if (rates[resource - 1] > 0)
        cost += Get_Supply_Use_By_Kind(First_Extraction_Ability + resource - 1);
    if (cost > 0) Add_Supplies(true, 0, -cost);
  }
}
