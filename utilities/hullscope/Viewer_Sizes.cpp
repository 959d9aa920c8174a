// Composing and writing the ship sizes report.
#include "utilities/hullscope/Viewer_Sizes.h"

#include "core/GameStringUtilities.h"
#include "core/MachineOptions.h"
#include "platform/Game_Files.h"

namespace {

// The number and ", " right-aligned in 12 characters.
std::string Viewer_Sizes_Column(float value) {
  std::string text = Viewer_Fixed_4(value) + ", ";
  // The length test also keeps the unsigned subtraction from wrapping. 1.5 becomes "1.5000, ", 8
  // characters, and gets 4 spaces in front; a text of 12 or more is left whole, so a very large
  // number pushes its line out of column.
  if (text.size() < 12) text.insert(0, 12 - text.size(), ' ');
  return text;
}

std::string Viewer_Sizes_Columns(const D3DVECTOR& v) {
  return Viewer_Sizes_Column(v.x) + Viewer_Sizes_Column(v.y) + Viewer_Sizes_Column(v.z);
}

// The unpadded form, without a comma at the end, for the scale and offset lines.
std::string Viewer_Sizes_Triple(const D3DVECTOR& v) {
  return Viewer_Fixed_4(v.x) + ", " + Viewer_Fixed_4(v.y) + ", " + Viewer_Fixed_4(v.z);
}

// Appends one model's block to `text`, so the blocks follow each other in list order. Points are
// numbered and indexed from 1; a model without any still gets both headings.
void Viewer_Sizes_Model(const TXFile_Object& model, std::string& text) {
  const auto line = [&](const std::string& s) { text += s + "\r\n"; };
  line(model.f_model_file + " =============================== ");
  line("  Datafile Base Model Radius: " + Viewer_Fixed_4(model.f_base_model_radius));
  line("  Scale: " + std::string(11, ' ') + Viewer_Sizes_Triple(model.f_scale));
  line("  Offset Pos: " + std::string(6, ' ') + Viewer_Sizes_Triple(model.f_starting_offset));
  line("  Firing Points - ");
  for (int n = 1; n <= model.Get_Firing_Point_Count(); ++n) {
    const TXFile_Object_Firing_Point& p = model.f_firing_points[n];
    line("    Firing Point " + Int_To_Text(n) + ": " + Viewer_Sizes_Columns(p.Position) +
         std::string(6, ' ') + "(" + Viewer_Degrees(p.Arc_Start) + " - " +
         Viewer_Degrees(p.Arc_End) + ")");
  }
  line("  Engine Points - ");
  for (int n = 1; n <= model.Get_Engine_Point_Count(); ++n) {
    const TXFile_Object_Engine_Point& p = model.f_engine_points[n];
    line("    Engine Point " + Int_To_Text(n) + ": " + Viewer_Sizes_Columns(p.Position) +
         std::string(6, ' ') + "(gr=" + Viewer_Fixed_2(p.Glow_Radius) + ")");
  }
}

// A new file renamed over the report: a link in its place is replaced, never
// written through.
bool Viewer_Sizes_Write_File(const std::string& path, const std::string& text) {
  return Game_Files::Write_File_Replacing(path, text);
}

}  // namespace

std::string Viewer_Fixed_4(double value) {
  return Real_To_Text_Formatted(value, Float_Format_Fixed, 15, 4);
}

std::string Viewer_Fixed_2(double value) {
  return Real_To_Text_Formatted(value, Float_Format_Fixed, 15, 2);
}

std::string Viewer_Degrees(std::int16_t tenths) {
  // Dividing by 10.0 rather than 10 keeps the last digit: 905 gives "90.50", where whole-number
  // division would give "90.00".
  return Viewer_Fixed_2(tenths / 10.0);
}

std::string Viewer_Sizes_Text(const TViewer_Models& models) {
  std::string text;
  // Entries without an object are passed over.
  for (const TViewer_Model& model : models)
    if (model.Object) Viewer_Sizes_Model(*model.Object, text);
  return text;
}

// The text is composed once and used for both attempts, so the fallback file has the same content.
// The user-files folder is created only after the first write has failed.
std::string Viewer_Write_Sizes(const TViewer_Models& models, const std::string& folder) {
  const std::string text = Viewer_Sizes_Text(models);
  if (const std::string path = folder + Viewer_Sizes_File_Name; Viewer_Sizes_Write_File(path, text))
    return path;
  const std::string user_folder = User_Data_Folder();
  Game_Files::Create_Folder(user_folder);
  const std::string path = Game_Files::Real_Path(user_folder + Viewer_Sizes_File_Name);
  return Viewer_Sizes_Write_File(path, text) ? path : std::string();
}
