// The replay viewer of media_view: the game model over the program folder's
// content with the display host, a saved game loaded with its movement log,
// and the replay of its last turn stepped frame by frame while the draw
// objects follow their replay copies.
#include "tools/media_view/Replay_View.h"

#include <SDL.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "core/Struct.h"
#include "display/Display_Host.h"
#include "display/Draw_Object_List.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_XFiles.h"
#include "media/Display_Object.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Light.h"
#include "platform/Png_File.h"
#include "tools/media_view/Sample_Display.h"
#include "turn/GameSaveLoad.h"
#include "turn/MovementLog_ReplayObjects.h"
#include "turn/MovementReplay.h"

namespace {

// Plays the movement replay of one system from a saved game and draws it frame by frame.
// Run_Replay_View checks the arguments, starts the game model on a sample display, hands over to
// Play_Replay_View and stops the model whether or not the start worked. Each pass of the play loop
// advances the replay by a fixed time, copies the new places to the draw objects in
// Follow_Replay_Copies and draws with Draw_Replay_View. The steps share the game's globals, so the
// saved game, the current system and the current empire must be set before the replay starts.
constexpr int Replay_View_Width = 1024, Replay_View_Height = 768;
// Replay time per drawn frame, about 16.67 ms. It is a fixed step, so the replay advances equally
// per frame however long the drawing takes.
constexpr double Replay_View_Frame_Ms = 1000.0 / 60;

struct TReplay_View_Options {
  std::string Game;
  std::int32_t System = 0;
  // Negative means no limit. The option accepts only 1 and up, so a negative value also tells that
  // it was not given.
  long Frames = -1;
  std::string Screenshot;
  int Speed = 0;  // 0: the machine options'
};

// Accepts text only when strtol consumes all of it: "12x" stops at the x and fails. Empty text
// gives 0, which the callers' ranges, all starting at 1, exclude. value is written even when the
// result is false.
bool Replay_View_Number(const char* text, long low, long high, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return *end == '\0' && value >= low && value <= high;
}

// The number options step to their value inside the condition. When the value is bad, as in
// "--speed 5", i has already moved but arg is unchanged, so no later branch matches and the scan
// ends in false.
bool Read_Replay_View_Options(int argc, char** argv, TReplay_View_Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    long value = 0;
    if (arg == "--replay" && has_value) {
      options.Game = argv[++i];
    } else if (arg == "--system" && has_value && Replay_View_Number(argv[++i], 1, 1000000, value)) {
      options.System = static_cast<std::int32_t>(value);
    } else if (arg == "--frames" && has_value &&
               Replay_View_Number(argv[++i], 1, 100000000, value)) {
      options.Frames = value;
    } else if (arg == "--speed" && has_value && Replay_View_Number(argv[++i], 1, 4, value)) {
      options.Speed = static_cast<int>(value);
    } else if (arg == "--screenshot" && has_value) {
      options.Screenshot = argv[++i];
    } else {
      return false;
    }
  }
  // System 0 can only mean that the option was missing, as accepted ids start at 1.
  return !options.Game.empty() && options.System > 0;
}

// Looks for the bare option without asking for its value, so a lone "--replay" gets the usage
// message and not -1.
bool Replay_View_Asked(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--replay") return true;
  return false;
}

// The game model with the display host, its rules data loaded.
bool Start_Replay_View_Model(TXDirectX& dx, TXOwner_Form& form, const std::string& folder) {
  // The steps below work on what this start sets up, so they are skipped when it fails.
  if (!Start_Sample_Game_Model(dx, form, folder)) return false;
  Load_Stellar_Model_Classes();
  Display_Object->Load_Effect_Textures();
  return true;
}

void Stop_Replay_View_Model() {
  // Ends the replay while the game model it runs on still exists. Remaining replay systems are
  // checked as well as the active flag, since the flag can already be false when the play loop
  // ends.
  if (Movement_Replay_Active || Movement_Replay_Systems) Stop_Movement_Replay();
  Stop_Sample_Game_Model();
}

// The draw objects of replay copies move with their copies.
void Follow_Replay_Copies() {
  // Without draw objects or replay copies there is nothing to move.
  if (!Draw_Object_List || !Movement_Replay_Objects) return;
  // The list counts from 1 and Count itself is a valid number.
  for (std::int32_t n = 1; n <= Draw_Object_List->Count(); ++n) {
    TDraw_Object* object = Draw_Object_List->Get(n);
    const TMovement_Replay_SpaceObject* copy =
        object && object->Space_Object_Id != 0
            ? Movement_Replay_Objects->Find_Object(object->Space_Object_Id)
            : nullptr;
    // Objects without a copy, or whose copy has no move mode, stay where they are.
    if (copy && copy->Get_Move_Mode() != Replay_Move::None) {
      const TVector3& place = copy->Get_Position();
      object->Set_Position({place.X, place.Y, place.Z});
    }
  }
}

void Start_Replay_View_Light(TXDirectX& dx, TXDirect3DLight& light, const D3DVECTOR& centre,
                             float radius) {
  light.Light().dltType = D3DLIGHT_POINT;
  light.Light().dvAttenuation0 = 1.0f;
  // Hangs the light over the centre: with a radius of 1000 it stands at height 400.
  light.Light().dvPosition = {centre.x, centre.y, 0.4f * radius};
  light.Light().dvRange = std::bit_cast<float>(0x5DCCB70Cu);
  light.SetAmbientColor(0x0F0F0F);
  light.SetDiffuseColor(0xBFBFBF);
  light.SetLightOn(true);
  light.Start(dx);
  light.Update();
}

// One frame: the camera above the grid's southern edge, the space box, the
// sector grid and the draw objects.
void Draw_Replay_View(TXDirectX& dx, const D3DVECTOR& at, float radius) {
  TDisplay_Object& d = *Display_Object;
  // The camera looks at the centre from the south and above. For a centre at 0, 0 and a radius of
  // 1000 the eye is at 0, -1600, 1300, looking down at about 39 degrees.
  const D3DVECTOR up{0, 0, 1}, eye{at.x, at.y - 1.6f * radius, 1.3f * radius};
  // A 45 degree field of view; the ratio is height over width, here 0.75.
  dx.SetTransform_Projection(float(std::numbers::pi / 4),
                             float(Replay_View_Height) / float(Replay_View_Width),
                             static_cast<float>(Machine_Options->View_Distance));
  dx.SetTransform_View(eye, at, up);
  dx.SetTransform_World(Identity_Matrix());
  // The display object gets the same eye, target and up vector as the view transform; the two must
  // agree.
  d.Set_Camera(eye, at, up);
  dx.ClearViewport(0xFF000000u);
  d.Force_Default_Render_States();
  d.Draw_Space_Box();
  // Set again so that the grid does not inherit render states from drawing the space box.
  d.Force_Default_Render_States();
  d.Update_Sector_Grid_States(true);
  d.Draw_Sector_Grid();
  Draw_Visible_Draw_Objects(*Draw_Object_List);
  dx.Flip3D();
}

int Play_Replay_View(TXDirectX& dx, TXOwner_Form& form, TDisplay_Device& device,
                     const TReplay_View_Options& options) {
  if (!Load_Sample_Game(options.Game)) return 1;
  // System numbers run from 1 to the count, so a number equal to the count is still valid.
  if (!System_List || options.System > System_List->Get_Count()) {
    std::fprintf(stderr, "media_view: the game has no system %d\n", int(options.System));
    return 1;
  }
  // Speed 0 leaves the machine options' own speed in place.
  if (options.Speed > 0) Machine_Options->Replay_Speed = static_cast<std::int32_t>(options.Speed);
  Current_System_Number = options.System;
  if (Current_Empire_Number == 0) Current_Empire_Number = 1;
  Display_Object->Create_Space_Box();
  Display_Object->Set_Space_Box_System_Backgrounds(options.System);
  const TGame_Point origin = Game_Settings->Get_Sector_Position(0, 0);
  const D3DVECTOR centre{origin.X, origin.Y, 0};
  const auto radius = static_cast<float>(Game_Settings->System_Radius);
  TXDirect3DLight light(form, "WDirect3DLight1");
  Start_Replay_View_Light(dx, light, centre, radius);
  Start_Movement_Replay();
  // The start returns nothing; the flag tells whether there is a replay to play.
  if (!Movement_Replay_Active) {
    std::fprintf(stderr, "media_view: the saved game holds no replay of its last turn\n");
    return 1;
  }
  // In a window the scene stays, at the replay's end state, until the
  // window is closed; a screenshot is taken when the replay ends.
  const bool windowed = options.Screenshot.empty() && options.Frames < 0;
  long frame = 0;
  // Ends when the application is closed or the frame limit is reached; a negative limit does not
  // count.
  while (dx.Process_App_Events() && (options.Frames < 0 || frame < options.Frames)) {
    if (Movement_Replay_Active) {
      Movement_Replay_Frame(Replay_View_Frame_Ms);
      Follow_Replay_Copies();
    }
    // With a screenshot or a frame limit the loop ends once the replay does, even if frames are
    // left. The test on frame makes sure that one picture is drawn when the replay ends in its
    // very first step.
    if (!Movement_Replay_Active && !windowed && frame > 0) break;
    Draw_Replay_View(dx, centre, radius);
    // Once the replay is over the scene stands still; the wait of 16 ms keeps the loop from
    // redrawing it without pause.
    if (!Movement_Replay_Active) SDL_Delay(static_cast<Uint32>(Replay_View_Frame_Ms));
    ++frame;
  }
  if (options.Screenshot.empty()) return 0;
  return Write_Sample_Screenshot(device, options.Screenshot) ? 0 : 1;
}

}  // namespace

int Run_Replay_View(int argc, char** argv) {
  if (!Replay_View_Asked(argc, argv)) return -1;
  TReplay_View_Options options;
  if (!Read_Replay_View_Options(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: media_view --replay GAME --system ID [--speed 1..4] [--frames N] "
                 "[--screenshot FILE.png]\n");
    return 2;
  }
  return Run_On_Sample_Display(
      Replay_View_Width, Replay_View_Height, !options.Screenshot.empty(),
      [&](TXDirectX& dx, TXOwner_Form& form, TDisplay_Device& device, const std::string& folder) {
        int status = 1;
        if (Start_Replay_View_Model(dx, form, folder))
          status = Play_Replay_View(dx, form, device, options);
        else
          std::fprintf(stderr, "media_view: the game's content did not load\n");
        // Runs after a failed start too, and before the display is stopped, because
        // Run_On_Sample_Display stops it only after this function returns.
        Stop_Replay_View_Model();
        return status;
      });
}
