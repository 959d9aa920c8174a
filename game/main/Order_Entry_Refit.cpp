// Order entry: switching the selection's switchable mode on after the
// political check, and the refit of the ships ticked in the option list to
// a design chosen among the current empire's candidates.
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "display/Live_Scene.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "game/main/Order_Entry.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameOptions.h"

namespace {

// The first two constants are passed to Play_Sound_Effect, while the ones below them are entries
// in the GameTactCommands section, read through Refit_Text.
constexpr int Mode_Switched_On_Sound = 4, Refit_Given_Sound = 39;
constexpr int Refused_Title = 98, Refused_By_Treaty = 99, Refused_By_Rules = 100,
              Refit_Design_Title = 32;

const std::string& Refit_Text(int entry) {
  return Main_Strings_Text(Sec::GameTactCommands, entry);
}

TEmpire* Refit_Current_Empire() {
  // Empire numbers run from 1 to Count(), so 0 or a number past the end gives nullptr.
  // m_switch_mode_on then has no political status to ask and skips the check.
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  return Empire_List->Get_Empire(Current_Empire_Number);
}

TSpace_Object* Refit_Object(std::int32_t id) {
  return id > 0 && Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// A missing design or size gives 0, so the caller can compare types without testing pointers.
std::uint8_t Size_Type_Of(const TVehicle_Design* design) {
  const TVehicle_Size* size = design ? design->Get_Vehicle_Size() : nullptr;
  return size ? size->Vehicle_Type : 0;
}

}  // namespace

// Returns ids in the order of the design list: the current empire's own designs of the ship's
// vehicle type that are buildable, not obsolete and not the design it already has. An object that
// is missing or not a ship gives an empty list.
TLongintList TOrder_Entry::Refit_Candidates(std::int32_t ship_id) {
  TLongintList candidates;
  const TSpace_Object* ship = Refit_Object(ship_id);
  if (!ship || ship->Get_Kind() != Space_Object_Kind::Ship || !Vehicle_Design_List)
    return candidates;
  const std::int32_t current = ship->Get_Design_Id();
  const std::uint8_t size_type = Size_Type_Of(Vehicle_Design_List->Get_Design_By_Id(current));
  for (int n = 1; n <= Vehicle_Design_List->Count(); ++n) {
    const TVehicle_Design* design = Vehicle_Design_List->Get_Design(n);
    if (design && std::int32_t(design->Empire_Id) == Current_Empire_Number &&
        design->Id != current && Size_Type_Of(design) == size_type && !design->Obsolete &&
        design->Can_Be_Built())
      candidates.Add(design->Id);
  }
  return candidates;
}

void TOrder_Entry::m_switch_mode_on() {
  std::uint8_t by = 0;
  const TEmpire* empire = Refit_Current_Empire();
  // The query also reports through by who decided, and that picks between the two refusal texts.
  if (empire && !empire->Get_Political_Status().Allows_Query_15(by)) {
    m_screen.Show_Order_Message(
        Refit_Text(Refused_Title),
        Refit_Text(by == Decided_By_Rules ? Refused_By_Rules : Refused_By_Treaty));
    return;
  }
  // Command 1 reaches Go_Dormant for objects and Members_Go_Dormant for fleets. It runs after the
  // check, so a refusal leaves the selection untouched.
  Give_Set_Command(1);
  Host().Play_Sound_Effect(Mode_Switched_On_Sound);
}

// Opens the question that m_complete_refit later acts on. The candidates and the preselected
// design come from the first ticked ship alone, yet the chosen design goes to the whole list.
void TOrder_Entry::m_ask_refit_design(const TLongintList& ids) {
  m_pending.Refit_Objects.reset();
  if (ids.Count() == 0) return;
  // The ids are kept in the pending order because the choice is made after this method has
  // returned.
  m_pending.Refit_Objects = std::make_unique<TLongintList>();
  m_pending.Refit_Objects->Add_List(ids);
  const std::int32_t first = ids.Get_Item(1);
  const TSpace_Object* ship = Refit_Object(first);
  if (!ship || ship->Get_Kind() != Space_Object_Kind::Ship) {
    m_pending.Refit_Objects.reset();
    return;
  }
  m_screen.Get_Target_ID_For_Order(Refit_Text(Refit_Design_Title), Refit_Candidates(first), 0,
                                   ship->Get_Design_Id(), Target_Choice_Mode::Designs);
}

// Target_Object holds the chosen design's id here, not the id of a space object, and it is handed
// on as the target of the refit order.
TOrder_Entry::TOutcome TOrder_Entry::m_complete_refit() {
  const std::int32_t design = m_pending.Target_Object;
  if (design <= 0 || !m_pending.Refit_Objects || m_pending.Refit_Objects->Count() == 0)
    return TOutcome::Failed;
  const TLongintList& ships = *m_pending.Refit_Objects;
  for (std::int32_t n = 1; n <= ships.Count(); ++n) {
    TSpace_Object* ship = Refit_Object(ships.Get_Item(n));
    TOrders_List* orders = ship ? ship->Get_Orders() : nullptr;
    // A ship that has gone since the question was asked, or has no queue, is passed over and the
    // rest still get the order.
    if (!orders) continue;
    orders->Add_Order(ORDER_REFIT, m_pending.Target_System, m_pending.Target_Sector, design);
    ship->Changed = 1;
  }
  Host().Play_Sound_Effect(Refit_Given_Sound);
  // In a turn-based game the queued orders are executed at once; otherwise they stay in the
  // queues.
  if (Game_Options && Game_Options->f_turn_based) Execute_Orders_For_List(ships);
  return TOutcome::Done_Listed;
}
