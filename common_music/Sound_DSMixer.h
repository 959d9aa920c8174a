// The streaming music mixer: TDSMixer holds its own hold on the sound device
// and its primary buffer; each TDSMixerChannel streams one audio file through
// a looping ring buffer of a few seconds, decoding the next part of the file
// into what has just been played. A timer's worker thread only hands ticks to
// the main thread, which runs them (TDSMixer::Run_Timer_Ticks), so every
// refill happens there.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common_music/Sound_AudioFileReader.h"
#include "platform/Sound_Device.h"

class TDSMixerChannel;

// A timer whose worker thread waits one interval, then hands the tick over
// and waits until the main thread has run it.
class TMixer_Timer {
 public:
  TMixer_Timer() = default;
  ~TMixer_Timer();
  TMixer_Timer(const TMixer_Timer&) = delete;
  TMixer_Timer& operator=(const TMixer_Timer&) = delete;

  void Set_Enabled(bool enabled);
  bool Enabled() const { return m_enabled; }
  void Set_Interval(std::uint32_t ms);
  std::uint32_t Interval() const { return m_interval; }
  // Main thread: whether a tick was waiting (it is taken).
  bool Take_Tick();

 private:
  void m_Work();

  std::uint32_t m_interval = 400;
  bool m_enabled = false;
  std::thread m_worker;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_pending = false;
  bool m_quit = false;
};

// The output devices found when the program starts: their descriptions and
// the text of their identifiers, entry 0 the default device (identifier
// empty). Filled once, by the first Enumerate_Sound_Devices.
struct TSound_Device_Lists {
  std::vector<std::string> Descriptions;
  std::vector<std::string> Identifiers;
};
extern TSound_Device_Lists Sound_Devices;
void Enumerate_Sound_Devices();
// The device of entry `number` of Sound_Devices (the default one for an
// empty identifier or a number past the list), or the null device, which
// keeps the game silent, when it cannot be opened.
std::unique_ptr<TSound_Device> Open_Sound_Device(std::size_t number);

enum TDSMixer_Bits { bs8Bit, bs16Bit };
enum TDSMixer_Level { lNormal, lPriority, lExclusive };

// The channels belong to whoever made them and go before their mixer.
class TDSMixer {
 public:
  // The device whose DirectSound object the mixer holds (the installed
  // backend when none is given).
  explicit TDSMixer(TSound_Device* device = nullptr);
  ~TDSMixer();
  TDSMixer(const TDSMixer&) = delete;
  TDSMixer& operator=(const TDSMixer&) = delete;

  // The device, with the mixer's hold on it taken on first need; raises
  // EDirectXError when it cannot start.
  TSound_Device& GetDirectSound();
  void DestroyDirectSound();
  void InsertChannel(TDSMixerChannel* channel);
  void RemoveChannel(TDSMixerChannel* channel);
  // Main thread, once a frame: runs the ticks the channels' timers handed over.
  void Run_Timer_Ticks();

  void SetSamplesPerSec(std::uint32_t rate);
  std::uint32_t Frequency() const { return m_frequency; }
  bool Stereo = true;
  TDSMixer_Bits BitsPerSample = bs16Bit;
  TDSMixer_Level Level = lPriority;
  std::uint32_t SpeakerConfig = 4;
  bool Enabled = true;

 private:
  void m_NeedDirectSound();

  TSound_Device* m_device;
  bool m_held = false;
  TSound_Buffer_Id m_primary = 0;
  std::uint32_t m_frequency = 44100;
  std::vector<TDSMixerChannel*> m_channels;
};

class TDSMixerChannel {
 public:
  static constexpr std::int64_t No_End = -1;

  explicit TDSMixerChannel(TDSMixer& mixer);
  ~TDSMixerChannel();
  TDSMixerChannel(const TDSMixerChannel&) = delete;
  TDSMixerChannel& operator=(const TDSMixerChannel&) = delete;

  // Opens the file (a real path); an empty name only frees the old one.
  // Raises EAudioReadError for a file that cannot be decoded and EGame_Error
  // for an empty one or an unsupported channel count or sample size.
  void SetFileName(const std::string& file_name);
  void SetLoop(bool loop) { m_loop = loop; }
  void SetVolume(std::int32_t volume);
  void SetPan(std::int32_t pan);
  void SetBufferLength(std::uint32_t ms);
  void SetInterval(std::uint32_t ms);
  void SetRangeStart(std::int64_t ms);
  void SetRangeEnd(std::int64_t ms);
  void Play();
  void Stop();
  void Prepare();
  void FreeBuffer();
  void FreeFile();
  // The timer's tick at the given tick count (ms); the timer hands it the
  // system's count.
  void OnTimer(std::uint32_t now);

  std::function<void(TDSMixerChannel&)> OnEnd;
  std::function<void(TDSMixerChannel&)> OnBufferLost;

  int State() const { return m_state; }
  bool Loop() const { return m_loop; }
  const std::string& FileName() const { return m_file_name; }
  std::uint32_t BufferLength() const { return m_buffer_length; }
  std::uint32_t Interval() const { return m_timer.Interval(); }
  std::uint32_t BufferSize() const { return m_buffer_size; }
  std::uint32_t StopMargin() const { return m_stop_margin; }
  std::int64_t RangeStart() const { return m_range_start; }
  std::int64_t RangeEnd() const { return m_range_end; }
  std::int64_t Length() const { return m_length; }
  std::int64_t EndPosition() const { return m_end_position; }
  bool Ending() const { return m_ending; }
  TSound_Buffer_Id Buffer() const { return m_buffer; }
  TMixer_Timer& Timer() { return m_timer; }

 private:
  void m_NeedBuffer();
  void m_FillBuffer();
  void m_ReadFileToBuffer(std::uint32_t offset, std::uint32_t length);
  void m_Decode_Region(std::uint32_t offset, std::uint32_t length);
  void m_DoBufferLost();
  std::uint32_t m_Bytes_To_Stop_Position(std::uint32_t cursor) const;
  void m_InitBufferVars();

  TDSMixer& m_mixer;
  TSound_Buffer_Id m_buffer = 0;
  std::vector<std::uint8_t> m_fill;
  std::string m_file_name;
  std::unique_ptr<TAudioFileReader> m_reader;
  WAVEFORMATEX m_format;
  std::int64_t m_length = 0;  // ms
  bool m_loop = false;
  std::int64_t m_range_start = 0, m_range_end = 0;  // ms
  std::uint32_t m_buffer_length = 4000;             // ms
  std::uint32_t m_buffer_size = 0, m_stop_margin = 0;
  std::uint32_t m_write_position = 0;
  bool m_filled = false;
  std::int64_t m_end_position = No_End;
  bool m_ending = false;
  std::int32_t m_volume = 0, m_pan = 0;
  int m_state = 0;
  TMixer_Timer m_timer;
  std::uint32_t m_last_refill = 0;
};

// Milliseconds of the system's tick count.
std::uint32_t Mixer_Tick_Count();
