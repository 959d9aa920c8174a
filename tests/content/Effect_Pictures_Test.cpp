// The shipped bitmap effects: every picture an effect data file names is in
// the run folder and decodes, each frame rectangle lies inside it and shows
// something, animated frames change, the drawing helper's four named effects
// are effects of the system view, and every shot effect a component names is
// in the combat file of its kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gamedata/Datafile_BitmapEffects.h"
#include "platform/Image_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Read_File.h"

namespace {

namespace fs = std::filesystem;

fs::path Effect_Pictures_Run_Folder() {
  return fs::path(OVX_RUN_DIR);
}

// A decoded picture as 0x00RRGGBB pixels, rows from the top; black is
// transparent for effects (and so is a TGA pixel of alpha 0).
struct TEffect_Test_Picture {
  // Both sides stay 0 until a reader fills them in. The pixel of column x in row y is Pixels[y *
  // Width + x].
  int Width = 0, Height = 0;
  std::vector<std::uint32_t> Pixels;
};

// Gives the picture, or nothing with the reason in error, which the test prints. The extension
// alone picks the decoder.
std::optional<TEffect_Test_Picture> Effect_Pictures_Read(const fs::path& path, std::string& error) {
  // The stream is opened only to tell a missing file from one that does not decode; the bytes
  // themselves come from Read_File.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "missing";
    return std::nullopt;
  }
  const std::vector<std::uint8_t> bytes = Read_File(path);
  std::string extension = path.extension().string();
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char may hold.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  TEffect_Test_Picture picture;
  if (extension == ".bmp") {
    TPlatform_Bitmap bitmap;
    if (!Read_Bmp(bytes.data(), bytes.size(), bitmap, error)) return std::nullopt;
    picture.Width = bitmap.Width;
    picture.Height = bitmap.Height;
    // The mask drops the top byte, so black is exactly 0 whatever that byte held.
    for (std::uint32_t p : bitmap.Pixels) picture.Pixels.push_back(p & 0xFFFFFF);
  } else if (extension == ".tga") {
    TTgaImage image;
    if (!Read_Tga(bytes.data(), bytes.size(), image, error)) return std::nullopt;
    picture.Width = image.Width;
    picture.Height = image.Height;
    // Here alpha sits in the low byte: 0x112233FF becomes 0x112233, while 0x11223300 becomes 0 and
    // so counts as transparent.
    for (std::uint32_t p : image.Pixels) picture.Pixels.push_back((p & 0xFF) ? p >> 8 : 0);
  } else {
    error = "not a picture format the game reads";
    return std::nullopt;
  }
  return picture;
}

// Clearing the lowest set bit leaves 0 only for a power of two: 64 & 63 is 0, but 96 & 95 is 64.
// The test for n > 0 is needed because 0 would pass the second half.
bool Effect_Pictures_Power_Of_Two(int n) {
  return n > 0 && (n & (n - 1)) == 0;
}

// The pixels of one frame's rectangle (texture coordinates 0..1).
std::vector<std::uint32_t> Effect_Pictures_Frame(const TEffect_Test_Picture& picture,
                                                 const std::array<float, 4>& frame) {
  // Rounds to the nearest pixel edge, as a fraction stored in a float may land just under it:
  // 0.3333 of 192 is 63.99, which must give 64 and not 63.
  const auto at = [](float t, int side) { return static_cast<int>(std::lround(t * side)); };
  // A frame is left, top, right, bottom. Taking the smaller value first lets a mirrored rectangle
  // give the same pixels as an upright one.
  const int x0 = at(std::min(frame[0], frame[2]), picture.Width);
  const int x1 = at(std::max(frame[0], frame[2]), picture.Width);
  const int y0 = at(std::min(frame[1], frame[3]), picture.Height);
  const int y1 = at(std::max(frame[1], frame[3]), picture.Height);
  std::vector<std::uint32_t> pixels;
  // The right and bottom edges are left out, so neighbours share no pixel: on a side of 64, the
  // frames 0 to 0.25 and 0.25 to 0.5 take columns 0 to 15 and 16 to 31. The coordinates must lie
  // within 0..1, as the index is not checked.
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      pixels.push_back(picture.Pixels[static_cast<std::size_t>(y * picture.Width + x)]);
  return pixels;
}

// The non-empty values of one key in a data file of the run folder.
std::vector<std::string> Effect_Pictures_Values_Of(const std::string& file,
                                                   const std::string& key) {
  std::ifstream in(Effect_Pictures_Run_Folder() / "data" / file, std::ios::binary);
  std::vector<std::string> values;
  // The key must begin the line and be followed by exactly this separator, so a longer key with
  // the same beginning does not match.
  const std::string head = key + " := ";
  for (std::string line; std::getline(in, line);) {
    // The file is opened as binary, so a carriage return stays on the line. Left there, it would
    // become part of the name and make an empty value look filled.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Searching backwards from position 0 can match only at the start of the line. A line no
    // longer than the head has no value and is passed over.
    if (line.rfind(head, 0) == 0 && line.size() > head.size())
      values.push_back(line.substr(head.size()));
  }
  return values;
}

// The main strings are loaded once for the whole suite, while the effect list is global and each
// test loads the files it needs.
class Effect_Pictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(
        Load_Main_Strings_File((Effect_Pictures_Run_Folder() / "data/MainStrings.txt").string()));
  }
  static void TearDownTestSuite() {
    Free_Bitmap_Effects();
    Main_Strings.reset();
  }

  // Every bitmap-effect data file of the run folder, the system file first
  // as group 1, the others appended as groups 2, 3, ...
  static std::vector<fs::path> Effect_Files() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(Effect_Pictures_Run_Folder() / "data")) {
      const std::string name = entry.path().filename().string();
      // The system file is left out here because it is put at the front after sorting; otherwise
      // it would be loaded twice.
      if (name.rfind("BitmapEffects_", 0) == 0 && name != "BitmapEffects_System.txt")
        files.push_back(entry.path());
    }
    // A directory is listed in no fixed order, so sorting keeps the group numbers the same from
    // run to run.
    std::sort(files.begin(), files.end());
    files.insert(files.begin(), Effect_Pictures_Run_Folder() / "data/BitmapEffects_System.txt");
    return files;
  }

  static bool Load_System_Bitmap_Effects_For_Test(std::vector<std::string>& errors) {
    return Load_Bitmap_Effects(
        1, false, (Effect_Pictures_Run_Folder() / "data/BitmapEffects_System.txt").string(),
        &errors);
  }

  // Fills the global effect list from all the files. A file that fails is reported by name and the
  // rest are still loaded, so one run shows every bad file.
  static void Load_All_Effect_Files() {
    std::uint8_t group = 1;
    for (const fs::path& file : Effect_Files()) {
      std::vector<std::string> errors;
      // The second argument is false only for group 1, which starts the list; later groups are
      // appended to it.
      EXPECT_TRUE(Load_Bitmap_Effects(group, group > 1, file.string(), &errors)) << file;
      EXPECT_EQ(errors, std::vector<std::string>{}) << file;
      ++group;
    }
  }
};

TEST_F(Effect_Pictures, EveryFrameOfEveryEffectShowsInsideItsPicture) {
  Load_All_Effect_Files();
  ASSERT_TRUE(Bitmap_Effect_List);
  ASSERT_GT(Bitmap_Effect_List->Count(), 0);
  // Effects are numbered from 1, while the frames inside an effect are indexed from 0.
  for (int n = 1; n <= Bitmap_Effect_List->Count(); ++n) {
    const TBitmap_Effect& effect = *Bitmap_Effect_List->Get_Effect(n);
    SCOPED_TRACE(effect.Name + " (" + effect.Bitmap_File + ")");
    std::string error;
    const std::optional<TEffect_Test_Picture> picture = Effect_Pictures_Read(
        Effect_Pictures_Run_Folder() / "pictures/effects" / effect.Bitmap_File, error);
    ASSERT_TRUE(picture.has_value()) << error;
    EXPECT_TRUE(Effect_Pictures_Power_Of_Two(picture->Width)) << picture->Width;
    EXPECT_TRUE(Effect_Pictures_Power_Of_Two(picture->Height)) << picture->Height;
    EXPECT_GT(effect.Width, 0.0f);
    EXPECT_GT(effect.Height, 0.0f);
    ASSERT_GE(effect.Frame_Count(), 1);
    std::vector<std::uint32_t> previous;
    for (int f = 0; f < effect.Frame_Count(); ++f) {
      SCOPED_TRACE("frame " + std::to_string(f + 1));
      const std::array<float, 4>& frame = effect.Frames[static_cast<std::size_t>(f)];
      for (float t : frame) {
        EXPECT_GE(t, 0.0f);
        EXPECT_LE(t, 1.0f);
      }
      // Strictly less, since equal edges hold no pixels and swapped ones would be put right
      // silently by Effect_Pictures_Frame.
      ASSERT_LT(frame[0], frame[2]);
      ASSERT_LT(frame[1], frame[3]);
      const std::vector<std::uint32_t> pixels = Effect_Pictures_Frame(*picture, frame);
      // One pixel that is not black is enough for the frame to count as showing something.
      EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p; }));
      // An animation moves on: no frame repeats the one before it.
      if (f > 0) {
        // Only neighbours are compared, so a cycle that returns to an earlier picture, such as A,
        // B, A, is accepted.
        EXPECT_NE(pixels, previous);
      }
      previous = pixels;
    }
  }
}

TEST_F(Effect_Pictures, TheFourNamedEffectsAreDistinctSystemEffects) {
  Load_All_Effect_Files();
  std::set<int> numbers;
  for (int entry = 28; entry <= 31; ++entry) {
    const std::string& name = Main_Strings->Get_Text(Sec::Display_Obj, entry);
    SCOPED_TRACE("Display_Obj " + std::to_string(entry) + " = " + name);
    // An empty text or one that opens with a bracket is turned down before the lookup, so the
    // failure points at the string and not at the effect.
    ASSERT_FALSE(name.empty() || name.front() == '[');
    const int number = Find_Bitmap_Effect(name);
    ASSERT_GT(number, 0);
    const TBitmap_Effect& effect = *Bitmap_Effect_List->Get_Effect(number);
    EXPECT_EQ(effect.Group, 1);          // read from the system file
    EXPECT_GE(effect.Frame_Count(), 1);  // the sector marker draws frame 1
    // Collecting the numbers in a set shows whether two names lead to the same effect: the set
    // would then hold fewer than four.
    numbers.insert(number);
  }
  EXPECT_EQ(numbers.size(), 4u);
}

TEST_F(Effect_Pictures, EveryShotEffectTheComponentsNameIsInItsCombatFile) {
  struct TShot_Case {
    // The entry in the component section of the main strings whose text is the key to look for in
    // Components.txt.
    int Key_Entry;
    const char* Effects_File;
  };
  for (const TShot_Case& c : {TShot_Case{39, "BitmapEffects_SpaceCombat.txt"},
                              TShot_Case{56, "BitmapEffects_GroundCombat.txt"}}) {
    SCOPED_TRACE(c.Effects_File);
    std::vector<std::string> errors;
    // Each case starts again from the system file, then adds its own combat file as group 2.
    ASSERT_TRUE(Load_System_Bitmap_Effects_For_Test(errors));
    ASSERT_TRUE(Load_Bitmap_Effects(
        2, true, (Effect_Pictures_Run_Folder() / "data" / c.Effects_File).string(), &errors));
    const std::vector<std::string> names = Effect_Pictures_Values_Of(
        "Components.txt", Main_Strings->Get_Text(Sec::Datafile_ShipComponent, c.Key_Entry));
    // Guards against a key that matches nothing, for which the loop below would pass without
    // checking a name.
    EXPECT_GT(names.size(), 20u);
    for (const std::string& name : names) {
      const int number = Find_Bitmap_Effect(name);
      ASSERT_GT(number, 0) << name;
      // Being found is not enough: a name that leads to a system effect would have group 1 and
      // fail here.
      EXPECT_EQ(Bitmap_Effect_List->Get_Effect(number)->Group, 2) << name;
    }
  }
}

}  // namespace
