// The background music player and its command queue.
#include "common_music/Sound_Music.h"

#include "common_music/Sound_DSWaveFiles.h"
#include "core/Debug_Log.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_GameSettings.h"
#include "platform/Game_Files.h"

// The channel is built on the mixer, so it must be destroyed first. Globals of one file are
// destroyed in reverse order, so this order of declaration sees to that at exit.
std::unique_ptr<TDSMixer> Music_Mixer;
std::unique_ptr<TDSMixerChannel> Music_Channel;
std::unique_ptr<std::vector<TMusic_Queued_Command>> Music_Commands;
// The present point of the fade, not the player's chosen volume, which Music_User_Volume reads.
int Music_Volume = 0;
std::string Current_Music_Track;
double Music_Elapsed = 0;

namespace {

void Music_Log(int flag, const std::string& text) {
  if (Debug_Flags[static_cast<std::size_t>(flag)]) Write_Debug_Log_Line(1, text);
}

// Logs the start when made and the end when it goes out of scope, so early returns are covered as
// well. It keeps the pointer without copying the text, so the name must outlive it; string
// literals do.
class Music_Log_Frame {
 public:
  explicit Music_Log_Frame(const char* name) : m_name(name) {
    Music_Log(2, std::string("*** ") + m_name + " - Start ***");
  }
  ~Music_Log_Frame() { Music_Log(2, std::string("*** ") + m_name + " - End ***"); }

 private:
  const char* m_name;
};

bool Music_Game_Switch_On() {
  return Game_Settings && Game_Settings->Music_On;
}

// 80 stands in until the machine options exist.
int Music_User_Volume() {
  return Machine_Options ? Machine_Options->Music_Volume : 80;
}

// Requests made before Sound_Music_Init or after Sound_Music_Free are dropped, as there is no
// queue.
void Music_Queue(std::uint16_t command, const std::string& track = std::string()) {
  if (Music_Commands) Music_Commands->push_back({command, track});
}

// One step of the first command; true when the command is done.
bool Music_Run_Command(const TMusic_Queued_Command& c) {
  switch (c.Command) {
    case Music_Fade_In:
      // Ends when another 10 would pass the player's volume: with 80 the fade stops at 80, with 75
      // it stops at 70.
      if (Music_Volume > Music_User_Volume() - 10) return true;
      Music_Volume += 10;
      m_Sound_Set_Music_Volume(Music_Volume);
      return false;
    case Music_Fade_Out:
      if (Music_Volume == 0) return true;
      // The last step is cut to 0, so 75 runs 65, 55 and so on to 5, then 0. The step after that
      // finds 0 and ends the command.
      Music_Volume = Music_Volume < 10 ? 0 : Music_Volume - 10;
      m_Sound_Set_Music_Volume(Music_Volume);
      return false;
    case Music_Play:
      m_Start_Music(c.Track);
      return true;
    case Music_Stop:
      m_Stop_Music();
      return true;
    default:
      // An unknown command counts as done, or it would block the queue for good.
      return true;
  }
}

}  // namespace

// Straight pieces between fixed points: 20 gives -3000, 40 gives -2000, 60 gives -1000, 80 gives
// -500 and 100 gives 0. For example 50 gives -1000 - 10 x 50 = -1500, and 10 gives -3000 - 10 x
// 350 = -6500. Values outside 0-100 are held to silent or full.
std::int32_t Music_Volume_Curve(int v) {
  if (v <= 0) return -10000;
  if (v <= 20) return -3000 - (20 - v) * 350;
  if (v <= 40) return -2000 - (40 - v) * 50;
  if (v <= 60) return -1000 - (60 - v) * 50;
  if (v <= 80) return -500 - (80 - v) * 25;
  if (v <= 100) return -(100 - v) * 25;
  return 0;
}

void Sound_Music_Init() {
  Music_Log(0, "*** Sound_Music_Init - Start ***");
  try {
    Music_Commands = std::make_unique<std::vector<TMusic_Queued_Command>>();
    Music_Log(0, "Sound_Music_Init - TDSMixer.Create");
    // An earlier channel must go before the mixer it refers to is replaced. If a step below
    // throws, Music_Channel stays empty and the functions that use it do nothing.
    Music_Channel.reset();
    Music_Mixer = std::make_unique<TDSMixer>();
    Music_Log(0, "Sound_Music_Init - TDSMixerChannel.Create");
    Music_Channel = std::make_unique<TDSMixerChannel>(*Music_Mixer);
    Music_Channel->SetInterval(2000);
    Music_Channel->SetBufferLength(10000);
    Current_Music_Track.clear();
    Music_Log(0, "Sound_Music_Init - Sound_Music_Update_Music_Volume");
    Sound_Music_Update_Music_Volume();
  } catch (const std::exception& e) {
    Music_Log(0, e.what());
  }
  Music_Log(0, "*** Sound_Music_Init - End ***");
}

void Sound_Music_Free() {
  Music_Log_Frame frame("Sound_Music_Free");
  Music_Commands.reset();
  Music_Channel.reset();
  Music_Mixer.reset();
}

// The fade out starts from the player's volume. At 80 on an empty queue the change takes 19 steps:
// 8 down and one to finish, one to play, 8 up and one to finish.
void Sound_Start_Music(const std::string& track_name) {
  Music_Log_Frame frame("Sound_Start_Music");
  if (!Music_Game_Switch_On() || (Machine_Options && !Machine_Options->Music_On)) return;
  Music_Volume = Music_User_Volume();
  Music_Queue(Music_Fade_Out);
  Music_Queue(Music_Play, track_name);
  Music_Queue(Music_Fade_In);
}

// Has no fade out. With nothing else queued the track starts at the player's volume, and the fade
// in ends at its first step without changing it.
void Sound_Game_Start_Music(const std::string& track_name) {
  Music_Log_Frame frame("Sound_Game_Start_Music");
  if (!Music_Game_Switch_On() || (Machine_Options && !Machine_Options->Music_On)) return;
  Music_Volume = Music_User_Volume();
  Music_Queue(Music_Play, track_name);
  Music_Queue(Music_Fade_In);
}

void Sound_Stop_Music() {
  Music_Log_Frame frame("Sound_Stop_Music");
  // Leaves out the player's own music option, which the start functions do check, so music can
  // still be stopped after that option is turned off.
  if (!Music_Game_Switch_On()) return;
  Music_Volume = Music_User_Volume();
  Music_Queue(Music_Fade_Out);
  Music_Queue(Music_Stop);
}

void Sound_Music_Update_Music_Volume() {
  Music_Log_Frame frame("Sound_Music_Update_Music_Volume");
  if (Music_Game_Switch_On()) m_Sound_Set_Music_Volume(Music_Volume);
}

bool Sound_Music_Is_Music_Playing() {
  Music_Log_Frame frame("Sound_Music_Is_Music_Playing");
  return Music_Channel && Music_Channel->State() == 1;
}

// Compares letter case too. While a change is still queued, the old track is the current one.
bool Sound_Music_Is_Song_Playing(const std::string& track_name) {
  Music_Log_Frame frame("Sound_Music_Is_Song_Playing");
  return Sound_Music_Is_Music_Playing() && Current_Music_Track == track_name;
}

void Sound_Music_Fade_Music_If_Needed(double elapsed_ms) {
  // Runs ahead of the checks below, because the playing track needs its refills even when no
  // command waits.
  if (Music_Mixer) Music_Mixer->Run_Timer_Ticks();
  if (!Music_Commands || !Music_Game_Switch_On() || Music_Commands->empty()) return;
  Music_Log_Frame frame("Sound_Music_Fade_Music_If_Needed");
  Music_Elapsed += elapsed_ms;
  // At most one step per call, and time beyond the 100 ms is not carried over: with 60 ms frames a
  // step runs at 120 ms and counting restarts at 0.
  if (Music_Elapsed <= 100) return;
  // A copy, so the command stays valid whatever happens to the queue while it runs.
  const TMusic_Queued_Command first = Music_Commands->front();
  if (Music_Run_Command(first)) Music_Commands->erase(Music_Commands->begin());
  Music_Elapsed = 0;
}

// Without a channel, or when the channel throws, the caller still moves Music_Volume on, so fades
// come to an end and the queue doesn't stick.
void m_Sound_Set_Music_Volume(int volume) {
  Music_Log_Frame frame("m_Sound_Set_Music_Volume");
  if (!Music_Channel) return;
  try {
    Music_Channel->SetVolume(Music_Volume_Curve(volume));
  } catch (const std::exception& e) {
    Music_Log(2, e.what());
  }
}

void m_Start_Music(const std::string& track_name) {
  Music_Log_Frame frame("m_Start_Music");
  // Recorded before the file is tried, so the name alone doesn't prove that the track plays.
  Current_Music_Track = track_name;
  if (Path_Settings) m_Play_Music_Track(Path_Settings->Get_Music_File(track_name));
}

void m_Play_Music_Track(const std::string& path) {
  Music_Log_Frame frame("m_Play_Music_Track");
  if (!Music_Game_Switch_On() || path.empty() || !Game_Files::File_Exists(path) || !Music_Channel)
    return;
  // A track that cannot be played is logged and left out; the queue goes on.
  try {
    Music_Channel->SetFileName(Game_Files::Real_Path(path));
    // A new file starts at the player's volume, not at the channel's reset one.
    m_Sound_Set_Music_Volume(Music_Volume);
    Music_Channel->SetLoop(true);
    Music_Channel->Play();
  } catch (const std::exception& e) {
    Music_Log(2, std::string("ERROR - ") + e.what());
    Music_Channel->SetFileName(std::string());
  }
}

void m_Stop_Music() {
  Music_Log_Frame frame("m_Stop_Music");
  if (!Music_Channel) return;
  Music_Channel->Stop();
  Current_Music_Track.clear();
}
