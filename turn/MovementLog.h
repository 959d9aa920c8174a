// The game's one movement log: the records of what moved, was seen, was
// made or destroyed during a turn, kept for the replay and saved beside the
// saved game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Saved_File_Layer.h"
#include "galaxy/SolarSystem.h"
#include "turn/MovementLog_Objects.h"

class TSpace_Object;

class TMovement_Log {
 public:
  // Entries grow by this many free places at a time.
  static constexpr std::int32_t Growth_Step = 1000;

  TMovement_Log() = default;
  TMovement_Log(const TMovement_Log&) = delete;
  TMovement_Log& operator=(const TMovement_Log&) = delete;

  // ---- Life cycle and access ----
  void Free_Entries();
  void Clear() { Free_Entries(); }
  void Enable() { m_enabled = true; }
  void Disable() { m_enabled = false; }
  bool Is_Enabled() const { return m_enabled; }
  bool Has_Entries() const { return m_count > 0; }
  std::int32_t Get_Count() const { return m_count; }
  std::int32_t Get_Capacity() const { return m_capacity; }
  std::int32_t Get_Phase_Marker() const { return m_phase_marker; }
  // Entry 1..count; false outside. The entry may be empty (nullptr) after a
  // load that failed part-way.
  bool Get_Entry(std::int32_t index, TMovement_Log_Object_Base*& entry) const;
  // When enabled, the turn-start block of the galaxy as it stands; turn is
  // the game's current turn number.
  void Start_New_Turn(std::int32_t turn);
  // When enabled: drops the turns before the previous one, then starts the
  // new turn's block.
  void End_Turn_Restart(std::int32_t turn);
  // Keeps the turn-start block of turn - 1 (the first block of that turn or
  // later) and everything after it; keeps all when there is none.
  void Drop_Old_Turns(std::int32_t turn);

  // ---- Recording: the movers and the galaxy call these as things happen;
  // each does nothing while the log is disabled ----
  // Also while disabled, the phase marker becomes value.
  void Record_Time_Marker(std::int32_t value);
  // A move inside a system, or the placing after a warp: the record holds
  // the system the object is in afterwards (to_system, when given).
  void Record_Sector_Move(std::int32_t object_id, std::int32_t system_id,
                          std::int32_t from_location, std::int32_t to_system,
                          std::int32_t to_location, const TSpace_Object& object);
  void Record_Warp(std::int32_t object_id, std::int32_t from_system, std::int32_t from_location,
                   std::int32_t to_system, std::int32_t to_location, const TSpace_Object& object);
  void Record_Colonize(std::int32_t object_id, std::int32_t planet_id, std::int32_t new_owner);
  void Record_Memory_Sight(std::int32_t planet_id, std::uint16_t player, std::uint16_t owner);
  // Around a system's recomputation of what players see: the capture keeps
  // the state before, the record adds what changed (nothing when nothing did).
  void Capture_System_Visibility(std::int32_t system_id);
  void Record_System_Visibility_Changes(std::int32_t system_id);
  void Record_Delete_Object(std::int32_t object_id);
  void Record_Delete_Planet_Owner(std::int32_t planet_id);
  void Record_Space_Combat(std::int32_t system_id, std::int32_t location);
  void Record_Update_Object(const TSpace_Object& object);
  void Record_Added_Object(const TSpace_Object& object);
  void Record_Stellar_Manipulation(std::uint8_t kind, std::int32_t vehicle_id,
                                   std::int32_t target_id, std::int32_t origin_system,
                                   std::int32_t origin_location, std::int32_t destination_system,
                                   std::int32_t destination_location, std::uint16_t owner,
                                   std::uint8_t option, std::int32_t value_1, std::int32_t value_2);
  void Record_Disable_System_Reload();
  void Record_Enable_System_Reload();

  // ---- The file beside the saved game ----
  // The log file of a game file: its folder, its bare name + "_log.mvl".
  static std::string Get_File_Path(const std::string& game_path);
  // Writes and compresses the whole file first, then puts it in place of
  // the old one; false (the old file kept) when that failed. True when
  // disabled.
  bool Save_To_File(const std::string& game_path);
  // Replaces the entries by the file's. Without a readable compressed file
  // the log keeps its entries and adds the turn's block from the loaded
  // game after them (true). A file damaged in its entries keeps those read
  // before the damage, one damaged in its opening leaves the entries as they
  // were; both tell the player and answer false. True when disabled.
  bool Load_From_File(const std::string& game_path, std::int32_t turn);
  // The whole file before compression: the cipher selector, then in the
  // log's own cipher sequence the version text and the entries. Reading
  // answers false for a damaged stream, keeping the records read before.
  void Write_To_Stream(TWriter& writer);
  bool Read_From_Stream(TReader& reader);
  // The values after the version text: the count, then per entry its
  // type code (0 empty) and the record.
  void Write_Entries(TWriter& writer);
  bool Read_Entries(TReader& reader);

 private:
  // One more entry, stored at the new count; the capacity grows as needed.
  template <typename T>
  T& m_Grow(std::unique_ptr<T> record);
  template <typename T>
  T& m_Grow_Phased();
  // The change record of the system being compared, made at the first change.
  template <typename T>
  T& m_Change_Record(T*& change, std::int32_t system_id);
  void m_Record_Turn_Start(std::int32_t turn);
  void m_Add_Starting_Object(const TSpace_Object& object, std::uint8_t code);
  void m_Add_Starting_Memory_Sight(const TSpace_Object& object);
  void m_Add_Starting_System_Visibility();
  void m_Add_System_Visibility(TSystem& system);
  void m_Record_System_Changes(TSystem& system);
  void m_Record_Sector_Changes(TSystem& system);
  void m_Record_Cover_Changes(TSystem& system);

  std::int32_t m_count = 0;
  std::int32_t m_capacity = 0;
  std::vector<std::unique_ptr<TMovement_Log_Object_Base>> m_entries;  // [1..capacity]
  bool m_enabled = true;
  std::int32_t m_phase_marker = 0;
  TPrivate_Cipher_State m_read_cipher;
  TPrivate_Cipher_State m_write_cipher;
  // One system between capture and record: which players had explored it
  // (empty when there is no capture), the sector count of the grid, and a
  // copy of the system's sight.
  std::vector<std::uint8_t> m_captured_explored;
  std::int32_t m_captured_sectors = 0;
  TSystem::TSight_Copy m_captured_sight;
  // The comparison's own: the seen area's sectors whose sight changed.
  std::vector<std::int32_t> m_changed_sectors;
};

template <typename T>
T& TMovement_Log::m_Grow(std::unique_ptr<T> record) {
  ++m_count;
  if (m_count > m_capacity) {
    m_capacity = m_count + Growth_Step;
    m_entries.resize(std::size_t(m_count) + Growth_Step + 1);
  }
  T& stored = *record;
  m_entries[std::size_t(m_count)] = std::move(record);
  return stored;
}

template <typename T>
T& TMovement_Log::m_Grow_Phased() {
  T& record = m_Grow(std::make_unique<T>());
  record.Phase_Marker = m_phase_marker;
  return record;
}

extern std::unique_ptr<TMovement_Log> Movement_Log;

// Creates the game's log when there is none and has the galaxy tell it
// what happens.
void Start_Movement_Log();
