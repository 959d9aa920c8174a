/*
 * Keeps the hull sizes in a global table and derives from a hull its checksum, its evaluated
 * capacity formula and the picture, layout and model names that suit a ship set. Loading empties
 * the table and then builds one size per record, starting from the constructor's defaults and
 * overwriting the fields the file supplies. The name arrays hold three candidates in order of
 * preference, in which a placeholder is replaced by the ship set. Formula evaluation fetches a
 * formula line by number and binds empire, race, size and level to it first.
 */
#include "gamedata/Datafile_VehicleSize.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "gamedata/Datafile_Inventory_Layout.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Record_Fields.h"
#include "rules/GeneralReports.h"

std::vector<std::unique_ptr<TVehicle_Size>> Vehicle_Sizes(1);
std::int32_t Vehicle_Size_Count = 0;

namespace {

// Record numbers are kept in 16 bits.
constexpr int Largest_Vehicle_Size_Count = 65535;

std::string Size_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Datafile_VehicleSize, entry) : std::string();
}

std::uint32_t Thousandths(float value) {
  return static_cast<std::uint32_t>(Single_To_Thousandths(value));
}

void Add_Set_Checksum(std::uint32_t& sum, const TMovement_Set& set) {
  sum += Thousandths(set.Per_Point);
  for (const TMovement_Triple& triple : set.Triples)
    sum += Thousandths(triple.Base) + Thousandths(triple.Reduction) + Thousandths(triple.Minimum);
  sum += static_cast<std::uint32_t>(Boolean_To_Integer(set.Flag));
}

// The two sets differ in the per-point value and in the first triple's base and minimum; the rest
// is shared. With base 0.0008 and minimum 0.0004 the first triple reaches its minimum at capacity
// 800, with 0.0022 and 0.0011 at 2200.
TMovement_Set Default_Set(float per_point, float first_base, float first_minimum) {
  TMovement_Set set;
  set.Per_Point = per_point;
  set.Triples[0] = {first_base, 5.0e-7f, first_minimum};
  set.Triples[1] = {0.0002f, 6.8e-8f, 0.0001f};
  set.Triples[2] = {0.0004f, 1.2e-7f, 0.0002f};
  set.Flag = true;
  return set;
}

}  // namespace

float TMovement_Triple::Value_For_Capacity(float capacity) const {
  // With base 0.0008, reduction 5.0e-7 and minimum 0.0004, capacity 400 gives 0.0006, while
  // capacity 1000 would give 0.0003 and is raised to 0.0004.
  return std::max(Base - capacity * Reduction, Minimum);
}

// Cost and Requirements are given a reference to this object, which must therefore stay at one
// address; that fits the deleted copying and a table that holds sizes by pointer.
TVehicle_Size::TVehicle_Size()
    : Cost(TFormula_Object_Ref(this), Formula_Slot::Vehicle_Size),
      Movement_Set_1(Default_Set(0.001f, 0.0008f, 0.0004f)),
      Movement_Set_2(Default_Set(0.002f, 0.0022f, 0.0011f)),
      Requirements(TFormula_Object_Ref(this), Formula_Slot::Vehicle_Size) {}

std::int32_t TVehicle_Size::Get_Checksum() const {
  std::uint32_t sum = Index;
  for (const std::string* text : {&Name, &Label, &Description, &Extra_Text})
    sum += static_cast<std::uint32_t>(Text_Checksum(*text));
  sum += Vehicle_Type;
  // Widening to signed 32 bits first keeps the sign: -1 adds 4294967295, which lowers the wrapping
  // sum by one.
  sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(Maximum_Level));
  sum += Formula_Record_Checksum(Second_Formula) + Formula_Record_Checksum(Capacity_Formula);
  sum += Thousandths(Divisor) + Thousandths(Real_Value);
  sum += Picture_Number;
  for (const auto* names :
       {&Portrait_Names, &Picture_Names, &Ship_Portrait_Names, &Layout_Names, &Model_Class_Names})
    for (const std::string& name : *names) sum += static_cast<std::uint32_t>(Text_Checksum(name));
  for (float corner : Icon_Rectangle) sum += Thousandths(corner);
  Add_Set_Checksum(sum, Movement_Set_1);
  Add_Set_Checksum(sum, Movement_Set_2);
  sum += static_cast<std::uint32_t>(Cost.Get_Checksum());
  sum += static_cast<std::uint32_t>(Requirements.Get_Checksum());
  sum += static_cast<std::uint32_t>(Abilities.Get_Checksum());
  return static_cast<std::int32_t>(sum);
}

void TVehicle_Size::Get_Vehicle_Type_Name(std::string& text) const {
  text = Vehicle_Type_Name(Vehicle_Type);
}

std::int32_t TVehicle_Size::Evaluate_Design_Formula(int empire_id, int level) const {
  TFormula_Line* formula = Get_Formula_Line(Capacity_Formula);
  if (!formula) return 0;
  // The line may still carry bindings from an earlier evaluation; without this, a call with empire
  // 0 could compute with the previous empire and race.
  formula->Clear_Object_Bindings();
  if (empire_id != 0 && Empire_List) {
    if (const TEmpire* empire = Empire_List->Get_Empire(empire_id)) {
      formula->Set_Object_Binding(Formula_Slot::Empire, TFormula_Object_Ref(empire), 0);
      if (const TRace* race = empire->Get_Race())
        formula->Set_Object_Binding(Formula_Slot::Race, TFormula_Object_Ref(race), 0);
    }
  }
  // The level is cut to 16 bits, so 70000 counts as 4464. The binding and the named variable both
  // get this value, so they agree.
  const std::int32_t level_16 = static_cast<std::int16_t>(level);
  formula->Set_Object_Binding(Formula_Slot::Vehicle_Size, TFormula_Object_Ref(this), level_16);
  formula->Clear_Variables();
  formula->Set_Integer_Variable(Size_Text(34), level_16);
  // The cast drops the fraction towards zero: 12.9 gives 12.
  return static_cast<std::int32_t>(formula->Evaluate_Real());
}

void TVehicle_Size::Get_Design_Formula_Text(int empire_id, int level, std::string& text) const {
  text = Real_Thousands_To_Text(static_cast<float>(Evaluate_Design_Formula(empire_id, level)));
}

int TVehicle_Size::Get_Requirement_Descriptions(std::vector<std::string>& list) const {
  return Requirements.Get_Descriptions(list);
}

std::string TVehicle_Size::m_Ship_Set_Name(const std::string& name,
                                           const std::string& ship_set) const {
  return Replace_Placeholder(name, Size_Text(35), ship_set);
}

// Tries the names in array order and stops at the first file that exists. The result is cleared
// first, so text must not be the same string as ship_set, which is read afterwards.
void TVehicle_Size::m_Find_File(const std::array<std::string, 3>& names,
                                const std::string& ship_set, int form, std::string& text) const {
  text.clear();
  if (!Path_Settings) return;
  for (const std::string& candidate : names) {
    // A previous candidate was found, so the search is over. With a form outside 1 to 4 nothing
    // gets set: the remaining names are still tried and the result stays empty.
    if (!text.empty()) break;
    const std::string name = m_Ship_Set_Name(candidate, ship_set);
    const std::string path = Path_Settings->Get_Empire_Subfolder_File_2(ship_set, name);
    if (!File_Exists(path)) continue;
    switch (form) {
      case 1:
        text = name;
        break;
      case 2:
        text = path;
        break;
      case 3:
        text = ship_set + "\\" + name;
        break;
      case 4:
        text = Path_Settings->Make_Relative_Path(path);
        break;
      default:
        break;
    }
  }
}

void TVehicle_Size::Get_Portrait_File(const std::string& ship_set, int form,
                                      std::string& text) const {
  m_Find_File(Portrait_Names, ship_set, form, text);
}

void TVehicle_Size::Get_Picture_File(const std::string& ship_set, int form,
                                     std::string& text) const {
  m_Find_File(Picture_Names, ship_set, form, text);
}

void TVehicle_Size::Get_Ship_Portrait_File(const std::string& ship_set, int form,
                                           std::string& text) const {
  m_Find_File(Ship_Portrait_Names, ship_set, form, text);
}

int TVehicle_Size::Get_Inventory_Layout_Index(const std::string& ship_set) const {
  // With own layouts the placeholder is replaced by nothing, so the ship set does not influence
  // the name, and trimming removes blanks left at its ends.
  const bool own_layouts = Path_Settings && Path_Settings->Get_Own_Inventory_Layouts();
  const std::string set_name = own_layouts ? std::string() : ship_set;
  // Candidate order comes before layout order: a match for the first name at layout 9 beats a
  // match for the second at layout 2. Among layouts of equal name the lowest number is returned.
  for (const std::string& candidate : Layout_Names) {
    const std::string name = Trim_Text(m_Ship_Set_Name(candidate, set_name));
    for (int n = 1; n <= Inventory_Layout_Count; ++n)
      if (Inventory_Layouts[n] && Compare_Text_No_Case(Inventory_Layouts[n]->Name, name) == 0)
        return n;
  }
  return 0;
}

void TVehicle_Size::Get_XFile_Class_Name(const std::string& ship_set,
                                         const TModel_Class_Lookup& holds_class,
                                         std::string& text) const {
  text.clear();
  // Calling an empty std::function throws, so a missing lookup ends here with empty text.
  if (!holds_class) return;
  for (const std::string& candidate : Model_Class_Names) {
    const std::string name = m_Ship_Set_Name(candidate, ship_set);
    if (holds_class(name)) {
      text = name;
      return;
    }
  }
}

namespace {

thread_local TTable_Keys Size_Keys = TTable_Keys::Of_Section(Sec::Datafile_VehicleSize);

}  // namespace

bool TVehicle_Size_Data_File_Loader::m_Field(int entry, std::string_view& value) {
  return Get_Field(Size_Keys.Get(entry), value, true);
}

// Returns the passed value when the field is absent, so callers pass the current member to keep
// its default.
float TVehicle_Size_Data_File_Loader::m_Single(int entry, float value) {
  std::string_view text;
  return m_Field(entry, text) ? Value_To_Single(std::string(text)) : value;
}

// Bases and reductions alternate from first_base, while the three minimums follow one another from
// first_minimum. For Movement_Set_1 (37 and 50) the last triple, t = 2, reads entries 41, 42 and
// 52.
void TVehicle_Size_Data_File_Loader::m_Read_Movement_Set(TMovement_Set& set, int per_point,
                                                         int first_base, int first_minimum,
                                                         int flag) {
  set.Per_Point = m_Single(per_point, set.Per_Point);
  for (int t = 0; t < 3; ++t) {
    TMovement_Triple& triple = set.Triples[t];
    triple.Base = m_Single(first_base + 2 * t, triple.Base);
    triple.Reduction = m_Single(first_base + 2 * t + 1, triple.Reduction);
    triple.Minimum = m_Single(first_minimum + t, triple.Minimum);
  }
  std::string_view value;
  if (m_Field(flag, value)) set.Flag = Value_To_Boolean(std::string(value));
}

void TVehicle_Size_Data_File_Loader::Read_Record(int n) {
  // Tested before the table grows: Index has 16 bits, so record 65536 would be stored as 0.
  if (n > Largest_Vehicle_Size_Count) throw EConvert_Error(Int_To_Text(n));
  if (static_cast<int>(Vehicle_Sizes.size()) <= n)
    Vehicle_Sizes.resize(static_cast<std::size_t>(n) + 1);
  Vehicle_Sizes[n] = std::make_unique<TVehicle_Size>();
  // The count takes the record number, so records must come in ascending order without gaps;
  // Find_Vehicle_Size dereferences each slot up to it.
  Vehicle_Size_Count = n;
  TVehicle_Size& size = *Vehicle_Sizes[n];
  size.Index = static_cast<std::uint16_t>(n);
  std::string_view value;
  if (m_Field(4, value)) size.Name = value;
  Set_Record_Name(size.Name);
  if (m_Field(5, value)) size.Label = value;
  if (m_Field(6, value)) size.Description = value;
  if (m_Field(7, value)) size.Extra_Text = value;
  if (m_Field(8, value)) {
    const std::string text(value);
    size.Vehicle_Type = static_cast<std::uint8_t>(Enumeration_Value_Of(
        text, 1, Vehicle_Type_Count(), [](int32_t t) { return Vehicle_Type_Name(t); }));
    // 0 means that no type name matched. The size stays in the table and reading goes on, but
    // Is_Ship, Is_Base and Is_Unit are then all false.
    if (size.Vehicle_Type == 0) Add_Invalid_Value_Error(text, Size_Keys.Get(8).Text());
  }
  if (m_Field(9, value))
    size.Maximum_Level = static_cast<std::int16_t>(Value_To_Integer(std::string(value)));
  TRecord_Fields fields(*this);
  if (Formula_List) {
    size.Second_Formula = Formula_List->Read_Formula_Field(Size_Keys.Get(10), fields, true);
    size.Capacity_Formula = Formula_List->Read_Formula_Field(Size_Keys.Get(11), fields, true);
  }
  size.Divisor = m_Single(12, size.Divisor);
  size.Real_Value = m_Single(13, size.Real_Value);
  if (m_Field(14, value)) size.Picture_Number = Value_To_Byte(std::string(value));
  // Five arrays of three names take entries 15 to 29 in exactly this order, so Layout_Names reads
  // 24 to 26. The counter advances even when a field is absent, so a missing name leaves its slot
  // empty and does not shift the following ones.
  int entry = 15;
  for (auto* names : {&size.Portrait_Names, &size.Picture_Names, &size.Ship_Portrait_Names,
                      &size.Layout_Names, &size.Model_Class_Names})
    for (std::string& name : *names)
      if (m_Field(entry++, value)) name = value;
  for (int i = 0; i < 4; ++i) size.Icon_Rectangle[i] = m_Single(30 + i, 0);
  m_Read_Movement_Set(size.Movement_Set_1, 36, 37, 50, 56);
  m_Read_Movement_Set(size.Movement_Set_2, 43, 44, 53, 57);
  size.Cost.Read_From_Record(fields);
  size.Requirements.Read_From_Record(fields, true);
  size.Abilities.Read_From_Record(0, 0, true, fields);
}

bool Load_Vehicle_Sizes_File(const std::string& path, std::vector<std::string>* errors) {
  // The old sizes go first, so a load with errors leaves the records it managed to read and not
  // the former table.
  Free_Vehicle_Sizes();
  TVehicle_Size_Data_File_Loader loader(path);
  loader.Load();
  if (errors) *errors = loader.Get_Error_List();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Size_Text(1), path);
  return false;
}

bool Load_Vehicle_Sizes() {
  return Load_Vehicle_Sizes_File(Path_Settings ? Path_Settings->Get_Vehicle_Sizes_File()
                                               : std::string());
}

void Free_Vehicle_Sizes() {
  // Destroys the sizes, so pointers from Get_Vehicle_Size end here; slot 0 is then recreated so
  // that size n again belongs at index n.
  Vehicle_Sizes.clear();
  Vehicle_Sizes.resize(1);
  Vehicle_Size_Count = 0;
}

TVehicle_Size* Get_Vehicle_Size(int n) {
  return n >= 1 && n <= Vehicle_Size_Count ? Vehicle_Sizes[n].get() : nullptr;
}

int Find_Vehicle_Size(const std::string& name) {
  int found = 0;
  for (int n = 1; n <= Vehicle_Size_Count; ++n)
    if (Compare_Text_No_Case(Vehicle_Sizes[n]->Name, name) == 0) found = n;
  return found;
}
