// The combat log's adders, its file (merged once per combat, trimmed once
// per turn) and the file's copies beside saved games.
#include "combat_model/Combat_Log.h"

#include <cmath>
#include <exception>
#include <memory>
#include <vector>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Global.h"
#include "core/GameStringUtilities.h"
#include "core/Game_File_Version.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "core/Value_Streams.h"
#include "platform/Game_Files.h"
#include "turn/GameOptions.h"

namespace {

// Gathers the events of a running combat as records in memory and, when the combat ends, adds them
// as one block to a log file that holds many combats. Three record sets share the work:
// m_combat_records takes what the adders produce, m_file_records holds the blocks to be written,
// and m_replay_records holds the block read last. Writing goes through a work file that is then
// compressed into the log. Reading walks the blocks in file order, after the version text that
// precedes them. The free functions at the end work on short-lived logs of their own or on the
// files alone.
constexpr std::size_t Combat_Log_Buffer_Size = 65536;
constexpr int Combat_Log_Most_Folder_Entries = 5000;
constexpr int Combat_Log_Debug_Flag = 13;
// Turns kept by Trim_Combat_Log while Machine_Options does not exist.
constexpr std::int32_t Combat_Log_Default_Turns = 5;

// Combat log streams are written and read with the value cipher off; the
// switch is given back as it was afterwards.
class TCombat_Log_Cipher_Off {
 public:
  TCombat_Log_Cipher_Off() : m_was_on(Scrambling_On) {}
  // Runs on early returns and exceptions too, so the callers need no restoring code of their own.
  ~TCombat_Log_Cipher_Off() { Scrambling_On = m_was_on; }
  TCombat_Log_Cipher_Off(const TCombat_Log_Cipher_Off&) = delete;
  TCombat_Log_Cipher_Off& operator=(const TCombat_Log_Cipher_Off&) = delete;

 private:
  bool m_was_on;
};

void Combat_Log_Debug(const std::string& text) {
  Combat_Debug_Line(Combat_Log_Debug_Flag, "Combat log: " + text);
}

std::uint32_t Combat_Log_Time() {
  return std::uint32_t(Combat_Time_Stamp);
}

// A record of the kind stamped with the combat clock.
TCombat_Log_Rec Combat_Log_Event(std::uint8_t kind) {
  TCombat_Log_Rec record;
  record.Kind = kind;
  record.Time = Combat_Log_Time();
  return record;
}

// A new work file of the temp folder (the folder made when missing).
std::string Combat_Log_Work_File() {
  // Without path settings the name is empty. Combat_Log_Delete accepts an empty name, so
  // m_Write_Log can clean up without a test.
  if (!Path_Settings) return {};
  Game_Files::Create_Folder(Path_Settings->Get_Temp_Folder());
  return Path_Settings->Get_Unique_Temp_File();
}

// An empty path or a missing file is passed over quietly, so callers may ask for a deletion
// without checking first.
void Combat_Log_Delete(const std::string& path) {
  if (!path.empty() && Game_Files::File_Exists(path)) Game_Files::Delete_File(path);
}

// The file's bytes as they are, zlib-compressed into the target.
bool Combat_Log_Compress(const std::string& source, const std::string& target) {
  if (!Game_Files::File_Exists(source)) return false;
  try {
    TMemoryStream stream;
    ::TReader reader(stream, Combat_Log_Buffer_Size);
    // Read with the compression argument false, because the source is the plain output of
    // Write_File; the write below passes true.
    if (!Read_Stream_From_File(source, stream, reader, false, Inflate_Limit,
                               Game_Files::Links::Refused))
      return false;
    TWriter writer(stream, Combat_Log_Buffer_Size);
    stream.Set_Position(stream.Get_Size());
    return Write_Stream_To_File(target, stream, writer, true, Default_Compression_Level);
  } catch (const std::exception& error) {
    Combat_Log_Debug(error.what());
    return false;
  }
}

// Takes the values that the initial state and the three state families have in common, so that
// they all read a piece in the same way.
TCombat_Log_Sample Combat_Log_Sample_Of(const TCombat_Draw_Object& piece) {
  TCombat_Log_Sample sample;
  sample.Piece_Id = piece.Piece_Id;
  sample.Position = piece.Get_Position();
  sample.Heading = piece.Get_Heading();
  sample.Rotation_Y = piece.Get_Model_Rotation_Y();
  sample.Rotation_X = piece.Get_Model_Rotation_X();
  sample.Speed = piece.Get_Speed();
  sample.Shown = piece.Shown;
  return sample;
}

// Which state family samples a piece of the type: 0 none. Types 11 and 16
// are moving pieces without a class of their own.
std::uint8_t Combat_Log_Family_Of_Piece(std::uint8_t type_code) {
  namespace P = Combat_Piece_Kind;
  // The result is itself a record kind, which lets Add_Piece_State switch on it directly. A new
  // piece type falls to the default and leaves no state records until it is listed here.
  switch (type_code) {
    case P::Planet:
    case P::Asteroid:
    case P::Nebula:
    case P::Warp_Point:
    case P::Star:
    case P::Ground_Facility:
    case P::Ground_Building:
      return Combat_Log_Kind::Fixed_Piece_State;
    case P::Ship:
    case 11:
    case 16:
    case P::Capture_Pod:
    case P::Unit:
    case P::Ground_Unit:
      return Combat_Log_Kind::Piece_State;
    case P::Torpedo:
    case P::Directed_Torpedo:
    case P::Beam:
    case P::Bolt:
      return Combat_Log_Kind::Shot_State;
    default:
      return 0;
  }
}

// Accepts a bare file name only: "a.dat" may pass, while "x/a.dat", "x\a.dat" and an empty name
// are refused. The copy functions join names to folders by plain concatenation, so a separator
// inside a name would change the folder.
bool Combat_Log_Plain_Name(const std::string& name) {
  return !name.empty() && Game_Files::Is_Safe_Relative_Path(name) &&
         name.find_first_of("\\/") == std::string::npos;
}

// The last separator stays on the result, so a name can be appended directly: "saves/one.gam" has
// its cut at 5 and gives "saves/". A path without a separator gives an empty string, on which both
// copy functions stop.
std::string Combat_Log_Folder_Of(const std::string& path) {
  const std::size_t cut = path.find_last_of("\\/");
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

// Ties a copied log to its saved game by starting the copy's name with the game's name. Saving and
// loading must build the same prefix, so both call this; the lower case makes it independent of
// how the game's path was typed.
std::string Combat_Log_Beside_Prefix(const std::string& game_path) {
  return Lower_Case_Text(TPath_Settings::Get_Bare_File_Name(game_path)) +
         TPath_Settings::Get_Name_Separator();
}

std::vector<std::string> Combat_Log_List(const std::string& folder) {
  return Game_Files::List_Folder(folder, TPath_Settings::Get_Combat_Replay_File_Mask(),
                                 Game_Files::Entry_Kind::Files, Combat_Log_Most_Folder_Entries);
}

}  // namespace

// ---- Adders ----

void TCombat_Log::Clear_Records() {
  // The piece links go together with the records, so that a new combat does not begin with links
  // left from the old one.
  m_combat_records.Clear();
  m_combat_records.Reset_Piece_Links();
}

// Fills the start record shared by both combat kinds. Value holds, in order, combat id, game date,
// system, location, the random seed at this moment and the planet id. The record is built without
// Combat_Log_Event, so no combat time is set here. The date and combat id are also what later
// decide whether a block is kept or found.
void TCombat_Log::m_Add_Start(std::uint8_t kind, std::int32_t combat_id, std::int32_t system,
                              std::int32_t location, bool background, std::int32_t planet_id) {
  TCombat_Log_Rec r;
  r.Kind = kind;
  r.Value = {combat_id, Current_Game_Date, system, location, Random_Seed_Value, planet_id, 0};
  r.Flag[0] = background;
  m_combat_records.Add_Record(r);
  m_combat_id = combat_id;
}

void TCombat_Log::Add_Space_Combat_Start(std::int32_t combat_id, std::int32_t system,
                                         std::int32_t location, bool background) {
  // A space combat has no planet, so its planet slot is 0.
  m_Add_Start(Combat_Log_Kind::Space_Combat_Start, combat_id, system, location, background, 0);
}

void TCombat_Log::Add_Ground_Combat_Start(std::int32_t combat_id, std::int32_t system,
                                          const std::string& /*planet_name*/,
                                          std::int32_t planet_id, bool background,
                                          std::int32_t location) {
  // Location and planet change places between the two parameter lists; both are plain integers, so
  // the compiler would not notice a mix-up. The planet's name is not recorded, only its id.
  m_Add_Start(Combat_Log_Kind::Ground_Combat_Start, combat_id, system, location, background,
              planet_id);
}

void TCombat_Log::Add_Piece_Removed(std::int32_t piece_id) {
  TCombat_Log_Rec r = Combat_Log_Event(Combat_Log_Kind::Piece_Removed);
  r.Value[0] = piece_id;
  m_combat_records.Add_Record(r);
}

void TCombat_Log::Add_Warp_Departure(std::int32_t piece_id, const TVector3& position) {
  TCombat_Log_Rec r = Combat_Log_Event(Combat_Log_Kind::Warp_Departure);
  r.Value[0] = piece_id;
  r.Set_Vector(0, position);
  m_combat_records.Add_Record(r);
}

void TCombat_Log::Add_Warp_Arrival(std::int32_t piece_id, const TVector3& position) {
  TCombat_Log_Rec r = Combat_Log_Event(Combat_Log_Kind::Warp_Arrival);
  r.Value[0] = piece_id;
  r.Set_Vector(0, position);
  m_combat_records.Add_Record(r);
}

void TCombat_Log::Add_Piece_Event(std::int32_t piece_id, std::int32_t attacker_id,
                                  std::int16_t damage_type, float amount, std::int32_t text_number,
                                  const TVector3& position, bool flag_b, bool flag_a) {
  TCombat_Log_Rec r = Combat_Log_Event(Combat_Log_Kind::Piece_Event);
  r.Value = {piece_id, attacker_id, damage_type, text_number, 0, 0, 0};
  r.Real[0] = amount;
  // A vector fills three consecutive Real slots. The amount has slot 0, so the position takes 1 to
  // 3.
  r.Set_Vector(1, position);
  // flag_b is stored ahead of flag_a, the same order as in the parameter list but not the order
  // the letters suggest.
  r.Flag = {flag_b, flag_a, false};
  m_combat_records.Add_Record(r);
}

void TCombat_Log::Add_Weapon_Fired(std::int32_t piece_id, std::int32_t weapon,
                                   std::int32_t target_id, const TVector3& start,
                                   const TVector3& firing_point, std::int32_t point_number,
                                   bool hit, std::int32_t shot_id) {
  TCombat_Log_Rec r = Combat_Log_Event(Combat_Log_Kind::Weapon_Fired);
  r.Value = {piece_id, weapon, target_id, point_number, shot_id, 0, 0};
  r.Set_Vector(0, start);
  // The start point fills Real 0 to 2, so the firing point begins at 3; a lower index would
  // overwrite part of the start.
  r.Set_Vector(3, firing_point);
  r.Flag[0] = hit;
  m_combat_records.Add_Record(r);
}

void TCombat_Log::Add_Explosion_Created(std::int32_t creator_id, std::int32_t effect,
                                        std::int32_t piece_id, float duration, float size,
                                        float delay, const TVector3& drift,
                                        const TVector3& position) {
  TCombat_Log_Rec r = Combat_Log_Event(Combat_Log_Kind::Explosion_Created);
  // The delay is stored as a whole number with its fraction cut off: 2.9 becomes 2. It sits in
  // Value[2] here, before the piece id, but in Value[3] for a ring explosion, whose colour takes
  // slot 2.
  r.Value = {creator_id, effect, std::int32_t(std::trunc(delay)), piece_id, 0, 0, 0};
  r.Set_Vector(0, position);
  r.Set_Vector(3, drift);
  r.Real[6] = size;
  r.Real[7] = duration;
  m_combat_records.Add_Record(r);
}

void TCombat_Log::Add_Ring_Explosion_Created(std::int32_t creator_id, std::int32_t effect,
                                             std::int32_t piece_id, float delay,
                                             const TVector3& position, float start_radius,
                                             float size, std::int32_t colour) {
  TCombat_Log_Rec r = Combat_Log_Event(Combat_Log_Kind::Ring_Explosion_Created);
  r.Value = {creator_id, effect, colour, std::int32_t(std::trunc(delay)), piece_id, 0, 0};
  r.Real[0] = size;
  r.Real[1] = start_radius;
  // Size and start radius come first here, so the position fills Real 2 to 4, unlike the plain
  // explosion where it begins at 0.
  r.Set_Vector(2, position);
  m_combat_records.Add_Record(r);
}

void TCombat_Log::Add_Shield_Hit_Created(std::int32_t source_id, std::int32_t target_id,
                                         const TVector3& point, std::int32_t colour, bool following,
                                         bool looping, std::int32_t piece_id) {
  TCombat_Log_Rec r = Combat_Log_Event(Combat_Log_Kind::Shield_Hit_Created);
  r.Value = {source_id, target_id, colour, piece_id, 0, 0, 0};
  r.Set_Vector(0, point);
  // Looping goes into Flag[0] and following into Flag[1], the reverse of the parameter order.
  r.Flag = {looping, following, false};
  m_combat_records.Add_Record(r);
}

// The pod's own piece id is accepted but not recorded; the record identifies the launch by target
// and source.
void TCombat_Log::Add_Capture_Pod_Launched(std::int32_t /*piece_id*/, std::int32_t target_id,
                                           std::int32_t source_id, float strength,
                                           std::uint8_t kind, const TVector3& position,
                                           std::uint16_t owner) {
  TCombat_Log_Rec r = Combat_Log_Event(Combat_Log_Kind::Capture_Pod_Launched);
  r.Value = {target_id, source_id, owner, kind, 0, 0, 0};
  r.Set_Vector(0, position);
  r.Real[3] = strength;
  m_combat_records.Add_Record(r);
}

void TCombat_Log::Add_Ground_Piece_Placed(std::int32_t planet_id, std::uint16_t owner,
                                          const TVector3& position, std::int32_t design_id) {
  TCombat_Log_Rec r = Combat_Log_Event(Combat_Log_Kind::Ground_Piece_Placed);
  r.Value = {planet_id, owner, design_id, 0, 0, 0, 0};
  r.Set_Vector(0, position);
  m_combat_records.Add_Record(r);
}

void TCombat_Log::Add_Object_Snapshot(const TSpace_Object& object) {
  // A snapshot carries time 0 in place of the combat clock, whereas Add_Object_Added stamps the
  // same kind of object record with the current time.
  m_combat_records.Add_Object_Record(Combat_Log_Kind::Object_Snapshot, 0, &object);
}

// Writes the piece's full starting pose under the named slots of Combat_Log_Slot. No combat time
// is set, and the sample's Shown value is not carried over.
void TCombat_Log::Add_Piece_Initial_State(const TCombat_Draw_Object& piece) {
  namespace S = Combat_Log_Slot;
  const TCombat_Log_Sample s = Combat_Log_Sample_Of(piece);
  TCombat_Log_Rec r;
  r.Kind = Combat_Log_Kind::Piece_Initial_State;
  r.Value[S::Piece] = s.Piece_Id;
  r.Set_Vector(S::X, s.Position);
  r.Real[S::Heading] = s.Heading;
  r.Real[S::Rotation_Y] = s.Rotation_Y;
  r.Real[S::Rotation_X] = s.Rotation_X;
  r.Real[S::Speed] = s.Speed;
  m_combat_records.Add_Record(r);
}

void TCombat_Log::Add_Time_Mark() {
  m_combat_records.Add_Record(Combat_Log_Event(Combat_Log_Kind::Time_Mark));
}

// Hands the sample to the adder of the piece's family. A type with no family adds nothing, so
// callers can pass pieces of every type.
void TCombat_Log::Add_Piece_State(const TCombat_Draw_Object& piece) {
  switch (Combat_Log_Family_Of_Piece(piece.Get_Type_Code())) {
    case Combat_Log_Kind::Fixed_Piece_State:
      return m_combat_records.Add_Fixed_Piece_State(Combat_Log_Sample_Of(piece));
    case Combat_Log_Kind::Piece_State:
      return m_combat_records.Add_Piece_State(Combat_Log_Sample_Of(piece));
    case Combat_Log_Kind::Shot_State:
      return m_combat_records.Add_Shot_State(Combat_Log_Sample_Of(piece));
    default:
      return;
  }
}

void TCombat_Log::Add_Unit_Launched(std::int32_t piece_id, std::int32_t item_key,
                                    std::int32_t warp_point_object_id, std::int32_t carrier_id,
                                    std::int32_t object_id, const TVector3& position) {
  TCombat_Log_Rec r = Combat_Log_Event(Combat_Log_Kind::Unit_Launched);
  r.Value = {piece_id, item_key, object_id, carrier_id, warp_point_object_id, 0, 0};
  r.Set_Vector(0, position);
  m_combat_records.Add_Record(r);
}

void TCombat_Log::Add_Object_Supply_Changed(std::int32_t object_id, std::int32_t amount,
                                            std::uint8_t kind) {
  // The amount is a change, so 0 would record nothing happening. Add_Unit_Supply_Set and
  // Add_Cargo_Item_Supply store the level itself, where 0 is a real value, and so have no such
  // test.
  if (amount == 0) return;
  TCombat_Log_Rec r = Combat_Log_Event(Combat_Log_Kind::Object_Supply_Changed);
  r.Value = {object_id, amount, kind, 0, 0, 0, 0};
  m_combat_records.Add_Record(r);
}

void TCombat_Log::Add_Unit_Supply_Set(std::int32_t piece_id, std::int32_t amount, std::uint8_t kind,
                                      std::int32_t maximum) {
  TCombat_Log_Rec r = Combat_Log_Event(Combat_Log_Kind::Unit_Supply_Set);
  // The kind is in Value[3] here, after the maximum, but in Value[2] of a supply change.
  r.Value = {piece_id, amount, maximum, kind, 0, 0, 0};
  m_combat_records.Add_Record(r);
}

void TCombat_Log::Add_Object_Added(const TSpace_Object& object) {
  m_combat_records.Add_Object_Record(Combat_Log_Kind::Object_Added, Combat_Log_Time(), &object);
}

void TCombat_Log::Add_Cargo_Transfer(std::uint16_t transfer_value, std::int32_t item_key,
                                     std::int32_t to_object_id, std::int32_t from_object_id,
                                     bool removal) {
  TCombat_Log_Rec r = Combat_Log_Event(Combat_Log_Kind::Cargo_Transferred);
  r.Value = {transfer_value, item_key, to_object_id, from_object_id, 0, 0, 0};
  r.Flag[0] = removal;
  m_combat_records.Add_Record(r);
}

void TCombat_Log::Add_Cargo_Item_Supply(std::int32_t object_id, std::int32_t item_key,
                                        std::int32_t amount, std::uint8_t kind) {
  TCombat_Log_Rec r = Combat_Log_Event(Combat_Log_Kind::Cargo_Item_Supply_Set);
  r.Value = {object_id, item_key, amount, kind, 0, 0, 0};
  m_combat_records.Add_Record(r);
}

// Closes the combat's block. Finish_Combat calls it before merging, because a reader accepts a
// block only once its end has been reached.
void TCombat_Log::Add_Combat_End() {
  m_combat_records.Add_Record(Combat_Log_Event(Combat_Log_Kind::Combat_End));
}

// ---- Streams ----

bool TCombat_Log::Write_File(const std::string& path) {
  const TCombat_Log_Cipher_Off cipher_off;
  try {
    TMemoryStream stream;
    TWriter writer(stream, Combat_Log_Buffer_Size);
    Begin_Encrypted_Write(writer, false);
    // Taken straight after Begin_Encrypted_Write, so that the state this call sets up is the one
    // the scope below puts in force for the version text and the records.
    m_write_cipher.Take();
    {
      const TCipher_State_Scope scope(m_write_cipher);
      Stream_Write_Text(writer, Combat_Log_File_Version);
      // The version text has to come before the records, since both readers construct a
      // TFile_Version_Read before their first block.
      m_file_records.Write_Records(writer);
    }
    return Write_Stream_To_File(path, stream, writer, false);
  } catch (const std::exception& error) {
    Combat_Log_Debug(error.what());
    return false;
  }
}

// Reads one block into m_replay_records, replacing what was there. The result tells whether the
// block's end was reached; read_error tells the caller to stop. After an error the records read so
// far remain in m_replay_records, so they must not be used without checking the result.
bool TCombat_Log::Read_Combat(::TReader& reader, bool& read_error) {
  read_error = false;
  bool ended = false;
  // Links are reset before and after the block, so that none carries over from one combat to the
  // next.
  m_replay_records.Reset_Piece_Links();
  try {
    const TCipher_State_Scope scope(m_read_cipher);
    m_replay_records.Clear();
    // Read_Record also delivers the block's date and combat id, which m_Keeps_Block and
    // Find_Replay test afterwards.
    while (!ended)
      m_replay_records.Read_Record(reader, ended, m_read_time, m_read_date, m_read_combat_id);
  } catch (const std::exception&) {
    read_error = true;
  }
  m_replay_records.Reset_Piece_Links();
  return ended;
}

// Decides from the block read last, so it must follow Read_Combat directly. A keep_turns of 0 or
// less keeps everything.
bool TCombat_Log::m_Keeps_Block(std::int32_t keep_turns) const {
  if (keep_turns <= 0) return true;
  // The oldest date allowed is itself kept: at date 100 with 5 turns the limit is 95, so a block
  // of 95 stays and one of 94 goes.
  const bool recent = m_read_date >= Current_Game_Date - keep_turns;
  // Drops combats numbered above the game's own counter: with the counter at 40, combat 41 is not
  // part of this game's past. Without Game_Options the test passes.
  const bool not_later = !Game_Options || m_read_combat_id <= Game_Options->f_combat_counter;
  return recent && not_later;
}

// Fills m_file_records with the blocks that pass m_Keeps_Block. A damaged block ends the reading
// and gives false, but the complete blocks before it stay in m_file_records, and m_Merge_Into
// relies on that.
bool TCombat_Log::Load_Stream(::TReader& reader, std::int32_t keep_turns) {
  const TCombat_Log_Cipher_Off cipher_off;
  m_file_records.Clear();
  bool read_error = false;
  try {
    Begin_Encrypted_Read(reader, false);
    m_read_cipher.Take();
    // Held by a pointer so that the version object outlives the cipher scope in which it is read
    // and lasts until all blocks are done.
    std::unique_ptr<TFile_Version_Read> version;
    {
      const TCipher_State_Scope scope(m_read_cipher);
      version = std::make_unique<TFile_Version_Read>(reader);
    }
    while (reader.Bytes_Left() > 0 && !read_error)
      if (Read_Combat(reader, read_error) && m_Keeps_Block(keep_turns))
        m_file_records.Append_All(m_replay_records);
  } catch (const std::exception& error) {
    Combat_Log_Debug(error.what());
    return false;
  }
  m_replay_records.Clear();
  return !read_error;
}

// Reads the plain form that Write_File produces; the compressed log of the game goes through
// m_Load_Log instead.
bool TCombat_Log::Load_File(const std::string& path, std::int32_t keep_turns) {
  m_file_records.Clear();
  try {
    TMemoryStream stream;
    ::TReader reader(stream, Combat_Log_Buffer_Size);
    if (!Read_Stream_From_File(path, stream, reader, false, Inflate_Limit,
                               Game_Files::Links::Refused))
      return false;
    return Load_Stream(reader, keep_turns);
  } catch (const std::exception& error) {
    Combat_Log_Debug(error.what());
    return false;
  }
}

// ---- The game's combat log file ----

bool TCombat_Log::m_Load_Log(const std::string& log_path, std::int32_t keep_turns) {
  // Cleared here as well as in Load_Stream, because a file that cannot be read never gets that far
  // and would leave the earlier records in place.
  m_file_records.Clear();
  try {
    TMemoryStream stream;
    ::TReader reader(stream, Combat_Log_Buffer_Size);
    return Read_Stream_From_File(log_path, stream, reader, true, Inflate_Limit,
                                 Game_Files::Links::Refused) &&
           Load_Stream(reader, keep_turns);
  } catch (const std::exception& error) {
    Combat_Log_Debug(error.what());
    return false;
  }
}

bool TCombat_Log::m_Write_Log(const std::string& log_path) {
  const std::string work = Combat_Log_Work_File();
  // The log is touched only after the work file has been written completely. The work file is
  // deleted whether or not the two steps succeed.
  const bool done = Write_File(work) && Compress_Combat_Log_File(work, log_path);
  Combat_Log_Delete(work);
  return done;
}

bool TCombat_Log::m_Merge_Into(const std::string& log_path) {
  // Passing 0 turns keeps every readable combat, since trimming belongs to Keep_Recent_Turns. A
  // failed load does not stop the merge: the blocks recovered before the damage are written back
  // with the new one.
  if (Game_Files::File_Exists(log_path) && !m_Load_Log(log_path, 0))
    Combat_Log_Debug("the old file is damaged; its complete combats are kept: " + log_path);
  // The new combat goes last, so the file stays in the order in which combats finished.
  m_file_records.Append_All(m_combat_records);
  m_combat_records.Clear();
  return m_Write_Log(log_path);
}

void TCombat_Log::Finish_Combat() {
  Add_Combat_End();
  const std::string log_path = Combat_Log_File_Path();
  if (!log_path.empty()) {
    // A path that is not empty proves that Path_Settings exists, so the pointer can be used
    // without another test.
    Game_Files::Create_Folder(Path_Settings->Get_History_Folder());
    if (!m_Merge_Into(log_path))
      Combat_Log_Debug("the combat was not added; the old file is kept: " + log_path);
  }
  // Both sets are emptied even when the merge failed, so the next combat starts clean and the
  // failed one is not kept in memory for another try.
  m_file_records.Clear();
  m_combat_records.Clear();
}

// Looks for one combat and leaves its block in m_replay_records, with m_combat_id set to match. It
// reads block by block and stops at the first match, leaving m_file_records alone. On failure
// m_replay_records is empty.
bool TCombat_Log::Find_Replay(std::int32_t combat_id) {
  m_replay_records.Clear();
  const std::string log_path = Combat_Log_File_Path();
  if (combat_id <= 0 || log_path.empty() || !Game_Files::File_Exists(log_path)) return false;
  const TCombat_Log_Cipher_Off cipher_off;
  try {
    TMemoryStream stream;
    ::TReader reader(stream, Combat_Log_Buffer_Size);
    if (!Read_Stream_From_File(log_path, stream, reader, true, Inflate_Limit,
                               Game_Files::Links::Refused))
      return false;
    Begin_Encrypted_Read(reader, false);
    m_read_cipher.Take();
    std::unique_ptr<TFile_Version_Read> version;
    {
      const TCipher_State_Scope scope(m_read_cipher);
      version = std::make_unique<TFile_Version_Read>(reader);
    }
    bool read_error = false;
    while (reader.Bytes_Left() > 0 && !read_error)
      if (Read_Combat(reader, read_error) && m_read_combat_id == combat_id) {
        m_combat_id = combat_id;
        // Returning from inside the loop skips the clearing below, which would otherwise discard
        // the block just found.
        return true;
      }
  } catch (const std::exception& error) {
    Combat_Log_Debug(error.what());
  }
  // Reached after a search without a match and after an exception; it removes the last, unrelated
  // block from the replay records.
  m_replay_records.Clear();
  return false;
}

bool TCombat_Log::m_Keep_Recent_Into(const std::string& log_path, std::int32_t turns) {
  m_Load_Log(log_path, turns);
  // The load's result is not needed: what counts is which blocks it left. If none did, the log is
  // deleted instead of being written without combats, and that counts as success.
  if (m_file_records.Count() > 0) return m_Write_Log(log_path);
  Combat_Log_Delete(log_path);
  return true;
}

void TCombat_Log::Keep_Recent_Turns(std::int32_t turns) {
  const std::string log_path = Combat_Log_File_Path();
  if (!log_path.empty() && Game_Files::File_Exists(log_path) &&
      !m_Keep_Recent_Into(log_path, turns))
    Combat_Log_Debug("the trim failed; the old file is kept: " + log_path);
  m_file_records.Clear();
}

// An empty result means there are no path settings. Callers take it as the sign to leave the disk
// alone.
std::string Combat_Log_File_Path() {
  if (!Path_Settings) return {};
  return Path_Settings->Get_History_Folder() +
         TPath_Settings::Get_Current_Combat_Replay_File_Name();
}

bool Compress_Combat_Log_File(const std::string& source, const std::string& target) {
  return Combat_Log_Compress(source, target);
}

bool Combat_Log_Holds_Combat(std::int32_t combat_id) {
  // A log of its own keeps the search from replacing the replay records of a log in use. The
  // answer costs reading the file up to the wanted combat.
  TCombat_Log log;
  return log.Find_Replay(combat_id);
}

void Trim_Combat_Log() {
  TCombat_Log log;
  // An option of 0 or less trims nothing, as m_Keeps_Block then accepts each block.
  log.Keep_Recent_Turns(Machine_Options ? Machine_Options->Combat_Log_Length
                                        : Combat_Log_Default_Turns);
}

// Copies each listed log of the history folder next to the saved game, with the game's prefix
// before its name. It does nothing when the game path has no folder or the prefix is not a plain
// file name.
void Copy_Combat_Logs_To_Save(const std::string& game_path) {
  const std::string folder = Combat_Log_Folder_Of(game_path);
  const std::string prefix = Combat_Log_Beside_Prefix(game_path);
  if (!Path_Settings || folder.empty() || !Combat_Log_Plain_Name(prefix)) return;
  const std::string history = Path_Settings->Get_History_Folder();
  bool copied = false;
  // The copy stands before "|| copied" on purpose: the other way round, the first success would
  // short-circuit the remaining copies.
  for (const std::string& name : Combat_Log_List(history))
    if (Combat_Log_Plain_Name(name))
      copied = Game_Files::Copy_File(history + name, folder + prefix + name, true) || copied;
  // With nothing copied, an older copy beside this saved game would no longer belong to it, and
  // loading the game would bring that log back.
  if (!copied)
    Combat_Log_Delete(folder + prefix + TPath_Settings::Get_Current_Combat_Replay_File_Name());
}

void Copy_Combat_Logs_From_Save(const std::string& game_path) {
  if (!Path_Settings) return;
  const std::string log_path = Combat_Log_File_Path();
  // The current log goes first, before any test of the saved game's path. A game saved without a
  // log therefore does not inherit the combats of the game played before it.
  Combat_Log_Delete(log_path);
  const std::string folder = Combat_Log_Folder_Of(game_path);
  const std::string prefix = Combat_Log_Beside_Prefix(game_path);
  if (folder.empty() || !Combat_Log_Plain_Name(prefix)) return;
  const std::string wanted = prefix + TPath_Settings::Get_Current_Combat_Replay_File_Name();
  // Listed names are lowered for the comparison, so a copy whose name has changed case is still
  // found; the copy itself uses the name as listed. Only the current log's file is brought back,
  // and the search ends there.
  for (const std::string& name : Combat_Log_List(folder))
    if (Lower_Case_Text(name) == wanted) {
      Game_Files::Create_Folder(Path_Settings->Get_History_Folder());
      Game_Files::Copy_File(folder + name, log_path, true);
      return;
    }
}

void Start_Combat_Log() {
  // Registers a function and creates no log yet. Each call of it makes a new TCombat_Log that
  // belongs to the caller.
  Set_Combat_Log_Maker([] { return std::make_unique<TCombat_Log>(); });
}
