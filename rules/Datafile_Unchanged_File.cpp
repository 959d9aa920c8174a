#include "rules/Datafile_Unchanged_File.h"

#include "platform/Game_Files.h"
#include "rules/Datafile_Read_Record.h"

TData_File_Read::TData_File_Read(const std::string& path, TLoaded_File_Memory& memory,
                                 std::uint64_t context)
    : m_memory(memory), m_context(context) {
  // The stamp is taken before the file is read: a change while it is read
  // then shows as a different stamp next time.
  const std::string real_path = Game_Files::Real_Path(path);
  m_stamp = File_Stamp_Of(real_path);
  Note_Data_File_Read(real_path, m_stamp);
  if (m_memory.Holds_Unchanged(real_path, m_stamp, m_context)) {
    m_unchanged = true;
    return;
  }
  try {
    m_text.emplace(path, real_path);
  } catch (const EData_File_Read_Error&) {
    return;  // the loader reports the file it cannot read
  }
  if (m_memory.Holds_Bytes(m_text->Real_Path(), m_text->View(), m_context)) {
    m_memory.Renew_Stamp(m_stamp);
    m_unchanged = true;
  }
}

void TData_File_Read::Load(TData_File_Loader& loader) const {
  if (m_text) {
    loader.Load_Text(m_text->View());
  } else {
    loader.Load();
  }
}

void TData_File_Read::Remember() {
  if (m_text) m_memory.Remember(m_text->Real_Path(), m_stamp, m_text->View(), m_context);
}
