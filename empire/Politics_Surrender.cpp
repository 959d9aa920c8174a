// Surrender and the freeing of a planet.

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/Lists_LongIntList.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/Politics.h"
#include "empire/Politics_Log.h"
#include "empire/Politics_Parties.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_TechArea.h"
#include "turn/GameOptions.h"

namespace {

// Carries out two political events: a surrender and the freeing of a planet. Execute_Surrender
// wraps giver and receiver in one side type, so the steps read the same for a single empire and
// for an alliance that spreads gains and losses over its members. Objects move first, and contacts
// and queues are refreshed once the new owners stand; stores, designs, tech and news to others
// follow. Execute_Free_Planet finds or creates an owner and changes just that one planet.
constexpr int Name_Placeholder = 105;
constexpr int Area_Placeholder = 106;
constexpr int Receiver_Placeholder = 107;
constexpr int List_Placeholder = 184;
constexpr int First_Amount_Placeholder = 185;
constexpr int Resource_Types_Handed_Over = 3;
// A new empire can be made from a freed planet while the game has fewer.
constexpr int Most_Empires_For_New = 20;

// One side of a surrender: an empire, or an alliance whose members hold
// what it owns and take what it receives.
class TSurrender_Side {
 public:
  // Several methods go to Alliance whenever Empire is null, without testing it. A side must
  // therefore pass Exists before Stored, Knows, Tech_Level, May_Research or Owner_Of_Object is
  // called on it.
  TSurrender_Side(std::uint8_t kind, std::int32_t id)
      : Party{kind, id},
        Empire(Party_Empire_Object(kind, id)),
        Alliance(Party_Alliance_Object(kind, id)) {}

  TParty Party;
  TEmpire* Empire;
  TAlliance_Obj* Alliance;

  // An alliance without members can neither give nor take anything.
  bool Exists() const { return Empire || (Alliance && Alliance->Get_Member_Count() > 0); }
  std::string Name() const { return Party_Name(Party.Kind, Party.Id); }
  // The empire is the side itself or one of its members.
  bool Includes(int empire) const {
    return Empire ? Empire->Id == empire
                  : Alliance && Alliance->Is_Member(static_cast<std::uint16_t>(empire));
  }
  // Contact is read from the side's own political status, and a side without a status counts as
  // having no contact.
  bool Has_Contact_With(int empire) const {
    const TPolitical_Status* status = Party_Status(Party.Kind, Party.Id);
    return status && status->Has_Contact_With(Party_Empire, empire);
  }
  void Gather_Objects(TLongintList& ids) const {
    if (Empire) Space_Object_List->Get_Player_Object_IDs(Empire->Id, ids);
    if (Alliance) Alliance->Get_Member_Object_Ids(ids);
  }
  // The owner of the n-th object handed to the side (n from 1): the empire,
  // or the members in turn.
  std::uint16_t Owner_Of_Object(int n) const {
    if (Empire) return Empire->Id;
    const int members = Alliance->Get_Member_Count();
    // Member positions count from 1. With 3 members, objects 1, 2, 3 and 4 go to members 1, 2, 3
    // and 1, since (4 - 1) % 3 + 1 is 1.
    return members == 0 ? 0 : Alliance->Get_Member_Id((n - 1) % members + 1);
  }
  // The 64-bit result leaves room for an alliance total that no single 32-bit store could hold;
  // Hand_Over_Stores cuts it down before moving it.
  std::int64_t Stored(int type) const {
    return Empire ? Empire->Stored_Amounts[type] : Alliance->Sum_Member_Resource(type);
  }
  void Take(int type, std::int32_t amount) const {
    if (Empire) Empire->Stored_Amounts[type] -= amount;
    if (Alliance) Alliance->Take_Resource_From_Members(type, amount);
  }
  void Give(int type, std::int32_t amount) const {
    if (Empire) {
      // The sum is made in 64 bits and capped, so 2,000,000,000 stored plus 500,000,000 given ends
      // at 2,147,483,647 instead of overflowing.
      std::int32_t& stored = Empire->Stored_Amounts[type];
      stored = static_cast<std::int32_t>(std::min<std::int64_t>(
          std::int64_t{stored} + amount, std::numeric_limits<std::int32_t>::max()));
    }
    if (Alliance) Alliance->Give_Resource_To_Members(type, amount);
  }
  bool Knows(const TVehicle_Design& design) const {
    if (Empire) return design.Empire_Id == Empire->Id || design.Seen_Turns.at(Empire->Id) > 0;
    return Alliance->Is_Member(design.Empire_Id) ||
           Alliance->Get_Latest_Design_Seen_Turn(design) > 0;
  }
  // Stamps the current game date. The caller does not ask whether the side knew the design
  // already, so known designs are stamped again too.
  void Learn(TVehicle_Design& design) const {
    if (Empire) design.Set_Seen_Turn(Empire->Id, Current_Game_Date);
    if (Alliance) Alliance->Mark_Design_Seen_By_Members(design, Current_Game_Date);
  }
  int Tech_Level(int area) const {
    return Empire ? Empire->Get_Research().Get_Tech_Level(area)
                  : Alliance->Get_Best_Tech_Level(area);
  }
  bool May_Research(int area) const {
    return Empire ? Empire->Get_Research().Is_Area_Allowed(area, Empire->Get_Race())
                  : Alliance->Any_Member_Can_Research(area);
  }
  void Rebuild_Queues() const {
    if (Empire) Empire->Get_Construction_Queues().Update_Queue_List(Empire->Id);
    if (Alliance) Alliance->Rebuild_Member_Construction_Queues();
  }
};

// Name is the giver's name, read once before the first step, so that every log entry of one
// surrender uses the same text.
struct TSurrender {
  TSurrender_Side From, To;
  std::string Name;
};

// Hands every object over and answers the names of the ships and planets.
void Hand_Over_Objects(const TSurrender& s, std::string& ships, std::string& planets) {
  TLongintList ids;
  // The ids are gathered before any owner changes, so the loop walks a fixed list while the
  // objects move.
  s.From.Gather_Objects(ids);
  int handed = 0;
  for (std::int32_t n = 1; n <= ids.Count(); ++n) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n));
    if (!object) continue;
    // Only objects that were found are counted, so a missing id costs no member its turn. With ids
    // 10, 11 and 12, where 11 is gone, and two members, 10 goes to the first and 12 to the second.
    const std::uint16_t owner = s.To.Owner_Of_Object(++handed);
    // Owner 0 comes back from an alliance without members. Stopping here leaves the remaining
    // objects with their present owner.
    if (owner == 0) return;
    // Objects of other kinds change hands as well; they are just not named in the reports.
    std::string* names = object->Get_Kind() == Space_Object_Kind::Planet ? &planets
                         : object->Get_Kind() == Space_Object_Kind::Ship ? &ships
                                                                         : nullptr;
    if (names) *names += (names->empty() ? "" : ", ") + object->Get_Name();
    object->Change_Owner(owner);
    // The orders date from the former owner, so they are dropped. Objects without an order list
    // have nothing to clear.
    if (TOrders_List* orders = object->Get_Orders()) orders->Clear();
    // Comes last, so the values are worked out with the new owner set and the old orders gone.
    object->Recalculate_Values();
  }
}

// Entry 252 lists the ships and 253 the planets. A side that had ships but no planets produces
// only the first entry.
void Report_Objects(const TSurrender& s, const std::string& ships, const std::string& planets) {
  for (auto [message, list] : {std::pair{252, &ships}, std::pair{253, &planets}}) {
    if (list->empty()) continue;
    TLog_Text log(message);
    log.Put_In_Both(Name_Placeholder, s.Name);
    log.Put_In_Text(List_Placeholder, *list);
    log.Add_To(s.To.Party, 0, 0, s.From.Party, 8);
  }
}

// Contacts and construction queues follow the new owners.
void Refresh_After_Hand_Over(const TSurrender& s) {
  // Needs the new owners in place, hence its call after Hand_Over_Objects. A null System_List
  // skips the systems, but the queues below are still rebuilt.
  for (int n = 1; System_List && n <= System_List->Get_Count(); ++n)
    if (TSystem* system = System_List->Get_System(n)) {
      system->Update();
      system->Check_For_Empire_Contact();
    }
  s.From.Rebuild_Queues();
  s.To.Rebuild_Queues();
}

void Hand_Over_Stores(const TSurrender& s) {
  TLog_Text stores(254);
  stores.Put_In_Both(Name_Placeholder, s.Name);
  for (int type = 1; type <= Resource_Types_Handed_Over; ++type) {
    // An alliance total of 3,000,000,000 is cut to 2,147,483,647, and the rest stays with the
    // giver. Taking and giving the same clamped amount keeps both sides in step. A debt moves too:
    // an empire at -500 ends at 0 and the receiver is given -500.
    const auto amount = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(s.From.Stored(type), std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
    s.From.Take(type, amount);
    s.To.Give(type, amount);
    // Types 1, 2 and 3 fill placeholders 185, 186 and 187.
    stores.Put_In_Text(First_Amount_Placeholder + type - 1, Real_To_Abbreviated_Text(amount));
  }
  stores.Add_To(s.To.Party, 0, 0, s.From.Party, 8);
}

void Hand_Over_Designs(const TSurrender& s) {
  for (int n = 1; Vehicle_Design_List && n <= Vehicle_Design_List->Count(); ++n)
    if (TVehicle_Design* design = Vehicle_Design_List->Get_Design(n);
        design && s.From.Knows(*design))
      s.To.Learn(*design);
}

// One level in every area where the receiver is behind and both sides may
// research.
void Hand_Over_Tech(const TSurrender& s) {
  for (int area = 1; area <= Tech_Area_Count; ++area) {
    // The receiver must be strictly behind. At level 3 against 7 it is offered one step, not four;
    // at equal levels the area is skipped.
    if (s.To.Tech_Level(area) >= s.From.Tech_Level(area) || !s.From.May_Research(area) ||
        !s.To.May_Research(area))
      continue;
    TResearch_Results results;
    // For an empire the level must really be completed; a refusal skips the area, log entry
    // included. An alliance passes over this test and is advanced below, leaving results unused.
    if (s.To.Empire && !s.To.Empire->Get_Research().Complete_Level(area, s.To.Empire->Get_Race(),
                                                                   false, true, true, results))
      continue;
    if (s.To.Alliance) s.To.Alliance->Advance_Tech_Level_For_Members(area);
    TLog_Text log(s.To.Empire ? 61 : 62);
    log.Put_In_Text(Name_Placeholder, s.Name);
    log.Put_In_Text(Area_Placeholder, Get_Tech_Area(area) ? Get_Tech_Area(area)->Name : "");
    log.Add_To(s.To.Party, 0, 0, s.From.Party, 13);
    if (s.To.Empire) s.To.Empire->Get_Research().Report_Research_Results(results);
  }
}

// Everyone else who knows either side hears of it once.
void Tell_Others(const TSurrender& s) {
  const std::string receiver = s.To.Name();
  for (int n = 1; n <= Empire_List->Count(); ++n) {
    TEmpire* other = Empire_List->Get_Empire(n);
    // The list position n also serves as the empire's id in the tests on both sides.
    if (!other || other->Eliminated || s.From.Includes(n) || s.To.Includes(n)) continue;
    if (!s.From.Has_Contact_With(n) && !s.To.Has_Contact_With(n)) continue;
    TLog_Text log(63);
    log.Put_In_Both(Name_Placeholder, s.Name);
    log.Put_In_Text(Receiver_Placeholder, receiver);
    log.Add_To(*other, 0, 0, s.From.Party, 8);
  }
}

}  // namespace

void Execute_Surrender(std::uint8_t kind, std::int32_t id, std::uint8_t receiver_kind,
                       std::int32_t receiver_id) {
  // Without the game option, the empire list or the object list nothing at all happens, so no step
  // below has to test these again.
  if (!Game_Options || !Game_Options->Allow_Surrender || !Empire_List || !Space_Object_List) return;
  const TSurrender s{{kind, id}, {receiver_kind, receiver_id}, Party_Name(kind, id)};
  // Surrendering to nobody would leave everything without an owner, and a
  // side that is gone has nothing to give.
  if (!s.To.Exists() || !s.From.Exists()) return;
  std::string ships, planets;
  Hand_Over_Objects(s, ships, planets);
  // The receiver is passed as id and then kind, the reverse of the giver's pair before it.
  Space_Object_List->Apply_To_All_Cargo(kind, id, receiver_id, receiver_kind);
  Report_Objects(s, ships, planets);
  Refresh_After_Hand_Over(s);
  Hand_Over_Stores(s);
  Hand_Over_Designs(s);
  Hand_Over_Tech(s);
  Tell_Others(s);
}

namespace {

// With a full game, an empire other than the owner that is no minor one;
// otherwise a new computer empire made from the planet. 0 when none.
std::uint16_t Free_Planet_Owner(const TSpace_Object& planet) {
  // At 19 players a new empire is still created; from 20 on an existing one is chosen.
  // Create_Empire_From_Planet can be unset, which gives 0 like any other failure to find an owner.
  if (Number_Of_Players < Most_Empires_For_New)
    return Create_Empire_From_Planet ? Create_Empire_From_Planet(planet.Id) : 0;
  const std::uint16_t owner = planet.Get_Owner_Empire();
  std::vector<std::uint16_t> candidates;
  for (int n = 1; n <= Empire_List->Count(); ++n) {
    const TEmpire* empire = Empire_List->Get_Empire(n);
    if (empire && n != owner && !empire->Minor_Empire)
      candidates.push_back(static_cast<std::uint16_t>(n));
  }
  if (candidates.empty()) return 0;
  // The draw runs from 1 to the number of candidates, so 1 is taken off for the vector index: 4
  // candidates give 0 to 3. The test for an empty vector must come first, as there would be no
  // valid index.
  return candidates[Random_Integer(1, static_cast<std::int32_t>(candidates.size())) - 1];
}

}  // namespace

bool Execute_Free_Planet(std::int32_t planet_id) {
  TSpace_Object* planet =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(planet_id) : nullptr;
  if (!planet || planet->Get_Kind() != Space_Object_Kind::Planet || !Empire_List) return false;
  const std::uint16_t new_owner = Free_Planet_Owner(*planet);
  // Checked before anything is changed, so a failed search for an owner leaves the planet as it
  // was.
  if (!Empire_List->Get_Empire(new_owner)) return false;
  planet->Change_Owner(new_owner);
  planet->Recalculate_Values();
  // The new owner may be an empire created a moment ago, so its pictures are loaded again.
  Host().Reload_Empire_Bitmaps(new_owner);
  return true;
}
