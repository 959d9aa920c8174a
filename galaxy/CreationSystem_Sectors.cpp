// The system creator's choices of sectors and of stellar-object types.
#include <cmath>
#include <numbers>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Plane_Geometry.h"
#include "galaxy/CreationSystem.h"
#include "galaxy/Datafile_CreationTypesSystem.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"

namespace {

// The entries are the words this code looks for in position and filter texts: 1 to 5 are the
// position keywords that Get_Object_Location tests, 6 and 7 the two words that turn the name
// filter of Choose_Stellar_Object_Type off.
const std::string& Text(int entry) {
  return Main_Strings_Text(Sec::CreationSystem, entry);
}

// Tries of a warp-point place before the scan of the system area.
constexpr int Warp_Point_Try_Limit = 1000;

// Text that is no number gives 0. As a ring number that asks Pick_Sector_In_Ring for a random
// sector.
std::int32_t Number_In(const std::string& text) {
  return Try_Text_To_Int(Trim_Text(text)).value_or(0);
}

// The two whole numbers of "a,b"; false without a comma.
bool Number_Pair(const std::string& text, std::int32_t& a, std::int32_t& b) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  a = Try_Text_To_Int(text.substr(0, comma)).value_or(0);
  b = Try_Text_To_Int(text.substr(comma + 1)).value_or(0);
  return true;
}

// The text after the keyword that starts at place and one blank.
std::string After_Keyword(const std::string& text, std::size_t place, const std::string& keyword) {
  const std::size_t start = place + keyword.size() + 1;
  return start < text.size() ? text.substr(start) : std::string();
}

// The random keyword, and a text that does not begin with the ring keyword, both give 0, which
// Pick_Sector_In_Ring takes as a random sector. Only two characters are read after the keyword and
// its blank, so "12" gives 12 and "123" gives 12 as well.
std::int32_t Parse_Ring_Number(const std::string& text) {
  const std::string& keyword = Text(2);
  if (Compare_Text_No_Case(text, Main_Strings_Text(Sec::Datafile_CreationTypesSystem, 33)) == 0 ||
      keyword.empty() || Lower_Case_Text(text).rfind(Lower_Case_Text(keyword), 0) != 0)
    return 0;
  return Number_In(After_Keyword(text, 0, keyword).substr(0, 2));
}

// Both limits are inclusive. The test is needed because Pick_Sector_In_Distance_Band runs its
// loops around any centre: with cx = 3 the columns go 3 past Grid_Max_X.
bool Inside_Grid(std::int32_t x, std::int32_t y) {
  return std::abs(x) <= TSystem_Creator::Grid_Half_Width &&
         std::abs(y) <= TSystem_Creator::Grid_Half_Height;
}

double Distance(const TGame_Point& a, const TGame_Point& b) {
  const double dx = double{a.X} - b.X, dy = double{a.Y} - b.Y, dz = double{a.Z} - b.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// Keywords are looked for anywhere in the text, and the first one found in the order 1 to 5
// decides, so another order of the tests would change the meaning of a text that holds two of
// them. With no keyword, or a number pair without a comma, the location keeps its default.
TSystem_Creator::TObject_Location TSystem_Creator::Get_Object_Location(
    const std::string& position) const {
  const std::string text = Lower_Case_Text(position);
  TObject_Location result;
  const auto find = [&text](int entry, std::size_t& place) {
    const std::string keyword = Lower_Case_Text(Text(entry));
    // An empty keyword would be found at place 0 of every text, so it counts as not found.
    place = keyword.empty() ? std::string::npos : text.find(keyword);
    return place != std::string::npos;
  };
  std::size_t place = 0;
  std::int32_t a = 0, b = 0;
  if (find(1, place)) {
    result.Relative = true;
    // The slot number is the two characters after the keyword, the ring number the last two of the
    // whole text. A one-digit number brings a blank along, which Number_In trims: a text ending in
    // " 3" gives ring 3.
    result.Parent_Slot = Number_In(After_Keyword(text, place, Text(1)).substr(0, 2));
    const std::int32_t ring = Number_In(text.size() >= 2 ? text.substr(text.size() - 2) : text);
    const std::int32_t around = Get_Slot_Location(result.Parent_Slot);
    // The ring is drawn around the parent's sector, so a parent slot without one leaves the
    // location unset.
    if (around >= 1)
      result.Location = Pick_Sector_In_Ring(ring, TGame_Settings::Get_Location_X(around),
                                            TGame_Settings::Get_Location_Y(around));
  } else if (find(2, place)) {
    result.Location = Pick_Sector_In_Ring(Parse_Ring_Number(text.substr(place)), 0, 0);
  } else if (find(3, place)) {
    if (Number_Pair(After_Keyword(text, place, Text(3)), a, b))
      result.Location = TGame_Settings::Make_Location(a, b);
  } else if (find(4, place)) {
    result.Relative = true;
    result.Parent_Slot = Number_In(After_Keyword(text, place, Text(4)));
    result.Location = Get_Slot_Location(result.Parent_Slot);
  } else if (find(5, place)) {
    // No blank is skipped by count here; the rest is trimmed instead. A rest of "100,250" asks for
    // a sector 100 to 250 away from the grid centre.
    if (Number_Pair(Trim_Text(text.substr(place + Text(5).size())), a, b))
      result.Location = Pick_Sector_In_Distance_Band(0, 0, a, b);
  }
  return result;
}

// Ring 1 is the centre itself, and ring r from 2 on is the band from 2r-3 to 2r-1 sector spacings:
// with a spacing of 10, ring 2 spans 10 to 30 and ring 3 spans 30 to 50. After 101 failed tries
// the last sector is returned all the same, so the result can be a used sector or 0. For ring 1
// each try gives the same sector, so a used centre comes back as it is.
std::int32_t TSystem_Creator::Pick_Sector_In_Ring(std::int32_t ring, std::int32_t cx,
                                                  std::int32_t cy) const {
  const TGame_Settings& s = *Game_Settings;
  std::int32_t location = 0;
  for (int tries = 1; tries <= 101; ++tries) {
    if (ring == 0) {
      // The column is drawn before the row, whatever order the compiler
      // gives a call's arguments.
      const std::int32_t x = cx + Random_Integer(1, s.Grid_Columns) - s.Grid_Columns / 2;
      const std::int32_t y = cy + Random_Integer(1, s.Grid_Rows) - s.Grid_Rows / 2;
      location = TGame_Settings::Make_Location(x, y);
    } else if (ring == 1) {
      location = TGame_Settings::Make_Location(cx, cy);
    } else {
      location = Pick_Sector_In_Distance_Band(cx, cy, (2 * ring - 3) * s.Sector_Spacing,
                                              (2 * ring - 1) * s.Sector_Spacing);
    }
    const std::int32_t x = TGame_Settings::Get_Location_X(location);
    const std::int32_t y = TGame_Settings::Get_Location_Y(location);
    if (location >= 1 && s.Is_In_System_Area(x, y) && !Is_Sector_Used(x, y)) return location;
  }
  return location;
}

// Gathers the free sectors of the system area whose distance from the centre lies in the band,
// both ends included, and draws one with equal chances. While there is none, the band grows by 5
// at each end: 30 to 50 becomes 25 to 55, then 20 to 60. The result is 0 when no round finds a
// sector.
std::int32_t TSystem_Creator::Pick_Sector_In_Distance_Band(std::int32_t cx, std::int32_t cy,
                                                           double d1, double d2) const {
  const TGame_Settings& s = *Game_Settings;
  const TGame_Point centre = s.Get_Sector_Position(cx, cy);
  std::vector<std::int32_t> candidates;
  for (int round = 1; round <= 1001; ++round) {
    candidates.clear();
    double farthest = 0;
    for (std::int32_t y = cy + s.Grid_Min_Y; y <= cy + s.Grid_Max_Y; ++y)
      for (std::int32_t x = cx + s.Grid_Min_X; x <= cx + s.Grid_Max_X; ++x) {
        if (!Inside_Grid(x, y)) continue;
        const double d = Distance(s.Get_Sector_Position(x, y), centre);
        // Used sectors count here too, since this measures how far the grid reaches from the
        // centre; the stop test below compares the outer edge with it.
        farthest = std::max(farthest, d);
        if (d >= d1 && d <= d2 && !Is_Sector_Used(x, y) && s.Is_In_System_Area(x, y))
          candidates.push_back(TGame_Settings::Make_Location(x, y));
      }
    if (!candidates.empty())
      return candidates[static_cast<std::size_t>(
          Random_Integer(1, static_cast<std::int32_t>(candidates.size())) - 1)];
    // A band that already takes in every sector finds nothing in later rounds.
    if (d1 <= 0 && d2 >= farthest) break;
    d1 -= 5;
    d2 += 5;
  }
  return 0;
}

// Values that come in non-zero are fixed; zeros are drawn from the lists of the category. An
// unknown category returns true with nothing drawn, while false means that Planet_Draw_Limit draws
// gave no possible pair of atmosphere and physical type.
bool TSystem_Creator::m_draw_planet_values(int category, std::uint8_t& size,
                                           std::uint8_t& atmosphere,
                                           std::uint8_t& physical_type) const {
  const TSystem_Type_Header* header = Get_System_Type_Header();
  const TPlanet_Category* lists = header ? header->Get_Category(category) : nullptr;
  if (!lists) return true;
  for (int draw = 1; draw <= Planet_Draw_Limit; ++draw) {
    // The draws go into locals, so a refused combination leaves the arguments at 0 and the next
    // round draws them afresh.
    const std::uint8_t s = size != 0 ? size : lists->Sizes.Draw();
    const std::uint8_t a = atmosphere != 0 ? atmosphere : lists->Atmospheres.Draw();
    const std::uint8_t p = physical_type != 0 ? physical_type : lists->Physical_Types.Draw();
    if (Atmosphere_Types && Atmosphere_Types->Is_Possible_On_Physical_Type(a, p)) {
      size = s;
      atmosphere = a;
      physical_type = p;
      return true;
    }
  }
  return false;
}

// Collects the types of the kind's pool that meet each demand and draws one with equal chances. A
// 0 for size, atmosphere, physical type or a star value demands nothing. The result is 0 for a
// kind out of range, which must not reach the pool index, and when nothing fits.
std::int32_t TSystem_Creator::Choose_Stellar_Object_Type(
    std::uint8_t kind, std::uint8_t size, int category, const std::string& name_filter,
    std::uint8_t star_value_1, std::uint8_t star_value_2, std::uint8_t star_value_3,
    std::uint8_t physical_type, std::uint8_t atmosphere) const {
  if (kind < 1 || kind > Stellar_Kind::Count) return 0;
  // The filter is compared with the type's name in lower case, so it must come in lower case
  // itself, as m_Read_Object stores it.
  const bool use_filter = !name_filter.empty() && Compare_Text_No_Case(name_filter, Text(6)) != 0 &&
                          Compare_Text_No_Case(name_filter, Text(7)) != 0;
  const bool planet = kind == Stellar_Kind::Planet;
  const bool star = kind == Stellar_Kind::Star || kind == Stellar_Kind::Second_Star;
  std::vector<std::int32_t> candidates;
  for (int attempt = 1; attempt <= 101; ++attempt) {
    // Category 0, which Find_Category gives for an unknown name, skips the draw and leaves the
    // values as passed.
    if (planet && category > 0 &&
        !m_draw_planet_values(category, size, atmosphere, physical_type)) {
      Write_Debug_Log_Line(1,
                           "No atmosphere and physical type go together for a planet of "
                           "category " +
                               Int_To_Text(category) + "; no planet is made");
      return 0;
    }
    candidates.clear();
    for (std::int32_t n = 1; n <= m_pools.Count[kind]; ++n) {
      const std::int32_t index = m_pools.Types[kind][static_cast<std::size_t>(n)];
      const TStellar_Object_Type* type = Get_Stellar_Object_Type(index);
      if (!type || (use_filter && Lower_Case_Text(type->Name) != name_filter) ||
          (size != 0 && !type->Has_Size(size)) ||
          (planet && atmosphere != 0 && !type->Has_Atmosphere(atmosphere)) ||
          (planet && physical_type != 0 && !type->Has_Physical_Type(physical_type)) ||
          (star && star_value_1 != 0 && !type->Has_Star_Property_1(star_value_1)) ||
          (star && star_value_2 != 0 && !type->Has_Star_Property_2(star_value_2)) ||
          (star && star_value_3 != 0 && !type->Has_Star_Property_3(star_value_3)))
        continue;
      candidates.push_back(index);
    }
    if (!candidates.empty())
      return candidates[static_cast<std::size_t>(
          Random_Integer(1, static_cast<std::int32_t>(candidates.size())) - 1)];
  }
  return 0;
}

namespace {

// The first sector of the system area in grid order that the test takes; 0
// when none does.
std::int32_t First_Sector(const std::function<bool(std::int32_t)>& accept) {
  const TGame_Settings& s = *Game_Settings;
  for (std::int32_t y = s.Grid_Min_Y; y <= s.Grid_Max_Y; ++y)
    for (std::int32_t x = s.Grid_Min_X; x <= s.Grid_Max_X; ++x) {
      const std::int32_t location = TGame_Settings::Make_Location(x, y);
      if (s.Is_In_System_Area(x, y) && accept(location)) return location;
    }
  return 0;
}

}  // namespace

// Tries points around the grid centre, then scans the system area for a free sector, and at last
// takes an occupied one. The result is 0 when the system or the settings are missing. A missing
// destination is allowed and gives a starting angle of 0.
std::int32_t Choose_Warp_Point_Location(std::int32_t system_id, std::int32_t destination_id,
                                        bool test_mode, const TSector_Test& is_used,
                                        double inner_distance, double outer_distance) {
  const TSystem* system = System_List ? System_List->Get_System(system_id) : nullptr;
  const TSystem* destination = System_List ? System_List->Get_System(destination_id) : nullptr;
  if (!system || !Game_Settings) return 0;
  const TGame_Settings& s = *Game_Settings;
  const auto accept = [&](std::int32_t location) {
    if (location < 1) return false;
    // In test mode the caller's own record of used sectors decides; otherwise a sector is free
    // when the system has no objects in it.
    if (test_mode)
      return !is_used(TGame_Settings::Get_Location_X(location),
                      TGame_Settings::Get_Location_Y(location));
    TLongintList ids;
    system->Get_Sector_Object_IDs(location, ids);
    return ids.Count() == 0;
  };
  const bool toward = Game_Options && Game_Options->Warp_Points_Toward_Destination;
  double angle = destination ? Angle_To_Point(static_cast<float>(system->Map_X),
                                              static_cast<float>(system->Map_Y),
                                              static_cast<float>(destination->Map_X),
                                              static_cast<float>(destination->Map_Y))
                             : 0;
  const TGame_Point centre = s.Get_Sector_Position(0, 0);
  for (int tries = 1; tries <= Warp_Point_Try_Limit; ++tries) {
    double distance = 0;
    if (toward) {
      // The angle stays on the destination here, so only the distance varies, from the centre
      // outwards.
      distance = Random_Real(0, outer_distance);
    } else {
      distance = Random_Real(inner_distance, outer_distance);
      // The angle turns by 0.1 radian before it is used, so even the first try lies a little
      // beside the direction of the destination. The 1000 tries add up to 100 radians, almost 16
      // full turns.
      angle = std::fmod(angle + 0.1, 2 * std::numbers::pi);
    }
    // A row is found only in tutorial mode, such as 118.25 from system 1 to system 14, and
    // replaces the distance drawn above. The scan below can still move the point elsewhere if the
    // tries find no free sector.
    if (const double* tutorial = Find_Tutorial_Warp_Distance(system_id, destination_id))
      distance = *tutorial;
    double px = 0, py = 0;
    Point_At_Angle(px, py, angle, distance);
    const std::int32_t location = s.Get_Nearest_Sector(px + centre.X, py + centre.Y);
    if (accept(location)) return location;
  }
  std::int32_t location = First_Sector(accept);
  // With each sector occupied the first one of the area is taken, so 0 remains only when the area
  // has no sector at all.
  if (location == 0) location = First_Sector([](std::int32_t) { return true; });
  Write_Debug_Log_Line(1, "No free place for a warp point of system " + Int_To_Text(system_id) +
                              " at its distance; it stands in sector " +
                              TGame_Settings::Get_Location_Text(location));
  return location;
}
