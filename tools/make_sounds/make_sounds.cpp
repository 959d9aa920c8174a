// make_sounds: writes the game's sound effects and music tracks, all made by
// our own synthesiser.
//
//   make_sounds PROGRAM_FOLDER
//
// The effects go to PROGRAM_FOLDER/sounds as 16-bit mono wave files, the
// tracks to PROGRAM_FOLDER/music as Ogg Vorbis. Every sound comes from seeds
// made from its file name, so each run writes the same bytes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tools/make_sounds/Audio_Files.h"
#include "tools/make_sounds/Music_Tracks.h"
#include "tools/make_sounds/Sound_Effects.h"

namespace {

namespace fs = std::filesystem;

constexpr double Music_Quality = 0.3;

bool Make_Sounds_Effects(const fs::path& folder) {
  for (const synth::TEffect_Recipe& recipe : synth::Effect_Recipes()) {
    std::string error;
    if (!synth::Write_Wave_File((folder / recipe.File).string(), synth::Make_Effect(recipe),
                                error)) {
      std::fprintf(stderr, "make_sounds: %s\n", error.c_str());
      return false;
    }
  }
  return true;
}

// Composes and encodes every track, one thread each; the error texts of the
// tracks that failed.
std::vector<std::string> Make_Sounds_Tracks(const fs::path& folder) {
  const std::vector<synth::TTrack_Style>& styles = synth::Track_Styles();
  std::vector<std::string> errors(styles.size());
  std::vector<std::thread> workers;
  for (std::size_t i = 0; i < styles.size(); ++i) {
    workers.emplace_back([&, i] {
      const synth::TTrack_Style& style = styles[i];
      const auto serial = static_cast<std::uint32_t>(synth::Seed_Of(style.File));
      synth::Write_Ogg_File((folder / style.File).string(), synth::Compose_Track(style),
                            Music_Quality, serial, errors[i]);
    });
  }
  for (std::thread& worker : workers) worker.join();
  std::vector<std::string> failed;
  for (const std::string& error : errors) {
    if (!error.empty()) failed.push_back(error);
  }
  return failed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds PROGRAM_FOLDER\n");
    return 2;
  }
  const fs::path root = argv[1];
  std::error_code code;
  fs::create_directories(root / "sounds", code);
  fs::create_directories(root / "music", code);
  if (!fs::is_directory(root / "sounds") || !fs::is_directory(root / "music")) {
    std::fprintf(stderr, "make_sounds: cannot make the sounds and music folders in %s\n",
                 root.string().c_str());
    return 1;
  }
  if (!Make_Sounds_Effects(root / "sounds")) return 1;
  const std::vector<std::string> failed = Make_Sounds_Tracks(root / "music");
  for (const std::string& error : failed) std::fprintf(stderr, "make_sounds: %s\n", error.c_str());
  return failed.empty() ? 0 : 1;
}
