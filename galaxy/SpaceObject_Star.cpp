// Stars: their type's star details, the names of those values and their
// record.

#include "galaxy/SpaceObject_Star.h"

#include "core/Value_Streams.h"
#include "galaxy/SectorTypeConstants.h"
#include "gamedata/Datafile_StellarObjTypes.h"

// Expects n from 1 to 4, the values the four getters below pass; the array is indexed without a
// check. A type without star details gives 0 for all of them.
std::uint8_t TStar::m_Detail(int n) const {
  const TStellar_Object_Type* type = Get_Type();
  const TStellar_Object_Type_Star_Details* d = type ? type->Star_Details.get() : nullptr;
  if (!d) return 0;
  const std::uint8_t bytes[] = {d->Size_Class, d->Property_1, d->Property_2, d->Property_3};
  return bytes[n - 1];
}

std::uint8_t TStar::Get_Star_Size() const {
  return m_Detail(1);
}

std::uint8_t TStar::Get_Star_Property_1() const {
  return m_Detail(2);
}

std::uint8_t TStar::Get_Star_Property_2() const {
  return m_Detail(3);
}

std::uint8_t TStar::Get_Star_Property_3() const {
  return m_Detail(4);
}

// Gives an empty star; Copy_From is what fills in type and name.
std::unique_ptr<TSpace_Object> TStar::New_Instance() const {
  return std::make_unique<TStar>();
}

bool TStar::Save(TWriter& writer, bool map_only, bool changes_only) const {
  TStellar_Object::Save(writer, map_only, changes_only);
  Stream_Write_Text(writer, Name);
  return true;
}

// The name is read after the stellar record, in the order Save writes them, and is skipped if that
// record fails.
bool TStar::Load(TReader& reader, bool changes_only) {
  return TStellar_Object::Load(reader, changes_only) &&
         Read_Checked([&] { Name = Stream_Read_Text(reader); });
}

// The source must be a star: the reference cast throws std::bad_cast for other kinds, by which
// time the base values have already been copied.
void TStar::Copy_From(const TSpace_Object& source, std::int32_t new_id) {
  TStellar_Object::Copy_From(source, new_id);
  Name = dynamic_cast<const TStar&>(source).Name;
}

// The type index is stored unchecked; one that names no loaded type makes the size and properties
// read as 0.
void TStar::Set_Star_Values(std::uint16_t type, const std::string& name) {
  Type_Index = type;
  Name = name;
}

// The name is looked up from the current type each time, so it follows a change of Type_Index.
std::string TStar::Get_Star_Size_Name() const {
  return Get_Size_Name(Get_Star_Size());
}

std::string TStar::Get_Star_Property_1_Name() const {
  return Get_Star_Property_1_Value_Name(Get_Star_Property_1());
}

std::string TStar::Get_Star_Property_2_Name() const {
  return Get_Star_Property_2_Value_Name(Get_Star_Property_2());
}

std::string TStar::Get_Star_Property_3_Name() const {
  return Get_Star_Property_3_Value_Name(Get_Star_Property_3());
}

std::string TStar::Get_Star_Text() const {
  return Get_Section_Text(Sec::SpaceObject_Star, 1);
}
