/*
 * Holds the fields and rules shared by achievements, and the table of cultural achievements read
 * from their data file. Loading clears the table, then the loader creates the record for each
 * number and lets TAchievement::Read fill it through the loader's own field access. Read takes the
 * section as a parameter, so another kind of achievement can use it with its own keys. Raise_Level
 * afterwards tests the requirements that Read stored.
 */
#include "gamedata/Datafile_CulturalAchievements.h"

#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"

// Starts with one empty slot so that an achievement's number is also its index.
std::vector<std::unique_ptr<TCultural_Achievement>> Cultural_Achievements(1);
int Cultural_Achievement_Count = 0;

namespace {

// The bare form works without Path_Settings; the two path forms need it and give an empty text
// when it is missing.
std::string Event_Picture_In_Form(const std::string& entry, int form) {
  if (form == File_Name_Bare) return entry;
  if (form != File_Name_Full && form != File_Name_Relative) return {};
  if (!Path_Settings) return {};
  const std::string path = Path_Settings->Get_Event_Picture(entry);
  return form == File_Name_Full ? path : Path_Settings->Make_Relative_Path(path);
}

}  // namespace

// Requirements receives a reference to this object during construction: the fields declared before
// it already exist, Abilities does not yet.
TAchievement::TAchievement(std::uint8_t owner_kind, int formula_slot)
    : Requirements(TFormula_Object_Ref(this), formula_slot), Abilities(owner_kind) {}

std::int32_t TAchievement::Get_Checksum() const {
  // The sum is unsigned because it may overflow: unsigned addition wraps around, while signed
  // overflow would be undefined.
  std::uint32_t sum = Number;
  sum += static_cast<std::uint32_t>(Text_Checksum(Name));
  sum += static_cast<std::uint32_t>(Text_Checksum(Description));
  sum += Picture_Number;
  sum += static_cast<std::uint32_t>(Text_Checksum(Event_Picture));
  sum += static_cast<std::uint32_t>(Text_Checksum(Large_Event_Picture));
  sum += Highest_Level;
  sum += static_cast<std::uint32_t>(Requirements.Get_Checksum());
  sum += static_cast<std::uint32_t>(Abilities.Get_Checksum());
  return static_cast<std::int32_t>(sum);
}

std::string TAchievement::Get_Event_Picture_File(int form) const {
  return Event_Picture_In_Form(Event_Picture, form);
}

std::string TAchievement::Get_Large_Event_Picture_File(int form) const {
  return Event_Picture_In_Form(Large_Event_Picture, form);
}

// From level 2 of at most 5, with requirements that hold for 3 and 4 but not 5, the answer is 4. A
// current level at or above the highest comes back unchanged, without a test.
int TAchievement::Raise_Level(const TEmpire* empire, const TRace* race, int current) {
  int level = current;
  while (level < Highest_Level &&
         Requirements.Evaluate_Availability(empire, race, nullptr, level + 1))
    ++level;
  return level;
}

void TAchievement::Read(TData_File_Loader& loader, int section) {
  std::string value;
  loader.Get_Field(section, 4, value);
  Name = Value_To_String(value);
  loader.Set_Record_Name(value);
  // From here on a missing field leaves the member at its default value.
  if (loader.Get_Field(section, 5, value)) Description = Value_To_String(value);
  if (loader.Get_Field(section, 6, value)) Picture_Number = Value_To_Word(value);
  if (loader.Get_Field(section, 8, value)) Event_Picture = Value_To_String(value);
  if (loader.Get_Field(section, 9, value)) Large_Event_Picture = Value_To_String(value);
  if (loader.Get_Field(section, 7, value)) Highest_Level = Value_To_Word(value);
  const TField_Callbacks callbacks = loader.Get_Field_Callbacks();
  Requirements.Read_From_Record(callbacks, true);
  Abilities.Read_From_Record(0, 0, true, callbacks);
}

TCultural_Achievement::TCultural_Achievement()
    : TAchievement(Ability_Owner::Cultural_Achievement, Formula_Slot::Cultural_Achievement) {}

void TCultural_Achieve_Data_File_Loader::Read_Record(int n) {
  TCultural_Achievement& achievement =
      Create_Table_Record(Cultural_Achievements, Cultural_Achievement_Count, n);
  // Read does not set the number, so it is stored here from the record's position.
  achievement.Number = static_cast<std::uint16_t>(n);
  achievement.Read(*this, Sec::Datafile_CulturalAchievements);
}

bool Load_Cultural_Achievements_File(const std::string& path, std::vector<std::string>* errors) {
  // Cleared before reading, so a load that fails does not leave the previous achievements in use.
  Free_Cultural_Achievements();
  return Run_Data_File_Loader<TCultural_Achieve_Data_File_Loader>(
      path, Sec::Datafile_CulturalAchievements, 1, errors);
}

bool Load_Cultural_Achievements() {
  return Load_Cultural_Achievements_File(
      Path_Settings ? Path_Settings->Get_Cultural_Achievements_File() : std::string());
}

void Free_Cultural_Achievements() {
  Clear_Table(Cultural_Achievements, Cultural_Achievement_Count);
}

TCultural_Achievement* Get_Cultural_Achievement(int number) {
  return Get_Table_Record(Cultural_Achievements, Cultural_Achievement_Count, number);
}
