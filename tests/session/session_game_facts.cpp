// session_game_facts: tells what a saved game holds that the X session of the
// game program checks, one fact a line, read with the game's own load
// routine over the run folder's game data.
//
//   session_game_facts RUN_FOLDER GAME_FILE
//
// Lines (numbers in the game's own units: dates in tenths, sectors as
// location numbers, screen points in pixels of a 1024 x 768 screen as the
// system view shows the saved camera):
//   date DATE STEP              the game date and what a turn adds to it
//   world OBJECTS EMPIRES RACES the space objects, empires and races the
//                               game holds
//   player EMPIRE               the first empire a person plays
//   person EMPIRE WARN          each empire a person plays and its warning
//                               before the turn ends (1 on)
//   home SYSTEM SECTOR X Y      the person's home planet and its point
//   queue ITEMS                 the items in the home planet's construction
//                               queue
//   queued ID ITEM...           each object of the person with a
//                               construction queue and each of its items as
//                               KIND:TARGET_ID
//   colony ID TYPE              each colony of the person and its colony
//                               type (the rest of the line, empty for none)
//   colonies VIEW               the person's view of the colonies window
//   layout KIND NAME_LENGTH NAME COLUMN...
//                               each own list layout of the person that is
//                               in use: its list kind, name and columns
//   empty SYSTEM SECTOR X Y     a sector of the home system without any
//                               object, in open view, near the home sector;
//                               a second such line for the next nearest
//   ship ID SYSTEM SECTOR TO_SYSTEM TO_SECTOR CELL
//                               each ship of the person, where it is, where
//                               its movement orders take it (its own place
//                               when it has none) and its entry in the list
//                               of its sector that the main screen shows the
//                               person (fleets first, then the objects the
//                               person sees; a ship in a fleet has its
//                               fleet's entry; 0 when it is not listed)
//   orders ID DESIGN TYPE:SECTOR:TARGET...
//                               each object of the person that holds
//                               orders: its design (0 for a planet) and its
//                               orders in list order
//   computer EMPIRE SHIPS ORDERS QUEUED MARKED MOVES
//                               each computer empire still in the game: its
//                               ships, the orders its ships, fleets and
//                               planets hold,
//                               the items in its construction queues,
//                               whether the movement log marks its part of
//                               the turn (1) and the moves of its objects
//                               the log holds
//   options WARN PLANET_1 PLANET_2
//                               the person's warning before the turn ends (1
//                               on) and the ids of its two planet strategies
//   stored R1 R2 R3 STEP        the person's stores of the three resources and
//                               the step its resource conversions last used
//   units ID KIND COUNT         each object of the person holding units as
//                               cargo: its kind (4 planet, 5 ship, 7 unit
//                               group) and the units it holds
//   design ID OBSOLETE NAME     each design of the person, in list order,
//                               and whether it is obsolete (1)
//   slot ID LAYER SLOT PART     each component of those designs: the layer
//                               and slot it sits in and its name
//   strategy ID NAME            each strategy of the person, in list order
//   fleet ID MEMBERS NAME       each fleet of the person in use and its ships
//   formation ID NAME           the first fleet formation of each of them
//   combat EMPIRE REPORTS SHIPS HELD
//                               each empire: the combat reports of its event
//                               log, the ships it has and the reports whose
//                               combat the combat log beside the game holds
//                               (it can be watched again)
//   piece ID EMPIRE FARTHEST    each ship of the person's first combat in
//                               the event log (the lowest combat id), when
//                               the combat log holds it: its piece, its owner
//                               at the start and how far (rounded) its
//                               recorded positions come from its starting
//                               place in the first 10 s of combat time
//   fired ID WEAPON TARGET TIME each weapon-fired record of that combat, in
//                               order: the firing piece, the weapon's
//                               number, the target piece and the time in ms
//   lost ID EMPIRE              each ship that combat's report counts lost
//                               (destroyed or gone): its piece and owner
//   losses EMPIRE CAME LEFT CLASS
//                               each row of the report's loss table for each
//                               empire in it: how many of the class came and
//                               how many are left
//   current SYSTEM              the system the main screen shows
//   planet ID CELL              the person's home planet and its entry in
//                               its sector's list
//   star ID SECTOR X Y ENTRIES  each star of the home system, its sector, its
//                               point and the entries of its sector's list
//   warp ID SECTOR X Y ENTRIES  each warp point of the home system, likewise
//   icons ID ICON...            each ship of the person and the status icons
//                               the person sees on it, in drawing order
//   explored SYSTEM X Y         each system the person has explored and its
//                               cell on the quadrant map
//   research_tab TAB            the research window's tab the person left
//                               pressed (0 for none yet)
//   stored_points RESEARCH INTELLIGENCE
//                               the person's research and intelligence
//                               points of the turn, not yet shared out
//   research AREA LEVEL SHARE POINTS SPENT
//                               each tech area of the person: its level, its
//                               share of the research points in percent, the
//                               points gathered toward the next level and
//                               the points ever put into it (those and the
//                               costs of the levels held)
//   intelligence EMPIRE SHARE FOCUS POINTS
//                               each other empire: the person's share of the
//                               intelligence points for it in percent, the
//                               focus area and the points gathered
// Exit code 0 with the facts, 1 when the game does not load, 2 for wrong
// arguments.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Log.h"
#include "combat_model/Combat_MessageValues.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Lists_LongIntList.h"
#include "core/Struct.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Fleet.h"
#include "empire/Empire_Intelligence.h"
#include "empire/Empire_Research.h"
#include "empire/Empire_StratagemList.h"
#include "empire/PlanetOwner.h"
#include "empire/Race.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "game/form/FrmMain.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "platform/Display_Matrices.h"
#include "rules/GeneralReports.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/GameSaveLoad.h"
#include "turn/MovementLog.h"

namespace {

constexpr int Screen_Width = 1024, Screen_Height = 768;
// The part of the system view no panel, bar or prompt covers.
constexpr int Open_Left = 60, Open_Right = 964, Open_Top = 110, Open_Bottom = 500;
// The plane the system view finds the mouse on: the one its objects and its
// sector grid lie on.
constexpr float Mouse_Plane_Z = 0;

struct TScreen_Point {
  int X = -1, Y = -1;
  bool In_Open_View() const {
    return X >= Open_Left && X <= Open_Right && Y >= Open_Top && Y <= Open_Bottom;
  }
};

// The camera as the saved game carries it: the person's empire's own view
// when it kept one, else the game's.
TCamera_View Saved_Camera(const TEmpire& person) {
  const TEmpire_Options& options = person.Get_Options();
  TView_Values values = Host().Get_View_Values();
  if (options.View_Mode != 0) {
    for (std::size_t n = 0; n < values.Values.size(); ++n)
      values.Values[n] = options.View_Reals[n + 1];
    values.Y = options.View_Vector_Y;
    values.Word = options.View_Mode;
  }
  TCamera_View view;
  view.Camera_Mode = values.Word;
  view.View_Distance = values.Values[0];
  view.View_X = values.Values[1];
  view.View_Y = values.Values[2];
  view.View_Z = values.Values[3];
  view.View_Angle = values.Values[5];
  view.Target_Y = values.Y;
  view.Centre_X = static_cast<float>(Game_Settings->Grid_Origin_X);
  view.Centre_Y = static_cast<float>(Game_Settings->Grid_Origin_Y);
  return view;
}

// Where the sector's centre shows: the inverse of the ray the system view
// casts from a screen point (a quarter turn of view across the height).
TScreen_Point Sector_Point(const TCamera_View& view, std::int32_t sector) {
  const TCamera_Place place = Camera_For_Mode(view);
  D3DMATRIX matrix;
  SetIdentityMatrix(matrix);
  SetViewMatrix(matrix, place.Eye, place.At, place.Up);
  const TGame_Point world = Game_Settings->Get_Location_Position(sector);
  D3DVECTOR seen;
  Matrix_Transform_Vector(matrix, D3DVECTOR{world.X, world.Y, Mouse_Plane_Z}, seen);
  if (seen.z <= 0) return {};
  const double t = std::tan(3.14159265358979 / 8);
  const double aspect = double(Screen_Height) / Screen_Width;
  const double sx = (seen.x / seen.z * aspect / t + 1) * Screen_Width / 2;
  const double sy = (1 - seen.y / seen.z / t) * Screen_Height / 2;
  return {int(std::lround(sx)), int(std::lround(sy))};
}

bool Sector_Is_Empty(std::int32_t system, std::int32_t sector) {
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    if (object && object->System == system && object->Sector == sector) return false;
  }
  return true;
}

// An empty sector of the system in open view, two or more sectors from the
// given one, not the one to pass over (when not 0) and as near to the given
// one as that allows; 0 when there is none.
std::int32_t Empty_Sector_Near(const TCamera_View& view, std::int32_t system, std::int32_t sector,
                               std::int32_t away_from = 0) {
  const TGame_Settings& settings = *Game_Settings;
  std::int32_t best = 0, best_distance = 0;
  for (std::int32_t y = settings.Grid_Min_Y; y <= settings.Grid_Max_Y; ++y)
    for (std::int32_t x = settings.Grid_Min_X; x <= settings.Grid_Max_X; ++x) {
      if (!settings.Is_In_System_Area(x, y)) continue;
      const std::int32_t location = TGame_Settings::Make_Location(x, y);
      const std::int32_t distance = TGame_Settings::Get_Location_Distance(location, sector);
      if (distance < 2 || (best != 0 && distance >= best_distance)) continue;
      if (location == away_from) continue;
      if (!Sector_Point(view, location).In_Open_View() || !Sector_Is_Empty(system, location))
        continue;
      best = location;
      best_distance = distance;
    }
  return best;
}

// The place the object's movement orders end at, its own when none moves it.
void Bound_For(const TSpace_Object& object, std::int32_t& system, std::int32_t& sector) {
  system = object.System;
  sector = object.Sector;
  const TOrders_List* orders = object.Get_Orders();
  for (int n = 1; orders && n <= orders->Get_Count(); ++n) {
    const TOrder* order = orders->Get_Order(n);
    if (order->Type == ORDER_MOVETO || order->Type == ORDER_WARP) {
      system = order->System;
      sector = order->Location;
    }
  }
}

// The object's entry in its sector's list as the person sees it: the
// person's fleets there come first, one entry each, then every other object.
int Sector_List_Entry(const TSpace_Object& listed, std::uint16_t person) {
  const TSystem* system = System_List ? System_List->Get_System(listed.System) : nullptr;
  if (!system) return 0;
  TLongintList found;
  system->Get_Visible_Sector_Object_IDs(listed.Sector, person, 0, false, found);
  std::vector<std::uint16_t> fleets;
  std::vector<std::int32_t> others;
  for (int n = 1; n <= found.Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(found.Get_Item(n));
    if (!object) continue;
    const std::uint16_t fleet = object->Get_Fleet();
    if (object->Get_Owner_Empire() == person && fleet != 0) {
      if (std::find(fleets.begin(), fleets.end(), fleet) == fleets.end()) fleets.push_back(fleet);
    } else {
      others.push_back(object->Id);
    }
  }
  const std::uint16_t own_fleet = listed.Get_Fleet();
  const auto fleet_at = std::find(fleets.begin(), fleets.end(), own_fleet);
  if (own_fleet != 0 && fleet_at != fleets.end()) return int(fleet_at - fleets.begin()) + 1;
  const auto at = std::find(others.begin(), others.end(), listed.Id);
  return at == others.end() ? 0 : int(fleets.size() + (at - others.begin()) + 1);
}

int Home_Queue_Items(const TEmpire& person) {
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    if (object && object->System == person.Home_System_Id &&
        object->Sector == person.Home_Location && object->Get_Owner_Empire() == person.Id)
      if (const TConstruction_Queue* queue = object->Get_Construction_Queue())
        return queue->Count();
  }
  return 0;
}

const TEmpire* First_Person() {
  for (int n = 1; n <= Empire_List->Count(); ++n) {
    const TEmpire* empire = Empire_List->Get_Empire(n);
    if (empire && !empire->Is_Computer_Controlled()) return empire;
  }
  return nullptr;
}

// What the movement log holds of the empire: whether a marker opens its
// part of a turn, and the moves of its objects.
void Logged_Part(std::uint16_t empire, bool& marked, int& moves) {
  marked = false;
  moves = 0;
  for (std::int32_t n = 1; n <= Movement_Log->Get_Count(); ++n) {
    TMovement_Log_Object_Base* entry = nullptr;
    if (!Movement_Log->Get_Entry(n, entry) || !entry) continue;
    if (const auto* marker = dynamic_cast<const TMovement_Log_Object_Time_Marker*>(entry)) {
      if (marker->Phase_Marker == empire) marked = true;
      continue;
    }
    std::int32_t moved = 0;
    if (const auto* move = dynamic_cast<const TMovement_Log_Object_Sector_Move*>(entry))
      moved = move->Object_Id;
    else if (const auto* warp = dynamic_cast<const TMovement_Log_Object_Warp*>(entry))
      moved = warp->Object_Id;
    const TSpace_Object* object = moved ? Space_Object_List->Get_Object_By_ID(moved) : nullptr;
    if (object && object->Get_Owner_Empire() == empire) ++moves;
  }
}

void Print_Orders_Of(std::uint16_t person) {
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    const TOrders_List* orders = object ? object->Get_Orders() : nullptr;
    if (!orders || orders->Get_Count() == 0 || object->Get_Owner_Empire() != person) continue;
    std::printf("orders %d %d", object->Id, object->Get_Design_Id());
    for (int o = 1; o <= orders->Get_Count(); ++o) {
      const TOrder* order = orders->Get_Order(o);
      std::printf(" %d:%d:%d", int(order->Type), order->Location, order->Target);
    }
    std::printf("\n");
  }
}

void Print_Computer_Empire(const TEmpire& empire) {
  int ships = 0, orders = 0, queued = 0;
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    if (!object || object->Get_Owner_Empire() != empire.Id) continue;
    if (object->Is_Ship_Kind()) ++ships;
    if (const TOrders_List* list = object->Get_Orders()) orders += list->Get_Count();
    if (const TConstruction_Queue* queue = object->Get_Construction_Queue())
      queued += queue->Count();
  }
  bool marked = false;
  int moves = 0;
  Logged_Part(empire.Id, marked, moves);
  std::printf("computer %d %d %d %d %d %d\n", empire.Id, ships, orders, queued, marked ? 1 : 0,
              moves);
}

void Print_Combat_Facts(const TEmpire& empire) {
  int reports = 0, ships = 0, held = 0;
  const TEmpire_Log_Entry_List& log = empire.Get_Event_Log();
  for (int n = 1; n <= log.Count(); ++n)
    if (const TLog_Entry* entry = log.Get_Entry(n); entry && entry->Has_Combat_Report()) {
      ++reports;
      if (Combat_Log_Holds_Combat(entry->Combat->Get_Combat_Id())) ++held;
    }
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n)
    if (const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
        object && object->Is_Ship_Kind() && object->Get_Owner_Empire() == empire.Id)
      ++ships;
  std::printf("combat %d %d %d %d\n", empire.Id, reports, ships, held);
}

void Print_Queues_And_Layouts(const TEmpire& person) {
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    const TConstruction_Queue* queue = object && object->Get_Owner_Empire() == person.Id
                                           ? object->Get_Construction_Queue()
                                           : nullptr;
    if (!queue) continue;
    std::printf("queued %d", object->Id);
    for (int item = 1; item <= queue->Count(); ++item)
      std::printf(" %d:%d", int(queue->Get_Item(item)->Kind), queue->Get_Item(item)->Target_Id);
    std::printf("\n");
  }
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    const TPlanet_Owner* colony =
        object && object->Get_Owner_Empire() == person.Id ? object->Get_Planet_Owner() : nullptr;
    if (colony) std::printf("colony %d %s\n", object->Id, colony->Colony_Type.c_str());
  }
  std::printf("colonies %d\n", int(person.Get_Options().Colonies_Column_Set));
  for (const TCustom_Layout& layout : person.Get_Options().Custom_Layouts) {
    if (layout.List_Kind == 0) continue;
    std::printf("layout %d %d %s", int(layout.List_Kind), int(layout.Name.size()),
                layout.Name.c_str());
    for (const std::uint8_t column : layout.Columns)
      if (column != 0) std::printf(" %d", int(column));
    std::printf("\n");
  }
}

void Print_Units_Of(std::uint16_t person) {
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    if (!object || object->Get_Owner_Empire() != person || !object->Get_Cargo()) continue;
    if (const int units = object->Get_Cargo()->Count_Units(); units > 0)
      std::printf("units %d %d %d\n", object->Id, int(object->Get_Kind()), units);
  }
}

void Print_Designs_Of(std::uint16_t person) {
  for (int n = 1; n <= Vehicle_Design_List->Count(); ++n) {
    const TVehicle_Design* design = Vehicle_Design_List->Get_Design(n);
    if (!design || design->Empire_Id != person) continue;
    std::printf("design %d %d %s\n", design->Id, design->Obsolete ? 1 : 0, design->Name.c_str());
    const TVehicle_Design_Component_List& parts = design->Get_Components();
    for (std::int32_t k = 1; k <= parts.Count(); ++k) {
      const TVehicle_Comp_Rec* part = parts.Get_Component(k);
      const TShip_Component* component = part ? Get_Component(part->Component_Id) : nullptr;
      if (component)
        std::printf("slot %d %d %d %s\n", design->Id, int(part->Deck_Level), part->Slot_Id,
                    component->Name.c_str());
    }
  }
}

void Print_Fleets(TEmpire& person) {
  const TEmpire_Fleet_List& fleets = person.Get_Fleets();
  for (int id = 1; id <= fleets.Count(); ++id) {
    const TFleet* fleet = fleets.Get_Fleet(id);
    if (!fleet || fleet->Is_Unused()) continue;
    int members = 0;
    for (int n = 1; n <= Space_Object_List->Get_Count(); ++n)
      if (const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
          object && object->Get_Owner_Empire() == person.Id && object->Get_Fleet() == id)
        ++members;
    std::printf("fleet %d %d %s\n", id, members, fleet->Name.c_str());
    std::printf("formation %d %s\n", id, fleet->Get_Primary_Formation_Name().c_str());
  }
}

// The combat log stamps its records in hundredths of a millisecond.
constexpr std::uint32_t Log_Stamps_Per_Ms = 100, Still_Window_Stamps = 10000 * Log_Stamps_Per_Ms;

// The first combat report of the empire's event log; nullptr when none.
const TCombat_Message_Values* First_Combat_Report(const TEmpire& empire) {
  const TCombat_Message_Values* first = nullptr;
  const TEmpire_Log_Entry_List& log = empire.Get_Event_Log();
  for (int n = 1; n <= log.Count(); ++n)
    if (const TLog_Entry* entry = log.Get_Entry(n); entry && entry->Has_Combat_Report())
      if (!first || entry->Combat->Get_Combat_Id() < first->Get_Combat_Id())
        first = &*entry->Combat;
  return first;
}

// How far the piece's recorded positions come from its first one within the
// window; -1 when the block holds no position of it.
long Farthest_Early_Move(const TCombat_Log_Record_Storage& records, std::int32_t piece) {
  bool started = false;
  TVector3 start;
  double farthest = 0;
  for (std::int32_t n = 1; n <= records.Count(); ++n) {
    const TCombat_Log_Rec& r = records.Record(n);
    const bool state = r.Kind == Combat_Log_Kind::Piece_Initial_State ||
                       Combat_Log_State_Family(r.Kind) == Combat_Log_Kind::Piece_State;
    if (!state || r.Value[Combat_Log_Slot::Piece] != piece || r.Time > Still_Window_Stamps)
      continue;
    const TVector3 at = r.Vector(Combat_Log_Slot::X);
    if (!started) start = at;
    started = true;
    farthest = std::max(farthest, std::hypot(double(at.X - start.X), double(at.Y - start.Y)));
  }
  return started ? std::lround(farthest) : -1;
}

// The ships the report counts lost, and each empire's rows of its loss
// table.
void Print_First_Combat_Losses(const TCombat_Message_Values& report) {
  constexpr std::uint8_t Lost_Damage = 100;
  TCombat_Message_Entry entry;
  std::vector<std::uint16_t> empires;
  for (int n = 1; n <= report.Count(); ++n) {
    report.Get_Entry(n, entry);
    if (std::find(empires.begin(), empires.end(), entry.Start_Empire) == empires.end())
      empires.push_back(entry.Start_Empire);
    if (entry.Piece_Type == Combat_Piece_Kind::Ship && entry.End_Damage >= Lost_Damage)
      std::printf("lost %d %d\n", entry.Piece_Id, int(entry.Start_Empire));
  }
  std::vector<TCombat_Loss_Row> rows;
  for (const std::uint16_t empire : empires) {
    report.Build_Loss_Table(empire, rows);
    for (const TCombat_Loss_Row& row : rows)
      std::printf("losses %d %s %s %s\n", int(empire), row.Start_Count.c_str(),
                  row.End_Count.c_str(), row.Class_Name.c_str());
  }
}

void Print_First_Combat_Records(const TEmpire& person) {
  const TCombat_Message_Values* report = First_Combat_Report(person);
  TCombat_Log log;
  if (!report || !log.Find_Replay(report->Get_Combat_Id())) return;
  const TCombat_Log_Record_Storage& records = log.Replay_Records();
  TCombat_Message_Entry entry;
  for (int n = 1; n <= report->Count(); ++n) {
    report->Get_Entry(n, entry);
    if (entry.Piece_Type == Combat_Piece_Kind::Ship)
      std::printf("piece %d %d %ld\n", entry.Piece_Id, int(entry.Start_Empire),
                  Farthest_Early_Move(records, entry.Piece_Id));
  }
  for (std::int32_t n = 1; n <= records.Count(); ++n)
    if (const TCombat_Log_Rec& r = records.Record(n); r.Kind == Combat_Log_Kind::Weapon_Fired)
      std::printf("fired %d %d %d %u\n", r.Value[0], r.Value[1], r.Value[2],
                  r.Time / Log_Stamps_Per_Ms);
  Print_First_Combat_Losses(*report);
}

void Print_Research_And_Intelligence(TEmpire& person) {
  std::printf("current %d\n", int(Current_System_Number));
  for (int id = 1; id <= System_List->Get_Count(); ++id)
    if (TSystem* system = System_List->Get_System(id);
        system && system->Is_Explored_By_Player(person.Id))
      std::printf("explored %d %d %d\n", id, system->Map_X, system->Map_Y);
  std::printf("research_tab %d\n", int(person.Get_Options().Research_Setting_1));
  std::printf("stored_points %d %d\n", int(person.Stored_Amounts[4]),
              int(person.Stored_Amounts[5]));
  const TEmpire_Research& research = person.Get_Research();
  for (int area = 1; area <= research.Get_Area_Count(); ++area) {
    const int level = research.Get_Tech_Level(area);
    double spent = research.Get_Points(area);
    for (int held = 1; held <= level; ++held) spent += research.Get_Level_Cost(area, held);
    std::printf("research %d %d %d %.0f %.0f\n", area, level, int(research.Get_Allocation(area)),
                research.Get_Points(area), spent);
  }
  const TEmpire_Intelligence& intelligence = person.Get_Intelligence();
  for (int target = 1; target <= std::min(Empire_List->Count(), Intelligence_Target_Count);
       ++target)
    if (target != person.Id)
      std::printf("intelligence %d %d %d %.0f\n", target, int(intelligence.Get_Allocation(target)),
                  int(intelligence.Get_Focus(target)), intelligence.Get_Target_Points(target));
}

// Each empire a person plays and its warning before the turn ends.
// The entries of the list of the object's sector as the person sees it:
// one for each of the person's fleets there and one for every other object.
int Sector_List_Size(const TSpace_Object& listed, std::uint16_t person) {
  const TSystem* system = System_List ? System_List->Get_System(listed.System) : nullptr;
  if (!system) return 0;
  TLongintList found;
  system->Get_Visible_Sector_Object_IDs(listed.Sector, person, 0, false, found);
  std::vector<std::uint16_t> fleets;
  int others = 0;
  for (int n = 1; n <= found.Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(found.Get_Item(n));
    if (!object) continue;
    const std::uint16_t fleet = object->Get_Fleet();
    if (object->Get_Owner_Empire() != person || fleet == 0)
      ++others;
    else if (std::find(fleets.begin(), fleets.end(), fleet) == fleets.end())
      fleets.push_back(fleet);
  }
  return int(fleets.size()) + others;
}

// The person's planet at the home sector, and each star and warp point of
// the home system with its sector, its point and its sector list's entries.
void Print_Home_Planet_And_Star(const TCamera_View& view, const TEmpire& person) {
  const TSystem* home = System_List ? System_List->Get_System(person.Home_System_Id) : nullptr;
  for (std::int32_t n = 1; home && n <= home->Get_Object_Count(); ++n) {
    const TSpace_Object* object = home->Get_Object(n);
    if (!object) continue;
    const std::uint8_t kind = object->Get_Kind();
    if (kind == Space_Object_Kind::Planet && object->Sector == person.Home_Location &&
        object->Get_Owner_Empire() == person.Id)
      std::printf("planet %d %d\n", object->Id, Sector_List_Entry(*object, person.Id));
    if (kind == Space_Object_Kind::Star || kind == Space_Object_Kind::Warp_Point) {
      const TScreen_Point point = Sector_Point(view, object->Sector);
      std::printf("%s %d %d %d %d %d\n", kind == Space_Object_Kind::Star ? "star" : "warp",
                  object->Id, object->Sector, point.X, point.Y,
                  Sector_List_Size(*object, person.Id));
    }
  }
}

// The status icons the person sees on each own ship, in drawing order.
void Print_Ship_Icons(std::uint16_t person) {
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    if (!object || !object->Is_Ship_Kind() || object->Get_Owner_Empire() != person) continue;
    TStatus_Icons icons{};
    Get_Fleet_Status_Icons(object, 0, 0, person, icons);
    std::printf("icons %d", object->Id);
    for (int icon = 1; icon <= Status_Icon_Count; ++icon)
      if (icons[std::size_t(icon)].Shown) std::printf(" %d", icon);
    std::printf("\n");
  }
}

void Print_People() {
  for (int e = 1; e <= Empire_List->Count(); ++e)
    if (const TEmpire* empire = Empire_List->Get_Empire(e);
        empire && !empire->Is_Computer_Controlled())
      std::printf("person %d %d\n", empire->Id, empire->Get_Options().Warn_Before_End_Turn ? 1 : 0);
}

void Print_Facts() {
  std::printf("date %d %d\n", Current_Game_Date, Game_Date_Step);
  Print_People();
  std::printf("world %d %d %d\n", Space_Object_List->Get_Count(), Empire_List->Count(),
              Race_List ? Race_List->Count() : 0);
  const TEmpire* person = First_Person();
  if (person) {
    std::printf("player %d\n", person->Id);
    const TCamera_View view = Saved_Camera(*person);
    const std::int32_t system = person->Home_System_Id, home = person->Home_Location;
    const TScreen_Point home_point = Sector_Point(view, home);
    std::printf("home %d %d %d %d\n", system, home, home_point.X, home_point.Y);
    std::printf("queue %d\n", Home_Queue_Items(*person));
    Print_Queues_And_Layouts(*person);
    std::printf("options %d %d %d\n", person->Get_Options().Warn_Before_End_Turn ? 1 : 0,
                int(person->Strategy_3), int(person->Strategy_4));
    std::printf("stored %d %d %d %d\n", person->Stored_Amounts[1], person->Stored_Amounts[2],
                person->Stored_Amounts[3], person->Get_Options().Convert_Resources_Value);
    const TEmpire_Stratagem_List& strategies =
        Empire_List->Get_Empire(person->Id)->Get_Stratagems();
    for (int n = 1; n <= strategies.Get_Count(); ++n)
      std::printf("strategy %d %s\n", int(strategies.Get_Stratagem(n)->Id),
                  strategies.Get_Stratagem(n)->Name.c_str());
    Print_Units_Of(person->Id);
    Print_Designs_Of(person->Id);
    Print_Fleets(*Empire_List->Get_Empire(person->Id));
    if (const std::int32_t empty = Empty_Sector_Near(view, system, home)) {
      const TScreen_Point point = Sector_Point(view, empty);
      std::printf("empty %d %d %d %d\n", system, empty, point.X, point.Y);
      if (const std::int32_t other = Empty_Sector_Near(view, system, home, empty)) {
        const TScreen_Point other_point = Sector_Point(view, other);
        std::printf("empty %d %d %d %d\n", system, other, other_point.X, other_point.Y);
      }
    }
    for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
      const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
      if (!object || !object->Is_Ship_Kind() || object->Get_Owner_Empire() != person->Id) continue;
      std::int32_t to_system = 0, to_sector = 0;
      Bound_For(*object, to_system, to_sector);
      std::printf("ship %d %d %d %d %d %d\n", object->Id, std::int32_t(object->System),
                  object->Sector, to_system, to_sector, Sector_List_Entry(*object, person->Id));
    }
    Print_Home_Planet_And_Star(view, *person);
    Print_Ship_Icons(person->Id);
    Print_Orders_Of(person->Id);
    Print_First_Combat_Records(*person);
    Print_Research_And_Intelligence(*Empire_List->Get_Empire(person->Id));
  }
  for (int n = 1; n <= Empire_List->Count(); ++n) {
    const TEmpire* empire = Empire_List->Get_Empire(n);
    if (empire && empire->Is_Computer_Controlled() && !empire->Eliminated)
      Print_Computer_Empire(*empire);
    if (empire) Print_Combat_Facts(*empire);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s RUN_FOLDER GAME_FILE\n", argv[0]);
    return 2;
  }
  Install_Host(std::make_unique<TCommand_Line_Host>());
  Game_Root_Folder = std::string(argv[1]) + "\\";
  if (!Initialize_Game_Model(Game_Root_Folder)) return 1;
  for (int step = 1; step <= Core_Data_Step_Count; ++step) Load_Core_Data_Step(step);
  for (int entry = 1; entry <= Data_File_Step_Count; ++entry) Load_Data_File_Step(entry);
  Start_Movement_Log();
  TLoad_Result result;
  const bool loaded = Load_Game(argv[2], false, true, true, "", "", true, false, result);
  if (loaded)
    Print_Facts();
  else
    std::fprintf(stderr, "session_game_facts: %s: %s\n", argv[2], Get_Saved_Game_Error().c_str());
  Free_Game_Model();
  Install_Host(nullptr);
  return loaded ? 0 : 1;
}
