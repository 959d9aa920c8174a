// The space-object base: creation, copying, the base stream record, the
// neutral answers that need a body, the kind factory with its names, and the
// count of changes of the objects' system ids.

#include "galaxy/SpaceObj.h"

#include <algorithm>
#include <cmath>

#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceObject_Asteroids.h"
#include "galaxy/SpaceObject_Comet.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "galaxy/SpaceObject_Star.h"
#include "galaxy/SpaceObject_Storm.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "galaxy/SpaceObject_WarpPoint.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Files older than this store the full base record also in the changes form.
const std::string First_Version_With_Changes_Record = "1.11";

// One counter serves every object in the program. TSystem_Object_Index stores its value when it
// files the objects and files them again once the two differ, so an extra increment costs one more
// walk over the objects, while a missed one leaves the index out of date.
std::uint64_t System_Changes = 0;

// Clearing the reason keeps a text left by an earlier check from being shown with this refusal:
// the base says no without giving a cause.
bool Refuse(std::string& reason) {
  reason.clear();
  return false;
}

}  // namespace

std::uint64_t Object_System_Change_Count() {
  return System_Changes;
}

// Has to run whenever an object's system id changes; otherwise queries by system keep finding the
// object under its old system.
void Note_Object_System_Change() {
  ++System_Changes;
}

TSpace_Object::TSpace_Object() = default;

// The registry's loading of changes runs through this twice: once to make a scratch copy that the
// record is read into, and once to bring the result back into the registered object. A base field
// left out here would lose its loaded value in the second step.
void TSpace_Object::Copy_From(const TSpace_Object& source, std::int32_t new_id) {
  Id = new_id;
  System = source.System;
  Sector = source.Sector;
  Arrival_Warp_Point = source.Arrival_Warp_Point;
  Heading = source.Heading;
  Position = source.Position;
  Has_Combat_Position = source.Has_Combat_Position;
  Combat_Position = source.Combat_Position;
  Combat_Facing = source.Combat_Facing;
  Arrived = source.Arrived;
  Local_Movement_Kind = source.Local_Movement_Kind;
  Local_Movement_System = source.Local_Movement_System;
  Local_Movement_Sector = source.Local_Movement_Sector;
  Local_Movement_Shown = source.Local_Movement_Shown;
  Local_Movement_Target = source.Local_Movement_Target;
  Warp_Stage = source.Warp_Stage;
  Local_Movement_Point = source.Local_Movement_Point;
  m_inherent_abilities.Assign(source.m_inherent_abilities);
}

// ---- The base stream record ----

bool TSpace_Object::Save(TWriter& writer, bool /*map_only*/, bool changes_only) const {
  // The registry has already written the kind, and for a change the id too, ahead of this record.
  // The full form therefore holds the kind twice, and Load must read the second byte to stay in
  // step.
  if (!changes_only) {
    Stream_Write_Byte(writer, Get_Kind());
    Stream_Write_Integer(writer, Id);
    Stream_Write_Integer(writer, System);
    Stream_Write_Integer(writer, Sector);
    Stream_Write_Integer(writer, Arrival_Warp_Point);
    Stream_Write_Single(writer, Heading);
    Stream_Write_Vector(writer, Position.X, Position.Y, Position.Z);
  }
  Stream_Write_Boolean(writer, Has_Combat_Position);
  Stream_Write_Vector(writer, Combat_Position.X, Combat_Position.Y, Combat_Position.Z);
  Stream_Write_Single(writer, Combat_Facing);
  // The abilities come after the combat values in the stream, and Load relies on the same order
  // because no field carries a tag or length.
  if (!changes_only) m_inherent_abilities.Save_To_Stream(writer);
  return true;
}

bool TSpace_Object::Load(TReader& reader, bool changes_only) {
  // When a changes record is read in the full form, it also overwrites the place, heading and
  // abilities. An id read this way does not reach the registered object, since the registry copies
  // back under that object's own id.
  const bool full = !changes_only || Loaded_File_Version < First_Version_With_Changes_Record;
  // Failure can arrive in two ways: as an exception, which Read_Checked turns into false, or as
  // the ability list's own return value, which is kept here. It is tested after the reading has
  // run, and stays true when no abilities are read. A failed read can leave the object partly
  // filled.
  bool abilities_read = true;
  return Read_Checked([&] {
           if (full) {
             Stream_Read_Byte(reader);  // the registry chose the class by it already
             Id = Stream_Read_Integer(reader);
             System = Stream_Read_Integer(reader);
             Sector = Stream_Read_Integer(reader);
             Arrival_Warp_Point = Stream_Read_Integer(reader);
             Heading = Stream_Read_Single(reader);
             Stream_Read_Vector(reader, Position.X, Position.Y, Position.Z);
           }
           Has_Combat_Position = Stream_Read_Boolean(reader);
           Stream_Read_Vector(reader, Combat_Position.X, Combat_Position.Y, Combat_Position.Z);
           Combat_Facing = Stream_Read_Single(reader);
           if (full) abilities_read = m_inherent_abilities.Load_From_Stream(reader);
         }) &&
         abilities_read;
}

// ---- Neutral answers that need a body ----

bool TSpace_Object::Check_Scrap_Allowed(std::string& reason) const {
  return Refuse(reason);
}

bool TSpace_Object::Check_Inactivate_Allowed(std::string& reason) const {
  return Refuse(reason);
}

bool TSpace_Object::Check_Reactivate_Allowed(std::string& reason) const {
  return Refuse(reason);
}

bool TSpace_Object::Check_Order_Allowed_4(std::string& reason) const {
  return Refuse(reason);
}

bool TSpace_Object::Check_Order_Allowed_5(std::string& reason) const {
  return Refuse(reason);
}

bool TSpace_Object::Check_Order_Allowed_6(std::string& reason) const {
  return Refuse(reason);
}

bool TSpace_Object::Check_Order_Allowed_7(std::string& reason) const {
  return Refuse(reason);
}

bool TSpace_Object::Check_Refit(std::int32_t /*design_id*/, std::string& reason) {
  return Refuse(reason);
}

void TSpace_Object::Get_Five_Totals(bool /*with_extraction*/, TFive_Reals& totals) {
  Clear_Five_Reals(totals);
}

void TSpace_Object::Get_Launch_Values(bool /*flag*/, std::int32_t /*value*/, double& speed,
                                      TResource_Reals& reals, std::uint8_t& byte) {
  speed = 0;
  Clear_Resource_Reals(reals);
  byte = 0;
}

// The base keeps no earlier place, and its Set_Previous_Location does nothing, so the current
// place is the answer.
void TSpace_Object::Get_Previous_Location(std::int32_t& system, std::int32_t& sector) const {
  system = System;
  sector = Sector;
}

void TSpace_Object::Get_Resource_Production(TResource_Amounts& amounts) {
  Clear_Resource_Amounts(amounts);
}

void TSpace_Object::Get_Scrap_Value(TResource_Amounts& amounts) {
  Clear_Resource_Amounts(amounts);
}

void TSpace_Object::Get_Reactivation_Cost(TResource_Amounts& amounts) {
  Clear_Resource_Amounts(amounts);
}

std::int32_t TSpace_Object::Get_Reach_Ability_Highest() {
  const float highest =
      Get_Abilities().Get_Ability_Highest(Get_Owner_Empire(), Reach_Ability, 1, 0);
  // The clamp comes before the cast because converting a float outside the integer's range is
  // undefined. For example, 3.9 gives 3, -2.5 gives 0 and 70000 gives 65535.
  return static_cast<std::int32_t>(std::clamp(std::trunc(highest), 0.0F, 65535.0F));
}

void TSpace_Object::Get_Maintenance_Cost(TResource_Amounts& amounts) {
  Clear_Resource_Amounts(amounts);
}

void TSpace_Object::Get_Design_Cost(TResource_Amounts& amounts) {
  Clear_Resource_Amounts(amounts);
}

void TSpace_Object::Get_Extraction_Rates(TResource_Reals& rates) {
  Clear_Resource_Reals(rates);
}

// The two answers are separate: hit tells whether the damage struck, the return value whether the
// object was destroyed.
bool TSpace_Object::Apply_Damage(const TDamage_Arguments& /*damage*/, bool& hit) {
  hit = false;
  return false;
}

bool TSpace_Object::Damage_Cargo(TCombat_Draw_Object* /*payload*/,
                                 const TDamage_Arguments& /*damage*/, bool& hit) {
  hit = false;
  return false;
}

// The tables come back with no entries, not with entries of false or 0, so a caller must not index
// them by unit type after this answer.
std::int32_t TSpace_Object::Get_Launch_Capabilities(TCan_Launch_Unit_Type_Array& can_launch,
                                                    TTime_Per_Units_Launch_Array& times,
                                                    TNum_Units_Per_Launch_Group& group_sizes) {
  can_launch.clear();
  times.clear();
  group_sizes.clear();
  return 0;
}

// A kind that overrides this without calling it stops the countdown of its inherent timed
// abilities.
void TSpace_Object::Pass_Time(std::uint8_t time_kind, std::int32_t amount) {
  m_inherent_abilities.Count_Down(time_kind, amount);
}

// Position and flag are set together; assigning Combat_Position directly would leave the flag as
// it was, and both are saved.
void TSpace_Object::Set_Combat_Position(const TVector3& position) {
  Combat_Position = position;
  Has_Combat_Position = true;
}

TEmpire* TSpace_Object::Get_Owner_Empire_Object() const {
  const std::uint16_t owner = Get_Owner_Empire();
  return owner != 0 && Empire_List ? Empire_List->Get_Empire(owner) : nullptr;
}

// ---- Kinds ----

std::unique_ptr<TSpace_Object> Create_Space_Object_Of_Kind(std::uint8_t kind) {
  // Loading depends on the nullptr for an unknown code: the registry then rejects the whole
  // stream. Codes 9 to 12 have names but no class, so they end there too.
  switch (kind) {
    case Space_Object_Kind::Star:
      return std::make_unique<TStar>();
    case Space_Object_Kind::Warp_Point:
      return std::make_unique<TWarp_Point>();
    case Space_Object_Kind::Storm:
      return std::make_unique<TStorm>();
    case Space_Object_Kind::Planet:
      return std::make_unique<TPlanet>();
    case Space_Object_Kind::Ship:
      return std::make_unique<TShip>();
    case Space_Object_Kind::Comet:
      return std::make_unique<TComet>();
    case Space_Object_Kind::Unit_Group:
      return std::make_unique<TUnit_Group>();
    case Space_Object_Kind::Asteroids:
      return std::make_unique<TAsteroids>();
    default:
      return nullptr;
  }
}

std::string Get_Space_Object_Kind_Name(std::uint8_t kind) {
  // The text of kinds 1..12 in the string table's section.
  static constexpr int Texts[] = {0, 1, 2, 3, 4, 6, 12, 7, 5, 8, 9, 10, 11};
  // The range test must precede the table access. The texts are not in kind order: kind 5 takes
  // text 6, kind 6 text 12 and kind 8 text 5.
  if (kind < 1 || kind > Space_Object_Kind::Last_Named || !Main_Strings) return {};
  return Main_Strings->Get_Text(Sec::SpaceObj, Texts[kind]);
}

void Get_Space_Object_Kind_Help_Topic(std::uint8_t kind, int& section, int& entry) {
  // The help-text section of kinds 1..8; comets and asteroid fields have none.
  static constexpr int Sections[] = {0, 83, 91, 84, 79, 81, 0, 88, 0};
  // Kind 0 needs no test of its own, as its table entry is 0. Kind 5 gives section 81 and entry 1,
  // kind 6 gives 0 and 0, and kind 9 gives the same without touching the table.
  section = kind <= Space_Object_Kind::Last_Class ? Sections[kind] : 0;
  entry = section != 0 ? 1 : 0;
}

// Defined by exclusion, so a newly added kind counts as a map object unless it is named here. The
// registry's map save asks once to count the records and again to write them, so the answer must
// not change in between.
bool Is_Map_Object(const TSpace_Object& object) {
  const std::uint8_t kind = object.Get_Kind();
  return kind != Space_Object_Kind::Ship && kind != Space_Object_Kind::Unit_Group;
}
