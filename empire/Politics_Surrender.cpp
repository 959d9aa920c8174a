// Surrender and the freeing of a planet.

#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/Lists_LongIntList.h"
#include "empire/Alliance.h"
#include "empire/EmpireList.h"
#include "empire/Politics.h"
#include "empire/Politics_Log.h"
#include "empire/Politics_Parties.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_TechArea.h"
#include "turn/GameOptions.h"

namespace {

constexpr int Name_Placeholder = 105;
constexpr int Receiver_Placeholder = 107;
constexpr int List_Placeholder = 184;
constexpr int First_Amount_Placeholder = 185;
constexpr int Resource_Types_Handed_Over = 3;
// A new empire can be made from a freed planet while the game has fewer.
constexpr int Most_Empires_For_New = 20;

// Hands every object over and answers the names of the ships and planets.
void Hand_Over_Objects(const TLongintList& ids, TEmpire* receiver, const TAlliance_Obj* alliance,
                       std::string& ships, std::string& planets) {
  std::size_t member = 0;
  for (std::int32_t n = 1; n <= ids.Count(); ++n) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n));
    if (!object) continue;
    std::uint16_t owner = receiver ? receiver->Id : 0;
    if (alliance) {
      if (alliance->Get_Member_Count() == 0) return;
      member = member % static_cast<std::size_t>(alliance->Get_Member_Count()) + 1;
      owner = alliance->Get_Member_Id(static_cast<int>(member));
    }
    std::string* names = object->Get_Kind() == Space_Object_Kind::Planet ? &planets
                         : object->Get_Kind() == Space_Object_Kind::Ship ? &ships
                                                                         : nullptr;
    if (names) *names += (names->empty() ? "" : ", ") + object->Get_Name();
    object->Change_Owner(owner);
    if (TOrders_List* orders = object->Get_Orders()) orders->Clear();
    object->Recalculate_Values();
  }
}

void Hand_Over_Designs(const TEmpire& from, TEmpire& to) {
  for (int n = 1; Vehicle_Design_List && n <= Vehicle_Design_List->Count(); ++n) {
    TVehicle_Design* design = Vehicle_Design_List->Get_Design(n);
    if (design && (design->Empire_Id == from.Id || design->Seen_Turns.at(from.Id) > 0))
      design->Set_Seen_Turn(to.Id, Current_Game_Date);
  }
}

void Hand_Over_Tech(const TEmpire& from, TEmpire& to, const TParty& side, const std::string& name) {
  TEmpire_Research& research = to.Get_Research();
  for (int area = 1; area <= Tech_Area_Count; ++area) {
    if (research.Get_Tech_Level(area) >= from.Get_Research().Get_Tech_Level(area) ||
        !from.Get_Research().Is_Area_Allowed(area, from.Get_Race()) ||
        !research.Is_Area_Allowed(area, to.Get_Race()))
      continue;
    TResearch_Results results;
    if (!research.Complete_Level(area, to.Get_Race(), false, true, true, results)) continue;
    TLog_Text log(61);
    log.Put_In_Text(Name_Placeholder, name);
    log.Put_In_Text(106, Get_Tech_Area(area) ? Get_Tech_Area(area)->Name : std::string{});
    log.Add_To(to, 0, 0, side, 13);
    research.Report_Research_Results(results);
  }
}

// Everyone who knows either side hears of it once.
void Tell_Others(std::uint8_t kind, std::int32_t id, std::uint8_t receiver_kind,
                 std::int32_t receiver_id, const std::string& name, const std::string& receiver) {
  const TEmpire* surrendering = Party_Empire_Object(kind, id);
  const TEmpire* receiving = Party_Empire_Object(receiver_kind, receiver_id);
  for (int n = 1; n <= Empire_List->Count(); ++n) {
    TEmpire* other = Empire_List->Get_Empire(n);
    if (!other || other->Eliminated || other == surrendering || other == receiving) continue;
    const bool knows =
        (surrendering && surrendering->Get_Political_Status().Has_Contact_With(Party_Empire, n)) ||
        (receiving && receiving->Get_Political_Status().Has_Contact_With(Party_Empire, n));
    if (!knows) continue;
    TLog_Text log(63);
    log.Put_In_Both(Name_Placeholder, name);
    log.Put_In_Text(Receiver_Placeholder, receiver);
    log.Add_To(*other, 0, 0, {kind, id}, 8);
  }
}

}  // namespace

void Execute_Surrender(std::uint8_t kind, std::int32_t id, std::uint8_t receiver_kind,
                       std::int32_t receiver_id) {
  if (!Game_Options || !Game_Options->Allow_Surrender || !Empire_List || !Space_Object_List) return;
  TEmpire* receiver = Party_Empire_Object(receiver_kind, receiver_id);
  const TAlliance_Obj* receiver_alliance = Party_Alliance_Object(receiver_kind, receiver_id);
  // Surrendering to nobody would leave everything without an owner.
  if (!receiver && !receiver_alliance) return;
  TEmpire* surrendering = Party_Empire_Object(kind, id);
  // Alliances hand over nothing of their own: their members' objects, stores
  // and knowledge are theirs to give.
  if (!surrendering) return;
  const TParty side{kind, id};
  const std::string name = surrendering->Get_Empire_Full_Name();
  TLongintList ids;
  Space_Object_List->Get_Player_Object_IDs(surrendering->Id, ids);
  std::string ships, planets;
  Hand_Over_Objects(ids, receiver, receiver_alliance, ships, planets);
  if (receiver) {
    for (auto [message, list] : {std::pair{252, &ships}, std::pair{253, &planets}}) {
      if (list->empty()) continue;
      TLog_Text log(message);
      log.Put_In_Both(Name_Placeholder, name);
      log.Put_In_Text(List_Placeholder, *list);
      log.Add_To(*receiver, 0, 0, side, 8);
    }
    TLog_Text stores(254);
    stores.Put_In_Both(Name_Placeholder, name);
    for (int type = 1; type <= Resource_Types_Handed_Over; ++type) {
      const std::int32_t amount = surrendering->Stored_Amounts[type];
      surrendering->Stored_Amounts[type] -= amount;
      receiver->Stored_Amounts[type] += amount;
      stores.Put_In_Text(First_Amount_Placeholder + type - 1, Real_To_Abbreviated_Text(amount));
    }
    stores.Add_To(*receiver, 0, 0, side, 8);
    Hand_Over_Designs(*surrendering, *receiver);
    Hand_Over_Tech(*surrendering, *receiver, side, name);
  }
  Tell_Others(kind, id, receiver_kind, receiver_id, name, Party_Name(receiver_kind, receiver_id));
}

bool Execute_Free_Planet(std::int32_t planet_id) {
  TSpace_Object* planet =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(planet_id) : nullptr;
  if (!planet || planet->Get_Kind() != Space_Object_Kind::Planet || !Empire_List) return false;
  const std::uint16_t owner = planet->Get_Owner_Empire();
  // A new computer empire cannot be made from a planet yet: while the game
  // has room for one, the planet stays where it is.
  if (Number_Of_Players < Most_Empires_For_New) return false;
  std::vector<std::uint16_t> candidates;
  for (int n = 1; n <= Empire_List->Count(); ++n) {
    const TEmpire* empire = Empire_List->Get_Empire(n);
    if (empire && n != owner && !empire->Minor_Empire)
      candidates.push_back(static_cast<std::uint16_t>(n));
  }
  if (candidates.empty()) return false;
  const std::uint16_t new_owner =
      candidates[Random_Integer(1, static_cast<std::int32_t>(candidates.size())) - 1];
  planet->Change_Owner(new_owner);
  planet->Recalculate_Values();
  Host().Reload_Empire_Bitmaps(new_owner);
  return true;
}
