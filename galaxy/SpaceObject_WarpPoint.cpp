// Warp points: their destination, size limit, texts and record.

#include "galaxy/SpaceObject_WarpPoint.h"

#include "core/Global_Formats.h"
#include "core/Value_Streams.h"
#include "galaxy/SectorTypeConstants.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_StellarObjTypes.h"

namespace {

// The size limit of a warp point of no known size class.
constexpr std::int32_t Default_Size_Limit = 100000;

}  // namespace

// Text 1 stands alone when the destination is not known; otherwise text 2 and the destination
// follow, parted by spaces.
std::string TWarp_Point::Get_Name() const {
  std::string name = Get_Section_Text(Sec::SpaceObject_WarpPoint, 1);
  const std::string destination = Get_Warp_Destination_Text();
  if (!destination.empty())
    name += " " + Get_Section_Text(Sec::SpaceObject_WarpPoint, 2) + " " + destination;
  return name;
}

// Empty when there is no system list, when the destination system is not found or when the current
// empire has not explored it. The same warp point can therefore read differently for another
// empire.
std::string TWarp_Point::Get_Warp_Destination_Text() const {
  TSystem* system = System_List ? System_List->Get_System(Destination_System) : nullptr;
  return system && system->Is_Explored_By_Player(Current_Empire_Number) ? system->Name
                                                                        : std::string();
}

// Size class 0 means that the type or its warp point details are missing; Get_Size_Limit then
// falls back to the default limit.
std::uint8_t TWarp_Point::Get_Warp_Point_Size() const {
  const TStellar_Object_Type* type = Get_Type();
  return type && type->Warp_Point_Details ? type->Warp_Point_Details->Size_Class : 0;
}

std::unique_ptr<TSpace_Object> TWarp_Point::New_Instance() const {
  return std::make_unique<TWarp_Point>();
}

// The two destination values are written in full and in partial records alike, so Load can read
// them without looking at changes_only.
bool TWarp_Point::Save(TWriter& writer, bool map_only, bool changes_only) const {
  TStellar_Object::Save(writer, map_only, changes_only);
  Stream_Write_Integer(writer, Destination_System);
  Stream_Write_Integer(writer, Destination_Location);
  return true;
}

// The destination is read only after the stellar record has loaded, since the stream would not
// otherwise stand at these two values. Their order must match Save.
bool TWarp_Point::Load(TReader& reader, bool changes_only) {
  return TStellar_Object::Load(reader, changes_only) && Read_Checked([&] {
           Destination_System = Stream_Read_Integer(reader);
           Destination_Location = Stream_Read_Integer(reader);
         });
}

void TWarp_Point::Copy_From(const TSpace_Object& source, std::int32_t new_id) {
  TStellar_Object::Copy_From(source, new_id);
  // The source must be a warp point: a cast to a reference cannot give null and throws
  // std::bad_cast for another kind of object.
  const auto& other = dynamic_cast<const TWarp_Point&>(source);
  Destination_System = other.Destination_System;
  Destination_Location = other.Destination_Location;
}

// Sets the type and the destination together; Set_Warp_Destination changes the destination alone
// and keeps the type.
void TWarp_Point::Set_Warp_Point_Values(std::uint16_t type, std::int32_t system,
                                        std::int32_t sector) {
  Type_Index = type;
  Set_Warp_Destination(system, sector);
}

void TWarp_Point::Set_Warp_Destination(std::int32_t system, std::int32_t sector) {
  Destination_System = system;
  Destination_Location = sector;
}

std::string TWarp_Point::Get_Warp_Point_Size_Name() const {
  return Get_Size_Name(Get_Warp_Point_Size());
}

// Text 3 belongs to a set flag and text 4 to a clear one. This class returns flag 0, so it shows
// text 4 unless a derived class overrides the flag.
std::string TWarp_Point::Get_Warp_Point_Flag_Text() const {
  return Get_Section_Text(Sec::SpaceObject_WarpPoint, Get_Warp_Point_Flag() != 0 ? 3 : 4);
}

std::int32_t TWarp_Point::Get_Size_Limit() const {
  const std::uint8_t size = Get_Warp_Point_Size();
  // The range check guards the index below: classes 1 to 5 use entries 0 to 4, so class 3 reads
  // Warp_Value[2]. Class 0 would otherwise index before the start.
  if (size < 1 || size > 5 || !Game_Settings) return Default_Size_Limit;
  return Game_Settings->Warp_Value[size - 1];
}

// Shows the number from Get_Size_Limit, so a warp point of no known class displays the default
// limit.
std::string TWarp_Point::Get_Warp_Point_Value_Text() const {
  return Real_To_Short_Text(Get_Size_Limit()) + " " +
         Get_Section_Text(Sec::SpaceObject_WarpPoint, 5);
}
