// A host and two players, each a process of its own (this program started
// again as a small driver over the network routines), over loopback: joining,
// chat, a 200 KB file, a player killed in the middle of sending, the host
// killed.
#include <cstdio>
#include <cstdlib>

#include "platform/Game_Files.h"
#include "turn/TCPIP_Machine.h"
#include "turn/TCPIP_Test_Support.h"

namespace {

using namespace tcpip_test;

// At 204800 bytes the file goes out as many chunks, so "portion 3", where the kill test strikes,
// comes long before the last one.
constexpr std::size_t Driver_File_Size = 200 * 1024;
// Must stay equal to the suite and test name of the driver below. The child gets it as its gtest
// filter, and a filter that matches nothing runs no test, so Wait_For would find no line.
constexpr const char* Driver_Test = "TCPIP_Process_Driver.Run";

// Lets a player report a whole file in one short line; the test hashes the bytes it expects with
// the same function, so only equality matters. The multiplication wraps modulo 2^64, and the bytes
// are taken as unsigned so that those above 127 are not sign-extended.
std::string Fnv_Text(const std::string& bytes) {
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  return std::to_string(hash);
}

void Driver_Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  // The child's stdout is a pipe, which stdio buffers in full. Without the flush a line would sit
  // in the buffer while the test waits for it, and a killed machine would take it along.
  std::fflush(stdout);
}

// ---- The driver: one machine of the session ----

class TDriver_Lobby : public TRecording_Lobby {
 public:
  bool Hosting = false;
  std::string Name, Mode;
  std::int32_t Players = 0;
  // Player number and DP id of each player still owed the game file, in sending order.
  std::vector<std::pair<std::int32_t, std::uint32_t>> Files_To_Send;
  bool Lost_Session = false;

  void OnMessage(std::uint32_t id, std::int32_t player, std::uint32_t sender, const std::string& l1,
                 const std::string& l2, const std::string& l3, const std::string& path) override {
    Check_Thread();
    // Off_Thread stays set once raised, so a file portion that came on a wrong thread is reported
    // at the next message.
    if (Off_Thread) Driver_Say("off-thread");
    if (Hosting)
      Host_Message(id, player, sender, l1, l2, l3);
    else
      Player_Message(id, l1, l2, l3, path);
  }
  void OnFilePortionReceived(std::uint32_t, std::int32_t chunk, std::int32_t) override {
    Check_Thread();
    Driver_Say("portion " + std::to_string(chunk));
  }
  void OnFileSendComplete(std::uint32_t, std::int32_t) override { Check_Thread(); }
  void OnSessionLost() override {
    Check_Thread();
    Driver_Say("lost");
    Lost_Session = true;
  }

  void Send_Next_File(const std::string& path) {
    // One file at a time: the machine's loop calls this on each pass, and an entry waits here
    // until the transfer before it has ended.
    if (Files_To_Send.empty() || TCPIP_Funcs_Is_Sending_File()) return;
    // The pair is copied, so erasing the entry on the next line leaves both values valid. With two
    // players the files go out with counter values 1 and 2.
    const auto [number, dp_id] = Files_To_Send.front();
    Files_To_Send.erase(Files_To_Send.begin());
    TCPIP_Funcs_Send_File(Game_File, 0, "", number, dp_id, path,
                          ++TCPIP_Session_Information->File_Counter, 0, "", 0);
  }

 private:
  void Host_Message(std::uint32_t id, std::int32_t player, std::uint32_t sender,
                    const std::string& l1, const std::string& l2, const std::string& l3) {
    TTCPIP_Session_Information& info = *TCPIP_Session_Information;
    if (id == Connect_To_Host) {
      // Numbers follow the order of joining: the first to connect is 1, the second 2.
      const std::int32_t number = info.Player_Count() + 1;
      info.Add_Player(number, "", l1, l2, std::atoi(l3.c_str()), "", sender);
      TCPIP_Funcs_Send_Message(Player_Connected, 0, l2, sender, std::to_string(number),
                               std::to_string(TCPIP_Funcs_Get_Local_DP_Id()), "", 0, "",
                               std::uint8_t(number));
      Driver_Say("joined " + std::to_string(number));
      // Nobody is told to start until the last expected player is in; the one who completes the
      // count sets off the loop for all.
      if (info.Player_Count() < Players) return;
      for (std::int32_t slot = 1; slot <= Players; ++slot) {
        const TTCPIP_Player_Info& each = info.Player(slot);
        TCPIP_Funcs_Send_Message(All_Players_Connected, 0, "", each.DP_Id, "", "", "", 0, "",
                                 std::uint8_t(each.Player_Number));
        // Only queued here. The sending starts from the machine's loop, after this callback has
        // returned.
        if (Mode == "send-game") Files_To_Send.emplace_back(each.Player_Number, each.DP_Id);
      }
    } else if (id == Chat_Message) {
      TCPIP_Funcs_Host_Send_Chat_Message(l3);
    } else if (id == Player_Order_File) {
      // Comes only with the order file's own message; the kill test requires that the host never
      // prints it.
      Driver_Say("orders " + std::to_string(player));
    }
  }
  void Player_Message(std::uint32_t id, const std::string& l1, const std::string& l2,
                      const std::string& l3, const std::string& path) {
    TTCPIP_Session_Information& info = *TCPIP_Session_Information;
    if (id == Player_Connected) {
      info.Local_Player_Number = std::uint8_t(std::atoi(l1.c_str()));
      // The id is an unsigned 32-bit value, which atoi could not hold in its upper half.
      info.Host_DP_Id = std::uint32_t(std::strtoul(l2.c_str(), nullptr, 10));
    } else if (id == All_Players_Connected) {
      // Needs the host's id and the local number, which Player_Connected has set before.
      TCPIP_Funcs_Send_Message(Chat_Message, 0, "", info.Host_DP_Id, Name, "127.0.0.1",
                               "hello from " + Name, 0, "", info.Local_Player_Number);
    } else if (id == Host_Chat_Message) {
      Driver_Say("chat " + l3);
    } else if (id == Game_File) {
      std::string bytes;
      Game_Files::Read_Whole_File(Game_Files::Real_Path(path), bytes);
      // Has to match, character for character, the line the test builds from the size and the
      // hash.
      Driver_Say("file " + std::to_string(bytes.size()) + " " + Fnv_Text(bytes));
      if (Mode == "orders") Start_Orders();
    }
  }
  void Start_Orders() {
    const std::string path = Path_Settings->Get_User_Files_Folder() + "orders.plr";
    // Seed 3 gives the orders other bytes than the game file, which is written with seed 1.
    Game_Files::Write_File_Replacing(path, Patterned_Bytes(Driver_File_Size, 3));
    // The kill test has to catch this transfer part way, so the player changes to the paced
    // settings before it starts to send.
    TCPIP_Funcs_Set_Transfer_Settings(TCPIP_Paced_Transfer_Settings);
    TTCPIP_Session_Information& info = *TCPIP_Session_Information;
    TCPIP_Funcs_Send_File(Player_Order_File, 0, "", 0, info.Host_DP_Id, path, 1, 0, "",
                          info.Local_Player_Number);
  }
};

class TCPIP_Process_Driver : public TCPIP_Test {
 protected:
  // The driver's machine runs until its session is lost or 20 s have passed.
  void Run_Machine(const std::string& role) {
    TDriver_Lobby lobby;
    lobby.Hosting = role == "host";
    // A std::string must not be built from a null pointer, and the host is started without a name.
    lobby.Name = std::getenv("OVX_TCPIP_NAME") ? std::getenv("OVX_TCPIP_NAME") : "";
    lobby.Mode = std::getenv("OVX_TCPIP_MODE") ? std::getenv("OVX_TCPIP_MODE") : "";
    lobby.Players = 2;
    Debug_Flags[16] = true;
    // Takes the place of the fixture's sink, so a driver's Log gets no more lines. The one log
    // line the kill test needs is passed on as "deleted".
    TCPIP_Set_Log_Sink([](const std::string& line) {
      if (line == "TDXPlay_EventReceiver.DXPlay_OnDeletePlayer") Driver_Say("deleted");
    });
    const std::string game_file = Write_File("game.gam", Patterned_Bytes(Driver_File_Size));
    TCPIP_Session_Information->Host_Address = "127.0.0.1";
    ASSERT_TRUE(TCPIP_Funcs_Start_DirectPlay());
    if (lobby.Hosting) {
      // Port 0 lets the system choose a free one, so test runs side by side do not collide. The
      // test learns the real port from the "port" line, printed once the lobby is open.
      TCPIP_Session_Information->Host_Port = 0;
      ASSERT_TRUE(TCPIP_Funcs_Set_Connection(true) && TCPIP_Funcs_Host_Session());
      TCPIP_Set_Open_Lobbies(&lobby, nullptr);
      Driver_Say("port " + std::to_string(TCPIP_Funcs_Session()->Port()));
    } else {
      TCPIP_Session_Information->Host_Port = std::atoi(std::getenv("OVX_TCPIP_PORT"));
      ASSERT_TRUE(TCPIP_Funcs_Set_Connection(false) && TCPIP_Funcs_Join_Session(lobby.Name));
      // The lobby is opened before the connect message goes out, so that it is there when the
      // host's answer arrives.
      TCPIP_Set_Open_Lobbies(nullptr, &lobby);
      TCPIP_Funcs_Send_Message(Connect_To_Host, 0, "", TCPIP_Funcs_Session()->Host_Id(), lobby.Name,
                               "127.0.0.1", "6599", 0, "", 0);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!lobby.Lost_Session && std::chrono::steady_clock::now() < deadline) {
      // Events, the next file and the chunk timer all run on this one thread, the one that made
      // the lobby and that Check_Thread compares with. The 5 given to the timer equals the sleep
      // in milliseconds at the end of the pass.
      TCPIP_Funcs_Process_Events();
      lobby.Send_Next_File(game_file);
      TCPIP_Funcs_File_Chunk_Timer(5);
      // Printed on each pass, so the test can wait for a state to appear. The second figure is 1
      // as soon as anything lies in this machine's own Temp folder.
      if (lobby.Hosting && std::getenv("OVX_TCPIP_REPORT_TEMP"))
        Driver_Say("arriving " + std::to_string(DXPlay_Event_Receiver->Files_Arriving()) +
                   " temp " + std::to_string(fs::is_empty(m_user + "/Temp") ? 0 : 1));
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
};

TEST_F(TCPIP_Process_Driver, Run) {
  const char* role = std::getenv("OVX_TCPIP_DRIVER");
  // An ordinary run of the whole program comes by here too, without the variable, and must not
  // start a machine.
  if (role == nullptr) GTEST_SKIP() << "started only by the process tests";
  Run_Machine(role);
}

// ---- The test: the machines as processes ----

class TCPIP_Process_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/ovx-tcpip-machines-XXXXXX";
    m_root = mkdtemp(pattern);
  }
  // The machines are gone by now; a killed one leaves its folder here.
  void TearDown() override { fs::remove_all(m_root); }
  std::unique_ptr<TMachine> Start_Host(const std::string& mode, bool report_temp = false) {
    std::vector<std::string> env = {"OVX_TCPIP_DRIVER=host", "OVX_TCPIP_MODE=" + mode,
                                    "OVX_TCPIP_ROOT=" + m_root};
    if (report_temp) env.push_back("OVX_TCPIP_REPORT_TEMP=1");
    auto host = std::make_unique<TMachine>(env, Driver_Test);
    const std::string port = host->Wait_For("port ");
    EXPECT_FALSE(port.empty());
    // "port 41234" gives "41234". Start_Player hands this on, so the host has to be started first.
    m_port = port.empty() ? "0" : port.substr(5);
    return host;
  }
  std::unique_ptr<TMachine> Start_Player(const std::string& name, const std::string& mode) {
    return std::make_unique<TMachine>(
        std::vector<std::string>{"OVX_TCPIP_DRIVER=player", "OVX_TCPIP_NAME=" + name,
                                 "OVX_TCPIP_MODE=" + mode, "OVX_TCPIP_PORT=" + m_port,
                                 "OVX_TCPIP_ROOT=" + m_root},
        Driver_Test);
  }
  std::string m_port;
  std::string m_root;
};

TEST_F(TCPIP_Process_Test, PlayersJoinChatGetTheFileAndLoseTheSessionWithTheHost) {
  auto host = Start_Host("send-game");
  auto ann = Start_Player("Ann", ""), bob = Start_Player("Bob", "");
  const std::string file = "file " + std::to_string(Driver_File_Size) + " " +
                           Fnv_Text(Patterned_Bytes(Driver_File_Size));
  for (TMachine* player : {ann.get(), bob.get()}) {
    EXPECT_EQ(player->Wait_For("file "), file);
    for (const char* line : {"chat hello from Ann", "chat hello from Bob"}) {
      // The chat lines may come before or after the file line, and in either order. Wait_For puts
      // what it reads past into Lines, so a line is looked for there first and waited for only if
      // it has not been read yet.
      const bool seen =
          std::find(player->Lines.begin(), player->Lines.end(), line) != player->Lines.end();
      EXPECT_TRUE(seen || player->Wait_For(line) == line) << line;
    }
  }
  // SIGKILL leaves the host no chance to say goodbye; the players have to notice the loss from the
  // connection.
  host->Kill();
  for (TMachine* player : {ann.get(), bob.get()}) EXPECT_EQ(player->Wait_For("lost"), "lost");
  for (TMachine* machine : {host.get(), ann.get(), bob.get()})
    for (const std::string& line : machine->Lines) EXPECT_NE(line, "off-thread");
}

TEST_F(TCPIP_Process_Test, APlayerKilledMidTransferLeavesTheHostADeletedPlayerAndNoTempFile) {
  auto host = Start_Host("send-game", true);
  // Ann is needed although nothing is asked of her, since the host waits for two players before it
  // sends. Bob starts his orders once his game file is complete.
  auto ann = Start_Player("Ann", ""), bob = Start_Player("Bob", "orders");
  ASSERT_FALSE(bob->Wait_For("file ").empty());
  ASSERT_EQ(host->Wait_For("portion 3"), "portion 3");
  // Wait_For has used up the lines before "portion 3", so this report was printed after it and
  // shows the transfer under way with its file on disk.
  ASSERT_EQ(host->Wait_For("arriving 1 temp 1"), "arriving 1 temp 1");
  bob->Kill();
  EXPECT_EQ(host->Wait_For("deleted"), "deleted");
  // The host also printed this state before the orders began, but those lines have been read
  // already; only a report after "deleted" can match.
  EXPECT_EQ(host->Wait_For("arriving 0 temp 0"), "arriving 0 temp 0");
  for (const std::string& line : host->Lines) EXPECT_NE(line.rfind("orders", 0), 0u);
}

}  // namespace
