// The movement log's file beside the saved game: one zlib stream of values
// in the log's own cipher sequence.
#include <optional>

#include "core/GameStringUtilities.h"
#include "core/Game_File_Version.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "core/Work_Timing.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/MovementLog.h"

namespace {

// The read and write buffers of the log file (their size never changes the
// bytes of the file; large ones keep the many small values cheap).
constexpr std::size_t Buffer_Size = 60000;

// The log's file passes through one memory stream, emptied before each save
// and load but keeping its storage: a log of many megabytes then takes no
// fresh pages and no copies of what it holds while the stream grows, turn
// after turn.
TMemoryStream& Empty_File_Stream() {
  static TMemoryStream stream;
  stream.Set_Size(0);
  return stream;
}

// Keeps the cipher switch and state of whatever file is being saved or
// loaded while the log uses its own, and puts them back.
class TCipher_Hold {
 public:
  TCipher_Hold() = default;
  ~TCipher_Hold() {
    Scrambling_On = m_on;
    Cipher_Selector = m_selector;
    Cipher_Position = m_position;
    Cipher_Key_Text = std::move(m_key_text);
  }
  TCipher_Hold(const TCipher_Hold&) = delete;
  TCipher_Hold& operator=(const TCipher_Hold&) = delete;

 private:
  bool m_on = Scrambling_On;
  std::int32_t m_selector = Cipher_Selector;
  std::int32_t m_position = Cipher_Position;
  std::string m_key_text = Cipher_Key_Text;
};

void Show_Log_Message(int text) {
  if (!Main_Strings) return;
  Host().Show_Message(Main_Strings->Get_Text(Sec::MovementLog, 1),
                      Main_Strings->Get_Text(Sec::MovementLog, text));
}

// Fills the stream with the inflated file; false when it is missing or is
// not one whole zlib stream.
bool Inflate_File(const std::string& path, TMemoryStream& stream, TReader& reader) {
  if (!Game_Files::File_Exists(path)) return false;
  try {
    return Read_Stream_From_File(path, stream, reader, true, Inflate_Limit,
                                 Game_Files::Links::Refused);
  } catch (const EGame_Error&) {
    return false;
  }
}

}  // namespace

std::string TMovement_Log::Get_File_Path(const std::string& game_path) {
  return Extract_File_Folder(game_path) +
         TPath_Settings::Get_Movement_Log_File_Name(TPath_Settings::Get_Bare_File_Name(game_path));
}

void TMovement_Log::Write_Entries(TWriter& writer) {
  TCipher_State_Scope scope(m_write_cipher);
  Stream_Write_Longint(writer, m_count);
  for (std::int32_t i = 1; i <= m_count; ++i) {
    const auto& entry = m_entries[std::size_t(i)];
    Stream_Write_Byte(writer, entry ? entry->Type_Code : Movement_Log_Code::Empty);
    if (entry) entry->Save(writer);
  }
}

bool TMovement_Log::Read_Entries(TReader& reader) {
  TCipher_State_Scope scope(m_read_cipher);
  Free_Entries();
  m_entries.emplace_back();
  try {
    const std::int32_t count = Stream_Read_Longint(reader);
    // Every entry takes at least its two-byte type code.
    if (count < 0 || std::uint64_t(count) * 2 > reader.Bytes_Left()) return false;
    for (std::int32_t i = 1; i <= count; ++i) {
      const std::uint8_t code = Stream_Read_Byte(reader);
      std::unique_ptr<TMovement_Log_Object_Base> record;
      if (code != Movement_Log_Code::Empty) {
        record = Create_Movement_Log_Object(code);
        if (!record) return false;
        // A record whose own code differs from its entry's is damage.
        if (!record->Load(reader) || record->Type_Code != code) return false;
      }
      m_entries.push_back(std::move(record));
      m_count = i;
    }
    return true;
  } catch (const EGame_Error&) {
    return false;
  }
}

void TMovement_Log::Write_To_Stream(TWriter& writer) {
  Begin_Encrypted_Write(writer, true);
  m_write_cipher.Take();
  {
    TCipher_State_Scope scope(m_write_cipher);
    Write_File_Version(writer);
  }
  Write_Entries(writer);
}

bool TMovement_Log::Read_From_Stream(TReader& reader) {
  try {
    Begin_Encrypted_Read(reader, true);
    m_read_cipher.Take();
    std::optional<TFile_Version_Read> version;
    {
      TCipher_State_Scope scope(m_read_cipher);
      version.emplace(reader);
    }
    return Read_Entries(reader);
  } catch (const EGame_Error&) {
    // A file too short for its opening leaves the records as they were.
    return false;
  }
}

bool TMovement_Log::Save_To_File(const std::string& game_path) {
  if (!m_enabled) return true;
  const TWork_Timer timer(TWork_Kind::Movement_Log);
  const TCipher_Hold hold;
  bool saved = false;
  try {
    TMemoryStream& stream = Empty_File_Stream();
    TWriter writer(stream, Buffer_Size);
    Write_To_Stream(writer);
    saved = Write_Stream_To_File(Get_File_Path(game_path), stream, writer, true,
                                 Game_File_Compression_Level);
  } catch (const EGame_Error&) {
    saved = false;
  }
  if (!saved) Show_Log_Message(5);
  return saved;
}

bool TMovement_Log::Load_From_File(const std::string& game_path, std::int32_t turn) {
  if (!m_enabled) return true;
  const TWork_Timer timer(TWork_Kind::Movement_Log);
  const TCipher_Hold hold;
  TMemoryStream& stream = Empty_File_Stream();
  TReader reader(stream, Buffer_Size);
  if (!Inflate_File(Get_File_Path(game_path), stream, reader)) {
    // Without its own log the game starts one: the records of a game loaded
    // before it are not this game's moves.
    Free_Entries();
    Start_New_Turn(turn);
    return true;
  }
  const bool loaded = Read_From_Stream(reader);
  if (!loaded) Show_Log_Message(2);
  return loaded;
}
