// The presenter of a combat on screen: the pieces' models drawn from their
// placements through the model cache, effect pictures and quads drawn with
// the drawing helper, sounds placed through the sound system, the message
// lines, and the end of the combat handed to the main screen.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat_model/Combat_Presenter.h"

class TCombat_Screen_Presenter final : public TCombat_Presenter {
 public:
  // Opens the end dialog for the combat's planet (0 in space).
  using TEnded_Launcher = std::function<void(std::int32_t planet_id)>;
  // The orders' message boxes, question and windows go to `orders`.
  explicit TCombat_Screen_Presenter(TEnded_Launcher launch_ended,
                                    std::unique_ptr<TCombat_Presenter> orders = nullptr);
  ~TCombat_Screen_Presenter() override;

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
  void List_Model_Textures(std::int32_t piece_id, std::int32_t model,
                           std::vector<std::string>& names, TWordList& kinds) override;
  void Assign_Model_Textures(std::int32_t piece_id, std::int32_t model,
                             const std::vector<std::string>& names,
                             const TWordList& numbers) override;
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
  void Show_Message_Line(const std::string& text) override;
  void Launch_Combat_Ended_Dlg(std::int32_t planet_id) override;
  void Show_Message_Box(const std::string& title, const std::string& text) override;
  void Ask_Question(const std::string& title, const std::string& text) override;
  void Open_Window(const std::string& name, const std::vector<std::int32_t>& values) override;
  bool Is_Sphere_Visible(const TVector3& centre, float radius) override;
  TVector3 Get_Camera_Position() override;

 private:
  TEnded_Launcher m_launch_ended;
  std::unique_ptr<TCombat_Presenter> m_orders;
  std::map<std::int32_t, std::int64_t> m_sounds;  // our handle -> the sound system's
  std::int32_t m_last_handle = 0;
};
