// TDlg_List: the painted list dialog that serves before the game screen
// exists: a titled list of texts in a grid of word-wrapped rows, with a
// choose and a cancel button and two scroll buttons. It shows the data-file
// error lists at start-up and is the pick list of the display settings.
#pragma once

#include <string>
#include <vector>

#include "game/form/Painted_Window.h"

class TDlg_List : public TPainted_Dialog {
 public:
  static constexpr int Grid_Left = 24, Grid_Top = 45, Grid_Width = 416, Grid_Height = 298;
  static constexpr int Default_Row_Height = 18;

  // Loads its three pictures; raises EDialog_Picture_Error naming a missing one.
  TDlg_List();

  // The lines, the title and the 0-based row to select (row 0 when past the last).
  void Show_List(const std::vector<std::string>& lines, const std::string& title, int selected);

  int Client_Width() const override { return f_background.Width; }
  int Client_Height() const override { return f_background.Height; }
  void Paint(TPainted_Surface& surface) override;
  void Mouse_Move(int x, int y) override;
  void Mouse_Down(int button, int x, int y) override;
  void Mouse_Up(int x, int y) override;

  const std::string& Selected_Text() const { return f_selected_text; }
  int Selected_Index() const { return f_selected_index; }
  int Current_Row() const { return m_row; }
  int Top_Row() const { return m_top_row; }
  int Row_Height(int row) const { return m_row_heights[row]; }
  int Button_State(int number) { return m_buttons[number].State; }

 private:
  void Update_Scroll_Buttons();
  int Visible_Rows() const;
  void Run_Button(int number);
  void Paint_Rows(TPainted_Surface& surface);
  void Select_Row_At(int x, int y);

  TPlatform_Bitmap f_background, f_button_sheet, f_arrow_sheet;
  TPainted_Buttons m_buttons;
  std::string f_selected_text;
  int f_selected_index = -1;
  std::vector<std::string> f_lines;
  std::string f_title;
  std::vector<int> m_row_heights;
  int m_row = 0, m_top_row = 0;
};
