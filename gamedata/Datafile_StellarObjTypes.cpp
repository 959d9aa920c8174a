/*
 * Loads the types of natural objects in star systems and answers questions about their sizes,
 * properties, pictures and planet formulas. The kind of a type decides which one of its details
 * structs the loader creates, so the methods test the kind or the pointer before they use it.
 * Names in the file become numbers while a record is read, which is why the tables they refer to
 * must be loaded earlier. Once the records are in, a lookup table from atmosphere and physical
 * type to the smallest planet size class is derived from them.
 */
#include "gamedata/Datafile_StellarObjTypes.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "galaxy/SectorTypeConstants.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_PlanetSize.h"
#include "gamedata/Datafile_Record_Table.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Record_Fields.h"
#include "rules/GeneralReports.h"

std::vector<std::unique_ptr<TStellar_Object_Type>> Stellar_Object_Types(1);
int Stellar_Object_Type_Count = 0;

namespace {

// Also the start value of the search for the smallest class, so a real size class has to lie below
// it to be recorded.
constexpr std::uint8_t No_Planet_Size = 99;

// [atmosphere 0..count][physical type 0..count]
std::vector<std::vector<std::uint8_t>> Planet_Size_Table;

// The result is a reference, so the empty text must be a static object; a temporary would be gone
// before the caller could read it.
const std::string& Table_Text(int section, int entry) {
  static const std::string none;
  return Main_Strings ? Main_Strings->Get_Text(section, entry) : none;
}

const std::string& Type_Text(int entry) {
  return Table_Text(Sec::Datafile_StellarObjTypes, entry);
}

// Takes its dimensions from the atmosphere and physical type tables as they are now, so those and
// the stellar object types have to be in place. Later changes to them show only after another
// rebuild.
void Rebuild_Planet_Size_Table() {
  const int atmospheres = Atmosphere_Types ? Atmosphere_Types->Count() : 0;
  const int physical = Planet_Physical_Types ? Planet_Physical_Types->Count() : 0;
  // The extra row and column keep index 0 valid, which planet types use when their atmosphere or
  // physical type was not found.
  Planet_Size_Table.assign(
      static_cast<std::size_t>(atmospheres) + 1,
      std::vector<std::uint8_t>(static_cast<std::size_t>(physical) + 1, No_Planet_Size));
  for (int n = 1; n <= Stellar_Object_Type_Count; ++n) {
    const TStellar_Object_Type& type = *Stellar_Object_Types[n];
    if (type.Kind != Stellar_Kind::Planet || !type.Planet_Details) continue;
    const TStellar_Object_Type_Planet_Details& d = *type.Planet_Details;
    const TPlanet_Size* size = Get_Planet_Size(d.Planet_Size);
    // Without a size record there is no class to enter, and a number above the current counts
    // would index outside the table.
    if (!size || d.Atmosphere > atmospheres || d.Physical_Type > physical) continue;
    std::uint8_t& cell = Planet_Size_Table[d.Atmosphere][d.Physical_Type];
    // Keeps the smallest class per cell: two types with the same pair and classes 3 and 2 take the
    // cell from 99 to 3 and then to 2.
    cell = std::min(cell, size->Size_Class);
  }
}

}  // namespace

// ---- The type ----

std::uint8_t TStellar_Object_Type::Get_Size_Class() const {
  // A planet stores only the number of its planet size, so its class is looked up in that record;
  // the other kinds hold the class themselves. Missing details or an unknown planet size give 0.
  switch (Kind) {
    case Stellar_Kind::Planet: {
      const TPlanet_Size* size =
          Planet_Details ? Get_Planet_Size(Planet_Details->Planet_Size) : nullptr;
      return size ? size->Size_Class : 0;
    }
    case Stellar_Kind::Asteroid_Field:
      return Asteroids_Details ? Asteroids_Details->Size_Class : 0;
    case Stellar_Kind::Storm:
      return Storm_Details ? Storm_Details->Size_Class : 0;
    case Stellar_Kind::Star:
    case Stellar_Kind::Second_Star:
      return Star_Details ? Star_Details->Size_Class : 0;
    case Stellar_Kind::Warp_Point:
      return Warp_Point_Details ? Warp_Point_Details->Size_Class : 0;
    case Stellar_Kind::Comet:
      return Comet_Details ? Comet_Details->Size_Class : 0;
    default:
      return 0;
  }
}

bool TStellar_Object_Type::Has_Size(int size) const {
  if (Kind == Stellar_Kind::Planet) return Planet_Details && Planet_Details->Planet_Size == size;
  // From here on the kind is not a planet. Anything but an asteroid field compares the number
  // directly with its size class.
  if (Kind != Stellar_Kind::Asteroid_Field) return Get_Size_Class() == size;
  // An asteroid field has a class but no planet size number, so the number asked for is turned
  // into its class first. If planet size 4 has class 2, a field of class 2 matches 4.
  const TPlanet_Size* planet_size = Get_Planet_Size(size);
  return planet_size && Get_Size_Class() == planet_size->Size_Class;
}

bool TStellar_Object_Type::Has_Atmosphere(int atmosphere) const {
  return Kind == Stellar_Kind::Planet && Planet_Details && Planet_Details->Atmosphere == atmosphere;
}

bool TStellar_Object_Type::Has_Physical_Type(int physical_type) const {
  return Kind == Stellar_Kind::Planet && Planet_Details &&
         Planet_Details->Physical_Type == physical_type;
}

// Testing the details covers both star kinds at once, since the loader creates them for Star and
// Second_Star alone.
bool TStellar_Object_Type::Has_Star_Property_1(int value) const {
  return Star_Details && Star_Details->Property_1 == value;
}

bool TStellar_Object_Type::Has_Star_Property_2(int value) const {
  return Star_Details && Star_Details->Property_2 == value;
}

bool TStellar_Object_Type::Has_Star_Property_3(int value) const {
  return Star_Details && Star_Details->Property_3 == value;
}

// Only a planet whose size record is found and marked Excluded is refused. Other kinds, and
// planets without details or with an unknown size, count as usable.
bool TStellar_Object_Type::Is_Usable_For_Generation() const {
  if (Kind != Stellar_Kind::Planet || !Planet_Details) return true;
  const TPlanet_Size* size = Get_Planet_Size(Planet_Details->Planet_Size);
  return !(size && size->Excluded);
}

double TStellar_Object_Type::m_Evaluate_Planet_Formula(std::int32_t formula,
                                                       std::int32_t star_count,
                                                       std::int32_t location) const {
  TFormula_Line* line = Get_Formula_Line(formula);
  if (!line || !Planet_Details) return 0;
  // The line comes from outside this object and can be evaluated again and again, so the variables
  // are cleared before this planet's values are set.
  line->Clear_Variables();
  // The variable names are texts 30 to 33 of the section, and formulas must use those names. The
  // first variable gets the planet size number, not its size class.
  line->Set_Integer_Variable(Type_Text(30), Planet_Details->Planet_Size);
  line->Set_Integer_Variable(Type_Text(31), TGame_Settings::Get_Distance_From_Centre(location));
  line->Set_Integer_Variable(Type_Text(32), star_count);
  line->Set_String_Variable(
      Type_Text(33),
      Atmosphere_Types ? Atmosphere_Types->Get_Name(Planet_Details->Atmosphere) : std::string());
  return line->Evaluate_Real();
}

float TStellar_Object_Type::Evaluate_Planet_Formula_1(std::int32_t star_count,
                                                      std::int32_t location) const {
  // Tested here as well as in the helper, because the formula number is read from the details
  // before the helper is called.
  if (!Planet_Details) return 0;
  return static_cast<float>(
      m_Evaluate_Planet_Formula(Planet_Details->Planet_Formula_1, star_count, location));
}

std::int32_t TStellar_Object_Type::Evaluate_Planet_Formula_2(std::int32_t star_count,
                                                             std::int32_t location) const {
  if (!Planet_Details) return 0;
  // The cast drops the fraction toward zero: 7.9 becomes 7 and -0.5 becomes 0.
  return static_cast<std::int32_t>(
      m_Evaluate_Planet_Formula(Planet_Details->Planet_Formula_2, star_count, location));
}

std::int32_t TStellar_Object_Type::Evaluate_Planet_Formula_3(std::int32_t star_count,
                                                             std::int32_t location) const {
  if (!Planet_Details) return 0;
  return static_cast<std::int32_t>(
      m_Evaluate_Planet_Formula(Planet_Details->Planet_Formula_3, star_count, location));
}

namespace {

using TPicture_Folder = std::string (TPath_Settings::*)(const std::string&) const;

// The folder is passed as a pointer to a TPath_Settings method, so one switch serves both
// pictures. The bare name needs no path settings; the two path forms give an empty text without
// them.
std::string Picture_In_Form(const std::string& name, int form, TPicture_Folder folder) {
  switch (form) {
    case File_Name_Bare:
      return name;
    case File_Name_Full:
      // The raw pointer is needed because std::unique_ptr has no ->* operator for calling through
      // a method pointer.
      return Path_Settings ? (Path_Settings.get()->*folder)(name) : std::string();
    case File_Name_Relative:
      return Path_Settings ? Path_Settings->Make_Relative_Path((Path_Settings.get()->*folder)(name))
                           : std::string();
    default:
      return {};
  }
}

}  // namespace

std::string TStellar_Object_Type::Get_Picture_File(int form) const {
  return Picture_In_Form(First_Picture, form, &TPath_Settings::Get_Planet_Picture);
}

// A planet's second picture is its surface, which lives in the surface
// pictures' folder; every other kind keeps its second picture beside the
// first.
std::string TStellar_Object_Type::Get_Second_Picture_File(int form) const {
  // The details pointer stands for the kind here, as the loader sets it for planets alone.
  return Picture_In_Form(Second_Picture, form,
                         Planet_Details ? &TPath_Settings::Get_Planet_Surface_Picture
                                        : &TPath_Settings::Get_Planet_Picture);
}

// ---- Loading ----

namespace {

// Each thread has its own key set, so loaders running in different threads do not share it.
thread_local TTable_Keys Type_Keys = TTable_Keys::Of_Section(Sec::Datafile_StellarObjTypes);

}  // namespace

// The view does not own its text, so a value that is to outlast the reading must be copied into a
// std::string, as the callers here do.
bool TStellar_Object_Type_Data_File_Loader::m_Field(int entry, std::string_view& value,
                                                    bool report) {
  return Get_Field(Type_Keys.Get(entry), value, report);
}

// The result is whatever Find_Size_By_Name answers. Unlike m_Read_Star_Property, this method
// itself adds no invalid value error.
std::uint8_t TStellar_Object_Type_Data_File_Loader::m_Read_Size_Class(int entry) {
  std::string_view value;
  m_Field(entry, value);
  return Find_Size_By_Name(std::string(value));
}

std::uint8_t TStellar_Object_Type_Data_File_Loader::m_Read_Star_Property(int property, int entry) {
  std::string_view value;
  // A field that cannot be read ends here with 0, so the invalid value error is kept for a text
  // that is present but matches no name.
  if (!m_Field(entry, value)) return 0;
  const std::string text(value);
  const std::uint8_t found = Find_Star_Property_By_Name(property, text);
  if (found == 0) Add_Invalid_Value_Error(text, Type_Keys.Get(entry).Text());
  return found;
}

void TStellar_Object_Type_Data_File_Loader::Read_Record(int n) {
  // The table only grows here: index n needs n + 1 slots, so record 1 takes it from one slot to
  // two.
  if (static_cast<int>(Stellar_Object_Types.size()) <= n)
    Stellar_Object_Types.resize(static_cast<std::size_t>(n) + 1);
  Stellar_Object_Types[n] = std::make_unique<TStellar_Object_Type>();
  // Records have to arrive as 1, 2, 3 and so on, because the searches below use each entry up to
  // the count without a null test. The count is raised before any field is read, so a record whose
  // reading breaks off still belongs to the table.
  Stellar_Object_Type_Count = n;
  TStellar_Object_Type& type = *Stellar_Object_Types[n];
  std::string_view value;
  m_Field(2, value);
  type.Name = value;
  Set_Record_Name(type.Name);
  if (m_Field(3, value)) type.Second_Text = value;
  if (m_Field(4, value)) type.Size = Value_To_Single(std::string(value));
  // The radii are sizes on the sector grid.
  if (m_Field(35, value, false))
    type.Sector_Radius = Value_To_Count(*this, std::string(value), Type_Text(35));
  // Both radii are optional: they are read with reporting off, and an absent one keeps its
  // default, 1 for Sector_Radius and 0 for Area_Radius.
  if (m_Field(34, value, false))
    type.Area_Radius = Value_To_Count(*this, std::string(value), Type_Text(34));
  if (m_Field(5, value)) type.Picture_Number = Value_To_Word(std::string(value));
  if (m_Field(6, value)) type.First_Picture = value;
  if (m_Field(7, value)) type.Second_Picture = value;
  if (m_Field(8, value)) type.Type_Name = value;
  if (m_Field(9, value)) {
    const std::string text(value);
    type.Kind = Find_Physical_Type_By_Name(text);
    // An unknown kind stays 0 and falls through to the default case below, so the type is kept
    // with its common fields but without details.
    if (type.Kind == 0) Add_Invalid_Value_Error(text, Type_Keys.Get(9).Text());
  }
  // Only the fields that belong to the kind are read from here on, so the kind must be settled
  // first.
  switch (type.Kind) {
    case Stellar_Kind::Planet:
      return m_Read_Planet_Details(type);
    case Stellar_Kind::Asteroid_Field:
      type.Asteroids_Details = std::make_unique<TStellar_Object_Type_Asteroids_Details>();
      type.Asteroids_Details->Size_Class = m_Read_Size_Class(16);
      m_Field(17, value);
      type.Asteroids_Details->Text = value;
      return;
    case Stellar_Kind::Star:
    case Stellar_Kind::Second_Star:
      return m_Read_Star_Details(type);
    case Stellar_Kind::Warp_Point:
      type.Warp_Point_Details = std::make_unique<TStellar_Object_Type_Warp_Point_Details>();
      type.Warp_Point_Details->Size_Class = m_Read_Size_Class(22);
      if (m_Field(23, value))
        type.Warp_Point_Details->Flag_1 = Value_To_Boolean(std::string(value));
      if (m_Field(24, value))
        type.Warp_Point_Details->Flag_2 = Value_To_Boolean(std::string(value));
      return;
    case Stellar_Kind::Storm:
      type.Storm_Details = std::make_unique<TStellar_Object_Type_Storm_Details>();
      type.Storm_Details->Size_Class = m_Read_Size_Class(25);
      return;
    case Stellar_Kind::Comet:
      type.Comet_Details = std::make_unique<TStellar_Object_Type_Comet_Details>();
      type.Comet_Details->Size_Class = m_Read_Size_Class(26);
      return;
    default:
      return;
  }
}

void TStellar_Object_Type_Data_File_Loader::m_Read_Planet_Details(TStellar_Object_Type& type) {
  type.Planet_Details = std::make_unique<TStellar_Object_Type_Planet_Details>();
  TStellar_Object_Type_Planet_Details& d = *type.Planet_Details;
  std::string_view value;
  if (m_Field(10, value)) {
    const std::string text(value);
    // The search also takes the kind, which Read_Record has set by now. A result of 0 means the
    // name is unknown and is reported as an invalid value.
    d.Planet_Size = static_cast<std::uint8_t>(Find_Planet_Size(text, type.Kind));
    if (d.Planet_Size == 0) Add_Invalid_Value_Error(text, Type_Keys.Get(10).Text());
  }
  if (m_Field(11, value)) {
    const std::string text(value);
    // If the physical types are not loaded, any name given counts as unknown and adds an error.
    // The atmosphere below works the same way.
    d.Physical_Type = static_cast<std::uint8_t>(
        Planet_Physical_Types ? Planet_Physical_Types->Find_By_Name(text) : 0);
    if (d.Physical_Type == 0) Add_Invalid_Value_Error(text, Type_Keys.Get(11).Text());
  }
  if (m_Field(12, value)) {
    const std::string text(value);
    d.Atmosphere =
        static_cast<std::uint8_t>(Atmosphere_Types ? Atmosphere_Types->Find_By_Name(text) : 0);
    if (d.Atmosphere == 0) Add_Invalid_Value_Error(text, Type_Keys.Get(12).Text());
  }
  m_Field(13, value);
  d.Planet_Text_1 = value;
  m_Field(14, value);
  d.Planet_Text_2 = value;
  // The formulas come last, so leaving here without a formula list skips nothing else; their
  // numbers stay 0.
  if (!Formula_List) return;
  TRecord_Fields fields(*this);
  d.Planet_Formula_1 = Formula_List->Read_Formula_Field(Type_Keys.Get(27), fields, true);
  d.Planet_Formula_2 = Formula_List->Read_Formula_Field(Type_Keys.Get(28), fields, true);
  d.Planet_Formula_3 = Formula_List->Read_Formula_Field(Type_Keys.Get(29), fields, true);
}

void TStellar_Object_Type_Data_File_Loader::m_Read_Star_Details(TStellar_Object_Type& type) {
  type.Star_Details = std::make_unique<TStellar_Object_Type_Star_Details>();
  TStellar_Object_Type_Star_Details& d = *type.Star_Details;
  d.Size_Class = m_Read_Size_Class(18);
  // The first argument selects the property whose names are searched, the second the entry of its
  // key: properties 1, 2 and 3 use entries 19, 20 and 21.
  d.Property_1 = m_Read_Star_Property(1, 19);
  d.Property_2 = m_Read_Star_Property(2, 20);
  d.Property_3 = m_Read_Star_Property(3, 21);
}

bool Load_Stellar_Object_Types_File(const std::string& path, std::vector<std::string>* errors) {
  // The old types go before the file is read, so after errors the table holds what could be read
  // of the new file and nothing of the old.
  Free_Stellar_Object_Types();
  TStellar_Object_Type_Data_File_Loader loader(path);
  loader.Load();
  if (errors) *errors = loader.Get_Error_List();
  const bool clean = loader.Get_Error_List().empty();
  if (!clean) Show_Data_File_Errors(loader.Get_Error_List(), Type_Text(1), path);
  // Runs after errors too, because the old table describes types that have been freed.
  Rebuild_Planet_Size_Table();
  return clean;
}

bool Load_Stellar_Object_Types() {
  return Load_Stellar_Object_Types_File(
      Path_Settings ? Path_Settings->Get_Stellar_Object_Types_File() : std::string());
}

void Free_Stellar_Object_Types() {
  Stellar_Object_Types.clear();
  // Clearing removes slot 0 as well, so it is put back; numbering from 1 relies on that empty
  // first slot.
  Stellar_Object_Types.resize(1);
  Stellar_Object_Type_Count = 0;
}

// The table keeps ownership, so the pointer is valid only until the next load or free.
TStellar_Object_Type* Get_Stellar_Object_Type(int number) {
  return number >= 1 && number <= Stellar_Object_Type_Count ? Stellar_Object_Types[number].get()
                                                            : nullptr;
}

int Find_Stellar_Object_Type(const std::string& name) {
  int found = 0;
  // The search runs to the end so that the highest number wins when a name occurs twice.
  for (int n = 1; n <= Stellar_Object_Type_Count; ++n)
    if (Compare_Text_No_Case(Stellar_Object_Types[n]->Name, name) == 0) found = n;
  return found;
}

std::vector<int> List_Planet_Types_Of_Size(int size_class) {
  std::vector<int> types;
  for (int n = 1; n <= Stellar_Object_Type_Count; ++n) {
    const TStellar_Object_Type& type = *Stellar_Object_Types[n];
    // A planet type whose size record is not found passes the usable test and has class 0, so it
    // is listed only when class 0 is asked for.
    if (type.Kind == Stellar_Kind::Planet && type.Is_Usable_For_Generation() &&
        type.Get_Size_Class() == size_class)
      types.push_back(n);
  }
  return types;
}

std::uint8_t Get_Planet_Size_Table_Entry(int atmosphere, int physical_type) {
  // Before the first load the table has no rows, so this test also answers 99 then. The sign is
  // checked before the casts to an unsigned index, which would turn -1 into a huge number.
  if (atmosphere < 0 || atmosphere >= static_cast<int>(Planet_Size_Table.size()))
    return No_Planet_Size;
  const auto& row = Planet_Size_Table[static_cast<std::size_t>(atmosphere)];
  if (physical_type < 0 || physical_type >= static_cast<int>(row.size())) return No_Planet_Size;
  return row[static_cast<std::size_t>(physical_type)];
}
