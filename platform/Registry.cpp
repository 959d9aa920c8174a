#include "platform/Registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

bool Same(const std::string& a, const std::string& b) {
  return Lower(a) == Lower(b);
}

// Collapses empty parts and strips outer separators: "\A\\B\" -> "A\B".
std::string Normalise_Path(const std::string& path) {
  std::string result;
  std::string part;
  auto flush = [&] {
    if (part.empty()) return;
    if (!result.empty()) result += '\\';
    result += part;
    part.clear();
  };
  for (char c : path) {
    if (c == '\\')
      flush();
    else
      part += c;
  }
  flush();
  return result;
}

TRegistry::TKey* Find_Key(std::vector<TRegistry::TKey>& keys, const std::string& path) {
  for (auto& key : keys)
    if (Same(key.Path, path)) return &key;
  return nullptr;
}

// Adds the key and every key above it.
TRegistry::TKey& Ensure_Key(std::vector<TRegistry::TKey>& keys, const std::string& path) {
  for (std::size_t p = path.find('\\'); p != std::string::npos; p = path.find('\\', p + 1))
    if (!Find_Key(keys, path.substr(0, p))) keys.push_back({path.substr(0, p), {}});
  if (TRegistry::TKey* key = Find_Key(keys, path)) return *key;
  keys.push_back({path, {}});
  return keys.back();
}

void Put_Value(TRegistry::TKey& key, const TRegistry::TValue& value) {
  for (auto& old : key.Values)
    if (Same(old.Name, value.Name)) {
      old = value;
      return;
    }
  key.Values.push_back(value);
}

// Quoted text: backslash, quote and control characters escaped; other bytes
// as they are.
std::string Quote(const std::string& text) {
  std::string out = "\"";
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
bool Unquote(const std::string& line, std::size_t& pos, std::string& out) {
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
      if (pos + 2 >= line.size()) return false;
      int high = Hex_Digit(line[pos + 1]), low = Hex_Digit(line[pos + 2]);
      if (high < 0 || low < 0) return false;
      out += static_cast<char>(high * 16 + low);
      pos += 2;
    } else {
      out += line[pos];
    }
  }
  return false;
}

bool Parse_Integer(const std::string& text, std::int32_t& value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long long n = std::strtoll(text.c_str(), &end, 10);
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
bool Parse_Value_Line(const std::string& line, TRegistry::TValue& value) {
  std::size_t pos = 0;
  if (!Unquote(line, pos, value.Name)) return false;
  value.Kind = TRegistry::TValue_Kind::Damaged;
  if (pos >= line.size() || line[pos] != '=') return true;
  std::size_t colon = line.find(':', pos + 1);
  if (colon == std::string::npos) return true;
  std::string kind = line.substr(pos + 1, colon - pos - 1);
  std::string rest = line.substr(colon + 1);
  if (kind == "text") {
    std::size_t at = 0;
    if (Unquote(rest, at, value.Text) && at == rest.size())
      value.Kind = TRegistry::TValue_Kind::Text;
  } else if (kind == "integer") {
    if (Parse_Integer(rest, value.Integer)) value.Kind = TRegistry::TValue_Kind::Integer;
  } else if (kind == "real") {
    if (Parse_Real(rest, value.Real)) value.Kind = TRegistry::TValue_Kind::Real;
  }
  return true;
}

std::string Format_Value(const TRegistry::TValue& value) {
  std::string line = Quote(value.Name) + "=";
  switch (value.Kind) {
    case TRegistry::TValue_Kind::Text:
      return line + "text:" + Quote(value.Text);
    case TRegistry::TValue_Kind::Integer:
      return line + "integer:" + std::to_string(value.Integer);
    case TRegistry::TValue_Kind::Real: {
      char buffer[40];
      std::snprintf(buffer, sizeof buffer, "%.17g", value.Real);
      return line + "real:" + buffer;
    }
    case TRegistry::TValue_Kind::Damaged:
      break;
  }
  return line + "damaged:";
}

std::string Read_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Holds an exclusive lock on a file beside the store while it lives.
class TStore_Lock {
 public:
  explicit TStore_Lock(const std::string& path) {
    f_fd = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (f_fd >= 0) ::flock(f_fd, LOCK_EX);
  }
  ~TStore_Lock() {
    if (f_fd >= 0) ::close(f_fd);
  }
  bool Held() const { return f_fd >= 0; }

 private:
  int f_fd = -1;
};

bool Write_File_Atomically(const std::string& path, const std::string& text) {
  const std::string temp = path + ".tmp" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  bool ok = done == text.size() && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

}  // namespace

std::vector<TRegistry::TKey> Parse_Registry_Text(const std::string& text) {
  std::vector<TRegistry::TKey> keys;
  TRegistry::TKey* current = nullptr;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      std::size_t end = line.rfind(']');
      std::string path = Normalise_Path(line.substr(1, end == std::string::npos ? 0 : end - 1));
      current = end == std::string::npos || path.empty() ? nullptr : &Ensure_Key(keys, path);
      continue;
    }
    TRegistry::TValue value;
    if (current && Parse_Value_Line(line, value)) Put_Value(*current, value);
  }
  return keys;
}

std::string Format_Registry_Text(const std::vector<TRegistry::TKey>& keys) {
  std::string text = "; Orvandel settings of this user, one value per line.\n";
  for (const auto& key : keys) {
    text += "\n[" + key.Path + "]\n";
    for (const auto& value : key.Values) text += Format_Value(value) + "\n";
  }
  return text;
}

std::string Registry_File_Path() {
  fs::path folder;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') {
    folder = config;
  } else {
    const char* home = std::getenv("HOME");
    folder = fs::path(home && home[0] ? home : ".") / ".config";
  }
  return (folder / "orvandel" / "registry.txt").string();
}

TRegistry::TRegistry() : TRegistry(Registry_File_Path()) {}

TRegistry::TRegistry(std::string file_path) : f_file_path(std::move(file_path)) {
  m_Reload();
}

TRegistry::~TRegistry() {
  Close_Key();
}

std::string TRegistry::m_Full_Path(const std::string& key) const {
  if (!key.empty() && key[0] == '\\') return Normalise_Path(key);
  return Normalise_Path(f_current_path + "\\" + key);
}

void TRegistry::m_Reload() {
  f_keys = Parse_Registry_Text(Read_File(f_file_path));
}

bool TRegistry::Key_Exists(const std::string& key) {
  if (f_pending.empty()) m_Reload();
  return Find_Key(f_keys, m_Full_Path(key)) != nullptr;
}

bool TRegistry::Open_Key(const std::string& key, bool create) {
  if (f_pending.empty()) m_Reload();
  const std::string path = m_Full_Path(key);
  if (path.empty()) return false;
  TKey* found = Find_Key(f_keys, path);
  if (!found) {
    if (!create) return false;
    found = &Ensure_Key(f_keys, path);
    f_pending.push_back({path, false, {}});
  }
  f_current_path = found->Path;
  f_key_open = true;
  return true;
}

bool TRegistry::Close_Key() {
  bool written = f_pending.empty() || m_Flush();
  f_current_path.clear();
  f_key_open = false;
  return written;
}

bool TRegistry::m_Flush() {
  std::error_code error;
  fs::create_directories(fs::path(f_file_path).parent_path(), error);
  TStore_Lock lock(f_file_path);
  if (!lock.Held()) return false;
  std::vector<TKey> keys = Parse_Registry_Text(Read_File(f_file_path));
  for (const auto& change : f_pending) {
    TKey& key = Ensure_Key(keys, change.Key_Path);
    if (change.Has_Value) Put_Value(key, change.Value);
  }
  if (!Write_File_Atomically(f_file_path, Format_Registry_Text(keys))) return false;
  f_keys = std::move(keys);
  f_pending.clear();
  return true;
}

const TRegistry::TValue* TRegistry::m_Find_Value(const std::string& name) const {
  if (!f_key_open) return nullptr;
  for (const auto& key : f_keys)
    if (Same(key.Path, f_current_path)) {
      for (const auto& value : key.Values)
        if (Same(value.Name, name)) return &value;
      return nullptr;
    }
  return nullptr;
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
  if (!m_Find_Value(name)) return "";
  return m_Typed_Value(name, TValue_Kind::Text).Text;
}

std::int32_t TRegistry::Read_Integer(const std::string& name) const {
  return m_Typed_Value(name, TValue_Kind::Integer).Integer;
}

bool TRegistry::Read_Bool(const std::string& name) const {
  return Read_Integer(name) != 0;
}

double TRegistry::Read_Float(const std::string& name) const {
  return m_Typed_Value(name, TValue_Kind::Real).Real;
}

void TRegistry::m_Write_Value(TValue value) {
  if (!f_key_open) return;
  Put_Value(Ensure_Key(f_keys, f_current_path), value);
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
