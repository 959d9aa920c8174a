// The main fonts table's font files registered with the font registry, and
// the faces they add.
#include "gamedata/Main_Font_Resources.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_MainFonts.h"
#include "platform/Font_Registry.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Base_Loader.h"

namespace {

std::vector<std::string> Table_Font_Files() {
  std::vector<std::string> names;
  // Without a main fonts table the list is empty, and adding and removing then do nothing and
  // answer true.
  if (Main_Fonts) Main_Fonts->Get_Font_Files(names);
  return names;
}

}  // namespace

int32_t Register_Font_File(const std::string& path) {
  if (!Add_Font_Resource(path)) return 0;
  // Registered faces are compared by their real path, so the game path is resolved before
  // counting. The count takes in every face now registered for the file: one that holds three
  // faces gives 3, also when it was registered before.
  const std::string real = Game_Files::Real_Path(path);
  const auto faces = Font_Registry::Registered_Faces();
  return static_cast<int32_t>(
      std::count_if(faces.begin(), faces.end(), [&](const auto& f) { return f.File == real; }));
}

bool Unregister_Font_File(const std::string& path) {
  return Remove_Font_Resource(path);
}

bool Fonts_Add_Font_Resources() {
  bool added = true;
  for (const std::string& name : Table_Font_Files()) {
    std::string path = Path_Settings->Get_Font_File(name);
    if (path.empty()) continue;
    // A file registered already (an earlier reload) keeps its place and the
    // faces read from it.
    if (Path_Settings->Resolve_Existing_File(path) && Add_Font_Resource(path) != 0) continue;
    Note_Missing_Data_File(path);
    // A missing file does not end the loop; the files after it are still registered.
    added = false;
  }
  return added;
}

bool Fonts_Remove_Font_Resources() {
  for (const std::string& name : Table_Font_Files()) {
    std::string path = Path_Settings->Get_Font_File(name);
    if (path.empty()) continue;
    // Removed under the path as built and again after Resolve_Existing_File, which may change it,
    // since adding registers the resolved path. A removal that finds nothing does not affect the
    // result.
    Remove_Font_Resource(path);
    Path_Settings->Resolve_Existing_File(path);
    Remove_Font_Resource(path);
  }
  return true;
}

std::vector<TRegistered_Font_Face> Registered_Font_Faces() {
  return Font_Registry::Registered_Faces();
}

std::string Find_Font_Face_File(const std::string& face_name, bool bold, bool italic) {
  return Font_Registry::Find_Face_File(face_name, bold, italic);
}
