// The combat log's record storage: pages, thinning, links, and each kind's
// fields in the file, written and read through one table.
#include "combat_model/Combat_Log_Records.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "core/Global.h"
#include "core/Value_Streams.h"
#include "galaxy/SpaceLst.h"

namespace {

// How one field is stored: the tagged forms of the value stream, or raw
// little-endian bytes; milli forms hold the value times 1,000.
enum class TCombat_Log_Encoding : std::uint8_t {
  Stream_Integer,
  Stream_Boolean,
  // The two time forms go to the record's Time and take no notice of the field's slot.
  Stream_Time,
  Raw_Time,
  Raw_Int32,
  Raw_Int16,
  Raw_Uint16,
  Raw_Byte,
  // A value that is not finite is written as 0.
  Raw_Single,
  Milli_Angle,  // int16, wrapped into one turn when it does not fit
  // Covers 0 to 65.535 in steps of 0.001.
  Milli_Speed   // uint16, clamped when it does not fit
};

// One field: its encoding, its slot in the record's array of that kind and
// the first file version that holds it (older files leave the default).
struct TCombat_Log_Field {
  // Also decides which array the slot counts in: integers use Value, booleans Flag, singles and
  // milli forms Real. So slot 0 may stand three times in one kind's list and mean three different
  // things.
  TCombat_Log_Encoding Encoding;
  std::uint8_t Slot = 0;
  // Empty for a field that every file version holds. Versions are compared as text, so they must
  // keep the form of one digit, a point and two digits for the order to come out right.
  std::string_view Since = {};
  // Looked at only for Stream_Boolean fields; a number missing from an older file keeps the value
  // a fresh record has.
  bool Default_True = false;
};

using TCombat_Log_Fields = std::vector<TCombat_Log_Field>;

// In files older than this each Piece_State counts as shown.
constexpr std::string_view Combat_Log_Shown_Flag_Version = "0.84";
// From this version on, the weapon, explosion, ring and shield hit records carry extra fields at
// their end.
constexpr std::string_view Combat_Log_Effect_Ids_Version = "0.78";
// The least number of ids the piece table grows by, so that ids arriving one after another do not
// resize it each time.
constexpr std::int32_t Combat_Log_Piece_Table_Step = 1000;
constexpr std::int32_t Combat_Log_Piece_Table_Margin = 100;

// Takes the list by value and answers it with three raw singles added, in slots first to first +
// 2. Nested calls write the inner position first: Combat_Log_Position(Combat_Log_Position(f, 0),
// 3) gives slots 0 to 2, then 3 to 5.
TCombat_Log_Fields Combat_Log_Position(TCombat_Log_Fields fields, std::uint8_t first) {
  for (std::uint8_t n = 0; n < 3; ++n)
    fields.push_back({TCombat_Log_Encoding::Raw_Single, std::uint8_t(first + n)});
  return fields;
}

// The order of the list is the order in the file, which is not the slot order: the flag stands
// between Value 3 and Value 4. By the Find functions below, Value 1 to 4 are date, system,
// location and random seed, and Value 5 is the planet of a ground combat.
TCombat_Log_Fields Combat_Log_Start_Fields(bool ground) {
  TCombat_Log_Fields fields = {
      {TCombat_Log_Encoding::Stream_Integer, 0}, {TCombat_Log_Encoding::Stream_Integer, 1},
      {TCombat_Log_Encoding::Stream_Integer, 2}, {TCombat_Log_Encoding::Stream_Integer, 3},
      {TCombat_Log_Encoding::Stream_Boolean, 0}, {TCombat_Log_Encoding::Stream_Integer, 4}};
  if (ground) fields.push_back({TCombat_Log_Encoding::Stream_Integer, 5});
  return fields;
}

// The state families: piece, position, then what the kind keeps.
TCombat_Log_Fields Combat_Log_State_Fields(std::uint8_t kind) {
  namespace S = Combat_Log_Slot;
  TCombat_Log_Fields fields =
      Combat_Log_Position({{TCombat_Log_Encoding::Raw_Int32, S::Piece}}, S::X);
  const TCombat_Log_Field heading{TCombat_Log_Encoding::Milli_Angle, S::Heading},
      speed{TCombat_Log_Encoding::Milli_Speed, S::Speed};
  // Y goes before X in the file; swapping them would change the layout for every state that keeps
  // rotations.
  const TCombat_Log_Field rotations[] = {{TCombat_Log_Encoding::Milli_Angle, S::Rotation_Y},
                                         {TCombat_Log_Encoding::Milli_Angle, S::Rotation_X}};
  switch (kind) {
    case Combat_Log_Kind::Piece_State:
    case Combat_Log_Kind::Piece_Initial_State:
      fields.insert(fields.end(), {heading, rotations[0], rotations[1], speed});
      // The initial state has the same layout without the shown flag, so the flag must not be read
      // or written for it.
      if (kind == Combat_Log_Kind::Piece_State)
        fields.push_back(
            {TCombat_Log_Encoding::Stream_Boolean, S::Shown, Combat_Log_Shown_Flag_Version, true});
      break;
    case Combat_Log_Kind::Fixed_Piece_State:
      fields.insert(fields.end(), {heading, rotations[0], rotations[1]});
      break;
    case Combat_Log_Kind::Piece_Moved_Turned_Speed:
      fields.insert(fields.end(), {heading, speed});
      break;
    case Combat_Log_Kind::Piece_Moved_Turned:
      fields.push_back(heading);
      break;
    case Combat_Log_Kind::Shot_State:
      fields.push_back(speed);
      break;
    // Piece_Moved and Shot_Moved end up here with piece and position only. The reader does not
    // fill in the heading or speed from the piece's earlier record; they stay as in a fresh
    // record.
    default:
      break;
  }
  return fields;
}

// Each list starts with the raw time. The order of the entries is the file layout, so a new field
// needs a Since version and a place at the end, or the files already written would be read out of
// step.
TCombat_Log_Fields Combat_Log_Event_Fields(std::uint8_t kind) {
  const TCombat_Log_Field time{TCombat_Log_Encoding::Raw_Time};
  switch (kind) {
    case Combat_Log_Kind::Weapon_Fired: {
      TCombat_Log_Fields f = {time,
                              {TCombat_Log_Encoding::Raw_Int32, 0},
                              {TCombat_Log_Encoding::Raw_Int32, 1},
                              {TCombat_Log_Encoding::Raw_Int32, 2}};
      // Two positions of three singles each: Real 0 to 2, then Real 3 to 5.
      f = Combat_Log_Position(Combat_Log_Position(f, 0), 3);
      f.insert(f.end(), {{TCombat_Log_Encoding::Raw_Int32, 3},
                         {TCombat_Log_Encoding::Stream_Boolean, 0},
                         {TCombat_Log_Encoding::Raw_Int32, 4, Combat_Log_Effect_Ids_Version}});
      return f;
    }
    case Combat_Log_Kind::Piece_Removed:
      return {time, {TCombat_Log_Encoding::Raw_Int32, 0}};
    case Combat_Log_Kind::Explosion_Created: {
      TCombat_Log_Fields f = Combat_Log_Position(
          Combat_Log_Position(
              {time, {TCombat_Log_Encoding::Raw_Int32, 0}, {TCombat_Log_Encoding::Raw_Int32, 1}},
              0),
          3);
      // The versioned fields close the list, so a record from an older file simply ends before
      // them.
      f.insert(f.end(), {{TCombat_Log_Encoding::Raw_Int32, 2},
                         {TCombat_Log_Encoding::Raw_Single, 6, Combat_Log_Effect_Ids_Version},
                         {TCombat_Log_Encoding::Raw_Single, 7, Combat_Log_Effect_Ids_Version},
                         {TCombat_Log_Encoding::Raw_Int32, 3, Combat_Log_Effect_Ids_Version}});
      return f;
    }
    case Combat_Log_Kind::Ring_Explosion_Created: {
      // Real 0 and 1 are taken by single values, so the position starts at Real 2.
      TCombat_Log_Fields f = Combat_Log_Position({time,
                                                  {TCombat_Log_Encoding::Raw_Int32, 0},
                                                  {TCombat_Log_Encoding::Raw_Int32, 1},
                                                  {TCombat_Log_Encoding::Raw_Int32, 2},
                                                  {TCombat_Log_Encoding::Raw_Single, 0},
                                                  {TCombat_Log_Encoding::Raw_Single, 1}},
                                                 2);
      f.insert(f.end(), {{TCombat_Log_Encoding::Raw_Int32, 3},
                         {TCombat_Log_Encoding::Raw_Int32, 4, Combat_Log_Effect_Ids_Version}});
      return f;
    }
    case Combat_Log_Kind::Shield_Hit_Created: {
      TCombat_Log_Fields f = Combat_Log_Position(
          {time, {TCombat_Log_Encoding::Raw_Int32, 0}, {TCombat_Log_Encoding::Raw_Int32, 1}}, 0);
      f.insert(f.end(), {{TCombat_Log_Encoding::Raw_Int32, 2},
                         {TCombat_Log_Encoding::Stream_Boolean, 0},
                         {TCombat_Log_Encoding::Stream_Boolean, 1},
                         {TCombat_Log_Encoding::Raw_Int32, 3, Combat_Log_Effect_Ids_Version}});
      return f;
    }
    case Combat_Log_Kind::Warp_Departure:
    case Combat_Log_Kind::Warp_Arrival:
      return Combat_Log_Position({time, {TCombat_Log_Encoding::Raw_Int32, 0}}, 0);
    case Combat_Log_Kind::Unit_Launched: {
      TCombat_Log_Fields f = Combat_Log_Position(
          {time, {TCombat_Log_Encoding::Raw_Int32, 0}, {TCombat_Log_Encoding::Raw_Int32, 1}}, 0);
      f.insert(f.end(), {{TCombat_Log_Encoding::Raw_Int32, 2},
                         {TCombat_Log_Encoding::Raw_Int32, 3},
                         {TCombat_Log_Encoding::Raw_Int32, 4}});
      return f;
    }
    default:
      // A kind without a case gets an empty list and would be stored as its kind byte alone.
      return {};
  }
}

// The narrow encodings still use slots of Value, which holds 32-bit integers; only the width in
// the file differs. A Raw_Byte field can bring back 0 to 255 and a Raw_Uint16 field 0 to 65,535.
TCombat_Log_Fields Combat_Log_Store_Fields(std::uint8_t kind) {
  const TCombat_Log_Field time{TCombat_Log_Encoding::Raw_Time};
  switch (kind) {
    case Combat_Log_Kind::Cargo_Transferred:
      return {time,
              {TCombat_Log_Encoding::Raw_Uint16, 0},
              {TCombat_Log_Encoding::Raw_Int32, 1},
              {TCombat_Log_Encoding::Raw_Int32, 2},
              {TCombat_Log_Encoding::Raw_Int32, 3},
              {TCombat_Log_Encoding::Stream_Boolean, 0}};
    case Combat_Log_Kind::Object_Supply_Changed:
      return {time,
              {TCombat_Log_Encoding::Raw_Int32, 0},
              {TCombat_Log_Encoding::Raw_Int32, 1},
              {TCombat_Log_Encoding::Raw_Byte, 2}};
    // Both kinds share one layout: three whole integers, then Value 3 as a single byte.
    case Combat_Log_Kind::Cargo_Item_Supply_Set:
    case Combat_Log_Kind::Unit_Supply_Set:
      return {time,
              {TCombat_Log_Encoding::Raw_Int32, 0},
              {TCombat_Log_Encoding::Raw_Int32, 1},
              {TCombat_Log_Encoding::Raw_Int32, 2},
              {TCombat_Log_Encoding::Raw_Byte, 3}};
    case Combat_Log_Kind::Piece_Event: {
      TCombat_Log_Fields f = {time,
                              {TCombat_Log_Encoding::Raw_Int32, 0},
                              {TCombat_Log_Encoding::Raw_Int32, 1},
                              {TCombat_Log_Encoding::Raw_Int16, 2},
                              {TCombat_Log_Encoding::Raw_Single, 0},
                              {TCombat_Log_Encoding::Raw_Uint16, 3}};
      // Real 0 already holds the single before it, so the position takes Real 1 to 3.
      f = Combat_Log_Position(f, 1);
      f.insert(f.end(), {{TCombat_Log_Encoding::Stream_Boolean, 0},
                         {TCombat_Log_Encoding::Stream_Boolean, 1}});
      return f;
    }
    case Combat_Log_Kind::Ground_Piece_Placed:
      return Combat_Log_Position({time,
                                  {TCombat_Log_Encoding::Raw_Int32, 0},
                                  {TCombat_Log_Encoding::Raw_Uint16, 1},
                                  {TCombat_Log_Encoding::Raw_Int32, 2}},
                                 0);
    case Combat_Log_Kind::Capture_Pod_Launched: {
      TCombat_Log_Fields f = Combat_Log_Position({time,
                                                  {TCombat_Log_Encoding::Raw_Int32, 0},
                                                  {TCombat_Log_Encoding::Raw_Int32, 1},
                                                  {TCombat_Log_Encoding::Raw_Uint16, 2}},
                                                 0);
      f.insert(f.end(),
               {{TCombat_Log_Encoding::Raw_Byte, 3}, {TCombat_Log_Encoding::Raw_Single, 3}});
      return f;
    }
    default:
      return {};
  }
}

// Picks the list for a kind. The starts, the end, the time mark and the states are tested first,
// so their numbers do not matter to the split by number that follows.
TCombat_Log_Fields Combat_Log_Kind_Fields(std::uint8_t kind) {
  if (kind == Combat_Log_Kind::Space_Combat_Start || kind == Combat_Log_Kind::Ground_Combat_Start)
    return Combat_Log_Start_Fields(kind == Combat_Log_Kind::Ground_Combat_Start);
  if (kind == Combat_Log_Kind::Combat_End) return {{TCombat_Log_Encoding::Stream_Time}};
  if (kind == Combat_Log_Kind::Time_Mark) return {{TCombat_Log_Encoding::Raw_Time}};
  if (Combat_Log_State_Family(kind) != 0 || kind == Combat_Log_Kind::Piece_Initial_State)
    return Combat_Log_State_Fields(kind);
  // Splits the remaining kinds by number: Cargo_Transferred and above are looked up among the
  // stores, lower ones among the events. A new kind needs its case in the function its number
  // leads to, or its list comes out empty.
  if (kind >= Combat_Log_Kind::Cargo_Transferred) return Combat_Log_Store_Fields(kind);
  return Combat_Log_Event_Fields(kind);
}

// The fields of every kind, built once; kinds 2 and 23 are written apart.
const std::array<TCombat_Log_Fields, Combat_Log_Kind::Last + 1>& Combat_Log_Field_Table() {
  // The lambda runs once, at the first call; from then on writer and reader share the same lists,
  // which keeps the two directions in step.
  static const std::array<TCombat_Log_Fields, Combat_Log_Kind::Last + 1> table = [] {
    std::array<TCombat_Log_Fields, Combat_Log_Kind::Last + 1> t;
    // Entry 0 stays an empty list. The counter is a byte, so Last has to stay below 255; at 255 it
    // would wrap to 0 and the loop would not end.
    for (std::uint8_t kind = 1; kind <= Combat_Log_Kind::Last; ++kind)
      t[kind] = Combat_Log_Kind_Fields(kind);
    return t;
  }();
  return table;
}

// Guards the table index as well as the format: a kind above Last would reach past the table.
// Number 6 lies inside the range but is not accepted.
bool Combat_Log_Known_Kind(std::uint8_t kind) {
  return kind <= Combat_Log_Kind::Last && kind != 6;
}

// ---- Writing ----

float Combat_Log_Finite(float value) {
  // Also needed before the milli conversions, as turning a NaN or an infinity into an integer has
  // no defined result.
  return std::isfinite(value) ? value : 0;
}

// The value times 1,000 truncated toward zero; a value that is exactly
// what the reader makes of the next whole milli value away from zero (a
// value read from a file) gives that one, so reading and writing again keeps
// every byte.
double Combat_Log_Milli(float value) {
  // Example: 0.005 as a float lies just under 0.005, so truncation gives 4; the next value is 5,
  // and 5 / 1000 as a float equals the input, so 5 is returned. For 0.0047 truncation gives 4 too,
  // but 5 / 1000 differs from it, so 4 stays.
  const double milli = std::trunc(double(value) * 1000);
  const double next = milli + (value < 0 ? -1 : 1);
  return float(next) / 1000 == value ? next : milli;
}

std::int16_t Combat_Log_Milli_Angle(float radians) {
  double milli = Combat_Log_Milli(Combat_Log_Finite(radians));
  // An int16 reaches about 32.767 radians either way, so angles of several turns are kept as they
  // are. Only beyond that is the angle wrapped: 40 gives 40,000, which does not fit; 40 less six
  // turns is 2.3008, stored as 2300. The sign is kept, so -40 becomes -2300. A value that is not
  // finite has become 0 by now and does not get to fmod.
  if (milli < std::numeric_limits<std::int16_t>::min() ||
      milli > std::numeric_limits<std::int16_t>::max())
    milli = std::trunc(std::fmod(double(radians), 2 * std::numbers::pi) * 1000);
  return std::int16_t(milli);
}

std::uint16_t Combat_Log_Milli_Speed(float speed) {
  const double milli = Combat_Log_Milli(Combat_Log_Finite(speed));
  // A negative speed is stored as 0, and 70 is stored as 65,535 and read back as 65.535. Clamping
  // comes before the cast, which could not hold such values.
  return std::uint16_t(std::clamp(milli, 0.0, double(std::numeric_limits<std::uint16_t>::max())));
}

void Combat_Log_Write_Field(TWriter& w, const TCombat_Log_Field& field, const TCombat_Log_Rec& r) {
  // Both are fetched before the encoding is looked at, so a slot number has to exist in Value and
  // in Real alike, whichever of them the field uses.
  const std::int32_t value = r.Value[field.Slot];
  const float real = r.Real[field.Slot];
  switch (field.Encoding) {
    case TCombat_Log_Encoding::Stream_Integer:
      return Stream_Write_Longint(w, value);
    case TCombat_Log_Encoding::Stream_Boolean:
      return Stream_Write_Boolean(w, r.Flag[field.Slot]);
    case TCombat_Log_Encoding::Stream_Time:
      // The unsigned time passes through a signed integer with its bits unchanged; the reader
      // casts it back, so large times survive.
      return Stream_Write_Longint(w, std::int32_t(r.Time));
    case TCombat_Log_Encoding::Raw_Time:
      return Stream_Write_Raw_Cardinal(w, r.Time);
    case TCombat_Log_Encoding::Raw_Int32:
      return Stream_Write_Raw_Longint(w, value);
    case TCombat_Log_Encoding::Raw_Int16:
      // The narrow casts keep only the low bits; the adder's value has to fit the width of its
      // field.
      return Stream_Write_Raw_Smallint(w, std::int16_t(value));
    case TCombat_Log_Encoding::Raw_Uint16:
      return Stream_Write_Raw_Word(w, std::uint16_t(value));
    case TCombat_Log_Encoding::Raw_Byte:
      return Stream_Write_Raw_Byte(w, std::uint8_t(value));
    case TCombat_Log_Encoding::Raw_Single:
      return Stream_Write_Raw_Single(w, Combat_Log_Finite(real));
    case TCombat_Log_Encoding::Milli_Angle:
      return Stream_Write_Raw_Smallint(w, Combat_Log_Milli_Angle(real));
    case TCombat_Log_Encoding::Milli_Speed:
      return Stream_Write_Raw_Word(w, Combat_Log_Milli_Speed(real));
  }
}

void Combat_Log_Write_Object(TWriter& w, const TCombat_Log_Rec& r) {
  // Tells the reader whether an object follows, so a record without one can still be stored.
  Stream_Write_Boolean(w, r.Object != nullptr);
  if (!r.Object) return;
  // The class goes ahead of the contents, because the reader has to create the right object before
  // it can load into it.
  Stream_Write_Byte(w, r.Object->Get_Kind());
  r.Object->Save(w, false, false);
}

void Combat_Log_Write_Record(TWriter& w, const TCombat_Log_Rec& r) {
  Stream_Write_Byte(w, r.Kind);
  // A snapshot has two flags in a row: its own, then the one for the object's presence. With an
  // object the bytes run kind, true, true, class, contents; if the first flag is false the record
  // ends there.
  if (r.Kind == Combat_Log_Kind::Object_Snapshot) {
    Stream_Write_Boolean(w, r.Flag[0]);
    if (r.Flag[0]) Combat_Log_Write_Object(w, r);
    return;
  }
  // Has a tagged time in place of the snapshot's first flag; the reader takes that flag as set.
  if (r.Kind == Combat_Log_Kind::Object_Added) {
    Stream_Write_Longint(w, std::int32_t(r.Time));
    Combat_Log_Write_Object(w, r);
    return;
  }
  // Must stand before the lookup, which does not check the index.
  if (!Combat_Log_Known_Kind(r.Kind)) return;
  for (const TCombat_Log_Field& field : Combat_Log_Field_Table()[r.Kind])
    Combat_Log_Write_Field(w, field, r);
}

// ---- Reading ----

void Combat_Log_Read_Field(::TReader& rd, const TCombat_Log_Field& field, TCombat_Log_Rec& r) {
  // References, so the cases below store straight into the record.
  std::int32_t& value = r.Value[field.Slot];
  float& real = r.Real[field.Slot];
  // A field newer than the file takes no bytes from the stream. In a 0.80 file the shown flag
  // (0.84) is set to true unread, while the effect fields (0.78) are read as usual.
  if (!field.Since.empty() && Loaded_File_Version < field.Since) {
    if (field.Encoding == TCombat_Log_Encoding::Stream_Boolean)
      r.Flag[field.Slot] = field.Default_True;
    return;
  }
  switch (field.Encoding) {
    case TCombat_Log_Encoding::Stream_Integer:
      value = Stream_Read_Longint(rd);
      return;
    case TCombat_Log_Encoding::Stream_Boolean:
      r.Flag[field.Slot] = Stream_Read_Boolean(rd);
      return;
    case TCombat_Log_Encoding::Stream_Time:
      r.Time = std::uint32_t(Stream_Read_Longint(rd));
      return;
    case TCombat_Log_Encoding::Raw_Time:
      r.Time = Stream_Read_Raw_Cardinal(rd);
      return;
    case TCombat_Log_Encoding::Raw_Int32:
      value = Stream_Read_Raw_Longint(rd);
      return;
    case TCombat_Log_Encoding::Raw_Int16:
      value = Stream_Read_Raw_Smallint(rd);
      return;
    case TCombat_Log_Encoding::Raw_Uint16:
      value = Stream_Read_Raw_Word(rd);
      return;
    case TCombat_Log_Encoding::Raw_Byte:
      value = Stream_Read_Raw_Byte(rd);
      return;
    case TCombat_Log_Encoding::Raw_Single:
      real = Stream_Read_Raw_Single(rd);
      return;
    case TCombat_Log_Encoding::Milli_Angle:
      // Combat_Log_Milli compares against this same float division. Changing it here alone would
      // let a stored value drift by one thousandth when a file is read and written again.
      real = float(Stream_Read_Raw_Smallint(rd)) / 1000;
      return;
    case TCombat_Log_Encoding::Milli_Speed:
      real = float(Stream_Read_Raw_Word(rd)) / 1000;
      return;
  }
}

// Reports damaged input by exception. It does not return, so the code after a check can rely on
// the check having held.
[[noreturn]] void Combat_Log_Refuse(const char* what) {
  throw EStream_Read_Error(what);
}

}  // namespace

// Groups the kinds whose samples are compared and linked with each other; a family is named by its
// fullest kind. 0 means the kind is not a running sample. Piece_Initial_State is among those, so
// it gets neither a time nor a link when read.
std::uint8_t Combat_Log_State_Family(std::uint8_t kind) {
  switch (kind) {
    case Combat_Log_Kind::Piece_State:
    case Combat_Log_Kind::Piece_Moved:
    case Combat_Log_Kind::Piece_Moved_Turned:
    case Combat_Log_Kind::Piece_Moved_Turned_Speed:
      return Combat_Log_Kind::Piece_State;
    case Combat_Log_Kind::Shot_State:
    case Combat_Log_Kind::Shot_Moved:
      return Combat_Log_Kind::Shot_State;
    case Combat_Log_Kind::Fixed_Piece_State:
      return Combat_Log_Kind::Fixed_Piece_State;
    default:
      return 0;
  }
}

// ---- Pages ----

void TCombat_Log_Record_Storage::Clear() {
  // The records point into this list, so both must go together. The piece table is left alone
  // here; Reset_Piece_Links empties that.
  m_objects.clear();
  m_count = m_page_count = 0;
  m_pages.clear();
}

void TCombat_Log_Record_Storage::Ensure_Capacity(std::int32_t index) {
  const std::int32_t page = Page_Of(index);
  // A page reserves all its slots when it is made, so that its records never
  // move, but makes them only up to the last record: a short log does not
  // fill a whole page.
  constexpr std::size_t Whole_Page = std::size_t(Page_Size) + 1;
  if (page > m_page_count) {
    // Page numbers start at 1, so entry 0 stays empty. Resizing this outer list moves only the
    // page vectors, not their contents, so references to records stay valid.
    m_pages.resize(std::size_t(page) + 1);
    // Pages before the new last one are made full at once. The former last page grows within the
    // space it had reserved, so its records stay where they are.
    for (std::size_t p = 1; p < std::size_t(page); ++p) m_pages[p].resize(Whole_Page);
    m_pages[std::size_t(page)].reserve(Whole_Page);
    m_page_count = page;
  }
  std::vector<TCombat_Log_Rec>& last = m_pages[std::size_t(page)];
  const std::size_t slots = std::size_t(Slot_Of(index)) + 1;
  // Only the last page can be short of slots. The growth stays within the reserved space and does
  // not reallocate.
  if (page == m_page_count && last.size() < slots) last.resize(slots);
}

// Does no range check: the index must be one for which Ensure_Capacity has made the slot. Record
// is the checked way to read.
TCombat_Log_Rec& TCombat_Log_Record_Storage::m_At(std::int32_t index) {
  return m_pages[std::size_t(Page_Of(index))][std::size_t(Slot_Of(index))];
}

const TCombat_Log_Rec& TCombat_Log_Record_Storage::Record(std::int32_t index) const {
  static const TCombat_Log_Rec empty;
  // Records count from 1, so 0 and anything past the end give the shared empty record; loops and
  // lookups need no check of their own.
  if (index < 1 || index > m_count) return empty;
  return m_pages[std::size_t(Page_Of(index))][std::size_t(Slot_Of(index))];
}

// Answers the new record's index, which is also the new count: the first record is 1.
std::int32_t TCombat_Log_Record_Storage::Append_Record(std::uint8_t kind) {
  ++m_count;
  Ensure_Capacity(m_count);
  m_At(m_count) = TCombat_Log_Rec{};
  m_At(m_count).Kind = kind;
  return m_count;
}

void TCombat_Log_Record_Storage::Put_Record(std::int32_t index, const TCombat_Log_Rec& record) {
  // An index outside the storage is ignored. The Object pointer is copied as it stands and no
  // ownership passes, so the object has to be kept alive elsewhere.
  if (index >= 1 && index <= m_count) m_At(index) = record;
}

void TCombat_Log_Record_Storage::Get_Record(std::int32_t index, TCombat_Log_Rec& record) const {
  record = Record(index);
}

// Moves the other storage's objects over along with copies of its records. The source keeps its
// count and its records, but without their objects.
void TCombat_Log_Record_Storage::Append_All(TCombat_Log_Record_Storage& source) {
  // Appending a storage to itself would raise the count the loop runs to and not come to an end.
  if (&source == this || source.m_count == 0) return;
  // Makes all the room in one go; the loop then only fills slots.
  Ensure_Capacity(m_count + source.m_count);
  for (std::int32_t n = 1; n <= source.m_count; ++n) {
    TCombat_Log_Rec& from = source.m_At(n);
    m_At(++m_count) = from;
    // The object is about to change owner, so the source must not go on pointing at it.
    from.Object = nullptr;
  }
  // Moving the owning pointers leaves the objects at their addresses, so the Object pointers
  // copied above still hold.
  for (auto& object : source.m_objects) m_objects.push_back(std::move(object));
  source.m_objects.clear();
}

// ---- Adders ----

std::int32_t TCombat_Log_Record_Storage::Add_Record(const TCombat_Log_Rec& record) {
  const std::int32_t index = Append_Record(record.Kind);
  m_At(index) = record;
  // The given record's object belongs to someone else and its link counts in another storage's
  // numbering, so neither is taken over.
  m_At(index).Object = nullptr;
  m_At(index).Next_Sample = 0;
  return index;
}

void TCombat_Log_Record_Storage::Add_Object_Record(std::uint8_t kind, std::uint32_t time,
                                                   const TSpace_Object* object) {
  TCombat_Log_Rec& record = m_At(Append_Record(kind));
  // The file form of a snapshot has no time, so none is kept for it.
  record.Time = kind == Combat_Log_Kind::Object_Added ? time : 0;
  record.Flag[0] = true;
  // With no object, or a kind that cannot be created, the record stays in the log without one and
  // is written with its presence flag false.
  if (!object) return;
  std::unique_ptr<TSpace_Object> copy = Create_Space_Object_Of_Kind(object->Get_Kind());
  if (!copy) return;
  // The copy keeps the object's own id, which Restore_Snapshots later hands out as the old id.
  copy->Copy_From(*object, object->Id);
  // The pointer is noted before the move, which leaves copy empty.
  record.Object = copy.get();
  m_objects.push_back(std::move(copy));
}

const TCombat_Log_Rec* TCombat_Log_Record_Storage::m_Previous_State(std::int32_t piece_id,
                                                                    std::uint8_t family) const {
  const std::int32_t index = Last_Record(piece_id);
  if (index == 0) return nullptr;
  const TCombat_Log_Rec& previous = Record(index);
  // The table holds one last record per piece id, whatever its family, and may outlive a Clear.
  // Unless the record really is this piece's and of this family, the answer is null and the caller
  // writes a full state.
  const bool same = Combat_Log_State_Family(previous.Kind) == family &&
                    previous.Value[Combat_Log_Slot::Piece] == piece_id;
  return same ? &previous : nullptr;
}

// Fills in every value of the sample even when the kind stores fewer in the file, because the
// piece's next sample is compared with this record. A Piece_Moved record, for instance, still
// holds heading and speed in memory.
std::int32_t TCombat_Log_Record_Storage::m_Put_Sample(std::int32_t index, std::uint8_t kind,
                                                      const TCombat_Log_Sample& s) {
  namespace S = Combat_Log_Slot;
  TCombat_Log_Rec& record = m_At(index);
  record = TCombat_Log_Rec{};
  record.Kind = kind;
  record.Value[S::Piece] = s.Piece_Id;
  record.Set_Vector(S::X, s.Position);
  record.Real[S::Heading] = s.Heading;
  record.Real[S::Rotation_Y] = s.Rotation_Y;
  record.Real[S::Rotation_X] = s.Rotation_X;
  record.Real[S::Speed] = s.Speed;
  record.Flag[S::Shown] = s.Shown;
  // Makes this record the one the piece's next sample is compared with.
  m_Set_Piece_Last_Record(s.Piece_Id, index);
  return index;
}

void TCombat_Log_Record_Storage::Add_Piece_State(const TCombat_Log_Sample& s) {
  namespace S = Combat_Log_Slot;
  // The slot is taken before it is known whether anything changed. An unchanged sample leaves it
  // as an Empty record, which still counts in the numbering.
  const std::int32_t index = Append_Record(Combat_Log_Kind::Empty);
  const TCombat_Log_Rec* p = m_Previous_State(s.Piece_Id, Combat_Log_Kind::Piece_State);
  std::uint8_t kind = Combat_Log_Kind::Empty;
  // Tested from the fullest kind to the smallest, and each kind stores whatever the later tests
  // look at, so the first difference found covers the rest. Example: same rotations, shown flag
  // and speed, but heading 1 to 1.5 and a new position gives Piece_Moved_Turned, which holds both
  // changes. The comparisons are exact, so the slightest change counts.
  if (!p || p->Real[S::Rotation_Y] != s.Rotation_Y || p->Real[S::Rotation_X] != s.Rotation_X ||
      p->Flag[S::Shown] != s.Shown)
    kind = Combat_Log_Kind::Piece_State;
  else if (p->Real[S::Speed] != s.Speed)
    kind = Combat_Log_Kind::Piece_Moved_Turned_Speed;
  else if (p->Real[S::Heading] != s.Heading)
    kind = Combat_Log_Kind::Piece_Moved_Turned;
  else if (p->Vector(S::X) != s.Position)
    kind = Combat_Log_Kind::Piece_Moved;
  // For an unchanged piece the table goes on pointing at its last real state, not at the Empty
  // record.
  if (kind != Combat_Log_Kind::Empty) m_Put_Sample(index, kind, s);
}

void TCombat_Log_Record_Storage::Add_Shot_State(const TCombat_Log_Sample& s) {
  namespace S = Combat_Log_Slot;
  const std::int32_t index = Append_Record(Combat_Log_Kind::Empty);
  // Shots form a family of their own with only speed and position stored, so a change of heading
  // alone is not logged.
  const TCombat_Log_Rec* p = m_Previous_State(s.Piece_Id, Combat_Log_Kind::Shot_State);
  // The full kind comes with the first sample and with each change of speed; otherwise a new
  // position is enough for Shot_Moved.
  if (!p || p->Real[S::Speed] != s.Speed)
    m_Put_Sample(index, Combat_Log_Kind::Shot_State, s);
  else if (p->Vector(S::X) != s.Position)
    m_Put_Sample(index, Combat_Log_Kind::Shot_Moved, s);
}

void TCombat_Log_Record_Storage::Add_Fixed_Piece_State(const TCombat_Log_Sample& s) {
  namespace S = Combat_Log_Slot;
  const std::int32_t index = Append_Record(Combat_Log_Kind::Empty);
  const TCombat_Log_Rec* p = m_Previous_State(s.Piece_Id, Combat_Log_Kind::Fixed_Piece_State);
  // This family has a single kind, so any difference in place, heading or rotation writes all of
  // them. Speed and the shown flag are not compared, as the kind does not store them.
  if (!p || p->Vector(S::X) != s.Position || p->Real[S::Heading] != s.Heading ||
      p->Real[S::Rotation_Y] != s.Rotation_Y || p->Real[S::Rotation_X] != s.Rotation_X)
    m_Put_Sample(index, Combat_Log_Kind::Fixed_Piece_State, s);
}

// ---- The piece table ----

void TCombat_Log_Record_Storage::Reset_Piece_Links() {
  m_max_piece_id = m_piece_capacity = 0;
  // One entry remains for id 0, because a largest id of 0 still lets Last_Record look there.
  m_last_record.assign(1, 0);
}

std::int32_t TCombat_Log_Record_Storage::Last_Record(std::int32_t piece_id) const {
  // 0 can stand for no record, since record indexes start at 1.
  if (piece_id < 0 || piece_id > m_max_piece_id) return 0;
  return m_last_record[std::size_t(piece_id)];
}

void TCombat_Log_Record_Storage::m_Set_Piece_Last_Record(std::int32_t piece_id,
                                                         std::int32_t index) {
  if (piece_id < 0) return;
  if (piece_id > m_max_piece_id) {
    m_max_piece_id = piece_id;
    if (m_piece_capacity < piece_id) {
      const std::int32_t short_by = piece_id - m_piece_capacity;
      // Example: from capacity 1000, id 1001 is short by 1 and the capacity becomes 2000; id 2500
      // is short by 1500, more than one step, so 1600 are added and it becomes 2600.
      m_piece_capacity += short_by > Combat_Log_Piece_Table_Step
                              ? short_by + Combat_Log_Piece_Table_Margin
                              : Combat_Log_Piece_Table_Step;
      // Ids are used directly as indexes from 0, hence one entry more than the capacity. New
      // entries are 0, meaning no record yet.
      m_last_record.resize(std::size_t(m_piece_capacity) + 1, 0);
    }
  }
  m_last_record[std::size_t(piece_id)] = index;
}

void TCombat_Log_Record_Storage::m_Link_Piece_Record(std::int32_t piece_id, std::int32_t index) {
  // The id comes from the file and the table grows to hold it, so without a limit a damaged id
  // could ask for a huge table.
  if (piece_id < 0 || piece_id > Combat_Log_Largest_Piece_Id) Combat_Log_Refuse("a piece id");
  // Links the piece's samples forward, and has to read the table before the next line overwrites
  // it. States of one piece at records 10, 14 and 20 give 10 the link 14 and 14 the link 20. Only
  // reading makes these links; live samples just update the table.
  if (const std::int32_t last = Last_Record(piece_id); last != 0) m_At(last).Next_Sample = index;
  m_Set_Piece_Last_Record(piece_id, index);
}

// ---- The file form ----

bool TCombat_Log_Record_Storage::Write_Records(TWriter& writer) const {
  // Empty records are written as well, so that a record has the same number in the stream as in
  // the storage.
  for (std::int32_t n = 1; n <= m_count; ++n) Combat_Log_Write_Record(writer, Record(n));
  return true;
}

std::unique_ptr<TSpace_Object> TCombat_Log_Record_Storage::m_Read_Object(::TReader& reader) const {
  // The reverse of Combat_Log_Write_Object after its presence flag. If either check refuses, the
  // exception frees the half-loaded object.
  std::unique_ptr<TSpace_Object> object = Create_Space_Object_Of_Kind(Stream_Read_Byte(reader));
  if (!object) Combat_Log_Refuse("a snapshot's class");
  if (!object->Load(reader, false)) Combat_Log_Refuse("a snapshot");
  return object;
}

void TCombat_Log_Record_Storage::Read_Record(::TReader& reader, bool& block_ended,
                                             std::uint32_t& last_time, std::int32_t& date,
                                             std::int32_t& combat_id) {
  const std::uint8_t kind = Stream_Read_Byte(reader);
  if (!Combat_Log_Known_Kind(kind)) Combat_Log_Refuse("a record kind");
  // Puts an upper bound on one block, so a damaged stream that never shows an end cannot fill the
  // memory.
  if (m_count >= Combat_Log_Most_Block_Records) Combat_Log_Refuse("a block's length");
  TCombat_Log_Rec record;
  record.Kind = kind;
  std::unique_ptr<TSpace_Object> object;
  if (kind == Combat_Log_Kind::Object_Snapshot || kind == Combat_Log_Kind::Object_Added) {
    if (kind == Combat_Log_Kind::Object_Added)
      record.Time = std::uint32_t(Stream_Read_Longint(reader));
    // For Object_Added the flag is not in the stream, and the short-circuit keeps a byte from
    // being read for it.
    record.Flag[0] = kind == Combat_Log_Kind::Object_Added || Stream_Read_Boolean(reader);
    if (record.Flag[0] && Stream_Read_Boolean(reader)) object = m_Read_Object(reader);
  } else if (kind != Combat_Log_Kind::Empty) {
    for (const TCombat_Log_Field& field : Combat_Log_Field_Table()[kind])
      Combat_Log_Read_Field(reader, field, record);
  }
  // The record is appended only now, with all its fields read, so an exception on the way leaves
  // no half-read record in the storage.
  const std::int32_t index = Append_Record(kind);
  record.Object = object.get();
  m_At(index) = record;
  // The storage takes ownership; the record's pointer, set above, stays valid through the move.
  if (object) m_objects.push_back(std::move(object));
  // The block's identity is handed out as soon as its start is read, so the caller has it before
  // the block is complete.
  if (kind == Combat_Log_Kind::Space_Combat_Start || kind == Combat_Log_Kind::Ground_Combat_Start) {
    combat_id = record.Value[0];
    date = record.Value[1];
  } else if (kind == Combat_Log_Kind::Time_Mark) {
    // The caller keeps this value between calls, since the states that follow depend on it.
    last_time = record.Time;
  } else if (kind == Combat_Log_Kind::Combat_End) {
    block_ended = true;
  } else if (Combat_Log_State_Family(kind) != 0) {
    // State records have no time in the file and take that of the last mark: after a Time_Mark of
    // 500 each state gets 500 until the next mark. It is set in the stored record, because the
    // local one has already been copied.
    m_At(index).Time = last_time;
    m_Link_Piece_Record(record.Value[Combat_Log_Slot::Piece], index);
  }
}

// ---- What a replay takes from a block ----

bool TCombat_Log_Record_Storage::m_Find_Start(std::uint8_t kind, TCombat_Log_Rec& start) const {
  // The first record of the kind wins; start is left untouched when there is none.
  for (std::int32_t n = 1; n <= m_count; ++n)
    if (Record(n).Kind == kind) {
      start = Record(n);
      return true;
    }
  return false;
}

bool TCombat_Log_Record_Storage::Find_Space_Start(std::int32_t& date, std::int32_t& system,
                                                  std::int32_t& location,
                                                  std::int32_t& seed) const {
  TCombat_Log_Rec start;
  // A block with only a ground start answers false here, and the caller's variables keep their
  // values.
  if (!m_Find_Start(Combat_Log_Kind::Space_Combat_Start, start)) return false;
  date = start.Value[1];
  system = start.Value[2];
  location = start.Value[3];
  seed = start.Value[4];
  return true;
}

bool TCombat_Log_Record_Storage::Find_Ground_Start(std::int32_t& date, std::int32_t& system,
                                                   std::int32_t& location, std::int32_t& seed,
                                                   std::int32_t& planet_id) const {
  TCombat_Log_Rec start;
  if (!m_Find_Start(Combat_Log_Kind::Ground_Combat_Start, start)) return false;
  date = start.Value[1];
  system = start.Value[2];
  location = start.Value[3];
  seed = start.Value[4];
  // Only the ground start has this field in the file.
  planet_id = start.Value[5];
  return true;
}

bool TCombat_Log_Record_Storage::Restore_Snapshots(TLongintList& new_ids, TLongintList& old_ids,
                                                   std::int32_t& first_event) const {
  bool added = false;
  for (std::int32_t n = 1; n <= m_count; ++n) {
    const TCombat_Log_Rec& record = Record(n);
    // Snapshots stored without an object are passed over, and with no object list in the game
    // nothing is restored at all.
    if (record.Kind != Combat_Log_Kind::Object_Snapshot || !record.Object || !Space_Object_List)
      continue;
    // Both lists grow together, so the same position in each gives an object's new id and its
    // recorded one.
    new_ids.Add(Space_Object_List->Add_Object(*record.Object));
    old_ids.Add(record.Object->Id);
    // Set again for each restored snapshot, so the last one decides: snapshots at records 2, 3 and
    // 4 give 5. With none restored the caller's value stays.
    first_event = n + 1;
    added = true;
  }
  return added;
}

void TCombat_Log_Record_Storage::Apply_Initial_States(TCombat_Draw_Object_List& list) const {
  namespace S = Combat_Log_Slot;
  for (std::int32_t n = 1; n <= m_count; ++n) {
    const TCombat_Log_Rec& record = Record(n);
    if (record.Kind != Combat_Log_Kind::Piece_Initial_State) continue;
    // Matches by the recorded piece id, so the list must number its pieces as it did when the
    // combat was recorded.
    TCombat_Draw_Object* piece = list.Get_Piece_By_Id(record.Value[S::Piece]);
    // A recorded piece that is not in the list is skipped and the others are still set.
    if (!piece) continue;
    piece->Set_Position(record.Vector(S::X));
    piece->Set_Heading(record.Real[S::Heading]);
    piece->Set_Model_Rotation_Y(record.Real[S::Rotation_Y]);
    piece->Set_Model_Rotation_X(record.Real[S::Rotation_X]);
    piece->Set_Speed(record.Real[S::Speed]);
  }
}
