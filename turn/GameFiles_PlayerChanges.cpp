// The player-change file of a simultaneous turn: its writer, and its reader
// with the checks that tie a file to this game and turn.
#include "turn/GameFiles_PlayerChanges.h"

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Game_File_Version.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Global_Turn.h"
#include "core/Host_Interface.h"
#include "core/Saved_File_Layer.h"
#include "core/Value_Streams.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Checks.h"
#include "empire/Politics_HostChecks.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad_Model.h"

namespace {

constexpr std::size_t Stream_Buffer = 60000;
constexpr std::int32_t Largest_Filler = 999999999;
constexpr int Changes_Debug_Switch = 25;
constexpr int Load_Title = 4, Not_Read_Text = 26, Not_From_Player_Text = 29,
              Password_Change_Refused_Text = 30;
// The last filler of the identity, which readers pass over, holds this value
// (never drawn) when the player's own password change follows the objects.
constexpr std::int32_t Password_Change_Follows = 0;
// The first version whose files say whether the player's empire exists.
constexpr char Empire_Flag_Version[] = "1.74";

namespace Status = Player_Changes_Status;

bool Compressed() {
  return Game_Settings && Game_Settings->Compress_Saved_Files;
}

bool Model_Ready() {
  return Game_Options && Empire_List && System_List && Vehicle_Design_List && Space_Object_List;
}

void Tell_Failure(bool quiet, int title, int text, const std::string& file_name) {
  if (quiet || !Main_Strings) return;
  Host().Show_Message(Main_Strings->Get_Text(Sec::GameSaveLoad, title),
                      Main_Strings->Get_Text(Sec::GameSaveLoad, text) + file_name + "\".");
}

TEmpire* Current_Player_Empire() {
  return Empire_List->Get_Empire(Current_Empire_Number);
}

void Write_Changes(TWriter& writer) {
  const TEmpire* empire = Current_Player_Empire();
  const TEmpire::TOwn_Password_Change* change =
      empire ? empire->Get_Own_Password_Change() : nullptr;
  Begin_Encrypted_Write(writer, true);
  Write_File_Version(writer);
  Stream_Write_Integer(writer, Current_Game_Date);
  Stream_Write_Longint(writer, Random_Integer(1, Largest_Filler));
  Stream_Write_Longint(writer, Game_Options->f_game_id);
  Stream_Write_Longint(writer, Game_Options->f_turn_token);
  Stream_Write_Longint(writer, Random_Integer(1, Largest_Filler));
  Stream_Write_Longint(writer,
                       change ? Password_Change_Follows : Random_Integer(1, Largest_Filler));
  if (!System_List->Save_To_Stream(writer, false, true))
    throw EStream_Range_Error("player changes: the systems could not be written");
  Stream_Write_Boolean(writer, empire != nullptr);
  if (empire && !empire->Save(writer, true, false))
    throw EStream_Range_Error("player changes: the empire could not be written");
  Vehicle_Design_List->Save_Changes_To_Stream(writer);
  if (!Space_Object_List->Save(writer, false, true))
    throw EStream_Range_Error("player changes: the objects could not be written");
  if (change) {
    Stream_Write_Text(writer, change->New_Hash);
    Stream_Write_Text(writer, change->Proof);
  }
  Scrambling_On = false;
}

// The date, the game id and the turn token after the version, and whether a
// password change follows the objects; the status of the first that differs
// from the game's.
int Read_Identity(TReader& reader, bool& password_change_follows) {
  const std::int32_t date = Stream_Read_Integer(reader);
  Stream_Read_Longint(reader);
  const std::int32_t game_id = Stream_Read_Longint(reader);
  const std::int32_t turn_token = Stream_Read_Longint(reader);
  Stream_Read_Longint(reader);
  password_change_follows = Stream_Read_Longint(reader) == Password_Change_Follows;
  if (date != Current_Game_Date) return Status::Other_Date;
  if (turn_token != Game_Options->f_turn_token) return Status::Other_Turn;
  if (game_id != Game_Options->f_game_id) return Status::Other_Game;
  return Status::Loaded;
}

// The player's construction queues, its objects and its fleets after its
// designs took new ids.
void Settle_Player(TEmpire& empire, const TDesign_Changes_Merge& merge) {
  const auto player = static_cast<std::uint16_t>(Current_Empire_Number);
  Host().Reload_Empire_Bitmaps(player);
  empire.Get_Construction_Queues().Update_Queue_List(player);
  TLongintList old_ids, new_ids;
  for (std::size_t n = 0; n < merge.Old_Ids.size(); ++n) {
    old_ids.Add(merge.Old_Ids[n]);
    new_ids.Add(merge.New_Ids[n]);
  }
  const TLongintList& queue_ids = empire.Get_Construction_Queues().Queue_Object_Ids;
  for (int n = 1; n <= queue_ids.Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(queue_ids.Get_Item(n));
    TConstruction_Queue* queue = object ? object->Get_Construction_Queue() : nullptr;
    if (queue) queue->Replace_Design_Ids(merge.Old_Ids, merge.New_Ids);
  }
  Space_Object_List->Replace_Design_Ids(player, old_ids, new_ids);
  empire.Get_Fleets().Check_Fleets();
}

// The player's empire record; the status of its refusal.
int Read_Empire(TReader& reader, TEmpire* empire) {
  const bool empire_sent =
      File_Version_At_Least(Empire_Flag_Version) ? Stream_Read_Boolean(reader) : true;
  if (!empire_sent) return Status::Loaded;
  // A record for an empire the host does not hold cannot be skipped.
  if (!empire) return Status::Not_Read;
  switch (empire->Load_Player_Record(reader)) {
    case TEmpire::TPlayer_Record::Loaded:
      return Status::Loaded;
    case TEmpire::TPlayer_Record::Not_From_Player:
      return Status::Not_From_Player;
    default:
      return Status::Not_Read;
  }
}

// The player's own password change after the objects: taken when its
// proof holds, told by the file's name when it does not, whatever quiet
// says, as the host tells every order file it refuses. The orders stand
// either way: the file's password row proved them.
void Take_Password_Change(TReader& reader, TEmpire* empire, const std::string& file_name) {
  const std::string new_hash = Stream_Read_Text(reader);
  const std::string proof = Stream_Read_Text(reader);
  if (reader.Bytes_Left() != 0) throw EStream_Read_Error("player changes: bytes after the end");
  if (empire && empire->Take_Own_Password_Change(new_hash, proof)) return;
  Tell_Failure(false, Load_Title, Password_Change_Refused_Text, file_name);
}

// The content after the identity; the status of the first part that
// refuses.
int Read_Changes(TReader& reader, bool password_change_follows, const std::string& file_name,
                 std::vector<std::string>& rejected_designs) {
  if (!System_List->Load_From_Stream(reader, false, true)) return Status::Not_Read;
  TEmpire* empire = Current_Player_Empire();
  // What the player may answer is what the host's game says it received.
  const std::vector<TPolitics_Message_Values> received =
      empire ? Unanswered_Proposals(*empire) : std::vector<TPolitics_Message_Values>();
  const int empire_status = Read_Empire(reader, empire);
  if (empire_status != Status::Loaded) return empire_status;
  TDesign_Changes_Merge merge;
  merge.Sender = static_cast<std::uint16_t>(Current_Empire_Number);
  Vehicle_Design_List->Load_Changes_From_Stream(reader, merge);
  rejected_designs.insert(rejected_designs.end(), merge.Errors.begin(), merge.Errors.end());
  if (!Space_Object_List->Load(reader, false, true)) return Status::Not_Read;
  if (password_change_follows)
    Take_Password_Change(reader, empire, file_name);
  else if (reader.Bytes_Left() != 0)
    return Status::Not_Read;
  if (empire) {
    Keep_Allowed_Player_Messages(*empire, received);
    Settle_Player(*empire, merge);
  }
  return Status::Loaded;
}

int Read_Player_Changes_File(const std::string& file_name,
                             std::vector<std::string>& rejected_designs) {
  TMemoryStream stream;
  TReader reader(stream, Stream_Buffer);
  if (!Read_Stream_From_File(file_name, stream, reader, Compressed(), Inflate_Limit,
                             Game_Files::Links::Refused))
    return Status::Not_Read;
  Begin_Encrypted_Read(reader, true);
  const TFile_Version_Read version(reader);
  bool password_change_follows = false;
  const int identity = Read_Identity(reader, password_change_follows);
  if (identity != Status::Loaded) return identity;
  return Read_Changes(reader, password_change_follows, file_name, rejected_designs);
}

}  // namespace

void Tell_Player_Changes_Refused(const std::string& file_name, int status) {
  Tell_Failure(false, Load_Title,
               status == Status::Not_From_Player ? Not_From_Player_Text : Not_Read_Text, file_name);
}

bool Save_Player_Changes(const std::string& file_name, bool quiet) {
  if (file_name.empty() || Current_Empire_Number <= 0 || !Model_Ready()) return false;
  const std::string lower_name = Lower_Case_Text(file_name);
  bool saved = false;
  try {
    TMemoryStream stream;
    TWriter writer(stream, Stream_Buffer);
    Write_Changes(writer);
    saved =
        Write_Stream_To_File(lower_name, stream, writer, Compressed(), Game_File_Compression_Level);
  } catch (const EGame_Error&) {
    saved = false;
  }
  Scrambling_On = false;
  if (!saved) Tell_Failure(quiet, 20, 28, lower_name);
  return saved;
}

bool Load_Player_Changes(const std::string& file_name, bool quiet, int& status,
                         std::vector<std::string>& rejected_designs) {
  status = Status::Not_Read;
  if (Debug_Flags[Changes_Debug_Switch])
    Write_Debug_Log_Line(
        Changes_Debug_Switch,
        "Loading Player " + std::to_string(Current_Empire_Number) + " Changes File");
  if (file_name.empty() || Current_Empire_Number <= 0 || !Model_Ready()) return false;
  const std::string lower_name = Lower_Case_Text(file_name);
  // A refused file leaves the game as it was, whatever part of it was read.
  TGame_Model_Snapshot snapshot;
  if (!snapshot.Take()) return false;
  std::vector<std::string> rejected;
  try {
    status = Read_Player_Changes_File(lower_name, rejected);
  } catch (const EGame_Error&) {
    status = Status::Not_Read;
  }
  Scrambling_On = false;
  if (status != Status::Loaded) {
    snapshot.Restore();
    if (!quiet) Tell_Player_Changes_Refused(lower_name, status);
    return false;
  }
  rejected_designs.insert(rejected_designs.end(), rejected.begin(), rejected.end());
  return true;
}
