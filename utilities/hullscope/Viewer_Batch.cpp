// The command-line face: reading its options and commands, running the
// scene offscreen and writing the last frame and the sizes report.
#include "utilities/hullscope/Viewer_Batch.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <istream>

#include "core/GameStringUtilities.h"
#include "platform/Game_Files.h"
#include "utilities/hullscope/Viewer_Scene.h"
#include "utilities/hullscope/Viewer_Sizes.h"

namespace {

// Every frame of the batch counts as this many milliseconds, so that its
// pictures never depend on the machine's speed.
constexpr double Batch_Frame_Milliseconds = 1000.0 / 60.0;
// The most presses one key line may ask for: a larger count would hold the
// run for minutes without a frame.
constexpr int Batch_Most_Key_Presses = 10000;

// Pairs a key's name with the code that Viewer_Key_Down takes.
struct TBatch_Key_Name {
  const char* Name;
  int Key;
};
// Names are in lower case because Viewer_Key_Named lowers the text it looks for; a capital here
// would never match.
constexpr TBatch_Key_Name Batch_Key_Names[] = {
    {"esc", Viewer_Key::Escape},         {"left", Viewer_Key::Left},
    {"right", Viewer_Key::Right},        {"up", Viewer_Key::Up},
    {"down", Viewer_Key::Down},          {"padplus", Viewer_Key::Pad_Plus},
    {"padminus", Viewer_Key::Pad_Minus}, {"f1", Viewer_Key::F1},
    {"f2", Viewer_Key::F1 + 1},          {"f3", Viewer_Key::F1 + 2},
    {"f4", Viewer_Key::F1 + 3},          {"f5", Viewer_Key::F5},
    {"tilde", Viewer_Key::Tilde},        {"space", Viewer_Key::Space},
    {"backspace", Viewer_Key::Backspace}};

void Batch_Report(const std::string& line) {
  std::fprintf(stderr, "Hullscope: %s\n", line.c_str());
}

// Applies one line of the commands file; the refusal of a key line that
// names no key or a count outside 0 to the most presses, empty otherwise.
std::string Batch_Apply_Line(TViewer_State& state, const std::string& raw,
                             const std::function<void(const std::string&)>& report) {
  // Lines that are blank after trimming are skipped without a report.
  const std::string line = Trim_Text(raw);
  if (line.empty()) return {};
  const std::string lower = Lower_Case_Text(line);
  // rfind from position 0 tests the start alone. A bare "key" has lost any trailing blank to the
  // trim, so it is typed as a command.
  if (lower.rfind("key ", 0) != 0) {
    Viewer_Type_Command(state, line);
    // A command's note is reported but does not stop the run, unlike a refused key line.
    if (!state.Command_Note.empty()) report("command \"" + line + "\": " + state.Command_Note);
    return {};
  }
  const std::string rest = Trim_Text(line.substr(4));
  // For "key left 3" the rest is "left 3" and the blank is at 4, giving the name "left" and the
  // count 3. Without a blank, substr takes the whole rest and the count is 1.
  const std::size_t blank = rest.find(' ');
  const int key = Viewer_Key_Named(rest.substr(0, blank));
  // A count that is no number becomes -1, which the range check below refuses.
  const int count = blank == std::string::npos
                        ? 1
                        : Try_Text_To_Int(Trim_Text(rest.substr(blank + 1))).value_or(-1);
  if (key == 0) return "the commands file names no key in \"" + line + "\"";
  if (count < 0 || count > Batch_Most_Key_Presses)
    return "the commands file asks for 0 to " + std::to_string(Batch_Most_Key_Presses) +
           " presses, not \"" + line + "\"";
  // A count of 0 is accepted and presses nothing.
  for (int i = 0; i < count; ++i) Viewer_Key_Down(state, key);
  return {};
}

bool Batch_Apply_Commands(TViewer_Scene& scene, const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Batch_Report("the commands file " + file + " cannot be read");
    return false;
  }
  return Viewer_Apply_Commands(scene.State(), in, Batch_Report);
}

bool Batch_Write_Picture(const TViewer_Scene& scene, const std::string& path) {
  TPng_Picture picture;
  // The file is written only after the frame was read; a failure of either step gives the same
  // report.
  if (scene.Read_Frame(picture) && Write_Png_File(path, picture)) return true;
  Batch_Report("the picture " + path + " could not be written");
  return false;
}

}  // namespace

int Viewer_Key_Named(const std::string& name) {
  const std::string lower = Lower_Case_Text(name);
  // A letter or digit is its own code in upper case: "a" gives 65 and "7" gives 55. The casts keep
  // negative char values out of the character functions, where they are undefined.
  if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0])))
    return std::toupper(static_cast<unsigned char>(lower[0]));
  for (const TBatch_Key_Name& k : Batch_Key_Names)
    if (lower == k.Name) return k.Key;
  return 0;
}

bool Viewer_Apply_Commands(TViewer_State& state, std::istream& in,
                           const std::function<void(const std::string&)>& report) {
  for (std::string line; std::getline(in, line);) {
    // getline leaves the carriage return of a CRLF line end in place.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Lines before the refused one stay applied to the state; those after it are not read.
    if (const std::string refusal = Batch_Apply_Line(state, line, report); !refusal.empty()) {
      report(refusal);
      return false;
    }
  }
  return true;
}

bool Viewer_Read_Batch_Options(const std::vector<std::string>& arguments,
                               TViewer_Batch_Options& options, std::string& error) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    // An option given last, without its value, matches no branch below and is reported as an
    // unknown argument.
    const bool has_value = i + 1 < arguments.size();
    if (arg == "--set" && has_value) {
      // The increment steps over the value, so the loop does not read it as an option. A repeated
      // option keeps its last value.
      options.Class_File = arguments[++i];
    } else if (arg == "--commands" && has_value) {
      options.Commands_File = arguments[++i];
    } else if (arg == "--screenshot" && has_value) {
      options.Screenshot = arguments[++i];
    } else if (arg == "--frames" && has_value) {
      const std::optional<std::int32_t> frames = Try_Text_To_Int(arguments[++i]);
      if (!frames || *frames < 1) {
        error = "--frames needs a whole number of at least 1";
        return false;
      }
      options.Frames = *frames;
    } else {
      error = "unknown argument \"" + arg + "\"";
      return false;
    }
  }
  if (options.Class_File.empty()) {
    error = "--set names no class file";
    return false;
  }
  return true;
}

int Viewer_Run_Batch(const std::string& program_folder, const TViewer_Batch_Options& options) {
  // Set before the scene is built, since SDL picks its video driver when video starts. The 1
  // replaces a value already in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (!Game_Files::File_Exists(options.Class_File)) {
    Batch_Report("the ship set " + options.Class_File + " cannot be loaded: no such file");
    return 1;
  }
  TViewer_Scene scene(program_folder, true);
  if (!scene.Has_Display()) {
    Batch_Report("no display: " + scene.Failure());
    return 1;
  }
  scene.Load_Effects();
  std::vector<std::string> problems;
  // Picks the last device, as the form does by default: three texts give index 2. An empty list
  // would give -1, which max raises to 0.
  const int last_device = std::max<int>(0, static_cast<int>(scene.Device_Texts().size()) - 1);
  const TViewer_Start started = scene.Start(0, 0, last_device, options.Class_File, problems);
  // Problems are printed whatever the outcome, so a set that starts may still report some.
  for (const std::string& problem : problems) Batch_Report(problem);
  if (started == TViewer_Start::Not_A_Class_File)
    Batch_Report(Viewer_Not_A_Class_File_Text(options.Class_File));
  if (started != TViewer_Start::Started) return 1;
  // From here a failure sets the exit code to 1 but does not end the run: after a refused commands
  // file the frames, picture and report still follow.
  int status = 0;
  if (!options.Commands_File.empty() && !Batch_Apply_Commands(scene, options.Commands_File))
    status = 1;
  // The fixed step makes 60 frames count as one second. The picture below is read after the last
  // of them.
  for (long frame = 0; frame < options.Frames; ++frame) scene.Draw_Frame(Batch_Frame_Milliseconds);
  if (!options.Screenshot.empty() && !Batch_Write_Picture(scene, options.Screenshot)) status = 1;
  scene.Stop();
  const std::string written = Viewer_Write_Sizes(scene.State().Models, "");
  // An empty name means that no report was written. A name other than the plain one is a report
  // that went elsewhere, which is printed on standard output and leaves the exit code as it is.
  if (written.empty()) {
    Batch_Report(std::string(Viewer_Sizes_File_Name) + " could not be written");
    status = 1;
  } else if (written != Viewer_Sizes_File_Name) {
    std::printf("%s written to %s\n", Viewer_Sizes_File_Name, written.c_str());
  }
  return status;
}
