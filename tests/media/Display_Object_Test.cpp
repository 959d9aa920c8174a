// The drawing helper's creation: its values at creation and after the
// defaults, the report of every missing basic sheet, the surface factories'
// names and keys, the surface dump and the view values in the value stream.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Display_Object_Fixture.h"
#include "core/Stream_Test_Support.h"
#include "media/Media_Host.h"
#include "media/XDX_Textures.h"

using namespace Display_Object_Test;

namespace {

using Display_Object_Create = Display_Object_Fixture;

// The basic sheets and label textures in their loading order.
const std::vector<std::string> Basic_Files = {
    "bmp_MiscBackgrounds.bmp",    "bmp_Mousepointers.bmp",      "bmp_StatusIcons.bmp",
    "Buttons_Close.bmp",          "Buttons_TinyTopDialog.bmp",  "Buttons_Sidebar_Frames.bmp",
    "Buttons_Sidebar_Panel.bmp",  "Buttons_Sidebar_Jewels.bmp", "Buttons_Arrows.bmp",
    "bmp_ColumnHeader_Icons.bmp", "bmp_ColumnHeader_Bars.bmp",  "Buttons_ControlPanel.bmp",
    "Buttons_Minimize.bmp",       "bmp_LabelText.bmp",          "bmp_LabelText_Square.bmp"};

// Two values are copied from the game settings at creation: Grid_Origin_X 123.5 becomes f_camera_x
// and Sector_Spacing 45 becomes f_camera_step. The stream test further down sets neither and finds
// 0 for both.
TEST_F(Display_Object_Create, TakesItsValuesAtCreationWhateverTheSettingsSayButXAndStep) {
  Game_Settings = std::make_unique<TGame_Settings>();
  Game_Settings->Grid_Origin_X = 123.5;
  Game_Settings->Sector_Spacing = 45;
  const TDisplay_Object& d = Create();
  // Dropped before the checks, so they read what the helper took for itself at creation, and no
  // settings stay behind in the global for a later test.
  Game_Settings.reset();
  EXPECT_TRUE(d.f_drawing_enabled);
  EXPECT_FALSE(d.f_scene_hidden);
  EXPECT_EQ(d.f_framework, framework.dx.get());
  EXPECT_EQ(d.f_color_key_1, 0x00FF00FFu);
  EXPECT_EQ(d.f_color_key_2, 0u);
  EXPECT_EQ(d.f_view_mode, 2);
  EXPECT_TRUE(d.f_show_mouse_pointer);
  EXPECT_FLOAT_EQ(d.f_camera_distance, 740);
  EXPECT_FLOAT_EQ(d.f_camera_x, 123.5f);
  EXPECT_FLOAT_EQ(d.f_camera_y, 300);
  EXPECT_FLOAT_EQ(d.f_camera_y_offset, 0);
  EXPECT_FLOAT_EQ(d.f_camera_step, 45);
  // The single nearest to pi, compared exactly because the stream test relies on the same bits
  // (mantissa bytes DB 0F C9).
  EXPECT_EQ(d.f_camera_angle, 3.1415927f);
  EXPECT_EQ(d.f_camera_look_offset.y, 60);
  EXPECT_EQ(d.f_camera_up_given.y, 1);
  EXPECT_EQ(d.f_camera_matrix._11, 1);
  EXPECT_EQ(d.f_camera_matrix._44, 1);
  EXPECT_EQ(d.f_camera_matrix._12, 0);
  EXPECT_EQ(d.f_line_vertices.size(), 2001u);
  EXPECT_EQ(d.f_rs_alpha_func, 1);
  EXPECT_EQ(d.f_rs_src_blend, 1);
  EXPECT_EQ(d.f_rs_dest_blend, 1);
  EXPECT_TRUE(d.f_show_bitmap_effects);
  EXPECT_TRUE(d.f_glow_colour_as_is);
  EXPECT_FALSE(d.f_show_model_axes);
  EXPECT_EQ(d.f_mouse_pointer_kind, 1);
  EXPECT_EQ(d.f_hover_sector_x, -9999);
  EXPECT_EQ(d.f_hover_sector_y, -9999);
  // Read in threes, these are two triangles over four corners, (0, 1, 3) and (1, 2, 3), followed
  // by the same two with their corners in reverse order, (3, 1, 0) and (3, 2, 1). Each triangle
  // thus exists in both windings, and changing one half without the other breaks the pairing.
  EXPECT_EQ(d.f_marker_indices,
            (std::array<std::uint16_t, 12>{0, 1, 3, 1, 2, 3, 3, 1, 0, 3, 2, 1}));
  EXPECT_EQ(d.f_srf_buttons_long_blue.Count, 0);
  EXPECT_EQ(d.f_srf_systems.Count, 0);
  EXPECT_EQ(d.f_arr_empire_borrowed_shipset_[24], 0);
}

// Every missing sheet is reported once with its path and stays none; the
// helpers that need it draw nothing; the sheets present are loaded.
TEST_F(Display_Object_Create, ReportsEachMissingSheetOnceAndDrawsNothingWithoutIt) {
  Write_Sheet("Buttons_Close.bmp", 192, 120);
  // A file that exists but cannot be loaded has to be treated like an absent one, so this name
  // stays in the list of expected reports.
  framework.Write("pictures/ui/Buttons_Arrows.bmp", {'B', 'M'});  // too short for a picture
  TDisplay_Object& d = Create();
  // Only the close sheet is taken out of the 15 names, which leaves 14 expected reports.
  std::vector<std::string> missing;
  for (const std::string& file : Basic_Files)
    if (file != "Buttons_Close.bmp") missing.push_back(file);
  // This must stop the test on a mismatch, since the loop below indexes reports by the positions
  // in missing.
  ASSERT_EQ(reports.size(), missing.size());
  // Reports are matched by position, so this also fixes that the sheets are tried in the order of
  // Basic_Files.
  for (std::size_t i = 0; i < missing.size(); ++i)
    EXPECT_NE(reports[i].find(framework.folder + "\\pictures\\ui\\" + missing[i]),
              std::string::npos)
        << reports[i];
  ASSERT_TRUE(d.f_srf_buttons_close && d.f_srf_buttons_close->DDBS());
  EXPECT_FALSE(d.f_srf_misc_backgrounds);
  EXPECT_FALSE(d.f_srf_buttons_arrows);
  EXPECT_FALSE(d.f_tex_label_text);
  EXPECT_EQ(d.f_bas_label_text, nullptr);
  // Clearing comes after creation and right before the draws, so that Untouched judges these six
  // calls alone.
  Clear_Target();
  d.Draw_Resource_Icon(10, 10, 1);
  d.Draw_Status_Icon(10, 10, false, 1);
  d.Draw_Mouse_Pointer(10, 10, 1, 768, 1024);
  d.Draw_Button_Image(10, 10, false, false, false, 5, 0);
  d.Draw_Header_End(10, 10);
  d.Draw_Sidebar_Frame(10, 10, 0);
  EXPECT_TRUE(Untouched());
}

TEST_F(Display_Object_Create, LoadsEverySheetPresentAndTheLabelTextures) {
  for (const std::string& file : Basic_Files) Write_Sheet(file, 64, 64);
  // These two replace the 64 x 64 files the loop has just written. The sizes differ from each
  // other and from the rest, so a label texture that took the other one's picture, or a fixed
  // size, would fail the checks at the end.
  Write_Sheet("bmp_LabelText.bmp", 96, 32);
  Write_Sheet("bmp_LabelText_Square.bmp", 48, 48);
  const TDisplay_Object& d = Create();
  EXPECT_TRUE(reports.empty());
  ASSERT_TRUE(d.f_srf_misc_backgrounds);
  // The suffix is the running surface number, so the names also fix the loading order: the first
  // entry of Basic_Files ends in 1 and Buttons_Minimize.bmp, the thirteenth, ends in 13.
  EXPECT_EQ(d.f_srf_misc_backgrounds->Name(), "TDisplay_Object_f_srf_misc_backgrounds_1");
  EXPECT_EQ(d.f_srf_misc_backgrounds->ColorKey(), 0x00FF00FFu);
  EXPECT_EQ(d.f_srf_buttons_minimize->Name(), "TDisplay_Object_f_srf_buttons_minimize_13");
  ASSERT_TRUE(d.f_tex_label_text && d.f_tex_label_text_square);
  EXPECT_NE(d.f_bas_label_text, nullptr);
  EXPECT_NE(d.f_dds_label_text_square, 0);
  // Each label texture has its picture's size.
  EXPECT_EQ(d.f_bas_label_text->Width(), 96u);
  EXPECT_EQ(d.f_bas_label_text->Height(), 32u);
  ASSERT_NE(d.f_bas_label_text_square, nullptr);
  EXPECT_EQ(d.f_bas_label_text_square->Width(), 48u);
  EXPECT_EQ(d.f_bas_label_text_square->Height(), 48u);
}

TEST_F(Display_Object_Create, ControlPanelSheetFollowsTheButtonVariantGroundCombatLast) {
  TDisplay_Object& d = Create();
  EXPECT_EQ(d.Control_Panel_File_Name(), "Buttons_ControlPanel.bmp");
  d.f_combat_buttons_loaded = true;
  EXPECT_EQ(d.Control_Panel_File_Name(), "Buttons_Combat_ControlPanel.bmp");
  // The combat flag is still set here. With both flags on, the ground combat name has to win, so
  // the order in which the flags are examined matters.
  d.f_ground_combat_buttons_loaded = true;
  EXPECT_EQ(d.Control_Panel_File_Name(), "Buttons_GroundCombat_ControlPanel.bmp");
  Write_Sheet("Buttons_GroundCombat_ControlPanel.bmp", 32, 32);
  reports.clear();
  // There was no control panel file when Create ran, so the surface checked next can only come
  // from this second load, which chooses the file by the flags as they stand now.
  d.Load_Basic_Bitmaps(false);
  ASSERT_TRUE(d.f_srf_buttons_control_panel);
  EXPECT_NE(d.f_srf_buttons_control_panel->Image.find("Buttons_GroundCombat_ControlPanel.bmp"),
            std::string::npos);
}

TEST_F(Display_Object_Create, FreeingKeepsTheLongBlueCountsOnlyWhenAsked) {
  TDisplay_Object& d = Create();
  // The counts and texture slots are planted by hand with nothing loaded behind them, so freeing
  // has to cope with counts that have no surfaces.
  d.f_srf_buttons_long_blue.Count = 3;
  d.f_srf_buttons_long_blue2.Count = 2;
  d.f_srf_planets.Count = 4;
  d.f_arr_empire_flag_texture_[5] = 9;
  d.f_arr_alliance_fleet_flag_texture_[10] = 8;
  // True spares the two long blue counts only; the empire and alliance flag slots go back to 0 all
  // the same.
  d.Free_All_Bitmaps(true);
  EXPECT_EQ(d.f_srf_buttons_long_blue.Count, 3);
  EXPECT_EQ(d.f_srf_buttons_long_blue2.Count, 2);
  EXPECT_EQ(d.f_arr_empire_flag_texture_[5], 0);
  EXPECT_EQ(d.f_arr_alliance_fleet_flag_texture_[10], 0);
  // This second call works on bitmaps that are already freed, so freeing has to be repeatable.
  // With false the long blue counts go to 0 as well.
  d.Free_All_Bitmaps(false);
  EXPECT_EQ(d.f_srf_buttons_long_blue.Count, 0);
  EXPECT_EQ(d.f_srf_buttons_long_blue2.Count, 0);
  EXPECT_EQ(d.f_srf_planets.Count, 4);  // the picture-set counts are never changed here
}

TEST_F(Display_Object_Create, TwoSurfacesOfOneFileGetTwoNamesAndTwoEntries) {
  TDisplay_Object& d = Create();
  Write_Sheet("One.bmp", 8, 8);
  const std::string path = framework.folder + "\\pictures\\ui\\One.bmp";
  // Read from the helper instead of being assumed, so the expected names do not depend on how many
  // surfaces Create has already numbered.
  const int count = d.f_surface_count;
  std::unique_ptr<TXDirectDrawSurface> a, b, c;
  // The last argument chooses the colour key: 1 gives f_color_key_1 (0x00FF00FF), 2 gives
  // f_color_key_2 (0), and 3 leaves the key a newly made surface has, which is why c is compared
  // with a fresh one below.
  ASSERT_TRUE(d.Create_Surface(path, a, "Sheet", 1));
  ASSERT_TRUE(d.Create_Surface(path, b, "Sheet", 2));
  ASSERT_TRUE(d.Create_Surface(path, c, "Sheet", 3));
  EXPECT_EQ(a->Name(), "Sheet_" + std::to_string(count + 1));
  EXPECT_EQ(b->Name(), "Sheet_" + std::to_string(count + 2));
  EXPECT_NE(a->Surface_Index(), b->Surface_Index());
  EXPECT_EQ(a->ColorKey(), 0x00FF00FFu);
  EXPECT_EQ(b->ColorKey(), 0u);
  EXPECT_EQ(c->ColorKey(), TXDirectDrawSurface(framework.form, "fresh").ColorKey());
  std::unique_ptr<TXDirectDrawSurface> none;
  // Create has already reported the absent basic sheets. Without this the count of exactly one
  // report would fail.
  reports.clear();
  EXPECT_FALSE(d.Create_Surface(path + "x", none, "Sheet", 1));
  EXPECT_FALSE(none);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find(path + "x"), std::string::npos);
  std::unique_ptr<TXDirectDrawSurface> exact;
  // No file is involved here: the caller gives the size, and the name is used as it stands,
  // without a running number.
  ASSERT_TRUE(d.Create_Surface_Exact(exact, "Painted", 40, 30));
  EXPECT_EQ(exact->Name(), "Painted");
  EXPECT_EQ(exact->DDBS()->Width(), 40u);
  EXPECT_EQ(exact->DDBS()->Height(), 30u);
}

// A file of a picture's size that holds no picture fails to load: reported
// once, no surface, and the framework draws on.
TEST_F(Display_Object_Create, AnUnreadablePictureIsReportedOnceAndTheFrameworkRunsOn) {
  TDisplay_Object& d = Create();
  // At 200 bytes the file is longer than a bitmap's headers, but it begins with 0x5A ('Z') where a
  // bitmap has 'BM'. This reaches a different failure from the two-byte file used earlier.
  framework.Write("pictures/ui/Bad.bmp", std::vector<std::uint8_t>(200, 0x5A));
  const std::string path = framework.folder + "\\pictures\\ui\\Bad.bmp";
  std::unique_ptr<TXDirectDrawSurface> bad;
  reports.clear();
  EXPECT_FALSE(d.Create_Surface(path, bad, "Bad", 1));
  EXPECT_FALSE(bad);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find(path), std::string::npos);
  // The failed load must not take the drawing target down with it, and the good picture below
  // shows that later loads still work.
  EXPECT_TRUE(Target().Active());
  Write_Sheet("Good.bmp", 4, 4);
  std::unique_ptr<TXDirectDrawSurface> good;
  EXPECT_TRUE(d.Create_Surface(framework.folder + "\\pictures\\ui\\Good.bmp", good, "Good", 1));
}

TEST_F(Display_Object_Create, DumpsASurfaceWithItsExactLabels) {
  TDisplay_Object& d = Create();
  Write_Sheet("Dump.bmp", 12, 10);
  const std::string path = framework.folder + "\\pictures\\ui\\Dump.bmp";
  std::unique_ptr<TXDirectDrawSurface> s;
  ASSERT_TRUE(d.Create_Surface(path, s, "Dumped", 1));
  std::vector<std::string> want = {
      "-----------------------------------",
      "Name:                    Dumped_" + std::to_string(d.f_surface_count),
      "Active:                  TRUE",
      "Width:                   12",
      "Height:                  10",
      "Bits:                    32",
      "Image:                   " + path,
      "UseFile:                 TRUE",
      "SurfaceDimension:        FromFile",
      "MustUseSystemMemory:     FALSE",
      "MustUseVideoMemory:      FALSE",
      "ColorKey:                clFuchsia",
      "AutoStart:               FALSE",
      "IgnoreDuplicateTextures: TRUE",
      "DDBS ------",
      "DimensionAsText:         12 x 10 x 32",
      "MaskAsText:              R:00ff0000 G:0000ff00 B:000000ff A:00000000 ",
      "Width:                   12",
      "Height:                  10",
      "Bits:                    32",
      "Active:                  TRUE",
      "HasAlpha:                FALSE",
      "RedMask:                 16711680",
      "GreenMask:               65280",
      "BlueMask:                255",
      "SurfaceDesc ------",
      "dwSize:                  124"};
  const std::vector<std::string> lines = TDisplay_Object::Surface_Description(s.get());
  // Besides the wanted lines there must be the closing height and width and at least one line
  // between them and dwSize, whose text is left open. The check also keeps the iterator range
  // below inside the vector.
  ASSERT_GE(lines.size(), want.size() + 3);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + long(want.size())), want);
  EXPECT_EQ(lines.back(), "dwWidth:                 12");
  EXPECT_EQ(lines[lines.size() - 2], "dwHeight:                10");

  // The default key is printed by its colour name, clFuchsia. This one is expected as a dollar
  // sign and eight hex digits.
  s->SetColorKey(0x00123456);
  // Stopping takes the DDBS away, so the dump keeps its first 14 lines, up to
  // IgnoreDuplicateTextures, and ends with the nil line: 15 in all.
  s->Stop();
  const std::vector<std::string> stopped = TDisplay_Object::Surface_Description(s.get());
  EXPECT_EQ(stopped[2], "Active:                  FALSE");
  EXPECT_EQ(stopped[11], "ColorKey:                $00123456");
  EXPECT_EQ(stopped.back(), "DDBS = nil");
  EXPECT_EQ(stopped.size(), 15u);
}

// The steps of the helper and the dump of each loaded sheet go to the debug
// log only while debug switch 5 is on.
TEST_F(Display_Object_Create, LogsItsStepsAndDumpsOnlyUnderSwitch5) {
  Write_Sheet("bmp_MiscBackgrounds.bmp", 8, 8);
  const std::string log = framework.folder + "/Backup/OVXGame_Log.txt";
  // A log file that does not exist reads as an empty string, so the first check passes whether the
  // file is absent or empty.
  auto log_text = [&] {
    std::ifstream in(log, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  Create();
  Free_Display_Object();
  EXPECT_EQ(log_text(), "");
  Debug_Flags[5] = true;
  Create();
  Free_Display_Object();
  // The switch is global, so it is turned off before the checks; an ASSERT that ends the test
  // early would otherwise leave it on for later tests.
  Debug_Flags[5] = false;
  const std::string text = log_text();
  std::size_t at = 0;
  for (const char* line :
       {"TDisplay_Object.Create - Start", "TDisplay_Object.Set_Default_Values - End",
        "TDisplay_Object.Load_Basic_Bitmaps - Start", "Filename: ",
        "surf_name: TDisplay_Object_f_srf_misc_backgrounds", "TDisplay_Object.Create_Surface - End",
        "Name:                    TDisplay_Object_f_srf_misc_backgrounds_1", "DDBS ------",
        "TDisplay_Object.Load_Basic_Bitmaps - End", "TDisplay_Object.Create - End",
        "TDisplay_Object.Destroy - Start", "TDisplay_Object.Destroy - End"}) {
    // Each search starts where the previous line was found, so the lines must appear in this
    // order, though others may stand between them. The sheet's dump, for example, has to follow
    // the end of Create_Surface and precede the end of Load_Basic_Bitmaps.
    const std::size_t found = text.find(line, at);
    ASSERT_NE(found, std::string::npos) << line;
    at = found;
  }
}

TEST_F(Display_Object_Create, ViewValuesRoundTripByteForByte) {
  Stream_Test::Reset_Scrambling();
  TDisplay_Object& d = Create();
  const Stream_Test::TBytes defaults =
      Stream_Test::Written([&](TWriter& w) { d.Save_View_Values(w); });
  // Six singles, the vector and the word: each single as the stream's
  // extended real (tag 5, eight mantissa bytes, two of sign and exponent).
  auto real = [](std::uint8_t m6, std::uint8_t m7, std::uint8_t m8, std::uint16_t exponent) {
    return Stream_Test::TBytes{
        5, 0, 0, 0, 0, 0, m6, m7, m8, std::uint8_t(exponent), std::uint8_t(exponent >> 8)};
  };
  const Stream_Test::TBytes zero = real(0, 0, 0, 0);
  Stream_Test::TBytes want;
  // Nine reals of 11 bytes and the two-byte word make 101 bytes. The word's first 2 is its tag and
  // the second is the view mode.
  for (const Stream_Test::TBytes& part :
       {real(0, 0, 0xB9, 0x4008), zero, real(0, 0, 0x96, 0x4007), zero, zero,
        real(0xDB, 0x0F, 0xC9, 0x4000), zero, real(0, 0, 0xF0, 0x4004), zero,
        Stream_Test::TBytes{2, 2}})
    want.insert(want.end(), part.begin(), part.end());
  EXPECT_EQ(defaults, want);  // 740, 0, 300, 0, 0, pi; (0, 60, 0); mode 2

  d.f_camera_distance = 812.25f;
  d.f_camera_x = -17.5f;
  // 0.1 and 33.3 have no exact binary form, but a single widened to the extended real and narrowed
  // again is the same single, so the exact comparisons below hold.
  d.f_camera_y = 0.1f;
  d.f_camera_y_offset = 3;
  d.f_camera_step = 33.3f;
  d.f_camera_angle = 1.25f;
  d.f_camera_look_offset = {1.5f, -90, 2};
  // The largest word does not fit the one-byte form that mode 2 is written in, and it must not
  // come back as -1.
  d.f_view_mode = 65535;
  const Stream_Test::TBytes saved =
      Stream_Test::Written([&](TWriter& w) { d.Save_View_Values(w); });
  // Overwrites the values just set, so the checks below can only pass with what the stream brings
  // back.
  d.Set_Default_Values();
  TMemoryStream stream;
  Stream_Test::Fill(stream, saved);
  {
    // With a 16-byte buffer and 11-byte reals, the second value already runs across a refill, so
    // reading over a buffer's end is exercised too.
    TReader reader(stream, 16);
    EXPECT_TRUE(d.Load_View_Values(reader));
    EXPECT_EQ(reader.Bytes_Left(), 0u);
  }
  EXPECT_EQ(d.f_camera_distance, 812.25f);
  EXPECT_EQ(d.f_camera_x, -17.5f);
  EXPECT_EQ(d.f_camera_y, 0.1f);
  EXPECT_EQ(d.f_camera_step, 33.3f);
  EXPECT_EQ(d.f_camera_angle, 1.25f);
  EXPECT_EQ(d.f_camera_look_offset.z, 2);
  EXPECT_EQ(d.f_view_mode, 65535);
  // Saving again also covers the fields not compared one by one: the y offset and the x and y of
  // the look offset.
  EXPECT_EQ(Stream_Test::Written([&](TWriter& w) { d.Save_View_Values(w); }), saved);
}

// A game saved where no display ran holds an empty view: loading it keeps
// the display's starting view, while a view a display saved is taken.
TEST_F(Display_Object_Create, AnEmptySavedViewKeepsTheStartingView) {
  TDisplay_Object& d = Create();
  TMedia_Host host(*framework.dx, framework.form);
  TView_Values moved;
  moved.Values = {812.25f, -17.5f, 0.1f, 3, 33.3f, 1.25f};
  moved.Word = 1;
  host.Set_View_Values(moved);
  EXPECT_EQ(d.f_camera_distance, 812.25f);
  EXPECT_EQ(d.f_view_mode, 1);
  // The view moved above is not kept: an empty set of values puts the display back to its starting
  // 740, 300 and mode 2, and its zeros are not taken as a camera position.
  host.Set_View_Values(TView_Values{});
  EXPECT_EQ(d.f_camera_distance, 740);
  EXPECT_EQ(d.f_camera_y, 300);
  EXPECT_EQ(d.f_view_mode, 2);
}

// System modes are given as first and last, the combat families as first and count: space combat
// is 10 to 12, ground combat 10 to 11, other combat 20 to 21. Space and ground combat share
// numbers, so a mode alone does not tell which of the two is meant.
TEST_F(Display_Object_Create, ViewModeQueriesGiveTheFamilies) {
  TDisplay_Object& d = Create();
  EXPECT_EQ(d.First_System_View_Mode(), 1);
  EXPECT_EQ(d.Last_System_View_Mode(), 2);
  EXPECT_EQ(d.First_Space_Combat_View_Mode(), 10);
  EXPECT_EQ(d.Space_Combat_View_Mode_Count(), 3);
  EXPECT_EQ(d.First_Ground_Combat_View_Mode(), 10);
  EXPECT_EQ(d.Ground_Combat_View_Mode_Count(), 2);
  EXPECT_EQ(d.First_Other_Combat_View_Mode(), 20);
  EXPECT_EQ(d.Other_Combat_View_Mode_Count(), 2);
  // The last mode of the other combat family, 20 + 2 - 1.
  d.Set_View_Mode(21);
  EXPECT_EQ(d.f_view_mode, 21);
  EXPECT_EQ(d.Screen_Width(), 1024);
  EXPECT_EQ(d.Screen_Height(), 768);
}

}  // namespace
