/*
 * Keeps typed settings in a text file and serves them as a tree of named keys. The text is parsed
 * into a TRegistry_Keys, and the parsed result is shared read-only between stores through one
 * table guarded by a mutex. A TRegistry reads from that shared snapshot until its first change,
 * then from a private copy, and it also records each change in a pending list. Closing the key
 * replays the list over the file's present contents under a lock file and renames a finished
 * temporary file into place. Values can be read and written only while a key is open, and changes
 * reach the disk at the close or in the destructor.
 */
#include "platform/Registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "platform/File_Memory.h"

namespace {

namespace fs = std::filesystem;

// Folds ASCII letters only, whatever the locale; bytes of other letters pass unchanged, so two
// names differing in the case of an accented letter stay different.
char Fold(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A key number and a folded name, as the indexes of the keys hold them.
std::string Index_Key(std::uint32_t key, std::string_view name) {
  // The number goes in as raw bytes of fixed width, so it cannot run into the name: key 1 with
  // "2a" and key 12 with "a" give different indexes.
  std::string index(sizeof key, '\0');
  std::memcpy(index.data(), &key, sizeof key);
  index.reserve(sizeof key + name.size());
  for (char c : name) index += Fold(c);
  return index;
}

// The names of a key path, empty names skipped: "\A\\B\" -> A, B.
std::vector<std::string_view> Names_Of(std::string_view path) {
  // The views point into the caller's text, which must outlive them; m_Ensure copies a name before
  // it keeps it.
  std::vector<std::string_view> names;
  std::size_t start = 0;
  // "A\B" (3 characters) gives A with start moving to 2, then B with start moving to 4, which ends
  // the loop. An empty path passes once and adds nothing.
  while (start <= path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// Quoted text: backslash, quote and control characters escaped; other bytes
// as they are.
std::string Quote(const std::string& text) {
  std::string out = "\"";
  // Unsigned, so that bytes from 0x80 up do not turn negative and pass for control characters.
  // Escaping the line feed as \x0a keeps a value on one line, which Parse relies on.
  for (unsigned char c : text) {
    if (c == '\\' || c == '"') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

int Hex_Digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted text at pos; false when it is not one.
bool Unquote(std::string_view line, std::size_t& pos, std::string& out) {
  // On success pos stands just after the closing quote, so the caller can check what follows. On
  // failure pos and out may already have moved on.
  if (pos >= line.size() || line[pos] != '"') return false;
  out.clear();
  for (++pos; pos < line.size(); ++pos) {
    char c = line[pos];
    if (c == '"') {
      ++pos;
      return true;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++pos >= line.size()) return false;
    if (line[pos] == 'x') {
      // Both hex digits must lie inside the line before they are read; "\x41" then gives 4 * 16 +
      // 1 = 65, the letter A.
      if (pos + 2 >= line.size()) return false;
      int high = Hex_Digit(line[pos + 1]), low = Hex_Digit(line[pos + 2]);
      if (high < 0 || low < 0) return false;
      out += static_cast<char>(high * 16 + low);
      pos += 2;
    } else {
      // Any other escaped character stands for itself, which undoes the backslash and quote
      // escapes of Quote.
      out += line[pos];
    }
  }
  return false;
}

bool Parse_Integer(const std::string& text, std::int32_t& value) {
  if (text.empty()) return false;
  // strtoll reports an overflow only through errno and never clears it, so a value left by an
  // earlier call would refuse a good number.
  errno = 0;
  char* end = nullptr;
  long long n = std::strtoll(text.c_str(), &end, 10);
  // The whole text must be a number that fits 32 bits: "12x" stops at the x and is refused, and
  // 2147483648 is refused although it fits a long long.
  if (errno != 0 || *end != '\0' || n < INT32_MIN || n > INT32_MAX) return false;
  value = static_cast<std::int32_t>(n);
  return true;
}

bool Parse_Real(const std::string& text, double& value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return errno == 0 && *end == '\0';
}

// One value line: "Name"=kind:value. A line whose value cannot be read keeps
// its name with the damaged kind, so reading it raises.
bool Parse_Value_Line(std::string_view line, TRegistry_Value& value) {
  std::size_t pos = 0;
  if (!Unquote(line, pos, value.Name)) return false;
  // Set before the value is looked at, so each early return below leaves the value damaged. False
  // is returned only when the name itself cannot be read.
  value.Kind = TRegistry_Value_Kind::Damaged;
  if (pos >= line.size() || line[pos] != '=') return true;
  // The search starts after the name, so a colon inside the name does no harm. In
  // "Volume"=integer:70 the equals sign is at 8 and the colon at 16, giving the kind "integer" and
  // the rest "70".
  const std::size_t colon = line.find(':', pos + 1);
  if (colon == std::string_view::npos) return true;
  const std::string_view kind = line.substr(pos + 1, colon - pos - 1);
  const std::string_view rest = line.substr(colon + 1);
  if (kind == "text") {
    std::size_t at = 0;
    // Anything after the closing quote makes the value damaged.
    if (Unquote(rest, at, value.Text) && at == rest.size()) value.Kind = TRegistry_Value_Kind::Text;
  } else if (kind == "integer") {
    if (Parse_Integer(std::string(rest), value.Integer)) value.Kind = TRegistry_Value_Kind::Integer;
  } else if (kind == "real") {
    if (Parse_Real(std::string(rest), value.Real)) value.Kind = TRegistry_Value_Kind::Real;
  }
  return true;
}

std::string Format_Value(const TRegistry_Value& value) {
  std::string line = Quote(value.Name) + "=";
  switch (value.Kind) {
    case TRegistry_Value_Kind::Text:
      return line + "text:" + Quote(value.Text);
    case TRegistry_Value_Kind::Integer:
      return line + "integer:" + std::to_string(value.Integer);
    case TRegistry_Value_Kind::Real: {
      char buffer[40];
      // Seventeen significant digits are enough to get the same double back: 0.1 is written as
      // 0.10000000000000001.
      std::snprintf(buffer, sizeof buffer, "%.17g", value.Real);
      return line + "real:" + buffer;
    }
    case TRegistry_Value_Kind::Damaged:
      break;
  }
  // Only the name and the kind are written. Parse_Value_Line knows no kind called "damaged", so
  // the value reads back as damaged.
  return line + "damaged:";
}

// Holds an exclusive lock on a file beside the store while it lives.
class TStore_Lock {
 public:
  explicit TStore_Lock(const std::string& path) {
    // The lock sits on a file of its own because each write renames a new file over the store; a
    // lock on the store would stay with the replaced file and not stop whoever opens the new one.
    f_fd = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (f_fd >= 0) ::flock(f_fd, LOCK_EX);
  }
  ~TStore_Lock() {
    // Closing the descriptor gives up the lock; the lock file itself stays on disk for the next
    // writer.
    if (f_fd >= 0) ::close(f_fd);
  }
  bool Held() const { return f_fd >= 0; }

 private:
  int f_fd = -1;
};

bool Write_File_Atomically(const std::string& path, const std::string& text) {
  // The temporary file is in the store's own folder, since a rename is atomic only within one file
  // system. The process number keeps two processes from sharing it.
  const std::string temp = path + ".tmp" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < text.size()) {
    // One call may take only part of the text, so the loop goes on from what was accepted; a call
    // stopped by a signal is repeated.
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // The bytes are forced to disk before the rename, or a crash could leave the store's name on a
  // file whose contents never arrived.
  bool ok = done == text.size() && ::fsync(fd) == 0;
  // The close stands first so that it runs even when the write failed.
  ok = ::close(fd) == 0 && ok;
  if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

// What was last read of each store file: its keys, and what tells whether the
// file changed since.
struct TStore_File {
  TLoaded_File_Memory Memory;
  // Starts as an empty set and not as null, so the pointer can be followed before anything was
  // read.
  std::shared_ptr<const TRegistry_Keys> Keys = std::make_shared<const TRegistry_Keys>();
};

// Guards the table and its entries. Stored_Keys holds it through the reading and parsing too, so
// two stores asking at once do not both parse the file.
std::mutex Store_Files_Lock;

std::unordered_map<std::string, TStore_File>& Store_Files() {
  // Made on first use, so a store created during static initialization already finds the table.
  static std::unordered_map<std::string, TStore_File> files;
  return files;
}

// The keys the file holds now; the file is read and parsed again only when it
// changed since it was last read. A missing file holds no keys, and neither
// does one that cannot be read, whose refusal says why.
std::shared_ptr<const TRegistry_Keys> Stored_Keys(const std::string& path,
                                                  Game_Files::Read_Refusal& refusal) {
  using Game_Files::Read_Refusal;
  std::lock_guard guard(Store_Files_Lock);
  TStore_File& file = Store_Files()[path];
  // Taken before the read: if the file is replaced in between, the older stamp is remembered and
  // the next call sees a change.
  const TFile_Stamp stamp = File_Stamp_Of(path);
  refusal = Read_Refusal::None;
  if (file.Memory.Holds_Unchanged(path, stamp, 0)) return file.Keys;
  std::string text;
  refusal = Game_Files::Read_Whole_File(path, text, TRegistry::File_Size_Limit);
  // A missing file is no refusal, so m_Flush may go on and create it.
  if (refusal == Read_Refusal::Missing) refusal = Read_Refusal::None;
  if (refusal != Read_Refusal::None) {
    // The empty set returned here is not kept in the table, so an unreadable file does not pass
    // for a known empty one.
    file.Memory.Forget();
    return std::make_shared<const TRegistry_Keys>();
  }
  // The stamp changed but the bytes did not, as when the file is written again with the same text;
  // the parsed keys still hold.
  if (file.Memory.Holds_Bytes(path, text, 0)) {
    file.Memory.Renew_Stamp(stamp);
    return file.Keys;
  }
  // A new object takes the place of the old one, which is never altered, so stores still holding
  // the old snapshot are not disturbed.
  file.Keys = std::make_shared<const TRegistry_Keys>(TRegistry_Keys::Parse(text));
  file.Memory.Remember(path, stamp, text, 0);
  return file.Keys;
}

// Keeps the keys just written as what the file holds.
void Remember_Written(const std::string& path, std::shared_ptr<const TRegistry_Keys> keys,
                      const std::string& text) {
  // m_Flush calls this while it still holds the lock file, so the stamp taken here belongs to the
  // text just written and not to a later writer's.
  std::lock_guard guard(Store_Files_Lock);
  TStore_File& file = Store_Files()[path];
  file.Keys = std::move(keys);
  file.Memory.Remember(path, File_Stamp_Of(path), text, 0);
}

}  // namespace

// ---- TRegistry_Keys ----

TRegistry_Keys TRegistry_Keys::Parse(std::string_view text) {
  TRegistry_Keys keys;
  // Empty until a readable header is met; value lines before that are dropped.
  std::optional<std::uint32_t> current;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      // The last bracket closes the header, so a name may contain one: "[A]B]" opens the key
      // "A]B".
      const std::size_t close = line.rfind(']');
      bool changed = false;
      // A header without a closing bracket or without names leaves no current key, so the values
      // under it are skipped and do not land in the key before.
      current = close == std::string_view::npos ? std::nullopt
                                                : keys.m_Ensure(line.substr(1, close - 1), changed);
      continue;
    }
    TRegistry_Value value;
    // A section met twice adds to the same key, and for a name met twice the later line wins.
    if (current && Parse_Value_Line(line, value)) keys.m_Put(*current, value);
  }
  return keys;
}

std::string TRegistry_Keys::Format() const {
  std::string text = "; Orvandel settings of this user, one value per line.\n";
  for (const std::uint32_t key : m_listed) {
    text += "\n[" + m_Path(key) + "]\n";
    for (const auto& value : m_keys[key].Values) text += Format_Value(value) + "\n";
  }
  return text;
}

bool TRegistry_Keys::Has_Key(std::string_view path) const {
  return m_Find(path).has_value();
}

std::string TRegistry_Keys::Spelled_Path(std::string_view path) const {
  const std::optional<std::uint32_t> key = m_Find(path);
  return key ? m_Path(*key) : std::string();
}

// The pointer leads into the key's own list of values and holds only until that set of keys is
// next changed.
const TRegistry_Value* TRegistry_Keys::Find_Value(std::string_view path,
                                                  std::string_view name) const {
  const std::optional<std::uint32_t> key = m_Find(path);
  if (!key) return nullptr;
  const auto found = m_values.find(Index_Key(*key, name));
  return found == m_values.end() ? nullptr : &m_keys[*key].Values[found->second];
}

bool TRegistry_Keys::Add_Key(std::string_view path) {
  bool changed = false;
  m_Ensure(path, changed);
  return changed;
}

bool TRegistry_Keys::Set_Value(std::string_view path, const TRegistry_Value& value) {
  bool changed = false;
  const std::optional<std::uint32_t> key = m_Ensure(path, changed);
  // m_Put stands first because it must run even when m_Ensure has already reported a change; in
  // the other order the value of a new key would be dropped.
  return key && (m_Put(*key, value) || changed);
}

std::optional<std::uint32_t> TRegistry_Keys::m_Find(std::string_view path) const {
  const std::vector<std::string_view> names = Names_Of(path);
  // A path without names finds nothing, so the root cannot be reached by a path.
  if (names.empty()) return std::nullopt;
  std::uint32_t key = 0;
  for (const std::string_view name : names) {
    const auto found = m_children.find(Index_Key(key, name));
    if (found == m_children.end()) return std::nullopt;
    key = found->second;
  }
  return key;
}

std::optional<std::uint32_t> TRegistry_Keys::m_Ensure(std::string_view path, bool& changed) {
  const std::vector<std::string_view> names = Names_Of(path);
  if (names.empty()) return std::nullopt;
  std::uint32_t key = 0;
  for (const std::string_view name : names) {
    // The number offered is the one the next key will get, so the key must be appended right
    // after. An index entry already there keeps its own number.
    const auto [found, added] =
        m_children.try_emplace(Index_Key(key, name), static_cast<std::uint32_t>(m_keys.size()));
    if (added) {
      m_keys.push_back(TKey{std::string(name), key, false, {}});
      changed = true;
    }
    key = found->second;
  }
  // Only the last key of the path is listed: "A\B" in an empty store makes keys 1 and 2, but just
  // key 2 gets a section.
  if (!m_keys[key].Listed) {
    m_keys[key].Listed = true;
    m_listed.push_back(key);
    changed = true;
  }
  return key;
}

bool TRegistry_Keys::m_Put(std::uint32_t key, const TRegistry_Value& value) {
  std::vector<TRegistry_Value>& values = m_keys[key].Values;
  // The index holds the value's place in the list. Values are never removed, so the places stay
  // right.
  const auto [found, added] =
      m_values.try_emplace(Index_Key(key, value.Name), static_cast<std::uint32_t>(values.size()));
  if (added) {
    values.push_back(value);
    return true;
  }
  TRegistry_Value& old = values[found->second];
  // An equal value is no change, which spares m_Flush a write. The name is compared too, so a new
  // letter case counts as a change and replaces the old spelling.
  if (old == value) return false;
  old = value;
  return true;
}

std::string TRegistry_Keys::m_Path(std::uint32_t key) const {
  std::vector<std::uint32_t> chain;
  // Climbs from the key to the root, which has no name, so the names come out last first and are
  // joined in reverse. A parent's number is lower than its child's, so the climb ends.
  for (; key != 0; key = m_keys[key].Parent) chain.push_back(key);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '\\';
    path += m_keys[*it].Name;
  }
  return path;
}

// ---- TRegistry ----

std::string Registry_File_Path() {
  fs::path folder;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') {
    folder = config;
  } else {
    const char* home = std::getenv("HOME");
    // Without a usable HOME the folder is relative to the working directory.
    folder = fs::path(home && home[0] ? home : ".") / ".config";
  }
  return (folder / "orvandel" / "registry.txt").string();
}

TRegistry::TRegistry() : TRegistry(Registry_File_Path()) {}

TRegistry::TRegistry(std::string file_path) : f_file_path(std::move(file_path)) {
  m_Reload();
}

TRegistry::~TRegistry() {
  // The result is dropped here, so a caller that must know whether the changes were written has to
  // call Close_Key itself.
  Close_Key();
}

std::string TRegistry::m_Full_Path(const std::string& key) const {
  if (!key.empty() && key[0] == '\\') return key;
  // With no key open this starts at the root. Doubled or trailing separators do not matter,
  // because Names_Of skips empty names.
  return f_current_path + "\\" + key;
}

void TRegistry::m_Reload() {
  // Throws away the private copy, so callers come here only while nothing is pending; otherwise
  // unwritten changes would vanish from view.
  f_stored = Stored_Keys(f_file_path, f_refusal);
  f_changed.reset();
}

TRegistry_Keys& TRegistry::m_Changed_Keys() {
  // The snapshot is shared with other stores, so the first change works on a copy of it.
  if (!f_changed) f_changed.emplace(*f_stored);
  return *f_changed;
}

bool TRegistry::Key_Exists(const std::string& key) {
  if (f_pending.empty()) m_Reload();
  return m_Keys().Has_Key(m_Full_Path(key));
}

bool TRegistry::Open_Key(const std::string& key, bool create) {
  if (f_pending.empty()) m_Reload();
  const std::string path = m_Full_Path(key);
  if (!m_Keys().Has_Key(path)) {
    // A path without names adds nothing, so opening it fails even when create is asked. After a
    // failure the key opened before stays open.
    if (!create || !m_Changed_Keys().Add_Key(path)) return false;
    f_pending.push_back({path, false, {}});
  }
  f_current_path = m_Keys().Spelled_Path(path);
  f_key_open = true;
  return true;
}

bool TRegistry::Close_Key() {
  // Without pending changes the file is not touched. After a failed write the key is closed all
  // the same, and the next close tries the pending changes again.
  bool written = f_pending.empty() || m_Flush();
  f_current_path.clear();
  f_key_open = false;
  return written;
}

// Applies the pending changes to the file as it is now; writes it only when
// they change it, and never over a file that exists but cannot be read.
bool TRegistry::m_Flush() {
  std::error_code error;
  // An error is not looked at here: if the folder is still missing, the lock file cannot be opened
  // and the flush fails there.
  fs::create_directories(fs::path(f_file_path).parent_path(), error);
  TStore_Lock lock(f_file_path);
  if (!lock.Held()) return false;
  // Read again under the lock, so that changes another process wrote since the last read are kept
  // and only the pending ones are laid over them.
  const std::shared_ptr<const TRegistry_Keys> stored = Stored_Keys(f_file_path, f_refusal);
  if (f_refusal != Game_Files::Read_Refusal::None) return false;
  TRegistry_Keys keys = *stored;
  bool changed = false;
  for (const auto& change : f_pending) {
    const bool this_changed = change.Has_Value ? keys.Set_Value(change.Key_Path, change.Value)
                                               : keys.Add_Key(change.Key_Path);
    // Kept apart from the call above, so that each change is applied even after one has already
    // altered the keys.
    changed = changed || this_changed;
  }
  if (changed) {
    const std::string text = keys.Format();
    // Returning here leaves the pending list and the private copy as they are, ready for another
    // try.
    if (!Write_File_Atomically(f_file_path, text)) return false;
    f_stored = std::make_shared<const TRegistry_Keys>(std::move(keys));
    Remember_Written(f_file_path, f_stored, text);
  } else {
    f_stored = stored;
  }
  f_changed.reset();
  f_pending.clear();
  return true;
}

const TRegistry::TValue* TRegistry::m_Find_Value(const std::string& name) const {
  // With no key open each value counts as missing. The pointer holds only until the next write or
  // reload.
  return f_key_open ? m_Keys().Find_Value(f_current_path, name) : nullptr;
}

bool TRegistry::Value_Exists(const std::string& name) const {
  return m_Find_Value(name) != nullptr;
}

const TRegistry::TValue& TRegistry::m_Typed_Value(const std::string& name, TValue_Kind kind) const {
  const TValue* value = m_Find_Value(name);
  if (!value) throw ERegistry_Error("Missing settings value: " + name);
  if (value->Kind != kind) throw ERegistry_Error("Settings value of another type: " + name);
  return *value;
}

std::string TRegistry::Read_String(const std::string& name) const {
  // Only a missing value reads as empty; a damaged one is found here and raises in m_Typed_Value.
  if (!m_Find_Value(name)) return "";
  return m_Typed_Value(name, TValue_Kind::Text).Text;
}

std::int32_t TRegistry::Read_Integer(const std::string& name) const {
  return m_Typed_Value(name, TValue_Kind::Integer).Integer;
}

bool TRegistry::Read_Bool(const std::string& name) const {
  // Truth values are stored as integers, and each number but 0 counts as true.
  return Read_Integer(name) != 0;
}

double TRegistry::Read_Float(const std::string& name) const {
  return m_Typed_Value(name, TValue_Kind::Real).Real;
}

void TRegistry::m_Write_Value(TValue value) {
  if (!f_key_open) return;
  // The private copy is changed at once so that reads see the new value; the record after it is
  // for the replay in m_Flush. The value is moved last because both need it.
  m_Changed_Keys().Set_Value(f_current_path, value);
  f_pending.push_back({f_current_path, true, std::move(value)});
}

void TRegistry::Write_String(const std::string& name, const std::string& value) {
  TValue v;
  v.Name = name;
  v.Kind = TValue_Kind::Text;
  v.Text = value;
  m_Write_Value(std::move(v));
}

void TRegistry::Write_Integer(const std::string& name, std::int32_t value) {
  TValue v;
  v.Name = name;
  v.Kind = TValue_Kind::Integer;
  v.Integer = value;
  m_Write_Value(std::move(v));
}

void TRegistry::Write_Bool(const std::string& name, bool value) {
  Write_Integer(name, value ? 1 : 0);
}

void TRegistry::Write_Float(const std::string& name, double value) {
  TValue v;
  v.Name = name;
  v.Kind = TValue_Kind::Real;
  v.Real = value;
  m_Write_Value(std::move(v));
}
