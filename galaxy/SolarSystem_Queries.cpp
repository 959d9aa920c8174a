// What a star system answers about the objects in one of its sectors: who
// sees into it, and which objects stand in it.

#include "galaxy/SolarSystem.h"
#include "galaxy/SpaceObj.h"

std::uint8_t TSystem::Get_Sector_Detection_Level(std::int32_t /*location*/, int /*player*/,
                                                 bool& observed, bool& in_radius) const {
  observed = false;
  in_radius = false;
  return 0;
}

std::uint8_t TSystem::Get_Concealment_In_Sector(std::int32_t /*location*/) const {
  return 0;
}

namespace {

template <typename Select>
void Collect_Sector_Ids(const TSystem& system, std::int32_t location, TLongintList& ids,
                        Select select) {
  ids.Clear();
  for (std::int32_t n = 1; n <= system.Get_Object_Count(); ++n) {
    const TSpace_Object* object = system.Get_Object(n);
    if (object->Occupies_Sector(system.ID, location) && select(*object)) ids.Add(object->Id);
  }
}

}  // namespace

void TSystem::Get_Sector_Object_IDs(std::int32_t location, TLongintList& ids) const {
  Collect_Sector_Ids(*this, location, ids, [](const TSpace_Object&) { return true; });
}

void TSystem::Get_Sector_Minable_IDs(std::int32_t location, TLongintList& ids) const {
  Collect_Sector_Ids(*this, location, ids, [](const TSpace_Object& object) {
    const std::uint8_t kind = object.Get_Kind();
    return (kind == Space_Object_Kind::Planet || kind == Space_Object_Kind::Asteroids) &&
           object.Can_Be_Mined();
  });
}
