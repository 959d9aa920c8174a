#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Game_Exceptions.h"

// Raised when a number, Boolean or real is read that is missing or stored with
// another type.
class ERegistry_Error : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};

// The settings store of the current user: keys (paths of names joined by "\")
// holding typed values, kept in one text file. Key paths and value names are
// compared without regard to letter case. Changes are written when the key is
// closed (or the store freed), atomically: the file is read again under a
// lock, the changes are applied and the whole file replaces the old one.
class TRegistry {
 public:
  enum class TValue_Kind { Text, Integer, Real, Damaged };

  struct TValue {
    std::string Name;
    TValue_Kind Kind = TValue_Kind::Text;
    std::string Text;
    std::int32_t Integer = 0;
    double Real = 0.0;
  };

  struct TKey {
    std::string Path;
    std::vector<TValue> Values;
  };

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

 private:
  struct TChange {
    std::string Key_Path;
    bool Has_Value = false;
    TValue Value;
  };

  std::string m_Full_Path(const std::string& key) const;
  const TValue* m_Find_Value(const std::string& name) const;
  const TValue& m_Typed_Value(const std::string& name, TValue_Kind kind) const;
  void m_Write_Value(TValue value);
  void m_Reload();
  bool m_Flush();

  std::string f_file_path;
  std::string f_current_path;
  bool f_key_open = false;
  std::vector<TKey> f_keys;
  std::vector<TChange> f_pending;
};

// $XDG_CONFIG_HOME/orvandel/registry.txt, with ~/.config when the variable is
// unset or not an absolute path.
std::string Registry_File_Path();

// The text form of a store and its reader, shared by the store and its tests.
std::vector<TRegistry::TKey> Parse_Registry_Text(const std::string& text);
std::string Format_Registry_Text(const std::vector<TRegistry::TKey>& keys);
