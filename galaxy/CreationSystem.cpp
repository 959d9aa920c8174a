// The system creator: filling a system with its objects and warp points.
#include "galaxy/CreationSystem.h"

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "galaxy/Datafile_CreationTypesSystem.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Asteroids.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Star.h"
#include "galaxy/SpaceObject_Storm.h"
#include "galaxy/SpaceObject_WarpPoint.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"

namespace {

const std::string& Text(int entry) {
  return Main_Strings_Text(Sec::CreationSystem, entry);
}

// The ability types left out of what generation gives when the game options
// say so.
constexpr std::uint16_t Left_Out_Ability_1 = 52;
constexpr std::uint16_t Left_Out_Ability_2 = 53;
// The ability whose value marks the centre of a kind-3 system as taken.
constexpr std::uint16_t Centre_Area_Ability = 75;

// A missing type, or one without warp point details, counts as not special, so callers can pass a
// lookup result unchecked.
bool Is_Special_Warp_Point(const TStellar_Object_Type* type) {
  return type && type->Warp_Point_Details && type->Warp_Point_Details->Flag_1;
}

// A resource value over the normal or rich range.
std::int32_t Draw_Resource(std::int32_t low, std::int32_t high, std::int32_t rich_low,
                           std::int32_t rich_high) {
  // The rich range applies when Finite_Resources is set. Without game options the normal range is
  // used.
  const bool rich = Game_Options && Game_Options->Finite_Resources;
  return rich ? Random_Integer(rich_low, rich_high) : Random_Integer(low, high);
}

}  // namespace

void Sort_Stellar_Object_Types_Into_Pools(TStellar_Object_Type_Pools& pools) {
  for (int kind = 1; kind <= Stellar_Kind::Count; ++kind) {
    pools.Count[kind] = 0;
    pools.Types[kind].assign(1, 0);
  }
  for (int i = 1; i <= Stellar_Object_Type_Count; ++i) {
    const TStellar_Object_Type* type = Get_Stellar_Object_Type(i);
    // The range check on Kind must come before the pool lookups below, because Kind is used as an
    // array index there.
    if (!type || type->Kind < 1 || type->Kind > Stellar_Kind::Count ||
        !type->Is_Usable_For_Generation())
      continue;
    // Once a pool is full, further types of that kind are dropped. Count goes up together with
    // each push_back, so Count[kind] stays equal to the vector size minus one.
    if (pools.Count[type->Kind] >= TStellar_Object_Type_Pools::Pool_Maximum) continue;
    pools.Types[type->Kind].push_back(static_cast<std::uint16_t>(i));
    ++pools.Count[type->Kind];
  }
}

// The pools are sorted once, here, so the stellar-object types must be loaded before a creator is
// built. Types loaded later would not appear in them.
TSystem_Creator::TSystem_Creator() {
  Sort_Stellar_Object_Types_Into_Pools(m_pools);
}

void TSystem_Creator::Clear_Links() {
  m_link_destinations.fill(0);
  m_warp_point_locations.fill(0);
  m_link_count = 0;
}

// Clearing first keeps destinations of the previous system from surviving under a new count. The
// clamp keeps later indexing inside the arrays: 12 becomes 10 and -3 becomes 0.
void TSystem_Creator::Set_Link_Count(std::int32_t count) {
  Clear_Links();
  m_link_count = std::clamp(count, 0, Link_Maximum);
}

// Call Set_Link_Count first: it wipes the destinations and sets the bound checked here. An i
// outside 1..count is ignored.
void TSystem_Creator::Set_Link(std::int32_t i, std::int32_t destination) {
  if (i >= 1 && i <= m_link_count) m_link_destinations[i] = destination;
}

TSystem* TSystem_Creator::m_system() const {
  return System_List ? System_List->Get_System(m_current_system) : nullptr;
}

// An index out of range gives a shared static empty string, so the returned reference is valid
// either way. A reference to a real slot name lasts only until the next Create_System, which
// rebuilds the slots.
const std::string& TSystem_Creator::Get_Slot_Name(std::int32_t i) const {
  static const std::string none;
  return i >= 1 && static_cast<std::size_t>(i) < m_slots.size() ? m_slots[i].Name : none;
}

std::int32_t TSystem_Creator::Get_Slot_Location(std::int32_t i) const {
  return i >= 1 && static_cast<std::size_t>(i) < m_slots.size() ? m_slots[i].Location : 0;
}

// Needs the current system and its links set beforehand. Objects are made before warp points
// because the warp points look for sectors the objects left unmarked. Destination sectors stay 0
// until Connect_Warp_Points runs.
void TSystem_Creator::Create_System(std::int32_t type_index) {
  m_type_index = type_index;
  TSystem* system = m_system();
  const TSystem_Type* type = Get_System_Type(type_index);
  // The helpers called below dereference the system, its type and the settings without checking
  // again, so this test has to stay ahead of them.
  if (!system || !type || !Game_Settings) return;
  if (Debug_Flags[1])
    Write_Debug_Log_Line(1,
                         "Creating System [" + Int_To_Text(m_current_system) + "]: " + type->Name);
  for (int player = 1; player <= System_Player_Count; ++player)
    system->Set_Explored_By_Player(player, false);
  // Grid, slots and name counters belong to one system and start afresh here, so numbering
  // restarts for each system. The extra slot entry is there because slots count from 1.
  m_grid.fill(0);
  m_slots.assign(static_cast<std::size_t>(System_Type_Object_Maximum) + 1, TSlot{});
  m_planet_number = 0;
  m_field_number = 0;
  // The abilities must be assigned before the kind-3 branch, which reads the centre radius back
  // from them.
  system->Get_Inherent_Abilities().Assign(type->Abilities);
  system->Set_Warp_Distances(type->Inner_Warp_Distance, type->Outer_Warp_Distance);
  system->Set_Type_Values(type->Type_Text_1, type->System_Kind, type->Homeworld_Allowed,
                          type->Type_Text_2, type->Type_Value);
  if (type->System_Kind == 3) {
    system->Set_Kind_3_Values(type->Kind_3_Names, type->Kind_3_Integer_1, type->Kind_3_Integer_2,
                              type->Kind_3_Reals, type->Kind_3_Text);
    const float value =
        system->Get_Inherent_Abilities().Get_Ability_Total(0, Centre_Area_Ability, 1, 0);
    // Passes for every value above -1, so 0 still gives a radius of 0 and marks the centre. The
    // cast cuts off fractions: 2.9 marks a radius of 2.
    if (value + 1 > 0) m_mark_centre_area(static_cast<std::int32_t>(value));
  }
  m_create_objects();
  m_create_warp_points();
}

void TSystem_Creator::m_mark_centre_area(std::int32_t radius) {
  for (std::int32_t y = -Grid_Half_Height; y <= Grid_Half_Height; ++y)
    for (std::int32_t x = -Grid_Half_Width; x <= Grid_Half_Width; ++x)
      if (TGame_Settings::Get_Hex_Distance(0, 0, x, y) <= radius) Mark_Sector_Used(x, y, 0);
}

// Sectors outside the grid are reported as free, so a caller must keep to the system area itself.
bool TSystem_Creator::Is_Sector_Used(std::int32_t x, std::int32_t y) const {
  if (std::abs(x) > Grid_Half_Width || std::abs(y) > Grid_Half_Height) return false;
  // Rows of 81 sectors, shifted so that indices start at 0: (-40, -20) is cell 0, (0, 0) is 20 *
  // 81 + 40 = 1660 and (40, 20) is 3320, the last cell.
  return m_grid[static_cast<std::size_t>((y + Grid_Half_Height) * (2 * Grid_Half_Width + 1) + x +
                                         Grid_Half_Width)] != 0;
}

void TSystem_Creator::Mark_Sector_Used(std::int32_t x, std::int32_t y, std::int32_t type_index) {
  // Sectors off the grid are dropped silently, so marking at an outside position cannot write past
  // the array.
  const auto mark = [this](std::int32_t mx, std::int32_t my) {
    if (std::abs(mx) > Grid_Half_Width || std::abs(my) > Grid_Half_Height) return;
    m_grid[static_cast<std::size_t>((my + Grid_Half_Height) * (2 * Grid_Half_Width + 1) + mx +
                                    Grid_Half_Width)] = 1;
  };
  mark(x, y);
  const TStellar_Object_Type* type = Get_Stellar_Object_Type(type_index);
  // An unknown type is treated as radius 1 and takes just its own sector, which is already marked
  // above. A radius of 3 takes every grid sector up to 2 hex steps away.
  const std::int32_t radius = type ? type->Sector_Radius : 1;
  if (radius < 2) return;
  for (std::int32_t gy = -Grid_Half_Height; gy <= Grid_Half_Height; ++gy)
    for (std::int32_t gx = -Grid_Half_Width; gx <= Grid_Half_Width; ++gx)
      if (TGame_Settings::Get_Hex_Distance(x, y, gx, gy) <= radius - 1) mark(gx, gy);
}

// Slots are filled in ascending order, and that order matters: a moon takes its name from its
// parent slot, which is empty until the parent has been made. The type and system pointers are
// dereferenced unchecked, relying on the test in Create_System.
void TSystem_Creator::m_create_objects() {
  const TSystem_Type& type = *Get_System_Type(m_type_index);
  const TSystem_Type_Header* header = Get_System_Type_Header();
  const int category = header ? header->Find_Category(type.Category_Name) : 0;
  TSystem& system = *m_system();
  if (Debug_Flags[1]) Write_Debug_Log_Line(1, system.Name);
  // The cap matches the size given to m_slots, so m_slots[i] stays in range.
  const std::int32_t count = std::min(type.Get_Object_Count(), System_Type_Object_Maximum);
  for (std::int32_t i = 1; i <= count; ++i) {
    const TSystem_Type_Object_Information& slot = type.Objects[i];
    TObject_Location place = Get_Object_Location(slot.Position);
    // A slot without a location is skipped whole: nothing is marked, its stored location stays 0
    // and its name stays empty. The tutorial lookup below is not reached for it either.
    if (place.Location < 1) continue;
    std::int32_t type_index = Choose_Stellar_Object_Type(
        slot.Kind, slot.Size, category, slot.Name_Filter, slot.Star_Value_1, slot.Star_Value_2,
        slot.Star_Value_3, slot.Physical_Type, slot.Atmosphere);
    // The override comes before marking and storing, so grid, slot and object agree on the final
    // location and type. The relative flag and parent slot are kept, so a moon moved by the
    // tutorial is still named after its parent.
    if (const TTutorial_Slot_Object* tutorial = Find_Tutorial_Object(m_current_system, i)) {
      place.Location = tutorial->Location;
      type_index = tutorial->Type;
    }
    // The sector is marked even when no type was found (type 0), so such a slot reserves its place
    // although no object is made there.
    Mark_Sector_Used(TGame_Settings::Get_Location_X(place.Location),
                     TGame_Settings::Get_Location_Y(place.Location), type_index);
    m_slots[i].Location = place.Location;
    if (type_index != 0) m_create_object(i, place, type_index);
    system.Update_Contents(false);
  }
}

void TSystem_Creator::m_create_object(std::int32_t i, const TObject_Location& place,
                                      std::int32_t type_index) {
  const TSystem_Type_Object_Information& slot = Get_System_Type(m_type_index)->Objects[i];
  const std::string& system_name = m_system()->Name;
  // The slot's kind picks the class of object, not the kind of the chosen type. Kinds without a
  // case here create nothing.
  switch (slot.Kind) {
    case Stellar_Kind::Planet:
      return m_create_planet(place, i, type_index);
    case Stellar_Kind::Asteroid_Field:
      return m_create_asteroids(place.Location, i, type_index);
    case Stellar_Kind::Star:
    case Stellar_Kind::Second_Star: {
      TStar star;
      // Both star kinds use the same text, so two stars in one system carry the same name.
      m_slots[i].Name = system_name + " " + Text(9);
      star.Set_Star_Values(static_cast<std::uint16_t>(type_index), m_slots[i].Name);
      m_give_abilities(star, slot.Ability_Type, true);
      return m_place(star, place.Location);
    }
    case Stellar_Kind::Storm: {
      TStorm storm;
      m_slots[i].Name = Text(10);
      storm.Set_Storm_Type(static_cast<std::uint16_t>(type_index));
      m_give_abilities(storm, slot.Ability_Type, true);
      return m_place(storm, place.Location);
    }
    default:
      return;
  }
}

void TSystem_Creator::m_create_planet(const TObject_Location& place, std::int32_t i,
                                      std::int32_t type_index) {
  const TSystem& system = *m_system();
  std::string name;
  // A planet placed relative to a valid parent slot is a moon: it takes the parent's name plus a
  // letter and leaves the planet number alone. The counter goes up first, so the first moon gets
  // 64 + 1 = 'A' and the third gets 'C'. Other planets take the system's name and the next planet
  // number.
  if (place.Relative && place.Parent_Slot > 0 &&
      static_cast<std::size_t>(place.Parent_Slot) < m_slots.size()) {
    TSlot& parent = m_slots[place.Parent_Slot];
    ++parent.Moon_Counter;
    name = parent.Name + " " + std::string(1, static_cast<char>(64 + parent.Moon_Counter));
  } else {
    name = system.Name + " " + Name_Numeral_Text(++m_planet_number);
  }
  const TGame_Settings& s = *Game_Settings;
  std::array<std::int32_t, 3> values{};
  for (std::int32_t& value : values)
    value = Draw_Resource(s.Planet_Resource_Min, s.Planet_Resource_Max, s.Planet_Resource_Min_High,
                          s.Planet_Resource_Max_High);
  // Gives 0.5 to 1.5 in steps of 0.1; a draw of 7 becomes 0.7 + 0.5 = 1.2.
  float conditions = static_cast<float>(Random_Integer(0, 10)) / 10.0f + 0.5f;
  if (const TTutorial_Slot_Values* tutorial = Find_Tutorial_Values(m_current_system, i)) {
    values = tutorial->Resources;
    conditions = tutorial->Conditions;
  }
  TPlanet planet;
  m_give_abilities(planet, Get_System_Type(m_type_index)->Objects[i].Ability_Type, true);
  m_slots[i].Name = name;
  const TStellar_Object_Type& type = *Get_Stellar_Object_Type(type_index);
  // Taken while the system is still being filled, so stars from later slots are not yet there to
  // be counted. The three formulas below depend on this number, which makes the slot order
  // significant.
  const std::int32_t stars = system.Count_Stars();
  planet.Set_Planet_Values(static_cast<std::uint16_t>(type_index), name, values[0], values[1],
                           values[2], conditions,
                           type.Evaluate_Planet_Formula_1(stars, place.Location),
                           type.Evaluate_Planet_Formula_2(stars, place.Location),
                           type.Evaluate_Planet_Formula_3(stars, place.Location));
  m_place(planet, place.Location);
}

void TSystem_Creator::m_create_asteroids(std::int32_t location, std::int32_t i,
                                         std::int32_t type_index) {
  const TGame_Settings& s = *Game_Settings;
  // Fields have their own counter, so asteroid fields and planets are numbered independently.
  m_slots[i].Name = m_system()->Name + " " + Text(8) + " " + Name_Numeral_Text(++m_field_number);
  std::array<std::int32_t, 3> values{};
  for (std::int32_t& value : values)
    value = Draw_Resource(s.Asteroid_Resource_Min, s.Asteroid_Resource_Max,
                          s.Asteroid_Resource_Min_High, s.Asteroid_Resource_Max_High);
  // Only the resources are taken over; the tutorial's conditions value has no use for asteroids.
  if (const TTutorial_Slot_Values* tutorial = Find_Tutorial_Values(m_current_system, i))
    values = tutorial->Resources;
  TAsteroids asteroids;
  m_give_abilities(asteroids, Get_System_Type(m_type_index)->Objects[i].Ability_Type, true);
  asteroids.Set_Asteroid_Values(static_cast<std::uint16_t>(type_index), m_slots[i].Name, values[0],
                                values[1], values[2]);
  m_place(asteroids, location);
}

// Callers pass a local object and the registry keeps a copy, so name, values and abilities must be
// complete before this call. The location is set first so that the copy carries it.
void TSystem_Creator::m_place(TSpace_Object& object, std::int32_t location) {
  object.Set_Location(m_current_system, location, true);
  Space_Object_List->Add_Object(object, true);
}

// Returns true only if at least one ability was really added; an unknown ability type, an empty
// draw or a draw of nothing but left-out abilities gives false. m_create_warp_point relies on this
// to decide whether a point gets a special type.
bool TSystem_Creator::m_give_abilities(TSpace_Object& object, std::int32_t ability_type,
                                       bool leave_out_52_53) const {
  const TStellar_Object_Ability_Type* type = Get_Stellar_Ability_Type(ability_type);
  if (!type) return false;
  std::vector<std::int32_t> drawn;
  Draw_Stellar_Abilities(ability_type, drawn);
  // Both the caller and the game option must ask for the omission. Warp points pass false and so
  // keep these abilities whatever the option says.
  const bool leave_out = leave_out_52_53 && Game_Options && Game_Options->No_Ability_Types_52_53;
  bool given = false;
  // The drawn values are positions in the ability type's list, not ability types, so each record
  // is fetched before its type is tested.
  for (std::int32_t n : drawn) {
    const TAbility_Record record = type->Abilities.Get_Ability(n);
    if (leave_out && (record.Type == Left_Out_Ability_1 || record.Type == Left_Out_Ability_2))
      continue;
    object.Get_Inherent_Abilities().Add_Ability(record);
    given = true;
  }
  return given;
}

void TSystem_Creator::m_create_warp_points() {
  const TSystem_Type& type = *Get_System_Type(m_type_index);
  const std::vector<std::uint16_t>& pool = m_pools.Types[Stellar_Kind::Warp_Point];
  // Starts from the placeholder type 0, which remains if the pool is empty or holds only special
  // types. Otherwise the loop takes the first type that is not special.
  std::int32_t plain = pool[0];
  for (std::int32_t n = 1; n <= m_pools.Count[Stellar_Kind::Warp_Point]; ++n) {
    const TStellar_Object_Type* candidate = Get_Stellar_Object_Type(pool[n]);
    if (candidate && !Is_Special_Warp_Point(candidate)) {
      plain = pool[n];
      break;
    }
  }
  // The test reads the live grid, so it sees the objects as well as the warp points marked in
  // earlier rounds of the loop below.
  const TSector_Test used = [this](std::int32_t x, std::int32_t y) { return Is_Sector_Used(x, y); };
  for (std::int32_t i = 1; i <= m_link_count; ++i) {
    const std::int32_t location =
        Choose_Warp_Point_Location(m_current_system, m_link_destinations[i], true, used,
                                   type.Inner_Warp_Distance, type.Outer_Warp_Distance);
    m_warp_point_locations[i] = location;
    // Marked before the next round, so that the choice for the next link finds this sector used.
    Mark_Sector_Used(TGame_Settings::Get_Location_X(location),
                     TGame_Settings::Get_Location_Y(location), plain);
    m_create_warp_point(location, plain, m_link_destinations[i]);
    m_system()->Update_Contents(false);
  }
}

// A link has two ends, and the end made first decides its look. If the partner exists, its type
// and abilities are copied. Otherwise abilities are drawn: a point that receives one gets a type
// drawn from the pool, and a point without keeps the plain type.
void TSystem_Creator::m_create_warp_point(std::int32_t location, std::int32_t type_index,
                                          std::int32_t destination) {
  TWarp_Point point;
  // The destination sector is 0 for now, because the partner may not have been placed yet;
  // Connect_Warp_Points fills it in.
  point.Set_Warp_Point_Values(static_cast<std::uint16_t>(type_index), destination, 0);
  const TSystem* other = System_List->Get_System(destination);
  const TSpace_Object* partner =
      other && other->Has_Warp_Link_To(m_current_system)
          ? Space_Object_List->Get_Object_By_ID(other->Get_Warp_Link_Object_At(
                m_current_system, other->Get_Warp_Link_Sector_To_System(m_current_system)))
          : nullptr;
  if (partner) {
    point.Set_Warp_Point_Values(partner->Get_Stellar_Type(), destination, 0);
    // Copied instead of drawn again, since a second random draw could leave the two ends of one
    // link with different abilities.
    point.Get_Inherent_Abilities().Assign(partner->Get_Inherent_Abilities());
  } else if (Stellar_Object_Type_Count > 0 &&
             m_give_abilities(point, Get_System_Type(m_type_index)->Warp_Point_Ability_Type,
                              false)) {
    const std::vector<std::uint16_t>& pool = m_pools.Types[Stellar_Kind::Warp_Point];
    const std::int32_t count = m_pools.Count[Stellar_Kind::Warp_Point];
    std::int32_t drawn = type_index;
    // Looks for a special type but stops after 101 draws, so a pool without one cannot loop
    // forever; the last type drawn is then used. If one type in ten is special, all draws miss
    // about 0.002 percent of the time. An empty pool leaves the plain type.
    for (int draw = 1; draw <= 101 && count > 0; ++draw) {
      drawn = pool[static_cast<std::size_t>(Random_Integer(1, count))];
      if (Is_Special_Warp_Point(Get_Stellar_Object_Type(drawn))) break;
    }
    point.Set_Warp_Point_Values(static_cast<std::uint16_t>(drawn), destination, 0);
  }
  m_place(point, location);
}

// Run this for each system only after all of them are filled, with the current system set first.
// Earlier, the far end of a link might not exist and its sector could not be looked up.
void TSystem_Creator::Connect_Warp_Points() {
  const TSystem* system = m_system();
  if (!system) return;
  // Goes by the links held by the system itself, not by m_link_count, which by now describes
  // whichever system was set up last.
  for (std::int32_t n = 1; n <= system->Get_Warp_Link_Count(); ++n) {
    TSpace_Object* point = Space_Object_List->Get_Object_By_ID(system->Get_Warp_Link_Object(n));
    if (!point) continue;
    const std::int32_t destination = point->Get_Warp_Destination_System();
    const TSystem* other = System_List->Get_System(destination);
    // The link is looked up from the far side: the sector wanted is where the other system's point
    // leading back here stands. If the other system is missing, the destination is kept and the
    // sector becomes 0.
    point->Set_Warp_Destination(
        destination, other ? other->Get_Warp_Link_Sector_To_System(m_current_system) : 0);
  }
}
