// Carrying out diplomatic messages: each kind's effect, treaties, packages
// and objects handed over, the founding of an alliance, and the copies of
// every message in both parties' event logs.

#include "empire/Politics.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Names.h"
#include "empire/Alliance.h"
#include "empire/EmpireList.h"
#include "empire/Politics_Log.h"
#include "empire/Politics_MessagePackage.h"
#include "empire/Politics_Parties.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_TechArea.h"

namespace {

// Entry of the section holding each kind's own text; kinds 10 and 11 share
// one, as do 57 and 58.
constexpr std::array<std::uint8_t, Message_Kind_Count + 1> Default_Text{
    0,  45, 46, 47, 48, 49, 50, 51,  52, 53, 54, 54, 55, 56, 57, 58, 59,  60,  61, 62,
    63, 64, 65, 66, 68, 69, 70, 71,  72, 73, 74, 75, 76, 77, 78, 79, 80,  81,  82, 83,
    84, 85, 86, 87, 88, 89, 90, 182, 91, 92, 94, 95, 96, 97, 98, 99, 100, 102, 102};

// The entry is the base plus the number, and both kinds and tones count from 1: kind 1 is entry
// 118, and tones 1 to 3 are entries 42 to 44.
constexpr int Kind_Name_Base = 117;
constexpr int Tone_Name_Base = 41;
constexpr int Mentioned_Placeholder = 183;
constexpr int System_Placeholder = 93;
constexpr int Received_Prefix = 103;
constexpr int Received_Title = 104;
constexpr int Sent_Title = 180;
constexpr int Sent_Prefix = 181;
constexpr int Alliance_Name_Placeholder = 67;
// Placeholders of the package logs.
constexpr int Giver_Placeholder = 105;
constexpr int Area_Placeholder = 106;
constexpr int Receiver_Placeholder = 107;
constexpr int Amount_Placeholder = 112;
constexpr int Resource_Placeholder = 113;
constexpr int Outcome_Placeholder = 114;
constexpr int System_Name_Placeholder = 115;
constexpr int Contact_Placeholder = 116;
constexpr int Object_Placeholder = 117;
// Log words saying why a tech area was not passed on.
constexpr int Word_Not_Allowed = 60;
constexpr int Word_Not_Behind = 61;
constexpr int Debug_Politics = 22;

// Happiness events of the empires a message concerns.
constexpr std::uint8_t Event_War = 6;
constexpr std::uint8_t Event_Peace = 7;
constexpr std::uint8_t Event_Treaty = 8;

// Kinds whose text names a third party besides sender and target. Default_Message_Text fills in
// that party's name for them, so a kind belongs here when its text holds the mentioned-party
// placeholder.
bool Is_Mentioned_Party_Kind(std::uint8_t kind) {
  return (kind >= 35 && kind <= 38) || kind == 43 || kind == 45 || kind == 48 || kind == 53 ||
         kind == 56;
}

bool Is_System_Kind(std::uint8_t kind) {
  return kind == 49 || kind == 57 || kind == 58;
}

// An unknown id, or no system list, gives an empty name instead of an error, so log texts can use
// the result directly.
std::string System_Name(std::int32_t id) {
  const TSystem* system = System_List ? System_List->Get_System(id) : nullptr;
  return system ? system->Name : std::string{};
}

// The party's status toward the other changes, and an empire party feels it.
void Change_State(std::uint8_t kind, std::int32_t id, std::uint8_t other_kind,
                  std::int32_t other_id, std::uint8_t state, std::uint8_t happiness_event) {
  // A party without a status gets neither the new state nor the happiness event.
  TPolitical_Status* status = Party_Status(kind, id);
  if (!status) return;
  // State_Red is the only state told apart here; any other value passed in sets plain contact.
  if (state == State_Red)
    status->Set_Red_State(other_kind, other_id);
  else
    status->Set_Contact(other_kind, other_id);
  if (TEmpire* empire = Party_Empire_Object(kind, id))
    empire->Get_Happiness().Add_Event(happiness_event, 1, 0, 0);
}

// Each party keeps its own status toward the other, so the change is made once from each side.
// Changing only one would leave the two disagreeing about war or peace.
void Change_Both_States(const TPolitics_Message_Values& message, std::uint8_t state,
                        std::uint8_t happiness_event) {
  Change_State(message.Sender_Kind, message.Sender_Id, message.Target_Kind, message.Target_Id,
               state, happiness_event);
  Change_State(message.Target_Kind, message.Target_Id, message.Sender_Kind, message.Sender_Id,
               state, happiness_event);
}

// Each founder's contact with the party becomes the other founder's and the
// new alliance's.
void Share_Founders_Contact(TEmpire& sender, TEmpire& target, TPolitical_Status& alliance,
                            std::uint8_t kind, int n) {
  // Both directions are tried because either founder may know a party the other does not. If only
  // the sender knows empire 5, the target and the new alliance gain that contact.
  if (sender.Get_Political_Status().Has_Contact_With(kind, n)) {
    alliance.Make_Contact(kind, n, false);
    target.Get_Political_Status().Make_Contact(kind, n, false);
  }
  if (target.Get_Political_Status().Has_Contact_With(kind, n)) {
    alliance.Make_Contact(kind, n, false);
    sender.Get_Political_Status().Make_Contact(kind, n, false);
  }
}

// Both founders' contacts become the other founder's and the new
// alliance's; answers the id of the last alliance looked at.
int Share_Founders_Contacts(TEmpire& sender, TEmpire& target, TPolitical_Status& alliance) {
  // The founders are left out because the loop is about third parties, and numbers without an
  // empire are passed over.
  for (int n = 1; n <= Empire_List->Count(); ++n)
    if (n != sender.Id && n != target.Id && Empire_List->Get_Empire(n))
      Share_Founders_Contact(sender, target, alliance, Party_Empire, n);
  int last = 0;
  for (int n = 1; Alliance_List && n <= Alliance_List->Count(); ++n) {
    if (!Alliance_List->Get_Alliance(n)) continue;
    Share_Founders_Contact(sender, target, alliance, Party_Alliance, n);
    last = n;
  }
  return last;
}

void Found_Alliance(const TPolitics_Message_Values& message) {
  if (!Alliance_List) return;
  TEmpire* sender = Party_Empire_Object(Party_Empire, message.Sender_Id);
  TEmpire* target = Party_Empire_Object(Party_Empire, message.Target_Id);
  const auto sender_id = static_cast<std::uint16_t>(message.Sender_Id);
  const auto target_id = static_cast<std::uint16_t>(message.Target_Id);
  // An empire can belong to only one alliance, so nothing is founded when either party is already
  // a member of one. This is tested before anything is changed.
  for (int n = 1; n <= Alliance_List->Count(); ++n) {
    const TAlliance_Obj* alliance = Alliance_List->Get_Alliance(n);
    if (alliance && (alliance->Is_Member(sender_id) || alliance->Is_Member(target_id))) return;
  }
  // The alliance is completed as a local object, with members, rules and contacts, before
  // Add_Alliance enters it in the list. Its number, and so its name, can be asked for only after
  // that.
  TAlliance_Obj founding;
  founding.Add_Member(sender_id);
  founding.Add_Member(target_id);
  founding.Get_Rules().Assign(message.Rules);
  for (const TParty founder : {TParty{message.Sender_Kind, message.Sender_Id},
                               TParty{message.Target_Kind, message.Target_Id}})
    founding.Get_Status().Make_Contact(founder.Kind, founder.Id, false);
  // Contacts are shared only when both founders are found as empires, since the exchange needs the
  // status of each.
  const int last =
      sender && target ? Share_Founders_Contacts(*sender, *target, founding.Get_Status()) : 0;
  const int id = Alliance_List->Add_Alliance(founding);
  const std::string name = Party_Name(Party_Alliance, id);
  for (TEmpire* founder : {sender, target}) {
    if (!founder) continue;
    founder->Get_Politics().Set_Alliance(static_cast<std::uint16_t>(id));
    founder->Get_Political_Status().Make_Contact(Party_Alliance, last, false);
    TLog_Text log(59);
    log.Put_In_Text(Alliance_Name_Placeholder, name);
    founder->Get_Event_Log().Add_Entry(static_cast<std::uint16_t>(message.Sender_Id), 0, 0,
                                       log.Title, log.Text, 0, "", "", 0, 0, 1, 2, 3);
  }
}

// The copy text: a line naming the other party, then the quoted text.
std::string Copy_Text(int prefix, std::uint8_t kind, std::int32_t id, const std::string& quoted) {
  // A party that does not exist is left out of the line, but the prefix and the quoted text
  // remain. With a name the result is the prefix, a space, the name and a colon, then the text in
  // quotation marks on a new line.
  std::string text = Politics_Text(prefix) + " ";
  if (Party_Exists(kind, id)) text += Party_Name(kind, id) + ": ";
  return text + "\r\n\"" + quoted + "\"";
}

}  // namespace

// The kinds that reply to an earlier message. Kinds 12, 13 and 18 are in Is_Proposal_Kind as well,
// so the two tests do not exclude each other and a message can pass both.
bool Is_Answer_Kind(std::uint8_t kind) {
  return (kind >= 8 && kind <= 13) || (kind >= 16 && kind <= 18) || kind == 20 || kind == 21 ||
         (kind >= 23 && kind <= 25);
}

bool Is_Proposal_Kind(std::uint8_t kind) {
  return kind == 6 || kind == 7 || kind == 12 || kind == 13 || kind == 15 || kind == 18 ||
         kind == 19 || kind == 22;
}

std::string Default_Message_Text(const TPolitics_Message_Values& message) {
  // The range test guards the table lookup below. Entry 0 of the table is only a filler, as kinds
  // count from 1.
  if (message.Kind < 1 || message.Kind > Message_Kind_Count) return {};
  const std::string text = Politics_Text(Default_Text[message.Kind]);
  if (Is_Mentioned_Party_Kind(message.Kind)) {
    // A text that must name a party is not given at all when the party is gone, so no raw
    // placeholder is shown. The system kinds below follow the same rule.
    if (!Party_Exists(message.Mentioned_Kind, message.Mentioned_Id)) return {};
    return Put_Placeholder(text, Mentioned_Placeholder,
                           Party_Name(message.Mentioned_Kind, message.Mentioned_Id));
  }
  if (Is_System_Kind(message.Kind)) {
    if (!System_List || !System_List->Get_System(message.System_Id)) return {};
    return Put_Placeholder(text, System_Placeholder, System_Name(message.System_Id));
  }
  return text;
}

std::string Get_Message_Kind_Name(int kind) {
  return kind >= 1 && kind <= Message_Kind_Count ? Politics_Text(Kind_Name_Base + kind)
                                                 : std::string{};
}

std::string Get_Message_Tone_Name(int tone) {
  return tone >= 1 && tone <= 3 ? Politics_Text(Tone_Name_Base + tone) : std::string{};
}

bool Execute_Message(const TPolitics_Message_Values& message, const std::string& text,
                     bool prefix) {
  // The default text is worded before the message takes effect, so the names in it are those from
  // before any change made below.
  const std::string default_text = Default_Message_Text(message);
  // Kinds without a case here change nothing in the game apart from the copies written below; kind
  // 4 has its effect at the very end.
  switch (message.Kind) {
    case 3:
      Change_Both_States(message, State_Red, Event_War);
      break;
    case 5:
      Execute_Free_Planet(message.Planet_Id);
      break;
    case 8:
    case 9:
      Execute_Accept_Treaty(message.Sender_Kind, message.Sender_Id, message.Target_Kind,
                            message.Target_Id, &message.Treaty);
      break;
    case 14:
      Change_Both_States(message, State_Contact, Event_Peace);
      break;
    // Both halves of the trade run, first the sender's offer to the target, then the demand the
    // other way. They are separate packages, so an item that ends the first with an EGame_Error
    // does not stop the second.
    case 16:
      Execute_Package(message.Sender_Kind, message.Sender_Id, message.Target_Kind,
                      message.Target_Id, message.Offer);
      Execute_Package(message.Target_Kind, message.Target_Id, message.Sender_Kind,
                      message.Sender_Id, message.Demand);
      break;
    // Only the demand is carried out: the target of the message is the giver and its sender the
    // receiver.
    case 20:
      Execute_Package(message.Target_Kind, message.Target_Id, message.Sender_Kind,
                      message.Sender_Id, message.Demand);
      break;
    case 23:
      Found_Alliance(message);
      break;
    default:
      break;
  }
  // The default text stands in for an empty one in the sender's copy and in a prefixed target
  // copy. Without the prefix the target receives the text exactly as passed in, even when it is
  // empty.
  const std::string quoted = text.empty() ? default_text : text;
  const std::string target_text =
      prefix ? Copy_Text(Received_Prefix, message.Sender_Kind, message.Sender_Id, quoted) : text;
  // Tells only that the target is of a known kind. The answer does not say whether the party
  // exists or whether the message had any effect.
  const bool known_target =
      message.Target_Kind == Party_Empire || message.Target_Kind == Party_Alliance;
  Add_Message_Copy(message.Target_Kind, message.Target_Id, true, message,
                   Politics_Text(Received_Title), target_text);
  Add_Message_Copy(message.Sender_Kind, message.Sender_Id, false, message,
                   Politics_Text(Sent_Title),
                   Copy_Text(Sent_Prefix, message.Target_Kind, message.Target_Id, quoted));
  // The surrender comes after both copies are written, so they are addressed and worded while both
  // parties still stand as before.
  if (message.Kind == 4)
    Execute_Surrender(message.Sender_Kind, message.Sender_Id, message.Target_Kind,
                      message.Target_Id);
  return known_target;
}

void Execute_Accept_Treaty(std::uint8_t side_kind, std::int32_t side_id, std::uint8_t other_kind,
                           std::int32_t other_id, const TTreaty_Elements* elements) {
  // Without elements neither side is changed. The debug line is written only when the politics
  // debug flag is set, so otherwise the call ends silently.
  if (!elements) {
    if (Debug_Flags[Debug_Politics])
      Write_Debug_Log_Line(23, "Error - Treaty Elements = nil in Execute_Accept_Treaty (Politics)");
    return;
  }
  // The same elements are set from each side toward the other. A side that is not an empire is
  // passed over, while the remaining empire side still gets its treaty and happiness event.
  for (auto [kind, id, toward_kind, toward_id] :
       {std::tuple{side_kind, side_id, other_kind, other_id},
        std::tuple{other_kind, other_id, side_kind, side_id}}) {
    if (TEmpire* empire = Party_Empire_Object(kind, id)) {
      empire->Get_Political_Status().Set_Treaty(toward_kind, toward_id, *elements);
      empire->Get_Happiness().Add_Event(Event_Treaty, 1, 0, 0);
    }
  }
}

// Hands one object to another empire and tells both. An object that is missing or not the giver's,
// or an empire that does not exist, ends the call with nothing changed and no log entry.
void Transfer_Space_Object(std::int32_t object_id, std::uint16_t from, std::uint16_t to,
                           std::uint8_t giver_kind, std::int32_t giver_id) {
  TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(object_id) : nullptr;
  if (!object) return;
  // The owner is read before the change, because the right to give the object away is judged by
  // who holds it now.
  const std::uint16_t owner = object->Get_Owner_Empire();
  // An empire giver must own the object itself. For an alliance it is enough that the present
  // owner is a member, and the from empire then serves only to be named and told.
  const TAlliance_Obj* alliance = Party_Alliance_Object(giver_kind, giver_id);
  const bool owned =
      giver_kind == Party_Empire ? owner == from : alliance && alliance->Is_Member(owner);
  TEmpire* from_empire = Party_Empire_Object(Party_Empire, from);
  TEmpire* to_empire = Party_Empire_Object(Party_Empire, to);
  if (!owned || !from_empire || !to_empire) return;
  object->Change_Owner(to);
  // The object's values are worked out again under the new owner, so this must follow
  // Change_Owner.
  object->Recalculate_Values();
  // The name is taken once, after the change of owner, so both entries call the object the same.
  const std::string name = object->Get_Name();
  TLog_Text received(71);
  received.Put_In_Text(Object_Placeholder, name);
  received.Put_In_Text(Giver_Placeholder, from_empire->Get_Empire_Full_Name());
  received.Add_To(*to_empire, object->System, object->Sector, {giver_kind, giver_id}, 13);
  TLog_Text given(72);
  given.Put_In_Text(Object_Placeholder, name);
  given.Put_In_Text(Receiver_Placeholder, to_empire->Get_Empire_Full_Name());
  given.Add_To(*from_empire, object->System, object->Sector, {giver_kind, giver_id}, 12);
}

namespace {

// Both parties of one package, looked up once and used for each item in it. An empire pointer is
// null when that side is not an empire, and the helpers then look for an alliance. The names are
// fixed at the start, so all entries of a package use the same ones.
struct TPackage_Sides {
  TParty Giver, Receiver;
  TEmpire* Giver_Empire;
  TEmpire* Receiver_Empire;
  std::string Giver_Name, Receiver_Name;
};

// The empire that hands the object over: the giver empire, or for a giver
// alliance the member that owns it (so the owner is the one told).
std::uint16_t Handing_Empire(const TPackage_Sides& sides, std::int32_t id) {
  if (sides.Giver_Empire) return sides.Giver_Empire->Id;
  const TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
  // The 0 for a missing object does no harm, because Transfer_Space_Object looks the object up
  // again and stops there.
  return object ? object->Get_Owner_Empire() : 0;
}

// The empire that takes the object: the receiver empire, or the receiver
// alliance's members in turn (none without members).
std::uint16_t Taking_Empire(const TPackage_Sides& sides) {
  // Asked once for each object, so the objects of one system can go to different members of a
  // receiver alliance. It is asked before the transfer is checked, so an object that is then
  // refused still uses a call.
  if (sides.Receiver_Empire) return sides.Receiver_Empire->Id;
  TAlliance_Obj* alliance = Party_Alliance_Object(sides.Receiver.Kind, sides.Receiver.Id);
  return alliance ? alliance->Next_Member_In_Rotation() : 0;
}

void Give_Objects(const TPackage_Sides& sides, const std::vector<std::int32_t>& ids) {
  for (std::int32_t id : ids)
    Transfer_Space_Object(id, Handing_Empire(sides, id), Taking_Empire(sides), sides.Giver.Kind,
                          sides.Giver.Id);
}

// Every object in the system of the giver: an empire's own, an alliance's
// members'.
void Give_System(const TPackage_Sides& sides, std::int32_t system_id) {
  const TSystem* system = System_List ? System_List->Get_System(system_id) : nullptr;
  const TAlliance_Obj* alliance = Party_Alliance_Object(sides.Giver.Kind, sides.Giver.Id);
  // One of the two must exist from here on: the ownership test in the loop uses the alliance
  // whenever there is no giver empire.
  if (!system || (!sides.Giver_Empire && !alliance)) return;
  // The ids are gathered first and handed over afterwards, so changes of owner do not disturb the
  // walk through the system.
  std::vector<std::int32_t> ids;
  for (std::int32_t n = 1; n <= system->Get_Object_Count(); ++n) {
    const TSpace_Object* object = system->Get_Object(n);
    if (!object) continue;
    const std::uint16_t owner = object->Get_Owner_Empire();
    // Objects of other owners stay as they are. For an alliance, owner 0 is ruled out before
    // membership is asked, so unowned objects are not given away.
    if (sides.Giver_Empire ? owner == sides.Giver_Empire->Id
                           : owner != 0 && alliance->Is_Member(owner))
      ids.push_back(object->Id);
  }
  Give_Objects(sides, ids);
}

void Give_Resource(const TPackage_Sides& sides, std::int32_t type, std::int32_t amount) {
  // Slot 0 of the stores is not a resource type, so valid types run from 1 to the array size less
  // one. Anything else would read outside the array and is ignored.
  if (type < 1 || type >= static_cast<int>(std::tuple_size_v<decltype(TEmpire::Stored_Amounts)>))
    return;
  // A giver gives no more than it holds, and never a negative amount: an
  // empire from its store, an alliance from its members' stores.
  std::int32_t given = std::max(amount, 0);
  if (sides.Giver_Empire) {
    std::int32_t& stored = sides.Giver_Empire->Stored_Amounts[type];
    // With 300 in store and 500 promised, 300 is given and the store ends at 0. A store below zero
    // counts as empty here: nothing is given and it keeps its value.
    given = std::clamp(given, 0, std::max(stored, 0));
    stored -= given;
  } else if (TAlliance_Obj* giver = Party_Alliance_Object(sides.Giver.Kind, sides.Giver.Id)) {
    // What the members' stores yielded replaces the amount asked for, and the receiver is credited
    // with that figure.
    given = giver->Take_Resource_From_Members(type, given);
  }
  if (sides.Receiver_Empire) {
    std::int32_t& stored = sides.Receiver_Empire->Stored_Amounts[type];
    // The sum is made in 64 bits and capped, so a full store cannot wrap to a negative number:
    // 2,147,483,000 plus 1,000 becomes 2,147,483,647.
    stored = static_cast<std::int32_t>(std::min<std::int64_t>(
        std::int64_t{stored} + given, std::numeric_limits<std::int32_t>::max()));
  } else if (TAlliance_Obj* receiver =
                 Party_Alliance_Object(sides.Receiver.Kind, sides.Receiver.Id)) {
    receiver->Give_Resource_To_Members(type, given);
  }
  // Both entries name the amount really given, not the one promised, and they are written even
  // when it is 0.
  const std::string resource = Resource_Type_Name(type);
  TLog_Text received(64);
  received.Put_In_Text(Amount_Placeholder, Int_To_Text(given));
  received.Put_In_Text(Resource_Placeholder, resource);
  received.Put_In_Text(Giver_Placeholder, sides.Giver_Name);
  received.Add_To(sides.Receiver, 0, 0, sides.Giver, 13);
  TLog_Text sent(65);
  sent.Put_In_Text(Amount_Placeholder, Int_To_Text(given));
  sent.Put_In_Text(Resource_Placeholder, resource);
  sent.Put_In_Text(Receiver_Placeholder, sides.Receiver_Name);
  sent.Add_To(sides.Giver, 0, 0, sides.Receiver, 12);
}

// A side's level in the tech area: an empire's own, an alliance's best
// member's.
int Side_Tech_Level(const TEmpire* empire, const TAlliance_Obj* alliance, std::int32_t area) {
  // Without an empire the alliance is used untested, so callers must make sure that one of the two
  // exists, as Give_Tech_Area does.
  return empire ? empire->Get_Research().Get_Tech_Level(area) : alliance->Get_Best_Tech_Level(area);
}

void Give_Tech_Area(const TPackage_Sides& sides, std::int32_t area) {
  const TAlliance_Obj* giver_alliance = Party_Alliance_Object(sides.Giver.Kind, sides.Giver.Id);
  const TAlliance_Obj* receiver_alliance =
      Party_Alliance_Object(sides.Receiver.Kind, sides.Receiver.Id);
  TEmpire* receiver = sides.Receiver_Empire;
  if ((!sides.Giver_Empire && !giver_alliance) || (!receiver && !receiver_alliance)) return;
  const bool allowed = receiver
                           ? receiver->Get_Research().Is_Area_Allowed(area, receiver->Get_Race())
                           : receiver_alliance->Any_Member_Can_Research(area);
  // Equal levels do not count as behind: a receiver at 4 gains nothing from a giver at 4, but one
  // at 3 does. The comparison is made once, before any level is raised.
  const bool behind = Side_Tech_Level(receiver, receiver_alliance, area) <
                      Side_Tech_Level(sides.Giver_Empire, giver_alliance, area);
  TResearch_Results results;
  bool advanced = false;
  // Only an empire receiver advances here; members of a receiver alliance are advanced at the end.
  // Complete_Level is called once, however wide the gap to the giver is.
  if (allowed && behind && receiver)
    advanced = receiver->Get_Research().Complete_Level(area, receiver->Get_Race(), false, true,
                                                       true, results);
  const TTech_Area* tech_area = Get_Tech_Area(area);
  const std::string area_name = tech_area ? tech_area->Name : std::string{};
  TLog_Text received(66);
  received.Put_In_Text(Giver_Placeholder, sides.Giver_Name);
  received.Put_In_Text(Area_Placeholder, area_name);
  // Not being allowed is named first, so a receiver that is neither allowed nor behind reads only
  // that reason. When both conditions hold the placeholder is replaced by nothing.
  received.Put_In_Text(Outcome_Placeholder, !allowed  ? Log_Word(Word_Not_Allowed)
                                            : !behind ? Log_Word(Word_Not_Behind)
                                                      : std::string{});
  received.Add_To(sides.Receiver, 0, 0, sides.Giver, 13);
  TLog_Text given(67);
  given.Put_In_Text(Receiver_Placeholder, sides.Receiver_Name);
  given.Put_In_Text(Area_Placeholder, area_name);
  given.Add_To(sides.Giver, 0, 0, {}, 13);
  // The results are reported after the entry about the gift, so the receiver's log names the giver
  // before it tells what the new level brought.
  if (advanced) receiver->Get_Research().Report_Research_Results(results);
  if (allowed && behind && receiver_alliance)
    receiver_alliance->Advance_Tech_Level_For_Members(area);
}

void Give_System_Map(const TPackage_Sides& sides, std::int32_t system_id) {
  TSystem* system = System_List ? System_List->Get_System(system_id) : nullptr;
  if (sides.Receiver_Empire && system)
    system->Set_Explored_By_Player(sides.Receiver_Empire->Id, true);
  else if (const TAlliance_Obj* receiver =
               Party_Alliance_Object(sides.Receiver.Kind, sides.Receiver.Id))
    receiver->Set_System_Explored_For_Members(system_id, true);
  // The entry is written whether or not the system was found; for an unknown id the name in it is
  // empty.
  TLog_Text log(68);
  log.Put_In_Text(System_Name_Placeholder, System_Name(system_id));
  log.Put_In_Text(Giver_Placeholder, sides.Giver_Name);
  log.Add_To(sides.Receiver, system_id, 0, sides.Giver, 13);
}

void Give_Contact(const TPackage_Sides& sides, std::int32_t empire_id) {
  // Only a contact with an empire that still exists can be passed on.
  TEmpire* contact = Party_Empire_Object(Party_Empire, empire_id);
  if (!contact) return;
  if (sides.Receiver_Empire)
    sides.Receiver_Empire->Get_Political_Status().Make_Contact(Party_Empire, empire_id, false);
  // Contact is recorded from both sides, each in its own status: the receiver empire learns of the
  // contact above, and the contact learns of the receiver here. For a receiver alliance only this
  // side is set.
  contact->Get_Political_Status().Make_Contact(sides.Receiver.Kind, sides.Receiver.Id, false);
  if (sides.Receiver_Empire) {
    TLog_Text log(69);
    log.Put_In_Text(Contact_Placeholder, contact->Get_Empire_Full_Name());
    log.Put_In_Text(Giver_Placeholder, sides.Giver_Name);
    log.Add_To(*sides.Receiver_Empire, 0, 0, sides.Giver, 13);
  }
  // The third empire is told as well, since it has gained a contact without taking part in the
  // exchange.
  TLog_Text log(70);
  log.Put_In_Text(Receiver_Placeholder, sides.Receiver_Name);
  log.Add_To(*contact, 0, 0, sides.Receiver, 13);
}

}  // namespace

// Items are handed over in package order and each takes effect at once, so later items meet the
// state the earlier ones left. With 300 of a resource in store, two items of 200 give 200 and then
// 100.
void Execute_Package(std::uint8_t giver_kind, std::int32_t giver_id, std::uint8_t receiver_kind,
                     std::int32_t receiver_id, const TMessage_Package& package) {
  const TPackage_Sides sides{{giver_kind, giver_id},
                             {receiver_kind, receiver_id},
                             Party_Empire_Object(giver_kind, giver_id),
                             Party_Empire_Object(receiver_kind, receiver_id),
                             Party_Name(giver_kind, giver_id),
                             Party_Name(receiver_kind, receiver_id)};
  // Only EGame_Error is held back here, so the caller goes on, for instance to the message copies
  // in Execute_Message. Other exceptions pass through.
  try {
    for (int n = 1; n <= package.Count(); ++n) {
      const std::int32_t id = package.Get_Item_Id(n);
      switch (package.Get_Item_Kind(n)) {
        case Package_Item::System:
          Give_System(sides, id);
          break;
        // Planets and ships are both space objects and take the same path, as a list of one id.
        case Package_Item::Planet:
        case Package_Item::Ship:
          Give_Objects(sides, {id});
          break;
        case Package_Item::Resource:
          Give_Resource(sides, id, package.Get_Item_Amount(n));
          break;
        case Package_Item::Tech_Area:
          Give_Tech_Area(sides, id);
          break;
        case Package_Item::System_Map:
          Give_System_Map(sides, id);
          break;
        case Package_Item::Contact:
          Give_Contact(sides, id);
          break;
        default:
          break;
      }
    }
  } catch (const EGame_Error&) {
    // An item that cannot be handed over ends the package; what went before
    // stays given.
  }
}
