// The real backend offscreen: every shipped main font draws a word-wrapped
// and a centred text on the render target, and the frame matches its
// reference picture.
#include <gtest/gtest.h>

#include "gamedata/Datafile_MainFonts.h"
#include "media/Display_Fonts.h"
#include "platform/Font_Registry.h"
#include "rules/Datafile_Main_Strings.h"
#include "support/Render_Test.h"

namespace {

constexpr int Fonts_Frame_Width = 1024, Fonts_Frame_Height = 768;
constexpr int Fonts_Columns = 3, Fonts_Cell_Width = 340, Fonts_Cell_Height = 54;
constexpr const char* Fonts_Sample = "Ships of the line hold the gate";

TEST(Render_Fonts, Every_Main_Font_Wraps_And_Centres_As_Its_Reference_Shows) {
  Render_Test_Framework f(Fonts_Frame_Width, Fonts_Frame_Height);
  if (!f.dx) GTEST_SKIP() << "no offscreen OpenGL: " << f.failure;
  const std::string run = OVX_RUN_DIR;
  Font_Registry::Set_Default_Font_Folder(run + "/fonts");
  ASSERT_TRUE(Load_Main_Strings_File(run + "/data/MainStrings.txt"));
  ASSERT_TRUE(Load_Main_Fonts_File(run + "/data/MainFonts.txt"));
  std::vector<std::string> files;
  Main_Fonts->Get_Font_Files(files);
  for (const std::string& file : files) Font_Registry::Add_Font_Resource(run + "/fonts/" + file);
  ASSERT_GE(Main_Fonts->Get_Count(), 38);
  f.dx->ClearViewport(0xFF102030u);
  TXDirectDrawBasicSurface& target = f.dx->RenderTarget();
  for (int n = 1; n <= Main_Fonts->Get_Count(); ++n) {
    const int x = ((n - 1) % Fonts_Columns) * Fonts_Cell_Width + 4;
    const int y = ((n - 1) / Fonts_Columns) * Fonts_Cell_Height + 2;
    const std::string text = std::to_string(n) + " " + Fonts_Sample;
    Fonts_Set_Main_Font(&target, n);
    Fonts_Draw_Wrapped_Text(&target, x, y, 150, Fonts_Cell_Height - 24, text, 0, false);
    Fonts_Draw_Centered_Wrapped_Text(&target, x + 165, y, 160, Fonts_Cell_Height - 24, text, 0,
                                     false);
  }
  target.ReleaseHandle();
  f.dx->Flip3D();
  for (const std::string& file : files) Font_Registry::Remove_Font_Resource(run + "/fonts/" + file);
  Free_Main_Fonts();
  Main_Strings.reset();
  EXPECT_TRUE(Matches_Reference(f.Frame(), "media", "Main_Fonts", 8, 40));
}

}  // namespace
