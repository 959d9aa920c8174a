// TDlg_DisplaySettings: the painted dialog in which the player picks the
// display driver, the video mode and the 3-D device (from the display
// framework's lists, in their order) and sets three display switches; every
// change goes straight into the machine options.
#pragma once

#include <functional>
#include <vector>

#include "game/form/Painted_Window.h"

class TXDirectX;
class TDlg_List;

class TDlg_DisplaySettings : public TPainted_Dialog {
 public:
  // Shows a pick list modally (the window in the game; tests answer it).
  using TList_Runner = std::function<void(TDlg_List&)>;

  // Loads the machine options and both pictures; raises
  // EDialog_Picture_Error naming a missing one.
  TDlg_DisplaySettings(TXDirectX& framework, TList_Runner run_list);
  // Saves the machine options.
  ~TDlg_DisplaySettings() override;

  int Client_Width() const override { return f_background.Width; }
  int Client_Height() const override { return f_background.Height; }
  void Paint(TPainted_Surface& surface) override;
  void Mouse_Move(int x, int y) override;
  void Mouse_Down(int button, int x, int y) override;
  void Mouse_Up(int x, int y) override;

  // The value text of the row of button 2 to 7.
  std::string Value_Text(int button) const;
  const TPainted_Button& Button(int number) { return m_buttons[number]; }

 private:
  void Run_Button(int number);
  void Pick(int button);

  TXDirectX& m_framework;
  TList_Runner m_run_list;
  TPlatform_Bitmap f_background, f_button_sheet;
  TPainted_Buttons m_buttons;
  std::vector<int> f_button_style;
};
