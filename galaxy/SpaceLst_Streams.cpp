// The stored forms of the space-object registry: full (also for maps) and
// the changes a player of a simultaneous game sends to the host.

#include <utility>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Value_Streams.h"
#include "galaxy/ShpOrder_Changes.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship_Engines.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// The shortest record a reader accepts: the kind byte before it and the
// base record, each value in its shortest form.
constexpr std::uint64_t Smallest_Object_Bytes = 24;
// The shortest change: the id, the kind byte and a changes record.
constexpr std::uint64_t Smallest_Change_Bytes = 12;

// Texts of the registry's load errors.
constexpr int Damaged_Stream_Text = 1;
constexpr int Unknown_Kind_Text = 2;
constexpr int Foreign_Change_Text = 4;
constexpr int Number_Placeholder = 2;  // of the placeholder section

bool Is_Current_Empires(const TSpace_Object& object) {
  return object.Get_Owner_Empire() == static_cast<std::uint16_t>(Current_Empire_Number);
}

// A count stored before records of at least the given size, bounded by
// the bytes left and the registry's maximum.
bool Is_Sane_Count(std::int32_t count, std::uint64_t record_bytes, const TReader& reader) {
  return count >= 0 && count <= Space_Object_Count_Maximum &&
         std::uint64_t(count) * record_bytes <= reader.Bytes_Left();
}

}  // namespace

bool TSpace_Object_List::Save(TWriter& writer, bool map_only, bool changes_only) const {
  if (changes_only) return m_save_changes(writer);
  Stream_Write_Integer(writer, Get_Count());
  Stream_Write_Integer(writer, m_last_id);
  Stream_Write_Longint_List(writer, m_pending_deletions);
  std::int32_t stored = 0;
  for (const auto& object : m_objects)
    if (!map_only || Is_Map_Object(*object)) ++stored;
  Stream_Write_Integer(writer, stored);
  bool whole = true;
  for (std::size_t n = 0; n < m_objects.size(); ++n) {
    if (map_only && !Is_Map_Object(*m_objects[n])) continue;
    Stream_Write_Byte(writer, m_kinds[n]);
    whole = m_objects[n]->Save(writer, map_only, false) && whole;
  }
  return whole;
}

bool TSpace_Object_List::m_save_changes(TWriter& writer) const {
  std::vector<std::size_t> changed;
  for (std::size_t n = 0; n < m_objects.size(); ++n)
    if (m_objects[n]->Changed != 0 && Is_Current_Empires(*m_objects[n])) changed.push_back(n);
  Stream_Write_Integer(writer, static_cast<std::int32_t>(changed.size()));
  bool whole = true;
  for (std::size_t n : changed) {
    Stream_Write_Integer(writer, m_objects[n]->Id);
    Stream_Write_Byte(writer, m_kinds[n]);
    whole = m_objects[n]->Save(writer, false, true) && whole;
  }
  return whole;
}

bool TSpace_Object_List::Load(TReader& reader, bool /*map_only*/, bool changes_only) {
  m_load_error.clear();
  bool loaded = false;
  try {
    loaded = changes_only ? m_load_changes(reader) : m_load_objects(reader);
  } catch (const EGame_Error&) {
    loaded = m_fail_load(Damaged_Stream_Text);
  }
  if (loaded) m_finish_load();
  return loaded;
}

bool TSpace_Object_List::m_fail_load(int text, std::int32_t number) {
  if (Main_Strings)
    m_load_error = Replace_Placeholder(
        Main_Strings->Get_Text(Sec::SpaceLst, text),
        Main_Strings->Get_Text(Sec::SymbolReplacement, Number_Placeholder), Int_To_Text(number));
  return false;
}

// Everything is read aside first: the registry changes only once the whole
// stream has been read.
bool TSpace_Object_List::m_load_objects(TReader& reader) {
  Stream_Read_Integer(reader);  // the count; the number of records below counts
  const std::int32_t last_id = Stream_Read_Integer(reader);
  TLongintList pending;
  Stream_Read_Longint_List(reader, pending);
  const std::int32_t count = Stream_Read_Integer(reader);
  if (!Is_Sane_Count(count, Smallest_Object_Bytes, reader)) return m_fail_load(Damaged_Stream_Text);
  std::vector<std::unique_ptr<TSpace_Object>> objects;
  std::vector<std::uint8_t> kinds;
  objects.reserve(std::size_t(count));
  kinds.reserve(std::size_t(count));
  for (std::int32_t n = 0; n < count; ++n) {
    const std::uint8_t kind = Stream_Read_Byte(reader);
    std::unique_ptr<TSpace_Object> object = Create_Space_Object_Of_Kind(kind);
    if (!object) return m_fail_load(Unknown_Kind_Text, kind);
    // Ids must rise, or the look-up by id could not find them.
    if (!object->Load(reader, false) || object->Id <= 0 ||
        (!objects.empty() && object->Id <= objects.back()->Id))
      return m_fail_load(Damaged_Stream_Text);
    objects.push_back(std::move(object));
    kinds.push_back(kind);
  }
  m_objects = std::move(objects);
  m_kinds = std::move(kinds);
  m_note_set_change();
  m_last_id = last_id;
  m_pending_deletions = std::move(pending);
  return true;
}

// A change names its object by id; one the host does not hold for the
// current empire, or of another kind, cannot be skipped (records carry no
// length), so it fails the whole stream.
bool TSpace_Object_List::m_load_changes(TReader& reader) {
  const std::int32_t count = Stream_Read_Integer(reader);
  if (!Is_Sane_Count(count, Smallest_Change_Bytes, reader)) return m_fail_load(Damaged_Stream_Text);
  std::vector<std::pair<TSpace_Object*, std::unique_ptr<TSpace_Object>>> changes;
  for (std::int32_t n = 0; n < count; ++n) {
    const std::int32_t id = Stream_Read_Integer(reader);
    const std::uint8_t kind = Stream_Read_Byte(reader);
    TSpace_Object* object = Get_Object_By_ID(id);
    if (!object || !Is_Current_Empires(*object)) return m_fail_load(Foreign_Change_Text, id);
    if (object->Get_Kind() != kind) return m_fail_load(Damaged_Stream_Text);
    std::unique_ptr<TSpace_Object> changed = object->New_Instance();
    changed->Copy_From(*object, id);
    if (!changed->Load(reader, true)) return m_fail_load(Damaged_Stream_Text);
    changes.emplace_back(object, std::move(changed));
  }
  for (const auto& [object, changed] : changes) object->Copy_From(*changed, object->Id);
  return true;
}

void TSpace_Object_List::m_finish_load() {
  if (System_List) System_List->Update_All();
  // A member saved away from its fleet's place leaves the fleet.
  Check_Fleet_Positions(0);
  // Settling the objects changes no design or component.
  const TEngine_Answers engines;
  for (const auto& object : m_objects) object->After_Load();
}
