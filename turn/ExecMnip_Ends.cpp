// The ends of the thirteen stellar-manipulation kinds: warp links opened and
// closed, storms, stars and planets made and unmade, stars destroyed,
// nebulae and black holes made and cleared; with the performer's cost and
// the reports to the empires concerned. A replayed record changes only the
// replay's copies and leaves the game's generator where it was.

#include "turn/ExecMnip_Ends.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/PlanetOwner.h"
#include "empire/Race.h"
#include "empire/VehicleDesign.h"
#include "galaxy/CreationSystem.h"
#include "galaxy/Datafile_CreationTypesSystem.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObject_Asteroids.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Star.h"
#include "galaxy/SpaceObject_Storm.h"
#include "galaxy/SpaceObject_WarpPoint.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_PlanetSize.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/ExecMnip.h"
#include "turn/ExecMnip_Animations.h"
#include "turn/GameOptions.h"
#include "turn/MovementLog_ReplayObjects.h"

namespace {

using TRec = TManipulation_Animation_Rec;
// The inward speed of a new black hole's vortex.
constexpr float Black_Hole_Inward_Speed = 8;
namespace K = Space_Object_Kind;

// ---- Texts ----

// Texts of the "ExecMnip" section standing for values in the reports.
constexpr int P_Sector = 1, P_System = 2, P_Empire = 3, P_Closed_Sector = 9, P_Partner_Sector = 10,
              P_Population = 15, P_Planet = 16, P_Star_Suffix = 17, P_Colonies = 18,
              P_Colony_Population = 19, P_Objects = 20, P_Object_Word = 21, P_Planet_Size = 22;
// How every manipulation report is filed.
constexpr std::uint8_t Report_Byte = 1, Report_Grade = 2, Report_Category = 5;
// Numbers of log words: the first goes with a single lost object, the second with two or more.
constexpr int Single_Word = 1, Plural_Word = 2;
constexpr int Picture_Form = 4;
constexpr std::uint8_t Planet_Picture_Kind = 6;

// Like the two helpers below it, answers an empty text when the string table isn't loaded, so
// callers can build texts without testing for it.
std::string Mnip_Section_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::ExecMnip, entry) : std::string();
}
std::string Mnip_Global_Word(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Global, entry) : std::string();
}
std::string Mnip_Log_Word(int entry) {
  return Main_Strings ? Main_Strings->Get_Log_Word(entry) : std::string();
}

bool Same_Mnip_Words(const std::string& a, const std::string& b) {
  return Compare_Text_No_Case(a, b) == 0;
}

// ---- Live or replay ----

bool Replays_Mnip(const TRec& r) {
  return r.Replay;
}
// A replay needs both sets of copies. Where one is absent the helpers below treat objects and
// systems as not found and change nothing, and never fall back to the live galaxy.
bool Has_Mnip_Replay_Copies() {
  return Movement_Replay_Objects && Movement_Replay_Systems;
}
bool Is_Live_Mnip(const TRec& r) {
  return !r.Replay;
}
// The gate for charging supplies and filing reports. A live record without a performer can still
// change the galaxy, but nobody pays and nobody is told.
bool Mnip_Live_With_Performer(const TRec& r) {
  return !r.Replay && !r.No_Performer;
}

// What an end reads of an object, live or replayed.
struct TMnip_Object_View {
  // These values are copied at the lookup and don't follow later changes to the object, while
  // Live, when set, points at the object itself.
  std::int32_t Id = 0, System = 0, Location = 0;
  std::uint8_t Kind = 0;
  std::uint16_t Owner = 0;
  TSpace_Object* Live = nullptr;  // none for a replay copy
};

TSystem* Mnip_Live_System(std::int32_t id) {
  return System_List && id > 0 ? System_List->Get_System(id) : nullptr;
}

// Ids of 0 or less are never found. On failure the view is left as it was, so a fresh view keeps
// its zeros and null pointer.
bool Find_Mnip_Object(const TRec& r, std::int32_t id, TMnip_Object_View& view) {
  if (id <= 0) return false;
  if (Replays_Mnip(r)) {
    const TMovement_Replay_SpaceObject* copy =
        Has_Mnip_Replay_Copies() ? Movement_Replay_Objects->Find_Object(id) : nullptr;
    if (!copy) return false;
    // A replay view has no live object behind it, so code that wants a name, a population or
    // resources must test Live first.
    view = {id,
            copy->Get_Values().System_Id,
            copy->Get_Values().Location,
            copy->Get_Kind(),
            copy->Get_Values().Owner,
            nullptr};
    return true;
  }
  TSpace_Object* object = Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
  if (!object) return false;
  view = {id,    object->System, object->Sector, object->Get_Kind(), object->Get_Owner_Empire(),
          object};
  return true;
}

bool Has_Mnip_System(const TRec& r, std::int32_t id) {
  if (Replays_Mnip(r)) return Has_Mnip_Replay_Copies() && Movement_Replay_Systems->Get_System(id);
  return Mnip_Live_System(id) != nullptr;
}

std::string Mnip_System_Name(const TRec& r, std::int32_t id) {
  if (Replays_Mnip(r)) {
    const TMovement_Replay_System* copy =
        Has_Mnip_Replay_Copies() ? Movement_Replay_Systems->Get_System(id) : nullptr;
    return copy ? copy->Get_Name() : std::string();
  }
  const TSystem* system = Mnip_Live_System(id);
  return system ? system->Name : std::string();
}

// The objects of a system in system order.
std::vector<TMnip_Object_View> Mnip_System_Objects(const TRec& r, std::int32_t system_id) {
  // The ids are gathered first and the views built from them, so the caller can add, move or
  // delete objects while walking the result. Objects made during the walk don't appear in it,
  // which End_Destroy_Star and End_Create_Nebula rely on to keep their new fields and storms.
  std::vector<TMnip_Object_View> views;
  TLongintList ids;
  if (Replays_Mnip(r)) {
    if (Has_Mnip_Replay_Copies()) Movement_Replay_Objects->Get_System_Object_IDs(system_id, ids);
  } else if (const TSystem* system = Mnip_Live_System(system_id)) {
    for (std::int32_t n = 1; n <= system->Get_Object_Count(); ++n)
      ids.Add(system->Get_Object(n)->Id);
  }
  for (std::int32_t n = 1; n <= ids.Count(); ++n)
    if (TMnip_Object_View view; Find_Mnip_Object(r, ids.Get_Item(n), view)) views.push_back(view);
  return views;
}

// Where the system or the replay copies are missing, no object can be counted and the sector is
// taken as free.
bool Is_Mnip_Sector_Free(const TRec& r, std::int32_t system_id, std::int32_t location) {
  if (Replays_Mnip(r))
    return !Has_Mnip_Replay_Copies() ||
           Movement_Replay_Objects->Count_Sector_Objects(system_id, location) == 0;
  const TSystem* system = Mnip_Live_System(system_id);
  return !system || system->Count_Sector_Objects(location) == 0;
}

// Stores a copy of the made object; answers the new id.
std::int32_t Add_Mnip_Object(const TRec& r, TSpace_Object& made, std::int32_t system,
                             std::int32_t location) {
  // The place is written before the object is stored: what the list keeps is a copy, so setting it
  // on the made object afterwards wouldn't reach the galaxy. The answer is 0 when there is no list
  // to store it in.
  made.System = system;
  made.Sector = location;
  if (Replays_Mnip(r))
    return Has_Mnip_Replay_Copies() ? Movement_Replay_Objects->Add_From_Object(made) : 0;
  return Space_Object_List ? Space_Object_List->Add_Object(made) : 0;
}

// Reads the object list directly; the caller has to know that it exists.
bool Is_Mnip_Marked_For_Deletion(std::int32_t id) {
  const TLongintList& marks = Space_Object_List->Get_Pending_Deletions();
  for (std::int32_t n = 1; n <= marks.Count(); ++n)
    if (marks.Get_Item(n) == id) return true;
  return false;
}

// Takes the object out of the galaxy (or the copies); an object marked
// already is not marked again, so it is counted and freed once.
void Delete_Mnip_Object(const TRec& r, std::int32_t id) {
  // A replay copy is deleted at once, whereas a live object is only marked and goes later.
  if (Replays_Mnip(r)) {
    if (Has_Mnip_Replay_Copies()) Movement_Replay_Objects->Delete_Object(id);
    return;
  }
  if (!Space_Object_List || Is_Mnip_Marked_For_Deletion(id)) return;
  TSpace_Object* object = Space_Object_List->Get_Object_By_ID(id);
  if (!object) return;
  // An object built from a design counts as destroyed in that design's statistics. The test for an
  // earlier mark has to come before this, or a second call would count the same loss again.
  if (TVehicle_Design* design = object->Get_Vehicle_Design())
    design->Get_Statistics().Add_Destroyed(1);
  Space_Object_List->Mark_Object_For_Deletion(id);
}

void Update_Mnip_System(const TRec& r, std::int32_t id) {
  if (TSystem* system = Is_Live_Mnip(r) ? Mnip_Live_System(id) : nullptr) system->Update();
}

// A replay copy takes over only the kind. The live system also gets the name, the picture and the
// value, which is narrowed to 16 bits.
void Set_Mnip_Look(const TRec& r, std::int32_t system_id, const std::string& name,
                   std::uint8_t kind, std::int32_t value, const std::string& picture) {
  if (Replays_Mnip(r)) {
    if (TMovement_Replay_System* copy =
            Has_Mnip_Replay_Copies() ? Movement_Replay_Systems->Get_System(system_id) : nullptr)
      copy->Set_Kind(kind);
    return;
  }
  if (TSystem* system = Mnip_Live_System(system_id))
    system->Set_Type_Values(name, kind, false, picture, static_cast<std::uint16_t>(value));
}

// The look of an ordinary system without a nebula or black hole.
void Set_Mnip_Normal_Look(const TRec& r, std::int32_t system_id) {
  // Global texts 64, 65 and 66 hold the name, the picture and the value of the ordinary look; its
  // system kind is 1.
  Set_Mnip_Look(r, system_id, Mnip_Global_Word(64), 1, Text_To_Int(Mnip_Global_Word(66)),
                Mnip_Global_Word(65));
}

void Clear_Mnip_System_Abilities(const TRec& r, std::int32_t system_id) {
  if (TSystem* system = Is_Live_Mnip(r) ? Mnip_Live_System(system_id) : nullptr)
    system->Get_Inherent_Abilities().Clear();
}

// The formula whose text is the value's decimal text; 0 when none can be
// made.
std::int32_t Mnip_Value_Formula(std::int32_t value) {
  // Ability records hold the number of a formula, not a plain amount, so a value such as 5000 is
  // first turned into a formula with the text 5000.
  return Formula_List ? Formula_List->Add_Unnamed(Int_To_Text(value)) : 0;
}

// An ability record of the given source kind whose amount is the value;
// false when no formula stands for the value.
bool Make_Mnip_Ability(std::uint16_t type, const std::string& description, std::uint8_t source,
                       std::int32_t value, TAbility_Record& record) {
  // The record is reset first, so nothing from an earlier use remains. A formula number below 1
  // means the ability would have no amount, and callers then don't add it.
  record = {};
  record.Type = type;
  record.Description = description;
  record.Scope = source;
  record.Amount_1_Formula = Mnip_Value_Formula(value);
  return record.Amount_1_Formula >= 1;
}

void Add_Mnip_System_Ability(const TRec& r, std::int32_t system_id, std::uint16_t type,
                             const std::string& description, std::int32_t value) {
  TSystem* system = Is_Live_Mnip(r) ? Mnip_Live_System(system_id) : nullptr;
  // The system is tested before the record is made, so a replay or a missing system adds no
  // formula to the list.
  if (TAbility_Record record; system && Make_Mnip_Ability(type, description, 11, value, record))
    system->Get_Inherent_Abilities().Add_Ability(record);
}

// ---- Random draws deciding the change ----

// A type of the kind's pool at random; 0 when the pool is empty.
std::uint16_t Mnip_Random_Pool_Type(std::uint8_t kind) {
  // Entry 0 of a pool is never drawn. A pool of four entries draws an index from 1 to 3, and a
  // pool with only entry 0 counts as empty and uses no random number.
  TStellar_Object_Type_Pools pools;
  Sort_Stellar_Object_Types_Into_Pools(pools);
  const std::vector<std::uint16_t>& pool = pools.Types[kind];
  if (pool.size() <= 1) return 0;
  return pool[static_cast<std::size_t>(
      Random_Integer(1, static_cast<std::int32_t>(pool.size()) - 1))];
}

// Unlike the pools, these lists are drawn from in full: three values give a draw of 1 to 3 and an
// index of 0 to 2. An empty list gives the zero value, which callers read as no type.
template <typename T>
T Mnip_Random_Of(const std::vector<T>& values) {
  if (values.empty()) return T{};
  return values[static_cast<std::size_t>(
      Random_Integer(1, static_cast<std::int32_t>(values.size())) - 1)];
}

// A replayed end draws as a live one does, then puts the game's generator
// back, so watching a replay never changes the game.
class TMnip_Random_Guard {
 public:
  // The state is read on construction in either case but put back only when active. Guards may
  // nest: an inner one restores its own starting point, and the outer one later goes back to the
  // state before both.
  explicit TMnip_Random_Guard(bool active) : m_active(active), m_state(Get_Random_State()) {}
  ~TMnip_Random_Guard() {
    if (m_active) Set_Random_State(m_state);
  }
  // A copy would put the generator back a second time, at the end of its own life, and undo draws
  // made in between.
  TMnip_Random_Guard(const TMnip_Random_Guard&) = delete;
  TMnip_Random_Guard& operator=(const TMnip_Random_Guard&) = delete;

 private:
  bool m_active;
  std::uint32_t m_state;
};

// ---- Cost and reports ----

void Pay_Mnip_Cost(const TRec& r, std::uint16_t ability) {
  // Costs are charged to live performers only, and one that has disappeared since the start pays
  // nothing.
  if (!Mnip_Live_With_Performer(r)) return;
  TMnip_Object_View performer;
  if (!Find_Mnip_Object(r, r.Object_Id, performer) || !performer.Live) return;
  TSpace_Object& vehicle = *performer.Live;
  const double cost = Get_Manipulation_Supply_Cost(vehicle, ability);
  // The cost is taken whole or not at all: with a cost of 500, a vehicle holding 500 ends at 0 and
  // one holding 499 keeps its supplies. The values are recalculated either way.
  if (cost > 0 && vehicle.Get_Supplies() >= cost) vehicle.Add_Supplies(false, 0, -cost);
  vehicle.Recalculate_Values();
}

using TMnip_Placeholders = std::vector<std::pair<int, std::string>>;

// The common placeholders: the sector, the system and, for an existing
// owner, the owner's full name.
TMnip_Placeholders Mnip_Common_Values(const TRec& r, std::int32_t location,
                                      std::int32_t system_id) {
  // The sector must stay the first entry: End_Close_Warp_Point replaces the front entry with its
  // own sector placeholder, and Report_Mnip_Losses removes it.
  TMnip_Placeholders values{{P_Sector, TGame_Settings::Get_Sector_Text(location)},
                            {P_System, Mnip_System_Name(r, system_id)}};
  if (const TEmpire* owner = Empire_List ? Empire_List->Get_Empire(r.Owner) : nullptr)
    values.push_back({P_Empire, owner->Get_Empire_Full_Name()});
  return values;
}

// The placeholders are themselves texts of the section, looked up by entry number, and the
// replacements run in list order, each on the result of the one before.
std::string Fill_Mnip_Values(std::string text, const TMnip_Placeholders& values) {
  for (const auto& [entry, value] : values)
    text = Replace_Placeholder(text, Mnip_Section_Text(entry), value);
  return text;
}

// Where and how one report is filed.
struct TMnip_Report_Place {
  // Lets callers write a place as system, sector and report number in braces. The picture fields
  // stay empty unless they are filled in afterwards, as End_Create_Planet does.
  TMnip_Report_Place(std::int32_t system, std::int32_t location, std::uint8_t report)
      : System(system), Location(location), Report(report) {}
  std::int32_t System = 0, Location = 0;
  std::uint8_t Report = 0;
  std::uint8_t Picture_Kind = 0;
  std::string Picture, Second_Picture;
};

// The entry goes into the given player's log, while the record's owner is stored in it as the
// empire that acted. A player number without an empire is passed over.
void File_Mnip_Report(const TRec& r, int player, const TMnip_Report_Place& place, int message,
                      const std::string& text) {
  TEmpire* empire =
      Empire_List ? Empire_List->Get_Empire(static_cast<std::uint16_t>(player)) : nullptr;
  if (!empire || !Main_Strings) return;
  empire->Get_Event_Log().Add_Entry(
      static_cast<std::uint16_t>(player), place.System, place.Location,
      Main_Strings->Get_Log_Message_Title(message), text, place.Picture_Kind, place.Picture,
      place.Second_Picture, Report_Byte, r.Owner, place.Report, Report_Grade, Report_Category);
}

// Capped because the presence flags and the loss arrays have room for no more than
// System_Player_Count players.
std::int32_t Mnip_Player_Count() {
  return std::min<std::int32_t>(Number_Of_Players, System_Player_Count);
}

bool Is_Present_In_Mnip_System(std::int32_t system_id, int player) {
  const TSystem* system = Mnip_Live_System(system_id);
  if (!system) return false;
  TSystem::TPlayer_Flags present{};
  system->Get_Present_Owners(present, false);
  // The flags count from 0 and the players from 1. The range tests come before the index, so an
  // out-of-range player is answered with false and never reads the array.
  return player >= 1 && player <= System_Player_Count && present[std::size_t(player - 1)];
}

// Message m to every player present in the system the report names (and,
// with skip_owner, not the owner); only live records with a performer
// report.
void Report_Mnip_To_Present(const TRec& r, int message, const TMnip_Report_Place& place,
                            const TMnip_Placeholders& values, bool skip_owner = false) {
  if (!Mnip_Live_With_Performer(r) || !Main_Strings) return;
  // The text is the same for all readers and is filled once. Presence is asked here, after the
  // changes the caller has already made.
  const std::string text = Fill_Mnip_Values(Main_Strings->Get_Log_Message_Text(message), values);
  for (int p = 1; p <= Mnip_Player_Count(); ++p)
    if (Is_Present_In_Mnip_System(place.System, p) && !(skip_owner && p == r.Owner))
      File_Mnip_Report(r, p, place, message, text);
}

// What the players lost in a system that was destroyed.
struct TMnip_Losses {
  // Indexed by player number, so slot 0, the number of no owner, stays unused.
  std::array<std::int32_t, System_Player_Count + 1> Colonies{}, Objects{};
  std::array<double, System_Player_Count + 1> Population{};

  void Count_Colony(const TRec& r, const TMnip_Object_View& planet) {
    // A planet without a colony is no loss to anyone, and a replay has no population to read.
    if (Replays_Mnip(r) || !planet.Live || !planet.Live->Get_Planet_Owner()) return;
    const std::uint16_t owner = planet.Owner;
    if (owner < 1 || owner > System_Player_Count) return;
    ++Colonies[owner];
    Population[owner] += planet.Live->Get_Planet_Owner()->Get_Population();
  }
  void Count_Object(const TMnip_Object_View& object) {
    // Ownerless objects are left out; an owner beyond the array is too.
    if (object.Owner >= 1 && object.Owner <= System_Player_Count) ++Objects[object.Owner];
  }
};

// Message m to every player who lost colonies or objects, with the log words
// of the two kinds of loss.
void Report_Mnip_Losses(const TRec& r, const TMnip_Losses& losses, int message, int colony_word,
                        int object_word, const TMnip_Report_Place& place) {
  if (!Mnip_Live_With_Performer(r) || !Main_Strings) return;
  TMnip_Placeholders values = Mnip_Common_Values(r, place.Location, place.System);
  // Drops the sector entry, which Mnip_Common_Values puts first, and keeps the system and the
  // owner's name.
  values.erase(values.begin());
  for (int p = 1; p <= Mnip_Player_Count(); ++p) {
    const auto i = static_cast<std::size_t>(p);
    // Readers are chosen by what they lost and not by presence, because their objects in the
    // system have been deleted by now and a presence test could miss them.
    if (losses.Colonies[i] == 0 && losses.Objects[i] == 0) continue;
    std::string text = Main_Strings->Get_Log_Message_Text(message);
    // A copy for each player, so one player's counts don't carry over into the next report.
    TMnip_Placeholders own = values;
    if (losses.Colonies[i] > 0) {
      // The sentence is added before the values are filled in, so that its own placeholders for
      // the number of colonies and the population are replaced too. The objects' sentence below
      // works the same way.
      text += " " + Mnip_Log_Word(colony_word);
      own.push_back({P_Colonies, Int_To_Text(losses.Colonies[i])});
      own.push_back({P_Colony_Population, Population_To_Text(losses.Population[i])});
    }
    if (losses.Objects[i] > 0) {
      text += " " + Mnip_Log_Word(object_word);
      own.push_back({P_Objects, Int_To_Text(losses.Objects[i])});
      own.push_back(
          {P_Object_Word, Mnip_Log_Word(losses.Objects[i] < 2 ? Single_Word : Plural_Word)});
    }
    File_Mnip_Report(r, p, place, message, Fill_Mnip_Values(text, own));
  }
}

// The performer is required when the record is live and has one.
bool Mnip_Performer_Missing(const TRec& r) {
  TMnip_Object_View performer;
  return Mnip_Live_With_Performer(r) && !Find_Mnip_Object(r, r.Object_Id, performer);
}

// ---- Kinds 1 and 2: warp points ----

std::uint16_t Choose_Warp_Point_Type() {
  TStellar_Object_Type_Pools pools;
  Sort_Stellar_Object_Types_Into_Pools(pools);
  const std::vector<std::uint16_t>& pool = pools.Types[Stellar_Kind::Warp_Point];
  // The first type in the pool with warp point details and without Flag_1 is taken, with no random
  // draw; the pool is drawn from only when there is none. The loop starts at 1 because entry 0 of
  // a pool isn't used.
  for (std::size_t n = 1; n < pool.size(); ++n) {
    const TStellar_Object_Type* type = Get_Stellar_Object_Type(pool[n]);
    if (type && type->Warp_Point_Details && !type->Warp_Point_Details->Flag_1) return pool[n];
  }
  return Mnip_Random_Pool_Type(Stellar_Kind::Warp_Point);
}

// One object is only one direction of a link: it stores the system and sector it leads to. A full
// link takes two calls with the ends swapped.
std::int32_t Make_Warp_Point(const TRec& r, std::uint16_t type, std::int32_t system,
                             std::int32_t location, std::int32_t to_system,
                             std::int32_t to_location) {
  TWarp_Point point;
  point.Set_Warp_Point_Values(type, to_system, to_location);
  return Add_Mnip_Object(r, point, system, location);
}

std::int32_t End_Open_Warp_Point(TRec& r) {
  if (Mnip_Performer_Missing(r)) return 0;
  const std::int32_t near = r.System_Id, far = r.Second_System_Id;
  if (!Has_Mnip_System(r, near) || !Has_Mnip_System(r, far)) return 0;
  std::int32_t far_location = r.Second_Location;
  std::uint16_t type = 0;
  // A type given in the record comes with its far sector already set in Second_Location. Otherwise
  // both are settled now, the sector before the type.
  if (r.Value_2 >= 1) {
    type = static_cast<std::uint16_t>(r.Value_2);
  } else {
    const TSystem* near_system = Mnip_Live_System(near);
    far_location = Choose_Warp_Point_Location(far, near, false, {},
                                              near_system ? near_system->Inner_Warp_Distance : 0,
                                              near_system ? near_system->Outer_Warp_Distance : 0);
    type = Choose_Warp_Point_Type();
  }
  // Without a warp-point type nothing is made, charged or reported.
  if (type == 0) return 0;
  // Each end stores the other's sector, so both sectors must be settled before either end is made.
  // The near end's id is the answer.
  const std::int32_t made = Make_Warp_Point(r, type, near, r.Location, far, far_location);
  Make_Warp_Point(r, type, far, far_location, near, r.Location);
  Pay_Mnip_Cost(r, 189);
  Update_Mnip_System(r, near);
  Update_Mnip_System(r, far);
  const TMnip_Placeholders values = Mnip_Common_Values(r, r.Location, near);
  Report_Mnip_To_Present(r, 77, {near, r.Location, 81}, values);
  // The owner is left out of the far report so that an owner present in both systems isn't told
  // twice.
  Report_Mnip_To_Present(r, 78, {far, far_location, 81}, values, true);
  return made;
}

std::int32_t End_Close_Warp_Point(TRec& r) {
  TMnip_Object_View target;
  if (!Find_Mnip_Object(r, r.Target_Id, target)) return 0;
  std::int32_t partner = 0, partner_location = 0;
  if (const TSystem* second = Is_Live_Mnip(r) ? Mnip_Live_System(r.Second_System_Id) : nullptr) {
    // The partner is the point in the second system that leads back here and stands in the sector
    // the target leads to. It is looked up before the target is deleted because the target's own
    // destination is needed for that. A replay doesn't look for a partner and removes only the
    // target's copy.
    partner =
        second->Get_Warp_Link_Object_At(r.System_Id, target.Live->Get_Warp_Destination_Sector());
    // The partner's sector is read while it still exists, since the far report names it after the
    // deletion.
    TMnip_Object_View found;
    if (partner > 0 && Find_Mnip_Object(r, partner, found)) partner_location = found.Location;
  }
  Delete_Mnip_Object(r, target.Id);
  Update_Mnip_System(r, r.System_Id);
  if (partner > 0) {
    Delete_Mnip_Object(r, partner);
    Update_Mnip_System(r, r.Second_System_Id);
  }
  Pay_Mnip_Cost(r, 188);
  TMnip_Placeholders values = Mnip_Common_Values(r, r.Location, r.System_Id);
  // These messages have their own placeholders for the two sectors, so the common sector entry at
  // the front is exchanged for the matching one.
  values.front() = {P_Closed_Sector, TGame_Settings::Get_Sector_Text(r.Location)};
  Report_Mnip_To_Present(r, 91, {r.System_Id, r.Location, 80}, values);
  if (partner > 0) {
    TMnip_Placeholders far = Mnip_Common_Values(r, partner_location, r.Second_System_Id);
    far.front() = {P_Partner_Sector, TGame_Settings::Get_Sector_Text(partner_location)};
    Report_Mnip_To_Present(r, 92, {r.Second_System_Id, partner_location, 80}, far, true);
  }
  return 0;
}

// ---- Kinds 3, 4 and 7: storms and stars ----

// The storm's one damage ability, drawn among those the settings give a
// value of at least 1; each is tried once.
void Give_Storm_Damage(TStorm& storm) {
  if (!Game_Settings) return;
  // The values, the ability types and the section texts from 12 on share one index. With settings
  // 20, 0 and 5 the untried list is 0 and 2; a draw of 2 picks index 2, which gives ability 144,
  // text 14 and the value 5.
  const std::array<std::int32_t, 3> values{Game_Settings->Manipulation_Value_1,
                                           Game_Settings->Manipulation_Value_2,
                                           Game_Settings->Manipulation_Value_3};
  constexpr std::array<std::uint16_t, 3> Types{150, 47, 144};
  std::vector<int> untried;
  for (int n = 0; n < 3; ++n)
    if (values[std::size_t(n)] >= 1) untried.push_back(n);
  // A choice whose ability can't be made is struck from the list and another is drawn, so the loop
  // ends after at most three draws, possibly with no ability given.
  while (!untried.empty()) {
    const auto pick =
        static_cast<std::size_t>(Random_Integer(1, static_cast<std::int32_t>(untried.size())) - 1);
    const auto n = static_cast<std::size_t>(untried[pick]);
    if (TAbility_Record record;
        Make_Mnip_Ability(Types[n], Mnip_Section_Text(12 + int(n)), 3, values[n], record)) {
      storm.Get_Inherent_Abilities().Add_Ability(record);
      return;
    }
    untried.erase(untried.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

std::int32_t Make_Mnip_Storm(const TRec& r, std::uint16_t type, std::int32_t location,
                             bool damage) {
  // The storms of a new nebula are made without a damage ability of their own; the nebula's end
  // gives the system one instead.
  TStorm storm;
  storm.Set_Storm_Type(type);
  if (damage) Give_Storm_Damage(storm);
  return Add_Mnip_Object(r, storm, r.System_Id, location);
}

std::int32_t End_Create_Storm(TRec& r) {
  if (Mnip_Performer_Missing(r)) return 0;
  // A type in the record counts only for a replay or a record without a performer. A live
  // performer's storm is drawn from the pool whatever Value_1 holds.
  const bool given = (r.No_Performer || r.Replay) && r.Value_1 > 0;
  const std::uint16_t type =
      given ? static_cast<std::uint16_t>(r.Value_1) : Mnip_Random_Pool_Type(Stellar_Kind::Storm);
  // Without a storm type nothing is made, charged or reported.
  if (type == 0) return 0;
  const std::int32_t made = Make_Mnip_Storm(r, type, r.Location, true);
  Report_Mnip_To_Present(r, 102, {r.System_Id, r.Location, 76},
                         Mnip_Common_Values(r, r.Location, r.System_Id));
  Pay_Mnip_Cost(r, 169);
  Update_Mnip_System(r, r.System_Id);
  return made;
}

std::int32_t End_Destroy_Storm(TRec& r) {
  TMnip_Object_View storm;
  // Only the storm has to exist still. If the performer is gone the storm is removed all the same
  // and nothing is charged.
  if (!Find_Mnip_Object(r, r.Target_Id, storm)) return 0;
  Pay_Mnip_Cost(r, 170);
  Delete_Mnip_Object(r, storm.Id);
  Report_Mnip_To_Present(r, 110, {r.System_Id, r.Location, 77},
                         Mnip_Common_Values(r, r.Location, r.System_Id));
  Update_Mnip_System(r, r.System_Id);
  return 0;
}

std::int32_t End_Create_Star(TRec& r, std::int32_t n) {
  if (Mnip_Performer_Missing(r)) return 0;
  // Writes the type into the record's Value_1, drawing it only if that hasn't been done yet, so
  // the star made is the one whose colour an earlier call returned. It finds the record by n, so
  // the record must be in the list.
  Choose_Star_Type(n);
  // Without a star type nothing is made, charged or reported.
  if (r.Value_1 == 0) return 0;
  TStar star;
  star.Set_Star_Values(static_cast<std::uint16_t>(r.Value_1),
                       Mnip_System_Name(r, r.System_Id) + " " + Mnip_Section_Text(P_Star_Suffix));
  const std::int32_t made = Add_Mnip_Object(r, star, r.System_Id, r.Location);
  Pay_Mnip_Cost(r, 158);
  Report_Mnip_To_Present(r, 137, {r.System_Id, r.Location, 78},
                         Mnip_Common_Values(r, r.Location, r.System_Id));
  return made;
}

// ---- Kinds 5, 6 and 13: planets ----

std::string Mnip_Planet_Name(const TRec& r, std::int32_t system_id) {
  // Only a live system can supply the next numeral; a replay passes 0.
  const TSystem* system = Is_Live_Mnip(r) ? Mnip_Live_System(system_id) : nullptr;
  return Mnip_System_Name(r, system_id) + " " +
         Name_Numeral_Text(system ? system->Get_Next_Planet_Numeral() : 0);
}

std::int32_t Make_Mnip_Planet(const TRec& r, std::uint16_t type, const std::string& name,
                              const std::array<std::int32_t, 3>& resources, float conditions) {
  const TStellar_Object_Type* planet_type = Get_Stellar_Object_Type(type);
  const TSystem* system = Mnip_Live_System(r.System_Id);
  // The planet's three formula values depend on the number of stars and on the sector. A missing
  // system counts as having no stars, and a missing type makes all three 0.
  const std::int32_t stars = system ? system->Count_Stars() : 0;
  TPlanet planet;
  planet.Set_Planet_Values(
      type, name, resources[0], resources[1], resources[2], conditions,
      planet_type ? planet_type->Evaluate_Planet_Formula_1(stars, r.Location) : 0,
      planet_type ? planet_type->Evaluate_Planet_Formula_2(stars, r.Location) : 0,
      planet_type ? planet_type->Evaluate_Planet_Formula_3(stars, r.Location) : 0);
  return Add_Mnip_Object(r, planet, r.System_Id, r.Location);
}

std::array<std::int32_t, 3> Mnip_Resources_Of(const TRec& r, const TMnip_Object_View& object) {
  // Replay copies carry no resources, so objects made from them start with zeros.
  if (Replays_Mnip(r) || !object.Live) return {};
  return {object.Live->Get_Resource_Value(1), object.Live->Get_Resource_Value(2),
          object.Live->Get_Resource_Value(3)};
}

// The highest amount of the ability the live object has for the owner.
std::int32_t Mnip_Object_Highest(const TMnip_Object_View& object, std::uint16_t owner,
                                 std::uint16_t ability, int amount) {
  if (!System_List || !object.Live) return 0;
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  // The ability object is shared, so the source is set right before the question and nothing may
  // be asked in between.
  galaxy.Set_Source(owner, object.System, object.Location, Ability_Owner::Space_Object,
                    object.Live);
  return galaxy.Highest_Integer(owner, ability, amount, 0);
}

std::int32_t Mnip_Performer_Highest(const TRec& r, std::uint16_t ability, int amount) {
  TMnip_Object_View performer;
  if (!Find_Mnip_Object(r, r.Object_Id, performer)) return 0;
  return Mnip_Object_Highest(performer, r.Owner, ability, amount);
}

std::int32_t Form_Mnip_Planet(TRec& r) {
  TMnip_Object_View field;
  const bool has_field = Find_Mnip_Object(r, r.Target_Id, field);
  const bool given = r.Replay || r.No_Performer;
  std::int32_t size_class = r.Value_2;
  if (!given) {
    const std::int32_t field_class = has_field && field.Live ? field.Live->Get_Physical_Size() : 0;
    // The weaker of the two decides: a performer of strength 5 on a field of size class 3 makes a
    // planet of class 3. Without a live field the class is 0.
    size_class = std::min(Mnip_Performer_Highest(r, 92, 1), field_class);
  }
  std::uint16_t type = given && r.Value_1 > 0 ? static_cast<std::uint16_t>(r.Value_1) : 0;
  // A type given in the record wins. Otherwise one is drawn among the types of the size class, and
  // 0 remains when that class has none.
  if (type == 0)
    type = static_cast<std::uint16_t>(Mnip_Random_Of(List_Planet_Types_Of_Size(size_class)));
  const std::array<std::int32_t, 3> resources =
      has_field ? Mnip_Resources_Of(r, field) : std::array<std::int32_t, 3>{};
  // Gives 0.5 to 1.5 in steps of 0.1; a draw of 7 gives 1.2. The draw is made even when no type
  // was found, so the generator moves on by the same step.
  const float conditions = static_cast<float>(Random_Integer(0, 10)) / 10.0f + 0.5f;
  const std::string name = Mnip_Planet_Name(r, r.System_Id);
  return type == 0 ? 0 : Make_Mnip_Planet(r, type, name, resources, conditions);
}

std::int32_t End_Form_Planet(TRec& r, std::int32_t n) {
  // The planet is made while the field still exists, because its size and resources come from it.
  // If the planet was made by an earlier call, this only answers its id.
  const std::int32_t made = Create_Planet_From_Asteroids(n);
  TMnip_Object_View field;
  if (!Find_Mnip_Object(r, r.Target_Id, field) && Mnip_Live_With_Performer(r)) return made;
  // The field is removed only for a live performer; otherwise it stays beside the new planet.
  if (Mnip_Live_With_Performer(r)) {
    Delete_Mnip_Object(r, field.Id);
    Pay_Mnip_Cost(r, 92);
  }
  Update_Mnip_System(r, r.System_Id);
  Report_Mnip_To_Present(r, 118, {r.System_Id, r.Location, 74},
                         Mnip_Common_Values(r, r.Location, r.System_Id));
  return made;
}

std::uint8_t Mnip_Planet_Size_Class(const TSpace_Object* planet) {
  const TPlanet_Size* size = planet ? Get_Planet_Size(planet->Get_Planet_Size()) : nullptr;
  return size ? size->Size_Class : 0;
}

// Makes the asteroid field but leaves the planet in place; removing it is the task of
// End_Shatter_Planet.
std::int32_t Shatter_Mnip_Planet(TRec& r) {
  TMnip_Object_View planet;
  if (!Find_Mnip_Object(r, r.Target_Id, planet)) return 0;
  TStellar_Object_Type_Pools pools;
  Sort_Stellar_Object_Types_Into_Pools(pools);
  const std::uint8_t size_class = Mnip_Planet_Size_Class(planet.Live);
  std::vector<std::uint16_t> types;
  const std::vector<std::uint16_t>& pool = pools.Types[Stellar_Kind::Asteroid_Field];
  for (std::size_t n = 1; n < pool.size(); ++n) {
    const TStellar_Object_Type* type = Get_Stellar_Object_Type(pool[n]);
    // The field must have exactly the planet's size class. If no type has it, no field is made.
    if (type && type->Get_Size_Class() == size_class) types.push_back(pool[n]);
  }
  const std::uint16_t type = Mnip_Random_Of(types);
  if (type == 0) return 0;
  const std::array<std::int32_t, 3> resources = Mnip_Resources_Of(r, planet);
  TAsteroids field;
  // The field inherits the planet's name and its three resource values.
  field.Set_Asteroid_Values(type, planet.Live ? planet.Live->Get_Name() : std::string(),
                            resources[0], resources[1], resources[2]);
  return Add_Mnip_Object(r, field, r.System_Id, r.Location);
}

std::int32_t End_Shatter_Planet(TRec& r, std::int32_t n) {
  // Has to run before the planet is deleted, as the field takes its name, size class and resources
  // from it. It does nothing when the field was made already.
  Create_Asteroids_From_Planet(n);
  TMnip_Object_View planet;
  if (!Find_Mnip_Object(r, r.Target_Id, planet)) return 0;
  std::string name;
  std::uint16_t colony_owner = 0;
  double population = 0;
  // The name, the colony's owner and the population are read now because the reports are written
  // after the planet has been deleted.
  if (Is_Live_Mnip(r) && planet.Live) {
    name = planet.Live->Get_Name();
    if (const TPlanet_Owner* colony = planet.Live->Get_Planet_Owner()) {
      colony_owner = planet.Owner;
      population = colony->Get_Population();
    }
  }
  Delete_Mnip_Object(r, planet.Id);
  Update_Mnip_System(r, r.System_Id);
  if (Mnip_Live_With_Performer(r) && Main_Strings) {
    TMnip_Placeholders values{{P_Planet, name}};
    for (const auto& value : Mnip_Common_Values(r, r.Location, r.System_Id))
      values.push_back(value);
    const TMnip_Report_Place place{r.System_Id, r.Location, 75};
    for (int p = 1; p <= Mnip_Player_Count(); ++p) {
      if (!Is_Present_In_Mnip_System(r.System_Id, p)) continue;
      std::string text = Main_Strings->Get_Log_Message_Text(127);
      TMnip_Placeholders own = values;
      // Only the colony's owner gets the extra sentence with the population. Without a colony the
      // owner is 0, which matches no player since the loop starts at 1.
      if (p == colony_owner) {
        text += " " + Mnip_Log_Word(64);
        own.push_back({P_Population, Int_To_Text(static_cast<std::int32_t>(population))});
      }
      File_Mnip_Report(r, p, place, 127, Fill_Mnip_Values(text, own));
    }
  }
  Pay_Mnip_Cost(r, 93);
  return 0;
}

// The planet type of a built planet: of exactly that size, the last that
// suits the owner's race, else one at random.
std::uint16_t Built_Planet_Type(const TRec& r, std::int32_t size) {
  std::vector<std::uint16_t> types;
  for (int n = 1; n <= Stellar_Object_Type_Count; ++n) {
    const TStellar_Object_Type* type = Get_Stellar_Object_Type(n);
    if (type && type->Planet_Details && type->Planet_Details->Planet_Size == size)
      types.push_back(static_cast<std::uint16_t>(n));
  }
  const TEmpire* owner = Empire_List ? Empire_List->Get_Empire(r.Owner) : nullptr;
  const TRace* race = owner ? owner->Get_Race() : nullptr;
  std::uint16_t suited = 0;
  for (std::uint16_t n : types) {
    // The list holds only numbers whose type and planet details were found above, so both can be
    // read here without another test.
    const TStellar_Object_Type_Planet_Details& details =
        *Get_Stellar_Object_Type(n)->Planet_Details;
    if (race && details.Atmosphere == race->Atmosphere &&
        details.Physical_Type == race->Physical_Type)
      suited = n;
  }
  // A random number is used only if no type suits the race. With no type of that size the answer
  // is 0 and no planet is made.
  return suited != 0 ? suited : Mnip_Random_Of(types);
}

double Mnip_Sector_Angle(std::int32_t from, std::int32_t to) {
  const double dx = TGame_Settings::Get_Location_X(to) - TGame_Settings::Get_Location_X(from);
  const double dy = TGame_Settings::Get_Location_Y(to) - TGame_Settings::Get_Location_Y(from);
  return std::atan2(dy, dx);
}

// The free sector beyond the range from the location whose direction from
// it is nearest the warp point's own direction (a random one when the warp
// point stands on the location).
std::int32_t Find_Displaced_Warp_Point_Location(const TRec& r, std::int32_t range,
                                                std::int32_t location,
                                                const TMnip_Object_View& warp_point) {
  const double reference = warp_point.Location == location
                               ? 2 * std::numbers::pi / Random_Integer(1, 360)
                               : Mnip_Sector_Angle(location, warp_point.Location);
  // The warp point keeps its own sector when no free one is found beyond the range. The starting
  // best lies above any possible difference, so the first acceptable sector always replaces it.
  std::int32_t answer = warp_point.Location;
  double best = 1e8;
  if (!Game_Settings) return answer;
  for (std::int32_t x = Game_Settings->Grid_Min_X; x <= Game_Settings->Grid_Max_X; ++x)
    for (std::int32_t y = Game_Settings->Grid_Min_Y; y <= Game_Settings->Grid_Max_Y; ++y) {
      const std::int32_t sector = TGame_Settings::Make_Location(x, y);
      // A sector exactly at the range is still too near: with range 2 the point must move at least
      // 3 sectors away.
      if (!Game_Settings->Is_Location_In_System_Area(sector) ||
          TGame_Settings::Get_Location_Distance(sector, location) <= range)
        continue;
      const double difference = std::fabs(Mnip_Sector_Angle(location, sector) - reference);
      // Ties keep the sector met first, with x in the outer loop and y in the inner one.
      if (difference < best && Is_Mnip_Sector_Free(r, r.System_Id, sector)) {
        best = difference;
        answer = sector;
      }
    }
  return answer;
}

void Displace_Warp_Point(const TRec& r, std::int32_t range, const TMnip_Object_View& warp_point) {
  // Needs a live object and a live galaxy, so it is called only for live records.
  TSpace_Object& point = *warp_point.Live;
  const std::int32_t to_system = point.Get_Warp_Destination_System();
  const std::int32_t to_location = point.Get_Warp_Destination_Sector();
  TSpace_Object* partner = nullptr;
  if (const TSystem* far = Mnip_Live_System(to_system))
    if (const std::int32_t id = far->Get_Warp_Link_Object_At(point.System, point.Sector); id > 0)
      partner = Space_Object_List->Get_Object_By_ID(id);
  // A point that stands elsewhere than in the sector this one leads to isn't its other end and
  // keeps its own destination.
  if (partner && partner->Sector != to_location) partner = nullptr;
  const std::int32_t moved = Find_Displaced_Warp_Point_Location(r, range, r.Location, warp_point);
  point.Set_Location(point.System, moved, false);
  // Without this the far end would go on leading to the old sector. Only the far system is updated
  // here; the point's own system follows at the end of End_Create_Planet.
  if (partner) partner->Set_Warp_Destination(point.System, moved);
  Update_Mnip_System(r, to_system);
}

// The owner's objects standing in the new planet's own sector pay for it,
// in system order: every one that builds planets itself, and, until every
// requirement is met, each whose design holds the family of the first
// requirement still short.
void Consume_Planet_Materials(const TRec& r, const TLongintList& families,
                              const TLongintList& required, std::int32_t planet_id,
                              std::int32_t target_id) {
  // The space gathered so far for each family, in the order of the families list.
  std::vector<std::int32_t> collected(static_cast<std::size_t>(families.Count()), 0);
  // Answers the number of the first family still short, or 0 when all are met or none is required.
  const auto short_of = [&]() {
    for (std::int32_t n = 1; n <= families.Count(); ++n)
      if (collected[std::size_t(n - 1)] < required.Get_Item(n)) return n;
    return 0;
  };
  for (const TMnip_Object_View& object : Mnip_System_Objects(r, r.System_Id)) {
    // The new planet and the star are exempt, and so are bases, other empires' objects and
    // anything outside the planet's sector.
    if (object.Id == planet_id || object.Id == target_id || object.Owner != r.Owner ||
        object.Location != r.Location || !object.Live || object.Live->Is_Base())
      continue;
    // An object with ability 43 is used up whether or not the requirements are met, and its parts
    // count towards none of them. This can include the performer itself.
    if (Mnip_Object_Highest(object, object.Owner, 43, 1) >= 1) {
      Delete_Mnip_Object(r, object.Id);
      continue;
    }
    const std::int32_t n = short_of();
    if (n == 0) continue;
    const TVehicle_Design* design = object.Live->Get_Vehicle_Design();
    std::int32_t space = 0, count = 0;
    if (design) design->Count_Components_Of_Family(families.Get_Item(n), space, count);
    // Only the first short family matters at this point. With 100 of one family and 50 of a second
    // required, two objects with 60 of the first are used up before the second is looked at; an
    // object with only the second that came earlier was passed over and isn't visited again.
    if (count == 0) continue;
    collected[std::size_t(n - 1)] += space;
    Delete_Mnip_Object(r, object.Id);
  }
}

std::int32_t End_Create_Planet(TRec& r) {
  TMnip_Object_View star;
  if (!Find_Mnip_Object(r, r.Target_Id, star)) return 0;
  TLongintList families, required;
  std::int32_t range = 0;
  TMnip_Object_View performer;
  // The requirements and the range come from the performer, so they must be read before
  // Consume_Planet_Materials can delete it. Without a live performer the lists stay empty and the
  // range is 0.
  if (Find_Mnip_Object(r, r.Object_Id, performer) && performer.Live && System_List) {
    TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
    galaxy.Set_Source(r.Owner, performer.System, performer.Location, Ability_Owner::Space_Object,
                      performer.Live);
    galaxy.Get_Ability_44_Values(r.Owner, families, 0, required);
    range = galaxy.Highest_Integer(r.Owner, 235, 1, 0);
  }
  const std::uint16_t type = Built_Planet_Type(r, r.Value_1);
  const std::int32_t start = Game_Options ? Game_Options->Get_Starting_Resources() : 0;
  const std::string name = Mnip_Planet_Name(r, r.System_Id);
  const std::int32_t planet =
      type == 0 ? 0 : Make_Mnip_Planet(r, type, name, {start, start, start}, 1.5f);
  if (Mnip_Live_With_Performer(r)) {
    // Warp points at or within the range are pushed out. With range 0 that still moves one
    // standing in the planet's own sector, as its distance is 0.
    for (const TMnip_Object_View& object : Mnip_System_Objects(r, r.System_Id))
      if (object.Kind == K::Warp_Point && object.Id != planet &&
          TGame_Settings::Get_Location_Distance(object.Location, r.Location) <= range)
        Displace_Warp_Point(r, range, object);
    Consume_Planet_Materials(r, families, required, planet, r.Target_Id);
  }
  Update_Mnip_System(r, r.System_Id);
  TMnip_Placeholders values{{P_Planet_Size, ""}};
  if (const TPlanet_Size* size = Get_Planet_Size(r.Value_1)) values.front().second = size->Name;
  for (const auto& value : Mnip_Common_Values(r, r.Location, r.System_Id)) values.push_back(value);
  TMnip_Report_Place place{r.System_Id, r.Location, 71};
  TMnip_Object_View made;
  // The pictures come from the planet just made; if none was made the report is filed without
  // them.
  if (planet > 0 && Find_Mnip_Object(r, planet, made) && made.Live) {
    place.Picture_Kind = Planet_Picture_Kind;
    place.Picture = made.Live->Get_Picture_File(Picture_Form);
    place.Second_Picture = made.Live->Get_Portrait_File(Picture_Form);
  }
  Report_Mnip_To_Present(r, 192, place, values);
  return planet;
}

// ---- Kinds 8 to 12: whole systems ----

std::uint16_t Mnip_Debris_Ability_Type() {
  if (!Game_Settings || Game_Settings->Manipulation_Text.empty()) return 0;
  std::uint16_t found = 0;
  // The setting names the ability type as text, compared without regard to case. If several types
  // share the name, the last one is used, and 0 means none.
  for (int n = 1; n <= Get_Stellar_Ability_Type_Count(); ++n)
    if (Same_Mnip_Words(Get_Stellar_Ability_Type(n)->Name, Game_Settings->Manipulation_Text))
      found = static_cast<std::uint16_t>(n);
  return found;
}

// The asteroid field a destroyed star's planet leaves.
void Leave_Mnip_Debris(const TRec& r, const TMnip_Object_View& planet, std::uint16_t ability_type) {
  const std::uint16_t type = Mnip_Random_Pool_Type(Stellar_Kind::Asteroid_Field);
  // No field type means no debris, but the caller deletes the planet all the same.
  if (type == 0) return;
  const std::array<std::int32_t, 3> resources = Mnip_Resources_Of(r, planet);
  TAsteroids field;
  if (const TStellar_Object_Ability_Type* abilities =
          ability_type ? Get_Stellar_Ability_Type(ability_type) : nullptr) {
    std::vector<std::int32_t> drawn;
    // The draw gives numbers within this ability type's own list, and each drawn ability is copied
    // to the field. With ability type 0 the field gets none.
    Draw_Stellar_Abilities(ability_type, drawn);
    for (std::int32_t n : drawn)
      field.Get_Inherent_Abilities().Add_Ability(abilities->Abilities.Get_Ability(n));
  }
  field.Set_Asteroid_Values(type, planet.Live ? planet.Live->Get_Name() : std::string(),
                            resources[0], resources[1], resources[2]);
  Add_Mnip_Object(r, field, planet.System, planet.Location);
}

std::int32_t End_Destroy_Star(TRec& r) {
  TMnip_Object_View star;
  if (!Find_Mnip_Object(r, r.Target_Id, star)) return 0;
  TMnip_Losses losses;
  // The ability types are loaded for this end alone when they aren't in memory yet. The flag
  // remembers that, so types loaded by someone else aren't freed below.
  const bool load = Get_Stellar_Ability_Type_Count() == 0;
  if (load) Load_Stellar_Ability_Types();
  const std::uint16_t debris = Mnip_Debris_Ability_Type();
  for (const TMnip_Object_View& object : Mnip_System_Objects(r, star.System)) {
    if (object.Kind == K::Planet) {
      // The colony is counted and the debris made before the planet is deleted, since both read
      // the planet.
      losses.Count_Colony(r, object);
      Leave_Mnip_Debris(r, object, debris);
      Delete_Mnip_Object(r, object.Id);
    } else if (object.Kind != K::Warp_Point) {
      losses.Count_Object(object);
      Delete_Mnip_Object(r, object.Id);
    }
  }
  if (load) Free_Stellar_Ability_Types();
  Set_Mnip_Normal_Look(r, star.System);
  Clear_Mnip_System_Abilities(r, star.System);
  Delete_Mnip_Object(r, star.Id);
  Update_Mnip_System(r, star.System);
  Report_Mnip_Losses(r, losses, 149, 65, 66, {star.System, star.Location, 79});
  return 0;
}

// The nebula's picture and value by its storm type's name.
void Set_Nebula_Look(const TRec& r, std::uint16_t storm_type) {
  const TStellar_Object_Type* type = storm_type ? Get_Stellar_Object_Type(storm_type) : nullptr;
  // The texts come in threes from 42 on: storm name, picture, value. A type named by text 48 gives
  // picture 49 and value 50. Without a match the first group's picture 43 and value 44 are used.
  int picture = 43;
  for (int entry = 42; type && entry <= 57; entry += 3)
    if (Same_Mnip_Words(type->Name, Mnip_Global_Word(entry))) {
      picture = entry + 1;
      break;
    }
  Set_Mnip_Look(r, r.System_Id, Mnip_Global_Word(40), 2, Text_To_Int(Mnip_Global_Word(picture + 1)),
                Mnip_Global_Word(picture));
}

// The total of storms aimed at, including those that take the place of planets.
constexpr std::int32_t Nebula_Storms = 20;
constexpr int Nebula_Location_Draws = 1000;

std::int32_t End_Create_Nebula(TRec& r) {
  TMnip_Object_View star;
  if (!Find_Mnip_Object(r, r.Target_Id, star)) return 0;
  // Drawn once, so all the nebula's storms are of one type, which also decides the system's look.
  const std::uint16_t storm_type = Mnip_Random_Pool_Type(Stellar_Kind::Storm);
  TMnip_Losses losses;
  std::int32_t storms = 0;
  for (const TMnip_Object_View& object : Mnip_System_Objects(r, r.System_Id)) {
    if (object.Kind == K::Warp_Point) continue;
    if (object.Kind != K::Planet) {
      losses.Count_Object(object);
    } else {
      losses.Count_Colony(r, object);
      if (storm_type != 0) {
        // The storm takes the planet's sector. It isn't in the list being walked, so this loop
        // doesn't delete it again.
        Make_Mnip_Storm(r, storm_type, object.Location, false);
        ++storms;
      }
    }
    Delete_Mnip_Object(r, object.Id);
  }
  // Tops up to the total: after 6 planets have turned into storms, 14 more are tried, and after 20
  // or more none.
  for (; storms < Nebula_Storms && storm_type != 0 && Game_Settings; ++storms) {
    // Looks for a free sector by random draws, of which the first 999 can place a storm. One that
    // finds no place is given up but still counted, so the outer loop always ends.
    for (int draw = 1; draw <= Nebula_Location_Draws; ++draw) {
      const std::int32_t location = Game_Settings->Get_Random_System_Location();
      if (!Is_Mnip_Sector_Free(r, r.System_Id, location)) continue;
      if (draw < Nebula_Location_Draws) Make_Mnip_Storm(r, storm_type, location, false);
      break;
    }
  }
  Set_Nebula_Look(r, storm_type);
  // The old abilities have to go before the nebula's own is added, or the clearing would remove
  // that too.
  Clear_Mnip_System_Abilities(r, r.System_Id);
  if (Game_Settings && Game_Settings->Manipulation_Value_1 > 0)
    Add_Mnip_System_Ability(r, r.System_Id, 150, Mnip_Global_Word(41),
                            Game_Settings->Manipulation_Value_1);
  Update_Mnip_System(r, r.System_Id);
  Report_Mnip_Losses(r, losses, 158, 67, 68, {r.System_Id, r.Location, 72});
  return 0;
}

std::int32_t End_Clear_Nebula(TRec& r) {
  if (Mnip_Performer_Missing(r)) return 0;
  // Only storms are removed; any other objects in the system stay.
  for (const TMnip_Object_View& object : Mnip_System_Objects(r, r.System_Id))
    if (object.Kind == K::Storm) Delete_Mnip_Object(r, object.Id);
  Set_Mnip_Normal_Look(r, r.System_Id);
  Clear_Mnip_System_Abilities(r, r.System_Id);
  Pay_Mnip_Cost(r, 78);
  Update_Mnip_System(r, r.System_Id);
  Report_Mnip_To_Present(r, 167, {r.System_Id, r.Location, 73},
                         Mnip_Common_Values(r, r.Location, r.System_Id));
  return 0;
}

std::int32_t End_Create_Black_Hole(TRec& r, std::int32_t n) {
  TMnip_Object_View star;
  if (!Find_Mnip_Object(r, r.Target_Id, star)) return 0;
  Keep_Scene_After_Manipulations();
  TMnip_Losses losses;
  for (const TMnip_Object_View& object : Mnip_System_Objects(r, r.System_Id)) {
    // The star is skipped here and deleted after the loop, so it never enters the loss counts.
    // Warp points stay.
    if (object.Kind == K::Warp_Point || object.Id == star.Id) continue;
    if (object.Kind == K::Planet)
      losses.Count_Colony(r, object);
    else
      losses.Count_Object(object);
    Delete_Mnip_Object(r, object.Id);
  }
  Delete_Mnip_Object(r, star.Id);
  // Must come before the look is set: it draws Value_2 if that is still 0, and the picture below
  // depends on it.
  Set_Black_Hole_Vortex(n);
  // The animation slows the vortex for its last seconds only; the system
  // keeps the vortex's own speed, shown or not.
  if (TSystem* system = Is_Live_Mnip(r) ? Mnip_Live_System(r.System_Id) : nullptr)
    system->Set_Kind_3_Real_4(Black_Hole_Inward_Speed);
  // Each of the five variants has a pair of section texts: variant 3 uses 27 for the picture and
  // 28 for the value. A number outside 1 to 5 is moved to the nearest end.
  const int variant = std::clamp(r.Value_2, 1, 5);
  Set_Mnip_Look(r, r.System_Id, Mnip_Global_Word(60), 3,
                Text_To_Int(Mnip_Section_Text(22 + 2 * variant)),
                Mnip_Section_Text(21 + 2 * variant));
  Clear_Mnip_System_Abilities(r, r.System_Id);
  // The setting only switches the three abilities on; their amounts are the fixed numbers below.
  if (Game_Settings && Game_Settings->Manipulation_Value_1 > 0) {
    Add_Mnip_System_Ability(r, r.System_Id, 75, Mnip_Global_Word(61), 2);
    Add_Mnip_System_Ability(r, r.System_Id, 49, Mnip_Global_Word(62), 5000);
    Add_Mnip_System_Ability(r, r.System_Id, 144, Mnip_Global_Word(63), 5000);
  }
  Update_Mnip_System(r, r.System_Id);
  Report_Mnip_Losses(r, losses, 175, 69, 70, {r.System_Id, r.Location, 69});
  return 0;
}

// The sign gives the direction: a new black hole's vortex runs inwards at a positive speed, and
// this one runs outwards.
constexpr float Outward_Vortex_Speed = -12;

std::int32_t End_Remove_Black_Hole(TRec& r) {
  if (Mnip_Performer_Missing(r)) return 0;
  Set_Mnip_Normal_Look(r, r.System_Id);
  Clear_Mnip_System_Abilities(r, r.System_Id);
  // The vortex streams outwards and vanishes, shown or not.
  if (TSystem* system = Is_Live_Mnip(r) ? Mnip_Live_System(r.System_Id) : nullptr;
      system && system->Kind_3_Names)
    system->Set_Kind_3_Real_4(Outward_Vortex_Speed);
  Pay_Mnip_Cost(r, 5);
  Update_Mnip_System(r, r.System_Id);
  Report_Mnip_To_Present(r, 184, {r.System_Id, r.Location, 70},
                         Mnip_Common_Values(r, r.Location, r.System_Id));
  return 0;
}

// The record's number in the list (the step services take numbers).
std::int32_t Mnip_Record_Number(const TRec& r) {
  // Compares addresses, so the caller must pass the listed record itself; a copy gives 0, and the
  // services that take a number then don't find the record.
  for (std::int32_t n = 1; n <= Get_Manipulation_Animation_Count(); ++n)
    if (Get_Manipulation_Animation(n) == &r) return n;
  return 0;
}

}  // namespace

// Answers the id of the object made, or 0 for the kinds that only remove or change things and for
// an end that couldn't be carried out.
std::int32_t Run_Manipulation_End(TManipulation_Animation_Rec& r) {
  if (r.Replay && !Has_Mnip_Replay_Copies()) return 0;
  // Covers all the draws of the chosen end, so it must exist before any of them runs.
  const TMnip_Random_Guard guard(r.Replay);
  const std::int32_t n = Mnip_Record_Number(r);
  switch (r.Kind) {
    case 1:
      return End_Open_Warp_Point(r);
    case 2:
      return End_Close_Warp_Point(r);
    case 3:
      return End_Create_Storm(r);
    case 4:
      return End_Destroy_Storm(r);
    case 5:
      return End_Form_Planet(r, n);
    case 6:
      return End_Shatter_Planet(r, n);
    case 7:
      return End_Create_Star(r, n);
    case 8:
      return End_Destroy_Star(r);
    case 9:
      return End_Create_Nebula(r);
    case 10:
      return End_Clear_Nebula(r);
    case 11:
      return End_Create_Black_Hole(r, n);
    case 12:
      return End_Remove_Black_Hole(r);
    case 13:
      return End_Create_Planet(r);
    default:
      return 0;
  }
}

std::int32_t Create_Planet_From_Asteroids(std::int32_t n) {
  TManipulation_Animation_Rec* r = Get_Manipulation_Animation(n);
  // Runs once for each record: a later call answers the id of the first, which may be 0. A replay
  // without copies leaves the record unmarked, so it can still run later.
  if (!r || r->Created || (r->Replay && !Has_Mnip_Replay_Copies())) return r ? r->Created_Id : 0;
  // A guard of its own, because a call needn't come through Run_Manipulation_End, whose guard
  // wouldn't cover it then.
  const TMnip_Random_Guard guard(r->Replay);
  r->Created = true;
  r->Created_Id = Form_Mnip_Planet(*r);
  return r->Created_Id;
}

std::int32_t Create_Asteroids_From_Planet(std::int32_t n) {
  // Shares the Created mark and id with Create_Planet_From_Asteroids, so a record makes one object
  // at most through either of them.
  TManipulation_Animation_Rec* r = Get_Manipulation_Animation(n);
  if (!r || r->Created || (r->Replay && !Has_Mnip_Replay_Copies())) return r ? r->Created_Id : 0;
  const TMnip_Random_Guard guard(r->Replay);
  r->Created = true;
  r->Created_Id = Shatter_Mnip_Planet(*r);
  return r->Created_Id;
}

std::array<float, 3> Choose_Star_Type(std::int32_t n) {
  TManipulation_Animation_Rec* r = Get_Manipulation_Animation(n);
  if (!r) return {};
  // The type is settled on the first call and kept in Value_1, so later calls give the same colour
  // and the finished star matches it. A type already in the record isn't drawn again.
  if (!r->Star_Type_Chosen) {
    const TMnip_Random_Guard guard(r->Replay);
    r->Star_Type_Chosen = true;
    if (r->Value_1 == 0) r->Value_1 = Mnip_Random_Pool_Type(Stellar_Kind::Star);
  }
  const TStellar_Object_Type* type = Get_Stellar_Object_Type(r->Value_1);
  if (!type || !type->Star_Details) return {};
  static constexpr std::array<std::array<float, 3>, 7> Colours{{{255, 255, 0},
                                                                {255, 0, 0},
                                                                {255, 0, 255},
                                                                {0, 255, 0},
                                                                {0, 0, 255},
                                                                {255, 255, 255},
                                                                {250, 200, 0}}};
  // Codes count from 1, so code 3 picks the third row, 255, 0, 255. Any other code, like a type
  // without star details, gives three zeros.
  const int code = type->Star_Details->Property_2;
  return code >= 1 && code <= 7 ? Colours[std::size_t(code - 1)] : std::array<float, 3>{};
}

void Set_Black_Hole_Vortex(std::int32_t n) {
  TManipulation_Animation_Rec* r = Get_Manipulation_Animation(n);
  // Done once for each record, so the end can call it whether or not it has been called before,
  // without drawing another variant.
  if (!r || r->Vortex_Set) return;
  {
    const TMnip_Random_Guard guard(r->Replay);
    if (r->Value_2 == 0) r->Value_2 = Random_Integer(1, 5);
  }
  // Marked before the system is looked up, so a replay, which has only the variant to settle,
  // counts as done as well.
  r->Vortex_Set = true;
  TSystem* system = Is_Live_Mnip(*r) ? Mnip_Live_System(r->System_Id) : nullptr;
  if (!system) return;
  // Each variant has four texts in a row: variant 1 uses entries 33 to 36 and variant 5 uses 49 to
  // 52.
  const int first = 33 + 4 * (std::clamp(r->Value_2, 1, 5) - 1);
  TStream_String_List names;
  for (int entry = first; entry < first + 4; ++entry) names.push_back(Mnip_Section_Text(entry));
  system->Set_Kind_3_Values(names, 1000, 0, {450, 450, 0.1f, Black_Hole_Inward_Speed},
                            Mnip_Global_Word(69));
}
