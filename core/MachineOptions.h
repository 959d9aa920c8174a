#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TGameString_Registry;

// Modifier keys held with a key press, as the input layer reports them.
using TShift_State = std::uint8_t;
inline constexpr TShift_State ssShift = 1;
inline constexpr TShift_State ssAlt = 2;
inline constexpr TShift_State ssCtrl = 4;

// The player's choices for this machine, kept in the settings store under
// "Software\Brannoch\Orvandel", one value per option, each named by an entry
// of the string-table section MachineOptions (the number after each field).
class TMachine_Options {
 public:
  static constexpr int Key_Binding_Count = 271;
  static constexpr int Recent_Text_Count = 10;
  static constexpr int List_Detail_Count = 11;
  static constexpr int Switch_Count = 8;
  // A key binding: the key code, + 1000 with Ctrl, + 2000 with Shift; 0 no key.
  static constexpr std::int32_t Unbound = -1;

  // Every option at its default, every key binding unbound.
  TMachine_Options() = default;
  bool operator==(const TMachine_Options&) const = default;

  std::uint8_t Sound_Volume = 100;            // 5; a stored 10 reads as 100
  std::uint8_t Music_Volume = 80;             // 6; a stored 6 reads as 80
  std::string Program_Folder;                 // 7; written on every save, read by nothing
  std::string Display_Driver_Name;            // 8
  std::int32_t Display_Driver_Index = -1;     // 9
  std::string Device_Name;                    // 10
  std::int32_t Device_Index = -1;             // 11
  std::string Video_Mode_Text;                // 12
  std::int32_t Video_Mode_Index = -1;         // 13
  std::int32_t View_Distance = 2000;          // kept in memory only
  std::int32_t Wheel_Scroll_Lines = 3;        // lines a wheel notch scrolls; kept in memory only
  bool Use_System_Memory = false;             // 17, stored as the yes word (15) or no word (19)
  std::uint8_t Texture_Mode = 2;              // 18: 2 = full detail
  std::uint8_t Space_Box_Quality = 2;         // 20: backdrop of 6, 30 or 96 squares
  double Brightness_Offset = 0.0;             // 44: -255..255
  bool Show_Frame_Rate = false;               // 45
  std::int32_t System_Edge_Scroll_Speed = 2;  // 145: 1..3
  std::int32_t Combat_Edge_Scroll_Speed = 2;  // 146: 1..3
  std::uint8_t User_Folder_Decided = 0;       // 149
  std::string User_Folder;                    // 150: empty means the program folder
  bool Options_Saved = false;                 // 4
  bool Sound_On = true;                       // 21
  bool Music_On = true;                       // 22
  bool Option_23 = true;                      // 23
  std::int32_t Setup_Detail_Mode = 1;         // 27: the interface mode, 1 or 2
  std::int32_t Help_Level = 2;                // 28: 0, 1 or 2
  std::int32_t Log_Keep_Turns = 20;           // 29
  std::int32_t Combat_Log_Length = 5;         // 30
  std::string Last_Saved_Game;                // 31
  // 32..39 as switches 1..8.
  std::array<bool, Switch_Count + 1> Switches = {false, true,  true,  false, true,
                                                 true,  false, false, false};
  std::int32_t Ship_Move_Speed = 2;    // 40: 1..4
  std::int32_t Replay_Speed = 2;       // 152: 1..4
  std::int32_t Replay_Move_Speed = 2;  // 153: 1..4
  // Extra list lines, named by entries 65..75 of DC_Dlg_Game_Options: 1..4
  // the ships window, 5..9 the colonies window, 10 and 11 the systems window.
  std::array<bool, List_Detail_Count + 1> List_Detail = {false, true, true, true, true, true,
                                                         true,  true, true, true, true, true};
  bool Option_41 = false;         // 41
  std::int32_t Help_Delay = 500;  // 148: milliseconds
  // 151: turns between automatic saves, 0 never; a new user's games are
  // saved every turn, so that none is lost at quit.
  std::uint8_t Autosave_Interval = 1;
  std::array<std::string, Recent_Text_Count + 1> Recent_Texts_1;  // 42 + " " + n
  std::array<std::string, Recent_Text_Count + 1> Recent_Texts_2;  // 43 + " " + n
  std::array<std::int32_t, Key_Binding_Count + 1> Key_Bindings =
      Unbound_Bindings();  // 46 + " " + n

  // Reads the settings store; defaults when nothing was saved or a value is
  // bad; then chooses the user folder once. Always true.
  bool Load();
  // Writes every option; false (with one report) when the store cannot be written.
  bool Save();
  // Every command's default key (all), or only the unbound commands'.
  void Reset_Key_Bindings(bool all);
  // The key of a command with its modifier words; empty outside 1..271.
  std::string Get_Key_Binding_Text(int command) const;
  static std::string Get_Key_Name(std::int32_t key_code);
  // The lowest command of the group bound to the key with Ctrl and Shift as
  // held (Alt ignored); 0 when none.
  int Find_Command_For_Key(std::int32_t key_code, TShift_State shift, int group) const;
  // The binding a key press gives: the key code when it may be bound, else
  // 0; plus 1000 with Ctrl, else plus 2000 with Shift (Alt ignored).
  static std::int32_t Key_Binding_For_Press(std::int32_t key_code, TShift_State shift);
  // Gives the command the binding; the other commands of its group that
  // held the same binding lose it (0). Commands outside 1..271 change nothing.
  void Bind_Key(int command, std::int32_t binding);
  int Adjust_Colour_Component(int value) const;
  // Adjusts red, green and blue of 0x00RRGGBB; the top byte is kept.
  std::uint32_t Apply_Brightness(std::uint32_t colour) const;
  void Increase_Brightness();
  void Decrease_Brightness();
  bool Is_Mode_Option_2() const { return Setup_Detail_Mode == 2; }
  void Add_Recent_Text_1(const std::string& text);
  void Add_Recent_Text_2(const std::string& text);
  bool Is_Autosave_Turn(bool asked) const;
  // Chooses the folder for the player's files once: the program folder when
  // it is writable, else the user's data folder; creates its sub-folders.
  void Set_Up_User_Folder();

  // The list windows' names for the list details.
  bool Ships_Show_Orders() const { return List_Detail[1]; }
  bool Ships_Show_Cargo() const { return List_Detail[2]; }
  bool Ships_Show_Abilities() const { return List_Detail[3]; }
  bool Ships_Show_Components() const { return List_Detail[4]; }
  bool Show_List_Facilities() const { return List_Detail[5]; }
  bool Show_List_Cargo() const { return List_Detail[6]; }
  bool Show_List_Population() const { return List_Detail[7]; }
  bool Show_List_Orders() const { return List_Detail[8]; }
  bool Show_List_Abilities() const { return List_Detail[9]; }
  bool Show_List_System_Abilities() const { return List_Detail[10]; }
  bool Show_List_Sector_Abilities() const { return List_Detail[11]; }

 private:
  static std::array<std::int32_t, Key_Binding_Count + 1> Unbound_Bindings();
  void m_Read_Options(const TGameString_Registry& registry);
  void m_Read_Key_Bindings(const TGameString_Registry& registry);
  void m_Write_Options(TGameString_Registry& registry) const;
  static void m_Add_Recent_Text(std::array<std::string, Recent_Text_Count + 1>& list,
                                const std::string& text);
  bool m_Create_User_Folders(const std::string& folder) const;
};

extern std::unique_ptr<TMachine_Options> Machine_Options;

// The default key of a command 1..271; 0 outside.
std::int32_t Default_Key_Binding(int command);

// Writes the program folder, in lower case and ending in "\", as the text
// value "Install Directory" of the options key (created when missing); false
// when the store cannot be written.
bool Write_Install_Directory();

// The folder that receives the player's files when the program folder is not
// writable: $XDG_DATA_HOME/orvandel\ (~/.local/share when unset), as a game path.
std::string User_Data_Folder();
