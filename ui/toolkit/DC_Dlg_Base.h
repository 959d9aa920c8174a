// TDC_Dlg_Base: the skeleton the generic dialogs share: a top-level window
// of fixed size with its background picture (found through the path
// settings and loaded again when the surfaces come back), a drag strip, a
// title in main font 4 fitted to 160 pixels, caption buttons that report
// their names to Button_Clicked, and the sounds of opening and closing.
// A dialog closes itself with Set_Kill_Object; its owner reads the answer
// in its Kill_Child_Control and frees it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/toolkit/DC_Button.h"

class TXDirectDrawSurface;
class TXDirectDrawBasicSurface;

class TDC_Dlg_Base : public TDisplay_Class {
 public:
  static constexpr int Title_Font = 4;
  static constexpr std::int32_t Title_Fit_Width = 160;
  static constexpr int Open_Sound = 15;
  static constexpr int Close_Sound = 16;
  static constexpr std::uint32_t Button_Style = 1;

  // Plays the opening sound when the dialog has sounds.
  TDC_Dlg_Base(TXDirectX* direct_x, THost_Form* main_form, std::int32_t width, std::int32_t height,
               const std::string& surface_name, bool sounds);
  // Plays the closing sound when the dialog has sounds.
  ~TDC_Dlg_Base() override;

  std::int32_t Get_Width() override { return f_dialog_width; }
  std::int32_t Get_Height() override { return f_dialog_height; }
  // The inherited version, then the picture loaded again from its file.
  bool Load_Surfaces() override;
  void Kill_Child_Control(const std::string&) override {}
  void Handle_Mouse_Move(std::uint8_t, std::int32_t, std::int32_t) override {}
  void Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t, std::int32_t) override {}
  void Handle_Mouse_Up(std::int32_t, std::uint8_t, std::int32_t, std::int32_t, bool) override {}
  // The background, the title, then Draw_Texts on the back buffer's canvas,
  // whose device context is given back afterwards.
  void Draw_Control() override;

  // The click handler of the dialog's buttons, by control name.
  virtual void Button_Clicked(const std::string&) {}

  // Loads the picture file into the background (magenta transparent); a
  // missing file is reported and leaves no background.
  bool Load_Background(const std::string& path);
  // Stores the title and its height fitted to 160 pixels, width and height.
  void Set_Dialog_Title(const std::string& title);
  // A style-1 caption button with a string-table caption, visible and a
  // child of the dialog; it is placed by Position_Children.
  std::unique_ptr<TDC_Text_Button> Make_Caption_Button(int section, int entry,
                                                       std::uint32_t picture_index);

  std::unique_ptr<TXDirectDrawSurface> f_background;
  std::string f_background_file;
  std::string f_surface_name;
  std::string f_title;
  std::int32_t f_title_font_height = 0, f_title_width = 0, f_title_height = 0;
  std::int32_t f_title_centre_x = 129, f_title_centre_y = 12;
  // Load_Surfaces reloads only a picture that was loaded (the message box);
  // the others load their file again in any case.
  bool f_reload_only_loaded = false;

 protected:
  // What a dialog draws after its title, on the same canvas.
  virtual void Draw_Texts(TXDirectDrawBasicSurface&) {}

 private:
  std::int32_t f_dialog_width, f_dialog_height;
  bool f_sounds;
};
