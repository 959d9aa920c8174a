// The interface pictures of the run folder: every sheet the drawing helper
// loads exists, decodes and is large enough for the cells and rectangles it
// is drawn from; the picture sets hold every picture number the data files
// use; every empire, alliance and the galactic news have their flag pictures;
// and every main font names a font file of the run folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Image_Files.h"
#include "support/Read_File.h"

namespace {

namespace fs = std::filesystem;

// Checks the run folder under OVX_RUN_DIR by decoding its sheets and comparing them with sizes
// written down here and numbers found in the data files. Pictures_Test_Read hands back a result
// instead of asserting, so each test decides how a bad sheet counts and can print the reason.
// Pictures_Test_Values pulls one key's values out of a text file, and Pictures_Test_Highest turns
// them into the largest number, which becomes the cell count a sheet must offer. The tests change
// no shared state, so their order doesn't matter.
const fs::path Pictures_Run = fs::path(OVX_RUN_DIR);

// Bitmap means something once Ok is true, so the tests that use its size or pixels assert Ok first
// and print Error when that fails.
struct TSheet_Read {
  bool Ok = false;
  TPlatform_Bitmap Bitmap;
  std::string Error;
};

// The stream is opened just to find out whether the file is there, so an absent sheet is reported
// as "missing" and not as a decoding error. The decoder then works on the whole file in memory.
TSheet_Read Pictures_Test_Read(const fs::path& path) {
  TSheet_Read result;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    result.Error = "missing";
    return result;
  }
  const std::vector<std::uint8_t> bytes = Read_File(path);
  result.Ok = Read_Bmp(bytes.data(), bytes.size(), result.Bitmap, result.Error);
  return result;
}

// Cuts carriage returns and spaces from the end but spaces alone from the front; tabs stay. The
// carriage return has to go because reading a CR LF file line by line can leave it on the value: "
// Picture Number \r" becomes "Picture Number".
std::string Pictures_Test_Trim(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
  // A text of nothing but spaces is already empty here, so the search finds nothing and the result
  // is an empty string.
  const auto start = text.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : text.substr(start);
}

// Every value of a key in a data file, in file order.
std::vector<std::string> Pictures_Test_Values(const fs::path& path, const std::string& key) {
  std::vector<std::string> values;
  // A file that can't be opened gives an empty list, since the first read fails at once; callers
  // that need a value check the size.
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    // The split is at the first ":=", so a later one stays part of the value. The key must then
    // match whole and in its letter case: "Supplies Picture Number" is not taken for "Picture
    // Number".
    const auto at = line.find(":=");
    if (at != std::string::npos && Pictures_Test_Trim(line.substr(0, at)) == key)
      values.push_back(Pictures_Test_Trim(line.substr(at + 2)));
  }
  return values;
}

// Gives 0 when no value is a plain number, which is why a caller that relies on the result may
// want a floor under it.
int Pictures_Test_Highest(const std::string& data_file, const std::string& key) {
  int highest = 0;
  // Values that are empty or hold anything besides digits are passed over before std::stoi sees
  // them: from "3", "", "None" and "12" the result is 12, and "-1" is skipped for its minus sign.
  for (const auto& value : Pictures_Test_Values(Pictures_Run / "data" / data_file, key))
    if (!value.empty() && std::all_of(value.begin(), value.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; }))
      highest = std::max(highest, std::stoi(value));
  return highest;
}

// On systems where a backslash is an ordinary file name character, "Folder\set.bmp" would name one
// odd file; turned into "Folder/set.bmp" it names a file in a folder.
std::string Pictures_Test_Path(std::string text) {
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

// A sheet with the smallest size its drawings need.
struct TSheet_Need {
  const char* File;  // below "pictures"
  // These are minimums: a larger sheet passes, as the test compares with "at least".
  int Width, Height;
};

// The sizes follow from the cells and rectangles drawn from each sheet: the
// button sheets' cell sizes times their cells per band and four state rows,
// the rectangles of the small pictures, the header icon bands and bars, the
// tab rows and the pointer cells; the full-screen windows' own backgrounds.
const TSheet_Need Basic_Sheets[] = {
    {"ui/bmp_MiscBackgrounds.bmp", 249, 252},
    {"ui/bmp_Mousepointers.bmp", 156, 52},
    {"ui/bmp_StatusIcons.bmp", 240, 40},  // 24 icons, 12 to a row
    {"ui/Buttons_Close.bmp", 96, 120},
    {"ui/Buttons_TinyTopDialog.bmp", 22, 44},
    {"ui/Buttons_Sidebar_Frames.bmp", 196, 30},
    {"ui/Buttons_Sidebar_Panel.bmp", 196, 120},
    {"ui/Buttons_Sidebar_Jewels.bmp", 30, 120},
    {"ui/Buttons_Arrows.bmp", 26, 104},
    {"ui/bmp_ColumnHeader_Icons.bmp", 14 * 31, 9 * 38},  // icons 1..126
    {"ui/bmp_ColumnHeader_Bars.bmp", 6, 4 * 26},
    {"ui/Buttons_ControlPanel.bmp", 18 * 27, 2 * 4 * 21},
    {"ui/Buttons_Combat_ControlPanel.bmp", 14 * 27, 2 * 4 * 21},
    {"ui/Buttons_GroundCombat_ControlPanel.bmp", 14 * 27, 2 * 4 * 21},
    {"ui/Buttons_Minimize.bmp", 22, 88},
    {"ui/Buttons_Main.bmp", 38, 152},
    {"ui/Buttons_Orders.bmp", 20 * 34, 2 * 4 * 48},
    {"ui/Buttons_Combat_Orders.bmp", 25 * 34, 2 * 4 * 48},
    {"ui/Buttons_GroundCombat_Orders.bmp", 17 * 34, 2 * 4 * 48},
    {"ui/Buttons_LongBlue.bmp", 128, 120},
    {"ui/Buttons_LongBlue2.bmp", 160, 120},
    {"ui/Buttons_Tabs.bmp", 82, 75},
    {"ui/bmp_LabelText.bmp", 1, 1},
    {"ui/bmp_LabelText_Square.bmp", 1, 1},
    {"ui/flag_GalacticNews.bmp", 244, 69},
    {"ui/bmp_TacticalGrid.bmp", 276, 204},
    {"ui/Dlg_ConstructionQueues.bmp", 1024, 768},
    {"ui/Dlg_Planets.bmp", 1024, 768},
    {"ui/Dlg_Systems.bmp", 1024, 768},
    {"ui/Dlg_Research.bmp", 1024, 768},
    {"ui/Dlg_Intelligence.bmp", 1024, 768},
    {"ui/Dlg_Comparisons.bmp", 1024, 768},
    {"ui/Dlg_GalaxyMap_TopRight.bmp", 852, 654},
    {"ui/Dlg_GalaxyMap_BottomLeft.bmp", 852, 654},
    {"ui/Dlg_Empire_Options.bmp", 1024, 768},
    {"ui/Buttons_Research_Slider.bmp", 206, 4 * 24},
    {"ui/bmp_Research_ProgressBar.bmp", 141, 20},
    {"ui/Dlg_Log.bmp", 1024, 768},
    {"ui/Dlg_Combat_Details.bmp", 800, 768},
    {"ui/Dlg_Ships.bmp", 1024, 768},
    {"ui/Dlg_FleetTransfer.bmp", 818, 760},
    {"ui/Dlg_Designs.bmp", 1024, 768},
    {"ui/Dlg_Weapons_Grid.bmp", 1024, 768},
    {"ui/bmp_DamageRangeGrid.bmp", 490, 45},
};

// As an example of the table's products, Buttons_Orders.bmp needs 20 * 34 = 680 pixels across and
// 2 * 4 * 48 = 384 down, two bands of four state rows.
TEST(Interface_Pictures, Basic_Sheets_Decode_At_Their_Sizes) {
  for (const auto& need : Basic_Sheets) {
    SCOPED_TRACE(need.File);
    const auto sheet = Pictures_Test_Read(Pictures_Run / "pictures" / need.File);
    // A sheet that can't be decoded ends the whole test, while one that is too small is noted and
    // the loop goes on to the next.
    ASSERT_TRUE(sheet.Ok) << sheet.Error;
    EXPECT_GE(sheet.Bitmap.Width, need.Width);
    EXPECT_GE(sheet.Bitmap.Height, need.Height);
  }
}

TEST(Interface_Pictures, Button_Sheets_Hold_Whole_Bands_Of_Four_State_Rows) {
  struct TButton_Sheet {
    const char* File;
    int Cell_Width, Cell_Height;
  };
  const TButton_Sheet sheets[] = {
      {"Buttons_Close.bmp", 96, 30},
      {"Buttons_TinyTopDialog.bmp", 22, 11},
      {"Buttons_Sidebar_Panel.bmp", 196, 30},
      {"Buttons_Sidebar_Jewels.bmp", 30, 30},
      {"Buttons_Arrows.bmp", 26, 26},
      {"Buttons_Main.bmp", 38, 38},
      {"Buttons_Orders.bmp", 34, 48},
      {"Buttons_Combat_Orders.bmp", 34, 48},
      {"Buttons_GroundCombat_Orders.bmp", 34, 48},
      {"Buttons_ControlPanel.bmp", 27, 21},
      {"Buttons_Combat_ControlPanel.bmp", 27, 21},
      {"Buttons_GroundCombat_ControlPanel.bmp", 27, 21},
      {"Buttons_Minimize.bmp", 22, 22},
      {"Buttons_LongBlue.bmp", 128, 30},
      {"Buttons_LongBlue2.bmp", 160, 30},
  };
  for (const auto& s : sheets) {
    SCOPED_TRACE(s.File);
    const auto sheet = Pictures_Test_Read(Pictures_Run / "pictures" / "ui" / s.File);
    ASSERT_TRUE(sheet.Ok) << sheet.Error;
    EXPECT_EQ(sheet.Bitmap.Width % s.Cell_Width, 0);
    // A band is four rows of cells, so with cells 48 high the height must be a multiple of 192:
    // 384 passes and 240 does not.
    EXPECT_EQ(sheet.Bitmap.Height % (4 * s.Cell_Height), 0);
    // The state rows of the first cell differ: hovered from normal, pressed
    // from hovered, disabled from normal.
    const auto& b = sheet.Bitmap;
    // Compares the leftmost cell of two state rows pixel by pixel and stops at the first
    // difference. Pixels are indexed directly, so the sheet has to be at least one cell wide and
    // four rows high.
    const auto same_rows = [&](int first, int second) {
      for (int y = 0; y < s.Cell_Height; ++y)
        for (int x = 0; x < s.Cell_Width; ++x) {
          const auto at = [&](int row) {
            return b.Pixels[static_cast<std::size_t>(row * s.Cell_Height + y) * b.Width + x];
          };
          if (at(first) != at(second)) return false;
        }
      return true;
    };
    // Rows 0 to 3 are normal, hovered, pressed and disabled. Three pairs are compared; pressed may
    // look like normal, and disabled like hovered or pressed, without failing.
    EXPECT_FALSE(same_rows(0, 1));
    EXPECT_FALSE(same_rows(1, 2));
    EXPECT_FALSE(same_rows(0, 3));
  }
}

// Every small picture and frame piece lies inside the misc backgrounds
// sheet, and the sheet keys its free space in magenta.
TEST(Interface_Pictures, Misc_Backgrounds_Hold_Every_Rectangle) {
  const auto sheet = Pictures_Test_Read(Pictures_Run / "pictures/ui/bmp_MiscBackgrounds.bmp");
  ASSERT_TRUE(sheet.Ok) << sheet.Error;
  struct TRect {
    int Left, Top, Width, Height;
  };
  // The rectangle at 203, 213 ends furthest right, at 203 + 46 = 249, which is the width
  // Basic_Sheets asks of this sheet.
  std::vector<TRect> rects = {{1, 147, 64, 64},   {115, 147, 64, 64}, {66, 147, 48, 36},
                              {180, 147, 48, 36}, {66, 184, 19, 19},  {192, 213, 9, 9},
                              {176, 58, 42, 42},  {176, 124, 36, 19}, {203, 213, 46, 34},
                              {177, 103, 16, 20}, {133, 59, 42, 68},  {145, 1, 6, 5}};
  for (int n = 1; n <= 5; ++n) rects.push_back({181 + 13 * (n - 1), 185, 13, 13});
  // These reach lowest, to 233 + 19 = 252, the height Basic_Sheets asks for.
  for (int left : {93, 112, 131, 150, 169}) rects.push_back({left, 233, 19, 19});
  for (int t = 0; t < 4; ++t) {
    rects.push_back({44 * t, 58, 44, 44});
    rects.push_back({44 * t, 102, 44, 44});
    rects.push_back({29 * t, 0, 29, 29});
    rects.push_back({29 * t, 29, 29, 29});
    rects.push_back({221, 12 * t, 27, 12});
  }
  for (int type = 0; type < 6; ++type) rects.push_back({145, 7 + 6 * type, 47, 5});
  // Ten kinds in two sizes: the last large one spans 172 to 191 across and the last small one 118
  // to 131.
  for (int kind = 0; kind <= 9; ++kind) {
    rects.push_back({1 + 19 * kind, 213, 19, 19});
    rects.push_back({1 + 13 * kind, 233, 13, 13});
  }
  for (const auto& r : rects) {
    // Right and bottom edges are exclusive, so touching the sheet's size is still inside. Left and
    // top need no check, as none of the numbers above is negative.
    EXPECT_LE(r.Left + r.Width, sheet.Bitmap.Width) << r.Left << "," << r.Top;
    EXPECT_LE(r.Top + r.Height, sheet.Bitmap.Height) << r.Left << "," << r.Top;
  }
  // One magenta pixel is enough here. The comparison is on the whole value, so it expects the top
  // byte of a decoded pixel to be 0.
  EXPECT_NE(std::find(sheet.Bitmap.Pixels.begin(), sheet.Bitmap.Pixels.end(), 0x00FF00FFu),
            sheet.Bitmap.Pixels.end());
}

// A picture set's sheet holds the highest cell number its data files use.
TEST(Interface_Pictures, Picture_Sets_Hold_Every_Used_Number) {
  // Cell is the side of a square cell. Needed is a picture number counted from 1, so it equals the
  // number of cells the sheet must have.
  struct TSet {
    const char* File;
    int Cell;
    int Needed;
  };
  // Three keys draw from the one components sheet, so it has to satisfy the largest number among
  // them.
  const int components =
      std::max({Pictures_Test_Highest("Components.txt", "Picture Number"),
                Pictures_Test_Highest("settings.txt", "Supplies Picture Number"),
                Pictures_Test_Highest("settings.txt", "Ordnance Picture Number")});
  const TSet sets[] = {
      {"systems/bmp_SystemTypes.bmp", 42, 16},
      {"planets/planets.bmp", 42,
       Pictures_Test_Highest("StellarObjectTypes.txt", "Picture Number")},
      {"components/components.bmp", 42, components},
      {"facilities/facilities.bmp", 42, Pictures_Test_Highest("Facilities.txt", "Picture Number")},
      {"mounts/mounts.bmp", 42, 1},
      {"ui/bmp_damagetypes.bmp", 36, Pictures_Test_Highest("DamageTypes.txt", "Icon Number")},
      {"ui/bmp_culturalachievements.bmp", 36,
       Pictures_Test_Highest("CulturalAchievements.txt", "Picture Number")},
      {"ui/bmp_intelligenceachievements.bmp", 36,
       Pictures_Test_Highest("IntelligenceAchievements.txt", "Picture Number")},
      {"ui/bmp_techicons.bmp", 36, Pictures_Test_Highest("TechAreas.txt", "Picture Number")},
      {"ui/bmp_PlanetTypes.bmp", 64,
       Pictures_Test_Highest("PlanetPhysicalTypes.txt", "Icon Number")},
      {"ui/bmp_AtmosphereTypes.bmp", 64,
       Pictures_Test_Highest("AtmosphereTypes.txt", "Icon Number")},
  };
  // A missing file or renamed key would make the highest number 0, and then a sheet of any size
  // would do. This floor makes such a loss show up.
  EXPECT_GE(components, 199);
  for (const auto& set : sets) {
    SCOPED_TRACE(set.File);
    const auto sheet = Pictures_Test_Read(Pictures_Run / "pictures" / set.File);
    ASSERT_TRUE(sheet.Ok) << sheet.Error;
    // Cells are numbered along whole rows: a sheet 840 by 420 with cells of 42 has 20 * 10 = 200
    // of them. A strip below the last whole row adds nothing to the count.
    const int per_row = sheet.Bitmap.Width / set.Cell;
    const int rows = sheet.Bitmap.Height / set.Cell;
    EXPECT_EQ(sheet.Bitmap.Width % set.Cell, 0);
    EXPECT_GE(per_row * rows, set.Needed);
  }
}

// The main-bitmap layout reaches to the second insignia (right 244) and the
// first size's bottom (69); the race picture's second size to (80, 43).
void Expect_Main_Bitmap(const fs::path& path) {
  // The assertion below leaves this helper and not its caller, so one bad flag doesn't keep the
  // rest from being checked.
  SCOPED_TRACE(path.string());
  const auto sheet = Pictures_Test_Read(path);
  ASSERT_TRUE(sheet.Ok) << sheet.Error;
  EXPECT_GE(sheet.Bitmap.Width, 244);
  EXPECT_GE(sheet.Bitmap.Height, 69);
}

TEST(Interface_Pictures, Every_Empire_Has_Its_Flag_Race_And_Ship_Pictures) {
  const int ship_cells = Pictures_Test_Highest("VehicleSizes.txt", "Picture Number");
  int empires = 0;
  for (const auto& entry : fs::directory_iterator(Pictures_Run / "empires")) {
    const std::string folder = entry.path().filename().string();
    const auto main_file = entry.path() / (folder + "_ai_main.txt");
    // What makes an entry an empire is a main file named after its folder; stray files and other
    // folders are passed over and not counted.
    if (!fs::exists(main_file)) continue;
    SCOPED_TRACE(folder);
    ++empires;
    const auto flags = Pictures_Test_Values(main_file, "Flag Set Picture");
    const auto ships = Pictures_Test_Values(main_file, "Ship Set Pictures");
    // Exactly one value each, asserted before the first one is used below.
    ASSERT_EQ(flags.size(), 1u);
    ASSERT_EQ(ships.size(), 1u);
    // The flag and ship paths in the main file start at the "empires" folder, so they may lead
    // into another empire's folder, while the race portraits are looked for in the empire's own.
    Expect_Main_Bitmap(Pictures_Run / "empires" / Pictures_Test_Path(flags[0]));
    const auto race = Pictures_Test_Read(entry.path() / (folder + "_race_smallportraits.bmp"));
    ASSERT_TRUE(race.Ok) << race.Error;
    EXPECT_GE(race.Bitmap.Width, 80);
    EXPECT_GE(race.Bitmap.Height, 43);
    const auto ship_set =
        Pictures_Test_Read(Pictures_Run / "empires" / Pictures_Test_Path(ships[0]));
    ASSERT_TRUE(ship_set.Ok) << ship_set.Error;
    EXPECT_EQ(ship_set.Bitmap.Width % 42, 0);
    // One ship set must have a cell for the highest picture number of all vehicle sizes, not just
    // for the sizes this empire builds.
    EXPECT_GE((ship_set.Bitmap.Width / 42) * (ship_set.Bitmap.Height / 42), ship_cells);
  }
  // Without a floor, a folder in which no main file is found would pass with nothing checked.
  EXPECT_GE(empires, 8);
}

TEST(Interface_Pictures, Alliances_And_Simulated_Empires_Have_Flags) {
  const auto flags = Pictures_Run / "pictures" / "flags";
  int alliances = 0;
  const std::string suffix = "_allianceflag_set.bmp";
  for (const auto& entry : fs::directory_iterator(flags)) {
    const std::string name = entry.path().filename().string();
    // A name no longer than the suffix has no stem. Testing the length first also keeps the
    // unsigned subtraction on the next line from wrapping round.
    if (name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    ++alliances;
    Expect_Main_Bitmap(entry.path());
    // The stem ties a set to its three textures: "X_allianceflag_set.bmp" gives "X", and
    // "X_allianceflag_texture.bmp" and its two companions must decode at whatever size they have.
    const std::string stem = name.substr(0, name.size() - suffix.size());
    for (const char* texture : {"_allianceflag_texture.bmp", "_allianceflag_texture_ship.bmp",
                                "_allianceflag_texture_fleet.bmp"})
      EXPECT_TRUE(Pictures_Test_Read(flags / (stem + texture)).Ok) << stem << texture;
  }
  EXPECT_GE(alliances, 10);
  for (int n = 1; n <= 24; ++n)
    Expect_Main_Bitmap(flags / ("Simulated_Empire" + std::to_string(n) + "_Set.bmp"));
}

TEST(Interface_Pictures, Every_Main_Font_Names_A_Font_File_Of_The_Run_Folder) {
  const auto files = Pictures_Test_Values(Pictures_Run / "data" / "MainFonts.txt", "File Name");
  const auto faces = Pictures_Test_Values(Pictures_Run / "data" / "MainFonts.txt", "Face Name");
  EXPECT_GE(files.size(), 42u);
  // The counts are compared, not the pairing, so this catches a record that lacks one of the two
  // keys.
  EXPECT_EQ(files.size(), faces.size());
  for (const auto& file : files) EXPECT_TRUE(fs::exists(Pictures_Run / "fonts" / file)) << file;
}

}  // namespace
