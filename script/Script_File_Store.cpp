// Compiled scripts kept between runs, by game path and file content.

#include "script/Script_File_Store.h"

#include <exception>

#include "core/Saved_File_Layer.h"
#include "core/Value_Streams.h"
#include "platform/Game_Files.h"
#include "script/Script_File.h"

namespace {

constexpr std::size_t Reader_Buffer_Size = 64 * 1024;

// A memory stream holding the bytes, at their start.
void Fill(TMemoryStream& stream, const std::string& bytes) {
  stream.Write(bytes.data(), bytes.size());
  stream.Set_Position(0);
}

}  // namespace

// Builds the program from the file's bytes and then saves its slot table at once, before a run can
// change it, so that Take can restart the program from it. A standard exception on the way gives
// nullptr.
std::unique_ptr<TScript_File> TScript_File_Store::m_Read(const std::string& bytes,
                                                         std::string& slot_table) const {
  auto file = std::make_unique<TScript_File>();
  try {
    TMemoryStream stream;
    Fill(stream, bytes);
    TReader reader(stream, Reader_Buffer_Size);
    Begin_Encrypted_Read(reader, false);
    file->Load_From_Stream(reader);
    // The inner scope ends the writer before the saved bytes are copied, so that nothing is still
    // waiting in its buffer.
    TMemoryStream saved;
    {
      TWriter writer(saved, Reader_Buffer_Size);
      file->Slots.Save_To_Stream(writer);
    }
    slot_table.assign(reinterpret_cast<const char*>(saved.Memory()), saved.Get_Size());
  } catch (const std::exception&) {
    return nullptr;
  }
  return file;
}

std::unique_ptr<TScript_File> TScript_File_Store::Take(const std::string& path,
                                                       std::string& message) {
  message.clear();
  std::string bytes;
  const auto refusal = Game_Files::Read_Whole_File(Game_Files::Real_Path(path), bytes);
  const auto found = m_kept.find(path);
  // While the entry's program is out, the entry is left untouched, so that Give_Back can still
  // match it.
  const bool out = found != m_kept.end() && found->second.Out != nullptr;
  if (refusal == Game_Files::Read_Refusal::None && !out) {
    if (found != m_kept.end() && found->second.File && found->second.Bytes == bytes) {
      TKept& kept = found->second;
      TMemoryStream stream;
      Fill(stream, kept.Slot_Table);
      TReader reader(stream, Reader_Buffer_Size);
      Begin_Encrypted_Read(reader, false);
      kept.File->Restart(reader);
      // Noted before the move, which leaves kept.File empty.
      kept.Out = kept.File.get();
      return std::move(kept.File);
    }
    std::string slot_table;
    if (auto file = m_Read(bytes, slot_table)) {
      // Clear may erase the entry that found points to, so the path is looked up anew below.
      // Programs out for a run survive it: with 16 entries, 2 of them out, 2 remain and the new
      // one makes 3.
      if (m_kept.size() >= Kept_Limit) Clear();
      TKept& kept = m_kept[path];
      // The caller owns the program; the entry holds only its address until Give_Back.
      kept = {std::move(bytes), std::move(slot_table), nullptr, file.get()};
      return file;
    }
  }
  // A file that cannot be read, or one whose program is out, is loaded the
  // plain way, which also words any failure.
  auto file = std::make_unique<TScript_File>();
  if (!file->Load_From_File(path, message)) return nullptr;
  return file;
}

void TScript_File_Store::Give_Back(const std::string& path, std::unique_ptr<TScript_File> file,
                                   bool ran_well) {
  const auto found = m_kept.find(path);
  // The address tells the entry's own program from one loaded the plain way for the same path. The
  // latter is freed on return, since file is held by value.
  if (!file || found == m_kept.end() || found->second.Out != file.get()) return;
  if (!ran_well) {
    m_kept.erase(found);
    return;
  }
  found->second.File = std::move(file);
  found->second.Out = nullptr;
}

void TScript_File_Store::Clear() {
  std::erase_if(m_kept, [](const auto& entry) { return entry.second.Out == nullptr; });
}

TScript_File_Store& Script_File_Store() {
  static TScript_File_Store store;
  return store;
}
