// TDC_Main_Panel: what the main screen's five panels share: a fixed size,
// a background picture from "pictures\ui\" that follows the display mode
// (the surface named after the panel's class, magenta transparent), the
// mode it was last told, and the drawing of the picture at its place.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/toolkit/Display_Class.h"

class TXDirectDrawSurface;

class TDC_Main_Panel : public TDisplay_Class {
 public:
  ~TDC_Main_Panel() override;

  std::int32_t Get_Width() override { return f_panel_width; }
  std::int32_t Get_Height() override { return f_panel_height; }
  // The inherited step, then the picture loaded again from its file.
  bool Load_Surfaces() override;
  void Kill_Child_Control(const std::string&) override {}
  void Handle_Mouse_Move(std::uint8_t, std::int32_t, std::int32_t) override {}
  void Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t, std::int32_t) override {}
  void Handle_Mouse_Up(std::int32_t, std::uint8_t, std::int32_t, std::int32_t, bool) override {}
  bool Handle_Key_Down(std::uint16_t&, std::uint8_t) override { return false; }
  // The picture at the panel's corner while the panel is visible.
  void Draw_Control() override;
  void Position_Children() override {}

  // Stores the mode and loads the mode's picture when its file differs
  // (compared without regard to letter case) from the loaded one.
  virtual void Set_Display_Mode(std::int32_t mode);

  std::int32_t f_display_mode = 0;
  std::unique_ptr<TXDirectDrawSurface> f_dds_Background;
  std::string f_background_file;  // the full path of the loaded picture

 protected:
  // class_name names the background surface.
  TDC_Main_Panel(TXDirectX* direct_x, THost_Form* main_form, const std::string& class_name,
                 std::int32_t width, std::int32_t height);
  // The picture's file name in "pictures\ui\" for a display mode.
  virtual std::string Background_File(std::int32_t mode) const = 0;
  // The picture of the current mode; call once from the panel's constructor.
  void Load_Mode_Background();

 private:
  bool Load_Background_File(const std::string& path);
  std::string f_class_name;
  std::int32_t f_panel_width, f_panel_height;
};

// The picture of a panel that has one set for the system view and one for
// each kind of combat: the file name's middle part by mode ("Main" outside
// combat, "Combat" in modes 7 to 9, "GroundCombat" in modes 10 to 12).
std::string Command_Bar_File(std::int32_t mode, const std::string& last_part);
