// The result report of a combat: its entries, the codes and summaries read
// from them, and its stream form.

#include "combat_model/Combat_MessageValues.h"

#include <algorithm>
#include <array>

#include "combat_model/Combat_Draw_Object.h"
#include "core/Global_Formats.h"
#include "core/Value_Streams.h"
#include "empire/Empire_Checks.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// An entry takes at least 11 tagged values of a byte or more.
constexpr std::int64_t Smallest_Entry_Bytes = 11;
// Get_Result_Code adds an offset of 0 to 4 to one of these, so the ground codes end at 18 and the
// space codes at 68.
constexpr std::uint8_t Ground_Code_Base = 14, Space_Code_Base = 64;
constexpr std::uint8_t Destroyed = 100;

// A piece that changed hands counts for both its first and its last owner, so one entry can name
// two empires.
bool Names(const TCombat_Message_Entry& entry, std::uint16_t empire) {
  return entry.Start_Empire == empire || entry.End_Empire == empire;
}

// The fates of pieces that are neither destroyed nor captured.
constexpr std::array<int, 6> Kept_Result_Texts{16, 18, 19, 20, 17, 21};
constexpr int Size_Unit_Text = 2;

// The entry holds its fate only as text, so the fate is recognised by an exact match with one of
// the six strings. Build_Loss_Table relies on this to tell what the empire still holds.
bool Was_Kept(const TCombat_Message_Entry& entry) {
  return std::any_of(Kept_Result_Texts.begin(), Kept_Result_Texts.end(), [&](int text) {
    return entry.Result_Text == Main_Strings_Text(Sec::Combat_Global, text);
  });
}

// Adds only the opening bracket; what follows the number comes from the unit string.
std::string Size_Text(double size) {
  return "(" + Real_To_Short_Text(size) + " " +
         Main_Strings_Text(Sec::DC_Report_Vehicle_Design, Size_Unit_Text);
}

// Writes every field with no version check. The order and widths must match Load_Entry, because
// the stream has no field names to resynchronise on; a new field needs a version test there.
void Save_Entry(TWriter& writer, const TCombat_Message_Entry& entry) {
  Stream_Write_Integer(writer, entry.Object_Id);
  Stream_Write_Integer(writer, entry.Item_Id);
  Stream_Write_Integer(writer, entry.Piece_Id);
  Stream_Write_Byte(writer, entry.Piece_Type);
  Stream_Write_Text(writer, entry.Name);
  Stream_Write_Word(writer, entry.Start_Empire);
  Stream_Write_Boolean(writer, entry.Arrived);
  Stream_Write_Text(writer, entry.Class_Name);
  Stream_Write_Integer(writer, entry.Size);
  Stream_Write_Byte(writer, entry.Start_Damage);
  Stream_Write_Byte(writer, entry.End_Damage);
  Stream_Write_Text(writer, entry.Result_Text);
  Stream_Write_Word(writer, entry.End_Empire);
  Stream_Write_Boolean(writer, entry.Was_Armed);
  Stream_Write_Boolean(writer, entry.Could_Move);
}

// Reports of files before "1.38" have no size and no flags, those before
// "0.77" no end owner.
TCombat_Message_Entry Load_Entry(TReader& reader) {
  // One test covers three fields at two places: the size in the middle of the entry and the two
  // flags at its end. Without the four version-dependent fields 11 reads remain, which is where
  // Smallest_Entry_Bytes comes from.
  const bool sizes = File_Version_At_Least("1.38");
  TCombat_Message_Entry entry;
  entry.Object_Id = Stream_Read_Integer(reader);
  entry.Item_Id = Stream_Read_Integer(reader);
  entry.Piece_Id = Stream_Read_Integer(reader);
  entry.Piece_Type = Stream_Read_Byte(reader);
  entry.Name = Stream_Read_Text(reader);
  entry.Start_Empire = Stream_Read_Word(reader);
  entry.Arrived = Stream_Read_Boolean(reader);
  entry.Class_Name = Stream_Read_Text(reader);
  if (sizes) entry.Size = Stream_Read_Integer(reader);
  entry.Start_Damage = Stream_Read_Byte(reader);
  entry.End_Damage = Stream_Read_Byte(reader);
  entry.Result_Text = Stream_Read_Text(reader);
  if (File_Version_At_Least("0.77")) entry.End_Empire = Stream_Read_Word(reader);
  if (sizes) {
    entry.Was_Armed = Stream_Read_Boolean(reader);
    entry.Could_Move = Stream_Read_Boolean(reader);
  }
  return entry;
}

}  // namespace

// Assigning a fresh object also resets members added later, with no list to maintain here.
void TCombat_Message_Values::Clear() {
  *this = TCombat_Message_Values{};
}

// Also switches the report to ground combat, which moves the result codes from base 64 to base 14.
void TCombat_Message_Values::Set_Planet(std::int32_t planet_id, const std::string& name) {
  m_is_ground = true;
  m_planet_id = planet_id;
  m_planet_name = name;
}

// Indexes count from 1: index 1 reads m_entries[0], while 0 or Count() + 1 leaves the caller's
// entry untouched.
void TCombat_Message_Values::Get_Entry(int index, TCombat_Message_Entry& entry) const {
  if (index >= 1 && index <= Count()) entry = m_entries[std::size_t(index - 1)];
}

void TCombat_Message_Values::Set_Entry(int index, const TCombat_Message_Entry& entry) {
  if (index >= 1 && index <= Count()) m_entries[std::size_t(index - 1)] = entry;
}

// Survivors are the entries below 100 % damage. With "own" some survivor
// of the empire and "other" some survivor of no part of it:
//   arrived, no own survivor           -> base + 2
//   arrived, own survivors only        -> base + 3
//   not arrived, no own survivor       -> base
//   not arrived, own survivors only    -> base + 1
//   anything else (or not taking part) -> base + 4
std::uint8_t TCombat_Message_Values::Get_Result_Code(std::uint16_t empire) const {
  // Example: in a ground combat empire 3 arrived and keeps one piece at 40 % damage, while the
  // pieces of the others stand at 100. Then own and arrived are true and other is false, giving 14
  // + 3 = 17.
  bool took_part = false, own = false, other = false, arrived = false;
  for (const TCombat_Message_Entry& entry : m_entries) {
    const bool named = Names(entry, empire);
    if (named) {
      took_part = true;
      // Overwritten by each entry that names the empire, so the last one decides.
      arrived = entry.Arrived;
    }
    // Must come after the part above: an empire whose pieces were all destroyed still took part.
    if (entry.End_Damage >= Destroyed) continue;
    own = own || named;
    other = other || !named;
  }
  const std::uint8_t base = m_is_ground ? Ground_Code_Base : Space_Code_Base;
  // With no survivors at all, own and other are both false and the code falls through to base + 2
  // or base.
  if (!took_part || (own && other)) return base + 4;
  if (arrived) return own ? base + 3 : base + 2;
  return own ? base + 1 : base;
}

void TCombat_Message_Values::Get_Empire_Flags(TEmpire_Flags& flags) const {
  // The caller's array may hold old values or, as in Get_First_Four_Empires, none yet. Slot 0
  // stays false, and owners outside 1 to 28 are skipped, which keeps the index inside the array.
  flags.fill(false);
  for (const TCombat_Message_Entry& entry : m_entries)
    for (const std::uint16_t empire : {entry.Start_Empire, entry.End_Empire})
      if (empire >= 1 && empire <= Empire_Slots) flags[empire] = true;
}

void TCombat_Message_Values::Get_First_Four_Empires(std::uint16_t& e1, std::uint16_t& e2,
                                                    std::uint16_t& e3, std::uint16_t& e4) const {
  TEmpire_Flags flags;
  Get_Empire_Flags(flags);
  std::array<std::uint16_t*, 4> places{&e1, &e2, &e3, &e4};
  std::size_t filled = 0;
  // Goes upward, so the places fill in ascending order and a fifth empire is left out. With
  // empires 2 and 5 flagged, e1 is 2, e2 is 5, and the loop below sets e3 and e4 to 0.
  for (std::uint16_t empire = 1; empire <= Empire_Slots && filled < places.size(); ++empire)
    if (flags[empire]) *places[filled++] = empire;
  for (; filled < places.size(); ++filled) *places[filled] = 0;
}

std::uint8_t TCombat_Message_Values::Get_Ship_Status(std::uint16_t empire) const {
  std::uint8_t status = 0;
  // Each ship overwrites the status: end damage of 100 and then 40 gives 1, the reverse order
  // gives 2, if both still have an end owner.
  for (const TCombat_Message_Entry& entry : m_entries)
    if (entry.Piece_Type == Combat_Piece_Kind::Ship && entry.Start_Empire == empire)
      status = entry.End_Empire == 0 || entry.End_Damage == Destroyed ? 2 : 1;
  return status;
}

int TCombat_Message_Values::Build_Loss_Table(std::uint16_t empire,
                                             std::vector<TCombat_Loss_Row>& rows) const {
  struct TSums {
    std::string Class_Name;
    double Start_Count = 0, Start_Size = 0, End_Count = 0, End_Size = 0;
  };
  // Sums are kept as numbers and turned into text at the end, since the row fields are strings.
  // The vector is searched linearly, which keeps the classes in order of first appearance.
  std::vector<TSums> sums;
  for (const TCombat_Message_Entry& entry : m_entries) {
    if (!Names(entry, empire)) continue;
    auto row = std::find_if(sums.begin(), sums.end(),
                            [&](const TSums& s) { return s.Class_Name == entry.Class_Name; });
    // The iterator has to be taken from insert, because growing the vector can invalidate the old
    // one.
    if (row == sums.end()) row = sums.insert(sums.end(), {entry.Class_Name});
    // Start and end are tested separately. Two pieces of size 300 brought by the empire, one kept
    // and one destroyed, give a start of 2 and 600 and an end of 1 and 300. A class seen only in
    // pieces gained from others has start figures of 0.
    if (entry.Start_Empire == empire) {
      row->Start_Count += 1;
      row->Start_Size += entry.Size;
    }
    if (entry.End_Empire == empire && Was_Kept(entry)) {
      row->End_Count += 1;
      row->End_Size += entry.Size;
    }
  }
  rows.clear();
  for (const TSums& s : sums)
    rows.push_back({s.Class_Name, Real_To_Short_Text(s.Start_Count), Size_Text(s.Start_Size),
                    Real_To_Short_Text(s.End_Count), Size_Text(s.End_Size)});
  return static_cast<int>(rows.size());
}

void TCombat_Message_Values::Save(TWriter& writer) const {
  // The count is stored in 16 bits, where 65536 would wrap to 0. Checking before the first write
  // means that a refused report leaves nothing in the stream.
  if (Count() > 65535) throw EStream_Range_Error("Combat report too long to be stored");
  Stream_Write_Integer(writer, m_combat_id);
  Stream_Write_Boolean(writer, m_is_ground);
  Stream_Write_Text(writer, m_planet_name);
  Stream_Write_Integer(writer, m_planet_id);
  Stream_Write_Word(writer, static_cast<std::uint16_t>(Count()));
  for (const TCombat_Message_Entry& entry : m_entries) Save_Entry(writer, entry);
}

bool TCombat_Message_Values::Load(TReader& reader) {
  // Needed because the entries are appended below and would otherwise follow those of an earlier
  // report.
  Clear();
  m_combat_id = Stream_Read_Integer(reader);
  m_is_ground = Stream_Read_Boolean(reader);
  m_planet_name = Stream_Read_Text(reader);
  m_planet_id = Stream_Read_Integer(reader);
  // The upper limit is the same 65535 that Save enforces.
  const std::int32_t count = Read_Word_Count(reader, 65535, Smallest_Entry_Bytes);
  m_entries.reserve(static_cast<std::size_t>(count));
  for (std::int32_t n = 0; n < count; ++n) m_entries.push_back(Load_Entry(reader));
  return true;
}
