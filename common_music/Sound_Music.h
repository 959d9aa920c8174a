// The background music player: one looping streaming channel, and a queue of
// fade out, play, fade in and stop commands worked through in steps of more
// than 100 ms, 10 volume points a step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common_music/Sound_DSMixer.h"

enum TMusic_Command : std::uint16_t {
  Music_Fade_In = 1,
  Music_Fade_Out = 2,
  Music_Play = 3,
  Music_Stop = 4,
};

struct TMusic_Queued_Command {
  std::uint16_t Command = 0;
  std::string Track;  // only for Music_Play
};

extern std::unique_ptr<TDSMixer> Music_Mixer;
extern std::unique_ptr<TDSMixerChannel> Music_Channel;
// The queue exists from Sound_Music_Init to Sound_Music_Free.
extern std::unique_ptr<std::vector<TMusic_Queued_Command>> Music_Commands;
extern int Music_Volume;  // 0..100
extern std::string Current_Music_Track;
extern double Music_Elapsed;  // ms since the last command step

void Sound_Music_Init();
void Sound_Music_Free();
void Sound_Start_Music(const std::string& track_name);
void Sound_Game_Start_Music(const std::string& track_name);
void Sound_Stop_Music();
void Sound_Music_Update_Music_Volume();
bool Sound_Music_Is_Music_Playing();
bool Sound_Music_Is_Song_Playing(const std::string& track_name);
// Once a frame with the frame's milliseconds: runs the mixer's refills and
// the next command step.
void Sound_Music_Fade_Music_If_Needed(double elapsed_ms);
// The channel's volume in hundredths of a decibel for a player volume 0..100.
std::int32_t Music_Volume_Curve(int volume);
void m_Sound_Set_Music_Volume(int volume);
void m_Start_Music(const std::string& track_name);
void m_Play_Music_Track(const std::string& path);
void m_Stop_Music();
