// The combat log: the recorder of live combats, the game's combat log file
// that holds every recorded combat of the last turns, its copies beside
// saved games, and the replay of a recorded combat.
#pragma once

#include <cstdint>
#include <string>

#include "combat_model/Combat_Log_Recorder.h"
#include "combat_model/Combat_Log_Records.h"
#include "core/Lists_LongIntList.h"
#include "core/Saved_File_Layer.h"

class TReader;

// The version text at the head of every combat log stream.
inline constexpr char Combat_Log_File_Version[] = "2.00";

class TCombat_Log final : public TCombat_Log_Recorder {
 public:
  TCombat_Log() = default;
  TCombat_Log(const TCombat_Log&) = delete;
  TCombat_Log& operator=(const TCombat_Log&) = delete;

  // ---- Recording: each adder appends one record, stamped with the combat
  // clock where the record has a time ----
  void Clear_Records() override;
  void Add_Space_Combat_Start(std::int32_t combat_id, std::int32_t system, std::int32_t location,
                              bool background) override;
  void Add_Ground_Combat_Start(std::int32_t combat_id, std::int32_t system,
                               const std::string& planet_name, std::int32_t planet_id,
                               bool background, std::int32_t location) override;
  void Add_Piece_Removed(std::int32_t piece_id) override;
  void Add_Warp_Departure(std::int32_t piece_id, const TVector3& position) override;
  void Add_Warp_Arrival(std::int32_t piece_id, const TVector3& position) override;
  void Add_Piece_Event(std::int32_t piece_id, std::int32_t attacker_id, std::int16_t damage_type,
                       float amount, std::int32_t text_number, const TVector3& position,
                       bool flag_b, bool flag_a) override;
  void Add_Weapon_Fired(std::int32_t piece_id, std::int32_t weapon, std::int32_t target_id,
                        const TVector3& start, const TVector3& firing_point,
                        std::int32_t point_number, bool hit, std::int32_t shot_id) override;
  void Add_Explosion_Created(std::int32_t creator_id, std::int32_t effect, std::int32_t piece_id,
                             float duration, float size, float delay, const TVector3& drift,
                             const TVector3& position) override;
  void Add_Ring_Explosion_Created(std::int32_t creator_id, std::int32_t effect,
                                  std::int32_t piece_id, float delay, const TVector3& position,
                                  float start_radius, float size, std::int32_t colour) override;
  void Add_Shield_Hit_Created(std::int32_t source_id, std::int32_t target_id, const TVector3& point,
                              std::int32_t colour, bool following, bool looping,
                              std::int32_t piece_id) override;
  void Add_Capture_Pod_Launched(std::int32_t piece_id, std::int32_t target_id,
                                std::int32_t source_id, float strength, std::uint8_t kind,
                                const TVector3& position, std::uint16_t owner) override;
  void Add_Ground_Piece_Placed(std::int32_t planet_id, std::uint16_t owner,
                               const TVector3& position, std::int32_t design_id) override;
  void Add_Object_Snapshot(const TSpace_Object& object) override;
  void Add_Piece_Initial_State(const TCombat_Draw_Object& piece) override;
  void Add_Time_Mark() override;
  void Add_Piece_State(const TCombat_Draw_Object& piece) override;
  void Add_Unit_Launched(std::int32_t piece_id, std::int32_t item_key,
                         std::int32_t warp_point_object_id, std::int32_t carrier_id,
                         std::int32_t object_id, const TVector3& position) override;
  void Add_Object_Supply_Changed(std::int32_t object_id, std::int32_t amount,
                                 std::uint8_t kind) override;
  void Add_Unit_Supply_Set(std::int32_t piece_id, std::int32_t amount, std::uint8_t kind,
                           std::int32_t maximum) override;
  void Add_Object_Added(const TSpace_Object& object) override;
  void Add_Cargo_Transfer(std::uint16_t transfer_value, std::int32_t item_key,
                          std::int32_t to_object_id, std::int32_t from_object_id,
                          bool removal) override;
  void Add_Cargo_Item_Supply(std::int32_t object_id, std::int32_t item_key, std::int32_t amount,
                             std::uint8_t kind) override;
  void Add_Combat_End();

  // Closes the running combat's records and merges them into the game's
  // combat log file as its last block. The new file is written whole beside
  // the old one and put in its place only when complete; on any failure the
  // old file stays as it was and the debug log says why.
  void Finish_Combat() override;

  // ---- The game's combat log file ----
  // Writes the file records as an uncompressed combat log stream.
  bool Write_File(const std::string& path);
  // Reads an uncompressed combat log stream into the file records: every
  // complete block when keep_turns <= 0, else the blocks of the last
  // keep_turns turns that are not from later in the game than the combat
  // counter. False when reading stopped at damage (the blocks before it kept).
  bool Load_File(const std::string& path, std::int32_t keep_turns);
  bool Load_Stream(::TReader& reader, std::int32_t keep_turns);
  // Reads one combat block into the replay records; true when the block's
  // end was reached. read_error: the stream was damaged or ended first.
  bool Read_Combat(::TReader& reader, bool& read_error);
  // Finds the combat's block in the game's combat log file and keeps it in
  // the replay records. False, with no records, when the file is not there,
  // the combat is not in it (a trim has dropped it) or the file is damaged
  // before it; the player is told so.
  bool Load_Replay(std::int32_t combat_id);
  // Load_Replay without telling the player.
  bool Find_Replay(std::int32_t combat_id);
  // Cuts the game's combat log file back to the combats of the last turns;
  // a file of which no combat is left goes.
  void Keep_Recent_Turns(std::int32_t turns);

  // ---- Replay (Combat_Log_Replay.cpp) ----
  bool Load_Combat(std::int32_t combat_id) override { return Load_Replay(combat_id); }
  bool Start_Replay(bool ground) override {
    return ground ? Get_Ground_Start() : Get_Space_Start();
  }
  void End_Replay() override { Remove_Restored_Objects(); }
  // The loaded block's start into the combat state: date, place, the
  // random seed; a replay counts as a simulation. The game's own random
  // seed and state are noted first and given back at the close.
  bool Get_Space_Start();
  bool Get_Ground_Start();
  // The snapshots added to the game (the object list's id counter and marks
  // noted first); the replay starts after the last snapshot. Once per
  // replay: later calls only answer whether objects were restored.
  bool Restore_Objects() override;
  void Get_Restored_Object_Ids(TLongintList& ids) const override;
  void Apply_Initial_States(TCombat_Draw_Object_List& list) const override;
  void Replay_Step() override;
  // The restored and added objects leave the game; the id counter, the
  // marks and the random generator are put back as they were noted.
  bool Remove_Restored_Objects();
  // The position of the new id in the id lists, appended when new.
  std::int32_t Add_Id_Mapping(std::int32_t new_id, std::int32_t old_id);
  // The object's id now; 0 when the recorded id was not restored.
  std::int32_t Map_Object_Id(std::int32_t old_id) const;

  std::int32_t Get_Combat_Id() const { return m_combat_id; }
  std::int32_t Get_Read_Combat_Id() const { return m_read_combat_id; }
  std::int32_t Get_Read_Date() const { return m_read_date; }
  TCombat_Log_Record_Storage& Combat_Records() { return m_combat_records; }
  TCombat_Log_Record_Storage& File_Records() { return m_file_records; }
  TCombat_Log_Record_Storage& Replay_Records() { return m_replay_records; }
  TLongintList& Old_Object_Ids() { return m_old_object_ids; }
  TLongintList& New_Object_Ids() { return m_new_object_ids; }
  std::int32_t Replay_Position = 1;

 private:
  void m_Add_Start(std::uint8_t kind, std::int32_t combat_id, std::int32_t system,
                   std::int32_t location, bool background, std::int32_t planet_id);
  // The game's compressed file into the file records, as Load_File.
  bool m_Load_Log(const std::string& log_path, std::int32_t keep_turns);
  // The file records written, compressed and put in the file's place.
  bool m_Write_Log(const std::string& log_path);
  bool m_Merge_Into(const std::string& log_path);
  bool m_Keep_Recent_Into(const std::string& log_path, std::int32_t turns);
  bool m_Keeps_Block(std::int32_t keep_turns) const;
  void m_Note_Random_State();
  // The combat globals a replay starts with, the game's random state noted
  // first; a replay counts as a simulation.
  void m_Replay_Start_Values(std::int32_t date, std::int32_t system, std::int32_t location,
                             std::int32_t seed);
  void m_Replay_Unit_Launched(const TCombat_Log_Rec& r);
  void m_Replay_Object_Added(const TCombat_Log_Rec& r);
  void m_Replay_Cargo_Transfer(const TCombat_Log_Rec& r);
  void m_Replay_Object_Supply(const TCombat_Log_Rec& r);
  void m_Replay_Item_Supply(const TCombat_Log_Rec& r);
  // Applies the record at Replay_Position; false when the step stops there.
  bool m_Apply_Replay_Record();

  std::int32_t m_combat_id = 0;
  TLongintList m_old_object_ids, m_new_object_ids;
  // What the replay gives back at the close.
  bool m_game_noted = false, m_random_noted = false;
  std::int32_t m_noted_last_id = 0, m_noted_seed = 0;
  std::uint32_t m_noted_random_state = 0;
  TLongintList m_noted_deletions;
  std::int32_t m_read_combat_id = 0, m_read_date = 0;
  std::uint32_t m_read_time = 0;
  TCombat_Log_Record_Storage m_replay_records, m_file_records, m_combat_records;
  TPrivate_Cipher_State m_write_cipher, m_read_cipher;
};

// A replayed angle eased from current toward next, elapsed ms into an
// interval of ms: the short way round, brought into 0 .. 2 pi, with the
// spin rate (radians a ms) that turns it on, valid while time is left.
struct TCombat_Replay_Angle {
  float Angle = 0, Rate = 0;
  bool Rate_Valid = false;
};
TCombat_Replay_Angle Combat_Replay_Interpolate_Angle(float current, float next, double interval,
                                                     double elapsed);

// The game's combat log file: the history folder's current_replay_combat.cmb.
std::string Combat_Log_File_Path();
// The whole file zlib-compressed into the target, which is replaced only
// once complete; false (the target as it was) on any failure.
bool Compress_Combat_Log_File(const std::string& source, const std::string& target);
// Whether the game's combat log file still holds the combat, so that it can
// be watched again.
bool Combat_Log_Holds_Combat(std::int32_t combat_id);
// Once a turn: the combat log file keeps the combats of the machine
// option's number of turns.
void Trim_Combat_Log();
// The combat log file beside a saved game: the game's folder + its name
// (lower case, no extension) + "_" + the file's name. Saving with no log
// deletes a copy left there; loading copies one back, its name found
// without regard to case, after emptying the history folder's log.
void Copy_Combat_Logs_To_Save(const std::string& game_path);
void Copy_Combat_Logs_From_Save(const std::string& game_path);
// Every live combat from now on is recorded in the game's combat log.
void Start_Combat_Log();
