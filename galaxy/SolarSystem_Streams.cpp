// The stored records of a star system: full, map-only and names-only.

#include "core/Global.h"
#include "galaxy/SolarSystem.h"

namespace {

// Files before this one hold 20 player names and no count of them.
const std::string First_Version_With_Name_Count = "0.78";
// Files up to this one hold a second explored list, dropped on reading, and
// a flag before each names-only record.
const std::string Last_Version_With_Old_Fields = "0.80";
constexpr int Old_Player_Name_Count = 20;
// Each stored background takes at least three bytes and a text, each of
// those at least two bytes.
constexpr std::uint64_t Smallest_Background_Bytes = 8;

// Versions are compared as text, character by character, so the order holds only while they are
// written with the same number of digits. Both "0.78" and "0.80" count as old.
bool Has_Old_Fields() {
  return Loaded_File_Version <= Last_Version_With_Old_Fields;
}

}  // namespace

// The result tells whether the inherent abilities were saved whole. A false does not stop the
// writing: the rest of the record still follows.
bool TSystem::Save_To_Stream(TWriter& writer, bool map_only, bool names_only) const {
  if (names_only) {
    // A system whose name was not changed writes nothing at all, not even a mark, so the caller
    // must know by other means which systems have a names-only record.
    if (Name_Changed) Stream_Write_Text(writer, Get_Player_Name(Current_Empire_Number));
    return true;
  }
  const bool abilities_whole = m_save_map_record(writer);
  if (!map_only) m_save_player_record(writer);
  return abilities_whole;
}

// The fields carry no tags, so m_load_map_record must read them in exactly this order and with the
// same types. A field added to one must be added at the same place in the other.
bool TSystem::m_save_map_record(TWriter& writer) const {
  Stream_Write_Text(writer, Name);
  Stream_Write_Integer(writer, ID);
  Stream_Write_Integer(writer, Map_X);
  Stream_Write_Integer(writer, Map_Y);
  Stream_Write_Text(writer, Type_Text);
  Stream_Write_Byte(writer, System_Kind);
  Stream_Write_Boolean(writer, Start_Allowed);
  Stream_Write_Text(writer, Picture_Text);
  Stream_Write_Word(writer, Type_Value);
  Stream_Write_Double(writer, Inner_Warp_Distance);
  Stream_Write_Double(writer, Outer_Warp_Distance);
  Stream_Write_Boolean(writer, Name_Changed);
  const bool abilities_whole = m_inherent_abilities.Save_To_Stream(writer);
  m_save_kind_3_values(writer);
  m_save_backgrounds(writer);
  return abilities_whole;
}

// The flag tells the loader whether anything follows. The integers, reals and text are stored only
// along with the names; without names they are not written, whatever they hold.
void TSystem::m_save_kind_3_values(TWriter& writer) const {
  Stream_Write_Boolean(writer, Kind_3_Names.has_value());
  if (!Kind_3_Names) return;
  Stream_Write_String_List(writer, *Kind_3_Names);
  Stream_Write_Integer(writer, Kind_3_Integer_1);
  Stream_Write_Integer(writer, Kind_3_Integer_2);
  for (const float real : Kind_3_Reals) Stream_Write_Single(writer, real);
  Stream_Write_Text(writer, Kind_3_Text);
}

void TSystem::m_save_backgrounds(TWriter& writer) const {
  Stream_Write_Word(writer, static_cast<std::uint16_t>(m_backgrounds.size()));
  for (const TStellar_Background_Rec& record : m_backgrounds) {
    Stream_Write_Byte(writer, record.Position);
    Stream_Write_Byte(writer, record.Value_1);
    Stream_Write_Byte(writer, record.Value_2);
    Stream_Write_Text(writer, record.Picture_Name);
  }
}

// The name count goes before the names so that the loader can check it. The sector words have no
// count of their own and start at sector 1; slot 0 is not stored.
void TSystem::m_save_player_record(TWriter& writer) const {
  Stream_Write_Bit_List(writer, m_explored);
  Stream_Write_Byte(writer, System_Player_Count);
  for (const std::string& name : m_player_names) Stream_Write_Text(writer, name);
  for (std::int32_t s = 1; s <= Get_Sector_Count(); ++s)
    Stream_Write_Cardinal(writer, m_sector_memory[s]);
}

std::string TSystem::Read_Names_Only_Record(TReader& reader) {
  // The flag's value is not needed, but it must be read past or the text would be read from the
  // wrong place.
  if (Has_Old_Fields()) Stream_Read_Boolean(reader);
  return Stream_Read_Text(reader);
}

bool TSystem::Load_From_Stream(TReader& reader, bool map_only, bool names_only) {
  if (names_only) {
    Set_Player_Name(Current_Empire_Number, Read_Names_Only_Record(reader));
    return true;
  }
  // A false from either part ends the load with the fields read so far already overwritten.
  if (!m_load_map_record(reader)) return false;
  if (!map_only && !m_load_player_record(reader)) return false;
  // The base concealment is not in the stream, so it is worked out again once the record has been
  // read.
  Refresh_Base_Concealment();
  return true;
}

bool TSystem::m_load_map_record(TReader& reader) {
  Name = Stream_Read_Text(reader);
  ID = Stream_Read_Integer(reader);
  Map_X = Stream_Read_Integer(reader);
  Map_Y = Stream_Read_Integer(reader);
  Type_Text = Stream_Read_Text(reader);
  System_Kind = Stream_Read_Byte(reader);
  Start_Allowed = Stream_Read_Boolean(reader);
  Picture_Text = Stream_Read_Text(reader);
  Type_Value = Stream_Read_Word(reader);
  Inner_Warp_Distance = Stream_Read_Double(reader);
  Outer_Warp_Distance = Stream_Read_Double(reader);
  Name_Changed = Stream_Read_Boolean(reader);
  if (!m_inherent_abilities.Load_From_Stream(reader)) return false;
  m_load_kind_3_values(reader);
  return m_load_backgrounds(reader);
}

void TSystem::m_load_kind_3_values(TReader& reader) {
  // Everything is cleared before the flag is read, so a record without these values does not leave
  // those of an earlier load behind.
  Kind_3_Names.reset();
  Kind_3_Integer_1 = Kind_3_Integer_2 = 0;
  Kind_3_Reals.fill(0);
  Kind_3_Text.clear();
  if (!Stream_Read_Boolean(reader)) return;
  Kind_3_Names.emplace();
  Stream_Read_String_List(reader, *Kind_3_Names);
  Kind_3_Integer_1 = Stream_Read_Integer(reader);
  Kind_3_Integer_2 = Stream_Read_Integer(reader);
  for (float& real : Kind_3_Reals) real = Stream_Read_Single(reader);
  Kind_3_Text = Stream_Read_Text(reader);
}

bool TSystem::m_load_backgrounds(TReader& reader) {
  const std::uint16_t count = Stream_Read_Word(reader);
  // Checked before the list is sized, so a damaged count fails here: 1000 backgrounds need at
  // least 8000 bytes, and with 5000 left the load is refused. The product is taken in 64 bits and
  // cannot overflow.
  if (count * Smallest_Background_Bytes > reader.Bytes_Left()) return false;
  std::vector<TStellar_Background_Rec> records(count);
  for (TStellar_Background_Rec& record : records) {
    record.Position = Stream_Read_Byte(reader);
    record.Value_1 = Stream_Read_Byte(reader);
    record.Value_2 = Stream_Read_Byte(reader);
    record.Picture_Name = Stream_Read_Text(reader);
  }
  // The records are gathered in a local list and replace the old backgrounds only when all are
  // read.
  m_backgrounds = std::move(records);
  return true;
}

bool TSystem::m_load_player_record(TReader& reader) {
  Stream_Read_Bit_List(reader, m_explored);
  // The old second list is read into a throwaway so that the stream stands at the names.
  if (Has_Old_Fields()) {
    TBitList dropped;
    Stream_Read_Bit_List(reader, dropped);
  }
  const int names = Loaded_File_Version < First_Version_With_Name_Count ? Old_Player_Name_Count
                                                                        : Stream_Read_Byte(reader);
  // More names than the system has slots for would run past the array, so the load fails before
  // reading them.
  if (names > System_Player_Count) return false;
  for (int p = 0; p < names; ++p) m_player_names[p] = Stream_Read_Text(reader);
  // The sectors are those of the game settings in force now.
  m_sector_memory.assign(static_cast<std::size_t>(Settings_Sector_Count()) + 1, 0);
  // Reads one word per sector with no stored count to check against, so the sector count must
  // match the one in force when the file was saved.
  for (std::int32_t s = 1; s <= Get_Sector_Count(); ++s)
    m_sector_memory[s] = Stream_Read_Cardinal(reader);
  return true;
}
