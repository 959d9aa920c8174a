#pragma once

#include <cstdint>
#include <string>

#include "platform/Registry.h"

// The game's access to the current user's settings store: open a key
// (relative to the key opened before; created when asked), close it, test a
// value, and read and write texts, integers, reals and Booleans. Integers and
// Booleans are 32-bit numbers (any non-zero number reads as true). A missing
// text reads as empty; a missing or mistyped number, Boolean or real raises
// ERegistry_Error.
class TGameString_Registry {
 public:
  TGameString_Registry() = default;

  bool Open_Key(const std::string& key, bool create) { return f_registry.Open_Key(key, create); }
  // False when the changes could not be written.
  bool Close_Key() { return f_registry.Close_Key(); }
  bool Value_Exists(const std::string& name) const { return f_registry.Value_Exists(name); }

  std::string Read_Text(const std::string& name) const { return f_registry.Read_String(name); }
  std::int32_t Read_Integer(const std::string& name) const { return f_registry.Read_Integer(name); }
  double Read_Real(const std::string& name) const { return f_registry.Read_Float(name); }
  bool Read_Boolean(const std::string& name) const { return f_registry.Read_Bool(name); }

  void Write_Text(const std::string& name, const std::string& value) {
    f_registry.Write_String(name, value);
  }
  void Write_Integer(const std::string& name, std::int32_t value) {
    f_registry.Write_Integer(name, value);
  }
  void Write_Real(const std::string& name, double value) { f_registry.Write_Float(name, value); }
  void Write_Boolean(const std::string& name, bool value) { f_registry.Write_Bool(name, value); }

  // True when the store's file exists but could not be read (it is then left
  // as it is); File_Path names it.
  bool Unreadable() const { return f_registry.Refusal() != Game_Files::Read_Refusal::None; }
  const std::string& File_Path() const { return f_registry.File_Path(); }

 private:
  TRegistry f_registry;
};
