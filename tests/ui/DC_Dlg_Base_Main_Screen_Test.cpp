// The full-screen window frame drawn on the real backend offscreen at
// 1024 x 768 and 1024 x 1050: the background, the list extension 720 pixels
// below the top on the tall screen, the title in the title bar, the 20 panel
// slots at (805, 20 + 35 (i - 1)) and the two bottom buttons where the
// layout puts them, each compared with the sheets they come from; and the
// mouse pointer hidden while a progress dialog shows, also when one marked
// for closing is begun again.
#include <gtest/gtest.h>

#include <bit>

#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_MainFonts.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "platform/Font_Registry.h"
#include "rules/Datafile_Main_Strings.h"
#include "support/Render_Test.h"
#include "support/Test_Host.h"
#include "ui/toolkit/DC_Dlg_Base_Main.h"

namespace {

using TWindow_RGB = std::uint32_t;
constexpr D3DCOLOR Window_Clear = 0xFF102030u;

struct Window_Screen {
  std::unique_ptr<Render_Test_Framework> f;
  std::vector<std::string> reports, font_files;
  std::string saved_root;

  bool Start(int height) {
    f = std::make_unique<Render_Test_Framework>(1024, height);
    if (!f->dx) return false;
    const std::string run = OVX_RUN_DIR;
    Install_Host(std::make_unique<TTest_Host>(reports));
    saved_root = Game_Root_Folder;
    Game_Root_Folder = run + "\\";
    Path_Settings = std::make_unique<TPath_Settings>();
    Machine_Options = std::make_unique<TMachine_Options>();
    EXPECT_TRUE(Load_Main_Strings_File(run + "/data/MainStrings.txt"));
    Font_Registry::Set_Default_Font_Folder(run + "/fonts");
    EXPECT_TRUE(Load_Main_Fonts_File(run + "/data/MainFonts.txt"));
    Main_Fonts->Get_Font_Files(font_files);
    for (const std::string& file : font_files)
      Font_Registry::Add_Font_Resource(run + "/fonts/" + file);
    Text_Drawing_Enabled = true;
    Create_Display_Object(*f->dx);
    Display_Object->Load_Basic_Bitmaps(false);
    f->dx->ClearViewport(Window_Clear);
    return true;
  }
  ~Window_Screen() {
    if (!f || !f->dx) return;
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
  // A picture's colour at (x, y); keyed when it is the transparent colour.
  TWindow_RGB Picture_At(const TXDirectDrawSurface& sheet, int x, int y, bool& keyed) const {
    const TDisplay_Surface& s = *f->device->Surface(sheet.DDBS()->Surface());
    const std::uint32_t bytes = s.Format.dwRGBBitCount / 8;
    const std::uint8_t* p = s.Memory.data() + std::size_t(y) * s.Pitch + std::size_t(x) * bytes;
    std::uint32_t v = 0;
    for (std::uint32_t i = 0; i < bytes; ++i) v |= std::uint32_t(p[i]) << (8 * i);
    keyed = s.Has_Key && v >= s.Key.dwColorSpaceLowValue && v <= s.Key.dwColorSpaceHighValue;
    auto channel = [v](std::uint32_t mask) {
      return mask ? (v & mask) >> std::countr_zero(mask) : 0u;
    };
    return channel(s.Format.dwRBitMask) << 16 | channel(s.Format.dwGBitMask) << 8 |
           channel(s.Format.dwBBitMask);
  }
  static TWindow_RGB At(const TPng_Picture& frame, int x, int y) {
    return frame.Pixels[std::size_t(y) * std::size_t(frame.Width) + std::size_t(x)] & 0xFFFFFF;
  }
  // Pixels of the frame in a rectangle that differ from the picture's
  // (keyed picture pixels show the colour below, which is not checked).
  int Differing(const TPng_Picture& frame, const TXDirectDrawSurface& picture, const RECT& source,
                int x, int y) const {
    int differing = 0;
    for (int sy = source.top; sy < source.bottom; ++sy)
      for (int sx = source.left; sx < source.right; ++sx) {
        bool keyed = false;
        const TWindow_RGB want = Picture_At(picture, sx, sy, keyed);
        if (!keyed && At(frame, x + sx - source.left, y + sy - source.top) != want) ++differing;
      }
    return differing;
  }
};

struct Frame_Window : TDC_Dlg_Base_Main {
  Frame_Window(TXDirectX* dx) : TDC_Dlg_Base_Main(dx, nullptr, true) {}
};

TEST(DC_Dlg_Base_Main_Screen, FrameTitleExtensionAndButtonsStandWhereTheyBelong) {
  for (int height : {768, 1050}) {
    SCOPED_TRACE(height);
    Window_Screen screen;
    if (!screen.Start(height)) GTEST_SKIP() << "no offscreen OpenGL: " << screen.f->failure;
    Frame_Window window(screen.f->dx.get());
    ASSERT_TRUE(window.Load_Background(
        Path_Settings->Get_Game_File("pictures\\ui\\", "Dlg_Window_Plain.bmp"), "TDC_Dlg_Probe"));
    window.Apply_Screen_Height();
    EXPECT_EQ(window.Get_Height(), height == 1050 ? 1024 : 768);
    EXPECT_EQ(window.f_extra_list_height, height == 1050 ? 256 : 0);
    EXPECT_EQ(window.f_list_extension != nullptr, height == 1050);
    window.Set_Title(Main_Strings_Text(Sec::DC_Dlg_List_Filter_Select, 4));
    window.Setup_OK_Cancel_Buttons(Main_Strings_Text(Sec::DC_Dlg_Option_List, 2), height == 1050, 1,
                                   Main_Strings_Text(Sec::DC_Dlg_Option_List, 1), true, 2);
    window.Set_Name_At_Position("Probe Window", 0, 0, false);
    window.Set_Visible(true);
    window.Drawpage();
    screen.f->dx->Flip3D();
    const TPng_Picture frame = screen.f->Frame();
    ASSERT_EQ(frame.Height, height);
    const std::int32_t bottom = height == 1050 ? 1024 : 768;
    // The background where no control stands, and the extension below the
    // bottom buttons.
    EXPECT_EQ(screen.Differing(frame, *window.f_background, RECT{20, 40, 780, 700}, 20, 40), 0);
    if (window.f_list_extension) {
      EXPECT_EQ(screen.Differing(frame, *window.f_list_extension, RECT{0, 40, 1024, bottom - 720},
                                 0, 760),
                0);
    }
    // The title: text in the bar around x = 155, nothing of it outside.
    int title_pixels = 0;
    for (int y = 2; y < 24; ++y)
      for (int x = 75; x < 236; ++x) {
        bool keyed = false;
        if (Window_Screen::At(frame, x, y) != screen.Picture_At(*window.f_background, x, y, keyed))
          ++title_pixels;
      }
    EXPECT_GT(title_pixels, 30);
    // The panel slots and the bottom buttons, each against its sheet.
    TXDirectDrawSurface* slots = Display_Object->f_srf_buttons_sidebar_frames.get();
    ASSERT_NE(slots, nullptr);
    for (int i = 1; i <= 20; ++i)
      EXPECT_EQ(screen.Differing(frame, *slots, RECT{0, 0, 196, 30}, 805, 20 + 35 * (i - 1)), 0)
          << "panel button " << i;
    RECT source;
    ASSERT_TRUE(Display_Object->Button_Source_Rect(false, false, false, 1, 0, source));
    const RECT corner{source.left, source.top, source.left + 6, source.bottom};
    const TXDirectDrawSurface& sheet = *Display_Object->Button_Sheet(1);
    EXPECT_EQ(screen.Differing(frame, sheet, corner, height == 1050 ? 918 : 867, 729), 0);
    if (height == 1050) {
      EXPECT_EQ(screen.Differing(frame, sheet, corner, 816, 729), 0);
    }
  }
}

TEST(DC_Dlg_Base_Main_Screen, ThePointerStaysHiddenWhileAProgressIsTakenBackIntoUse) {
  Window_Screen screen;
  if (!screen.Start(768)) GTEST_SKIP() << "no offscreen OpenGL: " << screen.f->failure;
  Frame_Window window(screen.f->dx.get());
  window.Set_Name_At_Position("Probe Window", 0, 0, false);
  window.Begin_Progress(false, false);
  EXPECT_FALSE(Display_Object->f_show_mouse_pointer);
  window.End_Progress();
  EXPECT_TRUE(Display_Object->f_show_mouse_pointer);
  window.Begin_Progress(false, false);
  EXPECT_FALSE(Display_Object->f_show_mouse_pointer);
  window.m_Kill_Any_Dead_Controls();
  EXPECT_NE(window.f_progress, nullptr);
  window.End_Progress();
  window.m_Kill_Any_Dead_Controls();
  EXPECT_EQ(window.f_progress, nullptr);
  EXPECT_TRUE(Display_Object->f_show_mouse_pointer);
}

}  // namespace
