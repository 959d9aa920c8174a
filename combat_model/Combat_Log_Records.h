// The combat log's records: one record of each kind, the paged store that
// holds them by 1-based index, the thinning of the pieces' state samples and
// the records' layout in a combat log file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "galaxy/SpaceObj.h"

class TCombat_Draw_Object_List;
class TReader;
class TWriter;

namespace Combat_Log_Kind {
inline constexpr std::uint8_t Empty = 0;
inline constexpr std::uint8_t Space_Combat_Start = 1;
inline constexpr std::uint8_t Object_Snapshot = 2;
inline constexpr std::uint8_t Combat_End = 3;
inline constexpr std::uint8_t Piece_State = 4;
inline constexpr std::uint8_t Shot_State = 5;
inline constexpr std::uint8_t Weapon_Fired = 7;
inline constexpr std::uint8_t Piece_Removed = 8;
inline constexpr std::uint8_t Explosion_Created = 9;
inline constexpr std::uint8_t Ring_Explosion_Created = 10;
inline constexpr std::uint8_t Shield_Hit_Created = 11;
inline constexpr std::uint8_t Ground_Combat_Start = 12;
inline constexpr std::uint8_t Fixed_Piece_State = 13;
inline constexpr std::uint8_t Piece_Initial_State = 14;
inline constexpr std::uint8_t Warp_Departure = 15;
inline constexpr std::uint8_t Warp_Arrival = 16;
inline constexpr std::uint8_t Time_Mark = 17;
inline constexpr std::uint8_t Shot_Moved = 18;
inline constexpr std::uint8_t Piece_Moved = 19;
inline constexpr std::uint8_t Piece_Moved_Turned = 20;
inline constexpr std::uint8_t Piece_Moved_Turned_Speed = 21;
inline constexpr std::uint8_t Unit_Launched = 22;
inline constexpr std::uint8_t Object_Added = 23;
inline constexpr std::uint8_t Cargo_Transferred = 24;
inline constexpr std::uint8_t Object_Supply_Changed = 25;
inline constexpr std::uint8_t Cargo_Item_Supply_Set = 26;
inline constexpr std::uint8_t Unit_Supply_Set = 27;
inline constexpr std::uint8_t Piece_Event = 28;
inline constexpr std::uint8_t Ground_Piece_Placed = 29;
inline constexpr std::uint8_t Capture_Pod_Launched = 30;
inline constexpr std::uint8_t Last = 30;
}  // namespace Combat_Log_Kind

// Where the state families (kinds 4, 5, 13, 14 and their short forms) keep
// their fields: the piece in Value[Piece], the position in Real[X..Z], the
// angles and the speed after it, the shown flag in Flag[Shown].
namespace Combat_Log_Slot {
inline constexpr std::size_t Piece = 0;
inline constexpr std::size_t X = 0, Y = 1, Z = 2;
inline constexpr std::size_t Heading = 3, Rotation_Y = 4, Rotation_X = 5, Speed = 6;
inline constexpr std::size_t Shown = 0;
}  // namespace Combat_Log_Slot

// One record. Each kind uses the first slots of the three arrays in the
// order its fields are declared (Combat_Log_Records.cpp lists them kind by
// kind); unused slots stay zero. Object is the snapshot of kinds 2 and 23,
// owned by the storage that holds the record.
struct TCombat_Log_Rec {
  std::uint8_t Kind = Combat_Log_Kind::Empty;
  std::uint32_t Time = 0;
  std::array<std::int32_t, 7> Value{};
  std::array<float, 10> Real{};
  std::array<bool, 3> Flag{};
  std::int32_t Next_Sample = 0;  // state records: the piece's next one, 0 none
  TSpace_Object* Object = nullptr;

  TVector3 Vector(std::size_t first) const {
    return {Real[first], Real[first + 1], Real[first + 2]};
  }
  void Set_Vector(std::size_t first, const TVector3& v) {
    Real[first] = v.X;
    Real[first + 1] = v.Y;
    Real[first + 2] = v.Z;
  }
};

// The state of one piece at one sample, as the thinning compares it.
struct TCombat_Log_Sample {
  std::int32_t Piece_Id = 0;
  TVector3 Position;
  float Heading = 0, Rotation_Y = 0, Rotation_X = 0, Speed = 0;
  bool Shown = true;
};

// A file's reader refuses piece ids above this and blocks of more records.
inline constexpr std::int32_t Combat_Log_Largest_Piece_Id = 10000000;
inline constexpr std::int32_t Combat_Log_Most_Block_Records = 5000000;

class TCombat_Log_Record_Storage {
 public:
  // Record n lives in page n / Page_Size + 1 at slot n mod Page_Size; a page
  // has one slot more than that, never used, and page 0 never exists. The
  // last page makes its slots only as far as the last record.
  static constexpr std::int32_t Page_Size = 10000;

  TCombat_Log_Record_Storage() = default;
  TCombat_Log_Record_Storage(const TCombat_Log_Record_Storage&) = delete;
  TCombat_Log_Record_Storage& operator=(const TCombat_Log_Record_Storage&) = delete;

  std::int32_t Count() const { return m_count; }
  std::int32_t Page_Count() const { return m_page_count; }
  // The page and slot record n lives in (tests and the replay).
  static std::int32_t Page_Of(std::int32_t n) { return n / Page_Size + 1; }
  static std::int32_t Slot_Of(std::int32_t n) { return n % Page_Size; }

  // Frees the snapshots and drops every record and page; the piece table stays.
  void Clear();
  void Ensure_Capacity(std::int32_t index);
  // A new record of the kind, every field zero; answers its index.
  std::int32_t Append_Record(std::uint8_t kind);
  void Put_Record(std::int32_t index, const TCombat_Log_Rec& record);
  // A record of kind 0 outside 1 .. Count.
  void Get_Record(std::int32_t index, TCombat_Log_Rec& record) const;
  const TCombat_Log_Rec& Record(std::int32_t index) const;
  // Copies the source's records after these; the snapshots change owner
  // (the source's records keep no object).
  void Append_All(TCombat_Log_Record_Storage& source);

  // ---- Adders ----
  // An event record with the fields given; answers its index.
  std::int32_t Add_Record(const TCombat_Log_Rec& record);
  // Kinds 2 and 23: a copy of the object (none: the object-present flag false).
  void Add_Object_Record(std::uint8_t kind, std::uint32_t time, const TSpace_Object* object);
  // The samples of the three state families, thinned against the piece's
  // previous state record.
  void Add_Piece_State(const TCombat_Log_Sample& sample);
  void Add_Shot_State(const TCombat_Log_Sample& sample);
  void Add_Fixed_Piece_State(const TCombat_Log_Sample& sample);

  // ---- The file form ----
  // Every record in index order. A heading or rotation beyond its 16-bit
  // field is written turned back into one turn, a speed beyond it as the
  // nearest end, a real that is not a number as 0: nothing stops a write.
  bool Write_Records(TWriter& writer) const;
  // Reads and appends one record. Kind 1 and 12 give the combat id and the
  // date, kind 17 the last time (the time of the state records after it),
  // kind 3 ends the block. An unknown kind, a snapshot of an unknown class,
  // a piece id above the largest or a block past the most records raises
  // EStream_Read_Error: the file is read no further.
  void Read_Record(::TReader& reader, bool& block_ended, std::uint32_t& last_time,
                   std::int32_t& date, std::int32_t& combat_id);

  // ---- The piece table ----
  void Reset_Piece_Links();
  std::int32_t Max_Piece_Id() const { return m_max_piece_id; }
  std::int32_t Piece_Capacity() const { return m_piece_capacity; }
  std::int32_t Last_Record(std::int32_t piece_id) const;

  // ---- What a replay takes from a block ----
  bool Find_Space_Start(std::int32_t& date, std::int32_t& system, std::int32_t& location,
                        std::int32_t& seed) const;
  bool Find_Ground_Start(std::int32_t& date, std::int32_t& system, std::int32_t& location,
                         std::int32_t& seed, std::int32_t& planet_id) const;
  // Adds a copy of each present snapshot to the game's objects; the new and
  // the recorded ids go into the lists, first_event is the index after the
  // last snapshot. True when any object was added.
  bool Restore_Snapshots(TLongintList& new_ids, TLongintList& old_ids,
                         std::int32_t& first_event) const;
  // Puts every piece of an initial-state record where the record says.
  void Apply_Initial_States(TCombat_Draw_Object_List& list) const;

 private:
  TCombat_Log_Rec& m_At(std::int32_t index);
  const TCombat_Log_Rec* m_Previous_State(std::int32_t piece_id, std::uint8_t family) const;
  std::int32_t m_Put_Sample(std::int32_t index, std::uint8_t kind,
                            const TCombat_Log_Sample& sample);
  void m_Set_Piece_Last_Record(std::int32_t piece_id, std::int32_t index);
  void m_Link_Piece_Record(std::int32_t piece_id, std::int32_t index);
  bool m_Find_Start(std::uint8_t kind, TCombat_Log_Rec& start) const;
  std::unique_ptr<TSpace_Object> m_Read_Object(::TReader& reader) const;

  std::int32_t m_count = 0;
  std::int32_t m_page_count = 0;
  std::vector<std::vector<TCombat_Log_Rec>> m_pages;  // [0] never filled
  std::vector<std::unique_ptr<TSpace_Object>> m_objects;
  std::int32_t m_max_piece_id = 0;
  std::int32_t m_piece_capacity = 0;
  std::vector<std::int32_t> m_last_record = std::vector<std::int32_t>(1, 0);  // 0 .. capacity
};

// The family a state kind belongs to (4, 5 or 13), 0 for other kinds.
std::uint8_t Combat_Log_State_Family(std::uint8_t kind);
