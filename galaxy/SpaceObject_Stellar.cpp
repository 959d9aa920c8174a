// The stellar kinds' readings of their stellar-object type, the start of
// their record and their shared texts.

#include "galaxy/SpaceObject_Stellar.h"

#include "core/Value_Streams.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// The ability whose highest value is the concealment an object spreads.
constexpr std::uint16_t Concealment_Ability = 150;

}  // namespace

// Looked up on each call rather than kept, so a new Type_Index takes effect at once. Callers must
// allow for nullptr.
const TStellar_Object_Type* TStellar_Object::Get_Type() const {
  return Get_Stellar_Object_Type(Type_Index);
}

std::string TStellar_Object::Get_Type_Name() const {
  const TStellar_Object_Type* type = Get_Type();
  return type ? type->Type_Name : std::string();
}

float TStellar_Object::Get_Radius() const {
  const TStellar_Object_Type* type = Get_Type();
  return type ? 4 * type->Size : 0;
}

bool TStellar_Object::Save(TWriter& writer, bool map_only, bool changes_only) const {
  TSpace_Object::Save(writer, map_only, changes_only);
  Stream_Write_Word(writer, Type_Index);
  return true;
}

// Reads in the order Save writes: the type index follows the base record and is left alone if that
// record fails.
bool TStellar_Object::Load(TReader& reader, bool changes_only) {
  return TSpace_Object::Load(reader, changes_only) &&
         Read_Checked([&] { Type_Index = Stream_Read_Word(reader); });
}

// The source must itself be a stellar object, or the reference cast throws std::bad_cast after the
// base part has been copied.
void TStellar_Object::Copy_From(const TSpace_Object& source, std::int32_t new_id) {
  TSpace_Object::Copy_From(source, new_id);
  Type_Index = dynamic_cast<const TStellar_Object&>(source).Type_Index;
}

std::uint16_t TStellar_Object::Get_Picture_Number() const {
  const TStellar_Object_Type* type = Get_Type();
  return type ? type->Picture_Number : 0;
}

// Packs two values into one number: kind 2 with size class 3 gives 2003. Stars supply their size
// class through the override; kinds without one add 0.
float TStellar_Object::Get_Picture_Scale() const {
  const TStellar_Object_Type* type = Get_Type();
  return type ? static_cast<float>(type->Kind * 1000 + Get_Picture_Size_Class()) : 0;
}

std::string TStellar_Object::Get_Picture_File(int form) const {
  const TStellar_Object_Type* type = Get_Type();
  return type ? type->Get_Picture_File(form) : std::string();
}

std::string TStellar_Object::Get_Portrait_File(int form) const {
  const TStellar_Object_Type* type = Get_Type();
  return type ? type->Get_Second_Picture_File(form) : std::string();
}

// Asks the object's inherent abilities for owner 0 and drops any fraction from the result.
std::int32_t TStellar_Object::Get_Own_Concealment_Level() {
  return static_cast<std::int32_t>(
      Get_Inherent_Abilities().Get_Ability_Highest(0, Concealment_Ability, 1, 0));
}

// Levels up to 0 use entry 2, 1 to 5 entry 3, 6 to 10 entry 4 and higher ones entry 5, so 5 and 6
// fall in different bands. The texts come from the storm section whichever kind asks.
std::string TStellar_Object::Get_Concealment_Band_Text(std::int32_t level) {
  const int entry = level <= 0 ? 2 : level <= 5 ? 3 : level <= 10 ? 4 : 5;
  return Get_Section_Text(Sec::SpaceObject_Storm, entry);
}

// Gives an empty text while no string table is loaded, so callers need no test of their own.
std::string TStellar_Object::Get_Section_Text(int section, int entry) {
  return Main_Strings ? Main_Strings->Get_Text(section, entry) : std::string();
}
