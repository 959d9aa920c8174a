// The SDL audio backend of the sound device: a 44,100 Hz stereo 16-bit output
// whose callback thread runs the device's mixer while the DirectSound object
// exists.
#include <SDL.h>
#include <alsa/asoundlib.h>

#include "platform/Sound_Device.h"

namespace {

// ALSA writes its own error lines to standard error while SDL looks for a
// device; on a machine without a sound card they say only that there is
// none, which the null device then answers quietly.
void Sound_SDL_Quiet_ALSA(const char*, int, const char*, int, const char*, ...) {}

bool Sound_SDL_Start_Audio(std::string& failure) {
  snd_lib_error_set_handler(&Sound_SDL_Quiet_ALSA);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
  failure = SDL_GetError();
  return false;
}

class TSound_SDL_Device : public TSound_Device {
 public:
  ~TSound_SDL_Device() override {
    // Closing waits for a running callback, so the buffers stay until it ends.
    if (m_device) SDL_CloseAudioDevice(m_device);
    if (m_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open(const std::string& name, std::string& failure) {
    if (!Sound_SDL_Start_Audio(failure)) return false;
    m_subsystem = true;
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(Output_Rate);
    want.format = AUDIO_S16SYS;
    want.channels = Output_Channels;
    want.samples = 1024;
    want.callback = &TSound_SDL_Device::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    m_device = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), 0, &want, &have, 0);
    if (m_device == 0) {
      failure = SDL_GetError();
      return false;
    }
    return true;
  }

 protected:
  HRESULT Backend_Start() override {
    SDL_PauseAudioDevice(m_device, 0);
    return DS_OK;
  }
  void Backend_Stop() override { SDL_PauseAudioDevice(m_device, 1); }

 private:
  static void SDLCALL Callback(void* user, Uint8* stream, int length) {
    auto* device = static_cast<TSound_SDL_Device*>(user);
    const auto frames = static_cast<std::uint32_t>(length) / (2 * Output_Channels);
    device->Mix(reinterpret_cast<std::int16_t*>(stream), frames);
  }

  bool m_subsystem = false;
  SDL_AudioDeviceID m_device = 0;
};

}  // namespace

std::unique_ptr<TSound_Device> Make_SDL_Sound_Device(std::string& failure,
                                                     const std::string& name) {
  auto device = std::make_unique<TSound_SDL_Device>();
  if (!device->Open(name, failure)) return nullptr;
  return device;
}

std::vector<TSound_Device_Entry> SDL_Sound_Devices() {
  std::string failure;
  if (!Sound_SDL_Start_Audio(failure)) return {};
  std::vector<TSound_Device_Entry> devices;
  char* default_name = nullptr;
  SDL_AudioSpec spec{};
  const bool has_default = SDL_GetDefaultAudioInfo(&default_name, &spec, 0) == 0;
  devices.push_back({has_default && default_name ? default_name : "", ""});
  SDL_free(default_name);
  const int count = SDL_GetNumAudioDevices(0);
  for (int i = 0; i < count; ++i)
    if (const char* name = SDL_GetAudioDeviceName(i, 0)) devices.push_back({name, name});
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return devices;
}
