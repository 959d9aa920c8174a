// The compiled map, game set-up, empire, game-options and stratagem files
// over the common frame of cipher, version text and compress switch.
#include "turn/GameFiles.h"

#include <memory>

#include "core/GameStringUtilities.h"
#include "core/Game_File_Version.h"
#include "core/Game_File_Version_Write.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "core/Saved_File_Layer.h"
#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_StratagemList.h"
#include "empire/Race.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_GameSettings.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/GameOptions.h"

namespace {

// Saves and loads maps, game set-ups, empires, game options and stratagems, each as a content
// callback inside one common frame. Write_Frame builds the file in memory and puts it on disk only
// when the content succeeded; Read_Frame undoes the same steps and then hands the reader to the
// callback. Values are read in sequence, so each loader must follow the order of its saver. Both
// frames end the scrambling and report a failure unless told to be quiet. Options, set-up options
// and stratagems are read into temporaries first, while a map goes straight into the live lists.
constexpr std::size_t Stream_Buffer = 60000;

constexpr TGame_File_Kind Map_File{20, 23, 4, 22};
constexpr TGame_File_Kind Setup_File{20, 25, 4, 24};
constexpr TGame_File_Kind Empire_File{20, 27, 4, 26};
// Stratagem files use this kind too, so its failure texts serve for both.
constexpr TGame_File_Kind Options_File{20, 40, 4, 41};

bool Compressed() {
  return Game_Settings && Game_Settings->Compress_Saved_Files;
}

// The file name and a closing quotation mark are added here, so the text entry has to supply the
// opening one. Without a string table a failure is seen only in the return value.
void Tell_Failure(bool quiet, int title, int text, const std::string& file_name) {
  if (quiet || !Main_Strings) return;
  Host().Show_Message(Main_Strings->Get_Text(Sec::GameSaveLoad, title),
                      Main_Strings->Get_Text(Sec::GameSaveLoad, text) + file_name + "\".");
}

bool Map_Exists() {
  return System_List && Space_Object_List;
}

bool Write_Map(TWriter& w) {
  // Systems come before space objects, and Read_Map relies on that order. Neither list is checked
  // here, so callers test Map_Exists first.
  return System_List->Save_To_Stream(w, true, false) && Space_Object_List->Save(w, true, false);
}

bool Read_Map(TReader& r) {
  // The present objects go before the new ones are read, and a failure later on does not bring
  // them back.
  Space_Object_List->Clear();
  return System_List->Load_From_Stream(r, true, false) && Space_Object_List->Load(r, true, false);
}

// The path with its file name (not its folders) in lower case.
std::string Lower_Case_File_Name(const std::string& path) {
  // "Maps/MyMap.MAP" becomes "Maps/mymap.map". The folders keep their case, since on a
  // case-sensitive file system they would otherwise not be found.
  const std::string name = Extract_File_Name(path);
  return path.substr(0, path.size() - name.size()) + Lower_Case_Text(name);
}

// The name, or failing that the name with the first numeral (II, III, ...)
// that no design of any empire has; empty when all are taken.
std::string Free_Design_Name(const std::string& name) {
  constexpr int Last_Numeral = 31;
  // The search covers the designs of all empires. With "Scout" and "Scout II" taken the result is
  // "Scout III"; after numeral 31 the search gives up.
  if (Vehicle_Design_List->Find_Design_Id_By_Name(name) == 0) return name;
  for (int numeral = 2; numeral <= Last_Numeral; ++numeral) {
    const std::string candidate = name + " " + Name_Numeral_Text(numeral);
    if (Vehicle_Design_List->Find_Design_Id_By_Name(candidate) == 0) return candidate;
  }
  return {};
}

// The pointer refers to the list inside the empire, which keeps ownership; null means that there
// is no such empire.
TEmpire_Stratagem_List* Stratagems_Of(int empire_number) {
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(empire_number) : nullptr;
  return empire ? &empire->Get_Stratagems() : nullptr;
}

// The frame around the content, stored compressed or plain; the version
// text is that of the file being written (Game_File_Version_Write.h).
bool Write_Frame(const std::string& file_name, const TGame_File_Kind& kind, bool quiet,
                 const std::function<bool(TWriter&)>& content, bool compressed) {
  // An empty name fails without a message, even when quiet is false.
  if (file_name.empty()) return false;
  bool written = false;
  try {
    TMemoryStream stream;
    TWriter writer(stream, Stream_Buffer);
    // Encryption starts before the version text, so version and content are both covered.
    // Read_Frame has to start it at the same point.
    Begin_Encrypted_Write(writer, true);
    Write_File_Version(writer);
    // The file is written only if the content returned true, so a failing callback leaves a file
    // already on disk untouched.
    written = content(writer) && Write_Stream_To_File(file_name, stream, writer, compressed,
                                                      Game_File_Compression_Level);
  } catch (const EGame_Error&) {
    written = false;
  }
  // The switch is global, so it is turned off after a normal end and after a caught error alike;
  // otherwise it would stay on for other streams.
  Scrambling_On = false;
  if (!written) Tell_Failure(quiet, kind.Write_Title, kind.Write_Text, file_name);
  return written;
}

}  // namespace

bool Write_Framed_Game_File(const std::string& file_name, const TGame_File_Kind& kind, bool quiet,
                            const std::function<bool(TWriter&)>& content) {
  return Write_Frame(file_name, kind, quiet, content, Compressed());
}

namespace {

// Whether the file opens with a zlib stream header. A plain game file opens
// with its cipher selector (1..10 in four bytes), which never passes the
// header's check.
bool Holds_Zlib_Stream(const std::string& file_name) {
  Game_Files::TFile_Reader file(Game_Files::Real_Path(file_name));
  unsigned char head[2] = {};
  // A file that cannot be opened or has fewer than two bytes counts as plain, and the reading that
  // follows decides about the failure.
  if (!file.Is_Open() || file.Read(head, sizeof head) != static_cast<std::int64_t>(sizeof head))
    return false;
  // The bytes 0x78 0x9C pass: the low half is 8, the high half 7, and 0x789C is 30876, or 31 times
  // 996. A plain file with selector 8 starts 08 00, which passes the first two tests, but 2048
  // leaves a remainder of 2 when divided by 31.
  return (head[0] & 0x0F) == 8 && (head[0] >> 4) <= 7 && (head[0] << 8 | head[1]) % 31 == 0;
}

bool Read_Frame(const std::string& file_name, const TGame_File_Kind& kind, bool quiet,
                const std::function<bool(TReader&)>& content, bool compressed) {
  if (file_name.empty()) return false;
  bool loaded = false;
  try {
    TMemoryStream stream;
    TReader reader(stream, Stream_Buffer);
    if (Read_Stream_From_File(file_name, stream, reader, compressed)) {
      Begin_Encrypted_Read(reader, true);
      // The version has to be a named local so that it lives until the content has been read; a
      // temporary would be gone before the callback runs.
      const TFile_Version_Read version(reader);
      loaded = content(reader);
    }
  } catch (const EGame_Error&) {
    loaded = false;
  }
  Scrambling_On = false;
  if (!loaded) Tell_Failure(quiet, kind.Read_Title, kind.Read_Text, file_name);
  return loaded;
}

}  // namespace

bool Read_Framed_Game_File(const std::string& file_name, const TGame_File_Kind& kind, bool quiet,
                           const std::function<bool(TReader&)>& content) {
  // The compress setting must be the same as when the file was written, because the file itself is
  // not examined on this path.
  return Read_Frame(file_name, kind, quiet, content, Compressed());
}

bool Save_Map(const std::string& file_name, bool quiet) {
  if (file_name.empty() || !Map_Exists()) return false;
  return Write_Framed_Game_File(file_name, Map_File, quiet, Write_Map);
}

bool Save_Map_File(const std::string& file_name, bool silent) {
  if (file_name.empty() || !Map_Exists()) return false;
  // The fixed version applies to the file being written and must stay in scope until Write_Frame
  // returns. Unlike Save_Map, this save is packed whatever the setting and lowers the case of the
  // file name.
  const TFile_Version_Write version(Compiled_Map_Version);
  return Write_Frame(Lower_Case_File_Name(file_name), Map_File, silent, Write_Map, true);
}

bool Load_Map(const std::string& file_name, bool quiet) {
  if (file_name.empty() || !Map_Exists()) return false;
  // A compiled map is always packed, whatever the switch says: the map's own
  // bytes tell.
  return Read_Frame(file_name, Map_File, quiet, Read_Map, Holds_Zlib_Stream(file_name));
}

bool Save_Game_Setup(const std::string& file_name, bool quiet) {
  if (file_name.empty() || !Map_Exists() || !Game_Options) return false;
  return Write_Framed_Game_File(file_name, Setup_File, quiet, [](TWriter& w) {
    if (!Game_Options->Save_To_Stream(w)) return false;
    // The number of systems is written even when it is 0, because the loader uses it to decide
    // whether a map follows.
    const std::int32_t systems = System_List->Get_Count();
    Stream_Write_Longint(w, systems);
    return systems == 0 || Write_Map(w);
  });
}

bool Load_Game_Setup(const std::string& file_name, bool quiet) {
  if (file_name.empty() || !Map_Exists() || !Game_Options) return false;
  // The options are read into a local copy, so a damaged file leaves Game_Options as it was. The
  // map has no such copy.
  TGame_Options options;
  const bool loaded = Read_Framed_Game_File(file_name, Setup_File, quiet, [&options](TReader& r) {
    if (!options.Load_From_Stream(r)) return false;
    // The count only tells whether a map follows; the map must hold as
    // many systems.
    const std::int32_t systems = Stream_Read_Longint(r);
    if (systems < 0) return false;
    // A count of 0 leaves the present map alone. Otherwise the map read must agree with it: a
    // count of 40 followed by 39 systems is a failure.
    return systems == 0 || (Read_Map(r) && System_List->Get_Count() == systems);
  });
  // The options are taken over only after the map has been read and its count confirmed.
  if (loaded) *Game_Options = options;
  return loaded;
}

bool Save_Empire_File(const TEmpire& empire, const TRace& race, const std::string& file_name,
                      bool include_designs, bool quiet) {
  if (file_name.empty() || (include_designs && !Vehicle_Design_List)) return false;
  return Write_Framed_Game_File(Lower_Case_File_Name(file_name), Empire_File, quiet,
                                [&](TWriter& w) {
                                  // The game state is cleared on a copy, so the empire in play is
                                  // not changed by saving it.
                                  auto copy = std::make_unique<TEmpire>();
                                  copy->Assign(empire);
                                  copy->Clear_Game_State();
                                  if (!copy->Save(w, false, true) || !race.Save(w, false))
                                    return false;
                                  // Without designs a zero word takes their place, so the file
                                  // does not simply end after the race.
                                  if (include_designs)
                                    Vehicle_Design_List->Save_Empire_Designs(w, empire.Id);
                                  else
                                    Stream_Write_Word(w, 0);
                                  return true;
                                });
}

bool Load_Empire_File(TEmpire& empire, TRace& race, const std::string& file_name,
                      std::uint16_t design_owner, bool include_designs, bool quiet) {
  if (file_name.empty() || (include_designs && !Vehicle_Design_List)) return false;
  return Read_Framed_Game_File(file_name, Empire_File, quiet, [&](TReader& r) {
    // Empire and race are read directly into the caller's objects, so after a failure they may be
    // partly filled.
    const bool loaded = empire.Load(r, false, true) && race.Load(r, false);
    // The pictures are reloaded even after a failed read, since the empire may have been changed
    // by then.
    Host().Reload_Empire_Bitmaps(empire.Id);
    // Designs are read only after empire and race succeeded, and they do not affect the result.
    if (loaded && include_designs) Vehicle_Design_List->Load_Empire_Designs(r, design_owner);
    return loaded;
  });
}

std::string Get_Stock_Designs_File(const std::string& empire_folder) {
  if (!Path_Settings || empire_folder.empty()) return {};
  // The folder "Abc" gives the file name "Abc_designs" followed by the empire file extension.
  return Path_Settings->Get_Empire_Subfolder_File(
      empire_folder, empire_folder + "_designs" + Path_Settings->Get_Empire_File_Extension());
}

bool Add_Empire_File_Designs(const std::string& file_name, std::uint16_t owner, bool quiet) {
  if (file_name.empty() || !Vehicle_Design_List) return false;
  // The designs are read into a list of their own, so that a damaged file
  // adds nothing and the owner's designs stay as they are.
  TVehicle_Design_List read;
  const bool loaded = Read_Framed_Game_File(file_name, Empire_File, quiet, [&](TReader& r) {
    // This empire and race are thrown away. They are read only because the designs stand behind
    // them in the file.
    TEmpire empire;
    TRace race;
    if (!empire.Load(r, false, true) || !race.Load(r, false)) return false;
    read.Load_Empire_Designs(r, owner);
    return true;
  });
  if (!loaded) return false;
  for (int n = 1; n <= read.Count(); ++n) {
    TVehicle_Design& design = *read.Get_Design(n);
    // A design whose name the owner already uses is skipped, not renamed. The numerals serve for
    // names held by other empires: "Scout" is added as "Scout II" when only another empire has a
    // "Scout".
    if (Vehicle_Design_List->Find_Design_By_Name(design.Name, owner)) continue;
    design.Name = Free_Design_Name(design.Name);
    // An empty name means that all numerals are taken; this design is left out and the others go
    // on. The function can therefore return true without having added anything.
    if (design.Name.empty()) continue;
    // Name and date are set before the design is handed over, so the added copy carries them.
    design.Date_Created = Current_Game_Date;
    Vehicle_Design_List->Add_Design_Copy(design);
  }
  return true;
}

bool Save_Game_Options_File(const std::string& file_name, bool quiet) {
  if (file_name.empty() || !Game_Options) return false;
  return Write_Framed_Game_File(file_name, Options_File, quiet,
                                [](TWriter& w) { return Game_Options->Save_To_Stream(w); });
}

bool Load_Game_Options_File(const std::string& file_name, bool quiet) {
  if (file_name.empty() || !Game_Options) return false;
  TGame_Options options;
  const bool loaded = Read_Framed_Game_File(file_name, Options_File, quiet, [&options](TReader& r) {
    return options.Load_From_Stream(r);
  });
  // Replacing the options as a whole, and only after success, keeps the current ones when the file
  // is damaged.
  if (loaded) *Game_Options = options;
  return loaded;
}

bool Save_Stratagems(int empire_number, const std::string& file_name, bool quiet) {
  const TEmpire_Stratagem_List* stratagems = Stratagems_Of(empire_number);
  // An unknown empire ends here without a message, as an empty file name does.
  if (file_name.empty() || !stratagems) return false;
  return Write_Framed_Game_File(file_name, Options_File, quiet,
                                [stratagems](TWriter& w) { return stratagems->Save_To_Stream(w); });
}

bool Load_Stratagems(int empire_number, const std::string& file_name, bool quiet) {
  TEmpire_Stratagem_List* stratagems = Stratagems_Of(empire_number);
  if (file_name.empty() || !stratagems) return false;
  // The stratagems are read into a separate list, and the empire's own list is replaced as a whole
  // only on success. The loaded ones are not added to those already there.
  TEmpire_Stratagem_List loaded_list;
  const bool loaded =
      Read_Framed_Game_File(file_name, Options_File, quiet,
                            [&loaded_list](TReader& r) { return loaded_list.Load_From_Stream(r); });
  if (loaded) *stratagems = std::move(loaded_list);
  return loaded;
}
