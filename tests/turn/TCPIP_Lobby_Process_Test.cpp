// A game in progress over loopback with the real lobbies, each machine a
// process of its own: the host and two players who come back with their
// proof, the turn's game file to each, one player killed in the middle of
// its game file and started again, and every order file in at the host.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstdlib>

#include "empire/EmpireList.h"
#include "platform/Game_Files.h"
#include "turn/TCPIP_Host_Lobby.h"
#include "turn/TCPIP_Join_Proof.h"
#include "turn/TCPIP_Lobby_Screen.h"
#include "turn/TCPIP_Machine.h"
#include "turn/TCPIP_Player_Lobby.h"
#include "turn/TCPIP_Test_Support.h"

namespace {

using namespace tcpip_test;

// 153600 bytes make 77 chunks of up to 2000, so a player killed at chunk 5 is far from having the
// whole file.
constexpr std::size_t Lobby_Game_Size = 150 * 1024;
// Names the driver test that each started process runs. It must match the suite and test name of
// the TEST_F below.
constexpr const char* Lobby_Driver_Test = "TCPIP_Lobby_Process_Driver.Run";

void Lobby_Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  // Output into a pipe is held back in blocks, so each line is flushed at once: the parent waits
  // for single lines, and a killed process would lose what it still held.
  std::fflush(stdout);
}

std::string Lobby_Env(const char* name) {
  // getenv gives null for an unset variable, which a std::string cannot be built from.
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Lets two processes compare a large file by one printed number. The multiplication wraps at 64
// bits, and the loop takes unsigned char so that bytes from 0x80 up are not sign-extended before
// the xor.
std::string Lobby_Hash(const std::string& bytes) {
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  return std::to_string(hash);
}

std::string Lobby_Read(const std::string& path) {
  std::string bytes;
  // Goes through Real_Path because callers also pass the game's own form of path, with
  // backslashes.
  Game_Files::Read_Whole_File(Game_Files::Real_Path(path), bytes);
  return bytes;
}

// A player lobby that tells how far a file has come.
class TLobby_Driver_Player : public TTCPIP_Player_Lobby {
 public:
  using TTCPIP_Player_Lobby::TTCPIP_Player_Lobby;
  void OnFilePortionReceived(std::uint32_t id, std::int32_t chunk, std::int32_t count) override {
    // Said before the chunk is handled, so the parent may kill this process while the chunk is
    // still being written.
    Lobby_Say("portion " + std::to_string(chunk));
    TTCPIP_Player_Lobby::OnFilePortionReceived(id, chunk, count);
  }
};

class TCPIP_Lobby_Process_Driver : public TCPIP_Test {
 protected:
  // Frames of 5 ms until the condition holds or 40 s have passed.
  template <typename TStep>
  void Lobby_Frames(TStep step) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    // Running out of time is not a failure here: the loop just returns, and the parent notices by
    // the line that never comes.
    while (std::chrono::steady_clock::now() < deadline && !step()) {
      TCPIP_Funcs_Process_Events();
      TCPIP_Funcs_File_Chunk_Timer(5);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // Lays out what a saved network game needs before the lobby opens: the empires with their
  // players, the game file, and the secrets the returning players will be checked against. Then it
  // serves frames until the parent kills it or the time is up.
  void Run_Host() {
    Empire_List = std::make_unique<TEmpire_List>();
    for (int n : {1, 2}) {
      TEmpire* empire = Empire_List->Create_Empire(n);
      empire->Empire_Name = "Realm " + std::to_string(n);
      // These names must equal the OVX_TCPIP_NAME values that the parent gives to the player
      // processes.
      empire->Player_Name = n == 1 ? "Ann" : "Bob";
    }
    Game_Options->f_save_name = "Net1";
    fs::create_directories(m_user + "/savegame");
    fs::create_directories(m_user + "/Network");
    std::ofstream(m_user + "/savegame/Net1.gam", std::ios::binary)
        << Patterned_Bytes(Lobby_Game_Size);
    // The key on the first line, then a player number and its token on each line. The stream is a
    // temporary, so the file is closed and complete at the end of this statement.
    std::ofstream(m_user + "/Network/Net1_host.tok", std::ios::binary)
        << Lobby_Env("OVX_LOBBY_KEY") << "\n1 " << Lobby_Env("OVX_LOBBY_TOKEN_1") << "\n2 "
        << Lobby_Env("OVX_LOBBY_TOKEN_2") << "\n";
    TCPIP_Session_Information->Host_Address = "127.0.0.1";
    TCPIP_Session_Information->Host_Port = std::atoi(Lobby_Env("OVX_TCPIP_PORT").c_str());
    TTCPIP_Lobby_Screen screen;
    TTCPIP_Host_Lobby lobby(screen);
    TCPIP_Set_Open_Lobbies(&lobby, nullptr);
    lobby.Open();
    TCPIP_Funcs_Set_Transfer_Settings({20, 1, std::int64_t(64) << 20, 16});
    lobby.Host_Game_In_Progress();
    Lobby_Say("user " + m_user);
    // No mode has been said yet; -1 makes the first one count as a change.
    std::int32_t said = -1;
    Lobby_Frames([&] {
      lobby.Timer(5);
      const TTCPIP_Session_Information& info = *TCPIP_Session_Information;
      // The turn is sent out only when both players hold a connection, so Ann cannot start alone
      // while Bob is still joining.
      if (lobby.Mode() == 2 && info.Get_DP_Id(1) != 0 && info.Get_DP_Id(2) != 0)
        lobby.Press_Button(9);
      if (lobby.Mode() != said) Lobby_Say("mode " + std::to_string(said = lobby.Mode()));
      // Never done by itself: the host has to stay for Bob's second start and for the order files.
      return false;
    });
  }
  void Run_Player() {
    const std::string name = Lobby_Env("OVX_TCPIP_NAME");
    fs::create_directories(m_user + "/savegame");
    // The secrets are stored before the lobby connects, since they are this player's proof to the
    // host. A player started again stores the same ones.
    ASSERT_TRUE(TCPIP_Keep_Player_Token(Lobby_Env("OVX_LOBBY_KEY"), Lobby_Env("OVX_LOBBY_TOKEN")));
    TTCPIP_Session_Information& info = *TCPIP_Session_Information;
    info.Local_Player_Name = name;
    info.Local_Address = info.Host_Address = "127.0.0.1";
    info.Host_Port = std::atoi(Lobby_Env("OVX_TCPIP_PORT").c_str());
    TTCPIP_Lobby_Screen screen;
    auto lobby = std::make_unique<TLobby_Driver_Player>(screen);
    TCPIP_Set_Open_Lobbies(nullptr, lobby.get());
    lobby->Open();
    lobby->Start_Connection();
    lobby->Press_Button(8);
    Lobby_Say("user " + m_user);
    // Parts the two rounds of the lobby: the game file is taken once, and mode 8 counts as sent
    // only after the orders have been written.
    bool played = false;
    Lobby_Frames([&] {
      if (!played && lobby->Mode() == 9) {
        played = true;
        // The size and hash are taken from the file on disk, so the parent checks what was put in
        // place and not only what came over the wire.
        const std::string game = Lobby_Read(TTCPIP_Player_Lobby::Game_File_Path());
        Lobby_Say("game " + std::to_string(game.size()) + " " + Lobby_Hash(game));
        // The turn is played: the orders are written and the lobby opens again.
        std::ofstream(m_user + "/savegame/" +
                          TPath_Settings::Get_Player_File_Name("Net1", info.Local_Player_Number),
                      std::ios::binary)
            << "orders of " << name;
        // The assignment destroys the old lobby while it is still registered. The next line must
        // follow before any event is processed, or events would reach a dead object. The lambda
        // holds the pointer by reference, so its later checks see the new lobby.
        lobby = std::make_unique<TLobby_Driver_Player>(screen);
        TCPIP_Set_Open_Lobbies(nullptr, lobby.get());
        lobby->Open();
      }
      if (played && lobby->Mode() == 8) {
        Lobby_Say("sent");
        return true;
      }
      return false;
    });
    // The host must take the last chunks before this machine goes.
    Lobby_Frames([] { return TCPIP_Funcs_Session()->Queued_Bytes(0) == 0; });
    Lobby_Say("done");
    // An empty queue does not tell that the host has read the bytes, so the process lingers for
    // half a second before it goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
};

// An ordinary run of all tests also comes here. Without the role variable it skips, so only
// processes started by the test below play a part.
TEST_F(TCPIP_Lobby_Process_Driver, Run) {
  const std::string role = Lobby_Env("OVX_LOBBY_DRIVER");
  if (role.empty()) GTEST_SKIP() << "started only by the lobby process test";
  if (role == "host")
    Run_Host();
  else
    Run_Player();
}

// A port of loopback that nobody listens on now.
std::string Lobby_Free_Port() {
  // Binding to port 0 makes the system pick a free port, and getsockname reads it back. The socket
  // never listens and is closed again, so the host process can take the port. On failure the
  // answer is "0".
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof where;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&where), &size) != 0) {
    ::close(fd);
    return "0";
  }
  ::close(fd);
  return std::to_string(ntohs(where.sin_port));
}

TEST(TCPIP_Lobby_Process_Test, APlayerKilledMidGameFileComesBackWithItsProofAndTheTurnCompletes) {
  // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
  // pointer to a literal.
  char pattern[] = "/tmp/ovx-tcpip-lobbies-XXXXXX";
  const std::string root = mkdtemp(pattern);
  const std::string key = TCPIP_New_Secret(TCPIP_Challenge_Bytes);
  // The empty first entry lets the player numbers 1 and 2 serve as indices.
  const std::string tokens[3] = {"", TCPIP_New_Secret(TCPIP_Token_Bytes),
                                 TCPIP_New_Secret(TCPIP_Token_Bytes)};
  const std::string port = Lobby_Free_Port();
  const std::vector<std::string> common = {"OVX_TCPIP_ROOT=" + root, "OVX_TCPIP_PORT=" + port,
                                           "OVX_LOBBY_KEY=" + key};
  auto with = [&](std::vector<std::string> settings) {
    settings.insert(settings.end(), common.begin(), common.end());
    return settings;
  };
  TMachine host(with({"OVX_LOBBY_DRIVER=host", "OVX_LOBBY_TOKEN_1=" + tokens[1],
                      "OVX_LOBBY_TOKEN_2=" + tokens[2]}),
                Lobby_Driver_Test);
  // The players start only after the host has reached this mode, so they do not knock on a port
  // that nobody has opened.
  ASSERT_EQ(host.Wait_For("mode 2"), "mode 2");
  auto player = [&](const char* name, int number) {
    return std::make_unique<TMachine>(
        with({"OVX_LOBBY_DRIVER=player", std::string("OVX_TCPIP_NAME=") + name,
              "OVX_LOBBY_TOKEN=" + tokens[number]}),
        Lobby_Driver_Test);
  };
  auto ann = player("Ann", 1);
  auto bob = player("Bob", 2);
  // Five characters are the length of "user ". The folder is noted now, because it is examined
  // after this process has been killed.
  const std::string bob_user = bob->Wait_For("user ").substr(5);
  const std::string game = "game " + std::to_string(Lobby_Game_Size) + " " +
                           Lobby_Hash(Patterned_Bytes(Lobby_Game_Size));
  EXPECT_EQ(ann->Wait_For("game ", 10), game);
  ASSERT_EQ(bob->Wait_For("portion 5", 30), "portion 5");
  bob->Kill();
  // No part of the game file was put in place.
  EXPECT_FALSE(fs::exists(bob_user + "/savegame/Net1.gam"));
  // The same name and token as before: the host must accept the second Bob by his proof and send
  // the file again, and the hash below shows that it came whole.
  bob = player("Bob", 2);
  EXPECT_EQ(bob->Wait_For("game ", 30), game);
  EXPECT_EQ(bob->Wait_For("sent", 30), "sent");
  EXPECT_EQ(ann->Wait_For("sent", 30), "sent");
  EXPECT_EQ(host.Wait_For("mode 9", 30), "mode 9");
  // The host says its folder before its first mode, so the wait for "mode 2" has already read past
  // that line. It is looked up among the lines kept.
  const std::string host_user = [&] {
    for (const std::string& line : host.Lines)
      if (line.rfind("user ", 0) == 0) return line.substr(5);
    return std::string();
  }();
  // The host's own game file must have come through the turn unchanged.
  EXPECT_EQ(Lobby_Hash(Lobby_Read(host_user + "\\savegame\\Net1.gam")),
            Lobby_Hash(Patterned_Bytes(Lobby_Game_Size)));
  EXPECT_EQ(Lobby_Read(host_user + "\\savegame\\Net1_plr_0002.plr"), "orders of Bob");
  EXPECT_EQ(Lobby_Read(host_user + "\\savegame\\Net1_plr_0001.plr"), "orders of Ann");
  // The host's loop has no end of its own but the time limit, so it is stopped from here.
  host.Kill();
  ann->Kill();
  bob->Kill();
  // The machines' output is shown only after a failure, without the many portion lines that would
  // bury the rest.
  if (HasFailure())
    for (TMachine* machine : {&host, ann.get(), bob.get()})
      for (const std::string& line : machine->Lines)
        if (line.rfind("portion", 0) != 0) std::printf("  %s\n", line.c_str());
  fs::remove_all(root);
}

}  // namespace
