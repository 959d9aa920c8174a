// The game's sound system: start and stop with the listener and the music
// player, the numbered sound effects, the effects volume, 3-D effects placed
// around the listener, and the per-frame carrying out of queued requests.
#pragma once

#include <cstdint>
#include <string>

#include "common_music/Sound_List.h"

struct TListener_Position {
  double x = 0, y = 0, z = 0;
};

extern TSound_Buffer_Id IDSB_3D_Listener_Buffer;
extern TSound_Buffer_Id IDSB_3D_Listener;
extern bool Sound_Active;
extern TListener_Position Listener_Position;
extern std::int32_t Sound_Effects_Volume;  // hundredths of a decibel: 0 full, -10000 silent

void Sound_Intialize_Sound_System();
void Sound_Free_Sound_System();
bool Load_All_Sound_Effects();
void Sound_Update_Volume_Settings();
void Set_Sound_Volume_Level(int level);
void Set_Sound_Active(bool active);
// The effect's name in the sound list; empty for a number without a sound.
std::string Sound_Effect_Name(int effect_number);
void Play_Sound_Effect(int effect_number, std::int32_t volume_adjust);
void Play_Sound_Effect_Once(int effect_number, std::int32_t volume_adjust);
void Play_Sound_By_Name(const std::string& name, std::int32_t volume_adjust, std::int32_t once);
TSound_Id Play_3D_Sound_Effect(const std::string& name, std::int32_t distance_mode,
                               const D3DVECTOR& position, const D3DVECTOR& velocity);
TSound_Id Play_3D_Sound_Effect_Number(int effect_number, std::int32_t distance_mode,
                                      const D3DVECTOR& position, const D3DVECTOR& velocity);
TSound_Id Update_3D_Sound_Effect(const std::string& name, std::int32_t distance_mode,
                                 TSound_Id sound_id, const D3DVECTOR& position,
                                 const D3DVECTOR& velocity);
void Stop_3D_Sound_Effect(TSound_Id sound_id);
// Once per frame: plays the queued sounds and moves the listener.
void Set_3D_Sound_Listener(const D3DVECTOR& front, const D3DVECTOR& top, const D3DVECTOR& position,
                           const D3DVECTOR& velocity);
