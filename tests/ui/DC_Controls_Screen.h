// The controls on the real backend offscreen with the shipped pictures,
// fonts and string table, and the pictures a test composes from the sheet
// cells to compare the frame with.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_MainFonts.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "platform/Font_Registry.h"
#include "rules/Datafile_Main_Strings.h"
#include "support/Render_Test.h"
#include "support/Test_Host.h"

namespace DC_Controls {

// Lets a test draw controls offscreen and check them pixel by pixel against a picture it composes
// itself. SetUp loads the strings, fonts and button sheets into the game's globals, then fills
// both the viewport and the expected picture with the same clear colour. A test draws through
// Display_Object, repeats the drawing in the expected picture with the Put methods, takes the
// frame with Present and hands it to Matches_Composed. TearDown releases the globals while the
// framework that owns the device is still alive.
constexpr int Screen_Width = 1024, Screen_Height = 768;
constexpr D3DCOLOR Clear_Colour = 0xFF183048u;

// A colour as 0x00RRGGBB.
using TRGB = std::uint32_t;

struct Controls_Screen : ::testing::Test {
  std::unique_ptr<Render_Test_Framework> f;
  std::vector<std::string> reports;
  std::vector<std::string> font_files;
  std::string saved_root;
  std::vector<TRGB> expected;  // the composed picture, rows from the top

  void SetUp() override {
    f = std::make_unique<Render_Test_Framework>(Screen_Width, Screen_Height);
    // GoogleTest runs TearDown even after a skip here, so TearDown tests f->dx again before it
    // touches anything.
    if (!f->dx) GTEST_SKIP() << "no offscreen OpenGL: " << f->failure;
    const std::string run = OVX_RUN_DIR;
    Install_Host(std::make_unique<TTest_Host>(reports));
    saved_root = Game_Root_Folder;
    Game_Root_Folder = run + "\\";
    Path_Settings = std::make_unique<TPath_Settings>();
    Machine_Options = std::make_unique<TMachine_Options>();
    ASSERT_TRUE(Load_Main_Strings_File(run + "/data/MainStrings.txt"));
    Font_Registry::Set_Default_Font_Folder(run + "/fonts");
    ASSERT_TRUE(Load_Main_Fonts_File(run + "/data/MainFonts.txt"));
    // The file names come from the loaded Main_Fonts, so that load must come first. They are kept
    // in the fixture because TearDown unregisters the same files.
    Main_Fonts->Get_Font_Files(font_files);
    for (const std::string& file : font_files)
      Font_Registry::Add_Font_Resource(run + "/fonts/" + file);
    Text_Drawing_Enabled = true;
    Create_Display_Object(*f->dx);
    Display_Object->Load_Basic_Bitmaps(false);
    Display_Object->Load_Buttons_Long_Blue_Bitmap();
    Display_Object->Load_Buttons_Long_Blue2_Bitmap();
    ASSERT_TRUE(reports.empty()) << reports.front();
    // The alpha byte is masked off, so 0xFF183048 is stored as 0x183048, the form At gives for
    // frame pixels.
    expected.assign(std::size_t(Screen_Width) * Screen_Height, Clear_Colour & 0xFFFFFF);
    f->dx->ClearViewport(Clear_Colour);
  }
  void TearDown() override {
    // After a skip saved_root is still empty, so going on would overwrite Game_Root_Folder with an
    // empty path.
    if (!f->dx) return;
    // The display object was created on f's device, so it goes first, while f still exists.
    Free_Display_Object();
    for (const std::string& file : font_files)
      Font_Registry::Remove_Font_Resource(std::string(OVX_RUN_DIR) + "/fonts/" + file);
    Free_Main_Fonts();
    Main_Strings.reset();
    Machine_Options.reset();
    Path_Settings.reset();
    Game_Root_Folder = saved_root;
    Install_Host(nullptr);
  }

  TDisplay_Object& D() const { return *Display_Object; }
  void Mouse_At(int x, int y) const {
    Display_Object->f_mouse_x = x;
    Display_Object->f_mouse_y = y;
  }
  // A sheet's colour at (x, y); keyed when it is the sheet's transparent colour.
  TRGB Sheet_Colour(const TXDirectDrawSurface& sheet, int x, int y, bool& keyed) const {
    const TDisplay_Surface& s = *f->device->Surface(sheet.DDBS()->Surface());
    const std::uint32_t bytes = s.Format.dwRGBBitCount / 8;
    // Pitch is the length of a row in bytes, not pixels. The point is not checked and must lie
    // inside the sheet.
    const std::uint8_t* p = s.Memory.data() + std::size_t(y) * s.Pitch + std::size_t(x) * bytes;
    std::uint32_t v = 0;
    // Puts the pixel together with the lowest byte first: bytes 0x34, 0x12 give 0x1234.
    for (std::uint32_t i = 0; i < bytes; ++i) v |= std::uint32_t(p[i]) << (8 * i);
    // The key is compared with the raw pixel value, both ends of its range included, before the
    // value is split into channels.
    keyed = s.Has_Key && v >= s.Key.dwColorSpaceLowValue && v <= s.Key.dwColorSpaceHighValue;
    auto channel = [v](std::uint32_t mask) {
      // Moves the masked bits down to bit 0: mask 0xFF0000 takes 0x12 out of 0x123456. Channels
      // are not widened, so the masks must be eight bits wide for a true 0x00RRGGBB. A zero mask
      // gives 0, as shifting by 32 would be undefined.
      return mask ? (v & mask) >> std::countr_zero(mask) : 0u;
    };
    return channel(s.Format.dwRBitMask) << 16 | channel(s.Format.dwGBitMask) << 8 |
           channel(s.Format.dwBBitMask);
  }
  // The sheet's rectangle as a keyed copy to (x, y) of the composed picture.
  void Put(const TXDirectDrawSurface* sheet, const RECT& source, int x, int y) {
    ASSERT_NE(sheet, nullptr);
    for (int sy = source.top; sy < source.bottom; ++sy)
      for (int sx = source.left; sx < source.right; ++sx) {
        const int tx = x + sx - source.left, ty = y + sy - source.top;
        // Clips at the screen's edges: a 196 pixel wide source put at x 1000 keeps its columns 0
        // to 23.
        if (tx < 0 || ty < 0 || tx >= Screen_Width || ty >= Screen_Height) continue;
        bool keyed = false;
        const TRGB c = Sheet_Colour(*sheet, sx, sy, keyed);
        // Keyed pixels leave what lies beneath, so overlapping pictures must be put in the order
        // in which they are drawn.
        if (!keyed) expected[std::size_t(ty) * Screen_Width + tx] = c;
      }
  }
  // A button cell in a look.
  void Put_Cell(int x, int y, bool disabled, bool pressed, bool hovered, int sheet, int cell) {
    RECT source;
    ASSERT_TRUE(D().Button_Source_Rect(disabled, pressed, hovered, sheet, cell, source));
    Put(D().Button_Sheet(sheet), source, x, y);
  }
  void Put_Sidebar_Frame(int x, int y, int row) {
    Put(D().f_srf_buttons_sidebar_frames.get(), RECT{0, 30 * row, 196, 30 * row + 30}, x, y);
  }
  TPng_Picture Present() const {
    f->dx->Flip3D();
    return f->Frame();
  }
  static TRGB At(const TPng_Picture& frame, int x, int y) {
    return frame.Pixels[std::size_t(y) * std::size_t(frame.Width) + std::size_t(x)] & 0xFFFFFF;
  }
  // The frame equals the composed picture inside the rectangle (all of it
  // by default); the first few differences are named.
  ::testing::AssertionResult Matches_Composed(const TPng_Picture& frame,
                                              RECT area = {0, 0, 0, 0}) const {
    // A right edge of 0 stands for the whole screen, whatever the other three sides say.
    if (area.right == 0) area = RECT{0, 0, Screen_Width, Screen_Height};
    int differing = 0;
    std::string first;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) {
        const TRGB want = expected[std::size_t(y) * Screen_Width + x];
        if (At(frame, x, y) == want) continue;
        // Counting goes on past five differences, so the total is complete while the message stays
        // short.
        if (differing++ < 5) {
          char text[80];
          std::snprintf(text, sizeof text, " (%d,%d) 0x%06X for 0x%06X", x, y, At(frame, x, y),
                        want);
          first += text;
        }
      }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ:" << first;
  }
};

}  // namespace DC_Controls
