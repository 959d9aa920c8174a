// The quadrant creator's steps and the frame-clock driven creation.
#include "galaxy/CreationQuadrant.h"

#include <algorithm>
#include <cmath>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "galaxy/CreationSystem.h"
#include "galaxy/Datafile_CreationTypesQuadrant.h"
#include "galaxy/Datafile_CreationTypesSystem.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"

namespace {

// The built-in tutorial's galaxy: map position and system type of systems 1..32.
struct TTutorial_System {
  std::int32_t X, Y, Type;
};
constexpr std::int32_t Tutorial_System_Count = 32;
constexpr std::array<TTutorial_System, Tutorial_System_Count> Tutorial_Systems = {{
    {5, 45, 1},  {44, 1, 2},   {61, 24, 2}, {36, 15, 5}, {47, 21, 2}, {46, 27, 5},  {60, 15, 15},
    {47, 16, 8}, {32, 3, 1},   {63, 5, 9},  {44, 48, 3}, {50, 34, 1}, {63, 24, 6},  {5, 47, 15},
    {37, 22, 3}, {21, 1, 1},   {2, 17, 2},  {2, 15, 1},  {57, 7, 4},  {41, 28, 14}, {61, 33, 3},
    {33, 28, 3}, {13, 40, 16}, {43, 13, 3}, {63, 13, 2}, {12, 48, 2}, {58, 10, 3},  {47, 7, 7},
    {3, 4, 5},   {33, 36, 1},  {17, 19, 1}, {6, 11, 15},
}};

// Null tells callers to keep what they generated. That is the answer outside tutorial mode and for
// system numbers beyond the table; system i is entry i - 1.
const TTutorial_System* Tutorial_System(std::int32_t i) {
  return Tutorial_Mode && i >= 1 && i <= Tutorial_System_Count ? &Tutorial_Systems[i - 1] : nullptr;
}

// n must be above zero: the cast to unsigned would turn a negative number into a huge limit.
// Callers add 1 where they need numbers from 1.
std::int32_t Random_Below(std::int32_t n) {
  return static_cast<std::int32_t>(Random_Draw_Below(static_cast<std::uint32_t>(n)));
}

// The point of angle a (1..360 degrees) on the border of the square from 0 to
// 2r - 1 on both axes.
void Square_Ring_Point(std::int32_t a, std::int32_t r, std::int32_t& dx, std::int32_t& dy) {
  const auto t = [](std::int32_t degrees) {
    return std::atan(static_cast<double>(degrees) * std::numbers::pi / 180.0);
  };
  const auto round = [](double v) { return static_cast<std::int32_t>(std::nearbyint(v)); };
  const std::int32_t far = 2 * r - 1;
  // Each 45-degree sector holds one coordinate on a side of the square and moves the other away
  // from or towards that side's middle. With r = 6, far is 11: 90 degrees gives (11, 6), 180 gives
  // (6, 11), 270 gives (0, 6) and 360 gives (6, 0).
  if (a < 45)
    dx = round(r + r * t(a)), dy = 0;
  else if (a < 90)
    dx = far, dy = round(r - r * t(90 - a));
  else if (a < 135)
    dx = far, dy = round(r + r * t(a - 90));
  else if (a < 180)
    dx = round(r + r * t(180 - a)), dy = far;
  else if (a < 225)
    dx = round(r - r * t(a - 180)), dy = far;
  else if (a < 270)
    dx = 0, dy = round(r + r * t(270 - a));
  else if (a < 315)
    dx = 0, dy = round(r - r * t(a - 270));
  else
    dx = round(r - r * t(360 - a)), dy = 0;
}

// The difference of two bearings in degrees, taken across 360 when one lies
// above 270 and the other below 90.
std::int32_t Bearing_Difference(std::int32_t a, std::int32_t b) {
  // Bearings 350 and 10 differ by 340 as plain numbers; taken across 360 the result is 20.
  const std::int32_t d = std::abs(a - b);
  return (a > 270 && b < 90) || (b > 270 && a < 90) ? 360 - d : d;
}

TSystem* System(std::int32_t id) {
  return System_List ? System_List->Get_System(id) : nullptr;
}

}  // namespace

// A table of 100 systems makes 209 steps: 8 to prepare, 100 to fill, 100 to finish and one to
// close. The link tables have one entry more than that because system numbers start at 1. Only a
// reference to the system creator is kept, so it must outlive this object.
TQuadrant_Creator::TQuadrant_Creator(TSystem_Creator& system_creator, std::int32_t table_size,
                                     bool show_progress)
    : m_system_creator(system_creator),
      m_show_progress(show_progress),
      m_total_steps(2 * table_size + 9),
      m_increment(100.0f / static_cast<float>(2 * table_size + 9)),
      m_link_targets(static_cast<std::size_t>(table_size) + 1),
      m_link_counts(static_cast<std::size_t>(table_size) + 1, 0) {}

// Releases the types that steps 3 and 4 load, so they are available only while a creator exists.
TQuadrant_Creator::~TQuadrant_Creator() {
  Free_System_Types();
  Free_Quadrant_Types();
}

// Accepts any numbers and gives 0 outside the tables. An unused slot also holds 0, so 0 means no
// link in both cases.
std::int32_t TQuadrant_Creator::Get_Link_Target(std::int32_t s, std::int32_t n) const {
  if (s < 1 || static_cast<std::size_t>(s) >= m_link_targets.size() || n < 1 || n > Link_Maximum)
    return 0;
  return m_link_targets[s][n];
}

std::int32_t TQuadrant_Creator::Get_Link_Count(std::int32_t s) const {
  return s >= 1 && static_cast<std::size_t>(s) < m_link_counts.size() ? m_link_counts[s] : 0;
}

// Steps must be run from 1 upwards, as each uses what earlier ones left behind. A false result
// means that the creation cannot go on. With a table of 100, steps 9 to 108 fill systems and 109
// to 208 finish them, so warp points are connected only after the filling steps are done.
bool TQuadrant_Creator::Execute_Step(std::int32_t step) {
  // Taken from the table size and not from the systems placed, so the step numbers stay the same
  // when placement ends early. Steps for systems that do not exist do nothing.
  const std::int32_t n = static_cast<std::int32_t>(m_link_counts.size()) - 1;
  bool result = true;
  if (step == 1) {
    if (Debug_Flags[1]) Write_Debug_Log_Line(1, "--- Creating Quadrant ---");
    if (m_show_progress) {
      Host().Set_Progress_Text(Main_Strings_Text(Sec::CreationQuadrant, 1));
      Host().Set_Progress_Percent(0);
    }
  } else if (step == 2) {
    // The old galaxy is released a step before the new lists are made, so the two are not held in
    // memory together.
    System_List.reset();
    Space_Object_List.reset();
  } else if (step == 3) {
    System_List = std::make_unique<TSystem_List>();
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    result = Load_System_Types();
  } else if (step == 4) {
    result = Load_Quadrant_Types();
  } else if (step == 5) {
    // Without game options the index is 0, and the creation goes on only if a type is found under
    // it.
    m_quadrant_type_index = Game_Options ? Game_Options->Quadrant_Type : 0;
    // A quadrant type that is not loaded leaves nothing to lay the galaxy out by.
    result = Get_Quadrant_Type(m_quadrant_type_index) != nullptr;
  } else if (step == 6) {
    result = m_choose_system_count();
  } else if (step == 7) {
    Place_Systems();
  } else if (step == 8) {
    Create_Warp_Links();
  } else if (step <= n + 8) {
    m_fill_system(step - 8);
  } else if (step <= 2 * n + 8) {
    m_finish_system(step - n - 8);
  } else {
    m_percent = 100;
  }
  m_advance_progress();
  return result;
}

void TQuadrant_Creator::m_advance_progress() {
  // The limit keeps rounding in the repeated float additions from pushing the percentage above
  // 100.
  m_percent = std::min(m_percent + m_increment, 100.0f);
  if (m_show_progress) Host().Set_Progress_Percent(static_cast<int>(m_percent));
}

bool TQuadrant_Creator::m_choose_system_count() {
  const TGame_Settings& s = *Game_Settings;
  const int choice = Game_Options ? Game_Options->Quadrant_Size : 0;
  std::int32_t count = 0;
  if (choice == 1)
    count = Random_Integer(s.Quadrant_Systems_Min_1, s.Quadrant_Systems_Max_1);
  else if (choice == 2)
    count = Random_Integer(s.Quadrant_Systems_Min_2, s.Quadrant_Systems_Max_2);
  else if (choice == 3)
    count = Random_Integer(s.Quadrant_Systems_Min_3, s.Quadrant_Systems_Max_3);
  else
    return false;  // no size to choose a count from
  // Replaces the drawn count only after a valid size was chosen; tutorial mode does not excuse a
  // missing size.
  if (Tutorial_Mode) count = Tutorial_System_Count;
  // The link tables and the steps hold no more systems than the settings allow.
  count = std::min(count, static_cast<std::int32_t>(m_link_counts.size()) - 1);
  m_number_of_systems = count;
  if (Debug_Flags[1]) Write_Debug_Log_Line(1, "Systems to be placed: " + Int_To_Text(count));
  return System_List->Set_Count(count);
}

// Places systems in number order, each checked against those before it. The first system that
// finds no place ends the placement, and the ones already placed are kept.
void TQuadrant_Creator::Place_Systems() {
  m_systems_placed = 0;
  std::int32_t i = 1;
  do {
    m_current_system = i;
    m_tries = 0;
    std::int32_t x = 0, y = 0;
    bool accepted = false;
    do {
      ++m_tries;
      Get_Candidate_Position(i, x, y);
      // Patterns may propose points off the map, for example from a wide ring. They are moved to
      // the edge before the spacing test, so the test sees the position that would be used.
      x = std::clamp(x, 1, Quadrant_Width);
      y = std::clamp(y, 1, Quadrant_Height);
      // Only systems 1 to i - 1 have positions by now, so the comparison stops there.
      accepted = !(x == 0 && y == 0) && !Is_Too_Close(x, y, i - 1);
    } while (!accepted && m_tries <= Tries_Maximum);
    if (!accepted) {
      // Shortens the list to the systems that have a position. Later steps take their number of
      // systems from this list.
      System_List->Cut_Back(m_systems_placed);
      m_number_of_systems = m_systems_placed;
      if (Debug_Flags[1])
        Write_Debug_Log_Line(
            1, "Number of Systems actually placed: " + Int_To_Text(m_number_of_systems));
      return;
    }
    ++m_systems_placed;
    // The tutorial's position replaces the accepted one without a further spacing test. The next
    // systems are then measured against the tutorial's position.
    if (const TTutorial_System* tutorial = Tutorial_System(i)) {
      x = tutorial->X;
      y = tutorial->Y;
    }
    if (TSystem* system = System(i)) {
      system->Set_Map_Position(i, x, y);
      m_add_backgrounds(i);
    }
    ++i;
  } while (i <= m_number_of_systems);
}

// Names are drawn independently, so the same background can be added more than once. The system
// must exist; the caller has checked it.
void TQuadrant_Creator::m_add_backgrounds(std::int32_t id) {
  const TSystem_Type_Header* header = Get_System_Type_Header();
  if (!header || header->Background_Names.empty()) return;
  const std::int32_t count = static_cast<std::int32_t>(header->Background_Names.size());
  const std::int32_t n = Random_Integer(header->Minimum_Backgrounds, header->Maximum_Backgrounds);
  for (std::int32_t k = 1; k <= n; ++k)
    System(id)->Add_Stellar_Background(
        header->Background_Names[static_cast<std::size_t>(Random_Integer(1, count) - 1)]);
}

// Leaves x and y as they were when there is no quadrant type. The type's fixed positions serve the
// lowest system numbers, and the pattern serves the rest.
void TQuadrant_Creator::Get_Candidate_Position(std::int32_t i, std::int32_t& x, std::int32_t& y) {
  const TQuadrant_Type* type = Get_Quadrant_Type(m_quadrant_type_index);
  if (!type) return;
  if (i <= type->Get_Fixed_System_Count()) {
    x = type->Get_Fixed_X(i);
    y = type->Get_Fixed_Y(i);
    return;
  }
  switch (type->Pattern) {
    case Placement_Pattern::Clusters: {
      const std::int32_t n = m_number_of_systems;
      // b is the width of the random scatter and c the gap beside it. The pairs 12 and 3, 10 and
      // 5, and 7 and 8 all add up to 15, so the cells keep their size and only the scatter narrows
      // with fewer systems.
      const std::int32_t b = n > 150 ? 12 : (n > 80 ? 10 : 7);
      const std::int32_t c = n > 150 ? 3 : (n > 80 ? 5 : 8);
      const std::int32_t d = b + c;
      const std::int32_t columns = Quadrant_Width / d;
      // The added 1 keeps the divisor below from being zero and keeps k lower than the number of
      // cells. With 7 per cell, systems 1 to 6 fall in cell 0 and 7 to 13 in cell 1.
      const std::int32_t per_cell = n / (columns * (Quadrant_Height / d)) + 1;
      const std::int32_t k = i / per_cell;
      x = Random_Below(b) + c / 2 + d * (k % columns) + 4;
      y = Random_Below(b) + c / 2 + d * (k / columns) + 1;
      return;
    }
    case Placement_Pattern::Rings: {
      // Systems 1 to 9 share the ring with r = 6 and 10 to 19 the one with r = 9. The rings lie
      // around (34, 25): r = 6 covers x from 28 to 39 and y from 19 to 30.
      const std::int32_t r = (i / 10) * 3 + 6;
      std::int32_t dx = 0, dy = 0;
      Square_Ring_Point(Random_Below(360) + 1, r, dx, dy);
      x = 34 - r + dx;
      y = 25 - r + dy;
      return;
    }
    case Placement_Pattern::Grid:
      // Gives x from 2 to 62 and y from 2 to 42 in steps of 5, which is 117 different points.
      x = Random_Below(13) * 5 + 2;
      y = Random_Below(9) * 5 + 2;
      return;
    case Placement_Pattern::Spread_Out:
      // Set while the candidate is made, so that the spacing test that follows already uses it.
      // The position itself comes from the default case.
      m_extra_spacing = 2;
      [[fallthrough]];
    default:
      x = Random_Below(Quadrant_Width);
      y = Random_Below(Quadrant_Height);
  }
}

// The forbidden area is a square, not a circle. With spacing 1 and 2 extra, a system at (10, 10)
// blocks x and y from 7 to 13. A spacing of 0 still rejects the same point.
bool TQuadrant_Creator::Is_Too_Close(std::int32_t x, std::int32_t y, std::int32_t count) const {
  const TQuadrant_Type* type = Get_Quadrant_Type(m_quadrant_type_index);
  const std::int32_t s = (type ? type->Minimum_Spacing : 0) + m_extra_spacing;
  for (std::int32_t j = 1; j <= count; ++j) {
    const TSystem* other = System(j);
    if (other && std::abs(x - other->Map_X) <= s && std::abs(y - other->Map_Y) <= s) return true;
  }
  return false;
}

// A missing system gives 0, which the searches cannot match because they start at distance 1.
std::int32_t TQuadrant_Creator::m_distance(std::int32_t a, std::int32_t b) const {
  const TSystem* system = System(a);
  return system ? system->Get_Distance_To_System(b) : 0;
}

// Both ends are tested before either is written, so a link is entered in both tables or in
// neither. Counts are raised before use, which leaves slot 0 empty. Both numbers must be valid,
// and the method does not look for an existing link.
void TQuadrant_Creator::Add_Warp_Link(std::int32_t s, std::int32_t a) {
  if (Get_Link_Count(s) >= Link_Maximum || Get_Link_Count(a) >= Link_Maximum) return;
  m_link_targets[s][++m_link_counts[s]] = a;
  m_link_targets[a][++m_link_counts[a]] = s;
}

void TQuadrant_Creator::Create_Warp_Links() {
  // Returning here leaves the counts at the zeros set by the constructor, so systems are created
  // without links.
  if (Game_Options && Game_Options->No_Warp_Points) return;
  for (auto& targets : m_link_targets) targets.fill(0);
  std::fill(m_link_counts.begin(), m_link_counts.end(), 0);
  const TQuadrant_Type* type = Get_Quadrant_Type(m_quadrant_type_index);
  std::int32_t wanted = type ? type->Warp_Points_Per_System : 0;
  const bool connected = Game_Options && Game_Options->Connected_Warp_Network;
  // Without a connected network about half the links are sought, but at least one: 5 becomes 2 and
  // 1 stays 1. Systems also receive links when others choose them.
  if (!connected) wanted = std::max(1, wanted / 2);
  const std::int32_t count = System_List->Get_Count();
  std::vector<std::int32_t> list;
  std::vector<bool> taken;
  for (std::int32_t s = 1; s <= count; ++s) {
    list.clear();
    taken.assign(static_cast<std::size_t>(count) + 1, false);
    // Collects the nearest systems first by widening the distance one unit at a time. The number
    // is tested only after a whole distance is done: with 3 wanted, two systems at distance 4 and
    // three at distance 5 give five candidates, and each of them is offered for linking.
    for (std::int32_t d = 1; d <= Search_Radius; ++d) {
      for (std::int32_t k = 1; k <= count; ++k)
        if (k != s && !taken[k] && m_distance(s, k) == d) {
          list.push_back(k);
          taken[k] = true;
        }
      if (static_cast<std::int32_t>(list.size()) >= wanted) break;
    }
    Link_To_Candidates(s, list);
  }
  if (connected) Connect_All_Systems();
}

void TQuadrant_Creator::Link_To_Candidates(std::int32_t s, const std::vector<std::int32_t>& list) {
  if (Get_Link_Count(s) >= Link_Maximum || list.empty()) return;
  const TQuadrant_Type* type = Get_Quadrant_Type(m_quadrant_type_index);
  const std::int32_t minimum = type ? type->Minimum_Warp_Angle : 0;
  // True when the new link would stay at least the minimum angle away from each link that the
  // system already has. It is asked for both ends, since a direction free at one system may be
  // crowded at the other.
  const auto far_enough = [&](std::int32_t from, std::int32_t to) {
    const std::int32_t bearing = System(from)->Get_Bearing_To_System(to);
    for (std::int32_t n = 1; n <= Get_Link_Count(from); ++n) {
      const std::int32_t t = m_link_targets[from][n];
      if (Bearing_Difference(System(from)->Get_Bearing_To_System(t), bearing) < minimum)
        return false;
    }
    return true;
  };
  for (const std::int32_t a : list) {
    if (a < 1) continue;
    const auto& targets = m_link_targets[s];
    // Searches only the slots in use, from 1 to the link count. The pair may already be linked
    // from the other system's turn.
    const bool linked = std::find(targets.begin() + 1, targets.begin() + 1 + Get_Link_Count(s),
                                  a) != targets.begin() + 1 + Get_Link_Count(s);
    if (linked || !far_enough(s, a) || !far_enough(a, s)) continue;
    // Tested for each candidate, because links added earlier in this loop use up free slots.
    if (Get_Link_Count(a) >= Link_Maximum || Get_Link_Count(s) >= Link_Maximum) continue;
    Add_Warp_Link(s, a);
  }
}

// A mark of 0 means not reached, 1 waiting to be expanded and 2 expanded. From a random start,
// each system not yet expanded is linked to the nearest expanded one, and the marks are then
// spread over its links. The minimum angle is not applied to these links.
void TQuadrant_Creator::Connect_All_Systems() {
  const std::int32_t count = System_List->Get_Count();
  m_network_connected = true;
  if (count < 1) return;
  std::vector<std::uint8_t> marks(static_cast<std::size_t>(count) + 1, 0);
  marks[static_cast<std::size_t>(Random_Below(count) + 1)] = 1;
  m_mark_reachable_systems(marks);
  const auto expanded = [&marks] { return std::count(marks.begin() + 1, marks.end(), 2); };
  for (;;) {
    // Compared again after the pass. A pass that expands nothing would repeat without end, so the
    // loop gives up then.
    const auto before = expanded();
    bool found = false;
    for (std::int32_t i = 1; i <= count; ++i) {
      if (marks[i] == 2) continue;
      found = true;
      marks[i] = 1;
      if (Get_Link_Count(i) < Link_Maximum) {
        // Linking comes first, so the spreading that follows starts from a system that has its new
        // link. System i is marked 1 here and therefore is not a candidate for itself.
        m_link_to_nearest_reached(i, marks);
        m_mark_reachable_systems(marks);
      }
    }
    if (!found) return;
    // Every system still unreached holds ten links: nothing more can join it.
    if (expanded() == before) {
      m_network_connected = false;
      Write_Debug_Log_Line(1, "The warp network stays disconnected: " +
                                  Int_To_Text(count - static_cast<std::int32_t>(before)) +
                                  " systems have no free link to join it");
      return;
    }
  }
}

// Turns each 1 into a 2 and marks that system's unreached link targets 1. The scan runs upwards
// but goes back when a lower number is newly marked: if system 5 marks 2 and 9, it continues at 2
// and meets 9 later. It ends because a system is newly marked only once.
void TQuadrant_Creator::m_mark_reachable_systems(std::vector<std::uint8_t>& marks) const {
  const std::int32_t count = static_cast<std::int32_t>(marks.size()) - 1;
  std::int32_t i = 1;
  while (i <= count) {
    std::int32_t next = i + 1;
    if (marks[i] == 1) {
      for (std::int32_t n = 1; n <= Link_Maximum; ++n) {
        const std::int32_t t = m_link_targets[i][n];
        // Links are stored without gaps, so the first 0 ends them.
        if (t == 0) break;
        if (marks[t] != 0) continue;
        marks[t] = 1;
        if (t < i) next = std::min(next, t);
      }
      marks[i] = 2;
    }
    i = next;
  }
}

// Looks outwards one distance at a time and stops at the first that has a candidate. Among several
// at the same distance the highest number wins. If no expanded system with a free slot lies within
// Search_Radius, no link is added.
void TQuadrant_Creator::m_link_to_nearest_reached(std::int32_t i,
                                                  const std::vector<std::uint8_t>& marks) {
  const std::int32_t count = static_cast<std::int32_t>(marks.size()) - 1;
  for (std::int32_t d = 1; d <= Search_Radius; ++d) {
    std::int32_t found = 0;
    for (std::int32_t j = 1; j <= count; ++j)
      if (j != i && Get_Link_Count(j) < Link_Maximum && marks[j] == 2 && m_distance(i, j) == d)
        found = j;
    if (found != 0) return Add_Warp_Link(i, found);
  }
}

// Numbers covered by the quadrant type's fixed systems get their type by name, and higher numbers
// get a weighted choice. Without a quadrant type the result is 0.
std::int32_t TQuadrant_Creator::Choose_System_Type(std::int32_t k) const {
  const TQuadrant_Type* type = Get_Quadrant_Type(m_quadrant_type_index);
  if (!type) return 0;
  if (k > type->Get_Fixed_System_Count()) return type->Choose_Weighted_System_Type();
  return Find_System_Type(type->Get_Fixed_System_Type_Name(k));
}

void TQuadrant_Creator::m_fill_system(std::int32_t k) {
  // The steps cover the whole table, which may be larger than the number of systems placed.
  if (k > System_List->Get_Count()) return;
  m_system_creator.Set_Current_System(k);
  // The links are handed over before Create_System is called, so they are known while the system
  // is made.
  m_system_creator.Set_Link_Count(Get_Link_Count(k));
  for (std::int32_t n = 1; n <= Get_Link_Count(k); ++n)
    m_system_creator.Set_Link(n, m_link_targets[k][n]);
  std::int32_t type = Choose_System_Type(k);
  if (const TTutorial_System* tutorial = Tutorial_System(k)) type = tutorial->Type;
  if (!Get_System_Type(type)) {
    Write_Debug_Log_Line(1, "System " + Int_To_Text(k) + " has no system type " +
                                Int_To_Text(type) + "; it is made from type 1");
    type = 1;
  }
  m_system_creator.Create_System(type);
}

// Selects the system again because the filling steps left the creator on another one. Warp points
// are connected before the contents are updated, so the update sees the connected state.
void TQuadrant_Creator::m_finish_system(std::int32_t k) {
  TSystem* system = System(k);
  if (!system) return;
  m_system_creator.Set_Current_System(k);
  m_system_creator.Connect_Warp_Points();
  system->Update_Contents(false);
}

// ---- The creation driven by a frame clock ----

namespace {

// The quadrant creator refers to the system creator. Members are destroyed in reverse order, so
// declaring it second lets it go first.
struct TGeneration_State {
  bool Running = false;
  std::int32_t Step = 0;
  std::int32_t Total_Steps = 0;
  double Gathered = 0;
  std::unique_ptr<TSystem_Creator> System_Creator;
  std::unique_ptr<TQuadrant_Creator> Quadrant_Creator;
  TQuadrant_Creation_Callback Callback;
};

TGeneration_State Generation;

// The least time to gather between two steps.
constexpr double Step_Milliseconds = 20;

}  // namespace

// Does nothing, and does not keep or call the callback, while a creation is running or when there
// are no game settings.
void Start_Quadrant_Creation(bool show_progress, TQuadrant_Creation_Callback callback) {
  if (Generation.Running || !Game_Settings) return;
  const std::int32_t n = Game_Settings->Max_Systems;
  Generation.Running = true;
  Generation.Step = 0;
  Generation.System_Creator = std::make_unique<TSystem_Creator>();
  Generation.Quadrant_Creator =
      std::make_unique<TQuadrant_Creator>(*Generation.System_Creator, n, show_progress);
  Generation.Callback = std::move(callback);
  Generation.Gathered = 0;
  // Must match the step count in the TQuadrant_Creator constructor, or the timer would stop too
  // early or run past the last step.
  Generation.Total_Steps = 2 * n + 9;
}

// Runs at most one step for each call and drops surplus time. Calls of 16 milliseconds run a step
// every second call, and a single call of 50 still runs one.
void Quadrant_Creation_Timer(double elapsed_milliseconds) {
  if (!Generation.Running) return;
  Generation.Gathered += elapsed_milliseconds;
  if (Generation.Gathered < Step_Milliseconds) return;
  Generation.Gathered = 0;
  if (!Generation.Quadrant_Creator) return;
  ++Generation.Step;
  const bool result = Generation.Quadrant_Creator->Execute_Step(Generation.Step);
  // A failed step ends the creation at once, and the callback receives its result.
  if (!result || Generation.Step >= Generation.Total_Steps) Finish_Quadrant_Creation(result);
}

void Finish_Quadrant_Creation(bool success) {
  // Released before the system creator it refers to; its destructor also frees the loaded types.
  Generation.Quadrant_Creator.reset();
  Generation.System_Creator.reset();
  Generation.Running = false;
  // The callback is moved out and the state is reset before it is called. It may therefore start a
  // new creation, which stores another callback, without destroying the one being run.
  const TQuadrant_Creation_Callback callback = std::move(Generation.Callback);
  Generation.Callback = nullptr;
  if (callback) callback(success);
}

bool Is_Quadrant_Creation_Running() {
  return Generation.Running;
}

// Keeps the last step's number after the creation has ended, until the next start sets it to 0.
std::int32_t Get_Quadrant_Creation_Step() {
  return Generation.Step;
}

std::int32_t Get_Quadrant_Creation_Total_Steps() {
  return Generation.Total_Steps;
}

// Null when no creation is running. The state owns the creator, so the pointer is valid only until
// Finish_Quadrant_Creation.
TQuadrant_Creator* Get_Quadrant_Creator() {
  return Generation.Quadrant_Creator.get();
}
