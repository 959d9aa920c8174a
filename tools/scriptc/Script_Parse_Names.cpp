// The names of built-in functions, interface functions and predefined
// constants, read from the string table, and the language's keywords.

#include "tools/scriptc/Script_Parse_Names.h"

#include <array>

#include "core/GameStringUtilities.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/Script_File_Expressions.h"
#include "script/Script_InterfaceFunctions.h"
#include "tools/scriptc/Script_Parse_Lexer.h"

namespace {

// One unbroken run of function numbers with both ends included, so a single number such as 870 has
// First equal to Last.
struct TRange {
  int First;
  int Last;
};

// The numbers of the built-in functions in order; the k-th one is named by
// entry k of the built-in section.
constexpr std::array<TRange, 11> Built_In_Numbers{{{1, 7},
                                                   {100, 103},
                                                   {201, 212},
                                                   {300, 304},
                                                   {400, 401},
                                                   {500, 508},
                                                   {600, 608},
                                                   {700, 714},
                                                   {800, 813},
                                                   {870, 870},
                                                   {900, 908}}};

// The numbers of the interface functions in order; the k-th one is named by
// entry First_Interface_Entry + k - 1 of the interface section.
constexpr int First_Interface_Entry = 443;
// Entries are handed out consecutively across the gaps between runs: numbers 1 to 36 take entries
// 443 to 478, and number 50 takes entry 479. A run added, removed or resized therefore shifts the
// entry of every later number, so the string table must keep the same order.
constexpr std::array<TRange, 36> Interface_Numbers{
    {{1, 36},      {50, 54},     {100, 108},   {200, 204},   {300, 309},   {400, 451},
     {452, 468},   {470, 488},   {490, 495},   {500, 501},   {508, 525},   {600, 607},
     {700, 722},   {800, 817},   {848, 855},   {900, 904},   {1100, 1106}, {1200, 1206},
     {1700, 1703}, {2000, 2025}, {2100, 2110}, {2200, 2216}, {2300, 2315}, {2400, 2430},
     {2500, 2527}, {2550, 2569}, {2600, 2610}, {2700, 2727}, {3000, 3004}, {3100, 3101},
     {3200, 3200}, {4000, 4012}, {5000, 5002}, {5500, 5501}, {6000, 6011}, {8000, 8003}}};

template <std::size_t N>
constexpr int Number_Count(const std::array<TRange, N>& ranges) {
  // Both ends count, hence the + 1: the run 100 to 103 adds 4, and 870 to 870 adds 1.
  int count = 0;
  for (const TRange& range : ranges) count += range.Last - range.First + 1;
  return count;
}
// These totals pin the last entry read from each section, 87 for the built-in functions and 443 +
// 489 - 1 = 931 for the interface functions. A changed run fails the build until its total is
// changed as well.
static_assert(Number_Count(Built_In_Numbers) == 87);
static_assert(Number_Count(Interface_Numbers) == 489);

const std::string& Table_Text(int section, int entry) {
  return Main_Strings_Text(section, entry);
}

// The key is stored in lower case because the lookups lower their argument in the same way. A text
// that is no name is dropped silently, and emplace leaves an earlier equal name in place.
template <typename TValue>
void Add_Name(std::map<std::string, TValue>& names, const std::string& text, TValue value) {
  if (Is_Script_Name(text)) names.emplace(Lower_Case_Text(text), value);
}

template <std::size_t N>
void Add_Functions(std::map<std::string, TScript_Library_Function>& names,
                   std::map<std::pair<std::uint8_t, std::uint16_t>, std::string>& by_number,
                   const std::array<TRange, N>& ranges, int section, int first_entry,
                   std::uint8_t call_kind) {
  // The entry moves on for every number, even when Add_Name drops the text, so an unusable entry
  // costs only its own function and the later names stay aligned.
  int entry = first_entry;
  for (const TRange& range : ranges)
    for (int number = range.First; number <= range.Last; ++number) {
      const std::string& text = Table_Text(section, entry++);
      Add_Name(names, text, TScript_Library_Function{call_kind, std::uint16_t(number)});
      // The text is kept here as the table words it, even if Add_Name dropped it or an earlier
      // function already holds the name. Function_Name sorts such cases out.
      by_number.emplace(std::pair(call_kind, std::uint16_t(number)), text);
    }
}

}  // namespace

bool Is_Script_Name(const std::string& text) {
  // The empty test has to come before text[0] is looked at. A text like "2nd" fails here on its
  // digit, while "a b" passes here and fails in the loop on its blank.
  if (text.empty() || !Is_Script_Name_Start(text[0])) return false;
  for (char c : text)
    if (!Is_Script_Name_Part(c)) return false;
  return true;
}

// The order decides who wins a shared name: built-in functions are added before interface
// functions, so the built-in one stays. Keywords are removed from the finished maps at the end,
// and so win over functions and constants alike.
TScript_Parse_Names::TScript_Parse_Names() {
  for (int keyword = Script_Keyword::Program; keyword <= Script_Keyword::Last_Type; ++keyword)
    Add_Name(m_keywords, Table_Text(Sec::Script_Parse, keyword), keyword);
  Add_Functions(m_functions, m_function_names, Built_In_Numbers, Sec::Script_BuiltInFunctions, 1,
                Script_Call::Built_In);
  Add_Functions(m_functions, m_function_names, Interface_Numbers, Sec::Script_InterfaceFunctions,
                First_Interface_Entry, Script_Call::Interface);
  // The predefined constants in the order a run declares them.
  std::uint16_t declaration = 0;
  // The number is raised even for a name that Add_Name drops, so it stays the name's 1-based place
  // in the list, and 0 remains free to mean that no constant was found.
  for (const std::string& name : Predefined_Script_Constant_Names())
    Add_Name(m_constants, name, ++declaration);
  // A keyword is never read as a name.
  for (const auto& [keyword, number] : m_keywords) {
    // The entry in m_function_names stays. Function_Name then finds no function behind the text
    // and answers with an empty string.
    m_functions.erase(keyword);
    m_constants.erase(keyword);
  }
}

int TScript_Parse_Names::Keyword(const std::string& name) const {
  const auto found = m_keywords.find(Lower_Case_Text(name));
  // Keyword numbers start at 3, so 0 cannot be mistaken for one.
  return found == m_keywords.end() ? 0 : found->second;
}

const std::string& TScript_Parse_Names::Keyword_Text(int keyword) const {
  return Table_Text(Sec::Script_Parse, keyword);
}

const TScript_Library_Function* TScript_Parse_Names::Function(const std::string& name) const {
  const auto found = m_functions.find(Lower_Case_Text(name));
  // The pointer leads into m_functions, which does not change after construction, so it holds as
  // long as this object lives.
  return found == m_functions.end() ? nullptr : &found->second;
}

std::uint16_t TScript_Parse_Names::Constant(const std::string& name) const {
  const auto found = m_constants.find(Lower_Case_Text(name));
  return found == m_constants.end() ? 0 : found->second;
}

// The stored text is looked up again by name and counts only if it leads back to the same call
// kind and number. If a built-in and an interface function share a text, the lookup yields the
// built-in one, and the interface function has no callable name.
std::string TScript_Parse_Names::Function_Name(std::uint8_t call_kind, std::uint16_t number) const {
  const auto found = m_function_names.find(std::pair(call_kind, number));
  if (found == m_function_names.end()) return {};
  const TScript_Library_Function* function = Function(found->second);
  const bool callable = function && function->Call_Kind == call_kind && function->Number == number;
  return callable ? found->second : std::string();
}
