// The orders a ship or unit group may carry out where it stands, with the
// reason when not, its state, experience, analysis and fleet texts, the
// fleet's share of its experience and the stratagem its fleet gives it.

#include <algorithm>
#include <cmath>

#include "core/Global_Formats.h"
#include "core/Lists_LongIntList.h"
#include "empire/Empire.h"
#include "empire/Empire_Fleet.h"
#include "empire/Empire_StratagemList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_ShipBase.h"
#include "gamedata/Datafile_ShipExperienceLevels.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Texts of the kind's section, the same numbers for ships and unit groups.
enum : int {
  // These numbers are entries of the string-table section that m_text_section names, so their
  // order is fixed by the table. Inserting a name in the middle would shift the entries after it
  // and make the checks below show the wrong reasons.
  Text_Scrap_No_Yard = 1,
  Text_Scrap_Dormant,
  Text_Inactivate_No_Yard,
  Text_Inactivate_Dormant,
  Text_Already_Inactive,
  Text_Reactivate_No_Yard,
  Text_Reactivate_Dormant,
  Text_Not_Inactive,
  Text_Study_No_Yard,
  Text_Study_Dormant,
  Text_Refit_Order_No_Yard,
  Text_Refit_Order_Dormant,
  // Set explicitly because entry 13 is not used here; counting on would give 13 and move the two
  // names after it as well.
  Text_No_Helper_Here = 14,
  Text_Order_7_Dormant,
  // Base of a run: Get_State_Text adds the state number, so entries 16, 17 and 18 must stay
  // together in state order.
  Text_State_Active
};

// The global texts of fleet flags 1 to 3.
constexpr int Text_First_Fleet_Flag = 199;
constexpr std::uint8_t Last_Fleet_Flag = 3;

// States 0 active, 1 under construction, 2 mothballed have a text.
constexpr std::uint8_t Last_Named_State = 2;
// The analysis texts run from nothing to learn to more than three.
constexpr int Most_Named_Technologies = 4;

// The objects in the vehicle's sector; none without a system.
TLongintList Sector_Objects(const TSpace_Object& vehicle) {
  // Stays empty when the vehicle is in no system or either global list is absent. Owner_Has_Here
  // relies on this: a non-empty result means Space_Object_List exists.
  TLongintList ids;
  TSystem* system =
      vehicle.System > 0 && System_List ? System_List->Get_System(vehicle.System) : nullptr;
  if (system && Space_Object_List) system->Get_Sector_Object_IDs(vehicle.Sector, ids);
  return ids;
}

// Some other object of the owner in the vehicle's sector passes the test.
template <typename F>
bool Owner_Has_Here(const TSpace_Object& vehicle, F test) {
  const TLongintList ids = Sector_Objects(vehicle);
  for (int n = 1; n <= ids.Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n));
    // The vehicle itself is left out, so a caller for whom it counts must test it separately, as
    // m_yard_here does. Ids that no longer resolve to an object are skipped.
    if (object && object != &vehicle && object->Get_Owner_Empire() == vehicle.Get_Owner_Empire() &&
        test(*object))
      return true;
  }
  return false;
}

// The vehicle's fleet when its owner exists and has that fleet in use.
TFleet* Fleet_Of(const TSpace_Object& vehicle) {
  // A non-null result also guarantees that the owner exists; m_fleet_stratagem uses the owner
  // without another test because of this.
  TEmpire* owner = vehicle.Get_Owner_Empire_Object();
  const std::uint16_t id = vehicle.Get_Fleet();
  return owner && owner->Get_Fleets().Is_Fleet_In_Use(id) ? owner->Get_Fleets().Get_Fleet(id)
                                                          : nullptr;
}

// The share of a vehicle's experience gain that its fleet gains.
constexpr double Fleet_Experience_Share = 0.1;

}  // namespace

std::string TShipBase::m_text(int entry) const {
  return Main_Strings ? Main_Strings->Get_Text(m_text_section(), entry) : std::string();
}

// The result is false in every case, so a check can set its reason and fail in one return
// statement. A check that succeeds leaves the caller's reason untouched.
bool TShipBase::m_refuse(std::string& reason, int entry) const {
  reason = Get_Name() + " " + m_text(entry);
  return false;
}

bool TShipBase::m_yard_here() const {
  // The vehicle's own active queue is enough; the sector is searched only when it has none.
  return Has_Active_Construction_Queue() || Owner_Has_Here(*this, [](const TSpace_Object& o) {
           return o.Has_Active_Construction_Queue();
         });
}

bool TShipBase::Check_Scrap_Allowed(std::string& reason) const {
  // The yard is tested before dormancy, so a dormant vehicle with no yard at hand is told about
  // the yard. The other yard-bound checks keep this order.
  if (!m_yard_here()) return m_refuse(reason, Text_Scrap_No_Yard);
  if (Is_Dormant()) return m_refuse(reason, Text_Scrap_Dormant);
  return true;
}

bool TShipBase::Check_Inactivate_Allowed(std::string& reason) const {
  if (!m_yard_here()) return m_refuse(reason, Text_Inactivate_No_Yard);
  if (Is_Dormant()) return m_refuse(reason, Text_Inactivate_Dormant);
  if (Is_Inactive()) return m_refuse(reason, Text_Already_Inactive);
  return true;
}

bool TShipBase::Check_Reactivate_Allowed(std::string& reason) const {
  if (!m_yard_here()) return m_refuse(reason, Text_Reactivate_No_Yard);
  if (Is_Dormant()) return m_refuse(reason, Text_Reactivate_Dormant);
  if (!Is_Inactive()) return m_refuse(reason, Text_Not_Inactive);
  return true;
}

bool TShipBase::Check_Order_Allowed_4(std::string& reason) const {
  if (!m_yard_here()) return m_refuse(reason, Text_Study_No_Yard);
  if (Is_Dormant()) return m_refuse(reason, Text_Study_Dormant);
  return true;
}

bool TShipBase::Check_Order_Allowed_5(std::string& reason) const {
  if (!m_yard_here()) return m_refuse(reason, Text_Refit_Order_No_Yard);
  if (Is_Dormant()) return m_refuse(reason, Text_Refit_Order_Dormant);
  return true;
}

bool TShipBase::Check_Order_Allowed_7(std::string& reason) const {
  // The vehicle's own components do not count here, unlike its own queue in m_yard_here: the
  // helper has to be another object of the same owner.
  const bool helper = Owner_Has_Here(*this, [](const TSpace_Object& o) {
    return o.Is_Order_Holder() && o.Get_Component_Count_B() > 0;
  });
  if (!helper) return m_refuse(reason, Text_No_Helper_Here);
  if (Is_Dormant()) return m_refuse(reason, Text_Order_7_Dormant);
  return true;
}

std::string TShipBase::Get_State_Text() const {
  const std::uint8_t state = Get_Vehicle_State();
  // State 1 reads entry 16 + 1 = 17. States above 2 give an empty text, since the entries after 18
  // are not state names.
  return state <= Last_Named_State ? m_text(Text_State_Active + state) : std::string();
}

std::string TShipBase::Get_Experience_Text(int form) const {
  const TEmpire* owner = Get_Owner_Empire_Object();
  const double experience = Get_Experience();
  std::string text;
  if (owner && Ship_Experience)
    Ship_Experience->Get_Crew_Level_Name(owner->Ship_Experience_Index, experience, text);
  if (form != 0) text += " (" + Real_To_Grouped_Text(experience) + ")";
  return text;
}

void TShipBase::m_add_fleet_experience(double gain) {
  TEmpire* owner = Get_Owner_Empire_Object();
  const std::uint16_t id = Get_Fleet();
  // Looks the fleet up by id without the in-use test of Fleet_Of; id 0 means no fleet and is never
  // looked up.
  TFleet* fleet = owner && id != 0 ? owner->Get_Fleets().Get_Fleet(id) : nullptr;
  // The share is cut to a whole number for each gain, and the fractions are not saved up: a gain
  // of 25 adds 2, and a gain of 9 adds nothing.
  if (fleet) fleet->Experience += std::trunc(gain * Fleet_Experience_Share);
}

TStratagem* TShipBase::m_fleet_stratagem(bool flag) const {
  const TFleet* fleet = Fleet_Of(*this);
  if (!fleet) return nullptr;
  TEmpire* owner = Get_Owner_Empire_Object();
  const std::uint16_t group = Get_Fleet_Value();
  const int mode = flag ? 1 : 2;
  // Group 0 takes the stratagem from the owner's empire record, not from the fleet; other groups
  // ask the fleet, with mode 1 for true and 2 for false.
  const std::uint16_t id = group != 0 ? fleet->Get_Group_Strategy(group, mode)
                           : flag     ? owner->Strategy_1
                                      : owner->Strategy_2;
  return id != 0 ? owner->Get_Stratagems().Get_Stratagem_By_Id(id) : nullptr;
}

std::string TShipBase::Get_Analysis_Text(int /*form*/) const {
  TLongintList areas, levels;
  // The cast is needed because the query is not const; its results go into the two local lists, of
  // which only the number of areas is used.
  const_cast<TShipBase*>(this)->Get_Analysable_Technologies(areas, levels);
  // Nothing to learn gives the base entry itself, two technologies base + 2, and four or more all
  // give base + 4.
  return m_text(m_analysis_entry() + std::min(areas.Count(), Most_Named_Technologies));
}

std::string TShipBase::Get_Fleet_Name() const {
  if (!Get_Owner_Empire_Object()) return {};
  if (const TFleet* fleet = Fleet_Of(*this)) return fleet->Name;
  // The same entry serves as the analysis text for nothing to learn, so changing its wording
  // changes both displays.
  return m_text(m_analysis_entry());
}

std::string TShipBase::Get_Fleet_Role_Text() const {
  const TFleet* fleet = Fleet_Of(*this);
  return fleet ? fleet->Get_Primary_Formation_Name() : std::string();
}

std::string TShipBase::Get_Fleet_Status_Text() const {
  const TFleet* fleet = Fleet_Of(*this);
  return fleet && Get_Fleet_Value() != 0 ? fleet->Get_Group_Name(Get_Fleet_Value()) : std::string();
}

std::string TShipBase::Get_Fleet_Flag_Text() const {
  const std::uint8_t flag = Get_Fleet_Flag();
  // The range test keeps the lookup within three consecutive global entries: flag 2 reads 199 + 2
  // - 1 = 200.
  return flag >= 1 && flag <= Last_Fleet_Flag && Main_Strings
             ? Main_Strings->Get_Text(Sec::Global, Text_First_Fleet_Flag + flag - 1)
             : std::string();
}
