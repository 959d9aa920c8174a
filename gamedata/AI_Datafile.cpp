// Free key/value files held in memory, and the files kept as read.

#include "gamedata/AI_Datafile.h"

#include <algorithm>
#include <unordered_map>

#include "core/GameStringUtilities.h"
#include "rules/Datafile_Base_Parser.h"
#include "rules/Datafile_Unchanged_File.h"

namespace {

// The keys must stay sorted by this same comparison, or the binary searches below miss them.
bool Key_Less(const std::pair<std::string, int>& entry, const std::string& key) {
  return Compare_Text_No_Case(entry.first, key) < 0;
}

// A file read through Load_Kept: what it last read as, and the file it was.
struct TKept_File {
  TLoaded_File_Memory Memory;
  TAI_Datafile File;
  bool Loaded = false;
};
// By path; past the limit all are forgotten.
constexpr std::size_t Kept_File_Limit = 64;

std::unordered_map<std::string, TKept_File>& Kept_Files() {
  static std::unordered_map<std::string, TKept_File> files;
  return files;
}

}  // namespace

void TAI_Datafile::Clear() {
  m_keys.clear();
  m_values.clear();
}

bool TAI_Datafile::Load(const std::string& path) {
  Clear();
  if (!File_Exists(path)) return true;
  TAI_Datafile_Data_File_Loader loader(path, *this);
  loader.Load();
  return loader.Get_Error_List().empty();
}

bool TAI_Datafile::Load_Kept(const std::string& path) {
  Clear();
  if (!File_Exists(path)) return true;
  auto& files = Kept_Files();
  // Done before the reference below is taken, since clearing would leave it dangling. With 64
  // files held, a new path drops them all, while a path already held keeps its entry.
  if (files.size() >= Kept_File_Limit && !files.contains(path)) files.clear();
  TKept_File& kept = files[path];
  TData_File_Read read(path, kept.Memory, 0);
  if (!read.Unchanged()) {
    // Add_Record appends to what is held, so the old content has to go before the file is parsed
    // again.
    kept.File.Clear();
    TAI_Datafile_Data_File_Loader loader(path, kept.File);
    read.Load(loader);
    kept.Loaded = loader.Get_Error_List().empty();
    // A file that read with errors is read again next time.
    if (kept.Loaded)
      read.Remember();
    else
      kept.Memory.Forget();
  }
  *this = kept.File;
  // The content was copied even when the file read with errors, so a false answer can come with
  // whatever part was read.
  return kept.Loaded;
}

void TAI_Datafile::Add_Record(const TData_File_Key_List& keys,
                              const std::vector<std::string_view>& values) {
  // Taken before this record's values are appended. With 3 values held, a key at position 1 of its
  // record gets 4, the index of the record's second value. A repeated key is pointed at its new
  // value, and the old one stays in m_values.
  const int base = static_cast<int>(m_values.size());
  for (const TData_File_Key_List::TEntry& entry : keys) {
    const std::string key(entry.Key);
    auto place = std::lower_bound(m_keys.begin(), m_keys.end(), key, Key_Less);
    if (place != m_keys.end() && Compare_Text_No_Case(place->first, key) == 0)
      place->second = entry.Position + base;
    else
      m_keys.insert(place, {key, entry.Position + base});
  }
  for (std::string_view value : values) m_values.emplace_back(value);
}

std::string TAI_Datafile::Get_Text(const std::string& key) const {
  const auto place = std::lower_bound(m_keys.begin(), m_keys.end(), key, Key_Less);
  // The search gives the first key not less than the one sought, which may be a different key, so
  // equality is tested too.
  if (place == m_keys.end() || Compare_Text_No_Case(place->first, key) != 0) return {};
  const auto position = static_cast<std::size_t>(place->second);
  // A key whose position lies past the stored values reads as empty.
  return position < m_values.size() ? m_values[position] : std::string();
}

std::int32_t TAI_Datafile::Get_Long(const std::string& key) const {
  const std::string text = Get_Text(key);
  return text.empty() ? 0 : Value_To_Integer(text);
}

double TAI_Datafile::Get_Real(const std::string& key) const {
  const std::string text = Get_Text(key);
  return text.empty() ? 0 : Value_To_Real(text);
}

TAI_Datafile_Data_File_Loader::TAI_Datafile_Data_File_Loader(std::string file_name,
                                                             TAI_Datafile& store)
    : TData_File_Loader(std::move(file_name)), f_store(store) {}

void TAI_Datafile_Data_File_Loader::Read_Record(int) {
  f_store.Add_Record(Get_Key_List(), Get_Value_List());
}
