// Reading the system types and the stellar ability types, and the draws made
// from them.
#include "galaxy/Datafile_CreationTypesSystem.h"

#include <functional>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "galaxy/SectorTypeConstants.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_PlanetSize.h"
#include "gamedata/Datafile_Record_Table.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "rules/Datafile_Record_Fields.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Both tables keep slot 0 as a placeholder, so type n stands at index n and 0 means none. The
// system types refer to ability types by number, so the ability table has to be filled first and
// the two are freed together.
std::vector<std::unique_ptr<TSystem_Type>> System_Types(1);
int System_Type_Count = 0;
std::unique_ptr<TSystem_Type_Header> System_Type_Header;
std::vector<std::unique_ptr<TStellar_Object_Ability_Type>> Ability_Types(1);
int Ability_Type_Count = 0;

const std::string& Creation_Text(int entry) {
  return Main_Strings_Text(Sec::Datafile_CreationTypesSystem, entry);
}

// Key entry with the placeholder text p replaced by i.
std::string Key(int entry, int p, int i) {
  return Replace_Placeholder(Creation_Text(entry), Creation_Text(p), Int_To_Text(i));
}

// Key entry with p replaced by i and then q by j.
std::string Key(int entry, int p, int i, int q, int j) {
  return Replace_Placeholder(Key(entry, p, i), Creation_Text(q), Int_To_Text(j));
}

// The number of the planet physical type named exactly so; 0 when none.
std::uint8_t Physical_Type_Exact(const std::string& name) {
  // The loop does not stop at a match, so the last of several equal names wins. It ends at 255
  // because the number has to fit in one byte.
  std::uint8_t found = 0;
  const int count = Planet_Physical_Types ? Planet_Physical_Types->Count() : 0;
  for (int n = 1; n <= count && n <= 255; ++n)
    if (Planet_Physical_Types->Get_Name(n) == name) found = static_cast<std::uint8_t>(n);
  return found;
}

std::uint8_t Physical_Type_No_Case(const std::string& name) {
  return static_cast<std::uint8_t>(Planet_Physical_Types ? Planet_Physical_Types->Find_By_Name(name)
                                                         : 0);
}

std::uint8_t Atmosphere_No_Case(const std::string& name) {
  return static_cast<std::uint8_t>(Atmosphere_Types ? Atmosphere_Types->Find_By_Name(name) : 0);
}

// The generation object kind 1..7 whose name is exactly the text; 0 when none.
std::uint8_t Object_Kind_Exact(const std::string& name) {
  std::uint8_t found = 0;
  for (std::uint8_t kind = 1; kind <= Stellar_Kind::Count; ++kind)
    if (Get_Physical_Type_Name(kind) == name) found = kind;
  return found;
}

// The three names are texts 1 to 3 of their section, and the number found is the kind itself. Kind
// 3 makes m_Read_Type read a further group of values.
std::uint8_t System_Kind_No_Case(const std::string& name) {
  std::uint8_t found = 0;
  for (std::uint8_t kind = 1; kind <= 3; ++kind)
    if (Compare_Text_No_Case(Main_Strings_Text(Sec::SolarSystemTypes, kind), name) == 0)
      found = kind;
  return found;
}

}  // namespace

// Adds up the weights until they reach a draw of 1 to 100. With weights 20, 50 and 30, a draw of
// 20 takes the first choice, 21 to 70 the second and 71 to 100 the third. If the weights add up to
// less than 100, the draws above the sum give 0; beyond a sum of 100, later choices are never
// reached.
std::uint8_t TWeighted_Choices::Draw() const {
  const std::int32_t r = Random_Integer(1, 100);
  std::int32_t sum = 0;
  for (std::size_t j = 0; j < Choices.size() && j < Weights.size(); ++j) {
    sum += Weights[j];
    if (sum >= r) return Choices[j];
  }
  return 0;
}

// Categories count from 1, with a placeholder at index 0. The pointer leads into the header's own
// list, so it ends with the header when the system types are freed or loaded again.
const TPlanet_Category* TSystem_Type_Header::Get_Category(int i) const {
  return i >= 1 && i <= Get_Category_Count() ? &Categories[static_cast<std::size_t>(i)] : nullptr;
}

// The last match wins, and 0 means that no category has the name. Choose_Stellar_Object_Type takes
// 0 as no category and then draws no planet values.
int TSystem_Type_Header::Find_Category(const std::string& name) const {
  int found = 0;
  for (int i = 1; i <= Get_Category_Count(); ++i)
    if (Compare_Text_No_Case(Categories[static_cast<std::size_t>(i)].Name, name) == 0) found = i;
  return found;
}

int Get_System_Type_Count() {
  return System_Type_Count;
}

TSystem_Type* Get_System_Type(int index) {
  return Get_Table_Record(System_Types, System_Type_Count, index);
}

TSystem_Type_Header* Get_System_Type_Header() {
  return System_Type_Header.get();
}

int Get_Stellar_Ability_Type_Count() {
  return Ability_Type_Count;
}

TStellar_Object_Ability_Type* Get_Stellar_Ability_Type(int index) {
  return Get_Table_Record(Ability_Types, Ability_Type_Count, index);
}

void Free_Stellar_Ability_Types() {
  Clear_Table(Ability_Types, Ability_Type_Count);
}

// The ability types go too, because the numbers stored in the system types and their slots mean
// nothing without that table.
void Free_System_Types() {
  Clear_Table(System_Types, System_Type_Count);
  Free_Stellar_Ability_Types();
  System_Type_Header.reset();
}

int Find_System_Type(const std::string& name) {
  return Find_Table_Record(System_Types, System_Type_Count, name);
}

// Each ability is drawn on its own, so the list can hold none, some or all of them. It receives
// their positions in the type, counted from 1. An unknown ability type gives an empty list.
void Draw_Stellar_Abilities(int ability_type, std::vector<std::int32_t>& list) {
  list.clear();
  const TStellar_Object_Ability_Type* type = Get_Stellar_Ability_Type(ability_type);
  if (!type) return;
  for (std::int32_t i = 1; i <= type->Abilities.Count(); ++i) {
    // Chances are in thousandths: 250 is taken in a quarter of the draws, 1000 each time, and 0
    // never, since the draw starts at 1. An ability without an entry counts as 0.
    const std::int32_t chance =
        static_cast<std::size_t>(i) < type->Chances.size() ? type->Chances[i] : 0;
    if (chance >= Random_Integer(1, 1000)) list.push_back(i);
  }
}

// Errors are shown and give false, but what was read stays in the table; the old types are gone in
// either case.
bool Load_Stellar_Ability_Types_File(const std::string& path) {
  Free_Stellar_Ability_Types();
  TStellar_Object_Ability_Type_Data_File_Loader loader(path);
  loader.Load();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Creation_Text(39), path);
  return false;
}

bool Load_System_Types_Files(const std::string& system_types_path,
                             const std::string& ability_types_path) {
  Free_System_Types();
  // The ability types are read first because Read_Ability_Type looks up their names while the
  // system types are read. If this fails, the system types are still read, but the result is
  // false.
  const bool abilities_loaded = Load_Stellar_Ability_Types_File(ability_types_path);
  TSystem_Type_Data_File_Loader loader(system_types_path);
  loader.Load();
  if (loader.Get_Error_List().empty()) return abilities_loaded;
  Show_Data_File_Errors(loader.Get_Error_List(), Creation_Text(1), system_types_path);
  return false;
}

bool Load_Stellar_Ability_Types() {
  return Load_Stellar_Ability_Types_File(
      Path_Settings ? Path_Settings->Get_Stellar_Ability_Types_File() : std::string());
}

bool Load_System_Types() {
  if (!Path_Settings) return Load_System_Types_Files({}, {});
  return Load_System_Types_Files(Path_Settings->Get_System_Types_File(),
                                 Path_Settings->Get_Stellar_Ability_Types_File());
}

// ---- Reading "SystemTypes.txt" ----

std::int32_t TSystem_Type_Data_File_Loader::m_Read_Count(const std::string& key,
                                                         std::int32_t largest) {
  // A count outside the range is read as 0, so the caller's loop does not run.
  std::string value;
  Get_Field(key, value, true);
  const std::int32_t count = Value_To_Word(value);
  return Count_In_Range(*this, count, value, key, largest) ? count : 0;
}

// The first record of the file is the header with the planet categories and backgrounds. System
// types therefore number one less than their record: record 2 is type 1.
void TSystem_Type_Data_File_Loader::Read_Record(int record_number) {
  if (record_number == 1) return m_Read_Header();
  TSystem_Type& type = Create_Table_Record(System_Types, System_Type_Count, record_number - 1);
  type.Index = record_number - 1;
  m_Read_Type(type);
}

void TSystem_Type_Data_File_Loader::m_Read_Header() {
  System_Type_Header = std::make_unique<TSystem_Type_Header>();
  TSystem_Type_Header& header = *System_Type_Header;
  const std::int32_t count = m_Read_Count(Creation_Text(2), Largest_Data_File_Count);
  Set_Record_Name(Creation_Text(3));
  // One more than the count, so that category i stands at index i, as Get_Category expects.
  header.Categories.resize(static_cast<std::size_t>(count) + 1);
  for (int i = 1; i <= count; ++i) m_Read_Category(header.Categories[i], i);
  m_Read_Backgrounds(header);
}

// The three lists of a category, sizes, atmospheres and physical types, have the same layout and
// differ only in their keys and in how a name becomes a number. One lambda reads them all.
void TSystem_Type_Data_File_Loader::m_Read_Category(TPlanet_Category& category, int i) {
  std::string value;
  Get_Field(Key(5, 4, i), value, true);
  category.Name = value;
  // count key, choice key, chance key, placeholder of the choice number
  const auto read = [&](TWeighted_Choices& list, const std::array<int, 4>& entries,
                        const std::function<std::uint8_t(const std::string&)>& find) {
    const std::int32_t count = m_Read_Count(Key(entries[0], 4, i), Largest_Data_File_Count);
    for (int j = 1; j <= count; ++j) {
      // The key holds two placeholders: text 4 is replaced by the category number, and the list's
      // own one, such as text 7 for sizes, by the choice number.
      const std::string key = Key(entries[1], 4, i, entries[3], j);
      std::string name;
      std::uint8_t choice = 0;
      if (Get_Field(key, name, true)) {
        choice = find(name);
        if (choice == 0) Add_Invalid_Value_Error(name, key);
      }
      Get_Field(Key(entries[2], 4, i, entries[3], j), value, true);
      // Both lists grow by one in each pass, even when the name is missing or unknown and the
      // choice is 0. Skipping an entry in just one of them would pair later choices with the wrong
      // weights in Draw.
      list.Choices.push_back(choice);
      list.Weights.push_back(Value_To_Word(value));
    }
  };
  read(category.Sizes, {6, 8, 9, 7}, [](const std::string& name) {
    return static_cast<std::uint8_t>(Find_Planet_Size(name, Stellar_Kind::Planet));
  });
  read(category.Atmospheres, {10, 56, 57, 11}, Atmosphere_No_Case);
  // Unlike the physical type of a slot, which is found by Physical_Type_No_Case, these names must
  // match letter for letter.
  read(category.Physical_Types, {12, 58, 59, 13}, Physical_Type_Exact);
}

// An absent limit keeps the header's initial value. Names that are not found are skipped without
// an entry, so the list can be shorter than the count.
void TSystem_Type_Data_File_Loader::m_Read_Backgrounds(TSystem_Type_Header& header) {
  std::string value;
  if (Get_Field(Creation_Text(54), value, false)) header.Minimum_Backgrounds = Value_To_Word(value);
  if (Get_Field(Creation_Text(55), value, false)) header.Maximum_Backgrounds = Value_To_Word(value);
  std::int32_t count = 0;
  if (Get_Field(Creation_Text(51), value, false)) {
    count = Value_To_Word(value);
    if (!Count_In_Range(*this, count, value, Creation_Text(51))) count = 0;
  }
  for (int i = 1; i <= count; ++i)
    if (Get_Field(Key(52, 53, i), value, false)) header.Background_Names.push_back(value);
}

namespace {

// The stellar ability type a field names (last match, letter case ignored),
// read only while ability types are loaded.
void Read_Ability_Type(TData_File_Loader& loader, const std::string& key, std::int32_t& field) {
  // Without ability types each name would be reported as invalid, so the field is left as it is.
  if (Ability_Type_Count == 0) return;
  std::string value;
  if (!loader.Get_Field(key, value, true)) return;
  // An unknown name sets the field to 0 besides being reported, while an absent key leaves it
  // alone.
  field = Find_Table_Record(Ability_Types, Ability_Type_Count, value);
  if (field == 0) loader.Add_Invalid_Value_Error(value, key);
}

}  // namespace

void TSystem_Type_Data_File_Loader::m_Read_Type(TSystem_Type& type) {
  std::string value;
  Get_Field(Creation_Text(62), value, true);
  type.Name = value;
  Set_Record_Name(value);
  if (Get_Field(Creation_Text(14), value, true)) type.Type_Text_1 = value;
  if (Get_Field(Creation_Text(15), value, true)) {
    const std::uint8_t kind = System_Kind_No_Case(value);
    if (kind == 0) Add_Invalid_Value_Error(value, Creation_Text(15));
    // An unknown kind is reported and the type keeps its initial kind.
    if (kind != 0) type.System_Kind = kind;
  }
  if (Get_Field(Creation_Text(16), value, true)) type.Type_Text_2 = value;
  if (Get_Field(Creation_Text(17), value, true)) type.Type_Value = Value_To_Word(value);
  if (Get_Field(Creation_Text(18), value, true)) type.Homeworld_Allowed = Value_To_Boolean(value);
  TRecord_Fields fields(*this);
  type.Abilities.Read_From_Record(0, 0, true, fields);
  Read_Ability_Type(*this, Creation_Text(21), type.Warp_Point_Ability_Type);
  if (Get_Field(Creation_Text(22), value, true)) type.Inner_Warp_Distance = Value_To_Real(value);
  if (Get_Field(Creation_Text(23), value, true)) type.Outer_Warp_Distance = Value_To_Real(value);
  if (Get_Field(Creation_Text(24), value, true)) type.Category_Name = value;
  std::int32_t count = 0;
  if (Get_Field(Creation_Text(25), value, true)) count = Text_To_Int_Default(Trim_Text(value), 0);
  // A type holds at most so many slots; more are reported and left out.
  if (count > System_Type_Object_Maximum) {
    Add_Invalid_Value_Error(value, Creation_Text(25));
    count = System_Type_Object_Maximum;
  }
  // The count can be negative here, since only its upper end was cut. Taking at least 0 keeps the
  // size valid and leaves just the placeholder at index 0.
  type.Objects.resize(static_cast<std::size_t>(std::max(count, 0)) + 1);
  for (int i = 1; i <= count; ++i) m_Read_Object(type.Objects[i], i);
  // This has to follow the reading of System_Kind above, as only kind 3 has these values.
  if (type.System_Kind == 3) m_Read_Kind_3_Values(type);
}

// The kind has to be read first, because it decides how the size is looked up and which of the
// later fields are read at all. Fields that do not belong to the kind keep their initial values.
void TSystem_Type_Data_File_Loader::m_Read_Object(TSystem_Type_Object_Information& slot, int i) {
  std::string value;
  // Reads a choice of the slot: the random keyword leaves it 0, a name that
  // matches nothing is reported.
  const auto choice = [&](int entry, const std::function<std::uint8_t(const std::string&)>& find) {
    const std::string key = Key(entry, 26, i);
    // An absent key is treated like the random keyword and is no error. In
    // Choose_Stellar_Object_Type a 0 then demands nothing or is drawn from the planet category.
    if (!Get_Field(key, value, true) || Compare_Text_No_Case(value, Creation_Text(33)) == 0)
      return 0;
    const std::uint8_t found = find(value);
    if (found == 0) Add_Invalid_Value_Error(value, key);
    // The cast is needed because the return of 0 above already makes the lambda's result an int,
    // and both returns must have the same type.
    return static_cast<int>(found);
  };
  if (Get_Field(Key(27, 26, i), value, true)) {
    slot.Kind = Object_Kind_Exact(value);
    if (slot.Kind == 0) Add_Invalid_Value_Error(value, Key(27, 26, i));
  }
  if (Get_Field(Key(28, 26, i), value, true)) slot.Position = value;
  Read_Ability_Type(*this, Key(29, 26, i), slot.Ability_Type);
  // Stored in lower case because Choose_Stellar_Object_Type compares it directly with lower-cased
  // type names.
  if (Get_Field(Key(30, 26, i), value, true)) slot.Name_Filter = Lower_Case_Text(value);
  const bool planet_like =
      slot.Kind == Stellar_Kind::Planet || slot.Kind == Stellar_Kind::Asteroid_Field;
  // Planets and asteroid fields look their size up by name and kind; the other kinds use the
  // common size names.
  if (Get_Field(Key(31, 26, i), value, true))
    slot.Size = planet_like ? static_cast<std::uint8_t>(Find_Planet_Size(value, slot.Kind))
                            : Find_Size_By_Name(value);
  if (planet_like) {
    slot.Atmosphere = static_cast<std::uint8_t>(choice(32, Atmosphere_No_Case));
    slot.Physical_Type = static_cast<std::uint8_t>(choice(34, Physical_Type_No_Case));
  }
  if (slot.Kind != Stellar_Kind::Star) return;
  // Builds the lookup for one of the star properties 1 to 3, so that the same reader can serve all
  // three keys.
  const auto star = [](int property) {
    return
        [property](const std::string& name) { return Find_Star_Property_By_Name(property, name); };
  };
  slot.Star_Value_1 = static_cast<std::uint8_t>(choice(35, star(1)));
  slot.Star_Value_2 = static_cast<std::uint8_t>(choice(36, star(2)));
  slot.Star_Value_3 = static_cast<std::uint8_t>(choice(37, star(3)));
}

void TSystem_Type_Data_File_Loader::m_Read_Kind_3_Values(TSystem_Type& type) {
  const std::int32_t count = m_Read_Count(Creation_Text(41), Largest_Data_File_Count);
  std::string value;
  for (int i = 1; i <= count; ++i) {
    Get_Field(Key(43, 42, i), value, true);
    type.Kind_3_Names.push_back(value);
  }
  if (Get_Field(Creation_Text(44), value, true)) type.Kind_3_Integer_1 = Value_To_Integer(value);
  if (Get_Field(Creation_Text(45), value, true)) type.Kind_3_Integer_2 = Value_To_Integer(value);
  // The order of the keys decides the place of each value: text 49 fills element 0, 50 element 1,
  // 46 element 2 and 47 element 3. Sorting them would swap the values.
  const std::array<int, 4> real_keys = {49, 50, 46, 47};
  for (std::size_t n = 0; n < real_keys.size(); ++n)
    if (Get_Field(Creation_Text(real_keys[n]), value, true))
      type.Kind_3_Reals[n] = Value_To_Single(value);
  if (Get_Field(Creation_Text(48), value, true)) type.Kind_3_Text = value;
}

// ---- Reading "StellarAbilityTypes.txt" ----

void TStellar_Object_Ability_Type_Data_File_Loader::Read_Record(int record_number) {
  // This file has no header record, so the record number is the number of the ability type.
  TStellar_Object_Ability_Type& type =
      Create_Table_Record(Ability_Types, Ability_Type_Count, record_number);
  std::string value;
  Get_Field(Creation_Text(62), value, true);
  type.Name = value;
  Set_Record_Name(value);
  TRecord_Fields fields(*this);
  type.Abilities.Read_From_Record(0, 0, true, fields);
  // Sized after the abilities are read, since their count sets the length; the chance of ability i
  // stands at index i. An ability without a chance key stays at 0, and Draw_Stellar_Abilities
  // never takes it.
  type.Chances.assign(static_cast<std::size_t>(type.Abilities.Count()) + 1, 0);
  for (std::int32_t i = 1; i <= type.Abilities.Count(); ++i)
    if (Get_Field(Key(60, 61, i), value, true)) type.Chances[i] = Value_To_Integer(value);
}
