// The game's sound system over the sound list, the sound device and the
// music player.
#include "common_music/Sound_Main.h"

#include <cmath>

#include "common_music/Sound_DSWaveFiles.h"
#include "common_music/Sound_Music.h"
#include "core/Debug_Log.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"

// Handles of the listener's buffer and of the listener itself; 0 means none.
// Sound_Main_Release_Listener sets both back to 0, so releasing twice does no harm.
TSound_Buffer_Id IDSB_3D_Listener_Buffer = 0;
TSound_Buffer_Id IDSB_3D_Listener = 0;
// Gates the per-frame work in Set_3D_Sound_Listener. The play functions below don't look at it, so
// what they queue while it is false waits in the list.
bool Sound_Active = false;
// Where the listener stood at the last Set_3D_Sound_Listener call that had a listener; distances
// of 3-D sounds are measured from here.
TListener_Position Listener_Position;
std::int32_t Sound_Effects_Volume = 0;

namespace {

// The flag is an index into Debug_Flags and must be within its range.
void Sound_Main_Log(int flag, const std::string& text) {
  if (Debug_Flags[static_cast<std::size_t>(flag)]) Write_Debug_Log_Line(1, text);
}

// Missing game settings count as switched off, so calls made before they are loaded do nothing.
bool Sound_Main_Switched_On() {
  return Game_Settings && Game_Settings->Sound_Effects_On;
}

// Without a device there is nothing to release through, and the handles are just forgotten.
void Sound_Main_Release_Listener() {
  if (DXSound) {
    if (IDSB_3D_Listener) DXSound->Release(IDSB_3D_Listener);
    if (IDSB_3D_Listener_Buffer) DXSound->Release(IDSB_3D_Listener_Buffer);
  }
  IDSB_3D_Listener = IDSB_3D_Listener_Buffer = 0;
}

double Sound_Main_Distance_To_Listener(const D3DVECTOR& p) {
  const double dx = p.x - Listener_Position.x, dy = p.y - Listener_Position.y,
               dz = p.z - Listener_Position.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// The device must exist before the listener is made on it. An exception in any step is logged and
// ends the start there; as music comes last, a throw in an earlier step leaves the music player
// unstarted too.
void Sound_Intialize_Sound_System() {
  if (!Sound_Main_Switched_On()) return;
  Sound_Main_Log(0, "*** Sound_Intialize_Sound_System - Start ***");
  try {
    // Full volume is the fallback: it stays when the machine options are missing or hold a level
    // that Set_Sound_Volume_Level doesn't know.
    Sound_Effects_Volume = 0;
    Sound_Main_Log(0, "Sound_Intialize_Sound_System - Sound_Update_Volume_Settings");
    Sound_Update_Volume_Settings();
    Sound_Main_Log(0, "Sound_Intialize_Sound_System - SoundBase_Initialize_DirectSound");
    SoundBase_Initialize_DirectSound();
    Sound_Main_Log(0, "Sound_Intialize_Sound_System - SoundBase_Create3DListener");
    Sound_Main_Release_Listener();
    SoundBase_Create3DListener(IDSB_3D_Listener_Buffer, IDSB_3D_Listener);
    if (IDSB_3D_Listener_Buffer && DXSound) {
      Sound_Main_Log(0, "Sound_Intialize_Sound_System - IDSB_3D_Listener_Buffer.Play");
      DXSound->Play(IDSB_3D_Listener_Buffer, DSBPLAY_LOOPING);
    }
    Sound_Main_Log(0, "Sound_Intialize_Sound_System - Sound_Music_Init");
    Sound_Music_Init();
  } catch (const std::exception& e) {
    Sound_Main_Log(0, e.what());
  }
  Sound_Main_Log(0, "*** Sound_Intialize_Sound_System - End ***");
}

// The list goes first because its destructor releases the slots' buffers, and the listener next;
// both need the device that is freed after them. The sound switch is not asked, so a system
// started earlier is still taken down after the setting was turned off.
void Sound_Free_Sound_System() {
  Sound_Main_Log(2, "*** Sound_Free_Sound_System - Start ***");
  Free_Master_Sound_List();
  Sound_Main_Release_Listener();
  SoundBase_Free_DirectSound();
  Sound_Music_Free();
  Sound_Main_Log(2, "*** Sound_Free_Sound_System - End ***");
}

bool Load_All_Sound_Effects() {
  // Nothing to load counts as success, so a game with sound off doesn't see a loading error.
  if (!Sound_Main_Switched_On()) return true;
  Sound_Main_Log(2, "*** Load_All_Sound_Effects - Start ***");
  const std::string path = Path_Settings ? Path_Settings->Get_Sound_Effects_File() : std::string();
  const bool loaded = Load_Master_Sound_List(path);
  Sound_Main_Log(2, "*** Load_All_Sound_Effects - End ***");
  return loaded;
}

void Sound_Update_Volume_Settings() {
  if (Sound_Main_Switched_On() && Machine_Options)
    Set_Sound_Volume_Level(Machine_Options->Sound_Volume);
}

// Matches the listed levels exactly: 40 gives -1000, which is 10 dB below full, while 50 is in no
// row and leaves the volume as it was.
void Set_Sound_Volume_Level(int level) {
  struct Level {
    int level;
    std::int32_t volume;
  };
  static constexpr Level levels[] = {{0, -10000}, {20, -2000}, {40, -1000},
                                     {60, -500},  {80, -250},  {100, 0}};
  if (!Sound_Main_Switched_On()) return;
  for (const Level& l : levels)
    if (l.level == level) Sound_Effects_Volume = l.volume;
}

void Set_Sound_Active(bool active) {
  Sound_Active = active;
}

// Maps an effect number to its entry in the string section. 1-5 and 31-39 keep their number, 9-22
// move up to 17-30 and 23-30 move down to 6-13; for example 9 gives 17 and 23 gives 6. Numbers 6-8
// and those outside 1-39 have no entry and give an empty name.
std::string Sound_Effect_Name(int n) {
  int entry = 0;
  if ((n >= 1 && n <= 5) || (n >= 31 && n <= 39))
    entry = n;
  else if (n >= 9 && n <= 22)
    entry = n + 8;
  else if (n >= 23 && n <= 30)
    entry = n - 17;
  return entry ? Main_Strings_Text(Sec::Sound_Main, entry) : std::string();
}

// The adjustment is added to the effects volume: at level 60 (-500) an adjustment of -300 plays at
// -800. An empty name, as from a number without a sound, is dropped here.
void Play_Sound_By_Name(const std::string& name, std::int32_t volume_adjust, std::int32_t once) {
  if (Sound_Main_Switched_On() && Master_Sound_List && !name.empty())
    Master_Sound_List->Play_Sound(name, Sound_Effects_Volume + volume_adjust, once);
}

// A once of -1 lets the same effect wait in the queue several times.
void Play_Sound_Effect(int effect_number, std::int32_t volume_adjust) {
  Play_Sound_By_Name(Sound_Effect_Name(effect_number), volume_adjust, -1);
}

// A once of 0 drops the request when the effect is already waiting in the queue.
void Play_Sound_Effect_Once(int effect_number, std::int32_t volume_adjust) {
  Play_Sound_By_Name(Sound_Effect_Name(effect_number), volume_adjust, 0);
}

// The distance uses the listener position of the last frame update, not one set later in this
// frame.
TSound_Id Play_3D_Sound_Effect(const std::string& name, std::int32_t distance_mode,
                               const D3DVECTOR& position, const D3DVECTOR& velocity) {
  if (!Sound_Main_Switched_On() || !Master_Sound_List) return 0;
  return Master_Sound_List->Play_3D_Sound(name, distance_mode, position, velocity,
                                          Sound_Main_Distance_To_Listener(position));
}

TSound_Id Play_3D_Sound_Effect_Number(int effect_number, std::int32_t distance_mode,
                                      const D3DVECTOR& position, const D3DVECTOR& velocity) {
  return Play_3D_Sound_Effect(Sound_Effect_Name(effect_number), distance_mode, position, velocity);
}

// Callers must replace their id with the result, since the list may have started a new sound.
// While sound is off the result is 0, so a later update with that id starts the sound afresh.
TSound_Id Update_3D_Sound_Effect(const std::string& name, std::int32_t distance_mode,
                                 TSound_Id sound_id, const D3DVECTOR& position,
                                 const D3DVECTOR& velocity) {
  if (!Sound_Main_Switched_On() || !Master_Sound_List) return 0;
  return Master_Sound_List->Update_3D_Sound_Position(
      name, distance_mode, Sound_Main_Distance_To_Listener(position), position, velocity, sound_id);
}

void Stop_3D_Sound_Effect(TSound_Id sound_id) {
  if (Sound_Main_Switched_On() && Master_Sound_List) Master_Sound_List->Stop_3D_Sound(sound_id);
}

void Set_3D_Sound_Listener(const D3DVECTOR& front, const D3DVECTOR& top, const D3DVECTOR& position,
                           const D3DVECTOR& velocity) {
  if (!Sound_Main_Switched_On() || !DXSound || !Sound_Active) return;
  Sound_Main_Log(2, "*** Set_3D_Sound_Listener - Start ***");
  if (Master_Sound_List) {
    // Set before the queue is played, so that this frame's requests are carried out with the
    // current volume.
    Master_Sound_List->Volume = Sound_Effects_Volume;
    Sound_Main_Log(2, "*** Set_3D_Sound_Listener - Play_All_Queued_Sounds Pre ***");
    Master_Sound_List->Play_All_Queued_Sounds();
    Sound_Main_Log(2, "*** Set_3D_Sound_Listener - Play_All_Queued_Sounds Post ***");
  }
  if (IDSB_3D_Listener) {
    // Stored after the queue was played; it serves the distances of requests made from now on.
    Listener_Position = {position.x, position.y, position.z};
    DS3DLISTENER all;
    all.vPosition = position;
    all.vVelocity = velocity;
    // Both direction vectors have their z negated, while position and velocity are passed
    // unchanged: a front of (0, 0, 1) reaches the device as (0, 0, -1).
    all.vOrientFront = {front.x, front.y, -front.z};
    all.vOrientTop = {top.x, top.y, -top.z};
    all.flDistanceFactor = all.flRolloffFactor = all.flDopplerFactor = 1.0f;
    Sound_Main_Log(2, "*** Set_3D_Sound_Listener - IDSB_3D_Listener.SetAllParameters Pre ***");
    // Deferred settings take effect at the commit on the next line; without it the listener would
    // not move.
    DXSound->Listener_SetAllParameters(IDSB_3D_Listener, all, DS3D_DEFERRED);
    DXSound->Listener_CommitDeferredSettings(IDSB_3D_Listener);
    Sound_Main_Log(2, "*** Set_3D_Sound_Listener - IDSB_3D_Listener.SetAllParameters Post ***");
  }
  Sound_Main_Log(2, "*** Set_3D_Sound_Listener - End ***");
}
