// The capture pod: launch (troops taken from the launcher for a landing),
// its flight toward the target, and boarding or landing on contact.
#include "combat_model/Combat_Capture_Pod.h"

#include <cmath>

#include "combat_model/CombatObj_Ship.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Firing_Pod_Hook.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Space_Loading.h"
#include "combat_model/Ground_Combat_Loading.h"
#include "core/Global_Random.h"
#include "core/Plane_Geometry.h"
#include "empire/CargoItem.h"
#include "gamedata/Datafile_XFiles.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Game time between two looks at the target's position and the path to it.
constexpr double Pod_Path_Refresh_Ms = 100;
constexpr int Pod_Landing_Marker_Text = 33;
constexpr std::uint8_t Pod_Landing_Marker_Kind = 2;
constexpr int Pod_Landing_Title_Text = 2;
constexpr int Pod_Landing_Alone_Text = 3;
constexpr int Pod_Landing_Before_Text = 4;
constexpr int Pod_Landing_After_Text = 5;
constexpr int Pod_Model_Class_Text = 1;

// Ids of 0 or less mean no piece. Pieces are looked up by id each time rather than kept as
// pointers, since they may leave the list during the flight.
TCombat_Draw_Object* Pod_Piece_By_Id(std::int32_t id) {
  return Combat_Draw_Object_List && id > 0 ? Combat_Draw_Object_List->Get_Piece_By_Id(id) : nullptr;
}

std::string Pod_Text(int section, int entry) {
  return Main_Strings ? Main_Strings->Get_Text(section, entry) : std::string();
}

// Every troop unit of the source moves to the receiver.
void Pod_Move_Troops(TCargo_Item_List& source, TCargo_Item_List& receiver) {
  // Runs from the last item down because deleting one shifts those after it; the copy is made
  // before the original goes.
  for (std::int32_t n = source.Count(); n >= 1; --n) {
    const TCargo_Item* item = source.Get_Item(n);
    if (!item || !item->Unit_Has_Capability(Capability_Invasion_Troops)) continue;
    receiver.Add_Item_Copy(*item);
    source.Delete_Item(n);
  }
  source.Recalculate_Owner();
  receiver.Recalculate_Owner();
}

// While it lives the game's generator draws the display's numbers: the
// pod's model takes its looks without moving the game's draws.
class TPod_Looks_Draws {
 public:
  // Keeps the game's state and seed, then goes on from where the display's numbers stopped.
  TPod_Looks_Draws() : m_state(Get_Random_State()), m_seed(Get_Random_Seed()) {
    Set_Random_State(Get_Display_Random_State());
  }
  ~TPod_Looks_Draws() {
    // The display's progress has to be read before the game's state is put back. The state is set
    // last, so that it is what stands whatever setting the seed does to it.
    Set_Display_Random_Seed(Get_Random_State());
    Set_Random_Seed(m_seed);
    Set_Random_State(m_state);
  }
  // A copy would put the game's state back a second time, undoing draws made in between.
  TPod_Looks_Draws(const TPod_Looks_Draws&) = delete;
  TPod_Looks_Draws& operator=(const TPod_Looks_Draws&) = delete;

 private:
  std::uint32_t m_state;
  std::int32_t m_seed;
};

// Pods the firing routine and the replay launch are made here.
const bool Pod_Maker_Installed = (Set_Combat_Capture_Pod_Maker(&TCombatObj_CapturePod::Make), true);

}  // namespace

TCombatObj_CapturePod::TCombatObj_CapturePod()
    : TCombat_Draw_Object(Combat_Piece_Kind::Capture_Pod) {}

// The pod comes back already launched and belongs to the caller.
std::unique_ptr<TCombat_Draw_Object> TCombatObj_CapturePod::Make(std::int32_t target_id,
                                                                 std::int32_t launcher_id,
                                                                 float strength, std::uint8_t kind,
                                                                 std::uint16_t owner) {
  auto pod = std::make_unique<TCombatObj_CapturePod>();
  pod->Launch(target_id, launcher_id, strength, kind, owner);
  return pod;
}

// The launch itself tells only whether it worked, so the new pod is recognised by the list's last
// id: 41 before and 42 after answers 42. Without a list, after a refused launch or with an
// unchanged id the answer is 0.
std::int32_t TCombatObj_CapturePod::Launch_From(TCombat_Draw_Object& launcher,
                                                std::int32_t target_id, float strength,
                                                std::uint8_t kind) {
  if (!Combat_Draw_Object_List) return 0;
  const std::int32_t before = Combat_Draw_Object_List->Last_Piece_Id;
  if (!launcher.Launch_Capture_Pod(target_id, launcher.Piece_Id, strength, kind, launcher.Position,
                                   launcher.Owner_Empire))
    return 0;
  const std::int32_t pod_id = Combat_Draw_Object_List->Last_Piece_Id;
  return pod_id != before ? pod_id : 0;
}

// A landing pod takes the troops out of the launcher's cargo at once, so they are no longer aboard
// the launcher while the pod flies. A capture pod carries only its strength.
void TCombatObj_CapturePod::Launch(std::int32_t target_id, std::int32_t launcher_id, float strength,
                                   std::uint8_t kind, std::uint16_t owner) {
  Target_Id = target_id;
  Launcher_Id = launcher_id;
  Kind = kind;
  Pod_Strength = strength;
  Set_Owner_Empire(owner);
  if (kind == Kind_Land) {
    Move_Order_Kind = TCombatObj_Ship::Order_Land;
    Move_Target_Id = target_id;
    TCombat_Draw_Object* launcher = Pod_Piece_By_Id(launcher_id);
    // A launcher that is gone, destroyed or without cargo yields no troops; the target is then set
    // to 0 and the first timer step queues the pod for deletion.
    TCargo_Item_List* cargo = launcher && !launcher->Is_Destroyed ? launcher->Get_Cargo() : nullptr;
    if (cargo) {
      Troops = std::make_unique<TCargo_Item_List>();
      Pod_Move_Troops(*cargo, *Troops);
    } else {
      Target_Id = 0;
    }
  } else {
    Move_Order_Kind = TCombatObj_Ship::Order_Capture;
    Move_Target_Id = target_id;
  }
  // A background combat has no screen, so the pod flies without a model.
  if (!Combat_Is_Background) Attach_Pod_Model();
}

void TCombatObj_CapturePod::Attach_Pod_Model() {
  const std::string name = Pod_Text(Sec::CombatObj_CapturePod, Pod_Model_Class_Text);
  const TClass_XFile* model_class =
      Combat_Model_Classes && !name.empty() ? Combat_Model_Classes->Find_Class(name) : nullptr;
  // Without a class the pod keeps flying, only without a model.
  if (!model_class) return;
  // Must live until the end of the method, so that whichever attach call runs below draws from the
  // display's numbers.
  const TPod_Looks_Draws looks;
  if (Combat_Planet_Id > 0)
    Combat_Ground_Attach_XFile_Model(*this, Space_Object_Kind::Ship, model_class, name, Position, 1,
                                     0);
  else
    Combat_Attach_XFile_Model(*this, Space_Object_Kind::Ship, model_class, name, Position, 1, false,
                              0);
}

// The base class gets the angle as given; the pod's own Heading is kept wrapped.
void TCombatObj_CapturePod::Set_Heading(float radians) {
  TCombat_Draw_Object::Set_Heading(radians);
  Heading = Wrap_Angle(radians);
}

void TCombatObj_CapturePod::Get_Velocity(TVector3& vector) const {
  // Heading 0 points along +Y and a quarter turn along -X, the same convention as the movement in
  // Timer_Step.
  vector = {-std::sin(Heading) * Speed, std::cos(Heading) * Speed, 0};
}

// Steering comes first, then height, then the move across the plane, and contact is tested at the
// new position. Deletion is only queued, so the rest of the step still runs on a pod that has
// boarded or landed.
void TCombatObj_CapturePod::Timer_Step(double elapsed_ms) {
  TCombat_Draw_Object::Timer_Step(elapsed_ms);
  Steer(elapsed_ms);
  Speed = Max_Speed;
  Heading = Wrap_Angle(Heading);
  // Looked up after Steer, which may have set Target_Id to 0.
  const TCombat_Draw_Object* target = Pod_Piece_By_Id(Target_Id);
  // The height closes by one step at most and lands exactly on the target's: with a step of 5, a
  // gap of 12 shrinks to 7, then 2, then 0. This comes on top of the full move across the plane.
  const float step = Combat_Scale(float(Max_Speed * elapsed_ms));
  if (target && !target->Is_Destroyed && target->Position.Z != Position.Z && Speed > 0) {
    const float dz = target->Position.Z - Position.Z;
    const float z =
        std::fabs(dz) <= step ? target->Position.Z : Position.Z + (dz > 0 ? step : -step);
    Set_Position({Position.X, Position.Y, z});
  }
  if (Speed > 0) {
    const float s = Combat_Scale(float(Speed * elapsed_ms));
    Set_Position(
        {Position.X - std::sin(Heading) * s, Position.Y + std::cos(Heading) * s, Position.Z});
  }
  TVector3 contact = Position;
  // The target is tested again here because Steer notices a destroyed one only at its next path
  // refresh.
  if (!Is_Destroyed && target && Combat_Piece_Touches(*this, *target, elapsed_ms, contact)) {
    if (Kind == Kind_Capture)
      Board();
    else
      Land_Troops();
  }
  // A pod whose target has gone does not look for another.
  if (Is_Destroyed || Target_Id == 0) Queue_For_Deletion();
  TCombat_Draw_Object::Set_Heading(Heading);
  Set_Model_Rotation_X(0);
  Set_Model_Rotation_Y(0);
  // Limits the flight of a pod that never reaches its target.
  Lifetime += elapsed_ms;
  if (Lifetime > Lifetime_Ms) Queue_For_Deletion();
}

// Between refreshes the pod keeps flying to the last waypoint. With steps of 30 ms the timer reads
// 30, 60, 90 and 120, so the fourth step refreshes the path and starts again from 0.
void TCombatObj_CapturePod::Steer(double elapsed_ms) {
  Course = Heading;
  float aim_x = Position.X, aim_y = Position.Y;
  if (Target_Id > 0 && Max_Speed > 0) {
    aim_x = Waypoint_X;
    aim_y = Waypoint_Y;
    Path_Timer += elapsed_ms;
    if (Path_Timer > Pod_Path_Refresh_Ms) {
      Path_Timer = 0;
      const TCombat_Draw_Object* target = Pod_Piece_By_Id(Target_Id);
      if (target && !target->Is_Destroyed) {
        Target_X = target->Position.X;
        Target_Y = target->Position.Y;
      } else {
        // Ends the pursuit: the turn below is skipped, and Timer_Step queues the pod for deletion
        // in the same step.
        Target_Id = 0;
      }
      // The target itself is the aim unless the path search puts a nearer point in its place.
      aim_x = Target_X;
      aim_y = Target_Y;
      if (Combat_Draw_Object_List)
        Combat_Draw_Object_List->Find_Space_Path_Point(aim_x, aim_y, Target_X, Target_Y);
    }
  }
  Waypoint_X = aim_x;
  Waypoint_Y = aim_y;
  if (!Is_Destroyed && Target_Id > 0) {
    Course = Combat_Angle_To_Point(Position.X, Position.Y, aim_x, aim_y);
    // The turn is limited by the elapsed time, so the pod may fly a curve before it points along
    // Course.
    Heading = Combat_Turn_Toward(Heading, Course, Combat_Scale(float(Turn_Rate * elapsed_ms)));
  }
}

// The launcher, not the pod, is named as the party's source, because its crew race is wanted if
// the piece is captured. The pod is used up even when the target is gone.
void TCombatObj_CapturePod::Board() {
  TCombat_Draw_Object* target = Pod_Piece_By_Id(Target_Id);
  if (target && !target->Is_Destroyed)
    target->Add_Boarding_Party(Launcher_Id, Owner_Empire, Pod_Strength);
  Queue_For_Deletion();
}

// If the target is gone or has no cargo, the troops stay in the pod, which is queued for deletion
// all the same.
void TCombatObj_CapturePod::Land_Troops() {
  TCombat_Draw_Object* target = Pod_Piece_By_Id(Target_Id);
  bool landed_new = false;
  std::string name;
  if (target && Troops && !target->Is_Destroyed) {
    target->Get_Name(name);
    if (TCargo_Item_List* cargo = target->Get_Cargo()) {
      // Has to be read before the troops are added, since comparing it with the state afterwards
      // tells a new ground combat from a reinforced one.
      const bool before = target->Has_Ground_Combat();
      for (std::int32_t n = 1; n <= Troops->Count(); ++n)
        cargo->Add_Item_Copy(*Troops->Get_Item(n));
      // The target now holds copies, so the pod gives up its own.
      Troops->Clear();
      cargo->Recalculate_Owner();
      const bool after = target->Has_Ground_Combat();
      // The marker appears for reinforcements too, while the message below is only for a landing
      // that starts the combat.
      if (after)
        target->Show_Effect_Marker(Pod_Text(Sec::Combat_DrawObject, Pod_Landing_Marker_Text),
                                   Pod_Landing_Marker_Kind);
      landed_new = after && !before;
    }
  }
  if (landed_new && !Combat_Is_Background) {
    const int section = Sec::CombatObj_CapturePod;
    // A target without a name gets a text that stands alone; otherwise the name goes between two
    // pieces of text.
    const std::string text = name.empty()
                                 ? Pod_Text(section, Pod_Landing_Alone_Text)
                                 : Pod_Text(section, Pod_Landing_Before_Text) + " " + name + " " +
                                       Pod_Text(section, Pod_Landing_After_Text);
    Combat_Presenter().Show_Message_Line(Pod_Text(section, Pod_Landing_Title_Text) + " " + text);
  }
  Queue_For_Deletion();
}
