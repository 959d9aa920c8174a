/*
 * Checks which path the game's path settings answer for each file and folder, with and without a
 * game type, against a small program folder made on disk. The fixture sets the root global,
 * creates a new Path_Settings object and adds a few files; tests then choose a game type or a user
 * folder and compare the answers as text. A path is answered in the game's own form, with
 * backslashes and the spelling that was asked for, whatever the spelling on disk. A large table of
 * getters and expected paths drives two of the tests, so a new fixed file needs one more row
 * there.
 */
#include "core/Path_Settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/Global.h"
#include "platform/Game_Files.h"

namespace fs = std::filesystem;

namespace {

using Getter = std::string (TPath_Settings::*)() const;
// Ties a getter to the path it must answer. The same path serves below the program folder and
// below a game type's folder, so it is kept without either prefix. Paths need not be unique: the
// two getters for the list dialog share Dlg_List.bmp.
struct Catalogue_Entry {
  // Pointer to a const member function without arguments, called as (P().*e.get)(). Getters that
  // take a name or a number do not fit and have tests of their own.
  Getter get;
  const char* path;  // below the program folder
};

// Every fixed data file and interface picture with its place.
const Catalogue_Entry Catalogue[] = {
    {&TPath_Settings::Get_System_Names_File, "data\\SystemNames.txt"},
    {&TPath_Settings::Get_Empire_Names_File, "data\\EmpireNames.txt"},
    {&TPath_Settings::Get_Empire_Types_File, "data\\EmpireTypes.txt"},
    {&TPath_Settings::Get_Emperor_Names_File, "data\\EmperorNames.txt"},
    {&TPath_Settings::Get_Emperor_Titles_File, "data\\EmperorTitles.txt"},
    {&TPath_Settings::Get_Settings_File, "data\\settings.txt"},
    {&TPath_Settings::Get_Repair_Priorities_File, "data\\RepairPriorities.txt"},
    {&TPath_Settings::Get_Planet_Size_File, "data\\PlanetSize.txt"},
    {&TPath_Settings::Get_Facilities_File, "data\\Facilities.txt"},
    {&TPath_Settings::Get_Combat_XFile_Classes_File, "data\\Combat_XFileClasses.txt"},
    {&TPath_Settings::Get_Ground_Facility_Model_Class_File,
     "data\\Combat_Ground_Facility_XFileClasses.txt"},
    {&TPath_Settings::Get_Combat_Ground_Surface_Details_File,
     "data\\Combat_Ground_Surface_Details.txt"},
    {&TPath_Settings::Get_Ground_Surface_XFile_Classes,
     "data\\Combat_Ground_Surface_XFileClasses.txt"},
    {&TPath_Settings::Get_Components_File, "data\\Components.txt"},
    {&TPath_Settings::Get_Component_Enhancements_File, "data\\ComponentEnhancements.txt"},
    {&TPath_Settings::Get_System_Types_File, "data\\SystemTypes.txt"},
    {&TPath_Settings::Get_Quadrant_Types_File, "data\\QuadrantTypes.txt"},
    {&TPath_Settings::Get_Design_Types_File, "data\\DesignTypes.txt"},
    {&TPath_Settings::Get_Colony_Types_File, "data\\ColonyTypes.txt"},
    {&TPath_Settings::Get_Formations_Fleet_File, "data\\Formations_Fleet.txt"},
    {&TPath_Settings::Get_Formations_Task_Forces_File, "data\\Formations_TaskForces.txt"},
    {&TPath_Settings::Get_Strategies_File, "data\\Strategies.txt"},
    {&TPath_Settings::Get_Happiness_File, "data\\Happiness.txt"},
    {&TPath_Settings::Get_XFile_Classes_Stellar_File, "data\\XFileClasses_Stellar.txt"},
    {&TPath_Settings::Get_System_Effects_File, "data\\BitmapEffects_System.txt"},
    {&TPath_Settings::Get_Space_Combat_Effects_File, "data\\BitmapEffects_SpaceCombat.txt"},
    {&TPath_Settings::Get_Ground_Combat_Effects_File, "data\\BitmapEffects_GroundCombat.txt"},
    {&TPath_Settings::Get_Space_Sector_View_Effects_File,
     "data\\BitmapEffects_SpaceSectorView.txt"},
    {&TPath_Settings::Get_Ground_Sector_View_Effects_File,
     "data\\BitmapEffects_GroundSectorView.txt"},
    {&TPath_Settings::Get_Stellar_Manipulation_Effects_File,
     "data\\BitmapEffects_StellarManipulations.txt"},
    {&TPath_Settings::Get_Debug_Settings_File, "data\\DebugSettings.txt"},
    {&TPath_Settings::Get_HUD_Settings_File, "data\\HUDSettings.txt"},
    {&TPath_Settings::Get_Help_Text_File, "data\\HelpText.txt"},
    {&TPath_Settings::Get_Main_Strings_File, "data\\MainStrings.txt"},
    {&TPath_Settings::Get_Main_Fonts_File, "data\\MainFonts.txt"},
    {&TPath_Settings::Get_Planet_Physical_Types_File, "data\\PlanetPhysicalTypes.txt"},
    {&TPath_Settings::Get_Atmosphere_Types_File, "data\\AtmosphereTypes.txt"},
    {&TPath_Settings::Get_Score_Weighting_File, "data\\ScoreWeighting.txt"},
    {&TPath_Settings::Get_Ship_Experience_File, "data\\ShipExperience.txt"},
    {&TPath_Settings::Get_Shield_And_Armor_Levels_File, "data\\ShieldAndArmorLevels.txt"},
    {&TPath_Settings::Get_Vehicle_Unit_Types_File, "data\\VehicleUnitTypes.txt"},
    {&TPath_Settings::Get_Victory_Conditions_File, "data\\VictoryConditions.txt"},
    {&TPath_Settings::Get_Formulas_File, "data\\Formulas.txt"},
    {&TPath_Settings::Get_Treaty_Names_File, "data\\TreatyNames.txt"},
    {&TPath_Settings::Get_Alliance_Names_File, "data\\AllianceNames.txt"},
    {&TPath_Settings::Get_Intelligence_Achievements_File, "data\\IntelligenceAchievements.txt"},
    {&TPath_Settings::Get_Tech_Areas_File, "data\\TechAreas.txt"},
    {&TPath_Settings::Get_Homeworld_Starting_Facilities_File,
     "data\\HomeworldStartingFacilities.txt"},
    {&TPath_Settings::Get_Damage_Types_File, "data\\DamageTypes.txt"},
    {&TPath_Settings::Get_Script_Main_Intelligence_File, "data\\script_main_intelligence.csf"},
    {&TPath_Settings::Get_Intel_Focus_Areas_File, "data\\IntelFocusAreas.txt"},
    {&TPath_Settings::Get_Society_Types_File, "data\\SocietyTypes.txt"},
    {&TPath_Settings::Get_Sound_Effects_File, "data\\SoundEffects.txt"},
    {&TPath_Settings::Get_Government_Types_File, "data\\GovernmentTypes.txt"},
    {&TPath_Settings::Get_Cultural_Achievements_File, "data\\CulturalAchievements.txt"},
    {&TPath_Settings::Get_Race_Names_File, "data\\RaceNames.txt"},
    {&TPath_Settings::Get_Race_Physical_Types_File, "data\\RacePhysicalTypes.txt"},
    {&TPath_Settings::Get_Racial_Traits_File, "data\\RacialTraits.txt"},
    {&TPath_Settings::Get_Vehicle_Sizes_File, "data\\VehicleSizes.txt"},
    {&TPath_Settings::Get_Script_Main_Externalevents_File, "data\\script_main_externalevents.csf"},
    {&TPath_Settings::Get_Stellar_Object_Types_File, "data\\StellarObjectTypes.txt"},
    {&TPath_Settings::Get_Stellar_Ability_Types_File, "data\\StellarAbilityTypes.txt"},
    {&TPath_Settings::Get_Bmp_Publisher_Bitmap, "pictures\\ui\\bmp_Publisher.bmp"},
    {&TPath_Settings::Get_Buttons_Close_Bitmap, "pictures\\ui\\Buttons_Close.bmp"},
    {&TPath_Settings::Get_Buttons_TinyTopDialog_Bitmap, "pictures\\ui\\Buttons_TinyTopDialog.bmp"},
    {&TPath_Settings::Get_Buttons_Sidebar_Frames_Bitmap,
     "pictures\\ui\\Buttons_Sidebar_Frames.bmp"},
    {&TPath_Settings::Get_Buttons_Sidebar_Panel_Bitmap, "pictures\\ui\\Buttons_Sidebar_Panel.bmp"},
    {&TPath_Settings::Get_Buttons_Sidebar_Jewels_Bitmap,
     "pictures\\ui\\Buttons_Sidebar_Jewels.bmp"},
    {&TPath_Settings::Get_Buttons_Arrows_Bitmap, "pictures\\ui\\Buttons_Arrows.bmp"},
    {&TPath_Settings::Get_Buttons_Main_Bitmap, "pictures\\ui\\Buttons_Main.bmp"},
    {&TPath_Settings::Get_Buttons_Tabs_Bitmap, "pictures\\ui\\Buttons_Tabs.bmp"},
    {&TPath_Settings::Get_Buttons_Orders_Bitmap, "pictures\\ui\\Buttons_Orders.bmp"},
    {&TPath_Settings::Get_Buttons_ControlPanel_Bitmap, "pictures\\ui\\Buttons_ControlPanel.bmp"},
    {&TPath_Settings::Get_Buttons_Combat_Orders_Bitmap, "pictures\\ui\\Buttons_Combat_Orders.bmp"},
    {&TPath_Settings::Get_Buttons_Combat_ControlPanel_Bitmap,
     "pictures\\ui\\Buttons_Combat_ControlPanel.bmp"},
    {&TPath_Settings::Get_Buttons_GroundCombat_Orders_Bitmap,
     "pictures\\ui\\Buttons_GroundCombat_Orders.bmp"},
    {&TPath_Settings::Get_Buttons_GroundCombat_ControlPanel_Bitmap,
     "pictures\\ui\\Buttons_GroundCombat_ControlPanel.bmp"},
    {&TPath_Settings::Get_Buttons_LongBlue_Bitmap, "pictures\\ui\\Buttons_LongBlue.bmp"},
    {&TPath_Settings::Get_Buttons_LongBlue2_Bitmap, "pictures\\ui\\Buttons_LongBlue2.bmp"},
    {&TPath_Settings::Get_Buttons_Minimize_Bitmap, "pictures\\ui\\Buttons_Minimize.bmp"},
    {&TPath_Settings::Get_Buttons_StartMenu_Bitmap, "pictures\\ui\\Buttons_StartMenu.bmp"},
    {&TPath_Settings::Get_Dlg_Main_InfoBar_Bitmap, "pictures\\ui\\Dlg_Main_InfoBar.bmp"},
    {&TPath_Settings::Get_Dlg_Main_ButtonBar_Bitmap, "pictures\\ui\\Dlg_Main_ButtonBar.bmp"},
    {&TPath_Settings::Get_Dlg_Main_CommandBar_QuadMap_Bitmap,
     "pictures\\ui\\Dlg_Main_CommandBar_QuadMap.bmp"},
    {&TPath_Settings::Get_Dlg_Main_CommandBar_ShipList_Bitmap,
     "pictures\\ui\\Dlg_Main_CommandBar_ShipList.bmp"},
    {&TPath_Settings::Get_Main_Orders_Bar_Bitmap, "pictures\\ui\\Dlg_Main_CommandBar_Orders.bmp"},
    {&TPath_Settings::Get_Dlg_Combat_CommandBar_QuadMap_Bitmap,
     "pictures\\ui\\Dlg_Combat_CommandBar_QuadMap.bmp"},
    {&TPath_Settings::Get_Dlg_Combat_CommandBar_ShipList_Bitmap,
     "pictures\\ui\\Dlg_Combat_CommandBar_ShipList.bmp"},
    {&TPath_Settings::Get_Combat_Orders_Bar_Bitmap,
     "pictures\\ui\\Dlg_Combat_CommandBar_Orders.bmp"},
    {&TPath_Settings::Get_Dlg_GroundCombat_CommandBar_QuadMap_Bitmap,
     "pictures\\ui\\Dlg_GroundCombat_CommandBar_QuadMap.bmp"},
    {&TPath_Settings::Get_Dlg_GroundCombat_CommandBar_ShipList_Bitmap,
     "pictures\\ui\\Dlg_GroundCombat_CommandBar_ShipList.bmp"},
    {&TPath_Settings::Get_Ground_Combat_Orders_Bar_Bitmap,
     "pictures\\ui\\Dlg_GroundCombat_CommandBar_Orders.bmp"},
    {&TPath_Settings::Get_Bmp_MiscBackgrounds_Bitmap, "pictures\\ui\\bmp_MiscBackgrounds.bmp"},
    {&TPath_Settings::Get_Bmp_Mousepointers_Bitmap, "pictures\\ui\\bmp_Mousepointers.bmp"},
    {&TPath_Settings::Get_Bmp_StatusIcons_Bitmap, "pictures\\ui\\bmp_StatusIcons.bmp"},
    {&TPath_Settings::Get_Bmp_LabelText_Bitmap, "pictures\\ui\\bmp_LabelText.bmp"},
    {&TPath_Settings::Get_Bmp_LabelText_Square_Bitmap, "pictures\\ui\\bmp_LabelText_Square.bmp"},
    {&TPath_Settings::Get_Bmp_ColumnHeader_Icons_Bitmap,
     "pictures\\ui\\bmp_ColumnHeader_Icons.bmp"},
    {&TPath_Settings::Get_Bmp_ColumnHeader_Bars_Bitmap, "pictures\\ui\\bmp_ColumnHeader_Bars.bmp"},
    {&TPath_Settings::Get_Bmp_PlanetTypes_Bitmap, "pictures\\ui\\bmp_PlanetTypes.bmp"},
    {&TPath_Settings::Get_Bmp_AtmosphereTypes_Bitmap, "pictures\\ui\\bmp_AtmosphereTypes.bmp"},
    {&TPath_Settings::Get_Bmp_ListExtension_960_Bitmap, "pictures\\ui\\Bmp_ListExtension_960.bmp"},
    {&TPath_Settings::Get_Bmp_ListExtension_1024_Bitmap,
     "pictures\\ui\\Bmp_ListExtension_1024.bmp"},
    {&TPath_Settings::Get_Bmp_ListExtension_1200_Bitmap,
     "pictures\\ui\\Bmp_ListExtension_1200.bmp"},
    {&TPath_Settings::Get_Bmp_ListExtension_1400_Bitmap,
     "pictures\\ui\\Bmp_ListExtension_1400.bmp"},
    {&TPath_Settings::Get_Research_Slider_Buttons_Bitmap,
     "pictures\\ui\\Buttons_Research_Slider.bmp"},
    {&TPath_Settings::Get_Bmp_Research_ProgressBar_Bitmap,
     "pictures\\ui\\bmp_Research_ProgressBar.bmp"},
    {&TPath_Settings::Get_Bmp_DamageRangeGrid_Bitmap, "pictures\\ui\\bmp_DamageRangeGrid.bmp"},
    {&TPath_Settings::Get_Bmp_TacticalGrid_Bitmap, "pictures\\ui\\bmp_TacticalGrid.bmp"},
    {&TPath_Settings::Get_Flag_GalacticNews_Bitmap, "pictures\\ui\\flag_GalacticNews.bmp"},
    {&TPath_Settings::Get_Bmp_Damagetypes_Bitmap, "pictures\\ui\\bmp_damagetypes.bmp"},
    {&TPath_Settings::Get_Bmp_Culturalachievements_Bitmap,
     "pictures\\ui\\bmp_culturalachievements.bmp"},
    {&TPath_Settings::Get_Bmp_Intelligenceachievements_Bitmap,
     "pictures\\ui\\bmp_intelligenceachievements.bmp"},
    {&TPath_Settings::Get_Bmp_Techicons_Bitmap, "pictures\\ui\\bmp_techicons.bmp"},
    {&TPath_Settings::Get_Dlg_Intro_Bitmap, "pictures\\ui\\Dlg_Intro.bmp"},
    {&TPath_Settings::Get_Dlg_Credits_Bitmap, "pictures\\ui\\Dlg_Credits.bmp"},
    {&TPath_Settings::Get_Dlg_Startup_Bitmap, "pictures\\ui\\Dlg_Startup.bmp"},
    {&TPath_Settings::Get_Dlg_DisplaySettings_Bitmap, "pictures\\ui\\Dlg_DisplaySettings.bmp"},
    {&TPath_Settings::Get_Dlg_List_Bitmap, "pictures\\ui\\Dlg_List.bmp"},
    {&TPath_Settings::Get_Dlg_List_Select_Bitmap, "pictures\\ui\\Dlg_List.bmp"},
    {&TPath_Settings::Get_Dlg_MessageBox_Bitmap, "pictures\\ui\\Dlg_MessageBox.bmp"},
    {&TPath_Settings::Get_Dlg_Tutorial_Bitmap, "pictures\\ui\\Dlg_Tutorial.bmp"},
    {&TPath_Settings::Get_Dlg_MessageEditBox_Bitmap, "pictures\\ui\\Dlg_MessageEditBox.bmp"},
    {&TPath_Settings::Get_Dlg_QuickStart_Bitmap, "pictures\\ui\\Dlg_QuickStart.bmp"},
    {&TPath_Settings::Get_Dlg_Select_GameType_Bitmap, "pictures\\ui\\Dlg_Select_GameType.bmp"},
    {&TPath_Settings::Get_Dlg_ProgressBar_Bitmap, "pictures\\ui\\Dlg_ProgressBar.bmp"},
    {&TPath_Settings::Get_Dlg_Game_Menu_Bitmap, "pictures\\ui\\Dlg_Game_Menu.bmp"},
    {&TPath_Settings::Get_Dlg_Game_Options_Bitmap, "pictures\\ui\\Dlg_Game_Options.bmp"},
    {&TPath_Settings::Get_Dlg_Research_Bitmap, "pictures\\ui\\Dlg_Research.bmp"},
    {&TPath_Settings::Get_Dlg_Ships_Bitmap, "pictures\\ui\\Dlg_Ships.bmp"},
    {&TPath_Settings::Get_Dlg_Planets_Bitmap, "pictures\\ui\\Dlg_Planets.bmp"},
    {&TPath_Settings::Get_Dlg_Colonies_Bitmap, "pictures\\ui\\Dlg_Colonies.bmp"},
    {&TPath_Settings::Get_Dlg_Log_Bitmap, "pictures\\ui\\Dlg_Log.bmp"},
    {&TPath_Settings::Get_Dlg_Empire_Options_Bitmap, "pictures\\ui\\Dlg_Empire_Options.bmp"},
    {&TPath_Settings::Get_Dlg_Empires_Bitmap, "pictures\\ui\\Dlg_Empires.bmp"},
    {&TPath_Settings::Get_Dlg_Designs_Bitmap, "pictures\\ui\\Dlg_Designs.bmp"},
    {&TPath_Settings::Get_Dlg_ConstructionQueues_Bitmap,
     "pictures\\ui\\Dlg_ConstructionQueues.bmp"},
    {&TPath_Settings::Get_Dlg_ConstructionQueueSet_Bitmap,
     "pictures\\ui\\Dlg_ConstructionQueueSet.bmp"},
    {&TPath_Settings::Get_Dlg_Help_Bitmap, "pictures\\ui\\Dlg_Help.bmp"},
    {&TPath_Settings::Get_Dlg_Systems_Bitmap, "pictures\\ui\\Dlg_Systems.bmp"},
    {&TPath_Settings::Get_Dlg_Intelligence_Bitmap, "pictures\\ui\\Dlg_Intelligence.bmp"},
    {&TPath_Settings::Get_Dlg_GameSetup_1_Bitmap, "pictures\\ui\\Dlg_GameSetup_1.bmp"},
    {&TPath_Settings::Get_Dlg_GameSetup_2_Bitmap, "pictures\\ui\\Dlg_GameSetup_2.bmp"},
    {&TPath_Settings::Get_Dlg_GameSetup_3_Bitmap, "pictures\\ui\\Dlg_GameSetup_3.bmp"},
    {&TPath_Settings::Get_Dlg_GameSetup_4_Bitmap, "pictures\\ui\\Dlg_GameSetup_4.bmp"},
    {&TPath_Settings::Get_Dlg_GameSetup_5_Bitmap, "pictures\\ui\\Dlg_GameSetup_5.bmp"},
    {&TPath_Settings::Get_Dlg_LoadSave_Generic_Bitmap, "pictures\\ui\\Dlg_LoadSave_Generic.bmp"},
    {&TPath_Settings::Get_Dlg_PlayerSetup_Empire_Bitmap,
     "pictures\\ui\\Dlg_PlayerSetup_Empire.bmp"},
    {&TPath_Settings::Get_Dlg_PlayerSetup_Race_Bitmap, "pictures\\ui\\Dlg_PlayerSetup_Race.bmp"},
    {&TPath_Settings::Get_Dlg_PlayerSetup_Government_Bitmap,
     "pictures\\ui\\Dlg_PlayerSetup_Government.bmp"},
    {&TPath_Settings::Get_Dlg_PlayerSetup_Society_Bitmap,
     "pictures\\ui\\Dlg_PlayerSetup_Society.bmp"},
    {&TPath_Settings::Get_Dlg_PlayerSetup_Traits_Bitmap,
     "pictures\\ui\\Dlg_PlayerSetup_Traits.bmp"},
    {&TPath_Settings::Get_Dlg_PlayerSetup_Technology_Bitmap,
     "pictures\\ui\\Dlg_PlayerSetup_Technology.bmp"},
    {&TPath_Settings::Get_Dlg_PlayerSetup_History_Bitmap,
     "pictures\\ui\\Dlg_PlayerSetup_History.bmp"},
    {&TPath_Settings::Get_Dlg_SaveGame_Bitmap, "pictures\\ui\\Dlg_SaveGame.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Alliance_Bitmap, "pictures\\ui\\Dlg_Report_Alliance.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Frame_Bitmap, "pictures\\ui\\Dlg_Report_Frame.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Asteroids_Top_Bitmap,
     "pictures\\ui\\Dlg_Report_Asteroids_Top.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Generic_Bottom_Bitmap,
     "pictures\\ui\\Dlg_Report_Generic_Bottom.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Component_Bitmap, "pictures\\ui\\Dlg_Report_Component.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Component_Weapon_Bitmap,
     "pictures\\ui\\Dlg_Report_Component_Weapon.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Component_Weapon_Dual_Bitmap,
     "pictures\\ui\\Dlg_Report_Component_Weapon_Dual.bmp"},
    {&TPath_Settings::Get_Dlg_Report_CulturalAchievement_Bitmap,
     "pictures\\ui\\Dlg_Report_CulturalAchievement.bmp"},
    {&TPath_Settings::Get_Dlg_Report_DamageType_Bitmap, "pictures\\ui\\Dlg_Report_DamageType.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Empire_Bitmap, "pictures\\ui\\Dlg_Report_Empire.bmp"},
    {&TPath_Settings::Get_Dlg_Report_ExperienceType_Bitmap,
     "pictures\\ui\\Dlg_Report_ExperienceType.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Facility_Bitmap, "pictures\\ui\\Dlg_Report_Facility.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Formation_Bitmap, "pictures\\ui\\Dlg_Report_Formation.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Generic_Top_Bitmap,
     "pictures\\ui\\Dlg_Report_Generic_Top.bmp"},
    {&TPath_Settings::Get_Dlg_Report_System_Bottom_Bitmap,
     "pictures\\ui\\Dlg_Report_System_Bottom.bmp"},
    {&TPath_Settings::Get_Dlg_Report_GovernmentType_Bitmap,
     "pictures\\ui\\Dlg_Report_GovernmentType.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Monster_Top_Bitmap,
     "pictures\\ui\\Dlg_Report_Monster_Top.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Mount_Bitmap, "pictures\\ui\\Dlg_Report_Mount.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Race_Bitmap, "pictures\\ui\\Dlg_Report_Race.bmp"},
    {&TPath_Settings::Get_Dlg_Report_SocietyType_Bitmap,
     "pictures\\ui\\Dlg_Report_SocietyType.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Star_Top_Bitmap, "pictures\\ui\\Dlg_Report_Star_Top.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Storm_Top_Bitmap, "pictures\\ui\\Dlg_Report_Storm_Top.bmp"},
    {&TPath_Settings::Get_Dlg_Report_TechArea_Bitmap, "pictures\\ui\\Dlg_Report_TechArea.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Design_Bitmap, "pictures\\ui\\Dlg_Report_Design.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Vehicle_Size_Bitmap,
     "pictures\\ui\\Dlg_Report_Vehicle_Size.bmp"},
    {&TPath_Settings::Get_Dlg_Report_WarpPoint_Top_Bitmap,
     "pictures\\ui\\Dlg_Report_WarpPoint_Top.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Planet_Top_Bitmap, "pictures\\ui\\Dlg_Report_Planet_Top.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Planet_Abilities_Bitmap,
     "pictures\\ui\\Dlg_Report_Planet_Abilities.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Planet_Cargo_Bitmap,
     "pictures\\ui\\Dlg_Report_Planet_Cargo.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Planet_Construction_Bitmap,
     "pictures\\ui\\Dlg_Report_Planet_Construction.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Planet_Facilities_Bitmap,
     "pictures\\ui\\Dlg_Report_Planet_Facilities.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Planet_Races_Bitmap,
     "pictures\\ui\\Dlg_Report_Planet_Races.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Planet_Surface_Bitmap,
     "pictures\\ui\\Dlg_Report_Planet_Surface.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Ship_Abilities_Bitmap,
     "pictures\\ui\\Dlg_Report_Ship_Abilities.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Ship_Cargo_Bitmap, "pictures\\ui\\Dlg_Report_Ship_Cargo.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Ship_Components_Bitmap,
     "pictures\\ui\\Dlg_Report_Ship_Components.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Ship_Construction_Bitmap,
     "pictures\\ui\\Dlg_Report_Ship_Construction.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Ship_Damage_Bitmap,
     "pictures\\ui\\Dlg_Report_Ship_Damage.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Ship_Orders_Bitmap,
     "pictures\\ui\\Dlg_Report_Ship_Orders.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Ship_Top_Bitmap, "pictures\\ui\\Dlg_Report_Ship_Top.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Unit_Abilities_Bitmap,
     "pictures\\ui\\Dlg_Report_Unit_Abilities.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Unit_Components_Bitmap,
     "pictures\\ui\\Dlg_Report_Unit_Components.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Unit_Damage_Bitmap,
     "pictures\\ui\\Dlg_Report_Unit_Damage.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Unit_Top_Bitmap, "pictures\\ui\\Dlg_Report_Unit_Top.bmp"},
    {&TPath_Settings::Get_Dlg_Report_UnitGroup_Abilities_Bitmap,
     "pictures\\ui\\Dlg_Report_UnitGroup_Abilities.bmp"},
    {&TPath_Settings::Get_Dlg_Report_UnitGroup_Orders_Bitmap,
     "pictures\\ui\\Dlg_Report_UnitGroup_Orders.bmp"},
    {&TPath_Settings::Get_Dlg_Report_UnitGroup_Top_Bitmap,
     "pictures\\ui\\Dlg_Report_UnitGroup_Top.bmp"},
    {&TPath_Settings::Get_Dlg_Report_UnitGroup_Units_Bitmap,
     "pictures\\ui\\Dlg_Report_UnitGroup_Units.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Fleet_Top_Bitmap, "pictures\\ui\\Dlg_Report_Fleet_Top.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Fleet_Ships_Bitmap,
     "pictures\\ui\\Dlg_Report_Fleet_Ships.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Fleet_TF_Bitmap, "pictures\\ui\\Dlg_Report_Fleet_TF.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Fleet_FormationA_Bitmap,
     "pictures\\ui\\Dlg_Report_Fleet_FormationA.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Fleet_FormationD_Bitmap,
     "pictures\\ui\\Dlg_Report_Fleet_FormationD.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Fleet_Transit_Bitmap,
     "pictures\\ui\\Dlg_Report_Fleet_Transit.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Strategy_Bitmap, "pictures\\ui\\Dlg_Report_Strategy.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Combat_Piece_Space_Top_Bitmap,
     "pictures\\ui\\Dlg_Report_Combat_Piece_Space_Top.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Combat_Piece_Ground_Top_Bitmap,
     "pictures\\ui\\Dlg_Report_Combat_Piece_Ground_Top.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Combat_Piece_Damage_Bitmap,
     "pictures\\ui\\Dlg_Report_Combat_Piece_Damage.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Combat_Piece_Targeting_Bitmap,
     "pictures\\ui\\Dlg_Report_Combat_Piece_Targeting.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Combat_Piece_Cargo_Bitmap,
     "pictures\\ui\\Dlg_Report_Combat_Piece_Cargo.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Combat_Piece_Abilities_Bitmap,
     "pictures\\ui\\Dlg_Report_Combat_Piece_Abilities.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Combat_Piece_Status_Bitmap,
     "pictures\\ui\\Dlg_Report_Combat_Piece_Status.bmp"},
    {&TPath_Settings::Get_Dlg_Report_Message_Bitmap, "pictures\\ui\\Dlg_Report_Message.bmp"},
    {&TPath_Settings::Get_Dlg_DesignCreate_Bitmap, "pictures\\ui\\Dlg_DesignCreate.bmp"},
    {&TPath_Settings::Get_Dlg_Select_VehicleSize_Bitmap,
     "pictures\\ui\\Dlg_Select_VehicleSize.bmp"},
    {&TPath_Settings::Get_Dlg_Select_List_Bitmap, "pictures\\ui\\Dlg_Select_List.bmp"},
    {&TPath_Settings::Get_Dlg_Weapons_Grid_Bitmap, "pictures\\ui\\Dlg_Weapons_Grid.bmp"},
    {&TPath_Settings::Get_Dlg_Comparisons_Bitmap, "pictures\\ui\\Dlg_Comparisons.bmp"},
    {&TPath_Settings::Get_Dlg_Communicate_Bitmap, "pictures\\ui\\Dlg_Communicate.bmp"},
    {&TPath_Settings::Get_Dlg_Select_Package_Bitmap, "pictures\\ui\\Dlg_Select_Package.bmp"},
    {&TPath_Settings::Get_Dlg_Select_Elements_Treaty_Bitmap,
     "pictures\\ui\\Dlg_Select_Elements_Treaty.bmp"},
    {&TPath_Settings::Get_Dlg_Select_Elements_Alliance_Bitmap,
     "pictures\\ui\\Dlg_Select_Elements_Alliance.bmp"},
    {&TPath_Settings::Get_Dlg_Alliance_Bitmap, "pictures\\ui\\Dlg_Alliance.bmp"},
    {&TPath_Settings::Get_Dlg_Controls_Bitmap, "pictures\\ui\\Dlg_Controls.bmp"},
    {&TPath_Settings::Get_Change_Order_Dialog_Bitmap, "pictures\\ui\\Dlg_Change_Order.bmp"},
    {&TPath_Settings::Get_Dlg_Transfer_Bitmap, "pictures\\ui\\Dlg_Transfer.bmp"},
    {&TPath_Settings::Get_Dlg_FleetTransfer_Bitmap, "pictures\\ui\\Dlg_FleetTransfer.bmp"},
    {&TPath_Settings::Get_Dlg_GalaxyMap_BottomLeft_Bitmap,
     "pictures\\ui\\Dlg_GalaxyMap_BottomLeft.bmp"},
    {&TPath_Settings::Get_Dlg_GalaxyMap_TopRight_Bitmap,
     "pictures\\ui\\Dlg_GalaxyMap_TopRight.bmp"},
    {&TPath_Settings::Get_Dlg_Combat_Strategic_Bitmap, "pictures\\ui\\Dlg_Combat_Strategic.bmp"},
    {&TPath_Settings::Get_Dlg_Combat_Simulator_Space_Bitmap,
     "pictures\\ui\\Dlg_Combat_Simulator_Space.bmp"},
    {&TPath_Settings::Get_Dlg_Combat_Simulator_Ground_Bitmap,
     "pictures\\ui\\Dlg_Combat_Simulator_Ground.bmp"},
    {&TPath_Settings::Get_Dlg_Login_Bitmap, "pictures\\ui\\Dlg_Login.bmp"},
    {&TPath_Settings::Get_Dlg_Zoom_Bitmap, "pictures\\ui\\Dlg_Zoom.bmp"},
    {&TPath_Settings::Get_TCPIP_Host_Picture, "pictures\\ui\\Dlg_TCPIP_Host.bmp"},
    {&TPath_Settings::Get_TCPIP_Player_Picture, "pictures\\ui\\Dlg_TCPIP_Player.bmp"},
    {&TPath_Settings::Get_Dlg_List_Edit_Bitmap, "pictures\\ui\\Dlg_List_Edit.bmp"},
    {&TPath_Settings::Get_Dlg_Finale_Bitmap, "pictures\\ui\\Dlg_Finale.bmp"},
    {&TPath_Settings::Get_Dlg_Select_Colony_Type_Bitmap,
     "pictures\\ui\\Dlg_Select_Colony_Type.bmp"},
    {&TPath_Settings::Get_Dlg_Combat_Details_Bitmap, "pictures\\ui\\Dlg_Combat_Details.bmp"},
    {&TPath_Settings::Get_Developer_Splash_Bitmap, "pictures\\ui\\bmp_Developer.bmp"},
    {&TPath_Settings::Get_Game_Setup_File, "temp\\GameSetup.dat"},
    {&TPath_Settings::Get_Current_Empire_File, "temp\\CurrEmp.dat"},
    {&TPath_Settings::Get_System_Types_Picture_Sheet, "pictures\\systems\\bmp_SystemTypes.bmp"},
    {&TPath_Settings::Get_Planets_Picture_Sheet, "pictures\\planets\\planets.bmp"},
    {&TPath_Settings::Get_Components_Picture_Sheet, "pictures\\components\\components.bmp"},
    {&TPath_Settings::Get_Facilities_Picture_Sheet, "pictures\\facilities\\facilities.bmp"},
    {&TPath_Settings::Get_Mounts_Picture_Sheet, "pictures\\mounts\\mounts.bmp"},
};

// Puts a path in capitals, to make files whose spelling differs from the one asked for. The
// character is taken as unsigned because toupper is undefined for negative values.
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

// Gives the expected text where the settings answer in lower case. It is used on whole paths,
// including the random part of the test folder's name.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Turns a game path into one the disk understands: on Linux a backslash is an ordinary character,
// so without this Make would create one oddly named file instead of folders.
std::string Slashes(std::string s) {
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

// A program folder on disk with the standard game and one game type "Mod1".
class Path_Settings_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/ovx-paths-XXXXXX";
    disk_ = mkdtemp(pattern);
    saved_root_ = Game_Root_Folder;
    // Names are appended directly, so the separator is needed. Answers then mix both kinds, as in
    // the root followed by "data\settings.txt".
    Game_Root_Folder = disk_ + "/";
    // A new object for each test, so that no game type, user folder or list of refused paths
    // carries over. It is created once the root points at the test folder.
    Path_Settings = std::make_unique<TPath_Settings>();
    Make("data/settings.txt");
    Make("data/Formulas.txt");
    // The folder and the file are spelled differently from "data\settings.txt", so the game type's
    // copy is found only if letter case is ignored. Formulas.txt has no copy here, which gives the
    // fallback case.
    Make("gametypes/Mod1/Data/Settings.TXT");
    Make("gametypes/Mod1/Scenarios/one.txt");
  }
  void TearDown() override {
    // The object is dropped while the root still names the folder it was made for.
    Path_Settings.reset();
    Game_Root_Folder = saved_root_;
    fs::remove_all(disk_);
  }

  // Creates a file, and the folders above it, below the test folder. The path must use forward
  // slashes. The content is one letter, since the tests compare paths.
  void Make(const std::string& relative) {
    fs::create_directories(fs::path(disk_ + "/" + relative).parent_path());
    std::ofstream(disk_ + "/" + relative) << "x";
  }
  // Reads the global at each call, so expected paths follow when a test changes the root.
  std::string Root() const { return Game_Root_Folder; }
  // Builds the expected game type folder in the spelling given, with a closing backslash: "mod1"
  // gives the root followed by "gametypes\mod1\", although the disk has Mod1. Answers keep the
  // spelling that was passed to Set_Game_Type.
  std::string Type(const std::string& folder) const {
    return Root() + "gametypes\\" + folder + "\\";
  }
  // Valid between SetUp and TearDown, while the global object exists.
  TPath_Settings& P() { return *Path_Settings; }

  // The test folder as a disk path, without a closing separator.
  std::string disk_;
  std::string saved_root_;
};

TEST_F(Path_Settings_Test, StartsWithoutAGameTypeAndAnswersProgramFolderPaths) {
  EXPECT_FALSE(P().Game_Type_Active);
  EXPECT_TRUE(P().Get_List_Base_Empires());
  EXPECT_FALSE(P().Get_Own_Inventory_Layouts());
  // Of the table's files only settings.txt and Formulas.txt exist at this point, so a getter must
  // answer its path in the program folder whether or not the file is there.
  for (const auto& e : Catalogue) EXPECT_EQ((P().*e.get)(), Root() + e.path) << e.path;
  EXPECT_EQ(P().Get_Settings_File(), Root() + "data\\settings.txt");
  EXPECT_EQ(P().Get_Scenarios_Folder(), Root() + "scenarios\\");
}

TEST_F(Path_Settings_Test, TheGameTypeShadowsSingleFilesWhateverTheLetterCase) {
  // The folder on disk is Mod1; the other two spellings must find it just as well.
  for (const char* asked : {"Mod1", "mod1", "MOD1"}) {
    P().Set_Game_Type(asked, "Mod One", true, false);
    const std::string settings = P().Get_Settings_File();
    // The answer repeats the spelling that was asked for and the fixed file name. Turning that
    // into the true disk spelling, Data/Settings.TXT, is left to Real_Path on the next line.
    EXPECT_EQ(settings, Type(asked) + "data\\settings.txt") << asked;
    EXPECT_EQ(Game_Files::Real_Path(settings), disk_ + "/gametypes/Mod1/Data/Settings.TXT");
    // Shadowing goes file by file: the game type has no Formulas.txt, so the program folder's is
    // answered. MainStrings.txt exists in neither place and gives the program folder too.
    EXPECT_EQ(P().Get_Formulas_File(), Root() + "data\\Formulas.txt");
    EXPECT_EQ(P().Get_Main_Strings_File(), Root() + "data\\MainStrings.txt");
    // Folders follow the same rule: the game type has a scenarios folder but none for ministers.
    EXPECT_EQ(P().Get_Scenarios_Folder(), Type(asked) + "scenarios\\");
    EXPECT_EQ(P().Get_Ministers_Folder(), Root() + "data\\ministers\\");
  }
  EXPECT_EQ(P().Get_Game_Type_Name(), "Mod One");
}

TEST_F(Path_Settings_Test, EveryGetterAnswersTheGameTypesCopyWhenItHasOne) {
  // The game type copies every file in capitals.
  for (const auto& e : Catalogue) Make("gametypes/Mod1/" + Upper(Slashes(e.path)));
  // Three spellings meet here: "mod1" is asked for, the disk has Mod1, and the copies below it are
  // in capitals. On a case-sensitive disk the new DATA folder stands beside the Data folder from
  // SetUp, so a search that went into just the first folder with a matching name could miss a
  // file.
  P().Set_Game_Type("mod1", "Mod One", true, false);
  for (const auto& e : Catalogue) {
    const std::string path = (P().*e.get)();
    // Expects the table's spelling below the game type, for example "data\SystemNames.txt" for a
    // file stored as DATA/SYSTEMNAMES.TXT.
    EXPECT_EQ(path, Type("mod1") + e.path) << e.path;
    // Confirms that the answered text, spelled differently from the disk, still leads to the file.
    EXPECT_TRUE(Game_Files::File_Exists(path)) << e.path;
  }
}

TEST_F(Path_Settings_Test, AGameTypeWithoutAFolderNameNeverLooksIntoGameTypes) {
  // An empty folder name is allowed and makes the game type active, but there is no folder to look
  // into, so the answers stay in the program folder.
  P().Set_Game_Type("", "Empty", true, false);
  EXPECT_TRUE(P().Game_Type_Active);
  EXPECT_EQ(P().Get_Settings_File(), Root() + "data\\settings.txt");
  EXPECT_EQ(P().Get_Scenarios_Folder(), Root() + "scenarios\\");
}

TEST_F(Path_Settings_Test, TheUserFolderTakesWhatTheGameWritesWithoutLookingAnywhere) {
  P().Set_Game_Type("Mod1", "Mod One", true, false);
  // This folder is not created. The paths below it are expected all the same, which shows that the
  // getters join texts here and do not ask the disk.
  P().Set_User_Files_Folder("/home/someone/orvandel\\");
  EXPECT_EQ(P().Get_Savegame_Folder(), "/home/someone/orvandel\\savegame\\");
  EXPECT_EQ(P().Get_Temp_Folder(), "/home/someone/orvandel\\temp\\");
  // The setup file lies in the temp folder and therefore moves with it, although the table lists
  // it below the program folder.
  EXPECT_EQ(P().Get_Game_Setup_File(), "/home/someone/orvandel\\temp\\GameSetup.dat");
  EXPECT_EQ(P().Get_Backup_File("a.txt"), "/home/someone/orvandel\\backup\\a.txt");
  // Scenarios are read and not written by the game, so they still come from the game type.
  EXPECT_EQ(P().Get_Scenarios_Folder(), Type("Mod1") + "scenarios\\");
}

TEST_F(Path_Settings_Test, HostileNamesAreRefusedAndTheDefaultUsed) {
  // Covers climbing out with "..", an absolute path, a drive letter and a bare "..".
  for (const char* hostile : {"..\\..\\etc", "/etc/passwd", "C:\\x", ".."}) {
    // A refused folder name is stored as empty, so the settings behave as if the game type had no
    // folder and answer from the program folder.
    P().Set_Game_Type(hostile, "Bad", true, false);
    EXPECT_EQ(P().Get_Game_Type_Folder_Name(), "") << hostile;
    EXPECT_EQ(P().Get_Settings_File(), Root() + "data\\settings.txt") << hostile;
    // Getters that take a name answer an empty text for a refused one, not a default file. Callers
    // have to expect that.
    EXPECT_EQ(P().Get_Effect_Picture(hostile), "") << hostile;
    EXPECT_EQ(P().Get_Font_File(hostile), "") << hostile;
    // The folder and the file are checked separately, so each of them is passed as the bad part
    // once.
    EXPECT_EQ(P().Get_Empire_Subfolder_File(hostile, "x.bmp"), "") << hostile;
    EXPECT_EQ(P().Get_Empire_Subfolder_File("alpha", hostile), "") << hostile;
    EXPECT_EQ(P().Get_Empire_Flag_Set_File(hostile), "") << hostile;
    EXPECT_EQ(P().Get_Backup_File(hostile), "") << hostile;
  }
  // A folder name must be one plain component.
  P().Set_Game_Type("Mod1\\..", "Bad", true, false);
  EXPECT_EQ(P().Get_Game_Type_Folder_Name(), "");
  P().Set_Game_Type("a\\b", "Bad", true, false);
  EXPECT_EQ(P().Get_Game_Type_Folder_Name(), "");
  // A name that stays below the folder is still refused as an empire folder, because it has two
  // components.
  EXPECT_EQ(P().Get_Empire_Subfolder_File("a\\b", "x.bmp"), "");
  // Each of the four names is refused seven times: once by Set_Game_Type and six times by the
  // getters that take it. The two calls that just read the game type add nothing. Three more
  // refusals come from the two-part names, which makes 31. A new refusing call in the loop changes
  // the 7.
  EXPECT_EQ(P().Get_Refused_Paths().size(), 4u * 7u + 3u);
  // Names are recorded as they were given and in the order they were refused.
  EXPECT_EQ(P().Get_Refused_Paths().front(), "..\\..\\etc");
  // A picture name, unlike a folder name, may contain a subfolder.
  EXPECT_EQ(P().Get_Effect_Picture("sparks\\Blue.bmp"),
            Root() + "pictures\\effects\\sparks\\Blue.bmp");
}

// The last argument picks the form of the answer: 1 is the bare file name, 2 the path with the
// root, 4 the path without it. Form 3 gives an empty text in these cases, as do the tested values
// 0 and 5.
TEST_F(Path_Settings_Test, NumberedAndEventPicturesInEveryForm) {
  // The answers are collected while the array is built, with no game type set. Numbers are padded
  // to at least three digits: 7 becomes 007, 99 becomes 099, and 1234 stays as it is. Portraits
  // get a prefix and, in the numbered kinds, end in jpg instead of bmp. An event without a picture
  // has an empty name, but prefix and folder still go in front, so 87 as a portrait gives just
  // "LargePortrait_".
  const struct {
    std::string got;
    std::string expected;
  } cases[] = {
      {P().Get_Component_Picture_File(7, 1), "Comp_007.bmp"},
      {P().Get_Component_Picture_File(7, 2), Root() + "pictures\\components\\Comp_007.bmp"},
      {P().Get_Component_Picture_File(7, 3), ""},
      {P().Get_Component_Picture_File(7, 4), "pictures\\components\\Comp_007.bmp"},
      {P().Get_Component_Picture_File(7, 5), ""},
      {P().Get_Component_Picture_File(7, 0), ""},
      {P().Get_Component_Portrait_File(1234, 1), "LargePortrait_Comp_1234.jpg"},
      {P().Get_Mount_Picture_File(12, 1), "Mount_012.bmp"},
      {P().Get_Mount_Portrait_File(3, 4), "pictures\\mounts\\LargePortrait_Mount_003.jpg"},
      {P().Get_Facility_Picture_File(0, 1), "Facil_000.bmp"},
      {P().Get_Facility_Portrait_File(99, 2),
       Root() + "pictures\\facilities\\LargePortrait_Facil_099.jpg"},
      {P().Get_Event_Picture_File(35, false, 1), "Event_GiftRecieved.jpg"},
      {P().Get_Event_Picture_File(35, true, 1), "LargePortrait_Event_GiftRecieved.jpg"},
      {P().Get_Event_Picture_File(1, false, 4), "pictures\\events\\Event_AllianceCreated.jpg"},
      {P().Get_Event_Picture_File(86, false, 1), "Event_WarpPointOpen.jpg"},
      {P().Get_Event_Picture_File(75, false, 1), "Event_BlackHoleDestroyed.jpg"},
      {P().Get_Event_Picture_File(77, false, 1), "Event_NebulaCreated.jpg"},
      {P().Get_Event_Picture_File(76, false, 1), ""},
      {P().Get_Event_Picture_File(87, true, 1), "LargePortrait_"},
      {P().Get_Event_Picture_File(0, false, 2), Root() + "pictures\\events\\"},
      {P().Get_Event_Picture_File(35, false, 3), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST_F(Path_Settings_Test, TheGameTypesNumberedPictureIsMadeRelativeWithItsFolder) {
  // Only the game type has this picture, in another spelling than the getter uses.
  Make("gametypes/Mod1/pictures/components/comp_007.BMP");
  P().Set_Game_Type("Mod1", "Mod One", true, false);
  // The relative form is counted from the program folder and not from the game type's, so
  // "gametypes\Mod1\" stays in the answer. The file name keeps the getter's spelling.
  EXPECT_EQ(P().Get_Component_Picture_File(7, 4),
            "gametypes\\Mod1\\pictures\\components\\Comp_007.bmp");
}

// Pins the exact names of the files that accompany a saved game. The same name has to come out
// wherever a file is written and later looked for, so a changed digit count or suffix would lose
// files that already exist.
TEST_F(Path_Settings_Test, CompanionAndTemporaryNames) {
  // Player numbers are padded to four digits, so 3 becomes 0003 and 12345 stays whole; the
  // variants called Plain do not pad, and neither does the turn log. Where a flag is passed, true
  // leaves out the game's name and answers a path in the history folder: "G_plr_0003_log.hlg"
  // becomes "history\plr_0003_log.hlg". The override layout has two backslashes in a row because
  // the game type's folder name between them is empty.
  const struct {
    std::string got;
    std::string expected;
  } cases[] = {
      {P().Get_Player_File_Name("G", 3), "G_plr_0003.plr"},
      {P().Get_Player_File_Name_Plain("G", 3), "G_plr_3.plr"},
      {P().Get_Player_File_Name("G", 12345), "G_plr_12345.plr"},
      {P().Get_Player_Log_Archive_File_Name("G", 3, false), "G_plr_0003_log.hlg"},
      {P().Get_Player_Log_Archive_File_Name("G", 3, true), Root() + "history\\plr_0003_log.hlg"},
      {P().Get_Player_Log_Archive_File_Name_Plain("G", 3), "G_plr_3_log.hlg"},
      {P().Get_Player_Stats_File_Name("G", 3, false), "G_plr_0003_stats.txt"},
      {P().Get_Player_Stats_File_Name("G", 3, true), Root() + "history\\plr_0003_stats.txt"},
      {P().Get_Player_Stats_File_Name_Plain("G", 3), "G_plr_3_stats.txt"},
      {P().Get_Player_Events_File_Name("G", 3), "G_plr_0003_events.txt"},
      {P().Get_Player_Events_File_Name_Plain("G", 3), "G_plr_3_events.txt"},
      {P().Get_Player_Turn_Log_File_Name("G", 3), "G_plr_3_log.trn"},
      {P().Get_Turn_Combat_File_Name("G"), "G_current_replay_combat.cmb"},
      {P().Get_Movement_Log_File_Name("G"), "G_log.mvl"},
      {P().Get_Received_File_Temp_Path(2, 17), Root() + "temp\\temp_2_17.dat"},
      {P().Get_Simulated_Empire_Flag_File(4),
       Root() + "pictures\\flags\\Simulated_Empire4_Set.bmp"},
      {P().Get_Empire_AI_Main_File("alpha"), Root() + "empires\\alpha\\alpha_ai_main.txt"},
      {P().Get_Empire_Race_Portrait_File("alpha"),
       Root() + "empires\\alpha\\alpha_race_portrait.bmp"},
      {P().Get_Override_Inventory_Layout_File(),
       Root() + "gametypes\\\\Override_InvConfiguration_Slots.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
  // Numbering starts at 1, and the temp folder does not even exist yet.
  EXPECT_EQ(P().Get_Unique_Temp_File(), Root() + "temp\\temp_1.dat");
  Make("temp/temp_1.dat");
  // The second file is in capitals and still counts as taken, so the next free number is 3.
  // Otherwise two names differing only in case could be in use together.
  Make("temp/TEMP_2.DAT");
  EXPECT_EQ(P().Get_Unique_Temp_File(), Root() + "temp\\temp_3.dat");
}

TEST_F(Path_Settings_Test, ResolveExistingFileLowerCasesAndFallsBackToTheProgramFolder) {
  // The path is passed by reference and rewritten, so it must be a variable. The return value
  // tells whether a file was found.
  std::string path = Root() + "DATA\\SETTINGS.TXT";
  EXPECT_TRUE(P().Resolve_Existing_File(path));
  // The whole path is lowered, the root with its random letters included. It still counts as found
  // because the lookup ignores letter case.
  EXPECT_EQ(path, Lower(Root()) + "data\\settings.txt");
  P().Set_Game_Type("Mod1", "Mod One", true, false);
  // The game type lacks this file, so the path is changed to the program folder's copy and the
  // answer is true.
  path = Type("mod1") + "data\\formulas.txt";  // missing in the game type
  EXPECT_TRUE(P().Resolve_Existing_File(path));
  EXPECT_EQ(path, Lower(Root()) + "data\\formulas.txt");
  // The file is in neither folder: the answer is false, and the path is left lowered but still
  // pointing into the game type.
  path = Type("mod1") + "DATA\\Nothing.txt";
  EXPECT_FALSE(P().Resolve_Existing_File(path));
  EXPECT_EQ(path, Lower(Type("mod1")) + "data\\nothing.txt");
}

TEST_F(Path_Settings_Test, PreferGameTypeFileMapsBetweenTheTwoFolders) {
  // The hull exists just in the program folder, while the skin exists in both; the two cover both
  // directions of the mapping.
  Make("pictures/models/hull.bmp");
  Make("gametypes/Mod1/pictures/models/skin.bmp");
  Make("pictures/models/skin.bmp");
  // The folders are found in paths only in lower case; the disk still
  // answers to the lower-case spelling of the program folder.
  Game_Root_Folder = Lower(Game_Root_Folder);
  const std::string hull = Root() + "pictures\\models\\hull.bmp";
  // With no game type set the path comes back unchanged.
  EXPECT_EQ(P().Prefer_Game_Type_File(hull), hull);  // no game type
  P().Set_Game_Type("mod1", "Mod One", true, false);
  // The game type has no hull, so the program folder's path stays.
  EXPECT_EQ(P().Prefer_Game_Type_File(hull), hull);
  // Both folders have the skin, and the game type's copy wins.
  EXPECT_EQ(P().Prefer_Game_Type_File(Root() + "pictures\\models\\skin.bmp"),
            Type("mod1") + "pictures\\models\\skin.bmp");
  // The other direction: a path into the game type whose file is missing there is led back to the
  // program folder.
  EXPECT_EQ(P().Prefer_Game_Type_File(Type("mod1") + "pictures\\models\\hull.bmp"),
            Root() + "pictures\\models\\hull.bmp");
  // A path below neither folder is returned as it is.
  EXPECT_EQ(P().Prefer_Game_Type_File("/elsewhere/x.bmp"), "/elsewhere/x.bmp");
}

TEST_F(Path_Settings_Test, NameOperations) {
  EXPECT_EQ(P().Make_Relative_Path(Root() + "data\\settings.txt"), "data\\settings.txt");
  // The root is recognised whatever its letter case, and the remaining part keeps its own:
  // "Data\X.txt" is not lowered.
  EXPECT_EQ(P().Make_Relative_Path(Upper(Root()) + "Data\\X.txt"), "Data\\X.txt");
  // A path outside the program folder has nothing to cut off and comes back whole.
  EXPECT_EQ(P().Make_Relative_Path("/elsewhere/x.txt"), "/elsewhere/x.txt");
  // Remove_Extension cuts at the last dot wherever it stands, so "a.b.c" gives "a.b", ".hidden"
  // gives an empty text and "dir.v2\file" gives "dir". Get_Bare_File_Name takes off the folder
  // first, which is why the same path gives "file" there. Both slashes and backslashes end a
  // folder.
  const struct {
    const char* in;
    const char* without_extension;
    const char* bare;
  } cases[] = {
      {"name", "name", "name"},
      {"a.b.c", "a.b", "a.b"},
      {".hidden", "", ""},
      {"dir.v2\\file", "dir", "file"},
      {"C:\\games\\Save.gam", "C:\\games\\Save", "Save"},
      {"/x/y/Map.map", "/x/y/Map", "Map"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TPath_Settings::Remove_Extension(c.in), c.without_extension) << c.in;
    EXPECT_EQ(TPath_Settings::Get_Bare_File_Name(c.in), c.bare) << c.in;
  }
  // Separators are removed everywhere, in the middle too, so the parts run together.
  EXPECT_EQ(TPath_Settings::Remove_Folder_Separators("\\al\\pha\\"), "alpha");
}

TEST_F(Path_Settings_Test, EmpireFoldersAndFlagSets) {
  // Alpha is the one ordinary empire folder in the program folder. The default folder and the
  // loose file beside it must not be listed, and the game type has its own default folder to skip
  // as well.
  Make("empires/Alpha/alpha_flag_set.bmp");
  Make("empires/DEFAULT/x.txt");
  Make("empires/loose_file.txt");
  Make("gametypes/Mod1/empires/Gamma/gamma_flag_set.bmp");
  Make("gametypes/Mod1/empires/Default/x.txt");
  // The suffix is in capitals to show that it is matched in any letter case; plain.bmp lacks it
  // and stays out.
  Make("pictures/flags/Red_FLAG_SET.BMP");
  Make("pictures/flags/Blue_AllianceFlag_Set.bmp");
  Make("pictures/flags/plain.bmp");
  Make("gametypes/Mod1/pictures/flags/green_flag_set.bmp");
  using V = std::vector<std::string>;
  // An old entry shows that the list is emptied before it is filled.
  V list{"stale"};
  P().List_Empire_Folders(list);
  // The folder is Alpha on disk and is listed in lower case. DEFAULT is left out whatever its
  // spelling.
  EXPECT_EQ(list, V{"alpha"});
  P().Set_Game_Type("Mod1", "Mod One", true, false);
  P().List_Empire_Folders(list);
  // The game type's folders come first, then the program folder's. The extra parentheses keep the
  // comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(list, (V{"gamma", "alpha"}));
  P().List_Flag_Set_Pictures(list);
  // File names are lowered while the folder part keeps the spelling that was set. The alliance
  // picture is missing here because its name ends in "allianceflag_set", without the underscore
  // before "flag".
  EXPECT_EQ(list, (V{Type("Mod1") + "pictures\\flags\\green_flag_set.bmp",
                     Root() + "pictures\\flags\\red_flag_set.bmp"}));
  P().List_Alliance_Flag_Set_Pictures(list);
  // The game type has a flags folder but no alliance picture, so just the program folder's is
  // listed.
  EXPECT_EQ(list, V{Root() + "pictures\\flags\\blue_allianceflag_set.bmp"});

  // The first two lists start with one entry each, because this method appends where the ones
  // above replace.
  V paths{"kept"}, folders{""};
  TLongintList kinds;
  P().List_Flag_Sets(paths, folders, kinds);
  // Pictures from the empire folders come before those from the flags folder, and within each
  // group the game type's come before the program folder's.
  EXPECT_EQ(paths, (V{"kept", Type("Mod1") + "empires\\gamma\\gamma_flag_set.bmp",
                      Root() + "empires\\alpha\\alpha_flag_set.bmp",
                      Type("Mod1") + "pictures\\flags\\green_flag_set.bmp",
                      Root() + "pictures\\flags\\red_flag_set.bmp"}));
  // Runs parallel to the paths: the empire's folder for a picture found there, an empty text for
  // one from the flags folder.
  EXPECT_EQ(folders, (V{"", "gamma", "alpha", "", ""}));
  // One kind is added for each new picture. This list started empty, so it is one entry shorter
  // than the other two; a caller that wants matching positions has to start all three at the same
  // length.
  ASSERT_EQ(kinds.Count(), 4);

  // With these two flags the program folder's empires are no longer listed, so alpha disappears
  // and only the game type's gamma remains.
  P().Set_Game_Type("Mod1", "Mod One", false, true);
  P().List_Empire_Folders(list);
  EXPECT_EQ(list, V{"gamma"});
}

TEST_F(Path_Settings_Test, ModelFilesComeFromTheEmpireOrTheModelsFolder) {
  // The three results start with a text, to show that each is overwritten even when the answer is
  // empty.
  std::string a = "x", b = "x", c = "x";
  // Without an empire folder the names are looked for in the shared models folder. The empty
  // middle name must give an empty path and not the bare folder, which a caller could take for a
  // file.
  P().Get_Model_Files("", "ship.x", "", "base.x", a, b, c);
  EXPECT_EQ(a, Root() + "pictures\\models\\ship.x");
  EXPECT_EQ(b, "");
  EXPECT_EQ(c, Root() + "pictures\\models\\base.x");
  // With an empire named, the same call answers paths in that empire's folder. None of these files
  // exists, so the paths are formed without asking the disk.
  P().Get_Model_Files("alpha", "", "hull.x", "", a, b, c);
  EXPECT_EQ(a, "");
  EXPECT_EQ(b, Root() + "empires\\alpha\\hull.x");
  EXPECT_EQ(c, "");
}

TEST_F(Path_Settings_Test, StartPicturesAndCipherKey) {
  // Pictures are numbered from 1 to 300; 0 lies before the first and answers an empty text.
  EXPECT_EQ(P().Get_Start_Picture_Count(), 300);
  EXPECT_EQ(P().Get_Start_Picture_File(0), "");
  EXPECT_TRUE(P().Get_Start_Picture_File(1).starts_with(Root() + "pictures\\credits\\"));
  // A set drops duplicates, so a size of 11 proves that the first eleven numbers give different
  // credits pictures.
  std::set<std::string> credits;
  for (int n = 1; n <= 11; ++n) credits.insert(P().Get_Start_Picture_File(n));
  EXPECT_EQ(credits.size(), 11u);
  // From 12 on the pictures come from the empire folders: this takes the first of them, the next
  // and the very last.
  for (int n : {12, 13, 300}) {
    const std::string path = P().Get_Start_Picture_File(n);
    // ASSERT stops the test here, because the text is cut at a fixed place below and substr throws
    // if the path is shorter than that.
    ASSERT_TRUE(path.starts_with(Root() + "empires\\")) << path;
    // The 8 skips "empires\", seven letters and the backslash. What is left starts with the
    // empire's folder name.
    const std::string rest = path.substr(Root().size() + 8);
    const std::string set = rest.substr(0, rest.find('\\'));
    // The folder name is repeated at the start of the file name, so the two parts must come from
    // the same empire.
    EXPECT_TRUE(rest.starts_with(set + "\\" + set + "_LargePortrait_")) << path;
    EXPECT_TRUE(rest.ends_with(".jpg")) << path;
  }
  std::set<std::string> pieces;
  // Pieces are numbered from 1 to 10. Each must be 45 characters long, and the set shows that no
  // two are equal.
  for (int i = 1; i <= 10; ++i) {
    const std::string piece = TPath_Settings::Get_Cipher_Key_Piece(i);
    EXPECT_EQ(piece.size(), 45u);
    pieces.insert(piece);
  }
  EXPECT_EQ(pieces.size(), 10u);
  // The numbers just outside the range, 0 and 11, answer an empty text.
  EXPECT_EQ(TPath_Settings::Get_Cipher_Key_Piece(0), "");
  EXPECT_EQ(TPath_Settings::Get_Cipher_Key_Piece(11), "");
}

}  // namespace
