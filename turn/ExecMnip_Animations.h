// The stellar-manipulation animation list: one record per manipulation under
// way, started by order execution, scripts and the movement replay, stepped
// once a frame and ended once, when the end changes the galaxy (or, for a
// replayed record, the replay's copies). The animations themselves are drawn
// by an animator the system view installs; without one every record is
// hidden and its change is made within its start.
#pragma once

#include <array>
#include <cstdint>

class TScene_Object;
struct TManipulation_Start;

// One manipulation under way. The fields after Ended are the animation's
// working values; the model reads only the last four of them.
struct TManipulation_Animation_Rec {
  std::int32_t Kind = 0;
  std::int32_t Object_Id = 0;  // the performer; 0 for none
  std::int32_t Target_Id = 0;
  std::int32_t System_Id = 0, Location = 0;
  std::int32_t Second_System_Id = 0, Second_Location = 0;
  std::int32_t Value_1 = 0, Value_2 = 0;
  double Countdown = 0;  // ms to the next spawned effect
  std::uint16_t Owner = 0;
  bool No_Performer = false, Show = false, Replay = false;
  double Elapsed = 0;  // ms since the start
  std::int32_t Duration = 0;
  bool Ended = false;
  std::int32_t Draw_Id = 0;
  TScene_Object* Draw_Object = nullptr;
  TScene_Object* Second_Draw_Object = nullptr;
  float Fade = 1.0f;
  std::uint32_t Saved_Colour = 0;
  std::array<float, 3> Colour{}, Colour_Step{}, Full_Scale{};
  std::int32_t Effect_Id_1 = 0, Effect_Id_2 = 0;
  bool Flag_1 = false, Flag_2 = false;
  // The object a planet-forming or shattering record made before its end
  // (kinds 5 and 6) once Created is set, the star type chosen (kind 7), and
  // whether a black hole's vortex values are set.
  bool Created = false;
  std::int32_t Created_Id = 0;
  bool Star_Type_Chosen = false;
  bool Vortex_Set = false;
};

// The system view's side of the list: the effects and textures held while
// any record exists, one frame of a shown record (its step ends the record
// through End_Manipulation_Animation at its own threshold), and the view's
// refresh after a shown record's end.
class TManipulation_Animator {
 public:
  virtual ~TManipulation_Animator() = default;
  virtual void Load_Resources() = 0;
  // keep_scene: the animation built the scene already, so it is not built
  // anew when the list empties.
  virtual void Free_Resources(bool keep_scene) = 0;
  virtual void Step(std::int32_t record, double elapsed_ms) = 0;
  // created_id: the object the end made (0 none) that the scene shows.
  virtual void Refresh_After_End(std::int32_t record, std::int32_t created_id) = 0;
};

// The animator the system view installs (not owned; nullptr removes it).
void Set_Manipulation_Animator(TManipulation_Animator* animator);
bool Has_Manipulation_Animator();

// The duration in ms of a kind; 10000 for any kind outside 1..13.
std::int32_t Get_Manipulation_Duration(std::int32_t kind);

// Appends a record and answers true. The record is shown only when the
// start is watched and an animator is installed; a hidden record is ended
// and removed within the call, which moves every other record on by 1000 ms.
bool Start_Manipulation_Animation(const TManipulation_Start& start);
// Records that ended but wait for their removal count.
bool Any_Manipulation_Animation_Running();
bool Manipulation_Animation_Running_For_Object(std::int32_t object_id);
std::int32_t Get_Manipulation_Animation_Count();
// Record n (1..count) of this call; nullptr outside.
TManipulation_Animation_Rec* Get_Manipulation_Animation(std::int32_t n);
// Steps every record by the elapsed ms, then removes each record whose
// Elapsed is past its Duration; true when the list was not empty.
bool Advance_Manipulation_Animations(double elapsed_ms);
// Runs the record's end once, between the movement log's disable and
// enable records (not for a replayed record); a hidden record goes at once.
void End_Manipulation_Animation(std::int32_t n);
// Removes record n; after the last one the animator frees its resources.
void Remove_Manipulation_Animation(std::int32_t n);
// Empties the list without running any end (a game being left).
void Clear_Manipulation_Animations();

// ---- What a step changes in the galaxy before the end ----
// Kind 5: the planet formed from the asteroid field, made once; its id.
std::int32_t Create_Planet_From_Asteroids(std::int32_t n);
// Kind 6: the asteroid field the planet breaks into, made once; its id.
std::int32_t Create_Asteroids_From_Planet(std::int32_t n);
// Kind 7: the star type, chosen once when none was given; the colour of
// that type's star (red, green, blue 0..255; black for none).
std::array<float, 3> Choose_Star_Type(std::int32_t n);
// Kind 11: the variant (1..5) chosen when none was given and the system's
// vortex values set, once.
void Set_Black_Hole_Vortex(std::int32_t n);
