// The font files registered for the canvas (the stand-in for the system's
// font resources): every face a registered file holds is selectable by its
// family name, with its bold and italic style.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Glyph_Cache.h"

namespace Font_Registry {

// Registers a font file (a game path; "\" and any letter case). Its faces
// are read when a face is first looked up. 1 when the file exists (a file
// registered already stays registered once), 0 otherwise.
int Add_Font_Resource(const std::string& path);
// Removes the file's registration; true when it was registered.
bool Remove_Font_Resource(const std::string& path);
// The registered files (real paths), in the order they were added.
std::vector<std::string> Registered_Files();
// Counts every change of the registrations, so that holders of a chosen face
// know to choose again.
unsigned Generation();

// The folder (a real path) holding the default face's file when that face is
// not registered; the "fonts" folder beside the program unless set.
void Set_Default_Font_Folder(const std::string& real_folder);
inline constexpr const char* Default_Face_Name = "DejaVu Sans";
inline constexpr const char* Default_Face_File = "DejaVuSans.ttf";

// The face for a font: a registered face of that family name (letter case
// ignored) with the closest style (both flags, then bold, then any), else
// the default face. A bold or italic asked for that the face lacks is made
// by FreeType (emboldening, slanting). Face is null only when not even the
// default face can be read.
struct TFace_Choice {
  std::shared_ptr<TFont_Face> Face;
  bool Synthetic_Bold = false;
  bool Synthetic_Italic = false;
};
TFace_Choice Choose_Face(const std::string& name, bool bold, bool italic);

// One face of a registered file.
struct TRegistered_Face {
  std::string Face_Name;  // its family name (Windows-1252)
  bool Bold = false;
  bool Italic = false;
  std::string File;  // real path on disk
};
// Every face registered now, in the order of registration.
std::vector<TRegistered_Face> Registered_Faces();
// The file of the registered face of that name (letter case ignored) whose
// style fits best, as Choose_Face picks it; empty when none has that name.
std::string Find_Face_File(const std::string& name, bool bold, bool italic);

}  // namespace Font_Registry
