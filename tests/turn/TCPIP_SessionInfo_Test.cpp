// The session information's players and reset, the provider list, the modem
// routines and the local addresses.
#include <arpa/inet.h>

#include "turn/TCPIP_Test_Support.h"

namespace {

using namespace tcpip_test;

TEST(TCPIP_SessionInfo_Test, PlayersAreFoundByNumberTheLastSlotFirst) {
  TTCPIP_Session_Information info;
  EXPECT_EQ(info.Host_Port, 6598);
  EXPECT_EQ(info.Local_Port, 6599);
  info.Add_Player(1, "Empire A", "Ann", "10.0.0.2", 6599, "waiting", 11);
  info.Add_Player(2, "Empire B", "Bob", "10.0.0.3", 6600, "", 12);
  // Number 2 is given twice on purpose, to show which of the two a search by number finds.
  info.Add_Player(2, "Empire C", "Cid", "10.0.0.4", 6601, "", 13);
  ASSERT_EQ(info.Player_Count(), 3);
  // The result is a slot counted from 1, and the search prefers the later one: number 2 sits in
  // slots 2 and 3 and gives 3. A result of 0 means not found.
  EXPECT_EQ(info.Find_Player(2), 3);
  EXPECT_EQ(info.Find_Player(7), 0);
  EXPECT_EQ(info.Find_Player_By_DP_Id(12), 2);
  EXPECT_EQ(info.Find_Player_By_DP_Id(0), 0);
  EXPECT_EQ(info.Get_Player_Name(2), "Cid");
  info.Update_Player(1, "Empire Z", "Ann", "10.0.0.9", 7000, "ready", 21);
  EXPECT_EQ(info.Get_Address(1), "10.0.0.9");
  EXPECT_EQ(info.Get_DP_Id(1), 21u);
  // No player has number 9, so this must change nothing and add nobody.
  info.Update_Player(9, "x", "x", "x", 1, "x", 1);
  // Removes one entry, the one a search would find. Cid goes, and number 2 means Bob from then on.
  info.Remove_Player(2);
  ASSERT_EQ(info.Player_Count(), 2);
  EXPECT_EQ(info.Get_Player_Name(2), "Bob");
  // An unknown number gives zero or an empty text instead of an error.
  EXPECT_EQ(info.Get_Port(5), 0);
  EXPECT_EQ(info.Get_Status(5), "");
}

TEST(TCPIP_SessionInfo_Test, ResetStartsAHostSessionAndKeepsThePlayerSide) {
  TTCPIP_Session_Information info;
  info.Host_Address = "10.0.0.1";
  info.Host_Port = 1;
  info.Host_Lobby_Mode = 4;
  info.File_Counter = 9;
  info.Host_Chat_Lines = {"a"};
  info.Add_Player(1, "", "Ann", "", 0, "", 0);
  info.Player_Lobby_Mode = 3;
  info.Local_Player_Name = "Ann";
  info.Local_Player_Number = 2;
  info.Host_DP_Id = 77;
  info.Received_Chat_Lines = {"b"};
  info.Reset();
  EXPECT_EQ(info.Host_Address, "");
  // The port goes back to its default, not to zero.
  EXPECT_EQ(info.Host_Port, 6598);
  EXPECT_EQ(info.Host_Lobby_Mode, 0);
  EXPECT_EQ(info.File_Counter, 0);
  EXPECT_TRUE(info.Host_Chat_Lines.empty());
  EXPECT_EQ(info.Player_Count(), 0);
  // From here on the fields belong to the player's side, and Reset must leave them as they were.
  EXPECT_EQ(info.Player_Lobby_Mode, 3);
  EXPECT_EQ(info.Local_Player_Name, "Ann");
  EXPECT_EQ(info.Local_Player_Number, 2);
  EXPECT_EQ(info.Host_DP_Id, 77u);
  EXPECT_EQ(info.Received_Chat_Lines, std::vector<std::string>{"b"});
}

class TCPIP_Providers_Test : public TCPIP_Test {};

TEST_F(TCPIP_Providers_Test, TCPIPIsTheOneProviderAndThereAreNoModems) {
  TbyteList kinds;
  // The old entry shows that the call replaces the list and does not append to it.
  std::vector<std::string> names = {"old"};
  TCPIP_Funcs_Get_Service_Providers(kinds, names);
  ASSERT_EQ(kinds.Count(), 1);
  EXPECT_EQ(kinds.Get_Item(1), 1);
  EXPECT_EQ(names, std::vector<std::string>{"Internet TCP/IP Connection"});
  std::vector<std::string> modems = {"old"};
  EXPECT_FALSE(TCPIP_Funcs_Get_Modem_Names(modems));
  EXPECT_TRUE(modems.empty());
  // The modem provider cannot be chosen.
  ASSERT_TRUE(TCPIP_Funcs_Start_DirectPlay());
  // The fixture has chosen kind 1, the only one in the list. With 2 no connection is set, and so
  // hosting fails as well.
  Game_Options->f_network_connection = 2;
  EXPECT_FALSE(TCPIP_Funcs_Set_Connection(true));
  EXPECT_FALSE(TCPIP_Funcs_Host_Session());
}

TEST_F(TCPIP_Providers_Test, LocalAddressesAreDottedIPv4WithoutLoopback) {
  std::vector<std::string> addresses = {"old"};
  TCPIP_Funcs_Get_Local_Addresses(addresses);
  // The list may be empty, as on a machine with only loopback; the checks below then have nothing
  // to look at.
  EXPECT_LE(addresses.size(), 11u);
  for (const std::string& address : addresses) {
    in_addr parsed{};
    EXPECT_EQ(::inet_pton(AF_INET, address.c_str(), &parsed), 1) << address;
    EXPECT_NE(address.rfind("127.", 0), 0u) << address;
  }
}

TEST_F(TCPIP_Providers_Test, OnlyTransferFilesLeaveTheTemporaryFolder) {
  // Each stream is a temporary, so its file is written and closed before the next name.
  for (const char* name : {"temp_1_2.dat", "x.emp", "keep.txt", "a.DAT", "game.dat.bak"})
    std::ofstream(Temp_Path(name)) << "x";
  TCPIP_Funcs_Clear_Temp_Transfer_Files();
  // "a.DAT" stays because case counts, while "game.dat.bak" goes although its name does not end in
  // ".dat".
  EXPECT_EQ(Files_Under_User(), (std::vector<std::string>{"Temp/a.DAT", "Temp/keep.txt"}));
}

}  // namespace
