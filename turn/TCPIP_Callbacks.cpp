// The receiver of session events: checks, file rebuilding, dispatch to the
// open lobby, and the handling of messages while no lobby is open.
#include "turn/TCPIP_Callbacks.h"

#include <cstdlib>

#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "platform/Game_Files.h"
#include "platform/Net_Session.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"
#include "turn/TCPIP_Functions.h"
#include "turn/TCPIP_Records.h"
#include "turn/TCPIP_SessionInfo.h"

// Receives the events of a network session, checks each message against its sender and passes it
// on. DXPlay_OnMessage tests size, id, direction and player byte, then sends file chunks to
// m_Receive_Chunk and other records to m_Receive_Message. Both end in m_Dispatch, which calls the
// open lobby or, without one, Default_OnMessage; a chunk gets there only once its file is
// complete. Partial files and counts of unknown ids are kept per sender id and dropped when that
// player leaves or the session closes. The handlers must run on the thread that created the
// receiver.
std::unique_ptr<TDXPlay_EventReceiver> DXPlay_Event_Receiver;

namespace {

// These are plain pointers that own nothing. Events are delivered through them, so
// TCPIP_Set_Open_Lobbies has to be called again before a lobby it was given goes away.
TTCPIP_Lobby* Tcpip_Host_Lobby = nullptr;
TTCPIP_Lobby* Tcpip_Player_Lobby = nullptr;
constexpr int Tcpip_Order_File_Received_Status = 58;

// Neither overload looks at the log setting; callers test TCPIP_Network_Log_On() first.
void Tcpip_Receiver_Field(const std::string& label, const std::string& value) {
  TCPIP_Log(label + value);
}
void Tcpip_Receiver_Field(const std::string& label, std::int64_t value) {
  TCPIP_Log(label + std::to_string(value));
}

void Tcpip_Log_Player(const std::string& first, const TNet_Player* player) {
  if (!TCPIP_Network_Log_On()) return;
  TCPIP_Log(first);
  // Null is a valid argument and is logged as such, since the fields below could not be read from
  // it.
  if (player == nullptr) {
    TCPIP_Log("  Player = nil");
    return;
  }
  Tcpip_Receiver_Field("  ID:           ", player->Id);
  Tcpip_Receiver_Field("  Name:         ", player->Name);
  Tcpip_Receiver_Field("  RemotePlayer: ", Boolean_To_True_False_Text(player->Remote));
}

// The file-name part of a game path.
std::string Tcpip_Bare_Name(const std::string& path) {
  // Either kind of slash ends the folder part, so "a/b\c" gives "c". A path ending in a slash
  // gives an empty name, which Tcpip_Keep_Order_File turns down.
  const std::size_t cut = path.find_last_of("\\/");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

void Tcpip_Keep_Order_File(std::int32_t player_number, const std::string& file_path) {
  // The player number becomes part of the target name and selects whose status changes, so 0 and
  // negative numbers stop here, as does a message that came without a file.
  if (player_number <= 0 || file_path.empty() || !Game_Options || !TCPIP_Session_Information)
    return;
  const std::string game = Tcpip_Bare_Name(Game_Options->f_save_name);
  // The bare save name is checked before it goes into a path that will be written to.
  if (game.empty() || !Game_Files::Is_Safe_Relative_Path(game)) return;
  // The target is built from this program's own save name and the player number; no name sent by
  // the peer enters it.
  const std::string target =
      Game_Options->Get_Save_Folder() + TPath_Settings::Get_Player_File_Name(game, player_number);
  // The file is copied, not moved, because m_Dispatch deletes the received one afterwards. The
  // status changes only if the copy succeeded.
  if (Game_Files::Copy_File(file_path, target, true))
    TCPIP_Session_Information->Set_Status(
        player_number, Main_Strings_Text(Sec::DC_Dlg_TCPIP_Host, Tcpip_Order_File_Received_Status));
}

}  // namespace

// Passing null for both closes the lobby route, and messages then go to Default_OnMessage.
void TCPIP_Set_Open_Lobbies(TTCPIP_Lobby* host_lobby, TTCPIP_Lobby* player_lobby) {
  Tcpip_Host_Lobby = host_lobby;
  Tcpip_Player_Lobby = player_lobby;
}

TTCPIP_Lobby* TCPIP_Open_Lobby() {
  // If both are set, the host lobby receives the events.
  return Tcpip_Host_Lobby ? Tcpip_Host_Lobby : Tcpip_Player_Lobby;
}

// The creating thread is stored here and becomes the only one m_Check_Thread accepts. The size cap
// set here is a starting value, renewed with each readable chunk.
TDXPlay_EventReceiver::TDXPlay_EventReceiver()
    : m_main_thread(std::this_thread::get_id()),
      m_files(TCPIP_Funcs_Get_Transfer_Settings().File_Size_Cap) {
  if (TCPIP_Network_Log_On()) TCPIP_Log("TDXPlay_EventReceiver.Create");
}

TDXPlay_EventReceiver::~TDXPlay_EventReceiver() {
  if (TCPIP_Network_Log_On()) TCPIP_Log("TDXPlay_EventReceiver.Destroy");
}

// Every event is raised between frames on the thread that started the
// session; anything else is a fault of the program, not of a peer.
void TDXPlay_EventReceiver::m_Check_Thread() const {
  // Ends the program instead of carrying on: the handlers change m_files and m_unknown_ids without
  // a lock.
  if (std::this_thread::get_id() != m_main_thread) std::abort();
}

void TDXPlay_EventReceiver::DXPlay_OnOpen() {
  m_Check_Thread();
  if (TCPIP_Network_Log_On()) TCPIP_Log("TDXPlay_EventReceiver.DXPlay_OnOpen");
}

void TDXPlay_EventReceiver::DXPlay_OnClose() {
  m_Check_Thread();
  // Partial files and counts are keyed by the sender ids of this session, so neither may carry
  // over into the next one.
  m_files.Discard_All();
  m_unknown_ids.clear();
  if (TCPIP_Network_Log_On()) TCPIP_Log("TDXPlay_EventReceiver.DXPlay_OnClose");
}

void TDXPlay_EventReceiver::DXPlay_OnAddPlayer(const TNet_Player& player) {
  m_Check_Thread();
  Tcpip_Log_Player("TDXPlay_EventReceiver.DXPlay_OnAddPlayer", &player);
}

void TDXPlay_EventReceiver::DXPlay_OnDeletePlayer(const TNet_Player& player) {
  m_Check_Thread();
  // The departed player's partial file can no longer be completed, and a later player given the
  // same id must not inherit it or the count of unknown messages.
  m_files.Discard(player.Id);
  m_unknown_ids.erase(player.Id);
  Tcpip_Log_Player("TDXPlay_EventReceiver.DXPlay_OnDeletePlayer", &player);
}

void TDXPlay_EventReceiver::DXPlay_OnSendComplete(std::uint32_t message_id, TNet_Send_Result result,
                                                  std::uint32_t send_ms) {
  // The thread check comes before the log test, so a call from the wrong thread is caught even
  // with logging off.
  m_Check_Thread();
  if (!TCPIP_Network_Log_On()) return;
  TCPIP_Log("TDXPlay_EventReceiver.DXPlay_OnSendComplete");
  Tcpip_Receiver_Field("  MessageID: ", message_id);
  TCPIP_Log(result == TNet_Send_Result::OK      ? "  Result: OK"
            : result == TNet_Send_Result::Abort ? "  Result: Abort"
                                                : "  Result: Generic");
  Tcpip_Receiver_Field("  SendTime: ", send_ms);
}

void TDXPlay_EventReceiver::DXPlay_OnSessionLost() {
  m_Check_Thread();
  // Unfinished files are dropped before the lobby hears of the loss, so none is still pending
  // while it reacts.
  m_files.Discard_All();
  if (TCPIP_Network_Log_On()) TCPIP_Log("TDXPlay_EventReceiver.DXPlay_OnSessionLost");
  if (TTCPIP_Lobby* lobby = TCPIP_Open_Lobby()) lobby->OnSessionLost();
}

void TDXPlay_EventReceiver::DXPlay_OnRefusal(const std::string& reason) {
  m_Check_Thread();
  // Written without asking for the log setting, as in m_Refuse.
  TCPIP_Log("TDXPlay_EventReceiver.DXPlay_OnRefusal - " + reason);
}

// Refusals are written whether or not the network log is on: they tell of
// a peer that breaks the protocol.
void TDXPlay_EventReceiver::m_Refuse(const TNet_Player& sender, const std::string& reason) {
  TCPIP_Log("TDXPlay_EventReceiver.DXPlay_OnMessage - dropped from " + std::to_string(sender.Id) +
            ": " + reason);
}

std::int32_t TDXPlay_EventReceiver::m_Connection_Player(const TNet_Player& sender) const {
  const TNet_Session* session = TCPIP_Funcs_Session();
  // Only the host links connections to players; on other machines the answer is 0 for every
  // sender.
  if (!session || !session->Is_Host() || !TCPIP_Session_Information) return 0;
  const std::int32_t slot = TCPIP_Session_Information->Find_Player_By_DP_Id(sender.Id);
  // The slot found is a place in the session information, not the player number, so the number is
  // read from the slot. Slot 0 means the connection is not known there.
  return slot == 0 ? 0 : TCPIP_Session_Information->Player(slot).Player_Number;
}

// The player byte a record from this connection must carry: on the host the
// number of the connection's session player (0 before it has one); from the
// host the receiving player's number (any in messages 4 and 5, which give
// it) or 0.
bool TDXPlay_EventReceiver::m_Player_Byte_Fits(const TNet_Player& sender, std::uint32_t message_id,
                                               std::uint8_t player_number) const {
  const TNet_Session* session = TCPIP_Funcs_Session();
  // Messages this machine sends to itself are exempt, and with no session there is nothing to
  // compare with.
  if (!session || sender.Id == session->Local_Id()) return true;
  // A connection without a number yet yields 0, so until it has one only records with byte 0 pass.
  // Once it is player 3, only 3 passes, which stops one player from speaking for another.
  if (session->Is_Host()) return player_number == m_Connection_Player(sender);
  if (message_id == Player_Connected || message_id == Player_Rejoined) return true;
  if (message_id == All_Players_Connected ||
      message_id == All_Players_Connected_To_Game_In_Progress || message_id == Host_Quit) {
    const std::uint8_t own =
        TCPIP_Session_Information ? TCPIP_Session_Information->Local_Player_Number : 0;
    // While the local number is still 0, any byte is accepted. Later, player 3 accepts these
    // messages with 3 and refuses them with 2.
    return own == 0 || player_number == own;
  }
  // The remaining messages that reach a player's machine name no player, so their byte must be 0.
  return player_number == 0;
}

void TDXPlay_EventReceiver::m_Unknown_Id(const TNet_Player& sender, std::uint32_t message_id) {
  m_Refuse(sender, "unknown message id " + std::to_string(message_id));
  TNet_Session* session = TCPIP_Funcs_Session();
  // Only the host counts offences, because it is the one that drops players, and it never counts
  // its own messages.
  if (!session || !session->Is_Host() || sender.Id == session->Local_Id()) return;
  // A sender not seen before starts at 0 and is counted before the test. With a limit of 3, the
  // third unknown id drops the player.
  if (++m_unknown_ids[sender.Id] >= TCPIP_Funcs_Get_Transfer_Settings().Unknown_Id_Limit)
    session->Drop_Player(sender.Id, "unknown message ids");
}

void TDXPlay_EventReceiver::DXPlay_OnMessage(const TNet_Player& sender, const std::uint8_t* data,
                                             std::size_t size) {
  m_Check_Thread();
  if (TCPIP_Network_Log_On()) {
    TCPIP_Log("TDXPlay_EventReceiver.DXPlay_OnMessage");
    Tcpip_Receiver_Field("  From ID:           ", sender.Id);
    Tcpip_Receiver_Field("  From Name:         ", sender.Name);
    Tcpip_Receiver_Field("  From RemotePlayer: ", Boolean_To_True_False_Text(sender.Remote));
    Tcpip_Receiver_Field("  Datasize:          ", std::int64_t(size));
  }
  // The four id bytes must be present before they are read below.
  if (size < 4) return m_Refuse(sender, "a message shorter than 4 bytes");
  // The id is sent lowest byte first: 5, 1, 0, 0 gives 5 + 256 = 261. Building it byte by byte
  // gives the same result on any processor and needs no alignment of the data.
  const std::uint32_t id = std::uint32_t(data[0]) | std::uint32_t(data[1]) << 8 |
                           std::uint32_t(data[2]) << 16 | std::uint32_t(data[3]) << 24;
  const TTCPIP_Record_Kind kind = TCPIP_Record_Kind_Of(id);
  // An id without a record kind has no expected size, so it has to be handled before the size
  // comparison.
  if (kind == TTCPIP_Record_Kind::None) return m_Unknown_Id(sender, id);
  // The length must match exactly; a longer record is refused just like a shorter one.
  if (size != TCPIP_Record_Size(kind))
    return m_Refuse(
        sender, "a record of " + std::to_string(size) + " bytes for message " + std::to_string(id));
  const TNet_Session* session = TCPIP_Funcs_Session();
  // Without a session both flags are false, so messages reserved for the host are refused.
  const bool local = session && sender.Id == session->Local_Id();
  const bool from_host = session && sender.Id == session->Host_Id();
  if (!local && TCPIP_Is_Host_Message(id) && !from_host)
    return m_Refuse(sender, "message " + std::to_string(id) + " that only the host sends");
  // On the host its own messages count as local and pass here, though they also carry the host's
  // id.
  if (!local && TCPIP_Is_Player_Message(id) && from_host)
    return m_Refuse(sender, "message " + std::to_string(id) + " that only players send");
  // This comes after the size test because it reads the byte that follows the id.
  if (!m_Player_Byte_Fits(sender, id, data[4]))
    return m_Refuse(sender,
                    "player number " + std::to_string(data[4]) + " that is not the connection's");
  if (kind == TTCPIP_Record_Kind::File_Chunk)
    m_Receive_Chunk(sender, data, size);
  else
    m_Receive_Message(sender, data, size, id);
}

void TDXPlay_EventReceiver::m_Receive_Message(const TNet_Player& sender, const std::uint8_t* data,
                                              std::size_t size, std::uint32_t message_id) {
  TTCPIP_Message_Fields fields;
  // The last condition selects the layout: big chat records are read differently from the other
  // message records.
  TCPIP_Read_Message_Record(
      data, size, TCPIP_Record_Kind_Of(message_id) == TTCPIP_Record_Kind::Big_Chat, fields);
  const std::string line_1 = TCPIP_Received_Line(fields, 0);
  const std::string line_2 = TCPIP_Received_Line(fields, 1);
  const std::string line_3 = TCPIP_Received_Line(fields, 2);
  if (TCPIP_Network_Log_On()) {
    TCPIP_Log("Message Received:");
    Tcpip_Receiver_Field("  msg_id:        ", TCPIP_Funcs_Get_Message_Name(message_id));
    Tcpip_Receiver_Field("  line1:         ", line_1);
    Tcpip_Receiver_Field("  line2:         ", line_2);
    Tcpip_Receiver_Field("  line3:         ", line_3);
  }
  // The empty path says that no file came along, so m_Dispatch has nothing to delete.
  m_Dispatch(message_id, fields.Player_Number, sender.Id, line_1, line_2, line_3, "");
}

void TDXPlay_EventReceiver::m_Receive_Chunk(const TNet_Player& sender, const std::uint8_t* data,
                                            std::size_t size) {
  auto chunk = std::make_unique<TTCPIP_File_Chunk>();
  if (!TCPIP_Read_File_Chunk_Record(data, size, *chunk)) {
    // A chunk that cannot be read leaves a hole in the file being rebuilt, so what this sender has
    // delivered so far is thrown away as well.
    m_files.Discard(sender.Id);
    return m_Refuse(sender, "a chunk of more than 2000 bytes");
  }
  // The cap is read from the settings again for each chunk, so a change takes effect without a new
  // receiver.
  m_files.Set_Size_Cap(TCPIP_Funcs_Get_Transfer_Settings().File_Size_Cap);
  // The file is filed under the connection's id and the number the host holds for it, not under a
  // value taken from the chunk.
  const TTCPIP_Received got = m_files.Receive(sender.Id, m_Connection_Player(sender), *chunk);
  if (TCPIP_Network_Log_On()) {
    TCPIP_Log("File Received:");
    Tcpip_Receiver_Field("  plr_id:          ", chunk->Player_Number);
    Tcpip_Receiver_Field("  chunk_num:       ", chunk->Chunk_Number);
    Tcpip_Receiver_Field("  max_chunks:      ", chunk->Chunk_Count);
    Tcpip_Receiver_Field("  file_len:        ", chunk->Data_Length);
    Tcpip_Receiver_Field("  temp_filename:   ", got.Path);
    Tcpip_Receiver_Field("  unique file id:  ", chunk->File_Number);
    Tcpip_Receiver_Field("  msg_complete:    ",
                         Boolean_To_True_False_Text(got.Kind == TTCPIP_Received::TKind::Complete));
  }
  // The reason for the refusal comes from the file collector. Nothing is dispatched, so no lobby
  // hears of the chunk.
  if (got.Kind == TTCPIP_Received::TKind::Dropped) return m_Refuse(sender, got.Reason);
  // More chunks are still to come. Only a lobby is told of the progress; with none open the chunk
  // is stored quietly.
  if (got.Kind == TTCPIP_Received::TKind::Progress) {
    if (TTCPIP_Lobby* lobby = TCPIP_Open_Lobby())
      lobby->OnFilePortionReceived(chunk->Message_Id, chunk->Chunk_Number, chunk->Chunk_Count);
    return;
  }
  // Only a chunk that was neither dropped nor left the file unfinished gets here. The text lines
  // are empty, because the content travels as the path of the rebuilt file.
  m_Dispatch(chunk->Message_Id, chunk->Player_Number, sender.Id, "", "", "", got.Path);
}

void TDXPlay_EventReceiver::m_Dispatch(std::uint32_t message_id, std::int32_t player_number,
                                       std::uint32_t sender_dp_id, const std::string& line_1,
                                       const std::string& line_2, const std::string& line_3,
                                       const std::string& file_path) {
  if (TTCPIP_Lobby* lobby = TCPIP_Open_Lobby())
    lobby->OnMessage(message_id, player_number, sender_dp_id, line_1, line_2, line_3, file_path);
  else
    Default_OnMessage(message_id, player_number, sender_dp_id, line_1, line_2, line_3, file_path);
  // The received file lives only as long as the handler call. A handler that needs the content
  // later has to copy or read it before returning, as Tcpip_Keep_Order_File does.
  if (!file_path.empty()) Game_Files::Delete_File(file_path);
}

void TDXPlay_EventReceiver::Default_OnMessage(std::uint32_t message_id, std::int32_t player_number,
                                              std::uint32_t sender_dp_id, const std::string& line_1,
                                              const std::string& line_2, const std::string& line_3,
                                              const std::string& file_path) {
  if (TCPIP_Network_Log_On()) {
    TCPIP_Log("TDXPlay_EventReceiver.Default_OnMessage - " +
              TCPIP_Funcs_Get_Message_Name(message_id));
    Tcpip_Receiver_Field("  Plr ID:    ", player_number);
    Tcpip_Receiver_Field("  DP Plr ID: ", sender_dp_id);
    Tcpip_Receiver_Field("  Line1:     ", line_1);
    Tcpip_Receiver_Field("  Line2:     ", line_2);
    Tcpip_Receiver_Field("  Line3:     ", line_3);
    Tcpip_Receiver_Field("  file_path: ", file_path);
  }
  // Chat lines are stored in the session information, so without it no message is acted on.
  if (!TCPIP_Session_Information) return;
  TTCPIP_Session_Information& info = *TCPIP_Session_Information;
  switch (message_id) {
    case Chat_Message:
    case Big_Chat_Message:
      // Only the third line is used for chat; a message whose third line is empty is neither
      // passed on nor stored.
      if (line_3.empty()) return;
      TCPIP_Funcs_Host_Send_Chat_Message(line_3);
      // The line is sent on first and then kept in Host_Chat_Lines. The two host chat messages
      // below do the same but keep it in Received_Chat_Lines.
      TCPIP_Add_Chat_Line(info.Host_Chat_Lines, line_3);
      return;
    case Host_Chat_Message:
    case Host_Big_Chat_Message:
      if (line_3.empty()) return;
      TCPIP_Funcs_Host_Send_Chat_Message(line_3);
      TCPIP_Add_Chat_Line(info.Received_Chat_Lines, line_3);
      return;
    case Player_Order_File:
      // The orders are copied while the received file still exists. The number passed on is the
      // one DXPlay_OnMessage has already compared with the connection.
      Tcpip_Keep_Order_File(player_number, file_path);
      return;
    default:
      // Other messages have no effect while no lobby is open, apart from the log entries above.
      return;
  }
}
