/*
 * Loads planet sizes into a global table indexed by record number, finds them by number or by name
 * and kind, and sums up their values in a checksum. The load functions free the old table first,
 * then Read_Record creates and fills one size per record. Table and count must agree, since the
 * searches run up to the count without testing for null.
 */
#include "gamedata/Datafile_PlanetSize.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "galaxy/SectorTypeConstants.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"

std::vector<std::unique_ptr<TPlanet_Size>> Planet_Sizes(1);
int Planet_Size_Count = 0;

namespace {

// The number of a size is kept in a byte, and 255 is the largest value that fits.
constexpr int Largest_Planet_Size_Count = 255;

std::string Size_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Datafile_PlanetSize, entry) : std::string();
}

// A whole number of the file kept as a real.
std::int32_t Whole_Part(float value) {
  // The integer division drops any fraction: 12.0 becomes 12000 thousandths and then 12.
  return Single_To_Thousandths(value) / 1000;
}

}  // namespace

std::int32_t TPlanet_Size::Get_Checksum() const {
  // Added up as unsigned, where overflow simply wraps round; signed overflow would be undefined.
  // Each field takes part, so a new field has to be added here to count.
  std::uint32_t sum = Number;
  sum += static_cast<std::uint32_t>(Text_Checksum(Name));
  sum += Kind;
  sum += Size_Class;
  sum += static_cast<std::uint32_t>(Capacity);
  for (int n = 2; n <= 5; ++n) sum += static_cast<std::uint32_t>(Whole_Part(Values[n]));
  sum += static_cast<std::uint32_t>(Alternative_Capacity);
  for (int n = 2; n <= 5; ++n) sum += static_cast<std::uint32_t>(Whole_Part(Alternative_Values[n]));
  sum += static_cast<std::uint32_t>(Boolean_To_Integer(Excluded));
  sum += static_cast<std::uint32_t>(Manipulation_Value);
  return static_cast<std::int32_t>(sum);
}

void TPlanet_Size_Data_File_Loader::Read_Record(int n) {
  // Thrown before the table is touched, so the sizes already read stay as they are. Without the
  // limit, number 256 would be stored as 0.
  if (n > Largest_Planet_Size_Count) throw EConvert_Error(Int_To_Text(n));
  if (static_cast<int>(Planet_Sizes.size()) <= n)
    Planet_Sizes.resize(static_cast<std::size_t>(n) + 1);
  Planet_Sizes[n] = std::make_unique<TPlanet_Size>();
  // Raised before the fields are read, so a record with an invalid kind still takes its number.
  Planet_Size_Count = n;
  TPlanet_Size& size = *Planet_Sizes[n];
  size.Number = static_cast<std::uint8_t>(n);
  std::string value;
  Get_Field(Sec::Datafile_PlanetSize, 2, value);
  size.Name = Value_To_String(value);
  Set_Record_Name(size.Name);
  if (Get_Field(Sec::Datafile_PlanetSize, 3, value)) {
    size.Kind = Find_Physical_Type_By_Name(value);
    // The size stays in the table with kind 0, so Find_Planet_Size does not find it under a real
    // kind.
    if (size.Kind == 0) Add_Invalid_Value_Error(value, Size_Text(3));
  }
  if (Get_Field(Sec::Datafile_PlanetSize, 4, value)) size.Size_Class = Find_Size_By_Name(value);
  if (Get_Field(Sec::Datafile_PlanetSize, 5, value)) size.Capacity = Value_To_Integer(value);
  // Value v comes from entry 4 + v: entries 6 to 9 fill indexes 2 to 5.
  for (int v = 2; v <= 5; ++v)
    if (Get_Field(Sec::Datafile_PlanetSize, 4 + v, value))
      size.Values[v] = static_cast<float>(Value_To_Integer(value));
  if (Get_Field(Sec::Datafile_PlanetSize, 10, value))
    size.Alternative_Capacity = Value_To_Integer(value);
  // The alternative values lie five entries further on: entries 11 to 14 fill indexes 2 to 5.
  for (int v = 2; v <= 5; ++v)
    if (Get_Field(Sec::Datafile_PlanetSize, 9 + v, value))
      size.Alternative_Values[v] = static_cast<float>(Value_To_Integer(value));
  if (Get_Field(Sec::Datafile_PlanetSize, 15, value)) size.Excluded = Value_To_Boolean(value);
  if (Get_Field(Sec::Datafile_PlanetSize, 16, value))
    size.Manipulation_Value = Value_To_Word(value);
}

bool Load_Planet_Sizes_File(const std::string& path, std::vector<std::string>* errors) {
  // Sizes from an earlier file are gone even if this load fails; what is read before an error
  // stays.
  Free_Planet_Sizes();
  TPlanet_Size_Data_File_Loader loader(path);
  loader.Load();
  if (errors) *errors = loader.Get_Error_List();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Size_Text(1), path);
  return false;
}

bool Load_Planet_Sizes() {
  return Load_Planet_Sizes_File(Path_Settings ? Path_Settings->Get_Planet_Size_File()
                                              : std::string());
}

void Free_Planet_Sizes() {
  Planet_Sizes.clear();
  // Element 0 must exist again, as sizes are indexed by their number from 1.
  Planet_Sizes.resize(1);
  Planet_Size_Count = 0;
}

TPlanet_Size* Get_Planet_Size(int number) {
  // The table keeps ownership, so the pointer ends with the next load or free.
  return number >= 1 && number <= Planet_Size_Count ? Planet_Sizes[number].get() : nullptr;
}

int Find_Planet_Size(const std::string& name, int kind) {
  int found = 0;
  // Goes on to the end so that the last match wins. The same name may occur under several kinds,
  // which is why both must match.
  for (int n = 1; n <= Planet_Size_Count; ++n)
    if (Planet_Sizes[n]->Kind == kind && Compare_Text_No_Case(Planet_Sizes[n]->Name, name) == 0)
      found = n;
  return found;
}
