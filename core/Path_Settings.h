/*
 * Builds the paths under which the rest of the program opens files, from two settings: the active
 * game type, stored by Set_Game_Type, and the user-files folder, stored by Set_User_Files_Folder.
 * Choose both before asking for paths, because the getters answer plain text and a path already
 * handed out does not follow a later change. Getters for fixed files take no name, while getters
 * for named files take one from the caller and may refuse it. Refusals gather in one list that
 * even const calls can extend. The static members supply suffixes, masks and companion file names
 * and work without an object.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"

// The one place that turns the kind of a file into a full path. Three roots:
// the program folder (Game_Root_Folder), the active game type's folder below
// "gametypes\" whose files shadow the program folder's, and the user-files
// folder that receives what the game writes when the program folder is not
// writable. Paths are game paths ("\" between folders); the file layer
// (platform/Game_Files.h) finds them on disk whatever their letter case.
//
// Names that arrive from files or players (a game type's folder name, an
// empire folder, a file name read from a data file) are used only when they
// are plain relative names; anything else is refused, noted in
// Get_Refused_Paths, and the default is used instead.

// The form in which a picture or file getter answers.
enum File_Name_Form : int32_t {
  // The getters take the form as a plain int32_t and not as this type, so the compiler also
  // accepts numbers outside 1 to 4; pass these names. Asked for in this form, a picture "a.bmp"
  // answers just "a.bmp", and the caller must know its folder.
  File_Name_Bare = 1,     // the bare file name
  File_Name_Full = 2,     // the full path
  // Here the empty text is the normal result, so a caller that reads an empty answer as a refusal
  // must not ask for this form.
  File_Name_None = 3,     // an empty text
  // Leaves out the program folder, so the text still fits after the whole folder has been moved.
  // Join it to the root again before opening the file.
  File_Name_Relative = 4  // the full path made relative to the program folder
};

// Set_Game_Type and Set_User_Files_Folder are the only methods that are neither const nor static.
// A const call can still extend the refusal list, so two threads that share the object need a
// common lock even when both merely ask for paths.
class TPath_Settings {
 public:
  // ---- Game type ----
  bool Game_Type_Active = false;
  // The field is public, and a direct write skips the check that Set_Game_Type makes. Go through
  // that method, so that this stays a plain name that can be joined to a path.
  std::string Game_Type_Folder_Name;
  // The name to show to the player. Paths depend on the folder name, and as both are texts the
  // compiler does not notice when one is used for the other.
  std::string Game_Type_Name;
  // The two flags start at opposite values: until a game type is set, this one reads true and
  // Own_Inventory_Layouts reads false. They are neighbouring bool parameters in Set_Game_Type, so
  // (true, false) given as (false, true) compiles and reverses both.
  bool List_Base_Empires = true;
  bool Own_Inventory_Layouts = false;

  // Inputs refused as unsafe since creation, oldest first: the caller that
  // talks to the player reports them.
  const std::vector<std::string>& Get_Refused_Paths() const { return m_Refused_Paths; }

  // ---- Lookup ----
  // The sub-folder and name are the program's own; a name from outside goes
  // through a named-file getter below, which checks it, or is checked first
  // with Game_Files::Is_Safe_Relative_Path.
  std::string Get_Game_File(const std::string& sub_folder, const std::string& name) const;
  // Answers a folder, so the caller adds the file name. This call never sees that name and cannot
  // refuse it.
  std::string Get_Game_Folder(const std::string& sub_folder) const;
  // Takes the same arguments as Get_Game_File but starts from the user-files root. Once a
  // user-files folder is set, the two can answer different paths for the same arguments, so a file
  // written through this getter should be read back through it too.
  std::string Get_User_File(const std::string& sub_folder, const std::string& name) const;
  std::string Get_User_Folder(const std::string& sub_folder) const;
  // A full path, whereas Get_Game_Type_Folder_Name answers only the folder's own name.
  // Get_Game_Types_Folder differs by a single letter and is a separate getter; a mix-up compiles.
  std::string Get_Game_Type_Folder() const;

  // The user-files folder (ending in "\"), set by the machine options when the
  // program folder is not writable; empty means the program folder.
  void Set_User_Files_Folder(const std::string& folder);
  // Returns a reference to the member, so the text seen through it changes with the next
  // Set_User_Files_Folder. Copy it if the old value is needed later, for instance to restore it.
  const std::string& Get_User_Files_Folder() const { return m_User_Files_Folder; }

  // A folder name that is not a plain name is refused and the standard
  // game (empty folder name) is used.
  void Set_Game_Type(const std::string& folder_name, const std::string& display_name,
                     bool list_base_empires, bool own_inventory_layouts);
  // Answers a copy, so a result kept across a call of Set_Game_Type still holds the former folder
  // name.
  std::string Get_Game_Type_Folder_Name() const { return Game_Type_Folder_Name; }
  std::string Get_Game_Type_Name() const { return Game_Type_Name; }
  bool Get_List_Base_Empires() const { return List_Base_Empires; }
  // Game_Type_Active has no getter of this kind; code that needs it reads the field.
  bool Get_Own_Inventory_Layouts() const { return Own_Inventory_Layouts; }

  // Lower-cases the path and falls back from the game type to the program
  // folder; answers whether the file exists.
  bool Resolve_Existing_File(std::string& path) const;
  // Leaves its argument alone and answers a new text, whereas Resolve_Existing_File rewrites the
  // caller's string. Copy a path before giving it to that method if its original spelling is still
  // needed, for example for display.
  std::string Prefer_Game_Type_File(const std::string& path) const;
  std::string Make_Relative_Path(const std::string& path) const;
  // This and the next two helpers have no object to consult, so the folder settings do not affect
  // them and they can be called while Path_Settings is still null.
  static std::string Remove_Extension(const std::string& name);
  static std::string Get_Bare_File_Name(const std::string& path);
  static std::string Remove_Folder_Separators(const std::string& text);

  // ---- Listings (lists are cleared first, except List_Flag_Sets) ----
  void List_Empire_Folders(std::vector<std::string>& list) const;
  // Since the list is cleared first, this call and List_Alliance_Flag_Set_Pictures need a list
  // each; with a shared one the second call wipes the result of the first.
  void List_Flag_Set_Pictures(std::vector<std::string>& list) const;
  void List_Alliance_Flag_Set_Pictures(std::vector<std::string>& list) const;
  // Adds to what the three lists already hold, so a second call with the same lists keeps the
  // entries of the first. For a fresh start clear paths, folders and kinds together; clearing one
  // alone could leave them with different lengths.
  void List_Flag_Sets(std::vector<std::string>& paths, std::vector<std::string>& folders,
                      TLongintList& kinds) const;
  // The bare names of the ".txt" files of the design-names folder, lower
  // case and sorted; at most 1,000.
  void List_Design_Names_Files(std::vector<std::string>& list) const;
  // Three names go in and three paths come out through the references, in the order a, b, c. Use
  // separate strings for them: one that serves as both a name and a path could be overwritten
  // before it is read.
  void Get_Model_Files(const std::string& empire_folder, const std::string& name_a,
                       const std::string& name_b, const std::string& name_c, std::string& path_a,
                       std::string& path_b, std::string& path_c) const;
  std::string Get_Override_Inventory_Layout_File() const;

  // ---- Fixed data files in "data\" ----
  std::string Get_System_Names_File() const;
  // The getters of this group take no argument, so no file name can reach them from outside. Each
  // answers a fresh text. Ask again after Set_Game_Type, because a path kept from before still
  // names the file that was right for the former game type.
  std::string Get_Empire_Names_File() const;
  std::string Get_Empire_Types_File() const;
  std::string Get_Emperor_Names_File() const;
  std::string Get_Emperor_Titles_File() const;
  std::string Get_Settings_File() const;
  std::string Get_Repair_Priorities_File() const;
  std::string Get_Planet_Size_File() const;
  std::string Get_Facilities_File() const;
  std::string Get_Combat_XFile_Classes_File() const;
  std::string Get_Ground_Facility_Model_Class_File() const;
  std::string Get_Combat_Ground_Surface_Details_File() const;
  // The name lacks the usual "_File" ending, but this is a getter like its neighbours; a search
  // for "_File()" misses it.
  std::string Get_Ground_Surface_XFile_Classes() const;
  std::string Get_Components_File() const;
  std::string Get_Component_Enhancements_File() const;
  std::string Get_System_Types_File() const;
  std::string Get_Quadrant_Types_File() const;
  std::string Get_Design_Types_File() const;
  std::string Get_Colony_Types_File() const;
  std::string Get_Formations_Fleet_File() const;
  std::string Get_Formations_Task_Forces_File() const;
  std::string Get_Strategies_File() const;
  std::string Get_Happiness_File() const;
  std::string Get_XFile_Classes_Stellar_File() const;
  std::string Get_System_Effects_File() const;
  // Four getters combine Space or Ground with Combat or Sector_View. Their signatures are
  // identical, so picking the wrong one shows only in what is loaded, not when compiling.
  std::string Get_Space_Combat_Effects_File() const;
  std::string Get_Ground_Combat_Effects_File() const;
  std::string Get_Space_Sector_View_Effects_File() const;
  std::string Get_Ground_Sector_View_Effects_File() const;
  std::string Get_Stellar_Manipulation_Effects_File() const;
  std::string Get_Debug_Settings_File() const;
  std::string Get_HUD_Settings_File() const;
  std::string Get_Help_Text_File() const;
  std::string Get_Main_Strings_File() const;
  std::string Get_Main_Fonts_File() const;
  std::string Get_Planet_Physical_Types_File() const;
  std::string Get_Atmosphere_Types_File() const;
  std::string Get_Score_Weighting_File() const;
  std::string Get_Ship_Experience_File() const;
  std::string Get_Shield_And_Armor_Levels_File() const;
  std::string Get_Vehicle_Unit_Types_File() const;
  std::string Get_Victory_Conditions_File() const;
  std::string Get_Formulas_File() const;
  std::string Get_Treaty_Names_File() const;
  std::string Get_Alliance_Names_File() const;
  std::string Get_Intelligence_Achievements_File() const;
  std::string Get_Tech_Areas_File() const;
  std::string Get_Homeworld_Starting_Facilities_File() const;
  std::string Get_Damage_Types_File() const;
  std::string Get_Script_Main_Intelligence_File() const;
  std::string Get_Intel_Focus_Areas_File() const;
  std::string Get_Society_Types_File() const;
  std::string Get_Sound_Effects_File() const;
  std::string Get_Government_Types_File() const;
  std::string Get_Cultural_Achievements_File() const;
  std::string Get_Race_Names_File() const;
  std::string Get_Race_Physical_Types_File() const;
  std::string Get_Racial_Traits_File() const;
  std::string Get_Vehicle_Sizes_File() const;
  std::string Get_Script_Main_Externalevents_File() const;
  std::string Get_Stellar_Object_Types_File() const;
  std::string Get_Stellar_Ability_Types_File() const;

  // ---- Fixed user files in "temp\" ----
  std::string Get_Game_Setup_File() const;      // "GameSetup.dat"
  // Is_Temp_File_Name recognises the current empire file, so code that removes files by that test
  // would remove this one as well.
  std::string Get_Current_Empire_File() const;  // "CurrEmp.dat"

  // ---- Interface pictures in "pictures\ui\" ----
  std::string Get_Bmp_Publisher_Bitmap() const;
  // Each picture has its own getter, so a mistyped getter name already fails to compile, while a
  // picture absent from the disk is noticed only at run time. A getter declared here but defined
  // nowhere fails when linking, and only once something calls it.
  std::string Get_Buttons_Close_Bitmap() const;
  std::string Get_Buttons_TinyTopDialog_Bitmap() const;
  std::string Get_Buttons_Sidebar_Frames_Bitmap() const;
  std::string Get_Buttons_Sidebar_Panel_Bitmap() const;
  std::string Get_Buttons_Sidebar_Jewels_Bitmap() const;
  std::string Get_Buttons_Arrows_Bitmap() const;
  std::string Get_Buttons_Main_Bitmap() const;
  std::string Get_Buttons_Tabs_Bitmap() const;
  std::string Get_Buttons_Orders_Bitmap() const;
  std::string Get_Buttons_ControlPanel_Bitmap() const;
  std::string Get_Buttons_Combat_Orders_Bitmap() const;
  std::string Get_Buttons_Combat_ControlPanel_Bitmap() const;
  std::string Get_Buttons_GroundCombat_Orders_Bitmap() const;
  std::string Get_Buttons_GroundCombat_ControlPanel_Bitmap() const;
  std::string Get_Buttons_LongBlue_Bitmap() const;
  std::string Get_Buttons_LongBlue2_Bitmap() const;
  std::string Get_Buttons_Minimize_Bitmap() const;
  std::string Get_Buttons_StartMenu_Bitmap() const;
  std::string Get_Dlg_Main_InfoBar_Bitmap() const;
  std::string Get_Dlg_Main_ButtonBar_Bitmap() const;
  std::string Get_Dlg_Main_CommandBar_QuadMap_Bitmap() const;
  std::string Get_Dlg_Main_CommandBar_ShipList_Bitmap() const;
  // The main, combat and ground combat views each have a QuadMap, a ShipList and an orders-bar
  // picture. The orders bars lack the "Dlg_" prefix of the other two, so a search for that prefix
  // finds only part of each set.
  std::string Get_Main_Orders_Bar_Bitmap() const;
  std::string Get_Dlg_Combat_CommandBar_QuadMap_Bitmap() const;
  std::string Get_Dlg_Combat_CommandBar_ShipList_Bitmap() const;
  std::string Get_Combat_Orders_Bar_Bitmap() const;
  std::string Get_Dlg_GroundCombat_CommandBar_QuadMap_Bitmap() const;
  std::string Get_Dlg_GroundCombat_CommandBar_ShipList_Bitmap() const;
  std::string Get_Ground_Combat_Orders_Bar_Bitmap() const;
  std::string Get_Bmp_MiscBackgrounds_Bitmap() const;
  std::string Get_Bmp_Mousepointers_Bitmap() const;
  std::string Get_Bmp_StatusIcons_Bitmap() const;
  std::string Get_Bmp_LabelText_Bitmap() const;
  std::string Get_Bmp_LabelText_Square_Bitmap() const;
  std::string Get_Bmp_ColumnHeader_Icons_Bitmap() const;
  std::string Get_Bmp_ColumnHeader_Bars_Bitmap() const;
  std::string Get_Bmp_PlanetTypes_Bitmap() const;
  std::string Get_Bmp_AtmosphereTypes_Bitmap() const;
  // The sizes 960, 1024, 1200 and 1400 are part of the method names and no getter takes a size as
  // an argument. The caller therefore branches itself, and a further size needs a new getter here
  // and a new branch there.
  std::string Get_Bmp_ListExtension_960_Bitmap() const;
  std::string Get_Bmp_ListExtension_1024_Bitmap() const;
  std::string Get_Bmp_ListExtension_1200_Bitmap() const;
  std::string Get_Bmp_ListExtension_1400_Bitmap() const;
  std::string Get_Research_Slider_Buttons_Bitmap() const;
  std::string Get_Bmp_Research_ProgressBar_Bitmap() const;
  std::string Get_Bmp_DamageRangeGrid_Bitmap() const;
  std::string Get_Bmp_TacticalGrid_Bitmap() const;
  std::string Get_Flag_GalacticNews_Bitmap() const;
  std::string Get_Bmp_Damagetypes_Bitmap() const;
  std::string Get_Bmp_Culturalachievements_Bitmap() const;
  std::string Get_Bmp_Intelligenceachievements_Bitmap() const;
  std::string Get_Bmp_Techicons_Bitmap() const;
  std::string Get_Dlg_Intro_Bitmap() const;
  std::string Get_Dlg_Credits_Bitmap() const;
  std::string Get_Dlg_Startup_Bitmap() const;
  std::string Get_Dlg_DisplaySettings_Bitmap() const;
  std::string Get_Dlg_List_Bitmap() const;
  std::string Get_Dlg_List_Select_Bitmap() const;
  std::string Get_Dlg_MessageBox_Bitmap() const;
  std::string Get_Dlg_Tutorial_Bitmap() const;
  std::string Get_Dlg_MessageEditBox_Bitmap() const;
  std::string Get_Dlg_QuickStart_Bitmap() const;
  std::string Get_Dlg_Select_GameType_Bitmap() const;
  std::string Get_Dlg_ProgressBar_Bitmap() const;
  std::string Get_Dlg_Game_Menu_Bitmap() const;
  std::string Get_Dlg_Game_Options_Bitmap() const;
  std::string Get_Dlg_Research_Bitmap() const;
  std::string Get_Dlg_Ships_Bitmap() const;
  std::string Get_Dlg_Planets_Bitmap() const;
  std::string Get_Dlg_Colonies_Bitmap() const;
  std::string Get_Dlg_Log_Bitmap() const;
  std::string Get_Dlg_Empire_Options_Bitmap() const;
  std::string Get_Dlg_Empires_Bitmap() const;
  std::string Get_Dlg_Designs_Bitmap() const;
  std::string Get_Dlg_ConstructionQueues_Bitmap() const;
  std::string Get_Dlg_ConstructionQueueSet_Bitmap() const;
  std::string Get_Dlg_Help_Bitmap() const;
  std::string Get_Dlg_Systems_Bitmap() const;
  std::string Get_Dlg_Intelligence_Bitmap() const;
  // The pages 1 to 5 are separate methods, so code that steps through the pages must map its page
  // number to a method and decide what to do with a number outside that range.
  std::string Get_Dlg_GameSetup_1_Bitmap() const;
  std::string Get_Dlg_GameSetup_2_Bitmap() const;
  std::string Get_Dlg_GameSetup_3_Bitmap() const;
  std::string Get_Dlg_GameSetup_4_Bitmap() const;
  std::string Get_Dlg_GameSetup_5_Bitmap() const;
  std::string Get_Dlg_LoadSave_Generic_Bitmap() const;
  std::string Get_Dlg_PlayerSetup_Empire_Bitmap() const;
  std::string Get_Dlg_PlayerSetup_Race_Bitmap() const;
  std::string Get_Dlg_PlayerSetup_Government_Bitmap() const;
  std::string Get_Dlg_PlayerSetup_Society_Bitmap() const;
  std::string Get_Dlg_PlayerSetup_Traits_Bitmap() const;
  std::string Get_Dlg_PlayerSetup_Technology_Bitmap() const;
  std::string Get_Dlg_PlayerSetup_History_Bitmap() const;
  std::string Get_Dlg_SaveGame_Bitmap() const;
  std::string Get_Dlg_Report_Alliance_Bitmap() const;
  std::string Get_Dlg_Report_Frame_Bitmap() const;
  std::string Get_Dlg_Report_Asteroids_Top_Bitmap() const;
  std::string Get_Dlg_Report_Generic_Bottom_Bitmap() const;
  std::string Get_Dlg_Report_Component_Bitmap() const;
  std::string Get_Dlg_Report_Component_Weapon_Bitmap() const;
  std::string Get_Dlg_Report_Component_Weapon_Dual_Bitmap() const;
  std::string Get_Dlg_Report_CulturalAchievement_Bitmap() const;
  std::string Get_Dlg_Report_DamageType_Bitmap() const;
  std::string Get_Dlg_Report_Empire_Bitmap() const;
  std::string Get_Dlg_Report_ExperienceType_Bitmap() const;
  std::string Get_Dlg_Report_Facility_Bitmap() const;
  std::string Get_Dlg_Report_Formation_Bitmap() const;
  std::string Get_Dlg_Report_Generic_Top_Bitmap() const;
  std::string Get_Dlg_Report_System_Bottom_Bitmap() const;
  std::string Get_Dlg_Report_GovernmentType_Bitmap() const;
  std::string Get_Dlg_Report_Monster_Top_Bitmap() const;
  std::string Get_Dlg_Report_Mount_Bitmap() const;
  std::string Get_Dlg_Report_Race_Bitmap() const;
  std::string Get_Dlg_Report_SocietyType_Bitmap() const;
  std::string Get_Dlg_Report_Star_Top_Bitmap() const;
  std::string Get_Dlg_Report_Storm_Top_Bitmap() const;
  std::string Get_Dlg_Report_TechArea_Bitmap() const;
  std::string Get_Dlg_Report_Design_Bitmap() const;
  std::string Get_Dlg_Report_Vehicle_Size_Bitmap() const;
  std::string Get_Dlg_Report_WarpPoint_Top_Bitmap() const;
  std::string Get_Dlg_Report_Planet_Top_Bitmap() const;
  std::string Get_Dlg_Report_Planet_Abilities_Bitmap() const;
  std::string Get_Dlg_Report_Planet_Cargo_Bitmap() const;
  std::string Get_Dlg_Report_Planet_Construction_Bitmap() const;
  std::string Get_Dlg_Report_Planet_Facilities_Bitmap() const;
  std::string Get_Dlg_Report_Planet_Races_Bitmap() const;
  std::string Get_Dlg_Report_Planet_Surface_Bitmap() const;
  std::string Get_Dlg_Report_Ship_Abilities_Bitmap() const;
  std::string Get_Dlg_Report_Ship_Cargo_Bitmap() const;
  std::string Get_Dlg_Report_Ship_Components_Bitmap() const;
  std::string Get_Dlg_Report_Ship_Construction_Bitmap() const;
  std::string Get_Dlg_Report_Ship_Damage_Bitmap() const;
  std::string Get_Dlg_Report_Ship_Orders_Bitmap() const;
  std::string Get_Dlg_Report_Ship_Top_Bitmap() const;
  std::string Get_Dlg_Report_Unit_Abilities_Bitmap() const;
  std::string Get_Dlg_Report_Unit_Components_Bitmap() const;
  std::string Get_Dlg_Report_Unit_Damage_Bitmap() const;
  std::string Get_Dlg_Report_Unit_Top_Bitmap() const;
  std::string Get_Dlg_Report_UnitGroup_Abilities_Bitmap() const;
  std::string Get_Dlg_Report_UnitGroup_Orders_Bitmap() const;
  std::string Get_Dlg_Report_UnitGroup_Top_Bitmap() const;
  std::string Get_Dlg_Report_UnitGroup_Units_Bitmap() const;
  std::string Get_Dlg_Report_Fleet_Top_Bitmap() const;
  std::string Get_Dlg_Report_Fleet_Ships_Bitmap() const;
  std::string Get_Dlg_Report_Fleet_TF_Bitmap() const;
  std::string Get_Dlg_Report_Fleet_FormationA_Bitmap() const;
  std::string Get_Dlg_Report_Fleet_FormationD_Bitmap() const;
  std::string Get_Dlg_Report_Fleet_Transit_Bitmap() const;
  std::string Get_Dlg_Report_Strategy_Bitmap() const;
  // Only the top picture of a combat piece is split into space and ground. The damage, targeting,
  // cargo, abilities and status pictures have one getter each, so a caller needs to tell the two
  // cases apart for the top alone.
  std::string Get_Dlg_Report_Combat_Piece_Space_Top_Bitmap() const;
  std::string Get_Dlg_Report_Combat_Piece_Ground_Top_Bitmap() const;
  std::string Get_Dlg_Report_Combat_Piece_Damage_Bitmap() const;
  std::string Get_Dlg_Report_Combat_Piece_Targeting_Bitmap() const;
  std::string Get_Dlg_Report_Combat_Piece_Cargo_Bitmap() const;
  std::string Get_Dlg_Report_Combat_Piece_Abilities_Bitmap() const;
  std::string Get_Dlg_Report_Combat_Piece_Status_Bitmap() const;
  std::string Get_Dlg_Report_Message_Bitmap() const;
  std::string Get_Dlg_DesignCreate_Bitmap() const;
  std::string Get_Dlg_Select_VehicleSize_Bitmap() const;
  std::string Get_Dlg_Select_List_Bitmap() const;
  std::string Get_Dlg_Weapons_Grid_Bitmap() const;
  std::string Get_Dlg_Comparisons_Bitmap() const;
  std::string Get_Dlg_Communicate_Bitmap() const;
  std::string Get_Dlg_Select_Package_Bitmap() const;
  std::string Get_Dlg_Select_Elements_Treaty_Bitmap() const;
  std::string Get_Dlg_Select_Elements_Alliance_Bitmap() const;
  std::string Get_Dlg_Alliance_Bitmap() const;
  std::string Get_Dlg_Controls_Bitmap() const;
  std::string Get_Change_Order_Dialog_Bitmap() const;
  std::string Get_Dlg_Transfer_Bitmap() const;
  std::string Get_Dlg_FleetTransfer_Bitmap() const;
  std::string Get_Dlg_GalaxyMap_BottomLeft_Bitmap() const;
  std::string Get_Dlg_GalaxyMap_TopRight_Bitmap() const;
  std::string Get_Dlg_Combat_Strategic_Bitmap() const;
  std::string Get_Dlg_Combat_Simulator_Space_Bitmap() const;
  std::string Get_Dlg_Combat_Simulator_Ground_Bitmap() const;
  std::string Get_Dlg_Login_Bitmap() const;
  std::string Get_Dlg_Zoom_Bitmap() const;
  std::string Get_TCPIP_Host_Picture() const;
  std::string Get_TCPIP_Player_Picture() const;
  std::string Get_Dlg_List_Edit_Bitmap() const;
  std::string Get_Dlg_Finale_Bitmap() const;
  std::string Get_Dlg_Select_Colony_Type_Bitmap() const;
  std::string Get_Dlg_Combat_Details_Bitmap() const;
  std::string Get_Developer_Splash_Bitmap() const;

  // ---- Picture sheets ----
  std::string Get_System_Types_Picture_Sheet() const;
  // The sheet getters take no number: they answer the path of the sheet, and finding a picture
  // within it is up to the caller. Single component, mount and facility pictures come from the
  // numbered getters further down.
  std::string Get_Planets_Picture_Sheet() const;
  std::string Get_Components_Picture_Sheet() const;
  std::string Get_Facilities_Picture_Sheet() const;
  std::string Get_Mounts_Picture_Sheet() const;

  // ---- Folders ----
  std::string Get_Maps_Folder() const;
  // The folder getters leave the file name to the caller. Where a getter for a named file exists,
  // as Get_Backup_File does beside Get_Backup_Folder, prefer it for names from outside, since it
  // checks the name before joining it.
  std::string Get_Saved_Empires_Folder() const;
  std::string Get_Game_Setups_Folder() const;
  std::string Get_Savegame_Folder() const;
  std::string Get_Temp_Folder() const;
  std::string Get_History_Folder() const;
  std::string Get_Backup_Folder() const;
  std::string Get_Scenarios_Folder() const;
  std::string Get_Game_Types_Folder() const;
  std::string Get_Ministers_Folder() const;
  std::string Get_Design_Names_Folder() const;

  // ---- A named file in a folder (an unsafe name answers an empty text) ----
  std::string Get_Sound_File(const std::string& name) const;
  // Test the answers of this group for an empty text before adding anything to them. Otherwise the
  // refusal is hidden: an empty answer plus ".bak" gives ".bak", which looks like a usable name.
  std::string Get_Music_File(const std::string& name) const;
  std::string Get_Data_File(const std::string& name) const;
  std::string Get_Empire_Folder_File(const std::string& name) const;
  std::string Get_Planet_Picture(const std::string& name) const;
  std::string Get_Planet_Surface_Picture(const std::string& name) const;
  std::string Get_Credits_Picture(const std::string& name) const;
  std::string Get_Design_Names_File(const std::string& name) const;
  std::string Get_Font_File(const std::string& name) const;
  // Takes a file name, while Get_Component_Picture_File takes a number and a form. Facility, mount
  // and event pictures have the same two ways in.
  std::string Get_Component_Picture(const std::string& name) const;
  std::string Get_Facility_Picture(const std::string& name) const;
  std::string Get_Mount_Picture(const std::string& name) const;
  std::string Get_Model_Picture(const std::string& name) const;
  std::string Get_Effect_Picture(const std::string& name) const;
  std::string Get_Event_Picture(const std::string& name) const;
  std::string Get_Flag_Picture(const std::string& name) const;
  std::string Get_Stellar_Picture(const std::string& name) const;
  std::string Get_System_Picture(const std::string& name) const;
  std::string Get_Finale_Picture(const std::string& name) const;
  std::string Get_Backup_File(const std::string& name) const;

  // ---- Empire folder files ("empires\" + folder + "\") ----
  std::string Get_Empire_Subfolder_File(const std::string& empire_folder,
                                        const std::string& name) const;
  // Has the same parameters as Get_Empire_Subfolder_File, so calling one for the other compiles.
  // The folder and the name are both texts as well; the folder comes first.
  std::string Get_Empire_Subfolder_File_2(const std::string& empire_folder,
                                          const std::string& name) const;
  // The caller gives only the empire folder, without a suffix or an extension.
  std::string Get_Empire_Flag_Set_File(const std::string& empire_folder) const;
  std::string Get_Empire_AI_Main_File(const std::string& empire_folder) const;
  std::string Get_Empire_Race_Portrait_File(const std::string& empire_folder) const;
  std::string Get_Simulated_Empire_Flag_File(int32_t n) const;

  // ---- Numbered and event pictures, in a File_Name_Form ----
  std::string Get_Component_Picture_File(int32_t number, int32_t form) const;
  // In this family number and form are both int32_t. The call (5, 2) asks for number 5 as a full
  // path; (2, 5) compiles just as well but asks for number 2 in a form that File_Name_Form does
  // not have.
  std::string Get_Component_Portrait_File(int32_t number, int32_t form) const;
  std::string Get_Mount_Picture_File(int32_t number, int32_t form) const;
  std::string Get_Mount_Portrait_File(int32_t number, int32_t form) const;
  std::string Get_Facility_Picture_File(int32_t number, int32_t form) const;
  std::string Get_Facility_Portrait_File(int32_t number, int32_t form) const;
  // Event kinds 1..86 (76 has no picture).
  std::string Get_Event_Picture_File(int32_t event_kind, bool large, int32_t form) const;

  // ---- Bare names, suffixes, masks and extensions ----
  static std::string Get_Sky_Box_Empty_Space_File_Name() { return "SkyBoxEmptySpace.bmp"; }
  static std::string Get_AI_General_File_Suffix() { return "_ai_general.txt"; }
  static std::string Get_AI_Main_File_Suffix() { return "_ai_main.txt"; }
  // Joins the two texts without any check or folder: "abc" gives "abc_ai_main.txt", and an empty
  // name gives the bare suffix. The literal repeats Get_AI_Main_File_Suffix, so change both
  // together, or a search by the suffix no longer finds the names built here.
  static std::string Get_AI_Main_File_Name(const std::string& name) {
    return name + "_ai_main.txt";
  }
  static std::string Get_Flag_Set_Suffix() { return "_flag_set.bmp"; }
  static std::string Get_Flag_Texture_Suffix() { return "_flag_texture.bmp"; }
  // The "_ship" and "_fleet" parts stand before the extension, so "abc_flag_texture_ship.bmp" does
  // not end in "_flag_texture.bmp". A test on the end of the name can therefore tell the three
  // textures apart.
  static std::string Get_Flag_Texture_Ship_Suffix() { return "_flag_texture_ship.bmp"; }
  static std::string Get_Flag_Texture_Fleet_Suffix() { return "_flag_texture_fleet.bmp"; }
  // There is no underscore between "alliance" and "flag", so "abc_allianceflag_set.bmp" does not
  // end in "_flag_set.bmp" and a search for empire flags by suffix passes over it. With an
  // underscore added there, alliance pictures would turn up among the empire ones.
  static std::string Get_Alliance_Flag_Set_Suffix() { return "_allianceflag_set.bmp"; }
  static std::string Get_Alliance_Flag_Texture_Suffix() { return "_allianceflag_texture.bmp"; }
  static std::string Get_Alliance_Flag_Texture_Ship_Suffix() {
    return "_allianceflag_texture_ship.bmp";
  }
  static std::string Get_Alliance_Flag_Texture_Fleet_Suffix() {
    return "_allianceflag_texture_fleet.bmp";
  }
  static std::string Get_Portrait_Cruiser_Suffix() { return "_portrait_cruiser.bmp"; }
  // The large portraits are ".jpg" and the others ".bmp", here and for races. One name cannot be
  // made from the other by changing the extension alone, since "portrait" becomes "largeportrait"
  // too.
  static std::string Get_Large_Portrait_Cruiser_Suffix() { return "_largeportrait_cruiser.jpg"; }
  static std::string Get_Race_Portrait_Suffix() { return "_race_portrait.bmp"; }
  static std::string Get_Race_Large_Portrait_Suffix() { return "_race_largeportrait.jpg"; }
  static std::string Get_Race_Small_Portraits_Suffix() { return "_race_smallportraits.bmp"; }
  static std::string Get_Text_File_Mask() { return "*.txt"; }
  // The same mask as for text files, so a listing made with it returns every ".txt" file in the
  // folder, scripts or not. The caller has to tell them apart by suffix or by folder.
  static std::string Get_Script_File_Mask() { return "*.txt"; }
  static std::string Get_Bitmap_File_Mask() { return "*.bmp"; }
  static std::string Get_All_Files_Mask() { return "*.*"; }
  static std::string Get_Combat_Replay_File_Mask() { return "*.cmb"; }
  static std::string Get_History_Log_File_Mask() { return "*.hlg"; }
  // Also matches the last-turn copies, because "abc_LastTurn.gam" ends in ".gam". A list of saved
  // games made with this mask must drop them by Get_Last_Turn_File_Suffix if they are not to
  // appear.
  static std::string Get_Game_File_Mask() { return "*.gam"; }
  // A folder listing can contain the entries "." and "..", which stand for the folder itself and
  // its parent. Code that descends into sub-folders has to skip both, or it keeps returning to
  // where it was.
  static std::string Get_Current_Folder_Name() { return "."; }
  static std::string Get_Parent_Folder_Name() { return ".."; }
  // This name and the temporary one below end in ".cmb", so a listing with the replay mask returns
  // them along with any replays kept under other names.
  static std::string Get_Current_Combat_Replay_File_Name() { return "current_replay_combat.cmb"; }
  static std::string Get_Temp_Combat_Replay_File_Name() { return "temp_replay_combat.cmb"; }
  static std::string Get_Name_Separator() { return "_"; }
  static std::string Get_Player_Prefix() { return "plr_"; }
  // Equal to Get_Name_Separator followed by Get_Player_Prefix: "_" and "plr_" give "_plr_". The
  // three literals are independent, so a change to one has to be carried to the others.
  static std::string Get_Player_Infix() { return "_plr_"; }
  // The extensions include their dot and are appended directly: "abc" becomes "abc.dat". Adding
  // Get_Extension_Separator first would give "abc..dat".
  static std::string Get_Data_File_Extension() { return ".dat"; }
  static std::string Get_Empire_File_Extension() { return ".emp"; }
  static std::string Get_Game_File_Extension() { return ".gam"; }
  static std::string Get_Map_File_Extension() { return ".map"; }
  static std::string Get_Text_File_Extension() { return ".txt"; }
  static std::string Get_Game_Setup_File_Extension() { return ".gsu"; }
  static std::string Get_Stratagem_File_Extension() { return ".stg"; }
  // Some of the names from here on have capitals, and Resolve_Existing_File lower-cases paths. A
  // resolved path ends in "_settings.txt", so an exact comparison with this text fails; compare
  // without regard to letter case.
  static std::string Get_Settings_File_Suffix() { return "_Settings.txt"; }
  static std::string Get_Scenario_Text_File_Suffix() { return "_Text.txt"; }
  static std::string Get_Last_Turn_File_Suffix() { return "_LastTurn.gam"; }
  static std::string Get_Mod_Definition_File_Name() { return "Mod_Definition.txt"; }
  // One character long: the source doubles the backslash only to escape it.
  static std::string Get_Folder_Separator() { return "\\"; }
  static std::string Get_Extension_Separator() { return "."; }

  // ---- Companion file names of a saved game (game: its bare name) ----
  static std::string Get_Player_File_Name(const std::string& game, int32_t player);
  static std::string Get_Player_File_Name_Plain(const std::string& game, int32_t player);
  // Needs the object, unlike the plain variant below: a static function has no folder settings to
  // work from, so only this one can offer the history folder. The flag makes the difference
  // between the two answers, so writer and reader must pass the same value.
  std::string Get_Player_Log_Archive_File_Name(const std::string& game, int32_t player,
                                               bool in_history_folder) const;
  static std::string Get_Player_Log_Archive_File_Name_Plain(const std::string& game,
                                                            int32_t player);
  std::string Get_Player_Stats_File_Name(const std::string& game, int32_t player,
                                         bool in_history_folder) const;
  static std::string Get_Player_Stats_File_Name_Plain(const std::string& game, int32_t player);
  static std::string Get_Player_Events_File_Name(const std::string& game, int32_t player);
  static std::string Get_Player_Events_File_Name_Plain(const std::string& game, int32_t player);
  static std::string Get_Player_Turn_Log_File_Name(const std::string& game, int32_t player);
  // This name and the movement log take no player number, so the whole game shares one file of
  // each kind, while the player files above differ by player.
  static std::string Get_Turn_Combat_File_Name(const std::string& game);
  static std::string Get_Movement_Log_File_Name(const std::string& game);

  // ---- Temporary files in the temp folder ----
  std::string Get_Unique_Temp_File() const;
  // Both numbers are int32_t, and whoever writes the file and whoever reads it must pass them in
  // the same order. Sender 2 with transfer 7 is a different request from sender 7 with transfer 2.
  std::string Get_Received_File_Temp_Path(int32_t sender, int32_t transfer) const;
  // Whether a file name is one the game gives the files it keeps in the temp
  // folder (letter case ignored): the numbered work and received files, the
  // network set-up and current empire files, the players' empire files
  // ("3.emp") and the last-turn copies of saved games.
  static bool Is_Temp_File_Name(const std::string& name);

  // ---- The start-menu picture sequence ----
  static int32_t Get_Start_Picture_Count() { return 300; }
  // 1..11 credit pictures; from 12 a random ship-set portrait (draws from the
  // game's generator); below 1 empty.
  std::string Get_Start_Picture_File(int32_t n) const;
  // The same with the portrait drawn by `draw` (low .. high, both included):
  // the start menu draws from the display's generator.
  std::string Get_Start_Picture_File(int32_t n, int32_t (*draw)(int32_t, int32_t)) const;

  // ---- The saved-file key: pieces 1..10, empty for any other index ----
  static std::string Get_Cipher_Key_Piece(int32_t index);

 private:
  // Either empty or ending in "\". A sub-folder is joined straight after it, and without that
  // ending "user" and "temp\" would run together as "usertemp\".
  std::string m_User_Files_Folder;
  // Mutable because the getters that refuse a name are const and still have to note it.
  // Get_Refused_Paths hands out this very list, so a later refusal can move its elements; do not
  // call path getters while looping over it, or loop over a copy.
  mutable std::vector<std::string> m_Refused_Paths;

  std::string m_Data_File(const char* name) const;
  std::string m_UI_Picture(const char* name) const;
  // The sub-folder is a C string supplied by the class itself, while the name comes from the
  // caller and has to pass m_Accept before it becomes part of a path.
  std::string m_Named_File(const char* sub_folder, const std::string& name) const;
  // Two outside texts meet here, the empire folder and the file name, and one being plain says
  // nothing about the other.
  std::string m_Empire_File(const std::string& empire_folder, const std::string& name) const;
  // Turns one bare name into the form asked for. With the name "a.bmp", form 1 gives "a.bmp", form
  // 2 the full path through sub_folder, form 3 an empty text and form 4 that path without the
  // program folder.
  std::string m_In_Form(const char* sub_folder, const std::string& bare_name, int32_t form) const;
  // Prefix, extension and sub-folder are all C strings, so a wrong order compiles. The extension
  // follows the number, as in the file name, and the folder comes after it although it leads the
  // path.
  std::string m_Numbered_Picture(const char* prefix, int32_t number, const char* extension,
                                 const char* sub_folder, int32_t form) const;
  // The suffix decides which pictures are collected, so empire and alliance flags can share one
  // search. That works only while neither suffix is the ending of the other.
  void m_List_Flag_Pictures(const std::string& suffix, std::vector<std::string>& list) const;
  // True for a plain relative name; otherwise notes the refusal.
  bool m_Accept(const std::string& text) const;
};

// Owns the single shared object. A unique_ptr is null until it is given an object, so create that
// before the first use and do not rely on it in the constructors of other globals. References from
// Get_Refused_Paths and Get_User_Files_Folder end with the object.
extern std::unique_ptr<TPath_Settings> Path_Settings;
