// The system view's draw-object list: slots that keep their numbers, ids
// from a counter that is never reset, look-ups by id and space object, and
// deletions carried out at a safe point.
#include "display/Draw_Object_List.h"

#include <cmath>

#include "gamedata/Datafile_GameSettings.h"

// Owns the system view's draw objects and settles what is shown when several share a sector. An
// added object gets a fresh id and is refreshed at once; deletions are only noted until
// Delete_Marked empties their slots. Slots are never closed up by a deletion, so slot numbers hold
// until Clear or Take_From, and every walk over them must expect null entries.
std::unique_ptr<TDraw_Object_List> Draw_Object_List;

TDraw_Object_List::TDraw_Object_List() {
  System_View_Scene_Objects = this;
}

TDraw_Object_List::~TDraw_Object_List() {
  Clear();
  // Another list may have registered itself since, and its pointer must survive this one's end.
  if (System_View_Scene_Objects == this) System_View_Scene_Objects = nullptr;
}

void TDraw_Object_List::Clear() {
  Pending_Deletions.Clear();
  Slots.clear();
}

void TDraw_Object_List::Take_From(TDraw_Object_List& other) {
  Clear();
  Slots.resize(other.Slots.size());
  for (std::size_t n = 0; n < Slots.size(); ++n) {
    Slots[n] = std::move(other.Slots[n]);
    // Empty slots are carried over too, which keeps the numbering; moved objects must point to
    // their new list.
    if (Slots[n]) Slots[n]->Owning_List = this;
  }
}

std::int32_t TDraw_Object_List::Add(std::unique_ptr<TDraw_Object> draw_object) {
  draw_object->Set_Id(++Id_Counter);
  // The reference is taken before the move, which leaves draw_object null while the object itself
  // stays at its address.
  TDraw_Object& added = *draw_object;
  Slots.push_back(std::move(draw_object));
  added.Refresh();
  added.Rebuild_Model_Matrices();
  return Id_Counter;
}

void TDraw_Object_List::Mark_For_Deletion(std::int32_t id) {
  Pending_Deletions.Add(id);
}

void TDraw_Object_List::Delete_Marked() {
  // An id marked twice is harmless: the second look-up finds its slot empty, returns 0 and is
  // skipped.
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
  // An unknown id becomes slot 0, for which Get returns null.
  return Get(Index_Of_Id(id));
}

TDraw_Object* TDraw_Object_List::Find_By_Space_Object(std::int32_t space_object_id) const {
  for (const auto& object : Slots)
    if (object && object->Space_Object_Id == space_object_id) return object.get();
  return nullptr;
}

namespace {

constexpr std::uint8_t Sharing_Planet = 4, Sharing_Ship = 5, Sharing_Unit_Group = 7,
                       Sharing_Star = 1;

bool Sharing_Is_Vehicle(std::uint8_t kind) {
  return kind == Sharing_Ship || kind == Sharing_Unit_Group;
}

bool Sharing_Outranks(const TDraw_Object& p, const TDraw_Object& o) {
  // Equal sizes are decided by the higher id, so of two ships of size 10 with ids 7 and 9, only 9
  // outranks the other. An object never outranks itself.
  return p.Size_Value > o.Size_Value ||
         (p.Size_Value == o.Size_Value && p.Space_Object_Id > o.Space_Object_Id);
}

}  // namespace

// Compares o with the seen space objects near it, then hides its models or marker and places the
// marker. Only Empires_In_Sector is reset here; the counts and the marker's x are added to what o
// already holds.
void TDraw_Object_List::Compute_Sector_Sharing(TDraw_Object& o) {
  Empires_In_Sector.fill(0);
  // Half the spacing limits the search to o's surroundings: spacing 100 gives 50. Without settings
  // only objects at the very same point match.
  const float reach = Game_Settings ? static_cast<float>(Game_Settings->Sector_Spacing) / 2 : 0;
  const std::uint16_t a = o.Owner;
  const bool vehicle = Sharing_Is_Vehicle(o.Object_Kind);
  bool other_empire = false;
  std::int32_t planets = 0, stack = 0;
  float planet_extent = 0;
  const auto hide = [&](const TDraw_Object& p) {
    o.Draw_Models = false;
    // The marker goes only if p shows one for the same owner, so an empire's marker is not lost
    // with the models.
    if (p.Show_Owner_Marker && p.Owner == a) o.Draw_Marker = false;
  };
  for (const auto& slot : Slots) {
    const TDraw_Object* p = slot.get();
    if (!p || p->Draw_Kind != Draw_Kind_Code::Space_Object || p->Visibility < 2) continue;
    const float dx = p->Position.x - o.Position.x, dy = p->Position.y - o.Position.y,
                dz = p->Position.z - o.Position.z;
    // When o is itself a seen space object in the list it passes at distance 0, so a ship is
    // included in its own count.
    if (std::sqrt(dx * dx + dy * dy + dz * dz) > reach) continue;
    const std::uint16_t h = p->Owner;
    if (h != 0 && h <= 24) Empires_In_Sector[h] = 1;
    if (h != 0 && h != a) other_empire = true;
    switch (p->Object_Kind) {
      case Sharing_Star:
        if (vehicle) hide(*p);
        break;
      case Sharing_Planet:
        ++planets;
        planet_extent = p->Extent;
        // Planets of higher-numbered empires are counted here one by one; lower-numbered empires
        // are added once each after the loop.
        if (h != 0 && a < h) ++stack;
        if (vehicle) hide(*p);
        break;
      case Sharing_Unit_Group:
      case Sharing_Ship:
        if (h == a) {
          if (p->Object_Kind == Sharing_Unit_Group)
            o.Unit_Count_In_Sector += p->Unit_Count;
          else if (p->Is_Base)
            ++o.Base_Count;
          else
            ++o.Ship_Count;
        }
        if (vehicle && Sharing_Outranks(*p, o)) hide(*p);
        break;
      default:
        break;
    }
  }
  for (std::uint16_t e = 1; e < a && e <= 24; ++e) stack += Empires_In_Sector[e];
  // With a = 3, empires 1 and 2 present and one planet of empire 5, stack is 3. A marker size of
  // 10 then gives g = (15 + 5) * 3 = 60, so a ship's marker lies at z = -100.
  const float g = (o.Marker_Size * 1.5f + 5) * static_cast<float>(stack);
  if (o.Object_Kind == Sharing_Planet)
    o.Marker_Position.z = -40;
  else
    o.Marker_Position.z = other_empire && planets > 0 ? -40 - g : -25 - g;
  // Only a large planet pushes the marker aside: extent 60 moves it by 60, extent 50 not at all.
  if (planet_extent > 50) o.Marker_Position.x += planet_extent;
}

void TDraw_Object_List::Advance_All(double elapsed_ms) {
  // The size is read anew on each pass, so the loop stays valid even if Slots grows during an
  // Advance.
  for (std::size_t n = 0; n < Slots.size(); ++n)
    if (Slots[n]) Slots[n]->Advance(elapsed_ms);
}

void TDraw_Object_List::Rebuild_All_Model_Matrices() {
  for (const auto& object : Slots)
    if (object) object->Rebuild_Model_Matrices();
}

void TDraw_Object_List::Refresh_All_Names() {
  for (const auto& object : Slots)
    if (object) object->Refresh_Name();
}

void TDraw_Object_List::Mark_Location_Markers() {
  for (const auto& object : Slots)
    if (object && object->Draw_Kind == Draw_Kind_Code::Location_Marker)
      Mark_For_Deletion(object->Id);
}

bool TDraw_Object_List::Start_Flash_For(std::int32_t space_object_id, std::uint8_t kind) {
  bool found = false;
  for (const auto& object : Slots)
    if (object && object->Space_Object_Id == space_object_id) {
      object->Start_Flash(kind);
      found = true;
    }
  return found;
}

bool TDraw_Object_List::Is_Flash_Idle_For(std::int32_t space_object_id) const {
  // With no matching object the flash counts as idle.
  bool idle = true;
  for (const auto& object : Slots)
    if (object && object->Space_Object_Id == space_object_id) idle = object->Is_Flash_Idle();
  return idle;
}

bool TDraw_Object_List::Has_Timed_Sprite_Kind_3() const {
  for (const auto& object : Slots)
    if (object && object->Draw_Kind == Draw_Kind_Code::Timed_Sprite && object->Marker_Kind == 3)
      return true;
  return false;
}

void TDraw_Object_List::Draw_Flash_At(std::int32_t slot) {
  if (TDraw_Object* object = Get(slot)) object->Draw_Flash();
}
