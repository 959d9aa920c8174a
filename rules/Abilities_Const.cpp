/*
 * Answers questions about ability types and scopes by number or by name, from constant tables and
 * from texts of the string table. A type number goes through the name runs to a table entry; a
 * name goes back to a number by a plain scan or through a hash index that each thread keeps for
 * itself. The index checks the table's change count at each lookup and rebuilds itself when the
 * texts it holds differ. Amount names come from outside through Set_Ability_Amount_Names, so a
 * list must be set before Resolve_Ability_Named_Amount can find anything in it.
 */
#include "rules/Abilities_Const.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <utility>

#include "core/GameStringUtilities.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Runs of types whose name entries grow with the type: first type, last
// type, entry of the first type.
struct TName_Run {
  int First, Last, Entry;
};
// The runs stand in ascending order of type and don't overlap, which lets Each_Type visit the
// types upwards. Types 42, 84, 102 and 139 lie in no run and so have no name. Type 45 falls in the
// run from 43, so its entry is 62 + (45 - 43) = 64.
constexpr TName_Run Name_Runs[] = {
    {0, 41, 19},     {43, 59, 62},    {60, 65, 81},    {66, 83, 89},   {85, 101, 108},
    {103, 138, 125}, {140, 186, 165}, {187, 212, 216}, {213, 214, 87}, {215, 218, 161},
    {219, 222, 212}, {223, 224, 79},  {225, 227, 242}, {228, 239, 251}};

// Indexed by class 1 to 5, with place 0 as filler. The entries skip 246, so they can't be computed
// from the class.
constexpr int Scope_Class_Entries[6] = {0, 245, 247, 248, 249, 250};

struct TKind_Run {
  int First, Last;
};
// One pair of combining kinds, for amount 1 and amount 2 in that order, with the types that share
// it.
struct TKind_Group {
  TAbility_Value_Kinds Kinds;
  std::initializer_list<TKind_Run> Runs;
};

// Spreads the groups over an array indexed by type, so that a lookup is a single read. No type
// stands in two groups; one listed twice would take the kinds of the later group. Type 145, for
// example, gets (1, 2): Ability_Value_Equal for amount 1 and Ability_Value_Sum for amount 2.
std::array<TAbility_Value_Kinds, Ability_Type_Highest + 1> Build_Value_Kinds() {
  const TKind_Group groups[] = {
      {{0, 3}, {{6, 6}, {77, 77}, {159, 159}}},
      {{1, 0}, {{16, 16}, {53, 53}}},
      {{1, 1}, {{44, 44}, {184, 184}, {235, 235}}},
      {{1, 2}, {{145, 145}, {148, 148}, {156, 156}, {185, 186}}},
      {{2, 0}, {{7, 8},     {18, 29},   {32, 37},   {46, 47},   {49, 51},   {57, 57},   {62, 62},
                {64, 65},   {68, 70},   {72, 72},   {74, 75},   {79, 79},   {81, 81},   {90, 91},
                {97, 97},   {104, 106}, {108, 109}, {124, 126}, {128, 130}, {134, 136}, {141, 141},
                {144, 144}, {146, 146}, {151, 155}, {167, 168}, {172, 172}, {174, 178}, {191, 191},
                {213, 223}, {225, 226}, {228, 231}, {238, 239}}},
      {{2, 1}, {{237, 237}}},
      {{3, 0}, {{3, 4},     {9, 9},     {11, 11},   {13, 13},   {48, 48},   {52, 52},
                {55, 55},   {63, 63},   {67, 67},   {76, 76},   {82, 83},   {92, 93},
                {95, 95},   {98, 98},   {103, 103}, {111, 112}, {127, 127}, {131, 133},
                {142, 143}, {147, 147}, {149, 150}, {179, 183}, {192, 192}, {232, 234}}},
      {{3, 1}, {{12, 12}, {14, 15}, {71, 71}}},
      {{3, 3}, {{43, 43}}},
      {{4, 0}, {{73, 73}, {224, 224}}},
  };
  std::array<TAbility_Value_Kinds, Ability_Type_Highest + 1> kinds{};  // (0, 0) elsewhere
  for (const TKind_Group& group : groups)
    for (const TKind_Run& run : group.Runs)
      for (int type = run.First; type <= run.Last; ++type) kinds[type] = group.Kinds;
  return kinds;
}

const std::array<TAbility_Value_Kinds, Ability_Type_Highest + 1> Value_Kinds = Build_Value_Kinds();

// Indexed by list number 1 to 3; place 0 stays empty because Name_List_Of_Type uses 0 for a type
// without a list.
std::array<std::vector<std::string>, 4> Amount_Names;

int Name_List_Of_Type(int type) {
  switch (type) {
    case 16:
      return Ability_Name_List_Levels_2;
    case 145:
    case 148:
      return Ability_Name_List_Levels_1;
    case 184:
    case 185:
    case 186:
      return Ability_Name_List_Unit_Types;
    default:
      return 0;
  }
}

std::string Const_Text(int entry) {
  return Main_Strings_Text(Sec::Abilities_Const, entry);
}

// Equal after folding "a".."z" to "A".."Z"; texts of different lengths never are.
bool Equal_No_Case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char ca = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 'a' + 'A') : a[i];
    const char cb = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 'a' + 'A') : b[i];
    if (ca != cb) return false;
  }
  return true;
}

// Writes into the caller's string so that its storage can be reused from name to name. Folds the
// same letters as Equal_No_Case; other bytes must match exactly.
void Fold_Name(std::string_view name, std::string& folded) {
  folded.assign(name);
  for (char& c : folded)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

// The types by their folded names and the scope names, taken from the string
// table again only when its texts of them have changed.
class TAbility_Name_Index {
 public:
  // The highest type of that name; 0 none.
  std::uint16_t Find_Type(std::string_view name) {
    m_Refresh();
    Fold_Name(name, m_key);
    const std::size_t mask = m_slots.size() - 1;
    // An empty slot ends the search, since m_Refresh would have put the name there or earlier in
    // the probe.
    for (std::size_t at = Name_Hash(m_key) & mask; m_slots[at] != 0; at = (at + 1) & mask)
      if (m_folded[m_slots[at]] == m_key) return m_slots[at];
    return 0;
  }

  // The highest scope of that name; 0 none.
  std::uint8_t Find_Scope(std::string_view name) {
    m_Refresh();
    // Counting down makes the highest scope win when two share a name.
    for (int scope = Ability_Scope_Count; scope >= 1; --scope)
      if (Equal_No_Case(m_scopes[static_cast<std::size_t>(scope)], name))
        return static_cast<std::uint8_t>(scope);
    return 0;
  }

 private:
  static std::size_t Name_Hash(std::string_view name) {
    return std::hash<std::string_view>{}(name);
  }
  static const std::string& Type_Text(const TName_Run& run, int type) {
    return Main_Strings_Text(Sec::Abilities_Const, run.Entry + (type - run.First));
  }

  // Runs the types in ascending order with the table's text of each name.
  template <class TVisit>
  static bool Each_Type(const TVisit& visit) {
    // Starting at 1 leaves out type 0, which the first run does name but which means "none" in the
    // slots and in the results.
    for (const TName_Run& run : Name_Runs)
      for (int type = std::max(run.First, 1); type <= run.Last; ++type)
        if (!visit(type, Type_Text(run, type))) return false;
    return true;
  }

  bool m_Names_Unchanged() const {
    for (int scope = 1; scope <= Ability_Scope_Count; ++scope)
      if (m_scopes[static_cast<std::size_t>(scope)] !=
          Main_Strings_Text(Sec::Abilities_Const, scope))
        return false;
    return Each_Type([this](int type, const std::string& text) {
      return m_names[static_cast<std::size_t>(type)] == text;
    });
  }

  // Two checks can spare a rebuild: an equal change count ends at once, and after a changed count
  // the stored texts are compared with the table's.
  void m_Refresh() {
    const std::uint64_t change_count = Main_Strings_Change_Count();
    if (m_built && change_count == m_change_count) return;
    // Stored before the comparison, so that a table change that left these names alone costs one
    // comparison and not one for each later lookup.
    m_change_count = change_count;
    if (m_built && m_Names_Unchanged()) return;
    m_built = true;
    for (int scope = 1; scope <= Ability_Scope_Count; ++scope)
      m_scopes[static_cast<std::size_t>(scope)] = Main_Strings_Text(Sec::Abilities_Const, scope);
    // A later type of the same name takes the earlier one's slot.
    m_slots.fill(0);
    const std::size_t mask = m_slots.size() - 1;
    Each_Type([this, mask](int type, const std::string& text) {
      m_names[static_cast<std::size_t>(type)] = text;
      std::string& folded = m_folded[static_cast<std::size_t>(type)];
      Fold_Name(text, folded);
      // A type with an empty text gets no slot, so an empty name can't find it.
      if (folded.empty()) return true;
      std::size_t at = Name_Hash(folded) & mask;
      while (m_slots[at] != 0 && m_folded[m_slots[at]] != folded) at = (at + 1) & mask;
      m_slots[at] = static_cast<std::uint16_t>(type);
      return true;
    });
  }

  bool m_built = false;
  std::uint64_t m_change_count = 0;
  std::array<std::string, Ability_Type_Highest + 1> m_names;   // by type, as the table has them
  std::array<std::string, Ability_Type_Highest + 1> m_folded;  // by type
  // The size must stay a power of two for the mask, and above the number of named types, or the
  // search for an unknown name would have no empty slot to stop at.
  std::array<std::uint16_t, 512> m_slots{};                    // types by folded name; 0 empty
  std::array<std::string, Ability_Scope_Count + 1> m_scopes;
  std::string m_key;  // reused room for a folded name
};

thread_local TAbility_Name_Index Name_Index;

}  // namespace

std::uint16_t Find_Last_Ability_Type(std::string_view name) {
  if (!Main_Strings || name.empty()) return 0;
  return Name_Index.Find_Type(name);
}

std::uint8_t Find_Last_Ability_Scope(std::string_view name) {
  // An empty name is turned away here because a scope whose text is empty would otherwise match
  // it.
  if (!Main_Strings || name.empty()) return 0;
  return Name_Index.Find_Scope(name);
}

std::string Get_Ability_Scope_Name(int scope) {
  return scope >= 1 && scope <= Ability_Scope_Count ? Const_Text(scope) : std::string();
}

int Get_Ability_Scope_Class(int scope) {
  if (scope < 1 || scope > Ability_Scope_Count) return 0;
  if (scope <= 2) return 1;
  if (scope <= 6) return 2;
  if (scope <= 10) return 3;
  if (scope <= 14) return 4;
  return 5;
}

int Get_Ability_Scope_Class_Count() {
  return 5;
}

std::string Get_Ability_Scope_Class_Name(int scope_class) {
  return scope_class >= 1 && scope_class <= 5 ? Const_Text(Scope_Class_Entries[scope_class])
                                              : std::string();
}

// Entry 0 can mean "no name" because no run yields it; the lowest entry is 19, for type 0.
int Get_Ability_Type_Entry(int type) {
  for (const TName_Run& run : Name_Runs)
    if (type >= run.First && type <= run.Last) return run.Entry + (type - run.First);
  return 0;
}

std::string Get_Ability_Type_Name(int type) {
  const int entry = Get_Ability_Type_Entry(type);
  return entry ? Const_Text(entry) : std::string();
}

std::uint16_t Find_Ability_Type(const std::string& name) {
  // Scans upwards and stops at the first match, where Find_Last_Ability_Type gives the highest
  // type if names repeat.
  for (int type = 1; type <= Ability_Type_Highest; ++type) {
    const int entry = Get_Ability_Type_Entry(type);
    if (entry && Compare_Text_No_Case(Const_Text(entry), name) == 0)
      return static_cast<std::uint16_t>(type);
  }
  return 0;
}

// The filters group whole scope classes: 2 takes classes 2 and 3, 3 takes class 4, 4 takes classes
// 2 to 4 and 5 takes class 5. Filter 0 admits any number, even one that is no scope.
bool Ability_Scope_In_Filter(int scope, int filter) {
  switch (filter) {
    case 0:
      return true;
    case 1:
      return scope >= 1 && scope <= 2;
    case 2:
      return scope >= 3 && scope <= 10;
    case 3:
      return scope >= 11 && scope <= 14;
    case 4:
      return scope >= 3 && scope <= 14;
    case 5:
      return scope >= 15 && scope <= 18;
    default:
      return false;
  }
}

TAbility_Value_Kinds Get_Ability_Value_Kinds(int type) {
  return type >= 0 && type <= Ability_Type_Highest ? Value_Kinds[type] : TAbility_Value_Kinds{};
}

bool Is_Non_Stacking_Ability(int type) {
  return type == 114;
}

bool Ability_Has_Named_Amount(int type) {
  return Name_List_Of_Type(type) != 0;
}

TAbility_Named_Amount Resolve_Ability_Named_Amount(int type, int amount, const std::string& text) {
  TAbility_Named_Amount result;
  const int list = Name_List_Of_Type(type);
  // Found and Invalid both stay false when the type or the amount takes no names, so a caller can
  // tell that case from a name missing in the list, which sets Invalid.
  if (amount != 1 || list == 0) return result;
  const std::vector<std::string>& names = Amount_Names[list];
  // The loop runs on after a match: with the names A, B, a and the text A, the number ends as 3.
  // An empty list leaves any text Invalid.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (Compare_Text_No_Case(names[i], text) == 0) {
      result.Found = true;
      result.Number = static_cast<std::int32_t>(i + 1);
    }
  result.Invalid = !result.Found;
  return result;
}

void Set_Ability_Amount_Names(int list, std::vector<std::string> names) {
  // A list number outside 1 to 3 is ignored; otherwise the new names replace the old list whole.
  if (list >= 1 && list <= 3) Amount_Names[list] = std::move(names);
}
