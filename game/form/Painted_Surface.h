// TPainted_Surface: the picture a painted dialog window draws into before it
// is shown: a CPU surface of our own device layer with a canvas for text, and
// the pictures of the dialogs read from the interface folder; plus the row
// of drawn buttons the dialogs share (normal, under the mouse, pressed,
// disabled).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Game_Exceptions.h"
#include "platform/Canvas.h"
#include "platform/Display_Device.h"
#include "platform/Image_Files.h"

// A dialog picture that is missing or cannot be read; the text names its path.
class EDialog_Picture_Error : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};

// The colour key of the dialog pictures, RGB(255, 0, 255).
inline constexpr std::uint32_t Dialog_Key_Colour = 0xFF00FFu;

// Reads the picture of that game path (the path settings name them); raises
// EDialog_Picture_Error naming the file when it is missing or unreadable.
TPlatform_Bitmap Load_Dialog_Picture(const std::string& game_path);
// Every pixel of the key colour becomes black.
void Blacken_Key_Colour(TPlatform_Bitmap& picture);

class TPainted_Surface {
 public:
  TPainted_Surface(int width, int height);
  ~TPainted_Surface();
  TPainted_Surface(const TPainted_Surface&) = delete;
  TPainted_Surface& operator=(const TPainted_Surface&) = delete;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  TCanvas& Canvas() { return *m_canvas; }
  // A part of a picture copied to (x, y); with `keyed` the key colour is left out.
  void Draw_Picture(const TPlatform_Bitmap& picture, int source_x, int source_y, int width,
                    int height, int x, int y, bool keyed);
  // 0x00RRGGBB of one pixel; 0 outside.
  std::uint32_t Pixel(int x, int y);
  // Every pixel, rows from the top, 0x00RRGGBB.
  std::vector<std::uint32_t> Pixels();

 private:
  TDisplay_Surface& Memory();

  int m_width, m_height;
  TDisplay_Device m_device;
  int m_surface = 0;
  std::unique_ptr<TDevice_Surface_Canvas> m_canvas;
};

// One drawn button: its place and state.
struct TPainted_Button {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int State = 0;  // 0 normal, 1 under the mouse, 2 pressed, 3 disabled
  bool Contains(int x, int y) const {
    return x >= Left && x <= Left + Width && y >= Top && y <= Top + Height;
  }
};

// The dialogs' buttons, 1-based; disabled buttons take part in nothing.
class TPainted_Buttons {
 public:
  std::vector<TPainted_Button> Buttons;  // index 0 is button 1

  TPainted_Button& operator[](int number) { return Buttons[number - 1]; }
  int Count() const { return static_cast<int>(Buttons.size()); }
  // Each returns whether any state changed.
  bool Move(int x, int y);
  bool Down(int x, int y);
  bool Leave();
  // Every enabled button back to normal; the number of a pressed button
  // still under the point (0 for none).
  int Up(int x, int y);
};
