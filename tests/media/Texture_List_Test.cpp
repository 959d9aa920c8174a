// The texture cache: slots by exact path, reuse of the highest free slot,
// flags by kind and texture depth, freeing that never takes a surface from
// another name, reloads that keep slots and tags, and pictures that fail.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "XDX_Textures_Support.h"
#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "media/Texture_List.h"
#include "media/XDX_DrawSurface.h"
#include "media/XDX_Surfaces.h"
#include "platform/Game_Files.h"
#include "support/Test_Host.h"

namespace {

// Each test gets a started framework, a host that files its messages in `reports`, fresh machine
// options and a cache bound to the framework. The cache is built on `*f.dx`, so it can exist only
// between `f.Start()` and the end of `f`; that is why it is a pointer filled in `SetUp` and
// emptied in `TearDown`. The options and the host are globals, so both are put back to null for
// the tests that follow.
struct Texture_Cache_Test : ::testing::Test {
  XDX_Texture_Test_Framework f;
  std::vector<std::string> reports;
  std::unique_ptr<TTexture_List> cache;

  void SetUp() override {
    Install_Host(std::make_unique<TTest_Host>(reports));
    Machine_Options = std::make_unique<TMachine_Options>();
    f.Start();
    cache = std::make_unique<TTexture_List>(*f.dx);
  }
  void TearDown() override {
    // The cache goes first, while the framework whose surfaces it holds is still running.
    cache.reset();
    Machine_Options.reset();
    Install_Host(nullptr);
  }
  // The picture's path, written as an 8 x 8 BMP.
  std::string Picture(const std::string& name, std::uint32_t rgb = 0x808080) {
    return f.Picture(name, 8, rgb);
  }
  // Matches any part of a message. The list is not emptied during a test, so a path reported once
  // stays reported; use a new path for each failure to be checked.
  bool Reported(const std::string& path) const {
    for (const std::string& r : reports)
      if (r.find(path) != std::string::npos) return true;
    return false;
  }
  // The first pixel of the slot's texture surface as 0xAARRGGBB.
  std::uint32_t First_Pixel(int slot) const {
    // Gives 0 when the slot has no surface or the surface no memory. Expected colours must
    // therefore differ from 0, which the opaque ones do through their alpha of 0xFF.
    const TDisplay_Surface* s = f.device.Surface(cache->Get_Texture_Surface(slot));
    if (!s || s->Memory.empty()) return 0;
    // The bytes are joined lowest first: FF 00 00 FF in a four-byte format becomes 0xFF0000FF.
    std::uint32_t value = 0;
    for (std::uint32_t i = 0; i < Pixel_Bytes(s->Format); ++i)
      value |= static_cast<std::uint32_t>(s->Memory[i]) << (8 * i);
    return Pixel_To_ARGB(s->Format, value, nullptr);
  }
};

TEST_F(Texture_Cache_Test, Same_Path_Same_Slot_Other_Case_A_New_Slot_Sharing_The_Entry) {
  const std::string upper = Picture("Hull.bmp");
  // No file is written under this spelling. Slots compare paths exactly, so it takes slot 2, but
  // the framework finds the entry already made for the other spelling.
  const std::string lower = f.folder + "/hull.bmp";
  EXPECT_EQ(cache->Load_Texture(upper, 3, 0), 1);
  EXPECT_EQ(cache->Load_Texture(upper, 9, 1), 1);
  EXPECT_EQ(cache->Group_Tag(1), 3);  // an existing slot keeps its tag and flags
  EXPECT_EQ(cache->Texture(1)->Flags, d3d32BITSPERPIXEL);
  EXPECT_EQ(cache->Load_Texture(lower, 3, 0), 2);
  EXPECT_EQ(cache->Get_Surface_Index(1), cache->Get_Surface_Index(2));
  EXPECT_EQ(cache->Count(), 2);
}

// `Count` takes in the free slots below the last one, so freeing slot 2 of three leaves it at 3.
// With 2 and 3 both free, the next file goes to 3; a search from the bottom would have given 2.
TEST_F(Texture_Cache_Test, New_Files_Take_The_Highest_Free_Slot) {
  const std::string a = Picture("a.bmp"), b = Picture("b.bmp"), c = Picture("c.bmp");
  const std::string d = Picture("d.bmp"), e = Picture("e.bmp");
  ASSERT_EQ(cache->Load_Texture(a, 0, 0), 1);
  ASSERT_EQ(cache->Load_Texture(b, 0, 0), 2);
  ASSERT_EQ(cache->Load_Texture(c, 0, 0), 3);
  cache->Free_Texture(2);
  EXPECT_EQ(cache->Texture(2), nullptr);
  EXPECT_EQ(cache->Count(), 3);
  EXPECT_EQ(cache->Load_Texture(d, 0, 0), 2);
  cache->Free_Texture(2);
  cache->Free_Texture(3);
  EXPECT_EQ(cache->Load_Texture(e, 0, 0), 3);
  EXPECT_EQ(cache->Count(), 3);
  cache->Free_Texture(0);  // outside or free: left alone
  cache->Free_Texture(2);
  cache->Free_Texture(9);
  EXPECT_NE(cache->Texture(1), nullptr);
}

// Kind 0 gives 8 at depth 2 and 4 at depth 1. Kind 1 adds 2 to that, so 8 + 2 = 10 and 4 + 2 = 6,
// and depth 0 gives it the same 6 as depth 1. Kind 5 gives 0 whatever the depth. The function is
// static and needs no cache, only the global options, hence no fixture.
TEST(Texture_Cache_Flags, By_Kind_And_Texture_Depth) {
  struct Case {
    int kind;
    std::uint8_t depth;
    Td3dTextr flags;
  };
  Machine_Options = std::make_unique<TMachine_Options>();
  for (const Case c : {Case{0, 2, 8}, Case{1, 2, 10}, Case{5, 2, 0}, Case{0, 1, 4}, Case{1, 1, 6},
                       Case{1, 0, 6}, Case{5, 0, 0}}) {
    Machine_Options->Texture_Mode = c.depth;
    EXPECT_EQ(TTexture_List::Flags_For_Kind(c.kind), c.flags) << c.kind << " " << int(c.depth);
  }
  Machine_Options.reset();
  EXPECT_EQ(TTexture_List::Flags_For_Kind(1), 10u);  // no options: full depth
}

TEST_F(Texture_Cache_Test, Lookups_Outside_The_Filled_Slots_Give_None) {
  const std::string a = Picture("a.bmp");
  ASSERT_EQ(cache->Load_Texture(a, 0, 0), 1);
  ASSERT_EQ(cache->Load_Texture(Picture("b.bmp"), 0, 0), 2);
  cache->Free_Texture(2);
  // 0 and -1 lie below the first slot, 2 has been freed and 3 is past the last.
  for (int slot : {0, 2, 3, -1}) {
    EXPECT_EQ(cache->Get_Texture_Surface(slot), 0) << slot;
    EXPECT_EQ(cache->Get_Surface_Index(slot), 0) << slot;
    EXPECT_EQ(cache->Get_Surface_Object(slot), nullptr) << slot;
  }
  EXPECT_NE(cache->Get_Texture_Surface(1), 0);
  EXPECT_EQ(cache->Get_Surface_Object(1)->Surface(), cache->Get_Texture_Surface(1));
}

TEST_F(Texture_Cache_Test, Missing_Or_Unreadable_Pictures_Are_Reported_And_Not_Cached) {
  const std::string missing = f.folder + "/none.bmp";
  EXPECT_EQ(cache->Load_Texture(missing, 1, 0), 0);
  EXPECT_TRUE(Reported(missing));
  const std::string broken = f.folder + "/broken.bmp";
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the load.
  std::ofstream(broken, std::ios::binary) << "BM not a picture";
  // With the debug log on, the failed slot and path are written there too.
  const std::string saved_root = Game_Root_Folder;
  Game_Root_Folder = f.folder + "\\";
  Switch_Debug_Log_On();
  Debug_Flags[0] = true;
  // A check that does not end the test on failure, so the two globals below are put back either
  // way.
  EXPECT_EQ(cache->Load_Texture(broken, 1, 0), 0);
  Debug_Flags[0] = false;
  Game_Root_Folder = saved_root;
  EXPECT_TRUE(Reported(broken));
  std::ifstream log(Game_Files::Real_Path(f.folder + "/Backup/OVXGame_Log.txt"));
  std::string line;
  std::getline(log, line);
  // `getline` stops at the line feed and would leave the carriage return of a CRLF ending, which
  // would spoil the comparison of the line's end.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  EXPECT_TRUE(line.ends_with("Error: Texture List [1] - " + broken)) << line;
  EXPECT_EQ(cache->Count(), 0);
  EXPECT_TRUE(f.dx->Active());
  // The two failures used up no slot: the first good picture still gets slot 1.
  EXPECT_EQ(cache->Load_Texture(Picture("good.bmp"), 1, 0), 1);
}

TEST_F(Texture_Cache_Test, Freeing_A_Slot_Group_Or_All_Leaves_Surfaces_Other_Names_Use) {
  const std::string upper = Picture("A.bmp", 0x00FF00);
  const std::string lower = f.folder + "/a.bmp";
  for (bool free_upper : {true, false}) {
    SCOPED_TRACE(free_upper);
    ASSERT_EQ(cache->Load_Texture(upper, 1, 0), 1);
    ASSERT_EQ(cache->Load_Texture(lower, 2, 0), 2);
    const int freed = free_upper ? 1 : 2, kept = free_upper ? 2 : 1;
    // The tags were given equal to the slot numbers, so `freed` names both the group and the slot.
    cache->Free_Textures_Of_Group(static_cast<std::uint8_t>(freed));
    EXPECT_EQ(cache->Texture(freed), nullptr);
    EXPECT_EQ(cache->Group_Tag(freed), 0);
    ASSERT_NE(cache->Get_Texture_Surface(kept), 0);
    EXPECT_EQ(First_Pixel(kept), 0xFF00FF00u);
    // Also readies the second pass, which expects its loads to land in slots 1 and 2 again.
    cache->Free_All_Textures();
    EXPECT_EQ(cache->Count(), 0);
  }
}

// One picture under two names: as two cached textures, two picture sheets or
// one of each. Whichever goes first, the other still draws; the entry goes
// with the last.
TEST_F(Texture_Cache_Test, One_Picture_Under_Two_Names_Draws_Until_Its_Last_Holder_Goes) {
  const std::string upper = Picture("A.bmp", 0x0000FF);
  const std::string lower = f.folder + "/a.bmp";
  enum Kind { Texture, Sheet };
  struct Holder {
    std::function<void()> Free;
    std::function<TXDirectDrawBasicSurface*()> Surface;
  };
  // Wraps either kind of holder in the same two calls. The lambdas capture the slot or the raw
  // sheet pointer by value, since the locals here end with the call. The sheet itself belongs to
  // the caller's `sheet`, which must outlive the returned `Holder`.
  auto hold = [&](Kind kind, const std::string& path, std::unique_ptr<TXDirectDrawSurface>& sheet) {
    if (kind == Texture) {
      const int slot = cache->Load_Texture(path, 0, 0);
      return Holder{[this, slot] { cache->Free_Texture(slot); },
                    [this, slot] { return cache->Get_Surface_Object(slot); }};
    }
    sheet = std::make_unique<TXDirectDrawSurface>(f.form, "Sheet");
    sheet->UseFile = true;
    sheet->Image = path;
    sheet->SurfaceDimension = sdFromFile;
    sheet->Start(*f.dx);
    TXDirectDrawSurface* s = sheet.get();
    // `Stop` gives up the surface but leaves the object alive, so `s` stays valid until the run
    // ends.
    return Holder{[s] { s->Stop(); }, [s] { return s->DDBS(); }};
  };
  // The first pixel of the back buffer after the surface is drawn at its corner.
  auto drawn = [&](TXDirectDrawBasicSurface* surface) -> std::uint32_t {
    if (!surface) return 0;
    // Painted black first, so that blue left by an earlier run cannot pass for a successful draw.
    f.dx->Back1.FillColor(0);
    f.dx->Back1.Draw(0, 0, *surface);
    const TDisplay_Surface* back = f.device.Surface(f.dx->Back1.Surface());
    std::uint32_t value = 0;
    for (std::uint32_t i = 0; i < Pixel_Bytes(back->Format); ++i)
      value |= static_cast<std::uint32_t>(back->Memory[i]) << (8 * i);
    // Alpha is masked off; only the colour counts here.
    return Pixel_To_ARGB(back->Format, value, nullptr) & 0xFFFFFFu;
  };
  for (const auto& [first_kind, second_kind] :
       {std::pair{Texture, Texture}, std::pair{Sheet, Sheet}, std::pair{Texture, Sheet},
        std::pair{Sheet, Texture}}) {
    for (bool first_goes_first : {true, false}) {
      // The kinds print as numbers, so "01 first" means a texture and then a sheet, with the
      // texture freed first.
      SCOPED_TRACE(std::to_string(first_kind) + std::to_string(second_kind) +
                   (first_goes_first ? " first" : " second"));
      std::unique_ptr<TXDirectDrawSurface> sheet_1, sheet_2;
      Holder first = hold(first_kind, upper, sheet_1);
      Holder second = hold(second_kind, lower, sheet_2);
      ASSERT_NE(first.Surface(), nullptr);
      ASSERT_EQ(first.Surface(), second.Surface());  // one entry
      // Noted while both still hold the entry, to look it up by number once it is gone.
      const int index = f.dx->GetSurfaceIndex(upper);
      Holder& going = first_goes_first ? first : second;
      Holder& staying = first_goes_first ? second : first;
      going.Free();
      EXPECT_EQ(drawn(staying.Surface()), 0x0000FFu);
      staying.Free();
      EXPECT_EQ(f.dx->GetSurface(index), nullptr);
      cache->Free_All_Textures();
    }
  }
}

TEST_F(Texture_Cache_Test, Reload_All_Keeps_Slots_Flags_And_Tags) {
  EXPECT_TRUE(cache->Reload_All_Textures());  // empty
  const std::string a = Picture("a.bmp"), b = Picture("b.bmp"), c = Picture("c.bmp");
  ASSERT_EQ(cache->Load_Texture(a, 4, 0), 1);
  ASSERT_EQ(cache->Load_Texture(b, 5, 1), 2);
  ASSERT_EQ(cache->Load_Texture(c, 6, 7), 3);
  cache->Free_Texture(2);
  Machine_Options->Texture_Mode = 0;  // noted flags are kept, not chosen anew
  EXPECT_TRUE(cache->Reload_All_Textures());
  EXPECT_EQ(cache->Count(), 3);
  EXPECT_EQ(cache->Texture(2), nullptr);
  EXPECT_EQ(cache->Texture(1)->Flags, d3d32BITSPERPIXEL);
  EXPECT_EQ(cache->Texture(3)->Flags, 0u);
  EXPECT_EQ(cache->Group_Tag(1), 4);
  EXPECT_EQ(cache->Group_Tag(3), 6);
  EXPECT_NE(cache->Get_Texture_Surface(1), 0);
  EXPECT_NE(cache->Get_Texture_Surface(3), 0);

  // A picture gone since: the reload fails, reports it and keeps the slot.
  std::filesystem::remove(c);
  EXPECT_FALSE(cache->Reload_All_Textures());
  EXPECT_TRUE(Reported(c));
  // After a failed reload a filled slot may have no surface, so a non-null `Texture` does not
  // prove there is something to draw. The failure does not cost slot 1 its surface.
  EXPECT_NE(cache->Texture(3), nullptr);
  EXPECT_EQ(cache->Get_Texture_Surface(3), 0);
  EXPECT_NE(cache->Get_Texture_Surface(1), 0);
  EXPECT_TRUE(f.dx->Active());
}

TEST_F(Texture_Cache_Test, Reload_All_Makes_Entries_Of_Several_Names_Anew) {
  const std::string upper = Picture("A.bmp", 0xFF0000);
  ASSERT_EQ(cache->Load_Texture(upper, 0, 0), 1);
  ASSERT_EQ(cache->Load_Texture(f.folder + "/a.bmp", 0, 0), 2);
  // The file changed: both slots must read it again rather than share the old entry.
  Write_Test_Bmp(upper, 8, 8, 0x0000FF);
  // An entry lives until its last holder lets go. Freeing and reloading one slot at a time would
  // leave the other holding the old red entry, and the load would find that again. Blue in both
  // slots shows that the file was read anew.
  EXPECT_TRUE(cache->Reload_All_Textures());
  EXPECT_EQ(First_Pixel(1), 0xFF0000FFu);
  EXPECT_EQ(First_Pixel(2), 0xFF0000FFu);
}

// Unlike `Load_Texture`, which tells spellings apart, the reload by name ignores case. The word
// list comes back with one number per name asked for, in the same order, and an unknown name gives
// 0 without making the call fail.
TEST_F(Texture_Cache_Test, Reload_Named_Matches_Any_Case_And_Gives_0_For_Unknown_Paths) {
  const std::string a = Picture("Wing.bmp"), b = Picture("b.bmp");
  ASSERT_EQ(cache->Load_Texture(a, 0, 0), 1);
  ASSERT_EQ(cache->Load_Texture(b, 0, 0), 2);
  TWordList words;
  words.Add(77);  // emptied first
  EXPECT_TRUE(
      cache->Reload_Named_Textures({f.folder + "/WING.BMP", f.folder + "/none.bmp"}, words));
  ASSERT_EQ(words.Count(), 2);
  EXPECT_EQ(words.Get_Item(1), cache->Get_Surface_Index(1));
  EXPECT_NE(cache->Get_Texture_Surface(1), 0);
  EXPECT_EQ(words.Get_Item(2), 0);

  std::vector<std::string> texts;
  TWordList numbers;
  cache->List_Textures(texts, numbers);
  ASSERT_EQ(texts.size(), 2u);
  // The paths are listed in lower case. `texts` counts from 0 and `numbers` from 1, so `texts[0]`
  // belongs with `Get_Item(1)`.
  EXPECT_EQ(texts[0], Lower_Case_Text(a));
  EXPECT_EQ(numbers.Get_Item(2), cache->Get_Surface_Index(2));
}

TEST(Texture_Cache_Global, Made_And_Freed_With_The_Display_Managers) {
  XDX_Texture_Test_Framework f;
  f.Start();
  Create_Texture_Cache(*f.dx);
  ASSERT_NE(Texture_Cache, nullptr);
  ASSERT_EQ(Texture_Cache->Load_Texture(f.Picture("t.bmp", 8), 0, 0), 1);
  // Kept in a local because the cache is gone by the time the entry is checked. Freeing the cache
  // must also release the surfaces it held in the framework, which runs on.
  const int index = Texture_Cache->Get_Surface_Index(1);
  Free_Texture_Cache();
  EXPECT_EQ(Texture_Cache, nullptr);
  EXPECT_EQ(f.dx->GetSurface(index), nullptr);
}

}  // namespace
