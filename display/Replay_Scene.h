// The movement replay's scene: the system view's draw objects made from the
// replay copies of the shown system, with the models of their model
// classes (stellar classes from the global list, ships and unit groups from
// their design empire's ship set), and the background of a nebula system.
// Every draw made here for looks comes from the display's generator, so
// watching a replay never moves the game's.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Display_Types.h"

class TXDirectX;
struct TXOwner_Form;
class TDraw_Object;
class TXFile_Object;
struct TClass_XFile;
class TMovement_Replay_SpaceObject;

// Caps that keep a damaged class or system record from making a scene
// without end: models of one class, and each kind of background piece.
inline constexpr std::int32_t Replay_Scene_Model_Limit = 64;
inline constexpr std::int32_t Replay_Scene_Piece_Limit = 1000;

// What the last build told the system view: the system shown and its
// replayed object count; and how many empire class lists were loaded.
struct TReplay_Scene_State {
  std::int32_t System_Id = 0;
  std::int32_t Object_Count = 0;
  std::int32_t Class_List_Loads = 0;
};
extern TReplay_Scene_State Replay_Scene_State;

// The scene of the system built anew in the global draw-object list from the
// replay copies; the old draw objects are freed at the end. True unless the
// background of a nebula system failed.
bool Build_Replay_System_Scene(std::int32_t system_id, TXDirectX* directx, TXOwner_Form* main_form);
// One replay copy's draw object made again (for the manipulation
// animations), its textures loaded; true.
bool Rebuild_Replay_Object(std::int32_t object_id, TXDirectX* directx, TXOwner_Form* main_form);
// The copy's draw object with its models, added to the global list.
void Make_Replay_Draw_Object(const TMovement_Replay_SpaceObject& object, TXDirectX* directx,
                             TXOwner_Form* main_form);
// The models of the object's class placed on its draw object: a stellar
// object's from the global class list, a ship's or unit group's (at the
// model texture mode) from its design empire's, scaled to the sector.
// Serves the live scene too, through a copy made from the live object.
void Attach_Object_Models(TDraw_Object& draw_object, const TMovement_Replay_SpaceObject& object);
// The design empire's model classes for a vehicle, loaded once until freed.
void Load_Empire_Model_Classes_For(const TMovement_Replay_SpaceObject& object);
void Free_Empire_Model_Classes();
// A placed model of the class at the position handed to the draw object;
// nothing without a class or when its model cannot be loaded.
void Attach_Class_Model(TDraw_Object& draw_object, const TClass_XFile* model_class,
                        float effect_scale, TXOwner_Form* main_form, TXDirectX* directx, bool cache,
                        const D3DVECTOR& position);
// The class's values, drawn rotations and spin, points and effect numbers.
// The placed model keeps no vehicle flag of its own yet.
void Copy_Class_Values_To_Model(TXFile_Object& model, const TClass_XFile& model_class,
                                bool vehicle);
// The class's bitmap effects with drawn offsets, each copy as often as the
// effect says (at least once); answers the last texture slot.
std::uint16_t Add_Class_Bitmap_Effects(TXFile_Object& model, const TClass_XFile& model_class,
                                       TXDirectX* directx, float effect_scale, bool grow,
                                       TXOwner_Form* main_form);
// The centre model and the plain and named pieces of a nebula system that
// the current empire has explored; true.
bool Build_Replay_Background(std::int32_t system_id, TXDirectX* directx, TXOwner_Form* main_form);
