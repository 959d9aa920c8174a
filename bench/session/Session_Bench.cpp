// Sends one turn's files of the 24-empire benchmark game from the host to
// three players over loopback with the default transfer settings, and the
// same bytes through three plain TCP sockets; prints both times, the
// processor time of each (the best of seven runs) and the ratio of
// processor time per byte.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "platform/Game_Files.h"
#include "platform/Net_Session.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "turn/New_Game.h"
#include "turn/TCPIP_File_Receiver.h"
#include "turn/TCPIP_Functions.h"
#include "turn/TCPIP_Records.h"
#include "turn/TCPIP_SessionInfo.h"

namespace {

namespace fs = std::filesystem;
using TClock = std::chrono::steady_clock;
// The number of receivers in both transfers, and the factor that turns the size of the turn into
// the bytes sent.
constexpr int Bench_Players = 3;

// User and system time of the whole process. The host and the players are threads of this one
// process, so a figure covers the sending and the receiving side together. User time of 1 s 250000
// us with system time of 0 s 500000 us gives 1.75.
double Bench_Cpu_Seconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Seconds of one transfer. The zeros stand for a transfer that could not start, which main looks
// for after the runs.
struct TBench_Figure {
  double Wall = 0, Cpu = 0;
};

// The benchmark game's turn: a new 24-empire galaxy saved with its side
// files; the files that carry its name.
std::vector<std::string> Bench_Turn_Files(const std::string& folder) {
  // The seed is fixed, so that each run of the benchmark asks for the same galaxy.
  TNew_Game_Setup setup;
  setup.Seed = 3024;
  setup.Quadrant_Size = 3;
  setup.Players = 24;
  if (!Create_New_Game(setup)) return {};
  // The name is joined without a separator, so the folder must end with one; otherwise the save
  // would land beside the folder and the search below would miss it.
  std::string name = folder + "bench_turn.gam";
  if (!Save_Game(false, false, name, true, true, false)) return {};
  std::vector<std::string> files;
  // The search needs the real path, but the list keeps names under the folder as it was given,
  // since the callers pass them through Game_Files again. A match at position 0 means the name
  // starts with the prefix.
  for (const auto& entry : fs::directory_iterator(Game_Files::Real_Path(folder)))
    if (entry.path().filename().string().rfind("bench_turn", 0) == 0)
      files.push_back(folder + entry.path().filename().string());
  return files;
}

// A player: rebuilds what arrives until it has every file.
void Bench_Player(TNet_Session& peer, int number, std::size_t files, std::atomic<int>& done) {
  TTCPIP_File_Receiver receiver(std::int64_t(1) << 30);
  std::size_t complete = 0;
  auto chunk = std::make_unique<TTCPIP_File_Chunk>();
  // The handler refers to locals of this function, so the peer may process events only while the
  // loop below runs.
  peer.OnMessage = [&](const TNet_Player& sender, const std::uint8_t* data, std::size_t size) {
    if (!TCPIP_Read_File_Chunk_Record(data, size, *chunk)) return;
    const TTCPIP_Received got = receiver.Receive(sender.Id, number, *chunk);
    if (got.Kind != TTCPIP_Received::TKind::Complete) return;
    // The rebuilt file is removed at once, as the plain reader does with its own, so both sides
    // create and delete their files within the timing.
    Game_Files::Delete_File(got.Path);
    ++complete;
  };
  // The deadline bounds the wait, so that a lost file cannot keep the thread running for ever.
  const auto deadline = TClock::now() + std::chrono::seconds(60);
  while (complete < files && TClock::now() < deadline) {
    peer.Wait_For_Events(10);
    peer.Process_Events();
  }
  // Counted at the deadline too, because the host loops until every player has reported.
  ++done;
}

TBench_Figure Bench_Session(const std::vector<std::string>& files) {
  TCPIP_Session_Information->Host_Address = "127.0.0.1";
  // No port is fixed here; the players ask the running session for its port when they join.
  TCPIP_Session_Information->Host_Port = 0;
  Game_Options->f_network_connection = 1;
  TCPIP_Funcs_Start_DirectPlay();
  if (!TCPIP_Funcs_Set_Connection(true) || !TCPIP_Funcs_Host_Session()) return {};
  std::vector<std::unique_ptr<TNet_Session>> peers;
  for (int n = 0; n < Bench_Players; ++n) {
    peers.push_back(std::make_unique<TNet_Session>());
    if (!peers.back()->Join("OVX Game", "Player", "127.0.0.1", TCPIP_Funcs_Session()->Port()))
      return {};
  }
  // The players have joined by now, so the clocks leave out the setting up of the session.
  std::atomic<int> done = 0;
  const double cpu = Bench_Cpu_Seconds();
  const auto start = TClock::now();
  std::vector<std::thread> threads;
  for (int n = 0; n < Bench_Players; ++n)
    threads.emplace_back(Bench_Player, std::ref(*peers[n]), n + 1, files.size(), std::ref(done));
  // The number runs on across players, so no two transfers share one: with two files the first
  // player gets 1 and 2, the second 3 and 4, the third 5 and 6.
  std::int32_t file_number = 0;
  for (const auto& peer : peers)
    for (const std::string& file : files) {
      TCPIP_Funcs_Send_File(Game_File, 0, "", 1, peer->Local_Id(), file, ++file_number, 0, "", 0);
      // One file at a time: the next send waits until this one is no longer under way, and the
      // host's events and chunk timer are driven from here meanwhile.
      while (TCPIP_Funcs_Is_Sending_File()) {
        TCPIP_Funcs_Process_Events();
        TCPIP_Funcs_File_Chunk_Timer(16);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
  // The end of the last send does not mean that the players have rebuilt everything, so the host
  // goes on serving events until they report.
  while (done < Bench_Players) {
    TCPIP_Funcs_Process_Events();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  for (std::thread& thread : threads) thread.join();
  // Taken before the session is stopped, so the shutting down is not part of the figure.
  TBench_Figure figure{std::chrono::duration<double>(TClock::now() - start).count(),
                       Bench_Cpu_Seconds() - cpu};
  TCPIP_Funcs_Stop_DirectPlay();
  return figure;
}

// The same bytes through plain sockets: a length, then the file, each
// file to each player in turn; each player writes what it reads to a file.
TBench_Figure Bench_Plain_Sockets(const std::vector<std::string>& files, const std::string& temp) {
  // The files are read before the clocks start, so the plain figure holds no reading of the source
  // files.
  std::vector<std::string> contents;
  for (const std::string& file : files) {
    std::string bytes;
    Game_Files::Read_Whole_File(Game_Files::Real_Path(file), bytes);
    contents.push_back(bytes);
  }
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, so bind picks a free one; getsockname then writes it back here, where the
  // readers find it to connect.
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof where;
  ::bind(listener, reinterpret_cast<sockaddr*>(&where), sizeof where);
  ::listen(listener, 4);
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&where), &length);
  const double cpu = Bench_Cpu_Seconds();
  const auto start = TClock::now();
  std::vector<std::thread> readers;
  for (int n = 0; n < Bench_Players; ++n)
    readers.emplace_back([&, n] {
      const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
      ::connect(fd, reinterpret_cast<const sockaddr*>(&where), sizeof where);
      for (std::size_t f = 0; f < files.size(); ++f) {
        // The length travels in the machine's own byte order, which suits two ends in one process.
        std::uint64_t size = 0;
        ::recv(fd, &size, sizeof size, MSG_WAITALL);
        std::string bytes(size, '\0');
        if (size > 0) ::recv(fd, bytes.data(), size, MSG_WAITALL);
        // Each reader has its own file name, so the threads do not write over one another.
        const std::string path = Game_Files::Real_Path(temp) + "/plain_" + std::to_string(n);
        std::ofstream(path, std::ios::binary) << bytes;
        fs::remove(path);
      }
      ::close(fd);
    });
  std::vector<int> players;
  // The connections may arrive in another order than the readers were started, which does not
  // matter since each gets the same bytes.
  for (int n = 0; n < Bench_Players; ++n) players.push_back(::accept(listener, nullptr, nullptr));
  for (int fd : players)
    for (const std::string& bytes : contents) {
      const std::uint64_t size = bytes.size();
      ::send(fd, &size, sizeof size, MSG_NOSIGNAL);
      // One send may take only part of the data: if 65536 of 100000 bytes go, the next call starts
      // there with 34464 left.
      for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t sent = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
        if (sent <= 0) break;
        at += std::size_t(sent);
      }
    }
  for (std::thread& reader : readers) reader.join();
  for (int fd : players) ::close(fd);
  ::close(listener);
  return {std::chrono::duration<double>(TClock::now() - start).count(), Bench_Cpu_Seconds() - cpu};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s RUN_FOLDER\n", argv[0]);
    return 2;
  }
  if (!Initialize_Game_Model(argv[1])) return 1;
  for (int step = 1; step <= Core_Data_Step_Count; ++step) Load_Core_Data_Step(step);
  for (int entry = 1; entry <= Data_File_Step_Count; ++entry) Load_Data_File_Step(entry);
  const std::string temp = Path_Settings->Get_Temp_Folder();
  const std::vector<std::string> files = Bench_Turn_Files(temp);
  if (files.empty()) {
    std::fprintf(stderr, "the benchmark game could not be made and saved\n");
    return 1;
  }
  std::int64_t bytes = 0;
  for (const std::string& file : files) bytes += Game_Files::File_Size(file);
  // Each player gets the full set, so 2,000,000 bytes make 6,000,000 sent, and 0.03 s of processor
  // time is then 5 ns per byte.
  const std::int64_t sent = bytes * Bench_Players;
  // The best of several runs of each.
  TBench_Figure ours{1e30, 1e30}, plain{1e30, 1e30};
  // The two transfers alternate, so a change in the machine's load tends to touch both. Wall and
  // processor time are kept separately and may come from different runs. A zero from a session
  // that did not start survives the minimum and is caught below.
  for (int run = 0; run < 7; ++run) {
    const TBench_Figure session = Bench_Session(files), sockets = Bench_Plain_Sockets(files, temp);
    ours = {std::min(ours.Wall, session.Wall), std::min(ours.Cpu, session.Cpu)};
    plain = {std::min(plain.Wall, sockets.Wall), std::min(plain.Cpu, sockets.Cpu)};
  }
  // Deleted before the check, so the saved game is also removed when a transfer failed.
  for (const std::string& file : files) Game_Files::Delete_File(file);
  if (ours.Wall <= 0 || plain.Cpu <= 0) {
    std::fprintf(stderr, "a transfer failed\n");
    return 1;
  }
  std::printf("%zu files, %lld bytes to each of %d players\n", files.size(),
              static_cast<long long>(bytes), Bench_Players);
  std::printf("%-14s %10s %10s %14s\n", "", "wall (ms)", "cpu (ms)", "cpu ns/byte");
  std::printf("%-14s %10.1f %10.1f %14.2f\n", "session", ours.Wall * 1e3, ours.Cpu * 1e3,
              ours.Cpu * 1e9 / double(sent));
  std::printf("%-14s %10.1f %10.1f %14.2f\n", "plain sockets", plain.Wall * 1e3, plain.Cpu * 1e3,
              plain.Cpu * 1e9 / double(sent));
  std::printf("ratio of processor time per byte: %.2f\n", ours.Cpu / plain.Cpu);
  return 0;
}
