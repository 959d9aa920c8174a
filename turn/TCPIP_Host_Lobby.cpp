// The host's lobby: modes, joining with proof, the file sequences, the
// empires and order files that come in, and the window's questions.
#include "turn/TCPIP_Host_Lobby.h"

#include <algorithm>

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "empire/EmpireList.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"
#include "turn/TCPIP_Functions.h"
#include "turn/TCPIP_Lobby_Screen.h"
#include "turn/TCPIP_Records.h"
#include "turn/TCPIP_SessionInfo.h"

namespace {

// The challenges waiting for an answer at most.
constexpr std::size_t Most_Pending_Rejoins = 64;

const std::string& Host_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_TCPIP_Host, entry);
}

// Creates the session record on first use, so callers here get a reference without testing for
// null. Mode() reads the pointer directly instead and leaves a missing record missing.
TTCPIP_Session_Information& Host_Info() {
  if (!TCPIP_Session_Information)
    TCPIP_Session_Information = std::make_unique<TTCPIP_Session_Information>();
  return *TCPIP_Session_Information;
}

// Compares byte by byte without regard to case, so "Bo" and "bO" are the same name. The length
// test must come first, because std::equal is given no end for b. The casts matter too: tolower is
// undefined for negative char values.
bool Host_Same_Name(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The file-name part of a path, without its extension when it has one.
std::string Host_Bare_Name(const std::string& path, bool drop_extension) {
  // Either slash ends the folder part, so a path written in both styles is still cut at the last
  // separator.
  const std::size_t cut = path.find_last_of("\\/");
  std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  const std::size_t dot = name.find_last_of('.');
  // Only the last extension goes: "a.b.gam" becomes "a.b". A dot in first place is kept, so ".gam"
  // does not shrink to an empty name.
  if (drop_extension && dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

// A file of zero bytes counts as absent. The same test decides whether a turn file is worth
// sending and whether an order file has come in.
bool Host_File_Present(const std::string& path) {
  return !path.empty() && Game_Files::File_Exists(path) && Game_Files::File_Size(path) > 0;
}

// Builds the path from the bare save name and refuses a name that fails the relative-path check.
// The empty result means "no path": Host_File_Present says no to it, and m_Order_File does not
// copy to it.
std::string Host_Order_File_Path(std::int32_t number) {
  const std::string bare = Host_Bare_Name(Game_Options ? Game_Options->f_save_name : "", false);
  if (!Game_Options || bare.empty() || !Game_Files::Is_Safe_Relative_Path(bare)) return {};
  return Game_Options->Get_Save_Folder() + TPath_Settings::Get_Player_File_Name(bare, number);
}

// Reads plain decimal digits; any other character, a sign or a space included, makes the whole
// result 0, as does empty text.
std::int32_t Host_Number(const std::string& text) {
  std::int32_t value = 0;
  for (char c : text) {
    // The bound is tested before the multiplication, so value is at most 100000 there and the
    // result at most 1000009, which cannot overflow. "70000" therefore comes back as 70000, and a
    // caller that needs a port range must clamp it.
    if (c < '0' || c > '9' || value > 100000) return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The session player numbered as the empire, or the empire numbered as the
// player: 1 to the count, so that numbers and files stay in step.
std::int32_t Host_Empire_Count() {
  // A missing list counts as no empires, which lets loops from 1 to this count use Empire_List
  // without a test of their own.
  return Empire_List ? Empire_List->Count() : 0;
}

}  // namespace

TTCPIP_Host_Lobby::TTCPIP_Host_Lobby(TTCPIP_Lobby_Screen& screen) : m_screen(screen) {}

// The list at index n holds the buttons offered in mode n. A mode outside 0 to 10 gets an empty
// list, so Button_Enabled then refuses all buttons, and a new mode needs both a row here and a
// wider range test.
const std::vector<int>& TTCPIP_Host_Lobby::Mode_Buttons(int mode) {
  static const std::vector<std::vector<int>> buttons = {
      {8, 17, 18, 20},          {8, 17, 18, 20},          {9, 12, 20},  {20},
      {12, 14, 15, 20},         {10, 11, 12, 14, 15, 20}, {14, 15, 20}, {14, 15, 20},
      {10, 12, 13, 14, 15, 20}, {10, 12, 13, 14, 15, 20}, {14, 15, 20}};
  static const std::vector<int> none;
  return mode >= 0 && mode <= 10 ? buttons[std::size_t(mode)] : none;
}

std::int32_t TTCPIP_Host_Lobby::Mode() const {
  return TCPIP_Session_Information ? TCPIP_Session_Information->Host_Lobby_Mode : 0;
}

// Buttons 14 and 15 switch between two views, and the one for the view already shown is off. In
// mode 4 with the chat view closed, 14 is on and 15 off; after 14 is pressed it is the other way
// round.
bool TTCPIP_Host_Lobby::Button_Enabled(int button) const {
  const std::vector<int>& on = Mode_Buttons(Mode());
  if (button == 14 && m_chat_view) return false;
  if (button == 15 && !m_chat_view && std::count(on.begin(), on.end(), 14)) return false;
  return std::find(on.begin(), on.end(), button) != on.end();
}

// ---- Modes ----

void TTCPIP_Host_Lobby::m_Set_Mode(std::int32_t mode) {
  // Leaving mode 9 rearms the sound. Setting 9 again while already in 9 stays silent, but a return
  // from 10 to 9 sounds again.
  if (Mode() == 9 && mode != 9) m_chime = false;
  Host_Info().Host_Lobby_Mode = mode;
  static const int status_texts[] = {11, 25, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  // The clamp guards only the table lookup; the mode itself is stored as given. Mode 4 shows text
  // 14 and mode 5 text 15.
  m_status = Host_Text(status_texts[std::clamp(mode, 0, 10)]);
  if (TCPIP_Network_Log_On()) {
    TCPIP_Log("TDC_Dlg_TCPIP_Host.Set_New_Host_Mode");
    TCPIP_Log("  New Mode:    " + m_status);
  }
  m_screen.Lobby_Changed();
  switch (mode) {
    case 3:
      m_Send_Setup_File();
      break;
    case 6:
      m_Generate_First_Turn();
      break;
    case 7:
      m_Send_Turn_Files();
      break;
    case 9:
      m_empires_chosen = true;
      m_screen.Raise_Window();
      if (!m_chime) m_screen.Play_Sound(28);
      m_chime = true;
      break;
    case 10:
      m_Generate_Turn();
      break;
    default:
      break;
  }
  m_screen.Lobby_Changed();
}

// ---- Opening and closing ----

void TTCPIP_Host_Lobby::Open() {
  TCPIP_Funcs_Start_DirectPlay();
  // Tokens are kept in a file named after the game, so players who joined before the window was
  // closed can still prove themselves afterwards.
  m_tokens.Load(TTCPIP_Host_Tokens::File_Of(m_Bare_Game_Name()));
  m_Update_Connection_Text();
  TCPIP_Funcs_Clear_Temp_Transfer_Files();
  m_empires_chosen = Mode() >= 9 || m_empires_chosen;
  // Setting the current mode again is not idle: it repeats the work of that mode. A window opened
  // in mode 7 sends the turn files, and one opened in mode 9 comes to the front.
  m_Set_Mode(Mode());
  if (Host_Empire_Count() == 0) return;
  // Opened again after the host's own turn, the window shows the game's date.
  m_date = m_screen.Game_Date_Text();
  m_Check_Order_Files();
}

// The session is reset before the default address is taken, since m_Take_Default_Address writes
// into the session record. The choice of galaxy is only kept here; m_Generate_First_Turn passes it
// on.
void TTCPIP_Host_Lobby::Start_New_Game(bool new_galaxy) {
  Host_Info().Reset();
  m_tokens.New_Game();
  m_Save_Tokens();
  m_Take_Default_Address();
  m_new_galaxy = new_galaxy;
  m_Set_Mode(1);
}

// Fills the session with the empires of a loaded game, under the same numbers but with no address
// and connection id 0. Sends pass over such players until m_Rejoined gives them a connection. The
// session is opened at once, without a press of button 8.
void TTCPIP_Host_Lobby::Host_Game_In_Progress() {
  m_in_progress = true;
  m_Take_Default_Address();
  TTCPIP_Session_Information& info = Host_Info();
  for (int n = 1; n <= Host_Empire_Count(); ++n) {
    const TEmpire* empire = Empire_List->Get_Empire(n);
    if (!empire) continue;
    info.Add_Player(n, empire->Get_Empire_Full_Name(),
                    empire->Computer_Controlled ? Host_Text(48) : empire->Player_Name, "", 0, "",
                    0);
  }
  // The save name keeps any dots of its own: "v1.2" gives "v1.2.gam". m_Advance_Turn_Files later
  // drops just the last extension and gets "v1.2" back, so the names it builds still match the
  // game.
  if (Game_Options)
    info.Game_File_Path =
        Game_Options->Get_Save_Folder() + Host_Bare_Name(Game_Options->f_save_name, false) + ".gam";
  m_screen.Lobby_Changed();
  m_Open_Session();
}

void TTCPIP_Host_Lobby::Close() {
  // Result 1 means the host has left to play a turn: players hear nothing and the connection stays
  // up for the window's return. Other results tell players with an address that the host quits,
  // and result 3 also stops DirectPlay, which must come after those messages are sent.
  if (m_result != 1 && TCPIP_Session_Information) {
    const TTCPIP_Session_Information& info = *TCPIP_Session_Information;
    for (std::int32_t slot = 1; slot <= info.Player_Count(); ++slot)
      if (!info.Player(slot).Address.empty())
        m_Send(Host_Quit, info.Player(slot).Player_Number, "", "", "");
  }
  if (m_result == 3) TCPIP_Funcs_Stop_DirectPlay();
}

void TTCPIP_Host_Lobby::m_Take_Default_Address() {
  TTCPIP_Session_Information& info = Host_Info();
  // The port is reset only together with a missing address, so an address and port the host has
  // entered are left alone.
  if (info.Host_Address.empty()) {
    info.Host_Port = TTCPIP_Session_Information::Default_Host_Port;
    std::vector<std::string> addresses;
    TCPIP_Funcs_Get_Local_Addresses(addresses);
    if (!addresses.empty()) info.Host_Address = addresses.front();
  }
  m_Update_Connection_Text();
}

void TTCPIP_Host_Lobby::m_Update_Connection_Text() {
  const TTCPIP_Session_Information& info = Host_Info();
  m_connection = info.Host_Address + " " +
                 Replace_Placeholder(Host_Text(39), Host_Text(40), std::to_string(info.Host_Port));
  m_screen.Lobby_Changed();
}

// Checks the address and port before touching the network, and sets mode 2 only when the session
// is up. After a failure the mode is unchanged, so from mode 0 or 1 the host can correct the entry
// and press the button again. Old challenges are dropped because they belong to earlier
// connections.
void TTCPIP_Host_Lobby::m_Open_Session() {
  const TTCPIP_Session_Information& info = Host_Info();
  if (info.Host_Address.empty()) return m_screen.Show_Message(Host_Text(41), Host_Text(42));
  if (info.Host_Port == 0) return m_screen.Show_Message(Host_Text(43), Host_Text(44));
  if (!TCPIP_Funcs_Set_Connection(true)) return m_screen.Show_Message(Host_Text(84), Host_Text(85));
  if (!TCPIP_Funcs_Host_Session()) return m_screen.Show_Message(Host_Text(82), Host_Text(83));
  m_rejoins.clear();
  m_Set_Mode(2);
}

// ---- Buttons ----

void TTCPIP_Host_Lobby::Press_Button(int button) {
  // Tested again at the press, because the mode may have changed since the button was drawn. The
  // numbers given to Ask_Question and Ask_Input below come back in Question_Answered and
  // Input_Answered, so both ends must change together.
  if (!Button_Enabled(button)) return;
  const TTCPIP_Session_Information& info = Host_Info();
  switch (button) {
    case 8:
      return m_Open_Session();
    case 9:
      return m_Finish_Joining();
    case 10:
      return m_screen.Ask_Question(1, Host_Text(28), Host_Text(29));
    case 11:
      return m_Allow_Host_To_Add_Empires();
    case 12:
      return m_Player_Actions();
    case 13:
      return m_Host_To_Play_Turn();
    case 14:
      return m_Show_View(true);
    case 15:
      return m_Show_View(false);
    case 17:
      return m_screen.Ask_Input(9, Host_Text(30), Host_Text(31), Host_Text(32), info.Host_Address,
                                false);
    case 18:
      return m_screen.Ask_Input(10, Host_Text(33), Host_Text(34), Host_Text(35),
                                std::to_string(info.Host_Port), false);
    case 20:
      return m_screen.Ask_Question(2, Host_Text(26), Host_Text(27));
    default:
      return;
  }
}

void TTCPIP_Host_Lobby::m_Show_View(bool chat) {
  m_chat_view = chat;
  m_screen.Lobby_Changed();
}

// Ends joining, tells the connected players and starts the sending: mode 7 for a game in progress,
// mode 3 for a new one. Dropping the open challenges means a proof that arrives after this is
// refused and that player has to connect again.
void TTCPIP_Host_Lobby::m_Finish_Joining() {
  const TTCPIP_Session_Information& info = Host_Info();
  if (info.Player_Count() == 0) return m_screen.Show_Message(Host_Text(68), Host_Text(69));
  m_rejoins.clear();
  const std::string bare = Host_Bare_Name(Game_Options ? Game_Options->f_save_name : "", false);
  for (std::int32_t slot = 1; slot <= info.Player_Count(); ++slot) {
    const TTCPIP_Player_Info& player = info.Player(slot);
    if (player.Address.empty()) continue;
    if (m_in_progress)
      m_Send(All_Players_Connected_To_Game_In_Progress, player.Player_Number,
             std::to_string(player.Player_Number), bare, "");
    else
      m_Send(All_Players_Connected, player.Player_Number, "", "", "");
  }
  m_Set_Mode(m_in_progress ? 7 : 3);
}

// Loads the players' empires first so that the setup window can work on them. A second press does
// not undo the host's additions, because m_Load_Empire_Files does nothing once the list has
// entries.
void TTCPIP_Host_Lobby::m_Allow_Host_To_Add_Empires() {
  m_Load_Empire_Files();
  if (m_setup_open) return;
  m_setup_open = m_screen.Open_Game_Setup(true);
}

void TTCPIP_Host_Lobby::Game_Setup_Closed(bool ok) {
  m_setup_open = false;
  if (!ok) return;
  TTCPIP_Session_Information& info = Host_Info();
  // Empires past the player count are the ones added in the setup window. With 3 players and 5
  // empires, numbers 4 and 5 join the session, without an address, so nothing is sent to them or
  // awaited from them as orders.
  for (std::int32_t n = info.Player_Count() + 1; n <= Host_Empire_Count(); ++n) {
    const TEmpire* empire = Empire_List->Get_Empire(n);
    if (!empire) continue;
    info.Add_Player(n, empire->Get_Empire_Full_Name(),
                    Host_Text(empire->Computer_Controlled ? 48 : 47), "", 0, "", 0);
  }
  m_screen.Lobby_Changed();
}

void TTCPIP_Host_Lobby::m_Player_Actions() {
  std::vector<std::string> items;
  const TTCPIP_Session_Information& info = Host_Info();
  const std::int32_t mode = Mode();
  auto empire_names = [&items] {
    for (int n = 1; n <= Host_Empire_Count(); ++n)
      if (const TEmpire* empire = Empire_List->Get_Empire(n))
        items.push_back(empire->Get_Empire_Full_Name());
  };
  // Only the last player or empire may be removed, so that numbers and
  // empire files stay in step: the lists of removals offer only that one.
  if (m_empires_chosen) {
    m_question_kind = 5;
    empire_names();
  } else if (mode == 2 || mode == 4) {
    m_question_kind = 3;
    if (info.Player_Count() > 0) items.push_back(info.Player(info.Player_Count()).Player_Name);
  } else if (mode == 5) {
    m_question_kind = 4;
    empire_names();
    // Leaves just the last name: A, B, C becomes C. The size test also protects the empty list,
    // where end() - 1 would not be valid.
    if (items.size() > 1) items.erase(items.begin(), items.end() - 1);
  } else {
    return;
  }
  m_screen.Open_Selection(m_question_kind, Host_Text(70), items);
}

// Turns the chosen text back into a number and asks for confirmation; the change itself waits for
// Question_Answered. The loops run on after a match, so of two equal names the later one wins. For
// removals that is the last entry, the one the list offered.
void TTCPIP_Host_Lobby::Selection_Made(int kind, bool ok, const std::string& text) {
  m_question_kind = 0;
  if (!ok) return;
  const TTCPIP_Session_Information& info = Host_Info();
  // Cleared first, so that text matching nobody cannot leave an earlier choice in force.
  m_chosen = 0;
  if (kind == 3) {
    for (std::int32_t slot = 1; slot <= info.Player_Count(); ++slot)
      if (Host_Same_Name(info.Player(slot).Player_Name, text))
        m_chosen = info.Player(slot).Player_Number;
    if (m_chosen == 0) return;
    m_screen.Ask_Question(
        6, Host_Text(49),
        Replace_Placeholder(Host_Text(50), Host_Text(56), info.Get_Player_Name(m_chosen)));
    return;
  }
  if (kind != 4 && kind != 5) return;
  for (int n = 1; n <= Host_Empire_Count(); ++n)
    if (const TEmpire* empire = Empire_List->Get_Empire(n);
        empire && empire->Get_Empire_Full_Name() == text)
      m_chosen = n;
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(m_chosen) : nullptr;
  if (!empire) return;
  const std::string name = empire->Get_Empire_Full_Name();
  if (kind == 4)
    m_screen.Ask_Question(7, Host_Text(51),
                          Replace_Placeholder(Host_Text(52), Host_Text(57), name));
  else
    m_screen.Ask_Question(
        8, Host_Text(55),
        Replace_Placeholder(Host_Text(empire->Computer_Controlled ? 53 : 54), Host_Text(57), name));
}

void TTCPIP_Host_Lobby::Question_Answered(int question, bool yes) {
  if (!yes) return;
  TTCPIP_Session_Information& info = Host_Info();
  switch (question) {
    case 1:
      // The same button serves both cases: in mode 5 no turn exists yet and the game itself is
      // made (6), otherwise the next turn is (10). Since mode 8 offers it as well, the host can go
      // on without waiting for the remaining order files.
      return m_Set_Mode(Mode() == 5 ? 6 : 10);
    case 2:
      return m_Quit();
    case 6:
      // Checked again because a player may have joined while the question was open. If 3 was
      // chosen and 4 has joined since, removing 3 would leave a gap in the numbers, so nothing
      // happens.
      if (m_chosen != info.Player_Count()) return;
      info.Remove_Player(m_chosen);
      // The number will be given to the next player who joins, so the old token must not go on
      // proving a claim to it.
      m_tokens.Forget(m_chosen);
      m_Save_Tokens();
      // The removed player may have been the one whose empire file was still awaited, so the test
      // that normally follows an arriving file is made here too.
      if (Mode() == 4 && m_All_Empire_Files_Received()) m_Set_Mode(5);
      break;
    case 7:
      if (m_chosen != Host_Empire_Count()) return;
      Empire_List->Remove_Empire(m_chosen);
      // The global count is kept equal to the list's; the session entry of the same number, if
      // there is one, goes as well.
      Number_Of_Players = std::uint16_t(Empire_List->Count());
      if (info.Find_Player(m_chosen) != 0) info.Remove_Player(m_chosen);
      break;
    case 8:
      if (TEmpire* empire = Empire_List ? Empire_List->Get_Empire(m_chosen) : nullptr) {
        empire->Computer_Controlled = !empire->Computer_Controlled;
        info.Set_Player_Name(m_chosen, Host_Text(empire->Computer_Controlled ? 48 : 47));
      }
      break;
    case 11:
      // The row is turned into a player number now, when the answer comes, because the list may
      // have changed since the question. A row that no longer exists gives 0, and the turn is not
      // begun.
      m_chosen = m_selected_row > 0 && m_selected_row <= info.Player_Count()
                     ? info.Player(m_selected_row).Player_Number
                     : 0;
      if (m_chosen <= 0) return;
      // An empire with a password needs one more step: the answer arrives as input 12 and relies
      // on m_chosen still holding this number.
      if (const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(m_chosen) : nullptr;
          empire && empire->Has_Password())
        return m_screen.Ask_Input(
            12, Host_Text(90),
            Replace_Placeholder(Host_Text(91), Host_Text(92), empire->Get_Empire_Full_Name()),
            Host_Text(93), "", true);
      return m_Host_Plays_Turn();
    default:
      return;
  }
  m_screen.Lobby_Changed();
}

void TTCPIP_Host_Lobby::Input_Answered(int input, bool ok, const std::string& text) {
  if (!ok) return;
  TTCPIP_Session_Information& info = Host_Info();
  if (input == 9) info.Host_Address = TCPIP_Trim_Line(text);
  // Text that is not a number becomes 0, which m_Open_Session refuses with a message; "70000" is
  // brought down to 65535.
  if (input == 10) info.Host_Port = std::clamp(Host_Number(TCPIP_Trim_Line(text)), 0, 65535);
  if (input == 12) {
    // The password is checked here against the empire's stored hash,
    // exactly as typed; it never travels.
    const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(m_chosen) : nullptr;
    if (empire && empire->Password_Matches(text)) return m_Host_Plays_Turn();
    m_screen.Show_Message(Host_Text(94), Host_Text(95));
  }
  m_Update_Connection_Text();
}

// Loads the game before anything else, since the later steps need its empires. An empire whose
// connected player has already sent orders is refused, so the host does not play over them. A
// player without an address passes that test even when an order file exists.
void TTCPIP_Host_Lobby::m_Host_To_Play_Turn() {
  const std::string path = Host_Info().Game_File_Path;
  if (!m_screen.Load_Game(path))
    return m_screen.Show_Message(Host_Text(71), Host_Text(72) + " " + path);
  const TTCPIP_Session_Information& info = Host_Info();
  if (m_selected_row < 1 || m_selected_row > info.Player_Count())
    return m_screen.Show_Message(Host_Text(86), Host_Text(89));
  if (TCPIP_Host_Has_Players_Orders(info.Player(m_selected_row).Player_Number))
    return m_screen.Show_Message(
        Host_Text(98),
        Replace_Placeholder(Host_Text(99), Host_Text(88), info.Player(m_selected_row).Empire_Name));
  m_screen.Ask_Question(
      11, Host_Text(86),
      Replace_Placeholder(Host_Text(87), Host_Text(88), info.Player(m_selected_row).Empire_Name));
}

void TTCPIP_Host_Lobby::m_Host_Plays_Turn() {
  m_screen.Begin_Empire_Turn(m_chosen);
  // Has to be set before the window closes, because Close reads it to decide whether the players
  // are told that the host has quit.
  m_result = 1;
  m_screen.Close_Window(1);
}

void TTCPIP_Host_Lobby::m_Quit() {
  m_result = 3;
  m_screen.Close_Window(3);
}

// ---- Incoming ----

std::int32_t TTCPIP_Host_Lobby::m_Connection_Number(std::uint32_t dp_id) const {
  const TTCPIP_Session_Information& info = Host_Info();
  const std::int32_t slot = info.Find_Player_By_DP_Id(dp_id);
  return slot == 0 ? 0 : info.Player(slot).Player_Number;
}

void TTCPIP_Host_Lobby::OnMessage(std::uint32_t message_id, std::int32_t /*player_number*/,
                                  std::uint32_t sender_dp_id, const std::string& line_1,
                                  const std::string& line_2, const std::string& line_3,
                                  const std::string& file_path) {
  if (TCPIP_Network_Log_On())
    TCPIP_Log("TDC_Dlg_TCPIP_Host.OnMessage - " + TCPIP_Funcs_Get_Message_Name(message_id));
  // Who sent it is the connection's player, whatever the record says.
  const std::int32_t number = m_Connection_Number(sender_dp_id);
  // Connect_To_Host and Join_Proof may come from a connection that is no player yet, so they are
  // handled by connection id. Files are filed under the number found above, so a sender cannot
  // deliver them under another player's number.
  switch (message_id) {
    case Connect_To_Host:
      return m_Connect(sender_dp_id, line_1, line_2, Host_Number(line_3));
    case Join_Proof:
      return m_Proof(sender_dp_id, line_1, line_2);
    case Chat_Message:
    case Big_Chat_Message:
      if (number != 0) m_Chat(line_3);
      return;
    case Quit_Message:
      return m_Quit_Message(sender_dp_id);
    case Empire_File:
      return m_Empire_File(number, file_path);
    case Player_Order_File:
      return m_Order_File(number, file_path);
    default:
      return;
  }
}

// Sorts a caller into one of three cases: a known name must prove itself, a new name joins at once
// while mode 2 lasts, and the rest are refused. All refusals send the same message, so the caller
// does not learn which rule applied.
void TTCPIP_Host_Lobby::m_Connect(std::uint32_t sender, const std::string& name,
                                  const std::string& address, std::int32_t port) {
  const TTCPIP_Session_Information& info = Host_Info();
  const std::int32_t mode = Mode();
  // A connection plays one player: one that has joined cannot join again.
  if (name.empty() || mode == 0 || mode == 1 || info.Find_Player_By_DP_Id(sender) != 0)
    return m_Send_To_Connection(Player_Unknown_Name, sender, "", "", "");
  std::int32_t known = 0;
  // In a running game the names come from the empires, as the session may not hold all players;
  // computer empires cannot be claimed. Before that no empires need exist, and the session's own
  // list is searched.
  if (m_in_progress || mode >= 7) {
    for (int n = 1; n <= Host_Empire_Count(); ++n)
      if (const TEmpire* empire = Empire_List->Get_Empire(n);
          empire && !empire->Computer_Controlled && Host_Same_Name(empire->Player_Name, name))
        known = n;
  } else {
    for (std::int32_t slot = 1; slot <= info.Player_Count(); ++slot)
      if (Host_Same_Name(info.Player(slot).Player_Name, name))
        known = info.Player(slot).Player_Number;
  }
  if (known != 0) return m_Ask_For_Proof(sender, known, name, address, port);
  // A new player may join a new game only while joining is open.
  if (m_in_progress || mode != 2 || info.Player_Count() >= 255)
    return m_Send_To_Connection(Player_Unknown_Name, sender, "", "", "");
  const std::int32_t number = info.Player_Count() + 1;
  // The player must be in the session before m_Send is called, because m_Send looks up the address
  // and connection by number. With 2 players present the newcomer becomes 3, which keeps the
  // numbers running from 1 to the count.
  Host_Info().Add_Player(number, Host_Text(61), name, address, port, Host_Text(60), sender);
  m_Send(Player_Connected, number, std::to_string(number),
         std::to_string(TCPIP_Funcs_Get_Local_DP_Id()), "");
  const std::string token = m_tokens.Give_Token(number);
  // Saved before it is sent, so a player does not hold a token that the host's file lacks. It
  // travels in two lines, cut after 32 characters; substr would throw for a token shorter than
  // that.
  m_Save_Tokens();
  m_Send_To_Connection(Join_Token, sender, token.substr(0, 32), token.substr(32),
                       m_tokens.Game_Key());
  m_screen.Play_Sound(23);
  m_screen.Lobby_Changed();
}

void TTCPIP_Host_Lobby::m_Ask_For_Proof(std::uint32_t sender, std::int32_t number,
                                        const std::string& name, const std::string& address,
                                        std::int32_t port) {
  // Without a stored token there is nothing to check a proof against, so the name cannot be taken
  // over.
  if (m_tokens.Token(number).empty())
    return m_Send_To_Connection(Player_Unknown_Name, sender, "", "", "");
  TPending_Rejoin rejoin{number, TCPIP_New_Secret(TCPIP_Challenge_Bytes), name, address, port};
  // Connections that left without answering leave their challenges: a
  // bound keeps them from piling up.
  if (m_rejoins.size() >= Most_Pending_Rejoins) m_rejoins.clear();
  // Keyed by connection: asking again from the same one replaces its challenge, and only an answer
  // to the newest counts. The session is left untouched until the proof is right.
  m_rejoins[sender] = rejoin;
  m_Send_To_Connection(Join_Challenge, sender, rejoin.Challenge, "", m_tokens.Game_Key());
}

// Each challenge is answered once: a second answer, right or wrong, finds
// none, so an answer seen on the wire cannot be used again.
void TTCPIP_Host_Lobby::m_Proof(std::uint32_t sender, const std::string& line_1,
                                const std::string& line_2) {
  const auto found = m_rejoins.find(sender);
  if (found == m_rejoins.end())
    return m_Send_To_Connection(Player_Unknown_Name, sender, "", "", "");
  // Copied, not referenced, because the erase on the next line destroys the entry.
  const TPending_Rejoin rejoin = found->second;
  m_rejoins.erase(found);
  if (!TCPIP_Proof_Matches(rejoin.Challenge, m_tokens.Token(rejoin.Number), line_1 + line_2))
    return m_Send_To_Connection(Player_Unknown_Name, sender, "", "", "");
  m_Rejoined(sender, rejoin);
}

// Puts the new connection in the place of the old one under the same number. This has to precede
// the Player_Rejoined message, which m_Send addresses with the values stored here.
void TTCPIP_Host_Lobby::m_Rejoined(std::uint32_t sender, const TPending_Rejoin& rejoin) {
  TTCPIP_Session_Information& info = Host_Info();
  const std::int32_t number = rejoin.Number;
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(number) : nullptr;
  const std::string empire_name =
      (m_in_progress || Mode() >= 7) && empire ? empire->Get_Empire_Full_Name() : Host_Text(61);
  if (info.Find_Player(number) == 0)
    info.Add_Player(number, empire_name, rejoin.Name, rejoin.Address, rejoin.Port, Host_Text(60),
                    sender);
  else
    info.Update_Player(number, empire_name, rejoin.Name, rejoin.Address, rejoin.Port, Host_Text(60),
                       sender);
  m_Send(Player_Rejoined, number, std::to_string(number),
         std::to_string(TCPIP_Funcs_Get_Local_DP_Id()),
         Host_Bare_Name(Game_Options ? Game_Options->f_save_name : "", false));
  m_screen.Play_Sound(23);
  // A player cut off before its order file came in gets the turn again.
  const std::int32_t mode = Mode();
  if (mode >= 7 && mode <= 9 && !Host_File_Present(m_Order_File_Path(number))) {
    // If files are going out now, the number just waits in the queue and m_Sequence_Ended picks it
    // up later; otherwise the call below starts its sending at once.
    m_resend.push_back(number);
    if (m_sequence == TSequence::None) m_Sequence_Ended();
  }
  m_screen.Lobby_Changed();
}

void TTCPIP_Host_Lobby::m_Chat(const std::string& line) {
  if (line.empty()) return;
  TCPIP_Funcs_Host_Send_Chat_Message(line);
  TCPIP_Add_Chat_Line(Host_Info().Host_Chat_Lines, line);
  m_screen.Play_Sound(4);
  m_screen.Lobby_Changed();
}

// Only the status changes. The player keeps its number and address, so the numbering holds and
// m_All_Order_Files_Received goes on waiting for its orders.
void TTCPIP_Host_Lobby::m_Quit_Message(std::uint32_t sender) {
  const std::int32_t number = m_Connection_Number(sender);
  if (number == 0) return;
  Host_Info().Set_Status(number, Host_Text(62));
  m_screen.Play_Sound(24);
  m_screen.Lobby_Changed();
}

void TTCPIP_Host_Lobby::m_Empire_File(std::int32_t number, const std::string& file_path) {
  // Empire files count only while a new game is being set up. They may already arrive in mode 3,
  // when the setup file is still going to others, and in mode 5 a later file can still be taken.
  if (number <= 0 || file_path.empty() || m_in_progress || Mode() < 3 || Mode() > 5) return;
  if (!Game_Files::Copy_File(file_path, m_Empire_File_Path(number), true)) return;
  TTCPIP_Session_Information& info = Host_Info();
  info.Set_Status(number, Host_Text(78));
  info.Set_Empire_Name(number, m_screen.Read_Empire_Name(m_Empire_File_Path(number)));
  // Only mode 4 moves on from here. In mode 3 the setup sequence is still running, and it sets
  // mode 4 itself when it ends.
  if (Mode() == 4 && m_All_Empire_Files_Received()) m_Set_Mode(5);
  m_screen.Lobby_Changed();
}

// Stores the orders under the sender's number in the save folder. They are taken in modes 7 to 9,
// but the step to 9 is made only from 8, because in 7 the turn files are still being sent.
void TTCPIP_Host_Lobby::m_Order_File(std::int32_t number, const std::string& file_path) {
  const std::int32_t mode = Mode();
  if (number <= 0 || file_path.empty() || mode < 7 || mode > 9) return;
  const std::string target = m_Order_File_Path(number);
  if (target.empty() || !Game_Files::Copy_File(file_path, target, true)) return;
  if (TCPIP_Network_Log_On()) TCPIP_Log("  File Saved: " + target);
  Host_Info().Set_Status(number, Host_Text(79));
  if (mode == 8 && m_All_Order_Files_Received()) m_Set_Mode(9);
  m_screen.Lobby_Changed();
}

// ---- Sending ----

void TTCPIP_Host_Lobby::m_Send(std::uint32_t message_id, std::int32_t number,
                               const std::string& line_1, const std::string& line_2,
                               const std::string& line_3) {
  const TTCPIP_Session_Information& info = Host_Info();
  const std::int32_t slot = info.Find_Player(number);
  if (slot == 0) return;
  const TTCPIP_Player_Info& player = info.Player(slot);
  if (TCPIP_Network_Log_On()) {
    TCPIP_Log("Host Message Sent:");
    TCPIP_Log("  Player: " + std::to_string(number));
    TCPIP_Log("  Addr:   " + player.Address);
  }
  // These messages carry the player's number in the last argument; the others pass 0 there. A
  // number with no player in the session sends nothing at all.
  const bool gives_number = message_id == Player_Connected || message_id == Player_Rejoined ||
                            message_id == All_Players_Connected ||
                            message_id == All_Players_Connected_To_Game_In_Progress ||
                            message_id == Host_Quit;
  TCPIP_Funcs_Send_Message(message_id, player.Port, player.Address, player.DP_Id, line_1, line_2,
                           line_3, info.Host_Port, info.Host_Address,
                           gives_number ? std::uint8_t(number) : 0);
}

// For connections that may have no player entry: port and address are left blank and the message
// goes by connection id alone. Id 0 stands for no connection and is dropped.
void TTCPIP_Host_Lobby::m_Send_To_Connection(std::uint32_t message_id, std::uint32_t dp_id,
                                             const std::string& line_1, const std::string& line_2,
                                             const std::string& line_3) {
  if (dp_id == 0) return;
  const TTCPIP_Session_Information& info = Host_Info();
  TCPIP_Funcs_Send_Message(message_id, 0, "", dp_id, line_1, line_2, line_3, info.Host_Port,
                           info.Host_Address, 0);
}

bool TTCPIP_Host_Lobby::m_Send_File(std::uint32_t message_id, const std::string& path,
                                    std::int32_t number) {
  TTCPIP_Session_Information& info = Host_Info();
  const std::int32_t slot = info.Find_Player(number);
  if (slot == 0) return false;
  const TTCPIP_Player_Info& player = info.Player(slot);
  if (TCPIP_Network_Log_On()) {
    TCPIP_Log("Host File Sent:");
    TCPIP_Log("  Player: " + std::to_string(number));
    TCPIP_Log("  File:   " + path);
  }
  // Raised even if the sending then fails to start, so a later file does not reuse the number.
  ++info.File_Counter;
  // Kept as a member because Timer needs to know that a file really was started before it takes
  // "nothing is being sent" to mean "finished".
  m_file_started =
      TCPIP_Funcs_Send_File(message_id, player.Port, player.Address, number, player.DP_Id, path,
                            info.File_Counter, info.Host_Port, info.Host_Address, 0);
  return m_file_started;
}

// ---- File sequences ----

void TTCPIP_Host_Lobby::m_Send_Setup_File() {
  const std::string path = Path_Settings ? Path_Settings->Get_Game_Setup_File() : "";
  m_screen.Write_Game_Setup_File(path);
  // Cleared before the early way out, so that mode 5 is not entered with an old sequence still
  // marked as running.
  m_sequence = TSequence::None;
  if (Host_Info().Player_Count() == 0) return m_Set_Mode(5);
  m_sequence = TSequence::Setup_File;
  m_game_path = path;
  m_seq_slot = 0;
  m_Advance_Setup_File();
}

// Sends to one player per call and returns; OnFileSendComplete calls it again for the next.
// Players without an address, or whose file did not start, are passed over in the same call. With
// 3 players and no address for the second, the slots go 1, 3, and then 4 ends the sequence.
void TTCPIP_Host_Lobby::m_Advance_Setup_File() {
  const TTCPIP_Session_Information& info = Host_Info();
  while (++m_seq_slot <= info.Player_Count()) {
    const TTCPIP_Player_Info& player = info.Player(m_seq_slot);
    if (!player.Address.empty() && m_Send_File(Game_Setup_File, m_game_path, player.Player_Number))
      return;
  }
  m_sequence = TSequence::None;
  m_Set_Mode(4);
  m_Sequence_Ended();
}

void TTCPIP_Host_Lobby::m_Send_Turn_Files() {
  m_sequence = TSequence::None;
  const TTCPIP_Session_Information& info = Host_Info();
  // With nobody in the session there are no orders to wait for, so the game goes straight to mode
  // 9.
  if (info.Player_Count() == 0) return m_Set_Mode(9);
  // Everyone with an address is about to get the turn, so earlier requests to have it sent again
  // are covered by this run.
  m_resend.clear();
  m_sequence = TSequence::Turn_Files;
  m_seq_whole_turn = true;
  m_seq_slot = 1;
  m_seq_last = info.Player_Count();
  m_seq_step = 0;
  m_status.clear();
  m_Advance_Turn_Files();
}

// Walks the slots up to m_seq_last, with five steps for each player, and returns as soon as one
// file has started; the next call goes on from the stored slot and step. The step is raised first,
// which is why a new player starts at 0.
void TTCPIP_Host_Lobby::m_Advance_Turn_Files() {
  const TTCPIP_Session_Information& info = Host_Info();
  const std::string bare = Host_Bare_Name(info.Game_File_Path, true);
  const std::string folder = Game_Options ? Game_Options->Get_Save_Folder() : "";
  for (;;) {
    ++m_seq_step;
    bool started = false;
    // The count is looked at again on each pass, because players may have been removed since
    // m_seq_last was set, and Player must not be asked for a slot past the end.
    const bool in_range = m_seq_slot <= std::min(m_seq_last, info.Player_Count());
    if (in_range && m_seq_step <= 5 && !info.Player(m_seq_slot).Address.empty()) {
      const std::int32_t number = info.Player(m_seq_slot).Player_Number;
      std::string path;
      std::uint32_t id = 0;
      switch (m_seq_step) {
        case 1:
          id = Combat_Log_File, path = folder + TPath_Settings::Get_Turn_Combat_File_Name(bare);
          break;
        case 2:
          id = Movement_Log_File, path = folder + TPath_Settings::Get_Movement_Log_File_Name(bare);
          break;
        case 3:
          id = Events_File,
          path = folder + TPath_Settings::Get_Player_Events_File_Name(bare, number);
          break;
        case 4:
          id = Stats_File;
          path = Path_Settings
                     ? folder + Path_Settings->Get_Player_Stats_File_Name(bare, number, false)
                     : "";
          break;
        default:
          id = Game_File, path = info.Game_File_Path;
          break;
      }
      // A missing or empty file is skipped and the loop tries the next step, so a player without a
      // combat log, say, still gets the rest.
      started = Host_File_Present(path) && m_Send_File(id, path, number);
    }
    // Step 5 ends a player's share whether or not its file started. With two players, the first
    // one's step 5 moves to slot 2 and step 0, and the second one's moves to slot 3, which ends
    // the sequence.
    if (m_seq_step >= 5 || !in_range) {
      if (in_range) Host_Info().Set_Status(info.Player(m_seq_slot).Player_Number, "");
      m_seq_step = 0;
      if (++m_seq_slot > std::min(m_seq_last, info.Player_Count()) || !in_range) {
        m_sequence = TSequence::None;
        if (m_seq_whole_turn) {
          // Mode 8 follows only a sending to all players. A turn sent again to one player leaves
          // the mode as it was.
          m_seq_whole_turn = false;
          m_Set_Mode(8);
        }
        // If the last file is still on its way, the queue waits for OnFileSendComplete, which
        // finds no sequence and calls m_Sequence_Ended itself.
        if (!started) m_Sequence_Ended();
        return;
      }
    }
    if (started) return;
  }
}

// A sequence has ended: a player that came back for its turn is next.
void TTCPIP_Host_Lobby::m_Sequence_Ended() {
  if (m_sequence != TSequence::None || TCPIP_Funcs_Is_Sending_File() || m_resend.empty()) return;
  const std::int32_t number = m_resend.front();
  m_resend.erase(m_resend.begin());
  const std::int32_t slot = Host_Info().Find_Player(number);
  // The player was removed while waiting, so the next in the queue is tried. Each call takes one
  // entry out, so this comes to an end.
  if (slot == 0) return m_Sequence_Ended();
  m_sequence = TSequence::Turn_Files;
  m_seq_whole_turn = false;
  // First and last slot are the same, which makes the turn sequence serve this one player and then
  // stop.
  m_seq_slot = m_seq_last = slot;
  m_seq_step = 0;
  m_Advance_Turn_Files();
}

// Polls for the end of a file, so a sequence moves on even when OnFileSendComplete has not been
// called for it. m_file_started keeps it from acting before a file has started.
void TTCPIP_Host_Lobby::Timer(double /*elapsed_ms*/) {
  if (m_sequence != TSequence::None && m_file_started && !TCPIP_Funcs_Is_Sending_File())
    OnFileSendComplete(0, 0);
}

// The arguments are not used: what comes next depends on the stored sequence alone. The flag is
// cleared first, because the advance below sets it again when it starts the next file.
void TTCPIP_Host_Lobby::OnFileSendComplete(std::uint32_t /*message_id*/, std::int32_t /*player*/) {
  m_file_started = false;
  if (TCPIP_Network_Log_On()) TCPIP_Log("TDC_Dlg_TCPIP_Host.OnFileSendComplete");
  if (m_sequence == TSequence::Setup_File) return m_Advance_Setup_File();
  if (m_sequence == TSequence::Turn_Files) return m_Advance_Turn_Files();
  m_Sequence_Ended();
}

void TTCPIP_Host_Lobby::OnFilePortionReceived(std::uint32_t message_id, std::int32_t chunk,
                                              std::int32_t chunk_count) {
  const int section = Sec::DC_Dlg_TCPIP_Player;
  std::string text = Main_Strings_Text(section, 74);
  text = Replace_Placeholder(text, Main_Strings_Text(section, 75),
                             TCPIP_Funcs_Get_Message_Name(message_id));
  text = Replace_Placeholder(text, Main_Strings_Text(section, 76), std::to_string(chunk));
  m_status = Replace_Placeholder(text, Main_Strings_Text(section, 77), std::to_string(chunk_count));
  m_screen.Lobby_Changed();
}

void TTCPIP_Host_Lobby::OnFilePortionSent(std::uint32_t message_id, std::int32_t player,
                                          std::int32_t chunk, std::int32_t chunk_count) {
  std::string text = Replace_Placeholder(Host_Text(73), Host_Text(74), std::to_string(player));
  text = Replace_Placeholder(text, Host_Text(75), TCPIP_Funcs_Get_Message_Name(message_id));
  text = Replace_Placeholder(text, Host_Text(76), std::to_string(chunk));
  m_status = Replace_Placeholder(text, Host_Text(77), std::to_string(chunk_count));
  m_screen.Lobby_Changed();
}

// Drops the sequence, the queue and the open challenges, which all refer to connections that are
// gone. Without this Timer would go on advancing the sequence. Mode 0 offers button 8 again, so
// the host can reopen the session.
void TTCPIP_Host_Lobby::OnSessionLost() {
  if (TCPIP_Network_Log_On()) TCPIP_Log("TDC_Dlg_TCPIP_Host.OnSessionLost");
  m_sequence = TSequence::None;
  m_resend.clear();
  m_rejoins.clear();
  m_screen.Show_Message(Host_Text(96), Host_Text(97));
  m_Set_Mode(0);
}

// ---- Empires and turns ----

bool TTCPIP_Host_Lobby::m_Load_Empire_Files() {
  if (!Empire_List || Host_Empire_Count() > 0) return false;
  TTCPIP_Session_Information& info = Host_Info();
  Empire_List->Set_Count(info.Player_Count());
  Number_Of_Players = std::uint16_t(info.Player_Count());
  for (std::int32_t slot = 1; slot <= info.Player_Count(); ++slot) {
    const std::int32_t number = info.Player(slot).Player_Number;
    const std::string path = m_Empire_File_Path(number);
    if (m_screen.Load_Empire_File(path, number, info.Player(slot).Player_Name))
      info.Set_Status(number, Host_Text(63));
    else
      m_screen.Show_Message(Host_Text(64), Host_Text(65) + " " + path);
  }
  return true;
}

// The players' empires must come first. Were computer empires added before them, the list would no
// longer be empty, and m_Load_Empire_Files would load nothing.
void TTCPIP_Host_Lobby::m_Generate_First_Turn() {
  m_Load_Empire_Files();
  m_screen.Add_Computer_Empires();
  m_screen.Start_Generation(m_new_galaxy);
}

void TTCPIP_Host_Lobby::Host_Generation_Done(bool success) {
  if (!success) return;
  TTCPIP_Session_Information& info = Host_Info();
  // Computer empires added for the generation join the session here, after the players, so that
  // session and empire numbers agree.
  for (std::int32_t n = info.Player_Count() + 1; n <= Host_Empire_Count(); ++n)
    if (const TEmpire* empire = Empire_List->Get_Empire(n))
      info.Add_Player(n, empire->Get_Empire_Full_Name(), Host_Text(48), "", 0, "", 0);
  m_date = m_screen.Game_Date_Text();
  // The path must be stored before mode 7 is set, because the turn files are found by the game's
  // name taken from it.
  info.Game_File_Path = m_screen.Save_New_Game();
  m_Set_Mode(7);
}

void TTCPIP_Host_Lobby::m_Generate_Turn() {
  // Set before the start because Turn_Processed may be called while Start_Host_Processing is still
  // running. It clears the flag, and the test below then knows that the turn is done and shows no
  // error, whatever was returned.
  m_processing = true;
  const bool started = m_screen.Start_Host_Processing();
  m_date = m_screen.Game_Date_Text();
  if (started || !m_processing) return;
  m_screen.Show_Message(Host_Text(66), Host_Text(67));
  m_processing = false;
  // The turn did not start, so the lobby returns to the mode in which the host can try again.
  m_Set_Mode(9);
}

void TTCPIP_Host_Lobby::Turn_Processed() {
  m_processing = false;
  m_date = m_screen.Game_Date_Text();
  m_Set_Mode(7);
  TCPIP_Funcs_Clear_Player_Statuses();
  m_screen.Lobby_Changed();
}

// Picks up order files already on disk, for instance when the window is opened again after the
// host's own turn. The last missing one may be among them, so the step from 8 to 9 is tested here
// as well.
void TTCPIP_Host_Lobby::m_Check_Order_Files() {
  const TTCPIP_Session_Information& info = Host_Info();
  for (std::int32_t slot = 1; slot <= info.Player_Count(); ++slot) {
    const std::int32_t number = info.Player(slot).Player_Number;
    if (Host_File_Present(m_Order_File_Path(number))) Host_Info().Set_Status(number, Host_Text(58));
  }
  if (Mode() == 8 && m_All_Order_Files_Received()) m_Set_Mode(9);
  m_screen.Lobby_Changed();
}

// Waits only for players with an address, which leaves out computer empires and players who have
// not connected. If no player has an address the answer is true.
bool TTCPIP_Host_Lobby::m_All_Order_Files_Received() const {
  const TTCPIP_Session_Information& info = Host_Info();
  for (std::int32_t slot = 1; slot <= info.Player_Count(); ++slot)
    if (!info.Player(slot).Address.empty() &&
        !Host_File_Present(m_Order_File_Path(info.Player(slot).Player_Number)))
      return false;
  return true;
}

// Unlike the order files, this asks for a file from all players in the session, with an address or
// not, and accepts one of any size. An empty session gives true.
bool TTCPIP_Host_Lobby::m_All_Empire_Files_Received() const {
  const TTCPIP_Session_Information& info = Host_Info();
  for (std::int32_t slot = 1; slot <= info.Player_Count(); ++slot)
    if (!Game_Files::File_Exists(m_Empire_File_Path(info.Player(slot).Player_Number))) return false;
  return true;
}

// The host's own line gets its prefix here, while m_Chat passes on players' lines as they came.
// Both send the line out and add the same text to the host's record.
void TTCPIP_Host_Lobby::Send_Chat_Message(const std::string& text) {
  const std::string line = Host_Text(81) + " " + text;
  TCPIP_Funcs_Host_Send_Chat_Message(line);
  TCPIP_Add_Chat_Line(Host_Info().Host_Chat_Lines, line);
  m_screen.Play_Sound(12);
  m_screen.Lobby_Changed();
}

void TTCPIP_Host_Lobby::m_Save_Tokens() const {
  m_tokens.Save(TTCPIP_Host_Tokens::File_Of(m_Bare_Game_Name()));
}

// ---- Paths ----

std::string TTCPIP_Host_Lobby::m_Bare_Game_Name() const {
  return Host_Bare_Name(Game_Options ? Game_Options->f_save_name : "", false);
}

std::string TTCPIP_Host_Lobby::m_Order_File_Path(std::int32_t number) const {
  return Host_Order_File_Path(number);
}

// The file is named by the player's number: 3 gives "3" plus the extension in the temporary
// folder. A second file from the same player therefore goes to the same place.
std::string TTCPIP_Host_Lobby::m_Empire_File_Path(std::int32_t number) const {
  return Path_Settings ? Path_Settings->Get_Temp_Folder() + std::to_string(number) +
                             TPath_Settings::Get_Empire_File_Extension()
                       : std::string();
}

// Takes a player number, not a slot, and works without a lobby object. It reads the session
// pointer directly, so asking does not create a session; with none, or for a player without an
// address, the answer is false.
bool TCPIP_Host_Has_Players_Orders(std::int32_t player) {
  if (!TCPIP_Session_Information) return false;
  const std::int32_t slot = TCPIP_Session_Information->Find_Player(player);
  return slot != 0 && !TCPIP_Session_Information->Player(slot).Address.empty() &&
         Host_File_Present(Host_Order_File_Path(player));
}
