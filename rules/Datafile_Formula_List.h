#pragma once

// The one global list of every formula of the rules. Everything else refers
// to a formula by its number here (0 meaning no formula).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Formula_Line.h"

class TWriter;
class TReader;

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

  // The lowest number with exactly that name (letter case counts); 0 none.
  int Find_By_Name(const std::string& name) const;
  // nullptr outside 1..count.
  TFormula_Line* Get_Formula(int number) const;
  std::string Get_Text(int number) const;
  std::string Get_Name(int number) const;
  std::int32_t Get_Checksum(int number) const;

  // A formula by text, so that a saved game does not depend on numbers.
  void Save_Reference(TWriter& writer, int number) const;
  bool Load_Reference(TReader& reader, int& number);

 private:
  struct TEntry {
    std::unique_ptr<TFormula_Line> Line;
    std::string Text;
    std::string Name;
    std::int32_t Checksum = 0;
    std::string Error;  // the parser's message when the text did not parse
  };
  std::vector<TEntry> m_entries;
  std::unordered_map<std::string, int> m_by_text;  // folded text -> first number
  std::unordered_map<std::string, int> m_by_name;  // name -> lowest number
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

// The formula of that number in the global list; nullptr for 0, outside the
// list or before the list exists.
TFormula_Line* Get_Formula_Line(int number);
