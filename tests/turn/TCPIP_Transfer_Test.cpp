// Files and messages between this process as the host and peers over
// loopback: chunking, rebuilding, the chunk clock, chat, the network log.
#include "gamedata/Datafile_GameSettings.h"
#include "turn/TCPIP_Test_Support.h"

namespace {

using namespace tcpip_test;

// What a peer received: the records' bytes in order.
struct TPeer_Inbox {
  std::vector<std::vector<std::uint8_t>> Records;
  void Attach(TNet_Session& peer) {
    peer.OnMessage = [this](const TNet_Player&, const std::uint8_t* data, std::size_t size) {
      Records.emplace_back(data, data + size);
    };
  }
};

class TCPIP_Transfer_Test : public TCPIP_Test {};

// Host to player: n div 2000 + 1 chunks, the last with n mod 2000 bytes,
// the data put together is the file.
TEST_F(TCPIP_Transfer_Test, FilesGoInSizeDiv2000Plus1ChunksAndArriveWhole) {
  Host();
  auto peer = Peer("Ann", 1);
  TPeer_Inbox inbox;
  inbox.Attach(*peer);
  const struct {
    std::size_t size;
    std::vector<int> lengths;
  } cases[] = {{0, {0}}, {1999, {1999}}, {2000, {2000, 0}}, {4000, {2000, 2000, 0}}};
  std::int32_t file_number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    inbox.Records.clear();
    const std::string bytes = Patterned_Bytes(c.size);
    const std::string path = Write_File("game.gam", bytes);
    ASSERT_TRUE(TCPIP_Funcs_Send_File(Game_File, 6599, "127.0.0.1", 1, peer->Local_Id(), path,
                                      ++file_number, 6598, "127.0.0.1", 0));
    ASSERT_TRUE(Frames({peer.get()}, [&] { return inbox.Records.size() == c.lengths.size(); }));
    std::string arrived;
    for (std::size_t n = 0; n < c.lengths.size(); ++n) {
      auto chunk = std::make_unique<TTCPIP_File_Chunk>();
      const auto& record = inbox.Records[n];
      ASSERT_TRUE(TCPIP_Read_File_Chunk_Record(record.data(), record.size(), *chunk));
      EXPECT_EQ(chunk->Chunk_Number, n + 1);
      EXPECT_EQ(chunk->Chunk_Count, c.lengths.size());
      EXPECT_EQ(chunk->Data_Length, c.lengths[n]);
      EXPECT_EQ(chunk->File_Number, std::uint32_t(file_number));
      EXPECT_EQ(chunk->Player_Number, 0);
      arrived.append(chunk->Data.begin(), chunk->Data.begin() + chunk->Data_Length);
    }
    EXPECT_EQ(arrived, bytes);
    EXPECT_FALSE(TCPIP_Funcs_Is_Sending_File());
  }
  EXPECT_EQ(Lobby.Files_Sent, 4);
}

// Player to host: the host rebuilds each file in the temporary folder, hands
// it to the lobby and deletes it; two players sending the same file number
// at once stay apart.
TEST_F(TCPIP_Transfer_Test, FilesFromTwoPlayersWithOneNumberArriveApartAndIdentical) {
  Host();
  auto ann = Peer("Ann", 1), bob = Peer("Bob", 2);
  const std::uint32_t host = TCPIP_Funcs_Get_Local_DP_Id();
  for (std::size_t size : {std::size_t(0), std::size_t(1999), std::size_t(2000), std::size_t(4000),
                           std::size_t(9001)}) {
    SCOPED_TRACE(size);
    Lobby.Calls.clear();
    const std::string from_ann = Patterned_Bytes(size, 1), from_bob = Patterned_Bytes(size, 2);
    const auto ann_records = Chunk_Records(Player_Order_File, 1, 5, from_ann);
    const auto bob_records = Chunk_Records(Player_Order_File, 2, 5, from_bob);
    for (std::size_t n = 0; n < ann_records.size(); ++n) {
      ASSERT_TRUE(Send_Record(*ann, host, ann_records[n]));
      ASSERT_TRUE(Send_Record(*bob, host, bob_records[n]));
    }
    ASSERT_TRUE(Frames({ann.get(), bob.get()}, [&] { return Lobby.Calls.size() == 2; }));
    for (const TLobby_Call& call : Lobby.Calls) {
      EXPECT_EQ(call.Id, Player_Order_File);
      EXPECT_TRUE(call.Had_File);
      EXPECT_EQ(call.File, call.Player == 1 ? from_ann : from_bob);
      EXPECT_EQ(call.Sender, call.Player == 1 ? ann->Local_Id() : bob->Local_Id());
    }
    EXPECT_NE(Lobby.Calls[0].Player, Lobby.Calls[1].Player);
    EXPECT_TRUE(Files_Under_User().empty());
  }
  EXPECT_FALSE(Lobby.Off_Thread);
}

// The clock's own values: one chunk when the 100 ms countdown has run out,
// at most one a frame, the overshoot not carried over.
// The game settings name the pace; starting the session takes it.
TEST_F(TCPIP_Transfer_Test, PacedChunksGoOneAFrameEvery100MsOfFrameTime) {
  Game_Settings = std::make_unique<TGame_Settings>();
  Game_Settings->Network_Chunk_Countdown_Ms = 100;
  Game_Settings->Network_Chunks_Per_Step = 1;
  Host();
  Game_Settings.reset();
  auto peer = Peer("Ann", 1);
  const std::string path = Write_File("game.gam", Patterned_Bytes(9000));
  ASSERT_TRUE(TCPIP_Funcs_Send_File(Game_File, 0, "", 1, peer->Local_Id(), path, 1, 0, "", 0));
  const struct {
    double frame_ms;
    int chunks_sent;
  } frames[] = {{99, 0}, {300, 1}, {50, 1}, {49, 1}, {1, 2}, {500, 3}, {100, 4}, {100, 5}};
  for (const auto& frame : frames) {
    TCPIP_Funcs_File_Chunk_Timer(frame.frame_ms);
    EXPECT_EQ(int(Lobby.Portions_Sent.size()), frame.chunks_sent) << frame.frame_ms;
  }
  EXPECT_EQ(Lobby.Portions_Sent, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Lobby.Files_Sent, 1);
  EXPECT_FALSE(TCPIP_Funcs_Is_Sending_File());
}

TEST_F(TCPIP_Transfer_Test, ASecondFileDuringATransferIsRefusedAndTheFirstGoesOn) {
  TCPIP_Funcs_Set_Transfer_Settings(TCPIP_Paced_Transfer_Settings);
  Host();
  auto peer = Peer("Ann", 1);
  TPeer_Inbox inbox;
  inbox.Attach(*peer);
  const std::string first = Write_File("first.gam", Patterned_Bytes(4500, 1));
  const std::string second = Write_File("second.gam", Patterned_Bytes(100, 2));
  ASSERT_TRUE(TCPIP_Funcs_Send_File(Game_File, 0, "", 1, peer->Local_Id(), first, 1, 0, "", 0));
  TCPIP_Funcs_File_Chunk_Timer(100);
  EXPECT_FALSE(TCPIP_Funcs_Send_File(Events_File, 0, "", 1, peer->Local_Id(), second, 2, 0, "", 0));
  ASSERT_TRUE(Frames(
      {peer.get()}, [&] { return inbox.Records.size() == 3; }, 100));
  for (const auto& record : inbox.Records) {
    auto chunk = std::make_unique<TTCPIP_File_Chunk>();
    ASSERT_TRUE(TCPIP_Read_File_Chunk_Record(record.data(), record.size(), *chunk));
    EXPECT_EQ(chunk->Message_Id, Game_File);
    EXPECT_EQ(chunk->File_Number, 1u);
  }
}

// With no lobby open, the host relays a player's chat to every player, the
// sender too, and keeps the last 1000 lines.
TEST_F(TCPIP_Transfer_Test, ChatIsRelayedToEveryoneAndTheHistoryKeeps1000Lines) {
  Host();
  TCPIP_Set_Open_Lobbies(nullptr, nullptr);
  auto ann = Peer("Ann", 1), bob = Peer("Bob", 2);
  TPeer_Inbox ann_inbox, bob_inbox;
  ann_inbox.Attach(*ann);
  bob_inbox.Attach(*bob);
  const auto chat = TCPIP_Build_Message_Record(Chat_Message, 1, {"Ann", "", "  hello all "}, false);
  ASSERT_TRUE(Send_Record(*ann, TCPIP_Funcs_Get_Local_DP_Id(), chat));
  ASSERT_TRUE(Frames({ann.get(), bob.get()}, [&] {
    return ann_inbox.Records.size() == 1 && bob_inbox.Records.size() == 1;
  }));
  for (const auto* inbox : {&ann_inbox, &bob_inbox}) {
    TTCPIP_Message_Fields fields;
    const auto& record = inbox->Records[0];
    ASSERT_TRUE(TCPIP_Read_Message_Record(record.data(), record.size(), false, fields));
    EXPECT_EQ(fields.Message_Id, Host_Chat_Message);
    EXPECT_EQ(TCPIP_Received_Line(fields, 2), "hello all");
  }
  auto& lines = TCPIP_Session_Information->Host_Chat_Lines;
  EXPECT_EQ(lines, std::vector<std::string>{"hello all"});
  TCPIP_Session_Information->Player_Count();
  lines.clear();
  for (int n = 1; n <= 1001; ++n) TCPIP_Add_Chat_Line(lines, std::to_string(n));
  ASSERT_EQ(lines.size(), 1000u);
  EXPECT_EQ(lines.front(), "2");
  EXPECT_EQ(lines.back(), "1001");
}

// With no lobby open an order file replaces the player's order file of the
// current game, and the player's status says so.
TEST_F(TCPIP_Transfer_Test, AnOrderFileWithNoLobbyOpenBecomesThePlayersOrderFile) {
  Host();
  TCPIP_Set_Open_Lobbies(nullptr, nullptr);
  Game_Options->f_save_name = "Campaign";
  fs::create_directories(m_user + "/Savegame");
  auto ann = Peer("Ann", 3);
  const std::string orders = Patterned_Bytes(2500);
  for (const auto& record : Chunk_Records(Player_Order_File, 3, 1, orders))
    ASSERT_TRUE(Send_Record(*ann, TCPIP_Funcs_Get_Local_DP_Id(), record));
  ASSERT_TRUE(
      Frames({ann.get()}, [&] { return !TCPIP_Session_Information->Get_Status(3).empty(); }));
  EXPECT_EQ(TCPIP_Session_Information->Get_Status(3), "Orders received");
  EXPECT_EQ(Files_Under_User(), std::vector<std::string>{"Savegame/Campaign_plr_0003.plr"});
}

// The network log's lines for a message sent, a file asked for that does not
// exist, and a message that reaches the fallback handler.
TEST_F(TCPIP_Transfer_Test, TheNetworkLogWritesItsLines) {
  Debug_Flags[16] = true;
  TCPIP_Funcs_Send_Message(Connect_To_Host, 6598, "10.0.0.1", 0, "Ann", "10.0.0.2", "6599", 6599,
                           "10.0.0.2", 0);
  TCPIP_Funcs_Send_File(Empire_File, 6598, "10.0.0.1", 0, 7, "C:\\none.emp", 4, 6599, "10.0.0.2",
                        2);
  TDXPlay_EventReceiver receiver;
  receiver.Default_OnMessage(Quit_Message, 2, 77, "Ann", "10.0.0.2", "", "");
  const std::string pad_3 = std::string(48, ' '), pad_8 = std::string(43, ' ');
  const std::vector<std::string> golden = {
      "TCPIP_Funcs_Send_Message",
      "  msg_id:        Connect to Host",
      "  to_port_num:   6598",
      "  to_addr:       10.0.0.1",
      "  from_port_num: 6599",
      "  from_addr:     10.0.0.2",
      "  from_plr_id:   0",
      "Actual Message:",
      "  msg_id:        Connect to Host",
      "  line1 str:     Ann" + pad_3,
      "  line1 len:     3",
      "  line2 str:     10.0.0.2" + pad_8,
      "  line2 len:     8",
      "  line3 str:     6599" + std::string(47, ' '),
      "  line3 len:     4",
      "TCPIP_Funcs_Send_File",
      "  msg_id:          Empire File",
      "  to_port_num:     6598",
      "  to_addr:         10.0.0.1",
      "  to_plr_id:       0",
      "  to_plr_dp_id:    7",
      "  file_path:       C:\\none.emp",
      "  file_unique_id:  4",
      "  from_port_num:   6599",
      "  from_addr:       10.0.0.2",
      "  from_plr_id:     2",
      "TCPIP_Funcs_Send_File",
      "  ERROR: Not such file C:\\none.emp",
      "TDXPlay_EventReceiver.Create",
      "TDXPlay_EventReceiver.Default_OnMessage - Quit Message",
      "  Plr ID:    2",
      "  DP Plr ID: 77",
      "  Line1:     Ann",
      "  Line2:     10.0.0.2",
      "  Line3:     ",
      "  file_path: ",
  };
  EXPECT_EQ(Log, golden);
  EXPECT_FALSE(TCPIP_Funcs_Is_Sending_File());
}

// A file's progress and completion on the receiving side, in the log.
TEST_F(TCPIP_Transfer_Test, TheNetworkLogFollowsAReceivedFile) {
  Host();
  auto ann = Peer("Ann", 1);
  Debug_Flags[16] = true;
  for (const auto& record : Chunk_Records(Empire_File, 1, 9, Patterned_Bytes(2100)))
    ASSERT_TRUE(Send_Record(*ann, TCPIP_Funcs_Get_Local_DP_Id(), record));
  ASSERT_TRUE(Frames({ann.get()}, [&] { return Lobby.Calls.size() == 1; }));
  const auto last = std::find(Log.begin(), Log.end(), "  file_len:        100");
  ASSERT_NE(last, Log.end());
  const std::vector<std::string> golden = {
      "  file_len:        100",
      "  temp_filename:   " + Path_Settings->Get_Received_File_Temp_Path(1, 9),
      "  unique file id:  9",
      "  msg_complete:    True",
  };
  EXPECT_EQ(std::vector<std::string>(last, last + 4), golden);
  EXPECT_TRUE(Logged("  max_chunks:      2"));
  EXPECT_TRUE(Logged("  From Name:         Ann"));
  EXPECT_EQ(Lobby.Portions_Received, 1);
}

}  // namespace

namespace {

using namespace tcpip_test;

// Leaves the session at the first message it gets.
class TQuitting_Lobby : public TRecording_Lobby {
 public:
  void OnMessage(std::uint32_t id, std::int32_t player, std::uint32_t sender, const std::string& l1,
                 const std::string& l2, const std::string& l3, const std::string& path) override {
    TRecording_Lobby::OnMessage(id, player, sender, l1, l2, l3, path);
    TCPIP_Funcs_Stop_DirectPlay();
  }
};

class TCPIP_Quit_Test : public TCPIP_Test {};

// The component goes once the events of the frame are raised, and nothing
// more reaches the lobby.
TEST_F(TCPIP_Quit_Test, ALobbyMayLeaveTheSessionWhileMessagesArrive) {
  Host();
  TQuitting_Lobby quitting;
  TCPIP_Set_Open_Lobbies(&quitting, nullptr);
  auto ann = Peer("Ann", 1);
  const auto chat = TCPIP_Build_Message_Record(Chat_Message, 1, {"Ann", "", "bye"}, false);
  for (int n = 0; n < 20; ++n) ASSERT_TRUE(Send_Record(*ann, TCPIP_Funcs_Get_Local_DP_Id(), chat));
  ASSERT_TRUE(Frames({ann.get()}, [] { return TCPIP_Funcs_Session() == nullptr; }));
  EXPECT_EQ(quitting.Calls.size(), 1u);
  EXPECT_EQ(DXPlay_Event_Receiver, nullptr);
}

}  // namespace
