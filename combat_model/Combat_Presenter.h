// What the combat hands to the screen: models drawn, effect pictures,
// positional and looping sounds, the combat light, markers, labels, message
// lines and the progress and end notices. The combat only tells; no piece
// decision waits on an answer, so any presenter leaves a combat the same.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists_WordList.h"
#include "galaxy/SpaceObj.h"

// Where one model of a piece stands: the piece's position plus the model's
// offset, its heading and its two further rotations.
struct TCombat_Model_Pose {
  TVector3 Position;
  float Heading = 0, Rotation_X = 0, Rotation_Y = 0;
};

// How a camera-facing effect square is blended: an effect marker with the
// effect's own factors, a warp opening adding its colour, a range, target
// or movement marker over what lies behind.
enum class TCombat_Square_Kind : std::uint8_t { Effect_Marker, Warp, Marker };

class TCombat_Presenter {
 public:
  virtual ~TCombat_Presenter() = default;

  // Model n (1-based) of the piece, drawn at its pose.
  virtual void Draw_Model(std::int32_t piece_id, std::int32_t model,
                          const TCombat_Model_Pose& pose);
  // Model n's own animation (spin, bitmap effects) for the elapsed ms.
  virtual void Step_Model(std::int32_t piece_id, std::int32_t model, double elapsed_ms);
  // Model n (1-based) of the piece drawn through the model cache.
  virtual void Draw_Piece_Model(std::int32_t piece_id, std::int32_t model);
  // Model n's own effect items (sprites, engine glows, lights, firing
  // points as shown): how many, item k's distance from the camera, and
  // item k drawn. Drawing only: no piece decision reads these.
  virtual std::int32_t Count_Model_Effect_Items(std::int32_t piece_id, std::int32_t model);
  virtual float Get_Model_Effect_Item_Distance(std::int32_t piece_id, std::int32_t model,
                                               std::int32_t item);
  virtual void Draw_Model_Effect_Item(std::int32_t piece_id, std::int32_t model, std::int32_t item);
  // A bitmap-effect picture of the given size at a point (markers, warp
  // openings, selection rings).
  virtual void Draw_Effect(std::int32_t effect, const TVector3& position, float size);
  // The first frame of an effect as a camera-facing square of the half
  // size, blended as its kind asks; lit at the grey level `ambient` (0..1)
  // when that is not below 0, else unlit.
  virtual void Draw_Effect_Square(std::int32_t effect, TCombat_Square_Kind kind,
                                  const TVector3& centre, float half_size, float ambient);
  // The text on a camera-facing quad reaching `size` to either side of the
  // point, in the colour (0xRRGGBB).
  virtual void Draw_Label(const std::string& text, const TVector3& position, std::uint32_t colour,
                          float size);
  // The texture files model n of the piece names, with their kinds, and
  // the surface numbers it takes for them once they are loaded.
  virtual void List_Model_Textures(std::int32_t piece_id, std::int32_t model,
                                   std::vector<std::string>& names, TWordList& kinds);
  virtual void Assign_Model_Textures(std::int32_t piece_id, std::int32_t model,
                                     const std::vector<std::string>& names,
                                     const TWordList& numbers);
  // The textures the piece's models name, loaded (a piece made during the
  // combat).
  virtual void Load_Piece_Textures(std::int32_t piece_id);
  // The empire's unit picture sheet loaded once; true when it is there.
  virtual bool Load_Unit_Sheet(std::uint16_t empire);
  // The rectangle (left, top, right, bottom) of the empire's unit sheet on
  // the flat square of the four corners.
  virtual void Draw_Unit_Square(std::uint16_t empire, const std::array<float, 4>& rectangle,
                                const std::array<TVector3, 4>& corners);
  // A line from one point to the other, its colour (0xRRGGBB) running from
  // the first to the second.
  virtual void Draw_Line(const TVector3& from, const TVector3& to, std::uint32_t from_colour,
                         std::uint32_t to_colour);
  // Frame n (1-based) of a bitmap effect on the quad of the four corners,
  // tinted by the colour; additive blending, else the effect's own.
  virtual void Draw_Effect_Quad(std::int32_t effect, std::int32_t frame,
                                const std::array<TVector3, 4>& corners, std::uint32_t colour,
                                bool additive);
  virtual void Play_Sound_Effect_At(int number, const TVector3& position);
  virtual void Play_Sound_Effect(int number);
  // A sound file once at a point; answers its handle (0 without sound).
  virtual std::int32_t Play_Sound(const std::string& file, const TVector3& position);
  // Starts a looping sound or moves the one with that handle.
  virtual std::int32_t Play_Sound_Loop(const std::string& file, std::int32_t handle,
                                       const TVector3& position);
  virtual void Stop_Sound(std::int32_t handle);
  // The combat's point light (light 5) at a point, or off.
  virtual void Set_Combat_Light(bool on, const TVector3& position, std::uint32_t colour);
  virtual void Show_Message_Line(const std::string& text);
  virtual void Set_Combat_Progress(int percent);
  virtual void Set_Turn_Progress(int percent);
  virtual void Launch_Combat_Ended_Dlg(std::int32_t planet_id);
  virtual void Refresh_Ship_List();
  // What the camera sees; only drawing asks (everything, from the origin,
  // without a screen).
  virtual bool Is_Sphere_Visible(const TVector3& centre, float radius);
  virtual TVector3 Get_Camera_Position();
  // ---- What the player's orders ask of the main screen ----
  virtual void Show_Message_Box(const std::string& title, const std::string& text);
  // A yes or no question; the answer goes to Combat_Self_Destruct_Answer.
  virtual void Ask_Question(const std::string& title, const std::string& text);
  // The main screen's window of that name, given the values.
  virtual void Open_Window(const std::string& name, const std::vector<std::int32_t>& values);
};

// Shows nothing: background combats, the command line and tests.
class TCombat_Null_Presenter final : public TCombat_Presenter {};

// Keeps one line of text per call, in call order.
class TCombat_Recording_Presenter final : public TCombat_Presenter {
 public:
  void Draw_Model(std::int32_t piece_id, std::int32_t model,
                  const TCombat_Model_Pose& pose) override;
  void Step_Model(std::int32_t piece_id, std::int32_t model, double elapsed_ms) override;
  void Draw_Piece_Model(std::int32_t piece_id, std::int32_t model) override;
  std::int32_t Count_Model_Effect_Items(std::int32_t piece_id, std::int32_t model) override;
  float Get_Model_Effect_Item_Distance(std::int32_t piece_id, std::int32_t model,
                                       std::int32_t item) override;
  void Draw_Model_Effect_Item(std::int32_t piece_id, std::int32_t model,
                              std::int32_t item) override;
  void Draw_Effect(std::int32_t effect, const TVector3& position, float size) override;
  void Draw_Effect_Square(std::int32_t effect, TCombat_Square_Kind kind, const TVector3& centre,
                          float half_size, float ambient) override;
  void Draw_Label(const std::string& text, const TVector3& position, std::uint32_t colour,
                  float size) override;
  void Draw_Line(const TVector3& from, const TVector3& to, std::uint32_t from_colour,
                 std::uint32_t to_colour) override;
  void Load_Piece_Textures(std::int32_t piece_id) override;
  bool Load_Unit_Sheet(std::uint16_t empire) override;
  void Draw_Unit_Square(std::uint16_t empire, const std::array<float, 4>& rectangle,
                        const std::array<TVector3, 4>& corners) override;
  void Draw_Effect_Quad(std::int32_t effect, std::int32_t frame,
                        const std::array<TVector3, 4>& corners, std::uint32_t colour,
                        bool additive) override;
  void Play_Sound_Effect_At(int number, const TVector3& position) override;
  void Play_Sound_Effect(int number) override;
  std::int32_t Play_Sound(const std::string& file, const TVector3& position) override;
  std::int32_t Play_Sound_Loop(const std::string& file, std::int32_t handle,
                               const TVector3& position) override;
  void Stop_Sound(std::int32_t handle) override;
  void Set_Combat_Light(bool on, const TVector3& position, std::uint32_t colour) override;
  void Show_Message_Line(const std::string& text) override;
  void Set_Combat_Progress(int percent) override;
  void Set_Turn_Progress(int percent) override;
  void Launch_Combat_Ended_Dlg(std::int32_t planet_id) override;
  void Refresh_Ship_List() override;
  void Show_Message_Box(const std::string& title, const std::string& text) override;
  void Ask_Question(const std::string& title, const std::string& text) override;
  void Open_Window(const std::string& name, const std::vector<std::int32_t>& values) override;
  bool Is_Sphere_Visible(const TVector3& centre, float radius) override;
  TVector3 Get_Camera_Position() override { return Camera; }

  std::vector<std::string> Calls;
  // What the recording answers: each model's effect items, where the
  // camera stands, and whether spheres are in view.
  std::int32_t Model_Effect_Items = 0;
  TVector3 Camera;
  bool Spheres_Visible = true;

 private:
  std::int32_t m_last_handle = 0;
};

// The presenter in use: the installed one, else a null one.
TCombat_Presenter& Combat_Presenter();
// Installs a presenter (none: back to the null one); answers the old one.
std::unique_ptr<TCombat_Presenter> Set_Combat_Presenter(
    std::unique_ptr<TCombat_Presenter> presenter);
