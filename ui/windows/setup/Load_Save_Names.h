// What the load and save windows share: the rule for a name the player
// types, the extension a name gets, and the listing of a folder's files with
// their dates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A file of a folder listing with its last modification (seconds since 1970).
struct TListed_File {
  std::string Name;
  std::int64_t Modified = 0;
};

// Whether a typed name may be joined to its folder: not blank, and holding
// no folder separator, no "..", no drive or stream mark and no control
// character, so that the file stays in that folder.
bool Is_Bare_File_Name(const std::string& name);
// The name with the extension added, unless its extension already is that
// one in any letter case.
std::string With_Extension(const std::string& name, const std::string& extension);
// The name without its last extension.
std::string Without_Extension(const std::string& name);
class TXDirectX;

// The height of the main font at which the widest of the texts fits the
// width (its own height when all fit), as Set_Text_Height takes it; 0
// without a display.
std::int32_t Fitted_Font_Height(TXDirectX* direct_x, int font,
                                const std::vector<std::string>& texts, std::int32_t width);
// The files of the folder whose names end in the extension (any letter
// case), sorted by name; at most 1000 folder entries are looked at.
std::vector<TListed_File> List_Folder_Files(const std::string& folder,
                                            const std::string& extension);
