// Asteroid fields: their resources, texts and record.

#include "galaxy/SpaceObject_Asteroids.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Value_Streams.h"
#include "galaxy/SectorTypeConstants.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "turn/GameOptions.h"

namespace {

// Keeps an asteroid field's type, name and three resource values, and turns them into texts.
// Whether values are finite amounts or percentages comes from the game options, and both the
// bounds in Set_Resource_Value and the wording in Get_Asteroid_Text_2 follow that choice. Size and
// description come from the type's asteroid details, with 0 or an empty text when these are
// absent. Without options, values count as percentages.
bool Finite_Resources() {
  return Game_Options && Game_Options->Finite_Resources;
}

bool Is_Resource(int resource) {
  return resource >= 1 && resource <= 3;
}

// The minimum when below it, else the maximum when above it.
std::int32_t Bound(std::int32_t value, std::int32_t minimum, std::int32_t maximum) {
  return value < minimum ? minimum : value > maximum ? maximum : value;
}

}  // namespace

std::uint8_t TAsteroids::Get_Physical_Size() const {
  const TStellar_Object_Type* type = Get_Type();
  return type && type->Asteroids_Details ? type->Asteroids_Details->Size_Class : 0;
}

std::int32_t TAsteroids::Get_Resource_Value(int resource) const {
  // Resources are numbered from 1, the array from 0.
  return Is_Resource(resource) ? Resource_Values[resource - 1] : 0;
}

std::unique_ptr<TSpace_Object> TAsteroids::New_Instance() const {
  return std::make_unique<TAsteroids>();
}

bool TAsteroids::Save(TWriter& writer, bool map_only, bool changes_only) const {
  // Load reads in the same order: base record, name, values. Name and values are written whatever
  // the two flags say.
  TStellar_Object::Save(writer, map_only, changes_only);
  Stream_Write_Text(writer, Name);
  for (const std::int32_t value : Resource_Values) Stream_Write_Integer(writer, value);
  return true;
}

bool TAsteroids::Load(TReader& reader, bool changes_only) {
  return TStellar_Object::Load(reader, changes_only) && Read_Checked([&] {
           Name = Stream_Read_Text(reader);
           for (std::int32_t& value : Resource_Values) value = Stream_Read_Integer(reader);
         });
}

void TAsteroids::Copy_From(const TSpace_Object& source, std::int32_t new_id) {
  TStellar_Object::Copy_From(source, new_id);
  // A source of another kind makes this cast throw std::bad_cast, after the base part has been
  // copied.
  const auto& other = dynamic_cast<const TAsteroids&>(source);
  Name = other.Name;
  Resource_Values = other.Resource_Values;
}

void TAsteroids::Set_Resource_Value(int resource, std::int32_t value) {
  if (!Is_Resource(resource)) return;
  // A negative value skips the bounds below and stores 0, whereas 0 itself is raised to the
  // minimum when that is higher. Without settings, values from 0 up are stored as given.
  std::int32_t stored = std::max(value, 0);
  if (Game_Settings && value >= 0) {
    const TGame_Settings& s = *Game_Settings;
    stored = Finite_Resources() ? Bound(value, s.Planet_Value_Step_2, s.Planet_Value_Threshold_2)
                                : Bound(value, s.Planet_Value_Step_1, s.Planet_Value_Threshold_1);
  }
  Resource_Values[resource - 1] = stored;
}

void TAsteroids::Set_Asteroid_Values(std::uint16_t type, const std::string& name,
                                     std::int32_t resource_1, std::int32_t resource_2,
                                     std::int32_t resource_3) {
  // These values are stored as given; the bounds of Set_Resource_Value are not applied.
  Type_Index = type;
  Name = name;
  Resource_Values = {resource_1, resource_2, resource_3};
}

std::string TAsteroids::Get_Asteroid_Text_1() const {
  const TStellar_Object_Type* type = Get_Type();
  return type && type->Asteroids_Details ? type->Asteroids_Details->Text : std::string();
}

std::string TAsteroids::Get_Asteroid_Size_Name() const {
  return Get_Size_Name(Get_Physical_Size());
}

std::string TAsteroids::Get_Asteroid_Text_2(int resource) const {
  const std::int32_t value = Get_Resource_Value(resource);
  if (!Finite_Resources()) return Int_To_Text(value) + "%";
  // Rounds up to the next whole step: 1500 gives 2.499 and so 2, while 2000 gives 2.999 and stays
  // 2.
  auto thousands = [](double amount) { return static_cast<std::int32_t>(amount / 1000 + 0.999); };
  std::int32_t shown = thousands(value);
  int unit = 2;
  // The larger unit rounds a second time: 1500000 becomes 1500, then 2. An amount of 999500
  // already rounds up to 1000 and so shows as 1 of the larger unit.
  if (shown >= 1000) {
    shown = thousands(shown);
    unit = 3;
  }
  return Int_To_Text(shown) + Get_Section_Text(Sec::SpaceObject_Asteroids, unit);
}
