// Service orders that change a vehicle's state or take it out of service:
// refitting, mothballing, reactivation, disbanding and scuttling, each with
// the owner's messages for success and refusal.

#include <functional>
#include <string>

#include "core/GameStringUtilities.h"
#include "core/Host_Interface.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/PlanetOwner_Support.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/Execordr.h"
#include "turn/Execordr_Loop.h"
#include "turn/Execordr_Service.h"
#include "turn/Shpptlst.h"

namespace {

constexpr int Sector_Placeholder = 2, System_Placeholder = 3, Name_Placeholder = 5,
              Object_Placeholder = 14, Reason_Placeholder = 20;
constexpr int Word_No_Design = 46, Word_Foreign_Design = 47, Word_Refitted = 48,
              Word_Refit_Title = 49, Word_Refit_Failed_Title = 50;
constexpr int Message_Refitted = 40, Message_Refit_Failed = 41;
constexpr std::uint8_t Kind_Refused = 52, Kind_Vehicle_Gone = 63, Kind_Units_Gone = 82;
// The third kind value: 5 for mothballing and reactivation, else 1.
constexpr std::uint8_t Category_State = 5, Category_Other = 1;
constexpr int Picture_Form = 4;

// How one removal order reads and counts its losses.
struct TRemoval {
  bool (TSpace_Object::*Allowed)(std::string&) const;
  bool Destroyed;  // counted as destroyed, else as lost otherwise
  int Units_Message, Vehicle_Message, Refusal_Message, Refusal_Title_Word;
};
constexpr TRemoval Disband{&TSpace_Object::Check_Order_Allowed_6, false, 49, 50, 51, 55};
constexpr TRemoval Scuttle{&TSpace_Object::Check_Order_Allowed_7, true, 52, 53, 54, 56};

std::string System_Name(const TSpace_Object& object) {
  const TSystem* system = System_List ? System_List->Get_System(object.System) : nullptr;
  return system ? system->Name : std::string();
}

std::vector<TPlanet_Log_Text> Places(const TSpace_Object& object, const std::string& reason = {}) {
  return {{Sec::ExecOrdr, Object_Placeholder, object.Get_Name()},
          {Sec::ExecOrdr, Name_Placeholder, object.Get_Name()},
          {Sec::ExecOrdr, System_Placeholder, System_Name(object)},
          {Sec::ExecOrdr, Sector_Placeholder, TGame_Settings::Get_Sector_Text(object.Sector)},
          {Sec::ExecOrdr, Reason_Placeholder, reason}};
}

// An entry in the owner's log with the vehicle's own pictures.
void Log(const TSpace_Object& object, int message, const std::vector<TPlanet_Log_Text>& texts,
         std::uint8_t kind, std::uint8_t category) {
  const std::uint16_t owner = object.Get_Owner_Empire();
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(owner) : nullptr;
  if (!empire) return;
  std::string title, text;
  Fill_Log_Message(message, texts, title, text);
  empire->Get_Event_Log().Add_Entry(
      owner, object.System, object.Sector, title, text, 2, object.Get_Picture_File(Picture_Form),
      object.Get_Portrait_File(Picture_Form), 0, 0, kind, 2, category);
}

// A refusal the player watching sees in a window, else an entry.
void Refuse(const TSpace_Object& object, int message, const std::vector<TPlanet_Log_Text>& texts,
            std::uint8_t category, const std::string& window_title = {},
            const std::string& window_text = {}) {
  if (!Orders_Shown_To_Player()) return Log(object, message, texts, Kind_Refused, category);
  std::string title, text;
  Fill_Log_Message(message, texts, title, text);
  Host().Show_Message(window_title.empty() ? title : window_title,
                      window_text.empty() ? text : window_text);
}

void Rebuild_Queues(const TSpace_Object& object) {
  const std::uint16_t owner = object.Get_Owner_Empire();
  if (TEmpire* empire = Empire_List ? Empire_List->Get_Empire(owner) : nullptr)
    empire->Get_Construction_Queues().Update_Queue_List(owner);
  if (Orders_Shown_To_Player()) Host().Request_Ship_List_Sector_Reload();
}

// Every unit a unit group carries, counted against its design.
void Count_Units(const TSpace_Object& group, bool destroyed) {
  const TCargo_Item_List* cargo = group.Get_Cargo();
  for (std::int32_t n = 1; cargo && n <= cargo->Count(); ++n) {
    TVehicle_Design* design =
        Vehicle_Design_List
            ? Vehicle_Design_List->Get_Design_By_Id(cargo->Get_Item(n)->Get_Unit_Design_Id())
            : nullptr;
    if (!design) continue;
    if (destroyed)
      design->Get_Statistics().Add_Destroyed(1);
    else
      design->Get_Statistics().Add_Lost_Otherwise(1);
  }
}

bool Remove(TSpace_Object& object, const TRemoval& removal) {
  std::string reason;
  if (!(object.*removal.Allowed)(reason)) {
    Refuse(object, removal.Refusal_Message, Places(object, reason), Category_Other,
           Main_Strings ? Main_Strings->Get_Log_Word(removal.Refusal_Title_Word) : std::string(),
           reason);
    return false;
  }
  const bool units = object.Get_Kind() == Space_Object_Kind::Unit_Group;
  if (units) {
    Count_Units(object, removal.Destroyed);
  } else if (TVehicle_Design* design = object.Get_Vehicle_Design()) {
    if (removal.Destroyed)
      design->Get_Statistics().Add_Destroyed(1);
    else
      design->Get_Statistics().Add_Lost_Otherwise(1);
  }
  Log(object, units ? removal.Units_Message : removal.Vehicle_Message, Places(object),
      units ? Kind_Units_Gone : Kind_Vehicle_Gone, Category_Other);
  Space_Object_List->Mark_Object_For_Deletion(object.Id);
  if (TSystem* system = System_List ? System_List->Get_System(object.System) : nullptr)
    system->Update();
  Rebuild_Queues(object);
  return true;
}

bool Deactivate(TSpace_Object& object) {
  std::string reason;
  if (!object.Check_Inactivate_Allowed(reason)) {
    Refuse(object, object.Is_Dormant() ? 43 : 44, Places(object), Category_State);
    return false;
  }
  object.Set_Inactive(true);
  Rebuild_Queues(object);
  Log(object, 45, Places(object), Kind_Vehicle_Gone, Category_State);
  return true;
}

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
  if (!empire || !Covers(*empire, cost)) {
    Refuse(object, 46, Places(object), Category_State);
    return false;
  }
  if (!object.Check_Reactivate_Allowed(reason)) {
    Refuse(object, 47, Places(object), Category_State);
    return false;
  }
  if (object.Is_Inactive()) {
    for (int n = 1; n <= 3; ++n) empire->Stored_Amounts[n] -= cost[n - 1];
    object.Set_Inactive(false);
  }
  Rebuild_Queues(object);
  Log(object, 48, Places(object), Kind_Vehicle_Gone, Category_State);
  return true;
}

std::string Word_With_Name(int word, const TSpace_Object& object) {
  const std::string text = Main_Strings ? Main_Strings->Get_Log_Word(word) : std::string();
  return Replace_Text(
      text,
      Main_Strings ? Main_Strings->Get_Text(Sec::ExecOrdr, Object_Placeholder) : std::string(),
      object.Get_Name(), Replace_All | Replace_Ignore_Case);
}

// The refit's refusal, or empty once the vehicle is refitted.
std::string Refit_Refusal(TSpace_Object& object, std::int32_t design_id) {
  const TVehicle_Design* design =
      Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(design_id) : nullptr;
  if (!design) return Word_With_Name(Word_No_Design, object);
  if (design->Empire_Id != object.Get_Owner_Empire())
    return Word_With_Name(Word_Foreign_Design, object);
  std::string reason;
  return object.Check_Refit(design_id, reason) ? std::string() : reason;
}

// The player sees the text: gathered for one list while the selected
// vehicles refit together, else in a window.
void Show_Refit_Text(const std::string& text, int title_word, bool gathering) {
  if (gathering)
    Movement_Message_List->push_back(text);
  else
    Host().Show_Message(Main_Strings ? Main_Strings->Get_Log_Word(title_word) : std::string(),
                        text);
}

bool Refit(TSpace_Object& object, std::int32_t design_id, bool gathering) {
  const std::string refusal = Refit_Refusal(object, design_id);
  const bool shown = Orders_Shown_To_Player();
  if (!refusal.empty()) {
    if (shown)
      Show_Refit_Text(refusal, Word_Refit_Failed_Title, gathering);
    else
      Log(object, Message_Refit_Failed, Places(object, refusal), Kind_Refused, Category_Other);
    return false;
  }
  Rebuild_Queues(object);
  if (shown)
    Show_Refit_Text(Word_With_Name(Word_Refitted, object), Word_Refit_Title, gathering);
  else
    Log(object, Message_Refitted, Places(object), Kind_Vehicle_Gone, Category_Other);
  return true;
}

bool Is_Filtered(std::int32_t id) {
  return Movement_Object_Filter && Movement_Message_List && Movement_Object_Filter->Count() > 0 &&
         Movement_Object_Filter->Index_Of(id) > 0;
}

std::uint8_t For_Each_Member(TSpace_Object_Pointer_List& group,
                             const std::function<bool(TSpace_Object&)>& act) {
  bool last = false;
  for (std::int32_t n = 1; n <= group.Get_Count(); ++n)
    if (TSpace_Object* member = group.Get_Member(n)) last = act(*member);
  return last ? Order_Result_Done : Order_Result_Failed;
}

}  // namespace

std::uint8_t Execute_Refit_Order(TSpace_Object_Pointer_List& group, std::int32_t design_id) {
  const TSpace_Object* first = group.Get_Member(1);
  const bool gathering = first && Is_Filtered(first->Id);
  const std::uint8_t result = For_Each_Member(
      group, [&](TSpace_Object& object) { return Refit(object, design_id, gathering); });
  const TSpace_Object* last = group.Get_Member(group.Get_Count());
  if (gathering && last &&
      last->Id == Movement_Object_Filter->Get_Item(Movement_Object_Filter->Count()) && Main_Strings)
    Host().Show_List(Main_Strings->Get_Log_Message_Title(Message_Refitted), *Movement_Message_List);
  return result;
}

std::uint8_t Execute_Deactivate_Order(TSpace_Object_Pointer_List& group) {
  return For_Each_Member(group, Deactivate);
}

std::uint8_t Execute_Reactivate_Order(TSpace_Object_Pointer_List& group) {
  return For_Each_Member(group, Reactivate);
}

std::uint8_t Execute_Disband_Order(TSpace_Object_Pointer_List& group) {
  return For_Each_Member(group, [](TSpace_Object& object) { return Remove(object, Disband); });
}

std::uint8_t Execute_Scuttle_Order(TSpace_Object_Pointer_List& group) {
  return For_Each_Member(group, [](TSpace_Object& object) { return Remove(object, Scuttle); });
}
