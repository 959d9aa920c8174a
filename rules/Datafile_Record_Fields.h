#pragma once

// What the shared readers of field groups (formulas, costs, requirements,
// abilities) and the loaders read a record through: the record's fields, and
// data-file keys made from string-table texts once per change of them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Main_Strings.h"

// The current record of a running load as the shared readers of field
// groups (formulas, costs, requirements, abilities) see it: straight from the
// loader, with values viewed in the file's text, or through its callbacks.
class TRecord_Fields {
 public:
  explicit TRecord_Fields(TData_File_Loader& loader) : m_loader(&loader) {}
  explicit TRecord_Fields(const TField_Callbacks& callbacks) : m_callbacks(&callbacks) {}

  // As the loader's Get_Field; the value stays valid until the next call.
  bool Get_Field(const TData_File_Key& key, std::string_view& value, bool report);
  void Add_Invalid_Value_Error(std::string_view value, const std::string& key);
  // The invalid-value line and the detail; callbacks without the detail
  // form give the invalid-value line alone.
  void Add_Invalid_Value_Error_With_Detail(std::string_view value, const std::string& key,
                                           const std::string& detail);
  void Add_Error_Line(const std::string& text);
  // Whether the string table that names the record's keys is loaded; when
  // it is not, the record's errors say so.
  bool String_Table_Loaded();

 private:
  TData_File_Loader* m_loader = nullptr;
  const TField_Callbacks* m_callbacks = nullptr;
  std::string m_value;  // the last value the callbacks gave
};

// Data-file keys made from string-table texts, numbered 0, 1, 2, ...: each is
// made when first asked for, and made again once a text it was made from has
// changed in the table. A key stays in place until then.
class TTable_Keys {
 public:
  // The key text of a number from the texts of the source entries, in order.
  using TMaker = std::function<std::string(int number, const std::vector<std::string>& texts)>;
  // Keys made from the texts of those entries of the section.
  TTable_Keys(int section, std::vector<int> entries, TMaker make);
  // The keys of a section's entries, by entry number.
  static TTable_Keys Of_Section(int section);

  // For a number of 0 or more.
  const TData_File_Key& Get(int number) {
    const std::size_t place = static_cast<std::size_t>(number);
    if (place < m_keys.size() && m_keys[place] && m_change_count == Main_Strings_Change_Count())
      return *m_keys[place];
    return m_Get(number);
  }

 private:
  const TData_File_Key& m_Get(int number);
  // Whether the table still holds the texts the keys were made from.
  bool m_Texts_Unchanged() const;

  int m_section;
  std::vector<int> m_entries;
  TMaker m_make;                     // none: a key is the text of the entry of its number
  std::vector<std::string> m_texts;  // of m_entries, when the keys were made
  bool m_texts_taken = false;
  std::uint64_t m_change_count = 0;                     // of the table when last seen
  std::vector<std::unique_ptr<TData_File_Key>> m_keys;  // by number
};

// Keys made from entries of a section whose texts hold the placeholder text of
// another entry, with the placeholder replaced by a number ("Position 2 X"
// for the number 2); each entry's keys are made and kept as TTable_Keys makes
// and keeps them.
class TNumbered_Keys {
 public:
  explicit TNumbered_Keys(int section) : m_section(section) {}

  // The key of the entry's text with the placeholder entry's text replaced by
  // the number (0 or more).
  const TData_File_Key& Get(int entry, int placeholder_entry, int number) {
    const std::size_t place = static_cast<std::size_t>(entry);
    if (place < m_by_entry.size() && m_by_entry[place].Keys &&
        m_by_entry[place].Placeholder_Entry == placeholder_entry)
      return m_by_entry[place].Keys->Get(number);
    return m_Get(entry, placeholder_entry, number);
  }

 private:
  struct TEntry_Keys {
    int Placeholder_Entry = 0;
    std::unique_ptr<TTable_Keys> Keys;
  };
  const TData_File_Key& m_Get(int entry, int placeholder_entry, int number);

  int m_section;
  std::vector<TEntry_Keys> m_by_entry;  // by entry
};

// The names of the values low..high as a function of the string table's texts
// gives them, taken again after each change of the table.
class TTable_Names {
 public:
  TTable_Names(std::int32_t low, std::int32_t high, std::function<std::string(std::int32_t)> name)
      : m_low(low), m_high(high), m_name(std::move(name)) {}

  // The last value whose name is the text, letter case ignored; 0 when none.
  std::int32_t Value_Of(const std::string& text);

 private:
  std::int32_t m_low;
  std::int32_t m_high;
  std::function<std::string(std::int32_t)> m_name;
  std::vector<std::string> m_names;  // of low..high
  bool m_names_taken = false;
  std::uint64_t m_change_count = 0;  // of the table when the names were taken
};
