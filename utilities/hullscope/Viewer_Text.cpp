// The lines of the viewer's text overlay.
#include "utilities/hullscope/Viewer_Text.h"

#include "core/GameStringUtilities.h"
#include "utilities/hullscope/Viewer_Sizes.h"

namespace {

// Turns the viewer's state into text lines, each with its position and colour, and draws nothing
// itself; the scene writes them out in the order given. The frame rate line comes first, then the
// help or a hint, then the listed class's models, and last the command line. Heights are pixels
// from the top, and the listing passes a running height from one model to the next.
constexpr int Viewer_Text_X = 10;
constexpr int Viewer_Line_Step = 14;
constexpr int Viewer_Listing_Top = 200;

constexpr const char* Viewer_Help_Lines[] = {"I: Toggle command listing.",
                                             "W: Toggle weapon firing point glow display.",
                                             "L: Toggle weapon firing point line display.",
                                             "S: Toggle object spin.",
                                             "E: Toggle engine glow display.",
                                             "R: Toggle engine center lines.",
                                             "G: Toggle engine glow realistic and symbolic.",
                                             "C: Toggle showing model center lines.",
                                             "M: Toggle background grid map.",
                                             "H: Toggle ground combat hexes and squares.",
                                             "O: Toggle object radius.",
                                             "B: Toggle bounding box.",
                                             "~: Enter Cheat Code."};

std::string Viewer_Text_Triple(const D3DVECTOR& v) {
  return Viewer_Fixed_4(v.x) + ", " + Viewer_Fixed_4(v.y) + ", " + Viewer_Fixed_4(v.z);
}

// The model file's name without its folder.
std::string Viewer_Text_File_Name(const std::string& path) {
  // Takes whichever separator comes last, so "a\b/c.x" gives "c.x". A path without one is returned
  // whole.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// `y` comes in as the height of the model's first line and goes out one step below its last. From
// 200, with two firing points and one engine point, the four data lines stand at 200 to 242, the
// firing heading at 256, its points at 270 and 284, the engine heading at 312, its point at 326,
// and `y` ends at 340.
void Viewer_Listed_Model(const TXFile_Object& model, int listed_class, int& y,
                         std::vector<TViewer_Text_Line>& lines) {
  const auto add = [&](int at, const std::string& text) {
    lines.push_back({Viewer_Text_X, at, text, Viewer_Text_White});
  };
  const int top = y;
  add(top, Viewer_Text_File_Name(model.f_model_file));
  add(top + Viewer_Line_Step, "Radius: " + Viewer_Fixed_4(model.f_base_model_radius));
  add(top + 2 * Viewer_Line_Step, "Scale: " + Viewer_Text_Triple(model.f_scale));
  add(top + 3 * Viewer_Line_Step, "Offset Pos: " + Viewer_Text_Triple(model.f_starting_offset));
  y = top + 4 * Viewer_Line_Step;
  add(y, "Firing Points For Object " + Int_To_Text(listed_class));
  for (int n = 1; n <= model.Get_Firing_Point_Count(); ++n) {
    const TXFile_Object_Firing_Point& p = model.f_firing_points[n];
    y += Viewer_Line_Step;
    add(y, "  Firing Point " + Int_To_Text(n) + ": " + Viewer_Text_Triple(p.Position) +
               std::string(7, ' ') + "(" + Viewer_Degrees(p.Arc_Start) + " - " +
               Viewer_Degrees(p.Arc_End) + ")");
  }
  // Two steps instead of one leave a blank line between the firing points and the engine heading.
  y += 2 * Viewer_Line_Step;
  add(y, "Engine Points For Object " + Int_To_Text(listed_class));
  for (int n = 1; n <= model.Get_Engine_Point_Count(); ++n) {
    const TXFile_Object_Engine_Point& p = model.f_engine_points[n];
    y += Viewer_Line_Step;
    add(y, "  Engine Point " + Int_To_Text(n) + ": " + Viewer_Text_Triple(p.Position) +
               std::string(5, ' ') + "(gr=" + Viewer_Fixed_2(p.Glow_Radius) + ")");
  }
  y += Viewer_Line_Step;
}

}  // namespace

// Builds the whole list anew on each call and changes nothing in the state. Only the frame rate
// line and the help or hint are present in every case.
std::vector<TViewer_Text_Line> Viewer_Overlay_Lines(const TViewer_State& state, int fps,
                                                    const TViewer_Display_Mode& mode,
                                                    int window_height) {
  std::vector<TViewer_Text_Line> lines;
  lines.push_back({Viewer_Text_X, 10,
                   " FPS: " + Int_To_Text(fps) + " [" + Int_To_Text(mode.Width) + " x " +
                       Int_To_Text(mode.Height) + " x " + Int_To_Text(mode.Bits) + "]",
                   Viewer_Text_White});
  if (state.Show_Help) {
    int y = 30;
    for (const char* line : Viewer_Help_Lines) {
      lines.push_back({Viewer_Text_X, y, line, Viewer_Text_White});
      y += Viewer_Line_Step;
    }
  } else {
    // Stands at the height of the first help line, which takes its place when the help is on.
    lines.push_back({Viewer_Text_X, 30, "(Press \"i\" for command listing)", Viewer_Text_White});
  }
  if (state.Listed_Class > 0) {
    int y = Viewer_Listing_Top;
    // Models sharing the listed class number are stacked through the common `y`. A number that no
    // model has adds no lines.
    for (const TViewer_Model& model : state.Models)
      if (model.Class_Number == state.Listed_Class && model.Object)
        Viewer_Listed_Model(*model.Object, state.Listed_Class, y, lines);
  }
  if (state.Command_Entry) {
    std::string text = "Command Code: " + state.Command_Text;
    if (!state.Command_Note.empty()) text += "   (" + state.Command_Note + ")";
    // Measured from the bottom edge: a window 768 high puts the line at 568.
    lines.push_back({5, window_height - 200, text, Viewer_Text_Red});
  }
  return lines;
}
