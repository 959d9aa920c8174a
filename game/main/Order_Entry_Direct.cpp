// Order entry: the kinds without a target sector: set commands on the
// selection, confirmations with summed amounts, renaming, the windows opened
// for the first selected item, option lists, resource conversion, the fleet
// order and the movement replay's controls, with the answers they await.
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Names.h"
#include "core/Host_Interface.h"
#include "display/Live_Scene.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/PlanetOwner.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "game/main/Order_Entry.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"
#include "turn/MovementReplay.h"

namespace {

constexpr int Mode_Off_Sound = 5;
// An order of this kind can take two questions: TactGameCommands_Set_Order_OK_Value passes an
// accepted first one to m_population_check, which may put a second one before the order is
// created.
constexpr std::uint8_t Population_Check_Kind = 64;
// The option-list answers that remove or scrap cargo items, their event-log
// messages and the first of their placeholders (count, name, the three
// resources).
constexpr std::uint8_t Remove_Cargo_Kind = 48, Scrap_Cargo_Kind = 49;
// Both numbers pick a title and a text among the log messages, even when the result is shown as a
// message on screen instead of being logged.
constexpr int Scrap_Cargo_Message = 219, Remove_Cargo_Message = 220;
// The placeholders are consecutive entries counted from this one: 46 the count, 47 the object's
// name, 48 to 50 the three resources. Moving one of them in the string section breaks
// m_report_cargo_removal.
constexpr int Cargo_Count_Placeholder = 46;
constexpr std::uint8_t Cargo_Log_Entry_Kind = 63;

const std::string& Direct_Text(int entry) {
  return Main_Strings_Text(Sec::GameTactCommands, entry);
}

TEmpire* Direct_Current_Empire() {
  // Empire numbers start at 1 and the last valid one equals Count(), so 0 and anything above the
  // count give null. Callers have to test the result.
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return nullptr;
  return Empire_List->Get_Empire(Current_Empire_Number);
}

TSpace_Object* Direct_Object(std::int32_t id) {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// Looks among the current empire's fleets, so an id is meaningful for that empire alone. The
// in-use test comes first, and an unused slot gives null instead of a stale fleet.
TFleet* Direct_Fleet(std::int32_t id) {
  TEmpire* empire = Direct_Current_Empire();
  if (!empire || !empire->Get_Fleets().Is_Fleet_In_Use(id)) return nullptr;
  return empire->Get_Fleets().Get_Fleet(id);
}

// Whether the current empire's confirmation switch of the kind is on.
bool Confirms_Kind(std::uint8_t kind) {
  const TEmpire* empire = Direct_Current_Empire();
  // Without a current empire the answer is false, which makes m_start_direct go straight to
  // Create_Order with no question.
  if (!empire) return false;
  const TEmpire_Options& o = empire->Get_Options();
  switch (kind) {
    case 10:
      return o.Confirm_Order_10;
    case 42:
      return o.Confirm_Order_42;
    case 43:
      return o.Confirm_Order_43;
    case 44:
      return o.Confirm_Order_44;
    case 45:
      return o.Confirm_Order_45;
    case 46:
      return o.Confirm_Order_46;
    default:
      return false;
  }
}

// Title and Text are entry numbers for Direct_Text. The row {43, 41, 20} shows title 41 over text
// 20, while {10, 39, 0} leaves m_confirm to compose the text.
struct TConfirmation_Texts {
  std::uint8_t Kind;
  int Title, Text;  // a text of 0 is built from the selection
};
constexpr TConfirmation_Texts Confirmations[] = {
    {10, 39, 0}, {42, 40, 0}, {43, 41, 20}, {44, 42, 0}, {45, 43, 23}, {46, 44, 24}, {64, 12, 11}};

// A kind missing from the table gives null, and m_confirm then asks nothing. A new confirmable
// kind therefore needs a row here as well as its case in m_start_direct.
const TConfirmation_Texts* Confirmation_Of(std::uint8_t kind) {
  for (const TConfirmation_Texts& entry : Confirmations)
    if (entry.Kind == kind) return &entry;
  return nullptr;
}

// The three amounts an object is worth for the confirmation of the kind.
TResource_Amounts Confirmation_Amounts(TSpace_Object& object, std::uint8_t kind) {
  TResource_Amounts amounts{};
  // Kind 10 shows what scrapping returns; the other kind whose text is built from amounts, 44,
  // shows what reactivation costs.
  if (kind == 10)
    object.Get_Scrap_Value(amounts);
  else
    object.Get_Reactivation_Cost(amounts);
  return amounts;
}

}  // namespace

// The return value says whether the kind was recognised, not whether anything happened: an empty
// selection can still give true. run is written only where orders may need running and is
// otherwise left as it came, so the caller must initialise it.
bool TOrder_Entry::m_start_direct(std::uint8_t kind, bool& run) {
  const std::int32_t s = Current_System_Number, l = Current_Sector_Number;
  switch (kind) {
    case 10:
    case 42:
    case 43:
    case 44:
    case 45:
    case 46:
      // With the switch on, no order exists yet when this returns and run is untouched;
      // TactGameCommands_Set_Order_OK_Value creates it once the player accepts. With the switch
      // off, run becomes true if at least one item took the order.
      if (Confirms_Kind(kind))
        m_confirm(kind);
      else
        run = Create_Order(kind, s, l);
      return true;
    case 26:
      if (!m_screen.Get_Selected_Items().Ids.empty())
        m_screen.Launch_Order_Window("Dlg Fleet Transfer", {s, l, 0, 0});
      return true;
    case 30:
      Give_Set_Command(4);
      return true;
    case 37:
      m_ask_rename();
      return true;
    case 39:
      // This changes a flag and appends nothing, yet run is set so that the caller can start the
      // queues under their new repeat setting.
      Give_Set_Command(5);
      run = true;
      return true;
    case 47: {
      std::int32_t object = 0, fleet = 0;
      Get_First_Selected_Item(object, fleet);
      TEmpire* empire = Direct_Current_Empire();
      // The choice opens only if there is a fleet to choose and an item to give the order to. The
      // answer arrives in TactGameCommands_Set_Order_Fleet.
      if (empire && empire->Get_Fleets().Count_Fleets_In_Use() > 0 && (object != 0 || fleet != 0))
        m_screen.Choose_Fleet_For_Order();
      return true;
    }
    case 50:
      // Switching on goes through the political check and can be refused, whereas kind 51 below
      // switches off directly.
      m_switch_mode_on();
      return true;
    case 51:
      Give_Set_Command(2);
      Host().Play_Sound_Effect(Mode_Off_Sound);
      return true;
    case 53:
      Play_Movement_Replay();
      return true;
    case 54:
      Pause_Movement_Replay();
      return true;
    case 55:
      End_Movement_Replay();
      return true;
    case 56:
      return true;
    case 57:
      Give_Set_Command(3);
      return true;
    case Population_Check_Kind:
      // This kind has no confirmation switch, so Confirms_Kind would answer false for it; calling
      // m_confirm directly makes sure the question is put.
      m_confirm(kind);
      return true;
    case 71:
      m_screen.Toggle_Avoided_Sector(s, l);
      return true;
    case 76:
      m_screen.Toggle_Avoided_System();
      return true;
    case 31:
    case 36:
    case 41:
    case 48:
    case 49:
    case 52:
    case 58:
    case 65:
    case 67:
    case 77:
    case 79:
      m_launch_for_first_item(kind);
      return true;
    default:
      return false;
  }
}

void TOrder_Entry::m_launch_for_first_item(std::uint8_t kind) {
  Write_Order_Entry_Debug_Line("Launch_Window_For_Selected_Object_Order(" + Order_Type_Name(kind) +
                               ") - Start");
  std::int32_t object = 0, fleet = 0;
  // Just the first selected item counts here, however many are selected. One id is set and the
  // other is 0, so the cases that test object do nothing when the selection starts with a fleet.
  Get_First_Selected_Item(object, fleet);
  if (object == 0 && fleet == 0) return;
  switch (kind) {
    case 31:
      if (object) m_screen.Launch_Order_Window("Dlg Construction Queue Set", {object});
      break;
    case 36:
      // Both ids go along, and the one that is not 0 tells whether an object or a fleet is meant.
      m_screen.Launch_Order_Window("Dlg Change Orders", {object, fleet});
      break;
    case 41:
      m_screen.Choose_Fleet_Group(fleet);
      break;
    case 48:
      if (object) m_screen.Get_Options_For_Order(object, 1, Direct_Text(33));
      break;
    case 49:
      if (object) m_screen.Get_Options_For_Order(object, 2, Direct_Text(34));
      break;
    case 52: {
      // The list needs a single object, so a fleet at the head of the selection is replaced by its
      // first member. Testing object, as the neighbouring cases do, would shut fleets out.
      std::int32_t first = 0;
      Get_First_Selected_Object(first);
      if (first) m_screen.Get_Options_For_Order(first, 4, Direct_Text(102));
      break;
    }
    case 58:
      if (object) m_screen.Get_Options_For_Order(object, 3, Direct_Text(101));
      break;
    case 65:
      if (object) m_screen.Get_Conversion_For_Order(object, Direct_Text(35));
      break;
    case 67:
      m_screen.Choose_Fleet_Group_For_Stratagem(fleet);
      break;
    case 77:
      m_screen.Launch_Order_Window("Dlg Change Warp Transit Order", {fleet});
      break;
    case 79:
      m_screen.Launch_Order_Window("Dlg Select Colony Type", {object});
      break;
    default:
      break;
  }
}

std::string TOrder_Entry::Confirmation_Amounts_Text(std::uint8_t kind) {
  Write_Order_Entry_Debug_Line("Get_Order_Values_For_Selected_List(" + Order_Type_Name(kind) +
                               ") - Start");
  TResource_Amounts total{};
  // Fleets are already resolved to their members here, so each ship adds its own amounts. Two
  // objects worth 100, 20, 5 and 50, 0, 5 give 150, 20, 10.
  for (TSpace_Object* object : m_selected_objects()) {
    const TResource_Amounts amounts = Confirmation_Amounts(*object, kind);
    for (std::size_t r = 0; r < total.size(); ++r) total[r] += amounts[r];
  }
  // The two kinds differ in their opening entries, 21 and 22 against 13 and 14; the words between
  // and after the amounts are shared.
  const int first = kind == 44 ? 21 : 13, second = kind == 44 ? 22 : 14;
  return Direct_Text(first) + " " + Direct_Text(second) + " " +
         Integer_To_Abbreviated_Text(total[0]) + " " + Direct_Text(15) + " " +
         Integer_To_Abbreviated_Text(total[1]) + " " + Direct_Text(16) + " " +
         Integer_To_Abbreviated_Text(total[2]) + " " + Direct_Text(17);
}

void TOrder_Entry::m_confirm(std::uint8_t kind) {
  Write_Order_Entry_Debug_Line("Launch_Window_For_Selected_List_Order(" + Order_Type_Name(kind) +
                               ") - Start");
  const TConfirmation_Texts* texts = Confirmation_Of(kind);
  // The question is dropped for an empty selection, since accepting it would have no item to give
  // the order to.
  if (!texts || m_screen.Get_Selected_Items().Ids.empty()) return;
  std::string text;
  // A fixed entry wins; of the kinds with text 0, kind 42 gets a fixed sentence joined from three
  // entries, and kinds 10 and 44 get the summed amounts.
  if (texts->Text != 0)
    text = Direct_Text(texts->Text);
  else if (kind == 42)
    text = Direct_Text(18) + " " + Direct_Text(19) + " " + Direct_Text(45) + ".";
  else
    text = Confirmation_Amounts_Text(kind);
  // The kind serves as both tag and OK value. The answering method reads m_pending.Order_Type
  // instead, so the pending order must still hold this kind when the answer comes.
  m_screen.Ask_Yes_No_For_Order(Direct_Text(texts->Title), text, kind, kind);
}

// Clearing comes first and wipes m_pending, so callers must have copied what they need before
// calling this. The list is refreshed last, after turn-based orders have had their chance to run
// and change what it shows.
void TOrder_Entry::m_finish_answer() {
  TactGameCommands_Clear_Pending_Order(true);
  if (Game_Options && Game_Options->f_turn_based) m_screen.Run_Selected_Orders();
  m_screen.Ship_List_Refresh();
}

void TOrder_Entry::TactGameCommands_Set_Order_OK_Value(bool accepted) {
  Write_Order_Entry_Debug_Line("TactGameCommands_Set_Order_OK_Value - Start");
  // Declining creates nothing and leaves the pending order as it is.
  if (!accepted) return;
  const std::uint8_t kind = m_pending.Order_Type;
  if (kind == Population_Check_Kind) {
    m_population_check();
    return;
  }
  // Lets through 10 and 42 to 46, the kinds m_start_direct may ask about. An answer that arrives
  // while another kind is pending is ignored.
  if (kind != 10 && (kind < 42 || kind > 46)) return;
  // The pending order ends only if some selected item took the order; otherwise it stays.
  if (Create_Order(kind, Current_System_Number, Current_Sector_Number)) m_finish_answer();
}

void TOrder_Entry::m_population_check() {
  std::int32_t object_id = 0, fleet = 0;
  Get_First_Selected_Item(object_id, fleet);
  const TSpace_Object* object = Direct_Object(object_id);
  const TPlanet_Owner* colony = object ? object->Get_Planet_Owner() : nullptr;
  // Without a colony on the first selected item there is no population to check, and no order is
  // made.
  if (!colony) return;
  // An empty colony leaves nothing to decide, so yes is answered on the player's behalf and the
  // order is created at once. With population present the player chooses, and the answer reaches
  // the same method.
  if (colony->Get_Population() <= 0)
    TactGameCommands_Set_Order_Yes_No_Value(true, false);
  else
    m_screen.Ask_Choice_For_Order(Direct_Text(34), Direct_Text(38), Population_Check_Kind,
                                  Population_Check_Kind);
}

// The second flag is ignored: whatever is not yes counts as no.
void TOrder_Entry::TactGameCommands_Set_Order_Yes_No_Value(bool yes, bool) {
  Write_Order_Entry_Debug_Line("TactGameCommands_Set_Order_Yes_No_Value - Start");
  if (m_pending.Order_Type != Population_Check_Kind) return;
  // The answer travels in the order's target argument, 1 for yes and 0 for no, so that value is
  // not an object id for this kind.
  if (Create_Order(Population_Check_Kind, Current_System_Number, Current_Sector_Number,
                   yes ? 1 : 0))
    m_finish_answer();
}

void TOrder_Entry::m_ask_rename() {
  std::int32_t object_id = 0, fleet_id = 0;
  Get_First_Selected_Item(object_id, fleet_id);
  if (const TFleet* fleet = fleet_id ? Direct_Fleet(fleet_id) : nullptr) {
    // The id is remembered because the text comes back later without saying what it names. The
    // fleet path fills Rename_Fleet, the object path Target_Object, and
    // TactGameCommands_Set_Order_Edit_Text picks by whichever is set.
    m_pending.Rename_Fleet = static_cast<std::uint16_t>(fleet_id);
    m_screen.Get_Text_For_Order(Direct_Text(25), Direct_Text(26), Direct_Text(27), fleet->Name);
    return;
  }
  const TSpace_Object* object = Direct_Object(object_id);
  if (!object) return;
  m_pending.Target_Object = object_id;
  // 0 means that no word fits the object's kind; the placeholder is then replaced by an empty
  // string instead of by entry 0.
  int word = 0;
  switch (object->Get_Kind()) {
    case 4:
      word = 29;
      break;
    case 5:
      word = 28;
      break;
    case 7:
      word = 30;
      break;
    default:
      break;
  }
  const std::string text = Replace_Placeholder(Direct_Text(31), Main_Strings_Text(Sec::ExecOrdr, 8),
                                               word ? Direct_Text(word) : std::string());
  m_screen.Get_Text_For_Order(Direct_Text(25), text, Direct_Text(27), object->Get_Name());
}

void TOrder_Entry::TactGameCommands_Set_Order_Edit_Text(const std::string& text) {
  Write_Order_Entry_Debug_Line("TactGameCommands_Set_Order_Edit_Text(" + text + ") - Start");
  if (m_pending.Order_Type != 37) return;
  // Renaming acts at once and queues no order. A pending object is tried before a fleet, so
  // Target_Object must be 0 when a fleet is to be renamed.
  if (TSpace_Object* object =
          m_pending.Target_Object > 0 ? Direct_Object(m_pending.Target_Object) : nullptr) {
    object->Set_Name(text);
    object->Changed = 1;
    Request_Names_Refresh();
  } else if (TFleet* fleet =
                 m_pending.Rename_Fleet ? Direct_Fleet(m_pending.Rename_Fleet) : nullptr) {
    fleet->Name = text;
    Request_Names_Refresh();
  }
}

void TOrder_Entry::TactGameCommands_Set_Order_Option_List_Items(std::int32_t object,
                                                                const TLongintList& ids,
                                                                std::uint8_t kind) {
  Write_Order_Entry_Debug_Line("TactGameCommands_Set_Order_Option_List_Items - Start");
  // Passing 0 suits a caller that answers the pending command; an explicit kind works whatever is
  // pending.
  if (kind == 0) kind = m_pending.Order_Type;
  if (kind == Remove_Cargo_Kind || kind == Scrap_Cargo_Kind) {
    m_remove_cargo_items(object, ids, kind == Scrap_Cargo_Kind);
    return;
  }
  if (kind == ORDER_REFIT) {
    m_ask_refit_design(ids);
    return;
  }
  if (kind != 58 || !Direct_Object(object) || ids.Count() == 0) return;
  // Each ticked id becomes the target of its own order, so three ticked ids make three
  // Create_Order calls. The place is 0, 0 because the target alone identifies what is meant.
  for (std::int32_t n = 0; n < ids.Count(); ++n) Create_Order(58, 0, 0, ids.Items()[n]);
  if (Game_Options && Game_Options->f_turn_based) m_screen.Run_Selected_Orders();
}

// The ticked cargo items leave the object at once, scrapped for their
// value to the owner's stores or just removed; the player hears of it by
// message, or in a simultaneous game through the owner's event log.
void TOrder_Entry::m_remove_cargo_items(std::int32_t object_id, const TLongintList& ids,
                                        bool scrap) {
  TSpace_Object* object = Direct_Object(object_id);
  TCargo_Item_List* cargo = object ? object->Get_Cargo() : nullptr;
  if (!cargo) return;
  // Scrap_Items is told the owner so that the proceeds can be credited to the right empire.
  const std::uint16_t owner = object->Get_Owner_Empire();
  // Stays at zero for a plain removal, where the report leaves the resource amounts out.
  TResource_Amounts returned{};
  std::int32_t count = 0;
  if (scrap) {
    TFour_Reals modifiers{};
    object->Get_Scrap_Modifiers(modifiers);
    count = cargo->Scrap_Items(
        ids, owner,
        {float(modifiers[0]), float(modifiers[1]), float(modifiers[2]), float(modifiers[3])},
        returned, false);
  } else {
    count = cargo->Delete_Items(ids, false);
  }
  // If no item left the hold, nothing is marked as changed and the player gets no message.
  if (count <= 0) return;
  object->Changed = 1;
  // The values depend on the cargo, so they are recalculated after the items have gone and before
  // the queue conditions and the list reload that follow.
  object->Recalculate_Values();
  if (scrap)
    if (TConstruction_Queue* queue = object->Get_Construction_Queue()) queue->Update_Conditions();
  Host().Request_Ship_List_Sector_Reload();
  m_report_cargo_removal(*object, count, scrap, returned);
}

void TOrder_Entry::m_report_cargo_removal(const TSpace_Object& object, std::int32_t count,
                                          bool scrap, const TResource_Amounts& returned) {
  if (!Main_Strings) return;
  const int message = scrap ? Scrap_Cargo_Message : Remove_Cargo_Message;
  const std::string title = Main_Strings->Get_Log_Message_Title(message);
  std::string text = Main_Strings->Get_Log_Message_Text(message);
  text = Replace_Placeholder(text, Direct_Text(Cargo_Count_Placeholder), Int_To_Text(count));
  text = Replace_Placeholder(text, Direct_Text(Cargo_Count_Placeholder + 1), object.Get_Name());
  // Replaces entries 48, 49 and 50 with the amounts at index 0, 1 and 2.
  if (scrap)
    for (int r = 0; r < 3; ++r)
      text = Replace_Placeholder(text, Direct_Text(Cargo_Count_Placeholder + 2 + r),
                                 Integer_To_Abbreviated_Text(returned[std::size_t(r)]));
  // Missing game options count as turn-based here, so the message still appears; m_finish_answer
  // treats the same case as not turn-based and runs nothing.
  if (!Game_Options || Game_Options->f_turn_based) {
    m_screen.Show_Order_Message(title, text);
    return;
  }
  const std::uint16_t owner = object.Get_Owner_Empire();
  // Owner 0 means no empire, so there is no log to write to and the report is dropped.
  TEmpire* empire = owner != 0 && Empire_List ? Empire_List->Get_Empire(owner) : nullptr;
  if (!empire) return;
  empire->Get_Event_Log().Add_Entry(owner, object.System, object.Sector, title, text, 0, "", "", 0,
                                    0, Cargo_Log_Entry_Kind, 2, 1);
}

void TOrder_Entry::TactGameCommands_Set_Order_Convert_Resources(
    const std::vector<std::int32_t>& from, const std::vector<std::int32_t>& to,
    const std::vector<std::int32_t>& given, const std::vector<std::int32_t>& received) {
  Write_Order_Entry_Debug_Line("TactGameCommands_Set_Order_Convert_Resources - Start");
  if (m_pending.Order_Type != 65 || from.empty()) return;
  // The length of from sets the number of orders; the other lists are read alongside it by row.
  for (std::size_t r = 0; r < from.size(); ++r) {
    // A list shorter than from yields 0 for its missing rows instead of being read past its end.
    auto row_value = [r](const std::vector<std::int32_t>& list) {
      return r < list.size() ? list[r] : 0;
    };
    // The resource numbers travel in the two byte-sized flags and the amounts in the two values. A
    // row with from 0, to 2, given 500 and received 250 becomes flags 0 and 2 with values 500 and
    // 250.
    Create_Order_Full(65, Current_System_Number, Current_Sector_Number, 0,
                      static_cast<std::uint8_t>(from[r]), static_cast<std::uint8_t>(row_value(to)),
                      row_value(given), row_value(received), {});
  }
  // Runs once after the last row, so the conversions are all queued before any is carried out.
  if (Game_Options && Game_Options->f_turn_based) m_screen.Run_Selected_Orders();
}

void TOrder_Entry::TactGameCommands_Set_Order_Fleet(std::int32_t fleet) {
  // Fleet 0 stands for no choice and leaves the pending order untouched.
  if (m_pending.Order_Type != 47 || fleet == 0) return;
  // The fleet id goes in as the order's target.
  if (Create_Order_Full(47, Current_System_Number, Current_Sector_Number, fleet, 0, 0, 1, 1, {}))
    m_finish_answer();
}
