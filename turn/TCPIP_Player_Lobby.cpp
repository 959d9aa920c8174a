// A player's lobby: modes, the connection settings, joining with the wait
// and the proof, the files that come in and go out, and chat.
#include "turn/TCPIP_Player_Lobby.h"

#include <algorithm>

#include "core/Global_Formats.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "empire/EmpireList.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"
#include "turn/TCPIP_Functions.h"
#include "turn/TCPIP_Join_Proof.h"
#include "turn/TCPIP_Lobby_Screen.h"
#include "turn/TCPIP_Records.h"
#include "turn/TCPIP_SessionInfo.h"

namespace {

const std::string& Player_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_TCPIP_Player, entry);
}
const std::string& Player_Host_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_TCPIP_Host, entry);
}

// Makes the session information on first use, so callers may use the reference without a test.
// Mode() looks at the pointer itself and creates nothing.
TTCPIP_Session_Information& Player_Info() {
  if (!TCPIP_Session_Information)
    TCPIP_Session_Information = std::make_unique<TTCPIP_Session_Information>();
  return *TCPIP_Session_Information;
}

// A decimal number of at most six digits; -1 otherwise.
std::int32_t Player_Number_Of(const std::string& text) {
  // Six digits at most keep the sum below from overflowing. "2048" gives 2048, while "-5", "12a"
  // and an empty text give -1.
  if (text.empty() || text.size() > 6) return -1;
  std::int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// A save name the host gives is a bare file name or it is refused.
bool Player_Bare_Name_Fits(const std::string& name) {
  return !name.empty() && name.find_first_of("\\/:") == std::string::npos &&
         Game_Files::Is_Safe_Relative_Path(name);
}

// Cuts after the last separator of either kind, so "saves\Duel" and "saves/Duel" both give "Duel".
std::string Player_File_Name_Part(const std::string& path) {
  const std::size_t cut = path.find_last_of("\\/");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The set-up and current empire files, whole paths in the temp folder.
std::string Player_Setup_File() {
  return Path_Settings ? Path_Settings->Get_Game_Setup_File() : std::string();
}

std::string Player_Empire_File() {
  return Path_Settings ? Path_Settings->Get_Current_Empire_File() : std::string();
}

}  // namespace

TTCPIP_Player_Lobby::TTCPIP_Player_Lobby(TTCPIP_Lobby_Screen& screen) : m_screen(screen) {}

// The row is the mode, 0 to 10; a mode outside that range has no buttons. Both tables are static,
// so the returned reference stays valid.
const std::vector<int>& TTCPIP_Player_Lobby::Mode_Buttons(int mode) {
  static const std::vector<std::vector<int>> buttons = {{20},
                                                        {8, 14, 15, 16, 17, 18, 20},
                                                        {8, 14, 15, 16, 17, 18, 20},
                                                        {8, 20},
                                                        {20},
                                                        {20},
                                                        {9, 20},
                                                        {20},
                                                        {20},
                                                        {10, 20},
                                                        {20}};
  static const std::vector<int> none;
  return mode >= 0 && mode <= 10 ? buttons[std::size_t(mode)] : none;
}

std::int32_t TTCPIP_Player_Lobby::Mode() const {
  return TCPIP_Session_Information ? TCPIP_Session_Information->Player_Lobby_Mode : 0;
}

bool TTCPIP_Player_Lobby::Button_Enabled(int button) const {
  const std::vector<int>& on = Mode_Buttons(Mode());
  return std::find(on.begin(), on.end(), button) != on.end();
}

std::string TTCPIP_Player_Lobby::Player_Name() const {
  return Player_Info().Local_Player_Name;
}

std::string TTCPIP_Player_Lobby::Bare_Save_Name() {
  return Player_File_Name_Part(Game_Options ? Game_Options->f_save_name : "");
}

// Empty when there are no options or the name does not fit. m_Play_Turn and m_File both test for
// that before they use the path.
std::string TTCPIP_Player_Lobby::Game_File_Path() {
  const std::string bare = Bare_Save_Name();
  if (!Game_Options || !Player_Bare_Name_Fits(bare)) return {};
  return Game_Options->Get_Save_Folder() + bare + TPath_Settings::Get_Game_File_Extension();
}

// ---- Modes ----

void TTCPIP_Player_Lobby::m_Set_Mode(std::int32_t mode) {
  // Leaving mode 9 lets the next turn ring again. A second game file arriving in mode 9 sets the
  // same mode, keeps the flag and stays silent.
  if (Mode() == 9 && mode != 9) m_chime = false;
  // Cleared on each change and set again only by mode 8, so files that arrive in another mode
  // leave the status text alone.
  m_waiting_for_turn = false;
  m_waiting_path.clear();
  // Stored before the switch sends anything, so a handler that runs as a result already sees the
  // new mode.
  Player_Info().Player_Lobby_Mode = mode;
  // The status texts are entries 7 to 17, one for each mode: mode 3 shows entry 10.
  m_status = Player_Text(7 + std::clamp(mode, 0, 10));
  if (TCPIP_Network_Log_On()) {
    TCPIP_Log("TDC_Dlg_TCPIP_Player.Set_New_Mode");
    TCPIP_Log("  New Mode:    " + m_status);
  }
  const TTCPIP_Session_Information& info = Player_Info();
  switch (mode) {
    case 3:
      // A returning player has no number until the host gives it again.
      Player_Info().Local_Player_Number = 0;
      // The final 0 addresses the host. The name, address and port travel as the three lines.
      m_Send(Connect_To_Host, info.Local_Player_Name, info.Local_Address,
             std::to_string(info.Local_Port), 0);
      // Any host message handled by m_Host_Message ends this wait; otherwise Timer ends it and
      // goes back to mode 2.
      m_Start_Wait();
      break;
    // Entering the mode is what sends the empire, so the file must already be written.
    // OnFileSendComplete then moves on to mode 8.
    case 7:
      m_Send_File(Empire_File, Player_Empire_File());
      break;
    case 8:
      m_waiting_for_turn = true;
      // Built from the save name as it is now, which is why m_Host_Message takes the host's name
      // before it sets mode 8.
      m_waiting_path = Game_File_Path();
      break;
    case 9:
      m_screen.Raise_Window();
      if (!m_chime) m_screen.Play_Sound(28);
      m_chime = true;
      break;
    // Sends the orders of the turn just played, from the file named after the game and this
    // player's number. OnFileSendComplete then goes back to waiting in mode 8.
    case 10: {
      const std::string bare = Bare_Save_Name();
      if (Game_Options && Player_Bare_Name_Fits(bare))
        m_Send_File(Player_Order_File,
                    Game_Options->Get_Save_Folder() +
                        TPath_Settings::Get_Player_File_Name(bare, info.Local_Player_Number));
      break;
    }
    default:
      break;
  }
  m_screen.Lobby_Changed();
}

// ---- Opening and closing ----

// The machine options (with the recent names and addresses) are the ones
// in memory: reading them again would choose the user folder anew.
void TTCPIP_Player_Lobby::Open() {
  m_Stop_Wait();
  TTCPIP_Session_Information& info = Player_Info();
  // Only an empty address brings in the defaults, so an address and port typed earlier survive
  // when the lobby is opened again. The first address found on this machine is used.
  if (info.Local_Address.empty()) {
    info.Local_Port = TTCPIP_Session_Information::Default_Local_Port;
    std::vector<std::string> addresses;
    TCPIP_Funcs_Get_Local_Addresses(addresses);
    if (!addresses.empty()) info.Local_Address = addresses.front();
  }
  m_Update_Connection_Texts();
  TCPIP_Funcs_Clear_Temp_Transfer_Files();
  // A session kept alive while a turn was played counts as started, so Start_Connection need not
  // run again for it.
  m_started = TCPIP_Funcs_Session() != nullptr;
  // Playing a turn closes the window with the mode still 9, so a lobby opened in that mode goes on
  // to send the orders.
  if (Mode() == 9) m_Set_Mode(10);
}

// The mode becomes 2 whether or not the start succeeded; m_Connect tests m_started before it does
// anything.
void TTCPIP_Player_Lobby::Start_Connection() {
  m_started = TCPIP_Funcs_Start_DirectPlay();
  m_Set_Mode(2);
}

void TTCPIP_Player_Lobby::Close() {
  if (Machine_Options) Machine_Options->Save();
  // Result 1 means the player is off to play a turn, so the host is not told of a departure and
  // the session stays open. With result 2 the message goes out first and the session is stopped
  // after it.
  if (m_result != 1 && !Player_Info().Local_Player_Name.empty()) {
    const TTCPIP_Session_Information& info = Player_Info();
    m_Send(Quit_Message, info.Local_Player_Name, info.Local_Address, "", 0);
  }
  if (m_result == 2) TCPIP_Funcs_Stop_DirectPlay();
}

void TTCPIP_Player_Lobby::m_Update_Connection_Texts() {
  const TTCPIP_Session_Information& info = Player_Info();
  m_own_connection =
      info.Local_Address + " " +
      Replace_Placeholder(Player_Text(49), Player_Text(50), std::to_string(info.Local_Port));
  m_host_connection =
      info.Host_Address + " " +
      Replace_Placeholder(Player_Text(49), Player_Text(50), std::to_string(info.Host_Port));
  m_screen.Lobby_Changed();
}

// ---- Buttons ----

void TTCPIP_Player_Lobby::Press_Button(int button) {
  // The mode's button table guards the actions themselves too: m_Play_Turn, for one, is reached
  // from here only in mode 9.
  if (!Button_Enabled(button)) return;
  const TTCPIP_Session_Information& info = Player_Info();
  std::vector<std::string> recent;
  // Entry 0 and blank entries are left out: a list of "", "Ann", "", "Bob" offers Ann and Bob.
  auto recent_of = [&recent](const auto& list) {
    for (std::size_t n = 1; n < list.size(); ++n)
      if (!list[n].empty()) recent.push_back(list[n]);
  };
  // The first argument of each input and list below is the number that comes back to
  // Input_Answered, so the two switches must agree.
  switch (button) {
    case 8:
      return m_Connect();
    case 9:
      return m_Set_Up_Empire();
    case 10:
      return m_Play_Turn();
    case 14:
      if (Machine_Options) recent_of(Machine_Options->Recent_Texts_2);
      return m_screen.Open_List_Edit(2, Player_Text(28), Player_Text(30), Player_Text(51), recent,
                                     info.Local_Player_Name);
    case 15:
      return m_screen.Ask_Input(3, Player_Text(31), Player_Text(32), Player_Text(33),
                                info.Local_Address, false);
    case 16:
      return m_screen.Ask_Input(4, Player_Text(34), Player_Text(35), Player_Text(36),
                                std::to_string(info.Local_Port), false);
    case 17:
      if (Machine_Options) recent_of(Machine_Options->Recent_Texts_1);
      return m_screen.Open_List_Edit(5, Player_Text(37), Player_Text(39), Player_Text(52), recent,
                                     info.Host_Address);
    case 18:
      return m_screen.Ask_Input(6, Player_Text(40), Player_Text(41), Player_Text(42),
                                std::to_string(info.Host_Port), false);
    case 20:
      return m_screen.Ask_Question(1, Player_Text(26), Player_Text(27));
    default:
      return;
  }
}

void TTCPIP_Player_Lobby::m_Connect() {
  if (!m_started) return;
  const TTCPIP_Session_Information& info = Player_Info();
  // Each entry is the number of a title, with its text in the entry after it: a missing name shows
  // 53 and 54. Only the first failing check is reported.
  const struct {
    bool fails;
    int title;
  } checks[] = {{info.Local_Player_Name.empty(), 53},
                {info.Local_Address.empty(), 55},
                {info.Host_Address.empty(), 57},
                {info.Local_Port == 0, 59},
                {info.Host_Port == 0, 61}};
  for (const auto& check : checks)
    if (check.fails)
      return m_screen.Show_Message(Player_Text(check.title), Player_Text(check.title + 1));
  if (!TCPIP_Funcs_Set_Connection(false))
    return m_screen.Show_Message(Player_Text(70), Player_Text(71));
  // Kept before the join is tried, so the address and name are offered again even when joining
  // fails.
  if (Machine_Options) {
    Machine_Options->Add_Recent_Text_1(info.Host_Address);
    Machine_Options->Add_Recent_Text_2(info.Local_Player_Name);
  }
  if (!TCPIP_Funcs_Join_Session(info.Local_Player_Name))
    return m_screen.Show_Message(Player_Text(72), Player_Text(73));
  // Comes last because entering mode 3 sends the connect message at once, which needs the session
  // just joined.
  m_Set_Mode(3);
}

void TTCPIP_Player_Lobby::m_Set_Up_Empire() {
  // The file is read on each press, even while the set-up window is open, but the window itself is
  // opened only once.
  m_screen.Read_Game_Setup_File(Player_Setup_File());
  if (m_setup_open) return;
  // Keeps the result rather than plain true, so after a failed opening the button can try again.
  m_setup_open = m_screen.Open_Game_Setup(false);
}

void TTCPIP_Player_Lobby::Game_Setup_Closed(bool ok) {
  m_setup_open = false;
  // The mode can change while the window is open, for instance to 0 when the host quits. The
  // empire is then neither written nor sent.
  if (!ok || Mode() != 6) return;
  // Must succeed before mode 7, which sends this very file.
  if (!m_screen.Write_Current_Empire_File(Player_Empire_File())) return;
  m_Set_Mode(7);
}

void TTCPIP_Player_Lobby::m_Play_Turn() {
  const std::string path = Game_File_Path();
  if (path.empty() || !m_screen.Load_Game(path))
    return m_screen.Show_Message(Player_Text(68), Player_Text(69) + " " + path);
  // Looked up after the load, so that the password asked for is the one in the game just loaded.
  // Without an empire or a password the turn begins at once.
  const TEmpire* empire =
      Empire_List ? Empire_List->Get_Empire(Player_Info().Local_Player_Number) : nullptr;
  if (empire && empire->Has_Password())
    return m_screen.Ask_Input(7, Player_Host_Text(90),
                              Replace_Placeholder(Player_Host_Text(91), Player_Host_Text(92),
                                                  empire->Get_Empire_Full_Name()),
                              Player_Host_Text(93), "", true);
  m_Player_Plays_Turn();
}

void TTCPIP_Player_Lobby::m_Player_Plays_Turn() {
  if (Game_Options) Game_Options->f_network_role = 3;
  m_screen.Begin_Empire_Turn(Player_Info().Local_Player_Number);
  // Set before the window closes, because Close reads it to decide whether the host is told that
  // the player has left.
  m_result = 1;
  m_screen.Close_Window(1);
}

void TTCPIP_Player_Lobby::Question_Answered(int question, bool yes) {
  if (question != 1 || !yes) return;
  // Result 2 makes Close send the quit message and then stop the session.
  m_result = 2;
  m_screen.Close_Window(2);
}

void TTCPIP_Player_Lobby::Input_Answered(int input, bool ok, const std::string& text) {
  if (!ok) return;
  TTCPIP_Session_Information& info = Player_Info();
  const std::string trimmed = TCPIP_Trim_Line(text);
  // Anything that is not a number becomes port 0, which m_Connect refuses with a message; 70000
  // becomes 65535.
  auto port = [&trimmed] { return std::clamp(Player_Number_Of(trimmed), 0, 65535); };
  switch (input) {
    case 2:
      // Names and addresses are taken trimmed, while the password in case 7 is compared with the
      // untrimmed text.
      info.Local_Player_Name = trimmed;
      break;
    case 3:
      info.Local_Address = trimmed;
      break;
    case 4:
      info.Local_Port = port();
      break;
    case 5:
      info.Host_Address = trimmed;
      break;
    case 6:
      info.Host_Port = port();
      break;
    case 7: {
      // Checked here against the empire's stored hash, exactly as typed;
      // the password never travels.
      const TEmpire* empire =
          Empire_List ? Empire_List->Get_Empire(info.Local_Player_Number) : nullptr;
      if (empire && empire->Password_Matches(text)) return m_Player_Plays_Turn();
      m_screen.Show_Message(Player_Host_Text(94), Player_Host_Text(95));
      break;
    }
    default:
      return;
  }
  m_Update_Connection_Texts();
}

void TTCPIP_Player_Lobby::Send_Chat_Message(const std::string& text) {
  const TTCPIP_Session_Information& info = Player_Info();
  const std::string line = info.Local_Player_Name + " - " + text;
  // The limit applies to the whole line, the name and " - " included: "hi" from Ann counts as 8
  // characters. A longer line goes out as a big chat message instead.
  if (line.size() <= Short_Chat_Length) {
    m_Send(Chat_Message, info.Local_Player_Name, info.Local_Address, line, 0);
  } else {
    const TNet_Session* session = TCPIP_Funcs_Session();
    TCPIP_Funcs_Send_Big_Chat_Message(
        Big_Chat_Message, info.Host_Port, info.Host_Address,
        session ? session->Host_Id() : info.Host_DP_Id, info.Local_Player_Name, info.Local_Address,
        line, info.Local_Port, info.Local_Address, info.Local_Player_Number);
  }
  // The line is not added to the received lines here; this lobby adds those when a
  // Host_Chat_Message comes in.
  m_screen.Play_Sound(12);
  m_screen.Lobby_Changed();
}

// ---- The connect wait ----

void TTCPIP_Player_Lobby::m_Start_Wait() {
  // The clock starts again from zero, so pressing connect a second time in mode 3 gives the full
  // wait once more.
  m_wait = true;
  m_wait_clock = 0;
}

void TTCPIP_Player_Lobby::m_Stop_Wait() {
  m_wait = false;
  m_wait_clock = 0;
}

void TTCPIP_Player_Lobby::Timer(double elapsed_ms) {
  if (!m_wait) return;
  // A negative step counts as zero, so the wait never runs backwards.
  m_wait_clock += std::max(0.0, elapsed_ms);
  if (m_wait_clock <= Connect_Wait_Ms) return;
  // Stopped before the message is shown, so a timer call arriving meanwhile cannot report the same
  // wait twice. Mode 2 then lets the player change the settings and try again.
  m_Stop_Wait();
  m_screen.Show_Message(Player_Text(82), Player_Text(83));
  m_Set_Mode(2);
}

// ---- Sending ----

void TTCPIP_Player_Lobby::m_Send(std::uint32_t message_id, const std::string& line_1,
                                 const std::string& line_2, const std::string& line_3,
                                 std::uint32_t to) {
  const TTCPIP_Session_Information& info = Player_Info();
  const TNet_Session* session = TCPIP_Funcs_Session();
  // Zero stands for the host: the id of the live session if there is one, otherwise the id noted
  // when the host accepted this player. If that is zero too, nothing is sent.
  if (to == 0) to = session ? session->Host_Id() : info.Host_DP_Id;
  if (to == 0) return;
  if (TCPIP_Network_Log_On()) {
    TCPIP_Log("TDC_Dlg_TCPIP_Player.m_Send_Message");
    TCPIP_Log("  msg_id:           " + TCPIP_Funcs_Get_Message_Name(message_id));
  }
  TCPIP_Funcs_Send_Message(message_id, info.Host_Port, info.Host_Address, to, line_1, line_2,
                           line_3, info.Local_Port, info.Local_Address, info.Local_Player_Number);
}

void TTCPIP_Player_Lobby::m_Send_File(std::uint32_t message_id, const std::string& path) {
  TTCPIP_Session_Information& info = Player_Info();
  const TNet_Session* session = TCPIP_Funcs_Session();
  if (TCPIP_Network_Log_On()) {
    TCPIP_Log("Player File Sent:");
    TCPIP_Log("  File:   " + path);
  }
  // Raised before the send, so consecutive files from this player carry different numbers.
  ++info.File_Counter;
  TCPIP_Funcs_Send_File(message_id, info.Host_Port, info.Host_Address, 0,
                        session ? session->Host_Id() : info.Host_DP_Id, path, info.File_Counter,
                        info.Local_Port, info.Local_Address, info.Local_Player_Number);
}

void TTCPIP_Player_Lobby::OnFileSendComplete(std::uint32_t message_id, std::int32_t /*player*/) {
  if (TCPIP_Network_Log_On()) TCPIP_Log("TDC_Dlg_TCPIP_Player.OnFileSendComplete");
  // Both the empire from mode 7 and the orders from mode 10 lead to waiting for the next turn.
  if (message_id == Empire_File || message_id == Player_Order_File) m_Set_Mode(8);
}

// ---- Incoming ----

void TTCPIP_Player_Lobby::OnMessage(std::uint32_t message_id, std::int32_t /*player_number*/,
                                    std::uint32_t sender_dp_id, const std::string& line_1,
                                    const std::string& line_2, const std::string& line_3,
                                    const std::string& file_path) {
  if (TCPIP_Network_Log_On())
    TCPIP_Log("TDC_Dlg_TCPIP_Player.OnMessage - " + TCPIP_Funcs_Get_Message_Name(message_id));
  const TNet_Session* session = TCPIP_Funcs_Session();
  // Only the host speaks to a player's lobby.
  if (session && sender_dp_id != session->Host_Id()) return;
  // A range test that relies on the order of the message numbers: a number placed between these
  // two is treated as a host message and ends the connect wait.
  if (message_id >= Player_Connected && message_id <= Host_Quit) {
    m_Stop_Wait();
    return m_Host_Message(message_id, sender_dp_id, line_1, line_2, line_3);
  }
  if (message_id == Join_Token) {
    // The token comes in two lines that are joined here, and the third line is the game's key. A
    // key or token of the wrong form is not stored.
    TCPIP_Keep_Player_Token(line_3, line_1 + line_2);
    return;
  }
  if (message_id == Join_Challenge) {
    // The third line names the game whose token is wanted. Without a kept token the answer is
    // empty and nothing is sent, and the connect wait runs on until Timer ends it.
    const std::string answer = TCPIP_Proof_Answer(line_1, TCPIP_Read_Player_Token(line_3));
    if (!answer.empty())
      m_Send(Join_Proof, answer.substr(0, 32), answer.substr(32), "", sender_dp_id);
    return;
  }
  if (message_id >= Empire_File && message_id <= Player_Order_File && !file_path.empty())
    m_File(message_id, file_path);
}

// The name later becomes part of file paths, so one that does not fit is refused and the earlier
// name stays.
bool TTCPIP_Player_Lobby::m_Take_Save_Name(const std::string& name) {
  if (!Player_Bare_Name_Fits(name) || !Game_Options) return false;
  Game_Options->f_save_name = name;
  return true;
}

void TTCPIP_Player_Lobby::m_Host_Message(std::uint32_t message_id, std::uint32_t sender,
                                         const std::string& line_1, const std::string& line_2,
                                         const std::string& line_3) {
  TTCPIP_Session_Information& info = Player_Info();
  // Not a number gives -1. Only the cases that use the number test it, as the others may carry
  // anything in this line.
  const std::int32_t number = Player_Number_Of(line_1);
  switch (message_id) {
    case Player_Connected:
    case Player_Rejoined:
      // The number is kept in one byte, so a larger one must be refused: 300 would otherwise turn
      // into 44.
      if (number < 1 || number > 255) return;
      // Tested before anything is stored, so a refused name leaves the number and mode untouched.
      // An empty name on rejoining keeps the current one.
      if (message_id == Player_Rejoined && !line_3.empty() && !m_Take_Save_Name(line_3)) return;
      info.Local_Player_Number = std::uint8_t(number);
      info.Host_DP_Id = sender;
      // A new player waits in mode 4 for the set-up file, while a returning one goes straight to
      // waiting for a turn.
      return m_Set_Mode(message_id == Player_Connected ? 4 : 8);
    case All_Players_Connected:
      return m_Set_Mode(5);
    case All_Players_Connected_To_Game_In_Progress:
      // Here the save name is in the second line, not the third, and it may not be empty.
      if (number < 1 || number > 255 || !m_Take_Save_Name(line_2)) return;
      info.Local_Player_Number = std::uint8_t(number);
      return m_Set_Mode(8);
    case Host_Chat_Message:
      if (line_3.empty()) return;
      TCPIP_Add_Chat_Line(info.Received_Chat_Lines, line_3);
      m_screen.Play_Sound(4);
      m_screen.Lobby_Changed();
      return;
    case Player_Unknown_Name:
      // Back to the connection settings, where the name can be changed and the connect button
      // works.
      return m_Set_Mode(1);
    case Host_Quit:
      m_screen.Show_Message(Player_Host_Text(96), Player_Host_Text(97));
      // Mode 0 leaves only button 20, the one that asks about quitting.
      return m_Set_Mode(0);
    default:
      return;
  }
}

// Every file is whole when it arrives (the receiver passes only complete
// files of the size their chunks give) and is put in place by one rename.
void TTCPIP_Player_Lobby::m_File(std::uint32_t message_id, const std::string& file_path) {
  const std::int32_t mode = Mode();
  const std::string bare = Bare_Save_Name();
  const std::string folder = Game_Options ? Game_Options->Get_Save_Folder() : "";
  const std::int32_t number = Player_Info().Local_Player_Number;
  const bool turn_file = message_id >= Game_File && message_id <= Stats_File;
  // Turn files are taken only while waiting (8) or once the game file is in (9), so none replaces
  // a file while the orders go out in mode 10.
  if (turn_file && (mode < 8 || mode > 9 || !Player_Bare_Name_Fits(bare) || !Game_Options)) return;
  std::string target;
  switch (message_id) {
    case Game_Setup_File:
      // Mode 6 is included, so a set-up file sent again replaces the earlier one; from mode 7 on
      // the empire is on its way and the set-up stays as it was.
      if (mode < 4 || mode > 6) return;
      target = Player_Setup_File();
      break;
    case Game_File:
      target = Game_File_Path();
      break;
    case Combat_Log_File:
      target = folder + TPath_Settings::Get_Turn_Combat_File_Name(bare);
      break;
    case Movement_Log_File:
      target = folder + TPath_Settings::Get_Movement_Log_File_Name(bare);
      break;
    case Events_File:
      target = folder + TPath_Settings::Get_Player_Events_File_Name(bare, number);
      break;
    case Stats_File:
      target = Path_Settings
                   ? folder + Path_Settings->Get_Player_Stats_File_Name(bare, number, false)
                   : "";
      break;
    default:
      return;
  }
  // A failed copy ends here, so the mode does not change for a file that is not in place.
  if (target.empty() || !Game_Files::Copy_File(file_path, target, true)) return;
  if (message_id == Game_Setup_File) return m_Set_Mode(6);
  // The game file alone makes the turn playable. Logs that follow it are still copied, but mode 9
  // has ended the waiting, so they do not touch the status.
  if (message_id == Game_File) return m_Set_Mode(9);
  if (!m_waiting_for_turn) return;
  // While waiting, each log, events or stats file that comes in adds one dot to the status, as a
  // sign of progress.
  if (m_status.empty())
    m_status = m_waiting_path + " " + Player_Text(84);
  else
    m_status += ".";
  m_screen.Lobby_Changed();
}

// ---- Progress ----

void TTCPIP_Player_Lobby::OnFilePortionReceived(std::uint32_t message_id, std::int32_t chunk,
                                                std::int32_t chunk_count) {
  // Fills the message name, the chunk and the chunk count into the text one after another. The
  // result replaces the mode's status text until the next mode change.
  std::string text = Replace_Placeholder(Player_Text(74), Player_Text(75),
                                         TCPIP_Funcs_Get_Message_Name(message_id));
  text = Replace_Placeholder(text, Player_Text(76), std::to_string(chunk));
  m_status = Replace_Placeholder(text, Player_Text(77), std::to_string(chunk_count));
  m_screen.Lobby_Changed();
}

void TTCPIP_Player_Lobby::OnFilePortionSent(std::uint32_t message_id, std::int32_t /*player*/,
                                            std::int32_t chunk, std::int32_t chunk_count) {
  // The same for outgoing files, with entries 78 to 81 in place of 74 to 77.
  std::string text = Replace_Placeholder(Player_Text(78), Player_Text(79),
                                         TCPIP_Funcs_Get_Message_Name(message_id));
  text = Replace_Placeholder(text, Player_Text(80), std::to_string(chunk));
  m_status = Replace_Placeholder(text, Player_Text(81), std::to_string(chunk_count));
  m_screen.Lobby_Changed();
}

void TTCPIP_Player_Lobby::OnSessionLost() {
  if (TCPIP_Network_Log_On()) TCPIP_Log("TDC_Dlg_TCPIP_Player.OnSessionLost");
  // A wait left running would later show its own message and move the lobby from mode 0 to mode 2.
  m_Stop_Wait();
  m_screen.Show_Message(Player_Host_Text(96), Player_Host_Text(97));
  m_Set_Mode(0);
}
