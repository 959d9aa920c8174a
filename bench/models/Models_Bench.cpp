// Frames per second of a fleet of placed ships with their effects: for each
// fleet size, the ships in a grid before the camera, each frame updated and
// drawn through the placed models, their engine glows, blinking running
// lights and animated sprites ordered by distance and drawn as the system
// view draws them, on the SDL backend offscreen (SDL_VIDEODRIVER is set to
// "offscreen" unless given). Beside it, measured in the same run: the same
// triangles, textures and squares drawn with plain OpenGL. The ships are a
// ship set's generated hull models from the run folder, or without them a
// ship the benchmark writes itself.
// Usage: models_bench [RUN_FOLDER] [-frames F] [-sizes 10,100,500]
//        [-pictures FOLDER] (writes the two frames compared at each size)
#include <epoxy/gl.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/models/Models_Display.h"
#include "bench/models/Models_Kinds.h"

namespace {

constexpr int Bench_Warm_Up_Frames = 5;
constexpr int Bench_Rounds = 5;
constexpr double Bench_Goal_Factor = 1.5;  // our frame time at most this times the reference's

struct TBench_Options {
  std::string Run_Folder = OVX_RUN_DIR;
  int Frames = 40;
  std::vector<int> Sizes{10, 100, 500};
  std::string Pictures;  // a folder for the compared frames, or empty
};

bool Read_Sizes(const std::string& text, std::vector<int>& sizes) {
  sizes.clear();
  std::stringstream list(text);
  std::string item;
  while (std::getline(list, item, ',')) {
    const int n = std::atoi(item.c_str());
    if (n < 1) return false;
    sizes.push_back(n);
  }
  return !sizes.empty();
}

bool Read_Options(int argc, char** argv, TBench_Options& options) {
  int i = 1;
  if (i < argc && argv[i][0] != '-') options.Run_Folder = argv[i++];
  // The game's paths join the root folder with backslashes: it must be whole.
  options.Run_Folder = std::filesystem::absolute(options.Run_Folder).lexically_normal().string();
  if (options.Run_Folder.size() > 1 && options.Run_Folder.back() == '/')
    options.Run_Folder.pop_back();
  for (; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "-frames")
      options.Frames = std::atoi(argv[i + 1]);
    else if (name == "-sizes") {
      if (!Read_Sizes(argv[i + 1], options.Sizes)) return false;
    } else if (name == "-pictures")
      options.Pictures = argv[i + 1];
    else
      return false;
  }
  return i == argc && options.Frames > 0;
}

// Seconds for the frames, the last one finished.
template <typename TFrame>
double Bench_Seconds(int frames, TFrame&& frame) {
  const auto start = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; ++f) frame();
  glFinish();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

// The largest difference between the engine's model matrix of the first
// ship and the reference's.
float Bench_Matrix_Difference(const D3DMATRIX& a, const D3DMATRIX& b) {
  float most = 0;
  for (int i = 0; i < 16; ++i) most = std::max(most, std::abs((&a._11)[i] - (&b._11)[i]));
  return most;
}

struct TBench_Row {
  int Ships = 0;
  long Triangles = 0, Items = 0, Reference_Items = 0;
  double Ours = 0, Reference = 0;  // seconds a frame
  double Differing = 0;
  float Matrix_Difference = 0;
};

long Bench_Triangles(const std::vector<TFleet_Ship_Kind>& kinds,
                     const std::vector<TFleet_Place>& places) {
  long triangles = 0;
  for (const TFleet_Place& p : places)
    for (const TFleet_Mesh& mesh : kinds[static_cast<std::size_t>(p.Kind)].Meshes)
      triangles += static_cast<long>(mesh.Indices.size() / 3);
  return triangles;
}

TBench_Row Bench_Fleet(TBench_Display& display, std::vector<TFleet_Ship_Kind>& kinds, int ships,
                       const TBench_Options& options) {
  const int frames = options.Frames;
  TBench_Row row;
  row.Ships = ships;
  const std::vector<TFleet_Place> places = Fleet_Places(ships, kinds);
  const TFleet_Camera camera =
      Fleet_Camera(places, kinds, static_cast<float>(Bench_Height) / Bench_Width);
  display.Light_From(camera.Eye);
  TEngine_Fleet ours(*display.Framework, display.Form, kinds, places);
  row.Triangles = Bench_Triangles(kinds, places);
  row.Matrix_Difference =
      Bench_Matrix_Difference(ours.Ship(0).f_model_matrix, TReference_Fleet::World(places[0], 0));
  for (int f = 0; f < Bench_Warm_Up_Frames; ++f) ours.Frame(camera);
  TReference_Fleet reference(kinds, places, Bench_Setup(display, kinds, ours, camera));
  for (int f = 0; f < Bench_Warm_Up_Frames; ++f) reference.Frame();
  // One frame of each read back, in step.
  ours.Draw(camera);
  const std::vector<std::uint32_t> our_pixels = Bench_Read_Back();
  ours.Present();
  reference.Draw();
  const std::vector<std::uint32_t> reference_pixels = Bench_Read_Back();
  row.Differing = Bench_Differing_Share(our_pixels, reference_pixels);
  if (!options.Pictures.empty()) {
    const std::string stem = options.Pictures + "/models_" + std::to_string(ships);
    Bench_Write_Picture(our_pixels, stem + "_ours.png");
    Bench_Write_Picture(reference_pixels, stem + "_reference.png");
  }
  reference.Present();
  const long our_items = ours.Items_Drawn(), reference_items = reference.Items_Drawn();
  row.Ours = row.Reference = 1e30;
  for (int round = 0; round < Bench_Rounds; ++round) {
    row.Ours = std::min(row.Ours, Bench_Seconds(frames, [&] { ours.Frame(camera); }) / frames);
    row.Reference =
        std::min(row.Reference, Bench_Seconds(frames, [&] { reference.Frame(); }) / frames);
  }
  row.Items = (ours.Items_Drawn() - our_items) / (Bench_Rounds * frames);
  row.Reference_Items = (reference.Items_Drawn() - reference_items) / (Bench_Rounds * frames);
  return row;
}

void Print_Row(const TBench_Row& row) {
  const double ratio = row.Reference / row.Ours;
  const bool met = row.Ours <= Bench_Goal_Factor * row.Reference;
  std::printf("%5d %9ld %7ld %9.1f %9.2f %9.1f %9.2f   %5.2fx  %5.1f%%  %s\n", row.Ships,
              row.Triangles, row.Items, 1.0 / row.Ours, row.Ours * 1000, 1.0 / row.Reference,
              row.Reference * 1000, ratio, row.Differing * 100, met ? "yes" : "no");
  if (row.Items != row.Reference_Items)
    std::printf("      (the reference drew %ld effect squares a frame)\n", row.Reference_Items);
  if (row.Matrix_Difference > 1e-3f)
    std::printf("      (the reference's world matrix differs from ours by %.4f)\n",
                row.Matrix_Difference);
}

}  // namespace

int main(int argc, char** argv) {
  TBench_Options options;
  if (!Read_Options(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: %s [RUN_FOLDER] [-frames F] [-sizes 10,100,500] [-pictures FOLDER]\n",
                 argv[0]);
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  TBench_Display display;
  if (!display.Start(options.Run_Folder)) {
    std::fprintf(stderr, "cannot start: %s\n", display.Failure.c_str());
    return 1;
  }
  std::vector<TFleet_Ship_Kind> kinds;
  std::string set_name;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ovx_models_bench";
  if (!Load_Ship_Set_Kinds(kinds, set_name)) {
    std::filesystem::create_directories(folder);
    kinds.push_back(Write_Bench_Ship(folder.string()));
    set_name = "the benchmark's own ship (no generated ship models in the run folder)";
  }
  std::printf("%dx%d offscreen, %s: ", Bench_Width, Bench_Height,
              (const char*)glGetString(GL_RENDERER));
  std::printf("ships of %s", set_name.c_str());
  for (const TFleet_Ship_Kind& kind : kinds) std::printf(", %s", kind.Name.c_str());
  std::printf(
      "\nbest of %d runs of %d frames after %d to warm up; each ship with its engine "
      "glows, running lights and a Small Blast sprite\n",
      Bench_Rounds, options.Frames, Bench_Warm_Up_Frames);
  std::printf(
      "ships triangles squares  ours fps  ours ms   ref fps    ref ms   ratio  differ  "
      "goal (at most %.1fx the reference's time)\n",
      Bench_Goal_Factor);
  for (int ships : options.Sizes) Print_Row(Bench_Fleet(display, kinds, ships, options));
  std::printf(
      "squares: effect squares a frame; ratio: the reference's frame time over ours; differ: "
      "pixels of one frame whose colour differs between the two draws\n");
  std::filesystem::remove_all(folder);
  return 0;
}
