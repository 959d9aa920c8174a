// Writing a whole file so that it is either its old self or wholly new.
#pragma once

#include <string>
#include <string_view>

namespace Game_Files {

// Writes the bytes to a new file beside the game path's file and renames it
// over that file once it is complete and on disk. Whatever stood there (a
// file, or a symbolic link, which is replaced and never followed) is left as
// it was when writing fails, and the new file is removed. False when the
// file could not be written.
bool Write_File_Replacing(const std::string& game_path, std::string_view bytes);

}  // namespace Game_Files
