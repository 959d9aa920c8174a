// The settings store of the current user (the stand-in for the Windows
// registry): typed values under keys, kept in one text file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Game_Exceptions.h"
#include "platform/Game_Files.h"

// Raised when a number, Boolean or real is read that is missing or stored with
// another type.
class ERegistry_Error : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};

enum class TRegistry_Value_Kind { Text, Integer, Real, Damaged };

struct TRegistry_Value {
  std::string Name;
  TRegistry_Value_Kind Kind = TRegistry_Value_Kind::Text;
  std::string Text;
  std::int32_t Integer = 0;
  double Real = 0.0;
  bool operator==(const TRegistry_Value&) const = default;
};

// The keys of a store and their values. A key path is names joined by "\"
// (empty names are skipped); paths and value names are matched without regard
// to letter case through indexes, so finding or changing a value costs time in
// proportion to its names, not to the size of the store. Every key has the
// keys above it; the keys that have a section of their own in the file (read
// from it, or added by name) are written, in the order first met.
class TRegistry_Keys {
 public:
  // Reads the text form. Lines that cannot be read are skipped; a value line
  // whose value cannot be read keeps its name with the damaged kind.
  static TRegistry_Keys Parse(std::string_view text);
  std::string Format() const;

  bool Has_Key(std::string_view path) const;
  // The path of the key as the store spells it; empty when it is missing.
  std::string Spelled_Path(std::string_view path) const;
  // Null when the key or the value is missing.
  const TRegistry_Value* Find_Value(std::string_view path, std::string_view name) const;

  // Gives the key (and the keys above it) a section of its own; false when
  // nothing changed. A path without names adds nothing.
  bool Add_Key(std::string_view path);
  // Adds the key when missing and sets the value; false when nothing changed.
  bool Set_Value(std::string_view path, const TRegistry_Value& value);

 private:
  struct TKey {
    std::string Name;          // the last name of its path, as first spelled
    std::uint32_t Parent = 0;  // the key above; the root (key 0) is above all
    bool Listed = false;       // has a section of its own
    std::vector<TRegistry_Value> Values;
  };

  std::optional<std::uint32_t> m_Find(std::string_view path) const;
  std::optional<std::uint32_t> m_Ensure(std::string_view path, bool& changed);
  bool m_Put(std::uint32_t key, const TRegistry_Value& value);
  std::string m_Path(std::uint32_t key) const;

  std::vector<TKey> m_keys{TKey{}};
  std::vector<std::uint32_t> m_listed;  // in the order first listed
  // Key number and folded name -> the key below it, or the place of the value.
  std::unordered_map<std::string, std::uint32_t> m_children;
  std::unordered_map<std::string, std::uint32_t> m_values;
};

// The settings store of the current user: keys (paths of names joined by "\")
// holding typed values, kept in one text file. Key paths and value names are
// compared without regard to letter case. The file is read once per change of
// it, whatever the number of stores open on it. Changes are written when the
// key is closed (or the store freed), atomically: the file is read again under
// a lock, the changes are applied and the whole file replaces the old one.
// A file that exists but cannot be read (not a regular file, larger than the
// limit, no permission) reads as empty and is never written over.
class TRegistry {
 public:
  using TValue_Kind = TRegistry_Value_Kind;
  using TValue = TRegistry_Value;

  // The most bytes the store's file may hold: far above any real store.
  static constexpr std::int64_t File_Size_Limit = std::int64_t(16) << 20;

  // The store in the user's configuration folder (Registry_File_Path).
  TRegistry();
  // A store in the given file.
  explicit TRegistry(std::string file_path);
  // Closes the open key, writing its changes.
  ~TRegistry();

  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  // Opens a key relative to the key opened before (a path starting with "\"
  // from the root); false when it is missing and create is not asked.
  bool Open_Key(const std::string& key, bool create);
  // Writes the changes made since the last write and closes the key; false
  // when the file could not be written (the changes stay pending).
  bool Close_Key();
  bool Key_Exists(const std::string& key);
  const std::string& Current_Path() const { return f_current_path; }

  bool Value_Exists(const std::string& name) const;
  // A missing text reads as empty; a value of another type raises.
  std::string Read_String(const std::string& name) const;
  // Missing or mistyped numbers raise ERegistry_Error.
  std::int32_t Read_Integer(const std::string& name) const;
  bool Read_Bool(const std::string& name) const;
  double Read_Float(const std::string& name) const;

  void Write_String(const std::string& name, const std::string& value);
  void Write_Integer(const std::string& name, std::int32_t value);
  void Write_Bool(const std::string& name, bool value);
  void Write_Float(const std::string& name, double value);

  const std::string& File_Path() const { return f_file_path; }
  // Why the file was not read when it was last looked at (None when it was
  // read or does not exist).
  Game_Files::Read_Refusal Refusal() const { return f_refusal; }

 private:
  struct TChange {
    std::string Key_Path;
    bool Has_Value = false;
    TValue Value;
  };

  std::string m_Full_Path(const std::string& key) const;
  const TRegistry_Keys& m_Keys() const { return f_changed ? *f_changed : *f_stored; }
  TRegistry_Keys& m_Changed_Keys();
  const TValue* m_Find_Value(const std::string& name) const;
  const TValue& m_Typed_Value(const std::string& name, TValue_Kind kind) const;
  void m_Write_Value(TValue value);
  void m_Reload();
  bool m_Flush();

  std::string f_file_path;
  std::string f_current_path;
  bool f_key_open = false;
  // The keys as the file holds them, shared with every store on the file;
  // a copy with the pending changes once there are any.
  std::shared_ptr<const TRegistry_Keys> f_stored;
  std::optional<TRegistry_Keys> f_changed;
  Game_Files::Read_Refusal f_refusal = Game_Files::Read_Refusal::None;
  std::vector<TChange> f_pending;
};

// $XDG_CONFIG_HOME/orvandel/registry.txt, with ~/.config when the variable is
// unset or not an absolute path.
std::string Registry_File_Path();
