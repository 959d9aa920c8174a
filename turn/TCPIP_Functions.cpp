// The network routines below the lobbies: the session component, sending
// messages and files, the chunk clock, local addresses and temporary files.
#include "turn/TCPIP_Functions.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/Debug_Log.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_GameSettings.h"
#include "platform/Game_Files.h"
#include "platform/Net_Session.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"
#include "turn/TCPIP_Callbacks.h"
#include "turn/TCPIP_Records.h"
#include "turn/TCPIP_SessionInfo.h"

namespace {

// Runs the one network session and the one outgoing file of the program, both kept in the
// file-wide variables below. Start creates the event receiver and the session and wires them
// together; Set_Connection must then choose the provider before Host_Session or Join_Session will
// work. Messages are built into a record and sent at once, while a file is only opened by
// Send_File and then leaves chunk by chunk as the timer is called. Incoming events reach the
// receiver only during Process_Events, and a stop asked for in that time is finished after it.
constexpr const char* Tcpip_Session_Name = "OVX Game";
constexpr const char* Tcpip_Host_Player_Name = "Host";
constexpr int Tcpip_Provider_Name_Entry = 18;
constexpr std::uint8_t Tcpip_Provider_Kind_TCPIP = 1;
// The chunk clock leaves a connection's queue at most this full.
constexpr std::size_t Tcpip_Chunk_Queue_Bytes = std::size_t(1) << 20;

TTCPIP_Transfer_Settings Tcpip_Settings;
// While empty, lines go to the debug log instead.
std::function<void(const std::string&)> Tcpip_Log_Sink;
std::unique_ptr<TNet_Session> Tcpip_Session;
// Read only when a session is created; a later change waits for the next one.
TNet_Limits Tcpip_Limits;
bool Tcpip_Provider_Chosen = false;
// While the session's events are raised, a handler's stop only closes the
// session; the component goes once the raising is over.
bool Tcpip_Raising_Events = false;
// Set by a stop during event raising and carried out at the end of TCPIP_Funcs_Process_Events.
bool Tcpip_Stop_Pending = false;

// The one file going out.
struct TTcpip_Transfer {
  // TCPIP_Funcs_Send_File fills the members from here to From_Player by position, so their order
  // must match its initializer list.
  bool Busy = false;
  std::uint32_t Message_Id = 0;
  std::int32_t To_Port = 0;
  std::string To_Address;
  std::int32_t To_Player = 0;
  std::uint32_t To_DP_Id = 0;
  std::string File_Path;
  std::int32_t File_Number = 0;
  std::int32_t From_Port = 0;
  std::string From_Address;
  std::uint8_t From_Player = 0;
  // Owned by the transfer: opened by TCPIP_Funcs_Send_File and closed by Tcpip_End_Transfer.
  std::FILE* File = nullptr;
  std::int64_t File_Size = 0;
  std::int32_t Chunk_Count = 0;
  std::int64_t Bytes_Left = 0;
  std::int32_t Chunks_Sent = 0;
  double Countdown = 0;
};
TTcpip_Transfer Tcpip_Transfer;

void Tcpip_Field(const std::string& label, const std::string& value) {
  TCPIP_Log(label + value);
}
// Small integers such as the uint8_t player number widen to this overload and so print as numbers,
// not as characters.
void Tcpip_Field(const std::string& label, std::int64_t value) {
  TCPIP_Log(label + std::to_string(value));
}

// Can be called with no transfer running. The addressing members keep their old values; clearing
// Busy is what marks them as stale.
void Tcpip_End_Transfer() {
  if (Tcpip_Transfer.File) std::fclose(Tcpip_Transfer.File);
  Tcpip_Transfer.File = nullptr;
  Tcpip_Transfer.File_Size = Tcpip_Transfer.Bytes_Left = 0;
  Tcpip_Transfer.Chunk_Count = Tcpip_Transfer.Chunks_Sent = 0;
  Tcpip_Transfer.Countdown = 0;
  Tcpip_Transfer.Busy = false;
}

// Reads the finished record back instead of logging the caller's strings, so the log shows what
// the record really holds.
void Tcpip_Log_Record(const std::vector<std::uint8_t>& record, bool big_chat) {
  TTCPIP_Message_Fields fields;
  TCPIP_Read_Message_Record(record.data(), record.size(), big_chat, fields);
  TCPIP_Log("Actual Message:");
  Tcpip_Field("  msg_id:        ", TCPIP_Funcs_Get_Message_Name(fields.Message_Id));
  for (int line = 0; line < 3; ++line) {
    const std::string number = std::to_string(line + 1);
    Tcpip_Field("  line" + number + " str:     ", fields.Fields[line]);
    Tcpip_Field("  line" + number + " len:     ", fields.Lengths[line]);
  }
}

// Shared by normal and big chat messages, which differ in the record layout chosen by big_chat.
// The record is routed by to_dp_id alone; the ports and addresses serve the log.
bool Tcpip_Send_Record(const char* routine, bool big_chat, std::uint32_t message_id,
                       std::int32_t to_port, const std::string& to_address, std::uint32_t to_dp_id,
                       const std::array<std::string, 3>& lines, std::int32_t from_port,
                       const std::string& from_address, std::uint8_t from_player) {
  const bool log = TCPIP_Network_Log_On();
  if (log) {
    TCPIP_Log(routine);
    Tcpip_Field("  msg_id:        ", TCPIP_Funcs_Get_Message_Name(message_id));
    Tcpip_Field("  to_port_num:   ", to_port);
    Tcpip_Field("  to_addr:       ", to_address);
    Tcpip_Field("  from_port_num: ", from_port);
    Tcpip_Field("  from_addr:     ", from_address);
    Tcpip_Field("  from_plr_id:   ", from_player);
  }
  const std::vector<std::uint8_t> record =
      TCPIP_Build_Message_Record(message_id, from_player, lines, big_chat);
  if (log) Tcpip_Log_Record(record, big_chat);
  if (Tcpip_Session) Tcpip_Session->Send(to_dp_id, record.data(), record.size());
  return true;
}

// Sends one chunk of the current file and reports it to the open lobby. The caller must have
// checked that a transfer is busy.
void Tcpip_Send_Next_File_Chunk() {
  TTcpip_Transfer& t = Tcpip_Transfer;
  // Counted up before use, because chunk numbers start at 1 and the receiver treats chunk 1 as the
  // start of a file.
  ++t.Chunks_Sent;
  if (TCPIP_Network_Log_On()) {
    TCPIP_Log("Send_Next_File_Chunk");
    Tcpip_Field("  current_chunk_index:  ", t.Chunks_Sent);
    Tcpip_Field("  num_file_chunks:      ", t.Chunk_Count);
  }
  auto chunk = std::make_unique<TTCPIP_File_Chunk>();
  chunk->Message_Id = t.Message_Id;
  chunk->Player_Number = t.From_Player;
  // Neither cast loses anything: TCPIP_Funcs_Send_File refuses files that need more than 65,535
  // chunks.
  chunk->Chunk_Number = std::uint16_t(t.Chunks_Sent);
  chunk->Chunk_Count = std::uint16_t(t.Chunk_Count);
  chunk->File_Number = std::uint32_t(t.File_Number);
  // With 4,500 bytes in the file the lengths are 2,000, 2,000 and 500.
  const std::int64_t length = std::min<std::int64_t>(t.Bytes_Left, TCPIP_Chunk_Data_Size);
  chunk->Data_Length = std::uint16_t(length);
  t.Bytes_Left -= length;
  // An empty last chunk needs no read. Otherwise a short read, as when the file shrank after it
  // was opened, counts as a failure, since the announced chunk count would no longer fit.
  const bool read = length == 0 || std::fread(chunk->Data.data(), 1, std::size_t(length), t.File) ==
                                       std::size_t(length);
  const std::vector<std::uint8_t> record = TCPIP_Build_File_Chunk_Record(*chunk);
  if (!read || !Tcpip_Session || !Tcpip_Session->Send(t.To_DP_Id, record.data(), record.size())) {
    // Written even with the network log off, unlike the other lines here.
    TCPIP_Log("Send_Next_File_Chunk");
    TCPIP_Log("  ERROR: the file could not be sent " + t.File_Path);
    Tcpip_End_Transfer();
    return;
  }
  if (TTCPIP_Lobby* lobby = TCPIP_Open_Lobby())
    lobby->OnFilePortionSent(t.Message_Id, t.To_Player, t.Chunks_Sent, t.Chunk_Count);
  if (t.Chunks_Sent < t.Chunk_Count) return;
  if (TCPIP_Network_Log_On()) TCPIP_Log("  All Chunks Sent");
  const std::uint32_t message_id = t.Message_Id;
  const std::int32_t to_player = t.To_Player;
  // The transfer ends before the lobby hears of it, so that its handler finds Busy false and can
  // start the next file straight away.
  Tcpip_End_Transfer();
  if (TTCPIP_Lobby* lobby = TCPIP_Open_Lobby()) lobby->OnFileSendComplete(message_id, to_player);
}

// The target's queue has room for another chunk.
bool Tcpip_Chunk_Fits() {
  // Also false without a session, which leaves a busy transfer waiting instead of failing.
  return Tcpip_Session &&
         Tcpip_Session->Queued_Bytes(Tcpip_Transfer.To_DP_Id) < Tcpip_Chunk_Queue_Bytes;
}

}  // namespace

void TCPIP_Funcs_Set_Transfer_Settings(const TTCPIP_Transfer_Settings& settings) {
  Tcpip_Settings = settings;
  // With 0 or less the chunk clock's loop would never run and a transfer would stay busy for good.
  Tcpip_Settings.Chunks_Per_Step = std::max(1, settings.Chunks_Per_Step);
}

const TTCPIP_Transfer_Settings& TCPIP_Funcs_Get_Transfer_Settings() {
  return Tcpip_Settings;
}

void TCPIP_Funcs_Set_Session_Limits(const TNet_Limits& limits) {
  Tcpip_Limits = limits;
}

bool TCPIP_Network_Log_On() {
  return Debug_Flags[16];
}

void TCPIP_Log(const std::string& line) {
  if (Tcpip_Log_Sink)
    Tcpip_Log_Sink(line);
  else
    Write_Debug_Log_Line(1, line);
}

void TCPIP_Set_Log_Sink(std::function<void(const std::string&)> sink) {
  Tcpip_Log_Sink = std::move(sink);
}

// ---- The session component ----

bool TCPIP_Funcs_Start_DirectPlay() {
  // A file still going out belongs to the earlier use of the session and is given up.
  Tcpip_End_Transfer();
  // If a handler stops and then starts again while events are raised, this cancels the pending
  // stop and the existing component is kept.
  Tcpip_Stop_Pending = false;
  if (Game_Settings) {
    // Begins from the current settings so that Unknown_Id_Limit, which the game settings do not
    // supply here, keeps its value.
    TTCPIP_Transfer_Settings settings = Tcpip_Settings;
    settings.Countdown_Ms = std::max(0, Game_Settings->Network_Chunk_Countdown_Ms);
    settings.Chunks_Per_Step = Game_Settings->Network_Chunks_Per_Step;
    settings.File_Size_Cap = std::max(0, Game_Settings->Network_Received_File_Limit);
    TCPIP_Funcs_Set_Transfer_Settings(settings);
  }
  // Must exist before the session, whose handlers below hold a reference to it.
  if (!DXPlay_Event_Receiver) DXPlay_Event_Receiver = std::make_unique<TDXPlay_EventReceiver>();
  // An existing session keeps its handlers and its chosen provider.
  if (Tcpip_Session) return true;
  Tcpip_Session = std::make_unique<TNet_Session>(Tcpip_Limits);
  TDXPlay_EventReceiver& receiver = *DXPlay_Event_Receiver;
  TNet_Session& session = *Tcpip_Session;
  session.OnAddPlayer = [&receiver](const TNet_Player& p) { receiver.DXPlay_OnAddPlayer(p); };
  session.OnClose = [&receiver] { receiver.DXPlay_OnClose(); };
  session.OnDeletePlayer = [&receiver](const TNet_Player& p) { receiver.DXPlay_OnDeletePlayer(p); };
  session.OnMessage = [&receiver](const TNet_Player& p, const std::uint8_t* d, std::size_t n) {
    receiver.DXPlay_OnMessage(p, d, n);
  };
  session.OnOpen = [&receiver] { receiver.DXPlay_OnOpen(); };
  session.OnSendComplete = [&receiver](std::uint32_t id, TNet_Send_Result r, std::uint32_t ms) {
    receiver.DXPlay_OnSendComplete(id, r, ms);
  };
  session.OnSessionLost = [&receiver] { receiver.DXPlay_OnSessionLost(); };
  session.OnRefusal = [&receiver](const std::string& r) { receiver.DXPlay_OnRefusal(r); };
  Tcpip_Provider_Chosen = false;
  return true;
}

// Outside event raising, this closes the session and frees it with its receiver; during it, only
// the close happens now.
bool TCPIP_Funcs_Stop_DirectPlay() {
  Tcpip_End_Transfer();
  // The session's own Process_Events is on the call stack here, so freeing the session or the
  // receiver would destroy objects still in use.
  if (Tcpip_Raising_Events) {
    if (Tcpip_Session) Tcpip_Session->Close();
    Tcpip_Stop_Pending = true;
    return true;
  }
  if (Tcpip_Session) {
    Tcpip_Session->Close();
    // Gives events left queued by the close a chance to reach the receiver while it still exists.
    Tcpip_Session->Process_Events();
  }
  // The session goes before the receiver because its handlers refer to the receiver.
  Tcpip_Session.reset();
  DXPlay_Event_Receiver.reset();
  Tcpip_Provider_Chosen = false;
  return true;
}

TNet_Session* TCPIP_Funcs_Session() {
  return Tcpip_Session.get();
}

bool TCPIP_Funcs_Set_Connection(bool skip_session_list) {
  if (!Tcpip_Session) return false;
  // A change of connection ends the session that is open.
  if (Tcpip_Session->Is_Open()) Tcpip_Session->Close();
  // Without game options the kind is 0, which matches no provider.
  const std::uint8_t kind = Game_Options ? Game_Options->f_network_connection : 0;
  Tcpip_Provider_Chosen = kind == Tcpip_Provider_Kind_TCPIP;
  if (!Tcpip_Provider_Chosen) return false;
  // The provider stays chosen from here on, even if the lookup below returns false.
  if (skip_session_list) return true;
  const std::string& host = TCPIP_Session_Information->Host_Address;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // The lookup only tests that the name resolves to an IPv4 address; its result is thrown away,
  // and hosting and joining pass on the address text itself.
  if (host.empty() || ::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return false;
  ::freeaddrinfo(found);
  return true;
}

// Guards the casts to uint16_t below, where 65536 would otherwise wrap to 0.
static bool Tcpip_Port_Fits(std::int32_t port) {
  return port >= 0 && port <= 65535;
}

// Needs a started session, a chosen provider and the session information. Port 0 is passed on
// here, whereas joining refuses it.
bool TCPIP_Funcs_Host_Session() {
  if (!Tcpip_Session || !Tcpip_Provider_Chosen || !TCPIP_Session_Information) return false;
  const TTCPIP_Session_Information& info = *TCPIP_Session_Information;
  if (!Tcpip_Port_Fits(info.Host_Port)) return false;
  return Tcpip_Session->Host(Tcpip_Session_Name, Tcpip_Host_Player_Name, info.Host_Address,
                             std::uint16_t(info.Host_Port));
}

bool TCPIP_Funcs_Join_Session(const std::string& player_name) {
  if (!Tcpip_Session || !Tcpip_Provider_Chosen || !TCPIP_Session_Information) return false;
  const TTCPIP_Session_Information& info = *TCPIP_Session_Information;
  // A host cannot be reached at port 0, so joining needs a real one.
  if (!Tcpip_Port_Fits(info.Host_Port) || info.Host_Port == 0) return false;
  return Tcpip_Session->Join(Tcpip_Session_Name, player_name, info.Host_Address,
                             std::uint16_t(info.Host_Port));
}

std::uint32_t TCPIP_Funcs_Get_Local_DP_Id() {
  // 0 stands for no open session.
  return Tcpip_Session && Tcpip_Session->Is_Open() ? Tcpip_Session->Local_Id() : 0;
}

// The two lists run in parallel: the name at an index belongs to the kind at the same index.
void TCPIP_Funcs_Get_Service_Providers(TbyteList& kinds, std::vector<std::string>& names) {
  kinds.Clear();
  names.clear();
  kinds.Add(Tcpip_Provider_Kind_TCPIP);
  names.push_back(Main_Strings_Text(Sec::TCPIPFunctions, Tcpip_Provider_Name_Entry));
}

bool TCPIP_Funcs_Get_Modem_Names(std::vector<std::string>& names) {
  names.clear();
  return false;
}

void TCPIP_Funcs_Get_Local_Addresses(std::vector<std::string>& addresses) {
  addresses.clear();
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return;
  // The limit counts addresses collected, not interfaces looked at, so skipped entries use none of
  // it.
  for (const ifaddrs* at = list; at != nullptr && addresses.size() < 11; at = at->ifa_next) {
    // An interface without an address has a null pointer here, so that test must come before the
    // family is read.
    if (at->ifa_addr == nullptr || at->ifa_addr->sa_family != AF_INET) continue;
    if (!(at->ifa_flags & IFF_UP) || (at->ifa_flags & IFF_LOOPBACK)) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(at->ifa_addr);
    if (::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) addresses.push_back(text);
  }
  ::freeifaddrs(list);
}

void TCPIP_Funcs_Process_Events() {
  // A handler that calls this again returns at once, so events are never raised within events.
  if (!Tcpip_Session || Tcpip_Raising_Events) return;
  Tcpip_Raising_Events = true;
  Tcpip_Session->Process_Events();
  // Must be false before the stop below, which would otherwise only postpone itself again.
  Tcpip_Raising_Events = false;
  if (!Tcpip_Stop_Pending) return;
  Tcpip_Stop_Pending = false;
  TCPIP_Funcs_Stop_DirectPlay();
}

// ---- Sending ----

bool TCPIP_Funcs_Send_Message(std::uint32_t message_id, std::int32_t to_port,
                              const std::string& to_address, std::uint32_t to_dp_id,
                              const std::string& line_1, const std::string& line_2,
                              const std::string& line_3, std::int32_t from_port,
                              const std::string& from_address, std::uint8_t from_player) {
  return Tcpip_Send_Record("TCPIP_Funcs_Send_Message", false, message_id, to_port, to_address,
                           to_dp_id, {line_1, line_2, line_3}, from_port, from_address,
                           from_player);
}

bool TCPIP_Funcs_Send_Big_Chat_Message(std::uint32_t message_id, std::int32_t to_port,
                                       const std::string& to_address, std::uint32_t to_dp_id,
                                       const std::string& line_1, const std::string& line_2,
                                       const std::string& line_3, std::int32_t from_port,
                                       const std::string& from_address, std::uint8_t from_player) {
  return Tcpip_Send_Record("TCPIP_Funcs_Send_Big_Chat_Message", true, message_id, to_port,
                           to_address, to_dp_id, {line_1, line_2, line_3}, from_port, from_address,
                           from_player);
}

// Sends the line as the third text of the message, with the first two empty and the host as player
// 0.
void TCPIP_Funcs_Host_Send_Chat_Message(const std::string& line) {
  if (TCPIP_Network_Log_On()) {
    TCPIP_Log("TCPIP_Funcs_Host_Send_Chat_Message");
    Tcpip_Field("  Message: ", line);
  }
  if (!TCPIP_Session_Information) return;
  const TTCPIP_Session_Information& info = *TCPIP_Session_Information;
  // Player slots count from 1; one with an empty address has nobody to send to and is passed over.
  for (std::int32_t slot = 1; slot <= info.Player_Count(); ++slot) {
    const TTCPIP_Player_Info& player = info.Player(slot);
    if (player.Address.empty()) continue;
    TCPIP_Funcs_Send_Message(Host_Chat_Message, player.Port, player.Address, player.DP_Id, "", "",
                             line, info.Host_Port, info.Host_Address, 0);
  }
}

// Only prepares the transfer; no byte leaves before the chunk clock runs. False means just that
// another file is still going out.
bool TCPIP_Funcs_Send_File(std::uint32_t message_id, std::int32_t to_port,
                           const std::string& to_address, std::int32_t to_player,
                           std::uint32_t to_dp_id, const std::string& file_path,
                           std::int32_t file_number, std::int32_t from_port,
                           const std::string& from_address, std::uint8_t from_player) {
  const bool log = TCPIP_Network_Log_On();
  if (log) {
    TCPIP_Log("TCPIP_Funcs_Send_File");
    Tcpip_Field("  msg_id:          ", TCPIP_Funcs_Get_Message_Name(message_id));
    Tcpip_Field("  to_port_num:     ", to_port);
    Tcpip_Field("  to_addr:         ", to_address);
    Tcpip_Field("  to_plr_id:       ", to_player);
    Tcpip_Field("  to_plr_dp_id:    ", to_dp_id);
    Tcpip_Field("  file_path:       ", file_path);
    Tcpip_Field("  file_unique_id:  ", file_number);
    Tcpip_Field("  from_port_num:   ", from_port);
    Tcpip_Field("  from_addr:       ", from_address);
    Tcpip_Field("  from_plr_id:     ", from_player);
  }
  TTcpip_Transfer& t = Tcpip_Transfer;
  if (t.Busy) return false;
  // Replaces the whole state, with Busy false until the file has proved usable.
  t = TTcpip_Transfer{false,     message_id,  to_port,   to_address,   to_player,  to_dp_id,
                      file_path, file_number, from_port, from_address, from_player};
  std::FILE* file =
      Game_Files::Open_Regular_Stream(Game_Files::Real_Path(file_path), O_RDONLY, "rb");
  struct stat about {};
  // The chunk count travels in 16 bits. The largest size that passes is 131,069,999 bytes, which
  // makes 65,535 chunks.
  const bool fits = file && ::fstat(::fileno(file), &about) == 0 &&
                    about.st_size / std::int64_t(TCPIP_Chunk_Data_Size) < 65535;
  // The stream is closed here because the transfer has not taken it over yet; Busy stays false, so
  // the chunk clock has nothing to do.
  if (!fits) {
    if (file) std::fclose(file);
    if (log) {
      TCPIP_Log("TCPIP_Funcs_Send_File");
      TCPIP_Log("  ERROR: Not such file " + file_path);
    }
    return true;
  }
  t.File = file;
  t.File_Size = t.Bytes_Left = about.st_size;
  // Adding 1 guarantees a last chunk that is less than full, as the receiver demands: 4,500 bytes
  // make 3 chunks, 4,000 also make 3 with an empty last one, and an empty file makes 1.
  t.Chunk_Count = std::int32_t(about.st_size / std::int64_t(TCPIP_Chunk_Data_Size) + 1);
  t.Chunks_Sent = 0;
  // The first chunk waits a full countdown too.
  t.Countdown = Tcpip_Settings.Countdown_Ms;
  t.Busy = true;
  return true;
}

bool TCPIP_Funcs_Is_Sending_File() {
  return Tcpip_Transfer.Busy;
}

// Counts the time down and, when it has run out, sends a batch of chunks.
void TCPIP_Funcs_File_Chunk_Timer(double elapsed_ms) {
  if (!Tcpip_Transfer.Busy) return;
  Tcpip_Transfer.Countdown -= elapsed_ms;
  // With a countdown of 100 and steps of 40 ms it goes 60, 20, -20, and the third step sends.
  if (Tcpip_Transfer.Countdown > 0) return;
  // Busy is tested each round because a chunk can end the transfer, by being the last or by
  // failing. A full queue ends the batch early, and the remaining chunks wait for a later one.
  for (int n = 0; n < Tcpip_Settings.Chunks_Per_Step && Tcpip_Transfer.Busy && Tcpip_Chunk_Fits();
       ++n)
    Tcpip_Send_Next_File_Chunk();
  // Restarts from the full value, so time overshot is not carried over: after -20 the next wait is
  // 100 again, not 80.
  Tcpip_Transfer.Countdown = Tcpip_Settings.Countdown_Ms;
}

// ---- Temporary files ----

void TCPIP_Funcs_Clear_Temp_Transfer_Files() {
  if (!Path_Settings) return;
  const std::string folder = Path_Settings->Get_Temp_Folder();
  for (const std::string& name :
       Game_Files::List_Folder(folder, "*.*", Game_Files::Entry_Kind::Any, 5000)) {
    if (name == "." || name == "..") continue;
    // The text may stand anywhere in the name, so "a.dat.old" is deleted as well. The path is a
    // plain joining of the two strings, so the folder must end with its separator.
    if (name.find(".dat") != std::string::npos || name.find(".emp") != std::string::npos)
      Game_Files::Delete_File(folder + name);
  }
}
