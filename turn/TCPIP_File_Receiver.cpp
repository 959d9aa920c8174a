// Rebuilding received files chunk by chunk in the temporary folder.
#include "turn/TCPIP_File_Receiver.h"

#include <fcntl.h>
#include <unistd.h>

#include "core/Path_Settings.h"
#include "platform/Game_Files.h"

namespace {

// Turns a stream of numbered chunks into a finished temporary file for each connection. Receive is
// the way in: chunk 1 goes through m_Start, which opens the file, and every chunk is then checked
// against the stored state before its bytes are appended. A failed check goes through m_Drop,
// which deletes the partial file and returns the reason.
bool Tcpip_Write_All(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= std::size_t(written);
  }
  return true;
}

}  // namespace

TTCPIP_Received TTCPIP_File_Receiver::m_Drop(std::uint32_t connection, const std::string& reason) {
  Discard(connection);
  return {TTCPIP_Received::TKind::Dropped, {}, reason};
}

// Does nothing for a connection without a file, so m_Drop can call it at any stage. Fd is -1 once
// Receive has closed the file, which keeps it from being closed twice.
void TTCPIP_File_Receiver::Discard(std::uint32_t connection) {
  const auto found = m_files.find(connection);
  if (found == m_files.end()) return;
  if (found->second.Fd >= 0) ::close(found->second.Fd);
  Game_Files::Delete_File(found->second.Path);
  m_files.erase(found);
}

void TTCPIP_File_Receiver::Discard_All() {
  while (!m_files.empty()) Discard(m_files.begin()->first);
}

TTCPIP_Received TTCPIP_File_Receiver::m_Start(std::uint32_t connection, std::int32_t player,
                                              const TTCPIP_File_Chunk& chunk) {
  // A file this connection left unfinished goes first, so the path check below meets other
  // connections' files only.
  Discard(connection);
  if (chunk.Chunk_Count == 0) return m_Drop(connection, "a chunk count of 0");
  // All chunks but the last are full, so the count gives a least size before anything is written:
  // 3 chunks mean at least 4,000 bytes.
  if (std::int64_t(chunk.Chunk_Count - 1) * std::int64_t(TCPIP_Chunk_Data_Size) > m_size_cap)
    return m_Drop(connection, "a file beyond the size limit");
  if (!Path_Settings) return m_Drop(connection, "no temporary folder");
  const std::string folder = Path_Settings->Get_Temp_Folder();
  Game_Files::Create_Folder(folder);
  TFile file;
  file.Path = Path_Settings->Get_Received_File_Temp_Path(player, std::int32_t(chunk.File_Number));
  for (const auto& [other, open] : m_files)
    if (open.Path == file.Path)
      return m_Drop(connection, "a file of the same player and number is arriving already");
  // O_EXCL makes the open fail on an existing name, so a leftover of an earlier transfer must be
  // deleted first.
  Game_Files::Delete_File(file.Path);
  file.Fd = ::open(Game_Files::Real_Path(file.Path).c_str(),
                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (file.Fd < 0) return m_Drop(connection, "the temporary file cannot be written");
  file.Message_Id = chunk.Message_Id;
  file.Chunk_Count = chunk.Chunk_Count;
  file.Next_Chunk = 1;
  file.File_Number = chunk.File_Number;
  m_files[connection] = std::move(file);
  return {TTCPIP_Received::TKind::Progress, {}, {}};
}

TTCPIP_Received TTCPIP_File_Receiver::Receive(std::uint32_t connection, std::int32_t player,
                                              const TTCPIP_File_Chunk& chunk) {
  if (chunk.Chunk_Number == 1) {
    TTCPIP_Received started = m_Start(connection, player, chunk);
    if (started.Kind == TTCPIP_Received::TKind::Dropped) return started;
  }
  const auto found = m_files.find(connection);
  if (found == m_files.end()) return m_Drop(connection, "a chunk of no file begun");
  // This refers into m_files, so it is dead after any m_Drop or the erase below.
  TFile& file = found->second;
  if (chunk.Message_Id != file.Message_Id || chunk.Chunk_Count != file.Chunk_Count ||
      chunk.File_Number != file.File_Number)
    return m_Drop(connection, "a chunk of another file in the middle of a file");
  if (chunk.Chunk_Number != file.Next_Chunk)
    return m_Drop(connection, "chunk " + std::to_string(chunk.Chunk_Number) + " where " +
                                  std::to_string(file.Next_Chunk) + " was due");
  const bool last = chunk.Chunk_Number == chunk.Chunk_Count;
  // The last chunk may be empty: a file of 4,000 bytes arrives as 2,000, 2,000 and 0.
  if (last ? chunk.Data_Length >= TCPIP_Chunk_Data_Size
           : chunk.Data_Length != TCPIP_Chunk_Data_Size)
    return m_Drop(connection, "a chunk length that does not fit the count");
  if (file.Size + chunk.Data_Length > m_size_cap)
    return m_Drop(connection, "a file beyond the size limit");
  if (!Tcpip_Write_All(file.Fd, chunk.Data.data(), chunk.Data_Length))
    return m_Drop(connection, "the temporary file cannot be written");
  file.Size += chunk.Data_Length;
  ++file.Next_Chunk;
  if (!last) return {TTCPIP_Received::TKind::Progress, {}, {}};
  // A write error can surface only at close, so the file counts as complete only once that
  // succeeds.
  const bool closed = ::close(file.Fd) == 0;
  file.Fd = -1;
  if (!closed) return m_Drop(connection, "the temporary file cannot be written");
  TTCPIP_Received done{TTCPIP_Received::TKind::Complete, file.Path, {}};
  // Only the entry goes; the file stays on disk for whoever takes the path.
  m_files.erase(found);
  return done;
}
