// The display the models benchmark draws on: the framework started on an
// offscreen window with the main form's point light and the display
// globals a scene draws with; what the reference draw is told of the scene
// as the engine's device holds it; and the frames read back for comparing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bench/models/Models_Engine_Fleet.h"
#include "bench/models/Models_Reference_Fleet.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Light.h"

constexpr int Bench_Width = 1024, Bench_Height = 768;

struct TBench_Display {
  std::unique_ptr<TDisplay_Device> Device;
  TXOwner_Form Form;
  std::unique_ptr<TXDirectX> Framework;
  std::unique_ptr<TXDirect3DLight> Light;
  std::string Failure;

  // False, with the failure, when the display or the run folder's strings
  // and effects are not there.
  bool Start(const std::string& run_folder);
  ~TBench_Display();
  // The point light at the eye, reaching the whole grid.
  void Light_From(const D3DVECTOR& eye);
};

// The scene as the engine's device holds it after a frame of ours.
TReference_Setup Bench_Setup(TBench_Display& display, const std::vector<TFleet_Ship_Kind>& kinds,
                             const TEngine_Fleet& fleet, const TFleet_Camera& camera);
// The back buffer, rows from the bottom.
std::vector<std::uint32_t> Bench_Read_Back();
// A frame read back as a picture file.
void Bench_Write_Picture(const std::vector<std::uint32_t>& pixels, const std::string& path);
// The share of pixels whose colour differs (by more than 24 in a channel)
// between the two frames.
double Bench_Differing_Share(const std::vector<std::uint32_t>& a,
                             const std::vector<std::uint32_t>& b);
