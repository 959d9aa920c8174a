// The scene offscreen through the real program: every shipped ship set
// loads without an error line and shows each class's model; with spin on,
// two frames differ only where the models are; the frame with help and a
// listed class matches its reference; twenty classes fill a row of 18 and
// two of the next; a class file without "_" in its name
// finds its models in the "ERROR" set's folder; a class's bitmap effect
// shows at its model; files without a ship set and names leading out of
// the set's folders are refused by name.
#include <gtest/gtest.h>

#include <cmath>

#include "hullscope/Hullscope_Run.h"
#include "support/Render_Test.h"

namespace {

using namespace Hullscope_Run;

// Where the camera looks from: its x and y and its distance from the plane z = 0.
struct TCamera_Place {
  double X, Y, Distance;
};
// The whole first row in view: the camera moved to x 170 and 258 away.
const std::vector<std::string> Row_View = {"key Right 150", "key PadPlus 258"};
constexpr TCamera_Place Row_Camera{170, 20, 308};
// Half the view's height and width at distance 1 (a quarter turn's field of view, 4:3).
const double View_Half_Height = std::tan(0.7853982 / 2), View_Half_Width = View_Half_Height * 4 / 3;

int Screen_X(double x, const TCamera_Place& c = Row_Camera) {
  return static_cast<int>(std::lround(512 + (x - c.X) * 512 / (c.Distance * View_Half_Width)));
}
int Screen_Y(double y, const TCamera_Place& c = Row_Camera) {
  return static_cast<int>(std::lround(384 - (y - c.Y) * 384 / (c.Distance * View_Half_Height)));
}
double Pixels_Per_Unit() {
  return 512 / (Row_Camera.Distance * View_Half_Width);
}

class Hullscope_Scene : public ::testing::Test {
 protected:
  void SetUp() override { m_folder = New_Folder("scene"); }
  void TearDown() override { fs::remove_all(m_folder); }
  fs::path m_folder;
};

TEST_F(Hullscope_Scene, EveryShippedSetLoadsAndShowsEachModel) {
  const std::vector<std::string> sets = Shipped_Sets();
  ASSERT_GE(sets.size(), 20u);
  std::vector<std::string> commands = Row_View;
  // Only the models: no grid, glows, arcs or centre lines.
  for (const char* key : {"key M", "key W", "key L", "key E", "key C"}) commands.push_back(key);
  for (const std::string& set : sets) {
    SCOPED_TRACE(set);
    const fs::path picture = m_folder / (set + ".png");
    const TResult result =
        Run_Viewer(m_folder, Shipped_Set(set).string(), commands, 1, picture.string());
    EXPECT_EQ(result.Exit_Code, 0);
    EXPECT_EQ(result.Errors, "");
    const auto classes = Class_Records(Shipped_Set(set));
    ASSERT_LE(classes.size(), 18u) << "one row";
    const TPng_Picture frame = Read_Picture(picture);
    ASSERT_EQ(frame.Width, 1024);
    for (std::size_t n = 1; n <= classes.size(); ++n)
      EXPECT_GT(Lit_Pixels(frame, Screen_X(20.0 * n), Screen_Y(20), 2), 0)
          << "class " << n << " " << classes[n - 1].at("Name");
  }
}

// Twenty ordinary classes: 18 in the first row, then two in the next.
TEST_F(Hullscope_Scene, TwentyOrdinaryClassesFillARowAndStartTheNext) {
  std::string text = "// Twenty.\r\n*BEGIN*\r\n\r\n\r\n";
  for (int n = 1; n <= 20; ++n)
    text +=
        "Name := Hull " + std::to_string(n) +
        "\r\nXFile := fenwarl_scout.x\r\nOverride Texture Filename := fenwarl_shipset_texture.bmp"
        "\r\nBase Model Radius := 5\r\n\r\n";
  Write_File(m_folder / "fenwarl_twenty.txt", text + "*END*\r\n\r\n");
  const fs::path picture = m_folder / "twenty.png";
  const TResult result = Run_Viewer(m_folder, "fenwarl_twenty.txt",
                                    {"key Right 170", "key Up 10", "key PadPlus 276", "key M",
                                     "key W", "key L", "key E", "key C"},
                                    1, picture.string());
  EXPECT_EQ(result.Errors, "");
  const TPng_Picture frame = Read_Picture(picture);
  constexpr TCamera_Place Two_Rows{190, 30, 326};
  const auto shown = [&](double x, double y) {
    return Lit_Pixels(frame, Screen_X(x, Two_Rows), Screen_Y(y, Two_Rows), 2) > 0;
  };
  for (int n = 1; n <= 18; ++n) EXPECT_TRUE(shown(20.0 * n, 20)) << "class " << n;
  EXPECT_TRUE(shown(20, 40));
  EXPECT_TRUE(shown(40, 40));
  EXPECT_FALSE(shown(60, 40));
  EXPECT_FALSE(shown(380, 20));
}

TEST_F(Hullscope_Scene, WithSpinTwoFramesDifferOnlyWhereTheModelsAre) {
  std::string text = Read_File(Shipped_Set("fenwarl"));
  for (std::size_t at = text.find("Name := "); at != std::string::npos;
       at = text.find("Name := ", at + 1)) {
    const std::size_t end = text.find("\r\n", at) + 2;
    text.insert(end, "Continual Rotation Vector Z := 1\r\nContinual Rotation Speed := 0.005\r\n");
  }
  const fs::path spinning = m_folder / "fenwarl_spinning.txt";
  Write_File(spinning, text);
  std::vector<std::string> commands = Row_View;
  commands.push_back("key S");
  Run_Viewer(m_folder, spinning.string(), commands, 2, (m_folder / "early.png").string());
  const TResult late =
      Run_Viewer(m_folder, spinning.string(), commands, 30, (m_folder / "late.png").string());
  EXPECT_EQ(late.Errors, "");
  const TPng_Picture early_frame = Read_Picture(m_folder / "early.png");
  const TPng_Picture late_frame = Read_Picture(m_folder / "late.png");
  ASSERT_EQ(early_frame.Pixels.size(), late_frame.Pixels.size());
  ASSERT_FALSE(early_frame.Pixels.empty());
  // A model reaches its radius, its arcs 5 further and its glows a little more.
  const auto classes = Class_Records(spinning);
  const auto near_a_model = [&](int x, int y) {
    for (std::size_t n = 1; n <= classes.size(); ++n) {
      const double reach = (Value(classes[n - 1], "Base Model Radius") + 7) * Pixels_Per_Unit();
      if (std::hypot(x - Screen_X(20.0 * n), y - Screen_Y(20)) <= reach) return true;
    }
    return false;
  };
  int differing = 0, astray = 0;
  for (int y = 0; y < early_frame.Height; ++y)
    for (int x = 0; x < early_frame.Width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * early_frame.Width + x);
      if ((early_frame.Pixels[i] & 0xFFFFFF) == (late_frame.Pixels[i] & 0xFFFFFF)) continue;
      ++differing;
      astray += near_a_model(x, y) ? 0 : 1;
    }
  EXPECT_GT(differing, 1000) << "the models turned";
  EXPECT_EQ(astray, 0);
}

TEST_F(Hullscope_Scene, HelpAndAListedClassMatchTheReference) {
  const fs::path picture = m_folder / "help.png";
  const TResult result = Run_Viewer(m_folder, Shipped_Set("fenwarl").string(), {"key I", "list 2"},
                                    3, picture.string());
  EXPECT_EQ(result.Errors, "");
  EXPECT_TRUE(
      Matches_Reference(Read_Picture(picture), "hullscope", "Help_And_Listed_Class", 8, 40));
}

// A root of its own: the run folder's data, fonts and pictures linked in,
// one model in an "ERROR" set folder and one in the shared models folder,
// and the program two folders down.
TEST_F(Hullscope_Scene, AFileNameWithoutAnUnderscoreLooksInTheErrorSet) {
  const fs::path root = m_folder / "root";
  fs::create_directories(root / "utilities" / "hullscope");
  fs::create_directories(root / "empires" / "ERROR");
  fs::create_directories(root / "pictures" / "models");
  for (const char* name : {"data", "fonts"})
    fs::create_symlink(fs::path(OVX_RUN_DIR) / name, root / name);
  for (const fs::directory_entry& entry :
       fs::directory_iterator(fs::path(OVX_RUN_DIR) / "pictures"))
    if (entry.path().filename() != "models")
      fs::create_symlink(entry.path(), root / "pictures" / entry.path().filename());
  const fs::path fenwarl = fs::path(OVX_RUN_DIR) / "empires" / "fenwarl";
  for (const fs::path& folder : {root / "empires" / "ERROR", root / "pictures" / "models"})
    fs::copy_file(fenwarl / "fenwarl_shipset_texture.bmp", folder / "fenwarl_shipset_texture.bmp");
  fs::copy_file(fenwarl / "fenwarl_scout.x", root / "empires" / "ERROR" / "set_scout.x");
  fs::copy_file(fenwarl / "fenwarl_scout.x", root / "pictures" / "models" / "shared_scout.x");
  const fs::path program = root / "utilities" / "hullscope" / "Hullscope";
  std::error_code error;
  fs::create_hard_link(Program(), program, error);
  if (error) fs::copy_file(Program(), program);
  struct TCase {
    const char* File;
    const char* Model;
    bool Found;
  } cases[] = {{"noset.txt", "set_scout.x", true},
               {"noset.txt", "shared_scout.x", true},
               {"fenwarl_set.txt", "set_scout.x", false},
               {"fenwarl_set.txt", "shared_scout.x", true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.File) + " " + c.Model);
    Write_File(
        m_folder / c.File,
        "// One class.\r\n*BEGIN*\r\n\r\n\r\nName := Lone\r\nXFile := " + std::string(c.Model) +
            "\r\nOverride Texture Filename := fenwarl_shipset_texture.bmp\r\n"
            "Base Model Radius := 5\r\n\r\n*END*\r\n\r\n");
    const fs::path picture = m_folder / "lone.png";
    const TResult result =
        Run_Viewer(m_folder, c.File, {"key M", "key W", "key L", "key E", "key C"}, 1,
                   picture.string(), program);
    EXPECT_EQ(result.Exit_Code, 0) << result.Errors;
    EXPECT_EQ(result.Errors.find("the model did not load") == std::string::npos, c.Found)
        << result.Errors;
    // The camera starts on the first class's place.
    EXPECT_EQ(Lit_Pixels(Read_Picture(picture), 512, 384, 10) > 0, c.Found);
  }
}

// A class's bitmap effect shows at the model's place, even when the model
// itself is missing.
TEST_F(Hullscope_Scene, AClassBitmapEffectShowsAtItsModel) {
  Write_File(
      m_folder / "fenwarl_beacon.txt",
      "// A beacon.\r\n*BEGIN*\r\n\r\n\r\nName := Beacon\r\nXFile := nothing.x\r\n"
      "Override Texture Filename := fenwarl_shipset_texture.bmp\r\nBase Model Radius := 5\r\n"
      "Number of Bitmap Effects := 1\r\nEffect 1 Name := Engine Glow\r\nEffect 1 Size := 8\r\n"
      "\r\n*END*\r\n\r\n");
  const fs::path picture = m_folder / "beacon.png";
  const TResult result =
      Run_Viewer(m_folder, "fenwarl_beacon.txt", {"key M", "key W", "key L", "key E", "key C"}, 1,
                 picture.string());
  EXPECT_NE(result.Errors.find("class 1 (Beacon): the model did not load"), std::string::npos)
      << result.Errors;
  const TPng_Picture frame = Read_Picture(picture);
  EXPECT_GT(Lit_Pixels(frame, 512, 384, 20), 100);
  EXPECT_EQ(Lit_Pixels(frame, 512, 384 + 200, 20), 0);
}

TEST_F(Hullscope_Scene, ASetThatCannotBeLoadedEndsWithAMessage) {
  const TResult missing = Run_Viewer(m_folder, "nowhere_model_classes.txt");
  EXPECT_EQ(missing.Exit_Code, 1);
  EXPECT_EQ(missing.Errors,
            "Hullscope: the ship set nowhere_model_classes.txt cannot be loaded: no such file\n");
  // Files that hold no ship set: no record at all, records of another kind
  // of data file (named, but naming no model), plain text.
  const struct {
    const char* File;
    const char* Text;
  } cases[] = {
      {"empty_classes.txt", "// Nothing.\r\n*BEGIN*\r\n\r\n\r\n*END*\r\n\r\n"},
      {"effects.txt",
       "// Effects.\r\n*BEGIN*\r\n\r\n\r\nName := Glow\r\nBitmap File := glow.bmp\r\n\r\n"
       "Name := Flare\r\nBitmap File := flare.bmp\r\n\r\n*END*\r\n\r\n"},
      {"notes.txt", "Some notes.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    Write_File(m_folder / c.File, c.Text);
    const TResult result = Run_Viewer(m_folder, c.File);
    EXPECT_EQ(result.Exit_Code, 1);
    EXPECT_NE(result.Errors.find("Hullscope: " + std::string(c.File) +
                                 " is not a model class file: no model class could be read "
                                 "from it.\n"),
              std::string::npos)
        << result.Errors;
    EXPECT_FALSE(result.Sizes_Written);
  }
}

// Model and texture names that would lead out of the folders they are looked
// for in are refused by name; the set's other classes still show.
TEST_F(Hullscope_Scene, NamesFromOutsideTheSetsFoldersAreRefused) {
  Write_File(m_folder / "fenwarl_outside.txt",
             "// Two classes.\r\n*BEGIN*\r\n\r\n\r\nName := Good\r\nXFile := fenwarl_scout.x\r\n"
             "Override Texture Filename := fenwarl_shipset_texture.bmp\r\n"
             "Base Model Radius := 5\r\n\r\nName := Evil\r\nXFile := ../../../outside/evil.x\r\n"
             "Override Texture Filename := /etc/hostname\r\nBase Model Radius := 5\r\n"
             "\r\n*END*\r\n\r\n");
  const TResult result = Run_Viewer(m_folder, "fenwarl_outside.txt");
  EXPECT_EQ(result.Exit_Code, 0);
  const std::string inside =
      "Hullscope: A file that a model class names must lie inside its folder: a plain name, with "
      "no drive, no path from the root and no step up to another folder.\n";
  EXPECT_NE(
      result.Errors.find(
          "Hullscope: Could not read the value \"../../../outside/evil.x\" for the field XFile "
          "in record \"Evil\".\n" +
          inside +
          "Hullscope: Could not read the value \"/etc/hostname\" for the field Override "
          "Texture Filename in record \"Evil\".\n" +
          inside),
      std::string::npos)
      << result.Errors;
  const TBlocks blocks = Blocks_Of(result.Sizes);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0][0], "fenwarl_scout.x =============================== ");
  EXPECT_EQ(blocks[1][0], " =============================== ");
}

}  // namespace
