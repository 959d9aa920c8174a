// TDraw_Object_List: every draw object of the system view in numbered
// slots, each with an id given when it is added, found by id or by the
// space object it shows, and freed only when its deletion is carried out.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Lists_LongIntList.h"
#include "core/Scene_Object.h"
#include "display/Draw_Object.h"

class TDraw_Object_List : public TScene_Object_List {
 public:
  // The list sets itself as the system view's scene objects while it exists.
  TDraw_Object_List();
  ~TDraw_Object_List() override;
  TDraw_Object_List(const TDraw_Object_List&) = delete;
  TDraw_Object_List& operator=(const TDraw_Object_List&) = delete;

  // Slots in use, the emptied slots of deleted objects included.
  std::int32_t Count() const { return static_cast<std::int32_t>(Slots.size()); }
  // Every draw object freed, no slots and no pending deletions; the id
  // counter goes on.
  void Clear();
  // Clears, then takes over the other list's objects slot for slot; the
  // other list keeps its count with every slot emptied.
  void Take_From(TDraw_Object_List& other);
  // Appends the object in a new slot under the next id; answers the id.
  std::int32_t Add(std::unique_ptr<TDraw_Object> draw_object);
  // Duplicates are allowed; the object is freed once.
  void Mark_For_Deletion(std::int32_t id);
  // Frees every marked object that is still there and empties its slot.
  void Delete_Marked();
  // The object in slot 1..count; none outside or for an emptied slot.
  TDraw_Object* Get(std::int32_t slot) const;
  // The first object with that id or showing that space object; none when
  // absent.
  TDraw_Object* Find_By_Id(std::int32_t id) const;
  TDraw_Object* Find_By_Space_Object(std::int32_t space_object_id) const;
  // The slot of the object with that id; 0 for none.
  std::int32_t Index_Of_Id(std::int32_t id) const;

  // Draw models, draw marker, the three counts and the marker place of the
  // object from every space object in its sector.
  void Compute_Sector_Sharing(TDraw_Object& object);
  void Advance_All(double elapsed_ms);
  void Rebuild_All_Model_Matrices();
  void Refresh_All_Names();
  void Mark_Location_Markers();
  // The flash on every object showing the space object; true when one did.
  bool Start_Flash_For(std::int32_t space_object_id, std::uint8_t kind);
  // True without such an object, else the last one's flash is idle.
  bool Is_Flash_Idle_For(std::int32_t space_object_id) const;
  bool Has_Timed_Sprite_Kind_3() const;
  void Draw_Flash_At(std::int32_t slot);

  std::int32_t Scene_Count() const override { return Count(); }
  TScene_Object* Get_Scene_Object(std::int32_t index) const override { return Get(index); }
  TScene_Object* Find_Scene_Object(std::int32_t id) const override { return Find_By_Id(id); }
  TScene_Object* Find_Scene_Object_Of_Space_Object(std::int32_t space_object_id) const override {
    return Find_By_Space_Object(space_object_id);
  }

  std::vector<std::unique_ptr<TDraw_Object>> Slots;  // slot 1 first
  TLongintList Pending_Deletions;
  // The last id given; ids start at 1 and stay unique for the list's life.
  std::int32_t Id_Counter = 0;
  // Scratch table of the sector sharing, empires 1..24.
  std::array<std::uint8_t, 25> Empires_In_Sector{};
};

// The plain pass: every visible draw object's models, then every effect
// item of them from the farthest to the nearest. The camera and the space
// box are the caller's.
void Draw_Visible_Draw_Objects(const TDraw_Object_List& list);

// The system view's draw objects, made with the other display managers
// once DirectX has started and freed at shut-down.
extern std::unique_ptr<TDraw_Object_List> Draw_Object_List;
