// Planets: their type values, the colony they forward to, the colony's life
// cycle, the remembered owners and the planet's record.

#include "galaxy/SpaceObject_Planet.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Game_File_Version_Write.h"
#include "core/Global_Formats.h"
#include "core/Value_Streams.h"
#include "empire/PlanetOwner.h"
#include "empire/VehicleDesign.h"
#include "galaxy/MovementRecorder.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_PlanetSize.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Files older than these hold no remembered owners, and no changed flag (a
// file written for older readers leaves the flag out).
const std::string First_Version_With_Remembered_Owners = "1.54";
// Joins a planet's fixed values with an optional colony record. Type getters look up the stellar
// type on each call and fall back to 0, null or an empty text. Owner, cargo, orders, shields and
// production live in the colony, so a planet without one has owner 0 and most forwards do nothing.
// Changes of m_colony go through m_set_colony, which notes them for whoever relies on ownership.
// Save and Load mirror each other field by field, in a full form and a shorter changes-only form.
const std::string First_Version_With_Changed_Flag = "1.74";

// The colony fights with the components of the units of this capability.
constexpr int Weapon_Platform_Capability = 17;
// The launch values of a colony's units.
constexpr std::int32_t Launch_Time = 6000;
constexpr std::int32_t Launch_Group_Size = 10000;

bool Is_Resource(int resource) {
  return resource >= 1 && resource <= 3;
}

// Gives an empty text until the main strings are loaded.
std::string Planet_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::SpaceObject_Planet, entry) : std::string();
}

}  // namespace

// Defaulted here, where TPlanet_Owner is a complete type, as the unique_ptr holding the colony
// needs for its cleanup.
TPlanet::TPlanet() = default;
// A colony record that goes with its planet goes as any other.
TPlanet::~TPlanet() {
  // A planet without a colony owned nothing, so its end is no change of owner.
  if (m_colony) Note_Colony_Owner_Change();
}

std::unique_ptr<TSpace_Object> TPlanet::New_Instance() const {
  return std::make_unique<TPlanet>();
}

// ---- Type values ----

const TStellar_Object_Type* TPlanet::Get_Type() const {
  return Get_Stellar_Object_Type(Stellar_Type);
}

const TStellar_Object_Type_Planet_Details* TPlanet::Get_Planet_Details() const {
  const TStellar_Object_Type* type = Get_Type();
  // A type can lack planet details; the pointer still belongs to the type and must not be deleted.
  return type ? type->Planet_Details.get() : nullptr;
}

const TPlanet_Size* TPlanet::Get_Size() const {
  const TStellar_Object_Type_Planet_Details* details = Get_Planet_Details();
  // Goes from type to details to size, and a gap at any step gives null.
  return details ? ::Get_Planet_Size(details->Planet_Size) : nullptr;
}

std::string TPlanet::Get_Type_Name() const {
  const TStellar_Object_Type* type = Get_Type();
  return type ? type->Name : std::string();
}

std::uint8_t TPlanet::Get_Physical_Size() const {
  const TPlanet_Size* size = Get_Size();
  // This is the class recorded in the size entry, whereas Get_Planet_Size gives the number of that
  // entry.
  return size ? size->Size_Class : 0;
}

std::int32_t TPlanet::Get_Resource_Value(int resource) const {
  return Is_Resource(resource) ? Resource_Values[resource - 1] : 0;
}

std::uint8_t TPlanet::Get_Type_Atmosphere() const {
  const TStellar_Object_Type_Planet_Details* details = Get_Planet_Details();
  return details ? details->Atmosphere : 0;
}

std::uint8_t TPlanet::Get_Physical_Type() const {
  const TStellar_Object_Type_Planet_Details* details = Get_Planet_Details();
  return details ? details->Physical_Type : 0;
}

std::uint8_t TPlanet::Get_Planet_Size() const {
  const TStellar_Object_Type_Planet_Details* details = Get_Planet_Details();
  return details ? details->Planet_Size : 0;
}

float TPlanet::Get_Radius() const {
  const TStellar_Object_Type* type = Get_Type();
  // A type of Size 3 gives a radius of 12.
  return type ? 4 * type->Size : 0;
}

bool TPlanet::Is_Habitable_Type() const {
  const TStellar_Object_Type* type = Get_Type();
  // An unknown type passes as habitable, while Is_Drawn_As_Area treats it as no area.
  return !type || type->Kind != Stellar_Kind::Asteroid_Field;
}

bool TPlanet::Is_Drawn_As_Area() const {
  const TStellar_Object_Type* type = Get_Type();
  return type && type->Kind == Stellar_Kind::Asteroid_Field;
}

std::uint16_t TPlanet::Get_Picture_Number() const {
  const TStellar_Object_Type* type = Get_Type();
  return type ? type->Picture_Number : 0;
}

float TPlanet::Get_Picture_Scale() const {
  const TStellar_Object_Type* type = Get_Type();
  // Packs two numbers into one: kind 2 with size 5 gives 2005. The size fits in a byte and so
  // stays below 1000, which keeps the two apart.
  return type ? static_cast<float>(Get_Planet_Size() + 1000 * type->Kind) : 0;
}

std::string TPlanet::Get_Picture_File(int form) const {
  const TStellar_Object_Type* type = Get_Type();
  return type ? type->Get_Picture_File(form) : std::string();
}

std::string TPlanet::Get_Portrait_File(int form) const {
  const TStellar_Object_Type* type = Get_Type();
  return type ? type->Get_Second_Picture_File(form) : std::string();
}

std::string TPlanet::Get_Planet_Picture_File_2() const {
  const TStellar_Object_Type_Planet_Details* details = Get_Planet_Details();
  return details ? details->Planet_Text_1 : std::string();
}

std::string TPlanet::Get_Planet_Picture_File_3() const {
  const TStellar_Object_Type_Planet_Details* details = Get_Planet_Details();
  return details ? details->Planet_Text_2 : std::string();
}

std::string TPlanet::Get_Vehicle_Size_Name() const {
  const TPlanet_Size* size = Get_Size();
  // Joins the size's name with entry 16; entry 15 stands alone when the size is unknown.
  return size ? size->Name + " " + Planet_Text(16) : Planet_Text(15);
}

std::string TPlanet::Get_Supplies_Text() const {
  return Planet_Text(Is_Colonized() ? 2 : 1);
}

std::string TPlanet::Get_Planet_Text_1() const {
  const TStellar_Object_Type* type = Get_Type();
  // Asteroid fields show their bare name; other planets, also those of unknown type, get entry 4
  // in front.
  if (type && type->Kind == Stellar_Kind::Asteroid_Field) return Name;
  return Planet_Text(4) + " " + Name;
}

std::string TPlanet::Get_Physical_Value_1_Text() const {
  return Format_Text_Width(Real_To_Text_2_Decimals(Physical_Value_1), 5) + Planet_Text(23);
}

std::string TPlanet::Get_Physical_Value_2_Text() const {
  return Int_To_Text(Physical_Value_2) + Planet_Text(24);
}

std::string TPlanet::Get_Physical_Value_3_Text() const {
  return Int_To_Text(Physical_Value_3) + " " + Planet_Text(22);
}

std::string TPlanet::Get_Atmosphere_Name() const {
  // Number 0 means no atmosphere and is not looked up.
  return Atmosphere_Types && Get_Atmosphere() != 0 ? Atmosphere_Types->Get_Name(Get_Atmosphere())
                                                   : std::string();
}

std::string TPlanet::Get_Planet_Physical_Type_Name() const {
  return Planet_Physical_Types && Get_Physical_Type() != 0
             ? Planet_Physical_Types->Get_Name(Get_Physical_Type())
             : std::string();
}

std::string TPlanet::Get_Planet_Size_Name() const {
  const TPlanet_Size* size = Get_Size();
  return size ? size->Name : std::string();
}

void TPlanet::Set_Planet_Values(std::uint16_t type, const std::string& name,
                                std::int32_t resource_1, std::int32_t resource_2,
                                std::int32_t resource_3, float conditions, double physical_1,
                                std::int32_t physical_2, std::int32_t physical_3) {
  // Fills the planet's own fields and leaves any colony alone. The third physical value is kept in
  // 16 bits, so it must lie within 0 to 65535.
  Stellar_Type = type;
  Name = name;
  Resource_Values[0] = resource_1;
  Resource_Values[1] = resource_2;
  Resource_Values[2] = resource_3;
  Conditions = conditions;
  Physical_Value_1 = static_cast<float>(physical_1);
  Physical_Value_2 = physical_2;
  Physical_Value_3 = static_cast<std::uint16_t>(physical_3);
}

// ---- Colony forwards ----

std::uint16_t TPlanet::Get_Owner_Empire() const {
  // The owner is not stored in the planet itself: no colony means owner 0.
  return m_colony ? m_colony->Owner : 0;
}

TAbilities_Base& TPlanet::Get_Abilities() {
  // Without a colony the planet answers with its inherent abilities, so callers get a valid
  // reference either way.
  if (m_colony) return m_colony->Get_Abilities();
  return Get_Inherent_Abilities();
}

TCargo_Item_List* TPlanet::Get_Cargo() const {
  // Points into the colony record, so it must not be kept across a call that replaces or removes
  // the colony. The same holds for the orders and the construction queue.
  return m_colony ? &m_colony->Cargo : nullptr;
}

std::int32_t TPlanet::Get_Component_Count() const {
  // The planet has no components of its own; it counts those of the weapon platforms in the
  // colony's cargo, and Get_Component picks from the same set.
  return m_colony ? m_colony->Cargo.Count_Components_Of_Capability(Weapon_Platform_Capability) : 0;
}

TVehicle_Comp_Rec* TPlanet::Get_Component(std::int32_t index) const {
  TVehicle_Comp_Rec* record =
      m_colony ? m_colony->Cargo.Get_Component_Of_Capability(Weapon_Platform_Capability, index)
               : nullptr;
  // The owner is written into the record at each fetch, so it is right even after the colony has
  // changed hands.
  if (record) record->Set_Empire_Id(m_colony->Owner);
  return record;
}

TOrders_List* TPlanet::Get_Orders() const {
  return m_colony ? &m_colony->Orders : nullptr;
}

TConstruction_Queue* TPlanet::Get_Construction_Queue() const {
  return m_colony ? &m_colony->Construction_Queue : nullptr;
}

void TPlanet::Fill_Order_Texts(TText_List& list) {
  if (m_colony) m_colony->Orders.Fill_Order_Texts(list, m_colony->Owner);
}

bool TPlanet::Is_Flagged() const {
  return m_colony && m_colony->Is_Flagged();
}

void TPlanet::Set_Flagged(std::uint8_t value) {
  if (m_colony) m_colony->Set_Flagged(value != 0);
}

std::uint8_t TPlanet::Get_Sensor_Level() const {
  return m_colony ? m_colony->Sensor_Level : 0;
}

std::uint16_t TPlanet::Get_Sensor_Range() const {
  // Falls back to the base class's range, unlike the sensor level, which becomes 0.
  return m_colony ? m_colony->Sensor_Range : TSpace_Object::Get_Sensor_Range();
}

std::uint8_t TPlanet::Get_Concealment_Level() const {
  // Level 1 still asks for some detection: a player whose detection level is 0 does not see an
  // empty planet fully.
  return m_colony ? m_colony->Get_Concealment_Level() : 1;
}

void TPlanet::Get_Five_Totals(bool /*with_extraction*/, TFive_Reals& totals) {
  // Cleared first so that a planet without a colony reports zeros. The flag is ignored, and
  // production is computed with false in either case.
  totals.fill(0);
  if (m_colony) m_colony->Compute_Production(false, totals);
}

bool TPlanet::Can_Go_Dormant() const {
  return m_colony && m_colony->Can_Go_Dormant();
}

bool TPlanet::Is_Dormant() const {
  return m_colony && m_colony->Dormant;
}

void TPlanet::Go_Dormant() {
  if (m_colony) m_colony->Go_Dormant();
}

void TPlanet::Wake_Up() {
  if (m_colony) m_colony->Wake_Up();
}

void TPlanet::Get_Resource_Production(TResource_Amounts& amounts) {
  amounts.fill(0);
  if (m_colony) m_colony->Get_Resource_Production(amounts);
}

void TPlanet::Set_Owner_Value(std::uint16_t empire) {
  // Has no effect without a colony, which is why Change_Owner creates the record before it calls
  // the base.
  if (m_colony) m_colony->Set_Owner_Value(empire);
}

std::int32_t TPlanet::Get_Shield_Points() const {
  return m_colony ? m_colony->Get_Shield_Points() : 0;
}

void TPlanet::Set_Shield_Points(std::int32_t points) {
  if (m_colony) m_colony->Set_Shield_Points(points);
}

std::int32_t TPlanet::Get_Maximum_Shield_Points() const {
  return m_colony ? m_colony->Maximum_Shields : 0;
}

float TPlanet::Get_Shield_Regeneration() const {
  return m_colony ? m_colony->Get_Shield_Regeneration() : 0;
}

void TPlanet::Fill_Damage_Lines(TText_List& list) {
  if (m_colony) m_colony->Fill_Damage_Lines(list);
}

void TPlanet::Fill_Modifier_Texts(TText_List& list) {
  if (m_colony) m_colony->Fill_Modifier_Texts(list);
}

void TPlanet::Fill_Mood_Texts(TText_List& list) {
  if (m_colony) m_colony->Fill_Mood_Texts(list);
}

void TPlanet::Fill_Growth_Texts(TText_List& list) {
  if (m_colony) m_colony->Fill_Growth_Texts(list);
}

void TPlanet::Pass_Time(std::uint8_t time_kind, std::int32_t amount) {
  TSpace_Object::Pass_Time(time_kind, amount);
  // Counts down with or without a colony, since these abilities belong to the planet.
  m_second_abilities.Count_Down(time_kind, amount);
  if (m_colony) m_colony->Pass_Time(time_kind, amount);
}

bool TPlanet::Has_Active_Construction_Queue() const {
  return m_colony && !m_colony->Dormant && m_colony->Ability_156_Flag != 0;
}

std::uint8_t TPlanet::Get_Status_Byte_1() const {
  return m_colony ? m_colony->Ability_176_Flag : 0;
}

bool TPlanet::Has_Movement_Credit(std::uint8_t flag) {
  // Other flags give false; for flag 1 a colony with at least one order is enough.
  return flag == 1 && m_colony && m_colony->Orders.Get_Count() > 0;
}

std::int32_t TPlanet::Get_Launch_Capabilities(TCan_Launch_Unit_Type_Array& can_launch,
                                              TTime_Per_Units_Launch_Array& times,
                                              TNum_Units_Per_Launch_Group& group_sizes) {
  const std::int32_t types = Vehicle_Unit_Types ? Vehicle_Unit_Types->Count() : 0;
  // One entry more than there are types, so that type numbers starting at 1 can index directly.
  // With 12 types the arrays hold 13 entries and 12 is returned.
  const auto size = static_cast<std::size_t>(types + 1);
  const bool colonised = Is_Colonized();
  // Each entry gets the same value: a colony can launch every type, an empty planet none, with
  // times and group sizes of 0.
  can_launch.assign(size, colonised);
  times.assign(size, colonised ? Launch_Time : 0);
  group_sizes.assign(size, colonised ? Launch_Group_Size : 0);
  return types;
}

// ---- Colony life cycle ----

void TPlanet::Set_Colony(const TPlanet_Owner& colony) {
  // The old record is destroyed here, before the copy below, so the argument must not be this
  // planet's own colony.
  Remove_Colony();
  // The new record is built for this planet first and then filled, so it is tied to this planet
  // and not to the source's.
  m_set_colony(std::make_unique<TPlanet_Owner>(*this));
  m_colony->Assign(colony);
  Recalculate_Values();
}

void TPlanet::Remove_Colony() {
  // Recorded while the colony still exists; a planet without one has no removal to record.
  if (m_colony && Movement_Recorder) Movement_Recorder->Delete_Planet_Owner(Id);
  m_set_colony(nullptr);
}

void TPlanet::Change_Owner(std::uint16_t empire) {
  // An empty planet needs a record to hold its owner, so one is built with the new empire and
  // copied in.
  if (empire != 0 && !m_colony) {
    TPlanet_Owner record(*this);
    record.Owner = empire;
    Set_Colony(record);
  } else if (empire == 0 && m_colony) {
    Remove_Colony();
  }
  // After a removal the owner is already 0, so the base returns at once; the handover steps there
  // serve a colony that passes from one empire to another.
  TSpace_Object::Change_Owner(empire);
}

TPlanet_Owner& TPlanet::Colonize(std::uint16_t empire) {
  // Replaces any earlier record without a word to the movement recorder and without recalculating;
  // the caller gets the new record to fill in.
  m_set_colony(std::make_unique<TPlanet_Owner>(*this));
  m_colony->Owner = empire;
  return *m_colony;
}

void TPlanet::m_set_colony(std::unique_ptr<TPlanet_Owner> colony) {
  m_colony = std::move(colony);
  // Noted after the swap, so that whoever reacts to the new count finds the new state. Setting
  // null over null is noted as well.
  Note_Colony_Owner_Change();
}

// ---- Remembered owners ----

void TPlanet::Set_Remembered_Owner(std::uint16_t player, std::uint16_t owner) {
  // The two lists run in parallel, entry n of one belonging to entry n of the other, so they are
  // created, changed and dropped together.
  if (!m_seen_by_players) {
    m_seen_by_players = std::make_unique<TWordList>();
    m_seen_owners = std::make_unique<TWordList>();
  }
  // Positions start at 1, so 0 can stand for a player not yet listed.
  std::int32_t at = 0;
  for (std::int32_t n = 1; n <= m_seen_by_players->Count(); ++n)
    if (m_seen_by_players->Get_Item(n) == player) at = n;
  // Owner 0 means forget. Setting owner 5 for player 3 adds a pair, setting 7 overwrites it in
  // place, and setting 0 deletes the pair from both lists.
  if (owner != 0 && at != 0) {
    m_seen_owners->Set_Item(at, owner);
  } else if (owner != 0) {
    m_seen_by_players->Add(player);
    m_seen_owners->Add(owner);
  } else if (at != 0) {
    m_seen_by_players->Delete(at);
    m_seen_owners->Delete(at);
  }
  // Empty lists are dropped, so that null means nothing remembered. This also clears lists just
  // created for a call that had nothing to forget, and m_load_remembered rejects a stored empty
  // list.
  if (m_seen_by_players->Count() == 0) {
    m_seen_by_players.reset();
    m_seen_owners.reset();
  }
}

std::uint16_t TPlanet::Get_Remembered_Owner(std::uint16_t player) const {
  // Stays 0 when the player has no entry, the same number that Set_Remembered_Owner uses to
  // forget.
  std::uint16_t owner = 0;
  for (std::int32_t n = 1; n <= Get_Remembered_Count(); ++n)
    if (m_seen_by_players->Get_Item(n) == player) owner = m_seen_owners->Get_Item(n);
  return owner;
}

std::int32_t TPlanet::Get_Remembered_Count() const {
  return m_seen_by_players ? m_seen_by_players->Count() : 0;
}

void TPlanet::Get_Remembered_Entry(std::int32_t index, std::uint16_t& player,
                                   std::uint16_t& owner) const {
  // An index outside 1 to the count gives 0 for both values.
  const bool inside = index >= 1 && index <= Get_Remembered_Count();
  player = inside ? m_seen_by_players->Get_Item(index) : 0;
  owner = inside ? m_seen_owners->Get_Item(index) : 0;
}

// ---- Copy and record ----

void TPlanet::Copy_From(const TSpace_Object& source, std::int32_t new_id) {
  TSpace_Object::Copy_From(source, new_id);
  // Throws std::bad_cast when the source is no planet, so callers must copy between objects of the
  // same kind.
  const auto& other = dynamic_cast<const TPlanet&>(source);
  Stellar_Type = other.Stellar_Type;
  Name = other.Name;
  Conditions = other.Conditions;
  std::copy(std::begin(other.Resource_Values), std::end(other.Resource_Values), Resource_Values);
  Physical_Value_1 = other.Physical_Value_1;
  Physical_Value_2 = other.Physical_Value_2;
  Physical_Value_3 = other.Physical_Value_3;
  if (other.m_colony) {
    // An existing record is reused and overwritten; a new one is made just when there is none.
    if (!m_colony) m_set_colony(std::make_unique<TPlanet_Owner>(*this));
    m_colony->Assign(*other.m_colony);
    // Derived values are worked out again for this planet after the copy.
    m_colony->Recalculate();
  }
  m_second_abilities.Assign(other.m_second_abilities);
  // Dropped first, so a source that remembers nothing leaves nothing behind; otherwise new lists
  // are filled and nothing is shared with the source.
  m_seen_by_players.reset();
  m_seen_owners.reset();
  if (other.m_seen_by_players) {
    m_seen_by_players = std::make_unique<TWordList>();
    m_seen_owners = std::make_unique<TWordList>();
    m_seen_by_players->Assign(*other.m_seen_by_players);
    m_seen_owners->Assign(*other.m_seen_owners);
  }
}

void TPlanet::m_save_remembered(TWriter& writer) const {
  // Both flags come before either list, and m_load_remembered depends on this order.
  Stream_Write_Boolean(writer, m_seen_by_players != nullptr);
  Stream_Write_Boolean(writer, m_seen_owners != nullptr);
  if (m_seen_by_players) Stream_Write_Word_List(writer, *m_seen_by_players);
  if (m_seen_owners) Stream_Write_Word_List(writer, *m_seen_owners);
}

// Both lists or neither, of equal counts and not empty; anything else is a
// damaged record.
void TPlanet::m_load_remembered(TReader& reader) {
  const bool has_players = Stream_Read_Boolean(reader);
  const bool has_owners = Stream_Read_Boolean(reader);
  // Read into local lists first, so a record that fails the checks never reaches the members.
  auto players = std::make_unique<TWordList>();
  auto owners = std::make_unique<TWordList>();
  if ((has_players && !Stream_Read_Word_List(reader, *players)) ||
      (has_owners && !Stream_Read_Word_List(reader, *owners)) || has_players != has_owners ||
      players->Count() != owners->Count() || (has_players && players->Count() == 0))
    throw EStream_Read_Error("Remembered owners do not pair up");
  if (!has_players) return;
  m_seen_by_players = std::move(players);
  m_seen_owners = std::move(owners);
}

bool TPlanet::Save(TWriter& writer, bool map_only, bool changes_only) const {
  bool saved = true;
  // A changes-only record holds just the name, the colony flag and the colony's own changes; Load
  // must be called with the same setting or it reads the wrong fields.
  if (!changes_only) {
    saved = TSpace_Object::Save(writer, map_only, false);
    Stream_Write_Word(writer, Stellar_Type);
  }
  Stream_Write_Text(writer, Name);
  if (!changes_only) {
    Stream_Write_Single(writer, Conditions);
    for (const std::int32_t value : Resource_Values) Stream_Write_Longint(writer, value);
    Stream_Write_Single(writer, Physical_Value_1);
    Stream_Write_Longint(writer, Physical_Value_2);
    Stream_Write_Word(writer, Physical_Value_3);
    // Versions are compared as text, which orders them rightly while they keep the form of one
    // digit, a point and two digits.
    if (Written_File_Version >= First_Version_With_Changed_Flag)
      Stream_Write_Boolean(writer, Changed != 0);
  }
  // A map-only record writes false here, so it reads back as a planet without colony data.
  const bool with_colony = !map_only && m_colony;
  Stream_Write_Boolean(writer, with_colony);
  if (with_colony) saved = m_colony->Save(writer, changes_only);
  if (!changes_only) {
    m_second_abilities.Save_To_Stream(writer);
    m_save_remembered(writer);
  }
  return saved;
}

bool TPlanet::Load(TReader& reader, bool changes_only) {
  if (!changes_only && !TSpace_Object::Load(reader, false)) return false;
  // Keeps the result of the nested loads apart from that of Read_Checked; both must be true for
  // the planet to count as loaded.
  bool loaded = true;
  const bool read = Read_Checked([&] {
    if (!changes_only) Stellar_Type = Stream_Read_Word(reader);
    Name = Stream_Read_Text(reader);
    if (!changes_only) {
      Conditions = Stream_Read_Single(reader);
      for (std::int32_t& value : Resource_Values) value = Stream_Read_Longint(reader);
      Physical_Value_1 = Stream_Read_Single(reader);
      Physical_Value_2 = Stream_Read_Longint(reader);
      Physical_Value_3 = Stream_Read_Word(reader);
      // For an older file nothing is read here and Changed keeps its value; reading regardless
      // would shift each later field.
      if (Loaded_File_Version >= First_Version_With_Changed_Flag)
        Changed = Stream_Read_Boolean(reader) ? 1 : 0;
    }
    if (Stream_Read_Boolean(reader)) {
      // A full load starts from a fresh record, while a changes-only load updates the colony
      // already there and makes one just when it is missing.
      if (!changes_only || !m_colony) m_set_colony(std::make_unique<TPlanet_Owner>(*this));
      loaded = m_colony->Load(reader, changes_only);
      if (!loaded) return;
    }
    // Matches the end of a changes-only record in Save; the abilities and remembered owners follow
    // in full records alone.
    if (changes_only) return;
    loaded = m_second_abilities.Load_From_Stream(reader);
    // Cleared before the version test, so that loading an older file leaves no remembered owners
    // from before.
    m_seen_by_players.reset();
    m_seen_owners.reset();
    if (loaded && Loaded_File_Version >= First_Version_With_Remembered_Owners)
      m_load_remembered(reader);
  });
  return read && loaded;
}
