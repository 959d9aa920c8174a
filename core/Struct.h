#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Building and tearing down the game model: the global start-up, the staged
// reload of the game data (one step per call, so that a progress bar can move
// between steps), the display managers, the shut-down, and the helpers on
// vehicle types and object kinds.

// The global start-up. Creates the model's globals in their fixed order; only
// a failure of the string table, the main fonts, the machine options or the
// help texts stops it (false, the objects made so far stay). The game data
// files of the load table are not read here.
bool Initialize_Game_Model(const std::string& program_folder);

// The core data reload: 1 string table, 2 main fonts, 3 help texts, 4 HUD
// settings, 5 font files, 6 formulas, 7 game settings; any other step does
// nothing and answers true.
inline constexpr int Core_Data_Step_Count = 7;
bool Load_Core_Data_Step(int step);

// One entry of the data-file load table (1..31; true outside). Afterwards the
// game date is set to the game settings' start date.
inline constexpr int Data_File_Step_Count = 31;
bool Load_Data_File_Step(int entry);

// Frees every data file of the load table.
void Free_Data_Files();

// Goes up with every step of the data reload above and every freeing of the
// data files: while it stays the same, the rules data are as they were.
std::uint64_t Game_Data_Generation();

// The shut-down: frees every global in its fixed order and puts the global
// state back to its start values. Always true.
bool Free_Game_Model();

// The drawing helper, texture cache, model-class list, model cache and
// draw-object list, which exist only while the display runs; the host makes
// and frees them. Create and Free always answer true; Restore answers whether
// the textures and surfaces came back.
bool Create_Display_Managers();
bool Restore_Display_Managers();
bool Free_Display_Managers();

// The program's full file name, for the debug log's banner.
std::string Program_File_Name();

// Told the name of each global right after the start-up creates it (created
// true) and right before the shut-down frees it (created false). Empty: no one
// is told.
using TGame_Model_Observer = std::function<void(const std::string& global, bool created)>;
void Set_Game_Model_Observer(TGame_Model_Observer observer);

// ---- Vehicle types: 1..7 fixed, 7 + n unit type n ----
int Unit_Type_Count();
int Vehicle_Type_Count();
std::string Vehicle_Type_Name(int vehicle_type);
// The highest type whose name equals the text (letter case ignored); 0 when none.
int Vehicle_Type_By_Name(const std::string& name);
bool Is_Unit_Vehicle_Type(int vehicle_type);
int Unit_Type_From_Vehicle_Type(int vehicle_type);
int Vehicle_Type_From_Unit_Type(int unit_type);

// ---- Research items ----
// The name of item `number` of a kind of research item, as Item_Type_Name
// names the kinds: by its 1-based number in its list, designs, systems,
// space objects (types 17 to 20) and races by their id, empires by their
// number. Empty for a number outside the list, an empty slot or a type
// without a list. With show_level set and a level above 0, the name is
// followed by the level in the form "(Level 2)".
std::string Item_Name_By_Type(int item_type, int number, int level, bool show_level);

// ---- Object kinds: 1..21 fixed, 21 + n unit type n, 21 + count + n a group of type n ----
int Fixed_Object_Kind_Count();
int Object_Kind_Count();
int Unit_Object_Kind_Last();
std::string Object_Kind_Name(int kind);
int Object_Kind_Vehicle_Type(int kind);
