// The map compiler's work: game types, game data, reading, building the
// systems and objects, writing the compiled map and the command-line run.
#include "utilities/mapwright/Map_Compiler.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Asteroids.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Star.h"
#include "galaxy/SpaceObject_Storm.h"
#include "galaxy/SpaceObject_WarpPoint.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ModDefinition.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_PlanetSize.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/GameFiles.h"

namespace {

// Turns a text map into a compiled map file: the text is read into the global map records, each
// record becomes a system with its space objects, and the file is written if no error line was
// gathered. The game tables, the system and object lists and the host are globals, so the order
// matters: select the game type, load the game data, compile, then free the data. The window and
// the command line share this path; Batch_Mode decides whether messages are added to the caller's
// list or go out through the callbacks.
constexpr int Game_Type_Listing_Maximum = 1000;
constexpr std::size_t Error_Rule_Length = 58;

bool Map_Same_Name(const std::string& a, const std::string& b) {
  return Compare_Text_No_Case(a, b) == 0;
}

std::string Map_With_File(int entry, const std::string& path) {
  return Replace_Placeholder(Map_Text(entry), Map_File_Placeholder(), path);
}

// Whether a file can be created in the folder: a probe of its own, made
// under a fresh name (never through a link), removed again.
bool Map_Folder_Is_Writable(const std::string& folder) {
  std::string probe = Game_Files::Real_Path(folder) + "/mapwright_probe_XXXXXX";
  // mkostemp writes the chosen name over the X's in place, so probe then names the file to remove.
  // It creates a new file and never opens an existing one.
  const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // The result is kept instead of returned, so the probe is removed even when closing fails.
  const bool closed = ::close(fd) == 0;
  return ::unlink(probe.c_str()) == 0 && closed;
}

// The texts one after another, each pair parted by the separator.
std::string Map_Joined(const std::vector<std::string>& texts, const std::string& separator) {
  std::string joined;
  // The separator goes before each text but the first: "a", "b" with ", " gives "a, b". An empty
  // list gives an empty string.
  for (std::size_t i = 0; i < texts.size(); ++i) joined += (i ? separator : "") + texts[i];
  return joined;
}

// The names of a list, parted as the system kinds' list parts them.
std::string Map_Joined(const std::vector<std::string>& names) {
  return Map_Joined(names, Map_Text(26) + " ");
}

// The text map's file name without its folder and without the text map
// extension (letter case ignored).
std::string Map_Base_Name(const std::string& map_path) {
  // Slashes become backslashes first, so host paths and game paths have their folder cut off in
  // the same way.
  std::string name = Extract_File_Name(Replace_Text(map_path, "/", "\\", Replace_All));
  const std::string& from = Map_Text(5);
  const std::string lower = Lower_Case_Text(name);
  // The size test keeps the subtraction from wrapping round on names shorter than the extension.
  // The comparison uses lower case but the name keeps its own: if the extension is ".txt",
  // "Ring.TXT" gives "Ring".
  if (!from.empty() && lower.size() >= from.size() &&
      lower.compare(lower.size() - from.size(), from.size(), Lower_Case_Text(from)) == 0)
    name.erase(name.size() - from.size());
  return name;
}

// A compiled map needs a name of its own: not empty, and not only dots.
bool Map_Base_Name_Is_Usable(const std::string& map_path) {
  // Nothing is found in an empty name or in "..", so both are refused; ".a" passes.
  return Map_Base_Name(map_path).find_first_not_of('.') != std::string::npos;
}

// During a command-line run the loaders' reports also go to the result file.
class TMap_Batch_Host : public THost {
 public:
  // The lines belong to the caller and must outlive the host; Run_Batch removes the host before
  // its list goes out of scope.
  explicit TMap_Batch_Host(TMap_Compiler::TLines& lines) : m_lines(lines) {}
  void Show_List(const std::string& title, const std::vector<std::string>& lines) override {
    THost::Show_List(title, lines);
    m_lines.push_back(title);
    m_lines.insert(m_lines.end(), lines.begin(), lines.end());
  }
  void Show_Message(const std::string& title, const std::string& text) override {
    THost::Show_Message(title, text);
    m_lines.push_back(title + ": " + text);
  }

 private:
  TMap_Compiler::TLines& m_lines;
};

}  // namespace

TMap_Compiler::TLines Map_Error_Report(const std::string& title, const std::string& path,
                                       const TMap_Compiler::TLines& lines) {
  // These four lines stand even when no lines are given; Compile_Map_File uses that to get the
  // heading alone.
  TMap_Compiler::TLines report = {title, std::string(Error_Rule_Length, '='),
                                  Map_With_File(14, path), std::string()};
  report.insert(report.end(), lines.begin(), lines.end());
  return report;
}

std::string Map_Program_Folder() {
  std::error_code error;
  // On Linux this link names the running program, whatever the current folder is. If it cannot be
  // read, the current folder stands in.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return ".\\";
  // "/opt/tools/mapwright" gives "/opt/tools\": host separators inside, but the closing backslash
  // that the compiler's constructor needs to append "..\..\".
  return program.parent_path().string() + "\\";
}

TMap_Compiler::TMap_Compiler(const std::string& program_folder) : m_program_folder(program_folder) {
  Game_Root_Folder = m_program_folder + "..\\..\\";
  Path_Settings = std::make_unique<TPath_Settings>();
  Main_Strings = std::make_unique<TDatafile_Main_Strings>();
  // If the strings fail to load, nothing is thrown: the game type list stays empty and the default
  // index stays -1.
  if (Load_Main_Strings()) {
    Clear_Map_Drawing();
    Build_Game_Type_List();
  }
}

TMap_Compiler::~TMap_Compiler() {
  // These are globals, not members, so one compiler's end takes them from any other; only one
  // should live at a time. Game data goes before the string table and path settings.
  Free_Game_Data();
  Main_Strings.reset();
  Path_Settings.reset();
}

void TMap_Compiler::m_Status(const std::string& text) {
  if (Show_Status) Show_Status(text);
}

void TMap_Compiler::Build_Game_Type_List() {
  // Names and folders are parallel lists: entry i of one belongs to entry i of the other, so they
  // must be filled and cleared together.
  m_game_type_names.clear();
  m_game_type_folders.clear();
  const std::string folder = Path_Settings->Get_Game_Types_Folder();
  for (const std::string& entry :
       Game_Files::List_Folder(folder, TPath_Settings::Get_All_Files_Mask(),
                               Game_Files::Entry_Kind::Folders, Game_Type_Listing_Maximum)) {
    const std::string name = Lower_Case_Text(entry);
    const std::string path = folder + name + "\\" + TPath_Settings::Get_Mod_Definition_File_Name();
    if (Load_Mod_Definition(path) && Mod_Definition) {
      m_game_type_names.push_back(Mod_Definition->Game_Type_Name);
      m_game_type_folders.push_back(name);
    }
    // Mod_Definition is one global reused for each folder. It is freed after a failed load too, so
    // no definition carries over to the next folder.
    Free_Mod_Definition();
  }
  // The combo list is a copy, because sorting m_game_type_names itself would break its pairing
  // with the folders.
  m_combo_names = m_game_type_names;
  std::sort(m_combo_names.begin(), m_combo_names.end());
  // unique removes neighbours only, hence the sort before it. The comparison is exact, so names
  // differing in letter case both stay.
  m_combo_names.erase(std::unique(m_combo_names.begin(), m_combo_names.end()), m_combo_names.end());
  // The first name is preselected unless the default game type is found: "Abyss", "Standard Game"
  // gives 1.
  m_default_index = m_combo_names.empty() ? -1 : 0;
  for (std::size_t i = 0; i < m_combo_names.size(); ++i)
    if (Map_Same_Name(m_combo_names[i], Default_Game_Type_Name))
      m_default_index = static_cast<int>(i);
}

bool TMap_Compiler::Select_Game_Type(const std::string& name, const std::string& chosen) {
  std::string wanted = name;
  // An explicit name comes first, then the choice in the window, then the default.
  if (wanted.empty()) wanted = chosen.empty() ? std::string(Default_Game_Type_Name) : chosen;
  std::string folder;
  // The search runs to the end, so when several folders share a display name the last one is
  // taken.
  for (std::size_t i = 0; i < m_game_type_names.size(); ++i)
    if (Map_Same_Name(m_game_type_names[i], wanted)) folder = m_game_type_folders[i];
  if (folder.empty()) {
    // Only an explicit name can fail. A chosen or default name without a folder leaves the path
    // settings untouched.
    if (name.empty()) return true;
    m_Status(Map_Joined(Unknown_Game_Type_Lines(name), " "));
    return false;
  }
  const std::string path = Path_Settings->Get_Game_Types_Folder() + folder + "\\" +
                           TPath_Settings::Get_Mod_Definition_File_Name();
  // The folders were listed earlier and the file may have gone since. That is reported, but the
  // answer stays true and the active game type does not change.
  if (!Game_Files::File_Exists(path)) {
    m_Status(Map_With_File(3, path));
    return true;
  }
  if (Load_Mod_Definition(path) && Mod_Definition)
    Path_Settings->Set_Game_Type(folder, Mod_Definition->Game_Type_Name,
                                 Mod_Definition->List_Base_Empires,
                                 Mod_Definition->Own_Inventory_Layouts);
  // The definition is loaded for the one call above and released right after it, so later steps
  // cannot count on Mod_Definition.
  Free_Mod_Definition();
  return true;
}

TMap_Compiler::TLines TMap_Compiler::Unknown_Game_Type_Lines(const std::string& name) const {
  // The root folder contains "..\..\" steps; normalising shortens a path such as
  // "/a/b/../../types" to "/types" for the message.
  const std::string folder =
      std::filesystem::path(Game_Files::Real_Path(Path_Settings->Get_Game_Types_Folder()))
          .lexically_normal()
          .string();
  // The text has two placeholders: the inner call fills in the name, the outer one the folder.
  TLines lines = {Replace_Placeholder(Map_With_File(74, name), Map_Value_Placeholder(), folder)};
  if (!m_combo_names.empty())
    lines.push_back(
        Replace_Placeholder(Map_Text(75), Map_Value_Placeholder(), Map_Joined(m_combo_names)));
  return lines;
}

bool TMap_Compiler::Load_Game_Data() {
  bool ok = Load_Formulas();
  if (ok) {
    // The settings object must exist before its loader runs.
    Game_Settings = std::make_unique<TGame_Settings>();
    ok = Load_Game_Settings();
  }
  // The first failure skips the remaining loaders. What was loaded before it stays, so callers run
  // Free_Game_Data after a failure too.
  ok = ok && Load_Planet_Physical_Types() && Load_Atmosphere_Types() && Load_Planet_Sizes() &&
       Load_Stellar_Object_Types();
  if (ok) {
    // Created only when every table has loaded; Compile_Map_File uses System_List without a test
    // and so needs a true answer from here.
    System_List = std::make_unique<TSystem_List>();
    Space_Object_List = std::make_unique<TSpace_Object_List>();
  }
  return ok;
}

void TMap_Compiler::Free_Game_Data() {
  // Must cope with data that is partly loaded or already freed: it runs after failed loads and
  // again from the destructor.
  Free_Map_Records();
  Free_Formulas();
  Free_Stellar_Object_Types();
  Free_Planet_Physical_Types();
  Free_Atmosphere_Types();
  Free_Planet_Sizes();
  Space_Object_List.reset();
  System_List.reset();
  Game_Settings.reset();
}

bool TMap_Compiler::Read_Map_File(const std::string& path, TLines& list) {
  // The records are global, so those of the map read before have to go first.
  Free_Map_Records();
  TMap_System_Data_File_Loader loader(path);
  loader.Load_Map();
  const TLines errors = loader.Get_Numbered_Errors();
  if (errors.empty()) return true;
  // A command-line run gets the complete report in its list; otherwise the errors go to
  // Show_Errors and the list stays as it was.
  if (Batch_Mode) {
    const TLines report = Map_Error_Report(Map_Text(4), path, errors);
    list.insert(list.end(), report.begin(), report.end());
  } else if (Show_Errors) {
    Show_Errors(errors, Map_Text(15), path);
  }
  return false;
}

bool TMap_Compiler::Compile_Map_File(const std::string& path, TLines& list) {
  if (!Map_Base_Name_Is_Usable(path)) {
    if (Batch_Mode)
      list.push_back(Map_With_File(76, path));
    else
      m_Status(Map_With_File(76, path));
    return false;
  }
  // The reader has already reported its errors, so nothing is added here.
  if (!Read_Map_File(path, list)) return false;
  // Must come before the loop, since Compile_System does nothing for a number that has no system.
  System_List->Create_Systems(Map_System_Count);
  for (std::int32_t i = 1; i <= Map_System_Count; ++i) {
    Compile_System(i, list);
    if (!Batch_Mode) {
      Refresh_Map_Drawing();
      if (Repaint) Repaint();
    }
  }
  // Any line counts as an error, so the caller must pass an empty list. All systems are compiled
  // before this test, which lets one run report every unknown warp destination.
  if (!list.empty()) {
    if (Batch_Mode) {
      const TLines report = Map_Error_Report(Map_Text(4), path, {});
      list.insert(list.begin(), report.begin(), report.end());
    } else if (Show_Errors) {
      Show_Errors(list, Map_Text(4), path);
    }
    return false;
  }
  const std::string output = Get_Output_Path(path);
  const bool written = Save_Map_File(output, true);
  const std::string shown = Game_Files::Real_Path(output);
  if (Batch_Mode)
    list.push_back(Map_With_File(written ? 10 : 9, shown));
  else
    m_Status(Map_With_File(written ? 8 : 7, shown));
  return written;
}

void TMap_Compiler::Compile_System(std::int32_t i, TLines& list) {
  TSystem* system = System_List ? System_List->Get_System(i) : nullptr;
  // Records are numbered from 1. A number outside the records, or one with an empty slot, leaves
  // its system as it was created.
  if (!system || i < 1 || i >= static_cast<std::int32_t>(Map_Systems.size()) ||
      !Map_Systems[static_cast<std::size_t>(i)])
    return;
  const TMap_System& record = *Map_Systems[static_cast<std::size_t>(i)];
  system->Set_Name(record.Name);
  system->Set_Type_Values(record.Type_Text, record.System_Type, record.Startable,
                          record.Second_Type_Text, record.Type_Word);
  system->Set_Map_Position(i, record.Map_X, record.Map_Y);
  if (record.Start_System) System_List->Add_Start_System(i);
  for (std::size_t j = 1; j <= record.Background_Count; ++j)
    system->Add_Stellar_Background(TStellar_Background_Rec{
        // Narrowed to a byte: values from 0 to 255 are kept unchanged.
        static_cast<std::uint8_t>(record.Background_A[j]),
        static_cast<std::uint8_t>(record.Background_B[j]),
        static_cast<std::uint8_t>(record.Background_C[j]), record.Background_Text[j]});
  system->Set_Warp_Distances(record.Real_1, record.Real_2);
  system->Set_Kind_3_Values(
      record.Special_Texts, record.Special_Int_1, record.Special_Int_2,
      {record.Special_Real_1, record.Special_Real_2, record.Special_Real_3, record.Special_Real_4},
      record.Special_Text);
  system->Get_Inherent_Abilities().Assign(record.Abilities);
  // Empty slots are skipped but still counted, so j remains the object's number in the record for
  // error messages.
  for (std::int32_t j = 1; j <= record.Object_Count; ++j)
    if (const auto& object = record.Objects[static_cast<std::size_t>(j)])
      Compile_Object(i, *object, list, j);
  // Comes last, when the system's values and its objects are all in place.
  system->Update();
}

namespace {

std::unique_ptr<TSpace_Object> Map_New_Object(std::uint8_t kind) {
  switch (kind) {
    case Map_Kind_Star:
      return std::make_unique<TStar>();
    case Map_Kind_Planet:
      return std::make_unique<TPlanet>();
    case Map_Kind_Asteroids:
      return std::make_unique<TAsteroids>();
    case Map_Kind_Storm:
      return std::make_unique<TStorm>();
    case Map_Kind_Warp_Point:
      return std::make_unique<TWarp_Point>();
    default:
      // Compile_Object leaves out records for which no object is made.
      return nullptr;
  }
}

// The number of the last map record of that name; 0 when none has it.
std::int32_t Map_Find_System(const std::string& name) {
  // Numbers start at 1, which leaves 0 free to mean that no system was found.
  std::int32_t found = 0;
  for (std::int32_t n = 1; n <= Map_System_Count; ++n)
    if (n < static_cast<std::int32_t>(Map_Systems.size()) && Map_Systems[std::size_t(n)] &&
        Map_Same_Name(Map_Systems[std::size_t(n)]->Name, name))
      found = n;
  return found;
}

}  // namespace

void TMap_Compiler::Compile_Object(std::int32_t i, const TMap_Space_Object& object, TLines& list,
                                   std::int32_t j) {
  std::unique_ptr<TSpace_Object> made = Map_New_Object(object.Kind);
  if (!made) return;
  made->Set_Location(i, object.Location, false);
  made->Set_Name(object.Name);
  made->Get_Inherent_Abilities().Assign(object.Abilities);
  const auto type = static_cast<std::uint16_t>(object.Stellar_Type);
  switch (object.Kind) {
    case Map_Kind_Star:
      made->Set_Star_Values(type, object.Name);
      break;
    case Map_Kind_Planet:
      // The last two values are cut towards zero, not rounded: 12.9 becomes 12 and -12.9 becomes
      // -12.
      made->Set_Planet_Values(type, object.Name, object.Planet_Value_1, object.Planet_Value_2,
                              object.Planet_Value_3, object.Planet_Real_1, object.Planet_Real_2,
                              static_cast<std::int32_t>(std::trunc(object.Planet_Real_3)),
                              static_cast<std::int32_t>(std::trunc(object.Planet_Real_4)));
      break;
    case Map_Kind_Asteroids:
      made->Set_Asteroid_Values(type, object.Name, object.Asteroid_Value_1, object.Asteroid_Value_2,
                                object.Asteroid_Value_3);
      break;
    case Map_Kind_Storm:
      made->Set_Storm_Type(type);
      break;
    case Map_Kind_Warp_Point: {
      // Looked up in the records, which are all read before the first system is compiled, so a
      // warp point in system 1 can lead to system 5.
      const std::int32_t destination = Map_Find_System(object.Destination_Name);
      if (destination == 0) {
        const TSystem* system = System_List->Get_System(i);
        std::string line = Replace_Placeholder(Map_Numbered_Text(11, j), Map_File_Placeholder(),
                                               object.Destination_Name);
        line = Replace_Placeholder(line, Map_System_Placeholder(),
                                   system ? system->Name : std::string());
        // The added line keeps the map from being written, but compiling goes on and the warp
        // point is still added below, without its destination.
        list.push_back(Map_Line_Text(object.Destination_Line, line));
      } else {
        made->Set_Warp_Point_Values(type, destination, object.Destination_Location);
      }
      break;
    }
    default:
      break;
  }
  Space_Object_List->Add_Object(*made, true, true);
}

std::string TMap_Compiler::m_Output_Folder() const {
  // Tested anew on each call, by creating and removing a file, so the answer follows changes to
  // the folder's permissions.
  if (Map_Folder_Is_Writable(m_program_folder)) return m_program_folder;
  const std::string folder = User_Data_Folder();
  // The fallback folder may not exist yet, and callers append a file name straight away.
  Game_Files::Create_Folder(folder);
  return folder;
}

// Only the file name is lowered; the folder keeps its letter case, which matters on Linux. If the
// texts are ".txt" and ".map", "Ring One.TXT" ends as "ring one.map".
std::string TMap_Compiler::Get_Output_Path(const std::string& map_path) const {
  // The map writer stores the file under its lower-cased name.
  return m_Output_Folder() + Lower_Case_Text(Map_Base_Name(map_path) + Map_Text(6));
}

std::string TMap_Compiler::Get_Result_Path() const {
  return m_Output_Folder() + Map_Text(13);
}

int TMap_Compiler::Run_Batch(const std::string& map_path, const std::string& game_type) {
  // Set before anything else, because reading and compiling check it to choose where their
  // messages go.
  Batch_Mode = true;
  TLines list;
  bool written = false;
  const bool known_type = Select_Game_Type(game_type, {});
  if (!known_type) {
    list = Unknown_Game_Type_Lines(game_type);
  } else if (Game_Files::File_Exists(map_path)) {
    TLines reports;
    // In place before loading, so that a failing loader's reports can be put under the heading
    // below; they enter the result only in that case.
    Install_Host(std::make_unique<TMap_Batch_Host>(reports));
    if (Load_Game_Data())
      written = Compile_Map_File(map_path, list);
    else
      list = Map_Error_Report(Map_Text(4), map_path, reports);
    Free_Game_Data();
    // The host refers to reports, which ends with this block, so it is removed here, after the
    // freeing above.
    Install_Host(nullptr);
  } else {
    list.push_back(Map_With_File(12, map_path));
  }
  std::string text;
  for (const std::string& line : list) text += line + '\n';
  // The result file is written on each path, including an unknown game type and a map file that
  // does not exist.
  const std::string result_path = Game_Files::Real_Path(Get_Result_Path());
  const bool reported = Game_Files::Write_File_Replacing(result_path, text);
  if (!written || !reported) {
    // The first line of an error report is its title; the full list is in the result file. The
    // test matters because front() on an empty list is undefined.
    if (!list.empty()) std::fprintf(stderr, "%s\n", list.front().c_str());
    std::fprintf(stderr, "%s\n", Map_With_File(reported ? 73 : 77, result_path).c_str());
  }
  // An unknown game type keeps its own exit code even if the result file could not be written.
  // Otherwise 0 requires both the map and the result file.
  if (!known_type) return Map_Exit_Unknown_Game_Type;
  return written && reported ? Map_Exit_Written : Map_Exit_Not_Compiled;
}

void TMap_Compiler::Clear_Map_Drawing() {
  m_drawn.clear();
}

void TMap_Compiler::Refresh_Map_Drawing() {
  // Cleared before the test, so that without a system list the drawing is empty and not left over
  // from an earlier map.
  m_drawn.clear();
  if (!System_List) return;
  const int count = System_List->Get_Count();
  // One entry more than there are systems, as index 0 is unused: 3 systems make 4 entries, and
  // Get_Drawn_System_Count gives 3 again.
  m_drawn.assign(static_cast<std::size_t>(count) + 1, TDrawn_System{});
  for (int i = 1; i <= count; ++i) {
    const TSystem* system = System_List->Get_System(i);
    // The entry of a missing system keeps its zeros, so it has no links.
    if (!system) continue;
    TDrawn_System& drawn = m_drawn[static_cast<std::size_t>(i)];
    drawn.X = system->Map_X;
    drawn.Y = system->Map_Y;
    drawn.Link_Count = system->Get_Warp_Link_Count();
    // Link_Count keeps the true number while Links holds at most 20: with 25 links, 20 are stored.
    // Readers must apply the same limit, as pnt_mapPaint does.
    for (int n = 1; n <= std::min(drawn.Link_Count, Drawn_Link_Maximum); ++n)
      drawn.Links[static_cast<std::size_t>(n)] = system->Get_Warp_Link_Destination(n);
  }
}
