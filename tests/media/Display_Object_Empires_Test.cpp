// The drawing helper's empire, race and alliance pictures: ship-set sheets
// shared by empires that name one file in any letter case, framed main
// bitmaps in their three sizes, the clipped band, main colours, textures by
// texture depth, simulated empires, numbers past the slots, missing files
// and foreign alliances.
#include <gtest/gtest.h>

#include "Display_Sets_World.h"
#include "media/XDX_DrawSurface.h"

namespace {

// Fill colour of the render target before a drawing. Tests compare against it both outside a
// picture and where a call must draw nothing, so one Differing call can catch missing pixels and
// stray ones.
constexpr std::uint32_t Empires_Test_Background = 0x203040;
constexpr std::uint32_t Empires_Test_Magenta = 0xFF00FF;
// The three bytes differ, so swapped red and blue would show: as a Windows colour this value reads
// 0x563412, and the alliance colour 0x654321 reads 0x214365.
constexpr std::uint32_t Empires_Test_Main_Colour = 0x123456;  // 0x00RRGGBB
constexpr std::uint32_t Alliance_Test_Main_Colour = 0x654321;

// The flag picture: every pixel its own colour, the main colours at their
// pixels.
std::uint32_t Empires_Test_Flag(int x, int y) {
  // The empire colour is expected from pixel (127, 39) and the alliance colour from (136, 40) of
  // the same sheet. Both pixels lie outside the picture rectangles the tests copy: size 2 ends
  // above row 35, and size 3 ends at column 123.
  if (x == 127 && y == 39) return Empires_Test_Main_Colour;
  if (x == 136 && y == 40) return Alliance_Test_Main_Colour;
  return Display_Sets_Colour(x, y);
}

// The misc backgrounds sheet around the frame pieces: a lattice of coloured
// pixels over magenta, so a frame covers part of what lies under it.
std::uint32_t Empires_Test_Misc(int x, int y) {
  // One pixel in five along a row is coloured, the rest are the transparent key. At row 59, x =
  // 137 gives 137 + 118 = 255 and is coloured, while x = 138 is magenta. The shift of 40 columns
  // gives the frame other arguments than the flag uses at the same coordinates.
  return (x + 2 * y) % 5 == 0 ? Display_Sets_Colour(x + 40, y) : Empires_Test_Magenta;
}

// Shared set-up of the picture tests. The add and write helpers fill the global lists and put
// matching files on disk; a test then calls a loader on the helper, draws onto the cleared target
// and compares pixels with the same colour functions that made the files. Files and list entries
// must therefore exist before the loader runs, except where a test wants a missing file.
struct Empire_Pictures_Test : ::testing::Test {
  Display_Sets_World w;
  // Not owned here: it points at the helper that the world hands out, and is null until SetUp has
  // run.
  TDisplay_Object* d = nullptr;

  void SetUp() override {
    // The sheet has to reach at least column 175 and row 127, the far edges of the frame pieces
    // listed in Frame_Pieces.
    w.Write_Bmp(w.Game_File("pictures\\ui\\", "bmp_MiscBackgrounds.bmp"), 180, 130,
                Empires_Test_Misc);
    d = &w.Helper();
    Create_Texture_Cache(*w.f.dx);
    // New global lists for each test, so numbers given out by an earlier test cannot turn up in
    // this one.
    Empire_List = std::make_unique<TEmpire_List>();
    Race_List = std::make_unique<TRace_List>();
    Alliance_List = std::make_unique<TAlliance_List>();
  }
  std::string Flag_Path(const std::string& name) const {
    return Path_Settings->Get_Flag_Picture(name);
  }
  std::string Empires_Path(const std::string& name) const {
    return Path_Settings->Get_Empire_Folder_File(name);
  }
  void Write_Flag(const std::string& name) const {
    // 250 x 70 holds every rectangle the tests read. The furthest is the size 2 insignia, which
    // starts at column 210 and is 34 wide, so it ends at 244; the lowest pictures end at row 69.
    w.Write_Bmp(Flag_Path(name), 250, 70, Empires_Test_Flag);
  }
  // An empire whose pictures are all written unless told otherwise: its
  // flag "<prefix>_flag_set.bmp" with three flag textures, a ship-set
  // texture, a unit texture and the ship-set sheet of that name.
  TEmpire& Add_Empire(int id, const std::string& prefix, const std::string& ship_set,
                      bool write = true) {
    TEmpire& e = *Empire_List->Create_Empire(id);
    TDatafile_Empire_Main& data = e.Get_Empire_Data();
    // Matches Write_Flag, which writes to the flag folder. The ship-set and unit files are named
    // relative to the empire folder instead, hence their "prefix\\" part.
    data.Flag_In_Flag_Folder = true;
    data.Flag_File = prefix + "_flag_set.bmp";
    data.Flag_Texture = prefix + "_flag_texture.bmp";
    data.Ship_Flag_Texture = prefix + "_flag_texture_ship.bmp";
    data.Fleet_Flag_Texture = prefix + "_flag_texture_fleet.bmp";
    data.Ship_Set_Texture = prefix + "\\" + prefix + "_shipset_texture.bmp";
    data.Unit_Texture = prefix + "\\" + prefix + "_unit_texture.bmp";
    // Only the name is stored. The sheet itself comes from Write_Ship_Set, which a test calls
    // separately, so it can share a sheet between empires or leave it missing.
    data.Ship_Set_Picture = ship_set;
    // Raised to the highest id and never lowered here, so empires may be added in any order.
    // Ship-set cells of an empire above this count are not drawn.
    Number_Of_Players = static_cast<std::uint16_t>(std::max<int>(Number_Of_Players, id));
    // The file names stay set although no file exists, so any attempt to load one of them would be
    // seen in the reports.
    if (!write) return e;
    Write_Flag(data.Flag_File);
    for (const std::string* texture :
         {&data.Flag_Texture, &data.Ship_Flag_Texture, &data.Fleet_Flag_Texture})
      w.Write_Bmp(Flag_Path(*texture), 8, 8, Display_Sets_Colour);
    for (const std::string* texture : {&data.Ship_Set_Texture, &data.Unit_Texture})
      w.Write_Bmp(Empires_Path(*texture), 8, 8, Display_Sets_Colour);
    return e;
  }
  void Write_Ship_Set(const std::string& name, std::uint32_t tint) const {
    // 420 x 84 is ten columns by two rows of 42-pixel cells, numbered from 1. Cell 5 starts at
    // (168, 0) and cell 12 at (42, 42). The tint is XORed into each pixel, which lets a test tell
    // two sheets apart at the same cell.
    w.Write_Bmp(Empires_Path(name), 420, 84,
                [tint](int x, int y) { return Display_Sets_Colour(x, y) ^ tint; });
  }
  // Alliances 1..count sharing one flag picture, with its textures written.
  void Add_Alliances(int count) {
    TAlliance_Obj alliance;
    alliance.Get_Rules().Set_Flag_Picture("Pact_allianceflag_set.bmp");
    // The numbers must come out as 1, 2, 3 and so on, because the tests address alliances by them.
    // A failed ASSERT leaves only this helper, not the calling test.
    for (int a = 1; a <= count; ++a) ASSERT_EQ(Alliance_List->Add_Alliance(alliance), a);
    Write_Flag("Pact_allianceflag_set.bmp");
    const TAlliance_Obj& added = *Alliance_List->Get_Alliance(1);
    // These getters are asked for full names, so the results go to Write_Bmp directly, without
    // Flag_Path. Alliance 1 stands for all, since each was added from the same object.
    for (const std::string& texture : {added.Get_Flag_Texture_File(File_Name_Full),
                                       added.Get_Flag_Ship_Texture_File(File_Name_Full),
                                       added.Get_Flag_Fleet_Texture_File(File_Name_Full)})
      w.Write_Bmp(texture, 8, 8, Display_Sets_Colour);
  }
  // A race of the list whose small portraits picture is written in its
  // empire folder.
  int Add_Race(const std::string& folder) {
    TRace race;
    race.Set_Picture_Name(folder, folder + "_race_portrait.bmp");
    const int id = Race_List->Add_Race_Copy(race);
    // The portrait's file name is asked of the entry in the list, not of the local object, so the
    // file written is the one that entry names.
    TRace& added = *Race_List->Get_Race(id);
    // 90 x 50 has room for both pictures the tests read: one at (1, 1), and one at (38, 1) that is
    // 42 x 42 and so ends at column 80 and row 43.
    w.Write_Bmp(Empires_Path(added.Get_Small_Portraits_File(3)), 90, 50, Display_Sets_Colour);
    return id;
  }
};

// One empire owns the surface and the others record the owner's number in the borrowed array, with
// 0 meaning a sheet of their own. The test follows this through the first load and through a
// reload in which the owner leaves its borrower behind.
TEST_F(Empire_Pictures_Test, Two_Empires_Naming_One_Ship_Set_In_Other_Case_Share_One_Surface) {
  Write_Ship_Set("Shared\\Shared_Shipset.bmp", 0);
  Add_Empire(1, "One", "Shared\\Shared_Shipset.bmp");
  Add_Empire(2, "Two", "SHARED\\shared_SHIPSET.BMP");
  Add_Empire(3, "Three", "Other\\Other_Shipset.bmp");
  Write_Ship_Set("Other\\Other_Shipset.bmp", 0x0F0F0F);
  EXPECT_TRUE(d->Load_Empire_Bitmaps());
  EXPECT_TRUE(w.reports.empty());
  ASSERT_NE(d->f_arr_srf_empire_shipset_[1], nullptr);
  // The borrower's own slot stays null, so drawing for empire 2 has to go through slot 1.
  EXPECT_EQ(d->f_arr_srf_empire_shipset_[2], nullptr);
  EXPECT_EQ(d->f_arr_empire_borrowed_shipset_[2], 1);
  EXPECT_EQ(d->f_arr_empire_borrowed_shipset_[3], 0);
  EXPECT_NE(d->f_arr_srf_empire_shipset_[3], nullptr);
  // Cell 5 of the second empire is the first empire's cell 5.
  w.Clear_Target(Empires_Test_Background);
  d->Draw_Empire_Shipset_Picture(300, 200, 2, 5, false, false);
  EXPECT_EQ(w.Differing(300, 200, 342, 242,
                        [](int x, int y) { return Display_Sets_Colour(168 + x - 300, y - 200); }),
            0);
  // The lender changes its ship set: the borrower keeps the shared sheet.
  Empire_List->Get_Empire(1)->Get_Empire_Data().Ship_Set_Picture = "Other\\Other_Shipset.bmp";
  // Reloading empire 1 turns it from lender to borrower: it now names empire 3's file. Empire 2
  // must become the owner of the old sheet, or its link to slot 1 would lead to a slot without it.
  EXPECT_TRUE(d->Reload_Empire_Bitmaps(1));
  EXPECT_EQ(d->f_arr_empire_borrowed_shipset_[1], 3);
  EXPECT_EQ(d->f_arr_empire_borrowed_shipset_[2], 0);
  ASSERT_NE(d->f_arr_srf_empire_shipset_[2], nullptr);
  w.Clear_Target(Empires_Test_Background);
  d->Draw_Empire_Shipset_Picture(0, 0, 2, 5, false, false);
  // Both calls draw cell 5, so only the tint 0x0F0F0F separates the expected pixels: empire 2
  // shows the plain sheet and empire 1 the tinted one.
  d->Draw_Empire_Shipset_Picture(50, 0, 1, 5, false, false);
  EXPECT_EQ(w.Target_Pixel(0, 0), w.Pixel_Of(Display_Sets_Colour(168, 0)));
  EXPECT_EQ(w.Target_Pixel(50, 0), w.Pixel_Of(Display_Sets_Colour(168, 0) ^ 0x0F0F0F));
}

TEST_F(Empire_Pictures_Test, Ship_Set_Cells_Outside_The_Players_Draw_Nothing) {
  Write_Ship_Set("One\\One_Shipset.bmp", 0);
  Add_Empire(1, "One", "One\\One_Shipset.bmp");
  ASSERT_TRUE(d->Load_Empire_Bitmaps());
  w.Clear_Target(Empires_Test_Background);
  Number_Of_Players = 0;  // the game's empires are not counted yet
  // Empire 1's sheet is loaded, so it is the player count alone that stops this drawing.
  d->Draw_Empire_Shipset_Picture(0, 0, 1, 1, false, false);
  Number_Of_Players = 1;
  // Numbers on both sides of the valid range 1 to 1.
  d->Draw_Empire_Shipset_Picture(0, 0, 0, 1, false, false);
  d->Draw_Empire_Shipset_Picture(0, 0, 2, 1, false, false);
  EXPECT_EQ(w.Differing(0, 0, 42, 42, [](int, int) { return Empires_Test_Background; }), 0);
  // The last argument halves the cell by taking every second pixel: target (3, 4) shows sheet
  // pixel (48, 50), from cell 12's corner at (42, 42).
  d->Draw_Empire_Shipset_Picture(0, 0, 1, 12, false, true);  // half: 21 x 21
  EXPECT_EQ(w.Differing(0, 0, 21, 21,
                        [](int x, int y) { return Display_Sets_Colour(42 + 2 * x, 42 + 2 * y); }),
            0);
  EXPECT_EQ(w.Target_Pixel(21, 0), w.Pixel_Of(Empires_Test_Background));
}

// The frame pieces of a main bitmap: a misc-sheet rectangle (left, top,
// right, bottom) and where it lands relative to the picture.
struct Frame_Piece {
  RECT source;
  int dx, dy;
};

// The frame is tiled from one area of the misc sheet that starts at (133, 59), and the pieces add
// up to the picture without overlapping. Size 1 is 42 + 42 + 8 = 92 wide and 42 + 26 = 68 high;
// size 2 is 42 + 4 = 46 wide and 34 high; size 3 needs a single 29 x 22 piece.
std::vector<Frame_Piece> Frame_Pieces(int size) {
  switch (size) {
    case 1:
      return {{{133, 59, 175, 101}, 0, 0},    {{133, 59, 175, 101}, 42, 0},
              {{133, 59, 141, 101}, 84, 0},   {{133, 101, 175, 127}, 0, 42},
              {{133, 101, 175, 127}, 42, 42}, {{133, 101, 141, 127}, 84, 42}};
    case 2:
      return {{{133, 59, 175, 93}, 0, 0}, {{133, 59, 137, 93}, 42, 0}};
    case 3:
      return {{{133, 59, 162, 81}, 0, 0}};
    default:
      return {};
  }
}

TEST_F(Empire_Pictures_Test, Framed_Main_Bitmaps_In_Sizes_1_To_3) {
  Add_Empire(1, "One", "One\\One_Shipset.bmp");
  Write_Ship_Set("One\\One_Shipset.bmp", 0);
  ASSERT_TRUE(d->Load_Empire_Bitmaps());
  struct Size {
    int size;
    // The last two RECT fields hold a width and a height here, not the right and bottom edges, and
    // the bounds test in the lambda relies on that.
    RECT picture;  // left, top, width, height
  };
  const Size sizes[] = {{1, {1, 1, 92, 68}}, {2, {94, 1, 46, 34}}, {3, {94, 36, 29, 22}}};
  const int x0 = 400, y0 = 300;
  for (const Size& s : sizes) {
    for (bool framed : {false, true}) {
      w.Clear_Target(Empires_Test_Background);
      d->Draw_Empire_Main_Bitmap(x0, y0, 1, s.size, framed);
      // Rebuilds the wanted pixel without the helper: background outside the picture, else the
      // flag's pixel, else the frame's pixel where the frame is not magenta.
      const auto expected = [&](int x, int y) {
        const int px = x - x0, py = y - y0;
        if (px < 0 || py < 0 || px >= s.picture.right || py >= s.picture.bottom)
          return Empires_Test_Background;
        std::uint32_t colour = Empires_Test_Flag(s.picture.left + px, s.picture.top + py);
        if (!framed) return colour;
        for (const Frame_Piece& p : Frame_Pieces(s.size)) {
          // Maps the target pixel back into the misc sheet. In size 1, offset (51, 50) falls in
          // the piece placed at (42, 42): 133 + 51 - 42 = 142 and 101 + 50 - 42 = 109. As 142 +
          // 218 = 360 divides by 5, the frame covers the flag there.
          const int mx = p.source.left + px - p.dx, my = p.source.top + py - p.dy;
          if (mx < p.source.left || my < p.source.top || mx >= p.source.right ||
              my >= p.source.bottom)
            continue;
          if (Empires_Test_Misc(mx, my) != Empires_Test_Magenta) colour = Empires_Test_Misc(mx, my);
        }
        return colour;
      };
      // The compared area reaches past the largest picture, 92 x 68, on all four sides, so a
      // picture or frame of the wrong size is caught too.
      EXPECT_EQ(w.Differing(x0 - 2, y0 - 2, x0 + 96, y0 + 72, expected), 0)
          << "size " << s.size << (framed ? " framed" : "");
    }
  }
  // Size 4: neither picture nor frame.
  w.Clear_Target(Empires_Test_Background);
  d->Draw_Empire_Main_Bitmap(x0, y0, 1, 4, true);
  d->Draw_Empire_Main_Bitmap(x0, y0, 1, 0, true);
  EXPECT_EQ(w.Differing(x0, y0, x0 + 96, y0 + 72, [](int, int) { return Empires_Test_Background; }),
            0);
  EXPECT_EQ(d->Get_Empire_Main_Color(1), 0x563412u);  // a Windows colour: red low
  EXPECT_EQ(d->Get_Empire_Main_Color_Pixel(1), w.f.dx->RenderTarget().RGBToPixel(0x12, 0x34, 0x56));
}

TEST_F(Empire_Pictures_Test, Clipped_Band_Of_A_Size_1_Main_Bitmap_Partly_Above_The_Row) {
  Add_Empire(1, "One", "One\\One_Shipset.bmp");
  Write_Ship_Set("One\\One_Shipset.bmp", 0);
  ASSERT_TRUE(d->Load_Empire_Bitmaps());
  w.Clear_Target(Empires_Test_Background);
  // The last two arguments are the band's top and bottom in picture rows. The band is 68 rows high
  // like the destination, so nothing is scaled, and its first 10 rows lie above the picture.
  d->Draw_Main_Bitmap_Clipped(100, 100, 92, 68, TDisplay_Object::Clip_Empire_Main, 1, 1, -10, 58);
  // 10 rows lower, 58 rows high, rows 0 to 58 of the picture unscaled.
  EXPECT_EQ(w.Differing(100, 98, 192, 170,
                        [](int x, int y) {
                          if (y < 110 || y >= 168) return Empires_Test_Background;
                          return Empires_Test_Flag(1 + x - 100, 1 + y - 110);
                        }),
            0);
}

// Checks the band arithmetic alone: the function is called on the class, so no helper, surface or
// file is needed.
TEST(Clipped_Band, Bands_Past_Either_Edge_Shrink_And_Move_The_Destination) {
  struct Case {
    std::int32_t dest_height, top, bottom;
    bool drawn;
    RECT source, destination;
  };
  const RECT picture{1, 1, 93, 69};  // size 1: h = 68
  // Rows are scaled by destination height over band height. For {34, 10, 78} that is 34 / 68, so
  // the 58 rows left in the picture fill 29. For {100, -20, 80} the scale is 1, and the 68 picture
  // rows land at 20 to 88. Bands wholly below or above the picture, such as 69 to 137 or -70 to
  // -2, give false.
  const Case cases[] = {
      {68, -10, 58, true, {1, 1, 93, 59}, {0, 10, 92, 68}},
      {68, 10, 78, true, {1, 11, 93, 69}, {0, 0, 92, 58}},
      {34, 10, 78, true, {1, 11, 93, 69}, {0, 0, 92, 29}},
      {30, 0, 68, true, {1, 1, 93, 69}, {0, 0, 92, 30}},
      {68, 69, 137, false, {}, {}},
      {68, -70, -2, false, {}, {}},
      {100, -20, 80, true, {1, 1, 93, 69}, {0, 20, 92, 88}},
  };
  for (const Case& c : cases) {
    RECT source{}, destination{};
    EXPECT_EQ(TDisplay_Object::Clipped_Band(0, 0, 92, c.dest_height, picture, c.top, c.bottom,
                                            source, destination),
              c.drawn)
        << c.top << ".." << c.bottom;
    // When nothing is drawn only the return value counts; the two rectangles are not compared.
    if (!c.drawn) continue;
    // RECT has no equality operator of its own, so the fields are compared as tuples.
    EXPECT_EQ(std::tuple(source.left, source.top, source.right, source.bottom),
              std::tuple(c.source.left, c.source.top, c.source.right, c.source.bottom))
        << c.top << ".." << c.bottom;
    EXPECT_EQ(std::tuple(destination.left, destination.top, destination.right, destination.bottom),
              std::tuple(c.destination.left, c.destination.top, c.destination.right,
                         c.destination.bottom))
        << c.top << ".." << c.bottom;
  }
}

TEST_F(Empire_Pictures_Test, Textures_By_Texture_Depth_And_The_Unit_Texture_On_Demand) {
  Add_Empire(1, "One", "One\\One_Shipset.bmp");
  Write_Ship_Set("One\\One_Shipset.bmp", 0);
  ASSERT_TRUE(d->Load_Empire_Bitmaps());  // texture depth 2: no ship-set texture
  EXPECT_NE(d->Get_Empire_Flag_Texture(1), 0);
  EXPECT_NE(d->Get_Empire_Ship_Flag_Texture(1), 0);
  EXPECT_NE(d->Get_Empire_Fleet_Flag_Texture(1), 0);
  EXPECT_EQ(d->Get_Empire_Ship_Set_Texture(1), 0);
  // The batch leaves the unit texture at 0, which stands for no texture, until
  // Load_Empire_Unit_Texture asks for it.
  EXPECT_EQ(d->Get_Empire_Unit_Texture(1), 0);
  EXPECT_EQ(Texture_Cache->Group_Tag(d->Get_Empire_Flag_Texture(1)), 7);
  EXPECT_TRUE(d->Load_Empire_Unit_Texture(1));
  EXPECT_EQ(Texture_Cache->Group_Tag(d->Get_Empire_Unit_Texture(1)), 10);
  // The mode takes effect through a load, so the batch runs again before the ship-set texture is
  // expected.
  Machine_Options->Texture_Mode = 1;
  ASSERT_TRUE(d->Load_Empire_Bitmaps());
  EXPECT_NE(d->Get_Empire_Ship_Set_Texture(1), 0);
  EXPECT_EQ(Texture_Cache->Group_Tag(d->Get_Empire_Ship_Set_Texture(1)), 8);
}

TEST_F(Empire_Pictures_Test, A_Simulated_Empire_Takes_Its_Numbered_Flag_And_No_Ship_Set) {
  const int race = Add_Race("Lizard");
  // None of the empire's own files are written. The empty reports after the load show that the
  // flag, textures and ship set it names were not even tried.
  TEmpire& e = Add_Empire(1, "Sim", "Sim\\Sim_Shipset.bmp", false);
  e.Set_Simulated(true, 3);
  e.Race_Id = static_cast<std::uint16_t>(race);
  Write_Flag("Simulated_Empire3_Set.bmp");
  EXPECT_TRUE(d->Load_Empire_Bitmaps());
  EXPECT_TRUE(w.reports.empty());
  ASSERT_NE(d->f_arr_srf_empire_main_bitmap_[1], nullptr);
  EXPECT_EQ(d->f_arr_srf_empire_main_bitmap_[1]->Image, Flag_Path("Simulated_Empire3_Set.bmp"));
  EXPECT_EQ(d->f_arr_srf_empire_shipset_[1], nullptr);
  EXPECT_EQ(d->Get_Empire_Flag_Texture(1), 0);
  // Race pictures are kept by race number, not by empire number; in this test both are 1.
  EXPECT_NE(d->f_arr_srf_race_smaller_bitmap_[1], nullptr);
  EXPECT_TRUE(d->Free_Simulated_Empire_Bitmaps(1, 1));
  EXPECT_EQ(d->f_arr_srf_empire_main_bitmap_[1], nullptr);
  EXPECT_EQ(d->f_arr_srf_race_smaller_bitmap_[1], nullptr);
  // A missing numbered flag is reported and the batch goes on.
  e.Set_Simulated(true, 4);
  // A missing flag of a simulated empire still gives true, unlike a missing ship-set sheet of an
  // ordinary empire, which makes the same loader answer false.
  EXPECT_TRUE(d->Load_Empire_Bitmaps());
  EXPECT_TRUE(w.Reported(Flag_Path("Simulated_Empire4_Set.bmp")));
  EXPECT_EQ(d->f_arr_srf_empire_main_bitmap_[1], nullptr);
}

TEST_F(Empire_Pictures_Test,
       A_Missing_Sheet_Is_Reported_With_Its_Path_Stops_The_Batch_And_Draws_Nothing) {
  Add_Empire(1, "One", "One\\One_Shipset.bmp");
  Add_Empire(2, "Two", "Two\\Two_Shipset.bmp");
  Write_Ship_Set("Two\\Two_Shipset.bmp", 0);
  EXPECT_FALSE(d->Load_Empire_Bitmaps());  // empire 1's ship-set sheet is missing
  EXPECT_TRUE(w.Reported(Empires_Path("One\\One_Shipset.bmp")));
  // An empire's flag sheet is loaded before its ship set, so empire 1 keeps its main bitmap
  // although the batch fails on the next file.
  EXPECT_NE(d->f_arr_srf_empire_main_bitmap_[1], nullptr);
  EXPECT_EQ(d->f_arr_srf_empire_shipset_[1], nullptr);
  EXPECT_EQ(d->f_arr_srf_empire_main_bitmap_[2], nullptr);  // later empires keep empty slots
  EXPECT_EQ(d->Get_Empire_Flag_Texture(2), 0);
  w.Clear_Target(Empires_Test_Background);
  d->Draw_Empire_Shipset_Picture(0, 0, 1, 1, false, false);
  // Empire 2 is within the player count but has an empty slot, so the drawing methods must cope
  // with a null surface.
  d->Draw_Empire_Main_Bitmap(50, 0, 2, 1, true);
  d->Draw_Main_Bitmap_Clipped(150, 0, 92, 68, TDisplay_Object::Clip_Empire_Main, 2, 1, 0, 68);
  EXPECT_EQ(w.Differing(0, 0, 250, 70, [](int, int) { return Empires_Test_Background; }), 0);
  // A flag that is no picture file is refused the same way.
  w.reports.clear();
  // Two bytes carry the bitmap signature but no header, so the file exists and still cannot be
  // read as a picture.
  w.Write_Bytes(Flag_Path("Two_flag_set.bmp"), "BM");
  EXPECT_FALSE(d->Load_Empire_Main_Bitmap(2));
  EXPECT_TRUE(w.Reported(Flag_Path("Two_flag_set.bmp")));
  EXPECT_EQ(d->f_arr_srf_empire_main_bitmap_[2], nullptr);
}

TEST_F(Empire_Pictures_Test, Numbers_Past_The_Slots_Are_Skipped_With_A_Log_Line) {
  for (int id = 1; id <= 25; ++id) {
    const std::string prefix = "E" + std::to_string(id);
    Add_Empire(id, prefix, prefix + "\\" + prefix + "_Shipset.bmp", id == 1 || id == 25);
  }
  // Only empires 1 and 25 remain, the two with files on disk, so the load meets no missing file
  // and the reports can stay empty.
  for (int id = 2; id <= 24; ++id) Empire_List->Remove_Empire(id);
  Write_Ship_Set("E1\\E1_Shipset.bmp", 0);
  Write_Ship_Set("E25\\E25_Shipset.bmp", 0);
  for (int r = 1; r <= 25; ++r) Add_Race("R" + std::to_string(r));
  Add_Alliances(11);
  // A number without a slot is no failure: the loader logs it, passes over it and still answers
  // true. Races fill slots up to 24 and alliances up to 10.
  EXPECT_TRUE(d->Load_Empire_Bitmaps());
  EXPECT_TRUE(d->Load_Alliance_Bitmaps());
  EXPECT_TRUE(w.reports.empty());
  EXPECT_NE(d->f_arr_srf_empire_main_bitmap_[1], nullptr);
  EXPECT_NE(d->f_arr_srf_race_smaller_bitmap_[24], nullptr);
  EXPECT_NE(d->f_arr_srf_alliance_main_bitmap_[10], nullptr);
  EXPECT_EQ(d->f_arr_alliance_main_color_[10], 0x214365);
  const std::string log = w.Debug_Log();
  EXPECT_NE(log.find("empire 25 has no picture slot"), std::string::npos) << log;
  EXPECT_NE(log.find("race 25 has no picture slot"), std::string::npos);
  EXPECT_NE(log.find("alliance 11 has no picture slot"), std::string::npos);
  // Direct calls past the slots touch nothing either.
  EXPECT_TRUE(d->Reload_Empire_Bitmaps(25));
  EXPECT_EQ(d->Get_Empire_Flag_Texture(25), 0);
  // No check follows these two draws; the test asks only that they return without reading past the
  // slot arrays.
  d->Draw_Empire_Main_Bitmap(0, 0, 25, 1, true);
  d->Draw_Alliance_Main_Bitmap(0, 0, 11, 1, true);
}

TEST_F(Empire_Pictures_Test, Alliance_And_Galactic_News_Pictures) {
  Add_Alliances(1);
  w.Write_Bmp(w.Game_File("pictures\\ui\\", "flag_GalacticNews.bmp"), 250, 70, Empires_Test_Flag);
  EXPECT_TRUE(d->Load_Alliance_Bitmaps());
  EXPECT_TRUE(d->Load_Galactic_News_Bitmap());
  EXPECT_EQ(d->f_arr_alliance_main_color_[1], 0x214365);
  EXPECT_NE(d->Get_Alliance_Flag_Texture(1), 0);
  EXPECT_NE(d->Get_Alliance_Ship_Flag_Texture(1), 0);
  EXPECT_NE(d->Get_Alliance_Fleet_Flag_Texture(1), 0);
  EXPECT_TRUE(w.reports.empty());
  EXPECT_FALSE(d->Load_Alliance_Main_Bitmap(2));  // no such alliance
  w.Clear_Target(Empires_Test_Background);
  d->Draw_Alliance_Main_Bitmap(0, 0, 1, 2, false);
  d->Draw_Galactic_News_Bitmap(100, 0, 3);
  // The galactic news has a single picture, so the number is passed as 0; the 3 after it is the
  // size.
  d->Draw_Main_Bitmap_Clipped(200, 0, 29, 22, TDisplay_Object::Clip_Galactic_News, 0, 3, 0, 22);
  EXPECT_EQ(
      w.Differing(0, 0, 46, 34, [](int x, int y) { return Empires_Test_Flag(94 + x, 1 + y); }), 0);
  EXPECT_EQ(w.Differing(100, 0, 129, 22,
                        [](int x, int y) { return Empires_Test_Flag(94 + x - 100, 36 + y); }),
            0);
  EXPECT_EQ(w.Differing(200, 0, 229, 22,
                        [](int x, int y) { return Empires_Test_Flag(94 + x - 200, 36 + y); }),
            0);
  // A missing galactic-news picture is reported; the loader still answers true.
  std::filesystem::remove(std::filesystem::path(w.f.folder) / "pictures/ui/flag_GalacticNews.bmp");
  EXPECT_TRUE(d->Load_Galactic_News_Bitmap());
  EXPECT_TRUE(w.Reported("flag_GalacticNews.bmp"));
  // The picture loaded earlier in this test is gone as well: a failed reload leaves the slot null
  // and not the old surface.
  EXPECT_EQ(d->f_srf_galactic_news_main_bitmap, nullptr);
}

TEST_F(Empire_Pictures_Test, Insignia_And_Race_Pictures_In_Their_Sizes) {
  const int race = Add_Race("Lizard");
  TEmpire& e = Add_Empire(1, "One", "One\\One_Shipset.bmp");
  e.Race_Id = static_cast<std::uint16_t>(race);
  Write_Ship_Set("One\\One_Shipset.bmp", 0);
  // Reloading a single empire also brings in the picture of its race, which the race drawings
  // below need.
  ASSERT_TRUE(d->Reload_Empire_Bitmaps(1));
  ASSERT_NE(d->f_arr_srf_race_smaller_bitmap_[1], nullptr);
  w.Clear_Target(Empires_Test_Background);
  d->Draw_Empire_Insignia(0, 0, 1, 2);
  // The size 1 insignia is the 68 x 68 square at (141, 1). Stretched into 34 x 34, each target
  // pixel takes every second source pixel, so target (110, 5) shows (161, 11).
  d->Draw_Empire_Insignia_Stretched(RECT{100, 0, 134, 34}, 1, 1);  // 68 x 68 halved
  d->Draw_Race_Smaller_Bitmap(200, 0, 1, 2, false);
  // With the last argument true the picture is halved to 18 x 18, so column 318 is the first one
  // that must keep the background.
  d->Draw_Race_Smaller_Bitmap(300, 0, 1, 1, true);
  EXPECT_EQ(
      w.Differing(0, 0, 34, 35, [](int x, int y) { return Empires_Test_Flag(210 + x, 1 + y); }), 0);
  EXPECT_EQ(
      w.Differing(100, 0, 134, 34,
                  [](int x, int y) { return Empires_Test_Flag(141 + 2 * (x - 100), 1 + 2 * y); }),
      0);
  EXPECT_EQ(w.Differing(200, 0, 242, 42,
                        [](int x, int y) { return Display_Sets_Colour(38 + x - 200, 1 + y); }),
            0);
  EXPECT_EQ(
      w.Differing(300, 0, 318, 18,
                  [](int x, int y) { return Display_Sets_Colour(1 + 2 * (x - 300), 1 + 2 * y); }),
      0);
  EXPECT_EQ(w.Target_Pixel(318, 0), w.Pixel_Of(Empires_Test_Background));
}

TEST_F(Empire_Pictures_Test, Foreign_Alliance_Only_For_Another_Empire_In_Another_Alliance) {
  // No files are written, since the answer depends only on the empires' politics.
  for (int id = 1; id <= 4; ++id) Add_Empire(id, "E" + std::to_string(id), "x.bmp", false);
  Empire_List->Get_Empire(1)->Get_Politics().Alliance_Id = 3;
  Empire_List->Get_Empire(2)->Get_Politics().Alliance_Id = 3;
  Empire_List->Get_Empire(3)->Get_Politics().Alliance_Id = 5;
  struct Case {
    int viewing, shown;
    bool foreign;
    int alliance;
  };
  // Empire 1 is in alliance 3 with empire 2, and empire 4 was given none. A viewer without an
  // alliance, or one that does not exist such as 9, still sees alliance 3 as foreign; a shown
  // empire without an alliance or missing from the list gives false.
  const Case cases[] = {{1, 1, false, 0}, {1, 2, false, 0}, {1, 4, false, 0}, {1, 3, true, 5},
                        {4, 1, true, 3},  {9, 1, true, 3},  {1, 9, false, 0}};
  for (const Case& c : cases) {
    // Starts at -1, so the 0 expected in the false cases proves that the method writes its result
    // even when it answers false.
    std::int32_t alliance = -1;
    EXPECT_EQ(d->Get_Foreign_Alliance(c.viewing, c.shown, alliance), c.foreign)
        << c.viewing << " " << c.shown;
    EXPECT_EQ(alliance, c.alliance) << c.viewing << " " << c.shown;
  }
}

}  // namespace
