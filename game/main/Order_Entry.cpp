// Order entry: starting a command, the sector answer and the completion of
// every kind that needs a target.

#include "game/main/Order_Entry.h"

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Names.h"
#include "core/Host_Interface.h"
#include "display/Live_Scene.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameOptions.h"

namespace {

constexpr int Order_Entry_Debug_Switch = 13;
constexpr int Order_Sound = 39;
constexpr int No_Target_Title = 98, No_Target_Text = 103;
// Starting value for the shortest route in m_edge_sector. A sector whose route is this long or
// longer never wins, so the fallback stands.
constexpr std::int32_t No_Edge_Distance = 999'999'999;

// A pair keyed by order kind, used by two tables. In Sector_Prompts the second number is an entry
// of the command texts; in Stellar_Range_Abilities it is an ability number, despite the field's
// name.
struct TKind_Prompt {
  std::uint8_t Kind;
  int Prompt;
};
// The sector prompt of every kind that asks for a sector.
constexpr TKind_Prompt Sector_Prompts[] = {
    {1, 1},   {3, 7},   {5, 3},   {6, 4},   {8, 5},   {9, 6},   {17, 78}, {18, 79},
    {19, 80}, {20, 81}, {21, 82}, {22, 83}, {23, 84}, {24, 85}, {32, 8},  {33, 9},
    {34, 95}, {35, 96}, {38, 10}, {60, 86}, {61, 87}, {62, 88}, {63, 89}, {66, 90}};

// The stellar actions on a star and the ability that gives their range.
constexpr TKind_Prompt Stellar_Range_Abilities[] = {{24, 159}, {60, 77}, {62, 6}, {66, 43}};

const std::string& Tact_Text(int entry) {
  return Main_Strings_Text(Sec::GameTactCommands, entry);
}

// False as well when no game options are loaded, so callers then leave new orders unexecuted.
bool Order_Entry_Turn_Based() {
  return Game_Options && Game_Options->f_turn_based;
}

// Null when the empire list does not exist yet, so callers test the result before use.
TEmpire* Order_Entry_Current_Empire() {
  return Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
}

TSpace_Object* Order_Entry_Object(std::int32_t id) {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

}  // namespace

void Write_Order_Entry_Debug_Line(const std::string& text) {
  if (Debug_Flags[Order_Entry_Debug_Switch]) Write_Debug_Log_Line(Order_Entry_Debug_Switch, text);
}

void TOrder_Entry_Screen::Run_Selected_Orders() {
  Execute_Orders_For_Ship_List_Objects();
}

// Linear search of the table. The 0 for an unlisted kind doubles as "this kind asks for no
// sector", and TactGameCommands_Start_Order relies on it: kind 8 gives 5 and is asked for a
// sector, kind 2 gives 0 and is not.
int TOrder_Entry::Sector_Prompt(std::uint8_t kind) {
  for (const TKind_Prompt& entry : Sector_Prompts)
    if (entry.Kind == kind) return entry.Prompt;
  return 0;
}

// Replacing the whole structure drops target, cargo, attack choice and route count together, so
// nothing leaks into the next order. Without with_screen, the screen's own pending input is left
// alone.
void TOrder_Entry::TactGameCommands_Clear_Pending_Order(bool with_screen) {
  m_pending = TPending_Order{};
  if (with_screen) m_screen.Clear_Pending_Input();
}

void TOrder_Entry::m_ask_sector(std::uint8_t kind) {
  m_screen.Get_Target_Sector_For_Order(Tact_Text(Sector_Prompt(kind)));
}

// Entry point of a command. A kind with a sector prompt goes on through
// TactGameCommands_Set_Order_Target_Location, at once or after the player's answer; the others are
// tried in m_start_direct and then in m_start_without_target.
void TOrder_Entry::TactGameCommands_Start_Order(std::uint8_t kind, std::int32_t value,
                                                std::int32_t system, std::int32_t sector) {
  Write_Order_Entry_Debug_Line("TactGameCommands_Start_Order(" + Order_Type_Name(kind) +
                               ") - Start");
  // Must come before the kind and value are stored, since it resets the structure that holds them.
  TactGameCommands_Clear_Pending_Order(true);
  m_pending.Order_Type = kind;
  m_pending.Order_Value = value;
  bool run = false;
  // Kinds 32 and 33 have prompts but ask for a sector only in a simultaneous game. Otherwise their
  // launch window opens at once for the current sector.
  const bool asks_sector =
      Sector_Prompt(kind) != 0 &&
      ((kind != 32 && kind != 33) || (Game_Options && Game_Options->f_simultaneous));
  if (asks_sector) {
    // The first point is being asked for now, so the next prompt, in m_complete_route_point, is
    // numbered 2.
    if (kind == 38) m_pending.Route_Point_Count = 1;
    // A caller that already knows the place skips the question. Both numbers must be at least 1; a
    // system with sector 0 still asks.
    if (system >= 1 && sector >= 1)
      TactGameCommands_Set_Order_Target_Location(system, sector);
    else
      m_ask_sector(kind);
  } else if (kind == 32 || kind == 33) {
    m_screen.Launch_Window_For_Selected_List_Order(kind, Current_System_Number,
                                                   Current_Sector_Number, 0);
  } else if (!m_start_direct(kind, run)) {
    run = m_start_without_target(kind, value);
  }
  // The flag stays false on the sector path, because Give_Complete_Order runs the orders itself
  // there.
  if (Order_Entry_Turn_Based() && run) m_screen.Run_Selected_Orders();
  m_screen.Ship_List_Refresh();
}

// Handles kinds that find their own target or need none. The result tells the caller whether an
// order was created and may be run in a turn-based game; false covers a failed search, a question
// still open and an unknown kind.
bool TOrder_Entry::m_start_without_target(std::uint8_t kind, std::int32_t value) {
  const std::uint16_t player = static_cast<std::uint16_t>(Current_Empire_Number);
  std::int32_t found_system = 0, found_sector = 0;
  switch (kind) {
    case 2: {
      // A positive value names the waypoint and gives the order at once, a negative one gives
      // nothing, and 0 lets the player choose among the waypoints that are set, of numbers 1 to
      // 10.
      if (value > 0) return Create_Order(2, 0, 0, value);
      if (value < 0) return false;
      TLongintList waypoints;
      if (const TEmpire* empire = Order_Entry_Current_Empire())
        for (int n = 1; n <= 10; ++n)
          if (empire->Is_Waypoint_Set(n)) waypoints.Add(n);
      m_screen.Get_Target_ID_For_Order(Tact_Text(2), waypoints, 0, 0,
                                       Target_Choice_Mode::Waypoints);
      // Nothing has been ordered yet; the chosen waypoint arrives later as the target object and
      // m_complete creates the order.
      return false;
    }
    case 7: {
      std::int32_t warp_point = 0;
      if (!System_List || !System_List->Find_Nearest_Unexplored_Warp_Point(
                              player, Current_System_Number, Current_Sector_Number, found_system,
                              found_sector, warp_point, true))
        return false;
      // The order to the warp point's place must come first, then the one that uses the point. The
      // second order's result decides whether the orders are run.
      Create_Order(1, found_system, found_sector);
      return Create_Order(5, found_system, found_sector, warp_point);
    }
    case 28: {
      std::uint16_t moves = 0;
      if (!System_List || !System_List->Find_Nearest_Supply_Planet(
                              player, Current_System_Number, Current_Sector_Number, found_system,
                              found_sector, moves, true, true))
        return false;
      return Create_Order(1, found_system, found_sector);
    }
    case 29:
      if (!System_List || !System_List->Find_Nearest_Ability_176_Object(
                              player, Current_System_Number, Current_Sector_Number, found_system,
                              found_sector, true))
        return false;
      return Create_Order(1, found_system, found_sector);
    case 25:
      return Create_Order(25, 0, 0);
    case 78:
      return Create_Order(78, Current_System_Number, 0);
    default:
      return false;
  }
}

// Second step of a sector order. It stores the place, then either opens one more question or
// completes the order. While a question is open the pending order must stay, as the answer fills
// in the rest.
void TOrder_Entry::TactGameCommands_Set_Order_Target_Location(std::int32_t system,
                                                              std::int32_t sector) {
  Write_Order_Entry_Debug_Line("TactGameCommands_Set_Order_Target_Location - Start");
  m_pending.Target_System = system;
  m_pending.Target_Sector = sector;
  const std::uint8_t kind = m_pending.Order_Type;
  bool asked = false;
  // In a simultaneous game the attack type comes first, and the object search waits for
  // TactGameCommands_Set_Order_Attack_Type. In other games the attack choice stays 0, which
  // m_complete treats as an attack on the sector.
  if (kind == 3 && Game_Options && Game_Options->f_simultaneous) {
    m_screen.Get_Attack_Type_For_Order();
    asked = true;
  }
  // The search can set asked itself when it has to put a question to the player; completing now
  // would then use an unfinished target.
  if (!asked)
    m_pending.Target_Object = Get_Order_Specific_Object_Target(kind, system, sector, asked, false);
  if (kind == 34 || kind == 35) {
    m_screen.Get_Unit_Type_For_Order(kind == 34 ? 2 : 3);
    // With no target object, kinds 8 and 9 skip the cargo question and go to completion, which
    // reports the missing target.
    asked = true;
  } else if ((kind == 8 || kind == 9) && m_pending.Target_Object > 0 && !asked) {
    m_ask_cargo_type();
    asked = true;
  }
  if (!asked) Give_Complete_Order();
}

// Kinds 8 and 9 still need a cargo type after the object, because m_complete fails them while the
// cargo class is 0.
void TOrder_Entry::TactGameCommands_Set_Order_Target_Object(std::int32_t id) {
  m_pending.Target_Object = id;
  if (m_pending.Order_Type == 8 || m_pending.Order_Type == 9)
    m_ask_cargo_type();
  else
    Give_Complete_Order();
}

// Choice 1 attacks the stored sector, choice 2 an object in it. Other values change nothing and
// leave the order pending.
void TOrder_Entry::TactGameCommands_Set_Order_Attack_Type(std::int32_t choice) {
  if (choice != 1 && choice != 2) return;
  m_pending.Attack_Choice = choice;
  if (choice == 2) {
    bool asked = false;
    m_pending.Target_Object = Get_Order_Specific_Object_Target(
        m_pending.Order_Type, m_pending.Target_System, m_pending.Target_Sector, asked, true);
    // The object is still to be picked; TactGameCommands_Set_Order_Target_Object completes the
    // order.
    if (asked) return;
  }
  Give_Complete_Order();
}

void TOrder_Entry::TactGameCommands_Set_Order_Unit_Type(std::int32_t cargo_class,
                                                        std::int32_t vehicle_type,
                                                        std::int32_t item_value) {
  // Class 0 means "not chosen" to m_complete, so such an answer leaves the order pending instead
  // of failing it.
  if (cargo_class <= 0) return;
  m_pending.Cargo_Class = static_cast<std::uint8_t>(cargo_class);
  m_pending.Cargo_Vehicle_Type = static_cast<std::uint8_t>(vehicle_type);
  m_pending.Cargo_Item_Value = item_value;
  Give_Complete_Order();
}

// Last step of every question path. Kept leaves the order pending for further input; the other
// outcomes clear it. Done also runs the orders in a turn-based game, while Done_Listed refreshes
// the report without running them.
void TOrder_Entry::Give_Complete_Order() {
  Write_Order_Entry_Debug_Line("Give_Complete_Order - Start");
  const TOutcome outcome = m_complete();
  if (outcome == TOutcome::No_Target)
    m_screen.Show_Order_Message(Tact_Text(No_Target_Title), Tact_Text(No_Target_Text));
  if (outcome == TOutcome::Failed || outcome == TOutcome::No_Target)
    TactGameCommands_Clear_Pending_Order(true);
  if (outcome == TOutcome::Done || outcome == TOutcome::Done_Listed) {
    TactGameCommands_Clear_Pending_Order(true);
    if (outcome == TOutcome::Done && Order_Entry_Turn_Based()) m_screen.Run_Selected_Orders();
    Request_Ship_List_Report_Refresh();
  }
  // Done for Kept too, where the rest of the pending order survives.
  m_pending.Refit_Objects.reset();
}

// Turns the pending order into real ones, usually an order 1 to the place followed by the action
// there. Cases that return directly skip the shared sound and play their own where they want one.
TOrder_Entry::TOutcome TOrder_Entry::m_complete() {
  const std::int32_t s = m_pending.Target_System, l = m_pending.Target_Sector;
  const std::int32_t t = m_pending.Target_Object;
  const std::uint8_t kind = m_pending.Order_Type;
  bool sound = true;
  switch (kind) {
    case 1:
      Create_Order(1, s, l);
      break;
    case 2:
      Create_Order(2, 0, 0, t);
      break;
    case 3:
      if (m_pending.Attack_Choice == 0 || m_pending.Attack_Choice == 1)
        Create_Order(3, s, l);
      else if (m_pending.Attack_Choice == 2 && t >= 1)
        Create_Order(ORDER_ATTACK_OBJECT, 0, 0, t);
      else
        return TOutcome::Failed;
      break;
    case 5:
      // Tested before anything is created, so a missing target does not leave a lone order 1
      // behind.
      if (t < 1) return TOutcome::No_Target;
      Create_Order(1, s, l, 0, false, false, true);  // items on the point go through at once
      Create_Order(5, s, l, t);
      break;
    case 6:
      return m_complete_colonise();
    case 8:
    case 9:
      if (t <= 0) return TOutcome::No_Target;
      if (m_pending.Cargo_Class == 0) return TOutcome::Failed;
      Create_Order(1, s, l, 0, true, true);
      Create_Order_Full(kind, s, l, t, m_pending.Cargo_Class, m_pending.Cargo_Vehicle_Type,
                        m_pending.Cargo_Item_Value, 0, m_pending.Cargo_Item_Text);
      break;
    case 17:
    case 18:
    case 20:
    case 22:
      if (t < 1) return TOutcome::No_Target;
      Create_Order(1, s, l);
      Create_Order(kind, s, l, t);
      sound = false;
      break;
    case 19:
    case 21:
    case 23:
    case 61:
    case 63:
      Create_Order(1, s, l);
      Create_Order(kind, s, l);
      sound = false;
      break;
    case 24:
    case 60:
    case 62:
    case 66:
      return m_complete_stellar_action();
    case 32:
    case 33:
      m_screen.Launch_Window_For_Selected_List_Order(kind, s, l, t);
      // The launch window takes over from here, and the pending order is not cleared.
      return TOutcome::Kept;
    case 34:
    case 35:
      if (m_pending.Cargo_Class == 0) return TOutcome::Failed;
      Create_Order(1, s, l, 0, true, true);
      Create_Order_Full(kind, s, l, 0, m_pending.Cargo_Class, m_pending.Cargo_Vehicle_Type, 0, 0,
                        {});
      break;
    case 38:
      return m_complete_route_point();
    case ORDER_REFIT:
      return m_complete_refit();
    default:
      return TOutcome::Failed;
  }
  if (sound) Host().Play_Sound_Effect(Order_Sound);
  return TOutcome::Done;
}

TOrder_Entry::TOutcome TOrder_Entry::m_complete_colonise() {
  const std::int32_t s = m_pending.Target_System, l = m_pending.Target_Sector;
  const TSpace_Object* planet = Order_Entry_Object(m_pending.Target_Object);
  if (!planet) return TOutcome::No_Target;
  // A planet wider than one sector is approached at its rim, and both orders use that rim sector;
  // a planet of radius 1 uses the chosen sector itself.
  const std::int32_t move_sector =
      planet->Get_Sector_Radius() > 1 ? m_edge_sector(*planet, s, l) : l;
  m_population_pick_up();
  Create_Order(1, s, move_sector);
  Create_Order(ORDER_COLONIZE, s, move_sector, planet->Id);
  Host().Play_Sound_Effect(Order_Sound);
  return TOutcome::Done;
}

// Scans the grid for sectors at distance radius - 1 from the planet's centre, 2 for a radius of 3,
// and keeps the one with the shortest route to the current place. The fallback is returned when
// none qualifies.
std::int32_t TOrder_Entry::m_edge_sector(const TSpace_Object& planet, std::int32_t system,
                                         std::int32_t fallback) {
  if (!Game_Settings || !System_List) return fallback;
  const std::int32_t edge = planet.Get_Sector_Radius() - 1;
  std::int32_t best = No_Edge_Distance, found = fallback;
  for (std::int32_t y = Game_Settings->Grid_Min_Y; y <= Game_Settings->Grid_Max_Y; ++y)
    for (std::int32_t x = Game_Settings->Grid_Min_X; x <= Game_Settings->Grid_Max_X; ++x) {
      if (!Game_Settings->Is_In_System_Area(x, y)) continue;
      const std::int32_t location = TGame_Settings::Make_Location(x, y);
      if (TGame_Settings::Get_Location_Distance(location, planet.Sector) != edge) continue;
      const std::int32_t route =
          System_List->Get_Route_Distance(system, location, Current_System_Number,
                                          Current_Sector_Number, true, Current_Empire_Number);
      // Strictly less, so among equal routes the first found wins: lowest y, then lowest x.
      if (route < best) {
        best = route;
        found = location;
      }
    }
  return found;
}

// The first selected item performs the action, and its ability sets the range from which it can
// act on the star. All objects are checked before any order is created.
TOrder_Entry::TOutcome TOrder_Entry::m_complete_stellar_action() {
  const std::uint8_t kind = m_pending.Order_Type;
  std::int32_t object_id = 0, fleet_id = 0;
  Get_First_Selected_Item(object_id, fleet_id);
  TSpace_Object* performer = Order_Entry_Object(object_id);
  const TSpace_Object* star = Order_Entry_Object(m_pending.Target_Object);
  if (m_pending.Target_Object <= 0 || !performer || !star || !System_List) return TOutcome::Failed;
  std::uint16_t ability = 0;
  // The field named Prompt holds the ability number here: kind 24 gives 159.
  for (const TKind_Prompt& entry : Stellar_Range_Abilities)
    if (entry.Kind == kind) ability = static_cast<std::uint16_t>(entry.Prompt);
  const std::uint16_t owner = performer->Get_Owner_Empire();
  TGalaxy_Abilities& abilities = System_List->Get_Abilities();
  // The source must be set before the ability is read, as the value is looked up for this
  // performer at its own place.
  abilities.Set_Source(owner, performer->System, performer->Sector, Ability_Owner::Space_Object,
                       performer);
  const std::int32_t range = abilities.Highest_Integer(owner, ability, 2, 0);
  // Carries the range along with the star's place and has to precede the action, which names the
  // star itself.
  Create_Order(80, star->System, star->Sector, range);
  Create_Order(kind, star->System, star->Sector, star->Id);
  return TOutcome::Done;
}

// Adds one point per call until the player picks the current sector, which closes the route. That
// closing point gets its order 1 as well.
TOrder_Entry::TOutcome TOrder_Entry::m_complete_route_point() {
  const std::int32_t s = m_pending.Target_System, l = m_pending.Target_Sector;
  Create_Order(1, s, l);
  if (s == Current_System_Number && l == Current_Sector_Number) {
    Give_Set_Command(5);
    Give_Set_Command(6);
    Host().Play_Sound_Effect(Order_Sound);
    return TOutcome::Done;
  }
  // Starting from 1, the first point elsewhere makes this 2 and the player is asked for point 2.
  // Kept preserves the count between answers.
  ++m_pending.Route_Point_Count;
  m_screen.Get_Target_Sector_For_Order(
      Tact_Text(51) + " " + Int_To_Text(m_pending.Route_Point_Count) + " " + Tact_Text(52));
  return TOutcome::Kept;
}
