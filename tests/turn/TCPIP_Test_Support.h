#pragma once

// What the network tests share: a user folder of their own with its
// temporary folder, the string table, the session information, game options
// with the TCP/IP provider, the network log's lines, a lobby that records
// what reaches it, and raw peers over loopback.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/Global.h"
#include "core/Path_Settings.h"
#include "platform/Net_Session.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/GameOptions.h"
#include "turn/TCPIP_Callbacks.h"
#include "turn/TCPIP_Functions.h"
#include "turn/TCPIP_Records.h"
#include "turn/TCPIP_SessionInfo.h"

namespace tcpip_test {

namespace fs = std::filesystem;

struct TLobby_Call {
  std::uint32_t Id = 0;
  std::int32_t Player = 0;
  std::uint32_t Sender = 0;
  std::string Line_1, Line_2, Line_3;
  // A complete file: its bytes, read during the call.
  std::string File;
  bool Had_File = false;
};

// Records every call; every call must come on the thread that made it.
class TRecording_Lobby : public TTCPIP_Lobby {
 public:
  void OnMessage(std::uint32_t id, std::int32_t player, std::uint32_t sender, const std::string& l1,
                 const std::string& l2, const std::string& l3, const std::string& path) override {
    Check_Thread();
    TLobby_Call call{id, player, sender, l1, l2, l3, {}, !path.empty()};
    if (!path.empty()) {
      std::ifstream in(Game_Files_Real(path), std::ios::binary);
      call.File.assign(std::istreambuf_iterator<char>(in), {});
    }
    Calls.push_back(call);
  }
  void OnFilePortionReceived(std::uint32_t, std::int32_t, std::int32_t) override {
    Check_Thread();
    ++Portions_Received;
  }
  void OnFilePortionSent(std::uint32_t, std::int32_t, std::int32_t chunk, std::int32_t) override {
    Check_Thread();
    Portions_Sent.push_back(chunk);
  }
  void OnFileSendComplete(std::uint32_t, std::int32_t) override {
    Check_Thread();
    ++Files_Sent;
  }
  void OnSessionLost() override {
    Check_Thread();
    ++Lost;
  }
  void Check_Thread() { Off_Thread |= std::this_thread::get_id() != m_thread; }
  static std::string Game_Files_Real(const std::string& path);

  std::vector<TLobby_Call> Calls;
  std::vector<int> Portions_Sent;
  int Portions_Received = 0, Files_Sent = 0, Lost = 0;
  bool Off_Thread = false;

 private:
  std::thread::id m_thread = std::this_thread::get_id();
};

class TCPIP_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process tests' machines make theirs in the folder the test gives.
    const char* root = std::getenv("OVX_TCPIP_ROOT");
    std::string pattern = std::string(root ? root : "/tmp") + "/ovx-tcpip-XXXXXX";
    m_user = mkdtemp(pattern.data());
    fs::create_directories(m_user + "/Temp");
    // The program's other tests keep their globals: they come back after.
    m_kept_paths = std::move(Path_Settings);
    m_kept_strings = std::move(Main_Strings);
    m_kept_options = std::move(Game_Options);
    m_kept_session = std::move(TCPIP_Session_Information);
    Path_Settings = std::make_unique<TPath_Settings>();
    Path_Settings->Set_User_Files_Folder(m_user + "\\");
    ASSERT_TRUE(
        Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt"));
    TCPIP_Session_Information = std::make_unique<TTCPIP_Session_Information>();
    Game_Options = std::make_unique<TGame_Options>();
    Game_Options->f_network_connection = 1;
    TCPIP_Set_Log_Sink([this](const std::string& line) { Log.push_back(line); });
    TCPIP_Funcs_Set_Transfer_Settings({});
  }
  void TearDown() override {
    TCPIP_Set_Open_Lobbies(nullptr, nullptr);
    TCPIP_Funcs_Stop_DirectPlay();
    TCPIP_Set_Log_Sink({});
    TCPIP_Funcs_Set_Transfer_Settings({});
    TCPIP_Funcs_Set_Session_Limits({});
    Debug_Flags[16] = false;
    Game_Options = std::move(m_kept_options);
    TCPIP_Session_Information = std::move(m_kept_session);
    Main_Strings = std::move(m_kept_strings);
    Path_Settings = std::move(m_kept_paths);
    fs::remove_all(m_user);
  }

  // This process hosts on a port of the system's choosing.
  void Host() {
    TCPIP_Session_Information->Host_Address = "127.0.0.1";
    TCPIP_Session_Information->Host_Port = 0;
    ASSERT_TRUE(TCPIP_Funcs_Start_DirectPlay());
    ASSERT_TRUE(TCPIP_Funcs_Set_Connection(true));
    ASSERT_TRUE(TCPIP_Funcs_Host_Session());
    TCPIP_Set_Open_Lobbies(&Lobby, nullptr);
  }
  std::uint16_t Port() const { return TCPIP_Funcs_Session()->Port(); }

  // A peer joins the session and becomes session player number (0: none).
  std::unique_ptr<TNet_Session> Peer(const std::string& name, std::int32_t number) {
    auto peer = std::make_unique<TNet_Session>();
    EXPECT_TRUE(peer->Join("OVX Game", name, "127.0.0.1", Port()));
    if (number > 0)
      TCPIP_Session_Information->Add_Player(number, "", name, "127.0.0.1", 6599, "",
                                            peer->Local_Id());
    return peer;
  }

  // Frames pass, each of the given milliseconds, until the condition holds
  // (at most 10 s).
  template <typename TCondition>
  bool Frames(std::vector<TNet_Session*> peers, TCondition done, double frame_ms = 16) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      TCPIP_Funcs_Process_Events();
      for (TNet_Session* peer : peers) peer->Process_Events();
      TCPIP_Funcs_File_Chunk_Timer(frame_ms);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  std::string Temp_Path(const std::string& name) const { return m_user + "/Temp/" + name; }
  std::string Write_File(const std::string& name, const std::string& bytes) const {
    std::ofstream(m_user + "/" + name, std::ios::binary) << bytes;
    return m_user + "\\" + name;
  }
  // Every file under the user folder, relative to it.
  std::vector<std::string> Files_Under_User() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(m_user))
      if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), m_user).string());
    std::sort(files.begin(), files.end());
    return files;
  }
  bool Logged(const std::string& part) const {
    for (const std::string& line : Log)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::string m_user;
  std::unique_ptr<TPath_Settings> m_kept_paths;
  std::unique_ptr<TDatafile_Main_Strings> m_kept_strings;
  std::unique_ptr<TGame_Options> m_kept_options;
  std::unique_ptr<TTCPIP_Session_Information> m_kept_session;
  std::vector<std::string> Log;
  TRecording_Lobby Lobby;
};

// Bytes that tell a file's size and place in it apart.
inline std::string Patterned_Bytes(std::size_t size, int seed = 1) {
  std::string bytes(size, '\0');
  for (std::size_t n = 0; n < size; ++n) bytes[n] = char((n * 7 + n / 251 + seed * 13) & 0xff);
  return bytes;
}

// The chunk records of a whole file as a sender builds them.
inline std::vector<std::vector<std::uint8_t>> Chunk_Records(std::uint32_t id, std::uint8_t player,
                                                            std::uint32_t file_number,
                                                            const std::string& bytes) {
  std::vector<std::vector<std::uint8_t>> records;
  const std::size_t count = bytes.size() / TCPIP_Chunk_Data_Size + 1;
  auto chunk = std::make_unique<TTCPIP_File_Chunk>();
  for (std::size_t n = 1; n <= count; ++n) {
    const std::size_t at = (n - 1) * TCPIP_Chunk_Data_Size;
    const std::size_t length = std::min(TCPIP_Chunk_Data_Size, bytes.size() - at);
    *chunk = {
        id, player, std::uint16_t(n), std::uint16_t(count), file_number, std::uint16_t(length), {}};
    std::copy_n(bytes.begin() + std::ptrdiff_t(at), length, chunk->Data.begin());
    records.push_back(TCPIP_Build_File_Chunk_Record(*chunk));
  }
  return records;
}

inline bool Send_Record(TNet_Session& from, std::uint32_t to, const std::vector<std::uint8_t>& r) {
  return from.Send(to, r.data(), r.size());
}

}  // namespace tcpip_test
