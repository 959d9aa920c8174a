// TDC_Report_Generic_Bottom: the lower 492 x 500 part of the generic report,
// without tabs. A space object shows its abilities; a star system its
// abilities and the current player's own notes about it, kept in that
// player's empire and written back when the report closes, only when the
// text was changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/reports/DC_Report_Bottom_Panels.h"

class TDC_Bullet_Header_List;
class TDC_MultiLine_EditText;

class TDC_Report_Generic_Bottom : public TDC_Report_Bottom_Base {
 public:
  static constexpr int Help_Section = 110;
  static constexpr const char* Class = "TDC_Report_Generic_Bottom";

  TDC_Report_Generic_Bottom(TXDirectX* direct_x, THost_Form* main_form);
  // Stores changed notes in the current player's empire.
  ~TDC_Report_Generic_Bottom() override;

  // The subject empire is not used.
  void Show_System(std::uint16_t viewer, std::uint16_t subject, bool show_all,
                   std::int32_t system_id);
  // Only the viewer, Show_All and the object are used.
  void Show_Space_Object(std::uint16_t viewer, std::uint16_t subject, bool show_all,
                         std::int32_t extra_a, std::int32_t extra_b, std::int32_t object_id,
                         std::uint16_t item_key);

  bool Load_Surfaces() override;
  void Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t, std::int32_t) override {}
  void Handle_Mouse_Move(std::uint8_t, std::int32_t, std::int32_t) override {}
  void Handle_Mouse_Up(std::int32_t, std::uint8_t, std::int32_t, std::int32_t, bool) override {}
  bool Handle_Key_Down(std::uint16_t&, std::uint8_t) override { return false; }
  void Kill_Child_Control(const std::string&) override {}
  void Draw_Control() override;
  void Position_Children() override;

  TDC_Bullet_Header_List& Abilities_List() const { return *f_abilities; }
  // Nothing unless a system is shown.
  TDC_MultiLine_EditText* Notes_Box() const { return f_notes.get(); }
  const TXDirectDrawSurface* Background() const { return f_background.get(); }

 private:
  void Store_Notes();

  std::unique_ptr<TXDirectDrawSurface> f_background;
  std::uint16_t f_viewer = 0;
  bool f_show_all = false;
  std::int32_t f_object_id = 0, f_system_id = 0;
  std::unique_ptr<TDC_Bullet_Header_List> f_abilities;
  std::unique_ptr<TDC_MultiLine_EditText> f_notes;
};
