// The system view's depth-sorted pass: the four parallel arrays of the
// parts of one frame ordered through a permutation, the order-path segments
// that the sector list gives, and the per-frame entry points.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Display_Types.h"

class TDraw_Object_List;

// Owner value of an entry that is an order-path segment.
inline constexpr std::int32_t Path_Segment_Owner = -99;

// What the sector list panel lends the pass: its order-path segments.
class TPath_Segment_Source {
 public:
  virtual ~TPath_Segment_Source() = default;
  virtual std::int32_t Path_Segment_Count() const = 0;
  // Segment 1..count: its system and the place of its first location.
  virtual std::int32_t Path_Segment_System(std::int32_t segment) const = 0;
  virtual D3DVECTOR Path_Segment_Start(std::int32_t segment) const = 0;
  virtual void Draw_Path_Segment(std::int32_t segment) = 0;
};
// The sector list while it exists; none before.
extern TPath_Segment_Source* Path_Segment_Source;

// Entries 1..Count of four parallel arrays (slot 0 unused). The capacity
// starts at 400 and grows by 100 when full, and is kept between frames.
struct TDepth_Sort_Arrays {
  static constexpr std::int32_t Initial_Capacity = 400, Growth = 100;
  TDepth_Sort_Arrays();
  void Clear() { Count = 0; }
  void Add(std::int32_t owner, std::int32_t part, double distance);
  std::int32_t Capacity() const { return static_cast<std::int32_t>(Owner.size()) - 1; }
  // Order[1..Count] by distance, farthest first, by the quicksort below.
  void Sort();

  std::vector<std::int32_t> Owner, Part, Order;
  std::vector<double> Distance;
  std::int32_t Count = 0;
};

// The recursive quicksort of order[low..high] (1-based) by the distances:
// the middle element of each range as pivot, the left index skipping
// entries farther than it, the right one nearer, then the two swapped.
void Depth_Quicksort(std::vector<std::int32_t>& order, const std::vector<double>& distance,
                     std::int32_t low, std::int32_t high);

void Create_Depth_Sort_Arrays();
void Free_Depth_Sort_Arrays();
extern std::vector<TDepth_Sort_Arrays> Depth_Sort_Storage;  // one while the main screen lives

// Collects the list's parts in view (refreshing every object on the way;
// an object without parts draws its flash at once) and, unless replaying,
// the current system's path segments; sorts; draws farthest first.
void Draw_Sorted_Parts(TDraw_Object_List& list, TDepth_Sort_Arrays& arrays, std::int32_t system_id,
                       bool replay);
// The whole frame: rebuild check, sector grid, background, grid lines and
// sector highlights, then the sorted parts. Nothing without a viewing empire.
void Draw_Depth_Sorted_Objects(std::int32_t system_id, bool busy, std::int32_t highlighted_sector,
                               bool replay);

void System_View_Timer(double elapsed_ms);
void System_View_Frame_Move();
