// The space and ground combats under the main screen's keys and mouse:
// pieces picked, selected by click or drag and ordered by the commands,
// their clicks and the right click; and the orders' message boxes, question
// and windows answered by the main screen.
#include "game/main/DC_Main_Space_Combat.h"

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Ground_Orders.h"
#include "combat_model/Combat_Results.h"
#include "combat_model/Combat_Space_Orders.h"
#include "combat_model/Combat_Space_Time.h"
#include "combat_model/Ground_Collision_Map.h"
#include "combat_model/Ground_Combat_Scene.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "game/main/DC_Main.h"

namespace {

constexpr int Space_Order_Sound = 39;

// Both combats keep their pieces in the one piece list.
TCombat_Draw_Object* Space_Piece(bool /*ground*/, std::int32_t id) {
  // Null covers a bad id, a missing list and an unknown piece alike, so the methods below need
  // only one test.
  if (id <= 0 || !Combat_Draw_Object_List) return nullptr;
  return Combat_Draw_Object_List->Get_Piece_By_Id(id);
}

// The kinds a right click attacks: planets, ships, units and kind 16; on
// the ground also ground units, facilities and buildings.
bool Space_Attackable(bool ground, const TCombat_Draw_Object& piece) {
  using namespace Combat_Piece_Kind;
  const std::uint8_t type = piece.Get_Type_Code();
  if (type == Planet || type == Ship || type == 16 || type == Unit) return true;
  return ground && (type == Ground_Unit || type == Ground_Facility || type == Ground_Building);
}

// Gives the order to the selected pieces that belong neither to the target's empire nor to a
// computer player. The sound follows the loop, so it is heard once however many pieces obey.
void Space_Attack(const TCombat_Draw_Object& target) {
  for (TCombat_Draw_Object* piece : Combat_Selected_Pieces())
    if (piece->Owner_Empire != target.Owner_Empire &&
        !Combat_Is_Computer_Empire(piece->Owner_Empire)) {
      piece->Set_All_Weapon_Targets(target.Piece_Id, true);
      piece->Show_Target_Lines_For_A_While();
    }
  Combat_Presenter().Play_Sound_Effect(Space_Order_Sound);
}

// In space several pieces keep their places round the selection's centre;
// on the ground each goes to the point itself.
void Space_Move(bool ground, const TCombat_Point& point) {
  // Uses the piece list without testing it; Order_Selection has done so before calling.
  const std::vector<TCombat_Draw_Object*> pieces = Combat_Selected_Pieces();
  TVector3 centre;
  Combat_Draw_Object_List->Get_Selection_Centre(centre);
  for (TCombat_Draw_Object* piece : pieces) {
    // A computer player's piece gets no order, but it still counts in the size of the selection
    // tested below.
    if (Combat_Is_Computer_Empire(piece->Owner_Empire)) continue;
    float x = point.X, y = point.Y;
    if (!ground && pieces.size() > 1) {
      // Each piece keeps its offset from the centre. With the centre at (10, 10) and the point at
      // (50, 50), a piece at (12, 9) is sent to (52, 49). A single piece goes to the point itself.
      x += piece->Get_Position().X - centre.X;
      y += piece->Get_Position().Y - centre.Y;
    }
    piece->Move_Toward(x, y);
    piece->Show_Move_Line_For_A_While();
    piece->Set_Auto_Move(false);
  }
}

}  // namespace

void TMain_Screen_Space_Combat::Selection_Changed() {
  // Calling an empty std::function throws, so the callback is tested first; it may not have been
  // set.
  if (On_Selection_Changed) On_Selection_Changed();
}

// Space and ground number their commands separately, 1 to 21 and 1 to 14. The range is checked
// before the narrowing to 8 bits, since 257 would otherwise turn into command 1. Other numbers are
// ignored.
void TMain_Screen_Space_Combat::Command(bool ground, int command) {
  if (ground && command >= 1 && command <= 14)
    Combat_Ground_Command(std::uint8_t(command));
  else if (!ground && command >= 1 && command <= 21)
    Combat_Space_Command(std::uint8_t(command));
}

bool TMain_Screen_Space_Combat::Toggle_Run(bool ground) {
  return ground ? Combat_Ground_Toggle_Pause() : Combat_Toggle_Pause();
}

void TMain_Screen_Space_Combat::Run_Time_Chosen(const std::string& text) {
  Combat_Run_Time_Chosen(Combat_Run_Time_Selection, text);
}

bool TMain_Screen_Space_Combat::Piece_Exists(bool ground, std::int32_t piece) {
  return Space_Piece(ground, piece) != nullptr;
}

// Whether the piece may be moved is decided by the piece itself for the current empire; a piece
// that is not found may not.
bool TMain_Screen_Space_Combat::Can_Move_Piece(bool ground, std::int32_t piece) {
  const TCombat_Draw_Object* found = Space_Piece(ground, piece);
  return found && found->Can_Player_Command(std::uint16_t(Current_Empire_Number));
}

// Tests the piece's own position and radius against its surroundings: on the ground through the
// collision map, in space through the piece list. A missing piece or a missing ground map counts
// as no overlap.
bool TMain_Screen_Space_Combat::Piece_Overlaps(bool ground, std::int32_t piece) {
  const TCombat_Draw_Object* found = Space_Piece(ground, piece);
  if (!found) return false;
  if (ground) {
    const TCombat_Ground_Collision_Map* map = Combat_Draw_Object_List->Ground_Map();
    return map &&
           map->Is_Area_Occupied(found->Piece_Id, found->Get_Position(), false, found->Radius);
  }
  return Combat_Draw_Object_List->Is_Point_Occupied(found->Piece_Id, found->Get_Position(),
                                                    found->Radius);
}

// An unknown piece gives 0, which is also a possible heading; Piece_Exists tells the two apart.
double TMain_Screen_Space_Combat::Piece_Facing(bool ground, std::int32_t piece) {
  const TCombat_Draw_Object* found = Space_Piece(ground, piece);
  return found ? found->Get_Heading() : 0;
}

void TMain_Screen_Space_Combat::Set_Piece_Facing(bool ground, std::int32_t piece, double facing) {
  if (TCombat_Draw_Object* found = Space_Piece(ground, piece)) found->Set_Heading(float(facing));
}

// Both flags must be set, so a piece that is not shown cannot be picked even if it is selectable.
bool TMain_Screen_Space_Combat::Is_Selectable(bool ground, std::int32_t piece) {
  const TCombat_Draw_Object* found = Space_Piece(ground, piece);
  return found && found->Selectable && found->Shown;
}

// Returns 0 when the piece is not found.
std::uint16_t TMain_Screen_Space_Combat::Piece_Owner(bool ground, std::int32_t piece) {
  const TCombat_Draw_Object* found = Space_Piece(ground, piece);
  return found ? found->Owner_Empire : 0;
}

// The first selected piece answers for the whole selection, even if pieces of several empires are
// in it.
std::uint16_t TMain_Screen_Space_Combat::Selection_Owner(bool /*ground*/) {
  if (!Combat_Draw_Object_List) return 0;
  return Combat_Draw_Object_List->Get_First_Selected_Empire();
}

// Listeners are told only if the piece was found, as in the two methods below.
void TMain_Screen_Space_Combat::Deselect(bool ground, std::int32_t piece) {
  if (TCombat_Draw_Object* found = Space_Piece(ground, piece)) {
    found->Set_Selected(false);
    Selection_Changed();
  }
}

void TMain_Screen_Space_Combat::Add_To_Selection(bool ground, std::int32_t piece) {
  if (TCombat_Draw_Object* found = Space_Piece(ground, piece)) {
    found->Set_Selected(true);
    Selection_Changed();
  }
}

// The piece is looked up before anything is deselected, so an unknown id leaves the selection as
// it was.
void TMain_Screen_Space_Combat::Select_Only(bool ground, std::int32_t piece) {
  if (TCombat_Draw_Object* found = Space_Piece(ground, piece)) {
    Combat_Draw_Object_List->Deselect_All();
    found->Set_Selected(true);
    Selection_Changed();
  }
}

// Both combats share the one click mode, so the ground flag makes no difference here.
int TMain_Screen_Space_Combat::Command_State(bool /*ground*/) {
  return Combat_Click_Mode;
}

// Only X and Y are passed on; the height of the point is dropped.
void TMain_Screen_Space_Combat::Command_Point(bool ground, const TCombat_Point& point) {
  if (ground)
    Combat_Ground_Click_Point(point.X, point.Y);
  else
    Combat_Space_Click_Point(point.X, point.Y);
}

void TMain_Screen_Space_Combat::Command_Piece(bool ground, std::int32_t piece) {
  if (ground)
    Combat_Ground_Click_Piece(piece);
  else
    Combat_Space_Click_Piece(piece);
}

// Both corners start at the same point, so the rectangle has no extent until the second corner is
// moved. Nothing is selected or deselected yet.
void TMain_Screen_Space_Combat::Start_Selection_Drag(bool /*ground*/, const TCombat_Point& point) {
  Combat_Drag_Select = true;
  Combat_View_Rect[0] = Combat_View_Rect[1] = {point.X, point.Y, point.Z};
}

bool TMain_Screen_Space_Combat::Selection_Drag_Running(bool /*ground*/) {
  return Combat_Drag_Select;
}

// The scene's drawing moved the second corner with the mouse.
void TMain_Screen_Space_Combat::End_Selection_Drag(bool /*ground*/) {
  // Ending without a running drag does nothing, so a plain release of the mouse neither alters the
  // selection nor alerts the panel.
  if (!Combat_Drag_Select) return;
  Combat_Drag_Select = false;
  // The selection must be made before the callback runs, because the orders panel updates itself
  // from the new state.
  Select_Drag_Rect();
  Selection_Changed();
}

// The right click attacks a hovered piece of an attackable kind and otherwise moves to the point,
// also when the hovered piece is of another kind.
void TMain_Screen_Space_Combat::Order_Selection(bool ground, std::int32_t hovered,
                                                const TCombat_Point& point) {
  // Without a selection there is nobody to order. The test also assures Space_Move of a piece
  // list.
  if (!Combat_Draw_Object_List || Combat_Draw_Object_List->Get_First_Selected_Id() <= 0) return;
  const TCombat_Draw_Object* target = Space_Piece(ground, hovered);
  if (target && Space_Attackable(ground, *target))
    Space_Attack(*target);
  else
    Space_Move(ground, point);
}

// The four values are written only when true is returned; without a ground surface they keep what
// the caller put in.
bool TMain_Screen_Space_Combat::Ground_Map_Bounds(float& x0, float& y0, float& x1, float& y1) {
  const TGround_Surface_Map* map = Ground_Scene_State.Surface.get();
  if (!map) return false;
  const TVector3 low = map->Geometry().Min_Corner();
  const TVector3 high = map->Geometry().Max_Corner();
  x0 = low.X;
  y0 = low.Y;
  x1 = high.X;
  y1 = high.Y;
  return true;
}

void TMain_Screen_Combat_Presenter::Play_Sound_Effect(int number) {
  Host().Play_Sound_Effect(number);
}

void TMain_Screen_Combat_Presenter::Show_Message_Box(const std::string& title,
                                                     const std::string& text) {
  m_screen.Show_Order_Message(title, text);
}

// The answer goes to Combat_Self_Destruct_Answer whatever the text asks, so a different question
// would need its own way back.
void TMain_Screen_Combat_Presenter::Ask_Question(const std::string& title,
                                                 const std::string& text) {
  m_screen.Ask_Combat_Confirmation(title, text, Combat_Self_Destruct_Answer);
}

// One window name is turned into the choice of the run time, and its values are not used. Any
// other name is launched as a dialog with the values as its first list and an empty second one.
void TMain_Screen_Combat_Presenter::Open_Window(const std::string& name,
                                                const std::vector<std::int32_t>& values) {
  if (name == "Dlg General Selection")
    m_screen.Choose_Combat_Run_Time();
  else
    m_screen.Launch_Dlg_With(name, {values, {}});
}

void TDC_Main::Install_Space_Combat() {
  auto combat = std::make_unique<TMain_Screen_Space_Combat>();
  // Each update acts only in the modes of its own combat.
  combat->On_Selection_Changed = [this] {
    // The panel is tested at each call, because the callback is installed whether or not there is
    // a panel.
    if (!f_orders_panel) return;
    f_orders_panel->Update_For_Space_Combat(0);
    f_orders_panel->Update_For_Ground_Combat(0);
  };
  // From here f_combat owns the object and the local pointer is empty; the callback was set while
  // the local one could still be used.
  f_combat = std::move(combat);
  // The panel's commands are connected only if the panel exists by now, so it has to be created
  // before this call.
  if (f_orders_panel)
    f_orders_panel->On_Space_Combat_Command = [this](std::int32_t command) {
      // Goes through f_combat at the time of the click, not through the local pointer, which has
      // been moved from. The false sends the number to the space commands.
      f_combat->Command(false, command);
    };
}
