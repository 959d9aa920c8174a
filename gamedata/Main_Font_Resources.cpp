#include "gamedata/Main_Font_Resources.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_MainFonts.h"
#include "platform/Game_Files.h"
#include "platform/Text_Encoding.h"

namespace {

// A registered font file. Its faces are read when someone first asks for
// faces, so that registering the table's files (at every reload of the data)
// opens none of them.
struct TFont_File {
  std::string Real_Path;
  bool Faces_Read = false;
  std::vector<TRegistered_Font_Face> Faces;
};

std::vector<TFont_File>& Files() {
  static std::vector<TFont_File> files;
  return files;
}

// Windows platform, Unicode BMP encoding, US English, family name.
constexpr FT_UShort Platform_Windows = 3;
constexpr FT_UShort Encoding_Unicode_BMP = 1;
constexpr FT_UShort Language_US_English = 0x409;
constexpr FT_UShort Name_Family = 1;

std::string Utf16_Be_To_Windows_1252(const FT_Byte* bytes, FT_UInt length) {
  std::string utf8;
  for (FT_UInt i = 0; i + 1 < length; i += 2) {
    const unsigned code = (static_cast<unsigned>(bytes[i]) << 8) | bytes[i + 1];
    if (code < 0x80) {
      utf8 += static_cast<char>(code);
    } else if (code < 0x800) {
      utf8 += static_cast<char>(0xC0 | (code >> 6));
      utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | (code >> 12));
      utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return Utf8_To_Windows_1252(utf8);
}

std::string Face_Name_Of(FT_Face face) {
  const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
  for (FT_UInt i = 0; i < count; ++i) {
    FT_SfntName name;
    if (FT_Get_Sfnt_Name(face, i, &name) != 0) continue;
    if (name.platform_id == Platform_Windows && name.encoding_id == Encoding_Unicode_BMP &&
        name.language_id == Language_US_English && name.name_id == Name_Family)
      return Utf16_Be_To_Windows_1252(name.string, name.string_len);
  }
  return face->family_name ? Utf8_To_Windows_1252(face->family_name) : std::string();
}

// The faces of one file; none when FreeType cannot read it. The file is read
// by the file layer, which refuses pipes, devices and oversized files.
std::vector<TRegistered_Font_Face> Read_Faces(const std::string& real_path) {
  std::vector<TRegistered_Font_Face> faces;
  std::string bytes;
  if (Game_Files::Read_Whole_File(real_path, bytes) != Game_Files::Read_Refusal::None) return faces;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return faces;
  FT_Long face_count = 1;
  for (FT_Long index = 0; index < face_count; ++index) {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), index, &face) != 0)
      break;
    face_count = face->num_faces;
    const std::string name = Face_Name_Of(face);
    if (!name.empty())
      faces.push_back({name, (face->style_flags & FT_STYLE_FLAG_BOLD) != 0,
                       (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0, real_path});
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return faces;
}

std::string Real_Font_Path(const std::string& path) {
  return Game_Files::Real_Path(path);
}

const std::vector<TRegistered_Font_Face>& Faces_Of(TFont_File& file) {
  if (!file.Faces_Read) {
    file.Faces = Read_Faces(file.Real_Path);
    file.Faces_Read = true;
  }
  return file.Faces;
}

// Every face registered now, in the order of registration.
std::vector<TRegistered_Font_Face> All_Faces() {
  std::vector<TRegistered_Font_Face> faces;
  for (TFont_File& file : Files()) {
    const std::vector<TRegistered_Font_Face>& more = Faces_Of(file);
    faces.insert(faces.end(), more.begin(), more.end());
  }
  return faces;
}

// Registers the file; the new entry of the registry, or null when the file
// is missing.
TFont_File* Add_File(const std::string& path) {
  if (!File_Exists(path)) return nullptr;
  Unregister_Font_File(path);
  Add_Font_Resource(path);
  Files().push_back(TFont_File{Real_Font_Path(path), false, {}});
  return &Files().back();
}

std::vector<std::string> Table_Font_Files() {
  std::vector<std::string> names;
  if (Main_Fonts) Main_Fonts->Get_Font_Files(names);
  return names;
}

}  // namespace

int32_t Register_Font_File(const std::string& path) {
  TFont_File* file = Add_File(path);
  return file ? static_cast<int32_t>(Faces_Of(*file).size()) : 0;
}

bool Unregister_Font_File(const std::string& path) {
  const std::string real = Real_Font_Path(path);
  bool removed = false;
  while (Remove_Font_Resource(path)) removed = true;
  std::erase_if(Files(), [&](const TFont_File& f) { return f.Real_Path == real; });
  return removed;
}

bool Fonts_Add_Font_Resources() {
  for (const std::string& name : Table_Font_Files()) {
    std::string path = Path_Settings->Get_Font_File(name);
    if (path.empty()) continue;
    Path_Settings->Resolve_Existing_File(path);
    // A file registered already (an earlier reload) keeps its place and
    // the faces read from it.
    const std::string real = Real_Font_Path(path);
    const bool registered = std::any_of(Files().begin(), Files().end(),
                                        [&](const TFont_File& f) { return f.Real_Path == real; });
    if (!registered) Add_File(path);
  }
  return true;
}

bool Fonts_Remove_Font_Resources() {
  for (const std::string& name : Table_Font_Files()) {
    const std::string path = Path_Settings->Get_Font_File(name);
    if (!path.empty()) Unregister_Font_File(path);
  }
  return true;
}

std::vector<TRegistered_Font_Face> Registered_Font_Faces() {
  return All_Faces();
}

std::string Find_Font_Face_File(const std::string& face_name, bool bold, bool italic) {
  const TRegistered_Font_Face* best = nullptr;
  int best_score = -1;
  for (TFont_File& file : Files()) {
    for (const TRegistered_Font_Face& f : Faces_Of(file)) {
      if (Compare_Text_No_Case(f.Face_Name, face_name) != 0) continue;
      const int score = (f.Bold == bold ? 2 : 0) + (f.Italic == italic ? 1 : 0);
      if (score > best_score) {
        best = &f;
        best_score = score;
      }
    }
  }
  return best ? best->File : std::string();
}
