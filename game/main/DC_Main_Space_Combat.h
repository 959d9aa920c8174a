// The running space combat as the main screen's keys, mouse and panels
// command it: the selection by click and drag, the commands and their
// clicks, the right click's orders and the sector views' placement; and
// the presenter calls of the orders that the main screen answers.
#pragma once

#include <functional>

#include "combat_model/Combat_Presenter.h"
#include "game/main/DC_Main_Input.h"

class TDC_Main;

// The combat pieces by id, ordered through the space or the ground
// combat's commands as the call says.
class TMain_Screen_Space_Combat : public TMain_Screen_Combat {
 public:
  void Command(bool ground, int command) override;
  bool Toggle_Run(bool ground) override;
  void Run_Time_Chosen(const std::string& text) override;
  bool Piece_Exists(bool ground, std::int32_t piece) override;
  bool Can_Move_Piece(bool ground, std::int32_t piece) override;
  bool Piece_Overlaps(bool ground, std::int32_t piece) override;
  double Piece_Facing(bool ground, std::int32_t piece) override;
  void Set_Piece_Facing(bool ground, std::int32_t piece, double facing) override;
  bool Is_Selectable(bool ground, std::int32_t piece) override;
  std::uint16_t Piece_Owner(bool ground, std::int32_t piece) override;
  std::uint16_t Selection_Owner(bool ground) override;
  void Deselect(bool ground, std::int32_t piece) override;
  void Add_To_Selection(bool ground, std::int32_t piece) override;
  void Select_Only(bool ground, std::int32_t piece) override;
  int Command_State(bool ground) override;
  void Command_Point(bool ground, const TCombat_Point& point) override;
  void Command_Piece(bool ground, std::int32_t piece) override;
  void Start_Selection_Drag(bool ground, const TCombat_Point& point) override;
  bool Selection_Drag_Running(bool ground) override;
  void End_Selection_Drag(bool ground) override;
  void Order_Selection(bool ground, std::int32_t hovered, const TCombat_Point& point) override;
  // The corners of the running ground combat's battlefield.
  bool Ground_Map_Bounds(float& x0, float& y0, float& x1, float& y1) override;

  // Runs after every change of the selection (the orders panel follows it).
  std::function<void()> On_Selection_Changed;

 private:
  void Selection_Changed();
};

// What the orders ask of the screen: message boxes, the self-destruct
// question and the windows by name; sounds through the host. The combat
// display's presenter builds on it.
class TMain_Screen_Combat_Presenter : public TCombat_Presenter {
 public:
  explicit TMain_Screen_Combat_Presenter(TDC_Main& screen) : m_screen(screen) {}
  void Play_Sound_Effect(int number) override;
  void Show_Message_Box(const std::string& title, const std::string& text) override;
  void Ask_Question(const std::string& title, const std::string& text) override;
  void Open_Window(const std::string& name, const std::vector<std::int32_t>& values) override;

 private:
  TDC_Main& m_screen;
};
