#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Font_Registry.h"

// The font files of the main fonts, registered with the font registry the
// canvas draws from. A registered file adds each face it holds under its
// family name, with its bold and italic style, so that a font asked for by
// face name finds its file.

// Registers every distinct file of the main fonts table from the fonts
// folder (the game type's folder first). True also for an empty table; false
// when a file (or the whole folder) is missing, the first such file noted as
// the data-file failure.
bool Fonts_Add_Font_Resources();
// Removes the registrations of the table's files. Always true.
bool Fonts_Remove_Font_Resources();

// Registers one font file (a game path); the number of faces added, 0 when
// the file is missing or holds no face FreeType can read.
int32_t Register_Font_File(const std::string& path);
// Removes the faces of one font file; true when it was registered.
bool Unregister_Font_File(const std::string& path);

using TRegistered_Font_Face = Font_Registry::TRegistered_Face;

// Every face registered now, in the order of registration.
std::vector<TRegistered_Font_Face> Registered_Font_Faces();
// The file of the registered face of that name (letter case ignored) whose
// style fits best: the same bold and italic first, then the same bold, then
// any. Empty when no face of that name is registered.
std::string Find_Font_Face_File(const std::string& face_name, bool bold, bool italic);
