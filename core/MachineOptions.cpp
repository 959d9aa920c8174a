/*
 * Carries the player's machine options between memory and the settings store, and does the
 * arithmetic that key bindings, brightness, recent texts and autosave turns need. Load reads the
 * options and then the key bindings, falls back to defaults when the read fails, and settles the
 * user folder before passing it to Path_Settings; Save writes the same values back. Apart from the
 * install directory, stored values are named by string-table texts, so Main_Strings has to be
 * loaded before Load or Save. A binding is one number holding key and modifiers, and the pressing,
 * binding, searching and naming methods all rely on that encoding.
 */
#include "core/MachineOptions.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/GameStringRegistry.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"

std::unique_ptr<TMachine_Options> Machine_Options;

namespace {

// The path from the outermost key inwards. Open_Options_Key opens the names in this order, so
// changing one loses sight of settings already saved.
const char* const Options_Key[] = {"Software", "Brannoch", "Orvandel"};

// The folders every user folder holds.
const char* const User_Sub_Folders[] = {"Backup\\",       "GameSetups\\", "History\\", "Maps\\",
                                        "SavedEmpires\\", "Savegame\\",   "Temp\\"};

// The default key of each command.
constexpr std::array<std::int32_t, TMachine_Options::Key_Binding_Count> Default_Bindings = {
    // clang-format off
    // Group 1: commands 1 to 149
    1083, 1071, 1081, 112,  113,  114,  1070, 192,  77,   1087, // 1 to 10
    65,   67,   69,   81,   82,   83,   66,   87,   191,  80,   // 11 to 20
    8,    86,   1084, 71,   1080, 89,   85,   1082, 1065, 1069, // 21 to 30
    72,   74,   68,   73,   1076, 78,   1085, 1067, 90,   88,   // 31 to 40
    1089, 1075, 1068, 1066, 1086, 70,   1077, 84,   79,   75,   // 41 to 50
    1074, 1221, 1219, 2065, 2066, 2070, 2071, 2074, 2075, 2078, // 51 to 60
    2084, 2085, 2086, 2087, 2089, 2090, 221,  220,  222,  0,    // 61 to 70
    76,   49,   50,   51,   52,   53,   54,   55,   56,   57,   // 71 to 80
    1049, 1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 32,   // 81 to 90
    33,   35,   36,   46,   45,   2077, 2068, 2088, 2080, 2067, // 91 to 100
    2083, 2081, 2082, 2073, 2069, 2079, 2076, 2072, 123,  37,   // 101 to 110
    39,   38,   40,   107,  109,  2036, 2038, 2040, 1032, 2190, // 111 to 120
    2188, 1187, 1189, 189,  187,  115,  116,  2221, 2219, 2008, // 121 to 130
    2013, 2032, 2191, 1073, 186,  1090, 1088, 0,    0,    0,    // 131 to 140
    0,    0,    0,    0,    0,    0,    0,    0,    0,          // 141 to 149
    // Group 2: commands 150 to 159
    1070, 1076, 1083, 187,  0,    0,    0,    0,    0,    0,    // 150 to 159
    // Group 3: commands 160 to 219
    117,  116,  118,  119,  120,  121,  2049, 2050, 2051, 221,  // 160 to 169
    222,  189,  187,  8,    77,   67,   65,   90,   79,   0,    // 170 to 179
    82,   76,   68,   84,   80,   83,   87,   66,   71,   70,   // 180 to 189
    32,   112,  113,  114,  1071, 1070, 192,  37,   39,   38,   // 190 to 199
    40,   107,  109,  1187, 1189, 2013, 0,    0,    0,    0,    // 200 to 209
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    // 210 to 219
    // Group 4: commands 220 to 271
    116,  117,  118,  119,  120,  121,  2049, 2050, 2051, 221,  // 220 to 229
    222,  189,  187,  8,    77,   67,   65,   90,   79,   82,   // 230 to 239
    68,   83,   32,   112,  113,  114,  1071, 1070, 192,  37,   // 240 to 249
    39,   38,   40,   107,  109,  1187, 1189, 2013, 0,    0,    // 250 to 259
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    // 260 to 269
    0,    0,                                                    // 270 to 271
    // clang-format on
};

// The texts are names of stored values as well as words on screen: editing an entry that names a
// value makes the saved value unfindable. Without the table each name comes out empty.
std::string Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::MachineOptions, entry) : std::string();
}

// Numbered(46, 12) gives the text of entry 46, a space and "12".
std::string Numbered(int entry, int n) {
  return Text(entry) + " " + std::to_string(n);
}

std::string List_Detail_Name(int n) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::DC_Dlg_Game_Options, 64 + n) : std::string();
}

// Ignores case; a text that is not the yes word counts as no.
bool Is_Yes_Word(const std::string& text) {
  return Compare_Text_No_Case(text, Text(15)) == 0;
}

// The same two words are compared on reading, so a change to either entry changes how stored
// values are understood.
std::string Yes_No_Word(bool on) {
  return Text(on ? 15 : 19);
}

// Byte values outside 0..255 fail the load like a missing value.
std::uint8_t Read_Byte(const TGameString_Registry& registry, int entry) {
  // Read at full width and checked before narrowing; a stored 256 would otherwise turn into 0
  // unnoticed.
  const std::int32_t value = registry.Read_Integer(Text(entry));
  if (value < 0 || value > 255) throw ERegistry_Error("Byte value out of range: " + Text(entry));
  return static_cast<std::uint8_t>(value);
}

bool Open_Options_Key(TGameString_Registry& registry, bool create) {
  // Stops at the first key that does not open, so a true answer means the innermost key is the
  // open one.
  for (const char* key : Options_Key)
    if (!registry.Open_Key(key, create)) return false;
  return true;
}

std::string Lower_Program_Folder() {
  std::string folder = Lower_Case_Text(Game_Root_Folder);
  // Either kind of slash counts as an ending; otherwise a backslash is added, so "c:\Game" is
  // stored as "c:\game\".
  if (folder.empty() || (folder.back() != '\\' && folder.back() != '/')) folder += '\\';
  return folder;
}

// Creates and deletes a probe file of its own in the folder.
bool Folder_Is_Writable(const std::string& folder) {
  // The process id keeps two running copies of the game from probing with the same file. The
  // folder must already end in a separator, as the name is simply appended.
  const std::string probe = folder + "write_probe_" + std::to_string(::getpid()) + ".tmp";
  std::FILE* file = std::fopen(Game_Files::Real_Path(probe).c_str(), "wb");
  if (!file) return false;
  // The result is kept rather than returned at once, so that the probe is deleted even when
  // closing it fails.
  const bool closed = std::fclose(file) == 0;
  return Game_Files::Delete_File(probe) && closed;
}

// Whether the folder is one the set-up chooses: the program folder (empty) or
// the user's data folder. Any other stored folder (mistyped, or planted) is
// chosen again rather than used, as the game deletes files in its Temp folder.
bool Is_Chosen_User_Folder(const std::string& folder) {
  // An exact comparison with the folder as computed now: if HOME or XDG_DATA_HOME has changed
  // since the save, the stored folder no longer matches and Load chooses again.
  return folder.empty() || folder == User_Data_Folder();
}

}  // namespace

std::int32_t Default_Key_Binding(int command) {
  if (command < 1 || command > TMachine_Options::Key_Binding_Count) return 0;
  // Commands count from 1 and the table from 0, so command 1 takes the first entry, 1083.
  return Default_Bindings[command - 1];
}

std::array<std::int32_t, TMachine_Options::Key_Binding_Count + 1>
TMachine_Options::Unbound_Bindings() {
  std::array<std::int32_t, Key_Binding_Count + 1> bindings;
  // Slot 0 is filled too, though commands start at 1. Unbound (-1) differs from 0, a command left
  // without a key, and Reset_Key_Bindings depends on that difference.
  bindings.fill(Unbound);
  return bindings;
}

bool TMachine_Options::Load() {
  bool loaded = false;
  {
    // The inner block ends the registry object's life before the defaults and the folder set-up
    // are dealt with.
    TGameString_Registry registry;
    if (registry.Unreadable()) Host().Show_List(Text(1), {Text(14), registry.File_Path()});
    // An open key is not enough: Write_Install_Directory can create it with no options inside. The
    // presence of value 4, which each save writes, tells that options were stored.
    if (Open_Options_Key(registry, false) && registry.Value_Exists(Text(4))) {
      try {
        m_Read_Options(registry);
        m_Read_Key_Bindings(registry);
        loaded = true;
      } catch (const ERegistry_Error&) {
        loaded = false;
      }
    }
  }
  if (loaded) {
    // Commands 136 and 137 get their table defaults when stored as 0, so these two do not stay
    // without a key across a load.
    if (Key_Bindings[136] == 0) Key_Bindings[136] = 1090;
    if (Key_Bindings[137] == 0) Key_Bindings[137] = 1088;
  } else {
    *this = TMachine_Options();
    // A failed read may have filled some fields already. The assignment above throws those away,
    // along with the options kept in memory only, and leaves the bindings unbound, so each one
    // needs its default here.
    Reset_Key_Bindings(true);
  }
  // Must come before Set_Up_User_Folder, which returns at once while User_Folder_Decided is not 0.
  if (!Is_Chosen_User_Folder(User_Folder)) {
    User_Folder.clear();
    User_Folder_Decided = 0;
  }
  Set_Up_User_Folder();
  // Comes after the set-up so that the folder passed on is the final one.
  if (Path_Settings) Path_Settings->Set_User_Files_Folder(User_Folder);
  return true;
}

// An ERegistry_Error from here leaves the fields half read; Load catches it and restores the
// defaults. Entry numbers and value kinds must match those in m_Write_Options.
void TMachine_Options::m_Read_Options(const TGameString_Registry& registry) {
  Sound_Volume = Read_Byte(registry, 5);
  if (Sound_Volume == 10) Sound_Volume = 100;
  Music_Volume = Read_Byte(registry, 6);
  if (Music_Volume == 6) Music_Volume = 80;
  Program_Folder = registry.Read_Text(Text(7));
  Display_Driver_Name = registry.Read_Text(Text(8));
  Display_Driver_Index = registry.Read_Integer(Text(9));
  Device_Name = registry.Read_Text(Text(10));
  Device_Index = registry.Read_Integer(Text(11));
  Video_Mode_Text = registry.Read_Text(Text(12));
  Video_Mode_Index = registry.Read_Integer(Text(13));
  Use_System_Memory = Is_Yes_Word(registry.Read_Text(Text(17)));
  Texture_Mode = Read_Byte(registry, 18);
  Space_Box_Quality = Read_Byte(registry, 20);
  Options_Saved = registry.Read_Boolean(Text(4));
  Sound_On = registry.Read_Boolean(Text(21));
  Music_On = registry.Read_Boolean(Text(22));
  Option_23 = registry.Read_Boolean(Text(23));
  Setup_Detail_Mode = registry.Read_Integer(Text(27));
  Help_Level = registry.Read_Integer(Text(28));
  Log_Keep_Turns = registry.Read_Integer(Text(29));
  Combat_Log_Length = registry.Read_Integer(Text(30));
  Last_Saved_Game = registry.Read_Text(Text(31));
  for (int n = 1; n <= Switch_Count; ++n) Switches[n] = registry.Read_Boolean(Text(31 + n));
  Ship_Move_Speed = registry.Read_Integer(Text(40));
  Replay_Speed = registry.Read_Integer(Text(152));
  Replay_Move_Speed = registry.Read_Integer(Text(153));
  // Here only the no word switches a line off and other text leaves it on, the reverse of
  // Use_System_Memory, where only the yes word switches it on.
  for (int n = 1; n <= List_Detail_Count; ++n)
    List_Detail[n] = Compare_Text_No_Case(registry.Read_Text(List_Detail_Name(n)), Text(19)) != 0;
  Option_41 = registry.Read_Boolean(Text(41));
  Help_Delay = registry.Read_Integer(Text(148));
  Autosave_Interval = Read_Byte(registry, 151);
  for (int n = 1; n <= Recent_Text_Count; ++n) {
    Recent_Texts_1[n] = registry.Read_Text(Numbered(42, n));
    Recent_Texts_2[n] = registry.Read_Text(Numbered(43, n));
  }
  Brightness_Offset = registry.Read_Real(Text(44));
  Show_Frame_Rate = registry.Read_Boolean(Text(45));
  System_Edge_Scroll_Speed = registry.Read_Integer(Text(145));
  Combat_Edge_Scroll_Speed = registry.Read_Integer(Text(146));
  User_Folder_Decided = Read_Byte(registry, 149);
  User_Folder = registry.Read_Text(Text(150));
}

// A binding that is missing or unreadable gets its command's default; the
// other bindings are read as stored.
void TMachine_Options::m_Read_Key_Bindings(const TGameString_Registry& registry) {
  for (int n = 1; n <= Key_Binding_Count; ++n) {
    // The try sits inside the loop so that one bad binding does not reach Load, which would reset
    // all the options.
    try {
      Key_Bindings[n] = registry.Read_Integer(Numbered(46, n));
    } catch (const ERegistry_Error&) {
      Key_Bindings[n] = Default_Key_Binding(n);
    }
  }
}

bool TMachine_Options::Save() {
  TGameString_Registry registry;
  if (!Open_Options_Key(registry, true)) return false;
  m_Write_Options(registry);
  // The single writes are not checked one by one; the answer from closing the key decides whether
  // the save succeeded.
  if (registry.Close_Key()) return true;
  Host().Show_Message(Text(1), Text(3));
  return false;
}

// The counterpart of m_Read_Options and m_Read_Key_Bindings: an option added here needs its
// reading line there, under the same entry and as the same kind of value.
void TMachine_Options::m_Write_Options(TGameString_Registry& registry) const {
  registry.Write_Integer(Text(5), Sound_Volume);
  registry.Write_Integer(Text(6), Music_Volume);
  // Stores the current game root, not the Program_Folder field, which only holds what was last
  // read.
  registry.Write_Text(Text(7), Lower_Program_Folder());
  registry.Write_Text(Text(8), Display_Driver_Name);
  registry.Write_Integer(Text(9), Display_Driver_Index);
  registry.Write_Text(Text(10), Device_Name);
  registry.Write_Integer(Text(11), Device_Index);
  registry.Write_Text(Text(12), Video_Mode_Text);
  registry.Write_Integer(Text(13), Video_Mode_Index);
  registry.Write_Text(Text(17), Yes_No_Word(Use_System_Memory));
  registry.Write_Integer(Text(18), Texture_Mode);
  registry.Write_Integer(Text(20), Space_Box_Quality);
  // Load looks for this value by presence, so even a stored false marks the options as saved.
  registry.Write_Boolean(Text(4), Options_Saved);
  registry.Write_Boolean(Text(21), Sound_On);
  registry.Write_Boolean(Text(22), Music_On);
  registry.Write_Boolean(Text(23), Option_23);
  registry.Write_Integer(Text(27), Setup_Detail_Mode);
  registry.Write_Integer(Text(28), Help_Level);
  registry.Write_Integer(Text(29), Log_Keep_Turns);
  registry.Write_Integer(Text(30), Combat_Log_Length);
  registry.Write_Text(Text(31), Last_Saved_Game);
  for (int n = 1; n <= Switch_Count; ++n) registry.Write_Boolean(Text(31 + n), Switches[n]);
  registry.Write_Integer(Text(40), Ship_Move_Speed);
  registry.Write_Integer(Text(152), Replay_Speed);
  registry.Write_Integer(Text(153), Replay_Move_Speed);
  for (int n = 1; n <= List_Detail_Count; ++n)
    registry.Write_Text(List_Detail_Name(n), Yes_No_Word(List_Detail[n]));
  registry.Write_Boolean(Text(41), Option_41);
  registry.Write_Integer(Text(148), Help_Delay);
  registry.Write_Integer(Text(151), Autosave_Interval);
  for (int n = 1; n <= Recent_Text_Count; ++n) {
    registry.Write_Text(Numbered(42, n), Recent_Texts_1[n]);
    registry.Write_Text(Numbered(43, n), Recent_Texts_2[n]);
  }
  registry.Write_Real(Text(44), Brightness_Offset);
  registry.Write_Boolean(Text(45), Show_Frame_Rate);
  registry.Write_Integer(Text(145), System_Edge_Scroll_Speed);
  registry.Write_Integer(Text(146), Combat_Edge_Scroll_Speed);
  registry.Write_Integer(Text(149), User_Folder_Decided);
  registry.Write_Text(Text(150), User_Folder);
  for (int n = 1; n <= Key_Binding_Count; ++n)
    registry.Write_Integer(Numbered(46, n), Key_Bindings[n]);
}

// Without all, a binding of 0 is kept, because it means the command has no key; only -1 is
// replaced.
void TMachine_Options::Reset_Key_Bindings(bool all) {
  for (int n = 1; n <= Key_Binding_Count; ++n)
    if (all || Key_Bindings[n] == Unbound) Key_Bindings[n] = Default_Key_Binding(n);
}

std::string TMachine_Options::Get_Key_Binding_Text(int command) const {
  if (command < 1 || command > Key_Binding_Count) return "";
  std::int32_t key = Key_Bindings[command];
  std::string words;
  // Shift's 2000 has to come off before Ctrl's 1000 is tested, or 2065 would be taken for Ctrl.
  // For 3065 the first step leaves 1065 and the second 65, with the Ctrl word placed before the
  // Shift word.
  if (key >= 2000) {
    key -= 2000;
    words = Text(66) + " ";
  }
  if (key >= 1000) {
    key -= 1000;
    words = Text(67) + " " + words;
  }
  return words + Get_Key_Name(key);
}

std::string TMachine_Options::Get_Key_Name(std::int32_t key_code) {
  struct TNamed_Key {
    std::int32_t Code;
    int Entry;
  };
  static constexpr TNamed_Key Named_Keys[] = {
      {8, 144},  {13, 147},  {32, 143},  {33, 137},  {34, 138},  {35, 135},
      {36, 136}, {37, 139},  {38, 140},  {39, 141},  {40, 142},  {45, 133},
      {46, 134}, {106, 128}, {107, 129}, {109, 130}, {110, 131}, {111, 132}};
  if (key_code == 0) return "";
  // Searched first, so these keys get their words: 32 would otherwise end in the default case as a
  // bare space.
  for (const auto& named : Named_Keys)
    if (named.Code == key_code) return Text(named.Entry);
  // The codes of the digit keys equal their characters, so 48 gives "0".
  if (key_code >= 48 && key_code <= 57) return std::string(1, static_cast<char>(key_code));
  // The texts for these ranges lie in unbroken runs: 65 to 90 use entries 68 to 93, 112 to 135 use
  // 94 to 117, and 96 to 105 use 118 to 127. Inserting an entry among them shifts the names.
  if (key_code >= 65 && key_code <= 90) return Text(68 + key_code - 65);
  if (key_code >= 96 && key_code <= 105) return Text(118 + key_code - 96);
  if (key_code >= 112 && key_code <= 135) return Text(94 + key_code - 112);
  // These key codes are not the characters they type, so each is spelled out.
  switch (key_code) {
    case 186:
      return ";";
    case 187:
      return "=";
    case 188:
      return ",";
    case 189:
      return "-";
    case 190:
      return ".";
    case 191:
      return "/";
    case 192:
      return "`";
    case 219:
      return "[";
    case 220:
      return "\\";
    case 221:
      return "]";
    case 222:
      return "'";
    default:
      return std::string(1, static_cast<char>(key_code));
  }
}

int TMachine_Options::Find_Command_For_Key(std::int32_t key_code, TShift_State shift,
                                           int group) const {
  std::int32_t wanted = key_code;
  // Both modifiers add up to 3000. Key 83 with Ctrl gives 1083, the default of command 1 and of
  // command 152; the group decides which of them is found.
  if (shift & ssCtrl) wanted += 1000;
  if (shift & ssShift) wanted += 2000;
  for (int n = 1; n <= Key_Binding_Count; ++n)
    if (Key_Command_Group(n) == group && Key_Bindings[n] == wanted) return n;
  return 0;
}

namespace {

// The keys a command may be bound to.
bool Is_Bindable_Key(std::int32_t key_code) {
  struct TKey_Range {
    std::int32_t First, Last;
  };
  // Both ends of each range are included. Key 13 has a name in Get_Key_Name but no range here, so
  // it cannot be bound.
  static constexpr TKey_Range Bindable[] = {{8, 8},     {32, 32},  {33, 40},   {45, 46},
                                            {48, 90},   {96, 107}, {109, 111}, {112, 135},
                                            {186, 192}, {219, 222}};
  for (const TKey_Range& range : Bindable)
    if (key_code >= range.First && key_code <= range.Last) return true;
  return false;
}

}  // namespace

std::int32_t TMachine_Options::Key_Binding_For_Press(std::int32_t key_code, TShift_State shift) {
  const std::int32_t kept = Is_Bindable_Key(key_code) ? key_code : 0;
  // Ctrl is tested first and wins: key 65 with both modifiers gives 1065, not 3065.
  if (shift & ssCtrl) return kept + 1000;
  return (shift & ssShift) ? kept + 2000 : kept;
}

void TMachine_Options::Bind_Key(int command, std::int32_t binding) {
  if (command < 1 || command > Key_Binding_Count) return;
  const int group = Key_Command_Group(command);
  // The loop also clears the command itself when it already holds this binding, so the assignment
  // has to follow it. Commands of other groups keep the same key.
  for (int n = 1; n <= Key_Binding_Count; ++n)
    if (Key_Command_Group(n) == group && Key_Bindings[n] == binding) Key_Bindings[n] = 0;
  Key_Bindings[command] = binding;
}

int TMachine_Options::Adjust_Colour_Component(int value) const {
  // Converting a NaN or a number beyond the range of int is undefined, so such an offset leaves
  // the colour as it is.
  if (!std::isfinite(Brightness_Offset) || std::fabs(Brightness_Offset) > 1e9) return value;
  // Truncates towards zero, so -7.9 darkens by 7. For a component of 0 to 255 the result stays in
  // that range: 250 with offset 10 gives 255, and 3 with offset -5 gives 0.
  const int offset = static_cast<int>(std::trunc(Brightness_Offset));
  if (offset >= 0) return std::min(255, value + offset);
  return value < -offset ? 0 : value + offset;
}

std::uint32_t TMachine_Options::Apply_Brightness(std::uint32_t colour) const {
  // Each component is cut out, adjusted and shifted back; the limit of 255 keeps it from spilling
  // into its neighbour. With offset 10, 0x00FA0A80 becomes 0x00FF148A.
  auto part = [&](int shift) {
    return static_cast<std::uint32_t>(Adjust_Colour_Component((colour >> shift) & 0xFF)) << shift;
  };
  return (colour & 0xFF000000u) | part(16) | part(8) | part(0);
}

void TMachine_Options::Increase_Brightness() {
  // An offset of 255 already turns black into white, so going further would change nothing.
  Brightness_Offset = std::min(255.0, Brightness_Offset + 5.0);
}

void TMachine_Options::Decrease_Brightness() {
  Brightness_Offset = std::max(-255.0, Brightness_Offset - 5.0);
}

void TMachine_Options::m_Add_Recent_Text(std::array<std::string, Recent_Text_Count + 1>& list,
                                         const std::string& text) {
  // A text already listed, in whatever case, leaves the list and its order untouched. An empty
  // text matches a slot not yet used, so it is not added while one remains.
  for (int n = 1; n <= Recent_Text_Count; ++n)
    if (Compare_Text_No_Case(list[n], text) == 0) return;
  // Runs from the end so that each text is moved before its slot is overwritten; the text in slot
  // 10 drops out.
  for (int n = Recent_Text_Count; n > 1; --n) list[n] = list[n - 1];
  list[1] = text;
}

void TMachine_Options::Add_Recent_Text_1(const std::string& text) {
  m_Add_Recent_Text(Recent_Texts_1, text);
}

void TMachine_Options::Add_Recent_Text_2(const std::string& text) {
  m_Add_Recent_Text(Recent_Texts_2, text);
}

bool TMachine_Options::Is_Autosave_Turn(bool asked) const {
  // The test for 0 must stand before the remainder, which would otherwise divide by zero. With an
  // interval of 5, date 15 is a save turn and 17 is not.
  return asked && Autosave_Interval != 0 && Current_Game_Date % Autosave_Interval == 0;
}

bool TMachine_Options::m_Create_User_Folders(const std::string& folder) const {
  // The parent is created before its sub-folders. A failure stops the work and leaves the folders
  // made so far in place.
  if (!Game_Files::Create_Folder(folder)) return false;
  for (const char* sub_folder : User_Sub_Folders)
    if (!Game_Files::Create_Folder(folder + sub_folder)) return false;
  return true;
}

void TMachine_Options::Set_Up_User_Folder() {
  if (User_Folder_Decided != 0) return;
  // Set provisionally; the failure path at the end sets it back to 0.
  User_Folder_Decided = 1;
  User_Folder.clear();
  const std::string program_folder = Game_Root_Folder;
  // Temp has to exist before it can be probed, so the order of the two tests matters.
  const bool writable = Game_Files::Create_Folder(program_folder + "Temp\\") &&
                        Folder_Is_Writable(program_folder + "Temp\\");
  const std::string folder = writable ? program_folder : User_Data_Folder();
  if (m_Create_User_Folders(folder)) {
    // The program folder is recorded as an empty text, so only the user's data folder is stored by
    // name.
    if (!writable) User_Folder = folder;
    return;
  }
  // The player's files stay in the program folder, and the choice is made
  // again at the next start.
  User_Folder_Decided = 0;
  Host().Show_List(Text(1), {Text(2), Game_Files::Real_Path(folder)});
}

std::string User_Data_Folder() {
  std::string base;
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // Only an absolute path is accepted; a relative one is passed over in favour of HOME.
  if (data_home && data_home[0] == '/') {
    base = data_home;
  } else {
    const char* home = std::getenv("HOME");
    // With HOME missing or empty the path starts from the current folder.
    base = std::string(home && home[0] ? home : ".") + "/.local/share";
  }
  // "/srv/data" becomes "\srv\data\orvandel\". The closing separator is needed because sub-folder
  // names are appended directly, and Is_Chosen_User_Folder compares stored folders with exactly
  // this form.
  return Replace_Text(base + "/orvandel/", "/", "\\", Replace_All);
}

bool Write_Install_Directory() {
  TGameString_Registry registry;
  if (!Open_Options_Key(registry, true)) return false;
  // The name is a literal, so this works before the string table is loaded. Value 4 is not
  // written, so Load still sees a store without saved options.
  registry.Write_Text("Install Directory", Lower_Program_Folder());
  return registry.Close_Key();
}
