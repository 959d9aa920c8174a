/*
 * Reads facility records from a data file into a global table, looks them up by number or name,
 * and works out a facility's checksum, tonnage values and picture paths. A load empties the table
 * first; the loader then hands over one record number at a time, and Read_Record fills the slot of
 * that number and moves Facility_Count up to it. The tonnage formulas are kept as numbers into
 * Formula_List, so that list has to be loaded before the facilities are read. Both tonnage
 * evaluations go through m_Evaluate, which binds empire, race, facility and level to the shared
 * formula line before running it.
 */
#include "gamedata/Datafile_Facility.h"

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "gamedata/Datafile_DebugSettings.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Record_Fields.h"
#include "rules/GeneralReports.h"

// Starts with one empty slot so that a record number is its own index: record 1 lies at index 1.
// Holding pointers keeps a facility at one address while the vector grows, which matters because
// its cost, requirements and abilities are tied to that address.
std::vector<std::unique_ptr<TFacility>> Facilities(1);
std::int32_t Facility_Count = 0;

namespace {

// The checksum log's switch: the last one the debug settings set, which no
// other routine reads.
constexpr int Checksum_Log_Switch = TDebug_Settings::Switch_Count - 1;
constexpr int Checksum_Log_Label_Width = 42;
constexpr int Checksum_Log_Rule_Width = 84;

std::string Facility_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Datafile_Facility, entry) : std::string();
}

// Number 0 means the field has no formula. It then adds 0 to the checksum, as it also does while
// no formula list is loaded.
std::int32_t Formula_Checksum(std::int32_t number) {
  return Formula_List && number != 0 ? Formula_List->Get_Checksum(number) : 0;
}

std::string Formula_Text(std::int32_t number) {
  return Formula_List && number != 0 ? Formula_List->Get_Text(number) : std::string();
}

// The checksum's field-by-field log: a value line and a checksum line per field.
class TChecksum_Log {
 public:
  explicit TChecksum_Log(bool on) : m_on(on) {
    if (m_on) Write_Debug_Log_Line(1, std::string(Checksum_Log_Rule_Width, '-'));
  }
  // The checksum is added before the switch is tested, so the result is the same with the log on
  // or off. The sum is unsigned because it may wrap past 32 bits, which signed arithmetic must not
  // do.
  void Field(const char* label, const std::string& value, const char* checksum_label,
             std::int32_t checksum) {
    m_sum += static_cast<std::uint32_t>(checksum);
    if (!m_on) return;
    Line(label, value);
    Line(checksum_label, Int_To_Text(checksum));
  }
  std::int32_t Finish() {
    const auto sum = static_cast<std::int32_t>(m_sum);
    if (m_on) Line("Final Checksum", Int_To_Text(sum));
    return sum;
  }

 private:
  static void Line(const std::string& label, const std::string& value) {
    std::string padded = label;
    // Pads short labels to the column width and leaves longer ones whole: "Name" gets 38 blanks,
    // while a label of 50 letters gets none.
    padded.resize(std::max<std::size_t>(padded.size(), Checksum_Log_Label_Width), ' ');
    Write_Debug_Log_Line(1, padded + "= " + value);
  }
  bool m_on;
  std::uint32_t m_sum = 0;
};

}  // namespace

TFacility::TFacility()
    : f_cost(TFormula_Object_Ref(this), Formula_Slot::Facility),
      f_requirements(TFormula_Object_Ref(this), Formula_Slot::Facility) {
  // The default initializer in the class gives the abilities only their owner kind, so their link
  // to this facility is made here, once the object's members exist.
  f_abilities.Set_Formula_Owner(Formula_Slot::Facility, TFormula_Object_Ref(this));
}

std::int32_t TFacility::Get_Checksum() const {
  TChecksum_Log log(Debug_Flags[Checksum_Log_Switch]);
  log.Field("Name", f_name, "CS f_name", Text_Checksum(f_name));
  log.Field("Description", f_description, "CS f_description", Text_Checksum(f_description));
  log.Field("Group_str", f_group_str, "CS f_group_str", Text_Checksum(f_group_str));
  log.Field("Xfile_class_name", f_xfile_class_name, "CS f_xfile_class_name",
            Text_Checksum(f_xfile_class_name));
  log.Field("Pic_num", Int_To_Text(f_pic_num), "CS f_pic_num", f_pic_num);
  log.Field("Maximum_level", Int_To_Text(f_maximum_level), "CS f_maximum_level", f_maximum_level);
  // For the two formula fields the log shows the formula's text and the sum takes the formula's
  // own checksum; the formula number itself is not added.
  log.Field("Tonnage_structure_formula_id", Formula_Text(f_tonnage_structure_formula_id),
            "CS f_tonnage_structure_formula_id", Formula_Checksum(f_tonnage_structure_formula_id));
  log.Field("Tonnage_space_taken_formula_id", Formula_Text(f_tonnage_space_taken_formula_id),
            "CS f_tonnage_space_taken_formula_id",
            Formula_Checksum(f_tonnage_space_taken_formula_id));
  log.Field("Cost", f_cost.Get_Text(), "CS f_cost", f_cost.Get_Checksum());
  log.Field("Requirements", f_requirements.Get_Text(f_requirements.Count()), "CS f_requirements",
            f_requirements.Get_Checksum());
  log.Field("Abilities", f_abilities.Get_Abilities_Text(f_abilities.Count()), "CS f_abilities",
            f_abilities.Get_Checksum());
  return log.Finish();
}

std::string TFacility::Get_Picture_File(int form) const {
  return Path_Settings ? Path_Settings->Get_Facility_Picture_File(f_pic_num, form) : std::string();
}

std::string TFacility::Get_Large_Portrait_File(int form) const {
  return Path_Settings ? Path_Settings->Get_Facility_Portrait_File(f_pic_num, form) : std::string();
}

std::int32_t TFacility::m_Evaluate(std::int32_t number, int empire_id, int level) const {
  TFormula_Line* formula = Get_Formula_Line(number);
  if (!formula) return 0;
  const std::int32_t level_16 = static_cast<std::int16_t>(level);
  // The formula line is shared by its callers, so bindings from an earlier evaluation are dropped
  // first. Otherwise a call with empire 0 could be worked out with the empire and race of the call
  // before.
  formula->Clear_Object_Bindings();
  if (static_cast<std::int16_t>(empire_id) != 0 && Empire_List) {
    if (const TEmpire* empire = Empire_List->Get_Empire(empire_id)) {
      formula->Set_Object_Binding(Formula_Slot::Empire, TFormula_Object_Ref(empire), 0);
      if (const TRace* race = empire->Get_Race())
        formula->Set_Object_Binding(Formula_Slot::Race, TFormula_Object_Ref(race), 0);
    }
  }
  formula->Set_Object_Binding(Formula_Slot::Facility, TFormula_Object_Ref(this), level_16);
  formula->Clear_Variables();
  // The level reaches the formula in two ways: with the facility binding above, and as a variable
  // whose name comes from the string table. Both must carry the same 16-bit value.
  formula->Set_Integer_Variable(Facility_Text(14), level_16);
  // The cast cuts the fraction off toward zero: 12.9 becomes 12 and -0.5 becomes 0.
  return static_cast<std::int32_t>(formula->Evaluate_Real());
}

std::int32_t TFacility::Evaluate_Level_Formula(int empire_id, int level) const {
  return m_Evaluate(f_tonnage_space_taken_formula_id, empire_id, level);
}

std::int32_t TFacility::Evaluate_Structure_Formula(int empire_id, int level) const {
  return m_Evaluate(f_tonnage_structure_formula_id, empire_id, level);
}

void TFacility::Get_Space_Taken_Text(int empire_id, int level, std::string& text) const {
  text = Real_To_Grouped_Text(Evaluate_Level_Formula(empire_id, level)) + " " + Facility_Text(13);
}

void TFacility::Get_Structure_Text(int empire_id, int level, std::string& text) const {
  text =
      Real_To_Grouped_Text(Evaluate_Structure_Formula(empire_id, level)) + " " + Facility_Text(13);
}

int TFacility::Get_Requirement_Descriptions(std::vector<std::string>& list) const {
  return f_requirements.Get_Descriptions(list);
}

namespace {

thread_local TTable_Keys Facility_Keys = TTable_Keys::Of_Section(Sec::Datafile_Facility);

}  // namespace

void TFacility_Data_File_Loader::Read_Record(int n) {
  // Grows the table only when n lies past its end: with the single starting slot and n = 1 it
  // becomes two slots long.
  if (static_cast<int>(Facilities.size()) <= n) Facilities.resize(static_cast<std::size_t>(n) + 1);
  Facilities[n] = std::make_unique<TFacility>();
  Facility_Count = n;
  TFacility& facility = *Facilities[n];
  std::string_view value;
  auto field = [&](int entry) { return Get_Field(Facility_Keys.Get(entry), value, true); };
  if (field(4)) facility.f_name = value;
  Set_Record_Name(facility.f_name);
  if (field(5)) facility.f_description = value;
  if (field(6)) facility.f_group_str = value;
  if (field(7)) facility.f_xfile_class_name = value;
  if (field(8)) facility.f_pic_num = Value_To_Word(std::string(value));
  if (field(9))
    facility.f_maximum_level = static_cast<std::int16_t>(Value_To_Integer(std::string(value)));
  TRecord_Fields fields(*this);
  if (Formula_List) {
    facility.f_tonnage_structure_formula_id =
        Formula_List->Read_Formula_Field(Facility_Keys.Get(10), fields, true);
    facility.f_tonnage_space_taken_formula_id =
        Formula_List->Read_Formula_Field(Facility_Keys.Get(11), fields, true);
  }
  facility.f_cost.Read_From_Record(fields);
  facility.f_requirements.Read_From_Record(fields, true);
  facility.f_abilities.Read_From_Record(0, 0, true, fields);
}

bool Load_Facilities_File(const std::string& path, std::vector<std::string>* errors) {
  // Emptying the table first keeps records of an earlier, longer file from staying behind. It also
  // destroys the old facilities, so pointers got from Get_Facility must not be used after a load.
  Free_Facilities();
  TFacility_Data_File_Loader loader(path);
  loader.Load();
  if (errors) *errors = loader.Get_Error_List();
  // One error is enough for a false result, but the records already read stay in the table and can
  // still be looked up.
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Facility_Text(1), path);
  return false;
}

bool Load_Facilities() {
  return Load_Facilities_File(Path_Settings ? Path_Settings->Get_Facilities_File() : std::string());
}

void Free_Facilities() {
  Facilities.clear();
  Facilities.resize(1);
  Facility_Count = 0;
}

TFacility* Get_Facility(int n) {
  return n >= 1 && n <= Facility_Count ? Facilities[n].get() : nullptr;
}

int Find_Facility(const std::string& name) {
  int found = 0;
  for (int n = 1; n <= Facility_Count; ++n)
    if (Compare_Text_No_Case(Facilities[n]->f_name, name) == 0) found = n;
  return found;
}
