// The dialogs' CPU surface, their pictures and their drawn buttons.
#include "game/form/Painted_Surface.h"

#include <cstring>

#include "platform/Game_Files.h"

// The game path is resolved first, and both exceptions name the resolved path. A file that cannot
// be read whole raises before Read_Bmp is tried; Read_Bmp's own reason goes into the second
// message.
TPlatform_Bitmap Load_Dialog_Picture(const std::string& game_path) {
  const std::string real = Game_Files::Real_Path(game_path);
  std::string bytes;
  TPlatform_Bitmap picture;
  std::string error;
  if (Game_Files::Read_Whole_File(real, bytes) != Game_Files::Read_Refusal::None)
    throw EDialog_Picture_Error("The picture " + real + " is missing.");
  if (!Read_Bmp(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), picture, error))
    throw EDialog_Picture_Error("The picture " + real + " cannot be read: " + error);
  return picture;
}

void Blacken_Key_Colour(TPlatform_Bitmap& picture) {
  // The top byte is ignored in the comparison, so 0x00FF00FF and 0xFFFF00FF both match. A later
  // keyed copy finds no key colour left and draws these pixels black.
  for (std::uint32_t& p : picture.Pixels)
    if ((p & 0xFFFFFFu) == Dialog_Key_Colour) p = 0;
}

TPainted_Surface::TPainted_Surface(int width, int height) : m_width(width), m_height(height) {
  m_device.DirectDrawCreateEx(nullptr);
  DDSURFACEDESC2 d;
  d.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
  d.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
  d.dwWidth = static_cast<std::uint32_t>(width);
  d.dwHeight = static_cast<std::uint32_t>(height);
  // The pixel methods below step 4 bytes per pixel, so this format has to be 32 bits wide.
  d.ddpfPixelFormat = Display_Pixel_Format();
  m_device.CreateSurface(d, m_surface);
  m_canvas = std::make_unique<TDevice_Surface_Canvas>(m_device, m_surface);
}

TPainted_Surface::~TPainted_Surface() {
  // The canvas works on the surface, so it goes first. Left to the member destructors it would
  // outlive the surface.
  m_canvas.reset();
  if (m_surface) m_device.ReleaseSurface(m_surface);
}

TDisplay_Surface& TPainted_Surface::Memory() {
  return *m_canvas->Drawing_Pixels();
}

// Each pixel is clipped against both the picture and the surface, so a part may hang over any
// edge. Ten columns drawn at x = -3 lose the first three, and the fourth lands in column 0.
void TPainted_Surface::Draw_Picture(const TPlatform_Bitmap& picture, int source_x, int source_y,
                                    int width, int height, int x, int y, bool keyed) {
  TDisplay_Surface& s = Memory();
  for (int row = 0; row < height; ++row) {
    const int sy = source_y + row, dy = y + row;
    if (sy < 0 || sy >= picture.Height || dy < 0 || dy >= m_height) continue;
    for (int column = 0; column < width; ++column) {
      const int sx = source_x + column, dx = x + column;
      if (sx < 0 || sx >= picture.Width || dx < 0 || dx >= m_width) continue;
      const std::uint32_t p = picture.Pixels[sy * picture.Width + sx] & 0xFFFFFFu;
      if (keyed && p == Dialog_Key_Colour) continue;
      // The picture's top byte was masked off above; full alpha is put in its place before the
      // conversion.
      const std::uint32_t value = ARGB_To_Pixel(s.Format, 0xFF000000u | p);
      std::memcpy(&s.Memory[dy * s.Pitch + dx * 4], &value, 4);
    }
  }
}

// The 0 for a point outside cannot be told from a black pixel.
std::uint32_t TPainted_Surface::Pixel(int x, int y) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
  TDisplay_Surface& s = Memory();
  std::uint32_t value = 0;
  std::memcpy(&value, &s.Memory[y * s.Pitch + x * 4], 4);
  return Pixel_To_ARGB(s.Format, value, nullptr) & 0xFFFFFFu;
}

std::vector<std::uint32_t> TPainted_Surface::Pixels() {
  TDisplay_Surface& s = Memory();
  // The result is packed without the surface's row padding: at width 100 the pixel (2, 1) is at
  // index 102.
  std::vector<std::uint32_t> all(static_cast<std::size_t>(m_width) * m_height);
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) {
      std::uint32_t value = 0;
      std::memcpy(&value, &s.Memory[y * s.Pitch + x * 4], 4);
      all[static_cast<std::size_t>(y) * m_width + x] =
          Pixel_To_ARGB(s.Format, value, nullptr) & 0xFFFFFFu;
    }
  return all;
}

bool TPainted_Buttons::Move(int x, int y) {
  bool changed = false;
  for (TPainted_Button& b : Buttons) {
    // A pressed button stays pressed while the mouse is dragged off it, so that Up can still
    // choose it when the mouse comes back.
    if (b.State >= 2) continue;
    const int state = b.Contains(x, y) ? 1 : 0;
    changed |= state != b.State;
    b.State = state;
  }
  return changed;
}

bool TPainted_Buttons::Down(int x, int y) {
  bool changed = false;
  for (TPainted_Button& b : Buttons) {
    if (b.State == 3) continue;
    // Pressing beside a button also clears its highlight or an earlier press.
    const int state = b.Contains(x, y) ? 2 : 0;
    changed |= state != b.State;
    b.State = state;
  }
  return changed;
}

// Drops a press as well, so a later Up chooses nothing.
bool TPainted_Buttons::Leave() {
  bool changed = false;
  for (TPainted_Button& b : Buttons) {
    if (b.State == 3) continue;
    changed |= b.State != 0;
    b.State = 0;
  }
  return changed;
}

int TPainted_Buttons::Up(int x, int y) {
  int chosen = 0;
  for (int i = 0; i < Count(); ++i) {
    TPainted_Button& b = Buttons[i];
    if (b.State == 3) continue;
    // Contains includes both edges, so two touching buttons can both be pressed on the shared
    // line; the higher number then wins.
    if (b.State == 2 && b.Contains(x, y)) chosen = i + 1;
    // The chosen button also loses its highlight, until the next Move over it.
    b.State = 0;
  }
  return chosen;
}
