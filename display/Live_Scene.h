// The system view's live scene: which system and sector are current, the
// draw objects built from the current system's space objects with the
// models of their classes, the viewing empire's waypoint and avoided-sector
// markers, a vortex system's particles, mine explosions, the per-frame
// rebuild check and the hooks that ask the sector list to refresh.
#pragma once

#include <cstdint>

class TXDirectX;
struct TXOwner_Form;
class TSpace_Object;

extern std::int32_t Scene_System_Number;
extern std::int32_t Scene_Object_Count;
extern std::int32_t Scene_Rebuild_Suspended;
// The framework and main form the rebuild check builds with.
extern TXDirectX* Scene_DirectX;
extern TXOwner_Form* Scene_Main_Form;
// How many builds ran (a count the checks read).
extern std::int32_t Scene_Build_Count;

void Set_Current_System(std::int32_t system_id);
bool Rebuild_Current_System_Display(bool force);
// False while a build runs or rebuilding is suspended.
bool Build_System_Scene(std::int32_t system_id, TXDirectX* directx, TXOwner_Form* main_form,
                        bool force);
// The full build replaces every draw object; the partial one adds draw
// objects for the objects that have none.
bool Build_Live_Scene(std::int32_t system_id, bool full, TXDirectX* directx,
                      TXOwner_Form* main_form);
void Check_System_Scene_Rebuild();
bool Add_Space_Object_To_Scene(std::int32_t space_object_id, TXDirectX* directx,
                               TXOwner_Form* main_form);
void Create_Space_Object_Draw_Object(TSpace_Object& object, TXDirectX* directx,
                                     TXOwner_Form* main_form);
void Add_Location_Markers(TXDirectX* directx, TXOwner_Form* main_form);
void Rebuild_Location_Markers(TXDirectX* directx, TXOwner_Form* main_form);
bool Add_Vortex_Objects(std::int32_t system_id, TXDirectX* directx, TXOwner_Form* main_form);
void Add_Explosion_Effect(std::int32_t system_id, std::int32_t location);
void Set_Scene_State(std::int32_t system_id, std::int32_t object_count);
void Set_Scene_Rebuild_Suspended(std::int32_t value);
std::int32_t Store_Current_System_Object_Count();
void Refresh_Scene_Names();
void Request_Names_Refresh();
void Request_Ship_List_Sector_Reload();
void Request_Ship_List_Report_Refresh();
void Request_Ship_List_Select(std::int32_t item, std::int16_t item_value);
