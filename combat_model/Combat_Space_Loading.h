// Loading a space combat: the game objects of one sector become combat
// pieces with their models, seeded so that a combat and its replay make
// the same choices; then the collision map, the warp arrivals and the
// per-empire tables. A shown combat installs the hooks that give the
// media's drawn models; without them the pieces get plain placements whose
// shapes come from their model files.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "galaxy/SpaceObj.h"
#include "xfile_model/XFile_Object_Placement.h"

struct TClass_XFile;
class TClass_XFile_List;
class TCombat_Draw_Object;
struct TClass_XFile_Bitmap_Effect;

// One particle emitter of a model, drawn from a bitmap-effect entry of its
// class.
struct TCombat_Model_Emitter {
  const TClass_XFile_Bitmap_Effect* Entry = nullptr;  // its display values
  D3DVECTOR Position{0, 0, 0};
  D3DVECTOR Velocity{0, 0, 0};
  D3DVECTOR Second{0, 0, 0};
  std::int16_t Previous = 0;  // the handle of the model's emitter before it
  float Size = 0;             // the entry's size times the scale
};

// What a shown combat adds to the loading. Each member may stay empty.
struct TCombat_Model_Hooks {
  // A new model for the class (no shape yet); empty: a plain placement.
  std::function<std::unique_ptr<TXFile_Object_Placement>(TCombat_Draw_Object& piece,
                                                         const TClass_XFile& model_class)>
      Make_Model;
  // Loads the shape of the model from the class's files (model, texture
  // and ship-set folder resolved through the path settings); false skips
  // the model. Empty: the shape from the model file, none for a class
  // without one.
  std::function<bool(TXFile_Object_Placement& model, const TClass_XFile& model_class)> Load_Model;
  // Adds the emitter to the model and answers its handle; empty: none kept.
  std::function<std::int16_t(TXFile_Object_Placement& model, const TCombat_Model_Emitter& emitter)>
      Add_Emitter;
  // Loads the textures of every piece's models once all pieces exist; not
  // asked in background combats.
  std::function<void()> Preload_Textures;
};
// Answers the hooks it replaces.
TCombat_Model_Hooks Set_Combat_Model_Hooks(TCombat_Model_Hooks hooks);

// The combat model classes of each empire's ship set, empires 1..24 (slot
// 0 unused); filled on demand while a loading runs, empty otherwise.
extern std::array<std::unique_ptr<TClass_XFile_List>, 25> Combat_Empire_Model_Classes;

// Builds the pieces of the sector (in a replay the combat state's system
// and sector). The game's generator runs from the stored combat seed (the
// replayed combat's id in a replay) and is put back as it was at the end,
// also when a step fails. False, with no pieces, without a piece list or
// without the system; the caller closes the combat then. `reserved` has no
// effect.
bool Combat_Space_Load_Draw_Objects(std::int32_t system_id, std::int32_t sector, bool view_only,
                                    bool reserved, bool simulation, std::int32_t replay_id);
// The pieces of one game object added to the piece list, those arriving
// through the warp point (its object id, 0 for none) held back for it.
void Combat_Space_Load_Draw_Object(TSpace_Object& object, std::int32_t arrival_warp_point);

// One model of the class for the piece at the position (clamped into the
// combat area), its emitters with the scale, handed to the piece with the
// radius (its own when not above 0); nothing without a class. The flag
// chooses the second kind of combat model.
void Combat_Attach_XFile_Model(TCombat_Draw_Object& piece, std::uint8_t object_kind,
                               const TClass_XFile* model_class, const std::string& class_name,
                               const TVector3& position, float scale, bool flag, float radius);
// The class's placement values, points and colours copied into the model,
// with its rotation speeds and spin drawn between the class's bounds.
void Combat_Copy_XFile_Class_Values(TXFile_Object_Placement& model, std::uint8_t object_kind,
                                    const TClass_XFile& model_class, bool flag);
// Each bitmap-effect entry's emitters (count 0 makes one), chained; the
// last handle, 0 without emitters. Storms (kind 3) draw their places from
// ten times the bounds and move none.
std::int16_t Combat_Add_XFile_Bitmap_Effects(TXFile_Object_Placement& model,
                                             std::uint8_t object_kind,
                                             const TClass_XFile& model_class, float scale);
