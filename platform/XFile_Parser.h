// Our own reader of text .x model files: the header check, a tokenizer and a
// generic tree of data objects (type, optional name, the numbers and strings
// of their data in order, nested objects and references). Template
// declarations are skipped; binary and compressed files are refused.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One value of a data object's data: a number, or a string (Text >= 0 is its
// index in the object's Texts).
struct TXFile_Value {
  double Number = 0;
  std::int32_t Text = -1;
  bool Is_Text() const { return Text >= 0; }
};

struct TXFile_Data_Object;

// A child of a data object: a nested object, or a reference by name (Object
// null) that the document resolves.
struct TXFile_Child {
  std::unique_ptr<TXFile_Data_Object> Object;
  std::string Reference;
};

struct TXFile_Data_Object {
  std::string Type;  // the template's identifier as written ("Frame", "Mesh", ...)
  std::string Name;  // empty when the object has none
  std::vector<TXFile_Value> Values;
  std::vector<std::string> Texts;
  std::vector<TXFile_Child> Children;
  int Line = 0;  // where the object starts, for messages
};

class TXFile_Document {
 public:
  // Deeper nesting of objects (or template braces) is refused.
  static constexpr int Max_Depth = 64;
  // Larger files are refused before they are read.
  static constexpr std::int64_t Max_File_Size = 16 * 1024 * 1024;

  // Reads the whole text; false with the reason (and line) in `error`, and
  // then no objects. A binary or compressed header is refused by name.
  bool Parse(std::string_view text, std::string& error);
  // Parse of a file on disk (a real path).
  bool Load(const std::string& real_path, std::string& error);

  const std::vector<std::unique_ptr<TXFile_Data_Object>>& Objects() const { return m_objects; }
  // The first object of that name (exact) anywhere in the file; null for none.
  const TXFile_Data_Object* Find_Named(const std::string& name) const;
  // A child's object: itself, or what its reference names (null when none).
  const TXFile_Data_Object* Resolve(const TXFile_Child& child) const;

 private:
  void Index_Names(const TXFile_Data_Object& object, int depth);

  std::vector<std::unique_ptr<TXFile_Data_Object>> m_objects;
  std::map<std::string, const TXFile_Data_Object*> m_names;
};

// Reads a data object's values from the front, each read checked against
// what is left; once a read fails every later read fails too.
class TXFile_Value_Reader {
 public:
  explicit TXFile_Value_Reader(const TXFile_Data_Object& object) : m_object(object) {}
  bool Ok() const { return m_ok; }
  std::size_t Left() const { return m_ok ? m_object.Values.size() - m_next : 0; }
  // A whole number in 0..limit.
  bool Count(std::uint32_t& out, std::uint32_t limit = 0xFFFFFFFFu);
  bool Float(float& out);
  bool Text(std::string& out);
  // Fails unless at least n values are left (a count checked before sizing).
  bool Require(std::uint64_t n);

 private:
  const TXFile_Value* Next();

  const TXFile_Data_Object& m_object;
  std::size_t m_next = 0;
  bool m_ok = true;
};
