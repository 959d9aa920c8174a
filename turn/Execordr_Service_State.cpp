// Service orders that change a vehicle's state or take it out of service:
// refitting, mothballing, reactivation, disbanding and scuttling, each with
// the owner's messages for success and refusal.

#include <string>

#include "core/GameStringUtilities.h"
#include "core/Host_Interface.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceObj.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/Execordr.h"
#include "turn/Execordr_Loop.h"
#include "turn/Execordr_Service.h"
#include "turn/Execordr_Service_Support.h"
#include "turn/Shpptlst.h"

namespace {

// Each order here hands one action to For_Each_Service_Member, which runs it on the members in
// turn. An action first asks the object's own check; a refusal is reported and ends that member's
// turn, while a success changes the object, brings the construction queues up to date and reports.
// Disbanding and scuttling share one routine steered by a small table. Refitting may instead
// collect its messages in a shared list, shown once when the last selected vehicle is done.
constexpr int Object_Placeholder = 14;
constexpr int Word_No_Design = 46, Word_Foreign_Design = 47, Word_Refitted = 48,
              Word_Refit_Title = 49, Word_Refit_Failed_Title = 50;
constexpr int Message_Refitted = 40, Message_Refit_Failed = 41;

// How one removal order reads and counts its losses.
struct TRemoval {
  // The object's own check for this order, held as a member function pointer; it fills the string
  // with the reason for a refusal.
  bool (TSpace_Object::*Allowed)(std::string&) const;
  bool Destroyed;  // counted as destroyed, else as lost otherwise
  int Units_Message, Vehicle_Message, Refusal_Message, Refusal_Title_Word;
};
// The two orders differ only in these values: the check, the loss count and the message numbers.
// Disbanding counts as lost otherwise, scuttling as destroyed.
constexpr TRemoval Disband{&TSpace_Object::Check_Order_Allowed_6, false, 49, 50, 51, 55};
constexpr TRemoval Scuttle{&TSpace_Object::Check_Order_Allowed_7, true, 52, 53, 54, 56};

bool Remove(TSpace_Object& object, const TRemoval& removal) {
  std::string reason;
  if (!(object.*removal.Allowed)(reason)) {
    Refuse_Service(
        object, removal.Refusal_Message, Service_Placeholders(object, reason),
        Service_Category_Other,
        Main_Strings ? Main_Strings->Get_Log_Word(removal.Refusal_Title_Word) : std::string(),
        reason);
    return false;
  }
  const bool units = object.Get_Kind() == Space_Object_Kind::Unit_Group;
  // The loss is counted and logged before the object is taken out, while its cargo, name and place
  // can still be read.
  Count_Vehicle_Loss(object, removal.Destroyed);
  Log_Service_Entry(object, units ? removal.Units_Message : removal.Vehicle_Message,
                    Service_Placeholders(object), units ? Service_Units_Gone : Service_Vehicle_Gone,
                    Service_Category_Other);
  Take_Out_Of_Galaxy(object);
  return true;
}

bool Deactivate(TSpace_Object& object) {
  std::string reason;
  if (!object.Check_Inactivate_Allowed(reason)) {
    // The check's own reason is not passed on; the message is picked by the object's state, 43
    // when it is dormant and 44 otherwise.
    Refuse_Service(object, object.Is_Dormant() ? 43 : 44, Service_Placeholders(object),
                   Service_Category_State);
    return false;
  }
  object.Set_Inactive(true);
  Rebuild_Service_Queues(object);
  Log_Service_Entry(object, 45, Service_Placeholders(object), Service_Vehicle_Gone,
                    Service_Category_State);
  return true;
}

// The cost array starts at 0 and the stores at 1. A store that equals the cost is enough: 100
// stored covers a cost of 100, 99 does not.
bool Covers(const TEmpire& empire, const TResource_Amounts& cost) {
  for (int n = 1; n <= 3; ++n)
    if (empire.Stored_Amounts[n] < cost[n - 1]) return false;
  return true;
}

bool Reactivate(TSpace_Object& object) {
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(object.Get_Owner_Empire()) : nullptr;
  TResource_Amounts cost{};
  object.Get_Reactivation_Cost(cost);
  std::string reason;
  // The cost is tested before the object's own check, so an owner who is short of resources hears
  // message 46 even where the check would refuse too.
  if (!empire || !Covers(*empire, cost)) {
    Refuse_Service(object, 46, Service_Placeholders(object), Service_Category_State);
    return false;
  }
  if (!object.Check_Reactivate_Allowed(reason)) {
    Refuse_Service(object, 47, Service_Placeholders(object), Service_Category_State);
    return false;
  }
  // Payment and change of state go together, so an object that passes the check without being
  // inactive costs nothing. Covers has already shown that no store can fall below zero here.
  if (object.Is_Inactive()) {
    for (int n = 1; n <= 3; ++n) empire->Stored_Amounts[n] -= cost[n - 1];
    object.Set_Inactive(false);
  }
  Rebuild_Service_Queues(object);
  Log_Service_Entry(object, 48, Service_Placeholders(object), Service_Vehicle_Gone,
                    Service_Category_State);
  return true;
}

// Puts the object's name into a log word wherever the object placeholder stands, in upper or lower
// case.
std::string Word_With_Name(int word, const TSpace_Object& object) {
  const std::string text = Main_Strings ? Main_Strings->Get_Log_Word(word) : std::string();
  return Replace_Text(
      text,
      Main_Strings ? Main_Strings->Get_Text(Sec::ExecOrdr, Object_Placeholder) : std::string(),
      object.Get_Name(), Replace_All | Replace_Ignore_Case);
}

// The refit's refusal, or empty once the vehicle is refitted.
std::string Refit_Refusal(TSpace_Object& object, std::int32_t design_id) {
  // An unknown design is ruled out first, then one that belongs to another empire; each has its
  // own wording.
  const TVehicle_Design* design =
      Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(design_id) : nullptr;
  if (!design) return Word_With_Name(Word_No_Design, object);
  if (design->Empire_Id != object.Get_Owner_Empire())
    return Word_With_Name(Word_Foreign_Design, object);
  std::string reason;
  // Despite its name, the success reported by Refit rests on this call alone: nothing after it
  // applies the design to the vehicle.
  return object.Check_Refit(design_id, reason) ? std::string() : reason;
}

// The player sees the text: gathered for one list while the selected
// vehicles refit together, else in a window.
void Show_Refit_Text(const std::string& text, int title_word, bool gathering) {
  // The list pointer may be used unchecked because gathering is set only when Is_Filtered has
  // found the list present.
  if (gathering)
    Movement_Message_List->push_back(text);
  else
    Host().Show_Message(Main_Strings ? Main_Strings->Get_Log_Word(title_word) : std::string(),
                        text);
}

// An empty refusal is the sign of success. Either outcome goes to the player's screen when orders
// are shown, and to the owner's log otherwise.
bool Refit(TSpace_Object& object, std::int32_t design_id, bool gathering) {
  const std::string refusal = Refit_Refusal(object, design_id);
  const bool shown = Orders_Shown_To_Player();
  if (!refusal.empty()) {
    if (shown)
      Show_Refit_Text(refusal, Word_Refit_Failed_Title, gathering);
    else
      Log_Service_Entry(object, Message_Refit_Failed, Service_Placeholders(object, refusal),
                        Service_Refused, Service_Category_Other);
    return false;
  }
  Rebuild_Service_Queues(object);
  if (shown)
    Show_Refit_Text(Word_With_Name(Word_Refitted, object), Word_Refit_Title, gathering);
  else
    Log_Service_Entry(object, Message_Refitted, Service_Placeholders(object), Service_Vehicle_Gone,
                      Service_Category_Other);
  return true;
}

// Positions in the filter count from 1, so an index above 0 means the id is in it. Both the filter
// and the message list must exist.
bool Is_Filtered(std::int32_t id) {
  return Movement_Object_Filter && Movement_Message_List && Movement_Object_Filter->Count() > 0 &&
         Movement_Object_Filter->Index_Of(id) > 0;
}

}  // namespace

std::uint8_t Execute_Refit_Order(TSpace_Object_Pointer_List& group, std::int32_t design_id) {
  const TSpace_Object* first = group.Get_Member(1);
  // Decided once from the first member and then applied to the whole group.
  const bool gathering = first && Is_Filtered(first->Id);
  const std::uint8_t result = For_Each_Service_Member(
      group, [&](TSpace_Object& object) { return Refit(object, design_id, gathering); });
  // The list appears only when this group ends with the filter's last id. With a filter of 4, 7
  // and 9, a group ending in 7 just adds its messages, and the one ending in 9 shows them all.
  const TSpace_Object* last = group.Get_Member(group.Get_Count());
  if (gathering && last &&
      last->Id == Movement_Object_Filter->Get_Item(Movement_Object_Filter->Count()) && Main_Strings)
    Host().Show_List(Main_Strings->Get_Log_Message_Title(Message_Refitted), *Movement_Message_List);
  return result;
}

std::uint8_t Execute_Deactivate_Order(TSpace_Object_Pointer_List& group) {
  return For_Each_Service_Member(group, Deactivate);
}

std::uint8_t Execute_Reactivate_Order(TSpace_Object_Pointer_List& group) {
  return For_Each_Service_Member(group, Reactivate);
}

// Binds the disbanding values to the shared removal routine; the scuttling order below does the
// same with its own.
std::uint8_t Execute_Disband_Order(TSpace_Object_Pointer_List& group) {
  return For_Each_Service_Member(group,
                                 [](TSpace_Object& object) { return Remove(object, Disband); });
}

std::uint8_t Execute_Scuttle_Order(TSpace_Object_Pointer_List& group) {
  return For_Each_Service_Member(group,
                                 [](TSpace_Object& object) { return Remove(object, Scuttle); });
}
