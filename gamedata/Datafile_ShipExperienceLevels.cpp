/*
 * Loads the experience types and answers what they are asked for: the points an event is worth,
 * and the crew level that a number of points has reached. A load replaces the global table with an
 * empty one; the loader then builds one record per Read_Record call and appends it. Types, crew
 * levels and event kinds are all numbered from 1, and slot 0 of their arrays goes unused.
 * Checksums are summed upward, from crew level to type to table.
 */
#include "gamedata/Datafile_ShipExperienceLevels.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"

// Null until a load and again after Free_Ship_Experience. It owns all types and crew levels, so
// pointers got from its lookups end with the next load.
std::unique_ptr<TShip_Experience_Levels> Ship_Experience;

namespace {

std::string Experience_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Datafile_ShipExperienceLevels, entry)
                      : std::string();
}

// The keys of a crew level carry its number: for level 3 the text of entry 5, found inside the
// template, gives way to "3".
std::string Crew_Key(int template_entry, int level) {
  return Replace_Placeholder(Experience_Text(template_entry), Experience_Text(5),
                             Int_To_Text(level));
}

}  // namespace

std::int32_t TCrew_Level::Get_Checksum() const {
  // The sum is kept unsigned because it may overflow: unsigned addition wraps around, where signed
  // overflow would be undefined.
  std::uint32_t sum = static_cast<std::uint32_t>(Text_Checksum(Name));
  sum += static_cast<std::uint32_t>(Threshold);
  sum += static_cast<std::uint32_t>(Abilities.Get_Checksum());
  return static_cast<std::int32_t>(sum);
}

std::int32_t TShip_Experience_Level::Get_Checksum() const {
  std::uint32_t sum = static_cast<std::uint32_t>(Text_Checksum(Name));
  sum += static_cast<std::uint32_t>(Text_Checksum(Second_Text));
  for (int k = 1; k <= Experience_Event_Kind_Count; ++k)
    sum += static_cast<std::uint32_t>(Double_To_Thousandths(Gain_Factors[k]));
  // A level can be null here when the reading of the record broke off after the list was sized but
  // before that level was made.
  for (int n = 1; n <= Crew_Level_Count; ++n)
    if (Crew_Levels[n]) sum += static_cast<std::uint32_t>(Crew_Levels[n]->Get_Checksum());
  return static_cast<std::int32_t>(sum);
}

// Takes ownership. Slot 0 exists from the start, so the first record added gets number 1 and the
// number of the newest equals Count().
void TShip_Experience_Levels::Add_Level(std::unique_ptr<TShip_Experience_Level> record) {
  m_levels.push_back(std::move(record));
}

TShip_Experience_Level* TShip_Experience_Levels::Get_Level(int n) const {
  return n >= 1 && n <= Count() ? m_levels[n].get() : nullptr;
}

int TShip_Experience_Levels::Find_Level(const std::string& name) const {
  int found = 0;
  // There is no early exit, so a later match replaces an earlier one: a name held by types 2 and 5
  // gives 5.
  for (int n = 1; n <= Count(); ++n)
    if (Compare_Text_No_Case(m_levels[n]->Name, name) == 0) found = n;
  return found;
}

double TShip_Experience_Levels::Get_Gain(int n, int k, double amount) const {
  const TShip_Experience_Level* level = Get_Level(n);
  // The kind has to be checked here because the factor array is indexed directly. With a factor of
  // 1.5 an amount of 10 gives 15.
  if (!level || k < 1 || k > Experience_Event_Kind_Count) return 0;
  return amount * level->Gain_Factors[k];
}

TCrew_Level* TShip_Experience_Levels::m_Crew_Level(int n, double experience) const {
  const TShip_Experience_Level* level = Get_Level(n);
  if (!level) return nullptr;
  TCrew_Level* found = nullptr;
  // The whole ladder is walked, as the thresholds need not rise. With thresholds 0, 100 and 50, an
  // experience of 120 gives the third level, although the second asks for more.
  for (int i = 1; i <= level->Crew_Level_Count; ++i) {
    TCrew_Level* crew = level->Crew_Levels[i].get();
    if (crew && crew->Threshold <= experience) found = crew;
  }
  return found;
}

void TShip_Experience_Levels::Get_Crew_Level_Name(int n, double experience,
                                                  std::string& text) const {
  const TCrew_Level* crew = m_Crew_Level(n, experience);
  text = crew ? crew->Name : std::string();
}

// The abilities stay part of the crew level; the caller gets a pointer into the table and must not
// delete it.
TAbilities_Inherent* TShip_Experience_Levels::Get_Crew_Level_Abilities(int n,
                                                                       double experience) const {
  TCrew_Level* crew = m_Crew_Level(n, experience);
  return crew ? &crew->Abilities : nullptr;
}

std::int32_t TShip_Experience_Levels::Get_Checksum() const {
  std::uint32_t sum = 0;
  for (int n = 1; n <= Count(); ++n) sum += static_cast<std::uint32_t>(m_levels[n]->Get_Checksum());
  return static_cast<std::int32_t>(sum);
}

// The record number is not used: a type's number is its place in the list. A record that fails
// partway is still appended, so it keeps its place, and the exception then goes on to the caller.
void TShip_Experience_Levels_Data_File_Loader::Read_Record(int) {
  // The record joins the list however its reading ends.
  auto level = std::make_unique<TShip_Experience_Level>();
  try {
    m_Read_Into(*level);
  } catch (...) {
    m_levels.Add_Level(std::move(level));
    throw;
  }
  m_levels.Add_Level(std::move(level));
}

void TShip_Experience_Levels_Data_File_Loader::m_Read_Into(TShip_Experience_Level& level) {
  std::string value;
  if (Get_Field(Sec::Datafile_ShipExperienceLevels, 2, value)) level.Name = value;
  Set_Record_Name(level.Name);
  if (Get_Field(Sec::Datafile_ShipExperienceLevels, 3, value)) level.Second_Text = value;
  // The factor keys follow the crew templates 6 and 7, so kinds 1 to 13 use entries 8 to 20.
  for (int k = 1; k <= Experience_Event_Kind_Count; ++k)
    if (Get_Field(Sec::Datafile_ShipExperienceLevels, 7 + k, value))
      level.Gain_Factors[k] = Value_To_Real(value);
  if (Get_Field(Sec::Datafile_ShipExperienceLevels, 4, value))
    level.Crew_Level_Count =
        Value_To_Count(*this, value, Section_Text(Sec::Datafile_ShipExperienceLevels, 4));
  // One slot more than the count lets the index run from 1: three levels need four slots. This
  // must come before the loop, which assigns by index.
  level.Crew_Levels.resize(static_cast<std::size_t>(level.Crew_Level_Count) + 1);
  const TField_Callbacks callbacks = Get_Field_Callbacks();
  for (int i = 1; i <= level.Crew_Level_Count; ++i) {
    level.Crew_Levels[i] = std::make_unique<TCrew_Level>();
    TCrew_Level& crew = *level.Crew_Levels[i];
    if (Get_Field(Crew_Key(6, i), value, true)) crew.Name = value;
    if (Get_Field(Crew_Key(7, i), value, true)) crew.Threshold = Value_To_Integer(value);
    crew.Abilities.Read_From_Record(1, i, true, callbacks);
  }
}

// The old types are gone even if the new file has errors, and whatever could be read stays in
// place when the answer is false. The new table must exist before the loader, which keeps a
// reference to it.
bool Load_Ship_Experience_File(const std::string& path, std::vector<std::string>* errors) {
  Free_Ship_Experience();
  Ship_Experience = std::make_unique<TShip_Experience_Levels>();
  TShip_Experience_Levels_Data_File_Loader loader(path, *Ship_Experience);
  loader.Load();
  // The caller's list is overwritten in either case, so it ends up empty after a load without
  // errors.
  if (errors) *errors = loader.Get_Error_List();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Experience_Text(1), path);
  return false;
}

bool Load_Ship_Experience() {
  return Load_Ship_Experience_File(Path_Settings ? Path_Settings->Get_Ship_Experience_File()
                                                 : std::string());
}

void Free_Ship_Experience() {
  Ship_Experience.reset();
}
