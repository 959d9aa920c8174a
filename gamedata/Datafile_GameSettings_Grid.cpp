// The sector grid of the star systems and the smaller values derived from
// the game settings.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Grid_Angles.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"

namespace {

// Turns a sector between its three forms, the x and y pair, the packed location number and the
// running index, and from these derives map positions, hex distances, neighbours and membership of
// the round system area. The grid bounds, origin, spacing and radius are shared by these methods
// and have to be set before them. Build_System_Area stores the area as a table that the Is_In
// tests read, while the random and nearest-sector searches compute membership afresh. The
// remaining methods pick values by speed level, by limit tables or by random draw.
constexpr float Far_Away = 9999999.0f;
// Draws of a random location over the whole grid before it draws among the
// system area's sectors.
constexpr int Random_Location_Attempts = 1000;

// Location numbers and indexes are computed wide and brought back into 32 bits.
std::int32_t Narrow(std::int64_t n) {
  // Clamps instead of wrapping, so an oversized result stops at the end of the 32-bit range and
  // keeps its sign.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX));
}

// Rounds towards minus infinity, where plain division rounds towards zero: -3 gives -2, not -1.
// The hex distance needs this so that columns left of 0 pair up like those to the right.
std::int64_t Floor_Half(std::int64_t x) {
  return x >= 0 ? x / 2 : -((-x + 1) / 2);
}

// The counterpart that rounds up: 3 gives 2 and -3 gives -1. Floor_Half(x) + Ceil_Half(x) is x
// again for odd and even x alike.
std::int64_t Ceil_Half(std::int64_t x) {
  return x >= 0 ? (x + 1) / 2 : -((-x) / 2);
}

std::int32_t Sign(float x) {
  return x > 0 ? 1 : (x < 0 ? -1 : 0);
}

std::string Random_Track(const std::vector<std::string>& list) {
  // Leaves before the draw, as an empty list would ask for a number in 1..0 and then index an
  // element that does not exist.
  if (list.empty()) return {};
  return list[static_cast<std::size_t>(Random_Integer(1, static_cast<std::int32_t>(list.size()))) -
              1];
}

}  // namespace

float Turned_Heading(float present, float wanted, double rate) {
  const double diff = double{wanted} - present;
  // The division only extracts the sign of diff; it is reached only when diff is beyond pi, so
  // never with 0.
  const double turn = std::fabs(diff) <= std::numbers::pi
                          ? diff
                          : -(diff / std::fabs(diff)) * (2 * std::numbers::pi - std::fabs(diff));
  // Answers the wanted heading itself once it is in reach, so the turn ends exactly there and does
  // not swing around it.
  if (std::fabs(turn) <= rate) return wanted;
  return static_cast<float>(present + (turn > 0 ? rate : -rate));
}

std::int32_t TGame_Settings::Make_Location(std::int32_t x, std::int32_t y) {
  // Packs y into the thousands and x into the last three digits, each raised by 100 to stay
  // non-negative: (3, -2) becomes 98 * 1000 + 103 = 98103. Unpacking works for x in -100..899 and
  // y from -100 up; an x outside that would spill into the digits of y.
  return Narrow((std::int64_t{y} + 100) * 1000 + (std::int64_t{x} + 100));
}

std::int32_t TGame_Settings::Get_Location_X(std::int32_t location) {
  return location % 1000 - 100;
}

std::int32_t TGame_Settings::Get_Location_Y(std::int32_t location) {
  return location / 1000 - 100;
}

std::int32_t TGame_Settings::Get_Sector_Index(std::int32_t x, std::int32_t y) const {
  // Counts row by row from the lowest corner, with Grid_Columns + 1 sectors to a row. With both
  // minimums at -5 and Grid_Columns 10, sector (0, 0) has index 5 * 11 + 5 = 60.
  return Narrow((std::int64_t{y} - Grid_Min_Y) * (std::int64_t{Grid_Columns} + 1) +
                (std::int64_t{x} - Grid_Min_X));
}

std::int32_t TGame_Settings::Get_Location_Index(std::int32_t location) const {
  return Get_Sector_Index(Get_Location_X(location), Get_Location_Y(location));
}

std::int32_t TGame_Settings::Get_Index_Location(std::int32_t index) const {
  const std::int64_t row = std::int64_t{Grid_Columns} + 1;
  // Guards the division and remainder below against a row length of 0 or less.
  if (row <= 0) return Make_Location(Grid_Min_X, Grid_Min_Y);
  // Reverses Get_Sector_Index: with rows of 11 and minimums of -5, index 60 gives remainder 5 and
  // quotient 5, hence (0, 0).
  return Make_Location(Narrow(Grid_Min_X + index % row), Narrow(Grid_Min_Y + index / row));
}

std::int32_t TGame_Settings::Get_Sector_Count() const {
  return Narrow((std::int64_t{Grid_Rows} + 1) * (std::int64_t{Grid_Columns} + 1));
}

TGame_Point TGame_Settings::Get_Grid_Origin() const {
  return TGame_Point{static_cast<float>(Grid_Origin_X), static_cast<float>(Grid_Origin_Y), 0};
}

// Columns lie 1.5 spacings apart and rows 2 spacings apart, with odd columns moved by one spacing
// to interlock. With spacing 10 and origin (0, 0), sector (3, -2) lies at (45, -30).
TGame_Point TGame_Settings::Get_Sector_Position(std::int32_t x, std::int32_t y) const {
  const double s = Sector_Spacing;
  double py = Grid_Origin_Y + 2 * s * y;
  // Compares with 0 rather than 1 because the remainder of a negative odd column is -1.
  if (x % 2 != 0) py += s;
  return TGame_Point{static_cast<float>(Grid_Origin_X + 1.5 * s * x), static_cast<float>(py), 0};
}

TGame_Point TGame_Settings::Get_Location_Position(std::int32_t location) const {
  return Get_Sector_Position(Get_Location_X(location), Get_Location_Y(location));
}

std::string TGame_Settings::Get_Location_Text(std::int32_t location) {
  return "(" + Int_To_Text(Get_Location_X(location)) + ", " +
         Int_To_Text(Get_Location_Y(location)) + ")";
}

std::string TGame_Settings::Get_Sector_Text(std::int32_t location) {
  const std::string prefix =
      Main_Strings ? Main_Strings->Get_Text(Sec::Datafile_GameSettings, 6) : std::string();
  return prefix + Int_To_Text(Get_Location_X(location)) + ", " +
         Int_To_Text(Get_Location_Y(location)) + ")";
}

// Orders by column first and row second, the reverse of the location number: (3, -2) gives 503498.
// This holds while y stays in -500..499; beyond that the row would reach into the column's share.
float TGame_Settings::Get_Location_Sort_Key(std::int32_t location) {
  const double x = Get_Location_X(location);
  const double y = Get_Location_Y(location);
  return static_cast<float>((x + 500) * 1000 + (y + 500));
}

std::int32_t TGame_Settings::Get_Hex_Distance(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                              std::int32_t y2) {
  // Changes the staggered columns into two slanted axes, r and t, whose difference t - r equals x2
  // - x1.
  const std::int64_t r = (std::int64_t{y2} - Floor_Half(x2)) - (std::int64_t{y1} - Floor_Half(x1));
  const std::int64_t t = (std::int64_t{y2} + Ceil_Half(x2)) - (std::int64_t{y1} + Ceil_Half(x1));
  // With opposite signs the steps along the two axes add up; otherwise one step can serve both and
  // the larger counts. From (0, 0) to (2, 0), r is -1 and t is 1, so the distance is 2; to (1, 0),
  // r is 0 and t is 1, so it is 1.
  if ((r < 0 && t > 0) || (r > 0 && t < 0)) return Narrow(std::llabs(r) + std::llabs(t));
  return Narrow(std::max(std::llabs(r), std::llabs(t)));
}

std::int32_t TGame_Settings::Get_Location_Distance(std::int32_t location_1,
                                                   std::int32_t location_2) {
  return Get_Hex_Distance(Get_Location_X(location_1), Get_Location_Y(location_1),
                          Get_Location_X(location_2), Get_Location_Y(location_2));
}

std::int32_t TGame_Settings::Get_Distance_From_Centre(std::int32_t location) {
  return Get_Hex_Distance(0, 0, Get_Location_X(location), Get_Location_Y(location));
}

bool TGame_Settings::Is_Neighbour_Sector(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                         std::int32_t y2) const {
  bool neighbour = x2 == x1 && (y2 == y1 - 1 || y2 == y1 + 1);
  if (x2 == x1 - 1 || x2 == x1 + 1) {
    // Odd columns sit one spacing further along y, so their side neighbours are in rows y1 and y1
    // + 1, those of even columns in y1 and y1 - 1. Sector (0, 0) thus touches (1, 0) and (1, -1),
    // but not (1, 1). This must agree with the shift in Get_Sector_Position.
    const std::int32_t other_row = x1 % 2 != 0 ? y1 + 1 : y1 - 1;
    neighbour = y2 == y1 || y2 == other_row;
  }
  // Only the second sector is checked against the grid; the first may lie outside it.
  return neighbour && x2 >= Grid_Min_X && x2 <= Grid_Max_X && y2 >= Grid_Min_Y && y2 <= Grid_Max_Y;
}

bool TGame_Settings::Is_Neighbour_In_System_Area(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                                 std::int32_t y2) const {
  return Is_Neighbour_Sector(x1, y1, x2, y2) && Is_In_System_Area(x2, y2);
}

// Tests the sector's centre against the radius, the edge included, without using the stored table.
bool TGame_Settings::Compute_In_System_Area(std::int32_t x, std::int32_t y) const {
  if (x < Grid_Min_X || x > Grid_Max_X || y < Grid_Min_Y || y > Grid_Max_Y) return false;
  const TGame_Point p = Get_Sector_Position(x, y);
  // The centre of the circle is the origin cut to whole numbers, while sector positions keep its
  // fraction. Get_Nearest_Sector cuts it the same way, so both agree on which sectors belong.
  const float dx = p.X - static_cast<float>(std::trunc(Grid_Origin_X));
  const float dy = p.Y - static_cast<float>(std::trunc(Grid_Origin_Y));
  return std::sqrt(dx * dx + dy * dy) <= System_Radius;
}

// Has to run again after a change to the bounds, origin, spacing or radius, or the Is_In tests
// keep answering for the old grid.
void TGame_Settings::Build_System_Area() {
  // The lower limit of 0 keeps reversed bounds from turning into a huge unsigned size; the table
  // is then empty and the loops do not run.
  System_Area.assign(static_cast<std::size_t>(std::max(Grid_Max_X - Grid_Min_X + 1, 0)),
                     std::vector<std::uint8_t>(
                         static_cast<std::size_t>(std::max(Grid_Max_Y - Grid_Min_Y + 1, 0)), 0));
  for (std::int32_t y = Grid_Min_Y; y <= Grid_Max_Y; ++y)
    for (std::int32_t x = Grid_Min_X; x <= Grid_Max_X; ++x)
      System_Area[x - Grid_Min_X][y - Grid_Min_Y] = Compute_In_System_Area(x, y) ? 1 : 0;
}

bool TGame_Settings::Is_In_System_Area(std::int32_t x, std::int32_t y) const {
  // Must come before the subtractions, which would otherwise give negative offsets.
  if (x < Grid_Min_X || x > Grid_Max_X || y < Grid_Min_Y || y > Grid_Max_Y) return false;
  const std::size_t i = static_cast<std::size_t>(x - Grid_Min_X);
  const std::size_t j = static_cast<std::size_t>(y - Grid_Min_Y);
  // The size checks make a table that is not yet built, or was built for smaller bounds, answer
  // false instead of being read past its end.
  return i < System_Area.size() && j < System_Area[i].size() && System_Area[i][j] != 0;
}

bool TGame_Settings::Is_Location_In_System_Area(std::int32_t location) const {
  return Is_In_System_Area(Get_Location_X(location), Get_Location_Y(location));
}

bool TGame_Settings::Is_Index_In_System_Area(std::int32_t index) const {
  return Is_Location_In_System_Area(Get_Index_Location(index));
}

std::vector<std::pair<std::int32_t, std::int32_t>> TGame_Settings::m_Area_Sectors() const {
  std::vector<std::pair<std::int32_t, std::int32_t>> sectors;
  // The order, x outside and y inside, decides which sector a given draw selects in
  // Get_Random_System_Location.
  for (std::int32_t x = Grid_Min_X; x <= Grid_Max_X; ++x)
    for (std::int32_t y = Grid_Min_Y; y <= Grid_Max_Y; ++y)
      if (Compute_In_System_Area(x, y)) sectors.emplace_back(x, y);
  return sectors;
}

// Draws x, then y, over the whole grid until the sector lies in the system
// area. Should that miss again and again (an area of a few sectors in a wide
// grid, or none at all), one draw among the area's own sectors ends it; an
// empty area is reported and answers 0.
std::int32_t TGame_Settings::Get_Random_System_Location() const {
  for (int attempt = 0; attempt < Random_Location_Attempts; ++attempt) {
    // Separate statements fix the order of the two draws; as arguments of one call they could be
    // evaluated in either order.
    const std::int32_t x = Random_Integer(Grid_Min_X, Grid_Max_X);
    const std::int32_t y = Random_Integer(Grid_Min_Y, Grid_Max_Y);
    if (Compute_In_System_Area(x, y)) return Make_Location(x, y);
  }
  const auto sectors = m_Area_Sectors();
  if (sectors.empty()) {
    Show_Error_Text(Main_Strings ? Main_Strings->Get_Text(Sec::Datafile_GameSettings, 3)
                                 : std::string());
    return 0;
  }
  const auto& [x, y] = sectors[static_cast<std::size_t>(
                                   Random_Integer(1, static_cast<std::int32_t>(sectors.size()))) -
                               1];
  return Make_Location(x, y);
}

// Scans the whole grid for the sector centre closest to the point, considering only sectors of the
// system area. The answer is 0 when none qualifies.
std::int32_t TGame_Settings::Get_Nearest_Sector(double px, double py) const {
  const float ox = static_cast<float>(std::trunc(Grid_Origin_X));
  const float oy = static_cast<float>(std::trunc(Grid_Origin_Y));
  float best = Far_Away;
  std::int32_t result = 0;
  for (std::int32_t y = Grid_Min_Y; y <= Grid_Max_Y; ++y)
    for (std::int32_t x = Grid_Min_X; x <= Grid_Max_X; ++x) {
      const TGame_Point p = Get_Sector_Position(x, y);
      const float dx = p.X - static_cast<float>(px);
      const float dy = p.Y - static_cast<float>(py);
      const float point_distance = std::sqrt(dx * dx + dy * dy);
      const float cx = p.X - ox;
      const float cy = p.Y - oy;
      // The strict comparison keeps the first of equally near sectors: the one with the lower y,
      // then the lower x.
      if (std::sqrt(cx * cx + cy * cy) <= System_Radius && point_distance < best) {
        best = point_distance;
        result = Make_Location(x, y);
      }
    }
  return result;
}

double TGame_Settings::Get_Location_Angle(std::int32_t system_1, std::int32_t system_2,
                                          std::int32_t location_a, std::int32_t location_b) const {
  // Positions in different systems have no common direction, so a random angle stands in: a draw
  // of 4 gives a quarter turn, 360 gives one degree. Repeated calls can therefore differ.
  if (system_1 != system_2) return 2 * std::numbers::pi / Random_Integer(1, 360);
  const TGame_Point a = Get_Location_Position(location_a);
  const TGame_Point b = Get_Location_Position(location_b);
  return Angle_To_Point(a.X, a.Y, b.X, b.Y);
}

void TGame_Settings::Get_Direction_Signs(std::int32_t system_1, std::int32_t system_2,
                                         std::int32_t location_a, std::int32_t location_b,
                                         std::int32_t& dx, std::int32_t& dy) const {
  dx = 0;
  dy = 0;
  if (system_1 != system_2) return;
  const TGame_Point a = Get_Location_Position(location_a);
  const TGame_Point b = Get_Location_Position(location_b);
  // The signs point from b towards a and come from map positions, not from x and y. With a at (0,
  // 0), b at (1, 0) and a positive spacing, dy is -1 although the rows are equal, because the odd
  // column is shifted.
  dx = Sign(a.X - b.X);
  dy = Sign(a.Y - b.Y);
}

// ---- Derived values ----

double TGame_Settings::Scale_By_Combat_Speed_Double(double value) const {
  // Each level doubles the one before, centred on level 4: a value of 100 becomes 25 at level 2
  // and 400 at level 6. Level 4 and any level outside 1..7 use the factor from the settings.
  switch (Combat_Speed) {
    case 1:
      return value / 8;
    case 2:
      return value / 4;
    case 3:
      return value / 2;
    case 5:
      return value * 2;
    case 6:
      return value * 4;
    case 7:
      return value * 8;
    default:
      return value * Combat_Speed_Factor;
  }
}

float TGame_Settings::Scale_By_Combat_Speed(float value) const {
  return static_cast<float>(Scale_By_Combat_Speed_Double(value));
}

double TGame_Settings::m_Speed_Value(std::int32_t level) const {
  switch (level) {
    case 1:
      return Speed_Value_1;
    case 2:
      return Speed_Value_2;
    case 3:
      return Speed_Value_3;
    case 4:
      return Speed_Value_4;
    default:
      // Also the answer for level 0, which the two callers pass when there are no machine options.
      return 120.0;
  }
}

double TGame_Settings::Get_Speed_Value_A() const {
  return m_Speed_Value(Machine_Options ? Machine_Options->Ship_Move_Speed : 0);
}

double TGame_Settings::Get_Speed_Value_B() const {
  return m_Speed_Value(Machine_Options ? Machine_Options->Replay_Move_Speed : 0);
}

std::int32_t TGame_Settings::Get_Random_Count(std::int32_t kind, bool second_group) const {
  switch (kind) {
    case 1:
      return second_group ? Random_Integer(AI_Empires_B_Min_1, AI_Empires_B_Max_1)
                          : Random_Integer(AI_Empires_A_Min_1, AI_Empires_A_Max_1);
    case 2:
      return second_group ? Random_Integer(AI_Empires_B_Min_2, AI_Empires_B_Max_2)
                          : Random_Integer(AI_Empires_A_Min_2, AI_Empires_A_Max_2);
    case 3:
      return second_group ? Random_Integer(AI_Empires_B_Min_3, AI_Empires_B_Max_3)
                          : Random_Integer(AI_Empires_A_Min_3, AI_Empires_A_Max_3);
    default:
      // An unknown kind gives 0 without drawing a random number.
      return 0;
  }
}

const TColony_Modifier* TGame_Settings::m_Find_Colony_Modifier(std::int32_t amount) const {
  // Takes the first row whose limit reaches the amount, so the limits need to ascend. With limits
  // 10 and 50, amount 10 finds row 1, 11 finds row 2, and 51 finds none, which the callers turn
  // into 100 percent. The table must hold Colony_Modifier_Count + 1 rows, as row 0 is skipped.
  for (std::int32_t n = 1; n <= Colony_Modifier_Count; ++n)
    if (Colony_Modifier_Table[n].Limit >= amount) return &Colony_Modifier_Table[n];
  return nullptr;
}

std::int32_t TGame_Settings::Get_Colony_Modifier_1(std::int32_t amount) const {
  const TColony_Modifier* m = m_Find_Colony_Modifier(amount);
  return m ? m->Percent_1 : 100;
}

std::int32_t TGame_Settings::Get_Colony_Modifier_2(std::int32_t amount) const {
  const TColony_Modifier* m = m_Find_Colony_Modifier(amount);
  return m ? m->Percent_2 : 100;
}

// Discards the earlier entries and allots one extra for the unused index 0. It has to precede
// Set_Ground_Combat_Entry, which silently ignores an index outside 1..count.
void TGame_Settings::Set_Ground_Combat_Table_Size(std::int32_t n) {
  Ground_Combat_Count = std::max(n, 0);
  Ground_Combat_Table.assign(static_cast<std::size_t>(Ground_Combat_Count) + 1,
                             TGround_Combat_Entry{});
}

void TGame_Settings::Set_Ground_Combat_Entry(std::int32_t i, std::int32_t limit,
                                             std::int32_t value) {
  if (i >= 1 && i <= Ground_Combat_Count)
    Ground_Combat_Table[i] = TGround_Combat_Entry{limit, value};
}

// Searches like m_Find_Colony_Modifier and needs ascending limits too, but an amount above the
// last limit gives 0.
std::int32_t TGame_Settings::Get_Ground_Combat_Value(std::int32_t amount) const {
  for (std::int32_t n = 1; n <= Ground_Combat_Count; ++n)
    if (Ground_Combat_Table[n].Limit >= amount) return Ground_Combat_Table[n].Value;
  return 0;
}

std::string TGame_Settings::Get_Random_Game_Start_Music() const {
  return Random_Track(Game_Start_Music);
}

std::string TGame_Settings::Get_Random_Game_Music() const {
  return Random_Track(Game_Music);
}

std::string TGame_Settings::Get_Random_Combat_Music() const {
  return Random_Track(Combat_Music);
}

std::string TGame_Settings::Get_Random_Finale_Music() const {
  return Random_Track(Finale_Music);
}
