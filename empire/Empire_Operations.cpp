// The operations of an empire that the rest of the game calls: names,
// password, colonisation, waypoints, avoided routes, notes, serial numbers,
// costs, the construction value, repair priorities and elimination.

#include <algorithm>
#include <fstream>

#include "core/GameStringUtilities.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Checks.h"
#include "empire/Empire_Password.h"
#include "empire/Race.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_GovernmentTypes.h"
#include "gamedata/Datafile_ShipExperienceLevels.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/GameOptions.h"

namespace {

// Upper limit that Add_Construction_Value clamps the running total to.
constexpr std::int32_t Largest_Construction_Value = 500000000;
// Highest counter that is still counted up, so the largest serial handed out is 2000000000, which
// fits a signed 32-bit number.
constexpr std::int32_t Largest_Unit_Serial = 1999999999;
// A repair priorities file longer than a stored list can hold is cut there.
constexpr std::size_t Most_Repair_Priorities = 65535;
// Rules switches that keep colonists to their race's own planet type and
// atmosphere.
constexpr int Rule_Own_Physical_Type = 12, Rule_Own_Atmosphere = 13;

// Gives empty text when the strings are not loaded, so callers need no test of their own.
std::string Text(int section, int entry) {
  return Main_Strings ? Main_Strings->Get_Text(section, entry) : std::string();
}

// Waypoints are numbered from 1; the callers index the array with the number straight after this
// check.
void Check_Waypoint(int n) {
  if (n < 1 || n > Waypoint_Count) throw EEmpire_Range_Error("Waypoint number out of range");
}

// The amounts times a percentage / 100, each cut toward zero.
TResource_Amounts Scaled(const TResource_Amounts& amounts, double percent) {
  TResource_Amounts result = amounts;
  Scale_Resource_Amounts(result, percent / 100);
  return result;
}

// The game settings' percentage of an object type (1..3) from a table.
template <class T>
double Percentage_Of_Type(int object_type, T first, T second, T third) {
  // There is no range test here, so the type must be 1..3; callers ask Is_Object_Type first.
  const T values[] = {first, second, third};
  return values[object_type - 1];
}

bool Is_Object_Type(int object_type) {
  return object_type >= 1 && object_type <= 3;
}

// Scaled by (modifier + the object type's percentage of three) / 100; zero
// for a type outside 1..3.
TResource_Amounts Returned(const TResource_Amounts& amounts, int object_type, std::int32_t modifier,
                           float first, float second, float third) {
  // The modifier is added to the percentage, not multiplied: 30 percent with a modifier of 10
  // returns 40 percent, so 250 gives back 100.
  if (!Is_Object_Type(object_type)) return {};
  return Scaled(amounts, modifier + Percentage_Of_Type(object_type, first, second, third));
}

// The non-empty trimmed lines of a text file; false when it cannot be read.
bool Read_Trimmed_Lines(const std::string& path, TStream_String_List& lines) {
  // An empty path counts as unreadable, which covers the case without path settings.
  if (path.empty() || !Game_Files::File_Exists(path)) return false;
  std::ifstream file(Game_Files::Real_Path(path), std::ios::binary);
  if (!file) return false;
  std::string line;
  while (std::getline(file, line) && lines.size() < Most_Repair_Priorities)
    if (std::string trimmed = Trim_Text(line); !trimmed.empty()) lines.push_back(trimmed);
  // Reaching the end of the file does not set the bad state, so a normal end counts as success,
  // and so does an empty file. A read error returns false but leaves the lines read so far in the
  // list.
  return !file.bad();
}

bool Has_Name(const TStream_String_List& list, const std::string& name) {
  // Upper and lower case are treated as equal, so names that differ in case alone count as one.
  return std::any_of(list.begin(), list.end(), [&](const std::string& listed) {
    return Compare_Text_No_Case(listed, name) == 0;
  });
}

}  // namespace

// ---- Names and identity ----

void TEmpire::Set_Empire_Name(const std::string& name, const std::string& type) {
  Empire_Name = name;
  Empire_Type = type;
}

void TEmpire::Set_Emperor_Name(const std::string& name, const std::string& title) {
  Emperor_Name = name;
  Emperor_Title = title;
}

void TEmpire::Set_Player_Name_And_Password(const std::string& player_name,
                                           const std::string& password) {
  Player_Name = player_name;
  // Just the hash is kept, not the text. Unlike Change_Password, this writes no entry to the event
  // log.
  m_password_hash = Hash_Password(password);
}

std::string TEmpire::Get_Empire_Full_Name() const {
  // Trimming drops the joining space when the name or the type is empty.
  return Trim_Text(Empire_Name + " " + Empire_Type);
}

std::string TEmpire::Get_Emperor_Full_Name() const {
  return Trim_Text(Emperor_Title + " " + Emperor_Name);
}

void TEmpire::Set_Government_Type(std::int32_t n) {
  // The number is stored in 16 bits; without the check, 70000 would be kept as 4464.
  if (n < 0 || n > 65535) throw EEmpire_Range_Error("Government type out of range");
  Government_Type = static_cast<std::uint16_t>(n);
}

std::string TEmpire::Get_Government_Name() const {
  // A stored number that is not in the game data gives an empty name, as Set_Government_Type
  // checks the range but not the data.
  const TGovernment_Type* government = Get_Government_Type(Government_Type);
  return government ? government->Name : std::string();
}

void TEmpire::Set_Simulated(bool flag, std::int32_t number) {
  Simulated = flag;
  Simulator_Number = number;
}

// ---- Password ----

bool TEmpire::Password_Matches(const std::string& text) const {
  // An empire without a password accepts empty text and nothing else.
  return Has_Password() ? Password_Matches_Hash(m_password_hash, text) : text.empty();
}

bool TEmpire::Accepts_Player_Password_Row(const std::string& row) const {
  // A computer-controlled empire accepts no row, whatever the row holds.
  if (Computer_Controlled) return false;
  if (Same_Password_Hash(row, m_password_hash)) return true;
  // The row may also hold the password as plain text. A row in hash form that did not match above
  // is refused, not tried as a password.
  return Has_Password() && !Is_Password_Hash(row) && Password_Matches_Hash(m_password_hash, row);
}

std::string TEmpire::Change_Password(const std::string& new_password) {
  // Empty text asks for a suggestion: a generated code is returned and the stored hash stays as it
  // was. After a real change the result is empty.
  if (new_password.empty()) return Generate_Password_Code();
  m_password_hash = Hash_Password(new_password);
  m_note_password_change();
  return {};
}

bool TEmpire::Reset_Password_Hash(const std::string& new_hash) {
  // Text that is not in hash form is refused before anything changes, since storing it would leave
  // a value that is not a password hash.
  if (!Is_Password_Hash(new_hash)) return false;
  m_password_hash = new_hash;
  m_note_password_change();
  return true;
}

void TEmpire::m_note_password_change() {
  // The entry goes to the empire's own log. Without loaded strings it is left out, but the
  // password change stands.
  if (Main_Strings)
    m_event_log.Add_Entry(Id, 0, 0, Main_Strings->Get_Log_Message_Title(3),
                          Main_Strings->Get_Log_Message_Text(3), 0, "", "", 1, Id, 22, 5, 2);
}

bool TEmpire::Change_Own_Password(const std::string& old_password,
                                  const std::string& new_password) {
  // Nothing is stored until all steps have succeeded, so each false return leaves the hash and the
  // waiting change as they were.
  if (new_password.empty() || !Password_Matches(old_password)) return false;
  TOwn_Password_Change change;
  change.Sent_Hash = m_password_hash;
  // The host still holds the hash of before the first change of the turn,
  // whose password the waiting proof carries.
  std::string proved = old_password;
  // On a second change in the same turn the first Sent_Hash is kept. Going from hash A to B and
  // then to C, the waiting change {A, B} is replaced by {A, C}, sealed with the password of A,
  // which is recovered from the old proof.
  if (const TOwn_Password_Change* waiting = Get_Own_Password_Change()) {
    change.Sent_Hash = waiting->Sent_Hash;
    if (!Open_Password_Proof(waiting->Sent_Hash, waiting->New_Hash, waiting->Proof, proved))
      return false;
  }
  change.New_Hash = Hash_Password(new_password);
  change.Proof = Seal_Password_Proof(change.Sent_Hash, change.New_Hash, proved);
  Forget_Password(proved);
  // The new hash applies locally at once, while the change record waits to be passed on. Here,
  // unlike in Change_Password, no log entry is made.
  m_password_hash = change.New_Hash;
  m_own_password_change = std::move(change);
  return true;
}

const TEmpire::TOwn_Password_Change* TEmpire::Get_Own_Password_Change() const {
  // An empty New_Hash marks that no change is waiting. The pointer leads to the member itself, so
  // its contents change with the next successful Change_Own_Password.
  return m_own_password_change.New_Hash.empty() ? nullptr : &m_own_password_change;
}

bool TEmpire::Take_Own_Password_Change(const std::string& new_hash, const std::string& proof) {
  // These refusals come before the proof is opened and leave the hash untouched.
  if (Computer_Controlled || !Is_Password_Hash(new_hash)) return false;
  std::string proved;
  // Opened with the hash held here, so it must be the Sent_Hash that the proof was sealed with.
  // The password it yields must also match that hash.
  const bool taken =
      Open_Password_Proof(m_password_hash, new_hash, proof, proved) && Password_Matches(proved);
  // Runs before the result is tested, so the recovered password is wiped on both outcomes.
  Forget_Password(proved);
  if (!taken) return false;
  m_password_hash = new_hash;
  m_note_password_change();
  return true;
}

// ---- Colonisation ----

void TEmpire::Set_Colonise_Flag(int physical_type) {
  // Types are numbered from 1 and kept at index type - 1. A number outside the list is ignored
  // without an error.
  if (physical_type >= 1 && physical_type <= static_cast<int>(Colonise_Flags.size()))
    Colonise_Flags[physical_type - 1] = 1;
}

bool TEmpire::Can_Live_On(int physical_type, int atmosphere) const {
  // Two conditions apply in turn: the empire must have the flag for this planet type, and then the
  // race rules must allow the type and atmosphere.
  if (physical_type < 1 || physical_type > static_cast<int>(Colonise_Flags.size()) ||
      Colonise_Flags[physical_type - 1] == 0)
    return false;
  return Race_Rules_Allow(physical_type, atmosphere);
}

bool TEmpire::Race_Rules_Allow(int physical_type, int atmosphere) const {
  const TRace* race = Get_Race();
  // Without a race or game options there is nothing to restrict, so the answer is yes.
  if (!race || !Game_Options) return true;
  if (Game_Options->Rule_Switch(Rule_Own_Physical_Type) && physical_type != race->Physical_Type)
    return false;
  // Each switch restricts on its own: with the atmosphere switch off any atmosphere passes, even
  // when the planet type is restricted.
  return !Game_Options->Rule_Switch(Rule_Own_Atmosphere) || atmosphere == race->Atmosphere;
}

// ---- Waypoints ----

void TEmpire::Set_Waypoint(int n, const std::string& name, std::int32_t system_id,
                           std::int32_t location) {
  // Throws on a bad number before the array is touched; Get_Waypoint does the same.
  Check_Waypoint(n);
  Waypoints[n] = {name, system_id, location};
}

const TWaypoint& TEmpire::Get_Waypoint(int n) const {
  Check_Waypoint(n);
  return Waypoints[n];
}

bool TEmpire::Has_Any_Waypoint() const {
  for (int n = 1; n <= Waypoint_Count; ++n)
    if (Is_Waypoint_Set(n)) return true;
  return false;
}

// ---- Avoided routes ----

void TEmpire::Add_Avoided_System(std::int32_t id) {
  // The test keeps an id from being listed twice.
  if (!Is_System_Avoided(id)) Avoided_Systems.Add(id);
}

void TEmpire::Add_Avoided_Warp_Point(std::int32_t system_id, std::int32_t warp_point_id) {
  // System and warp point are stored in two lists at the same position, so both are added together
  // or neither is.
  if (Is_Route_Avoided(system_id, warp_point_id)) return;
  Avoided_Warp_Systems.Add(system_id);
  Avoided_Warp_Points.Add(warp_point_id);
}

bool TEmpire::Remove_Avoided_Warp_Point(std::int32_t system_id, std::int32_t warp_point_id) {
  // Searches from the end and removes one match. Both lists must lose the same position, or the
  // pairs after it would be matched wrongly.
  for (int n = Get_Avoided_Warp_Point_Count(); n >= 1; --n)
    if (Get_Avoided_Warp_Point(n) == std::make_pair(system_id, warp_point_id)) {
      Avoided_Warp_Systems.Delete(n);
      Avoided_Warp_Points.Delete(n);
      return true;
    }
  return false;
}

bool TEmpire::Is_Route_Avoided(std::int32_t system_id, std::int32_t warp_point_id) const {
  for (int n = 1; n <= Get_Avoided_Warp_Point_Count(); ++n)
    if (Get_Avoided_Warp_Point(n) == std::make_pair(system_id, warp_point_id)) return true;
  return false;
}

int TEmpire::Get_Avoided_Warp_Point_Count() const {
  // A damaged file may hold lists of different lengths: only pairs count.
  return std::min(Avoided_Warp_Systems.Count(), Avoided_Warp_Points.Count());
}

std::pair<std::int32_t, std::int32_t> TEmpire::Get_Avoided_Warp_Point(int n) const {
  // Positions run from 1. A position without a full pair gives {0, 0} instead of an error.
  if (n < 1 || n > Get_Avoided_Warp_Point_Count()) return {0, 0};
  return {Avoided_Warp_Systems.Get_Item(n), Avoided_Warp_Points.Get_Item(n)};
}

void TEmpire::Copy_Avoided_Warp_Points(TLongintList& systems, TLongintList& warp_points) const {
  systems.Assign(Avoided_Warp_Systems);
  warp_points.Assign(Avoided_Warp_Points);
}

// ---- Notes and serial numbers ----

void TEmpire::Set_Note(std::int32_t key, const std::string& text) {
  bool found = false;
  // The loop does not stop at the first match, so if the list holds a key twice, both notes get
  // the new text.
  for (TEmpire_Note& note : Notes)
    if (note.Key == key) {
      note.Text = text;
      found = true;
    }
  if (!found) Notes.push_back({key, text});
}

std::string TEmpire::Get_Note(std::int32_t key) const {
  // Searched from the back, so the last of several notes with one key wins. An unknown key gives
  // empty text.
  const auto note = std::find_if(Notes.rbegin(), Notes.rend(),
                                 [key](const TEmpire_Note& n) { return n.Key == key; });
  return note == Notes.rend() ? std::string() : note->Text;
}

bool TEmpire::Has_Note(std::int32_t key) const {
  return std::any_of(Notes.begin(), Notes.end(), [key](const TEmpire_Note& note) {
    // Setting a note to empty text keeps its entry in the list, but it no longer counts as a note
    // here.
    return note.Key == key && !note.Text.empty();
  });
}

std::int32_t TEmpire::Next_Unit_Serial(int unit_type) {
  // A type that does not exist gets 0, which is never a real serial, since counting starts at 1.
  if (unit_type < 1 || unit_type > Unit_Type_Count()) return 0;
  // The counters grow on demand: a first request for type 5 on an empty list creates five counters
  // at 0 and returns 1.
  if (static_cast<int>(Unit_Serial_Counters.size()) < unit_type)
    Unit_Serial_Counters.resize(static_cast<std::size_t>(unit_type), 0);
  std::int32_t& counter = Unit_Serial_Counters[unit_type - 1];
  // A counter at 1999999999 still yields 2000000000; the call after that starts again at 1.
  if (counter > Largest_Unit_Serial) counter = 0;
  return ++counter;
}

// ---- Costs ----

TResource_Amounts TEmpire::Get_Maintenance_Cost(const TResource_Amounts& amounts, int object_type,
                                                std::int32_t modifier) const {
  if (!Maintenance_Enabled) return {};
  // Full cost is the fallback for a type outside 1..3 or when the game settings are not loaded.
  double percent = 100;
  if (Is_Object_Type(object_type) && Game_Settings)
    percent = Percentage_Of_Type(object_type, Game_Settings->Empire_Start_Value_1,
                                 Game_Settings->Empire_Start_Value_2,
                                 Game_Settings->Empire_Start_Value_3);
  // The floor of 0 keeps a negative percentage from turning a cost into income.
  TResource_Amounts result = Scaled(amounts, std::max(percent, 0.0));
  // Applied to the result, not added to the percentage as the returns do: 200 at 50 percent is
  // 100, and a modifier of -20 makes it 80. A modifier of -100 or lower makes it free. The amounts
  // are cut toward zero in both steps.
  if (modifier != 0) result = Scaled(result, std::max(modifier + 100.0, 0.0));
  return result;
}

TResource_Amounts TEmpire::Get_Scrap_Return(const TResource_Amounts& amounts, int object_type,
                                            std::int32_t modifier) const {
  // Without game settings nothing is returned, as the percentages are unknown.
  if (!Game_Settings) return {};
  const TGame_Settings& s = *Game_Settings;
  return Returned(amounts, object_type, modifier, s.Value_62, s.Value_63, s.Value_64);
}

TResource_Amounts TEmpire::Get_Alternate_Return(const TResource_Amounts& amounts, int object_type,
                                                std::int32_t modifier) const {
  if (!Game_Settings) return {};
  const TGame_Settings& s = *Game_Settings;
  // Works like Get_Scrap_Return but with its own three percentages.
  return Returned(amounts, object_type, modifier, s.Value_65, s.Value_66, s.Value_67);
}

TResource_Amounts TEmpire::Apply_Construction_Rate(const TResource_Amounts& amounts) const {
  // Without settings the amounts pass through unchanged, so the rate acts as 100 percent.
  return Game_Settings ? Scaled(amounts, Game_Settings->Value_85) : amounts;
}

double TEmpire::Get_Ship_Experience_Value(int event_kind, double amount) const {
  return Ship_Experience ? Ship_Experience->Get_Gain(Ship_Experience_Index, event_kind, amount) : 0;
}

std::array<double, 3> TEmpire::Get_Base_Production_Percentages() const {
  if (!Game_Settings) return {};
  return {Game_Settings->Value_90, Game_Settings->Value_91, Game_Settings->Value_92};
}

void TEmpire::Add_Construction_Value(std::int32_t amount) {
  // Added in 64 bits, because the sum of two 32-bit values can overflow before it is clamped. A
  // total of 499999000 plus 5000 ends at 500000000.
  const std::int64_t value = static_cast<std::int64_t>(Construction_Value) + amount;
  Construction_Value = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(value, INT32_MIN, Largest_Construction_Value));
}

// ---- Empire data, repair priorities, elimination ----

void TEmpire::Load_Empire_Data(const std::string& folder, const std::string& file) {
  if (!Path_Settings) return;
  const std::string path = Path_Settings->Get_Empire_Folder_File(folder + "\\" + file);
  // The conditions run in order and the copy comes last, so if the file is missing or does not
  // load, the empire keeps the data it had.
  if (!path.empty() && File_Exists(path) && Load_Datafile_Empire_Main(path) && Empire_Main_File)
    m_empire_data.Assign(*Empire_Main_File);
  // Runs after success and failure alike, so the shared loaded file does not outlive this call;
  // the empire works from its own copy.
  Free_Datafile_Empire_Main();
}

void TEmpire::Fill_Default_Repair_Priorities() {
  // Each of the three lists is emptied before it is filled, so a repeated call does not append to
  // the old ones.
  Repair_Priorities_1.clear();
  const std::string path = Path_Settings ? Path_Settings->Get_Repair_Priorities_File() : "";
  const bool read = Read_Trimmed_Lines(path, Repair_Priorities_1);
  Repair_Priorities_2.clear();
  // Design types may share a name, and each name is listed once, at its first position.
  for (int n = 1; n <= m_design_types.Get_Count(); ++n)
    if (!Has_Name(Repair_Priorities_2, m_design_types.Get_Name(n)))
      Repair_Priorities_2.push_back(m_design_types.Get_Name(n));
  Repair_Priorities_3.clear();
  const std::string facility_label = Text(Sec::DC_Dlg_Empire_Options, 126);
  // The third list holds labelled facility groups first and labelled unit types after them.
  // Facility numbers without data are skipped.
  for (int n = 1; n <= Facility_Count; ++n)
    if (const TFacility* facility = Get_Facility(n))
      Repair_Priorities_3.push_back(facility_label + " " + facility->f_group_str);
  const std::string unit_label = Text(Sec::DC_Dlg_Empire_Options, 127);
  for (int n = 1; Vehicle_Unit_Types && n <= Vehicle_Unit_Types->Count(); ++n)
    Repair_Priorities_3.push_back(unit_label + " " + Vehicle_Unit_Types->Get_Name(n));
  // Without path settings there is no data folder to read from.
  if (!read && Path_Settings)
    Host().Show_Message(Text(Sec::Empire, 2), Text(Sec::Empire, 3) + path + "\".");
}

bool TEmpire::Has_Nothing_Left() const {
  // A missing list counts as holding nothing, so with neither list loaded the empire has nothing
  // left.
  if (System_List && System_List->Has_Populated_Colony(Id)) return false;
  return !Space_Object_List || !Space_Object_List->Has_Order_Holder(Id);
}

void TEmpire::Eliminate() {
  Pending_Elimination = false;
  const std::string title = Main_Strings ? Main_Strings->Get_Log_Message_Title(2) : "";
  // The text's placeholder is itself a game text, entry 14; each occurrence, in any case, is
  // replaced by the empire's full name.
  const std::string text =
      Replace_Text(Main_Strings ? Main_Strings->Get_Log_Message_Text(2) : "", Text(Sec::Empire, 14),
                   Get_Empire_Full_Name(), Replace_All | Replace_Ignore_Case);
  for (int n = 1; n <= Number_Of_Players; ++n) {
    TEmpire* other = Empire_List ? Empire_List->Get_Empire(n) : nullptr;
    if (!other || other == this) continue;
    // Contact is tested before it is cut below; the other way round, nobody would be told. An
    // empire that is itself eliminated still gets the message, but its contact is left alone.
    if (other->Get_Political_Status().Has_Contact_With(Political_Target_Empire, Id))
      other->Get_Event_Log().Add_Entry(other->Id, 0, 0, title, text, 0, "", "",
                                       Political_Target_Empire, Id, 45, 3, 2);
    if (!other->Eliminated)
      other->Get_Political_Status().Set_No_Contact(Political_Target_Empire, Id);
  }
  // The objects are destroyed while the empire is not yet marked as eliminated; the flag is set as
  // the last step.
  if (Space_Object_List) Space_Object_List->Destroy_Player_Objects(Id);
  Eliminated = true;
}
