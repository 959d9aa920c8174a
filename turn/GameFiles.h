#pragma once

// The game's files other than saved games: the compiled map (".map"), the
// game set-up (".gsu"), one empire with its race and designs (".emp"), the
// game options alone, and an empire's stratagems (".stg"). Each is a value
// stream that switches the cipher on, carries the version text and then its
// content, stored plain or compressed by the game settings' switch.
//
// Every operation answers false without touching the model when the file
// name is empty; a failed write or read is told to the player unless quiet.

#include <cstdint>
#include <functional>
#include <string>

class TEmpire;
class TRace;
class TReader;
class TWriter;

// The string-table entries (section GameSaveLoad) a kind of file tells its
// failures with: the title and text of a failed write and of a failed read.
struct TGame_File_Kind {
  int Write_Title, Write_Text, Read_Title, Read_Text;
};

// Writes the frame around the content and stores the file. False when the
// content writer answers false, a stream error is raised or the file layer
// fails; the old file is then left whole.
bool Write_Framed_Game_File(const std::string& file_name, const TGame_File_Kind& kind, bool quiet,
                            const std::function<bool(TWriter&)>& content);
// Reads the frame (Loaded_File_Version is the file's while the content is
// read) and the content. False when the file is missing or damaged, or the
// content reader answers false.
bool Read_Framed_Game_File(const std::string& file_name, const TGame_File_Kind& kind, bool quiet,
                           const std::function<bool(TReader&)>& content);

// The compiled map: the star systems and the space objects of the quadrant,
// without ships and unit groups. Loading empties the space objects first.
bool Save_Map(const std::string& file_name, bool quiet);
bool Load_Map(const std::string& file_name, bool quiet);
// The compiled map as the map compiler writes it: in the layout of version
// Compiled_Map_Version, under the lower-cased file name and always
// compressed, whatever the compress switch says. Load_Map tells a packed
// map from a plain one by its first bytes, so it reads both with the switch
// on or off.
inline constexpr char Compiled_Map_Version[] = "1.71";
bool Save_Map_File(const std::string& file_name, bool silent);

// The game options and, when there are star systems, the map. A set-up
// stored without systems leaves the map as it is. The options are taken
// only from a file that loads whole.
bool Save_Game_Setup(const std::string& file_name, bool quiet);
bool Load_Game_Setup(const std::string& file_name, bool quiet);

// The empire's definition without its progress (a copy with the game state
// cleared and no password), its race and, when asked, its designs. Written
// under the lower-cased file name. Loading reads into the given empire and
// race; with designs, the file's valid designs replace those of the owner.
bool Save_Empire_File(const TEmpire& empire, const TRace& race, const std::string& file_name,
                      bool include_designs, bool quiet);
bool Load_Empire_File(TEmpire& empire, TRace& race, const std::string& file_name,
                      std::uint16_t design_owner, bool include_designs, bool quiet);

// A stock empire folder's starting designs: an empire file of that empire
// with its designs, "<folder>_designs.emp" in the folder; empty for a folder
// name that is not a plain name.
std::string Get_Stock_Designs_File(const std::string& empire_folder);
// Adds the designs of an empire file to the owner's, each under a new id
// and dated today, keeping only those the owner can build now and whose
// name none of its designs has; a name another empire's design has takes
// the first free numeral. The file's empire and race are read past.
// False, with nothing added, when the file is missing or damaged.
bool Add_Empire_File_Designs(const std::string& file_name, std::uint16_t owner, bool quiet);

// The game options alone; they are taken only from a file that loads whole.
bool Save_Game_Options_File(const std::string& file_name, bool quiet);
bool Load_Game_Options_File(const std::string& file_name, bool quiet);

// An existing empire's stratagem list with its next id; loading replaces
// the list only with one that loads whole.
bool Save_Stratagems(int empire_number, const std::string& file_name, bool quiet);
bool Load_Stratagems(int empire_number, const std::string& file_name, bool quiet);
