// The text map's records and their loader: the system keys in reading order,
// the numbered keys of backgrounds, nebula names and objects, and the checks.
#include "utilities/mapwright/Map_Records.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "rules/Datafile_Base_Parser.h"
#include "rules/Datafile_Main_Strings.h"

// Turns the text of a map into the records in Map_Systems and gathers an error line for input it
// does not accept. Load_Map opens the file and Load_Map_Text finds where its lines start, then
// hands the text to the base loader, which comes back through Read_Record. From there the m_Read_
// helpers fetch their values through Get_Field, which moves m_current_line to the key being read,
// while m_Note_Error_Lines keeps m_error_lines in step with the base's error list. Keys, names and
// messages are found in the string table by entry number, so those numbers and the table must
// change together.
std::vector<std::unique_ptr<TMap_System>> Map_Systems;
std::int32_t Map_System_Count = 0;

namespace {

// Coordinates this far out are outside any sector grid the settings give.
constexpr std::int32_t Map_Coordinate_Limit = 1000;
// A background value of 255 is kept; 256 is reported and stored as 0.
constexpr std::uint16_t Map_Background_Value_Maximum = 255;

bool Map_Same_Text(const std::string& a, const std::string& b) {
  return Compare_Text_No_Case(a, b) == 0;
}

}  // namespace

const std::string& Map_Text(int entry) {
  return Main_Strings_Text(Sec::MapEditor, entry);
}

std::string Map_Numbered_Text(int entry, std::int32_t number) {
  return Replace_Placeholder(Map_Text(entry), Map_Number_Placeholder(), Int_To_Text(number));
}

// Three of these four marks are borrowed from other sections of the string table, so a change to
// one of those entries reaches the map texts too. Replace_Placeholder finds a mark only if the map
// text holds the same one.
const std::string& Map_Number_Placeholder() {
  return Main_Strings_Text(Sec::Datafile_CreationTypesSystem, 26);
}
const std::string& Map_Value_Placeholder() {
  return Map_Text(20);
}
const std::string& Map_File_Placeholder() {
  return Main_Strings_Text(Sec::DC_Dlg_Load_Save_Game, 21);
}
const std::string& Map_System_Placeholder() {
  return Main_Strings_Text(Sec::DC_Dlg_Communicate, 67);
}

// Destroys the records, so pointers and references into them end here. Read_Record only grows the
// vector and replaces one slot at a time, so without this call the records of an earlier, longer
// map stay in it past Map_System_Count.
void Free_Map_Records() {
  Map_Systems.clear();
  Map_System_Count = 0;
}

std::string Map_Line_Text(std::int32_t line, const std::string& text) {
  if (line <= 0) return text;
  // The number is filled in first and the message last, so a number placeholder that happens to
  // stand in the message is left as it is.
  return Replace_Placeholder(Map_Numbered_Text(72, line), Map_Value_Placeholder(), text);
}

void TMap_System_Data_File_Loader::Load_Map() {
  try {
    // Owns the characters that m_text points into, so it has to live until Load_Map_Text returns.
    const TData_File_Text text(Get_File_Name());
    Load_Map_Text(text.View());
  } catch (const EData_File_Read_Error&) {
    // The loader words the failure to read.
    m_error_lines.clear();
    // With both lines at 0 the failure to read is listed without a line number.
    m_record_line = m_current_line = 0;
    Load();
    m_Note_Error_Lines();
  }
}

void TMap_System_Data_File_Loader::Load_Map_Text(std::string_view text) {
  m_error_lines.clear();
  m_record_line = m_current_line = 0;
  m_text = text;
  // Offsets from the start of the text, in rising order as m_Line_Of's binary search needs.
  // "ab\ncd" gives {0, 3}; an empty text still has its one line.
  m_line_starts = {0};
  for (std::size_t at = m_text.find('\n'); at != std::string_view::npos;
       at = m_text.find('\n', at + 1))
    m_line_starts.push_back(at + 1);
  Load_Text(m_text);
  // The view must not outlast the caller's text. From here on m_Line_Of answers 0, but the last
  // errors still get their line, since m_current_line is kept.
  m_text = {};
  m_Note_Error_Lines();
}

std::vector<std::string> TMap_System_Data_File_Loader::Get_Numbered_Errors() {
  // Brings m_error_lines to the length of the error list, which the shared index below relies on.
  m_Note_Error_Lines();
  const std::vector<std::string>& errors = Get_Error_List();
  std::vector<std::string> numbered;
  numbered.reserve(errors.size());
  for (std::size_t i = 0; i < errors.size(); ++i)
    numbered.push_back(Map_Line_Text(m_error_lines[i], errors[i]));
  return numbered;
}

// Growing the list fills just the new places: with three errors, lines {4, 4} and a current line
// of 9 it becomes {4, 4, 9}. It therefore has to run before m_current_line changes, or errors
// already added would be given the line of the next key.
void TMap_System_Data_File_Loader::m_Note_Error_Lines() {
  m_error_lines.resize(Get_Error_List().size(), m_current_line);
}

// Works by address, so the view must point into m_text itself; a copy of the same characters gives
// 0. The count of line starts at or before the offset is the line number: with starts {0, 3},
// offset 2 gives 1 and offset 3 gives 2.
std::int32_t TMap_System_Data_File_Loader::m_Line_Of(std::string_view view) const {
  if (m_text.empty() || view.data() < m_text.data() || view.data() > m_text.data() + m_text.size())
    return 0;
  const auto offset = static_cast<std::size_t>(view.data() - m_text.data());
  return static_cast<std::int32_t>(
      std::upper_bound(m_line_starts.begin(), m_line_starts.end(), offset) - m_line_starts.begin());
}

bool TMap_System_Data_File_Loader::Get_Field(const std::string& key, std::string& value,
                                             bool report) {
  // Errors added since the last lookup belong to the previous key, so they are settled before the
  // line moves.
  m_Note_Error_Lines();
  const int position = Get_Key_List().Find(key);
  m_current_line = position >= 0 ? m_Line_Of(Get_Value_List()[static_cast<std::size_t>(position)])
                                 : m_record_line;
  // An error the base adds here is given the new line at the next m_Note_Error_Lines. The class
  // name is needed, as a plain Get_Field would call this method again.
  return TData_File_Loader::Get_Field(key, value, report);
}

bool TMap_System_Data_File_Loader::m_Error_Limit_Reached() const {
  return Get_Error_List().size() >= Map_Error_Limit;
}

// The typed readers below go through here, so a key they miss is reported and the errors that
// follow carry its line.
std::string TMap_System_Data_File_Loader::m_Text(const std::string& key) {
  std::string value;
  Get_Field(key, value, true);
  return value;
}
std::uint16_t TMap_System_Data_File_Loader::m_Word(const std::string& key) {
  return Value_To_Word(m_Text(key));
}
std::int32_t TMap_System_Data_File_Loader::m_Integer(const std::string& key) {
  return Value_To_Integer(m_Text(key));
}
float TMap_System_Data_File_Loader::m_Single(const std::string& key) {
  return Value_To_Single(m_Text(key));
}
bool TMap_System_Data_File_Loader::m_Boolean(const std::string& key) {
  return Value_To_Boolean(m_Text(key));
}

void TMap_System_Data_File_Loader::Read_Record(int record_number) {
  // Record numbers start at 1, so record 3 needs four slots and slot 0 stays null.
  if (static_cast<int>(Map_Systems.size()) < record_number + 1)
    Map_Systems.resize(static_cast<std::size_t>(record_number) + 1);
  auto& slot = Map_Systems[static_cast<std::size_t>(record_number)];
  slot = std::make_unique<TMap_System>();
  // Set before the error limit is tested, so a record left unread still counts and its slot holds
  // a blank system rather than null.
  Map_System_Count = record_number;
  TMap_System& system = *slot;
  // A map this broken is not compiled anyway: the records after the first
  // errors are left unread, so a small hostile file cannot make a huge report.
  if (m_Error_Limit_Reached()) return;

  m_Note_Error_Lines();
  const auto& keys = Get_Key_List().Entries_In_Order();
  // The first key in reading order stands for the record's first line, which Get_Field falls back
  // on for missing keys.
  m_record_line = m_current_line = keys.empty() ? 0 : m_Line_Of(keys.front().Key);
  // Until its name is read, a record's messages name it by its number.
  Set_Record_Name(std::string());
  system.Name = m_Text(Map_Text(16));
  Set_Record_Name(system.Name);
  system.Type_Text = m_Text(Map_Text(17));
  m_Read_Position(system);
  m_Read_System_Type(system);
  system.Second_Type_Text = m_Text(Map_Text(27));
  system.Type_Word = m_Word(Map_Text(28));
  m_Read_Backgrounds(system);
  system.Startable = m_Boolean(Map_Text(34));
  system.Start_System = m_Boolean(Map_Text(35));
  system.Real_1 = m_Single(Map_Text(36));
  system.Real_2 = m_Single(Map_Text(37));
  m_Read_Special_Group(system);
  m_Read_Abilities(system.Abilities, 0, 0);
  m_Read_Objects(system);
}

// A position out of range is reported but kept as read; the error line is what marks it. X may be
// 1 to 67 and Y 1 to 49, so an X of 68 adds the message and stays 68.
void TMap_System_Data_File_Loader::m_Read_Position(TMap_System& system) {
  system.Map_X = m_Word(Map_Text(18));
  if (system.Map_X < 1 || system.Map_X > Map_X_Maximum)
    Add_Error_Line(
        Replace_Placeholder(Map_Text(21), Map_Value_Placeholder(), Int_To_Text(Map_X_Maximum)));
  system.Map_Y = m_Word(Map_Text(19));
  if (system.Map_Y < 1 || system.Map_Y > Map_Y_Maximum)
    Add_Error_Line(
        Replace_Placeholder(Map_Text(22), Map_Value_Placeholder(), Int_To_Text(Map_Y_Maximum)));
}

void TMap_System_Data_File_Loader::m_Read_System_Type(TMap_System& system) {
  const std::string value = m_Text(Map_Text(23));
  // The type number is the entry number of the matching name, and 0 is left to mean that none
  // matched.
  for (int n = 1; n <= 3; ++n)
    if (Map_Same_Text(value, Main_Strings_Text(Sec::SolarSystemTypes, n)))
      system.System_Type = static_cast<std::uint8_t>(n);
  if (system.System_Type != 0) return;
  // Two error lines follow: the refused value, then the three accepted names joined by the
  // separator.
  Add_Invalid_Value_Error(value, Map_Text(24));
  const std::string& separator = Map_Text(26);
  const std::string names = Main_Strings_Text(Sec::SolarSystemTypes, 1) + separator + " " +
                            Main_Strings_Text(Sec::SolarSystemTypes, 2) + separator + " " +
                            Main_Strings_Text(Sec::SolarSystemTypes, 3);
  Add_Error_Line(Replace_Placeholder(Map_Text(25), Map_Value_Placeholder(), names));
}

// A count of 255 is returned; 256 gives two error lines and 0, so the callers' loops do not run.
// The cap also lets m_Read_Backgrounds narrow the result to 16 bits without loss.
std::int32_t TMap_System_Data_File_Loader::m_Read_Count(const std::string& key) {
  const std::string value = m_Text(key);
  const std::int32_t count = Value_To_Word(value);
  if (count <= Map_List_Cap) return count;
  Add_Invalid_Value_Error(value, key);
  Add_Error_Line(
      Replace_Placeholder(Map_Text(48), Map_Value_Placeholder(), Int_To_Text(Map_List_Cap)));
  return 0;
}

void TMap_System_Data_File_Loader::m_Read_Backgrounds(TMap_System& system) {
  system.Background_Count = static_cast<std::uint16_t>(m_Read_Count(Map_Text(29)));
  // One place more than the count, so that the file's numbers serve as indexes: three backgrounds
  // take four places, and no backgrounds still leave index 0.
  const std::size_t size = std::size_t{system.Background_Count} + 1;
  system.Background_A.assign(size, 0);
  system.Background_B.assign(size, 0);
  system.Background_C.assign(size, 0);
  system.Background_Text.assign(size, std::string());
  const auto read_value = [this](int entry, std::int32_t i) {
    const std::string key = Map_Numbered_Text(entry, i);
    const std::string value = m_Text(key);
    const std::uint16_t number = Value_To_Word(value);
    if (number <= Map_Background_Value_Maximum) return number;
    Add_Invalid_Value_Error(value, key);
    // Typed to match the other return, since a plain 0 would be an int and the lambda's return
    // type could not be deduced.
    return std::uint16_t{0};
  };
  for (std::int32_t i = 1; i <= system.Background_Count; ++i) {
    const auto n = static_cast<std::size_t>(i);
    system.Background_A[n] = read_value(30, i);
    system.Background_B[n] = read_value(31, i);
    system.Background_C[n] = read_value(32, i);
    system.Background_Text[n] = m_Text(Map_Numbered_Text(33, i));
  }
}

void TMap_System_Data_File_Loader::m_Read_Special_Group(TMap_System& system) {
  const std::int32_t count = m_Read_Count(Map_Text(38));
  for (std::int32_t i = 1; i <= count; ++i)
    system.Special_Texts.push_back(m_Text(Map_Numbered_Text(39, i)));
  // Without names the seven keys below are not looked up, so a map may leave them out without an
  // error. A count above the cap ends here as well.
  if (count == 0) return;
  system.Special_Int_1 = m_Integer(Map_Text(40));
  system.Special_Int_2 = m_Integer(Map_Text(41));
  system.Special_Real_1 = m_Single(Map_Text(42));
  system.Special_Real_2 = m_Single(Map_Text(43));
  system.Special_Real_3 = m_Single(Map_Text(44));
  system.Special_Real_4 = m_Single(Map_Text(45));
  system.Special_Text = m_Text(Map_Text(46));
}

// Object_Count keeps the count the map gives even if the error limit stops the loop. With a count
// of 5 and a stop after object 2, Objects[3] to Objects[5] stay null, so a reader of the list has
// to test each pointer.
void TMap_System_Data_File_Loader::m_Read_Objects(TMap_System& system) {
  system.Object_Count = m_Read_Count(Map_Text(47));
  system.Objects.clear();
  system.Objects.resize(static_cast<std::size_t>(system.Object_Count) + 1);
  for (std::int32_t i = 1; i <= system.Object_Count && !m_Error_Limit_Reached(); ++i) {
    auto object = std::make_unique<TMap_Space_Object>();
    object->Number = i;
    // Taken before the move; it stays valid because the object itself does not move, only its
    // ownership.
    TMap_Space_Object& read = *object;
    system.Objects[static_cast<std::size_t>(i)] = std::move(object);
    m_Read_Object(read);
  }
}

void TMap_System_Data_File_Loader::m_Read_Object(TMap_Space_Object& object) {
  const std::int32_t i = object.Number;
  const std::string kind_key = Map_Numbered_Text(49, i);
  std::string kind;
  // A missing kind is reported once, by Get_Field; the invalid value error is for a kind that is
  // present but matches no name.
  if (Get_Field(kind_key, kind, true)) {
    // Kind n is named by entry 49 + n, so a star is entry 50 and a warp point 54. Counting down
    // lets the lowest kind win if two entries hold the same text.
    for (int n = Map_Kind_Warp_Point; n >= Map_Kind_Star; --n)
      if (Map_Same_Text(kind, Map_Text(49 + n))) object.Kind = static_cast<std::uint8_t>(n);
    if (object.Kind == Map_Kind_None) Add_Invalid_Value_Error(kind, kind_key);
  }
  object.Location = m_Read_Location(Map_Numbered_Text(55, i), 56, i);
  object.Name = m_Text(Map_Numbered_Text(57, i));
  // Needs Kind, which chooses the keys to read; a kind of 0 reads none.
  m_Read_Kind_Values(object);
  const std::string type_key = Map_Numbered_Text(71, i);
  const std::string type = m_Text(type_key);
  // Numbers without a type are skipped, and the last type with a matching name is the one kept.
  for (int n = 1; n <= Stellar_Object_Type_Count; ++n)
    if (const TStellar_Object_Type* candidate = Get_Stellar_Object_Type(n))
      if (Map_Same_Text(type, candidate->Name)) object.Stellar_Type = n;
  if (object.Stellar_Type == 0) Add_Invalid_Value_Error(type, type_key);
  m_Read_Abilities(object.Abilities, 2, i);
}

void TMap_System_Data_File_Loader::m_Read_Abilities(TAbilities_Inherent& abilities, int mode,
                                                    std::int32_t number) {
  // The count key of the list, as the ability reader words it.
  const std::string& bare = Main_Strings_Text(Sec::Abilities_Inherent, mode == 0 ? 1 : 30);
  const std::string key =
      mode == 0 ? bare
                : Replace_Placeholder(bare, Main_Strings_Text(Sec::Abilities_Inherent, 22),
                                      Int_To_Text(number));
  std::string value;
  // Looks at the count before the ability reader acts on it. A missing key is not reported here,
  // but the lookup still moves the current line, so the errors below point at the count.
  if (Get_Field(key, value, false) && Value_To_Word(value) > Map_List_Cap) {
    Add_Invalid_Value_Error(value, key);
    Add_Error_Line(
        Replace_Placeholder(Map_Text(48), Map_Value_Placeholder(), Int_To_Text(Map_List_Cap)));
    return;
  }
  TField_Callbacks callbacks = Get_Field_Callbacks();
  // Sends the ability reader's lookups through this class's Get_Field; otherwise errors within the
  // list would be given the line of the count.
  callbacks.Get_Field = [this](const std::string& key, std::string& value, bool report) {
    return Get_Field(key, value, report);
  };
  abilities.Read_From_Record(mode, number, true, callbacks);
}

void TMap_System_Data_File_Loader::m_Read_Kind_Values(TMap_Space_Object& object) {
  const std::int32_t i = object.Number;
  switch (object.Kind) {
    case Map_Kind_Planet:
      object.Planet_Value_1 = m_Integer(Map_Numbered_Text(58, i));
      object.Planet_Value_2 = m_Integer(Map_Numbered_Text(59, i));
      object.Planet_Value_3 = m_Integer(Map_Numbered_Text(60, i));
      object.Planet_Real_1 = m_Single(Map_Numbered_Text(61, i));
      object.Planet_Real_2 = m_Single(Map_Numbered_Text(62, i));
      object.Planet_Real_3 = m_Single(Map_Numbered_Text(63, i));
      object.Planet_Real_4 = m_Single(Map_Numbered_Text(64, i));
      return;
    case Map_Kind_Asteroids:
      object.Asteroid_Value_1 = m_Integer(Map_Numbered_Text(65, i));
      object.Asteroid_Value_2 = m_Integer(Map_Numbered_Text(66, i));
      object.Asteroid_Value_3 = m_Integer(Map_Numbered_Text(67, i));
      return;
    case Map_Kind_Warp_Point:
      object.Destination_Name = m_Text(Map_Numbered_Text(68, i));
      // Must come straight after the name is read, as m_Read_Location moves m_current_line to the
      // location's key.
      object.Destination_Line = m_current_line;
      object.Destination_Location = m_Read_Location(Map_Numbered_Text(69, i), 70, i);
      return;
    default:
      return;
  }
}

std::int32_t TMap_System_Data_File_Loader::m_Read_Location(const std::string& key, int message,
                                                           std::int32_t number) {
  std::string value;
  // A missing key has had its error already, so the location message is not added to it.
  if (!Get_Field(key, value, true)) return 0;
  const std::string& separator = Map_Text(26);
  const std::int32_t p = Find_Text_Position(separator, value);
  bool inside = false;
  std::int32_t location = 0;
  // Positions count from 1, with 0 for no separator. With "," as separator, "3,-2" gives p = 2, so
  // x is the one character before it and y starts at index 2.
  if (p > 0) {
    // A coordinate that is not a whole number raises: the loader ends the file.
    const std::int32_t x = Text_To_Int(value.substr(0, static_cast<std::size_t>(p) - 1));
    const std::int32_t y =
        Text_To_Int(value.substr(static_cast<std::size_t>(p) - 1 + separator.size()));
    // Both limits are exclusive: 999 goes on to Make_Location and 1000 does not.
    if (x > -Map_Coordinate_Limit && x < Map_Coordinate_Limit && y > -Map_Coordinate_Limit &&
        y < Map_Coordinate_Limit) {
      location = TGame_Settings::Make_Location(x, y);
      // Without game settings there is no system area to test against, so the location is refused.
      inside = Game_Settings && Game_Settings->Is_Location_In_System_Area(location);
    }
  }
  if (inside) return location;
  Add_Error_Line(Map_Numbered_Text(message, number));
  return 0;
}
