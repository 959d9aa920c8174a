#pragma once

// A list of type names that an empire offers (design types, colony types,
// queue types): no empty name, no name twice (letter case ignored), and no
// more than the list's maximum.

#include <cstdint>
#include <string>
#include <vector>

class TWriter;
class TReader;

class TType_Name_List {
 public:
  // A stored list counts its names in a byte or in a word.
  enum class TCount_Form { Byte, Word };

  TType_Name_List(int maximum, TCount_Form count_form)
      : m_maximum(maximum), m_count_form(count_form) {}

  int Get_Count() const { return static_cast<int>(m_names.size()); }
  // Empty outside 1..count.
  std::string Get_Name(int n) const;
  // The 1-based place of the name (letter case ignored); 0 when absent.
  int Find(const std::string& name) const;
  // Appends a name that is not empty and not yet listed while the list is
  // below its maximum; answers whether it did.
  bool Add(const std::string& name);
  void Delete(int n);
  void Clear() { m_names.clear(); }
  // Clears, then adds every name of the other.
  void Assign(const TType_Name_List& other);
  // The count in the list's form, then each name. Loading clears first and
  // adds every name read through Add, so repeated and empty names drop out.
  bool Save(TWriter& writer) const;
  bool Load(TReader& reader);

 private:
  int m_maximum;
  TCount_Form m_count_form;
  std::vector<std::string> m_names;  // name n at n - 1
};

// Adds the value of one key (a string-table key) of every record of a data
// file to the list; the file's load errors are not shown.
void Load_Type_Names_File(const std::string& path, int section, int entry, TType_Name_List& names);
