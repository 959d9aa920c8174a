// A design's saved record in its short and full forms, and its statistics.

#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Checks.h"
#include "empire/VehicleDesign.h"

namespace {

// Written as the count byte ahead of the weapon ranges and used as the upper limit when that count
// is read back. It must agree with the number of entries the saving loop takes from
// Max_Weapon_Range.
constexpr int Weapon_Range_Count = 2;
// The largest number a 16-bit word can hold, since a design's Id is stored as one.
constexpr int Largest_Id = 65535;

}  // namespace

// ---- TVehicle_Design_Statistics ----

void TVehicle_Design_Statistics::Assign(const TVehicle_Design_Statistics& source) {
  // Only the four counters are copied. m_design keeps its value, so the target goes on reporting
  // to its own design's owner, and the owner's totals do not change.
  Built = source.Built;
  Destroyed = source.Destroyed;
  Lost_Otherwise = source.Lost_Otherwise;
  Structure_Destroyed = source.Structure_Destroyed;
}

// Raises the design's own counter first and then the owner's total for the same hull size, so one
// call keeps both in step.
void TVehicle_Design_Statistics::Add_Built(std::int32_t n) {
  Built += n;
  m_Record_In_Empire(1, n);
}

void TVehicle_Design_Statistics::Add_Destroyed(std::int32_t n) {
  Destroyed += n;
  m_Record_In_Empire(2, n);
}

void TVehicle_Design_Statistics::Add_Lost_Otherwise(std::int32_t n) {
  Lost_Otherwise += n;
  m_Record_In_Empire(3, n);
}

// The kinds are 1 built, 2 destroyed and 3 lost otherwise. A design without an owner or hull size
// is skipped here, but its own counter has already been raised by the caller. The method can be
// const because it changes the empire's statistics and not this object.
void TVehicle_Design_Statistics::m_Record_In_Empire(int kind, std::int32_t n) const {
  if (!m_design || m_design->Empire_Id == 0 || m_design->Vehicle_Size_Id == 0) return;
  TEmpire* owner = m_design->Get_Owner();
  if (!owner) return;
  TEmpire_Statistics& statistics = owner->Get_Statistics();
  const int size = m_design->Vehicle_Size_Id;
  if (kind == 1) statistics.Add_Built(size, n);
  if (kind == 2) statistics.Add_Destroyed(size, n);
  if (kind == 3) statistics.Add_Lost_Otherwise(size, n);
}

// The order of the four values is the file format; Load_From_Stream must name them in the same
// order.
void TVehicle_Design_Statistics::Save_To_Stream(TWriter& writer) const {
  for (const std::int32_t value : {Built, Destroyed, Lost_Otherwise, Structure_Destroyed})
    Stream_Write_Longint(writer, value);
}

void TVehicle_Design_Statistics::Load_From_Stream(TReader& reader) {
  for (std::int32_t* value : {&Built, &Destroyed, &Lost_Otherwise, &Structure_Destroyed})
    *value = Stream_Read_Longint(reader);
}

// ---- TVehicle_Design ----

void TVehicle_Design::Save_To_Stream(TWriter& writer, bool short_form) const {
  // Checked before the first write, so a design that is refused leaves no partial record in the
  // stream. Without the check the casts below would cut the number: Id 65537 would be stored as 1.
  if (Id < 0 || Id > Largest_Id || Empire_Id > 255)
    throw EStream_Range_Error("Design id or owner too large to be stored");
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Id));
  Stream_Write_Byte(writer, static_cast<std::uint8_t>(Empire_Id));
  Stream_Write_Word(writer, Vehicle_Size_Id);
  Stream_Write_Word(writer, Vehicle_Size_Level);
  Stream_Write_Text(writer, General_Type);
  Stream_Write_Text(writer, Design_Class_Name);
  Stream_Write_Text(writer, Name);
  Stream_Write_Integer(writer, Date_Created);
  Stream_Write_Boolean(writer, Obsolete);
  Stream_Write_Boolean(writer, Has_Been_Used);
  Stream_Write_Word(writer, Space_Movement);
  Stream_Write_Word(writer, Ground_Movement);
  for (const std::int32_t value :
       {Total_Tonnage_Space, Total_Tonnage_Structure, Ability_145_Total, Section_1_Structure})
    Stream_Write_Longint(writer, value);
  Stream_Write_Single(writer, Ability_174_Total);
  Stream_Write_Single(writer, Ability_81_Total);
  Stream_Write_Longint(writer, Ability_46_Total);
  Stream_Write_Byte(writer, Weapon_Range_Count);
  for (const float range : Max_Weapon_Range) Stream_Write_Single(writer, range);
  for (const std::int32_t amount : Cost) Stream_Write_Longint(writer, amount);
  m_components.Save_To_Stream(writer);
  Stream_Write_Word(writer, Stratagem_Id);
  Stream_Write_Text(writer, AI_Design_Type);
  // Nothing in the record tells which form it has, so the loader must be given the same short_form
  // value as the writer.
  if (short_form) return;
  Stream_Write_Word(writer, Empire_Slots);
  // Empire numbers start at 1, so slot 0 of Seen_Turns is not stored.
  for (int n = 1; n <= Empire_Slots; ++n) Stream_Write_Integer(writer, Seen_Turns[n]);
  m_inherent_abilities.Save_To_Stream(writer);
  m_statistics.Save_To_Stream(writer);
  Stream_Write_Boolean(writer, Changed);
  Stream_Write_Boolean(writer, Is_New);
}

// Reads the fields in the order Save_To_Stream writes them. The version tests pick the layout of
// older files; a wrong choice would shift every later field.
void TVehicle_Design::Load_From_Stream(TReader& reader, bool short_form) {
  Id = Stream_Read_Word(reader);
  Empire_Id = Stream_Read_Byte(reader);
  Vehicle_Size_Id = Stream_Read_Word(reader);
  Vehicle_Size_Level = Stream_Read_Word(reader);
  General_Type = Stream_Read_Text(reader);
  Design_Class_Name = Stream_Read_Text(reader);
  Name = Stream_Read_Text(reader);
  Date_Created = Stream_Read_Integer(reader);
  Obsolete = Stream_Read_Boolean(reader);
  Has_Been_Used = Stream_Read_Boolean(reader);
  // Files before 0.75 hold each movement value in one byte instead of two.
  const bool word_movement = File_Version_At_Least("0.75");
  Space_Movement = word_movement ? Stream_Read_Word(reader) : Stream_Read_Byte(reader);
  Ground_Movement = word_movement ? Stream_Read_Word(reader) : Stream_Read_Byte(reader);
  for (std::int32_t* value :
       {&Total_Tonnage_Space, &Total_Tonnage_Structure, &Ability_145_Total, &Section_1_Structure})
    *value = Stream_Read_Longint(reader);
  // Files before 1.07 lack these three totals. They start at zero here and the call to Recalculate
  // at the end follows from the same flag.
  const bool has_totals = File_Version_At_Least("1.07");
  Ability_174_Total = has_totals ? Read_Whole_Amount(reader) : 0.0f;
  Ability_81_Total = has_totals ? Read_Whole_Amount(reader) : 0.0f;
  Ability_46_Total = has_totals ? Stream_Read_Longint(reader) : 0;
  const int ranges = File_Version_At_Least("0.82") ? Read_Byte_Count(reader, Weapon_Range_Count, 2)
                                                   : Weapon_Range_Count;
  // Cleared first, so a file with fewer ranges than the array holds leaves zeros and not the
  // values of an earlier load.
  Max_Weapon_Range.fill(0);
  for (int k = 0; k < ranges; ++k) Max_Weapon_Range[k] = Read_Whole_Amount(reader);
  for (std::int32_t& amount : Cost) amount = Stream_Read_Longint(reader);
  m_components.Load_From_Stream(reader, this);
  Stratagem_Id = Stream_Read_Word(reader);
  AI_Design_Type = Stream_Read_Text(reader);
  if (!short_form) {
    // From 0.82 the number of entries is stored; 0.78 up to then implies Empire_Slots, and older
    // files hold 20.
    int seen = 0;
    if (File_Version_At_Least("0.82"))
      seen = Read_Word_Count(reader, 65535, 2);
    else
      seen = File_Version_At_Least("0.78") ? Empire_Slots : 20;
    Seen_Turns.fill(0);
    for (int n = 1; n <= seen; ++n) {
      // Read even when there is no slot for it, because the stream must move past it. With a count
      // of Empire_Slots + 3, the last three turns are read and dropped.
      const std::int32_t turn = Stream_Read_Integer(reader);
      if (n <= Empire_Slots) Seen_Turns[n] = turn;
    }
    if (!m_inherent_abilities.Load_From_Stream(reader))
      throw EStream_Read_Error("Design abilities could not be read");
    m_statistics.Load_From_Stream(reader);
    Changed = Stream_Read_Boolean(reader);
    // The && skips the read for files before 0.88, which have no such byte; Is_New is then false.
    Is_New = File_Version_At_Least("0.88") && Stream_Read_Boolean(reader);
  }
  // Runs last, when the hull, components and other fields are already in place.
  if (!has_totals) Recalculate();
}
