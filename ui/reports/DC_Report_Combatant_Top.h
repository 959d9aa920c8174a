// The combat-piece top panels: the 492 x 140 headline of a piece in a space
// or a ground combat, shown by the sector list while a combat is on screen:
// portrait, owner's emblem, wrapped name and the ten values the piece gives
// in three rows, refreshed every 250 ms, a click that opens the piece's
// report through the main screen, and one reload request when the piece has
// left the combat.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/reports/DC_Report_Top_Panels.h"

class TCombat_Draw_Object;

// The name and the ten values a combat-piece panel shows of its piece.
struct TCombat_Piece_Top_Texts {
  std::string Name, Type, Class, Heading, Speed;
  std::string Remaining, Shields, Structure;
  std::string Cargo, Second_Cargo, Crew;
};

// What the piece gives for each text (empty ones where it has none).
TCombat_Piece_Top_Texts Combat_Piece_Top_Texts(const TCombat_Draw_Object& piece);

// One text the panel draws, relative to its top-left corner: the font of
// the main fonts, the fitted height (0: the font's own), the colour it is
// drawn in and whether the name's wrapped form draws it.
struct TCombat_Top_Draw {
  int Font = 0;
  std::int32_t Height = 0;
  std::uint32_t Colour = 0;
  std::int32_t X = 0, Y = 0;
  std::string Text;
  bool Wrapped = false;
  bool operator==(const TCombat_Top_Draw&) const = default;
};

// Where the panel's texts are drawn; the screen's back buffer unless the
// panel is given another.
class TCombat_Top_Canvas {
 public:
  virtual ~TCombat_Top_Canvas() = default;
  virtual void Draw_Text(std::int32_t left, std::int32_t top, const TCombat_Top_Draw& text) = 0;
};

class TDC_Report_CombatPiece_Top : public TDC_Report_Top_Base {
 public:
  static constexpr int Space_Help_Group = 68, Ground_Help_Group = 67;
  static constexpr std::uint8_t Piece_Report_Kind = 33;

  // Viewing player, full view, no click, the piece.
  void Set_Object(std::uint16_t player, bool full_view, std::int32_t no_click,
                  std::int32_t piece_id);
  bool Read_Values() override;
  TReport_Request Click_Request() const override;
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Draw_Control() override;

  // What Draw_Control draws, in order, relative to the panel's corner.
  std::vector<TCombat_Top_Draw> Text_Draws() const;
  // The owner's alliance when it is foreign to the viewing player, else 0.
  std::uint16_t Foreign_Alliance() const;

  TCombat_Piece_Top_Texts f_piece_texts;
  std::int32_t f_type_height = 0, f_type_width = 0, f_class_height = 0, f_class_width = 0;
  // Set once the missing piece has asked the sector list to reload.
  bool f_reload_requested = false;
  TCombat_Top_Canvas* f_text_canvas = nullptr;

 protected:
  TDC_Report_CombatPiece_Top(TXDirectX* direct_x, THost_Form* main_form, TReport_Top_Class what,
                             bool space);
  bool Shows_Emblem() const override { return true; }

 private:
  void Add_Piece_Help_Regions();
  void Load_Piece_Pictures(const TCombat_Draw_Object& piece);
  void Measure_Piece_Texts();
  void Draw_Piece_Emblem(std::int32_t x, std::int32_t y) const;
  // The space panel's rule: no clicks and only the first row during a
  // simulated combat.
  bool Simulated() const;

  bool f_space;
};

class TDC_Report_CombatPiece_Space_Top : public TDC_Report_CombatPiece_Top {
 public:
  TDC_Report_CombatPiece_Space_Top(TXDirectX* direct_x, THost_Form* main_form);
};
class TDC_Report_CombatPiece_Ground_Top : public TDC_Report_CombatPiece_Top {
 public:
  TDC_Report_CombatPiece_Ground_Top(TXDirectX* direct_x, THost_Form* main_form);
};
