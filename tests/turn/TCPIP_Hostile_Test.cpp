// Peers that break the protocol: each breach is dropped (or the peer
// disconnected) and logged, an honest player's file beside it arrives, and
// nothing is left or written outside the temporary folder.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/Net_Frames.h"
#include "turn/TCPIP_Test_Support.h"

namespace {

using namespace tcpip_test;
using TRecords = std::vector<std::vector<std::uint8_t>>;

// The host under test and its peers share this process: Ann is the honest player 1, and the cases
// bring in a misbehaving peer beside her. The recording Lobby shows what got through, and Log
// shows why the rest did not.
class TCPIP_Hostile_Test : public TCPIP_Test {
 protected:
  void SetUp() override {
    TCPIP_Test::SetUp();
    TTCPIP_Transfer_Settings settings;
    // The cap lies between the cases: three chunks of 2000 bytes (6000) and Ann's 4100 bytes pass,
    // while a file announced as ten chunks is refused at its first chunk.
    settings.File_Size_Cap = 10000;
    TCPIP_Funcs_Set_Transfer_Settings(settings);
    TNet_Limits limits;
    limits.Frames_Per_Second = 1000;
    // Only the flood case, with 5000 records, goes past this burst. The other cases send 20
    // records at most, so they are judged by their content and not by their rate.
    limits.Frame_Burst = 2000;
    TCPIP_Funcs_Set_Session_Limits(limits);
    Host();
    m_ann = Peer("Ann", 1);
  }

  // Ann's order file, sent while the case runs.
  void Send_Honest_File(std::uint32_t number) {
    for (const auto& record : Chunk_Records(Player_Order_File, 1, number, m_honest))
      ASSERT_TRUE(Send_Record(*m_ann, TCPIP_Funcs_Get_Local_DP_Id(), record));
  }
  // Both the sender and the complete bytes must match, so a damaged file, or the same file
  // credited to another peer, does not count as arrived.
  bool Honest_File_Arrived() const {
    for (const TLobby_Call& call : Lobby.Calls)
      if (call.Sender == m_ann->Local_Id() && call.File == m_honest) return true;
    return false;
  }

  const std::string m_honest = Patterned_Bytes(4100);
  std::unique_ptr<TNet_Session> m_ann;
};

// Builds one order-file chunk by hand, so that a case can give a chunk number, a count and a
// length that do not belong together. The default length is that of a full chunk.
std::vector<std::uint8_t> Chunk(std::uint8_t player, std::uint16_t number, std::uint16_t count,
                                std::uint16_t length = 2000) {
  return TCPIP_Build_File_Chunk_Record({Player_Order_File, player, number, count, 3, length, {}});
}

TEST_F(TCPIP_Hostile_Test, EveryBreachIsDroppedAndLoggedWhileAnHonestFileArrives) {
  const auto chat = TCPIP_Build_Message_Record(Chat_Message, 2, {"Eve", "", "hi"}, false);
  const auto spoofed = TCPIP_Build_Message_Record(Chat_Message, 1, {"Ann", "", "hi"}, false);
  auto too_long = chat;
  too_long.push_back(0);
  auto data_2001 = Chunk(2, 1, 2);
  // Bytes 16 and 17 hold the data length, low byte first: 0x07d1 is 2001, one more than a chunk
  // may carry. Only the field changes; the record keeps its size.
  data_2001[16] = 0xd1;
  data_2001[17] = 0x07;
  // 168 bytes is the right size for a message record, as the 167 and 169 of the short and long
  // cases show, so the ids are at fault here and not the length.
  const std::vector<std::uint8_t> garbage(168, 0x41);
  const struct {
    const char* what;
    TRecords records;
    int repeat;
    const char* logged;
  } cases[] = {
      {"a spoofed player byte", {spoofed}, 1, "not the connection's"},
      {"another's order file", Chunk_Records(Player_Order_File, 1, 1, "x"), 1,
       "not the connection's"},
      {"a host-only id",
       {TCPIP_Build_Message_Record(Host_Chat_Message, 2, {}, false)},
       1,
       "only the host sends"},
      {"a short record", {{chat.begin(), chat.end() - 1}}, 1, "a record of 167 bytes"},
      {"a long record", {too_long}, 1, "a record of 169 bytes"},
      {"data length 2001", {data_2001}, 1, "more than 2000 bytes"},
      {"chunk 3 before 2", {Chunk(2, 1, 3), Chunk(2, 3, 3, 5)}, 1, "chunk 3 where 2 was due"},
      {"a lone last chunk", {Chunk(2, 3, 3, 5)}, 1, "a chunk of no file begun"},
      {"a count changed mid-file",
       {Chunk(2, 1, 3), Chunk(2, 2, 4)},
       1,
       "another file in the middle"},
      {"a short chunk before the last",
       {Chunk(2, 1, 3), Chunk(2, 2, 3, 10)},
       1,
       "does not fit the count"},
      {"an oversized file", {Chunk(2, 1, 10)}, 1, "beyond the size limit"},
      {"garbage", {garbage}, 20, "unknown message ids"},
      {"a flood", {spoofed}, 5000, "message rate beyond the limit"},
  };
  // Counts on through the cases, so each honest file goes out under a number of its own.
  std::uint32_t honest_number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Lobby.Calls.clear();
    // Log and calls are emptied for each case; otherwise a line or an honest file left from an
    // earlier case would satisfy the wait below.
    Log.clear();
    auto eve = Peer("Eve", 2);
    // A peer the host drops in the middle of its sending can send no more.
    int sent = 0;
    for (int n = 0; n < c.repeat; ++n)
      for (const auto& record : c.records)
        sent += Send_Record(*eve, TCPIP_Funcs_Get_Local_DP_Id(), record) ? 1 : 0;
    // At least one record must have gone out, or the case would have tested nothing. All of them
    // cannot be demanded, since the flood may end the connection early.
    EXPECT_GT(sent, 0);
    Send_Honest_File(++honest_number);
    // Both conditions are needed: the breach must be logged for its own reason, and Ann's transfer
    // must finish although it shares the host with the breach.
    ASSERT_TRUE(Frames({m_ann.get(), eve.get()},
                       [&] { return Logged(c.logged) && Honest_File_Arrived(); }));
    for (const TLobby_Call& call : Lobby.Calls) EXPECT_NE(call.Sender, eve->Local_Id());
    // Player 2 is given up here because the next case brings in a new Eve under the same number.
    TCPIP_Session_Information->Remove_Player(2);
    eve->Close();
    // Some cases leave a file begun but unfinished. The host must have let go of it before the
    // folder is checked for leftovers.
    ASSERT_TRUE(Frames({m_ann.get()}, [] { return DXPlay_Event_Receiver->Files_Arriving() == 0; }));
    EXPECT_TRUE(Files_Under_User().empty());
  }
}

TEST_F(TCPIP_Hostile_Test, AFrameBeyondTheBoundDisconnectsThePeer) {
  // A bare socket is used because the frame has to be malformed below the level at which the
  // session class sends.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_port = htons(Port());
  where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
  const auto join = Encode_Net_Join({"OVX Game", "Eve"});
  auto bytes = Encode_Net_Frame(TNet_Frame_Kind::Join, join.data(), join.size());
  // A frame header with an excessive length and no body after it. The host has to refuse it on the
  // header alone, without waiting for the announced bytes.
  bytes.insert(bytes.end(), {0xff, 0xff, 0x00, 0x00, 4});
  // MSG_NOSIGNAL turns a connection already closed by the host into an error result; without it
  // the signal would end the whole test program.
  ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
  Send_Honest_File(1);
  ASSERT_TRUE(
      Frames({m_ann.get()}, [&] { return Logged("frame length") && Honest_File_Arrived(); }));
  char byte;
  // This loop is the check of the disconnect: recv gives 0 on a close and -1 on a reset, and a
  // host that kept the peer would leave it waiting here.
  while (::recv(fd, &byte, 1, 0) > 0) {
  }
  ::close(fd);
}

// A player lost in the middle of a file leaves no temporary file.
TEST_F(TCPIP_Hostile_Test, APlayerLostMidFileLeavesNoTemporaryFile) {
  auto eve = Peer("Eve", 2);
  // The first chunk of three, so the host has a file open and cannot complete it.
  ASSERT_TRUE(Send_Record(*eve, TCPIP_Funcs_Get_Local_DP_Id(), Chunk(2, 1, 3)));
  ASSERT_TRUE(Frames({eve.get()}, [] { return DXPlay_Event_Receiver->Files_Arriving() == 1; }));
  // Seeing the temporary file first gives the later check its meaning: the folder is empty because
  // the file was removed, not because it was never written.
  EXPECT_EQ(Files_Under_User(), std::vector<std::string>{"Temp/temp_2_3.dat"});
  eve->Close();
  ASSERT_TRUE(Frames({}, [] { return DXPlay_Event_Receiver->Files_Arriving() == 0; }));
  EXPECT_TRUE(Files_Under_User().empty());
  // A file that stays incomplete is never handed to the lobby.
  EXPECT_TRUE(Lobby.Calls.empty());
}

// Messages from players are not taken as the host's, nor the reverse, on a
// player's machine either.
TEST_F(TCPIP_Hostile_Test, OnAPlayerOnlyTheHostMaySendHostMessages) {
  // SetUp made this machine a host, so the test stops that session and joins another host as Ann.
  // Port 0 lets the system choose a port, which Port() then reports to both joining sides.
  TNet_Session other_host;
  ASSERT_TRUE(other_host.Host("OVX Game", "Host", "127.0.0.1", 0));
  TCPIP_Funcs_Stop_DirectPlay();
  TCPIP_Session_Information->Host_Port = other_host.Port();
  ASSERT_TRUE(TCPIP_Funcs_Start_DirectPlay());
  ASSERT_TRUE(TCPIP_Funcs_Set_Connection(false));
  ASSERT_TRUE(TCPIP_Funcs_Join_Session("Ann"));
  TCPIP_Set_Open_Lobbies(nullptr, &Lobby);
  TNet_Session mallory;
  ASSERT_TRUE(mallory.Join("OVX Game", "Mallory", "127.0.0.1", other_host.Port()));
  const std::uint32_t me = TCPIP_Funcs_Get_Local_DP_Id();
  // Five bytes fit in one chunk, so setup[0] is the whole file and a single accepted record is
  // enough for a lobby call.
  const auto setup = Chunk_Records(Game_Setup_File, 0, 1, "setup");
  ASSERT_TRUE(Send_Record(mallory, me, setup[0]));
  ASSERT_TRUE(Send_Record(mallory, me, TCPIP_Build_Message_Record(Host_Quit, 0, {}, false)));
  ASSERT_TRUE(Send_Record(other_host, me, TCPIP_Build_Message_Record(Chat_Message, 0, {}, false)));
  ASSERT_TRUE(Send_Record(other_host, me, setup[0]));
  // Mallory's records come through the host's relay, so they may arrive after
  // the host's own.
  ASSERT_TRUE(Frames({&other_host, &mallory}, [&] {
    // Mallory and the host send the same setup file, so exactly one call, with both of Mallory's
    // records logged as refused, shows that only the host's copy was taken.
    return Lobby.Calls.size() == 1 && Logged("message 12 that only the host sends") &&
           Logged("message 10 that only the host sends");
  }));
  EXPECT_EQ(Lobby.Calls[0].Id, Game_Setup_File);
  EXPECT_EQ(Lobby.Calls[0].File, "setup");
  EXPECT_TRUE(Logged("that only players send"));
  EXPECT_TRUE(Logged("message 12 that only the host sends"));
  EXPECT_TRUE(Logged("message 10 that only the host sends"));
}

}  // namespace
