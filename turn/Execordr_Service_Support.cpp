// What the service orders share: message placeholders, the owner's
// entries, refusals, loss counts and the removal of a vehicle.

#include "turn/Execordr_Service_Support.h"

#include "core/Host_Interface.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/Execordr.h"
#include "turn/Execordr_Loop.h"
#include "turn/Shpptlst.h"

namespace {

// These helpers carry the common steps of a service order. For_Each_Service_Member calls the
// action on the members in turn; the action uses the others to fill message texts, report to the
// owner by log or window, count losses on the designs and take the object out. Whether a refusal
// becomes a window or an entry depends on Orders_Shown_To_Player. Where an owner is a parameter, 0
// stands for the object's present owner.
constexpr int Sector_Placeholder = 2, System_Placeholder = 3, Name_Placeholder = 5,
              Support_Object_Placeholder = 14, Reason_Placeholder = 20;
constexpr int Support_Picture_Form = 4;

std::string System_Name(const TSpace_Object& object) {
  const TSystem* system = System_List ? System_List->Get_System(object.System) : nullptr;
  return system ? system->Name : std::string();
}

// A design that is not found is passed over, so its loss goes uncounted.
void Count_Design(TVehicle_Design* design, bool destroyed) {
  if (!design) return;
  if (destroyed)
    design->Get_Statistics().Add_Destroyed(1);
  else
    design->Get_Statistics().Add_Lost_Otherwise(1);
}

}  // namespace

// The object's name is given under two placeholders, so a message may use either one.
std::vector<TPlanet_Log_Text> Service_Placeholders(const TSpace_Object& object,
                                                   const std::string& reason) {
  return {{Sec::ExecOrdr, Support_Object_Placeholder, object.Get_Name()},
          {Sec::ExecOrdr, Name_Placeholder, object.Get_Name()},
          {Sec::ExecOrdr, System_Placeholder, System_Name(object)},
          {Sec::ExecOrdr, Sector_Placeholder, TGame_Settings::Get_Sector_Text(object.Sector)},
          {Sec::ExecOrdr, Reason_Placeholder, reason}};
}

void Log_Service_Entry(const TSpace_Object& object, int message,
                       const std::vector<TPlanet_Log_Text>& texts, std::uint8_t kind,
                       std::uint8_t category, std::uint16_t owner) {
  // Callers pass an owner when the object may have lost its own, as after a colony is abandoned.
  // If no such empire is found, the entry is dropped silently.
  if (owner == 0) owner = object.Get_Owner_Empire();
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(owner) : nullptr;
  if (!empire) return;
  std::string title, text;
  Fill_Log_Message(message, texts, title, text);
  empire->Get_Event_Log().Add_Entry(owner, object.System, object.Sector, title, text, 2,
                                    object.Get_Picture_File(Support_Picture_Form),
                                    object.Get_Portrait_File(Support_Picture_Form), 0, 0, kind, 2,
                                    category);
}

void Refuse_Service(const TSpace_Object& object, int message,
                    const std::vector<TPlanet_Log_Text>& texts, std::uint8_t category,
                    const std::string& window_title, const std::string& window_text) {
  if (!Orders_Shown_To_Player())
    return Log_Service_Entry(object, message, texts, Service_Refused, category);
  std::string title, text;
  Fill_Log_Message(message, texts, title, text);
  // Title and text fall back separately: an empty window title takes the message's title, and an
  // empty window text takes the message's text.
  Host().Show_Message(window_title.empty() ? title : window_title,
                      window_text.empty() ? text : window_text);
}

// Updates the owner's queue list after an object's state changed, and asks for a reload of the
// ship list only when the player is watching.
void Rebuild_Service_Queues(const TSpace_Object& object, std::uint16_t owner) {
  if (owner == 0) owner = object.Get_Owner_Empire();
  if (TEmpire* empire = Empire_List ? Empire_List->Get_Empire(owner) : nullptr)
    empire->Get_Construction_Queues().Update_Queue_List(owner);
  if (Orders_Shown_To_Player()) Host().Request_Ship_List_Sector_Reload();
}

// A vehicle counts once on its own design. A unit group counts one loss per cargo item on that
// item's design: two items of design A and one of B add 2 to A and 1 to B. A group without cargo
// counts nothing.
void Count_Vehicle_Loss(const TSpace_Object& object, bool destroyed) {
  if (object.Get_Kind() != Space_Object_Kind::Unit_Group)
    return Count_Design(object.Get_Vehicle_Design(), destroyed);
  const TCargo_Item_List* cargo = object.Get_Cargo();
  for (std::int32_t n = 1; cargo && n <= cargo->Count(); ++n)
    Count_Design(Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(
                                           cargo->Get_Item(n)->Get_Unit_Design_Id())
                                     : nullptr,
                 destroyed);
}

// The object is marked first, so the system update and queue rebuild run with the mark already
// set. It is still read after that for its system and owner.
void Take_Out_Of_Galaxy(TSpace_Object& object) {
  if (Space_Object_List) Space_Object_List->Mark_Object_For_Deletion(object.Id);
  if (TSystem* system = System_List ? System_List->Get_System(object.System) : nullptr)
    system->Update();
  Rebuild_Service_Queues(object);
}

// The answer reflects only the last member found: success, success, refusal gives failed although
// two members were served. An empty group also fails, as the action was not run.
std::uint8_t For_Each_Service_Member(TSpace_Object_Pointer_List& group,
                                     const std::function<bool(TSpace_Object&)>& act) {
  bool last = false;
  for (std::int32_t n = 1; n <= group.Get_Count(); ++n)
    if (TSpace_Object* member = group.Get_Member(n)) last = act(*member);
  return last ? Order_Result_Done : Order_Result_Failed;
}
