/*
 * Keeps the file names that make up an empire: flags, race portraits, ship set, AI scripts and
 * tables, and design names. Entries are stored as short relative texts, and the getters turn them
 * into bare, full or relative names on request through In_Form. A record is filled either from a
 * text file, which puts it into the global Empire_Main_File, or from a saved stream.
 * Take_Ship_Set_From_File uses that same global as a work area and leaves it empty.
 * Check_Empire_Files repairs a record whose flag or ship set files are not on disk.
 */
#include "gamedata/Datafile_Empire_Main.h"

#include <functional>
#include <utility>

#include "core/Global.h"
#include "core/Path_Settings.h"
#include "core/Value_Streams.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_Minister_Style.h"
#include "gamedata/Datafile_Record_Table.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "platform/Game_Files.h"
#include "script/AI_Setup.h"

std::unique_ptr<TDatafile_Empire_Main> Empire_Main_File;

namespace {

const std::string Folder_Separator = "\\";
const std::string First_Version_With_Ship_Set_Name = "1.14";

// A stored entry we may join to a folder: empty, the "no file" mark "\" or
// a plain relative name.
bool Is_Acceptable_Entry(const std::string& entry) {
  return entry.empty() || entry == Folder_Separator || Game_Files::Is_Safe_Relative_Path(entry);
}

// Turns a stored entry into the form asked for. The stored_form argument only matters for
// File_Name_None: true gives the entry back unchanged, false gives an empty text. The full_path
// callbacks use Path_Settings without testing it, so they may be called only behind the tests
// here; without Path_Settings the full and relative forms are empty.
std::string In_Form(const std::string& entry, int form, bool stored_form,
                    const std::function<std::string(const std::string&)>& full_path) {
  switch (form) {
    case File_Name_Bare:
      return Extract_File_Name(entry);
    case File_Name_Full:
      return Path_Settings ? full_path(entry) : std::string();
    case File_Name_None:
      return stored_form ? entry : std::string();
    case File_Name_Relative:
      return Path_Settings ? Path_Settings->Make_Relative_Path(full_path(entry)) : std::string();
    default:
      return {};
  }
}

std::string In_Empires_Folder(const std::string& entry) {
  return Path_Settings->Get_Empire_Folder_File(entry);
}

// The bare name up to its first "_"; empty without one.
std::string Prefix_Of(const std::string& entry) {
  // The folder is cut off first, so an underscore in it does not count: "My_Race\Abc_Flag.bmp"
  // gives "Abc". Only the first underscore of the name matters, so "Red_Star_Flag.bmp" gives
  // "Red".
  const std::string name = Extract_File_Name(entry);
  const std::size_t underscore = name.find('_');
  return underscore == std::string::npos ? std::string() : name.substr(0, underscore);
}

// The folder part of an entry with every "\" removed.
std::string Folder_Name_Of(const std::string& entry) {
  // For "Abc\Abc_Set.x" the last separator is at 3, the part kept is "Abc\" and the result "Abc".
  // Nested folders run together: "One\Two\a.x" gives "OneTwo".
  const std::size_t last = entry.rfind('\\');
  if (last == std::string::npos) return {};
  return TPath_Settings::Remove_Folder_Separators(entry.substr(0, last + 1));
}

// Fields 6 to 27 in their saved order.
template <class TRecord>
auto Text_Fields(TRecord& e) {
  using TText = decltype(&e.Flag_File);
  // Saving and loading share this list, and its order is the stream layout: moving, adding or
  // removing an entry makes existing saves load texts into the wrong fields. For a const record
  // the pointers are to const strings, so one template serves both directions.
  return std::vector<TText>{&e.Flag_File,
                            &e.Flag_Texture,
                            &e.Ship_Flag_Texture,
                            &e.Fleet_Flag_Texture,
                            &e.Race_Portrait,
                            &e.Race_Large_Portrait,
                            &e.Race_Small_Portraits,
                            &e.Ship_Set_Folder_Name,
                            &e.Ship_Set_Texture,
                            &e.Ship_Set_Extra_File,
                            &e.Unit_Texture,
                            &e.Ship_Set_Picture,
                            &e.Main_Script,
                            &e.Setup_Script,
                            &e.AI_General_File,
                            &e.AI_Ministers_File,
                            &e.AI_Speech_File,
                            &e.AI_Strategies_File,
                            &e.AI_Warp_Transit_Types_File,
                            &e.Inventory_Layout_File,
                            &e.XFile_Class_File,
                            &e.Design_Names_File};
}

bool All_Exist(const std::vector<std::string>& paths) {
  // An empty path counts as a missing file, which is also what the getters give for the full form
  // without Path_Settings.
  for (const std::string& path : paths)
    if (path.empty() || !File_Exists(path)) return false;
  return true;
}

}  // namespace

void TDatafile_Empire_Main::Clear() {
  *this = TDatafile_Empire_Main();
}

void TDatafile_Empire_Main::Assign(const TDatafile_Empire_Main& source) {
  if (this != &source) *this = source;
}

// The order must match Load_From_Stream value for value. The ship set name is always written,
// while loading expects it only from version 1.14 on.
bool TDatafile_Empire_Main::Save_To_Stream(TWriter& writer) const {
  Stream_Write_Boolean(writer, Computer_Choice);
  Stream_Write_Boolean(writer, Ship_Style);
  Stream_Write_Boolean(writer, Second_Kind_Computer_Choice);
  Stream_Write_Text(writer, Ship_Set_Name);
  Stream_Write_Boolean(writer, Flag_In_Flag_Folder);
  for (const std::string* text : Text_Fields(*this)) Stream_Write_Text(writer, *text);
  Stream_Write_Boolean(writer, Design_Names_In_Folder);
  return true;
}

bool TDatafile_Empire_Main::Load_From_Stream(TReader& reader) {
  Clear();
  Computer_Choice = Stream_Read_Boolean(reader);
  Ship_Style = Stream_Read_Boolean(reader);
  Second_Kind_Computer_Choice = Stream_Read_Boolean(reader);
  // Older saves hold no ship set name; reading one anyway would shift every value after it.
  const bool has_ship_set_name = Loaded_File_Version >= First_Version_With_Ship_Set_Name;
  if (has_ship_set_name) Ship_Set_Name = Stream_Read_Text(reader);
  Flag_In_Flag_Folder = Stream_Read_Boolean(reader);
  for (std::string* text : Text_Fields(*this)) {
    *text = Stream_Read_Text(reader);
    // A refused entry is emptied instead of ending the load, so the stream stays in step. If it
    // was one of the AI files, the defaults applied below fill it again.
    if (text != &Ship_Set_Folder_Name && !Is_Acceptable_Entry(*text)) text->clear();
  }
  Design_Names_In_Folder = Stream_Read_Boolean(reader);
  // Must come after the loop, which is where the folder name that stands in for the missing name
  // is read.
  if (!has_ship_set_name) Ship_Set_Name = Ship_Set_Folder_Name;
  Apply_Default_AI_Files();
  return true;
}

std::string TDatafile_Empire_Main::m_Empire_Entry(const std::string& entry, int form) const {
  return In_Form(entry, form, true, In_Empires_Folder);
}

// Flag entries share one base folder, chosen by Flag_In_Flag_Folder, so the four flag fields have
// to be set together with that switch. Unlike m_Empire_Entry, File_Name_None gives an empty text
// here.
std::string TDatafile_Empire_Main::m_Flag_Entry(const std::string& entry, int form) const {
  return In_Form(entry, form, false, [this](const std::string& e) {
    return Flag_In_Flag_Folder ? Path_Settings->Get_Flag_Picture(e) : In_Empires_Folder(e);
  });
}

std::string TDatafile_Empire_Main::Get_Flag_File(int form) const {
  return m_Flag_Entry(Flag_File, form);
}
std::string TDatafile_Empire_Main::Get_Flag_Texture_File(int form) const {
  return m_Flag_Entry(Flag_Texture, form);
}
std::string TDatafile_Empire_Main::Get_Ship_Flag_Texture_File(int form) const {
  return m_Flag_Entry(Ship_Flag_Texture, form);
}
std::string TDatafile_Empire_Main::Get_Fleet_Flag_Texture_File(int form) const {
  return m_Flag_Entry(Fleet_Flag_Texture, form);
}
std::string TDatafile_Empire_Main::Get_Race_Portrait_File(int form) const {
  return m_Empire_Entry(Race_Portrait, form);
}
std::string TDatafile_Empire_Main::Get_Race_Large_Portrait_File(int form) const {
  return m_Empire_Entry(Race_Large_Portrait, form);
}
std::string TDatafile_Empire_Main::Get_Ship_Set_Texture_File(int form) const {
  return m_Empire_Entry(Ship_Set_Texture, form);
}
std::string TDatafile_Empire_Main::Get_Ship_Set_Extra_File(int form) const {
  return m_Empire_Entry(Ship_Set_Extra_File, form);
}
std::string TDatafile_Empire_Main::Get_Unit_Texture_File(int form) const {
  return m_Empire_Entry(Unit_Texture, form);
}
std::string TDatafile_Empire_Main::Get_Ship_Set_Picture_File(int form) const {
  return m_Empire_Entry(Ship_Set_Picture, form);
}
std::string TDatafile_Empire_Main::Get_Main_Script_File(int form) const {
  return m_Empire_Entry(Main_Script, form);
}
std::string TDatafile_Empire_Main::Get_Setup_Script_File(int form) const {
  return m_Empire_Entry(Setup_Script, form);
}
std::string TDatafile_Empire_Main::Get_AI_General_File(int form) const {
  return m_Empire_Entry(AI_General_File, form);
}
std::string TDatafile_Empire_Main::Get_AI_Ministers_File(int form) const {
  return m_Empire_Entry(AI_Ministers_File, form);
}
std::string TDatafile_Empire_Main::Get_AI_Speech_File(int form) const {
  return m_Empire_Entry(AI_Speech_File, form);
}
std::string TDatafile_Empire_Main::Get_AI_Strategies_File(int form) const {
  return m_Empire_Entry(AI_Strategies_File, form);
}
std::string TDatafile_Empire_Main::Get_Inventory_Layout_File(int form) const {
  return m_Empire_Entry(Inventory_Layout_File, form);
}
std::string TDatafile_Empire_Main::Get_XFile_Class_File(int form) const {
  return m_Empire_Entry(XFile_Class_File, form);
}
std::string TDatafile_Empire_Main::Get_Design_Names_File(int form) const {
  // Design_Names_In_Folder picks the base folder in the same way as the flag switch does for
  // flags, and File_Name_None gives an empty text.
  return In_Form(Design_Names_File, form, false, [this](const std::string& e) {
    return Design_Names_In_Folder ? Path_Settings->Get_Design_Names_File(e) : In_Empires_Folder(e);
  });
}

std::string TDatafile_Empire_Main::Get_Race_Prefix() const {
  return Prefix_Of(Race_Portrait);
}
std::string TDatafile_Empire_Main::Get_Flag_Prefix() const {
  return Prefix_Of(Flag_File);
}

void TDatafile_Empire_Main::Set_Flag_Files(const std::string& folder, bool in_flag_folder,
                                           const std::string& file_name) {
  Flag_In_Flag_Folder = in_flag_folder;
  std::string stem;
  // In the flag folder the textures share the part of the file name before the flag set suffix,
  // found without regard to letter case. If the suffix were "_x.bmp", "Abc_X.bmp" would be cut at
  // 3 and give the stem "Abc".
  if (in_flag_folder) {
    const std::size_t found =
        Lower_Case_Text(file_name).find(Lower_Case_Text(TPath_Settings::Get_Flag_Set_Suffix()));
    if (found == std::string::npos) return;
    Flag_File = file_name;
    stem = file_name.substr(0, found);
  } else {
    // In an empire folder the textures are named after the folder, whatever file_name is: folder
    // "Abc" gives the stem "Abc\Abc".
    Flag_File = folder + Folder_Separator + file_name;
    stem = folder + Folder_Separator + folder;
  }
  Flag_Texture = stem + TPath_Settings::Get_Flag_Texture_Suffix();
  Ship_Flag_Texture = stem + TPath_Settings::Get_Flag_Texture_Ship_Suffix();
  Fleet_Flag_Texture = stem + TPath_Settings::Get_Flag_Texture_Fleet_Suffix();
}

void TDatafile_Empire_Main::Set_Race_Portraits(const std::string& folder,
                                               const std::string& file_name) {
  // Only the main portrait uses file_name. With folder "Abc" and file "P.bmp" it becomes
  // "Abc\P.bmp", while the small and large portraits are "Abc\Abc" plus their suffixes.
  const std::string stem = folder + Folder_Separator + folder;
  Race_Portrait = folder + Folder_Separator + file_name;
  Race_Small_Portraits = stem + TPath_Settings::Get_Race_Small_Portraits_Suffix();
  Race_Large_Portrait = stem + TPath_Settings::Get_Race_Large_Portrait_Suffix();
}

void TDatafile_Empire_Main::Set_Design_Names_File(const std::string& folder,
                                                  bool in_design_names_folder,
                                                  const std::string& file_name) {
  // The switch and the form of the entry belong together: a bare name for the design names folder,
  // otherwise a name with its empire folder in front.
  Design_Names_In_Folder = in_design_names_folder;
  Design_Names_File = in_design_names_folder ? file_name : folder + Folder_Separator + file_name;
}

// Use this instead of assigning Ship_Set_Texture directly, since it keeps the folder name in step.
// An entry without "\" leaves the folder name empty.
void TDatafile_Empire_Main::Set_Ship_Set_Texture(const std::string& entry) {
  Ship_Set_Texture = entry;
  Ship_Set_Folder_Name = Folder_Name_Of(entry);
}

// Loads the other empire's file into Empire_Main_File, copies the ship set fields and frees the
// global again, also when loading failed. Whatever record was there before is lost, so this must
// not be called on the object that Empire_Main_File owns. When no record is loaded, the fields
// here keep their values.
void TDatafile_Empire_Main::Take_Ship_Set_From_File(const std::string& path) {
  if (Load_Datafile_Empire_Main(path) && Empire_Main_File) {
    const TDatafile_Empire_Main& source = *Empire_Main_File;
    Set_Ship_Set_Texture(source.Ship_Set_Texture);
    Ship_Set_Extra_File = source.Ship_Set_Extra_File;
    Unit_Texture = source.Unit_Texture;
    Ship_Set_Picture = source.Ship_Set_Picture;
    Inventory_Layout_File = source.Inventory_Layout_File;
    XFile_Class_File = source.XFile_Class_File;
    Ship_Set_Name = source.Ship_Set_Name;
  }
  Free_Datafile_Empire_Main();
}

void TDatafile_Empire_Main::Take_AI_Files_From_Minister_Style(const std::string& path) {
  if (Load_Minister_Style(path) && Minister_Style_File) {
    const auto files = Minister_Style_File->Get_Files();
    // Paired with Get_Files by position, so both must keep the same order and Get_Files may give
    // at most these seven names.
    std::string* fields[] = {
        &Main_Script,    &Setup_Script,       &AI_General_File,           &AI_Ministers_File,
        &AI_Speech_File, &AI_Strategies_File, &AI_Warp_Transit_Types_File};
    for (std::size_t i = 0; i < files.size(); ++i) *fields[i] = files[i];
  }
  Free_Minister_Style();
}

// Treats an empty entry and the "no file" mark alike, so afterwards each of the seven AI fields
// names a file. Loading from a stream runs this; Read_Record does not, so a record read from text
// can still hold empty AI entries.
void TDatafile_Empire_Main::Apply_Default_AI_Files() {
  const std::pair<std::string*, const char*> defaults[] = {
      {&Main_Script, "Default\\Default_Main_Script.csf"},
      {&Setup_Script, "Default\\Default_Setup_Script.csf"},
      {&AI_General_File, "Default\\Default_AI_General.txt"},
      {&AI_Ministers_File, "Default\\Default_AI_Ministers.txt"},
      {&AI_Speech_File, "Default\\Default_AI_Speech.txt"},
      {&AI_Strategies_File, "Default\\Default_AI_Strategies.txt"},
      {&AI_Warp_Transit_Types_File, "Default\\Default_AI_WarpTransitTypes.txt"}};
  for (const auto& [field, text] : defaults)
    if (field->empty() || *field == Folder_Separator) *field = text;
}

void TDatafile_Empire_Main::Check_Empire_Files(int empire_number) {
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(empire_number) : nullptr;
  std::string folder;
  // Chooses a folder only when one is first needed and keeps it, so replaced flags and a replaced
  // ship set come from the same empire. Without an empire the folder stays empty and nothing is
  // replaced.
  const auto choose_folder = [&] {
    if (folder.empty() && empire)
      Choose_AI_Empire_Folder(empire_number, false, empire->Minor_Empire, true, folder);
  };
  // One missing file is enough to replace all four, which keeps the flag and its textures a
  // matching set.
  if (!All_Exist({Get_Flag_File(File_Name_Full), Get_Flag_Texture_File(File_Name_Full),
                  Get_Ship_Flag_Texture_File(File_Name_Full),
                  Get_Fleet_Flag_Texture_File(File_Name_Full)})) {
    choose_folder();
    if (!folder.empty()) {
      Set_Flag_Files(folder, false, folder + TPath_Settings::Get_Flag_Set_Suffix());
      // The empire pointer cannot be null here, because choose_folder fills the folder only when
      // there is an empire.
      Choose_Random_Flag(*empire, Tutorial_Mode);
    }
  }
  // The extra file is not tested, but it is replaced along with the rest of the ship set when one
  // of these five is missing.
  if (All_Exist({Get_Ship_Set_Texture_File(File_Name_Full), Get_Unit_Texture_File(File_Name_Full),
                 Get_Ship_Set_Picture_File(File_Name_Full),
                 Get_Inventory_Layout_File(File_Name_Full), Get_XFile_Class_File(File_Name_Full)}))
    return;
  choose_folder();
  if (folder.empty() || !Path_Settings) return;
  Take_Ship_Set_From_File(Path_Settings->Get_Empire_AI_Main_File(folder));
}

// ---- Loading ----

bool TDatafile_Empire_Main_Data_File_Loader::m_Boolean(int section, int entry) {
  std::string value;
  Get_Field(section, entry, value);
  return Value_To_Boolean(value);
}

std::string TDatafile_Empire_Main_Data_File_Loader::m_Entry(int entry) {
  std::string value;
  Get_Field(Sec::Datafile_Empire_Main, entry, value);
  // An entry that cannot be accepted is reported and read as empty, and the rest of the record is
  // still read.
  if (Is_Acceptable_Entry(value)) return Value_To_String(value);
  Add_Invalid_Value_Error(value, Section_Text(Sec::Datafile_Empire_Main, entry));
  return {};
}

void TDatafile_Empire_Main_Data_File_Loader::Read_Record(int) {
  // Each record starts a new object, so if a file holds several, the last one read is the one that
  // remains.
  Empire_Main_File = std::make_unique<TDatafile_Empire_Main>();
  TDatafile_Empire_Main& e = *Empire_Main_File;
  e.Computer_Choice = m_Boolean(Sec::Datafile_Empire_Main, 2);
  e.Ship_Style = m_Boolean(Sec::Datafile_Empire_Main, 3);
  e.Second_Kind_Computer_Choice = m_Boolean(Sec::Datafile_Empire_Main, 4);
  std::string value;
  // The label of this field comes from the AI_Datafile_General section, not from the section used
  // for the other fields. The name also serves as the record's name.
  Get_Field(Sec::AI_Datafile_General, 4, value);
  e.Ship_Set_Name = Value_To_String(value);
  Set_Record_Name(value);
  e.Flag_File = m_Entry(5);
  e.Flag_Texture = m_Entry(23);
  e.Ship_Flag_Texture = m_Entry(24);
  e.Fleet_Flag_Texture = m_Entry(25);
  e.Race_Small_Portraits = m_Entry(7);
  e.Race_Portrait = m_Entry(8);
  e.Race_Large_Portrait = m_Entry(9);
  // Goes through the setter so that the ship set folder name, which has no field of its own in the
  // text file, is derived from the texture entry.
  e.Set_Ship_Set_Texture(m_Entry(10));
  e.Ship_Set_Extra_File = m_Entry(11);
  e.Unit_Texture = m_Entry(12);
  e.Ship_Set_Picture = m_Entry(13);
  e.Main_Script = m_Entry(14);
  e.Setup_Script = m_Entry(15);
  e.AI_General_File = m_Entry(16);
  e.AI_Ministers_File = m_Entry(17);
  e.AI_Speech_File = m_Entry(18);
  e.AI_Strategies_File = m_Entry(19);
  e.AI_Warp_Transit_Types_File = m_Entry(20);
  e.Inventory_Layout_File = m_Entry(21);
  e.XFile_Class_File = m_Entry(22);
  // Makes Get_Design_Names_File look for the entry read next in the empires folder, not in the
  // design names folder.
  e.Design_Names_In_Folder = false;
  e.Design_Names_File = m_Entry(26);
}

bool Load_Datafile_Empire_Main(const std::string& path, std::vector<std::string>* errors) {
  // Freed before loading, so a failed load cannot leave the previous empire's record behind as if
  // it were the new one.
  Free_Datafile_Empire_Main();
  return Run_Data_File_Loader<TDatafile_Empire_Main_Data_File_Loader>(
      path, Sec::Datafile_Empire_Main, 1, errors);
}

void Free_Datafile_Empire_Main() {
  Empire_Main_File.reset();
}
