/*
 * Turns a component placed in a design into a record of calculated figures, and keeps such records
 * in a list with positions from 1. Setup stores the placement, evaluates the component
 * definition's formulas and stamps the result with the definition's checksum. Copies and saved
 * files carry the figures along, and a load recalculates them when the stamp differs from the
 * current definition. Assign drops owner, design link and damage, while operator= keeps them. List
 * slots can be empty, so walks over the records test for null.
 */
#include "empire/VehicleDesign_Component.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Value_Streams.h"
#include "empire/Empire_Checks.h"
#include "empire/VehicleDesign.h"
#include "gamedata/Datafile_DamageTypes.h"

namespace {

constexpr std::uint16_t Damage_Absorbed = 19;  // ability: damage a section-1 part absorbs
constexpr int Amount_Count = 2;
// A calculated ability takes at least its value and two amounts with texts.
constexpr std::int64_t Smallest_Calculated_Ability_Bytes = 10;
// A component record takes at least its placement, values and counts.
constexpr std::int64_t Smallest_Record_Bytes = 40;

}  // namespace

// A full copy, including the three fields that Assign resets, which is why they are written after
// it. Design is copied as a pointer, so both records then refer to the same design.
TVehicle_Comp_Rec& TVehicle_Comp_Rec::operator=(const TVehicle_Comp_Rec& other) {
  if (&other == this) return *this;
  Assign(other);
  Empire_Id = other.Empire_Id;
  Design = other.Design;
  Damage = other.Damage;
  return *this;
}

void TVehicle_Comp_Rec::Assign(const TVehicle_Comp_Rec& source) {
  // Without this test, assigning a record to itself would wipe its owner, design link and damage
  // below.
  if (&source == this) return;
  Section = source.Section;
  Component_Id = source.Component_Id;
  Level = source.Level;
  Enhancement_Id = source.Enhancement_Id;
  Enhancement_Level = source.Enhancement_Level;
  Slot_Id = source.Slot_Id;
  Pixel_X = source.Pixel_X;
  Pixel_Y = source.Pixel_Y;
  Deck_Level = source.Deck_Level;
  Empire_Id = 0;
  Design = nullptr;
  Damage = 0;
  Structure = source.Structure;
  Space_Taken = source.Space_Taken;
  Supply_Used = source.Supply_Used;
  Ordnance_Used = source.Ordnance_Used;
  Cost = source.Cost;
  Ability_19_Total = source.Ability_19_Total;
  Weapon_Type = source.Weapon_Type;
  // The weapon tables are copied in depth, so each record owns its own. A source without tables
  // also removes those the target had.
  Weapon_Properties = source.Weapon_Properties
                          ? std::make_unique<TVehicle_Weap_Properties>(*source.Weapon_Properties)
                          : nullptr;
  Calculated_Abilities = source.Calculated_Abilities;
  Data_Stamp = source.Data_Stamp;
}

// The shared first step of Setup and Setup_Placement. It starts from a cleared record, so a record
// used again for another component does not carry the earlier one's figures when the caller stops
// after placing it.
void TVehicle_Comp_Rec::m_Place(std::int32_t component_id, std::int32_t level,
                                const TVehicle_Design* design, std::uint16_t owner,
                                std::int32_t enhancement_level, std::int32_t enhancement_id,
                                const TComp_Placement& placement) {
  Clear();
  Section = placement.Section;
  Component_Id = component_id;
  Level = level;
  Enhancement_Id = enhancement_id;
  Enhancement_Level = enhancement_level;
  Slot_Id = placement.Slot_Id;
  Pixel_X = placement.Pixel_X;
  Pixel_Y = placement.Pixel_Y;
  Deck_Level = placement.Deck_Level;
  Empire_Id = owner;
  Design = design;
}

void TVehicle_Comp_Rec::Setup(std::int32_t component_id, std::int32_t level,
                              const TVehicle_Design* design, std::uint16_t owner,
                              std::int32_t enhancement_level, std::int32_t enhancement_id,
                              const TComp_Placement& placement) {
  m_Place(component_id, level, design, owner, enhancement_level, enhancement_id, placement);
  TShip_Component* definition = Get_Definition();
  // A component id without a definition leaves a record that has its placement but no calculated
  // figures; no error is raised.
  if (!definition) return;
  const TDesign_Component placed = Get_Placed();
  Structure = definition->Evaluate_Structure(placed);
  Space_Taken = definition->Evaluate_Size(placed);
  Supply_Used = static_cast<float>(definition->Evaluate_Third_Formula(placed));
  Ordnance_Used = static_cast<float>(definition->Evaluate_Fourth_Formula(placed));
  definition->Evaluate_Cost(placed, Cost);
  Ability_19_Total = static_cast<std::int32_t>(
      definition->Abilities.Get_Ability_Total(owner, Damage_Absorbed, 1, level));
  Weapon_Type = definition->Kind;
  // Compute is handed this record, so the placement and the figures above are filled in before the
  // call. Kind 0 means no weapon and leaves the record without tables.
  if (Weapon_Type != 0) {
    Weapon_Properties = std::make_unique<TVehicle_Weap_Properties>();
    Weapon_Properties->Compute(*this);
  }
  // Records which state of the definition the figures came from; Load_From_Stream compares it to
  // decide whether they still hold.
  Data_Stamp = definition->Checksum;
  Calculated_Abilities = definition->Abilities.Calculate_Abilities(owner, level);
}

// Evaluates just the size formula and skips cost, weapon tables and abilities. The size is
// returned but not stored in Space_Taken, so a record meant to be kept needs Setup instead. An
// unknown component gives 0.
std::int32_t TVehicle_Comp_Rec::Setup_Placement(std::int32_t component_id, std::int32_t level,
                                                const TVehicle_Design* design, std::uint16_t owner,
                                                std::int32_t enhancement_level,
                                                std::int32_t enhancement_id,
                                                const TComp_Placement& placement) {
  m_Place(component_id, level, design, owner, enhancement_level, enhancement_id, placement);
  const TShip_Component* definition = Get_Definition();
  return definition ? definition->Evaluate_Size(Get_Placed()) : 0;
}

// Needs both the weapon tables and the definition, so a weapon whose component is not in the
// loaded data answers as unarmed. The weapon queries below follow the same rule and give 0 or an
// empty text.
bool TVehicle_Comp_Rec::Targets_Kind(int kind) const {
  const TShip_Component* definition = Get_Definition();
  return Weapon_Properties && definition && definition->Has_Combat_Mode(kind);
}

void TVehicle_Comp_Rec::Get_Damage_At_Range(int kind, double range, std::int32_t& minimum,
                                            std::int32_t& maximum) const {
  // Both outputs are written in either case, so callers need not preset them.
  const bool armed = Weapon_Properties && Get_Definition();
  minimum = armed ? Weapon_Properties->Get_Min_Damage(kind, range) : 0;
  maximum = armed ? Weapon_Properties->Get_Max_Damage(kind, range) : 0;
}

std::int32_t TVehicle_Comp_Rec::Get_Accuracy_At_Range(std::int32_t range, int kind) const {
  return Weapon_Properties && Get_Definition() ? Weapon_Properties->Get_Accuracy(range, kind) : 0;
}

std::int32_t TVehicle_Comp_Rec::Get_Peak_Damage(int kind) const {
  return Weapon_Properties && Get_Definition() ? Weapon_Properties->Get_Peak_Damage(kind) : 0;
}

std::int32_t TVehicle_Comp_Rec::Get_Max_Range(int kind) const {
  return Weapon_Properties && Get_Definition() ? Weapon_Properties->Get_Max_Range(kind) : 0;
}

std::string TVehicle_Comp_Rec::Get_Damage_Type_Name() const {
  if (!Weapon_Properties || !Get_Definition()) return {};
  const TDamage_Type* type = Get_Damage_Type(Weapon_Properties->Damage_Type);
  // An unknown damage type gives the same empty text as a record without a weapon, so the result
  // does not tell the two apart.
  return type ? type->Name : std::string();
}

// Passes on the abilities stored by Setup or by a load instead of calculating them again. With
// none stored it returns before looking up the definition.
void TVehicle_Comp_Rec::Collect_Abilities(const TAbility_Query& query) const {
  if (Calculated_Abilities.empty()) return;
  if (const TShip_Component* definition = Get_Definition())
    definition->Abilities.Collect_Calculated_Abilities(query, Calculated_Abilities);
}

// The order of the writes is the file format and has to match Load_From_Stream step by step.
// Owner, design link and damage are not stored.
void TVehicle_Comp_Rec::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Byte(writer, Section);
  for (const std::int32_t value : {Component_Id, Level, Enhancement_Id, Enhancement_Level, Slot_Id})
    Stream_Write_Longint(writer, value);
  Stream_Write_Word(writer, Pixel_X);
  Stream_Write_Word(writer, Pixel_Y);
  Stream_Write_Byte(writer, Deck_Level);
  Stream_Write_Longint(writer, Structure);
  Stream_Write_Longint(writer, Space_Taken);
  Stream_Write_Single(writer, Supply_Used);
  Stream_Write_Single(writer, Ordnance_Used);
  for (const std::int32_t amount : Cost) Stream_Write_Longint(writer, amount);
  Stream_Write_Longint(writer, Ability_19_Total);
  // This byte announces the weapon block: the loader reads one whenever it is not 0, so the
  // branches below have to write one in exactly that case.
  Stream_Write_Byte(writer, Weapon_Type);
  // A weapon record without its tables stores blank ones, made only then.
  if (Weapon_Type != 0 && Weapon_Properties)
    Weapon_Properties->Save_To_Stream(writer);
  else if (Weapon_Type != 0)
    TVehicle_Weap_Properties().Save_To_Stream(writer);
  Stream_Write_Longint(writer, static_cast<std::int32_t>(Calculated_Abilities.size()));
  for (const TCalculated_Ability_Record& ability : Calculated_Abilities) {
    Stream_Write_Longint(writer, ability.Value);
    // The number of amounts goes ahead of them, so a reader can step over amounts it does not
    // keep.
    Stream_Write_Byte(writer, Amount_Count);
    Stream_Write_Single(writer, ability.Amount_1);
    Stream_Write_Text(writer, ability.Text_1);
    Stream_Write_Single(writer, ability.Amount_2);
    Stream_Write_Text(writer, ability.Text_2);
  }
  Stream_Write_Longint(writer, Data_Stamp);
}

void TVehicle_Comp_Rec::Load_From_Stream(TReader& reader, const TVehicle_Design* design) {
  Clear();
  Section = Stream_Read_Byte(reader);
  for (std::int32_t* value : {&Component_Id, &Level, &Enhancement_Id, &Enhancement_Level, &Slot_Id})
    *value = Stream_Read_Longint(reader);
  Pixel_X = Stream_Read_Word(reader);
  Pixel_Y = Stream_Read_Word(reader);
  Deck_Level = Stream_Read_Byte(reader);
  Structure = Stream_Read_Longint(reader);
  Space_Taken = Stream_Read_Longint(reader);
  Supply_Used = Read_Whole_Amount(reader);
  Ordnance_Used = Read_Whole_Amount(reader);
  for (std::int32_t& amount : Cost) amount = Stream_Read_Longint(reader);
  // Files before 1.07 do not hold this total, so it is worked out from the current definition with
  // the same query as in Setup. Reading it regardless of version would shift the fields after it.
  if (File_Version_At_Least("1.07")) {
    Ability_19_Total = Stream_Read_Longint(reader);
  } else if (TShip_Component* definition = Get_Definition()) {
    // The design may be null; the total is then asked for owner 0.
    const std::uint16_t owner = design ? design->Empire_Id : 0;
    Ability_19_Total = static_cast<std::int32_t>(
        definition->Abilities.Get_Ability_Total(owner, Damage_Absorbed, 1, Level));
  }
  Weapon_Type = Stream_Read_Byte(reader);
  if (Weapon_Type != 0) {
    Weapon_Properties = std::make_unique<TVehicle_Weap_Properties>();
    Weapon_Properties->Load_From_Stream(reader);
  }
  // Files before 0.82 have no amount count in front of the amounts, so two are assumed without
  // reading a byte.
  const bool counted = File_Version_At_Least("0.82");
  Calculated_Abilities.resize(static_cast<std::size_t>(
      Read_Longint_Count(reader, 65535, Smallest_Calculated_Ability_Bytes)));
  for (TCalculated_Ability_Record& ability : Calculated_Abilities) {
    ability.Value = Stream_Read_Longint(reader);
    const int amounts = counted ? Stream_Read_Byte(reader) : Amount_Count;
    for (int j = 1; j <= amounts; ++j) {
      const float amount = Read_Whole_Amount(reader);
      std::string text = Stream_Read_Text(reader);
      // Amounts beyond the second are read and dropped to keep the stream in step. A count of 3
      // reads three pairs and keeps two; a count of 1 leaves the second pair as it was created.
      if (j > Amount_Count) continue;
      (j == 1 ? ability.Amount_1 : ability.Amount_2) = amount;
      (j == 1 ? ability.Text_1 : ability.Text_2) = std::move(text);
    }
  }
  Data_Stamp = Stream_Read_Longint(reader);
  const TShip_Component* definition = Get_Definition();
  // A different checksum means the definition has changed since the figures were stored, so they
  // are calculated anew. When the component is unknown there is nothing to calculate from, and the
  // stored figures stay.
  if (definition && definition->Checksum != Data_Stamp) Recompute();
}

// ---- TVehicle_Design_Component_List ----

void TVehicle_Design_Component_List::Set_Count(std::int32_t n) {
  // Clearing first makes every slot empty, where a plain resize would keep earlier records. A
  // negative count is taken as 0.
  m_records.clear();
  m_records.resize(static_cast<std::size_t>(std::max(n, 0)));
}

void TVehicle_Design_Component_List::Assign(const TVehicle_Design_Component_List& other) {
  // Set_Count below frees the records of this list, so a list assigned to itself would lose them
  // before they could be copied.
  if (&other == this) return;
  Set_Count(other.Count());
  // Empty slots stay empty, so positions agree in both lists. The copies are made with the
  // record's Assign and have no owner, design link or damage until a caller sets them.
  for (std::size_t n = 0; n < m_records.size(); ++n)
    if (other.m_records[n]) {
      m_records[n] = std::make_unique<TVehicle_Comp_Rec>();
      m_records[n]->Assign(*other.m_records[n]);
    }
}

// The list holds pointers, so growing it does not move the records themselves. The source may
// therefore be a record of this same list, and pointers to other records stay valid.
void TVehicle_Design_Component_List::Add_Component_Copy(const TVehicle_Comp_Rec& record) {
  m_records.push_back(std::make_unique<TVehicle_Comp_Rec>());
  m_records.back()->Assign(record);
}

// Records behind the deleted one move down by one position, so a loop that deletes by index should
// run from the back. An index outside 1 to the count does nothing.
void TVehicle_Design_Component_List::Delete_Component(std::int32_t index) {
  if (index >= 1 && index <= Count()) m_records.erase(m_records.begin() + (index - 1));
}

// Searches from the back, so of two records in the same slot and deck the later one is found. The
// index is its position counted from 1, or 0 when nothing matches.
TVehicle_Comp_Rec* TVehicle_Design_Component_List::Find_Component(std::int32_t slot_id,
                                                                  std::uint8_t deck_level,
                                                                  std::int32_t& index) const {
  for (index = Count(); index >= 1; --index) {
    TVehicle_Comp_Rec* record = m_records[index - 1].get();
    if (record && record->Slot_Id == slot_id && record->Deck_Level == deck_level) return record;
  }
  index = 0;
  return nullptr;
}

// Removes one record per call; others in the same slot and deck stay.
void TVehicle_Design_Component_List::Delete_Component_At(std::int32_t slot_id,
                                                         std::uint8_t deck_level) {
  std::int32_t index = 0;
  if (Find_Component(slot_id, deck_level, index)) Delete_Component(index);
}

// Compares what the part is, who owns it, and its section and deck, but not its slot, pixel
// position or damage, so equal parts in two slots of one deck match. The owner counts too: a
// record fresh from Assign has owner 0 and does not match one owned by empire 3.
TVehicle_Comp_Rec* TVehicle_Design_Component_List::Find_Matching(
    const TVehicle_Comp_Rec& wanted) const {
  for (const auto& record : m_records)
    if (record && record->Component_Id == wanted.Component_Id && record->Level == wanted.Level &&
        record->Enhancement_Id == wanted.Enhancement_Id &&
        record->Enhancement_Level == wanted.Enhancement_Level &&
        record->Empire_Id == wanted.Empire_Id && record->Section == wanted.Section &&
        record->Deck_Level == wanted.Deck_Level)
      return record.get();
  return nullptr;
}

void TVehicle_Design_Component_List::Recompute_All() {
  for (const auto& record : m_records)
    if (record) record->Recompute();
}

bool TVehicle_Design_Component_List::Has_Component_With_Tag(const std::string& tag) const {
  // The lookup gives null both for an empty slot and for a component without a definition, so both
  // are passed over.
  for (const auto& record : m_records)
    if (const TShip_Component* definition = record ? record->Get_Definition() : nullptr)
      if (definition->Has_Tag(tag)) return true;
  return false;
}

// Counts placed records, not distinct components: the same component placed three times gives 3.
// Letter case is ignored.
std::int32_t TVehicle_Design_Component_List::Count_Components_Named(const std::string& name) const {
  std::int32_t count = 0;
  for (const auto& record : m_records)
    if (const TShip_Component* definition = record ? record->Get_Definition() : nullptr)
      if (Compare_Text_No_Case(definition->Name, name) == 0) ++count;
  return count;
}

// Adds up the space of the components that pass the ability test: if parts of size 20 and 30 pass
// and one of 15 does not, the result is 50. The sizes are the stored figures, so they are as
// current as the last Setup, load or Recompute.
std::int32_t TVehicle_Design_Component_List::Get_Size_With_Ability(
    std::uint16_t type, const std::string& amount_text, std::int32_t amount_number) const {
  std::int32_t size = 0;
  for (const auto& record : m_records) {
    TShip_Component* definition = record ? record->Get_Definition() : nullptr;
    if (!definition) continue;
    TAbilities_Inherent& abilities = definition->Abilities;
    const std::uint16_t empire = record->Empire_Id;
    const std::int32_t level = record->Level;
    bool has = false;
    // A number other than 0 takes precedence over the text, and with neither given the bare
    // ability is enough. An amount of 0 therefore cannot be asked for as such.
    if (amount_text.empty() && amount_number == 0)
      has = abilities.Has_Ability(empire, type);
    else if (amount_number != 0)
      has = abilities.Has_Ability_With_Amount_1(empire, type, amount_number, level);
    else
      has = abilities.Has_Ability_With_Amount_1_Text(empire, type, amount_text, level);
    if (has) size += record->Space_Taken;
  }
  return size;
}

void TVehicle_Design_Component_List::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Longint(writer, Count());
  for (const auto& record : m_records) {
    // Empty slots are stored as a lone false, so the filled ones come back at the same positions.
    Stream_Write_Boolean(writer, record != nullptr);
    if (record) record->Save_To_Stream(writer);
  }
}

void TVehicle_Design_Component_List::Load_From_Stream(TReader& reader,
                                                      const TVehicle_Design* design) {
  // The old records go at once, while the new ones are gathered aside and moved in after the last
  // is read. A read error therefore leaves this list empty, not half filled.
  Clear();
  // An empty slot takes one byte; a filled one much more, checked as it is read.
  const std::int32_t count = Read_Longint_Count(reader, 65535, 1);
  std::vector<std::unique_ptr<TVehicle_Comp_Rec>> records(static_cast<std::size_t>(count));
  for (auto& record : records) {
    if (!Stream_Read_Boolean(reader)) continue;
    Check_Stored_Count(reader, 1, 1, Smallest_Record_Bytes);
    record = std::make_unique<TVehicle_Comp_Rec>();
    record->Load_From_Stream(reader, design);
  }
  m_records = std::move(records);
}
