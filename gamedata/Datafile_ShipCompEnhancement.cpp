/*
 * Reads the component enhancements into a 1-based table of owned records and answers questions
 * about a record, such as its checksum, its description and the vehicle types it allows. A load
 * empties the table, and the loader then creates a record, fills its plain fields and lets its
 * abilities and requirements read their own part of the same file record. Callers reach a record
 * by number and get null outside the loaded range.
 */
#include "gamedata/Datafile_ShipCompEnhancement.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Datafile_Record_Fields.h"
#include "rules/GeneralReports.h"

// Starts with the unused slot 0, the same shape Free_Component_Enhancements restores.
std::vector<std::unique_ptr<TComponent_Enhancement>> Component_Enhancements(1);
std::int32_t Component_Enhancement_Count = 0;

namespace {

std::string Enhancement_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Datafile_ShipCompEnhancement, entry)
                      : std::string();
}

}  // namespace

// Requirements is given a reference to this very object, so the object must keep its address.
// Copying is deleted, and the table holds pointers, so growing it moves no record.
TComponent_Enhancement::TComponent_Enhancement()
    : Requirements(TFormula_Object_Ref(this), Formula_Slot::Component_Enhancement) {}

// Adds in unsigned arithmetic, where overflow wraps; a signed sum could overflow with undefined
// behaviour. For example, a part of -1 counts as 4294967295, and adding 2 gives 1. A new field
// that should affect the checksum must be added here.
std::int32_t TComponent_Enhancement::Get_Checksum() const {
  std::uint32_t sum = static_cast<std::uint32_t>(Text_Checksum(Name));
  sum += static_cast<std::uint32_t>(Text_Checksum(First_Text));
  sum += static_cast<std::uint32_t>(Text_Checksum(Second_Text));
  sum += static_cast<std::uint32_t>(Picture_Number);
  sum += static_cast<std::uint32_t>(Text_Checksum(Short_Label));
  sum += static_cast<std::uint32_t>(Maximum_Level);
  sum += static_cast<std::uint32_t>(Text_Checksum(Vehicle_Types_Text));
  sum += static_cast<std::uint32_t>(Abilities.Get_Checksum());
  sum += static_cast<std::uint32_t>(Requirements.Get_Checksum());
  return static_cast<std::int32_t>(sum);
}

std::string TComponent_Enhancement::Get_Picture_File(int form) const {
  return Path_Settings ? Path_Settings->Get_Mount_Picture_File(Picture_Number, form)
                       : std::string();
}

std::string TComponent_Enhancement::Get_Large_Portrait_File(int form) const {
  return Path_Settings ? Path_Settings->Get_Mount_Portrait_File(Picture_Number, form)
                       : std::string();
}

// Appends to the list without clearing it. The answer counts the requirement lines plus the
// vehicle line, so 3 requirements give 4, whatever the list held before.
int TComponent_Enhancement::Get_Description_Lines(std::vector<std::string>& list) const {
  const int count = Requirements.Get_Descriptions(list);
  list.push_back(Enhancement_Text(9) + " " + Vehicle_Types_Text + ".");
  return count + 1;
}

// Both texts are put in lower case, so letter case does not matter. The match is by substring: a
// type named "Ship" is also found in a text that says "Warship".
bool TComponent_Enhancement::Allows_Vehicle_Type(std::uint8_t vehicle_type) const {
  return Find_Text_Position(Lower_Case_Text(Vehicle_Type_Name(vehicle_type)),
                            Lower_Case_Text(Vehicle_Types_Text)) > 0;
}

namespace {

// Every thread has its own key object, so loads on different threads do not share it.
thread_local TTable_Keys Enhancement_Keys =
    TTable_Keys::Of_Section(Sec::Datafile_ShipCompEnhancement);

}  // namespace

void TComponent_Enhancements_File_Loader::Read_Record(int n) {
  if (static_cast<int>(Component_Enhancements.size()) <= n)
    Component_Enhancements.resize(static_cast<std::size_t>(n) + 1);
  // The record is in the table and counted before its fields are read, so a record with faulty
  // fields still keeps its number.
  Component_Enhancements[n] = std::make_unique<TComponent_Enhancement>();
  Component_Enhancement_Count = n;
  TComponent_Enhancement& record = *Component_Enhancements[n];
  // One view is reused for all fields, so a value is copied into the record before the next field
  // is read.
  std::string_view value;
  auto field = [&](int entry) { return Get_Field(Enhancement_Keys.Get(entry), value, true); };
  if (field(2)) record.Name = value;
  // Has to follow the reading of the name, which is what it passes on.
  Set_Record_Name(record.Name);
  if (field(3)) record.First_Text = value;
  if (field(4)) record.Second_Text = value;
  if (field(5)) record.Picture_Number = Value_To_Word(std::string(value));
  if (field(6)) record.Short_Label = value;
  // A missing field leaves the default of 100, which differs from a written 0.
  if (field(7)) record.Maximum_Level = Value_To_Word(std::string(value));
  if (field(8)) record.Vehicle_Types_Text = value;
  TRecord_Fields fields(*this);
  record.Abilities.Read_From_Record(0, 0, true, fields);
  record.Requirements.Read_From_Record(fields, true);
}

bool Load_Component_Enhancements_File(const std::string& path, std::vector<std::string>* errors) {
  // Emptying first matters when the new file has fewer records: the surplus old ones would
  // otherwise stay in the vector.
  Free_Component_Enhancements();
  TComponent_Enhancements_File_Loader loader(path);
  loader.Load();
  // Copied on success too, so the caller's list is then emptied of earlier errors.
  if (errors) *errors = loader.Get_Error_List();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Enhancement_Text(1), path);
  return false;
}

bool Load_Component_Enhancements() {
  return Load_Component_Enhancements_File(
      Path_Settings ? Path_Settings->Get_Component_Enhancements_File() : std::string());
}

// Destroys the records, so pointers from Get_Component_Enhancement end here. The resize brings
// back slot 0.
void Free_Component_Enhancements() {
  Component_Enhancements.clear();
  Component_Enhancements.resize(1);
  Component_Enhancement_Count = 0;
}

TComponent_Enhancement* Get_Component_Enhancement(int n) {
  return n >= 1 && n <= Component_Enhancement_Count ? Component_Enhancements[n].get() : nullptr;
}
