#pragma once

// The one global list of every formula of the rules. Everything else refers
// to a formula by its number here (0 meaning no formula).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Formula_Line.h"

#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Record_Fields.h"

class TWriter;
class TReader;

// The string table's file as the path settings name it, with its stamp, while
// the table holds just what it loaded from that file: as long as the table
// still holds that file (Holds), its texts are the same.
struct TString_Table_Identity {
  std::string Real_Path;
  TFile_Stamp Stamp;
  bool operator==(const TString_Table_Identity&) const = default;
  bool Holds() const {
    return Main_Strings && Main_Strings->Holds_Unchanged_File(Real_Path, Stamp);
  }
};
// Empty when the table cannot vouch for its texts (changed since it was
// loaded, a file too recently written, no path settings).
std::optional<TString_Table_Identity> Vouched_String_Table();

class TFormula_List {
 public:
  int Count() const { return static_cast<int>(m_entries.size()); }

  // Answers the number of the first entry whose text equals the text (letter
  // case ignored outside quoted texts), or compiles the text as a new entry.
  // A new entry that fails to parse stays in the list, but its number is not
  // handed out: number 0, result false and the parser's message.
  bool Add(const std::string& name, const std::string& text, std::string& error_text, int& number);
  // The named formula whose name is exactly the text, else Add under an
  // automatic name; 0 on a parse failure.
  int Add_Unnamed(const std::string& text);
  // Reads a formula value of the current record of any data file.
  int Read_Formula_Field(const std::string& key, const TField_Callbacks& callbacks,
                         bool report_missing);
  int Read_Formula_Field(const TData_File_Key& key, TRecord_Fields& fields, bool report_missing);

  // The lowest number with exactly that name (letter case counts); 0 none.
  int Find_By_Name(const std::string& name) const;
  // nullptr outside 1..count.
  TFormula_Line* Get_Formula(int number) const;
  std::string Get_Text(int number) const;
  std::string Get_Name(int number) const;
  std::int32_t Get_Checksum(int number) const;

  // An entry of its own with the text of the formula of that number, standing
  // for the long constant: what a name written as an ability amount means in
  // one list, while every other user of the text keeps the text. One entry
  // serves each text and value. 0 outside 1..count.
  int Add_Long_Constant(int number, std::int32_t value);

  // Readies a new list to replace the old one (null for none): while the
  // string table holds, unchanged, the file it loaded, a text the old list
  // parsed under that same table is not parsed again, its parsed line is
  // taken over (a parse gives the same line for the same text and table).
  // The old list is left emptied for freeing.
  void Take_Over_Parsed_Lines(TFormula_List* old);

  // A formula by text, so that a saved game does not depend on numbers.
  void Save_Reference(TWriter& writer, int number) const;
  bool Load_Reference(TReader& reader, int& number);

 private:
  struct TEntry {
    std::unique_ptr<TFormula_Line> Line;
    std::string Text;
    std::string Folded;  // the text as it is matched (see Add)
    std::string Name;
    std::int32_t Checksum = 0;
    std::string Error;     // the parser's message when the text did not parse
    bool Altered = false;  // changed after its parse (a long constant of its own)
  };
  // Entry numbers by a text of their entries, without room taken per entry:
  // open addressing over the texts' hashes, at most half full.
  class TText_Index {
   public:
    void Clear();
    // The number of the entry whose text (as text_of gives it) equals the
    // text; 0 when none.
    template <class TText_Of>
    int Find(std::string_view text, std::size_t hash, const TText_Of& text_of) const;
    // For a text not held yet.
    void Add(std::size_t hash, int number);
    // Room for the count of texts without growing.
    void Reserve(std::size_t count);

   private:
    struct TSlot {
      std::uint32_t Hash = 0;
      int Number = 0;  // 0: an empty slot
    };
    void m_Grow();
    std::vector<TSlot> m_slots;
    std::size_t m_count = 0;
  };

  // The number of the entry named exactly so; 0 none.
  int m_find_name(std::string_view name, std::size_t hash) const;
  // The entry is found by its name unless a lower number has that name.
  void m_index_name(std::string_view name, int number);
  // The number of the entry holding the text (see Add), of the hash; 0 when
  // none. Sets m_text_hash, and m_folded and m_key_hash when it is not an
  // entry's own text.
  int m_find_text(std::string_view text, std::size_t hash);
  // The answer of Add for an entry found by its text.
  bool m_found_entry(int found, std::string& error_text, int& number) const;
  // The answer of Add for a text m_find_text just did not find.
  bool m_add_new(std::string_view name, std::string_view text, std::string& error_text,
                 int& number);
  // The answer of a formula field's value; false with the error text.
  bool m_read_value(std::string_view value, std::string& error_text, int& number);
  // Fills the entry from the old list's entry of the text when there is one.
  bool m_take_over(std::string_view text, TEntry& entry);
  // The automatic name of the next entry, into m_name.
  void m_next_automatic_name();

  std::vector<TEntry> m_entries;
  std::string m_key;            // reused room for folded texts
  std::string_view m_folded;    // the last text folded, while that text lives
  std::size_t m_key_hash = 0;   // of m_folded
  std::size_t m_text_hash = 0;  // of the last text looked for
  std::string m_name;           // reused room for automatic names
  TText_Index m_by_text;        // folded text -> first number
  TText_Index m_by_exact_text;  // text -> number
  TText_Index m_by_name;        // name -> lowest number
  // (number of a text's entry, value) -> the entry of that long constant
  std::map<std::pair<int, std::int32_t>, int> m_long_constants;
  // The table every parse of this list was made under; empty when not one
  // vouched for.
  std::optional<TString_Table_Identity> m_table;
  // The old list's entries whose parsed lines may be taken over, looked for
  // first where the last one taken was followed (lists mostly load in the
  // same order), else by their exact text.
  std::vector<TEntry> m_old;
  std::size_t m_old_next = 0;
  TText_Index m_old_by_text;
  bool m_old_indexed = false;
};

extern std::unique_ptr<TFormula_List> Formula_List;

// Frees the old list, creates an empty one and loads "Formulas.txt"; on
// errors shows them and answers false.
bool Load_Formulas();
// The same for a given file.
bool Load_Formulas_File(const std::string& path);
void Free_Formulas();

// What a data record adds to its checksum for a formula number: 0 for no
// formula or when no formula list is loaded.
std::uint32_t Formula_Record_Checksum(std::int32_t number);

// A formula value of the current record read into the global list; 0 while
// there is no list.
int Read_Formula_Field(const TData_File_Key& key, TRecord_Fields& fields, bool report_missing);

// The formula of that number in the global list; nullptr for 0, outside the
// list or before the list exists.
TFormula_Line* Get_Formula_Line(int number);
