// The painted list dialog: its rows, buttons, scrolling and painting.
#include "game/form/Dlg_List.h"

#include <algorithm>

#include "core/Path_Settings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Shows texts as word-wrapped rows of differing heights and reports the row that was chosen.
// Show_List measures the rows once, and the stored heights then serve painting, hit testing and
// the scroll limits, so these agree on where a row lies. m_row is merely the highlighted row; it
// becomes the result when button 1 runs, while button 2 sets the result to -1. Scrolling moves
// m_top_row by whole rows, after which Update_Scroll_Buttons sets the arrows anew.
constexpr int List_Cell_Height = 30;

// Show_List measures and Paint_Rows draws with this same font; with different ones the stored
// heights would not fit the wrapped texts.
void Set_List_Text_Font(TCanvas& canvas) {
  Fonts_Set_Main_Font(&canvas, 2);
  Fonts_Set_Height(&canvas, -13);
}

// The button's cell of its sheet, copied keyed, and its caption centred one
// pixel right (2 further right and down while pressed).
void Paint_List_Button(TPainted_Surface& surface, const TPainted_Button& b,
                       const TPlatform_Bitmap& sheet, int cell_left, const std::string& caption) {
  surface.Draw_Picture(sheet, cell_left, b.State * b.Height, b.Width, b.Height, b.Left, b.Top,
                       true);
  // The two arrow buttons pass an empty caption, their picture being all they show.
  if (caption.empty()) return;
  TCanvas& canvas = surface.Canvas();
  Fonts_Set_Main_Font(&canvas, 3);
  const int shift = b.State == 2 ? 2 : 0;
  Fonts_Draw_Text(&canvas,
                  b.Left + b.Width / 2 - Fonts_Text_Width(&canvas, caption) / 2 + 1 + shift,
                  b.Top + b.Height / 2 - Fonts_Text_Height(&canvas, caption) / 2 + shift, caption);
}

}  // namespace

TDlg_List::TDlg_List() {
  f_background = Load_Dialog_Picture(Path_Settings->Get_Dlg_List_Bitmap());
  f_button_sheet = Load_Dialog_Picture(Path_Settings->Get_Buttons_Close_Bitmap());
  f_arrow_sheet = Load_Dialog_Picture(Path_Settings->Get_Buttons_Arrows_Bitmap());
  Blacken_Key_Colour(f_background);
  // The arrows stand 2 pixels right of the grid, at 24 + 416 + 2 = 442. The lower one starts at
  // 317, so that it ends level with the grid at 343.
  const int arrow_left = Grid_Left + Grid_Width + 2;
  m_buttons.Buttons = {{259, 351, 96, List_Cell_Height},
                       {366, 351, 96, List_Cell_Height},
                       {arrow_left, Grid_Top, 26, 26},
                       {arrow_left, Grid_Top + Grid_Height - 26, 26, 26}};
}

void TDlg_List::Show_List(const std::vector<std::string>& lines, const std::string& title,
                          int selected) {
  f_title = title;
  f_lines = lines;
  m_row_heights.assign(lines.size(), Default_Row_Height);
  if (!lines.empty()) {
    // A surface of its own gives a canvas to measure on before the dialog has been painted.
    TPainted_Surface measure(Grid_Width, Grid_Height);
    TCanvas& canvas = measure.Canvas();
    Set_List_Text_Font(canvas);
    const int line_height = Fonts_Text_Height(&canvas, "Ag");
    // The wrapping width of 396 must stay the one Paint_Rows uses, or lines would break elsewhere
    // than measured. The maximum keeps an empty text one line high, so its row can still be seen
    // and clicked.
    for (std::size_t i = 0; i < lines.size(); ++i)
      m_row_heights[i] =
          std::max(line_height, Fonts_Draw_Wrapped_Text(&canvas, 0, 0, Grid_Width - 20, 1 << 20,
                                                        lines[i], line_height, true));
    // A negative number leaves m_row alone, which is 0 in a new dialog.
    if (selected >= 0) m_row = selected < static_cast<int>(lines.size()) ? selected : 0;
  }
  Update_Scroll_Buttons();
}

// Counts the rows from m_top_row that fit whole: with rows of 100 pixels the third would reach
// 300, past the grid's 298, so the result is 2. A first row higher than the grid gives 0.
int TDlg_List::Visible_Rows() const {
  int height = 0, rows = 0;
  for (std::size_t i = m_top_row; i < m_row_heights.size(); ++i) {
    height += m_row_heights[i];
    if (height > Grid_Height) break;
    ++rows;
  }
  return rows;
}

// The lower arrow is disabled once the last row is wholly in view: with 10 rows of which 4 fit, at
// top row 6. When all rows fit, both arrows are disabled.
void TDlg_List::Update_Scroll_Buttons() {
  const int count = static_cast<int>(f_lines.size());
  int all_height = 0;
  for (int h : m_row_heights) all_height += h;
  const bool all_visible = all_height <= Grid_Height;
  // State 3 is the disabled state. Only that state is turned back to 0, so an enabled arrow keeps
  // whatever state the mouse gave it.
  auto set = [&](int number, bool disabled) {
    if (disabled)
      m_buttons[number].State = 3;
    else if (m_buttons[number].State == 3)
      m_buttons[number].State = 0;
  };
  set(3, all_visible || m_top_row == 0);
  set(4, all_visible || m_top_row >= count - Visible_Rows());
}

void TDlg_List::Run_Button(int number) {
  switch (number) {
    case 1:
      // The test matters for an empty list, where m_row is 0 but no line exists; the dialog then
      // closes without a choice.
      if (m_row >= 0 && m_row < static_cast<int>(f_lines.size())) {
        f_selected_index = m_row;
        f_selected_text = f_lines[m_row];
      }
      Close();
      break;
    case 2:
      // The index of -1 is how a caller tells a cancelled list from a choice of row 0.
      f_selected_text.clear();
      f_selected_index = -1;
      Close();
      break;
    case 3:
      if (m_top_row > 0) --m_top_row;
      Update_Scroll_Buttons();
      break;
    case 4:
      ++m_top_row;
      Update_Scroll_Buttons();
      break;
    default:
      break;
  }
}

// Adds up row heights from m_top_row until a row reaches below y. With rows of 18 pixels, y = 70
// lies in the second one, which covers 63 to 80. A click beside the grid or below the last row
// leaves the highlighted row unchanged.
void TDlg_List::Select_Row_At(int x, int y) {
  if (x < Grid_Left || x >= Grid_Left + Grid_Width || y < Grid_Top) return;
  int top = Grid_Top;
  for (std::size_t i = m_top_row; i < m_row_heights.size(); ++i) {
    if (y < top + m_row_heights[i]) {
      m_row = static_cast<int>(i);
      return;
    }
    top += m_row_heights[i];
    if (top >= Grid_Top + Grid_Height) return;
  }
}

void TDlg_List::Mouse_Move(int x, int y) {
  m_buttons.Move(x, y);
}

void TDlg_List::Mouse_Down(int, int x, int y) {
  m_buttons.Down(x, y);
  Select_Row_At(x, y);
}

void TDlg_List::Mouse_Up(int x, int y) {
  const int chosen = m_buttons.Up(x, y);
  Update_Scroll_Buttons();
  if (chosen) Run_Button(chosen);
}

void TDlg_List::Paint_Rows(TPainted_Surface& surface) {
  TCanvas& canvas = surface.Canvas();
  Set_List_Text_Font(canvas);
  const TColor selected = Display_Object ? TDisplay_Object::Setting_Color_38() : 0x00FF00u;
  const int line_height = Fonts_Text_Height(&canvas, "Ag");
  int top = Grid_Top;
  for (std::size_t i = m_top_row; i < f_lines.size(); ++i) {
    // The last row is cut to the space left: one starting at 333 gets 10 pixels.
    const int height = std::min(m_row_heights[i], Grid_Top + Grid_Height - top);
    if (height <= 0) break;
    Fonts_Set_Color(&canvas, static_cast<int>(i) == m_row ? selected : 0xFFFFFFu);
    Fonts_Draw_Wrapped_Text(&canvas, Grid_Left + 2, top, Grid_Width - 20, height, f_lines[i],
                            line_height, false);
    // Adds the full height, not the cut one, so that after a cut row no space remains and the loop
    // ends.
    top += m_row_heights[i];
  }
}

void TDlg_List::Paint(TPainted_Surface& surface) {
  surface.Draw_Picture(f_background, 0, 0, f_background.Width, f_background.Height, 0, 0, false);
  TCanvas& canvas = surface.Canvas();
  Set_List_Text_Font(canvas);
  Fonts_Set_Color(&canvas, 0xFFFFFFu);
  Fonts_Draw_Text(&canvas, 129 - Fonts_Text_Width(&canvas, f_title) / 2,
                  12 - Fonts_Text_Height(&canvas, f_title) / 2, f_title);
  Paint_Rows(surface);
  Paint_List_Button(surface, m_buttons[1], f_button_sheet, 96, Main_Strings_Text(Sec::DlgList, 1));
  Paint_List_Button(surface, m_buttons[2], f_button_sheet, 96, Main_Strings_Text(Sec::DlgList, 2));
  Paint_List_Button(surface, m_buttons[3], f_arrow_sheet, 52, "");
  Paint_List_Button(surface, m_buttons[4], f_arrow_sheet, 78, "");
}
