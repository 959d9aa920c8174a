// The depth-sorted pass of the system view: the parts of every draw object
// in view and the order-path segments, ordered by distance through a
// permutation and drawn farthest first; and the timer and frame-move steps.
#include "display/Depth_Sort.h"

#include <cmath>
#include <utility>

#include "core/Global.h"
#include "display/Draw_Object_List.h"
#include "display/Live_Scene.h"
#include "media/Display_Object.h"

// Orders what the system view shows by distance and paints it from far to near. In each frame
// Draw_Depth_Sorted_Objects draws the background and grid, then Draw_Sorted_Parts empties the
// shared arrays, fills them with object parts and path segments, sorts them and walks the result.
// Entries hold slot and part numbers, not pointers, and the sort moves only Order. Objects are
// advanced and deleted in the separate timer and frame-move steps.
TPath_Segment_Source* Path_Segment_Source = nullptr;
std::vector<TDepth_Sort_Arrays> Depth_Sort_Storage;

// One element more than the capacity, because slot 0 stays unused.
TDepth_Sort_Arrays::TDepth_Sort_Arrays()
    : Owner(Initial_Capacity + 1),
      Part(Initial_Capacity + 1),
      Order(Initial_Capacity + 1),
      Distance(Initial_Capacity + 1) {}

// The four arrays grow together, as Capacity looks at Owner alone. Entry 401 finds 401 elements in
// use and resizes to 501, a capacity of 500.
void TDepth_Sort_Arrays::Add(std::int32_t owner, std::int32_t part, double distance) {
  if (Count == Capacity()) {
    const std::size_t size = Owner.size() + Growth;
    Owner.resize(size);
    Part.resize(size);
    Order.resize(size);
    Distance.resize(size);
  }
  ++Count;
  const auto k = std::size_t(Count);
  Owner[k] = owner;
  Part[k] = part;
  Distance[k] = distance;
  // A new entry starts at its own place in the permutation, overwriting what an earlier frame's
  // sort left there.
  Order[k] = Count;
}

// Distances stay put and only the indices in order move. Both scans stop at entries equal to the
// pivot, which keeps them inside the range; entries of equal distance may change places. Distances
// 5, 9, 7 with order 1, 2, 3: pivot 9 swaps to 2, 1, 3, then the range 2 to 3 with pivot 5 swaps
// to 2, 3, 1, drawn as 9, 7, 5.
void Depth_Quicksort(std::vector<std::int32_t>& order, const std::vector<double>& distance,
                     std::int32_t low, std::int32_t high) {
  std::int32_t i = low, j = high;
  const double pivot = distance[std::size_t(order[std::size_t((low + high) / 2)])];
  while (i <= j) {
    while (distance[std::size_t(order[std::size_t(i)])] > pivot) ++i;
    while (distance[std::size_t(order[std::size_t(j)])] < pivot) --j;
    if (i <= j) {
      std::swap(order[std::size_t(i)], order[std::size_t(j)]);
      ++i;
      --j;
    }
  }
  if (low < j) Depth_Quicksort(order, distance, low, j);
  if (i < high) Depth_Quicksort(order, distance, i, high);
}

void TDepth_Sort_Arrays::Sort() {
  if (Count >= 2) Depth_Quicksort(Order, Distance, 1, Count);
}

void Create_Depth_Sort_Arrays() {
  // Replaces existing arrays too, which drops any capacity they had grown to.
  Depth_Sort_Storage.assign(1, TDepth_Sort_Arrays());
}

void Free_Depth_Sort_Arrays() {
  Depth_Sort_Storage.clear();
}

namespace {

// Without a display object the distance is taken from the origin.
double Depth_Distance_From_Eye(const D3DVECTOR& point) {
  const D3DVECTOR eye = Display_Object ? Display_Object->f_camera_eye : D3DVECTOR{0, 0, 0};
  const double dx = double(point.x) - eye.x, dy = double(point.y) - eye.y,
               dz = double(point.z) - eye.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void Depth_Collect(TDraw_Object_List& list, TDepth_Sort_Arrays& arrays) {
  for (std::int32_t slot = 1; slot <= list.Count(); ++slot) {
    TDraw_Object* object = list.Get(slot);
    if (!object) continue;
    object->Refresh();
    if (!object->Is_In_View()) continue;
    if (!object->Has_Parts()) {
      // Drawn during collection, so it comes before every sorted entry whatever its distance.
      list.Draw_Flash_At(slot);
      continue;
    }
    // Part 0 stands for the object's flash, sorted by the distance of the object itself.
    arrays.Add(slot, 0, object->Get_Camera_Distance());
    for (std::int32_t part = 1; part <= object->Part_Count; ++part)
      arrays.Add(slot, part, object->Get_Part_Distance(part));
  }
}

// A segment is sorted by its start point alone, and its number is stored as the part.
void Depth_Collect_Segments(TDepth_Sort_Arrays& arrays, std::int32_t system_id) {
  if (!Path_Segment_Source) return;
  for (std::int32_t n = 1; n <= Path_Segment_Source->Path_Segment_Count(); ++n)
    if (Path_Segment_Source->Path_Segment_System(n) == system_id)
      arrays.Add(Path_Segment_Owner, n,
                 Depth_Distance_From_Eye(Path_Segment_Source->Path_Segment_Start(n)));
}

}  // namespace

void Draw_Sorted_Parts(TDraw_Object_List& list, TDepth_Sort_Arrays& arrays, std::int32_t system_id,
                       bool replay) {
  arrays.Clear();
  Depth_Collect(list, arrays);
  if (!replay) Depth_Collect_Segments(arrays, system_id);
  arrays.Sort();
  for (std::int32_t k = 1; k <= arrays.Count; ++k) {
    // Order[k] names the entry; Owner and Part are still in the order of collection.
    const auto entry = std::size_t(arrays.Order[std::size_t(k)]);
    const std::int32_t owner = arrays.Owner[entry], part = arrays.Part[entry];
    if (owner == Path_Segment_Owner) {
      if (Path_Segment_Source) Path_Segment_Source->Draw_Path_Segment(part);
    } else if (TDraw_Object* object = list.Get(owner)) {
      if (part == 0)
        object->Draw_Flash();
      else
        object->Draw_Part(part);
    }
  }
}

void Draw_Depth_Sorted_Objects(std::int32_t system_id, bool busy, std::int32_t highlighted_sector,
                               bool replay) {
  if (Current_Empire_Number <= 0 || !Draw_Object_List) return;
  // Comes before any drawing, so the frame shows the scene after a rebuild.
  Check_System_Scene_Rebuild();
  if (Display_Object) {
    Display_Object->Update_Sector_Grid_States(replay);
    if (System_View_Options.Draw_Space_Background) Display_Object->Draw_Space_Box();
    if (System_View_Options.Draw_Sector_Grid) Display_Object->Draw_Sector_Grid();
    Display_Object->Draw_Sector_Markers(!busy, highlighted_sector);
  }
  // Creates the arrays on first use if Create_Depth_Sort_Arrays has not been called.
  if (Depth_Sort_Storage.empty()) Create_Depth_Sort_Arrays();
  Draw_Sorted_Parts(*Draw_Object_List, Depth_Sort_Storage.front(), system_id, replay);
}

void System_View_Timer(double elapsed_ms) {
  if (Draw_Object_List) Draw_Object_List->Advance_All(elapsed_ms);
}

void System_View_Frame_Move() {
  if (!Draw_Object_List) return;
  Draw_Object_List->Rebuild_All_Model_Matrices();
  // Marked objects leave the list here, outside the draw pass, whose entries refer to objects by
  // slot.
  Draw_Object_List->Delete_Marked();
}
