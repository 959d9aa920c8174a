/*
 * Reads a record's requirements, each a description with a formula number, and decides by one of
 * three combinations (availability, usage, placement) whether they are met. Read_From_Record fills
 * the list and the combinations. Before an evaluation a caller may add object bindings and
 * variables; the next Evaluate_Availability, Evaluate_Usage or Evaluate_Placement uses them and
 * then drops them. The formula lines are looked up by number and not held here, so each evaluation
 * first sets the line's variables and bindings anew.
 */
#include "rules/Datafile_Requirements.h"

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "rules/Datafile_Base_Parser.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Record_Fields.h"

namespace {

inline constexpr int Formula_Log_Switch = 6;

const std::string& Requirements_Text(int entry) {
  return Main_Strings_Text(Sec::Datafile_Requirements, entry);
}

// Keys by entry: the count and the three combinations.
thread_local TTable_Keys Plain_Keys = TTable_Keys::Of_Section(Sec::Datafile_Requirements);

// The key of the entry with its placeholder replaced by requirement n.
TTable_Keys Requirement_Keys(int entry) {
  // The order of the entries matters: texts[0] is the text of the entry asked for and texts[1]
  // that of entry 9, the placeholder to replace.
  return TTable_Keys(Sec::Datafile_Requirements, {entry, 9},
                     [](int n, const std::vector<std::string>& texts) {
                       return Replace_Placeholder(texts[0], texts[1], Int_To_Text(n));
                     });
}
// One cache for each thread, since asking for a key can change the cache and nothing locks it.
thread_local TTable_Keys Description_Keys = Requirement_Keys(10);
thread_local TTable_Keys Formula_Keys = Requirement_Keys(11);

}  // namespace

TRequirements::TRequirements(TFormula_Object_Ref owner, int owner_slot)
    : m_owner(owner), m_owner_slot(owner_slot) {}

void TRequirements::Read_From_Record(const TField_Callbacks& callbacks, bool report_missing) {
  TRecord_Fields fields(callbacks);
  Read_From_Record(fields, report_missing);
}

void TRequirements::Read_From_Record(TRecord_Fields& fields, bool report_missing) {
  // Cleared before the table is checked, so a read without a string table leaves no requirements
  // from an earlier record.
  m_requirements.clear();
  if (!fields.String_Table_Loaded()) return;
  std::string_view value;
  fields.Get_Field(Plain_Keys.Get(1), value, report_missing);
  const int count = Value_To_Word(std::string(value));
  m_requirements.resize(count);
  // With a count of 0 the combination fields are not read at all.
  if (count == 0) return;
  // The key entries stand in the order of m_combinations, which the loop index c relies on.
  static constexpr int combination_keys[3] = {2, 7, 8};
  for (int c = 0; c < 3; ++c) {
    if (!fields.Get_Field(Plain_Keys.Get(combination_keys[c]), value, false)) continue;
    const std::string text(value);
    TCombination& combination = m_combinations[c];
    combination.Numbers.Clear();
    // The kind stays Listed unless the text is the name of another kind; only then is the text
    // read as a list of requirement numbers.
    combination.Kind = Requirements_Listed;
    // The name of a kind stands at entry kind + 2 of the section, so the values of the kinds and
    // the order of these entries must change together.
    for (int kind = Requirements_Always_True; kind <= Requirements_Any; ++kind)
      if (Compare_Text_No_Case(text, Requirements_Text(kind + 2)) == 0) {
        combination.Kind = static_cast<std::uint8_t>(kind);
        break;
      }
    // A text that is neither a kind name nor a list of numbers ends as an empty list, which
    // m_evaluate answers with false.
    if (combination.Kind == Requirements_Listed && !Value_To_Word_List(text, combination.Numbers))
      combination.Numbers.Clear();
  }
  for (int n = 1; n <= count; ++n) {
    fields.Get_Field(Description_Keys.Get(n), value, report_missing);
    std::string description(value);
    const int formula = Read_Formula_Field(Formula_Keys.Get(n), fields, true);
    // Without a formula the place keeps its default record and the description is dropped. The
    // later requirements keep their numbers: if the second of three has no formula, the third is
    // still number 3 for the lists.
    if (formula > 0) m_requirements[n - 1] = TRequirement_Record{std::move(description), formula};
  }
}

void TRequirements::Add_Object_Binding(int slot, TFormula_Object_Ref object, std::int32_t value) {
  m_extra_bindings.push_back(TExtra_Binding{slot, object, value});
}

void TRequirements::Add_Variable(const std::string& name, std::int32_t value) {
  m_extra_variables.emplace_back(name, value);
}

bool TRequirements::Evaluate_Availability(const TEmpire* empire, const TRace* race,
                                          std::vector<std::string>* failed, std::int32_t value) {
  return m_evaluate(Availability, empire, race, failed, value);
}

bool TRequirements::Evaluate_Usage(const TEmpire* empire, const TRace* race,
                                   std::vector<std::string>* failed, std::int32_t value) {
  return m_evaluate(Usage, empire, race, failed, value);
}

bool TRequirements::Evaluate_Placement(const TEmpire* empire, const TRace* race,
                                       std::vector<std::string>* failed, std::int32_t value) {
  return m_evaluate(Placement, empire, race, failed, value);
}

// Checks the range before indexing, since n can come from a list in the data or from an outside
// caller.
bool TRequirements::m_has_formula(int n) const {
  return n >= 1 && n <= Count() && Get_Formula_Line(m_requirements[n - 1].Formula) != nullptr;
}

// Call only when m_has_formula(n) is true: neither n nor the line is checked here.
bool TRequirements::m_evaluate_one(int n, const TEmpire* empire, const TRace* race,
                                   std::int32_t value) const {
  TFormula_Line* line = Get_Formula_Line(m_requirements[n - 1].Formula);
  line->Clear_Variables();
  line->Set_Integer_Variable(Requirements_Text(12), value);
  for (const auto& [name, number] : m_extra_variables) line->Set_Integer_Variable(name, number);
  line->Clear_Object_Bindings();
  line->Set_Object_Binding(Formula_Slot::Empire, empire, 0);
  // A race given by the caller wins over the empire's own; with neither, a null race is bound.
  if (!race && empire) race = empire->Get_Race();
  line->Set_Object_Binding(Formula_Slot::Race, race, 0);
  line->Set_Object_Binding(m_owner_slot, m_owner, value);
  for (const TExtra_Binding& binding : m_extra_bindings)
    line->Set_Object_Binding(binding.Slot, binding.Object, binding.Value);
  line->Set_Requirements_Binding(this, value);
  return line->Evaluate_Boolean();
}

bool TRequirements::m_evaluate(int combination, const TEmpire* empire, const TRace* race,
                               std::vector<std::string>* failed, std::int32_t value) {
  const TCombination& c = m_combinations[combination];
  bool result = true;
  // A requirement without a formula counts as met. Descriptions of unmet ones are appended to the
  // caller's list, which is not cleared first.
  auto check = [&](int n) {
    if (!m_has_formula(n)) return true;
    if (m_evaluate_one(n, empire, race, value)) return true;
    if (failed) failed->push_back(m_requirements[n - 1].Description);
    return false;
  };
  switch (c.Kind) {
    case Requirements_Always_False:
      result = false;
      break;
    case Requirements_All:
      for (int n = 1; n <= Count(); ++n)
        if (!check(n)) {
          result = false;
          // With a list to fill, the loop goes on so that it gets each unmet requirement; without
          // one, the first failure settles the result.
          if (!failed) break;
        }
      break;
    case Requirements_Any:
      // Requirements without a formula are skipped here, because check would count them as met and
      // decide the result; when none has a formula the answer is false. If requirement 1 fails and
      // 2 passes, the result is true and the list still holds the description of 1.
      result = false;
      for (int n = 1; n <= Count() && !result; ++n)
        if (m_has_formula(n)) result = check(n);
      break;
    case Requirements_Listed:
      // An empty list is false, whereas Requirements_All over no requirements is true.
      result = c.Numbers.Count() > 0;
      for (int i = 1; i <= c.Numbers.Count(); ++i) {
        const int n = c.Numbers.Get_Item(i);
        // A number outside 1..Count() makes the result false but adds no description, as there is
        // none to add. With three requirements, the list 2, 5 fails on 5.
        if (n == 0 || n > Count() || !check(n)) {
          result = false;
          if (!failed) break;
        }
      }
      break;
    default:
      break;
  }
  // The extra bindings and variables serve one evaluation only and are dropped whatever its
  // result, so callers add them again before each.
  m_extra_bindings.clear();
  m_extra_variables.clear();
  return result;
}

bool TRequirements::Evaluate_Specific_Requirement(int empire_number, const TRace* race, int n,
                                                  std::int32_t value) const {
  // Here a requirement without a formula is false, unlike in m_evaluate, where it counts as met.
  // This call also leaves the extra bindings and variables in place.
  if (!m_has_formula(n)) return false;
  if (Debug_Flags[Formula_Log_Switch])
    Write_Debug_Log_Line(1, "Evaluate_Specific_Requirement(" + Int_To_Text(n) + ")");
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(empire_number) : nullptr;
  return m_evaluate_one(n, empire, race, value);
}

int TRequirements::Get_Descriptions(std::vector<std::string>& list) const {
  list.clear();
  for (const TRequirement_Record& requirement : m_requirements)
    list.push_back(requirement.Description);
  return Count();
}

std::string TRequirements::Get_Description(int n) const {
  return n >= 1 && n <= Count() ? m_requirements[n - 1].Description : std::string();
}

std::int32_t TRequirements::Get_Checksum() const {
  // Summed without a sign so that an overflow wraps around, which is undefined for signed numbers.
  std::uint32_t sum = 0;
  for (const TCombination& c : m_combinations) {
    sum += c.Kind;
    for (int i = 1; i <= c.Numbers.Count(); ++i) sum += c.Numbers.Get_Item(i);
  }
  sum += static_cast<std::uint32_t>(Count());
  for (const TRequirement_Record& requirement : m_requirements) {
    sum += static_cast<std::uint32_t>(Text_Checksum(requirement.Description));
    sum += static_cast<std::uint32_t>(Formula_List ? Formula_List->Get_Checksum(requirement.Formula)
                                                   : 0);
  }
  return static_cast<std::int32_t>(sum);
}

std::string TRequirements::Get_Text(int entries) const {
  static const char* const kind_names[] = {"", "True", "False", "And", "Or", "List"};
  std::string text;
  for (const TCombination& c : m_combinations) {
    // The bound keeps a kind beyond the last name from indexing past the array. Each combination
    // gives two fields: Listed with the numbers 1 and 3 becomes "List;1, 3;".
    text += (c.Kind <= Requirements_Listed ? kind_names[c.Kind] : "") + std::string(";");
    for (int i = 1; i <= c.Numbers.Count(); ++i)
      text += (i > 1 ? ", " : "") + Int_To_Text(c.Numbers.Get_Item(i));
    text += ";";
  }
  for (int n = 1; n <= entries; ++n) {
    // Missing requirements are filled with two empty fields, so texts made with the same value of
    // entries have the same layout; requirements beyond it are left out.
    if (n > Count()) {
      text += ";;";
      continue;
    }
    const TRequirement_Record& requirement = m_requirements[n - 1];
    text += requirement.Description + ";" +
            (Formula_List ? Formula_List->Get_Text(requirement.Formula) : "") + ";";
  }
  return text;
}

bool TRequirements::Get_Required_Tech_Area(int n, std::string& name) const {
  name.clear();
  if (n < 1 || n > Count()) return false;
  const TCombination& c = m_combinations[Availability];
  const bool listed =
      c.Kind == Requirements_Listed && c.Numbers.Index_Of(static_cast<std::uint16_t>(n)) > 0;
  // A requirement that has no say in availability names no tech area: it must be covered by All or
  // Any, or stand in the list.
  if (c.Kind != Requirements_All && c.Kind != Requirements_Any && !listed) return false;
  const TFormula_Line* line = Get_Formula_Line(m_requirements[n - 1].Formula);
  if (!line) return false;
  const std::string text = Lower_Case_Text(line->Get_Text());
  const std::string function_name =
      Lower_Case_Text(Main_Strings_Text(Sec::Datafile_Formula_Functions, 18));
  // An empty function name would be found at place 0 of any text, so it is treated as not found.
  const std::size_t at = function_name.empty() ? std::string::npos : text.find(function_name);
  if (at == std::string::npos) return false;
  // Skips two characters after the function name, the bracket and the opening quote. For the name
  // tech in tech("abc"), at is 0, start 6 and close 9, which gives abc. The result is in lower
  // case, because the whole formula text was lowered for the search.
  const std::size_t start = at + function_name.size() + 2;
  if (start > text.size()) return false;
  const std::size_t close = text.find('"', start);
  if (close == std::string::npos) return false;
  name = text.substr(start, close - start);
  return true;
}
