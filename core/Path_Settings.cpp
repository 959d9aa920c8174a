/*
 * Turns file and folder names into the paths the game opens. With a game type active, most lookups
 * try that type's folder under "gametypes\" first and fall back to the game root, while files the
 * player writes go to the user files folder when one is set. Set_Game_Type and
 * Set_User_Files_Folder change that state, and later calls see it at once, since paths are put
 * together afresh on request. Names handed in by callers are checked first, and a refused one is
 * recorded in m_Refused_Paths and yields an empty path. The long run of fixed getters feeds
 * literal names into the same lookup.
 */
#include "core/Path_Settings.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "platform/Game_Files.h"

// Shared instance, owned by this pointer. A default-built unique_ptr is null, so it has to be
// filled before anything is called through it; the static helpers, such as Remove_Extension or
// Get_Bare_File_Name, work without an object.
std::unique_ptr<TPath_Settings> Path_Settings;

namespace {

// Folder constants end in a backslash because paths are made by plain joining: root + "data\" +
// "Components.txt". Without it the folder and the file name would run together. The root folder
// and the user files folder need the same ending.
constexpr const char* Data_Folder = "data\\";
constexpr const char* UI_Folder = "pictures\\ui\\";
constexpr const char* Temp_Folder = "temp\\";
// Used both to build the path and to recognise the file in Is_Temp_File_Name, so the two stay in
// step as long as both go through this constant. The same holds for Current_Empire_File.
constexpr const char* Game_Setup_File = "GameSetup.dat";
constexpr const char* Current_Empire_File = "CurrEmp.dat";
// Has to stay lower-case: Is_Temp_File_Name lower-cases the name it examines and then compares it
// with this prefix exactly.
constexpr const char* Temp_File_Prefix = "temp_";
constexpr const char* Empires_Folder = "empires\\";
constexpr const char* Flags_Folder = "pictures\\flags\\";
// Handed to List_Folder separately for each folder, so a listing that walks a game type's folder
// and the base folder has this limit twice, not once for the sum.
constexpr int Listing_Cap = 5000;

// The number in decimal, zero-padded to at least the given width.
std::string Padded(int32_t n, size_t width) {
  // Widened to 64 bits before the sign is flipped, because the lowest int32_t, -2147483648, has no
  // positive counterpart in 32 bits. The width counts digits and not the sign: -7 at width 3 gives
  // "-007".
  std::string digits = std::to_string(n < 0 ? -static_cast<int64_t>(n) : n);
  // The size test also guards the subtraction, which is unsigned and would wrap to a huge count
  // for a longer number. Such a number is kept whole: 12345 at width 4 stays "12345".
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return n < 0 ? "-" + digits : digits;
}

// Whether the text is exactly count whole numbers in decimal joined by "_"
// (each with an optional "-"), as the game numbers its temporary files.
bool Is_Number_List(std::string_view text, int count) {
  // Eats the text from the front, one number a round. With count 2, "12_-3" loses "12" in the
  // first round, then "_", "-" and "3" in the second, and ends empty, which is a match.
  for (int n = 0; n < count; ++n) {
    if (n > 0) {
      if (text.empty() || text[0] != '_') return false;
      text.remove_prefix(1);
    }
    if (!text.empty() && text[0] == '-') text.remove_prefix(1);
    // When the rest is digits to the end, find_first_not_of gives npos; min turns that into the
    // remaining length, so "123" yields 3. Passing npos to remove_prefix would be undefined.
    const size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    // Catches a lone "-", an empty text and two separators in a row: in each case no digit stands
    // where a number is due.
    if (digits == 0) return false;
    text.remove_prefix(digits);
  }
  // Leftover text means the name holds more than was asked for. "12_3" with count 1 still has "_3"
  // here and is rejected, so the count has to match exactly.
  return text.empty();
}

// Whether the name is the prefix, count numbers joined by "_", then the
// extension.
bool Is_Numbered_Name(std::string_view name, std::string_view prefix, std::string_view extension,
                      int count) {
  // The length test comes first because prefix and extension could otherwise share characters:
  // "abc" starts with "ab" and ends with "bc", yet is too short to hold both, and the two cuts
  // below would remove more than is there. The comparison is case-sensitive, so callers pass
  // lower-case text on both sides.
  if (name.size() < prefix.size() + extension.size() || !name.starts_with(prefix) ||
      !name.ends_with(extension))
    return false;
  // Leaves the middle part for the number check: with prefix "temp_" and an extension of ".dat",
  // "temp_12_3.dat" becomes "12_3".
  name.remove_prefix(prefix.size());
  name.remove_suffix(extension.size());
  return Is_Number_List(name, count);
}

// Pads the player number to four digits, which keeps names in player order when sorted as text:
// game "alpha", player 7 and ".plr" give "alpha_plr_0007.plr".
std::string Player_Name(const std::string& game, int32_t player, const char* tail) {
  return game + "_plr_" + Padded(player, 4) + tail;
}

// Same pattern without padding: player 7 gives "alpha_plr_7.plr". The two spellings meet only once
// the number has four digits or more, so a file written under one name is not found under the
// other for small player numbers.
std::string Player_Name_Plain(const std::string& game, int32_t player, const char* tail) {
  return game + "_plr_" + std::to_string(player) + tail;
}

// Event pictures by event kind (1-based; kind 76 has none).
constexpr std::array<const char*, 86> Event_Pictures = {"Event_AllianceCreated.jpg",
                                                        "Event_AtMaxShips.jpg",
                                                        "Event_AtMaxUnits.jpg",
                                                        "Event_CannotBeLaunched.jpg",
                                                        "Event_CannotBeRecovered.jpg",
                                                        "Event_ColonizationGasCarbon.jpg",
                                                        "Event_ColonizationGasHydrogen.jpg",
                                                        "Event_ColonizationGasMethane.jpg",
                                                        "Event_ColonizationGasOxygen.jpg",
                                                        "Event_ColonizationIceCarbon.jpg",
                                                        "Event_ColonizationIceHydrogen.jpg",
                                                        "Event_ColonizationIceMethane.jpg",
                                                        "Event_ColonizationIceNone.jpg",
                                                        "Event_ColonizationIceOxygen.jpg",
                                                        "Event_ColonizationRockCarbon.jpg",
                                                        "Event_ColonizationRockHydrogen.jpg",
                                                        "Event_ColonizationRockMethane.jpg",
                                                        "Event_ColonizationRockNone.jpg",
                                                        "Event_ColonizationRockOxygen.jpg",
                                                        "Event_GroundCombatDefenseLost.jpg",
                                                        "Event_GroundCombatDefenseWon.jpg",
                                                        "Event_GroundCombatOffenseLost.jpg",
                                                        "Event_GroundCombatOffenseWon.jpg",
                                                        "Event_GroundCombatStalemate.jpg",
                                                        "Event_ShipCombatDefenseLost.jpg",
                                                        "Event_ShipCombatDefenseWon.jpg",
                                                        "Event_ShipCombatOffenseLost.jpg",
                                                        "Event_ShipCombatOffenseWon.jpg",
                                                        "Event_ShipCombatStalemate.jpg",
                                                        "Event_DerelictShipFoundInSpace.jpg",
                                                        "Event_DerelictShipFoundOnPlanet.jpg",
                                                        "Event_FacilityDestroyed.jpg",
                                                        "Event_GalacticNews.jpg",
                                                        "Event_GiftGiven.jpg",
                                                        "Event_GiftRecieved.jpg",
                                                        "Event_IntelEspionageAgainstUs.jpg",
                                                        "Event_IntelEspionageByUs.jpg",
                                                        "Event_IntelGeneralInfo.jpg",
                                                        "Event_IntelProjectFailed.jpg",
                                                        "Event_IntelSabotageAgainstUs.jpg",
                                                        "Event_IntelSabotageByUs.jpg",
                                                        "Event_MessageFromHost.jpg",
                                                        "Event_MineExplosion.jpg",
                                                        "Event_MoreCargoSpaceAvailable.jpg",
                                                        "Event_NewTechDiscovered.jpg",
                                                        "Event_NewTechLevel.jpg",
                                                        "Event_NotEnoughCargoSpace.jpg",
                                                        "Event_OrdersNotCompleted.jpg",
                                                        "Event_PlagueBreaksOut.jpg",
                                                        "Event_PlagueCured.jpg",
                                                        "Event_PlanetConditionAtMax.jpg",
                                                        "Event_PlanetConditionImproved.jpg",
                                                        "Event_PlanetConditionWorsened.jpg",
                                                        "Event_PlanetDamaged.jpg",
                                                        "Event_PlanetRebels.jpg",
                                                        "Event_PlanetRevolts.jpg",
                                                        "Event_PlanetRiots.jpg",
                                                        "Event_PlanetValueAtMax.jpg",
                                                        "Event_PlanetValueAtZero.jpg",
                                                        "Event_PlanetValueImproved.jpg",
                                                        "Event_PlanetValueWorsens.jpg",
                                                        "Event_PopulationAngry.jpg",
                                                        "Event_PopulationHappy.jpg",
                                                        "Event_PlayerDied.jpg",
                                                        "Event_ProblemDetected.jpg",
                                                        "Event_ResearchDamaged.jpg",
                                                        "Event_ResearchGrid.jpg",
                                                        "Event_RuinsDiscovered1.jpg",
                                                        "Event_RuinsDiscovered2.jpg",
                                                        "Event_ShipDamaged.jpg",
                                                        "Event_ShipMoved1.jpg",
                                                        "Event_ShipMoved2.jpg",
                                                        "Event_TreatyBroken.jpg",
                                                        "Event_BlackHoleCreated.jpg",
                                                        "Event_BlackHoleDestroyed.jpg",
                                                        "",
                                                        "Event_NebulaCreated.jpg",
                                                        "Event_NebulaDestroyed.jpg",
                                                        "Event_PlanetCreated.jpg",
                                                        "Event_PlanetDestroyed.jpg",
                                                        "Event_StormCreated.jpg",
                                                        "Event_StormDestroyed.jpg",
                                                        "Event_StarCreated.jpg",
                                                        "Event_StarDestroyed.jpg",
                                                        "Event_WarpPointClosed.jpg",
                                                        "Event_WarpPointOpen.jpg"};

// Its length is the border in Get_Start_Picture_File: numbers 1 to 11 pick from here and higher
// ones draw a ship portrait. Adding a picture moves that border up by one.
constexpr std::array<const char*, 11> Credit_Pictures = {
    "Credits_01.jpg", "Credits_02.jpg", "Credits_03.jpg", "Credits_04.jpg",
    "Credits_05.jpg", "Credits_06.jpg", "Credits_07.jpg", "Credits_08.jpg",
    "Credits_09.jpg", "Credits_10.jpg", "Credits_11.jpg"};

// The stock ship sets whose portraits the start menu shows: folders of the
// shipped "empires\" folder.
constexpr std::array<const char*, 15> Stock_Ship_Sets = {
    "default", "kessavar", "tulmeric", "vorrant", "silquen",  "aurelind", "brennoth", "caldrise",
    "dravek",  "elunari",  "fenwarl",  "grivane", "hesperel", "ixtaran",  "jorvun"};

// Spelled as they appear in the portrait file names. Get_Start_Picture_File may pair any kind with
// any stock ship set, 15 times 17 or 255 pairs, so a kind added here needs a portrait in each of
// those folders.
constexpr std::array<const char*, 17> Vehicle_Kinds = {
    "battleship", "carrier",      "colonyship", "cruiser", "destroyer",     "dreadnought",
    "drone",      "fighter",      "freighter",  "frigate", "lightcruiser",  "mine",
    "satellite",  "spacestation", "starbase",   "troop",   "weaponplatform"};

// The ten pieces of the saved-file key: a constant of the file format, the
// same in every build that must read the same saved files.
constexpr std::array<const char*, 10> Cipher_Key_Pieces = {
    "<rhTuvqCd~{m;PG0tm|<KXPDZpAemm1za7>|^v0fH.hvj",
    "wdb)T2|H_wDq~&zuM_14qHO-<X|H^_lp~a&Bq*Cefuv(2",
    "~F+SJghB>6h>>RLeos47wGJkcU#=}0XXk>H,G5q{}Jwv1",
    "M~kAuYVbpS0;Js;o2jK>F0.8*@mmf1*ULmm%cW3xv|Y2_",
    "7DfANu.Ro;se(62(C>H=+N4X=DE&jG1]kZA~{5kXXgwF?",
    "V>MAqTkN,p#vsgvbRy.s|U=iB9ozI|f[z3hlkV7)97/tp",
    "+@~=nB[-PJAVA}+1|Bmz=W)imLVD}P5GJtRd;8o;S[J#l",
    "|Nz5&)r%!J#8u#,M.:7/AsZ7n^rs(*oT?V75+Y4sxVe9R",
    "Wl}B_aT&F/^};6E9C@PcgYB_y9Lmr^)4P[aWbP%3gv:(Y",
    "1p;IX+o@Q*O@rgRb5vP%G5,c6qSYhzYTFQy(6k>1qJAH4",
};

// A plain name of one folder (a game type or an empire folder).
bool Is_Plain_Folder_Name(const std::string& name) {
  // Stricter than the relative-path check alone, which is also used for names below a folder. The
  // name becomes one level in the middle of a path, so "a\b" or "a/b" is turned down even if it
  // would do as a relative path.
  return Game_Files::Is_Safe_Relative_Path(name) && name.find_first_of("\\/") == std::string::npos;
}

}  // namespace

// ---- Lookup ----

std::string TPath_Settings::Get_Game_File(const std::string& sub_folder,
                                          const std::string& name) const {
  // An empty folder name counts as no game type. Otherwise the search would look straight in
  // "gametypes\", which belongs to no single type. This is also the state Set_Game_Type leaves
  // after it refuses a name.
  if (Game_Type_Active && !Game_Type_Folder_Name.empty()) {
    std::string candidate = Get_Game_Type_Folder() + sub_folder + name;
    // The choice is made file by file, so a game type needs to ship only what it changes. With
    // type "mod", "data\Components.txt" comes from "gametypes\mod\data\" if it is there, and its
    // neighbours may still come from the root.
    if (Game_Files::File_Exists(candidate)) return candidate;
  }
  // Returned without a look at the disk, so a non-empty result does not mean the file exists.
  // Callers have to be ready for a failed open.
  return Game_Root_Folder + sub_folder + name;
}

std::string TPath_Settings::Get_Game_Folder(const std::string& sub_folder) const {
  if (Game_Type_Active && !Game_Type_Folder_Name.empty()) {
    std::string candidate = Get_Game_Type_Folder() + sub_folder;
    // Here the folder is chosen as a whole. Once the game type has the folder, the base one drops
    // out of view, and files found only there will not turn up in a listing of the result.
    if (Game_Files::Folder_Exists(candidate)) return candidate;
  }
  return Game_Root_Folder + sub_folder;
}

std::string TPath_Settings::Get_User_File(const std::string& sub_folder,
                                          const std::string& name) const {
  // A set user folder wins outright, with no existence test, because these files may be about to
  // be written for the first time. The active game type then has no influence on where they go.
  if (!m_User_Files_Folder.empty()) return m_User_Files_Folder + sub_folder + name;
  return Get_Game_File(sub_folder, name);
}

std::string TPath_Settings::Get_User_Folder(const std::string& sub_folder) const {
  // Same precedence as Get_User_File. Without a user folder the result depends on whether the
  // active game type has a folder of this name.
  if (!m_User_Files_Folder.empty()) return m_User_Files_Folder + sub_folder;
  return Get_Game_Folder(sub_folder);
}

std::string TPath_Settings::Get_Game_Type_Folder() const {
  // Checks neither Game_Type_Active nor an empty name and touches no disk. For the folder name
  // "mod" the result is the root, then "gametypes\mod", then the separator, so a sub-folder can be
  // joined on directly.
  return Game_Root_Folder + "gametypes\\" + Game_Type_Folder_Name + Get_Folder_Separator();
}

void TPath_Settings::Set_User_Files_Folder(const std::string& folder) {
  // Kept exactly as given, so it must already end in a separator. An empty string switches the
  // redirection off and sends user files back through the game type and root lookup.
  m_User_Files_Folder = folder;
}

void TPath_Settings::Set_Game_Type(const std::string& folder_name, const std::string& display_name,
                                   bool list_base_empires, bool own_inventory_layouts) {
  Game_Type_Folder_Name = folder_name;
  // An empty name is a valid choice and passes without a record. Any other name has to be one
  // plain folder; a refused one is noted and cleared, so file lookups fall back to the root
  // instead of leaving the "gametypes\" folder.
  if (!folder_name.empty() && !Is_Plain_Folder_Name(folder_name)) {
    m_Refused_Paths.push_back(folder_name);
    Game_Type_Folder_Name.clear();
  }
  Game_Type_Name = display_name;
  List_Base_Empires = list_base_empires;
  Own_Inventory_Layouts = own_inventory_layouts;
  // Set even when the folder name was refused or empty. The display name and both flags then still
  // apply, while Get_Game_File and Get_Game_Folder behave as for the base game because they also
  // test the name.
  Game_Type_Active = true;
}

// Makes the path point at a file that exists, stepping back from the game type to the base game if
// need be. The argument is both input and output, and the result tells whether an existing file
// was found.
bool TPath_Settings::Resolve_Existing_File(std::string& path) const {
  // The caller's string is lower-cased here for good, also when the method later returns false.
  // The search for the type folder below relies on it, since both sides must have the same case.
  path = Lower_Case_Text(path);
  if (Game_Files::File_Exists(path)) return true;
  if (!Game_Type_Active) return false;
  const std::string type_folder = Lower_Case_Text(Get_Game_Type_Folder());
  const size_t p = path.find(type_folder);
  if (p == std::string::npos) return false;
  // Swaps the type folder for the root and keeps the tail: root + "gametypes\mod\data\x.txt"
  // becomes root + "data\x.txt". The step runs in this direction only; a base path is not
  // redirected into the game type here.
  std::string candidate = Lower_Case_Text(Game_Root_Folder + path.substr(p + type_folder.size()));
  // A candidate equal to the path was probed above and failed, so it is not tried again. On this
  // exit the path keeps its lower-cased original value.
  if (candidate == path || !Game_Files::File_Exists(candidate)) return false;
  path = std::move(candidate);
  return true;
}

// Finds the version of a file that the active game type would use, or hands the path back
// unchanged. The path is searched as it comes against lower-cased folder names, so its folder part
// must already be lower-case to be recognised.
std::string TPath_Settings::Prefer_Game_Type_File(const std::string& path) const {
  if (!Game_Type_Active) return path;
  const std::string type_folder = Lower_Case_Text(Get_Game_Type_Folder());
  // Tested before the root because the type folder itself lies under the root. In the other order
  // a path already inside the type folder would match the root and get "gametypes\mod\" put in a
  // second time.
  if (const size_t p = path.find(type_folder); p != std::string::npos) {
    if (Game_Files::File_Exists(path)) return path;
    std::string candidate = Lower_Case_Text(Game_Root_Folder + path.substr(p + type_folder.size()));
    if (candidate != path && Game_Files::File_Exists(candidate)) return candidate;
    // Neither the type's copy nor the base copy exists, so the caller gets back what it passed in
    // and will fail on the name it knows.
    return path;
  }
  const std::string root = Lower_Case_Text(Game_Root_Folder);
  if (const size_t q = path.find(root); q != std::string::npos) {
    // Goes from base to type: the part after the root is hung below the type folder, so root +
    // "data\x.txt" is tried as root + "gametypes\mod\data\x.txt". The candidate is used only if
    // the file is there.
    std::string candidate = Get_Game_Type_Folder() + path.substr(q + root.size());
    if (Game_Files::File_Exists(candidate)) return candidate;
  }
  return path;
}

std::string TPath_Settings::Make_Relative_Path(const std::string& path) const {
  // The search runs on lower-cased copies but the cut is made in the original, so the result keeps
  // its spelling: "C:\Game\Data\X.txt" with root "c:\game\" gives "Data\X.txt". This relies on
  // lower-casing not changing the length.
  const std::string root = Lower_Case_Text(Game_Root_Folder);
  const size_t p = Lower_Case_Text(path).find(root);
  // A path outside the root comes back whole rather than empty. An empty root would match at
  // position 0 and is treated as nothing to strip.
  if (root.empty() || p == std::string::npos) return path;
  return path.substr(p + root.size());
}

std::string TPath_Settings::Remove_Extension(const std::string& name) {
  // Cuts at the last dot, so "a.b.txt" becomes "a.b". The whole string is searched, which means a
  // dot in a folder would count too: pass a bare file name, as Get_Bare_File_Name does.
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string TPath_Settings::Get_Bare_File_Name(const std::string& path) {
  // The folder goes before the extension, so that a dot in a folder name cannot be taken for the
  // extension. The colon covers a drive without a backslash: "c:map.dat" gives "map". A path
  // ending in a separator gives an empty string.
  const size_t cut = path.find_last_of("\\/:");
  return Remove_Extension(cut == std::string::npos ? path : path.substr(cut + 1));
}

std::string TPath_Settings::Remove_Folder_Separators(const std::string& text) {
  std::string result;
  // Drops backslashes and nothing else, so the parts close up: "a\b" becomes "ab". Forward slashes
  // stay.
  for (char c : text)
    if (c != '\\') result += c;
  return result;
}

// ---- Listings ----

void TPath_Settings::List_Empire_Folders(std::vector<std::string>& list) const {
  list.clear();
  std::vector<std::string> folders;
  // The type's empires come before the base ones, and the list keeps that order. The two are not
  // merged, so a folder present in both places is listed twice.
  if (Game_Type_Active) folders.push_back(Get_Game_Type_Folder() + Empires_Folder);
  // The base empires depend on a flag and not on the game type. If it is off and no game type is
  // active, nothing is searched and the list ends up empty.
  if (List_Base_Empires) folders.push_back(Game_Root_Folder + Empires_Folder);
  for (const std::string& folder : folders) {
    for (const std::string& entry : Game_Files::List_Folder(
             folder, Get_All_Files_Mask(), Game_Files::Entry_Kind::Folders, Listing_Cap)) {
      const std::string name = Lower_Case_Text(entry);
      // Compared after lower-casing, so "Default" is left out as well. The folder is still in use
      // as one of the stock ship sets for the start menu.
      if (name != "default") list.push_back(name);
    }
  }
}

// Shared by the two flag listings, which differ only in the suffix. Entries are stored with their
// folder, so a picture of the same name in the type and base folders gives two different paths.
void TPath_Settings::m_List_Flag_Pictures(const std::string& suffix,
                                          std::vector<std::string>& list) const {
  list.clear();
  std::vector<std::string> folders;
  if (Game_Type_Active) folders.push_back(Get_Game_Type_Folder() + Flags_Folder);
  // Added without a condition, unlike the base empires: the stock flags stay on offer whichever
  // game type is active.
  folders.push_back(Game_Root_Folder + Flags_Folder);
  for (const std::string& folder : folders) {
    for (const std::string& entry : Game_Files::List_Folder(
             folder, Get_Bitmap_File_Mask(), Game_Files::Entry_Kind::Any, Listing_Cap)) {
      const std::string name = Lower_Case_Text(entry);
      // The file name is lower-case at this point and the suffix is used as given, so the suffix
      // must be lower-case to match. It may stand anywhere in the name, not just at the end.
      if (name.find(suffix) != std::string::npos) list.push_back(folder + name);
    }
  }
}

void TPath_Settings::List_Flag_Set_Pictures(std::vector<std::string>& list) const {
  m_List_Flag_Pictures(Get_Flag_Set_Suffix(), list);
}

void TPath_Settings::List_Alliance_Flag_Set_Pictures(std::vector<std::string>& list) const {
  m_List_Flag_Pictures(Get_Alliance_Flag_Set_Suffix(), list);
}

void TPath_Settings::List_Design_Names_Files(std::vector<std::string>& list) const {
  constexpr int Most_Design_Names_Files = 1000;
  list.clear();
  // Get_Game_Folder settles on one folder, so a game type with its own design names replaces the
  // base list. Only bare names are stored; Get_Design_Names_File turns one into a path.
  for (const std::string& entry :
       Game_Files::List_Folder(Get_Game_Folder("data\\designnames\\"), "*.txt",
                               Game_Files::Entry_Kind::Files, Most_Design_Names_Files))
    list.push_back(Lower_Case_Text(entry));
  // Sorted for an order that does not hang on how the folder was read. Lower-casing first matters
  // here, since by character value "B" would come before "a".
  std::sort(list.begin(), list.end());
}

// Fills three lists in step: entry i of each describes the same flag set. They are appended to and
// not cleared, unlike the listings above, so callers wanting a fresh result pass empty lists.
void TPath_Settings::List_Flag_Sets(std::vector<std::string>& paths,
                                    std::vector<std::string>& folders, TLongintList& kinds) const {
  std::vector<std::string> names;
  List_Empire_Folders(names);
  for (const std::string& folder : names) {
    // The path may be empty if the folder name is refused. It is added all the same, because
    // skipping one of the three additions would shift the later entries against each other.
    paths.push_back(Get_Empire_Flag_Set_File(folder));
    folders.push_back(folder);
    // Kind 0 marks a set that belongs to an empire folder, whose name is in the second list. Kind
    // 1 below marks a loose picture from the flags folder, with an empty folder name.
    kinds.Add(0);
  }
  // Reuses the same vector. That works because the listing clears it first, so no empire folder
  // name is left to be taken for a picture path.
  List_Flag_Set_Pictures(names);
  for (const std::string& path : names) {
    paths.push_back(path);
    folders.emplace_back();
    kinds.Add(1);
  }
}

void TPath_Settings::Get_Model_Files(const std::string& empire_folder, const std::string& name_a,
                                     const std::string& name_b, const std::string& name_c,
                                     std::string& path_a, std::string& path_b,
                                     std::string& path_c) const {
  // Applied to each of the three names on its own, so one missing name leaves the other two paths
  // intact. Without an empire folder the shared models folder is used. An empty result can mean no
  // name was given or that it was refused; m_Refused_Paths tells these apart.
  const auto one = [&](const std::string& name) -> std::string {
    if (name.empty()) return {};
    if (empire_folder.empty()) return m_Named_File("pictures\\models\\", name);
    return m_Empire_File(empire_folder, name);
  };
  path_a = one(name_a);
  path_b = one(name_b);
  path_c = one(name_c);
}

std::string TPath_Settings::Get_Override_Inventory_Layout_File() const {
  // Built straight on the game type's folder, with no fallback to the root and no existence test.
  // Own_Inventory_Layouts is not consulted here either.
  return Get_Game_Type_Folder() + "Override_InvConfiguration_Slots.txt";
}

// ---- Families of getters ----

bool TPath_Settings::m_Accept(const std::string& text) const {
  // An empty name passes, so the caller ends up with the path of the folder itself rather than
  // with an empty string.
  if (text.empty() || Game_Files::Is_Safe_Relative_Path(text)) return true;
  // Recorded although the method is const, since the getters that use it are const as well.
  // Repeats are not filtered: asking twice for the same bad name adds two entries.
  m_Refused_Paths.push_back(text);
  return false;
}

// Has no m_Accept step because its callers here pass literals. A name that comes from a caller or
// a data file belongs in Get_Data_File, which does the check.
std::string TPath_Settings::m_Data_File(const char* name) const {
  return Get_Game_File(Data_Folder, name);
}

std::string TPath_Settings::m_UI_Picture(const char* name) const {
  return Get_Game_File(UI_Folder, name);
}

// Common route for names chosen by the caller. A refused name gives an empty string before any
// disk lookup, so callers must not take the result for a path without testing it.
std::string TPath_Settings::m_Named_File(const char* sub_folder, const std::string& name) const {
  return m_Accept(name) ? Get_Game_File(sub_folder, name) : std::string();
}

std::string TPath_Settings::m_Empire_File(const std::string& empire_folder,
                                          const std::string& name) const {
  // The folder must be a single level, while the name may be anything m_Accept lets through. The
  // folder is tested first, and if it fails the name is not looked at, so one call records at most
  // one refusal.
  if (!Is_Plain_Folder_Name(empire_folder)) {
    m_Refused_Paths.push_back(empire_folder);
    return {};
  }
  if (!m_Accept(name)) return {};
  // Both parts go into the sub-folder and name of an ordinary lookup, so an empire file in the
  // active game type overrides the base file of the same name. "dravek" and "x.bmp" end up as
  // "empires\dravek\x.bmp" below one of the two.
  return Get_Game_File(Empires_Folder + empire_folder + Get_Folder_Separator(), name);
}

// Gives one picture name in the shape the caller wants. The name is not checked, so it must be
// built from literals and numbers, as the callers here do.
std::string TPath_Settings::m_In_Form(const char* sub_folder, const std::string& bare_name,
                                      int32_t form) const {
  switch (form) {
    case File_Name_Bare:
      // Returns before any lookup, so the bare form costs no disk access and says nothing about
      // which folder holds the file.
      return bare_name;
    case File_Name_Full:
      return Get_Game_File(sub_folder, bare_name);
    case File_Name_Relative:
      // Strips only the game root. A picture found in a game type therefore keeps its
      // "gametypes\mod\" part and still points to that copy.
      return Make_Relative_Path(Get_Game_File(sub_folder, bare_name));
    default:
      // An unknown form yields an empty string, the same value a refused name gives elsewhere.
      return {};
  }
}

std::string TPath_Settings::m_Numbered_Picture(const char* prefix, int32_t number,
                                               const char* extension, const char* sub_folder,
                                               int32_t form) const {
  // Numbers are padded to three digits to match the files on disk: prefix "Comp_", number 7 and
  // ".bmp" give "Comp_007.bmp". From 1000 on the name simply grows, as in "Comp_1234.bmp".
  return m_In_Form(sub_folder, prefix + Padded(number, 3) + extension, form);
}

// ---- Fixed user files ----

std::string TPath_Settings::Get_Game_Setup_File() const {
  // A fixed name, so there is one such file per temp folder and a later write replaces it.
  // Is_Temp_File_Name knows it and Current_Empire_File by name, not by pattern.
  return Get_User_File(Temp_Folder, Game_Setup_File);
}

std::string TPath_Settings::Get_Current_Empire_File() const {
  return Get_User_File(Temp_Folder, Current_Empire_File);
}

// ---- Picture sheets ----

std::string TPath_Settings::Get_System_Types_Picture_Sheet() const {
  return Get_Game_File("pictures\\systems\\", "bmp_SystemTypes.bmp");
}
// A sheet is swapped as a whole. If the game type brings its own "planets.bmp", nothing of the
// base sheet shows through, so it has to hold every picture that is looked up in it.
std::string TPath_Settings::Get_Planets_Picture_Sheet() const {
  return Get_Game_File("pictures\\planets\\", "planets.bmp");
}
std::string TPath_Settings::Get_Components_Picture_Sheet() const {
  return Get_Game_File("pictures\\components\\", "components.bmp");
}
std::string TPath_Settings::Get_Facilities_Picture_Sheet() const {
  return Get_Game_File("pictures\\facilities\\", "facilities.bmp");
}
std::string TPath_Settings::Get_Mounts_Picture_Sheet() const {
  return Get_Game_File("pictures\\mounts\\", "mounts.bmp");
}

// ---- Folders ----

std::string TPath_Settings::Get_Maps_Folder() const {
  // Maps and the six folders after it hold what players produce, so they follow the user files
  // folder when one is set.
  return Get_User_Folder("maps\\");
}
std::string TPath_Settings::Get_Saved_Empires_Folder() const {
  return Get_User_Folder("savedempires\\");
}
std::string TPath_Settings::Get_Game_Setups_Folder() const {
  return Get_User_Folder("gamesetups\\");
}
std::string TPath_Settings::Get_Savegame_Folder() const {
  return Get_User_Folder("savegame\\");
}
std::string TPath_Settings::Get_Temp_Folder() const {
  return Get_User_Folder(Temp_Folder);
}
std::string TPath_Settings::Get_History_Folder() const {
  return Get_User_Folder("history\\");
}
std::string TPath_Settings::Get_Backup_Folder() const {
  return Get_User_Folder("backup\\");
}
// Scenarios and the folders below it are game content. They go through Get_Game_Folder, and the
// user files folder plays no part.
std::string TPath_Settings::Get_Scenarios_Folder() const {
  return Get_Game_Folder("scenarios\\");
}
std::string TPath_Settings::Get_Game_Types_Folder() const {
  return Get_Game_Folder("gametypes\\");
}
std::string TPath_Settings::Get_Ministers_Folder() const {
  return Get_Game_Folder("data\\ministers\\");
}
std::string TPath_Settings::Get_Design_Names_Folder() const {
  return Get_Game_Folder("data\\designnames\\");
}

// ---- A named file in a folder ----

std::string TPath_Settings::Get_Sound_File(const std::string& name) const {
  // The getters in this group take the file name from the caller and so run through the check in
  // m_Named_File. They differ only in the folder.
  return m_Named_File("sounds\\", name);
}
std::string TPath_Settings::Get_Music_File(const std::string& name) const {
  return m_Named_File("music\\", name);
}
std::string TPath_Settings::Get_Data_File(const std::string& name) const {
  return m_Named_File(Data_Folder, name);
}
// Takes everything below "empires\" in one string. Get_Empire_Subfolder_File takes folder and name
// apart and holds the folder to a stricter test.
std::string TPath_Settings::Get_Empire_Folder_File(const std::string& name) const {
  return m_Named_File(Empires_Folder, name);
}
std::string TPath_Settings::Get_Planet_Picture(const std::string& name) const {
  return m_Named_File("pictures\\planets\\", name);
}
std::string TPath_Settings::Get_Planet_Surface_Picture(const std::string& name) const {
  return m_Named_File("pictures\\planetsurface\\", name);
}
std::string TPath_Settings::Get_Credits_Picture(const std::string& name) const {
  return m_Named_File("pictures\\credits\\", name);
}
std::string TPath_Settings::Get_Design_Names_File(const std::string& name) const {
  return m_Named_File("data\\designnames\\", name);
}
std::string TPath_Settings::Get_Font_File(const std::string& name) const {
  return m_Named_File("fonts\\", name);
}
std::string TPath_Settings::Get_Component_Picture(const std::string& name) const {
  return m_Named_File("pictures\\components\\", name);
}
std::string TPath_Settings::Get_Facility_Picture(const std::string& name) const {
  return m_Named_File("pictures\\facilities\\", name);
}
std::string TPath_Settings::Get_Mount_Picture(const std::string& name) const {
  return m_Named_File("pictures\\mounts\\", name);
}
// Same folder that Get_Model_Files uses when it is given no empire folder, so both lead to the
// same file for the same name.
std::string TPath_Settings::Get_Model_Picture(const std::string& name) const {
  return m_Named_File("pictures\\models\\", name);
}
std::string TPath_Settings::Get_Effect_Picture(const std::string& name) const {
  return m_Named_File("pictures\\effects\\", name);
}
std::string TPath_Settings::Get_Event_Picture(const std::string& name) const {
  return m_Named_File("pictures\\events\\", name);
}
std::string TPath_Settings::Get_Flag_Picture(const std::string& name) const {
  return m_Named_File(Flags_Folder, name);
}
std::string TPath_Settings::Get_Stellar_Picture(const std::string& name) const {
  return m_Named_File("pictures\\stellar\\", name);
}
std::string TPath_Settings::Get_System_Picture(const std::string& name) const {
  return m_Named_File("pictures\\systems\\", name);
}
std::string TPath_Settings::Get_Finale_Picture(const std::string& name) const {
  return m_Named_File("pictures\\finale\\", name);
}
std::string TPath_Settings::Get_Backup_File(const std::string& name) const {
  // Does the check itself because m_Named_File would go on to Get_Game_File and miss the user
  // files folder.
  return m_Accept(name) ? Get_User_File("backup\\", name) : std::string();
}

// ---- Empire folder files ----

std::string TPath_Settings::Get_Empire_Subfolder_File(const std::string& empire_folder,
                                                      const std::string& name) const {
  return m_Empire_File(empire_folder, name);
}
// Gives the same result as Get_Empire_Subfolder_File. Get_Start_Picture_File goes through this
// one.
std::string TPath_Settings::Get_Empire_Subfolder_File_2(const std::string& empire_folder,
                                                        const std::string& name) const {
  return m_Empire_File(empire_folder, name);
}
std::string TPath_Settings::Get_Empire_Flag_Set_File(const std::string& empire_folder) const {
  // The folder name is also the start of the file name: "dravek" leads to "empires\dravek\dravek"
  // plus the suffix. Renaming an empire's folder therefore means renaming these files too; the AI
  // and portrait getters below follow the same rule.
  return m_Empire_File(empire_folder, empire_folder + Get_Flag_Set_Suffix());
}
std::string TPath_Settings::Get_Empire_AI_Main_File(const std::string& empire_folder) const {
  return m_Empire_File(empire_folder, empire_folder + Get_AI_Main_File_Suffix());
}
std::string TPath_Settings::Get_Empire_Race_Portrait_File(const std::string& empire_folder) const {
  return m_Empire_File(empire_folder, empire_folder + Get_Race_Portrait_Suffix());
}
std::string TPath_Settings::Get_Simulated_Empire_Flag_File(int32_t n) const {
  // The number is not padded: 2 gives "Simulated_Empire2_Set.bmp". The file lies with the flags,
  // not in an empire folder.
  return Get_Game_File(Flags_Folder, "Simulated_Empire" + std::to_string(n) + "_Set.bmp");
}

// ---- Numbered and event pictures ----

std::string TPath_Settings::Get_Component_Picture_File(int32_t number, int32_t form) const {
  return m_Numbered_Picture("Comp_", number, ".bmp", "pictures\\components\\", form);
}
// Portraits share number and folder with the small picture and differ in prefix and extension:
// component 12 has "Comp_012.bmp" and "LargePortrait_Comp_012.jpg". Mounts and facilities are
// paired in the same way.
std::string TPath_Settings::Get_Component_Portrait_File(int32_t number, int32_t form) const {
  return m_Numbered_Picture("LargePortrait_Comp_", number, ".jpg", "pictures\\components\\", form);
}
std::string TPath_Settings::Get_Mount_Picture_File(int32_t number, int32_t form) const {
  return m_Numbered_Picture("Mount_", number, ".bmp", "pictures\\mounts\\", form);
}
std::string TPath_Settings::Get_Mount_Portrait_File(int32_t number, int32_t form) const {
  return m_Numbered_Picture("LargePortrait_Mount_", number, ".jpg", "pictures\\mounts\\", form);
}
std::string TPath_Settings::Get_Facility_Picture_File(int32_t number, int32_t form) const {
  return m_Numbered_Picture("Facil_", number, ".bmp", "pictures\\facilities\\", form);
}
std::string TPath_Settings::Get_Facility_Portrait_File(int32_t number, int32_t form) const {
  return m_Numbered_Picture("LargePortrait_Facil_", number, ".jpg", "pictures\\facilities\\", form);
}

std::string TPath_Settings::Get_Event_Picture_File(int32_t event_kind, bool large,
                                                   int32_t form) const {
  std::string name;
  // Kinds count from 1 and the table from 0, so kind 2 reads entry 1, "Event_AtMaxShips.jpg". The
  // name stays empty for 0, for negative kinds, for anything above 86 and for kind 76.
  if (event_kind >= 1 && event_kind <= static_cast<int32_t>(Event_Pictures.size()))
    name = Event_Pictures[event_kind - 1];
  // The large version is the same name with a prefix, so kind 2 becomes
  // "LargePortrait_Event_AtMaxShips.jpg" in the same folder.
  if (large) name = "LargePortrait_" + name;
  return m_In_Form("pictures\\events\\", name, form);
}

// ---- Companion file names ----

std::string TPath_Settings::Get_Player_File_Name(const std::string& game, int32_t player) {
  return Player_Name(game, player, ".plr");
}
std::string TPath_Settings::Get_Player_File_Name_Plain(const std::string& game, int32_t player) {
  return Player_Name_Plain(game, player, ".plr");
}
std::string TPath_Settings::Get_Player_Log_Archive_File_Name(const std::string& game,
                                                             int32_t player,
                                                             bool in_history_folder) const {
  // The history form is a full path and leaves the game name out: player 7 gives
  // "plr_0007_log.hlg" in the history folder, whatever is passed as game. The other form is a name
  // built on the game string, with no folder put in front.
  if (in_history_folder) return Get_History_Folder() + "plr_" + Padded(player, 4) + "_log.hlg";
  return Player_Name(game, player, "_log.hlg");
}
std::string TPath_Settings::Get_Player_Log_Archive_File_Name_Plain(const std::string& game,
                                                                   int32_t player) {
  return Player_Name_Plain(game, player, "_log.hlg");
}
std::string TPath_Settings::Get_Player_Stats_File_Name(const std::string& game, int32_t player,
                                                       bool in_history_folder) const {
  // Same split as for the log archive: a full path without the game name in the history folder, or
  // a name next to the game file.
  if (in_history_folder) return Get_History_Folder() + "plr_" + Padded(player, 4) + "_stats.txt";
  return Player_Name(game, player, "_stats.txt");
}
std::string TPath_Settings::Get_Player_Stats_File_Name_Plain(const std::string& game,
                                                             int32_t player) {
  return Player_Name_Plain(game, player, "_stats.txt");
}
std::string TPath_Settings::Get_Player_Events_File_Name(const std::string& game, int32_t player) {
  return Player_Name(game, player, "_events.txt");
}
std::string TPath_Settings::Get_Player_Events_File_Name_Plain(const std::string& game,
                                                              int32_t player) {
  return Player_Name_Plain(game, player, "_events.txt");
}
std::string TPath_Settings::Get_Player_Turn_Log_File_Name(const std::string& game, int32_t player) {
  // The player number is not padded here, although the name lacks the "_Plain" ending of the other
  // unpadded getters. Player 7 gives "alpha_plr_7_log.trn", and whoever looks for the file must
  // use that spelling.
  return Player_Name_Plain(game, player, "_log.trn");
}
// Carries no player number, so there is one such file per game string. The same goes for the
// movement log below.
std::string TPath_Settings::Get_Turn_Combat_File_Name(const std::string& game) {
  return game + Get_Name_Separator() + Get_Current_Combat_Replay_File_Name();
}
std::string TPath_Settings::Get_Movement_Log_File_Name(const std::string& game) {
  return game + "_log.mvl";
}

// ---- Temporary files ----

std::string TPath_Settings::Get_Unique_Temp_File() const {
  // Prefix and extension are the ones Is_Temp_File_Name looks for. Changing them on one side alone
  // would leave temporary files that are no longer recognised.
  return Game_Files::Unique_File_Name(Get_Temp_Folder(), Temp_File_Prefix,
                                      Get_Data_File_Extension());
}

std::string TPath_Settings::Get_Received_File_Temp_Path(int32_t sender, int32_t transfer) const {
  // Depends on nothing but the two numbers and the temp folder, so the path can be worked out
  // again later: sender 3 and transfer 12 give "temp_3_12" plus the extension. The same pair leads
  // to the same file, so the pairs in use at one time must differ.
  return Get_Temp_Folder() + Temp_File_Prefix + std::to_string(sender) + "_" +
         std::to_string(transfer) + Get_Data_File_Extension();
}

bool TPath_Settings::Is_Temp_File_Name(const std::string& name) {
  // Both sides are lower-cased because the pattern and suffix tests below are exact, while file
  // names may come in any case.
  const std::string lower = Lower_Case_Text(name);
  const std::string work = Lower_Case_Text(Get_Data_File_Extension());
  // Expects a bare file name; with a folder in front, the fixed names and the numbered patterns no
  // longer match. One and two numbers are tested separately because the count must fit exactly,
  // two being the form for received files. Empire files have a number and no prefix, and the last
  // test looks at the ending alone.
  return Compare_Text_No_Case(name, Game_Setup_File) == 0 ||
         Compare_Text_No_Case(name, Current_Empire_File) == 0 ||
         Is_Numbered_Name(lower, Temp_File_Prefix, work, 1) ||
         Is_Numbered_Name(lower, Temp_File_Prefix, work, 2) ||
         Is_Numbered_Name(lower, "", Lower_Case_Text(Get_Empire_File_Extension()), 1) ||
         lower.ends_with(Lower_Case_Text(Get_Last_Turn_File_Suffix()));
}

// ---- Start-menu pictures ----

std::string TPath_Settings::Get_Start_Picture_File(int32_t n) const {
  // Plugs in the game's own random source. The overload below takes the source as an argument, so
  // a caller can supply fixed draws and get a predictable picture.
  return Get_Start_Picture_File(n, Random_Integer);
}

std::string TPath_Settings::Get_Start_Picture_File(int32_t n,
                                                   int32_t (*draw)(int32_t, int32_t)) const {
  // Picture numbers start at 1. Zero and negative numbers give an empty path before the tables are
  // indexed.
  if (n < 1) return {};
  if (n <= static_cast<int32_t>(Credit_Pictures.size()))
    return Get_Credits_Picture(Credit_Pictures[n - 1]);
  // From 12 on the number no longer matters, and two calls with the same number may give different
  // portraits. The draw has to return a value from 1 to the given size, both included; 0 or 16
  // would read outside the 15 entries.
  const std::string ship_set =
      Stock_Ship_Sets[draw(1, static_cast<int32_t>(Stock_Ship_Sets.size())) - 1];
  // Drawn after the ship set. A source that replays a fixed sequence depends on this order, since
  // swapping the draws would change which value picks what.
  const std::string kind = Vehicle_Kinds[draw(1, static_cast<int32_t>(Vehicle_Kinds.size())) - 1];
  // Draws of 5 and 8 give "silquen" and "fighter", so the file is
  // "empires\silquen\silquen_LargePortrait_fighter.jpg". It can come from the active game type if
  // that has a file of the same name.
  return Get_Empire_Subfolder_File_2(ship_set, ship_set + "_LargePortrait_" + kind + ".jpg");
}

// ---- Saved-file key ----

std::string TPath_Settings::Get_Cipher_Key_Piece(int32_t index) {
  // Pieces are numbered from 1 to 10. An index outside that range gives an empty string instead of
  // reading past the table, so a caller joining pieces gets no error for a wrong index.
  if (index < 1 || index > static_cast<int32_t>(Cipher_Key_Pieces.size())) return {};
  return Cipher_Key_Pieces[index - 1];
}

// ---- Fixed data files and interface pictures ----

std::string TPath_Settings::Get_System_Names_File() const {
  // The fixed data getters keep no result. With a game type active, each call probes the disk
  // again, and a later Set_Game_Type takes effect on the next call, but data already loaded from
  // an earlier path is not touched.
  return m_Data_File("SystemNames.txt");
}
std::string TPath_Settings::Get_Empire_Names_File() const {
  return m_Data_File("EmpireNames.txt");
}
std::string TPath_Settings::Get_Empire_Types_File() const {
  return m_Data_File("EmpireTypes.txt");
}
std::string TPath_Settings::Get_Emperor_Names_File() const {
  return m_Data_File("EmperorNames.txt");
}
std::string TPath_Settings::Get_Emperor_Titles_File() const {
  return m_Data_File("EmperorTitles.txt");
}
std::string TPath_Settings::Get_Settings_File() const {
  return m_Data_File("settings.txt");
}
std::string TPath_Settings::Get_Repair_Priorities_File() const {
  return m_Data_File("RepairPriorities.txt");
}
std::string TPath_Settings::Get_Planet_Size_File() const {
  return m_Data_File("PlanetSize.txt");
}
std::string TPath_Settings::Get_Facilities_File() const {
  return m_Data_File("Facilities.txt");
}
// Four tables have XFileClasses in their names: this one, ground facilities, ground surface and
// stellar. The getter names vary in form, so go by the literal when looking for one.
std::string TPath_Settings::Get_Combat_XFile_Classes_File() const {
  return m_Data_File("Combat_XFileClasses.txt");
}
std::string TPath_Settings::Get_Ground_Facility_Model_Class_File() const {
  return m_Data_File("Combat_Ground_Facility_XFileClasses.txt");
}
std::string TPath_Settings::Get_Combat_Ground_Surface_Details_File() const {
  return m_Data_File("Combat_Ground_Surface_Details.txt");
}
std::string TPath_Settings::Get_Ground_Surface_XFile_Classes() const {
  return m_Data_File("Combat_Ground_Surface_XFileClasses.txt");
}
std::string TPath_Settings::Get_Components_File() const {
  return m_Data_File("Components.txt");
}
std::string TPath_Settings::Get_Component_Enhancements_File() const {
  return m_Data_File("ComponentEnhancements.txt");
}
std::string TPath_Settings::Get_System_Types_File() const {
  return m_Data_File("SystemTypes.txt");
}
std::string TPath_Settings::Get_Quadrant_Types_File() const {
  return m_Data_File("QuadrantTypes.txt");
}
std::string TPath_Settings::Get_Design_Types_File() const {
  return m_Data_File("DesignTypes.txt");
}
std::string TPath_Settings::Get_Colony_Types_File() const {
  return m_Data_File("ColonyTypes.txt");
}
std::string TPath_Settings::Get_Formations_Fleet_File() const {
  return m_Data_File("Formations_Fleet.txt");
}
std::string TPath_Settings::Get_Formations_Task_Forces_File() const {
  return m_Data_File("Formations_TaskForces.txt");
}
std::string TPath_Settings::Get_Strategies_File() const {
  return m_Data_File("Strategies.txt");
}
std::string TPath_Settings::Get_Happiness_File() const {
  return m_Data_File("Happiness.txt");
}
std::string TPath_Settings::Get_XFile_Classes_Stellar_File() const {
  return m_Data_File("XFileClasses_Stellar.txt");
}
// This and the five getters after it read the "BitmapEffects_" tables, one for each view or use.
// The getter names leave that prefix out.
std::string TPath_Settings::Get_System_Effects_File() const {
  return m_Data_File("BitmapEffects_System.txt");
}
std::string TPath_Settings::Get_Space_Combat_Effects_File() const {
  return m_Data_File("BitmapEffects_SpaceCombat.txt");
}
std::string TPath_Settings::Get_Ground_Combat_Effects_File() const {
  return m_Data_File("BitmapEffects_GroundCombat.txt");
}
std::string TPath_Settings::Get_Space_Sector_View_Effects_File() const {
  return m_Data_File("BitmapEffects_SpaceSectorView.txt");
}
std::string TPath_Settings::Get_Ground_Sector_View_Effects_File() const {
  return m_Data_File("BitmapEffects_GroundSectorView.txt");
}
std::string TPath_Settings::Get_Stellar_Manipulation_Effects_File() const {
  return m_Data_File("BitmapEffects_StellarManipulations.txt");
}
std::string TPath_Settings::Get_Debug_Settings_File() const {
  return m_Data_File("DebugSettings.txt");
}
std::string TPath_Settings::Get_HUD_Settings_File() const {
  return m_Data_File("HUDSettings.txt");
}
std::string TPath_Settings::Get_Help_Text_File() const {
  return m_Data_File("HelpText.txt");
}
std::string TPath_Settings::Get_Main_Strings_File() const {
  return m_Data_File("MainStrings.txt");
}
std::string TPath_Settings::Get_Main_Fonts_File() const {
  return m_Data_File("MainFonts.txt");
}
std::string TPath_Settings::Get_Planet_Physical_Types_File() const {
  return m_Data_File("PlanetPhysicalTypes.txt");
}
std::string TPath_Settings::Get_Atmosphere_Types_File() const {
  return m_Data_File("AtmosphereTypes.txt");
}
std::string TPath_Settings::Get_Score_Weighting_File() const {
  return m_Data_File("ScoreWeighting.txt");
}
std::string TPath_Settings::Get_Ship_Experience_File() const {
  return m_Data_File("ShipExperience.txt");
}
std::string TPath_Settings::Get_Shield_And_Armor_Levels_File() const {
  return m_Data_File("ShieldAndArmorLevels.txt");
}
std::string TPath_Settings::Get_Vehicle_Unit_Types_File() const {
  return m_Data_File("VehicleUnitTypes.txt");
}
std::string TPath_Settings::Get_Victory_Conditions_File() const {
  return m_Data_File("VictoryConditions.txt");
}
std::string TPath_Settings::Get_Formulas_File() const {
  return m_Data_File("Formulas.txt");
}
std::string TPath_Settings::Get_Treaty_Names_File() const {
  return m_Data_File("TreatyNames.txt");
}
std::string TPath_Settings::Get_Alliance_Names_File() const {
  return m_Data_File("AllianceNames.txt");
}
std::string TPath_Settings::Get_Intelligence_Achievements_File() const {
  return m_Data_File("IntelligenceAchievements.txt");
}
std::string TPath_Settings::Get_Tech_Areas_File() const {
  return m_Data_File("TechAreas.txt");
}
std::string TPath_Settings::Get_Homeworld_Starting_Facilities_File() const {
  return m_Data_File("HomeworldStartingFacilities.txt");
}
std::string TPath_Settings::Get_Damage_Types_File() const {
  return m_Data_File("DamageTypes.txt");
}
// A ".csf" file, found in the data folder like the text tables, so a game type can override it in
// the same way. The external events script further down is the other one.
std::string TPath_Settings::Get_Script_Main_Intelligence_File() const {
  return m_Data_File("script_main_intelligence.csf");
}
std::string TPath_Settings::Get_Intel_Focus_Areas_File() const {
  return m_Data_File("IntelFocusAreas.txt");
}
std::string TPath_Settings::Get_Society_Types_File() const {
  return m_Data_File("SocietyTypes.txt");
}
std::string TPath_Settings::Get_Sound_Effects_File() const {
  return m_Data_File("SoundEffects.txt");
}
std::string TPath_Settings::Get_Government_Types_File() const {
  return m_Data_File("GovernmentTypes.txt");
}
std::string TPath_Settings::Get_Cultural_Achievements_File() const {
  return m_Data_File("CulturalAchievements.txt");
}
std::string TPath_Settings::Get_Race_Names_File() const {
  return m_Data_File("RaceNames.txt");
}
std::string TPath_Settings::Get_Race_Physical_Types_File() const {
  return m_Data_File("RacePhysicalTypes.txt");
}
std::string TPath_Settings::Get_Racial_Traits_File() const {
  return m_Data_File("RacialTraits.txt");
}
std::string TPath_Settings::Get_Vehicle_Sizes_File() const {
  return m_Data_File("VehicleSizes.txt");
}
std::string TPath_Settings::Get_Script_Main_Externalevents_File() const {
  return m_Data_File("script_main_externalevents.csf");
}
std::string TPath_Settings::Get_Stellar_Object_Types_File() const {
  return m_Data_File("StellarObjectTypes.txt");
}
std::string TPath_Settings::Get_Stellar_Ability_Types_File() const {
  return m_Data_File("StellarAbilityTypes.txt");
}
std::string TPath_Settings::Get_Bmp_Publisher_Bitmap() const {
  return m_UI_Picture("bmp_Publisher.bmp");
}
std::string TPath_Settings::Get_Buttons_Close_Bitmap() const {
  return m_UI_Picture("Buttons_Close.bmp");
}
std::string TPath_Settings::Get_Buttons_TinyTopDialog_Bitmap() const {
  return m_UI_Picture("Buttons_TinyTopDialog.bmp");
}
std::string TPath_Settings::Get_Buttons_Sidebar_Frames_Bitmap() const {
  return m_UI_Picture("Buttons_Sidebar_Frames.bmp");
}
std::string TPath_Settings::Get_Buttons_Sidebar_Panel_Bitmap() const {
  return m_UI_Picture("Buttons_Sidebar_Panel.bmp");
}
std::string TPath_Settings::Get_Buttons_Sidebar_Jewels_Bitmap() const {
  return m_UI_Picture("Buttons_Sidebar_Jewels.bmp");
}
std::string TPath_Settings::Get_Buttons_Arrows_Bitmap() const {
  return m_UI_Picture("Buttons_Arrows.bmp");
}
std::string TPath_Settings::Get_Buttons_Main_Bitmap() const {
  return m_UI_Picture("Buttons_Main.bmp");
}
std::string TPath_Settings::Get_Buttons_Tabs_Bitmap() const {
  return m_UI_Picture("Buttons_Tabs.bmp");
}
std::string TPath_Settings::Get_Buttons_Orders_Bitmap() const {
  return m_UI_Picture("Buttons_Orders.bmp");
}
std::string TPath_Settings::Get_Buttons_ControlPanel_Bitmap() const {
  return m_UI_Picture("Buttons_ControlPanel.bmp");
}
std::string TPath_Settings::Get_Buttons_Combat_Orders_Bitmap() const {
  return m_UI_Picture("Buttons_Combat_Orders.bmp");
}
std::string TPath_Settings::Get_Buttons_Combat_ControlPanel_Bitmap() const {
  return m_UI_Picture("Buttons_Combat_ControlPanel.bmp");
}
std::string TPath_Settings::Get_Buttons_GroundCombat_Orders_Bitmap() const {
  return m_UI_Picture("Buttons_GroundCombat_Orders.bmp");
}
std::string TPath_Settings::Get_Buttons_GroundCombat_ControlPanel_Bitmap() const {
  return m_UI_Picture("Buttons_GroundCombat_ControlPanel.bmp");
}
std::string TPath_Settings::Get_Buttons_LongBlue_Bitmap() const {
  return m_UI_Picture("Buttons_LongBlue.bmp");
}
std::string TPath_Settings::Get_Buttons_LongBlue2_Bitmap() const {
  return m_UI_Picture("Buttons_LongBlue2.bmp");
}
std::string TPath_Settings::Get_Buttons_Minimize_Bitmap() const {
  return m_UI_Picture("Buttons_Minimize.bmp");
}
std::string TPath_Settings::Get_Buttons_StartMenu_Bitmap() const {
  return m_UI_Picture("Buttons_StartMenu.bmp");
}
std::string TPath_Settings::Get_Dlg_Main_InfoBar_Bitmap() const {
  return m_UI_Picture("Dlg_Main_InfoBar.bmp");
}
std::string TPath_Settings::Get_Dlg_Main_ButtonBar_Bitmap() const {
  return m_UI_Picture("Dlg_Main_ButtonBar.bmp");
}
std::string TPath_Settings::Get_Dlg_Main_CommandBar_QuadMap_Bitmap() const {
  return m_UI_Picture("Dlg_Main_CommandBar_QuadMap.bmp");
}
std::string TPath_Settings::Get_Dlg_Main_CommandBar_ShipList_Bitmap() const {
  return m_UI_Picture("Dlg_Main_CommandBar_ShipList.bmp");
}
// Returns "Dlg_Main_CommandBar_Orders.bmp", the third of the main command bar pictures beside the
// quadrant map and ship list ones. The getter name does not follow the file name; the two combat
// versions below are the same in this respect.
std::string TPath_Settings::Get_Main_Orders_Bar_Bitmap() const {
  return m_UI_Picture("Dlg_Main_CommandBar_Orders.bmp");
}
std::string TPath_Settings::Get_Dlg_Combat_CommandBar_QuadMap_Bitmap() const {
  return m_UI_Picture("Dlg_Combat_CommandBar_QuadMap.bmp");
}
std::string TPath_Settings::Get_Dlg_Combat_CommandBar_ShipList_Bitmap() const {
  return m_UI_Picture("Dlg_Combat_CommandBar_ShipList.bmp");
}
std::string TPath_Settings::Get_Combat_Orders_Bar_Bitmap() const {
  return m_UI_Picture("Dlg_Combat_CommandBar_Orders.bmp");
}
std::string TPath_Settings::Get_Dlg_GroundCombat_CommandBar_QuadMap_Bitmap() const {
  return m_UI_Picture("Dlg_GroundCombat_CommandBar_QuadMap.bmp");
}
std::string TPath_Settings::Get_Dlg_GroundCombat_CommandBar_ShipList_Bitmap() const {
  return m_UI_Picture("Dlg_GroundCombat_CommandBar_ShipList.bmp");
}
std::string TPath_Settings::Get_Ground_Combat_Orders_Bar_Bitmap() const {
  return m_UI_Picture("Dlg_GroundCombat_CommandBar_Orders.bmp");
}
std::string TPath_Settings::Get_Bmp_MiscBackgrounds_Bitmap() const {
  return m_UI_Picture("bmp_MiscBackgrounds.bmp");
}
std::string TPath_Settings::Get_Bmp_Mousepointers_Bitmap() const {
  return m_UI_Picture("bmp_Mousepointers.bmp");
}
std::string TPath_Settings::Get_Bmp_StatusIcons_Bitmap() const {
  return m_UI_Picture("bmp_StatusIcons.bmp");
}
std::string TPath_Settings::Get_Bmp_LabelText_Bitmap() const {
  return m_UI_Picture("bmp_LabelText.bmp");
}
std::string TPath_Settings::Get_Bmp_LabelText_Square_Bitmap() const {
  return m_UI_Picture("bmp_LabelText_Square.bmp");
}
std::string TPath_Settings::Get_Bmp_ColumnHeader_Icons_Bitmap() const {
  return m_UI_Picture("bmp_ColumnHeader_Icons.bmp");
}
std::string TPath_Settings::Get_Bmp_ColumnHeader_Bars_Bitmap() const {
  return m_UI_Picture("bmp_ColumnHeader_Bars.bmp");
}
std::string TPath_Settings::Get_Bmp_PlanetTypes_Bitmap() const {
  return m_UI_Picture("bmp_PlanetTypes.bmp");
}
std::string TPath_Settings::Get_Bmp_AtmosphereTypes_Bitmap() const {
  return m_UI_Picture("bmp_AtmosphereTypes.bmp");
}
// One picture for each of four sizes, and the caller picks by calling the matching getter. There
// is no fallback between them, so a further size needs its own file and getter.
std::string TPath_Settings::Get_Bmp_ListExtension_960_Bitmap() const {
  return m_UI_Picture("Bmp_ListExtension_960.bmp");
}
std::string TPath_Settings::Get_Bmp_ListExtension_1024_Bitmap() const {
  return m_UI_Picture("Bmp_ListExtension_1024.bmp");
}
std::string TPath_Settings::Get_Bmp_ListExtension_1200_Bitmap() const {
  return m_UI_Picture("Bmp_ListExtension_1200.bmp");
}
std::string TPath_Settings::Get_Bmp_ListExtension_1400_Bitmap() const {
  return m_UI_Picture("Bmp_ListExtension_1400.bmp");
}
std::string TPath_Settings::Get_Research_Slider_Buttons_Bitmap() const {
  return m_UI_Picture("Buttons_Research_Slider.bmp");
}
std::string TPath_Settings::Get_Bmp_Research_ProgressBar_Bitmap() const {
  return m_UI_Picture("bmp_Research_ProgressBar.bmp");
}
std::string TPath_Settings::Get_Bmp_DamageRangeGrid_Bitmap() const {
  return m_UI_Picture("bmp_DamageRangeGrid.bmp");
}
std::string TPath_Settings::Get_Bmp_TacticalGrid_Bitmap() const {
  return m_UI_Picture("bmp_TacticalGrid.bmp");
}
// Although a flag, it lies in the interface folder and not in "pictures\flags\", so the flag
// listings do not pick it up.
std::string TPath_Settings::Get_Flag_GalacticNews_Bitmap() const {
  return m_UI_Picture("flag_GalacticNews.bmp");
}
std::string TPath_Settings::Get_Bmp_Damagetypes_Bitmap() const {
  return m_UI_Picture("bmp_damagetypes.bmp");
}
std::string TPath_Settings::Get_Bmp_Culturalachievements_Bitmap() const {
  return m_UI_Picture("bmp_culturalachievements.bmp");
}
std::string TPath_Settings::Get_Bmp_Intelligenceachievements_Bitmap() const {
  return m_UI_Picture("bmp_intelligenceachievements.bmp");
}
std::string TPath_Settings::Get_Bmp_Techicons_Bitmap() const {
  return m_UI_Picture("bmp_techicons.bmp");
}
std::string TPath_Settings::Get_Dlg_Intro_Bitmap() const {
  return m_UI_Picture("Dlg_Intro.bmp");
}
std::string TPath_Settings::Get_Dlg_Credits_Bitmap() const {
  return m_UI_Picture("Dlg_Credits.bmp");
}
std::string TPath_Settings::Get_Dlg_Startup_Bitmap() const {
  return m_UI_Picture("Dlg_Startup.bmp");
}
std::string TPath_Settings::Get_Dlg_DisplaySettings_Bitmap() const {
  return m_UI_Picture("Dlg_DisplaySettings.bmp");
}
std::string TPath_Settings::Get_Dlg_List_Bitmap() const {
  return m_UI_Picture("Dlg_List.bmp");
}
// Shares "Dlg_List.bmp" with Get_Dlg_List_Bitmap, so a change to that picture shows wherever
// either getter is used.
std::string TPath_Settings::Get_Dlg_List_Select_Bitmap() const {
  return m_UI_Picture("Dlg_List.bmp");
}
std::string TPath_Settings::Get_Dlg_MessageBox_Bitmap() const {
  return m_UI_Picture("Dlg_MessageBox.bmp");
}
std::string TPath_Settings::Get_Dlg_Tutorial_Bitmap() const {
  return m_UI_Picture("Dlg_Tutorial.bmp");
}
std::string TPath_Settings::Get_Dlg_MessageEditBox_Bitmap() const {
  return m_UI_Picture("Dlg_MessageEditBox.bmp");
}
std::string TPath_Settings::Get_Dlg_QuickStart_Bitmap() const {
  return m_UI_Picture("Dlg_QuickStart.bmp");
}
std::string TPath_Settings::Get_Dlg_Select_GameType_Bitmap() const {
  return m_UI_Picture("Dlg_Select_GameType.bmp");
}
std::string TPath_Settings::Get_Dlg_ProgressBar_Bitmap() const {
  return m_UI_Picture("Dlg_ProgressBar.bmp");
}
std::string TPath_Settings::Get_Dlg_Game_Menu_Bitmap() const {
  return m_UI_Picture("Dlg_Game_Menu.bmp");
}
std::string TPath_Settings::Get_Dlg_Game_Options_Bitmap() const {
  return m_UI_Picture("Dlg_Game_Options.bmp");
}
std::string TPath_Settings::Get_Dlg_Research_Bitmap() const {
  return m_UI_Picture("Dlg_Research.bmp");
}
std::string TPath_Settings::Get_Dlg_Ships_Bitmap() const {
  return m_UI_Picture("Dlg_Ships.bmp");
}
std::string TPath_Settings::Get_Dlg_Planets_Bitmap() const {
  return m_UI_Picture("Dlg_Planets.bmp");
}
std::string TPath_Settings::Get_Dlg_Colonies_Bitmap() const {
  return m_UI_Picture("Dlg_Colonies.bmp");
}
std::string TPath_Settings::Get_Dlg_Log_Bitmap() const {
  return m_UI_Picture("Dlg_Log.bmp");
}
std::string TPath_Settings::Get_Dlg_Empire_Options_Bitmap() const {
  return m_UI_Picture("Dlg_Empire_Options.bmp");
}
std::string TPath_Settings::Get_Dlg_Empires_Bitmap() const {
  return m_UI_Picture("Dlg_Empires.bmp");
}
std::string TPath_Settings::Get_Dlg_Designs_Bitmap() const {
  return m_UI_Picture("Dlg_Designs.bmp");
}
std::string TPath_Settings::Get_Dlg_ConstructionQueues_Bitmap() const {
  return m_UI_Picture("Dlg_ConstructionQueues.bmp");
}
std::string TPath_Settings::Get_Dlg_ConstructionQueueSet_Bitmap() const {
  return m_UI_Picture("Dlg_ConstructionQueueSet.bmp");
}
std::string TPath_Settings::Get_Dlg_Help_Bitmap() const {
  return m_UI_Picture("Dlg_Help.bmp");
}
std::string TPath_Settings::Get_Dlg_Systems_Bitmap() const {
  return m_UI_Picture("Dlg_Systems.bmp");
}
std::string TPath_Settings::Get_Dlg_Intelligence_Bitmap() const {
  return m_UI_Picture("Dlg_Intelligence.bmp");
}
// The setup pictures are numbered in the getter names themselves, 1 to 5, with no number passed
// in. Adding one means adding a getter as well as a file.
std::string TPath_Settings::Get_Dlg_GameSetup_1_Bitmap() const {
  return m_UI_Picture("Dlg_GameSetup_1.bmp");
}
std::string TPath_Settings::Get_Dlg_GameSetup_2_Bitmap() const {
  return m_UI_Picture("Dlg_GameSetup_2.bmp");
}
std::string TPath_Settings::Get_Dlg_GameSetup_3_Bitmap() const {
  return m_UI_Picture("Dlg_GameSetup_3.bmp");
}
std::string TPath_Settings::Get_Dlg_GameSetup_4_Bitmap() const {
  return m_UI_Picture("Dlg_GameSetup_4.bmp");
}
std::string TPath_Settings::Get_Dlg_GameSetup_5_Bitmap() const {
  return m_UI_Picture("Dlg_GameSetup_5.bmp");
}
std::string TPath_Settings::Get_Dlg_LoadSave_Generic_Bitmap() const {
  return m_UI_Picture("Dlg_LoadSave_Generic.bmp");
}
std::string TPath_Settings::Get_Dlg_PlayerSetup_Empire_Bitmap() const {
  return m_UI_Picture("Dlg_PlayerSetup_Empire.bmp");
}
std::string TPath_Settings::Get_Dlg_PlayerSetup_Race_Bitmap() const {
  return m_UI_Picture("Dlg_PlayerSetup_Race.bmp");
}
std::string TPath_Settings::Get_Dlg_PlayerSetup_Government_Bitmap() const {
  return m_UI_Picture("Dlg_PlayerSetup_Government.bmp");
}
std::string TPath_Settings::Get_Dlg_PlayerSetup_Society_Bitmap() const {
  return m_UI_Picture("Dlg_PlayerSetup_Society.bmp");
}
std::string TPath_Settings::Get_Dlg_PlayerSetup_Traits_Bitmap() const {
  return m_UI_Picture("Dlg_PlayerSetup_Traits.bmp");
}
std::string TPath_Settings::Get_Dlg_PlayerSetup_Technology_Bitmap() const {
  return m_UI_Picture("Dlg_PlayerSetup_Technology.bmp");
}
std::string TPath_Settings::Get_Dlg_PlayerSetup_History_Bitmap() const {
  return m_UI_Picture("Dlg_PlayerSetup_History.bmp");
}
std::string TPath_Settings::Get_Dlg_SaveGame_Bitmap() const {
  return m_UI_Picture("Dlg_SaveGame.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Alliance_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Alliance.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Frame_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Frame.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Asteroids_Top_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Asteroids_Top.bmp");
}
// The bottom part is not tied to one kind of object, unlike most of the "_Top" pictures around it.
// Systems have a bottom picture of their own further down.
std::string TPath_Settings::Get_Dlg_Report_Generic_Bottom_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Generic_Bottom.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Component_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Component.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Component_Weapon_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Component_Weapon.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Component_Weapon_Dual_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Component_Weapon_Dual.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_CulturalAchievement_Bitmap() const {
  return m_UI_Picture("Dlg_Report_CulturalAchievement.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_DamageType_Bitmap() const {
  return m_UI_Picture("Dlg_Report_DamageType.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Empire_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Empire.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_ExperienceType_Bitmap() const {
  return m_UI_Picture("Dlg_Report_ExperienceType.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Facility_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Facility.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Formation_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Formation.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Generic_Top_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Generic_Top.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_System_Bottom_Bitmap() const {
  return m_UI_Picture("Dlg_Report_System_Bottom.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_GovernmentType_Bitmap() const {
  return m_UI_Picture("Dlg_Report_GovernmentType.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Monster_Top_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Monster_Top.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Mount_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Mount.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Race_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Race.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_SocietyType_Bitmap() const {
  return m_UI_Picture("Dlg_Report_SocietyType.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Star_Top_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Star_Top.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Storm_Top_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Storm_Top.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_TechArea_Bitmap() const {
  return m_UI_Picture("Dlg_Report_TechArea.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Design_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Design.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Vehicle_Size_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Vehicle_Size.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_WarpPoint_Top_Bitmap() const {
  return m_UI_Picture("Dlg_Report_WarpPoint_Top.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Planet_Top_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Planet_Top.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Planet_Abilities_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Planet_Abilities.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Planet_Cargo_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Planet_Cargo.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Planet_Construction_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Planet_Construction.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Planet_Facilities_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Planet_Facilities.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Planet_Races_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Planet_Races.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Planet_Surface_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Planet_Surface.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Ship_Abilities_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Ship_Abilities.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Ship_Cargo_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Ship_Cargo.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Ship_Components_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Ship_Components.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Ship_Construction_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Ship_Construction.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Ship_Damage_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Ship_Damage.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Ship_Orders_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Ship_Orders.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Ship_Top_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Ship_Top.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Unit_Abilities_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Unit_Abilities.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Unit_Components_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Unit_Components.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Unit_Damage_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Unit_Damage.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Unit_Top_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Unit_Top.bmp");
}
// Unit groups have their own set of report pictures, apart from those for single units above, so a
// change to one set does not carry over to the other.
std::string TPath_Settings::Get_Dlg_Report_UnitGroup_Abilities_Bitmap() const {
  return m_UI_Picture("Dlg_Report_UnitGroup_Abilities.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_UnitGroup_Orders_Bitmap() const {
  return m_UI_Picture("Dlg_Report_UnitGroup_Orders.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_UnitGroup_Top_Bitmap() const {
  return m_UI_Picture("Dlg_Report_UnitGroup_Top.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_UnitGroup_Units_Bitmap() const {
  return m_UI_Picture("Dlg_Report_UnitGroup_Units.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Fleet_Top_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Fleet_Top.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Fleet_Ships_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Fleet_Ships.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Fleet_TF_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Fleet_TF.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Fleet_FormationA_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Fleet_FormationA.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Fleet_FormationD_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Fleet_FormationD.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Fleet_Transit_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Fleet_Transit.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Strategy_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Strategy.bmp");
}
// The top part comes in a space and a ground version. The damage, targeting, cargo, abilities and
// status pictures that follow have one version each.
std::string TPath_Settings::Get_Dlg_Report_Combat_Piece_Space_Top_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Combat_Piece_Space_Top.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Combat_Piece_Ground_Top_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Combat_Piece_Ground_Top.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Combat_Piece_Damage_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Combat_Piece_Damage.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Combat_Piece_Targeting_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Combat_Piece_Targeting.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Combat_Piece_Cargo_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Combat_Piece_Cargo.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Combat_Piece_Abilities_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Combat_Piece_Abilities.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Combat_Piece_Status_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Combat_Piece_Status.bmp");
}
std::string TPath_Settings::Get_Dlg_Report_Message_Bitmap() const {
  return m_UI_Picture("Dlg_Report_Message.bmp");
}
std::string TPath_Settings::Get_Dlg_DesignCreate_Bitmap() const {
  return m_UI_Picture("Dlg_DesignCreate.bmp");
}
std::string TPath_Settings::Get_Dlg_Select_VehicleSize_Bitmap() const {
  return m_UI_Picture("Dlg_Select_VehicleSize.bmp");
}
std::string TPath_Settings::Get_Dlg_Select_List_Bitmap() const {
  return m_UI_Picture("Dlg_Select_List.bmp");
}
std::string TPath_Settings::Get_Dlg_Weapons_Grid_Bitmap() const {
  return m_UI_Picture("Dlg_Weapons_Grid.bmp");
}
std::string TPath_Settings::Get_Dlg_Comparisons_Bitmap() const {
  return m_UI_Picture("Dlg_Comparisons.bmp");
}
std::string TPath_Settings::Get_Dlg_Communicate_Bitmap() const {
  return m_UI_Picture("Dlg_Communicate.bmp");
}
std::string TPath_Settings::Get_Dlg_Select_Package_Bitmap() const {
  return m_UI_Picture("Dlg_Select_Package.bmp");
}
std::string TPath_Settings::Get_Dlg_Select_Elements_Treaty_Bitmap() const {
  return m_UI_Picture("Dlg_Select_Elements_Treaty.bmp");
}
std::string TPath_Settings::Get_Dlg_Select_Elements_Alliance_Bitmap() const {
  return m_UI_Picture("Dlg_Select_Elements_Alliance.bmp");
}
std::string TPath_Settings::Get_Dlg_Alliance_Bitmap() const {
  return m_UI_Picture("Dlg_Alliance.bmp");
}
std::string TPath_Settings::Get_Dlg_Controls_Bitmap() const {
  return m_UI_Picture("Dlg_Controls.bmp");
}
// Word order differs from the neighbours: the file is "Dlg_Change_Order.bmp", so a search for the
// getter name will not find it.
std::string TPath_Settings::Get_Change_Order_Dialog_Bitmap() const {
  return m_UI_Picture("Dlg_Change_Order.bmp");
}
std::string TPath_Settings::Get_Dlg_Transfer_Bitmap() const {
  return m_UI_Picture("Dlg_Transfer.bmp");
}
std::string TPath_Settings::Get_Dlg_FleetTransfer_Bitmap() const {
  return m_UI_Picture("Dlg_FleetTransfer.bmp");
}
std::string TPath_Settings::Get_Dlg_GalaxyMap_BottomLeft_Bitmap() const {
  return m_UI_Picture("Dlg_GalaxyMap_BottomLeft.bmp");
}
std::string TPath_Settings::Get_Dlg_GalaxyMap_TopRight_Bitmap() const {
  return m_UI_Picture("Dlg_GalaxyMap_TopRight.bmp");
}
std::string TPath_Settings::Get_Dlg_Combat_Strategic_Bitmap() const {
  return m_UI_Picture("Dlg_Combat_Strategic.bmp");
}
std::string TPath_Settings::Get_Dlg_Combat_Simulator_Space_Bitmap() const {
  return m_UI_Picture("Dlg_Combat_Simulator_Space.bmp");
}
std::string TPath_Settings::Get_Dlg_Combat_Simulator_Ground_Bitmap() const {
  return m_UI_Picture("Dlg_Combat_Simulator_Ground.bmp");
}
std::string TPath_Settings::Get_Dlg_Login_Bitmap() const {
  return m_UI_Picture("Dlg_Login.bmp");
}
std::string TPath_Settings::Get_Dlg_Zoom_Bitmap() const {
  return m_UI_Picture("Dlg_Zoom.bmp");
}
// This and the player version return "Dlg_TCPIP_" files from the same interface folder, though
// their names end in Picture rather than Bitmap.
std::string TPath_Settings::Get_TCPIP_Host_Picture() const {
  return m_UI_Picture("Dlg_TCPIP_Host.bmp");
}
std::string TPath_Settings::Get_TCPIP_Player_Picture() const {
  return m_UI_Picture("Dlg_TCPIP_Player.bmp");
}
std::string TPath_Settings::Get_Dlg_List_Edit_Bitmap() const {
  return m_UI_Picture("Dlg_List_Edit.bmp");
}
std::string TPath_Settings::Get_Dlg_Finale_Bitmap() const {
  return m_UI_Picture("Dlg_Finale.bmp");
}
std::string TPath_Settings::Get_Dlg_Select_Colony_Type_Bitmap() const {
  return m_UI_Picture("Dlg_Select_Colony_Type.bmp");
}
std::string TPath_Settings::Get_Dlg_Combat_Details_Bitmap() const {
  return m_UI_Picture("Dlg_Combat_Details.bmp");
}
// The file is "bmp_Developer.bmp", without the word Splash. Like the other fixed getters it
// returns a path even if the file is absent.
std::string TPath_Settings::Get_Developer_Splash_Bitmap() const {
  return m_UI_Picture("bmp_Developer.bmp");
}
