// The system view's draw-object list: slots that keep their numbers, ids
// from a counter that is never reset, look-ups by id and space object, and
// deletions carried out at a safe point.
#include "display/Draw_Object_List.h"

std::unique_ptr<TDraw_Object_List> Draw_Object_List;

TDraw_Object_List::TDraw_Object_List() {
  System_View_Scene_Objects = this;
}

TDraw_Object_List::~TDraw_Object_List() {
  Clear();
  if (System_View_Scene_Objects == this) System_View_Scene_Objects = nullptr;
}

void TDraw_Object_List::Clear() {
  Pending_Deletions.Clear();
  Slots.clear();
}

std::int32_t TDraw_Object_List::Add(std::unique_ptr<TDraw_Object> draw_object) {
  draw_object->Set_Id(++Id_Counter);
  Slots.push_back(std::move(draw_object));
  return Id_Counter;
}

void TDraw_Object_List::Mark_For_Deletion(std::int32_t id) {
  Pending_Deletions.Add(id);
}

void TDraw_Object_List::Delete_Marked() {
  for (std::int32_t i = 1; i <= Pending_Deletions.Count(); ++i)
    if (const std::int32_t slot = Index_Of_Id(Pending_Deletions.Get_Item(i)); slot > 0)
      Slots[std::size_t(slot) - 1].reset();
  Pending_Deletions.Clear();
}

TDraw_Object* TDraw_Object_List::Get(std::int32_t slot) const {
  return slot >= 1 && slot <= Count() ? Slots[std::size_t(slot) - 1].get() : nullptr;
}

std::int32_t TDraw_Object_List::Index_Of_Id(std::int32_t id) const {
  for (std::int32_t slot = 1; slot <= Count(); ++slot)
    if (const TDraw_Object* object = Get(slot); object && object->Id == id) return slot;
  return 0;
}

TDraw_Object* TDraw_Object_List::Find_By_Id(std::int32_t id) const {
  return Get(Index_Of_Id(id));
}

TDraw_Object* TDraw_Object_List::Find_By_Space_Object(std::int32_t space_object_id) const {
  for (const auto& object : Slots)
    if (object && object->Space_Object_Id == space_object_id) return object.get();
  return nullptr;
}
