// Feeds arbitrary sequences of messages, files, buttons and answers to the
// host lobby or a player lobby, in every mode, with the game model loaded and
// no session: neither may crash, leave its mode table or write outside the
// user folder's temporary and save folders.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Fuzz_Game_Model.h"
#include "tests/fuzz/Fuzz_Target.h"
#include "turn/TCPIP_Functions.h"
#include "turn/TCPIP_Host_Lobby.h"
#include "turn/TCPIP_Lobby_Screen.h"
#include "turn/TCPIP_Player_Lobby.h"
#include "turn/TCPIP_SessionInfo.h"

namespace fuzz_tcpip_lobbies {

std::string Fuzz_Lobby_Folder;

void Fuzz_Lobby_Remove_Folder() {
  std::error_code ignored;
  std::filesystem::remove_all(Fuzz_Lobby_Folder, ignored);
}

// A user folder of this run's own (gone at exit) and the empty game model.
const std::string& Fuzz_Lobby_User_Folder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/ovx-fuzz-lobbies-XXXXXX";
    const std::string made = mkdtemp(pattern);
    Fuzz_Lobby_Folder = made;
    std::atexit(Fuzz_Lobby_Remove_Folder);
    if (!Set_Up_Empty_Game_Model()) std::abort();
    Path_Settings->Set_User_Files_Folder(made + "\\");
    for (const char* sub : {"/Temp", "/savegame", "/in"})
      std::filesystem::create_directories(made + sub);
    return made;
  }();
  return folder;
}

// Only the folders a lobby keeps files in, and the proof tokens' folder.
bool Fuzz_Lobby_Files_In_Place() {
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(Fuzz_Lobby_User_Folder())) {
    const std::string parent = entry.path().parent_path().filename().string();
    if (entry.is_directory()) continue;
    if (parent != "Temp" && parent != "savegame" && parent != "in" && parent != "Network")
      return false;
  }
  return true;
}

std::string Fuzz_Lobby_Text(const std::uint8_t*& at, const std::uint8_t* end, std::size_t length) {
  length = std::min<std::size_t>(length, std::size_t(end - at));
  std::string text(reinterpret_cast<const char*>(at), length);
  at += length;
  return text;
}

struct TFuzz_Lobby_Screen : TTCPIP_Lobby_Screen {
  bool Load_Game(const std::string&) override { return true; }
};

void Fuzz_Lobby_Make_Empires(int count) {
  Empire_List->Clear();
  for (int n = 1; n <= count; ++n) {
    TEmpire* empire = Empire_List->Create_Empire(n);
    empire->Empire_Name = "Realm";
    empire->Player_Name = n == 1 ? "Ann" : "Bob";
    empire->Computer_Controlled = n == 3;
  }
}

// The first byte picks the lobby (bit 0), its stored mode and the empires;
// then steps of a kind, an id, a sender and three line lengths, the lines
// after them; files carry line 1 as their bytes.
int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  const std::string& user = Fuzz_Lobby_User_Folder();
  if (size < 1) return 0;
  TCPIP_Session_Information = std::make_unique<TTCPIP_Session_Information>();
  Game_Options->f_save_name = "Net";
  Fuzz_Lobby_Make_Empires(data[0] >> 5 & 3);
  TCPIP_Session_Information->Add_Player(1, "Realm", "Ann", "10.0.0.2", 6599, "", 7);
  const bool host = (data[0] & 1) != 0;
  const std::int32_t mode = (data[0] >> 1) % 11;
  TFuzz_Lobby_Screen screen;
  {
    TTCPIP_Host_Lobby host_lobby(screen);
    TTCPIP_Player_Lobby player_lobby(screen);
    TTCPIP_Lobby& lobby = host ? static_cast<TTCPIP_Lobby&>(host_lobby) : player_lobby;
    (host ? TCPIP_Session_Information->Host_Lobby_Mode
          : TCPIP_Session_Information->Player_Lobby_Mode) = mode;
    if (host)
      host_lobby.Open();
    else
      player_lobby.Open();
    const std::uint8_t* at = data + 1;
    const std::uint8_t* end = data + size;
    const std::string file = user + "\\in\\file.dat";
    while (end - at >= 6) {
      const std::uint8_t kind = at[0], id = at[1], sender = at[2];
      const std::size_t lengths[3] = {at[3] % 80u, at[4] % 80u, at[5] % 80u};
      at += 6;
      const std::string l1 = Fuzz_Lobby_Text(at, end, lengths[0]);
      const std::string l2 = Fuzz_Lobby_Text(at, end, lengths[1]);
      const std::string l3 = Fuzz_Lobby_Text(at, end, lengths[2]);
      switch (kind % 5) {
        case 0: {
          const std::uint32_t message = id % 25;
          std::string path;
          if (message >= 11 && message <= 18) {
            std::ofstream(Game_Files::Real_Path(file), std::ios::binary) << l1;
            path = file;
          }
          lobby.OnMessage(message, sender % 4, sender % 9, l1, l2, l3, path);
          break;
        }
        case 1:
          host ? host_lobby.Press_Button(8 + id % 13) : player_lobby.Press_Button(8 + id % 13);
          break;
        case 2:
          host ? host_lobby.Question_Answered(id % 12, sender & 1)
               : player_lobby.Question_Answered(id % 3, sender & 1);
          break;
        case 3:
          host ? host_lobby.Input_Answered(id % 13, sender & 1, l1)
               : player_lobby.Input_Answered(id % 8, sender & 1, l1);
          break;
        default:
          if (host) {
            host_lobby.Select_Row(sender % 4);
            host_lobby.Selection_Made(id % 6, true, l1);
          } else {
            player_lobby.Timer(double(id) * 1000);
          }
          lobby.OnFileSendComplete(id % 20, sender % 4);
          break;
      }
      const std::int32_t now = host ? host_lobby.Mode() : player_lobby.Mode();
      if (now < 0 || now > 10) std::abort();
    }
  }
  TCPIP_Funcs_Stop_DirectPlay();
  if (!Fuzz_Lobby_Files_In_Place()) std::abort();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_tcpip_lobbies", Test_One_Input);

}  // namespace fuzz_tcpip_lobbies
