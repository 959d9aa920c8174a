#pragma once

// Rebuilding the files that arrive in chunks, one file at a time per
// connection, each in its own temporary file named by the connection's
// player and the file's number.

#include <cstdint>
#include <map>
#include <string>

#include "turn/TCPIP_Records.h"

struct TTCPIP_Received {
  enum class TKind { Dropped, Progress, Complete };
  TKind Kind = TKind::Dropped;
  // Complete: the temporary file, closed and whole.
  std::string Path;
  // Dropped: why.
  std::string Reason;
};

// A file is chunks 1..n in order, all with one message id, count and file
// number; every chunk but the last carries 2,000 bytes and the last fewer,
// so the count fixes the size. Chunk 1 starts a file anew; any other chunk
// that does not follow drops the file, as does a file growing beyond the
// size cap.
class TTCPIP_File_Receiver {
 public:
  explicit TTCPIP_File_Receiver(std::int64_t size_cap) : m_size_cap(size_cap) {}
  ~TTCPIP_File_Receiver() { Discard_All(); }
  TTCPIP_File_Receiver(const TTCPIP_File_Receiver&) = delete;
  TTCPIP_File_Receiver& operator=(const TTCPIP_File_Receiver&) = delete;

  void Set_Size_Cap(std::int64_t size_cap) { m_size_cap = size_cap; }
  // A chunk from the connection whose session player is player.
  TTCPIP_Received Receive(std::uint32_t connection, std::int32_t player,
                          const TTCPIP_File_Chunk& chunk);
  // The file the connection was sending is gone: its temporary file too.
  void Discard(std::uint32_t connection);
  void Discard_All();
  // Files being rebuilt.
  std::size_t Open_Files() const { return m_files.size(); }

 private:
  struct TFile {
    int Fd = -1;
    std::string Path;
    std::uint32_t Message_Id = 0;
    std::uint16_t Chunk_Count = 0;
    std::uint16_t Next_Chunk = 0;
    std::uint32_t File_Number = 0;
    std::int64_t Size = 0;
  };
  TTCPIP_Received m_Start(std::uint32_t connection, std::int32_t player,
                          const TTCPIP_File_Chunk& chunk);
  TTCPIP_Received m_Drop(std::uint32_t connection, const std::string& reason);
  std::int64_t m_size_cap;
  std::map<std::uint32_t, TFile> m_files;
};
