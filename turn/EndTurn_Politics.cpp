// The end-of-turn diplomacy: treaties, alliance rules and proposals.

#include "turn/EndTurn_Politics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_PendingMessages.h"
#include "empire/Empire_Politics.h"
#include "empire/Empire_Research.h"
#include "empire/Politics_AllianceProposal.h"
#include "empire/Politics_AllianceRules.h"
#include "empire/Politics_Parties.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/Politics_TreatyElements.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_TechArea.h"
#include "turn/EndTurn_Log.h"
#include "turn/Endturn_Points.h"

namespace {

// Carries out diplomacy at the end of a turn, for empires and alliances alike. Both are handled as
// a party, a kind and an id, so one set of functions serves treaties between any two of them.
// End_Turn_Politics runs the holder's side of an empire's treaties, End_Turn_Alliance_Actions that
// of each alliance, followed by its rules. Elements and rules end in the same Pass functions,
// which ask Party_Knows what giver and partner hold, call Party_Learn for the difference and log
// the names passed. Resources go through Earn and Pay instead.
constexpr std::uint8_t Empire_Party = Political_Target_Empire;
constexpr std::uint8_t Alliance_Party = Political_Target_Alliance;
constexpr int Alliance_Placeholder = 3, Empire_Placeholder = 4, Giver_Placeholder = 19,
              Items_Placeholder = 20;
// Event codes of the entries written here.
constexpr std::uint8_t Left_Alliance_Code = 19, Systems_Code = 90, Technology_Code = 91,
                       Contacts_Code = 92, Messages_Code = 93, Designs_Code = 94,
                       Combat_Reports_Code = 95, Proposal_Code = 100;
// The entries of received diplomatic messages that are passed on.
constexpr std::uint8_t Message_Entry_Code = 10;
// Proposal states.
constexpr std::uint8_t Proposal_Accepted = 2, Proposal_Rejected = 3;

// The log messages of one kind of knowledge: passed by a treaty, and passed
// by an alliance to its members.
struct TPassed_Messages {
  // Empires and alliances have separate numbers because contacts are passed and logged in two
  // rounds, one for each kind of party.
  int Systems, Technology, Empires, Alliances, Messages, Designs, Combat_Reports;
};
constexpr TPassed_Messages Treaty_Messages{245, 246, 247, 251, 248, 249, 250};
constexpr TPassed_Messages Rule_Messages{269, 270, 271, 275, 272, 273, 274};

// Ids of empires and alliances overlap, so an id means nothing without its kind.
struct TParty_Ref {
  std::uint8_t Kind;
  std::int32_t Id;
};

// An id of 0 or less, or a missing list, gives null, which callers read as "no such party".
TEmpire* Empire_Of(std::int32_t id) {
  return Empire_List && id > 0 ? Empire_List->Get_Empire(id) : nullptr;
}

TAlliance_Obj* Alliance_Of(std::int32_t id) {
  return Alliance_List && id > 0 ? Alliance_List->Get_Alliance(id) : nullptr;
}

// A kind that is neither empire nor alliance counts as not existing.
bool Exists(const TParty_Ref& party) {
  return party.Kind == Empire_Party ? Empire_Of(party.Id) != nullptr
                                    : party.Kind == Alliance_Party && Alliance_Of(party.Id);
}

TPolitical_Status* Status_Of(const TParty_Ref& party) {
  return Party_Status(party.Kind, party.Id);
}

TEmpire_Log_Entry_List* Log_Of(const TParty_Ref& party) {
  return Party_Event_Log(party.Kind, party.Id);
}

// The members of an alliance that exist.
std::vector<TEmpire*> Members(const TAlliance_Obj& alliance) {
  // Ids without an empire are left out, so callers can use each pointer unchecked. The vector is a
  // snapshot and does not follow later changes of membership.
  std::vector<TEmpire*> members;
  for (int n = 1; n <= alliance.Get_Member_Count(); ++n)
    if (TEmpire* member = Empire_Of(alliance.Get_Member_Id(n))) members.push_back(member);
  return members;
}

// A diplomatic entry (category 3, grade 2) in the party's log.
void Log_To(const TParty_Ref& party, int message, const TEnd_Turn_Placeholders& placeholders,
            std::uint8_t code) {
  // A party without a log simply gets no entry.
  TEmpire_Log_Entry_List* log = Log_Of(party);
  if (!log) return;
  TEnd_Turn_Entry entry;
  // The owner number is the party's id, for an alliance as well as for an empire.
  entry.Owner_Number = static_cast<std::uint16_t>(party.Id);
  entry.Category = 3;
  entry.Grade = 2;
  entry.Entry_Kind = code;
  Add_End_Turn_Log_Entry(*log, message, placeholders, entry);
}

// Tells the partner what the giver passed on, when anything passed.
void Log_Passed(const TParty_Ref& giver, const TParty_Ref& partner, int message, std::uint8_t code,
                const std::vector<std::string>& names) {
  // Calling this with an empty list is normal: the Pass functions call it each time and leave it
  // to decide whether there is anything to tell.
  if (names.empty()) return;
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  Log_To(partner, message,
         {{Giver_Placeholder, Party_Name(giver.Kind, giver.Id)}, {Items_Placeholder, list}}, code);
}

// Whether the empire's research holds the area.
bool Is_Area(const TEmpire& empire, std::int32_t area) {
  // Checked against both the number of areas in the game data and the number this empire's
  // research holds, so a level is never read or set outside either.
  return area >= 1 && area <= std::min(Tech_Area_Count, empire.Get_Research().Get_Area_Count());
}

// What both kinds of party answer alike: contacts by their status, designs
// by whether they have seen or own them.
std::int32_t Knows_Alike(const TPolitical_Status& status, int what, std::int32_t item, bool seen,
                         bool owns) {
  // Answers to the numbered questions shared by both kinds: 4 contact with an empire, 5 contact
  // with an alliance, 6 a design seen but not owned, 7 a design seen or owned, 9 a design owned.
  // Any other number answers 0, that is, not known.
  switch (what) {
    case 4: {
      const TEmpire* other = Empire_Of(item);
      // An empire that belongs to an alliance does not count as known, so contact with it is never
      // passed on alone; contact with its alliance goes through question 5.
      return other && status.Has_Contact_With(Empire_Party, item) &&
             !other->Get_Politics().Is_In_Alliance();
    }
    case 5:
      return Alliance_Of(item) && status.Has_Contact_With(Alliance_Party, item);
    case 6:
      return seen && !owns;
    case 7:
      return seen || owns;
    case 9:
      return owns;
    default:
      return 0;
  }
}

// Questions 1 to 3 concern an explored system, the level in an area and whether the empire's race
// may research that area. Items name systems, areas and parties, while the object names a design.
// Callers with no design pass 0.
std::int32_t Empire_Knows(TEmpire& empire, int what, std::int32_t item, std::int32_t object) {
  const TPolitical_Status& status = empire.Get_Political_Status();
  const TVehicle_Design* design =
      Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(object) : nullptr;
  // The id is compared with the slot count before it is used as an index into the design's seen
  // turns.
  const bool seen =
      design && empire.Id <= TVehicle_Design::Empire_Slots && design->Seen_Turns[empire.Id] > 0;
  const bool owns = design && design->Empire_Id == empire.Id;
  switch (what) {
    case 1: {
      TSystem* system = System_List ? System_List->Get_System(item) : nullptr;
      return system && system->Is_Explored_By_Player(empire.Id);
    }
    case 2:
      return Is_Area(empire, item) ? empire.Get_Research().Get_Tech_Level(item) : 0;
    case 3:
      return Is_Area(empire, item) &&
             empire.Get_Research().Is_Area_Allowed(item, empire.Get_Race());
    default:
      return Knows_Alike(status, what, item, seen, owns);
  }
}

// An alliance knows what some member knows; its level in an area is its
// members' highest.
std::int32_t Alliance_Knows(TAlliance_Obj& alliance, int what, std::int32_t item,
                            std::int32_t object) {
  const TVehicle_Design* design =
      Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(object) : nullptr;
  const bool seen = design && alliance.Get_Latest_Design_Seen_Turn(*design) > 0;
  const bool owns = design && alliance.Is_Member(design->Empire_Id);
  // For question 2 this is the highest level among the members. For question 3 the answers are 0
  // or 1, so the maximum means "allowed for at least one member". With no existing members it
  // stays 0.
  std::int32_t highest = 0;
  switch (what) {
    case 1:
      return alliance.Member_Knows_System(item);
    case 2:
    case 3:
      for (TEmpire* member : Members(alliance))
        highest = std::max(highest, Empire_Knows(*member, what, item, object));
      return highest;
    default:
      // Contacts are those of the alliance's own status, not those of its members.
      return Knows_Alike(alliance.Get_Status(), what, item, seen, owns);
  }
}

// The counterpart of Empire_Knows, but the numbers do not match throughout: a system arrives in
// the object and not in the item, and a design is learned under 8, while 6, 7 and 9 only ask.
// Numbers without a case change nothing.
void Empire_Learn(TEmpire& empire, int what, std::int32_t value, std::int32_t item,
                  std::int32_t object) {
  switch (what) {
    case 1:
      if (TSystem* system = System_List ? System_List->Get_System(object) : nullptr)
        system->Set_Explored_By_Player(empire.Id, value != 0);
      break;
    case 2:
      if (Is_Area(empire, item)) {
        TEmpire_Research& research = empire.Get_Research();
        // Raises the area by exactly one level and ignores the value passed, so a wide gap closes
        // over several turns.
        research.Set_Tech_Level(item, research.Get_Tech_Level(item) + 1, empire.Get_Race());
      }
      break;
    case 4:
      empire.Get_Political_Status().Make_Contact(Empire_Party, item, false);
      break;
    case 5:
      empire.Get_Political_Status().Make_Contact(Alliance_Party, item, false);
      break;
    case 8:
      // Only a design never seen before gets today's date; an earlier sighting keeps its own.
      if (TVehicle_Design* design =
              Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(object) : nullptr;
          design && empire.Id <= TVehicle_Design::Empire_Slots &&
          design->Seen_Turns[empire.Id] == 0)
        design->Set_Seen_Turn(empire.Id, Current_Game_Date);
      break;
    default:
      break;
  }
}

// Level rule 0: the partner 5 or more levels behind and the area not
// barred; 1: 3 or more behind and not barred; 2: not barred; 3: always.
bool Area_Passes(int rule, std::int32_t giver_level, std::int32_t partner_level, bool barred) {
  // Under rule 1 with the giver at 8 and the partner at 5, 5 + 2 < 8 holds and a level passes. At
  // 6 the test 6 + 2 < 8 fails, so the partner stays two levels behind.
  switch (rule) {
    case 0:
      return partner_level + 4 < giver_level && !barred;
    case 1:
      return partner_level + 2 < giver_level && !barred;
    case 2:
      return !barred;
    case 3:
      return true;
    default:
      return false;
  }
}

// Each area is tested on its own and gives at most one level a call. The partner must be below the
// giver, whatever the rule, so rules 2 and 3 stop at the giver's level. It must also be allowed to
// research the area.
void Pass_Technology(const TParty_Ref& giver, const TParty_Ref& partner, int rule, int message) {
  std::vector<std::string> passed;
  for (int area = 1; area <= Tech_Area_Count; ++area) {
    const TTech_Area* data = Get_Tech_Area(area);
    const std::int32_t l1 = Party_Knows(giver.Kind, giver.Id, 2, area, 0);
    const std::int32_t l2 = Party_Knows(partner.Kind, partner.Id, 2, area, 0);
    if (!data || l2 >= l1 || !Area_Passes(rule, l1, l2, data->No_Transfer) ||
        !Party_Knows(partner.Kind, partner.Id, 3, area, 0))
      continue;
    // When the partner is an alliance, its level is that of its best member, yet the level is
    // added for each member that has the area.
    Party_Learn(partner.Kind, partner.Id, 2, 0, area, 0);
    passed.push_back(data->Name);
  }
  Log_Passed(giver, partner, message, Technology_Code, passed);
}

void Pass_Systems(const TParty_Ref& giver, const TParty_Ref& partner, int message) {
  std::vector<std::string> passed;
  for (int id = 1; System_List && id <= System_List->Get_Count(); ++id) {
    TSystem* system = System_List->Get_System(id);
    // A system passes only if the giver knows it and the partner does not, so nothing is announced
    // twice. An alliance as partner is asked as a whole: a system it already counts as known is
    // not passed to its remaining members.
    if (!system || !Party_Knows(giver.Kind, giver.Id, 1, id, 0) ||
        Party_Knows(partner.Kind, partner.Id, 1, id, 0))
      continue;
    // The 1 marks the system as explored. Its id goes in the last argument, although the questions
    // above take it as the item.
    Party_Learn(partner.Kind, partner.Id, 1, 1, 0, id);
    passed.push_back(system->Name);
  }
  Log_Passed(giver, partner, message, Systems_Code, passed);
}

bool Is_Party(const TParty_Ref& party, std::uint8_t kind, std::int32_t id) {
  return party.Kind == kind && party.Id == id;
}

void Pass_Contacts(const TParty_Ref& giver, const TParty_Ref& partner,
                   const TPassed_Messages& messages) {
  // Indexed by party kind, which relies on empires being kind 1 and alliances kind 2; slot 0 is
  // filler.
  const int what_by_kind[] = {0, 4, 5};
  for (const std::uint8_t kind : {Empire_Party, Alliance_Party}) {
    const int count = kind == Empire_Party ? (Empire_List ? Empire_List->Count() : 0)
                                           : (Alliance_List ? Alliance_List->Count() : 0);
    const int what = what_by_kind[kind];
    std::vector<std::string> passed;
    for (int id = 1; id <= count; ++id) {
      // Ids may have gaps, so existence comes first. Giver and partner are left out as well, or a
      // party would be introduced to itself.
      if (!Exists({kind, id}) || Is_Party(giver, kind, id) || Is_Party(partner, kind, id) ||
          !Party_Knows(giver.Kind, giver.Id, what, id, 0) ||
          Party_Knows(partner.Kind, partner.Id, what, id, 0))
        continue;
      Party_Learn(partner.Kind, partner.Id, what, 0, id, 0);
      passed.push_back(Party_Name(kind, id));
    }
    Log_Passed(giver, partner, kind == Empire_Party ? messages.Empires : messages.Alliances,
               Contacts_Code, passed);
  }
}

// The entries of last turn in the giver's log that the test picks are
// copied into the partner's log.
template <typename TPick>
void Pass_Log_Entries(const TParty_Ref& giver, const TParty_Ref& partner, int message,
                      std::uint8_t code, TPick pick) {
  TEmpire_Log_Entry_List* from = Log_Of(giver);
  TEmpire_Log_Entry_List* to = Log_Of(partner);
  // Two references to the same log would copy entries into the list being read, so that case ends
  // here.
  if (!from || !to || from == to) return;
  // The test wants exactly this date, so older entries are not passed again each turn.
  const std::int32_t last_turn = Current_Game_Date - Game_Date_Step;
  std::vector<std::string> passed;
  // The count is taken once, before anything is copied.
  const int count = from->Count();
  for (int n = 1; n <= count; ++n) {
    const TLog_Entry* entry = from->Get_Entry(n);
    if (!entry || entry->Game_Date != last_turn || !pick(*entry, *to)) continue;
    to->Add_Entry_Copy(*entry);
    passed.push_back(entry->Title);
  }
  Log_Passed(giver, partner, message, code, passed);
}

void Pass_Messages(const TParty_Ref& giver, const TParty_Ref& partner, int message) {
  Pass_Log_Entries(giver, partner, message, Messages_Code,
                   [](const TLog_Entry& entry, const TEmpire_Log_Entry_List&) {
                     return entry.Entry_Kind == Message_Entry_Code;
                   });
}

// Combat reports pass except those of combats the partner's log already
// reports.
void Pass_Combat_Reports(const TParty_Ref& giver, const TParty_Ref& partner, int message) {
  Pass_Log_Entries(giver, partner, message, Combat_Reports_Code,
                   [](const TLog_Entry& entry, const TEmpire_Log_Entry_List& to) {
                     // The order matters: the combat data is only looked into once the entry is
                     // known to hold a report.
                     return entry.Has_Combat_Report() &&
                            !to.Has_Combat_Entry_For(entry.Combat->Get_Combat_Id());
                   });
}

// The question number chooses what the giver offers: 6 only foreign designs it has seen, 7 its own
// as well.
void Pass_Designs(const TParty_Ref& giver, const TParty_Ref& partner, int what, int message) {
  std::vector<std::string> passed;
  for (int n = 1; Vehicle_Design_List && n <= Vehicle_Design_List->Count(); ++n) {
    const TVehicle_Design* design = Vehicle_Design_List->Get_Design(n);
    if (!design) continue;
    const std::int32_t id = design->Id;
    // The third test is needed for question 6: a partner that owns the design answers "no" to
    // "seen but not owned" and would otherwise be taught its own design.
    if (!Party_Knows(giver.Kind, giver.Id, what, 0, id) ||
        Party_Knows(partner.Kind, partner.Id, what, 0, id) ||
        Party_Knows(partner.Kind, partner.Id, 9, 0, id))
      continue;
    Party_Learn(partner.Kind, partner.Id, 8, 0, 0, id);
    passed.push_back(design->Name);
  }
  Log_Passed(giver, partner, message, Designs_Code, passed);
}

// The three amounts, each cut toward zero, added to (sign 1) or taken from
// (sign -1) the empire's resource stores, which stay within their range.
void Move_Stores(TEmpire& empire, const TResource_Reals& amounts, int sign) {
  for (int r = 1; r <= 3; ++r) {
    // Worked out as a double, so the sum cannot overflow before it is clamped, and an amount that
    // is not finite leaves the store as it was. A store of 100 with 12.9 taken becomes 88. The
    // lower bound is the smallest 32-bit value and not zero, so an empire's store can go negative.
    const double moved = empire.Stored_Amounts[r] + sign * std::trunc(amounts[r - 1]);
    if (!std::isfinite(moved)) continue;
    empire.Stored_Amounts[r] = static_cast<std::int32_t>(
        std::clamp(moved, double{std::numeric_limits<std::int32_t>::min()}, double{Largest_Store}));
  }
}

// What the earner gains from the other party each turn: its trade share or
// its tribute.
TResource_Reals Earnings_From(const TParty_Ref& earner, const TParty_Ref& other, bool tribute) {
  // Only computes the amounts and moves nothing; Earn and Pay do that. An earner that does not
  // exist gives zero amounts.
  if (const TEmpire* empire = earner.Kind == Empire_Party ? Empire_Of(earner.Id) : nullptr) {
    const TEmpire_Politics& politics = empire->Get_Politics();
    return tribute ? politics.Get_Tribute_Received(other.Kind, other.Id, true)
                   : politics.Get_Trade_Share_Income(other.Kind, other.Id, true);
  }
  const TAlliance_Obj* alliance = earner.Kind == Alliance_Party ? Alliance_Of(earner.Id) : nullptr;
  if (!alliance) return {};
  return tribute ? alliance->Get_Tribute_Received(other.Kind, other.Id, true)
                 : alliance->Get_Trade_Share_Income(other.Kind, other.Id, true);
}

// An empire puts the amounts into its stores; an alliance hands them out to
// its members.
void Earn(const TParty_Ref& party, const TResource_Reals& amounts) {
  // A party that no longer exists is passed over and the amounts are dropped.
  if (TEmpire* empire = party.Kind == Empire_Party ? Empire_Of(party.Id) : nullptr)
    Move_Stores(*empire, amounts, 1);
  else if (TAlliance_Obj* alliance = party.Kind == Alliance_Party ? Alliance_Of(party.Id) : nullptr)
    alliance->Give_Resources_To_Members(amounts[0], amounts[1], amounts[2]);
}

// An empire pays the amounts from its stores; an alliance takes them from
// its members, as far as they hold them.
void Pay(const TParty_Ref& party, const TResource_Reals& amounts) {
  if (TEmpire* empire = party.Kind == Empire_Party ? Empire_Of(party.Id) : nullptr) {
    Move_Stores(*empire, amounts, -1);
    return;
  }
  TAlliance_Obj* alliance = party.Kind == Alliance_Party ? Alliance_Of(party.Id) : nullptr;
  // Amounts below 1 are skipped, and so are values that are not numbers, as the comparison fails
  // for them. The cap is applied before the conversion, so a huge amount still fits in 32 bits.
  for (int r = 1; alliance && r <= 3; ++r)
    if (const double whole = std::trunc(amounts[r - 1]); whole >= 1)
      alliance->Take_Resource_From_Members(
          r, static_cast<std::int32_t>(std::min(whole, double{Largest_Store})));
}

// Who receives by an element's value: values 1..span go to the treaty's
// second party, span + 1..2 span to its first, 2 span + 1..3 span to
// either.
bool Partner_Receives(std::uint8_t value, int span, const TTreaty_Elements& elements,
                      const TParty_Ref& partner) {
  // With a span of 4, value 3 serves the second party, 7 the first and 12 either one. With a span
  // of 1 the values are simply 1, 2 and 3. Zero and anything above three spans serve nobody.
  const TParty party{partner.Kind, partner.Id};
  if (value < 1 || value > 3 * span) return false;
  if (value <= span) return elements.Party_2 == party;
  if (value <= 2 * span) return elements.Party_1 == party;
  return true;
}

// The giver is the treaty's holder. For knowledge it hands things to the partner, but for trade
// and tribute, elements 1 and 25, it is the one that earns. The partner's trade share comes when
// its own side of the treaty is run.
void Execute_Element(int n, std::uint8_t v, const TParty_Ref& giver, const TParty_Ref& partner,
                     const TTreaty_Elements& elements) {
  switch (n) {
    case 1:
      Earn(giver, Earnings_From(giver, partner, false));
      break;
    case 25: {
      // Worked out once and used for both sides, so that the payment cannot change the amount that
      // was earned.
      const TResource_Reals tribute = Earnings_From(giver, partner, true);
      Earn(giver, tribute);
      Pay(partner, tribute);
      break;
    }
    case 8:
      // Each group of four values repeats the four level rules. Value 7 gives (7 - 1) % 4 = 2: the
      // first party receives every area that is not barred.
      if (Partner_Receives(v, 4, elements, partner))
        Pass_Technology(giver, partner, (v - 1) % 4, Treaty_Messages.Technology);
      break;
    case 9:
      if (Partner_Receives(v, 1, elements, partner))
        Pass_Systems(giver, partner, Treaty_Messages.Systems);
      break;
    case 10:
      if (Partner_Receives(v, 1, elements, partner)) Pass_Contacts(giver, partner, Treaty_Messages);
      break;
    case 11:
      if (Partner_Receives(v, 1, elements, partner))
        Pass_Messages(giver, partner, Treaty_Messages.Messages);
      break;
    case 13:
      // Two values for each receiver: odd ones offer seen foreign designs, even ones the giver's
      // own too. Value 4 means the first party receives both.
      if (Partner_Receives(v, 2, elements, partner))
        Pass_Designs(giver, partner, v % 2 == 0 ? 7 : 6, Treaty_Messages.Designs);
      break;
    case 15:
      if (Partner_Receives(v, 1, elements, partner))
        Pass_Combat_Reports(giver, partner, Treaty_Messages.Combat_Reports);
      break;
    default:
      break;
  }
}

// The alliance gives and one member receives, except in rule 4, where the member earns its trade
// share from the alliance. No receiver has to be worked out, so the values are used directly, and
// those outside the listed ones do nothing.
void Execute_Rule(int rule, std::uint8_t v, TAlliance_Obj& alliance, const TParty_Ref& member) {
  const TParty_Ref giver{Alliance_Party, alliance.Get_Id()};
  switch (rule) {
    case 4:
      Earn(member, Earnings_From(member, giver, false));
      break;
    case 10:
      // Values 1 to 4 become level rules 0 to 3. Only members below the alliance's highest level
      // gain, so that highest level is the same for whichever member comes next.
      if (v >= 1 && v <= 4) Pass_Technology(giver, member, v - 1, Rule_Messages.Technology);
      break;
    case 11:
      if (v == 1) Pass_Systems(giver, member, Rule_Messages.Systems);
      break;
    case 12:
      if (v == 1) Pass_Contacts(giver, member, Rule_Messages);
      break;
    case 13:
      if (v == 1 || v == 2) Pass_Messages(giver, member, Rule_Messages.Messages);
      break;
    case 15:
      if (v == 1 || v == 2) Pass_Designs(giver, member, v == 2 ? 7 : 6, Rule_Messages.Designs);
      break;
    case 17:
      if (v == 1) Pass_Combat_Reports(giver, member, Rule_Messages.Combat_Reports);
      break;
    default:
      break;
  }
}

// Carries out the holder's side of every treaty it holds toward the
// existing targets of one kind, except those skip names.
template <typename TSkip>
void Execute_Treaties(const TParty_Ref& holder, std::uint8_t kind, int count, TSkip skip) {
  // A holder without a status has no treaties, and the loop then does not start.
  TPolitical_Status* status = Status_Of(holder);
  for (int id = 1; status && id <= count; ++id) {
    if (!Exists({kind, id}) || skip(id) || status->Get_State(kind, id) != State_Treaty) continue;
    if (const TTreaty_Elements* elements = status->Get_Treaty_Elements(kind, id)) {
      // Copied out of the status, so the elements stay fixed while they are carried out, even if
      // contacts are made meanwhile.
      const TTreaty_Elements treaty = *elements;
      Execute_Treaty_Elements(holder.Kind, holder.Id, kind, id, treaty);
    }
  }
}

// Two empires each keep their own record of the state between them. Where the records differ,
// neither is taken as right: both fall back to plain contact. If one side holds a treaty and the
// other does not, the treaty is therefore not carried out.
void Even_Out_States(std::uint16_t player, TEmpire& empire) {
  TPolitical_Status& status = empire.Get_Political_Status();
  for (int id = 1; id <= Empire_List->Count(); ++id) {
    TEmpire* other = id == player ? nullptr : Empire_Of(id);
    if (!other) continue;
    TPolitical_Status& other_status = other->Get_Political_Status();
    if (status.Get_State(Empire_Party, id) == other_status.Get_State(Empire_Party, player))
      continue;
    status.Set_Contact(Empire_Party, id);
    other_status.Set_Contact(Empire_Party, player);
  }
}

void Leave_Alliance(std::uint16_t player, TEmpire& empire) {
  TEmpire_Politics& politics = empire.Get_Politics();
  TAlliance_Obj* alliance = Alliance_Of(politics.Alliance_Id);
  // Nothing happens without a request, or when the alliance named no longer exists.
  if (!politics.Leave_Request || !alliance) return;
  // The alliance object stays even if this was its last member, so the log entries below can still
  // use it. End_Turn_Alliance_Actions deletes empty alliances.
  alliance->Remove_Member(player);
  politics.Alliance_Id = 0;
  const std::string name = alliance->Get_Name();
  Log_To({Empire_Party, player}, 6, {{Alliance_Placeholder, name}}, Left_Alliance_Code);
  Log_To({Alliance_Party, alliance->Get_Id()}, 7,
         {{Empire_Placeholder, empire.Get_Empire_Full_Name()}, {Alliance_Placeholder, name}},
         Left_Alliance_Code);
}

// Accepted proposals are carried out; decided ones are moved to the
// decided list.
void Close_Decided_Proposals(TAlliance_Obj& alliance) {
  TAlliance_Proposal_List& open = alliance.Get_Open_Proposals();
  // The index moves on only past proposals that stay. After a deletion the next proposal is
  // expected at the same place, so advancing there would skip it.
  for (int n = 1; n <= open.Count();) {
    const TAlliance_Proposal* proposal = open.Get_Proposal(n);
    // A missing proposal counts as state 0, undecided, and is stepped over without being touched
    // below.
    const std::uint8_t state = proposal ? proposal->Get_State() : 0;
    if (state != Proposal_Accepted && state != Proposal_Rejected) {
      ++n;
      continue;
    }
    // Carry out, copy, then delete: the pointer belongs to the open list and must not be used
    // after the deletion.
    if (state == Proposal_Accepted) proposal->Apply_To_Alliance(&alliance);
    alliance.Get_Decided_Proposals().Add_Proposal_Copy(*proposal);
    open.Delete_Proposal(n);
  }
}

}  // namespace

// Picks the empire's or the alliance's answer. A party that does not exist knows nothing, so it
// answers 0. For most questions the result is yes or no, but for question 2 it is a level.
std::int32_t Party_Knows(std::uint8_t kind, std::int32_t id, int what, std::int32_t item,
                         std::int32_t object) {
  if (TEmpire* empire = kind == Empire_Party ? Empire_Of(id) : nullptr)
    return Empire_Knows(*empire, what, item, object);
  TAlliance_Obj* alliance = kind == Alliance_Party ? Alliance_Of(id) : nullptr;
  return alliance ? Alliance_Knows(*alliance, what, item, object) : 0;
}

void Party_Learn(std::uint8_t kind, std::int32_t id, int what, std::int32_t value,
                 std::int32_t item, std::int32_t object) {
  if (TEmpire* empire = kind == Empire_Party ? Empire_Of(id) : nullptr)
    return Empire_Learn(*empire, what, value, item, object);
  TAlliance_Obj* alliance = kind == Alliance_Party ? Alliance_Of(id) : nullptr;
  if (!alliance) return;
  // Contacts are recorded in the alliance's own status, where Alliance_Knows looks for them.
  // Everything else is taught to each existing member, since an alliance holds no such knowledge
  // itself.
  if (what == 4 || what == 5)
    alliance->Get_Status().Make_Contact(what == 4 ? Empire_Party : Alliance_Party, item, false);
  else
    for (TEmpire* member : Members(*alliance)) Empire_Learn(*member, what, value, item, object);
}

void Execute_Treaty_Elements(std::uint8_t giver_kind, std::int32_t giver_id,
                             std::uint8_t partner_kind, std::int32_t partner_id,
                             const TTreaty_Elements& elements) {
  const TParty_Ref giver{giver_kind, giver_id}, partner{partner_kind, partner_id};
  // Elements that are off are skipped before their value is read. They run in number order, and
  // only the giver's side is carried out, so a treaty needs one call from each party.
  for (int n = 1; n <= Treaty_Element_Count; ++n)
    if (elements.Get_Element(n) != 0)
      Execute_Element(n, elements.Get_Element_Value(n), giver, partner, elements);
}

// Goes rule by rule and, within a rule, member by member, so all members have been served by one
// rule before the next begins.
void Execute_Alliance_Rules(TAlliance_Obj& alliance) {
  const TAlliance_Rules& rules = alliance.Get_Rules();
  const std::vector<TEmpire*> members = Members(alliance);
  if (rules.Count_Rules_On() == 0 || members.empty()) return;
  for (int rule = 1; rule <= Alliance_Rule_Count; ++rule)
    if (rules.Get_Rule(rule) != 0)
      for (TEmpire* member : members)
        Execute_Rule(rule, rules.Get_Rule_Value(rule), alliance, {Empire_Party, member->Id});
}

// The order counts: mismatched states are evened out and a departure settled before any treaty is
// carried out, and the turn counters advance last, after every step that reads the status.
void End_Turn_Politics(std::uint16_t player, TEmpire& empire) {
  if (!Empire_List) return;
  Even_Out_States(player, empire);
  Leave_Alliance(player, empire);
  empire.Get_Pending_Messages().Execute_All();
  const TParty_Ref holder{Empire_Party, player};
  // Read after the departure and the pending messages, so it shows the membership as it now
  // stands. An empire in no alliance has 0, which matches no id, so no alliance is then skipped.
  const std::uint16_t own_alliance = empire.Get_Politics().Alliance_Id;
  Execute_Treaties(holder, Empire_Party, Empire_List->Count(),
                   [&](int id) { return id == player; });
  Execute_Treaties(holder, Alliance_Party, Alliance_List ? Alliance_List->Count() : 0,
                   [&](int id) { return id == own_alliance; });
  // A reminder to the player, written when an open proposal of its alliance still lacks its vote.
  if (TAlliance_Obj* alliance = Alliance_Of(own_alliance);
      alliance && alliance->Get_Open_Proposals().Has_Unvoted_Proposal(player))
    Log_To(holder, 276, {{Alliance_Placeholder, alliance->Get_Name()}}, Proposal_Code);
  empire.Get_Political_Status().Advance_Turns();
}

// Gives each alliance its whole turn before the next: treaties, rules, proposals, then the upkeep
// of its logs and lists.
void End_Turn_Alliance_Actions() {
  if (!Alliance_List) return;
  for (int id = 1; id <= Alliance_List->Count(); ++id) {
    TAlliance_Obj* alliance = Alliance_List->Get_Alliance(id);
    if (!alliance) continue;
    const TParty_Ref holder{Alliance_Party, id};
    // Treaties with the alliance's own members are skipped; what members receive is governed by
    // the rules below.
    Execute_Treaties(holder, Empire_Party, Empire_List ? Empire_List->Count() : 0,
                     [&](int j) { return alliance->Is_Member(static_cast<std::uint16_t>(j)); });
    Execute_Treaties(holder, Alliance_Party, Alliance_List->Count(),
                     [&](int j) { return j == id; });
    Execute_Alliance_Rules(*alliance);
    // Comes after the treaties and rules, so a proposal accepted now takes effect only once this
    // turn's exchange is done.
    Close_Decided_Proposals(*alliance);
    alliance->Get_Status().Advance_Turns();
    alliance->Get_Event_Log().Purge_Old_Entries(nullptr, 0);
    alliance->Get_Decided_Proposals().Purge_Old_Proposals();
  }
  // Empty alliances are deleted in a pass of their own, so none vanishes while another alliance
  // may still have a treaty with it to carry out.
  for (int id = 1; id <= Alliance_List->Count(); ++id)
    if (const TAlliance_Obj* alliance = Alliance_List->Get_Alliance(id);
        alliance && alliance->Get_Member_Count() == 0)
      Alliance_List->Delete_Alliance(id);
}
