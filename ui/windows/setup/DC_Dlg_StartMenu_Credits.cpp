// The start menu's credits: the credit lines rising through a picture of
// their own over the credits background, and beside them a picture shown
// five seconds with two-second gaps (eleven fixed pictures, then ship-set
// portraits drawn from the display's generator). A second viewing goes on
// with the picture after the last one shown.
#include <cmath>

#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/windows/setup/DC_Dlg_StartMenu.h"

// Runs the credits on two clocks: Credits_Step moves the text and switches the side picture, and
// Draw_Credits paints whatever state it finds. Show_Credits loads the surfaces and resets the
// clocks before it sets f_credits_on, and Close_Credits frees them again. Lines with entry 0 draw
// nothing but still take the height of their font.
const std::vector<TDC_Dlg_StartMenu::TCredit_Line>& TDC_Dlg_StartMenu::Credit_Lines() {
  // Entries of the window's section: the title and the makers first.
  static const std::vector<TCredit_Line> lines = {
      {7, 11},  {8, 12},  {0, 12}, {9, 11},  {10, 12}, {11, 14}, {0, 12}, {12, 11},
      {13, 12}, {14, 14}, {0, 12}, {15, 11}, {16, 12}, {17, 14}, {0, 12}, {18, 11},
      {19, 12}, {20, 14}, {0, 12}, {21, 11}, {22, 12}, {0, 12},  {0, 12}, {23, 13}};
  return lines;
}

bool TDC_Dlg_StartMenu::Load_Credits_Pictures() {
  if (!Display_Object || !Path_Settings) return false;
  if (!Display_Object->Create_Surface(Path_Settings->Get_Dlg_Credits_Bitmap(), f_dds_Credits,
                                      "TDC_Dlg_StartMenu_f_dds_Credits", 1) ||
      !Display_Object->Create_Surface_Exact(f_dds_Credits_Text,
                                            "TDC_Dlg_StartMenu_f_dds_Credits_Text",
                                            Credits_Text_Width, std::lround(0.6 * Height)))
    return false;
  // Colour 0 is also what Draw_Credits fills with, so the background shows between the letters.
  if (f_dds_Credits_Text->DDBS()) f_dds_Credits_Text->DDBS()->SetColorKey(0);
  return true;
}

void TDC_Dlg_StartMenu::Free_Credits_Pictures() {
  for (auto* surface : {&f_dds_Credits, &f_dds_Credits_Text, &f_dds_Credits_Pic}) {
    if (*surface) (*surface)->Stop();
    surface->reset();
  }
}

void TDC_Dlg_StartMenu::Show_Credits() {
  Free_Credits_Pictures();
  Load_Credits_Pictures();
  f_scroll_time = f_picture_time = 0;
  // Starting in the hidden state puts the two-second gap before the first picture.
  f_picture_shown = false;
  for (int i = 1; i <= Button_Count; ++i) {
    f_main_buttons[std::size_t(i)]->Set_Enabled(false);
    f_main_buttons[std::size_t(i)]->Set_Visible(false);
  }
  f_credits_close_button->Set_Visible(true);
  f_credits_close_button->Set_Enabled(true);
  f_credits_on = true;
  // 461 + 10 = 471 starts the first line below the text surface; it takes 11 moves, at least 550
  // ms, to reach the visible rows.
  f_scroll_y = std::int32_t(std::lround(0.6 * Height)) + 10;
}

void TDC_Dlg_StartMenu::Close_Credits() {
  // Also sets the enabled states anew, since Show_Credits disabled all eight buttons.
  Show_Main_Buttons();
  f_credits_close_button->Set_Visible(false);
  Free_Credits_Pictures();
  f_credits_on = false;
}

void TDC_Dlg_StartMenu::Credits_Step(double elapsed) {
  f_scroll_time += elapsed;
  if (f_scroll_time >= Scroll_Interval) {
    // At most one pixel a frame, with the excess time dropped. The value keeps falling after the
    // 552 pixels of text have left at the top; Show_Credits sets it back.
    --f_scroll_y;
    f_scroll_time = 0;
  }
  f_picture_time += elapsed;
  if (f_picture_time >= (f_picture_shown ? Picture_On_Time : Picture_Off_Time)) {
    Switch_Credits_Picture();
    f_picture_time = 0;
  }
}

void TDC_Dlg_StartMenu::Switch_Credits_Picture() {
  f_picture_shown = !f_picture_shown;
  if (f_dds_Credits_Pic) f_dds_Credits_Pic->Stop();
  f_dds_Credits_Pic.reset();
  // When a picture's time is up, the surface is already freed above and nothing is loaded for the
  // gap.
  if (!f_picture_shown || !Path_Settings) return;
  const std::string file =
      Path_Settings->Get_Start_Picture_File(f_next_picture, Display_Random_Integer);
  // A picture that is not there shows nothing for its five seconds.
  if (Display_Object && !file.empty() && Game_Files::File_Exists(file))
    Display_Object->Create_Surface(file, f_dds_Credits_Pic, "TDC_Dlg_StartMenu_f_dds_Credits_Pic",
                                   1);
  // Moves on even when the file was missing, so a gap in the files does not hold up the sequence.
  // At the last number it stays there, and further calls ask for that number with the random
  // generator.
  f_next_picture = std::min(f_next_picture + 1, TPath_Settings::Get_Start_Picture_Count());
}

void TDC_Dlg_StartMenu::Draw_Credits() {
  if (!Display_Object) return;
  if (f_dds_Credits && f_dds_Credits->DDBS()) {
    const TXDirectDrawBasicSurface* s = f_dds_Credits->DDBS();
    Display_Object->Draw_Surface_Stretched(
        RECT{f_left, f_top, f_left + Width, f_top + Height}, s,
        RECT{0, 0, std::int32_t(s->Width()), std::int32_t(s->Height())});
  }
  if (TXDirectDrawBasicSurface* text = f_dds_Credits_Text ? f_dds_Credits_Text->DDBS() : nullptr) {
    // The text is drawn afresh each time, because its lines move.
    text->Fill(0);
    std::int32_t y = f_scroll_y;
    for (const TCredit_Line& line : Credit_Lines()) {
      if (line.Entry) {
        Fonts_Set_Main_Font(text, line.Font);
        Fonts_Draw_Text(text, Credits_Text_X, y,
                        Main_Strings_Text(Sec::DC_Dlg_StartMenu, line.Entry));
      }
      y += Credit_Line_Step(line.Font);
    }
    // The handle used for the text is let go before the surface serves as a source for drawing.
    text->ReleaseHandle();
    Display_Object->Draw_Surface(f_left + std::int32_t(std::lround(0.05 * Width)),
                                 f_top + std::int32_t(std::lround(0.2 * Height)), text);
  }
  if (f_dds_Credits_Pic && f_dds_Credits_Pic->DDBS()) {
    const TXDirectDrawBasicSurface* s = f_dds_Credits_Pic->DDBS();
    // The picture's left edge is at the window's middle, 512, and it is centred in height: one 300
    // high starts at 384 - 150 = 234.
    Display_Object->Draw_Surface(f_left + std::int32_t(std::lround(0.5 * Width)),
                                 f_top + Height / 2 - std::int32_t(s->Height()) / 2, s);
  }
}
