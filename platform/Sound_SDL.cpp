// The SDL audio backend of the sound device: a 44,100 Hz stereo 16-bit output
// whose callback thread runs the device's mixer while the DirectSound object
// exists.
#include <SDL.h>

#include "platform/Sound_Device.h"

namespace {

class TSound_SDL_Device : public TSound_Device {
 public:
  ~TSound_SDL_Device() override {
    // Closing waits for a running callback, so the buffers stay until it ends.
    if (m_device) SDL_CloseAudioDevice(m_device);
    if (m_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open(std::string& failure) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failure = SDL_GetError();
      return false;
    }
    m_subsystem = true;
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(Output_Rate);
    want.format = AUDIO_S16SYS;
    want.channels = Output_Channels;
    want.samples = 1024;
    want.callback = &TSound_SDL_Device::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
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

std::unique_ptr<TSound_Device> Make_SDL_Sound_Device(std::string& failure) {
  auto device = std::make_unique<TSound_SDL_Device>();
  if (!device->Open(failure)) return nullptr;
  return device;
}
