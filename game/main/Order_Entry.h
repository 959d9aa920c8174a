// Order entry: the main screen's pending order, the questions it puts to the
// player for a target, and the appending of finished orders to every item of
// the sector list's selection.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Lists_LongIntList.h"

class TFleet;
class TSpace_Object;

// Item kinds of the sector list's selection.
inline constexpr std::uint8_t Selected_Object_Item = 19;
inline constexpr std::uint8_t Selected_Fleet_Item = 29;

// The selection as the sector list hands it out: two parallel lists.
struct TSelected_Items {
  std::vector<std::uint8_t> Kinds;
  std::vector<std::int32_t> Ids;
};

// Writes the line to the debug log when order entry's debug switch is on.
void Write_Order_Entry_Debug_Line(const std::string& text);

// The selected space objects and the members of the selected fleets of the
// current empire, in selection order.
std::vector<TSpace_Object*> Objects_Of_Selection(const TSelected_Items& items);

// Kinds of the object choice the main screen opens (Get_Target_ID_For_Order).
namespace Target_Choice_Mode {
inline constexpr int Waypoints = 1;
inline constexpr int Space_Objects = 2;
inline constexpr int Designs = 3;
inline constexpr int Star_Systems = 5;
}  // namespace Target_Choice_Mode

// What the main screen does for order entry: it shows the prompts and the
// choices, remembers which answer it awaits and hands the answer back to the
// matching entry point of TOrder_Entry.
class TOrder_Entry_Screen {
 public:
  virtual ~TOrder_Entry_Screen() = default;
  virtual TSelected_Items Get_Selected_Items() = 0;
  virtual void Clear_Pending_Input() = 0;
  // Awaits a sector click of the system view under the prompt.
  virtual void Get_Target_Sector_For_Order(const std::string& prompt) = 0;
  // Opens the choice of one of the ids (waypoint numbers, objects, designs
  // or systems by mode).
  virtual void Get_Target_ID_For_Order(const std::string& title, const TLongintList& ids,
                                       std::int32_t value_1, std::int32_t value_2, int mode) = 0;
  // Opens the cargo type list for the cargo of the items.
  virtual void Get_Cargo_Type_For_Order(const TSelected_Items& items) = 0;
  // Opens the choice of unit types (mode 2 or 3).
  virtual void Get_Unit_Type_For_Order(int mode) = 0;
  virtual void Get_Attack_Type_For_Order() = 0;
  // Opens the transfer window of the kind (32 cargo, 33 units) for the
  // selection, toward the target at the place.
  virtual void Launch_Window_For_Selected_List_Order(std::uint8_t kind, std::int32_t system,
                                                     std::int32_t sector, std::int32_t target) = 0;
  virtual void Ship_List_Refresh() = 0;
  // Carries out the new orders of the selection at once (turn-based games).
  virtual void Run_Selected_Orders();

  // ---- The questions and windows of the commands without a target ----
  // Each does nothing here.
  // A two-button question whose OK answer comes back as the OK value.
  virtual void Ask_Yes_No_For_Order(const std::string& /*title*/, const std::string& /*text*/,
                                    std::int32_t /*tag*/, std::uint8_t /*ok_value*/) {}
  // A two-way choice whose answer comes back as yes or no.
  virtual void Ask_Choice_For_Order(const std::string& /*title*/, const std::string& /*text*/,
                                    std::int32_t /*tag*/, std::uint8_t /*ok_value*/) {}
  virtual void Get_Text_For_Order(const std::string& /*title*/, const std::string& /*text*/,
                                  const std::string& /*extra*/, const std::string& /*initial*/) {}
  // The option list of the kind for the object (1 cargo to remove, 2 cargo
  // to scrap, 3 the object's items for order 58, 4 objects to refit).
  virtual void Get_Options_For_Order(std::int32_t /*object*/, std::int32_t /*kind*/,
                                     const std::string& /*title*/) {}
  virtual void Get_Conversion_For_Order(std::int32_t /*object*/, const std::string& /*title*/) {}
  virtual void Choose_Fleet_For_Order() {}
  virtual void Choose_Fleet_Group(std::int32_t /*fleet*/) {}
  virtual void Choose_Fleet_Group_For_Stratagem(std::int32_t /*fleet*/) {}
  virtual void Show_Order_Message(const std::string& /*title*/, const std::string& /*text*/) {}
  // Opens a window of the main screen by name with the launcher's values.
  virtual void Launch_Order_Window(const std::string& /*name*/,
                                   const std::vector<std::int32_t>& /*values*/) {}
  virtual void Toggle_Avoided_Sector(std::int32_t /*system*/, std::int32_t /*sector*/) {}
  virtual void Toggle_Avoided_System() {}
};

// The order being entered; every field starts at 0 or empty.
struct TPending_Order {
  std::uint8_t Order_Type = 0;
  std::int32_t Order_Value = 0;
  std::int32_t Target_System = 0;
  std::int32_t Target_Sector = 0;
  // An object id; a system id for kind 17, a waypoint number for kind 2, a
  // design id for kind 52.
  std::int32_t Target_Object = 0;
  std::uint16_t Rename_Fleet = 0;
  std::int32_t Route_Point_Count = 0;
  // 0 none, 1 population, 3 units, 4 supplies, 5 ordnance.
  std::uint8_t Cargo_Class = 0;
  std::uint8_t Cargo_Vehicle_Type = 0;
  // The race of a chosen population item, the design of a chosen unit item.
  std::int32_t Cargo_Item_Value = 0;
  std::string Cargo_Item_Text;
  // 0 not asked, 1 the sector, 2 a particular object.
  std::int32_t Attack_Choice = 0;
  std::unique_ptr<TLongintList> Refit_Objects;
};

class TOrder_Entry {
 public:
  explicit TOrder_Entry(TOrder_Entry_Screen& screen) : m_screen(screen) {}
  TOrder_Entry(const TOrder_Entry&) = delete;
  TOrder_Entry& operator=(const TOrder_Entry&) = delete;

  const TPending_Order& Pending() const { return m_pending; }

  // ---- Entry points ----
  // Starts a command; a target place (system and sector both above 0) is
  // taken as the sector answer at once.
  void TactGameCommands_Start_Order(std::uint8_t kind, std::int32_t value, std::int32_t system,
                                    std::int32_t sector);
  // Resets the pending order; with the screen, also its awaited input.
  void TactGameCommands_Clear_Pending_Order(bool with_screen);
  void TactGameCommands_Set_Order_Target_Location(std::int32_t system, std::int32_t sector);
  void TactGameCommands_Set_Order_Target_Object(std::int32_t id);
  // The chosen line of the cargo type list; a line that names nothing keeps
  // the order pending.
  void TactGameCommands_Set_Order_Cargo_Type(const std::string& text);
  void TactGameCommands_Set_Order_Unit_Type(std::int32_t cargo_class, std::int32_t vehicle_type,
                                            std::int32_t item_value);
  void TactGameCommands_Set_Order_Attack_Type(std::int32_t choice);
  // The chosen texts of the unit-type and attack-type choices; a text that
  // names no unit type or attack type gives nothing.
  void Set_Order_Unit_Type_Text(const std::string& text);
  void Set_Order_Attack_Type_Text(const std::string& text);
  void Give_Complete_Order();
  // ---- The answers of the commands without a target ----
  void TactGameCommands_Set_Order_OK_Value(bool accepted);
  void TactGameCommands_Set_Order_Yes_No_Value(bool yes, bool no);
  void TactGameCommands_Set_Order_Edit_Text(const std::string& text);
  // The ticked ids of an option list for the object; kind 0 takes the
  // pending order's kind.
  void TactGameCommands_Set_Order_Option_List_Items(std::int32_t object, const TLongintList& ids,
                                                    std::uint8_t kind);
  // One row per entry: resource from, resource to, amount given, received.
  void TactGameCommands_Set_Order_Convert_Resources(const std::vector<std::int32_t>& from,
                                                    const std::vector<std::int32_t>& to,
                                                    const std::vector<std::int32_t>& given,
                                                    const std::vector<std::int32_t>& received);
  void TactGameCommands_Set_Order_Fleet(std::int32_t fleet);

  // The target object (or system) for the kind in the sector; 0 when there
  // is none or when the player is asked to choose (asked then true).
  std::int32_t Get_Order_Specific_Object_Target(std::uint8_t kind, std::int32_t system,
                                                std::int32_t sector, bool& asked, bool attack);
  // Appends one order to every selected item; true when one got it. A move
  // (kind 1) skips an item at the place whose queue is empty (first flag),
  // one that cannot move (second) and one at the place (third). An attack
  // (kind 3) becomes kind 4 for an item at the place unless the game is
  // simultaneous.
  bool Create_Order(std::uint8_t kind, std::int32_t system, std::int32_t sector,
                    std::int32_t target = 0, bool skip_if_there_and_idle = false,
                    bool skip_if_immobile = false, bool skip_if_there = false);
  bool Create_Order_Full(std::uint8_t kind, std::int32_t system, std::int32_t sector,
                         std::int32_t target, std::uint8_t flag_1, std::uint8_t flag_2,
                         std::int32_t value_1, std::int32_t value_2, const std::string& text);
  // The first selected item: one of the two set, the other 0.
  void Get_First_Selected_Item(std::int32_t& object_id, std::int32_t& fleet_id);
  // That item, or the first member of that fleet.
  void Get_First_Selected_Object(std::int32_t& object_id);
  // Set commands on the selection: 1 and 2 switch the switchable mode on
  // and off, 3 inverts the toggle flag, 4 clears the queues, 5 inverts the
  // repeat flag, 6 clears a queue holding fewer than two orders.
  void Give_Set_Command(int command);
  // The message of a confirmation of kind 10 or 44: the three amounts
  // summed over the selected objects and fleet members.
  std::string Confirmation_Amounts_Text(std::uint8_t kind);

  // The lines of the cargo type list for the items: the cargo classes, the
  // unit types, then a separator and the carried population and unit items
  // (sorted, once each) when there are any.
  static std::vector<std::string> Cargo_Type_Lines(const TSelected_Items& items);
  // The designs a ship may be refitted to: the current empire's designs
  // of its design's vehicle size type but its own, not obsolete and
  // buildable, in design list order; none for an object that is no ship.
  static TLongintList Refit_Candidates(std::int32_t ship_id);

 private:
  // The sector prompt of a kind; 0 for a kind that asks for none.
  static int Sector_Prompt(std::uint8_t kind);
  void m_ask_sector(std::uint8_t kind);
  void m_ask_cargo_type();
  // The kinds that need no sector; answers whether orders were appended.
  bool m_start_without_target(std::uint8_t kind, std::int32_t value);
  // The kinds that act at once, ask a question or open a window; false for
  // a kind they do not know (run tells whether orders should run).
  bool m_start_direct(std::uint8_t kind, bool& run);
  void m_launch_for_first_item(std::uint8_t kind);
  void m_confirm(std::uint8_t kind);
  void m_ask_rename();
  void m_population_check();
  void m_remove_cargo_items(std::int32_t object_id, const TLongintList& ids, bool scrap);
  void m_report_cargo_removal(const TSpace_Object& object, std::int32_t count, bool scrap,
                              const TResource_Amounts& returned);
  // Before colonising: the selected items whose holds carry population take
  // on what the colonies where they stand can give.
  void m_population_pick_up();
  // After an answer appended orders: the pending order ends, turn-based
  // the orders run, and the sector list refreshes.
  void m_finish_answer();
  // Appends the kind to one object or one fleet; false when it was skipped.
  bool m_order_object(TSpace_Object& object, std::uint8_t kind, std::int32_t system,
                      std::int32_t sector, std::int32_t target, bool skip_if_there_and_idle,
                      bool skip_if_immobile, bool skip_if_there);
  bool m_order_fleet(TFleet& fleet, std::uint8_t kind, std::int32_t system, std::int32_t sector,
                     std::int32_t target, bool skip_if_immobile, bool skip_if_there);
  // The outcome of one kind's completion.
  // No_Target: the sector holds nothing the kind can act on. Done_Listed:
  // done for a list of its own, which has already run when it should.
  enum class TOutcome { Done, Failed, Kept, No_Target, Done_Listed };
  TOutcome m_complete();
  TOutcome m_complete_stellar_action();
  TOutcome m_complete_colonise();
  TOutcome m_complete_route_point();
  // Set command 1 when the current empire's politics allow it, else the
  // message saying who refused.
  void m_switch_mode_on();
  // Keeps the ticked ships and asks for the design the first one's
  // candidates offer.
  void m_ask_refit_design(const TLongintList& ids);
  TOutcome m_complete_refit();
  // The sector the colonisers head for beside a planet that covers
  // several sectors: the one nearest by route at the planet's edge.
  std::int32_t m_edge_sector(const TSpace_Object& planet, std::int32_t system,
                             std::int32_t fallback);
  void m_candidates(std::uint8_t kind, std::int32_t system, std::int32_t sector, bool attack,
                    TLongintList& ids);
  void m_system_candidates(std::int32_t system, std::int32_t sector, TLongintList& ids);
  std::vector<TSpace_Object*> m_selected_objects() {
    return Objects_Of_Selection(m_screen.Get_Selected_Items());
  }

  TOrder_Entry_Screen& m_screen;
  TPending_Order m_pending;
};
