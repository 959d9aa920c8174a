// The space combat's commands for the selected pieces, the clicks that
// complete the commands waiting for a point or a piece, and the answers of
// the run-time list, the component window and the self-destruct question.
#include "combat_model/Combat_Space_Orders.h"

#include <memory>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Presenter.h"
#include "combat_model/Combat_Space_Movement.h"
#include "combat_model/Combat_Space_Time.h"
#include "core/GameStringUtilities.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// The refusal sound follows the message box in Orders_Refuse; the other sound confirms that an
// order was given to at least one piece.
constexpr int Orders_Refusal_Sound = 9, Orders_Done_Sound = 39;
// Damage handed to Take_Hit for each selected piece once the self-destruct question is answered
// with yes.
constexpr float Orders_Self_Destruct_Hit = 1000000;
// Runs parallel to ten consecutive texts that begin at Orders_First_Run_Time_Text: text 26 stands
// for 0 seconds, text 30 (index 4) for 10 and text 35 for 60. Adding or moving an entry here needs
// the same change in the texts.
constexpr std::int32_t Orders_Run_Seconds[] = {0, 1, 2, 5, 10, 15, 20, 30, 45, 60};
constexpr int Orders_First_Run_Time_Text = 26;

const std::string& Orders_Text(int n) {
  return Main_Strings_Text(Sec::Combat_Orders, n);
}

std::string Orders_Piece_Name(const TCombat_Draw_Object& piece) {
  std::string name;
  piece.Get_Name(name);
  return name;
}

// Mode and prompt change together, so the prompt of one command can't remain on show under
// another. An empty prompt is allowed; the self-destruct question uses one because its text is in
// the question itself.
void Orders_Set_Mode(std::uint8_t mode, const std::string& prompt) {
  Combat_Click_Mode = mode;
  Combat_Click_Prompt = prompt;
}

void Orders_End_Mode() {
  Orders_Set_Mode(Combat_Click::None, {});
}

// Off while any click mode is on, else the mode with its prompt.
void Orders_Toggle_Mode(std::uint8_t mode, int prompt) {
  // Without a selection the call does nothing at all, so a mode that is already on stays on.
  if (!Combat_Has_Selection()) return;
  // The test is for any mode, not for the same one. Asking for fire while approach is waiting only
  // ends approach; it takes a second press to start the fire mode.
  if (Combat_Click_Mode != Combat_Click::None)
    Orders_End_Mode();
  else
    Orders_Set_Mode(mode, Orders_Text(prompt));
}

void Orders_Refuse(int title, const std::string& text) {
  Combat_Presenter().Show_Message_Box(Orders_Text(title), text);
  Combat_Presenter().Play_Sound_Effect(Orders_Refusal_Sound);
}

void Orders_Refuse_Piece(int title, const TCombat_Draw_Object& piece, int text) {
  Orders_Refuse(title, Orders_Piece_Name(piece) + " " + Orders_Text(text));
}

// Stays silent when no piece took the order, so callers can pass whether their selection had any
// pieces.
void Orders_Done(bool any) {
  if (any) Combat_Presenter().Play_Sound_Effect(Orders_Done_Sound);
}

// The space object is checked before the cargo is asked for. A piece without a space object, or
// with no cargo list, counts as not holding the capability.
bool Orders_Cargo_Holds(const TCombat_Draw_Object& piece, int capability) {
  const TCargo_Item_List* cargo = piece.Get_Space_Object() ? piece.Get_Cargo() : nullptr;
  return cargo && cargo->Has_Unit_Capability(capability);
}

// Hold fire (7) and the releases from the formation (9, 10, 13).
void Orders_Release(std::uint8_t command) {
  // All four commands clear the weapon targets first, with true passed only for hold fire. The
  // last branch serves both 10 and 13: command 13 sets the first flag of Release_Fleet_Group and
  // command 10 the second.
  for (TCombat_Draw_Object* piece : Combat_Selected_Pieces()) {
    piece->Clear_Weapon_Targets(command == 7);
    if (command == 7)
      piece->Set_Targeting_Mode(0);
    else if (command == 9)
      piece->Set_In_Formation(false);
    else
      Combat_Draw_Object_List->Release_Fleet_Group(*piece, command == 13, command == 10);
  }
}

void Orders_Transfer_Units() {
  // The window's values are three leading numbers followed by a pair of kind and id for each
  // object. Two selected objects give 3 + 4 = 7 values, and the order must match what the window
  // reads.
  std::vector<std::int32_t> values{Combat_System_Number, Combat_Sector, Combat_Is_Simulation};
  constexpr std::int32_t Ship_Or_Unit_Kind = 19;
  for (const TCombat_Draw_Object* piece : Combat_Selected_Pieces())
    if (const TSpace_Object* object = piece->Get_Space_Object()) {
      values.push_back(Ship_Or_Unit_Kind);
      values.push_back(object->Id);
    }
  // More than three values means that at least one selected piece had a space object; otherwise
  // there is nothing to transfer and no window opens.
  if (values.size() > 3) Combat_Presenter().Open_Window("Dlg Transfer Units", values);
}

void Orders_Self_Destruct() {
  // Each selected piece must pass both checks before the question is asked. The first one that
  // fails refuses the command for the whole selection, and no mode is set.
  const std::vector<TCombat_Draw_Object*> pieces = Combat_Selected_Pieces();
  constexpr int Title = 4;
  for (const TCombat_Draw_Object* piece : pieces) {
    const std::uint8_t type = piece->Get_Type_Code();
    if (type != Combat_Piece_Kind::Ship && type != Combat_Piece_Kind::Unit) {
      std::string name;
      TCombat_Draw_Object::Get_Piece_Type_Name(type, name);
      Orders_Refuse(Title, Orders_Text(5) + " " + name + " " + Orders_Text(6));
      return;
    }
    if (!piece->Has_Ability_140()) {
      Orders_Refuse(Title, Orders_Text(7));
      return;
    }
  }
  if (pieces.empty()) return;
  // The mode is set before the question is put, because Combat_Self_Destruct_Answer acts only
  // while this mode is on.
  Orders_Set_Mode(Combat_Click::Confirm_Self_Destruct, {});
  Combat_Presenter().Ask_Question(Orders_Text(Title), Orders_Text(8));
}

void Orders_Invade() {
  // A press while any mode is on is ignored; unlike the toggled commands, this one does not cancel
  // the mode.
  if (Combat_Click_Mode != Combat_Click::None) return;
  const std::vector<TCombat_Draw_Object*> pieces = Combat_Selected_Pieces();
  // One piece without invasion troops refuses the command for all, and the message names that
  // piece. An empty selection passes the loop and is caught by the test below it.
  for (const TCombat_Draw_Object* piece : pieces)
    if (!Orders_Cargo_Holds(*piece, Capability_Invasion_Troops)) {
      Orders_Refuse_Piece(9, *piece, 10);
      return;
    }
  if (!pieces.empty()) Orders_Set_Mode(Combat_Click::Invade_Planet, Orders_Text(11));
}

void Orders_Board() {
  if (Combat_Click_Mode != Combat_Click::None) return;
  const std::vector<TCombat_Draw_Object*> pieces = Combat_Selected_Pieces();
  // Boarding strength is asked only of pieces that have a space object, and it must be above zero
  // for each of them.
  for (const TCombat_Draw_Object* piece : pieces)
    if (piece->Get_Space_Object() && !(piece->Get_Object_Boarding_Strength() > 0)) {
      Orders_Refuse_Piece(12, *piece, 13);
      return;
    }
  if (!pieces.empty()) Orders_Set_Mode(Combat_Click::Board_Ship, Orders_Text(14));
}

// The window gets only the first selected piece's id, even when several pieces are selected.
void Orders_Open_For_Selection(const std::string& window) {
  if (Combat_Has_Selection())
    Combat_Presenter().Open_Window(window, {Combat_Draw_Object_List->Get_First_Selected_Id()});
}

// ---- Clicks on a piece ----

// Fire at and approach: any click ends the mode, a piece takes the order.
void Orders_Fire_At(const TCombat_Draw_Object* target) {
  // The mode ends before the target is tested, so a click that hits no piece cancels the command.
  Orders_End_Mode();
  if (!target) return;
  for (TCombat_Draw_Object* piece : Combat_Selected_Pieces()) {
    piece->Set_All_Weapon_Targets(target->Piece_Id, true);
    piece->Show_Target_Lines_For_A_While();
  }
  // True needs no test here, because Combat_Space_Click_Piece turns away an empty selection before
  // it calls this.
  Orders_Done(true);
}

void Orders_Choose_Weapons(const TCombat_Draw_Object* target) {
  const std::vector<TCombat_Draw_Object*> pieces = Combat_Selected_Pieces();
  // Weapons can be picked for a single piece only. With two pieces selected, or no target under
  // the click, the mode just ends and the stored target id keeps its earlier value.
  const bool one = pieces.size() == 1 && target;
  // The target has to be remembered across the window: Combat_Weapons_Chosen reads this id when
  // the chosen weapons come back.
  if (one) Combat_Command_Target_Id = target->Piece_Id;
  Orders_End_Mode();
  if (!one) return;
  Orders_Done(true);
  Combat_Presenter().Open_Window("Dlg Select Components", {pieces.front()->Piece_Id});
}

void Orders_Approach(const TCombat_Draw_Object* target) {
  Orders_End_Mode();
  if (!target) return;
  for (TCombat_Draw_Object* piece : Combat_Selected_Pieces()) {
    piece->Set_Move_Target(target->Piece_Id);
    piece->Show_Move_Line_For_A_While();
    // Every movement order given by a click in this code switches auto move off for the piece.
    piece->Set_Auto_Move(false);
  }
  Orders_Done(true);
}

// Invade, board and warp point: every selected piece takes the movement
// order; a refusal keeps the mode for another click.
void Orders_Give_Move_Order(std::uint8_t mode, std::int32_t target_id) {
  // The mode picks which of the three movement orders is set. All of them take the target's piece
  // id, not the id of its space object.
  for (TCombat_Draw_Object* piece : Combat_Selected_Pieces()) {
    if (mode == Combat_Click::Invade_Planet)
      piece->Set_Move_Order_2(target_id);
    else if (mode == Combat_Click::Board_Ship)
      piece->Set_Move_Order_3(target_id);
    else
      piece->Set_Move_Order_4(target_id);
    piece->Set_Auto_Move(false);
  }
  Orders_Done(true);
  // A given invade or board order ends its mode. The warp point mode stays on, so a further click
  // on a warp point gives the order again.
  if (mode != Combat_Click::Use_Warp_Point) Orders_End_Mode();
}

void Orders_Invade_Planet(const TCombat_Draw_Object* target) {
  constexpr int Title = 9;
  // A click on no piece leaves the mode waiting here, and likewise for boarding and warp points,
  // whereas fire and approach end on it.
  if (!target) return;
  const TSpace_Object* object = target->Get_Space_Object();
  // The kind is tested before the owner, so the message about a missing owner can only appear for
  // a real planet.
  if (target->Get_Type_Code() != Combat_Piece_Kind::Planet || !object)
    Orders_Refuse_Piece(Title, *target, 16);
  else if (!object->Get_Planet_Owner())
    Orders_Refuse_Piece(Title, *target, 17);
  else
    Orders_Give_Move_Order(Combat_Click::Invade_Planet, target->Piece_Id);
}

// Ships with a space object qualify as they are; a unit group qualifies only if its cargo holds a
// unit with the boarding target capability; every other kind is turned down.
bool Orders_Can_Be_Boarded(const TCombat_Draw_Object& target) {
  const std::uint8_t type = target.Get_Type_Code();
  if (!target.Get_Space_Object()) return false;
  if (type == Combat_Piece_Kind::Ship) return true;
  return type == Combat_Piece_Kind::Unit && Orders_Cargo_Holds(target, Capability_Boarding_Target);
}

void Orders_Board_Ship(const TCombat_Draw_Object* target) {
  constexpr int Title = 18;
  if (!target) return;
  const std::vector<TCombat_Draw_Object*> pieces = Combat_Selected_Pieces();
  // The checks run in order and only the first failure is reported, so a selected ship with raised
  // shields gets the message about being selected. The first selected piece's owner stands for the
  // whole selection in the friendship test, and front() relies on the caller having checked that
  // something is selected.
  if (!Orders_Can_Be_Boarded(*target))
    Orders_Refuse_Piece(Title, *target, 19);
  else if (target->Selected)
    Orders_Refuse_Piece(Title, *target, 20);
  else if (target->Get_Shields() > 0)
    Orders_Refuse_Piece(Title, *target, 21);
  else if (Combat_Empires_Friendly(target->Owner_Empire, pieces.front()->Owner_Empire))
    Orders_Refuse_Piece(Title, *target, 22);
  else
    Orders_Give_Move_Order(Combat_Click::Board_Ship, target->Piece_Id);
}

void Orders_Use_Warp_Point(const TCombat_Draw_Object* target) {
  constexpr int Title = 23;
  if (!target) return;
  if (target->Get_Type_Code() != Combat_Piece_Kind::Warp_Point) {
    Orders_Refuse_Piece(Title, *target, 24);
    return;
  }
  // One selected piece with no movement left refuses the order for all, before any piece has been
  // given it.
  for (const TCombat_Draw_Object* piece : Combat_Selected_Pieces())
    if (piece->Get_Movement_Left() <= 0) {
      Orders_Refuse(Title, Orders_Text(25));
      return;
    }
  Orders_Give_Move_Order(Combat_Click::Use_Warp_Point, target->Piece_Id);
}

}  // namespace

// Numbers without a case, such as 17 and 20, do nothing.
void Combat_Space_Command(std::uint8_t command) {
  switch (command) {
    case 1:
    case 2:
    case 3:
    case 4:
      Combat_Space_Time_Command(command);
      break;
    case 5:
      // The kind goes out with the window and comes back in Combat_Run_Time_Chosen, which uses it
      // to recognise its own answer.
      Combat_Presenter().Open_Window("Dlg General Selection", {Combat_Run_Time_Selection});
      break;
    case 6:
      // Move sets its mode directly, so it replaces a mode that is on instead of cancelling it,
      // and pressing it twice keeps it on.
      if (Combat_Has_Selection()) Orders_Set_Mode(Combat_Click::Move_To_Point, Orders_Text(1));
      break;
    case 7:
    case 9:
    case 10:
    case 13:
      Orders_Release(command);
      break;
    case 8:
      Orders_Toggle_Mode(Combat_Click::Fire_At_Piece, 2);
      break;
    case 11:
      Orders_Toggle_Mode(Combat_Click::Choose_Weapons, 2);
      break;
    case 12:
      Orders_Open_For_Selection("Dlg Combat Piece Options");
      break;
    case 14:
      Orders_Toggle_Mode(Combat_Click::Approach_Piece, 3);
      break;
    case 15:
      Orders_Transfer_Units();
      break;
    case 16:
      Orders_Self_Destruct();
      break;
    case 18:
      Orders_Invade();
      break;
    case 19:
      Orders_Board();
      break;
    case 21:
      Orders_Toggle_Mode(Combat_Click::Use_Warp_Point, 15);
      break;
    default:
      break;
  }
}

// A click on the plane ends whatever mode is on, but only the move mode turns it into an order.
// With several pieces selected, each is sent toward the same point.
void Combat_Space_Click_Point(float x, float y) {
  if (Combat_Click_Mode == Combat_Click::Move_To_Point) {
    const std::vector<TCombat_Draw_Object*> pieces = Combat_Selected_Pieces();
    for (TCombat_Draw_Object* piece : pieces) {
      piece->Move_Toward(x, y);
      piece->Show_Move_Line_For_A_While();
      piece->Set_Auto_Move(false);
    }
    Orders_Done(!pieces.empty());
  }
  Orders_End_Mode();
}

void Combat_Space_Click_Piece(std::int32_t piece_id) {
  // The selection may have gone since the command was given; the mode then has no piece left to
  // act for and ends.
  if (!Combat_Has_Selection()) {
    Orders_End_Mode();
    return;
  }
  // An id of 0 or less becomes a null target, and each handler decides whether that cancels its
  // mode or is ignored.
  const TCombat_Draw_Object* target =
      piece_id > 0 ? Combat_Draw_Object_List->Get_Piece_By_Id(piece_id) : nullptr;
  switch (Combat_Click_Mode) {
    case Combat_Click::Fire_At_Piece:
      Orders_Fire_At(target);
      break;
    case Combat_Click::Choose_Weapons:
      Orders_Choose_Weapons(target);
      break;
    case Combat_Click::Approach_Piece:
      Orders_Approach(target);
      break;
    case Combat_Click::Invade_Planet:
      Orders_Invade_Planet(target);
      break;
    case Combat_Click::Board_Ship:
      Orders_Board_Ship(target);
      break;
    case Combat_Click::Use_Warp_Point:
      Orders_Use_Warp_Point(target);
      break;
    // A click on a piece neither gives an order nor ends the mode while a move, a self-destruct
    // answer or nothing is waiting.
    default:
      break;
  }
}

void Combat_Weapons_Chosen(const std::vector<std::int32_t>& weapons) {
  if (!Combat_Has_Selection()) return;
  TCombat_Draw_Object* piece =
      Combat_Draw_Object_List->Get_Piece_By_Id(Combat_Draw_Object_List->Get_First_Selected_Id());
  // The piece is looked up again by id when the answer arrives, so it may no longer be found.
  if (!piece) return;
  for (const std::int32_t n : weapons) piece->Set_Weapon_Target(n, Combat_Command_Target_Id, true);
  piece->Show_Target_Lines_For_A_While();
}

void Combat_Run_Time_Chosen(std::int32_t kind, const std::string& text) {
  // The selection window is shared by kinds; answers of another kind leave the run time and the
  // elapsed time alone.
  if (kind != Combat_Run_Time_Selection) return;
  // The choice comes back as text and is matched without regard to case. A text that matches none
  // of the ten keeps the old run length, but the elapsed time below still starts again from zero.
  for (int n = 0; n < int(std::size(Orders_Run_Seconds)); ++n)
    if (Compare_Text_No_Case(text, Orders_Text(Orders_First_Run_Time_Text + n)) == 0) {
      Combat_Run_Seconds = Orders_Run_Seconds[n];
      break;
    }
  Combat_Run_Elapsed_Ms = 0;
}

void Combat_Self_Destruct_Answer(bool yes) {
  // Both the mode and a yes are needed. Any other answer only ends the mode, so a late yes after
  // the mode has gone has no effect on the pieces.
  if (Combat_Click_Mode == Combat_Click::Confirm_Self_Destruct && yes) {
    const std::vector<TCombat_Draw_Object*> pieces = Combat_Selected_Pieces();
    for (TCombat_Draw_Object* piece : pieces)
      piece->Take_Hit(0, 0, false, false, false, {}, {}, Orders_Self_Destruct_Hit);
    Orders_Done(!pieces.empty());
  }
  Orders_End_Mode();
}

void Combat_Register_Transferred_Units(const std::vector<std::int32_t>& ids) {
  // Outside a simulation the simulator's list is left untouched.
  if (!Combat_Is_Simulation) return;
  // Positions in the list start at 1, so a result below 1 means the id is absent. Adding at once
  // also keeps an id that appears twice in the input from entering twice.
  for (const std::int32_t id : ids)
    if (Combat_Simulator_Object_Ids.Index_Of(id) < 1) Combat_Simulator_Object_Ids.Add(id);
}
