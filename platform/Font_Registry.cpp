// The registered font files, their faces read on first use, and the choice
// of a face for a font name and style.
#include "platform/Font_Registry.h"

#include <algorithm>
#include <filesystem>

#include "platform/Game_Files.h"
#include "platform/Text_Encoding.h"

namespace {

// Keeps one process-wide list of font files and answers face lookups from it. Registering stores
// just the resolved path; the first lookup reads the faces of the listed files and keeps the
// result, even an empty one. A choice of face tries the wanted family, then the default family
// among the registered files, then the default file on disk. Changes to the list or to the default
// folder raise a counter.
struct TRegistered_Font_File {
  std::string Real_Path;
  bool Faces_Read = false;
  std::vector<std::shared_ptr<TFont_Face>> Faces;
};

struct TFont_Registry_State {
  std::shared_ptr<TFreetype_Library> Library = std::make_shared<TFreetype_Library>();
  std::vector<TRegistered_Font_File> Files;
  unsigned Generation = 0;
  std::string Default_Folder;
  bool Default_Read = false;
  std::shared_ptr<TFont_Face> Default_Face;
};

TFont_Registry_State& Font_Registry_State() {
  static TFont_Registry_State state;
  return state;
}

std::vector<std::shared_ptr<TFont_Face>> Read_Font_File_Faces(const std::string& real_path) {
  std::vector<std::shared_ptr<TFont_Face>> faces;
  auto bytes = std::make_shared<std::string>();
  if (Game_Files::Read_Whole_File(real_path, *bytes) != Game_Files::Read_Refusal::None)
    return faces;
  int count = 1;
  // The count starts at 1 so that face 0 is tried; each loaded face then tells how many the file
  // holds. With 3 faces the loop runs through 0, 1 and 2.
  for (int index = 0; index < count; ++index) {
    auto face = TFont_Face::Load(Font_Registry_State().Library, bytes, index);
    if (!face) break;
    count = face->Face_Count();
    // Lookups go by family name, so a face without one is left out.
    if (!face->Family().empty()) faces.push_back(std::move(face));
  }
  return faces;
}

const std::vector<std::shared_ptr<TFont_Face>>& Registered_File_Faces(TRegistered_Font_File& file) {
  if (!file.Faces_Read) {
    file.Faces = Read_Font_File_Faces(file.Real_Path);
    file.Faces_Read = true;
  }
  return file.Faces;
}

std::string Program_Fonts_Folder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // When the link can't be read, the folder is taken relative to the working directory.
  return error ? std::string("fonts") : (exe.parent_path() / "fonts").string();
}

std::shared_ptr<TFont_Face> Unregistered_Default_Face() {
  TFont_Registry_State& state = Font_Registry_State();
  if (!state.Default_Read) {
    // Set before the read, so that a missing default file is tried once and not at every lookup.
    state.Default_Read = true;
    const std::string folder =
        state.Default_Folder.empty() ? Program_Fonts_Folder() : state.Default_Folder;
    auto faces = Read_Font_File_Faces(
        (std::filesystem::path(folder) / Font_Registry::Default_Face_File).string());
    if (!faces.empty()) state.Default_Face = faces.front();
  }
  return state.Default_Face;
}

// The registered face of the family with the closest style and its file, or
// null.
std::pair<std::shared_ptr<TFont_Face>, const TRegistered_Font_File*> Best_Registered_Face(
    const std::string& name, bool bold, bool italic) {
  const std::string wanted = Fold_Case(name);
  std::pair<std::shared_ptr<TFont_Face>, const TRegistered_Font_File*> best{};
  // Below the lowest score, so that a face matching in family but in neither style flag (score 0)
  // is still chosen.
  int best_score = -1;
  for (TRegistered_Font_File& file : Font_Registry_State().Files) {
    for (const auto& face : Registered_File_Faces(file)) {
      if (Fold_Case(face->Family()) != wanted) continue;
      // Bold outweighs italic: for bold italic, a bold face scores 2 and an italic one 1.
      const int score = (face->Bold() == bold ? 2 : 0) + (face->Italic() == italic ? 1 : 0);
      // On equal scores the face registered first stays.
      if (score > best_score) {
        // The pointer leads into the Files vector, so it holds only until a file is added or
        // removed.
        best = {face, &file};
        best_score = score;
      }
    }
  }
  return best;
}

}  // namespace

namespace Font_Registry {

int Add_Font_Resource(const std::string& path) {
  if (path.empty() || !Game_Files::File_Exists(path)) return 0;
  TFont_Registry_State& state = Font_Registry_State();
  const std::string real = Game_Files::Real_Path(path);
  // Compared by resolved path, so two spellings that resolve to the same file register it once.
  const bool known =
      std::any_of(state.Files.begin(), state.Files.end(),
                  [&](const TRegistered_Font_File& f) { return f.Real_Path == real; });
  if (!known) {
    state.Files.push_back({real, false, {}});
    ++state.Generation;
  }
  return 1;
}

bool Remove_Font_Resource(const std::string& path) {
  if (path.empty()) return false;
  TFont_Registry_State& state = Font_Registry_State();
  const std::string real = Game_Files::Real_Path(path);
  const auto removed = std::erase_if(
      state.Files, [&](const TRegistered_Font_File& f) { return f.Real_Path == real; });
  if (removed > 0) ++state.Generation;
  return removed > 0;
}

std::vector<std::string> Registered_Files() {
  std::vector<std::string> files;
  for (const auto& f : Font_Registry_State().Files) files.push_back(f.Real_Path);
  return files;
}

unsigned Generation() {
  return Font_Registry_State().Generation;
}

void Set_Default_Font_Folder(const std::string& real_folder) {
  TFont_Registry_State& state = Font_Registry_State();
  // Setting the same folder again keeps the face already read and leaves the counter alone.
  if (state.Default_Folder == real_folder) return;
  state.Default_Folder = real_folder;
  state.Default_Read = false;
  state.Default_Face.reset();
  ++state.Generation;
}

TFace_Choice Choose_Face(const std::string& name, bool bold, bool italic) {
  TFace_Choice choice;
  choice.Face = Best_Registered_Face(name, bold, italic).first;
  if (!choice.Face) choice.Face = Best_Registered_Face(Default_Face_Name, bold, italic).first;
  if (!choice.Face) choice.Face = Unregistered_Default_Face();
  if (choice.Face) {
    // Synthesis fills in only what the face lacks: bold asked of a face already bold adds nothing.
    choice.Synthetic_Bold = bold && !choice.Face->Bold();
    choice.Synthetic_Italic = italic && !choice.Face->Italic();
  }
  return choice;
}

std::vector<TRegistered_Face> Registered_Faces() {
  std::vector<TRegistered_Face> faces;
  for (TRegistered_Font_File& file : Font_Registry_State().Files)
    for (const auto& face : Registered_File_Faces(file))
      faces.push_back({face->Family(), face->Bold(), face->Italic(), file.Real_Path});
  return faces;
}

std::string Find_Face_File(const std::string& name, bool bold, bool italic) {
  const auto best = Best_Registered_Face(name, bold, italic);
  // No fallback to the default face here, unlike Choose_Face.
  return best.second ? best.second->Real_Path : std::string();
}

}  // namespace Font_Registry
