// TDlg_Startup: the painted start-up dialog shown before the game's display
// starts: a picture with seven drawn buttons (play, display settings,
// read-me, history, manual, web site, quit) and the version text. Its result
// is the last choice; play (1) and quit (7) close it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/form/Painted_Window.h"

class TXDirectX;

class TDlg_Startup : public TPainted_Dialog {
 public:
  static constexpr int Box_Left = 474, Box_Top = 278, Box_Width = 196, Box_Height = 224;
  static constexpr int Button_Width = 196, Button_Height = 30;

  // What the dialog asks of the program around it: the display settings
  // dialog shown modally, and a document or web address opened.
  struct TActions {
    std::function<void()> Show_Display_Settings;
    std::function<void(const std::string& file_or_address)> Open;
  };

  // Loads both pictures (raises EDialog_Picture_Error naming a missing one)
  // and chooses the default display settings when they are not all set.
  TDlg_Startup(TXDirectX& framework, TActions actions);

  int Client_Width() const override { return m_background.Width; }
  int Client_Height() const override { return m_background.Height; }
  void Paint(TPainted_Surface& surface) override;
  // Window pixels; the box's own pixels are offset by its place.
  void Mouse_Move(int x, int y) override;
  void Mouse_Down(int button, int x, int y) override;
  void Mouse_Up(int x, int y) override;
  void Mouse_Leave() override;

  int Result() const { return m_result; }
  int Button_State(int number) { return m_buttons[number].State; }

 private:
  void Choose(int number);

  TXDirectX& m_framework;
  TActions m_actions;
  TPlatform_Bitmap m_background, m_button_sheet;
  TPainted_Buttons m_buttons;  // in the paint box's pixels
  int m_result = 0;
};

// Fills in the machine options' display choices from the framework's lists
// when one of the three numbers is unset (-1), and writes them back.
void Choose_Default_Display_Settings(TXDirectX& framework);

// The project's web page, from the program folder's "data\WebSite.txt"
// (its "Address" line); empty when the file or the line is missing.
std::string Read_Web_Site_Address();

// The label entries of buttons 1 to 7.
inline constexpr int Startup_Button_Labels[] = {0, 1, 2, 10, 11, 12, 3, 5};
