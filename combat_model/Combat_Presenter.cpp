// The presenter base (every call shows nothing), the recording presenter's
// call lines and the installed presenter.
#include "combat_model/Combat_Presenter.h"

#include <sstream>

namespace {

// Holds the one installed presenter, empty until Set_Combat_Presenter fills it. As a local static
// it is built on first use, so it does not depend on the initialisation order of other source
// files. It returns a reference so that the pointer can be moved in and out.
std::unique_ptr<TCombat_Presenter>& Installed_Combat_Presenter() {
  static std::unique_ptr<TCombat_Presenter> presenter;
  return presenter;
}

// Uses the stream's default number format of up to six significant digits without trailing zeros,
// so a point reads "(1 2.5 0)". Recorded lines are compared as text, so a change of format here
// alters every line that holds a point.
std::string Presenter_Point_Text(const TVector3& p) {
  std::ostringstream out;
  out << '(' << p.X << ' ' << p.Y << ' ' << p.Z << ')';
  return out.str();
}

}  // namespace

// The base methods leave their parameters unnamed and do nothing, so a derived presenter overrides
// just the calls it cares about. Those with a result return a neutral value that lets the combat
// run on without a screen.
void TCombat_Presenter::Draw_Model(std::int32_t, std::int32_t, const TCombat_Model_Pose&) {}
void TCombat_Presenter::Step_Model(std::int32_t, std::int32_t, double) {}
void TCombat_Presenter::Draw_Piece_Model(std::int32_t, std::int32_t) {}
// With a count of 0, a caller looping over the items never gets to ask for a distance or draw one.
std::int32_t TCombat_Presenter::Count_Model_Effect_Items(std::int32_t, std::int32_t) {
  return 0;
}
float TCombat_Presenter::Get_Model_Effect_Item_Distance(std::int32_t, std::int32_t, std::int32_t) {
  return 0;
}
void TCombat_Presenter::Draw_Model_Effect_Item(std::int32_t, std::int32_t, std::int32_t) {}
void TCombat_Presenter::Draw_Effect(std::int32_t, const TVector3&, float) {}
void TCombat_Presenter::Draw_Effect_Square(std::int32_t, TCombat_Square_Kind, const TVector3&,
                                           float, float) {}
void TCombat_Presenter::Draw_Label(const std::string&, const TVector3&, std::uint32_t, float) {}
void TCombat_Presenter::Draw_Line(const TVector3&, const TVector3&, std::uint32_t, std::uint32_t) {}
void TCombat_Presenter::Draw_Effect_Quad(std::int32_t, std::int32_t, const std::array<TVector3, 4>&,
                                         std::uint32_t, bool) {}
// Leaves both lists as the caller passed them; it does not empty them.
void TCombat_Presenter::List_Model_Textures(std::int32_t, std::int32_t, std::vector<std::string>&,
                                            TWordList&) {}
void TCombat_Presenter::Assign_Model_Textures(std::int32_t, std::int32_t,
                                              const std::vector<std::string>&, const TWordList&) {}
void TCombat_Presenter::Load_Piece_Textures(std::int32_t) {}
// Reports that no sheet was loaded, whereas the recording presenter answers true so that the
// drawing which depends on a sheet can be recorded.
bool TCombat_Presenter::Load_Unit_Sheet(std::uint16_t) {
  return false;
}
void TCombat_Presenter::Draw_Unit_Square(std::uint16_t, const std::array<float, 4>&,
                                         const std::array<TVector3, 4>&) {}
void TCombat_Presenter::Play_Sound_Effect_At(int, const TVector3&) {}
void TCombat_Presenter::Play_Sound_Effect(int) {}
// 0 stands for no sound; the recording presenter's Play_Sound_Loop reads a handle of 0 the same
// way.
std::int32_t TCombat_Presenter::Play_Sound(const std::string&, const TVector3&) {
  return 0;
}
// Returns 0 even when a running handle is passed in, since nothing was ever started.
std::int32_t TCombat_Presenter::Play_Sound_Loop(const std::string&, std::int32_t, const TVector3&) {
  return 0;
}
void TCombat_Presenter::Stop_Sound(std::int32_t) {}
void TCombat_Presenter::Set_Combat_Light(bool, const TVector3&, std::uint32_t) {}
void TCombat_Presenter::Show_Message_Line(const std::string&) {}
void TCombat_Presenter::Set_Combat_Progress(int) {}
void TCombat_Presenter::Set_Turn_Progress(int) {}
void TCombat_Presenter::Launch_Combat_Ended_Dlg(std::int32_t) {}
void TCombat_Presenter::Refresh_Ship_List() {}
// Answers true so that a caller which skips unseen objects skips none of them.
bool TCombat_Presenter::Is_Sphere_Visible(const TVector3&, float) {
  return true;
}
TVector3 TCombat_Presenter::Get_Camera_Position() {
  return {};
}
void TCombat_Presenter::Show_Message_Box(const std::string&, const std::string&) {}
void TCombat_Presenter::Ask_Question(const std::string&, const std::string&) {}
void TCombat_Presenter::Open_Window(const std::string&, const std::vector<std::int32_t>&) {}

// Records the position but no other part of the pose, so turning a model does not change its line.
// Piece 7 with model 0 at 1, 2, 3 gives "model 7 0 (1 2 3)".
void TCombat_Recording_Presenter::Draw_Model(std::int32_t piece_id, std::int32_t model,
                                             const TCombat_Model_Pose& pose) {
  Calls.push_back("model " + std::to_string(piece_id) + " " + std::to_string(model) + " " +
                  Presenter_Point_Text(pose.Position));
}

// std::to_string writes a double with six decimals: 16.5 ms appears as "16.500000", unlike the
// short form used for points.
void TCombat_Recording_Presenter::Step_Model(std::int32_t piece_id, std::int32_t model,
                                             double elapsed_ms) {
  Calls.push_back("step model " + std::to_string(piece_id) + " " + std::to_string(model) + " " +
                  std::to_string(elapsed_ms));
}

// Starts with "draw model" to keep it distinct from the "model" lines of Draw_Model.
void TCombat_Recording_Presenter::Draw_Piece_Model(std::int32_t piece_id, std::int32_t model) {
  Calls.push_back("draw model " + std::to_string(piece_id) + " " + std::to_string(model));
}

// A query adds no line to Calls; its answer comes from a member, which decides how many items the
// caller goes through.
std::int32_t TCombat_Recording_Presenter::Count_Model_Effect_Items(std::int32_t, std::int32_t) {
  return Model_Effect_Items;
}

// Item k of model n stands k units beyond the model's number, so that a
// test can tell the items apart by their distances.
float TCombat_Recording_Presenter::Get_Model_Effect_Item_Distance(std::int32_t, std::int32_t model,
                                                                  std::int32_t item) {
  // Item 3 of model 2 gives 203. The values stay distinct between models as long as item numbers
  // are below 100.
  return float(100 * model + item);
}

void TCombat_Recording_Presenter::Draw_Model_Effect_Item(std::int32_t piece_id, std::int32_t model,
                                                         std::int32_t item) {
  Calls.push_back("model item " + std::to_string(piece_id) + " " + std::to_string(model) + " " +
                  std::to_string(item));
}

// The kind is cast to int so that it is written as its number. The sizes go through the stream and
// so have the short form, not six decimals.
void TCombat_Recording_Presenter::Draw_Effect_Square(std::int32_t effect, TCombat_Square_Kind kind,
                                                     const TVector3& centre, float half_size,
                                                     float ambient) {
  std::ostringstream out;
  out << "square " << effect << " " << int(kind) << " " << Presenter_Point_Text(centre) << " "
      << half_size << " " << ambient;
  Calls.push_back(out.str());
}

// Colours are in hexadecimal without prefix or leading zeros, so 0x00FF00 reads "ff00". They come
// last, so the stream need not be set back to decimal.
void TCombat_Recording_Presenter::Draw_Line(const TVector3& from, const TVector3& to,
                                            std::uint32_t from_colour, std::uint32_t to_colour) {
  std::ostringstream out;
  out << "line " << Presenter_Point_Text(from) << " " << Presenter_Point_Text(to) << " " << std::hex
      << from_colour << " " << to_colour;
  Calls.push_back(out.str());
}

void TCombat_Recording_Presenter::Load_Piece_Textures(std::int32_t piece_id) {
  Calls.push_back("textures " + std::to_string(piece_id));
}

// Returns true without loading anything, so the caller goes on as if the sheet were there.
bool TCombat_Recording_Presenter::Load_Unit_Sheet(std::uint16_t empire) {
  Calls.push_back("unit sheet " + std::to_string(empire));
  return true;
}

// The four rectangle values come first, then the corners in the order given; that order is part of
// the recorded text.
void TCombat_Recording_Presenter::Draw_Unit_Square(std::uint16_t empire,
                                                   const std::array<float, 4>& rectangle,
                                                   const std::array<TVector3, 4>& corners) {
  std::ostringstream out;
  out << "unit square " << empire << " " << rectangle[0] << " " << rectangle[1] << " "
      << rectangle[2] << " " << rectangle[3];
  for (const TVector3& corner : corners) out << " " << Presenter_Point_Text(corner);
  Calls.push_back(out.str());
}

// Not recorded. Spheres_Visible gives one answer for every sphere, whatever its place or radius,
// so both the drawn and the skipped path can be exercised.
bool TCombat_Recording_Presenter::Is_Sphere_Visible(const TVector3&, float) {
  return Spheres_Visible;
}

// The size has six decimals here, as in "effect 4 (0 0 0) 2.000000", because it is joined with
// std::to_string and not streamed.
void TCombat_Recording_Presenter::Draw_Effect(std::int32_t effect, const TVector3& position,
                                              float size) {
  Calls.push_back("effect " + std::to_string(effect) + " " + Presenter_Point_Text(position) + " " +
                  std::to_string(size));
}

// Only the colour is meant to be hexadecimal, so std::dec ends that mode before the size. The text
// goes in unquoted and may itself contain spaces.
void TCombat_Recording_Presenter::Draw_Label(const std::string& text, const TVector3& position,
                                             std::uint32_t colour, float size) {
  std::ostringstream out;
  out << "label " << text << " " << Presenter_Point_Text(position) << " " << std::hex << colour
      << std::dec << " " << size;
  Calls.push_back(out.str());
}

// Shares the word "sound" with Play_Sound_Effect; the point at the end tells the two apart.
void TCombat_Recording_Presenter::Play_Sound_Effect_At(int number, const TVector3& position) {
  Calls.push_back("sound " + std::to_string(number) + " " + Presenter_Point_Text(position));
}

void TCombat_Recording_Presenter::Play_Sound_Effect(int number) {
  Calls.push_back("sound " + std::to_string(number));
}

std::int32_t TCombat_Recording_Presenter::Play_Sound(const std::string& file,
                                                     const TVector3& position) {
  Calls.push_back("play " + file + " " + Presenter_Point_Text(position));
  // The increment comes first, so every call hands out a handle one above the last.
  // Play_Sound_Loop draws on the same counter, which keeps its new handles apart from these.
  return ++m_last_handle;
}

// The line holds the handle passed in, not the one returned, so starting a loop shows 0 and later
// calls show the running handle.
std::int32_t TCombat_Recording_Presenter::Play_Sound_Loop(const std::string& file,
                                                          std::int32_t handle,
                                                          const TVector3& position) {
  Calls.push_back("loop " + file + " " + std::to_string(handle) + " " +
                  Presenter_Point_Text(position));
  // A handle other than 0 means the loop already runs and is returned unchanged; only 0 uses up a
  // new number.
  return handle != 0 ? handle : ++m_last_handle;
}

// Records the handle as given, with no check that it was handed out or is still playing.
void TCombat_Recording_Presenter::Stop_Sound(std::int32_t handle) {
  Calls.push_back("stop " + std::to_string(handle));
}

// The position and colour are recorded for "off" as well, and the colour is decimal here, unlike
// in Draw_Line. The explicit std::string is needed because two character pointers cannot be joined
// with +.
void TCombat_Recording_Presenter::Set_Combat_Light(bool on, const TVector3& position,
                                                   std::uint32_t colour) {
  Calls.push_back(std::string("light ") + (on ? "on " : "off ") + Presenter_Point_Text(position) +
                  " " + std::to_string(colour));
}

void TCombat_Recording_Presenter::Show_Message_Line(const std::string& text) {
  Calls.push_back("message " + text);
}

void TCombat_Recording_Presenter::Set_Combat_Progress(int percent) {
  Calls.push_back("combat progress " + std::to_string(percent));
}

void TCombat_Recording_Presenter::Set_Turn_Progress(int percent) {
  Calls.push_back("turn progress " + std::to_string(percent));
}

void TCombat_Recording_Presenter::Launch_Combat_Ended_Dlg(std::int32_t planet_id) {
  Calls.push_back("combat ended " + std::to_string(planet_id));
}

void TCombat_Recording_Presenter::Refresh_Ship_List() {
  Calls.push_back("refresh ship list");
}

// The bar separates title and text, which could otherwise run together; Ask_Question uses the same
// form.
void TCombat_Recording_Presenter::Show_Message_Box(const std::string& title,
                                                   const std::string& text) {
  Calls.push_back("message box " + title + " | " + text);
}

// Returns nothing, so the recording shows that the question was put but holds no answer to it.
void TCombat_Recording_Presenter::Ask_Question(const std::string& title, const std::string& text) {
  Calls.push_back("question " + title + " | " + text);
}

// The values follow the name in order, each after a space; an empty list leaves just "window" and
// the name.
void TCombat_Recording_Presenter::Open_Window(const std::string& name,
                                              const std::vector<std::int32_t>& values) {
  std::string line = "window " + name;
  for (const std::int32_t value : values) line += " " + std::to_string(value);
  Calls.push_back(line);
}

// Always gives a usable object, so callers need no null test. The fallback lives until the program
// ends, but an installed presenter lives only as long as its owner keeps it, so a reference should
// not be held across a call to Set_Combat_Presenter.
TCombat_Presenter& Combat_Presenter() {
  static TCombat_Null_Presenter null_presenter;
  const std::unique_ptr<TCombat_Presenter>& installed = Installed_Combat_Presenter();
  return installed ? *installed : null_presenter;
}

// Takes ownership of the new presenter and hands the old one back. The caller can pass that in
// again later to restore it; if the result is dropped, the old presenter is destroyed. A null
// pointer brings back the fallback.
std::unique_ptr<TCombat_Presenter> Set_Combat_Presenter(
    std::unique_ptr<TCombat_Presenter> presenter) {
  // Must come before the assignment below, which would otherwise destroy the presenter still
  // installed.
  std::unique_ptr<TCombat_Presenter> old = std::move(Installed_Combat_Presenter());
  Installed_Combat_Presenter() = std::move(presenter);
  return old;
}

// The colour is written in decimal, unlike in Draw_Line and Draw_Label, and the additive flag as 1
// or 0, which is how std::to_string renders a bool.
void TCombat_Recording_Presenter::Draw_Effect_Quad(std::int32_t effect, std::int32_t frame,
                                                   const std::array<TVector3, 4>& corners,
                                                   std::uint32_t colour, bool additive) {
  std::string line = "effect quad " + std::to_string(effect) + " " + std::to_string(frame);
  for (const TVector3& corner : corners) line += " " + Presenter_Point_Text(corner);
  Calls.push_back(line + " " + std::to_string(colour) + " " + std::to_string(additive));
}
