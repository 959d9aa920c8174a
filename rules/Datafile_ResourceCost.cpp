/*
 * Keeps a formula number for each of three resources and works out whole amounts from them.
 * Reading fills the numbers from a record's fields; Evaluate then looks up each formula line,
 * binds the empire, its race and the owner, sets the level and truncates the real result. The
 * checksum and the text go through the same numbers to the formula list.
 */
#include "rules/Datafile_ResourceCost.h"

#include <cmath>
#include <limits>

#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Record_Fields.h"

namespace {

const std::string& Cost_Text(int entry) {
  return Main_Strings_Text(Sec::Datafile_ResourceCost, entry);
}

// Truncated toward zero; a result beyond the 32-bit range is held at its
// limit and a result that is no number at all counts as 0.
std::int32_t Truncate_Amount(double x) {
  // This test comes first because a NaN fails both comparisons below, and casting it to an integer
  // is undefined.
  if (std::isnan(x)) return 0;
  if (x >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (x <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::trunc(x));
}

// Keys 1..3: the resources' formulas.
thread_local TTable_Keys Cost_Keys = TTable_Keys::Of_Section(Sec::Datafile_ResourceCost);

}  // namespace

void TResource_Cost::Read_From_Record(const TField_Callbacks& callbacks) {
  TRecord_Fields fields(callbacks);
  Read_From_Record(fields);
}

void TResource_Cost::Read_From_Record(TRecord_Fields& fields) {
  // Emptied before the early return, so a record read without its string table ends with no
  // formulas instead of those of an earlier read.
  m_formulas = {};
  if (!fields.String_Table_Loaded()) return;
  for (int resource = 1; resource <= 3; ++resource)
    m_formulas[resource - 1] = Read_Formula_Field(Cost_Keys.Get(resource), fields, true);
}

void TResource_Cost::Evaluate(int empire_number, int level, TResource_Amounts& amounts) const {
  const std::string level_name = Cost_Text(4);
  for (int resource = 0; resource < 3; ++resource) {
    amounts[resource] = 0;
    TFormula_Line* line = Get_Formula_Line(m_formulas[resource]);
    if (!line) continue;
    // Bindings are cleared on each pass, so with empire_number 0 no empire or race from an earlier
    // evaluation remains bound.
    line->Clear_Object_Bindings();
    const TEmpire* empire =
        empire_number != 0 && Empire_List ? Empire_List->Get_Empire(empire_number) : nullptr;
    if (empire) {
      line->Set_Object_Binding(Formula_Slot::Empire, empire, 0);
      if (const TRace* race = empire->Get_Race())
        line->Set_Object_Binding(Formula_Slot::Race, race, 0);
    }
    if (m_owner_slot != 0) line->Set_Object_Binding(m_owner_slot, m_owner, 0);
    line->Clear_Variables();
    line->Set_Integer_Variable(level_name, level);
    amounts[resource] = Truncate_Amount(line->Evaluate_Real());
  }
}

std::int32_t TResource_Cost::Get_Checksum() const {
  // Added as unsigned because signed overflow is undefined; a large sum simply wraps.
  std::uint32_t sum = 0;
  for (const std::int32_t formula : m_formulas)
    sum += static_cast<std::uint32_t>(Formula_List ? Formula_List->Get_Checksum(formula) : 0);
  return static_cast<std::int32_t>(sum);
}

std::string TResource_Cost::Get_Text() const {
  std::string text;
  for (const std::int32_t formula : m_formulas)
    text += (Formula_List ? Formula_List->Get_Text(formula) : std::string()) + ";";
  return text;
}
